/*
 * Saves and loads one object's part of a technical report as nested XML, and answers sums and tree
 * look-ups over the loaded records. A TO_OBJ element holds OOT elements, these hold OPOST
 * suppliers and OPOTR consumers, and a consumer nests K1 to K5. Each record handles its own
 * attributes and hands its child list to WriteLevel or ReadLevel, which call the same pair of
 * methods one level down. Every _readXML clears its record before anything else, so a missing
 * element gives false and an empty record. Attribute and element names are repeated in the writer
 * and the reader and must stay equal.
 */
#include "norms/teho_records.h"

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "norms/norm_xml.h"

namespace teho_records {

// Writes a record of the consumer tree with its list of the next level under childName.
template <class Rec, class List>
void WriteLevel(const Rec& rec, const List& list, pugi::xml_node parent, const char* name, const char* childName) {
  // The caller names this element and the element of its children; each child in turn knows the
  // name of the level below it. A consumer with one K1 that holds two K2 comes out as OPOTR,
  // inside it K1, inside that two K2.
  pugi::xml_node node = parent.append_child(name);
  rec.write_attrs(node);
  for (const auto& child : list) child._writeXML(node, childName);
}

// Reads the list of the next level from the children of that name, setting their level.
template <class List>
void ReadLevel(const pugi::xml_node& node, const char* childName, List& list, int32_t level) {
  for (pugi::xml_node e = node.child(childName); e; e = e.next_sibling(childName)) {
    // The record is built in its final place and read there. The reference stays valid because
    // reading a child grows only that child's own list.
    auto& child = list.emplace_back();
    child._readXML(e);
    // The K5 records need this: they are plain _KONTR_REC, which start at level 0. For the other
    // types it repeats what their constructor set. The position and tree_item of a record just
    // read are still 0.
    child.level = level;
  }
}

template <class List>
bool InList(const List& list, int i) {
  // The size is cast to int so that the comparison is signed; a position of -1 is refused by the
  // first test.
  return i >= 0 && i < static_cast<int>(list.size());
}

// The sum of one amount over a list, in list order.
template <class List, class Get>
double SumOver(const List& list, Get get) {
  // Suppliers and consumers both pass through the base reference, so one loop serves both lists
  // and sees only the fields of _KONTR_REC. An empty list gives 0.
  double sum = 0;
  for (const _KONTR_REC& rec : list) sum += get(rec);
  return sum;
}

}  // namespace teho_records

using norm_xml::AddNonZero;
using norm_xml::AddText;
using teho_records::InList;

// Leaves position and tree_item alone as well as the level. Types with a child list hide clear()
// with their own version that also empties the list; calling this one on them keeps the children.
void _KONTR_REC::clear_party() {
  INN.Empty();
  N.Empty();
  A.Empty();
  DT = CTime();
  // Reset together with DT, as both describe the same contract date.
  unread_dates = UnreadDates();
  DN.Empty();
  OI = OO = OH = OZ = 0;
}

void _KONTR_REC::write_attrs(pugi::xml_node node) const {
  AddText(node, "INN", INN);
  AddText(node, "N", N);
  AddText(node, "A", A);
  unread_dates.AddIfSet(node, "DT", DT);
  AddText(node, "DN", DN);
  AddNonZero(node, "OI", OI);
  AddNonZero(node, "OO", OO);
  AddNonZero(node, "OH", OH);
  AddNonZero(node, "OZ", OZ);
}

// Clears nothing itself; the _readXML methods do that before they call it.
void _KONTR_REC::read_attrs(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  XmlAttrStr("INN", &INN, node);
  XmlAttrStr("N", &N, node);
  XmlAttrStr("A", &A, node);
  unread_dates.ReadStrict("DT", &DT, node);
  XmlAttrStr("DN", &DN, node);
  XmlAttrDouble("OI", &OI, node);
  XmlAttrDouble("OO", &OO, node);
  XmlAttrDouble("OH", &OH, node);
  XmlAttrDouble("OZ", &OZ, node);
}

// Not virtual, and hidden by the types that have a child list. The lists hold exact types, so the
// right version is picked there; a call through a _KONTR_REC reference would write the attributes
// and drop the whole subtree.
void _KONTR_REC::_writeXML(pugi::xml_node parent, const char* name) const {
  write_attrs(parent.append_child(name));
}

bool _KONTR_REC::_readXML(const pugi::xml_node& node) {
  clear_party();
  if (!node) return false;
  read_attrs(node);
  return true;
}

// The chain ends here: K5 records write themselves through _KONTR_REC::_writeXML, which has no
// children to pass on.
void _KONTR_K4::_writeXML(pugi::xml_node parent, const char* name) const {
  teho_records::WriteLevel(*this, _K5_v, parent, name, "K5");
}

