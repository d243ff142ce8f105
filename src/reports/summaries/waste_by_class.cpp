// Report 530: the movement of the wastes of one hazard class over the selected sites
// and the request's periods, one row per INN and waste code, largest circulation first.

#include "reports/summaries/waste_by_class.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/list_sorts.h"
#include "payments/report_builder.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"
#include "refbooks/waste_catalog.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace {

// Exactly 65000 rows are still written; one more and _530_Make_Rep shows a message and makes no
// sheet.
const size_t kMaxRows = 65000;

// The row's key written over the last one, so that its room is made once.
void WriteKey(const ReportRow& row, std::string& key) {
  // The zero characters keep the parts apart: without them INN "12" with code "3" would give the
  // same key as INN "1" with code "23".
  key.assign(row.text[0].str());
  key += '\0';
  key += row.text[3].str();
  key += '\0';
  char hazard[16];
  // to_chars writes no terminating zero, so the end of the digits is taken from the pointer it
  // returns.
  key.append(hazard, std::to_chars(hazard, hazard + sizeof hazard, row.num[0]).ptr);
}

// Returns a reference into the row, valid only as long as the row itself.
const CString& CodeOf(const WasteRow& w) { return w.F4.IsEmpty() ? w.F : w.F4; }

ReportRow WorkRow(const EnterpriseData& site, const WasteRow& w) {
  ReportRow row;
  row.text[0] = site.INN;
  row.text[1] = site.N;
  // The catalogue's code goes into the key, so spellings that lead to one entry share a row. The
  // class comes from the data row instead.
  row.text[3] = FindFkko(CodeOf(w), 0).find_code;
  row.num[0] = w.O;
  row.amount[0] = w.OS;
  row.amount[1] = w.OP;
  row.amount[2] = w.mass_lim1 + w.mass_lim2;
  row.amount[3] = w.P_H + w.P_Z;
  row.amount[4] = w.S_I + w.S_O;
  row.amount[5] = w.P_I + w.P_O;
  row.amount[6] = w.pay_lim1 + w.pay_lim2;
  row.amount[7] = w.pay_over;
  // Generated plus received, the circulation by which Add decides whether a new key gets a row.
  row.amount[9] = row.amount[0] + row.amount[1];
  return row;
}

}  // namespace

void WasteClassRows::Add(const ReportRow& work) {
  WriteKey(work, key_);
  const auto [at, isNew] = index_.try_emplace(key_);
  Sums& sums = at->second;
  if (isNew) {
    // The entry was made by the lookup, so a refused key has to be erased again. Its other amounts
    // are lost with it: a first work row with circulation 0 and 5 t placed leaves nothing, while
    // the same row after one with 10 t is added in full.
    if (!(work.amount[9] > 0)) {
      index_.erase(at);
      return;
    }
    sums.inn = work.text[0];
    sums.name = work.text[1];
    sums.code = work.text[3];
    sums.hazard = work.num[0];
    std::copy(work.amount, work.amount + kAmounts, sums.amount);
    // Only kept entries reach this list, so the erase above never leaves a dangling pointer in it.
    order_.push_back(&sums);
    return;
  }
  if (sums.name.IsEmpty()) sums.name = work.text[1];
  for (int i = 0; i < kAmounts; ++i) sums.amount[i] += work.amount[i];
}

// Appends without clearing, so a second call would write every row twice.
void WasteClassRows::WriteRows() const {
  rows_.reserve(rows_.size() + order_.size());
  // Needs the reserve before it: the range passed is the still unused room behind the existing
  // rows, and the loop then fills it without reallocating.
  PreferLargePages(rows_.data() + rows_.size(), (rows_.capacity() - rows_.size()) * sizeof(ReportRow));
  for (const Sums* sums : order_) {
    ReportRow& row = rows_.emplace_back();
    row.text[0] = sums->inn;
    row.text[1] = sums->name;
    row.text[3] = sums->code;
    row.num[0] = sums->hazard;
    std::copy(sums->amount, sums->amount + kAmounts, row.amount);
  }
}

void CReportBuilder::_530_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  // Both sides are compared as 16 unsigned bits, so a class of -1 is 65535 on each and matches.
  // The title casts back to signed and shows -1.
  const uint16_t hazard = request.w_class;
  WasteClassRows merged(rows);
  const size_t selected = WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      if (period.OT.rows.empty()) return;
      RecalcForReport(site, period);
      for (const WasteRow& w : period.OT.rows)
        if (static_cast<uint16_t>(w.O) == hazard) merged.Add(WorkRow(site, w));
    });
  });
  // Has to follow the whole walk, since until then the sums exist only inside merged.
  merged.WriteRows();
  if (selected == 0) return;
  filter_text.Format("Движение отходов %ld класса опасности", static_cast<long>(static_cast<int16_t>(hazard)));
}

void CReportBuilder::_530_Make_Rep() {
  if (!HasRowsToWrite(*this)) return;
  if (rows.size() > kMaxRows) {
    AfxMessageBox("Количество строк отчета превысит 65000! \n\nВывод данных в Excel невозможно.\n\n "
                  "Сократите диапазон обрабатываемых данных.");
    return;
  }
  SortReportRowsByAmountDesc(rows);
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 8, 15);
  sheet.MoneyColumns(11, 3);
  sheet.Text(1, 1, "ОТЧЕТ 530:");
  sheet.Text(1, 3, filter_text);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, title);
  sheet.Text(7, 4, "Отходов в обращении, т");
  sheet.Text(7, 7, "Движение отходов, т");
  sheet.Text(7, 11, "Начислено, руб");
  sheet.Texts(8, 1, {"ФККО", "Кл. оп.", "Наименование", "Всего", "Образовалось, т", "Поступило", "Размещено",
                     "Передано право на размещение", "Использовано самостоятельно", "Передано для использования",
                     "Всего", "Лимит", "Сверх лимит", "ИНН", "Название"});
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, row.text[3]);
    sheet.Integer(line, 2, row.num[0]);
    // The sums keep no waste name, so it is looked up again by the code.
    sheet.Text(line, 3, FindFkko(row.text[3], 0).find_text);
    sheet.Number(line, 4, row.amount[9]);
    // Columns 5 to 10 take amounts 0 to 5 in order; the total charge in column 11 is summed here
    // from the two parts shown after it.
    for (int k = 0; k < 6; ++k) sheet.Number(line, 5 + k, row.amount[k]);
    sheet.Number(line, 11, row.amount[6] + row.amount[7]);
    sheet.Number(line, 12, row.amount[6]);
    sheet.Number(line, 13, row.amount[7]);
    sheet.Text(line, 14, ShownInn(row.text[0]));
    sheet.Text(line, 15, row.text[1]);
    ++line;
  }
  // The bands of the three totals run from row 7 to the last line; the heading row is painted
  // after them and keeps its own colour.
  for (int column : {4, 7, 11}) sheet.Colour(7, column, n + 2, 1, 36);
  sheet.Colour(8, 1, 1, 15, 37);
  sheet.TextFormat(9, 1, n, 1);
  sheet.TextFormat(9, 14, n, 1);
  sheet.Show(ReportBookName(filter_text, title));
}
