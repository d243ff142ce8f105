/*
 * Looks the bank up in one pass over base.xml and writes to the record only after every check has
 * passed, so a refusal leaves it untouched.
 */
#include "contracts/data/bank_directory.h"

#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "contracts/data/dog_list.h"
#include "platform/ui_services.h"

bool FillBankFromDirectory(_DOG_REC& dog) {
  // Only the length is checked, not that the characters are digits; an empty code never reaches
  // the comparison below.
  if (dog.org_bik.GetLength() != 9) {
    AfxMessageBox("БИК не корректен!");
    return false;
  }
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, _sprav_patch + "base.xml")) {
    AfxMessageBox("Справочник БИК: base.xml\n\nНе найден или поврежден!");
    return false;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "biks") {
    AfxMessageBox("Узел biks не найден!");
    return false;
  }
  CString name, ks;
  for (const pugi::xml_node bank : root.children("bik")) {
    CString bik;
    if (XmlAttrStr("bik", &bik, bank) != dog.org_bik) continue;
    if (XmlAttrStr("name", &name, bank).IsEmpty()) XmlAttrStr("namemini", &name, bank);
    XmlAttrStr("ks", &ks, bank);
    break;
  }
  // Empty means no element matched, or the matching one gave neither name.
  if (name.IsEmpty()) {
    AfxMessageBox("Банк не найден!");
    return false;
  }
  dog.org_bank = name;
  // Not checked: an empty ks replaces the old account.
  dog.org_ksh = ks;
  return true;
}
