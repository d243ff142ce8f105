/*
 * Holds the list of document types read from doctype.xml for the whole program in one shared
 * vector, which FindDocType fills on first use and searches by code.
 */
#include "documents/settlement/doc_types.h"

#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

std::vector<DocType> doc_type_v;

void LoadDocTypes() {
  // A filled vector is the only mark of a finished load, so after a failed or empty load the next
  // call tries the file again.
  if (!doc_type_v.empty()) return;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, _sprav_patch + "doctype.xml")) return;
  const pugi::xml_node list = doc.child("SPRAV").child("DOCT");
  if (!list) return;
  for (const pugi::xml_node& tab : list.children("TAB")) {
    DocType type;
    XmlAttrInt("T", &type.T, tab);
    XmlAttrInt("G", &type.G, tab);
    XmlAttrStr("N", &type.N, tab);
    XmlAttrStr("S", &type.S, tab);
    XmlAttrStr("F", &type.F, tab);
    // An entry whose ReadXml fails is left out; its type is still added.
    for (const pugi::xml_node& e : tab.children("E")) {
      _ID_NAME_ITEM item;
      if (item.ReadXml(e)) type.items.push_back(item);
    }
    doc_type_v.push_back(std::move(type));
  }
}

int FindDocType(int32_t code) {
  if (doc_type_v.empty()) LoadDocTypes();
  for (size_t i = 0; i < doc_type_v.size(); ++i)
    if (doc_type_v[i].T == code) return static_cast<int>(i);
  return -1;
}

CString DocTemplatePath(const DocType& type) {
  return IsBareFileName(type.F) ? _template_patch + type.F : CString();
}
