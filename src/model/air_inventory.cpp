/*
 * Saves the inventory tree to XML, loads it back and sums its substances. Every node writes its
 * own element and hands it to its children as their parent, from INV down to E; a null parent
 * writes nothing. Reading follows the same path and starts by resetting the record, so an empty
 * element returns false with default contents and is not added to its parent's list. Substance
 * totals climb the tree through one shared list, merged by code.
 */
#include "model/air_inventory.h"

#include <algorithm>

#include "common/text_utils.h"
#include "common/xml_value.h"
#include "model/xml_attrs.h"
#include "refbooks/air_pollutants.h"

namespace {

// Pairs an attribute name with a member pointer. write_VID and read_VID walk the same tables, so a
// field added to a table is both saved and loaded.
struct VidInt {
  const char* name;
  int32_t AirInvVid::*field;
};
struct VidDouble {
  const char* name;
  double AirInvVid::*field;
};

// The module settings of a release source in their file order.
const VidInt kVidModuleInts[] = {
    {"IM", &AirInvVid::IM}, {"NM", &AirInvVid::NM}, {"PR", &AirInvVid::PR},
    {"MT", &AirInvVid::MT}, {"NO", &AirInvVid::NO}, {"I1", &AirInvVid::I1},
    {"I2", &AirInvVid::I2}, {"I3", &AirInvVid::I3}, {"I4", &AirInvVid::I4},
    {"I5", &AirInvVid::I5}, {"I6", &AirInvVid::I6}, {"I7", &AirInvVid::I7},
    {"I8", &AirInvVid::I8}, {"I9", &AirInvVid::I9}, {"I10", &AirInvVid::I10}};
// M1 to M4 here belong to the release source itself and are separate from the M1 to M4 on its E
// children.
const VidDouble kVidDoubles[] = {
    {"D1", &AirInvVid::D1},   {"D2", &AirInvVid::D2},   {"D3", &AirInvVid::D3},
    {"D4", &AirInvVid::D4},   {"D5", &AirInvVid::D5},   {"D6", &AirInvVid::D6},
    {"D7", &AirInvVid::D7},   {"D8", &AirInvVid::D8},   {"D9", &AirInvVid::D9},
    {"D10", &AirInvVid::D10}, {"K1", &AirInvVid::K1},   {"K2", &AirInvVid::K2},
    {"K3", &AirInvVid::K3},   {"K4", &AirInvVid::K4},   {"M1", &AirInvVid::M1},
    {"M2", &AirInvVid::M2},   {"M3", &AirInvVid::M3},   {"M4", &AirInvVid::M4},
    {"DT1", &AirInvVid::DT1}, {"DT2", &AirInvVid::DT2}, {"DT3", &AirInvVid::DT3},
    {"DT4", &AirInvVid::DT4}};
// Kept apart from the other integers because these attributes are written after the doubles.
const VidInt kVidQuarterInts[] = {
    {"T1", &AirInvVid::T1}, {"T2", &AirInvVid::T2}, {"T3", &AirInvVid::T3},
    {"T4", &AirInvVid::T4}, {"N1", &AirInvVid::N1}, {"N2", &AirInvVid::N2},
    {"N3", &AirInvVid::N3}, {"N4", &AirInvVid::N4}};

// Leaving out a zero suits only fields whose default is 0, since nothing in the file then records
// the value.
void AddIntIf(pugi::xml_node& node, const char* name, int32_t value) {
  if (value) XmlAddAttr(node, name, value);
}

void AddDoubleIf(pugi::xml_node& node, const char* name, double value) {
  if (value != 0.0) XmlAddDouble(node, name, value);
}

// Number and name of a node: both always written, both always read.
void WriteHead(pugi::xml_node& node, const _SPR_ITEM& head) {
  XmlAddAttr(node, "I", head.I);
  XmlAddAttr(node, "N", head.N);
}

void ReadHead(const pugi::xml_node& node, _SPR_ITEM& head) {
  XmlAttrInt("I", &head.I, node);
  XmlAttrStr("N", &head.N, node);
}

// Reads every child of that name into a fresh record and appends it.
template <typename Record, typename Reader>
void ReadChildren(const pugi::xml_node& node, const char* name, std::vector<Record>& out,
                  Reader read) {
  // Each child gets its own record, so no value carries over from the previous one. File order is
  // kept, and duplicate numbers are not filtered.
  for (pugi::xml_node child : node.children(name)) {
    Record record;
    if ((record.*read)(child)) out.push_back(std::move(record));
  }
}

}  // namespace

