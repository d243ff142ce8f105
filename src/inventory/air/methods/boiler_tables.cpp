/*
 * Keeps the boiler method tables in three global vectors, filled from the method file and written
 * back to it. LoadBoilerTables reads each TAB into its vector and then hands the result to g_book
 * as the state read, which SaveBoilerTables later relies on when it passes the edited tables. Both
 * documents are built by WriteBook, so they have the same form. The Find functions turn a stored
 * number into a position in a vector.
 */
#include "inventory/air/methods/boiler_tables.h"

#include <cstring>

#include "common/global_state.h"
#include "common/keyed_book.h"
#include "common/numbered_list.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

std::vector<BoilerFuel> tgas_v;
std::vector<BoilerFuel> ttv_v;
std::vector<BoilerFurnace> topka_v;

namespace boiler_tables {

void ReadHead(_SPR_ITEM& item, const pugi::xml_node& e) {
  XmlAttrInt("I", &item.I, e);
  XmlAttrStr("N", &item.N, e);
}

// Clearing first makes a TAB replace its table, so of two TABs with one name the last wins. With
// volumes false, VG, VO and VH keep their 0.
void ReadFuels(std::vector<BoilerFuel>& list, const pugi::xml_node& tab, bool volumes) {
  list.clear();
  for (pugi::xml_node e : tab.children("E")) {
    BoilerFuel fuel;
    ReadHead(fuel, e);
    XmlAttrDouble("QR", &fuel.QR, e);
    if (volumes) {
      XmlAttrDouble("VG", &fuel.VG, e);
      XmlAttrDouble("VO", &fuel.VO, e);
      XmlAttrDouble("VH", &fuel.VH, e);
    }
    list.push_back(fuel);
  }
}

void ReadFurnaces(const pugi::xml_node& tab) {
  topka_v.clear();
  for (pugi::xml_node e : tab.children("E")) {
    BoilerFurnace furnace;
    ReadHead(furnace, e);
    XmlAttrDouble("Q3", &furnace.Q3, e);
    XmlAttrDouble("Q4", &furnace.Q4, e);
    XmlAttrDouble("QM", &furnace.QM, e);
    XmlAttrInt("IT", &furnace.IT, e);
    topka_v.push_back(furnace);
  }
}

// Returns the new element so that the caller can add the attributes of its own table.
pugi::xml_node AddRow(pugi::xml_node tab, const _SPR_ITEM& item) {
  pugi::xml_node e = tab.append_child("E");
  XmlAddAttr(e, "I", item.I);
  XmlAddAttr(e, "N", item.N.GetString());
  return e;
}

// Fuels and furnaces by their numbers, written as LF lines.
KeyedBook g_book({{"NAME", "I"}, "", XmlLineEnd::Lf, {}});

// Must write the attributes that ReadFuels and ReadFurnaces read, under the same names. A field
// added to one side only would be lost at the next save and load.
void WriteBook(pugi::xml_document& doc) {
  pugi::xml_node root = doc.append_child("SPRAV");
  pugi::xml_node tab = root.append_child("TAB");
  XmlAddAttr(tab, "NAME", "TGAS");
  for (const BoilerFuel& fuel : tgas_v) {
    pugi::xml_node e = AddRow(tab, fuel);
    XmlAddDouble(e, "QR", fuel.QR);
    XmlAddDouble(e, "VG", fuel.VG);
    XmlAddDouble(e, "VO", fuel.VO);
    XmlAddDouble(e, "VH", fuel.VH);
  }
  tab = root.append_child("TAB");
  XmlAddAttr(tab, "NAME", "TTV");
  // Only QR, matching the read of this table without volumes.
  for (const BoilerFuel& fuel : ttv_v) XmlAddDouble(AddRow(tab, fuel), "QR", fuel.QR);
  tab = root.append_child("TAB");
  XmlAddAttr(tab, "NAME", "TOPKA");
  for (const BoilerFurnace& furnace : topka_v) {
    pugi::xml_node e = AddRow(tab, furnace);
    XmlAddDouble(e, "Q3", furnace.Q3);
    XmlAddDouble(e, "Q4", furnace.Q4);
    XmlAddDouble(e, "QM", furnace.QM);
    XmlAddAttr(e, "IT", furnace.IT);
  }
}

void RememberBook() {
  pugi::xml_document doc;
  WriteBook(doc);
  g_book.RememberAsRead(BoilerTablesPath(), doc);
}

}  // namespace boiler_tables

CString BoilerTablesPath() { return _sprav_patch + "st_1m.xml"; }

// One empty table is enough to count as not loaded: Calculate then refuses, and the next
// LoadBoilerTables reads the file again.
bool BoilerTablesLoaded() { return !tgas_v.empty() && !ttv_v.empty() && !topka_v.empty(); }

bool LoadBoilerTables() {
  if (BoilerTablesLoaded()) return true;
  pugi::xml_document doc;
  const bool read = LoadXmlFile(doc, BoilerTablesPath().GetString());
  // Needs no check of read: in pugixml a missing SPRAV gives a null node with no children, and a
  // missing NAME gives an empty string, not a null pointer, for strcmp.
  for (pugi::xml_node tab : doc.child("SPRAV").children("TAB")) {
    const char* name = tab.attribute("NAME").value();
    if (std::strcmp(name, "TGAS") == 0)
      boiler_tables::ReadFuels(tgas_v, tab, true);
    else if (std::strcmp(name, "TTV") == 0)
      boiler_tables::ReadFuels(ttv_v, tab, false);
    else if (std::strcmp(name, "TOPKA") == 0)
      boiler_tables::ReadFurnaces(tab);
  }
  // Done even after a failed read, so that the remembered state matches what the vectors hold now.
  boiler_tables::RememberBook();
  return read && BoilerTablesLoaded();
}

bool SaveBoilerTables() {
  pugi::xml_document doc;
  boiler_tables::WriteBook(doc);
  return SaveKeyedBookFile(boiler_tables::g_book, BoilerTablesPath(), doc);
}

// The three lookups give positions, not numbers; a position holds only until rows are added to or
// removed from the table.
int FindBoilerGasFuel(int32_t number) { return IndexOfNumber(tgas_v, number); }
int FindBoilerSolidFuel(int32_t number) { return IndexOfNumber(ttv_v, number); }
int FindBoilerFurnace(int32_t number) { return IndexOfNumber(topka_v, number); }
