#include "model/xml_attrs.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

void AddPermitAttrs(pugi::xml_node& node, const char* flagName, int16_t flag, const char* numberName,
                 const CString& number, const char* dateName, CTime date, const char* startName,
                 CTime start, const char* endName, CTime end, const char* idName, const CString& id) {
  XmlAddAttr(node, flagName, flag);
  if (!number.IsEmpty()) XmlAddAttr(node, numberName, number);
  if (date.GetTime()) XmlAddDate(node, dateName, date);
  if (start.GetTime()) XmlAddDate(node, startName, start);
  if (end.GetTime()) XmlAddDate(node, endName, end);
  if (!id.IsEmpty()) XmlAddAttr(node, idName, id);
}

void ReadPermitAttrs(const pugi::xml_node& node, const char* numberName, CString* number,
                const char* dateName, CTime* date, const char* startName, CTime* start,
                const char* endName, CTime* end, const char* idName, CString* id) {
  XmlAttrStr(numberName, number, node);
  XmlAttrDateStrict(dateName, date, node);
  XmlAttrDateStrict(startName, start, node);
  XmlAttrDateStrict(endName, end, node);
  XmlAttrStr(idName, id, node);
  if (!date->GetTime()) *date = *start;
}
