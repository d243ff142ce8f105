#pragma once
// The waste sections of a reporting period: the wastes (OT) and the solid municipal
// waste (TKO), each with up to two permits, and the rows of the statistical waste
// report (OT2TP).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "model/waste_row.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct WasteBlock {
  int16_t R = 0;    // first permit
  int16_t MSP = 0;  // kept with the first permit
  CString RN;
  CTime RD, RS, RE;
  CString ID;
  int16_t NER = 0;  // wastes without a permit: turns on the rows' no-permit amounts
  int16_t R2 = 0;   // second permit
  CString R2N;
  CTime R2D, R2S, R2E;
  CString ID2;
  UnreadDates unread_dates;  // permit dates whose text did not read as a date
  int16_t P = 0;
  // Totals of the calculation: a, b, c over the rows of hazard class below 8, d, e, f
  // over the others; c and f are the amounts the lines subtract.
  double sum_a = 0, sum_b = 0, sum_c = 0, sum_d = 0, sum_e = 0, sum_f = 0;
  std::vector<WasteRow> rows;
  double share_r = 0, share_r2 = 0, share_none = 0;

  void clear() { *this = WasteBlock(); }
  // kind 0 writes OT, kind 1 TKO.
  void write_xml(pugi::xml_node* parent, int16_t locked, int kind) const;
  // Clears the block and reads the element; read_new_xml reads into a block as made anew.
  bool read_xml(const pugi::xml_node& node, int16_t locked);
  bool read_new_xml(const pugi::xml_node& node, int16_t locked);
  // The permit identifier ID: 1 when it was there, 2 when made, 0 when none could be made.
  int make_ID();
  // Kind 41: the rows of class below 8, 42: the others, any other kind: both. Mode 1:
  // totals less the subtracted amounts, 2: the subtracted amounts, other: the totals.
  double line_sum(int32_t kind, int32_t mode) const;
};

struct Waste2tpBlock {
  std::vector<WasteRow> rows;

  void write_OT2TP(pugi::xml_node* parent, int16_t locked) const;
  bool read_OT2TP(const pugi::xml_node& node, int16_t locked);
};
