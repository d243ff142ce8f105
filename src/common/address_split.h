#pragma once
// A postal address held as one free text ("123456, Примерная обл, Лесная ул, д 5"), cut at
// its commas into the fields that the personal-account exchange format writes.

#include "platform/text/cstring.h"

class ParsedAddress {
 public:
  // Empties every field, then assigns the pieces of the text to them.
  void SplitAddress(const char* text);
  // District, town and settlement joined with ", ".
  CString LocalityLine() const;
  // Street, house, building, premises and rest joined with ", ".
  CString StreetLine() const;

  CString index;
  CString region;
  CString district;
  CString town;
  CString settlement;
  CString street;
  CString house;
  CString building;
  CString premises;
  CString rest;
};
