#pragma once
// _ID_NAME_ITEM: a number and up to four texts, the entry of the generic list window
// and of small reference lists.

#include <cstdint>

#include "platform/text/cstring.h"

struct _ID_NAME_ITEM {
  int32_t i = 0;
  CString ni;
  CString nr;
  CString n3;
  CString n4;

  void clear() { *this = _ID_NAME_ITEM(); }
};
