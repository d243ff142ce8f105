/*
 * Loads and saves the single global _PODRINFO record as attributes of a PODRINFO TAB. Two tables
 * pair attribute names with member pointers, and both ReadXml and WriteXml walk them, so a text
 * field added to a table is read and written alike. Numbers are handled one by one between the
 * tables.
 */
#include "refbooks/podr_info.h"

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

PodrInfo _PODRINFO;

namespace {

CString PodrInfoPath() { return g_ProgramFolder + "\\podr_info.xml"; }

// The texts after open_office, in the order of the file.
struct TextField {
  // The name is the XML attribute; the member pointer is applied to a record with this->*field.
  const char* name;
  CString PodrInfo::*field;
};
const TextField kRequisites[] = {
    {"ubp_ruk_dol", &PodrInfo::ubp_ruk_dol}, {"ubp_ruk", &PodrInfo::ubp_ruk},
    {"ubp_isp_tel", &PodrInfo::ubp_isp_tel}, {"ubp_isp_dol", &PodrInfo::ubp_isp_dol},
    {"ubp_isp", &PodrInfo::ubp_isp},         {"ubp_name", &PodrInfo::ubp_name},
    {"ubp_kod", &PodrInfo::ubp_kod},         {"okpo_fo", &PodrInfo::okpo_fo},
    {"ubp_ls", &PodrInfo::ubp_ls},           {"orfk_name", &PodrInfo::orfk_name},
    {"orfk_kod", &PodrInfo::orfk_kod},       {"gadb_name", &PodrInfo::gadb_name},
    {"gadb_kod", &PodrInfo::gadb_kod},       {"rschet_ubp", &PodrInfo::rschet_ubp},
    {"bik_ubp", &PodrInfo::bik_ubp},         {"kpp_ubp", &PodrInfo::kpp_ubp},
    {"inn_ubp", &PodrInfo::inn_ubp},         {"kschet_ubp", &PodrInfo::kschet_ubp},
};
const TextField kSubdivision[] = {
    {"suf", &PodrInfo::suf},   {"suf_pko", &PodrInfo::suf_pko}, {"name", &PodrInfo::name},
    {"adr", &PodrInfo::adr},   {"tel", &PodrInfo::tel},         {"mail", &PodrInfo::mail},
    {"user", &PodrInfo::user},
};

// Empty texts are left out of the file; ReadXml starts from a reset record, so they come back
// empty.
void AddText(pugi::xml_node node, const char* name, const CString& value) {
  if (!value.IsEmpty()) XmlAddAttr(node, name, value);
}

}  // namespace

void PodrInfo::ReadXml(const pugi::xml_node& node) {
  Reset();
  for (pugi::xml_node tab : node.children("TAB")) {
    if (!TabNameIsExactly(tab, "PODRINFO")) continue;
    XmlAttrInt("cod", &cod, tab);
    for (const TextField& f : kSubdivision) XmlAttrStr(f.name, &(this->*f.field), tab);
    XmlAttrInt("id", &id, tab);
    XmlAttrLong("open_office", &open_office, tab);
    for (const TextField& f : kRequisites) XmlAttrStr(f.name, &(this->*f.field), tab);
    XmlAttrLong("USE_ORG", &USE_ORG, tab);
  }
}

// The order of these statements is the order of the attributes in the file. Numbers at their
// default 0 are omitted, and cod and USE_ORG are also omitted when negative.
void PodrInfo::WriteXml(pugi::xml_node node) const {
  pugi::xml_node tab = AppendTab(node, "PODRINFO");
  if (cod > 0) XmlAddAttr(tab, "cod", cod);
  for (const TextField& f : kSubdivision) AddText(tab, f.name, this->*f.field);
  if (id != 0) XmlAddAttr(tab, "id", id);
  if (open_office != 0) XmlAddAttr(tab, "open_office", open_office);
  for (const TextField& f : kRequisites) AddText(tab, f.name, this->*f.field);
  if (USE_ORG > 0) XmlAddAttr(tab, "USE_ORG", USE_ORG);
}

void LoadPodrInfo() {
  // Resetting first means that a file giving no root leaves default values and not those of an
  // earlier load.
  _PODRINFO.Reset();
  // The document owns the nodes, so it must outlive root.
  pugi::xml_document doc;
  pugi::xml_node root = LoadFirstElementRoot(doc, PodrInfoPath());
  if (root) _PODRINFO.ReadXml(root);
}

void SavePodrInfo() {
  pugi::xml_document doc;
  _PODRINFO.WriteXml(NewSpravDocument(doc));
  if (!SaveXmlFile(doc, PodrInfoPath(), "", XmlLineEnd::Lf))
    AfxMessageBox("Ошибка сохранения справочника!", MB_OK);
}
