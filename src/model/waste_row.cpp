#include "model/waste_row.h"

#include <memory>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace {

const COLORREF kGrey = 0xC8C8C8;    // red 200, green 200, blue 200
const COLORREF kOrange = 0x3296C8;  // red 200, green 150, blue 50

// The file holds any reduction below 1 as this coefficient.
const double kReducedK03 = 0.3;

void AddIfPositive(pugi::xml_node& e, const char* name, double value) {
  if (value > 0) XmlAddDouble(e, name, value);
}

void AddIfNotZero(pugi::xml_node& e, const char* name, double value) {
  if (value) XmlAddDouble(e, name, value);
}

}  // namespace

WasteRow::WasteRow() {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  _CLR_PLACED = kGrey;
  _CLR_H3Y = window;
  _CLR_PAY = kGrey;
  _CLR_PLACE = kOrange;
  _CLR_AUX1 = kOrange;
  _CLR_AUX2 = kGrey;
  _CLR_PAY_IN = kGrey;
  _CLR_PAY_OVER = kGrey;
  _CLR_RP = window;
  _CLR_PREV_REST = kGrey;
  _CLR_DECL = window;
}

void WasteRow::clear() {
  const double accumulated = mass_accum_over, rest1 = lim1_rest, rest2 = lim2;
  // Made anew in place: no temporary row is moved over it field by field.
  std::destroy_at(this);
  std::construct_at(this);
  mass_accum_over = accumulated;
  lim1_rest = rest1;
  lim2 = rest2;
}

double WasteRow::amount(bool manual) const {
  if (manual && H_P != 0) return S_P;
  return pay_over + pay_lim2 + pay_lim1;
}

double WasteRow::inflow() const {
  const double sum = OP + OS;
  return sum < 1e-10 ? 0.0 : sum;
}

void WasteRow::write_E(pugi::xml_node* parent, int16_t locked, int16_t noPermit) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  if (!F.IsEmpty()) XmlAddAttr(e, "F", F);
  if (!F4.IsEmpty()) XmlAddAttr(e, "F4", F4);
  XmlAddAttr(e, "O", O);
  if (!GRORO.IsEmpty()) XmlAddAttr(e, "GRORO", GRORO);
  const int16_t flags[] = {C1, C2, C3, C4};
  const char* flagNames[] = {"C1", "C2", "C3", "C4"};
  for (int i = 0; i < 4; ++i)
    if (flags[i]) XmlAddAttr(e, flagNames[i], flags[i]);
  const double masses[] = {M1, M2, M3, M4, M5, M6};
  const char* massNames[] = {"M1", "M2", "M3", "M4", "M5", "M6"};
  for (int i = 0; i < 6; ++i) AddIfPositive(e, massNames[i], masses[i]);
  if (RT > 0) XmlAddAttr(e, "RT", RT);
  const double amounts[] = {P1, P2, P3, P4, P5, P6};
  const char* amountNames[] = {"P1", "P2", "P3", "P4", "P5", "P6"};
  for (int i = 0; i < 6; ++i) AddIfPositive(e, amountNames[i], amounts[i]);
  if (_RT > 0) XmlAddAttr(e, "_RT", _RT);
  const double volumes[] = {V1, V2, V3, V4};
  const char* volumeNames[] = {"V1", "V2", "V3", "V4"};
  for (int i = 0; i < 4; ++i) AddIfPositive(e, volumeNames[i], volumes[i]);
  const double balance[] = {OS, OP, S_I, S_O, S_Z, P_I, P_O, P_H, P_Z, H3Y};
  const char* balanceNames[] = {"OS", "OP", "S_I", "S_O", "S_Z", "P_I", "P_O", "P_H", "P_Z", "H3Y"};
  for (int i = 0; i < 10; ++i) AddIfNotZero(e, balanceNames[i], balance[i]);
  if (PI > 0) {
    XmlAddAttr(e, "PI", PI);
    XmlAddAttr(e, "PS", PS);
  }
  if (RS) XmlAddAttr(e, "RS", RS);
  if (_PI > 0) {
    XmlAddAttr(e, "_PI", _PI);
    XmlAddAttr(e, "_PS", _PS);
  }
  if (_RS) XmlAddAttr(e, "_RS", _RS);
  if (K03 > 0 && K03 < 1) XmlAddDouble(e, "K03", kReducedK03);
  if (!SN.IsEmpty()) XmlAddAttr(e, "SN", SN);
  if (H_P) {
    XmlAddAttr(e, "H_P", H_P);
    XmlAddDouble(e, "S_P", S_P);
  }
  if (!DN.IsEmpty()) {
    XmlAddAttr(e, "DN", DN);
    unread_dates.Add(e, "DT", DT);
  }
  AddIfNotZero(e, "LR", LR);
  AddIfNotZero(e, "L2R", L2R);
  if (noPermit) {
    AddIfNotZero(e, "_MZ1", _MZ1);
    AddIfNotZero(e, "_MH1", _MH1);
    AddIfNotZero(e, "_MZ2", _MZ2);
    AddIfNotZero(e, "_MH2", _MH2);
  }
  AddIfNotZero(e, "RP", RP);
  AddIfNotZero(e, "KST", KST);
  if (locked) {
    AddIfNotZero(e, "_N", _N);
    if (_Y) XmlAddAttr(e, "_Y", _Y);
    if (_TKO) XmlAddAttr(e, "_TKO", _TKO);
  }
}

