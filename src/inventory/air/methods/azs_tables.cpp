#include "inventory/air/methods/azs_tables.h"

#include "common/global_state.h"
#include "common/keyed_book.h"
#include "common/numbered_list.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

std::vector<AzsFuel> azs_topl_v;

namespace azs_tables {

AzsFuel ReadFuel(const pugi::xml_node& topl) {
  AzsFuel fuel;
  XmlAttrInt("I", &fuel.I, topl);
  XmlAttrStr("N", &fuel.N, topl);
  XmlAttrDouble("J", &fuel.J, topl);
  for (pugi::xml_node conc : topl.children("CONC"))
    for (pugi::xml_node e : conc.children("E")) {
      AzsConc pollutant;
      XmlAttrInt("I", &pollutant.I, e);
      XmlAttrDouble("C", &pollutant.C, e);
      fuel.conc_v.push_back(pollutant);
    }
  for (pugi::xml_node z : topl.children("CLZONA")) {
    AzsClimateZone zone;
    XmlAttrInt("I", &zone.I, z);
    XmlAttrDouble("M", &zone.M, z);
    XmlAttrDouble("Z", &zone.Z, z);
    XmlAttrDouble("L", &zone.L, z);
    for (pugi::xml_node e : z.children("E")) {
      AzsTankType tank;
      XmlAttrInt("I", &tank.I, e);
      XmlAttrStr("N", &tank.N, e);
      XmlAttrDouble("M", &tank.M, e);
      XmlAttrDouble("Z", &tank.Z, e);
      XmlAttrDouble("L", &tank.L, e);
      zone.tank_v.push_back(tank);
    }
    fuel.zone_v.push_back(zone);
  }
  return fuel;
}

void AddConcentrations(pugi::xml_node node, double m, double z, double l) {
  XmlAddDouble(node, "M", m);
  XmlAddDouble(node, "Z", z);
  XmlAddDouble(node, "L", l);
}

// Fuels, pollutants, climate zones and tank types by their numbers.
KeyedBook g_book({{"NAME", "I"}, "", XmlLineEnd::CrLf, {}});

void WriteBook(pugi::xml_document& doc) {
  pugi::xml_node tab = doc.append_child("SPRAV").append_child("TAB");
  XmlAddAttr(tab, "NAME", "AZS");
  for (const AzsFuel& fuel : azs_topl_v) {
    pugi::xml_node topl = tab.append_child("TOPL");
    XmlAddAttr(topl, "I", fuel.I);
    XmlAddAttr(topl, "N", fuel.N.GetString());
    XmlAddDouble(topl, "J", fuel.J);
    pugi::xml_node conc = topl.append_child("CONC");
    for (const AzsConc& pollutant : fuel.conc_v) {
      pugi::xml_node e = conc.append_child("E");
      XmlAddAttr(e, "I", pollutant.I);
      XmlAddDouble(e, "C", pollutant.C);
    }
    for (const AzsClimateZone& zone : fuel.zone_v) {
      pugi::xml_node z = topl.append_child("CLZONA");
      XmlAddAttr(z, "I", zone.I);
      AddConcentrations(z, zone.M, zone.Z, zone.L);
      for (const AzsTankType& tank : zone.tank_v) {
        pugi::xml_node e = z.append_child("E");
        XmlAddAttr(e, "I", tank.I);
        XmlAddAttr(e, "N", tank.N.GetString());
        AddConcentrations(e, tank.M, tank.Z, tank.L);
      }
    }
  }
}

void RememberBook(const char* fileName) {
  pugi::xml_document doc;
  WriteBook(doc);
  g_book.RememberAsRead(_sprav_patch + fileName, doc);
}

}  // namespace azs_tables

bool LoadAzsTables(const char* fileName) {
  if (!azs_topl_v.empty()) return true;
  pugi::xml_document doc;
  const bool read = LoadXmlFile(doc, (_sprav_patch + fileName).GetString());
  // Only the first table is read, whatever its name.
  if (read)
    for (pugi::xml_node topl : doc.document_element().child("TAB").children("TOPL"))
      azs_topl_v.push_back(azs_tables::ReadFuel(topl));
  azs_tables::RememberBook(fileName);
  return !azs_topl_v.empty();
}

bool SaveAzsTables(const char* fileName) {
  pugi::xml_document doc;
  azs_tables::WriteBook(doc);
  return SaveKeyedBookFile(azs_tables::g_book, _sprav_patch + fileName, doc);
}

int FindAzsFuel(int32_t fuel) { return IndexOfNumber(azs_topl_v, fuel); }

int FindAzsZone(int32_t fuel, int32_t zone) {
  const int f = FindAzsFuel(fuel);
  return f < 0 ? -1 : IndexOfNumber(azs_topl_v[static_cast<size_t>(f)].zone_v, zone);
}

int FindAzsTankType(int32_t fuel, int32_t zone, int32_t tank) {
  const int z = FindAzsZone(fuel, zone);
  if (z < 0) return -1;
  const AzsFuel& f = azs_topl_v[static_cast<size_t>(FindAzsFuel(fuel))];
  return IndexOfNumber(f.zone_v[static_cast<size_t>(z)].tank_v, tank);
}
