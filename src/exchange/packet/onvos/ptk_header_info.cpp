// The root of a packet read for the choice of its layout.

#include "exchange/packet/onvos/ptk_header_info.h"

#include <pugixml.hpp>

#include "common/xml_file.h"
#include "common/xml_value.h"

int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const char* path) {
  header.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return 0;
  const pugi::xml_node root = doc.document_element();
  if (!root || CString(root.name()).CompareNoCase("DATA_PACKET_NI") != 0) return 0;
  XmlAttrStr("Version", &header.Version, root);
  XmlAttrStr("Program", &header.Program, root);
  // Only the date part counts: "2019-03-01T10:15:00" is 1 March 2019.
  header.ExpDate = ParseIsoDate(root.attribute("ExpDate").value());
  XmlAttrStr("DocType", &header.DocType, root);
  XmlAttrStr("RPN_TO", &header.RPN_TO, root);
  XmlAttrInt("YEAR", &header.YEAR, root);
  XmlAttrInt("RPT_PERIOD", &header.RPT_PERIOD, root);
  XmlAttrStr("CALC_TYPE", &header.CALC_TYPE, root);
  XmlAttrStr("NUMB_COR_RPT", &header.NUMB_COR_RPT, root);
  XmlAttrStr("INN", &header.INN, root);
  XmlAttrStr("KPP", &header.KPP, root);
  XmlAttrStr("OGRN", &header.OGRN, root);
  for (pugi::xml_node org = root.child("ORG_INFO"); org; org = org.next_sibling("ORG_INFO")) {
    ++header.orgCount;
    for (pugi::xml_node onvos = org.child("ONVOS"); onvos; onvos = onvos.next_sibling("ONVOS")) ++header.onvosCount;
  }
  return header.orgCount;
}

// The import of ONVOS objects is not part of this program yet: every packet goes the
// classic way, which also takes a packet without ONVOS elements whatever its date.
bool ImportPtkPacketOnvos(_VORUN_XML_EXPORT&, const PtkHeaderInfo&, const CString&) { return false; }
