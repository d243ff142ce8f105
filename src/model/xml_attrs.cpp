#include "model/xml_attrs.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

void AddAttrText(pugi::xml_node& node, const char* name, const char* text) {
  node.append_attribute(name).set_value(text);
}

void AddAttrInt(pugi::xml_node& node, const char* name, int32_t value) {
  node.append_attribute(name).set_value(static_cast<int>(value));
}

void AddAttrDouble(pugi::xml_node& node, const char* name, double value) {
  XmlSetDouble(node.append_attribute(name), value);
}

void AddAttrDate(pugi::xml_node& node, const char* name, CTime date) {
  node.append_attribute(name).set_value(date.Format("%d.%m.%Y").GetString());
}

void ReadAttrShort(const char* name, int16_t* out, const pugi::xml_node& node) {
  uint16_t value = 0;
  XmlAttrShort(name, &value, node);
  *out = static_cast<int16_t>(value);
}

void AddPermitAttrs(pugi::xml_node& node, const char* flagName, int16_t flag, const char* numberName,
                 const CString& number, const char* dateName, CTime date, const char* startName,
                 CTime start, const char* endName, CTime end, const char* idName, const CString& id) {
  AddAttrInt(node, flagName, flag);
  if (!number.IsEmpty()) AddAttrText(node, numberName, number);
  if (date.GetTime()) AddAttrDate(node, dateName, date);
  if (start.GetTime()) AddAttrDate(node, startName, start);
  if (end.GetTime()) AddAttrDate(node, endName, end);
  if (!id.IsEmpty()) AddAttrText(node, idName, id);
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