bool WasteRow::read_E(const pugi::xml_node& element, int16_t locked, int16_t noPermit) {
  clear();
  return read_new_E(element, locked, noPermit);
}

bool WasteRow::read_new_E(const pugi::xml_node& element, int16_t locked, int16_t noPermit) {
  if (element.empty()) return false;
  const XmlAttrIndex node(element);
  XmlAttrStr("F", &F, node);
  XmlAttrStr("F4", &F4, node);
  O = XmlAttrInt16("O", node);
  XmlAttrStr("GRORO", &GRORO, node);
  C1 = XmlAttrInt16("C1", node);
  C2 = XmlAttrInt16("C2", node);
  C3 = XmlAttrInt16("C3", node);
  C4 = XmlAttrInt16("C4", node);
  XmlAttrDouble("M1", &M1, node);
  XmlAttrDouble("M2", &M2, node);
  XmlAttrDouble("M3", &M3, node);
  XmlAttrDouble("M4", &M4, node);
  XmlAttrDouble("M5", &M5, node);
  XmlAttrDouble("M6", &M6, node);
  XmlAttrInt("RT", &RT, node);
  XmlAttrDouble("P1", &P1, node);
  XmlAttrDouble("P2", &P2, node);
  XmlAttrDouble("P3", &P3, node);
  XmlAttrDouble("P4", &P4, node);
  XmlAttrDouble("P5", &P5, node);
  XmlAttrDouble("P6", &P6, node);
  XmlAttrInt("_RT", &_RT, node);
  XmlAttrDouble("V1", &V1, node);
  XmlAttrDouble("V2", &V2, node);
  XmlAttrDouble("V3", &V3, node);
  XmlAttrDouble("V4", &V4, node);
  XmlAttrDouble("OS", &OS, node);
  XmlAttrDouble("OP", &OP, node);
  XmlAttrDouble("S_I", &S_I, node);
  XmlAttrDouble("S_O", &S_O, node);
  XmlAttrDouble("S_Z", &S_Z, node);
  XmlAttrDouble("P_I", &P_I, node);
  XmlAttrDouble("P_O", &P_O, node);
  XmlAttrDouble("P_H", &P_H, node);
  XmlAttrDouble("P_Z", &P_Z, node);
  XmlAttrDouble("H3Y", &H3Y, node);
  PI = XmlAttrInt16("PI", node);
  PS = XmlAttrInt16("PS", node);
  RS = XmlAttrInt16("RS", node);
  _PI = XmlAttrInt16("_PI", node);
  _PS = XmlAttrInt16("_PS", node);
  _RS = XmlAttrInt16("_RS", node);
  XmlAttrDouble("K03", &K03, node);
  if (K03 == 0) K03 = 1.0;
  XmlAttrStr("SN", &SN, node);
  H_P = XmlAttrInt16("H_P", node);
  if (H_P) XmlAttrDouble("S_P", &S_P, node);
  XmlAttrStr("DN", &DN, node);
  unread_dates.ReadStrict("DT", &DT, node);
  XmlAttrDouble("LR", &LR, node);
  XmlAttrDouble("L2R", &L2R, node);
  if (noPermit) {
    XmlAttrDouble("_MZ1", &_MZ1, node);
    XmlAttrDouble("_MH1", &_MH1, node);
    XmlAttrDouble("_MZ2", &_MZ2, node);
    XmlAttrDouble("_MH2", &_MH2, node);
  }
  XmlAttrDouble("RP", &RP, node);
  XmlAttrDouble("KST", &KST, node);
  if (locked) {
    XmlAttrDouble("_N", &_N, node);
    _Y = XmlAttrInt16("_Y", node);
    _TKO = XmlAttrInt16("_TKO", node);
  }
  return true;
}
