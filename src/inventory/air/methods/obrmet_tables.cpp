/*
 * Holds the machining tree and the coolant types in two global vectors, reads them from the method
 * file, writes them back and finds entries by number. After a read the tables are handed to g_book
 * as the state read, and a save passes it the edited tables, built by the same WriteBook. Each
 * element is marked with its record's book_id, which ties it to the entry in memory. The lookups
 * return positions or pointers into the vectors, so these hold only until the tables are reloaded
 * or their rows change.
 */
#include "inventory/air/methods/obrmet_tables.h"

#include <cstring>

#include "common/global_state.h"
#include "common/keyed_book.h"
#include "common/numbered_list.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "inventory/air/methods/welding_tables.h"

std::vector<ObrMetProcess> obrmet_v;
std::vector<SojType> sojtype_v;

namespace obrmet_tables {

template <class Item>
Item ReadHead(const pugi::xml_node& e) {
  Item item;
  XmlAttrInt("I", &item.I, e);
  XmlAttrStr("N", &item.N, e);
  return item;
}

// Works from the inside out: every level is filled completely before push_back copies it into its
// parent. Pushing an item earlier would leave the children read after that out of the tree.
ObrMetProcess ReadProcess(const pugi::xml_node& pe) {
  auto process = ReadHead<ObrMetProcess>(pe);
  for (pugi::xml_node oe : pe.children("E")) {
    auto operation = ReadHead<ObrMetOperation>(oe);
    for (pugi::xml_node ee : oe.children("E")) {
      auto equipment = ReadHead<ObrMetEquipment>(ee);
      XmlAttrInt("S", &equipment.S, ee);
      for (pugi::xml_node ce : ee.children("E")) {
        auto characteristic = ReadHead<ObrMetCharacteristic>(ce);
        for (pugi::xml_node se : ce.children("E")) {
          ObrMetSubstance substance;
          // A substance has only a code and a value in the file, so ReadHead, which also reads a
          // name, is not used.
          XmlAttrInt("I", &substance.I, se);
          XmlAttrDouble("C", &substance.C, se);
          characteristic.substances.push_back(substance);
        }
        equipment.characteristics.push_back(characteristic);
      }
      operation.equipment.push_back(equipment);
    }
    process.operations.push_back(operation);
  }
  return process;
}

// An element E with the item's number and name, marked as the item's record.
template <class Item>
pugi::xml_node AddHead(pugi::xml_node parent, const Item& item, KeyedRecordIds& ids) {
  // Returns the element so that the caller can add further attributes and the next level below it.
  pugi::xml_node e = parent.append_child("E");
  XmlAddAttr(e, "I", item.I);
  XmlAddAttr(e, "N", item.N.GetString());
  ids.Mark(e, item.book_id);
  return e;
}

// Every level of the tree and the coolant types by their numbers.
KeyedBook g_book({{"NAME", "I"}, "", XmlLineEnd::CrLf, {}});

// Mirrors ReadProcess and the coolant loop of ReloadObrMetTables: an attribute written here must
// be read there under the same name, or it is lost at the next load. The nesting of E elements
// alone tells the levels apart, so no level may be skipped.
void WriteBook(pugi::xml_document& doc, KeyedRecordIds& ids) {
  pugi::xml_node root = doc.append_child("SPRAV");
  pugi::xml_node tab = root.append_child("TAB");
  XmlAddAttr(tab, "NAME", "OBRMET");
  for (const ObrMetProcess& process : obrmet_v) {
    pugi::xml_node pe = AddHead(tab, process, ids);
    for (const ObrMetOperation& operation : process.operations) {
      pugi::xml_node oe = AddHead(pe, operation, ids);
      for (const ObrMetEquipment& equipment : operation.equipment) {
        pugi::xml_node ee = AddHead(oe, equipment, ids);
        XmlAddAttr(ee, "S", equipment.S);
        for (const ObrMetCharacteristic& characteristic : equipment.characteristics) {
          pugi::xml_node ce = AddHead(ee, characteristic, ids);
          for (const ObrMetSubstance& substance : characteristic.substances) {
            pugi::xml_node se = ce.append_child("E");
            XmlAddAttr(se, "I", substance.I);
            XmlAddDouble(se, "C", substance.C);
            // Marked by hand because substances do not go through AddHead; without this they would
            // be the only records lacking an identity in ids.
            ids.Mark(se, substance.book_id);
          }
        }
      }
    }
  }
  tab = root.append_child("TAB");
  XmlAddAttr(tab, "NAME", "SOJTYPE");
  for (const SojType& type : sojtype_v) {
    pugi::xml_node e = AddHead(tab, type, ids);
    XmlAddAttr(e, "V", type.V);
    XmlAddDouble(e, "T", type.T);
    XmlAddDouble(e, "S", type.S);
  }
}

// Builds the document from the vectors, not from the file's own XML, so what is remembered has the
// form that a later save will produce.
void RememberBook(const char* fileName) {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteBook(doc, ids);
  g_book.RememberAsRead(_sprav_patch + fileName, doc, ids);
}

}  // namespace obrmet_tables

