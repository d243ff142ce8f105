#include "contract_reports/annual_report.h"

#include <algorithm>

#include "contract_reports/contract_base.h"
#include "contract_reports/contract_report_filter.h"
#include "contracts/data/contract_types.h"
#include "office/output_name.h"
#include "office/report_sheet.h"

namespace {

bool InYear(CTime time, int16_t year) { return time.GetTime() != 0 && time.GetYear() == year; }

// 3000 takes every id, -1 none, any other value an equal one.
bool Takes(int32_t chosen, int32_t id) { return chosen != -1 && (chosen == kAllEntries || chosen == id); }

_YEAR_MONTH_SUMS MonthOf(CTime time) {
  _YEAR_MONTH_SUMS sums;
  sums.month = static_cast<int16_t>(time.GetMonth());
  return sums;
}

_YEAR_OTV_GROUP& GroupOf(std::vector<_YEAR_OTV_GROUP>& groups, const _PLATA_REC& line) {
  for (_YEAR_OTV_GROUP& group : groups)
    if (group.iotv == line.iotv) return group;
  _YEAR_OTV_GROUP& group = groups.emplace_back();
  group.otv = line.otv;
  group.iotv = line.iotv;
  return group;
}

int SumColumn(int month) { return 2 * month; }  // B for January
int CountColumn(int month) { return 2 * month + 1; }

const int kColumns = 25;  // A to Y

// The row's label in A and a month figure of each month in its sum column.
template <class Figure>
void WriteSums(ReportSheet& sheet, long row, const char* label, const _YEAR_TYPE_ROW& figures, Figure figure) {
  sheet.Text(row, 1, label);
  for (int month = 1; month <= 12; ++month)
    sheet.Number(row, SumColumn(month), figures.months[static_cast<size_t>(month - 1)].*figure);
}

// The four measure rows below "закрыто актом:" from the row on.
void WritePaidSums(ReportSheet& sheet, long row, const _YEAR_TYPE_ROW& figures) {
  WriteSums(sheet, row, "оплачено всего:", figures, &_YEAR_MONTH_SUMS::opl_all);
  WriteSums(sheet, row + 1, "оплачено нал:", figures, &_YEAR_MONTH_SUMS::opl_nal);
  WriteSums(sheet, row + 2, "оплачено безнал:", figures, &_YEAR_MONTH_SUMS::opl_bn);
  WriteSums(sheet, row + 3, "выставлено безнал:", figures, &_YEAR_MONTH_SUMS::vyst_bn);
}

void WriteCounts(ReportSheet& sheet, long row, const std::array<int32_t, 12>& counts) {
  for (int month = 1; month <= 12; ++month) sheet.Integer(row, CountColumn(month), counts[static_cast<size_t>(month - 1)]);
}

// A person's block from the row on; the row at which the next block begins.
long WriteGroup(ReportSheet& sheet, long row, const _YEAR_OTV_GROUP& group, _YEAR_TYPE_ROW& total,
                _YEAR_TYPE_ROW& counts) {
  _YEAR_TYPE_ROW person;
  group.SumTypeRows(person);
  total.AddAllSums(person);
  sheet.Text(row, 1, group.otv);
  sheet.Colour(row, 1, 1, 1, 24);
  sheet.Colour(row + 1, 1, 1, kColumns, 27);
  WriteSums(sheet, row + 1, "Закрыто актом", person, &_YEAR_MONTH_SUMS::act_sum);
  long h = row + 2;
  for (const _YEAR_TYPE_ROW& type : group.rows) {
    sheet.Colour(h, 1, 1, kColumns, 28);
    sheet.Text(h, 1, type.name);
    WriteCounts(sheet, h, type.cnt);
    for (size_t m = 0; m < 12; ++m) counts.cnt[m] += type.cnt[m];
    WriteSums(sheet, h + 1, "закрыто актом:", type, &_YEAR_MONTH_SUMS::act_sum);
    WritePaidSums(sheet, h + 2, type);
    h += 7;
  }
  return h + 1;
}

// The rows the blocks take: from row 12, two for the person and seven for each type,
// and one more between blocks.
long BlocksEnd(const std::vector<_YEAR_OTV_GROUP>& groups) {
  long row = 12;
  for (const _YEAR_OTV_GROUP& group : groups) row += 3 + 7 * static_cast<long>(group.rows.size());
  return row;
}

}  // namespace

void _YEAR_TYPE_ROW::AddMonthSums(const _YEAR_MONTH_SUMS& sums) {
  if (sums.month < 1 || sums.month > 12) return;
  _YEAR_MONTH_SUMS& to = months[static_cast<size_t>(sums.month - 1)];
  to.opl_all += sums.opl_all;
  to.act_sum += sums.act_sum;
  to.opl_nal += sums.opl_nal;
  to.vyst_bn += sums.vyst_bn;
  to.opl_bn += sums.opl_bn;
}

void _YEAR_TYPE_ROW::CountContract(const _DOG_REC& dog) {
  const int month = dog.data.GetMonth();
  if (month >= 1 && month <= 12) ++cnt[static_cast<size_t>(month - 1)];
}

