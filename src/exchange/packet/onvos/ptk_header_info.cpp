// The reader of a packet in the ONVOS layout: the root and its organisations.

#include "exchange/packet/onvos/ptk_header_info.h"

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "common/xml_value.h"

int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const char* path) {
  header.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return 0;
  return ReadPtkPacketOnvos(header, doc.document_element());
}

int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const pugi::xml_node& root, bool organisations) {
  header.clear();
  if (!root || CString(root.name()).CompareNoCase("DATA_PACKET_NI") != 0) return 0;
  XmlAttrStr("Version", &header.Version, root);
  XmlAttrStr("Program", &header.Program, root);
  // Only the date part counts: "2019-03-01T10:15:00" is 1 March 2019.
  header.ExpDate = ParseIsoDate(root.attribute("ExpDate").value());
  XmlAttrInt("DocType", &header.DocType, root);
  XmlAttrInt("RPN_TO", &header.RPN_TO, root);
  XmlAttrInt("YEAR", &header.YEAR, root);
  XmlAttrInt("RPT_PERIOD", &header.RPT_PERIOD, root);
  XmlAttrInt("CALC_TYPE", &header.CALC_TYPE, root);
  XmlAttrInt("NUMB_COR_RPT", &header.NUMB_COR_RPT, root);
  XmlAttrStr("INN", &header.INN, root);
  XmlAttrStr("KPP", &header.KPP, root);
  XmlAttrStr("OGRN", &header.OGRN, root);
  if (!organisations) {
    int32_t count = 0;
    for (pugi::xml_node org = root.child("ORG_INFO"); org; org = org.next_sibling("ORG_INFO")) ++count;
    return count;
  }
  for (pugi::xml_node org = root.child("ORG_INFO"); org; org = org.next_sibling("ORG_INFO"))
    header._ORG_INFO_v.emplace_back().get_node(org);
  return static_cast<int32_t>(header._ORG_INFO_v.size());
}
