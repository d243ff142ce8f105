#pragma once
// One sheet of a calculation workbook as a route of the workbook reader sees it: cells
// by name ("AE7", "E20") on the table the sheet was read into, and the rules that turn
// a cell into a text, a number, a flag or a permit date. The Excel route and the office
// suite's route differ only in the data of their WorkbookRoute.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class SheetTable;

struct WorkbookRoute {
  bool numberFromText;     // a text cell is read for its number (Excel's value); else it is 0
  bool trimTitleHeading;   // blanks around the title sheet's heading are cut
  bool quarterWords;       // the title sheet's quarter may be a Roman numeral or a word
  int32_t sourceKind;      // of the working record: 3, or 0 when it is not set
  bool wastePass;          // the waste rows' classes and rests are completed at the end
  bool wasteClassifier;    // waste codes are looked up; a known 11-digit code makes a row
  bool enteredAmounts;     // a row's total is its entered amount, with the stated rate and
                           // factor; otherwise the sheet's payments are the computed ones
  bool trimDischargePermit;  // the discharge permit number is trimmed, else "," becomes "."
};

extern const WorkbookRoute kExcelWorkbookRoute;
extern const WorkbookRoute kOfficeWorkbookRoute;

// A cell name from a pattern such as "E%ld" and a row.
CString CellName(const char* pattern, long row);
// The leading decimal integer of a text: blanks skipped, an optional sign; 0 when none.
long LeadingInteger(const CString& text);

class CalcSheet {
 public:
  CalcSheet(const SheetTable& table, const WorkbookRoute& route) : table_(table), route_(route) {}
  const WorkbookRoute& Route() const { return route_; }

  // What the cell shows.
  CString Text(const char* cell) const;
  // Blanks (spaces) cut at both ends.
  CString Trimmed(const char* cell) const;
  // Anything left once blanks and a leading run of "-" are cut.
  bool Filled(const char* cell) const;
  // The cell's value; a text gives its leading number on a route that reads texts for
  // numbers ("1,5Е-3" is 0.0015), else 0.
  double Number(const char* cell) const;
  // The shown text with "," as ".", trimmed: its leading number, or integer; 0 when none.
  double TextNumber(const char* cell) const;
  long TextInteger(const char* cell) const;
  // "от 05/03/2020": lower case, "от", "до" and blanks removed, ",", "/", "\" as ".", then
  // the first 10 characters as a date; 0 when they are none.
  CTime PermitDate(const char* cell) const;
  // The coefficient cells of the sections: an integer 2; a number other than 1.
  bool CoefficientIs2(const char* cell) const { return TextInteger(cell) == 2; }
  bool CoefficientNot1(const char* cell) const { return TextNumber(cell) != 1.0; }

 private:
  const SheetTable& table_;
  const WorkbookRoute& route_;
};
