/*
 * Composes names for shown documents from cleaned parts, and lends such a name to a workbook just
 * while it is being made visible.
 */
#include "office/output_name.h"

#include <cstring>
#include <string_view>

#include "common/codes.h"
#include "office/excel_disp.h"
#include "platform/office/document_viewer.h"

namespace output_name {

CString FileNamePart(const CString& text) {
  CString part;
  for (const char c : std::string_view(text.GetString())) {
    if (c == '/' || c == '\\') part += '-';
    else if (!std::strchr(":*?\"<>|", c)) part += c;
  }
  part.Trim();
  return part;
}

}  // namespace output_name

CString OutputName(const char* form, const CString& payerKey, const CString& number, CTime date) {
  using output_name::FileNamePart;
  CString name = FileNamePart(form);
  CString key = payerKey;
  key.Trim();
  const CString shown = FileNamePart(number);
  if (!key.IsEmpty()) name += " " + InnOfKey(key);
  if (!shown.IsEmpty()) name += " № " + shown;
  if (date.GetTime() != 0) name += " от " + date.Format("%d.%m.%Y");
  return name;
}

CString FormPeriodText(int year, int quarter) {
  CString period;
  if (quarter >= 1 && quarter <= 4) period.Format("%d %dкв", year, quarter);
  else period.Format("%d год", year);
  return period;
}

void ShowWorkbook(COleDispatchDriver& application, const CString& name) {
  // The name is for this workbook alone, also when the spreadsheet refuses to show it.
  struct NextName {
    explicit NextName(const CString& name) { NameNextShownDocument(name); }
    // Runs on a normal return and on an exception alike, so the name cannot pass to the next
    // document; the object must therefore exist before the call that shows the workbook.
    ~NextName() { NameNextShownDocument(""); }
  } next(name.IsEmpty() ? OutputName("Отчет", "", "", CTime::GetCurrentTime()) : name);
  ExcelDispVisible(application, 1);
}
