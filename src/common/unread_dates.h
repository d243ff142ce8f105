#pragma once
// Date attributes whose text reads as no date: a damaged text ("10.01.20..") or a date
// that the 32-bit time cannot hold ("31.12.2040"). The record that read them keeps their
// texts by attribute name, so that saving it writes them back as they were read, never
// as the epoch.

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A time value that stands for a date: neither 0 (no date) nor -1 (the failure value of
// the local-time conversion, a date that 32 bits cannot hold).
bool IsDateSet(CTime date);

class XmlAttrIndex;

class UnreadDates {
 public:
  // Keeps the attribute's text when the date read from it is none.
  void Keep(const char* name, CTime date, const pugi::xml_node& node);
  void Keep(const char* name, CTime date, const XmlAttrIndex& node);
  // XmlAttrDateStrict of the attribute, keeping a text that gives no date.
  void ReadStrict(const char* name, CTime* out, const pugi::xml_node& node);
  void ReadStrict(const char* name, CTime* out, const XmlAttrIndex& node);
  // The date when it is one, else the text kept for the name, else nothing.
  void AddIfSet(pugi::xml_node node, const char* name, CTime date) const;
  // The date when it is one, else the kept text, else the empty date "01.01.1970".
  void Add(pugi::xml_node node, const char* name, CTime date) const;

 private:
  void KeepText(const char* name, CTime date, const char* text);
  const CString* Find(const char* name) const;
  std::vector<std::pair<std::string, CString>> texts_;
};
