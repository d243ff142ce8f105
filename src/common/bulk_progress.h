#pragma once
// The wait window of a long operation as the operation drives it: its texts and
// progress, and whether the user lets it go on. Domain code sees only this; the
// user-interface kit supplies the window behind it. The defaults show nothing and never
// stop.

#include "platform/text/cstring.h"

class BulkProgress {
 public:
  virtual ~BulkProgress() = default;
  // Shows the window with the text, when it is not shown yet.
  virtual void Open(const CString&) {}
  // Closes the window when it is still shown.
  virtual void Close() {}
  virtual void Title(const CString&) {}
  virtual void Count(const CString&) {}
  virtual void Range(int) {}
  virtual void Position(int) {}
  // A batch job's step: the item being processed and its running number from 1.
  virtual void Step(const CString&, int) {}
  // Lets pending messages run; false once the user asked to stop.
  virtual bool Continue() { return true; }
};