bool ReloadObrMetTables(const char* fileName) {
  // Both tables are emptied before the file is opened, so a failed read leaves them empty and
  // every ObrMetPath obtained earlier is invalid.
  obrmet_v.clear();
  sojtype_v.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, (_sprav_patch + fileName).GetString())) {
    // The tables are empty now, and the remembered state has to follow them. Otherwise g_book
    // would still hold rows that memory no longer has.
    obrmet_tables::RememberBook(fileName);
    return false;
  }
  // Takes whatever the root element is called; only the NAME of each TAB decides where its rows
  // go, and other TABs are ignored.
  for (pugi::xml_node tab : doc.document_element().children("TAB")) {
    const char* name = tab.attribute("NAME").value();
    if (std::strcmp(name, "OBRMET") == 0) {
      for (pugi::xml_node pe : tab.children("E")) obrmet_v.push_back(obrmet_tables::ReadProcess(pe));
    } else if (std::strcmp(name, "SOJTYPE") == 0) {
      for (pugi::xml_node e : tab.children("E")) {
        auto type = obrmet_tables::ReadHead<SojType>(e);
        XmlAttrInt("V", &type.V, e);
        XmlAttrDouble("T", &type.T, e);
        XmlAttrDouble("S", &type.S, e);
        sojtype_v.push_back(type);
      }
    }
  }
  obrmet_tables::RememberBook(fileName);
  return true;
}

bool LoadObrMetTables(const char* fileName) {
  // The result is not checked: a failure to load the welding tables does not change what this
  // function returns.
  if (!SvarTablesLoaded()) LoadSvarTables("st_2m.xml");
  // When just one of the tables is empty, both are read again, and edits in the other are dropped.
  if (!obrmet_v.empty() && !sojtype_v.empty()) return true;
  return ReloadObrMetTables(fileName);
}

// Takes the tables as they are, without checking that they were loaded, so a load has to come
// first.
bool SaveObrMetTables(const char* fileName) {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  obrmet_tables::WriteBook(doc, ids);
  return SaveKeyedBookFile(obrmet_tables::g_book, _sprav_patch + fileName, doc, ids);
}

int FindObrMetProcess(int32_t process) { return IndexOfNumber(obrmet_v, process); }

// Goes on to a later process with the same number when the first lacks the operation. The result
// is a position within that process's own operations.
int FindObrMetOperation(int32_t process, int32_t operation) {
  for (const ObrMetProcess& p : obrmet_v) {
    if (p.I != process) continue;
    const int found = IndexOfNumber(p.operations, operation);
    if (found >= 0) return found;
  }
  return -1;
}

// Stops at the first level that is missing or beyond depth, leaving the pointers below it null.
// With depth 4 and an unknown equipment number, process and operation are set while equipment and
// characteristic are null. A caller therefore has to test only the deepest pointer it uses.
ObrMetPath FindObrMetPath(int depth, int32_t process, int32_t operation, int32_t equipment, int32_t characteristic) {
  ObrMetPath path;
  const int p = FindObrMetProcess(process);
  if (p < 0) return path;
  path.process = &obrmet_v[static_cast<size_t>(p)];
  if (depth < 2) return path;
  const int o = FindObrMetOperation(process, operation);
  // The upper bound matters because the position may come from a later process with the same
  // number, whose list can be longer than this one.
  if (o < 0 || o >= static_cast<int>(path.process->operations.size())) return path;
  path.operation = &path.process->operations[static_cast<size_t>(o)];
  if (depth < 3) return path;
  const int e = IndexOfNumber(path.operation->equipment, equipment);
  if (e < 0) return path;
  path.equipment = &path.operation->equipment[static_cast<size_t>(e)];
  if (depth < 4) return path;
  const int c = IndexOfNumber(path.equipment->characteristics, characteristic);
  if (c >= 0) path.characteristic = &path.equipment->characteristics[static_cast<size_t>(c)];
  return path;
}

// Resolves the path to the level above and then searches that parent's list, as the two functions
// below do with depths 3 and 4. The -1 does not tell whether the item itself or one of its parents
// is missing.
int FindObrMetEquipment(int32_t process, int32_t operation, int32_t equipment) {
  const ObrMetPath path = FindObrMetPath(2, process, operation);
  return path.operation ? IndexOfNumber(path.operation->equipment, equipment) : -1;
}

int FindObrMetCharacteristic(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic) {
  const ObrMetPath path = FindObrMetPath(3, process, operation, equipment);
  return path.equipment ? IndexOfNumber(path.equipment->characteristics, characteristic) : -1;
}

int FindObrMetSubstance(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic, int32_t code) {
  const ObrMetPath path = FindObrMetPath(4, process, operation, equipment, characteristic);
  return path.characteristic ? IndexOfNumber(path.characteristic->substances, code) : -1;
}

int FindSojType(int32_t type) { return IndexOfNumber(sojtype_v, type); }