// Totals with code 5 at M1 = 2, merged with code 5 at M1 = 3 and code 7 at M1 = 1, become code 5
// at 5 and code 7 at 1. An entry that is already there keeps its own name.
void MergeSubstances(std::vector<AirInvSubst>& totals, const std::vector<AirInvSubst>& substances) {
  for (const AirInvSubst& s : substances) {
    auto same = std::find_if(totals.begin(), totals.end(),
                             [&](const AirInvSubst& t) { return t.I == s.I; });
    if (same != totals.end())
      same->add(s);
    else
      totals.push_back(s);
  }
}

// ---- Substance ----

void AirInvSubst::write_E(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  XmlAddAttr(e, "C", I);
  const char* names[] = {"G1", "G2", "G3", "G4", "M1", "M2", "M3", "M4"};
  const double values[] = {G1, G2, G3, G4, M1, M2, M3, M4};
  // All eight values are written even when zero, unlike the optional attributes of the nodes
  // above. The name is not stored, which is why display_name can fall back on the reference.
  for (int i = 0; i < 8; ++i) XmlAddDouble(e, names[i], values[i]);
}

bool AirInvSubst::read_E(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  *this = AirInvSubst();
  if (node.empty()) return false;
  XmlAttrInt("C", &I, node);
  const char* names[] = {"G1", "G2", "G3", "G4", "M1", "M2", "M3", "M4"};
  double* values[] = {&G1, &G2, &G3, &G4, &M1, &M2, &M3, &M4};
  for (int i = 0; i < 8; ++i) XmlAttrDouble(names[i], values[i], node);
  return true;
}

double AirInvSubst::max_G() const { return std::max({G1, G2, G3, G4}); }

CString AirInvSubst::display_name() const {
  if (!N.IsEmpty()) return N;
  // The comparison uses 16 bits, so only codes up to 32767 keep their true value here.
  const int16_t code = static_cast<int16_t>(I);
  for (const PollutantRef& ref : vozduh_v) {
    if (ref.cod != code) continue;
    return TextBeforeSemicolon(ref.name);
  }
  return "-";
}

void AirInvSubst::add(const AirInvSubst& other) {
  G1 += other.G1;
  G2 += other.G2;
  G3 += other.G3;
  G4 += other.G4;
  M1 += other.M1;
  M2 += other.M2;
  M3 += other.M3;
  M4 += other.M4;
}

// ---- Release source ----

void AirInvVid::Clear() {
  // The kind and the handle outlive the reset because the handle methods of the year return hItem;
  // clearing the contents must not lose it.
  const int32_t keptKind = kind;
  const uint32_t keptHandle = hItem;
  *this = AirInvVid();
  kind = keptKind;
  hItem = keptHandle;
}

void AirInvVid::write_VID(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node vid = parent->append_child("VID");
  WriteHead(vid, *this);
  AddIntIf(vid, "W", W);
  // Module settings are saved only for a calculated source. With IM = 0 and D1 = 5, D1 is not
  // written, while W, the text and the substances still are.
  if (IM) {
    for (const VidInt& f : kVidModuleInts) AddIntIf(vid, f.name, this->*f.field);
    for (const VidDouble& f : kVidDoubles) AddDoubleIf(vid, f.name, this->*f.field);
    for (const VidInt& f : kVidQuarterInts) AddIntIf(vid, f.name, this->*f.field);
  }
  if (!TXT.IsEmpty()) XmlAddAttr(vid, "TXT", TXT);
  for (const AirInvSubst& s : E_v) s.write_E(&vid);
}

bool AirInvVid::read_VID(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  Clear();
  // Set before the empty check, so the node has its kind even when the read fails.
  kind = 4;
  if (node.empty()) return false;
  ReadHead(node, *this);
  // W has 16 bits, whereas XmlAttrInt stores through a pointer to a 32-bit field.
  W = XmlAttrInt16("W", node);
  for (const VidInt& f : kVidModuleInts) XmlAttrInt(f.name, &(this->*f.field), node);
  for (const VidDouble& f : kVidDoubles) XmlAttrDouble(f.name, &(this->*f.field), node);
  for (const VidInt& f : kVidQuarterInts) XmlAttrInt(f.name, &(this->*f.field), node);
  XmlAttrStr("TXT", &TXT, node);
  ReadChildren(node, "E", E_v, &AirInvSubst::read_E);
  return true;
}

double AirInvVid::max_M() const { return std::max({M1, M2, M3, M4}); }
int32_t AirInvVid::max_T() const { return std::max({T1, T2, T3, T4}); }
int32_t AirInvVid::max_N() const { return std::max({N1, N2, N3, N4}); }
double AirInvVid::max_D1_4() const { return std::max({D1, D2, D3, D4}); }

// ---- Emission source ----

