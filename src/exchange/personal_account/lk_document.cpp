#include "exchange/personal_account/lk_document.h"

#include "common/number_format.h"
#include "common/xml_value.h"

namespace lk_doc {

pugi::xml_node AddObject(pugi::xml_node parent, const char* name, const char* ref) {
  pugi::xml_node node = parent.append_child(name);
  node.append_attribute("type").set_value("object");
  if (ref) node.append_attribute("ref").set_value(ref);
  return node;
}

pugi::xml_node AddCollection(pugi::xml_node parent, const char* name) {
  pugi::xml_node node = parent.append_child(name);
  node.append_attribute("type").set_value("collection");
  return node;
}

void AddNull(pugi::xml_node parent, const char* name) {
  parent.append_child(name).append_attribute("type").set_value("null");
}

void AddText(pugi::xml_node parent, const char* name, const char* text) {
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(text);
}

void AddTextOrNull(pugi::xml_node parent, const char* name, const CString& text) {
  if (text.IsEmpty())
    AddNull(parent, name);
  else
    AddText(parent, name, text);
}

namespace {

void AddTyped(pugi::xml_node parent, const char* name, const char* type, const char* text) {
  pugi::xml_node node = parent.append_child(name);
  node.append_attribute("type").set_value(type);
  node.append_child(pugi::node_pcdata).set_value(text);
}

}  // namespace

void AddInteger(pugi::xml_node parent, const char* name, int value) {
  CString text;
  text.Format("%d", value);
  AddTyped(parent, name, "integer", text);
}

void AddBoolean(pugi::xml_node parent, const char* name, bool value) {
  AddTyped(parent, name, "boolean", value ? "true" : "false");
}

void AddReference(pugi::xml_node parent, const char* name, const char* ref, const char* key,
                  const char* text) {
  AddText(AddObject(parent, name, ref), key, text);
}

void AddQuantity(pugi::xml_node parent, const char* name, double value) {
  AddText(parent, name, FormatNumberDot(value));
}

void AddSum(pugi::xml_node parent, const char* name, double value) {
  AddText(parent, name, FormatMoneyDot(value));
}

void AddDate(pugi::xml_node parent, const char* name, CTime date) {
  AddText(parent, name, DateText(date));
}

CString DateText(CTime date) { return date.Format("%Y-%m-%d"); }

CString DateTimeText(CTime time) { return time.Format("%Y-%m-%d %H:%M:%S"); }

CString Text(const pugi::xml_node& parent, const char* name, bool keepUtf8) {
  return XmlChildText(parent, name, keepUtf8 ? 0 : 1);
}

int Integer(const pugi::xml_node& parent, const char* name) {
  return XmlChildInt(parent, name);
}

double Decimal(const pugi::xml_node& parent, const char* name) {
  return XmlChildDouble(parent, name);
}

CTime Date(const pugi::xml_node& parent, const char* name) {
  return XmlChildIsoDate(parent, name);
}

bool Enabled(const pugi::xml_node& section) {
  return section && Text(section, "enabled", true) == "true";
}

CString MunicipalityOktmo(const pugi::xml_node& parent, const char* name) {
  const pugi::xml_node object = parent.child(name);
  if (object) return Text(object, "oktmo", true);
  CString flat(name);
  flat += "_oktmo";
  return Text(parent, flat, true);
}

int PermittingType(const pugi::xml_node& document, const char* key) {
  const pugi::xml_node type = document.child("permitting_type");
  if (type && type.child(key)) return Integer(type, key);
  return Integer(document, "root_id");
}

}  // namespace lk_doc
