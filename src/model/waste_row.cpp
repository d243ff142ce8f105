/*
 * Keeps one waste row, turns it into an E element and back, and derives its payment and inflow.
 * The writer leaves out many fields that are empty or zero, and the reader relies on a freshly
 * constructed row already holding the value of a missing attribute. Attributes are matched through
 * one shared name table whose positions are the RowAttr values. The locked and noPermit flags gate
 * the same fields in both directions, so reading with a flag off drops what was written with it
 * on.
 */
#include "model/waste_row.h"

#include <iterator>
#include <memory>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace {

// COLORREF keeps red in the lowest byte, so these constants read blue, green, red from left to
// right.
const COLORREF kGrey = 0xC8C8C8;    // red 200, green 200, blue 200
const COLORREF kOrange = 0x3296C8;  // red 200, green 150, blue 50

// The file holds any reduction below 1 as this coefficient.
const double kReducedK03 = 0.3;

// The test is for not zero rather than above zero, so a negative balance such as -0.5 is still
// saved.
void AddIfNotZero(pugi::xml_node& e, const char* name, double value) {
  if (value) XmlAddDouble(e, name, value);
}

}  // namespace

namespace waste_row_attrs {

// The attributes a row reads, by their place in RowAttrs. A row as made anew holds what
// its reader gives of a missing one, K03 aside.
enum RowAttr : size_t {
  // The order must match kRowAttrNames entry by entry, as the position is the only link between
  // the two. H_P has to stay ahead of S_P, whose reading depends on it.
  aF, aF4, aO, aGRORO, aC1, aC2, aC3, aC4, aM1, aM2, aM3, aM4, aM5, aM6, aRT,
  aP1, aP2, aP3, aP4, aP5, aP6, a_RT, aV1, aV2, aV3, aV4, aOS, aOP, aS_I, aS_O,
  aS_Z, aP_I, aP_O, aP_H, aP_Z, aH3Y, aPI, aPS, aRS, a_PI, a_PS, a_RS, aK03, aSN, aH_P,
  aS_P, aDN, aDT, aLR, aL2R, a_MZ1, a_MH1, a_MZ2, a_MH2, aRP, aKST, a_N, a_Y, a_TKO, aCount
};
constexpr const char* kRowAttrNames[] = {
    "F",   "F4",  "O",   "GRORO", "C1",  "C2",  "C3",  "C4",  "M1",   "M2",   "M3",   "M4",   "M5",  "M6",  "RT",
    "P1",  "P2",  "P3",  "P4",    "P5",  "P6",  "_RT", "V1",  "V2",   "V3",   "V4",   "OS",   "OP",  "S_I", "S_O",
    "S_Z", "P_I", "P_O", "P_H",   "P_Z", "H3Y", "PI",  "PS",  "RS",   "_PI",  "_PS",  "_RS",  "K03", "SN",  "H_P",
    "S_P", "DN",  "DT",  "LR",    "L2R", "_MZ1", "_MH1", "_MZ2", "_MH2", "RP", "KST", "_N", "_Y", "_TKO"};
// This catches a missing or extra name only. Two swapped names would still compile, and each would
// load into the other's field.
static_assert(std::size(kRowAttrNames) == aCount);

const XmlAttrTable& RowAttrs() {
  // Built at the first call and then shared by all row reads.
  static const XmlAttrTable table(kRowAttrNames);
  return table;
}

}  // namespace waste_row_attrs

WasteRow::WasteRow() {
  // The window colour is asked for as the row is made, so a later change of the system colours
  // does not reach rows that already exist.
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
  // These values are copied out first, because destroying the row ends the life of its fields.
  const double accumulated = mass_accum_over, rest1 = lim1_rest, rest2 = lim2;
  // Made anew in place: no temporary row is moved over it field by field.
  std::destroy_at(this);
  // The constructor has to run here, as it sets the default colours as well as the zeros.
  std::construct_at(this);
  mass_accum_over = accumulated;
  lim1_rest = rest1;
  lim2 = rest2;
}

