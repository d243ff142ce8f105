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
  if (VK != 1.0) XmlAddDouble(otp, "VK", VK);
  const int16_t flags[] = {VKA, NKK, KT, N5O, PEK, NDT, SRP};
  const char* flagNames[] = {"VKA", "NKK", "KT", "N5O", "PEK", "NDT", "SRP"};
  for (int i = 0; i < 7; ++i)
    if (flags[i]) XmlAddAttr(otp, flagNames[i], flags[i]);
  XmlAddAttr(otp, "IE", IE);
  XmlAddAttr(otp, "IV", IV);
  XmlAddAttr(otp, "UG", UG);
  XmlAddAttr(otp, "UO", UO);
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
  if (!PRB.rows.empty()) PRB.write_xml(&otp, _B);
  if (!ST.rows.empty()) ST.write_xml(&otp, _B);
  if (!VD.rows.empty()) VD.write_xml(&otp, _B, 0);
  if (!LV.rows.empty()) LV.write_xml(&otp, _B, 1);
  if (!OT.rows.empty()) OT.write_xml(&otp, _B, 0);
  if (!TKO.rows.empty()) TKO.write_xml(&otp, _B, 1);
  if (!OT2TP.rows.empty()) OT2TP.write_OT2TP(&otp, _B);
}

bool PeriodData::read_OTP(const pugi::xml_node& element) {
  clear();
  return read_new_OTP(element);
}

bool PeriodData::read_new_OTP(const pugi::xml_node& element) {
  if (element.empty()) return false;
  const XmlAttrIndex node(element);
  XmlAttrInt("PC", &PC, node);
  Y = XmlAttrInt16("Y", node);
  K = XmlAttrInt16("K", node);
  N = XmlAttrInt16("N", node);
  PR = XmlAttrInt16("PR", node);
  unread_dates.ReadStrict("DS", &DS, node);
  unread_dates.ReadStrict("DI", &DI, node);
  XmlAttrInt("UID", &UID, node);
  XmlAttrDouble("VK", &VK, node);
  if (VK <= 0) VK = 1.0;
  VKA = XmlAttrInt16("VKA", node);
  NKK = XmlAttrInt16("NKK", node);
  KT = XmlAttrInt16("KT", node);
  N5O = XmlAttrInt16("N5O", node);
  PEK = XmlAttrInt16("PEK", node);
  NDT = XmlAttrInt16("NDT", node);
  SRP = XmlAttrInt16("SRP", node);
  IE = XmlAttrInt16("IE", node);
  IV = XmlAttrInt16("IV", node);
  UG = XmlAttrInt16("UG", node);
  UO = XmlAttrInt16("UO", node);
  _B = XmlAttrInt16("_B", node);
  if (_B) {
    unread_dates.ReadStrict("_D", &_D, node);
    XmlAttrInt("_UID", &_UID, node);
    XmlAttrDouble("_V", &_V, node);
    XmlAttrDouble("_A", &_A, node);
    XmlAttrDouble("_P", &_P, node);
    XmlAttrDouble("_G", &_G, node);
    XmlAttrDouble("_O", &_O, node);
    XmlAttrDouble("_I2003", &_I2003, node);
    XmlAttrDouble("_I2005", &_I2005, node);
  }
  // Each section is read from the first element of its name, as the walk meets it: the
  // file's order of sections does not matter, and each is read where the walk stands in
  // the document. A missing section stays as made.
  static const char* const kSections[] = {"PARAM", "PR", "ST", "VD", "LV", "OT", "TKO", "OT2TP"};
  unsigned read = 0;  // a bit per section
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    size_t section = 0;
    while (section < std::size(kSections) && !XmlSameName(name, kSections[section])) ++section;
    if (section == std::size(kSections) || (read >> section & 1)) continue;
    read |= 1u << section;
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
