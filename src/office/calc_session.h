#pragma once
// One connection to the office suite's spreadsheet through its automation bridge: the
// service manager, the desktop, one document with its sheets, a current sheet and a
// current cell. Every member is called by name through AutoWrap; a failing call shows
// a message box and the caller goes on.

#include <initializer_list>

#include "platform/office/automation.h"
#include "platform/text/cstring.h"

class SheetTable;
struct SheetLimits;

class CalcSession {
 public:
  CalcSession();
  // Lets go of whatever is still held, without calling the office.
  ~CalcSession();
  CalcSession(const CalcSession&) = delete;
  CalcSession& operator=(const CalcSession&) = delete;

  // False without a message when the suite is not installed.
  bool Connect();
  // "private:factory/scalc" makes a new spreadsheet; any other path is a file.
  void Open(bool hidden, const CString& path);
  void SetVisible(bool visible);
  // Shows the document under the name, what it holds as OutputName makes it.
  void Show(const CString& name);
  // -1 when the count cannot be had.
  int GetSheetCount();
  void GetSheet(int index);  // from 0
  void ActivateSheet();
  void SelectCell(const CString& name);
  CString GetString();
  double GetValue();
  // The current sheet, number index from 0, into the table: the values of its used area
  // in one call and the texts its cells show in one export of the sheet as text. A sheet
  // beyond the limits is read as far as they reach, the texts of its numbers cell by
  // cell, and the table marked clipped.
  void ReadUsedArea(int index, SheetTable& table, const SheetLimits& limits);
  void SetString(const CString& name, const CString& text);
  void SetValue(const CString& name, double value);
  // An amount of money: rounded to kopecks, in the number format "0.00".
  void SetMoney(const CString& name, double value);
  void Close();
  void ReleaseAll();
  void Terminate();

  // Calls the member by name; args are the member's arguments last first, as an
  // automation argument list holds them. The result is left empty on failure.
  static HRESULT AutoWrap(WORD kind, VARIANT* result, IDispatch* object, const char16_t* name,
                          std::initializer_list<VARIANT> args = {});

  VARIANT desktop;
  VARIANT document;
  VARIANT sheets;
  VARIANT sheet;
  VARIANT cell;
  IDispatch* serviceManager = nullptr;

 private:
  IDispatch* MakePropertyValue(const char* name, VARIANT value);
  void ReadUsedValues(SheetTable& table, const SheetLimits& limits);
  CString ShownAt(int row, int column);
  void ReadShownTexts(int index, SheetTable& table);
  // The document's key of the number format "0.00", asked once per document; -1 when
  // the office gives none.
  LONG MoneyFormat();

  IDispatch* keptDesktop_ = nullptr;  // reaches the desktop for Terminate after ReleaseAll
  LONG moneyFormat_ = -2;              // -2: not asked yet of the open document
};

// The file URL of a path for loadComponentFromURL: "file://localhost" and the path
// with blanks as "%20" and backslashes as "/".
CString MakeFileUrl(const CString& path);
