// The older flat layout of the register extracts: one UL element per legal entity under
// EGRUL_UL_DATA, one IP element per entrepreneur under EGRIP_IP_DATA, Latin names, cp1251.

#include <cstdlib>
#include <utility>

#include "common/codes.h"
#include "common/xml_value.h"
#include "payments/state_register/egr_file.h"

namespace egr_flat_layout {

CString Text(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
int32_t Number(const pugi::xml_node& node, const char* name) { return std::atoi(node.attribute(name).value()); }
CTime Date(const pugi::xml_node& node, const char* name) { return ParseDateText(node.attribute(name).value()); }

// The OKVED children ordered main first and joined, each code followed by ";".
CString ReadOkvedItems(const pugi::xml_node& element) {
  std::vector<_OKVED_ITEM> items;
  for (pugi::xml_node okved : element.children("OKVED")) {
    _OKVED_ITEM item;
    item.code = Text(okved, "KOD_OKVED");
    item.main = Number(okved, "MAIN");
    if (!item.code.IsEmpty()) items.push_back(item);
  }
  _EGR_sort_okved(items);
  return JoinOkved(items);
}

// Termination codes that the flat layout gives to operating legal entities.
bool OperatingCode(int32_t code) { return code == 11 || code == 121 || code == 123 || code == 131 || code == 132; }

}  // namespace egr_flat_layout

bool _EGR_ADR::read_UL_ADDRESS(const pugi::xml_node& element) {
  using egr_flat_layout::Text;
  if (!element) return false;
  const pugi::xml_node address = element.child("ADDRESS");
  index = Text(address, "INDEKS");
  house = Text(address, "DOM");
  building = Text(address, "KORP");
  flat = Text(address, "KVART");
  const struct {
    const char* element;
    CString* part;
  } named[] = {{"REGION", &region_name}, {"RAION", &district}, {"GOROD", &city}, {"NASPUNKT", &settlement},
               {"STREET", &street}};
  for (const auto& n : named)
    if (const pugi::xml_node child = address.child(n.element)) *n.part = Text(child, "NAME");
  if (const pugi::xml_node contact = element.child("CONTACT")) {
    phone_code = Text(contact, "KODGOROD");
    phone = Text(contact, "TELEFON");
    fax = Text(contact, "FAX");
  }
  return true;
}

bool _EGR_REC::read_UL(const pugi::xml_node& element) {
  using namespace egr_flat_layout;
  if (!element) return false;
  ogrn = Text(element, "OGRN");
  inn = PadInnLeft(Text(element, "INN"));
  kpp = Text(element, "KPP");
  okved = ReadOkvedItems(element);
  if (const pugi::xml_node state = element.child("STATUS")) {
    status = Number(state, "ID");
    if (OperatingCode(status)) status = 5;
    if (status != 0 && status != 5) end_date = Date(state, "DTSTART");
  }
  // Every UL_NAME overwrites the fields it gives: the last one wins, empty values too.
  for (pugi::xml_node name : element.children("UL_NAME")) {
    reg_date = Date(name, "DTSTART");
    name_full = Text(name, "NAMEP");
    name_short = Text(name, "NAMES");
    name_firm = Text(name, "NAMEF");
    okopf = Text(name.child("OPF"), "KOD_OPF");
  }
  for (pugi::xml_node place : element.children("UL_ADDRESS")) {
    _EGR_ADR a;
    a.read_UL_ADDRESS(place);
    addresses.push_back(std::move(a));
    make_address();
  }
  return true;
}

bool _EGR_REC::read_IP(const pugi::xml_node& element) {
  using namespace egr_flat_layout;
  if (!element) return false;
  ogrn = Text(element, "OGRN");
  inn = PadInnLeft(Text(element, "INN"));
  okved = ReadOkvedItems(element);
  if (const pugi::xml_node person = element.child("FL")) {
    reg_date = Date(person, "DTSTART");
    // Built from the back, so that missing parts leave no leading blank.
    CString name = Text(person, "OTCH_FL");
    for (const char* part : {"NAME_FL", "FAM_FL"}) {
      const CString text = Text(person, part);
      if (!text.IsEmpty()) name.Format("%s %s", text.GetString(), CString(name).GetString());
    }
    if (!name.IsEmpty()) name_short.Format("ИП %s", name.GetString());
  }
  if (const pugi::xml_node state = element.child("STATUS")) {
    status = Number(state, "ID");
    if (status == 0) status = 5;
  }
  if (const pugi::xml_node tax = element.child("MNS")) end_date = Date(tax, "DTEND");
  return true;
}

void _EGR_FILE::read_UL_DATA(const pugi::xml_node& root) {
  _EGR_REC entry;
  for (pugi::xml_node element : root.children("UL")) {
    entry.clear();
    if (entry.read_UL(element)) list.push_back(std::move(entry));
  }
}

void _EGR_FILE::read_IP_DATA(const pugi::xml_node& root) {
  _EGR_REC entry;
  for (pugi::xml_node element : root.children("IP")) {
    entry.clear();
    if (entry.read_IP(element)) list.push_back(std::move(entry));
  }
}
