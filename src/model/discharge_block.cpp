/*
 * Turns a discharge section and its rows into XML and back, and looks rows up by outlet. Writing
 * leaves out values that reading restores as defaults, so both directions have to change together.
 * The block's permit flags R, R2 and R3 go down to each row and decide which permit values are
 * written or read there. The read_new functions rely on fields still at their defaults; read_E and
 * read_xml clear first and then call them.
 */
#include "model/discharge_block.h"

#include <iterator>

#include "common/xml_value.h"
#include "model/block_id.h"
#include "model/xml_attrs.h"

namespace {

// The coefficient the file leaves out: the ticked "Доп. коэф. Кво = 0,5". Any other
// value, 0 included, is written, so every value reads back as itself.
const double kOmittedKvo = 0.5;

void WritePermitValues(pugi::xml_node& e, const char* mName, double m, const char* pName, double p,
                       const char* vName, double v) {
  if (m) XmlAddDouble(e, mName, m);
  if (p) XmlAddDouble(e, pName, p);
  if (v) XmlAddDouble(e, vName, v);
}

}  // namespace

namespace discharge_row_attrs {

// The attributes a row reads, by their place in RowAttrs. A row as made anew holds what
// its reader gives of a missing one, KVO aside.
enum RowAttr : size_t {
  // The order must match kRowAttrNames entry for entry, since the position alone picks the field
  // in read_new_E. H_P must stay before S_P.
  aNV, aNAMEV, aC, aM, aM1, aP, aV, aM2, aP2, aV2, aM3, aP3, aV3,
  aKOR, aH_P, aS_P, aUC, aUV, aUK, aUF, aUO, aKVO, a_N, a_Y, aCount
};
constexpr const char* kRowAttrNames[] = {"NV", "NAMEV", "C",  "M",  "M1", "P",  "V",  "M2",
                                         "P2", "V2",    "M3", "P3", "V3", "KOR", "H_P", "S_P",
                                         "UC", "UV",    "UK", "UF", "UO", "KVO", "_N", "_Y"};
// Checks the count only: two swapped names would still compile and load values into each other's
// fields.
static_assert(std::size(kRowAttrNames) == aCount);

// Built on the first call and then shared by all rows, so the names are not prepared again for
// each element.
const XmlAttrTable& RowAttrs() {
  static const XmlAttrTable table(kRowAttrNames);
  return table;
}

}  // namespace discharge_row_attrs

// The colours start as the system window colour instead of the zeros in the declaration. KVO stays
// 0 here, unlike in a row read without that attribute.
DischargeRow::DischargeRow() { color_m = color_v = color_pay = GetSysColor(COLOR_WINDOW); }

void DischargeRow::write_E(pugi::xml_node* parent, int16_t locked, int16_t R, int16_t R2,
                           int16_t R3) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  if (NV) XmlAddAttr(e, "NV", NV);
  if (!NAMEV.IsEmpty()) XmlAddAttr(e, "NAMEV", NAMEV);
  // Written even when 0, so each E element carries a code.
  XmlAddAttr(e, "C", C);
  if (M) XmlAddDouble(e, "M", M);
  // Values of a permit whose flag is 0 are not saved, even if the row still holds them.
  if (R) WritePermitValues(e, "M1", M1, "P", P, "V", V);
  if (R2) WritePermitValues(e, "M2", M2, "P2", P2, "V2", V2);
  if (R3) WritePermitValues(e, "M3", M3, "P3", P3, "V3", V3);
  if (KOR) XmlAddDouble(e, "KOR", KOR);
  // S_P is written even when 0: with H_P set, a payment of 0 entered by hand has to replace the
  // computed sum in amount(1).
  if (H_P) {
    XmlAddAttr(e, "H_P", H_P);
    XmlAddDouble(e, "S_P", S_P);
  }
  if (UC) {
    XmlAddAttr(e, "UC", UC);
    if (UK) XmlAddDouble(e, "UK", UK);
    if (UF) XmlAddDouble(e, "UF", UF);
    if (UO) XmlAddDouble(e, "UO", UO);
  }
  // Stands outside the UC group, so it is kept when UC is 0, while UK, UF and UO are dropped.
  if (UV) XmlAddDouble(e, "UV", UV);
  // A KVO of 0.5 gives no attribute and reads back as 0.5; a KVO of 0 is written out, because
  // leaving it out would turn it into 0.5.
  if (KVO != kOmittedKvo) XmlAddDouble(e, "KVO", KVO);
  // The frozen rate and _Y are saved only for a locked period; otherwise they are left out and
  // read back as 0.
  if (locked) {
    if (_N) XmlAddDouble(e, "_N", _N);
    if (_Y) XmlAddAttr(e, "_Y", _Y);
  }
}

bool DischargeRow::read_E(const pugi::xml_node& element, int16_t locked, int16_t R, int16_t R2,
                          int16_t R3) {
  clear();
  return read_new_E(element, locked, R, R2, R3);
}

