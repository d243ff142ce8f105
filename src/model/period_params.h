#pragma once
// The parameters of a reporting period (element PARAM): its texts and numbers, the
// error list, the notes that imports add, the accruals and the advance-payment flags.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "model/accrual_rec.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// An error of a period (element ERR), also an import note.
struct PeriodError {
  CString N;  // the message
  CTime T;
  int32_t UID = 0;  // user
  int32_t I = 0;    // error code
  UnreadDates unread_dates;  // T when its text did not read as a date
};

struct PeriodParams {
  CString N;
  int32_t NV = 0;  // not 0: the period is not exported
  int32_t UID = 0;
  CTime LD;
  UnreadDates unread_dates;  // LD when its text did not read as a date
  CString LF, LF1;
  std::vector<PeriodError> ERR;
  double SI = 0, SI1 = 0;
  CString _srcFile;   // the file an import read the period from
  CString _baseFile;  // the data file the site import put the period into
  std::vector<PeriodError> _notes;  // notes of imports, never saved
  CString _loadMark;  // the object file an imported report was added to; never saved
  std::vector<_ACCRUAL_REC> OP;
  int16_t HVA = 0;  // master flag of the five below
  int16_t AST = 0, APNG = 0, AVSB = 0, AVOT = 0, ATKO = 0;

  void clear() { *this = PeriodParams(); }
  void write_PARAM(pugi::xml_node* parent) const;
  // Reads PARAM into parameters just made (the read of a period just made); false for
  // an empty node.
  bool read_new_PARAM(const pugi::xml_node& node);
  // With unique set and a code above 0, nothing is added when the code is listed.
  void add_ERR(int32_t code, const char* text, int32_t user, CTime date, bool unique);
  // The same, the text moved in.
  void add_ERR(int32_t code, CString&& text, int32_t user, CTime date, bool unique);
  void add_note(int32_t code, const char* text, int32_t user, CTime date);
};
