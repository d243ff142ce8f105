/*
 * Fills the two global lists from the tables of topl.xml, one record for each E element. A load
 * replaces what the lists held, so references into them do not outlast a call of LoadTopl.
 */
#include "refbooks/fuels.h"

#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

std::vector<FuelRef> topl_v;
std::vector<VehicleKindRef> topl_ts_v;

namespace {

FuelRef ReadFuel(const pugi::xml_node& e) {
  FuelRef r;
  r.ind = XmlAttrInt16("ind", e);
  XmlAttrStr("name", &r.name, e);
  XmlAttrStr("ed_izm", &r.ed_izm, e);
  XmlAttrDouble("p", &r.p, e);
  XmlAttrDouble("norm_pl", &r.norm_pl, e);
  r.year = XmlAttrInt16("year", e);
  return r;
}

VehicleKindRef ReadVehicleKind(const pugi::xml_node& e) {
  VehicleKindRef r;
  r.ind = XmlAttrInt16("ind", e);
  XmlAttrStr("name", &r.name, e);
  XmlAttrDouble("n_1", &r.n_1, e);
  XmlAttrDouble("n_2", &r.n_2, e);
  XmlAttrDouble("n_3", &r.n_3, e);
  XmlAttrDouble("n_4", &r.n_4, e);
  XmlAttrDouble("n_5", &r.n_5, e);
  return r;
}

}  // namespace

void LoadTopl() {
  // Cleared before the file is opened: a second load does not double the rows, and a file without
  // a root leaves both lists empty.
  topl_v.clear();
  topl_ts_v.clear();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath("topl.xml"));
  if (!root) return;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (TabNameIs(tab, "topl")) {
      for (pugi::xml_node e : tab.children("E")) topl_v.push_back(ReadFuel(e));
    } else if (TabNameIs(tab, "ts_type")) {
      for (pugi::xml_node e : tab.children("E")) topl_ts_v.push_back(ReadVehicleKind(e));
    }
  }
  // One empty list is enough for the message; the rows read into the other list stay.
  if (topl_v.empty() || topl_ts_v.empty()) AfxMessageBox("Не загружено: Передвижные", MB_OK);
}
