#include "model/mobile_block.h"

#include <utility>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

MobileSourceRow::MobileSourceRow() { color = GetSysColor(COLOR_WINDOW); }

void MobileSourceRow::write_E(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  AddAttrInt(e, "C", C);
  if (M) AddAttrDouble(e, "M", M);
  if (IKT > 0) AddAttrInt(e, "IKT", IKT);
  if (IKL > 0) AddAttrInt(e, "IKL", IKL);
  if (INV > 0) AddAttrInt(e, "INV", INV);
  if (UN > 0) AddAttrInt(e, "UN", UN);
  if (UC) AddAttrInt(e, "UC", UC);
  if (UTS) AddAttrInt(e, "UTS", UTS);
  if (LO) AddAttrDouble(e, "LO", LO);
  if (LB) AddAttrDouble(e, "LB", LB);
  if (LK) AddAttrDouble(e, "LK", LK);
  AddAttrInt(e, "H_P", H_P);
  if (H_P) AddAttrDouble(e, "S_P", S_P);
  if (locked) {
    if (_N) AddAttrDouble(e, "_N", _N);
    if (_Y) AddAttrInt(e, "_Y", _Y);
  }
}

bool MobileSourceRow::read_E(const pugi::xml_node& node, int16_t locked) {
  clear();
  if (node.empty()) return false;
  ReadAttrShort("C", &C, node);
  XmlAttrDouble("M", &M, node);
  ReadAttrShort("IKT", &IKT, node);
  ReadAttrShort("IKL", &IKL, node);
  ReadAttrShort("INV", &INV, node);
  ReadAttrShort("UN", &UN, node);
  ReadAttrShort("UC", &UC, node);
  ReadAttrShort("UTS", &UTS, node);
  XmlAttrDouble("LO", &LO, node);
  XmlAttrDouble("LB", &LB, node);
  XmlAttrDouble("LK", &LK, node);
  ReadAttrShort("H_P", &H_P, node);
  if (H_P) XmlAttrDouble("S_P", &S_P, node);
  if (locked) {
    XmlAttrDouble("_N", &_N, node);
    ReadAttrShort("_Y", &_Y, node);
  }
  return true;
}

void MobileBlock::write_xml(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node pr = parent->append_child("PR");
  if (S) AddAttrDouble(pr, "S", S);
  for (const MobileSourceRow& row : rows) row.write_E(&pr, locked);
}

// The total is not read: it stays 0 until the next calculation.
bool MobileBlock::read_xml(const pugi::xml_node& node, int16_t locked) {
  clear();
  if (node.empty()) return false;
  for (pugi::xml_node e : node.children("E")) {
    MobileSourceRow row;
    if (row.read_E(e, locked)) rows.push_back(std::move(row));
  }
  return true;
}
