// Report 523: the masses and charges of the four kinds of impact by the objects'
// economic activity (the first OKVED code of the payer), one sheet per kind.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "model/enterprise_data.h"
#include "office/report_sheet.h"
#include "payments/c_org.h"
#include "payments/list_sorts.h"
#include "payments/report_builder.h"
#include "refbooks/classifiers.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace {

enum Kind { kStationary = 1, kMobile = 2, kDischarge = 3, kWaste = 4 };

// The OKVED code and name of an INN's payer: "-" and "-" without a payer file or code.
using Activity = std::pair<CString, CString>;

Activity ActivityOf(const CString& inn) {
  Activity activity{"-", "-"};
  C_org payer;
  if (payer.Load(inn)) {
    std::vector<OkvedItem> codes;
    TextToList(payer.OKVED2014, codes);
    if (!codes.empty()) activity = {codes.front().i, codes.front().n};
  }
  activity.first.Replace(",", ".");
  return activity;
}

ReportRow KindRow(int kind, const Activity& activity) {
  ReportRow row;
  row.num[0] = kind;
  row.text[6] = activity.first;
  row.text[4] = activity.second;
  return row;
}

// The masses and charges of a stationary or discharge row: in the permitted values, in
// the temporary ones and above the limit.
template <typename Row>
void EmissionAmounts(ReportRow& out, const Row& row, double total) {
  const double values[8] = {row.M,        row.mass_norm, row.mass_temp, row.mass_over,
                            total,        row.pay_norm,  row.pay_temp,  row.pay_over};
  for (int i = 0; i < 8; ++i) out.amount[i] = values[i];
}

std::string KeyOf(const ReportRow& row) { return row.text[6].str() + '\0' + std::to_string(row.num[0]); }

// Adds the kind's amounts into the object's row of the code and kind, or appends it.
void PutObjectRow(KeyedRows& rows, const ReportRow& row) {
  const std::string key = KeyOf(row);
  ReportRow* held = rows.Find(key);
  if (!held) {
    rows.Append(key, row);
    return;
  }
  for (int i = 0; i < 8; ++i) held->amount[i] += row.amount[i];
}

void CollectObject(const PeriodData& period, const Activity& activity, KeyedRows& rows) {
  for (const StationaryEmissionRow& r : period.ST.rows) {
    ReportRow row = KindRow(kStationary, activity);
    EmissionAmounts(row, r, r.pay_norm + r.pay_temp + r.pay_over);
    PutObjectRow(rows, row);
  }
  for (const MobileSourceRow& r : period.PRB.rows) {
    ReportRow row = KindRow(kMobile, activity);
    row.amount[0] = r.M;
    row.amount[4] = r.amount;
    PutObjectRow(rows, row);
  }
  for (const DischargeBlock* block : {&period.VD, &period.LV})
    for (const DischargeRow& r : block->rows) {
      ReportRow row = KindRow(kDischarge, activity);
      EmissionAmounts(row, r, r.amount(2));
      PutObjectRow(rows, row);
    }
  for (const WasteRow& r : period.OT.rows) {
    ReportRow row = KindRow(kWaste, activity);
    row.amount[1] = r.mass_lim1 + r.mass_lim2;
    row.amount[2] = r.mass_over;
    row.amount[0] = row.amount[1] + row.amount[2];
    row.amount[3] = r.OS + r.OP;
    row.amount[4] = r.amount(false);
    row.amount[5] = r.pay_lim1 + r.pay_lim2;
    row.amount[6] = r.pay_over;
    PutObjectRow(rows, row);
  }
}

// What one sheet shows: its name, titles, headings and the amounts of its columns from D.
struct KindSheet {
  int kind;
  const char* name;
  const char* title;
  const char* section;
  int massColumn;  // the column of "Масса" in row 7
  const char* massHeading;
  int chargeColumn;  // of "Начислено, руб.", 0 none
  std::vector<const char*> headings;  // from D
  std::vector<int> amounts;           // amount index (from 0) of each column from D
  int bandFrom1, bandTo1, bandFrom2, bandTo2;  // the 35 bands; 0 none
};

const KindSheet kSheets[] = {
    {kStationary, "Стационарные", "НВОС по ОКВЭД:", "Раздел СТАЦИОНАРНЫЕ", 4, "Масса, Т", 8,
     {"Всего", "ПДВ", "ВСВ", "Сверх лим.", "Всего", "ПДВ", "ВСВ", "Сверх лим."}, {0, 1, 2, 3, 4, 5, 6, 7}, 5, 7, 9, 11},
    {kMobile, "Передвижные", "СВОДНЫЙ ОТЧЕТ:", "Раздел ПЕРЕДВИЖНЫЕ", 4, "Масса", 5, {"Всего", "Всего"}, {0, 4}, 0, 0,
     0, 0},
    {kDischarge, "Сбросы", "СВОДНЫЙ ОТЧЕТ:", "Раздел СБРОСЫ", 4, "Масса, Т", 8,
     {"Всего", "НДС", "ВСС", "Сверх лим.", "Всего", "НДС", "ВСС", "Сверх лим."}, {0, 1, 2, 3, 4, 5, 6, 7}, 5, 7, 9, 11},
    {kWaste, "Отходы", "СВОДНЫЙ ОТЧЕТ:", "Раздел ОТХОДЫ", 5, "Масса, Т", 8,
     {"Образовано, т", "Размещено", "Лимит", "Сверх лим.", "Всего", "Лимит", "Сверх лим."}, {3, 0, 1, 2, 4, 5, 6}, 6,
     7, 9, 10},
};