void _YEAR_TYPE_ROW::AddAllSums(const _YEAR_TYPE_ROW& other) {
  for (size_t m = 0; m < 12; ++m) {
    _YEAR_MONTH_SUMS sums = other.months[m];
    sums.month = static_cast<int16_t>(m + 1);
    AddMonthSums(sums);
  }
}

_YEAR_TYPE_ROW& _YEAR_OTV_GROUP::RowOf(int32_t type) {
  for (_YEAR_TYPE_ROW& row : rows)
    if (row.type == type) return row;
  _YEAR_TYPE_ROW& row = rows.emplace_back();
  row.type = type;
  const int found = FindContractType(type);
  if (found >= 0) row.name = dogovor_type_v[static_cast<size_t>(found)].n;
  return row;
}

void _YEAR_OTV_GROUP::AddPaymentLine(const _PLATA_REC& line, int16_t year) {
  const bool cash = line.bn == 0;
  _YEAR_MONTH_SUMS closing, paidCash, invoice, order;
  if (line.act != 0) {
    const CTime closed = std::max(cash ? line.data : line.data_pp, line.act_data);
    if (InYear(closed, year)) {
      closing = MonthOf(closed);
      closing.act_sum = cash ? line.sum : line.bn_pp != 0 ? line.sum_bn : 0.0;
    }
  }
  if (cash && InYear(line.data, year)) {
    paidCash = MonthOf(line.data);
    paidCash.opl_all = paidCash.opl_nal = line.sum;
  }
  if (!cash && InYear(line.data, year)) {
    invoice = MonthOf(line.data);
    invoice.vyst_bn = line.sum;
  }
  if (!cash && line.bn_pp != 0 && InYear(line.data_pp, year)) {
    order = MonthOf(line.data_pp);
    order.opl_all = order.opl_bn = line.sum_bn;
  }
  _YEAR_TYPE_ROW& row = RowOf(line.d_type);
  for (const _YEAR_MONTH_SUMS* sums : {&paidCash, &invoice, &order, &closing}) row.AddMonthSums(*sums);
}

void _YEAR_OTV_GROUP::AddContract(const _DOG_REC& dog) { RowOf(dog.type).CountContract(dog); }

void _YEAR_OTV_GROUP::SumTypeRows(_YEAR_TYPE_ROW& total) const {
  for (const _YEAR_TYPE_ROW& row : rows) total.AddAllSums(row);
}

std::vector<_YEAR_OTV_GROUP> CollectAnnualGroups(const ContractReportBase& base, int16_t year, int16_t userId,
                                                 int32_t typeId, int32_t subdivision) {
  std::vector<_YEAR_OTV_GROUP> groups;
  for (const _DOG_REC& dog : base.dog_v) {
    if (subdivision != -1 && dog.pc != subdivision) continue;
    if (!Takes(typeId, dog.type)) continue;
    for (const _PLATA_REC& line : dog.plata_v) {
      if (!Takes(userId, line.iotv)) continue;
      if (!InYear(line.data, year) && !InYear(line.data_pp, year) && !InYear(line.act_data, year)) continue;
      GroupOf(groups, line).AddPaymentLine(line, year);
    }
  }
  for (const _DOG_REC& dog : base.dog_v) {
    if (!InYear(dog.data, year)) continue;
    for (_YEAR_OTV_GROUP& group : groups)
      if (group.iotv == dog.iotv) {
        group.AddContract(dog);
        break;
      }
  }
  return groups;
}

void MakeAnnualReport(const ContractReportBase& base, int16_t year, int16_t userId, int32_t typeId,
                      int32_t subdivision) {
  if (SaidNoContractSelected(base, {CTime(), CTime(), userId, typeId, subdivision})) return;
  const std::vector<_YEAR_OTV_GROUP> groups = CollectAnnualGroups(base, year, userId, typeId, subdivision);
  const long end = BlocksEnd(groups);
  ReportSheet sheet(end, kColumns);
  for (int month = 1; month <= 12; ++month) sheet.MoneyColumns(SumColumn(month));
  CString title;
  title.Format("Отчетный год: %d", static_cast<int>(year));
  sheet.Text(1, 1, title);
  sheet.Text(2, 1, "Месяц:");
  for (int month = 1; month <= 12; ++month) {
    sheet.Text(2, SumColumn(month), CString(std::to_string(month)));
    sheet.Text(3, SumColumn(month), "сумма");
    sheet.Text(3, CountColumn(month), "шт.");
  }
  _YEAR_TYPE_ROW total, counts;
  long row = 12;
  for (const _YEAR_OTV_GROUP& group : groups) row = WriteGroup(sheet, row, group, total, counts);
  for (int month = 1; month <= 11; month += 2) sheet.Colour(2, SumColumn(month), end - 1, 2, 40);
  sheet.Colour(4, 1, 1, 1, 24);
  sheet.Colour(5, 1, 1, kColumns - 1, 27);
  sheet.Text(4, 1, "Всего договоров:");
  WriteCounts(sheet, 4, counts.cnt);
  WriteSums(sheet, 5, "закрыто актом:", total, &_YEAR_MONTH_SUMS::act_sum);
  WritePaidSums(sheet, 6, total);
  sheet.Show(OutputName("Годовой отчет по договорам", "", "", CTime::GetCurrentTime()));
}