double WasteRow::amount(bool manual) const {
  // With computed payments of 10, 5 and 2 and a hand entry of 20, amount(true) gives 20 and
  // amount(false) gives 17. H_P decides, not S_P, so a hand entry of 0 counts as an amount of 0.
  if (manual && H_P != 0) return S_P;
  return pay_over + pay_lim2 + pay_lim1;
}

double WasteRow::inflow() const {
  const double sum = OP + OS;
  // The threshold clears the tiny remainders of floating-point sums, and it also turns a negative
  // sum into 0.
  return sum < 1e-10 ? 0.0 : sum;
}

void WasteRow::write_E(pugi::xml_node* parent, int16_t locked, int16_t noPermit) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  if (!F.IsEmpty()) XmlAddAttr(e, "F", F);
  if (!F4.IsEmpty()) XmlAddAttr(e, "F4", F4);
  // The class is written even when it is 0, unlike the fields around it.
  XmlAddAttr(e, "O", O);
  if (!GRORO.IsEmpty()) XmlAddAttr(e, "GRORO", GRORO);
  const int16_t flags[] = {C1, C2, C3, C4};
  const char* flagNames[] = {"C1", "C2", "C3", "C4"};
  for (int i = 0; i < 4; ++i)
    if (flags[i]) XmlAddAttr(e, flagNames[i], flags[i]);
  const double masses[] = {M1, M2, M3, M4, M5, M6};
  const char* massNames[] = {"M1", "M2", "M3", "M4", "M5", "M6"};
  for (int i = 0; i < 6; ++i) XmlAddPositiveDouble(e, massNames[i], masses[i]);
  if (RT > 0) XmlAddAttr(e, "RT", RT);
  const double amounts[] = {P1, P2, P3, P4, P5, P6};
  const char* amountNames[] = {"P1", "P2", "P3", "P4", "P5", "P6"};
  for (int i = 0; i < 6; ++i) XmlAddPositiveDouble(e, amountNames[i], amounts[i]);
  if (_RT > 0) XmlAddAttr(e, "_RT", _RT);
  const double volumes[] = {V1, V2, V3, V4};
  const char* volumeNames[] = {"V1", "V2", "V3", "V4"};
  for (int i = 0; i < 4; ++i) XmlAddPositiveDouble(e, volumeNames[i], volumes[i]);
  const double balance[] = {OS, OP, S_I, S_O, S_Z, P_I, P_O, P_H, P_Z, H3Y};
  const char* balanceNames[] = {"OS", "OP", "S_I", "S_O", "S_Z", "P_I", "P_O", "P_H", "P_Z", "H3Y"};
  for (int i = 0; i < 10; ++i) AddIfNotZero(e, balanceNames[i], balance[i]);
  // The subject goes out only beside a facility, so a PS on a row without PI is not kept.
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
  // A K03 of 0.5 is saved as 0.3 and comes back as 0.3. Both 1.0 and 0 are left out, and the
  // reader turns the missing attribute into 1.0.
  if (K03 > 0 && K03 < 1) XmlAddDouble(e, "K03", kReducedK03);
  if (!SN.IsEmpty()) XmlAddAttr(e, "SN", SN);
  // S_P is written on the strength of H_P and not of its own value, and the reader applies the
  // same condition.
  if (H_P) {
    XmlAddAttr(e, "H_P", H_P);
    XmlAddDouble(e, "S_P", S_P);
  }
  // The document date is saved only beside a document number.
  if (!DN.IsEmpty()) {
    XmlAddAttr(e, "DN", DN);
    unread_dates.Add(e, "DT", DT);
  }
  AddIfNotZero(e, "LR", LR);
  AddIfNotZero(e, "L2R", L2R);
  // A block without NER drops these amounts from the file even if the row still holds them.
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

