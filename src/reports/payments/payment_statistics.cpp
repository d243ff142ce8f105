/*
 * Decides which payments the statistics count and which year each belongs to, and words the texts
 * their sheets share. A collector filters with CountsInStatistics, then asks StatedYear, where 0
 * means no year. The functions keep no state of their own; the stamp takes its texts from a filled
 * builder, with the budget code in note_text.
 */
#include "reports/payments/payment_statistics.h"

#include "office/report_sheet.h"
#include "payments/kbk_codes.h"
#include "payments/payment_record.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"

bool HasOktmoPrefix(const CString& code, const CString& prefix) {
  const std::string& c = code.str();
  const std::string& p = prefix.str();
  return c.size() >= p.size() && c.compare(0, p.size(), p) == 0;
}

bool CountsInStatistics(const PaymentRecord& p, const CString& oktmoPrefix) {
  if (p.KbkPaymentKind() == 0 || p.GivenAway()) return false;
  return oktmoPrefix.IsEmpty() || HasOktmoPrefix(p.M, oktmoPrefix);
}

int StatedYear(const PaymentRecord& p, bool assumePeriod) {
  // Both fields are needed: YR 2019 with KV 0 counts as unstated and goes on to the period rule,
  // or gives 0.
  if (p.KV != 0 && p.YR != 0) return p.YR;
  if (!assumePeriod) return 0;
  uint16_t year = 0, quarter = 0;
  p.GetPeriod(year, quarter);
  return year;
}

CString ThresholdText(double minimum, const CString& oktmoPrefix) {
  CString text;
  if (minimum > 0) text.Format("Платежи свыше %0.2f руб. ", minimum);
  if (!oktmoPrefix.IsEmpty()) {
    CString part;
    part.Format("на ОКТМО %s", oktmoPrefix.GetString());
    text += part;
  }
  return text;
}

CString PaymentKindTitle(const CString& kbk) {
  static const char* const kNames[] = {"Стационарные", "Передвижные", "Сбросы", "Отходы производства",
                                       "Иные виды",    "ПНГ",         "ТКО"};
  const PaymentKind kind = KbkKindFromCode(kbk);
  // Kinds count from 1 and the names from 0, so kind 7 reads kNames[6], "ТКО"; the range test
  // keeps other values out of the array.
  return kind >= 1 && kind <= 7 ? CString(kNames[kind - 1]) : CString("ПНВОС");
}

void WriteThreeYearStamp(ReportSheet& sheet, const CReportBuilder& builder) {
  WriteSheetStamp(sheet, "Период:", builder.title, builder.count_text);
  if (!builder.filter_text.IsEmpty()) {
    sheet.Text(2, 5, "ОКТМО:");
    sheet.Text(2, 6, builder.filter_text);
  }
  sheet.Text(4, 1, "КБК");
  sheet.Text(4, 3, PaymentKindTitle(builder.note_text));
}

CString ThreeYearsText(int year) {
  CString text;
  text.Format("%d-%d", year - 2, year);
  return text;
}

bool HasSelectionToWrite(const CReportBuilder& builder) {
  if (!builder.count_text.IsEmpty()) return true;
  AfxMessageBox("Данные отсутствуют!");
  return false;
}