bool _KONTR_K4::_readXML(const pugi::xml_node& node) {
  // This type's own clear(), which empties _K5_v too. Without it a second read would append to the
  // children of the first.
  clear();
  if (!node) return false;
  read_attrs(node);
  teho_records::ReadLevel(node, "K5", _K5_v, 5);
  return true;
}

void _KONTR_K3::_writeXML(pugi::xml_node parent, const char* name) const {
  teho_records::WriteLevel(*this, _K4_v, parent, name, "K4");
}

bool _KONTR_K3::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  read_attrs(node);
  teho_records::ReadLevel(node, "K4", _K4_v, 4);
  return true;
}

void _KONTR_K2::_writeXML(pugi::xml_node parent, const char* name) const {
  teho_records::WriteLevel(*this, _K3_v, parent, name, "K3");
}

bool _KONTR_K2::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  read_attrs(node);
  teho_records::ReadLevel(node, "K3", _K3_v, 3);
  return true;
}

void _KONTR_K1::_writeXML(pugi::xml_node parent, const char* name) const {
  teho_records::WriteLevel(*this, _K2_v, parent, name, "K2");
}

bool _KONTR_K1::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  read_attrs(node);
  teho_records::ReadLevel(node, "K2", _K2_v, 2);
  return true;
}

void _KONTRAG::_writeXML(pugi::xml_node parent, const char* name) const {
  teho_records::WriteLevel(*this, _K1_v, parent, name, "K1");
}

bool _KONTRAG::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  read_attrs(node);
  teho_records::ReadLevel(node, "K1", _K1_v, 1);
  return true;
}

// A result of 0 means either that the position is out of range or that the node has no tree item
// set yet.
intptr_t _KONTRAG::_getItemK1(int i) const {
  return InList(_K1_v, i) ? _K1_v[i].tree_item : 0;
}

intptr_t _KONTRAG::_getItemK2(int i, int j) const {
  if (!InList(_K1_v, i) || !InList(_K1_v[i]._K2_v, j)) return 0;
  return _K1_v[i]._K2_v[j].tree_item;
}

intptr_t _KONTRAG::_getItemK3(int i, int j, int k) const {
  // The tests run from left to right and stop at the first failure, so a list is indexed only
  // after its position has passed. With two K2 under the first K1, the path (0, 2, 0) fails at the
  // second test and returns 0.
  if (!InList(_K1_v, i) || !InList(_K1_v[i]._K2_v, j)) return 0;
  const _KONTR_K2& k2 = _K1_v[i]._K2_v[j];
  return InList(k2._K3_v, k) ? k2._K3_v[k].tree_item : 0;
}

intptr_t _KONTRAG::_getItemK4(int i, int j, int k, int l) const {
  if (!InList(_K1_v, i) || !InList(_K1_v[i]._K2_v, j) || !InList(_K1_v[i]._K2_v[j]._K3_v, k)) return 0;
  const _KONTR_K3& k3 = _K1_v[i]._K2_v[j]._K3_v[k];
  return InList(k3._K4_v, l) ? k3._K4_v[l].tree_item : 0;
}

intptr_t _KONTRAG::_getItemK5(int i, int j, int k, int l, int m) const {
  if (!InList(_K1_v, i) || !InList(_K1_v[i]._K2_v, j) || !InList(_K1_v[i]._K2_v[j]._K3_v, k)) return 0;
  const _KONTR_K3& k3 = _K1_v[i]._K2_v[j]._K3_v[k];
  if (!InList(k3._K4_v, l) || !InList(k3._K4_v[l]._K5_v, m)) return 0;
  return k3._K4_v[l]._K5_v[m].tree_item;
}

// Adds all four amounts of each supplier: 1.5, 0, 2 and 0.5 count as 4. The four methods below
// split the same total by kind of handling.
double _OOT_REC::_sumPost() const { return teho_records::SumOver(OPOST_v, [](const _KONTR_REC& r) { return r.sum(); }); }
double _OOT_REC::_sumPostI() const { return teho_records::SumOver(OPOST_v, [](const _KONTR_REC& r) { return r.OI; }); }
double _OOT_REC::_sumPostO() const { return teho_records::SumOver(OPOST_v, [](const _KONTR_REC& r) { return r.OO; }); }
double _OOT_REC::_sumPostH() const { return teho_records::SumOver(OPOST_v, [](const _KONTR_REC& r) { return r.OH; }); }
double _OOT_REC::_sumPostZ() const { return teho_records::SumOver(OPOST_v, [](const _KONTR_REC& r) { return r.OZ; }); }
// A consumer with 10 that passes 6 on to a K1 counts as 10, not 16, since the K1 amount is not
// visited.
double _OOT_REC::_sumPotr() const { return teho_records::SumOver(OPOTR_v, [](const _KONTR_REC& r) { return r.sum(); }); }
double _OOT_REC::_sumPotrI() const { return teho_records::SumOver(OPOTR_v, [](const _KONTR_REC& r) { return r.OI; }); }
double _OOT_REC::_sumPotrO() const { return teho_records::SumOver(OPOTR_v, [](const _KONTR_REC& r) { return r.OO; }); }
double _OOT_REC::_sumPotrH() const { return teho_records::SumOver(OPOTR_v, [](const _KONTR_REC& r) { return r.OH; }); }
double _OOT_REC::_sumPotrZ() const { return teho_records::SumOver(OPOTR_v, [](const _KONTR_REC& r) { return r.OZ; }); }