// The row must be newly made or cleared: fields whose attribute is absent are not touched, so a
// used row would keep old values in them. An empty element returns false before anything is
// changed.
bool WasteRow::read_new_E(const pugi::xml_node& element, int16_t locked, int16_t noPermit) {
  using namespace waste_row_attrs;
  if (element.empty()) return false;
  XmlAttrFields(element, RowAttrs()).ForEach([&](size_t at, const char* text) {
    switch (static_cast<RowAttr>(at)) {
      case aF: xml_attr::Str(text, &F); break;
      case aF4: xml_attr::Str(text, &F4); break;
      case aO: O = xml_attr::Int16(text); break;
      case aGRORO: xml_attr::Str(text, &GRORO); break;
      case aC1: C1 = xml_attr::Int16(text); break;
      case aC2: C2 = xml_attr::Int16(text); break;
      case aC3: C3 = xml_attr::Int16(text); break;
      case aC4: C4 = xml_attr::Int16(text); break;
      case aM1: M1 = xml_attr::Double(text); break;
      case aM2: M2 = xml_attr::Double(text); break;
      case aM3: M3 = xml_attr::Double(text); break;
      case aM4: M4 = xml_attr::Double(text); break;
      case aM5: M5 = xml_attr::Double(text); break;
      case aM6: M6 = xml_attr::Double(text); break;
      case aRT: RT = xml_attr::Int(text); break;
      case aP1: P1 = xml_attr::Double(text); break;
      case aP2: P2 = xml_attr::Double(text); break;
      case aP3: P3 = xml_attr::Double(text); break;
      case aP4: P4 = xml_attr::Double(text); break;
      case aP5: P5 = xml_attr::Double(text); break;
      case aP6: P6 = xml_attr::Double(text); break;
      case a_RT: _RT = xml_attr::Int(text); break;
      case aV1: V1 = xml_attr::Double(text); break;
      case aV2: V2 = xml_attr::Double(text); break;
      case aV3: V3 = xml_attr::Double(text); break;
      case aV4: V4 = xml_attr::Double(text); break;
      case aOS: OS = xml_attr::Double(text); break;
      case aOP: OP = xml_attr::Double(text); break;
      case aS_I: S_I = xml_attr::Double(text); break;
      case aS_O: S_O = xml_attr::Double(text); break;
      case aS_Z: S_Z = xml_attr::Double(text); break;
      case aP_I: P_I = xml_attr::Double(text); break;
      case aP_O: P_O = xml_attr::Double(text); break;
      case aP_H: P_H = xml_attr::Double(text); break;
      case aP_Z: P_Z = xml_attr::Double(text); break;
      case aH3Y: H3Y = xml_attr::Double(text); break;
      case aPI: PI = xml_attr::Int16(text); break;
      case aPS: PS = xml_attr::Int16(text); break;
      case aRS: RS = xml_attr::Int16(text); break;
      case a_PI: _PI = xml_attr::Int16(text); break;
      case a_PS: _PS = xml_attr::Int16(text); break;
      case a_RS: _RS = xml_attr::Int16(text); break;
      case aK03: K03 = xml_attr::Double(text); break;
      case aSN: xml_attr::Str(text, &SN); break;
      case aH_P: H_P = xml_attr::Int16(text); break;
      case aS_P: if (H_P) S_P = xml_attr::Double(text); break;  // H_P comes first in the table
      case aDN: xml_attr::Str(text, &DN); break;
      case aDT: unread_dates.ReadStrictText("DT", &DT, text); break;
      case aLR: LR = xml_attr::Double(text); break;
      case aL2R: L2R = xml_attr::Double(text); break;
      case a_MZ1: if (noPermit) _MZ1 = xml_attr::Double(text); break;
      case a_MH1: if (noPermit) _MH1 = xml_attr::Double(text); break;
      case a_MZ2: if (noPermit) _MZ2 = xml_attr::Double(text); break;
      case a_MH2: if (noPermit) _MH2 = xml_attr::Double(text); break;
      case aRP: RP = xml_attr::Double(text); break;
      case aKST: KST = xml_attr::Double(text); break;
      case a_N: if (locked) _N = xml_attr::Double(text); break;
      case a_Y: if (locked) _Y = xml_attr::Int16(text); break;
      case a_TKO: if (locked) _TKO = xml_attr::Int16(text); break;
      // The count is no attribute; naming it here lets the switch cover the whole enumeration.
      case aCount: break;
    }
  });
  // This has to follow the attribute loop, since 0 is both the initial value and the sign that no
  // coefficient was read.
  if (K03 == 0) K03 = 1.0;
  return true;
}
