/*
 * Fills two global vectors from the paint reference file and answers lookups on them.
 * LoadLkmTables walks the TAB elements and hands each known one to its reader, which clears its
 * vector and then appends one entry per E element. Lookups give positions in these vectors or
 * pointers into them, so a result holds only until the vectors are next filled or changed.
 */
#include "inventory/air/methods/paint_tables.h"

#include <cstring>

#include "common/global_state.h"
#include "common/numbered_list.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

std::vector<LkmMaterial> lkm_v;
std::vector<LkmMethod> lkmproc_v;

namespace paint_tables {

void ReadHead(_SPR_ITEM& item, const pugi::xml_node& e) {
  XmlAttrInt("I", &item.I, e);
  XmlAttrStr("N", &item.N, e);
}

void ReadMaterials(const pugi::xml_node& tab) {
  lkm_v.clear();
  for (pugi::xml_node me : tab.children("E")) {
    LkmMaterial material;
    ReadHead(material, me);
    XmlAttrDouble("L", &material.L, me);
    for (pugi::xml_node se : me.children("E")) {
      LkmSubstance substance;
      ReadHead(substance, se);
      XmlAttrDouble("C", &substance.C, se);
      material.subst_v.push_back(substance);
    }
    lkm_v.push_back(material);
  }
}

void ReadMethods(const pugi::xml_node& tab) {
  lkmproc_v.clear();
  for (pugi::xml_node e : tab.children("E")) {
    LkmMethod method;
    ReadHead(method, e);
    XmlAttrDouble("A", &method.A, e);
    XmlAttrDouble("O", &method.O, e);
    XmlAttrDouble("S", &method.S, e);
    lkmproc_v.push_back(method);
  }
}

}  // namespace paint_tables

bool LkmTablesLoaded() { return !lkm_v.empty() && !lkmproc_v.empty(); }

bool LoadLkmTables(const char* fileName) {
  // The shortcut needs rows in both tables. If just one has rows, the file is read again and a TAB
  // found for that one replaces it.
  if (LkmTablesLoaded()) return true;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, (_sprav_patch + fileName).GetString())) return false;
  for (pugi::xml_node tab : doc.document_element().children("TAB")) {
    const char* name = tab.attribute("NAME").value();
    if (std::strcmp(name, "LKM") == 0)
      paint_tables::ReadMaterials(tab);
    else if (std::strcmp(name, "LKM_PROC") == 0)
      paint_tables::ReadMethods(tab);
  }
  return LkmTablesLoaded();
}

int FindLkmMethod(int32_t method) { return IndexOfNumber(lkmproc_v, method); }
int FindLkmMaterial(int32_t material) { return IndexOfNumber(lkm_v, material); }

std::vector<const LkmMaterial*> FilterLkmMaterials(const CString& filter) {
  CString wanted = filter;
  wanted.MakeLower();
  std::vector<const LkmMaterial*> found;
  for (const LkmMaterial& material : lkm_v) {
    CString name = material.N;
    // MakeLower works on the local copy, so the table keeps its spelling. Find gives 0 for a match
    // at the very start, hence the test for >= 0.
    if (wanted.IsEmpty() || name.MakeLower().Find(wanted) >= 0) found.push_back(&material);
  }
  return found;
}
