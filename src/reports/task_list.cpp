// Report 220: every task of one task type that the selected payers carry, with its
// dates, the days left to its deadline and the payer's name, address and telephone.

#include "common/codes.h"
#include "office/report_sheet.h"
#include "payments/c_org.h"
#include "payments/list_sorts.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace task_list {

// Marks a row without a day count; WriteTaskList turns exactly this value into a dash.
constexpr int32_t kNoDays = -1000;
constexpr double kUnset = 100.0;  // a time value at most this is no date

// The amounts hold the times in seconds in the order DS, DE, DA, DI, TI, and the collector's sort
// and the writer's columns rely on these positions.
ReportRow TaskRow(const C_org& payer, const TaskRecord& task, CTime midnight) {
  ReportRow row;
  row.text[0] = payer.INN;
  row.text[1] = OrDash(payer.GetName());
  row.text[2] = OrDash(PayerAddress(payer));
  row.text[3] = PayerTelephones(payer);
  row.text[6] = OrDash(task.N);
  const CTime dates[5] = {task.DS, task.DE, task.DA, task.DI, task.TI};
  for (int i = 0; i < 5; ++i) row.amount[i] = dates[i].GetTime();
  row.num[0] = kNoDays;
  // Days are counted only with DE set and both DA and TI unset. The cast drops the fraction: a
  // deadline today at 18:00 is 64800 / 86400 = 0.75, shown as 0, and one at midnight three days
  // ahead gives 3.
  if (row.amount[1] > kUnset && row.amount[2] <= 1.0 && row.amount[4] <= 1.0)
    row.num[0] = static_cast<int32_t>((row.amount[1] - midnight.GetTime()) / 86400.0);
  return row;
}

// No flag set means no restriction. Each later part brings its own leading blank, trimmed when
// nothing precedes it: open and cancelled give "Не завершенные Отмененные".
CString SelectionText(const _REP_FILTER& r) {
  if (!r.t_done && !r.t_open && !r.t_cancel) return "Все";
  CString text;
  if (r.t_done) text += "Завершенные";
  if (r.t_open) text += " Не завершенные";
  text.TrimLeft();
  if (r.t_cancel) text += " Отмененные";
  text.TrimLeft();
  return text;
}

// A date of the sheet, "%d.%m.%y"; "-" for none where the column shows a dash.
CString DateText(double value, bool dashWhenUnset, const char* format = "%d.%m.%y") {
  if (dashWhenUnset && value <= kUnset) return "-";
  return CTime(static_cast<int32_t>(value)).Format(format);
}

}  // namespace task_list

void CReportBuilder::CollectTaskList(_REP_FILTER request) {
  using namespace task_list;
  clear();
  number = request.req_no;
  title = request.title;
  const CTime now = ReportNow();
  // Counting from the start of today keeps the days left the same at whatever hour the report is
  // run.
  const CTime midnight(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
  std::vector<SelectionEntry> selected;
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return;
  for (const SelectionEntry& entry : selected) {
    const C_org& payer = g_Payers.at(static_cast<size_t>(entry.index));
    for (const TaskRecord& task : payer.tasks) {
      if (task.IT != request.t_id || task.YT != static_cast<int16_t>(request.t_year)) continue;
      rows.push_back(TaskRow(payer, task, midnight));
      // Totals count tasks that have the date, not the dates' values: three tasks of which two
      // have DI add 2 to amounts[3]. TI has no total.
      const CTime counted[4] = {task.DS, task.DE, task.DA, task.DI};
      for (int i = 0; i < 4; ++i)
        if (counted[i].GetTime() > 0) amounts[i] += 1.0;
    }
  }
  // The latest completion first; tasks not completed keep their order after them.
  SortReportRowsByFourthAmountDesc(rows);
  count_text = SelectionText(request);
}

void CReportBuilder::WriteTaskList() {
  using namespace task_list;
  const long n = static_cast<long>(rows.size());
  // Tasks start in row 8, so three of them end in row 10. With none, last is 7 and the sheet holds
  // only its headings.
  const long last = n + 7;
  ReportSheet sheet(last, 11);
  WriteSheetStamp(sheet, "Тип задачи:", title, count_text);
  sheet.Text(5, 1, "Количество");
  // Column 4 is skipped because it holds the days left, which have no total.
  const int countColumns[4] = {2, 3, 5, 6};
  for (int i = 0; i < 4; ++i) sheet.Number(6, countColumns[i], amounts[i]);
  sheet.Texts(7, 1, {"ИНН", "Поставлена", "Срок", "До исп.", "Отменена", "Исполнена", "Время", "Примечание",
                     "Предприятие", "Адрес", "Телефон"});
  long line = 8;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    sheet.Text(line, 2, DateText(row.amount[0], false));
    sheet.Text(line, 3, DateText(row.amount[1], true));
    if (row.num[0] == kNoDays)
      sheet.Text(line, 4, "-");
    else
      sheet.Integer(line, 4, row.num[0]);
    sheet.Text(line, 5, DateText(row.amount[2], true));
    sheet.Text(line, 6, DateText(row.amount[3], true));
    // The time depends on the date in amount[3] being set, not on its own value, hence no dash
    // test inside DateText.
    sheet.Text(line, 7, row.amount[3] > kUnset ? DateText(row.amount[4], false, "%H:%M") : CString("-"));
    sheet.Text(line, 8, row.text[6]);
    sheet.Text(line, 9, row.text[1]);
    sheet.Text(line, 10, row.text[2]);
    sheet.Text(line, 11, row.text[3]);
    ++line;
  }
  // The third argument is a number of rows, so each band ends at the last row: with last = 10,
  // five rows from row 6 or four from row 7.
  sheet.Colour(6, 2, last - 5, 1, 35);
  sheet.Colour(6, 4, last - 5, 1, 35);
  sheet.Colour(6, 5, last - 5, 1, 38);
  sheet.Colour(7, 8, last - 6, 1, 36);
  sheet.Colour(5, 1, 1, 7, 37);
  // Comes after the column bands so that the heading row takes one colour throughout.
  sheet.Colour(7, 1, 1, 11, 37);
  sheet.TextFormat(7, 1, last - 6, 1);
  sheet.Show(ReportBookName("Задачи", title));
}
