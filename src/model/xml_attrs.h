#pragma once
// The permit attributes that the sections of the enterprise data file share.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A permit of a section: its flag, then number, date, start, end and identifier, each
// only when set (a date that did not read, as its text was).
void AddPermitAttrs(pugi::xml_node& node, const char* flagName, int16_t flag,
                    const char* numberName, const CString& number, const char* dateName,
                    CTime date, const char* startName, CTime start, const char* endName,
                    CTime end, const char* idName, const CString& id, const UnreadDates& unread);
// Reads the five fields of a permit; a missing date takes the start of validity.
void ReadPermitAttrs(const XmlAttrIndex& node, const char* numberName, CString* number,
                     const char* dateName, CTime* date, const char* startName, CTime* start,
                     const char* endName, CTime* end, const char* idName, CString* id,
                     UnreadDates* unread);

// Appends a row for each child element of that name, read in place by read(row, element)
// into a row as made anew; a row whose read fails is dropped. Room for them all is made
// first: as many as the element has children, which needs no names compared. Counted,
// the children are then taken without a test for the end of their list.
template <class Row, class Read>
void ReadChildRows(const pugi::xml_node& node, const char* name, std::vector<Row>& rows, Read read) {
  const pugi::xml_node first = node.first_child();
  size_t count = 0;
  for (pugi::xml_node e = first; e; e = e.next_sibling()) ++count;
  rows.reserve(rows.size() + count);
  pugi::xml_node e = first;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) e = e.next_sibling();
    if (!XmlSameName(e.name(), name)) continue;
    Row& row = rows.emplace_back();
    if (!read(row, e)) rows.pop_back();
  }
}
