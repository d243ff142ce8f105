/*
 * Turns one reporting period into its OTP element and back. Writing puts out the header
 * attributes, then the frozen values when _B is set, then PARAM and the sections that have rows.
 * Reading takes the attributes first, because _B has to be known before the section blocks, which
 * receive it as their lock state. After that a single walk over the children hands each known
 * element to the member that reads it.
 */
#include "model/period_data.h"

#include <iterator>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

void PeriodData::write_OTP(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node otp = parent->append_child("OTP");
  if (PC) XmlAddAttr(otp, "PC", PC);
  XmlAddAttr(otp, "Y", Y);
  XmlAddAttr(otp, "K", K);
  if (N) XmlAddAttr(otp, "N", N);
  XmlAddAttr(otp, "PR", PR);
  unread_dates.AddIfSet(otp, "DS", DS);
  unread_dates.AddIfSet(otp, "DI", DI);
  if (UID) XmlAddAttr(otp, "UID", UID);
  // Left out at the neutral 1.0. The reader turns a zero or negative VK into 1.0, so 0.5 survives
  // a save and a load while 0 comes back as 1.0.
  if (VK != 1.0) XmlAddDouble(otp, "VK", VK);
  const int16_t flags[] = {VKA, NKK, KT, N5O, PEK, NDT, SRP};
  const char* flagNames[] = {"VKA", "NKK", "KT", "N5O", "PEK", "NDT", "SRP"};
  for (int i = 0; i < 7; ++i)
    if (flags[i]) XmlAddAttr(otp, flagNames[i], flags[i]);
  XmlAddAttr(otp, "IE", IE);
  XmlAddAttr(otp, "IV", IV);
  XmlAddAttr(otp, "UG", UG);
  XmlAddAttr(otp, "UO", UO);
  // An unlocked period writes none of the frozen values, even if the members still hold some; once
  // _B is set, the coefficients go out even when 0.
  if (_B) {
    XmlAddAttr(otp, "_B", _B);
    unread_dates.AddIfSet(otp, "_D", _D);
    if (_UID > 1) XmlAddAttr(otp, "_UID", _UID);
    XmlAddDouble(otp, "_V", _V);
    XmlAddDouble(otp, "_A", _A);
    XmlAddDouble(otp, "_P", _P);
    XmlAddDouble(otp, "_G", _G);
    XmlAddDouble(otp, "_O", _O);
    XmlAddDouble(otp, "_I2003", _I2003);
    XmlAddDouble(otp, "_I2005", _I2005);
  }
  PARAM.write_PARAM(&otp);
  // The rows decide, not the total: a PRB with an S but no rows is not written. Its child element
  // PR is distinct from the attribute PR above.
  if (!PRB.rows.empty()) PRB.write_xml(&otp, _B);
  if (!ST.rows.empty()) ST.write_xml(&otp, _B);
  if (!VD.rows.empty()) VD.write_xml(&otp, _B, 0);
  // VD and LV share one type, as do OT and TKO; the last argument, 0 or 1, tells the two of a pair
  // apart.
  if (!LV.rows.empty()) LV.write_xml(&otp, _B, 1);
  if (!OT.rows.empty()) OT.write_xml(&otp, _B, 0);
  if (!TKO.rows.empty()) TKO.write_xml(&otp, _B, 1);
  if (!OT2TP.rows.empty()) OT2TP.write_OT2TP(&otp, _B);
}

bool PeriodData::read_OTP(const pugi::xml_node& element) {
  clear();
  return read_new_OTP(element);
}

namespace period_attrs {

// The attributes of OTP, by their place in OtpAttrs.
enum OtpAttr : size_t {
  aPC, aY, aK, aN, aPR, aDS, aDI, aUID, aVK, aVKA, aNKK, aKT, aN5O, aPEK, aNDT, aSRP, aIE, aIV, aUG, aUO,
  a_B, a_D, a_UID, a_V, a_A, a_P, a_G, a_O, a_I2003, a_I2005, aCount
};
constexpr const char* kOtpAttrNames[] = {"PC",  "Y",  "K",  "N",  "PR", "DS",  "DI", "UID", "VK", "VKA",
                                         "NKK", "KT", "N5O", "PEK", "NDT", "SRP", "IE", "IV",  "UG", "UO",
                                         "_B",  "_D", "_UID", "_V", "_A", "_P",  "_G", "_O",  "_I2003", "_I2005"};
static_assert(std::size(kOtpAttrNames) == aCount);

const XmlAttrTable& OtpAttrs() {
  static const XmlAttrTable table(kOtpAttrNames);
  return table;
}

}  // namespace period_attrs

