#include "office/output_name.h"

#include "common/codes.h"
#include "office/excel_disp.h"
#include "platform/office/document_viewer.h"

CString OutputName(const char* form, const CString& payerKey, const CString& number, CTime date) {
  CString name(form);
  CString key = payerKey, shown = number;
  key.Trim();
  shown.Trim();
  if (!key.IsEmpty()) name += " " + InnOfKey(key);
  if (!shown.IsEmpty()) name += " № " + shown;
  if (date.GetTime() != 0) name += " от " + date.Format("%d.%m.%Y");
  return name;
}

void ShowWorkbook(COleDispatchDriver& application, const CString& name) {
  // The name is for this workbook alone, also when the spreadsheet refuses to show it.
  struct NextName {
    explicit NextName(const CString& name) { NameNextShownDocument(name); }
    ~NextName() { NameNextShownDocument(""); }
  } next(name.IsEmpty() ? OutputName("Отчет", "", "", CTime::GetCurrentTime()) : name);
  ExcelDispVisible(application, 1);
}
