#include "model/vesh_block.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace {

// A date of a set block lies after 2000.
const int kLastUnsetYear = 2000;

}  // namespace

void _VESH_LINE::write_E(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  XmlAddAttr(e, "C", C);
  const double values[] = {G, T, P1, P2, P3, P4, P5, VG, VT, V1, V2, V3, V4};
  const char* names[] = {"G", "T", "P1", "P2", "P3", "P4", "P5", "VG", "VT", "V1", "V2", "V3", "V4"};
  for (int i = 0; i < 13; ++i)
    if (values[i]) XmlAddDouble(e, names[i], values[i]);
}

bool _VESH_LINE::read_E(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  *this = _VESH_LINE();
  if (node.empty()) return false;
  XmlAttrInt("C", &C, node);
  double* values[] = {&G, &T, &P1, &P2, &P3, &P4, &P5, &VG, &VT, &V1, &V2, &V3, &V4};
  const char* names[] = {"G", "T", "P1", "P2", "P3", "P4", "P5", "VG", "VT", "V1", "V2", "V3", "V4"};
  for (int i = 0; i < 13; ++i) XmlAttrDouble(names[i], values[i], node);
  return true;
}

bool _VESH_BLOCK::is_set() const {
  return N != 0 || !lines.empty() || (S.GetTime() && S.GetYear() > kLastUnsetYear) ||
         (E.GetTime() && E.GetYear() > kLastUnsetYear);
}

void _VESH_BLOCK::write_STR(pugi::xml_node* parent, bool second) const {
  if (!parent) return;
  pugi::xml_node str = parent->append_child(second ? "STR" : "_STR");
  if (N) XmlAddAttr(str, "N", N);
  unread_dates.AddIfSet(str, "S", S);
  unread_dates.AddIfSet(str, "E", E);
  if (PYS) XmlAddAttr(str, "PYS", PYS);
  if (PYE) XmlAddAttr(str, "PYE", PYE);
  XmlAddAttr(str, "PN", PN);
  unread_dates.AddIfSet(str, "PD", PD);
  if (L) XmlAddAttr(str, "L", L);
  unread_dates.AddIfSet(str, "LS", LS);
  unread_dates.AddIfSet(str, "LE", LE);
  if (V) XmlAddAttr(str, "V", V);
  unread_dates.AddIfSet(str, "VS", VS);
  if (!NO.IsEmpty()) XmlAddAttr(str, "NO", NO);
  if (!IS.IsEmpty()) XmlAddAttr(str, "IS", IS);
  if (!NT.IsEmpty()) XmlAddAttr(str, "NT", NT);
  if (PLS > 0) {
    XmlAddAttr(str, "PLN", PLN);
    unread_dates.Add(str, "PLD", PLD);
    XmlAddDouble(str, "PLS", PLS);
  }
  for (const _VESH_LINE& line : lines) line.write_E(&str);
}

bool _VESH_BLOCK::read_STR(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  clear();
  if (node.empty()) return false;
  XmlAttrInt("N", &N, node);
  unread_dates.ReadStrict("S", &S, node);
  unread_dates.ReadStrict("E", &E, node);
  XmlAttrInt("PYS", &PYS, node);
  XmlAttrInt("PYE", &PYE, node);
  XmlAttrStr("PN", &PN, node);
  unread_dates.ReadStrict("PD", &PD, node);
  L = XmlAttrInt16("L", node);
  unread_dates.ReadStrict("LS", &LS, node);
  unread_dates.ReadStrict("LE", &LE, node);
  V = XmlAttrInt16("V", node);
  unread_dates.ReadStrict("VS", &VS, node);
  XmlAttrStr("NO", &NO, node);
  XmlAttrStr("IS", &IS, node);
  XmlAttrStr("NT", &NT, node);
  XmlAttrInt("PLN", &PLN, node);
  unread_dates.ReadStrict("PLD", &PLD, node);
  XmlAttrDouble("PLS", &PLS, node);
  if (PLS > 0) payment = 1;
  for (pugi::xml_node e : node.children("E")) {
    _VESH_LINE line;
    if (line.read_E(e)) lines.push_back(line);
  }
  return true;
}
