#include "refbooks/water_pollutants.h"

#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

std::vector<WaterPollutantRef> voda_v;

namespace {

const char kFile[] = "voda.xml";
KeyedBook g_vodaBook(SpravFormat({"NAME", "ind"}));

WaterPollutantRef ReadSubstance(const pugi::xml_node& e) {
  WaterPollutantRef r;
  XmlAttrInt("ind", &r.ind, e);
  XmlAttrStr("name", &r.name, e);
  XmlAttrInt("use", &r.use, e);
  XmlAttrDouble("pds", &r.pds, e);
  XmlAttrDouble("vss", &r.vss, e);
  r.year = XmlAttrInt16("year", e);
  XmlAttrDouble("p_16pdv", &r.p_16pdv, e);
  XmlAttrDouble("p_17pdv", &r.p_17pdv, e);
  XmlAttrDouble("p_18pdv", &r.p_18pdv, e);
  r.cod_2tp = XmlAttrInt16("cod_2tp", e);
  XmlAttrStr("name_2tp", &r.name_2tp, e);
  XmlAttrInt("cod_pnv", &r.cod_pnv, e);
  XmlAttrStr("name_pnv", &r.name_pnv, e);
  r.cod_344 = XmlAttrInt16("cod_344", e);
  XmlAttrStr("name_344", &r.name_344, e);
  r.cod_913 = XmlAttrInt16("cod_913", e);
  XmlAttrStr("name_913", &r.name_913, e);
  return r;
}

// Rates that are not positive are left out; vss and year go with pds. The 2-ТП pair
// is written for any code but 0, the other pairs for positive codes.
void WriteSubstance(pugi::xml_node e, const WaterPollutantRef& r) {
  XmlAddAttr(e, "ind", r.ind);
  XmlAddAttr(e, "name", r.name);
  if (r.use != 0) XmlAddAttr(e, "use", r.use);
  if (r.pds > 0) {
    XmlAddDouble(e, "pds", r.pds);
    XmlAddDouble(e, "vss", r.vss);
    XmlAddAttr(e, "year", r.year);
  }
  if (r.p_16pdv > 0) XmlAddDouble(e, "p_16pdv", r.p_16pdv);
  if (r.p_17pdv > 0) XmlAddDouble(e, "p_17pdv", r.p_17pdv);
  if (r.p_18pdv > 0) XmlAddDouble(e, "p_18pdv", r.p_18pdv);
  if (r.cod_2tp != 0) {
    XmlAddAttr(e, "cod_2tp", r.cod_2tp);
    XmlAddAttr(e, "name_2tp", r.name_2tp);
  }
  AddCodeName(e, "cod_pnv", r.cod_pnv, "name_pnv", r.name_pnv);
  AddCodeName(e, "cod_344", r.cod_344, "name_344", r.name_344);
  AddCodeName(e, "cod_913", r.cod_913, "name_913", r.name_913);
}

// The book as its file holds it, each substance marked as its record.
void WriteVodaBook(pugi::xml_document& doc, KeyedRecordIds& ids) {
  pugi::xml_node tab = AppendTab(NewSpravDocument(doc), "voda");
  for (const WaterPollutantRef& r : voda_v) WriteSubstance(tab.append_child("E"), r);
  ids.MarkRecords(tab, "E", voda_v);
}

void RememberVoda() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteVodaBook(doc, ids);
  g_vodaBook.RememberAsRead(SpravPath(kFile), doc, ids);
}

}  // namespace

void LoadVoda() {
  voda_v.clear();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath(kFile));
  pugi::xml_node tab = root.child("TAB");
  if (!tab || !TabNameIs(tab, "voda")) {
    RememberVoda();
    return;
  }
  for (pugi::xml_node e : tab.children("E")) voda_v.push_back(ReadSubstance(e));
  RememberVoda();
  if (voda_v.empty()) AfxMessageBox("Не загружено: Вода", MB_OK);
}

bool SaveVoda() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteVodaBook(doc, ids);
  return SaveSpravBook(g_vodaBook, SpravPath(kFile), doc, "Ошибка сохранения справочника voda.xml!", ids);
}
