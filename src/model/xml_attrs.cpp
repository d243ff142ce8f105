/*
 * Writes and reads the attributes of one permit under names the caller supplies, so the same pair
 * of functions serves a first and a second permit. The writer puts out the flag itself, while the
 * reader leaves the flag to its caller.
 */
#include "model/xml_attrs.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

void AddPermitAttrs(pugi::xml_node& node, const char* flagName, int16_t flag, const char* numberName,
                 const CString& number, const char* dateName, CTime date, const char* startName,
                 CTime start, const char* endName, CTime end, const char* idName, const CString& id,
                 const UnreadDates& unread) {
  XmlAddAttr(node, flagName, flag);
  if (!number.IsEmpty()) XmlAddAttr(node, numberName, number);
  unread.AddIfSet(node, dateName, date);
  unread.AddIfSet(node, startName, start);
  unread.AddIfSet(node, endName, end);
  if (!id.IsEmpty()) XmlAddAttr(node, idName, id);
}

void ReadPermitAttrs(const XmlAttrIndex& node, const char* numberName, CString* number,
                const char* dateName, CTime* date, const char* startName, CTime* start,
                const char* endName, CTime* end, const char* idName, CString* id,
                UnreadDates* unread) {
  XmlAttrStr(numberName, number, node);
  unread->ReadStrict(dateName, date, node);
  unread->ReadStrict(startName, start, node);
  unread->ReadStrict(endName, end, node);
  XmlAttrStr(idName, id, node);
  // Start must already be read here. With no date and a start of 1 March the date becomes 1 March;
  // with neither it stays unset.
  if (!date->GetTime()) *date = *start;
}
