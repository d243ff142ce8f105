#include "model/period_data.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

void PeriodData::write_OTP(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node otp = parent->append_child("OTP");
  if (PC) AddAttrInt(otp, "PC", PC);
  AddAttrInt(otp, "Y", Y);
  AddAttrInt(otp, "K", K);
  if (N) AddAttrInt(otp, "N", N);
  AddAttrInt(otp, "PR", PR);
  if (DS.GetTime()) AddAttrDate(otp, "DS", DS);
  if (DI.GetTime()) AddAttrDate(otp, "DI", DI);
  if (UID) AddAttrInt(otp, "UID", UID);
  if (VK != 1.0) AddAttrDouble(otp, "VK", VK);
  const int16_t flags[] = {VKA, NKK, KT, N5O, PEK, NDT, SRP};
  const char* flagNames[] = {"VKA", "NKK", "KT", "N5O", "PEK", "NDT", "SRP"};
  for (int i = 0; i < 7; ++i)
    if (flags[i]) AddAttrInt(otp, flagNames[i], flags[i]);
  AddAttrInt(otp, "IE", IE);
  AddAttrInt(otp, "IV", IV);
  AddAttrInt(otp, "UG", UG);
  AddAttrInt(otp, "UO", UO);
  if (_B) {
    AddAttrInt(otp, "_B", _B);
    if (_D.GetTime()) AddAttrDate(otp, "_D", _D);
    if (_UID > 1) AddAttrInt(otp, "_UID", _UID);
    AddAttrDouble(otp, "_V", _V);
    AddAttrDouble(otp, "_A", _A);
    AddAttrDouble(otp, "_P", _P);
    AddAttrDouble(otp, "_G", _G);
    AddAttrDouble(otp, "_O", _O);
    AddAttrDouble(otp, "_I2003", _I2003);
    AddAttrDouble(otp, "_I2005", _I2005);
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

bool PeriodData::read_OTP(const pugi::xml_node& node) {
  clear();
  if (node.empty()) return false;
  XmlAttrInt("PC", &PC, node);
  ReadAttrShort("Y", &Y, node);
  ReadAttrShort("K", &K, node);
  ReadAttrShort("N", &N, node);
  ReadAttrShort("PR", &PR, node);
  XmlAttrDateStrict("DS", &DS, node);
  XmlAttrDateStrict("DI", &DI, node);
  XmlAttrInt("UID", &UID, node);
  XmlAttrDouble("VK", &VK, node);
  if (VK <= 0) VK = 1.0;
  ReadAttrShort("VKA", &VKA, node);
  ReadAttrShort("NKK", &NKK, node);
  ReadAttrShort("KT", &KT, node);
  ReadAttrShort("N5O", &N5O, node);
  ReadAttrShort("PEK", &PEK, node);
  ReadAttrShort("NDT", &NDT, node);
  ReadAttrShort("SRP", &SRP, node);
  ReadAttrShort("IE", &IE, node);
  ReadAttrShort("IV", &IV, node);
  ReadAttrShort("UG", &UG, node);
  ReadAttrShort("UO", &UO, node);
  ReadAttrShort("_B", &_B, node);
  if (_B) {
    XmlAttrDateStrict("_D", &_D, node);
    XmlAttrInt("_UID", &_UID, node);
    XmlAttrDouble("_V", &_V, node);
    XmlAttrDouble("_A", &_A, node);
    XmlAttrDouble("_P", &_P, node);
    XmlAttrDouble("_G", &_G, node);
    XmlAttrDouble("_O", &_O, node);
    XmlAttrDouble("_I2003", &_I2003, node);
    XmlAttrDouble("_I2005", &_I2005, node);
  }
  // A missing section stays cleared; the file's order of sections does not matter.
  PARAM.read_PARAM(node.child("PARAM"));
  PRB.read_xml(node.child("PR"), _B);
  ST.read_xml(node.child("ST"), _B);
  VD.read_xml(node.child("VD"), _B);
  LV.read_xml(node.child("LV"), _B);
  OT.read_xml(node.child("OT"), _B);
  TKO.read_xml(node.child("TKO"), _B);
  OT2TP.read_OT2TP(node.child("OT2TP"), _B);
  return true;
}
