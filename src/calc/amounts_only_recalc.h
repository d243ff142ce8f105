#pragma once
// A scope in which the recalculations of this thread compute the amounts alone: the rows'
// reference and place names, which only the pages and the printed forms show, are left
// as read.
// For a walk that sums the amounts of its periods and drops the records.

#include "platform/text/cstring.h"

class AmountsOnlyRecalc {
 public:
  AmountsOnlyRecalc();
  ~AmountsOnlyRecalc();
  AmountsOnlyRecalc(const AmountsOnlyRecalc&) = delete;
  AmountsOnlyRecalc& operator=(const AmountsOnlyRecalc&) = delete;

 private:
  bool previous_;
};

// Whether the recalculations of this thread fill the rows' reference and place names.
bool RecalcFillsNames();

// A row's reference name: the entry's name before its synonyms, "--" without an entry;
// left as it is within an AmountsOnlyRecalc.
void SetReferenceName(CString& name, const CString* entryName);
