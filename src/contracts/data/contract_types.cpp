#include "contracts/data/contract_types.h"

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/sys/missing_file.h"
#include "platform/ui_services.h"
#include "refbooks/classifiers.h"

std::vector<ContractType> dogovor_type_v;
std::vector<_ID_NAME_ITEM> dolgn_v;
std::vector<_ID_NAME_ITEM> deistv_v;

namespace contract_types {

// The legal-form operations of the common services read the legal forms through this
// loader, so that a name can be shortened before anything else loaded the file.
const bool kLoaderInstalled = (SetContractTypesLoader(LoadContractTypes), true);

CString TypesPath() { return _sprav_patch + "dogtype.xml"; }

// A missing dogtype.xml is not looked for again until it may have appeared: a read of
// many contracts looks up each contract's type.
MissingFile g_missingTypes;

void ReadItems(const pugi::xml_node& parent, std::vector<_ID_NAME_ITEM>& list) {
  for (pugi::xml_node e = parent.child("E"); e; e = e.next_sibling("E")) {
    _ID_NAME_ITEM item;
    if (item.ReadXml(e)) list.push_back(item);
  }
}

void WriteItems(pugi::xml_node parent, const std::vector<_ID_NAME_ITEM>& list) {
  for (const _ID_NAME_ITEM& item : list) item.WriteXml(parent);
}

ContractType ReadType(const pugi::xml_node& tab) {
  const XmlAttrIndex attrs(tab);
  ContractType type;
  XmlAttrStr("n", &type.n, attrs);
  XmlAttrInt("i", &type.i, attrs);
  XmlAttrInt("group", &type.group, attrs);
  XmlAttrInt("nra", &type.nra, attrs);
  XmlAttrInt("oe", &type.oe, attrs);
  XmlAttrStr("s", &type.s, attrs);
  XmlAttrStr("tmpl_dov_ecp", &type.tmpl_dov_ecp, attrs);
  XmlAttrStr("tmpl_dov", &type.tmpl_dov, attrs);
  XmlAttrStr("tmpl_dog", &type.tmpl_dog, attrs);
  XmlAttrStr("tmpl_ch", &type.tmpl_ch, attrs);
  XmlAttrStr("tmpl_act", &type.tmpl_act, attrs);
  XmlAttrStr("tmpl_prot", &type.tmpl_prot, attrs);
  XmlAttrStr("tmpl_act_prot", &type.tmpl_act_prot, attrs);
  XmlAttrStr("tmpl_pko", &type.tmpl_pko, attrs);
  XmlAttrStr("tmpl_sf", &type.tmpl_sf, attrs);
  ReadItems(tab, type.osn_v);
  return type;
}

void AddTextIfSet(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text.GetString());
}

void WriteType(pugi::xml_node parent, const ContractType& type) {
  pugi::xml_node tab = parent.append_child("TAB");
  XmlAddAttr(tab, "i", type.i);
  XmlAddAttr(tab, "group", type.group);
  if (type.nra != 0) XmlAddAttr(tab, "nra", type.nra);
  if (type.oe != 0) XmlAddAttr(tab, "oe", type.oe);
  XmlAddAttr(tab, "n", type.n.GetString());
  AddTextIfSet(tab, "s", type.s);
  AddTextIfSet(tab, "tmpl_dov", type.tmpl_dov);
  AddTextIfSet(tab, "tmpl_dov_ecp", type.tmpl_dov_ecp);
  AddTextIfSet(tab, "tmpl_dog", type.tmpl_dog);
  AddTextIfSet(tab, "tmpl_ch", type.tmpl_ch);
  AddTextIfSet(tab, "tmpl_act", type.tmpl_act);
  AddTextIfSet(tab, "tmpl_prot", type.tmpl_prot);
  AddTextIfSet(tab, "tmpl_act_prot", type.tmpl_act_prot);
  AddTextIfSet(tab, "tmpl_pko", type.tmpl_pko);
  AddTextIfSet(tab, "tmpl_sf", type.tmpl_sf);
  WriteItems(tab, type.osn_v);
}

}  // namespace contract_types

void LoadContractTypes() {
  using namespace contract_types;
  if (!dogovor_type_v.empty()) return;
  g_LegalForms.clear();
  dogovor_type_v.clear();
  dolgn_v.clear();
  deistv_v.clear();
  const CString path = TypesPath();
  if (g_missingTypes.StillMissing(path)) return;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) {
    if (!FileExists(path)) g_missingTypes.Note(path);
    return;
  }
  const pugi::xml_node root = doc.child("SPRAV");
  if (!root) return;
  const pugi::xml_node types = root.child("DOGTYPE");
  for (pugi::xml_node tab = types.child("TAB"); tab; tab = tab.next_sibling("TAB"))
    dogovor_type_v.push_back(ReadType(tab));
  ReadItems(root.child("DOLGN"), dolgn_v);
  ReadItems(root.child("DEISTV"), deistv_v);
  std::vector<_ID_NAME_ITEM> forms;
  ReadItems(root.child("FORMSOB"), forms);
  for (const _ID_NAME_ITEM& form : forms) g_LegalForms.push_back({form.i, form.ni, form.nr});
}

void SaveContractTypes() {
  using namespace contract_types;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("SPRAV");
  pugi::xml_node types = root.append_child("DOGTYPE");
  for (const ContractType& type : dogovor_type_v) WriteType(types, type);
  WriteItems(root.append_child("DOLGN"), dolgn_v);
  WriteItems(root.append_child("DEISTV"), deistv_v);
  pugi::xml_node forms = root.append_child("FORMSOB");
  for (const LegalFormEntry& form : g_LegalForms) {
    _ID_NAME_ITEM item;
    item.i = form.i;
    item.ni = form.ni;
    item.nr = form.nr;
    item.WriteXml(forms);
  }
  if (!SaveXmlFile(doc, TypesPath(), "", XmlLineEnd::CrLf))
    AfxMessageBox("Ошибка сохранения справочника Типов договоров!");
}

int FindContractType(int32_t id) {
  if (dogovor_type_v.empty()) LoadContractTypes();
  for (size_t k = 0; k < dogovor_type_v.size(); ++k)
    if (dogovor_type_v[k].i == id) return static_cast<int>(k);
  return -1;
}

int FindIdNameItem(int32_t id, const std::vector<_ID_NAME_ITEM>& list) {
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k].i == id) return static_cast<int>(k);
  return -1;
}

int FindDocStage(int32_t id) {
  if (doc_etap_v.empty()) LoadDogEtap();
  for (size_t k = 0; k < doc_etap_v.size(); ++k)
    if (doc_etap_v[k].I == id) return static_cast<int>(k);
  return -1;
}