// The attributes are gathered in one walk and read in the order the fields are listed.
bool PeriodData::read_new_OTP(const pugi::xml_node& element) {
  using namespace period_attrs;
  if (element.empty()) return false;
  const XmlAttrFields a(element, OtpAttrs());
  PC = xml_attr::Int(a.text(aPC));
  Y = xml_attr::Int16(a.text(aY));
  K = xml_attr::Int16(a.text(aK));
  N = xml_attr::Int16(a.text(aN));
  PR = xml_attr::Int16(a.text(aPR));
  unread_dates.ReadStrictText("DS", &DS, a.text(aDS));
  unread_dates.ReadStrictText("DI", &DI, a.text(aDI));
  UID = xml_attr::Int(a.text(aUID));
  VK = xml_attr::Double(a.text(aVK));
  if (VK <= 0) VK = 1.0;
  VKA = xml_attr::Int16(a.text(aVKA));
  NKK = xml_attr::Int16(a.text(aNKK));
  KT = xml_attr::Int16(a.text(aKT));
  N5O = xml_attr::Int16(a.text(aN5O));
  PEK = xml_attr::Int16(a.text(aPEK));
  NDT = xml_attr::Int16(a.text(aNDT));
  SRP = xml_attr::Int16(a.text(aSRP));
  IE = xml_attr::Int16(a.text(aIE));
  IV = xml_attr::Int16(a.text(aIV));
  UG = xml_attr::Int16(a.text(aUG));
  UO = xml_attr::Int16(a.text(aUO));
  _B = xml_attr::Int16(a.text(a_B));
  // Without the lock these attributes are ignored even when the element has them, and the members
  // keep their values.
  if (_B) {
    unread_dates.ReadStrictText("_D", &_D, a.text(a_D));
    _UID = xml_attr::Int(a.text(a_UID));
    _V = xml_attr::Double(a.text(a_V));
    _A = xml_attr::Double(a.text(a_A));
    _P = xml_attr::Double(a.text(a_P));
    _G = xml_attr::Double(a.text(a_G));
    _O = xml_attr::Double(a.text(a_O));
    _I2003 = xml_attr::Double(a.text(a_I2003));
    _I2005 = xml_attr::Double(a.text(a_I2005));
  }
  // Each section is read from the first element of its name, as the walk meets it: the
  // file's order of sections does not matter, and each is read where the walk stands in
  // the document. A missing section stays as made.
  static const char* const kSections[] = {"PARAM", "PR", "ST", "VD", "LV", "OT", "TKO", "OT2TP"};
  // Bit n stands for kSections[n]: reading ST, at place 2, adds 4 to the mask, and a second ST
  // finds the bit set and is skipped.
  unsigned read = 0;  // a bit per section
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    size_t section = 0;
    while (section < std::size(kSections) && !XmlSameName(name, kSections[section])) ++section;
    // The first test also keeps an unknown name from reaching the shift.
    if (section == std::size(kSections) || (read >> section & 1)) continue;
    read |= 1u << section;
    // The case numbers are places in kSections, so a change of order there must be repeated here.
    switch (section) {
      case 0: PARAM.read_new_PARAM(child); break;
      case 1: PRB.read_new_xml(child, _B); break;
      case 2: ST.read_new_xml(child, _B); break;
      case 3: VD.read_new_xml(child, _B); break;
      case 4: LV.read_new_xml(child, _B); break;
      case 5: OT.read_new_xml(child, _B); break;
      case 6: TKO.read_new_xml(child, _B); break;
      case 7: OT2TP.read_OT2TP(child, _B); break;
    }
  }
  return true;
}