bool DischargeRow::read_new_E(const pugi::xml_node& element, int16_t locked, int16_t R, int16_t R2,
                              int16_t R3) {
  using namespace discharge_row_attrs;
  // Returns before any field changes; after read_E the row is then left cleared.
  if (element.empty()) return false;
  const XmlAttrFields a(element, RowAttrs());
  a.ForEach([&](size_t at, const char* text) {
    switch (static_cast<RowAttr>(at)) {
      case aNV: NV = xml_attr::Int(text); break;
      case aNAMEV: xml_attr::Str(text, &NAMEV); break;
      case aC: C = xml_attr::Int(text); break;
      case aM: M = xml_attr::Double(text); break;
      // The flag must be the one the block read from its own attribute, otherwise permit values
      // present in the element are passed over.
      case aM1: if (R) M1 = xml_attr::Double(text); break;
      case aP: if (R) P = xml_attr::Double(text); break;
      case aV: if (R) V = xml_attr::Double(text); break;
      case aM2: if (R2) M2 = xml_attr::Double(text); break;
      case aP2: if (R2) P2 = xml_attr::Double(text); break;
      case aV2: if (R2) V2 = xml_attr::Double(text); break;
      case aM3: if (R3) M3 = xml_attr::Double(text); break;
      case aP3: if (R3) P3 = xml_attr::Double(text); break;
      case aV3: if (R3) V3 = xml_attr::Double(text); break;
      case aKOR: KOR = xml_attr::Double(text); break;
      case aH_P: H_P = xml_attr::Int16(text); break;
      case aS_P: if (H_P) S_P = xml_attr::Double(text); break;  // H_P comes first in the table
      case aUC: UC = xml_attr::Int16(text); break;
      case aUV: UV = xml_attr::Double(text); break;
      case aUK: UK = xml_attr::Double(text); break;
      case aUF: UF = xml_attr::Double(text); break;
      case aUO: UO = xml_attr::Double(text); break;
      case aKVO: KVO = xml_attr::Double(text); break;
      case a_N: if (locked) _N = xml_attr::Double(text); break;
      case a_Y: if (locked) _Y = xml_attr::Int16(text); break;
      case aCount: break;
    }
  });
  // A new row holds 0 in KVO, so the omitted value has to be put back explicitly.
  if (!a.has(aKVO)) KVO = kOmittedKvo;
  return true;
}

void DischargeBlock::write_xml(pugi::xml_node* parent, int16_t locked, int kind) const {
  if (!parent) return;
  // Any kind other than 0 gives LV.
  pugi::xml_node block = parent->append_child(kind == 0 ? "VD" : "LV");
  if (PEK) XmlAddAttr(block, "PEK", PEK);
  // NER and the first permit's details, ID included, are stored only while R is nonzero.
  if (R) {
    AddPermitAttrs(block, "R", R, "RN", RN, "RD", RD, "RS", RS, "RE", RE, "ID", ID, unread_dates);
    if (NER) XmlAddAttr(block, "NER", NER);
  }
  if (R2)
    AddPermitAttrs(block, "R2", R2, "R2N", R2N, "R2D", R2D, "R2S", R2S, "R2E", R2E, "ID2", ID2,
                   unread_dates);
  if (R3)
    AddPermitAttrs(block, "R3", R3, "R3N", R3N, "R3D", R3D, "R3S", R3S, "R3E", R3E, "ID3", ID3,
                   unread_dates);
  // Only positive totals are written; a zero or negative one is left out.
  if (SL > 0) XmlAddDouble(block, "SL", SL);
  if (SV > 0) XmlAddDouble(block, "SV", SV);
  if (SS > 0) XmlAddDouble(block, "SS", SS);
  for (const DischargeRow& row : rows) row.write_E(&block, locked, R, R2, R3);
}

bool DischargeBlock::read_xml(const pugi::xml_node& element, int16_t locked) {
  clear();
  return read_new_xml(element, locked);
}

// Expects a block as made anew, since the details of a permit with flag 0 are not touched here and
// would keep old values.
bool DischargeBlock::read_new_xml(const pugi::xml_node& element, int16_t locked) {
  if (element.empty()) return false;
  const XmlAttrIndex node(element);
  PEK = XmlAttrInt16("PEK", node);
  R = XmlAttrInt16("R", node);
  if (R) {
    ReadPermitAttrs(node, "RN", &RN, "RD", &RD, "RS", &RS, "RE", &RE, "ID", &ID, &unread_dates);
    NER = XmlAttrInt16("NER", node);
  }
  R2 = XmlAttrInt16("R2", node);
  if (R2)
    ReadPermitAttrs(node, "R2N", &R2N, "R2D", &R2D, "R2S", &R2S, "R2E", &R2E, "ID2", &ID2,
                    &unread_dates);
  R3 = XmlAttrInt16("R3", node);
  if (R3)
    ReadPermitAttrs(node, "R3N", &R3N, "R3D", &R3D, "R3S", &R3S, "R3E", &R3E, "ID3", &ID3,
                    &unread_dates);
  XmlAttrDouble("SL", &SL, node);
  XmlAttrDouble("SV", &SV, node);
  XmlAttrDouble("SS", &SS, node);
  // The rows come last because the lambda passes on R, R2 and R3, which must already hold this
  // element's flags.
  ReadChildRows(node, "E", rows,
                [&](DischargeRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked, R, R2, R3); });
  return true;
}

// Covers the first permit's ID only; ID2 and ID3 stay as they are.
int DischargeBlock::make_ID() { return MakeBlockId(ID); }

// Gives the index of the first match in rows, or -1; a later duplicate of the same code and outlet
// is not reached.
int DischargeBlock::find_row(int32_t code, int32_t outlet) const {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].C == code && rows[i].NV == outlet) return static_cast<int>(i);
  return -1;
}

int DischargeBlock::select_rows(std::vector<DischargeRow>& out, int32_t outlet) const {
  // Old contents are dropped even when nothing matches, so out must not be this block's own rows.
  // The results are copies in the block's order, and changing them leaves the block as it was.
  out.clear();
  for (const DischargeRow& row : rows)
    if (row.NV == outlet) out.push_back(row);
  return static_cast<int>(out.size());
}
