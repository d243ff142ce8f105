#pragma once
// A substance block of an object of the waste-norm store: dates, numbers and texts of
// a permit with its substance lines, saved as the element _STR (the first block of an
// object) or STR (the second).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _VESH_LINE {
  int32_t C = 0;  // substance code
  int32_t calc = 0;
  double G = 0, T = 0, P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, VG = 0, VT = 0, V1 = 0, V2 = 0,
         V3 = 0, V4 = 0;
  CString name;
  int16_t mark = 0;

  void write_E(pugi::xml_node* parent) const;
  bool read_E(const pugi::xml_node& node);
};

struct _VESH_BLOCK {
  int32_t N = 0;
  CTime S, E;          // start and end
  int32_t PYS = 0, PYE = 0;  // first and last year
  CString PN;          // document number
  CTime PD;            // document date
  int16_t L = 0;       // limit flag
  CTime LS, LE;        // limit start and end
  int16_t V = 0;
  CTime VS;
  CString NO, IS, NT;
  int32_t payment = 0;  // 1 when read with a payment sum above 0
  int32_t PLN = 0;      // payment number
  CTime PLD;
  UnreadDates unread_dates;  // dates whose text did not read as a date
  double PLS = 0;  // payment sum
  std::vector<_VESH_LINE> lines;
  int32_t kind = 0;  // 0 for the block of _STR, 1 for that of STR
  CString text1, text2;

  void clear() { *this = _VESH_BLOCK(); }
  // True when the block holds anything worth saving.
  bool is_set() const;
  // Appends STR with second set, _STR without.
  void write_STR(pugi::xml_node* parent, bool second) const;
  bool read_STR(const pugi::xml_node& node);
};