void _OOT_REC::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("OOT");
  XmlAddAttr(node, "F", F);
  XmlAddAttr(node, "F4", F4);
  AddText(node, "SN", SN);
  XmlAddAttr(node, "O", O);
  AddNonZero(node, "ON1", ON1);
  AddNonZero(node, "OR", OR);
  AddNonZero(node, "OS", OS);
  AddNonZero(node, "ON", ON);
  AddNonZero(node, "ON2", ON2);
  AddNonZero(node, "OSI", OSI);
  AddNonZero(node, "OSO", OSO);
  AddNonZero(node, "ODL", ODL);
  AddNonZero(node, "ON3", ON3);
  // PI3 and PS3 are 16-bit fields, widened for writing and read back through XmlAttrInt16.
  AddNonZero(node, "PI3", static_cast<int32_t>(PI3));
  AddNonZero(node, "PS3", static_cast<int32_t>(PS3));
  AddNonZero(node, "OSR", OSR);
  AddNonZero(node, "OSL", OSL);
  AddNonZero(node, "OSK", OSK);
  AddNonZero(node, "ON4", ON4);
  AddNonZero(node, "ONP", ONP);
  AddNonZero(node, "ONV", ONV);
  AddNonZero(node, "ONL", ONL);
  for (const _KONTR_REC& supplier : OPOST_v) supplier._writeXML(node, "OPOST");
  for (const _KONTRAG& consumer : OPOTR_v) consumer._writeXML(node, "OPOTR");
}

bool _OOT_REC::_readXML(const pugi::xml_node& element) {
  // Replaces the whole record, including the grid texts, which are not in the XML; RefreshTehoRow
  // has to fill them again after a load.
  clear();
  if (!element) return false;
  const XmlAttrIndex node(element);
  XmlAttrStr("F", &F, node);
  XmlAttrStr("F4", &F4, node);
  XmlAttrStr("SN", &SN, node);
  O = XmlAttrInt16("O", node);
  XmlAttrInt("ON1", &ON1, node);
  XmlAttrDouble("OR", &OR, node);
  XmlAttrDouble("OS", &OS, node);
  XmlAttrDouble("ON", &ON, node);
  XmlAttrInt("ON2", &ON2, node);
  XmlAttrDouble("OSI", &OSI, node);
  XmlAttrDouble("OSO", &OSO, node);
  XmlAttrDouble("ODL", &ODL, node);
  XmlAttrInt("ON3", &ON3, node);
  PI3 = XmlAttrInt16("PI3", node);
  PS3 = XmlAttrInt16("PS3", node);
  XmlAttrDouble("OSR", &OSR, node);
  XmlAttrDouble("OSL", &OSL, node);
  XmlAttrDouble("OSK", &OSK, node);
  XmlAttrInt("ON4", &ON4, node);
  XmlAttrDouble("ONP", &ONP, node);
  XmlAttrDouble("ONV", &ONV, node);
  XmlAttrDouble("ONL", &ONL, node);
  for (pugi::xml_node e = element.child("OPOST"); e; e = e.next_sibling("OPOST")) {
    // Suppliers need no level set, because a new _KONTR_REC starts at 0.
    _KONTR_REC& supplier = OPOST_v.emplace_back();
    supplier._readXML(e);
  }
  // Child elements are walked from the element itself; the index above serves only its attributes.
  teho_records::ReadLevel(element, "OPOTR", OPOTR_v, 0);
  return true;
}

void _TO_OBJ::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("TO_OBJ");
  XmlAddAttr(node, "ID", ID);
  for (const _OOT_REC& rec : OOT_v) rec._writeXML(node);
}

bool _TO_OBJ::_readXML(const pugi::xml_node& node) {
  // Also resets _changed, so a part just loaded counts as unedited.
  clear();
  if (!node) return false;
  XmlAttrStr("ID", &ID, node);
  // The result can be ignored: the loop passes only existing elements, and _readXML returns false
  // only for a missing one.
  for (pugi::xml_node e = node.child("OOT"); e; e = e.next_sibling("OOT")) OOT_v.emplace_back()._readXML(e);
  return true;
}