void FillSheet(ReportSheet& sheet, const KindSheet& kind, const CReportBuilder& b) {
  std::vector<ReportRow> rows;
  for (const ReportRow& row : b.rows)
    if (row.num[0] == kind.kind) rows.push_back(row);
  SortReportRowsByOkvedNumber(rows);
  const long n = static_cast<long>(rows.size()) + 8;
  const int columns = 3 + static_cast<int>(kind.headings.size());
  sheet.Name(kind.name);
  sheet.MoneyColumns(kind.chargeColumn, columns - kind.chargeColumn + 1);
  sheet.Text(1, 1, kind.title);
  sheet.Text(1, 3, kind.section);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, b.title);
  sheet.Text(7, kind.massColumn, kind.massHeading);
  sheet.Text(7, kind.chargeColumn, "Начислено, руб.");
  sheet.Texts(8, 1, {"ОКВЭД", "Наименование", "Объектов"});
  for (size_t c = 0; c < kind.headings.size(); ++c) sheet.Text(8, 4 + static_cast<int>(c), kind.headings[c]);
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, row.text[6]);
    sheet.Text(line, 2, row.text[4]);
    sheet.Integer(line, 3, row.num[1]);
    for (size_t c = 0; c < kind.amounts.size(); ++c)
      sheet.Number(line, 4 + static_cast<int>(c), row.amount[kind.amounts[c]]);
    ++line;
  }
  if (kind.bandFrom1 != 0) {
    // The bands run from row 9 to the last row, or to row 8 on a sheet without rows.
    const long bandRows = n > 8 ? n - 8 : 2;
    const long bandRow = n > 8 ? 9 : 8;
    for (int column : {kind.massColumn, kind.chargeColumn}) sheet.Colour(7, column, n - 6, 1, 36);
    sheet.Colour(bandRow, kind.bandFrom1, bandRows, kind.bandTo1 - kind.bandFrom1 + 1, 35);
    sheet.Colour(bandRow, kind.bandFrom2, bandRows, kind.bandTo2 - kind.bandFrom2 + 1, 35);
  }
  sheet.Colour(8, 1, 1, columns, 37);
  sheet.TextFormat(1, 1, n, 1);
}

}  // namespace

void CReportBuilder::_523_Fill_Rep_Data(_REP_FILTER request) {
  StartCollector(*this, request);
  KeyedRows merged(rows);
  std::map<std::string, Activity> activities;  // each payer file read once a run
  WalkSelectedSites(*this, request, [&](EnterpriseData& site, const PeriodRange& periods) {
    auto found = activities.find(site.INN.str());
    if (found == activities.end()) found = activities.emplace(site.INN.str(), ActivityOf(site.INN)).first;
    const Activity& activity = found->second;
    std::vector<ReportRow> objectRows;
    KeyedRows object(objectRows);
    ForEachListedPeriod(site, periods, [&](PeriodData& period) {
      RecalcForReport(site, period);
      CollectObject(period, activity, object);
    });
    for (ReportRow& row : objectRows) {
      const std::string key = KeyOf(row);
      ReportRow* held = merged.Find(key);
      if (!held) {
        row.num[1] = 1;
        merged.Append(key, row);
        continue;
      }
      for (int i = 0; i < 8; ++i) held->amount[i] += row.amount[i];
      ++held->num[1];
    }
  });
}

void CReportBuilder::_523_Make_Rep() {
  if (!HasRowsToWrite(*this)) return;
  if (!ReportSheet::Holds(static_cast<long>(rows.size()) + 8)) return;
  ReportSheet* sheets[4];
  std::vector<std::unique_ptr<ReportSheet>> owned;
  for (int k = 0; k < 4; ++k) {
    long count = 0;
    for (const ReportRow& row : rows) count += row.num[0] == kSheets[k].kind;
    owned.push_back(std::make_unique<ReportSheet>(count + 8, 3 + static_cast<int>(kSheets[k].headings.size())));
    sheets[k] = owned.back().get();
    FillSheet(*sheets[k], kSheets[k], *this);
  }
  ReportSheet::ShowSheets({sheets[0], sheets[1], sheets[2], sheets[3]}, ReportBookName("НВОС по ОКВЭД", title));
}
