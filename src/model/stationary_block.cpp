#include "model/stationary_block.h"

#include <algorithm>
#include <iterator>

#include "common/xml_value.h"
#include "model/block_id.h"
#include "model/xml_attrs.h"

namespace stationary_row_attrs {

// The attributes a row reads, by their place in RowAttrs. A row as made anew holds what
// its reader gives of a missing one.
enum RowAttr : size_t { aNI, aNAMEI, aC, aP, aV, aM, aP2, aV2, aM1, aM2, aH_P, aS_P, a_KLOP, a_N, a_Y, aCount };
constexpr const char* kRowAttrNames[] = {"NI", "NAMEI", "C",  "P",   "V",   "M",     "P2", "V2",
                                         "M1", "M2",    "H_P", "S_P", "_KLOP", "_N", "_Y"};
static_assert(std::size(kRowAttrNames) == aCount);

const XmlAttrTable& RowAttrs() {
  static const XmlAttrTable table(kRowAttrNames);
  return table;
}

}  // namespace stationary_row_attrs

StationaryEmissionRow::StationaryEmissionRow() {
  color_m = color_v = color_pay = color_p = GetSysColor(COLOR_WINDOW);
}

void StationaryEmissionRow::write_E(pugi::xml_node* parent, int16_t locked, int16_t NER,
                                    int16_t R, int16_t R2) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  if (NI) XmlAddAttr(e, "NI", NI);
  if (!NAMEI.IsEmpty()) XmlAddAttr(e, "NAMEI", NAMEI);
  XmlAddAttr(e, "C", C);
  if (R) {
    if (P) XmlAddDouble(e, "P", P);
    if (V) XmlAddDouble(e, "V", V);
  }
  if (M) XmlAddDouble(e, "M", M);
  if (R2) {
    if (P2) XmlAddDouble(e, "P2", P2);
    if (V2) XmlAddDouble(e, "V2", V2);
  }
  if (NER) {
    if (M1) XmlAddDouble(e, "M1", M1);
    if (M2) XmlAddDouble(e, "M2", M2);
  }
  if (H_P) {
    XmlAddAttr(e, "H_P", H_P);
    XmlAddDouble(e, "S_P", S_P);
  }
  if (locked) {
    if (_KLOP) XmlAddAttr(e, "_KLOP", _KLOP);
    if (_N > 0) {
      XmlAddDouble(e, "_N", _N);
      if (_Y) XmlAddAttr(e, "_Y", _Y);
    }
  }
}

bool StationaryEmissionRow::read_E(const pugi::xml_node& element, int16_t locked, int16_t NER,
                                   int16_t R, int16_t R2) {
  clear();
  return read_new_E(element, locked, NER, R, R2);
}

bool StationaryEmissionRow::read_new_E(const pugi::xml_node& element, int16_t locked, int16_t NER,
                                       int16_t R, int16_t R2) {
  using namespace stationary_row_attrs;
  if (element.empty()) return false;
  XmlAttrFields(element, RowAttrs()).ForEach([&](size_t at, const char* text) {
    switch (static_cast<RowAttr>(at)) {
      case aNI: NI = xml_attr::Int(text); break;
      case aNAMEI: xml_attr::Str(text, &NAMEI); break;
      case aC: C = xml_attr::Int(text); break;
      case aP: if (R) P = xml_attr::Double(text); break;
      case aV: if (R) V = xml_attr::Double(text); break;
      case aM: M = xml_attr::Double(text); break;
      case aP2: if (R2) P2 = xml_attr::Double(text); break;
      case aV2: if (R2) V2 = xml_attr::Double(text); break;
      case aM1: if (NER) M1 = xml_attr::Double(text); break;
      case aM2: if (NER) M2 = xml_attr::Double(text); break;
      case aH_P: H_P = xml_attr::Int16(text); break;
      case aS_P: if (H_P) S_P = xml_attr::Double(text); break;  // H_P comes first in the table
      case a_KLOP: if (locked) _KLOP = xml_attr::Int16(text); break;
      case a_N: if (locked) _N = xml_attr::Double(text); break;
      case a_Y: if (locked) _Y = xml_attr::Int16(text); break;
      case aCount: break;
    }
  });
  return true;
}

void StationaryBlock::write_xml(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node st = parent->append_child("ST");
  if (PEK) XmlAddAttr(st, "PEK", PEK);
  if (R) {
    AddPermitAttrs(st, "R", R, "RN", RN, "RD", RD, "RS", RS, "RE", RE, "ID", ID, unread_dates);
    if (NER) XmlAddAttr(st, "NER", NER);
  }
  if (R2)
    AddPermitAttrs(st, "R2", R2, "R2N", R2N, "R2D", R2D, "R2S", R2S, "R2E", R2E, "ID2", ID2,
                   unread_dates);
  if (SL > 0) XmlAddDouble(st, "SL", SL);
  if (SV > 0) XmlAddDouble(st, "SV", SV);
  if (SS > 0) XmlAddDouble(st, "SS", SS);
  for (const StationaryEmissionRow& row : rows) row.write_E(&st, locked, NER, R, R2);
}

bool StationaryBlock::read_xml(const pugi::xml_node& element, int16_t locked) {
  clear();
  return read_new_xml(element, locked);
}

bool StationaryBlock::read_new_xml(const pugi::xml_node& element, int16_t locked) {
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
  XmlAttrDouble("SL", &SL, node);
  XmlAttrDouble("SV", &SV, node);
  XmlAttrDouble("SS", &SS, node);
  ReadChildRows(node, "E", rows,
                [&](StationaryEmissionRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked, NER, R, R2); });
  return true;
}

int StationaryBlock::make_ID() { return MakeBlockId(ID); }

int StationaryBlock::find_row(int32_t code, int32_t source) const {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].C == code && rows[i].NI == source) return static_cast<int>(i);
  return -1;
}

int StationaryBlock::select_rows(std::vector<StationaryEmissionRow>& out, int32_t source) const {
  out.clear();
  for (const StationaryEmissionRow& row : rows)
    if (row.NI == source) out.push_back(row);
  return static_cast<int>(out.size());
}

// One row per pollutant, the codes in the order first met going backwards.
// A merged row keeps H_P as a flag. When any of its rows had a stated amount, it states
// the sum of what each row paid: its stated amount or, without one, its computed payment,
// so that the section's amount stays what it was.
void StationaryBlock::merge_by_substance() {
  struct Merged {
    StationaryEmissionRow row;
    double paid;
  };
  std::vector<Merged> merged;
  while (!rows.empty()) {
    StationaryEmissionRow row = rows.back();
    rows.pop_back();
    const double paid = row.amount(true);
    auto same = std::find_if(merged.begin(), merged.end(), [&](const Merged& m) { return m.row.C == row.C; });
    if (same == merged.end()) {
      row.NI = 0;
      row.NAMEI.Empty();
      merged.push_back({row, paid});
      continue;
    }
    StationaryEmissionRow& sum = same->row;
    sum.P += row.P;
    sum.V += row.V;
    sum.M += row.M;
    sum.P2 += row.P2;
    sum.V2 += row.V2;
    sum.M1 += row.M1;
    sum.M2 += row.M2;
    sum.H_P = (sum.H_P != 0 || row.H_P != 0) ? 1 : 0;
    sum.S_P += row.S_P;
    same->paid += paid;
  }
  for (Merged& m : merged) {
    if (m.row.H_P != 0) m.row.S_P = m.paid;
    rows.push_back(m.row);
  }
}
