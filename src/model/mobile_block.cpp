/*
 * Writes and reads the mobile source section of a period as XML. A block writes its total and then
 * has each row append its own E element; reading goes the same way down, with the block making the
 * rows and each row filling itself from its attributes. The locked argument is handed through
 * unchanged and decides whether a row's _N and _Y take part.
 */
#include "model/mobile_block.h"

#include <iterator>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace mobile_row_attrs {

// The attributes a row reads, by their place in RowAttrs. A row as made anew holds what
// its reader gives of a missing one.
enum RowAttr : size_t { aC, aM, aIKT, aIKL, aINV, aUN, aUC, aUTS, aLO, aLB, aLK, aH_P, aS_P, a_N, a_Y, aCount };
constexpr const char* kRowAttrNames[] = {"C",  "M",  "IKT", "IKL", "INV", "UN", "UC", "UTS",
                                         "LO", "LB", "LK",  "H_P", "S_P", "_N", "_Y"};
// Checks only that the counts agree; a name moved out of its enum place would still compile and be
// read into another field.
static_assert(std::size(kRowAttrNames) == aCount);

const XmlAttrTable& RowAttrs() {
  static const XmlAttrTable table(kRowAttrNames);
  return table;
}

}  // namespace mobile_row_attrs

MobileSourceRow::MobileSourceRow() { color = GetSysColor(COLOR_WINDOW); }

void MobileSourceRow::write_E(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  XmlAddAttr(e, "C", C);
  // A zero is left out, since a row made anew already holds 0; for IKT, IKL, INV and UN a negative
  // number is left out too.
  if (M) XmlAddDouble(e, "M", M);
  if (IKT > 0) XmlAddAttr(e, "IKT", IKT);
  if (IKL > 0) XmlAddAttr(e, "IKL", IKL);
  if (INV > 0) XmlAddAttr(e, "INV", INV);
  if (UN > 0) XmlAddAttr(e, "UN", UN);
  if (UC) XmlAddAttr(e, "UC", UC);
  if (UTS) XmlAddAttr(e, "UTS", UTS);
  if (LO) XmlAddDouble(e, "LO", LO);
  if (LB) XmlAddDouble(e, "LB", LB);
  if (LK) XmlAddDouble(e, "LK", LK);
  // Written even when 0, while S_P goes out only under a set H_P; the reader likewise ignores an
  // S_P without it.
  XmlAddAttr(e, "H_P", H_P);
  if (H_P) XmlAddDouble(e, "S_P", S_P);
  if (locked) {
    if (_N) XmlAddDouble(e, "_N", _N);
    if (_Y) XmlAddAttr(e, "_Y", _Y);
  }
}

bool MobileSourceRow::read_E(const pugi::xml_node& element, int16_t locked) {
  // Attributes the element lacks leave their fields untouched, so a reused row has to be reset
  // first or old values would remain.
  clear();
  return read_new_E(element, locked);
}

bool MobileSourceRow::read_new_E(const pugi::xml_node& element, int16_t locked) {
  using namespace mobile_row_attrs;
  if (element.empty()) return false;
  XmlAttrFields(element, RowAttrs()).ForEach([&](size_t at, const char* text) {
    switch (static_cast<RowAttr>(at)) {
      case aC: C = xml_attr::Int16(text); break;
      case aM: M = xml_attr::Double(text); break;
      case aIKT: IKT = xml_attr::Int16(text); break;
      case aIKL: IKL = xml_attr::Int16(text); break;
      case aINV: INV = xml_attr::Int16(text); break;
      case aUN: UN = xml_attr::Int16(text); break;
      case aUC: UC = xml_attr::Int16(text); break;
      case aUTS: UTS = xml_attr::Int16(text); break;
      case aLO: LO = xml_attr::Double(text); break;
      case aLB: LB = xml_attr::Double(text); break;
      case aLK: LK = xml_attr::Double(text); break;
      case aH_P: H_P = xml_attr::Int16(text); break;
      case aS_P: if (H_P) S_P = xml_attr::Double(text); break;  // H_P comes first in the table
      case a_N: if (locked) _N = xml_attr::Double(text); break;
      case a_Y: if (locked) _Y = xml_attr::Int16(text); break;
      case aCount: break;
    }
  });
  return true;
}

void MobileBlock::write_xml(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node pr = parent->append_child("PR");
  if (S) XmlAddDouble(pr, "S", S);
  for (const MobileSourceRow& row : rows) row.write_E(&pr, locked);
}

// The total is not read: it stays 0 until the next calculation.
bool MobileBlock::read_xml(const pugi::xml_node& node, int16_t locked) {
  clear();
  return read_new_xml(node, locked);
}

bool MobileBlock::read_new_xml(const pugi::xml_node& node, int16_t locked) {
  // An empty node adds no rows and returns false; through read_xml the old contents are gone by
  // then.
  if (node.empty()) return false;
  ReadChildRows(node, "E", rows, [&](MobileSourceRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked); });
  return true;
}
