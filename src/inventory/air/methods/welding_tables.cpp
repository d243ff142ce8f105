/*
 * Loads the welding tree and the processed metals from the reference file into two global vectors
 * and searches them by number. LoadSvarTables hands each known TAB to its reader, which replaces
 * the whole vector. The searches are linear and return the first match, so table order decides
 * between entries with equal numbers.
 */
#include "inventory/air/methods/welding_tables.h"

#include <cstring>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

std::vector<SvarProcess> svar_v;
std::vector<OmtMetal> omt_v;

namespace welding_tables {

void ReadHead(_SPR_ITEM& item, const pugi::xml_node& e) {
  XmlAttrInt("I", &item.I, e);
  XmlAttrStr("N", &item.N, e);
}

// The three levels share the element name E, and depth alone tells a process from a material or a
// substance. Each entry is filled completely before push_back copies it into its parent; anything
// added to the local variable afterwards would be lost.
void ReadTree(const pugi::xml_node& tab) {
  svar_v.clear();
  for (pugi::xml_node pe : tab.children("E")) {
    SvarProcess process;
    ReadHead(process, pe);
    for (pugi::xml_node me : pe.children("E")) {
      SvarMaterial material;
      ReadHead(material, me);
      for (pugi::xml_node se : me.children("E")) {
        SvarSubstance substance;
        XmlAttrInt("I", &substance.I, se);
        XmlAttrDouble("C", &substance.C, se);
        material.subst_v.push_back(substance);
      }
      process.material_v.push_back(material);
    }
    svar_v.push_back(process);
  }
}

void ReadMetals(const pugi::xml_node& tab) {
  omt_v.clear();
  for (pugi::xml_node e : tab.children("E")) {
    OmtMetal metal;
    XmlAttrInt("IND", &metal.kind, e);
    ReadHead(metal, e);
    omt_v.push_back(metal);
  }
}

int MaterialIndex(const SvarProcess& process, int32_t material) {
  for (size_t i = 0; i < process.material_v.size(); ++i)
    if (process.material_v[i].I == material) return static_cast<int>(i);
  return -1;
}

}  // namespace welding_tables

// Welding needs the metals as well, because CalculateWelding may replace code 9002 with a metal's
// code.
bool SvarTablesLoaded() { return !svar_v.empty() && !omt_v.empty(); }

bool LoadSvarTables(const char* fileName) {
  if (SvarTablesLoaded()) return true;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, (_sprav_patch + fileName).GetString())) return false;
  for (pugi::xml_node tab : doc.document_element().children("TAB")) {
    const char* name = tab.attribute("NAME").value();
    if (std::strcmp(name, "SVAR") == 0)
      welding_tables::ReadTree(tab);
    else if (std::strcmp(name, "OMT") == 0)
      welding_tables::ReadMetals(tab);
  }
  return SvarTablesLoaded();
}

int FindSvarProcess(int32_t process) {
  for (size_t i = 0; i < svar_v.size(); ++i)
    if (svar_v[i].I == process) return static_cast<int>(i);
  return -1;
}

// Passes over processes that have the number but lack the material. If two entries are numbered 5,
// the first with materials 1 and 2 and the second with 3, asking for 5 and 3 gives the second,
// while FindSvarProcess(5) gives index 0.
const SvarProcess* FindSvarProcessWithMaterial(int32_t process, int32_t material) {
  for (const SvarProcess& p : svar_v)
    if (p.I == process && welding_tables::MaterialIndex(p, material) >= 0) return &p;
  return nullptr;
}

int FindSvarMaterial(int32_t process, int32_t material) {
  const SvarProcess* p = FindSvarProcessWithMaterial(process, material);
  return p ? welding_tables::MaterialIndex(*p, material) : -1;
}

int FindOmtMetal(int32_t metal) {
  for (size_t i = 0; i < omt_v.size(); ++i)
    if (omt_v[i].I == metal) return static_cast<int>(i);
  return -1;
}
