/*
 * Fills vozduh_v from the XML book and turns it back into a document for saving. Loading ends by
 * giving g_vozduhBook a picture of what was read, and saving hands the same book a picture of the
 * vector as it is now. Both pictures come from WriteVozduhBook, so a difference between them stems
 * from a changed record and not from the way the file was written. LoadVozduh therefore belongs
 * before SaveVozduh.
 */
#include "refbooks/air_pollutants.h"

#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

std::vector<PollutantRef> vozduh_v;

namespace {

const char kAirPollutantFile[] = "vozduh.xml";
KeyedBook g_vozduhBook(SpravFormat({"NAME", "cod"}));

PollutantRef ReadPollutant(const pugi::xml_node& e) {
  PollutantRef r;
  XmlAttrInt("cod", &r.cod, e);
  XmlAttrStr("name", &r.name, e);
  XmlAttrStr("formula", &r.formula, e);
  XmlAttrInt("use", &r.use, e);
  XmlAttrDouble("pdv", &r.pdv, e);
  XmlAttrDouble("vsv", &r.vsv, e);
  r.year = XmlAttrInt16("year", e);
  XmlAttrDouble("p_16pdv", &r.p_16pdv, e);
  XmlAttrDouble("p_17pdv", &r.p_17pdv, e);
  XmlAttrDouble("p_18pdv", &r.p_18pdv, e);
  XmlAttrDouble("pdkmr", &r.pdkmr, e);
  XmlAttrDouble("pdkss", &r.pdkss, e);
  XmlAttrDouble("obuv", &r.obuv, e);
  r.kl = XmlAttrInt16("kl", e);
  XmlAttrInt("cod_pnv", &r.cod_pnv, e);
  XmlAttrStr("name_pnv", &r.name_pnv, e);
  r.cod_344 = XmlAttrInt16("cod_344", e);
  XmlAttrStr("name_344", &r.name_344, e);
  r.cod_913 = XmlAttrInt16("cod_913", e);
  XmlAttrStr("name_913", &r.name_913, e);
  return r;
}

// Rates and limits that are not positive are left out; vsv and year go with pdv.
void WritePollutant(pugi::xml_node e, const PollutantRef& r) {
  // Written even when 0 or empty: cod is the key the book matches records by.
  XmlAddAttr(e, "cod", r.cod);
  XmlAddAttr(e, "name", r.name);
  if (!r.formula.IsEmpty()) XmlAddAttr(e, "formula", r.formula);
  if (r.use > 0) XmlAddAttr(e, "use", r.use);
  // With pdv 0 and vsv 5 none of the three attributes is written; with pdv 2 and vsv 0 all three
  // are, the zero included.
  if (r.pdv > 0) {
    XmlAddDouble(e, "pdv", r.pdv);
    XmlAddDouble(e, "vsv", r.vsv);
    XmlAddAttr(e, "year", r.year);
  }
  if (r.p_16pdv > 0) XmlAddDouble(e, "p_16pdv", r.p_16pdv);
  if (r.p_17pdv > 0) XmlAddDouble(e, "p_17pdv", r.p_17pdv);
  if (r.p_18pdv > 0) XmlAddDouble(e, "p_18pdv", r.p_18pdv);
  if (r.pdkmr > 0) XmlAddDouble(e, "pdkmr", r.pdkmr);
  if (r.pdkss > 0) XmlAddDouble(e, "pdkss", r.pdkss);
  if (r.obuv > 0) XmlAddDouble(e, "obuv", r.obuv);
  // Tested against 0 and not for being positive, so a negative class is written too.
  if (r.kl != 0) XmlAddAttr(e, "kl", r.kl);
  AddCodeName(e, "cod_pnv", r.cod_pnv, "name_pnv", r.name_pnv);
  AddCodeName(e, "cod_344", r.cod_344, "name_344", r.name_344);
  AddCodeName(e, "cod_913", r.cod_913, "name_913", r.name_913);
}

// The book as its file holds it, each pollutant marked as its record.
void WriteVozduhBook(pugi::xml_document& doc, KeyedRecordIds& ids) {
  pugi::xml_node tab = AppendTab(NewSpravDocument(doc), "vozduh");
  for (const PollutantRef& r : vozduh_v) WritePollutant(tab.append_child("E"), r);
  // Has to follow the loop, as it works on the E nodes already appended to tab.
  ids.MarkRecords(tab, "E", vozduh_v);
}

void RememberVozduh() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteVozduhBook(doc, ids);
  g_vozduhBook.RememberAsRead(SpravPath(kAirPollutantFile), doc, ids);
}

}  // namespace

void LoadVozduh() {
  vozduh_v.clear();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath(kAirPollutantFile));
  pugi::xml_node tab = root.child("TAB");
  if (!tab || !TabNameIs(tab, "vozduh")) {
    // The vector is empty here, so an empty book is remembered in place of the picture from an
    // earlier load.
    RememberVozduh();
    return;
  }
  for (pugi::xml_node e : tab.children("E")) vozduh_v.push_back(ReadPollutant(e));
  RememberVozduh();
  if (vozduh_v.empty()) AfxMessageBox("Не загружено: Воздух", MB_OK);
}

bool SaveVozduh() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteVozduhBook(doc, ids);
  return SaveSpravBook(g_vozduhBook, SpravPath(kAirPollutantFile), doc, "Ошибка сохранения справочника vozduh.xml!",
                       ids);
}
