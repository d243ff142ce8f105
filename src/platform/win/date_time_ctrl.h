#pragma once
// CDateTimeCtrl: the date picker (SysDateTimePick32) with a range, an empty state
// (DTS_SHOWNONE) and DTN_DATETIMECHANGE when the user changes the date.

#include "platform/sys/ctime.h"
#include "platform/win/wnd.h"

enum : DWORD { GDT_ERROR = 0xFFFFFFFF, GDT_VALID = 0, GDT_NONE = 1 };
enum : DWORD { GDTR_MIN = 0x1, GDTR_MAX = 0x2 };

struct SYSTEMTIME {
  WORD wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0;
  WORD wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

// DTN_DATETIMECHANGE.
struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags = GDT_VALID;
  SYSTEMTIME st;
};

class DateTimeWidget;

class CDateTimeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // A null bound leaves that side open.
  BOOL SetRange(const CTime* low, const CTime* high);
  DWORD GetRange(CTime* low, CTime* high) const;
  // GDT_NONE when the picker is empty; the time is then left as it was.
  DWORD GetTime(CTime& time) const;
  // Null empties a picker with DTS_SHOWNONE.
  BOOL SetTime(const CTime* time);
  BOOL SetTime(const CTime& time) { return SetTime(&time); }
  // The platform's format letters: "dd.MM.yyyy", "HH:mm" ...
  BOOL SetFormat(const char* format);

 private:
  DateTimeWidget* Picker() const;
};
