#include "model/mobile_block.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

MobileSourceRow::MobileSourceRow() { color = GetSysColor(COLOR_WINDOW); }

void MobileSourceRow::write_E(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  XmlAddAttr(e, "C", C);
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
  XmlAddAttr(e, "H_P", H_P);
  if (H_P) XmlAddDouble(e, "S_P", S_P);
  if (locked) {
    if (_N) XmlAddDouble(e, "_N", _N);
    if (_Y) XmlAddAttr(e, "_Y", _Y);
  }
}

bool MobileSourceRow::read_E(const pugi::xml_node& element, int16_t locked) {
  clear();
  return read_new_E(element, locked);
}

bool MobileSourceRow::read_new_E(const pugi::xml_node& element, int16_t locked) {
  if (element.empty()) return false;
  const XmlAttrIndex node(element);
  C = XmlAttrInt16("C", node);
  XmlAttrDouble("M", &M, node);
  IKT = XmlAttrInt16("IKT", node);
  IKL = XmlAttrInt16("IKL", node);
  INV = XmlAttrInt16("INV", node);
  UN = XmlAttrInt16("UN", node);
  UC = XmlAttrInt16("UC", node);
  UTS = XmlAttrInt16("UTS", node);
  XmlAttrDouble("LO", &LO, node);
  XmlAttrDouble("LB", &LB, node);
  XmlAttrDouble("LK", &LK, node);
  H_P = XmlAttrInt16("H_P", node);
  if (H_P) XmlAttrDouble("S_P", &S_P, node);
  if (locked) {
    XmlAttrDouble("_N", &_N, node);
    _Y = XmlAttrInt16("_Y", node);
  }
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
  if (node.empty()) return false;
  ReadChildRows(node, "E", rows, [&](MobileSourceRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked); });
  return true;
}