void AirInvVbr::Clear() {
  // The same two members survive as in AirInvVid::Clear; the release sources are dropped.
  const int32_t keptKind = kind;
  const uint32_t keptHandle = hItem;
  *this = AirInvVbr();
  kind = keptKind;
  hItem = keptHandle;
}

void AirInvVbr::write_VBR(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node vbr = parent->append_child("VBR");
  WriteHead(vbr, *this);
  AddIntIf(vbr, "T", T);
  AddIntIf(vbr, "K", K);
  // Names and values are matched by position. V comes before W here although the struct declares W
  // first, and read_VBR must keep the same pairs.
  const char* names[] = {"H", "D", "L", "S", "X1", "Y1", "X2", "Y2", "PS", "TC", "V", "W", "R"};
  const double values[] = {H, D, L, S, X1, Y1, X2, Y2, PS, TC, V, W, R};
  for (int i = 0; i < 13; ++i) AddDoubleIf(vbr, names[i], values[i]);
  for (const AirInvVid& vid : VID_v) vid.write_VID(&vbr);
}

bool AirInvVbr::read_VBR(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  Clear();
  kind = 3;
  if (node.empty()) return false;
  ReadHead(node, *this);
  XmlAttrInt("T", &T, node);
  XmlAttrInt("K", &K, node);
  const char* names[] = {"H", "D", "L", "S", "X1", "Y1", "X2", "Y2", "PS", "TC", "V", "W", "R"};
  double* values[] = {&H, &D, &L, &S, &X1, &Y1, &X2, &Y2, &PS, &TC, &V, &W, &R};
  for (int i = 0; i < 13; ++i) XmlAttrDouble(names[i], values[i], node);
  ReadChildren(node, "VID", VID_v, &AirInvVid::read_VID);
  return true;
}

// The list is not emptied first, so calls for several sources add up in it. Pass an empty list to
// get the totals of one source alone.
void AirInvVbr::collect_substances(std::vector<AirInvSubst>& totals) const {
  for (const AirInvVid& vid : VID_v) MergeSubstances(totals, vid.E_v);
}

// ---- Section and workshop ----

void AirInvUch::Clear() {
  // The base method cannot know the list of the derived type, so the list has to be emptied
  // separately.
  _SPR_ITEM::Clear();
  VBR_v.clear();
}

void AirInvUch::write_UCH(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node uch = parent->append_child("UCH");
  WriteHead(uch, *this);
  for (const AirInvVbr& vbr : VBR_v) vbr.write_VBR(&uch);
}

bool AirInvUch::read_UCH(const pugi::xml_node& node) {
  Clear();
  kind = 2;
  if (node.empty()) return false;
  ReadHead(node, *this);
  ReadChildren(node, "VBR", VBR_v, &AirInvVbr::read_VBR);
  return true;
}

void AirInvUch::collect_substances(std::vector<AirInvSubst>& totals) const {
  for (const AirInvVbr& vbr : VBR_v) vbr.collect_substances(totals);
}

void AirInvCeh::Clear() {
  _SPR_ITEM::Clear();
  UCH_v.clear();
}

void AirInvCeh::write_CEH(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node ceh = parent->append_child("CEH");
  WriteHead(ceh, *this);
  for (const AirInvUch& uch : UCH_v) uch.write_UCH(&ceh);
}

bool AirInvCeh::read_CEH(const pugi::xml_node& node) {
  Clear();
  kind = 1;
  if (node.empty()) return false;
  ReadHead(node, *this);
  ReadChildren(node, "UCH", UCH_v, &AirInvUch::read_UCH);
  return true;
}

void AirInvCeh::collect_substances(std::vector<AirInvSubst>& totals) const {
  for (const AirInvUch& uch : UCH_v) uch.collect_substances(totals);
}

// ---- Year ----

void AirInventoryYear::write_INV(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node inv = parent->append_child("INV");
  // The year is always written, even when 0, while _B appears only when it is not zero.
  XmlAddAttr(inv, "Y", Y);
  AddIntIf(inv, "_B", _B);
  for (const AirInvCeh& ceh : CEH_v) ceh.write_CEH(&inv);
}

bool AirInventoryYear::read_INV(const pugi::xml_node& node) {
  // A year has no kind or handle to preserve, so this replaces the whole object, workshops
  // included.
  Clear();
  if (node.empty()) return false;
  Y = XmlAttrInt16("Y", node);
  _B = XmlAttrInt16("_B", node);
  ReadChildren(node, "CEH", CEH_v, &AirInvCeh::read_CEH);
  return true;
}

void AirInventoryYear::collect_substances(std::vector<AirInvSubst>& totals) const {
  for (const AirInvCeh& ceh : CEH_v) ceh.collect_substances(totals);
}
