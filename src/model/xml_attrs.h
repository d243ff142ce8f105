#pragma once
// Writing attributes of the enterprise data file in the layout's order, and the
// 16-bit signed reader that its records share. Integers are written with "%d",
// doubles with "%.14g" and dates as dd.mm.yyyy.

#include <cstdint>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

void AddAttrText(pugi::xml_node& node, const char* name, const char* text);
void AddAttrInt(pugi::xml_node& node, const char* name, int32_t value);
void AddAttrDouble(pugi::xml_node& node, const char* name, double value);
// The date 0 writes as 01.01.1970, which the strict date reader reads back as 0.
void AddAttrDate(pugi::xml_node& node, const char* name, CTime date);

// XmlAttrShort kept as a signed 16-bit value ("-1" reads as -1).
void ReadAttrShort(const char* name, int16_t* out, const pugi::xml_node& node);

// A permit of a section: its flag, then number, date, start, end and identifier, each
// only when set.
void AddPermitAttrs(pugi::xml_node& node, const char* flagName, int16_t flag,
                    const char* numberName, const CString& number, const char* dateName,
                    CTime date, const char* startName, CTime start, const char* endName,
                    CTime end, const char* idName, const CString& id);
// Reads the five fields of a permit; a missing date takes the start of validity.
void ReadPermitAttrs(const pugi::xml_node& node, const char* numberName, CString* number,
                     const char* dateName, CTime* date, const char* startName, CTime* start,
                     const char* endName, CTime* end, const char* idName, CString* id);
