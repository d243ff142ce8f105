/*
 * Collects counterparties from an accounting XML file into KONTRAGENT_v, adding to what earlier
 * reads left there. Both failure returns come before the first append.
 */
#include "payments/treasury/accounting_xml.h"

#include <cstring>

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "common/xml_value.h"

bool _UXML_DATA::ReadAccountingXml(const CString& path) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  const pugi::xml_node root = doc.child("Root");
  if (!root) return false;
  // The operations lists ("Операция") hold nothing this system keeps.
  for (const pugi::xml_node list : root.children("Spisok")) {
    // A substring test: a longer Tip that contains the word also passes, while a list without Tip
    // reads as empty text and is skipped.
    if (!strstr(list.attribute("Tip").value(), "Контрагенты")) continue;
    for (const pugi::xml_node k : list.children("Kontragent")) {
      _KONTRAGENT_REC rec;
      XmlAttrStr("KodGuid", &rec.KodGuid, k);
      XmlAttrStr("Naimenovanie", &rec.Naimenovanie, k);
      XmlAttrStr("INN", &rec.INN, k);
      XmlAttrStr("KPP", &rec.KPP, k);
      XmlAttrStr("NaimenovanieOfitsialnoe", &rec.NaimenovanieOfitsialnoe, k.child("YurLitso"));
      KONTRAGENT_v.push_back(std::move(rec));
    }
  }
  return true;
}
