/*
 * Appends attributes to a node, each value turned to text in the calculation file's form. A value
 * that counts as missing still gets its attribute, with an empty or given text, so the name stays
 * in the file.
 */
#include "exchange/calcxml/rasch_attrs.h"

#include "common/number_format.h"
#include "common/xml_file.h"

void RaschAddText(pugi::xml_node node, const char* name, const char* text) {
  XmlAddAttr(node, name, text);
}

void RaschAddInt(pugi::xml_node node, const char* name, int16_t value) {
  XmlAddAttr(node, name, static_cast<int32_t>(value));
}

void RaschAddIntOrEmpty(pugi::xml_node node, const char* name, int16_t value) {
  if (value != 0)
    RaschAddInt(node, name, value);
  else
    RaschAddText(node, name, "");
}

void RaschAddPositiveInt(pugi::xml_node node, const char* name, int16_t value) {
  // A negative value is emptied here but written by RaschAddIntOrEmpty: -1 gives "" here and "-1"
  // there.
  if (value > 0)
    RaschAddInt(node, name, value);
  else
    RaschAddText(node, name, "");
}

void RaschAddDate(pugi::xml_node node, const char* name, CTime date) {
  RaschAddText(node, name, date.GetTime() > 0 ? date.Format("%d.%m.%Y").GetString() : "");
}

void RaschAddNumber(pugi::xml_node node, const char* name, double value) {
  RaschAddText(node, name, FormatCommaNumber(value));
}

void RaschAddMoney(pugi::xml_node node, const char* name, double value) {
  RaschAddText(node, name, FormatCommaMoney(value));
}

void RaschAddPositiveNumber(pugi::xml_node node, const char* name, double value) {
  RaschAddText(node, name, value > 0 ? FormatCommaNumber(value).GetString() : "");
}

void RaschAddPositiveMoney(pugi::xml_node node, const char* name, double value,
                           const char* notPositive) {
  // The test sees the unrounded value: 0.001 goes to the money format, not to notPositive.
  if (value > 0)
    RaschAddMoney(node, name, value);
  else
    RaschAddText(node, name, notPositive);
}
