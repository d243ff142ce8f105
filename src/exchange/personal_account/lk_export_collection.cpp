#include "exchange/personal_account/lk_export_collection.h"

#include "platform/sys/ctime.h"

CString g_LkPlaceholderEmail = "no-email@example.ru";

void AddLkMessage(LkDeclData& data, const char* text, const char* detail) {
  CString message;
  message.Format("%s: %s", text, detail);
  data.msg_v.push_back(message);
}

CString LkExportFileName(const LkDeclData& data) {
  CString name;
  name.Format("%s_%s_%d_%s.xml", data.region_oktmo.Left(2).GetString(), data.inn_sel.GetString(),
              data.report_year, CTime::GetCurrentTime().Format("%Y%m%d").GetString());
  return name;
}

CString FormatFkkoCode(const CString& code) {
  CString digits = code;
  digits.Replace(" ", "");
  if (digits.GetLength() != 11) return CString();
  CString grouped;
  grouped.Format("%s %s %s %s %s %s", digits.Left(1).GetString(), digits.Mid(1, 2).GetString(),
                 digits.Mid(3, 3).GetString(), digits.Mid(6, 2).GetString(),
                 digits.Mid(8, 2).GetString(), digits.Mid(10, 1).GetString());
  return grouped;
}
