#pragma once
// One entry of a site's history: when, by whom, for which period, the period's amount
// before and after, which action and a free text.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct HistoryRecord {
  CTime T;
  int32_t U = 0;  // user
  int16_t Y = 0, K = 0, N = 0;  // the period; Y 0 for none
  double P = 0;  // amount before the action
  double S = 0;  // amount after it
  int32_t C = 0;  // action code
  CString PR;
  CString userText;    // display caches, never saved
  CString actionText;

  void clear() { *this = HistoryRecord(); }
  // "%ld. %s" of the user's number and name, "%ld. ===" when no user has the number.
  CString user_text();
  // "%ld. %s" of the code and the name of its kind, "%ld. ===" when the kind is unknown.
  CString action_text();
};
