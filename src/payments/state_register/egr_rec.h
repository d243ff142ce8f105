#pragma once
// One entry of a state-register extract (a legal entity or an entrepreneur) with its
// address records, as every reader of the register layouts fills it; the one-line
// address and telephone texts composed from the first address record.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The parts of one address; a layout without a source for a part leaves it empty.
struct _EGR_ADR {
  CString index, house, building, flat;
  CString region_name, district, city, settlement, street;
  CString phone_code, fax, phone;

  void clear() { *this = _EGR_ADR(); }
  // An UL_ADDRESS element of the older flat layout; false only for a missing element.
  bool read_UL_ADDRESS(const pugi::xml_node& element);
};

// One activity code while an entry is read.
struct _OKVED_ITEM {
  CString code;
  CString name;      // left empty by the register readers
  int32_t main = 0;  // 1 the main activity (MAIN of the flat layout)
  int32_t reserved = 0;
};

// The greater main value first.
bool OkvedMainFirst(const _OKVED_ITEM& a, const _OKVED_ITEM& b);
// Main activities first, the order of equal ones kept.
void _EGR_sort_okved(std::vector<_OKVED_ITEM>& items);
// Every code followed by ";".
CString JoinOkved(const std::vector<_OKVED_ITEM>& items);
// One code appended to such a list.
void AppendOkved(CString& list, const CString& code);

struct _EGR_REC {
  int32_t status = 0;  // status or termination code; 0 and 5 are operating
  CString ogrn;
  CString inn;  // padded with "0" to at least 12 characters
  CString kpp;
  CString okved;
  CString okopf;
  CTime reg_date, end_date;  // 0: none
  CString name_full, name_short, name_firm;
  CString address, phone;  // composed by make_address
  int32_t region = 0;
  int16_t msp_cat = 0;   // small-business category
  uint8_t from_msp = 0;  // 1 for an entry of the small-business register
  std::vector<_EGR_ADR> addresses;  // only the first one shapes the texts

  void clear() { *this = _EGR_REC(); }
  // The address and telephone texts from the first address record; empty without one.
  void make_address();
  // An UL or IP element of the older flat layout; false only for a missing element.
  bool read_UL(const pugi::xml_node& element);
  bool read_IP(const pugi::xml_node& element);
};
