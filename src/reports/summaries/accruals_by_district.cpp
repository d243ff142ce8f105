// Report 517: the declaration charges of the enterprises over a range of periods, summed
// per district of the own region (the first five characters of a charge line's OKTMO).

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "calc/declaration/decl_calc.h"
#include "common/number_format.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "payments/settlement/declaration_scope.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "reports/sheet_header.h"
#include "reports/summaries/register_keys.h"
#include "reports/summary_frame.h"

namespace accruals_by_district {

// Adds the charge lines of one calculated declaration to the rows of their districts;
// a district outside the own region, or not found, is dropped.
class DistrictRows {
 public:
  explicit DistrictRows(std::vector<ReportRow>& rows) : rows_(rows) {}
  void Add(const _DECL_CALC& decl) {
    for (const _DECL_OBJ_CALC& item : decl.items)
      for (const _ACCRUAL_REC& line : item.charges) Add(line.M.Left(5), line.total);
  }

 private:
  void Add(const CString& code, double amount) {
    const auto known = index_.find(code.GetString());
    if (known != index_.end()) {
      rows_[known->second].amount[0] += amount;
      return;
    }
    const _OKTMO_REC place = OKTMO_SPR.FindMunicipality(code, true);
    if (place.subj == 0 || place.subj != static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg)) return;
    index_.emplace(code.GetString(), rows_.size());
    ReportRow row;
    row.text[5] = code;
    row.text[1] = place.raion_N;
    row.amount[0] = amount;
    rows_.push_back(row);
  }

  std::vector<ReportRow>& rows_;
  std::unordered_map<std::string, size_t> index_;
};

bool LessByDistrictCode(const ReportRow& a, const ReportRow& b) {
  return std::atoi(a.text[5].GetString()) < std::atoi(b.text[5].GetString());
}

void SortByDistrictCode(std::vector<ReportRow>& rows) { std::sort(rows.begin(), rows.end(), LessByDistrictCode); }

}  // namespace accruals_by_district

void CReportBuilder::Fill_Rep_517(_REP_FILTER request) {
  using namespace accruals_by_district;
  StartCollector(*this, request);
  PeriodRange periods;
  periods.BuildPeriodList(static_cast<int16_t>(request.year), static_cast<int16_t>(request.kv),
                          static_cast<int16_t>(request.year2), static_cast<int16_t>(request.kv2));
  counters[0] = static_cast<int32_t>(periods.periods.size());
  // Charges by the OKTMO codes of the objects; the previous switch comes back on every exit.
  const SplitByKbkScope byOktmo(1);
  DistrictRows districts(rows);
  const YearQuarterSet listed = PeriodsToRead(periods);
  ForEachEnterpriseLoaded(RequestOrRegisterKeys(request), &listed, [&](const CString& inn, std::vector<EnterpriseData>& sites) {
    for (const PeriodKey& key : periods.periods) {
      for (EnterpriseData& site : sites) {
        const int32_t found = site.find_OTP(key.year, key.quarter, 0xFFFF);
        if (found < 0 || !CountsInYear(site, periods, key)) continue;
        PeriodData& period = site.OTP_v.at(static_cast<size_t>(found));
        RecalcForReport(site, period);
        site.INN = inn;
        _DECL_CALC decl;
        decl.CalcDeclaration(site, static_cast<uint16_t>(period.Y), static_cast<uint16_t>(period.K), period.N, 0,
                             false);
        decl.calc_charges(false);
        districts.Add(decl);
      }
    }
    return true;
  }, &unread_files);
}

void CReportBuilder::Make_Rep_517() {
  if (!HasRowsToWrite(*this)) return;
  accruals_by_district::SortByDistrictCode(rows);
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 8, 12);
  sheet.MoneyColumns(3);
  // The total adds the amounts as the rows show them.
  double total = 0;
  for (const ReportRow& row : rows) total += Round2(row.amount[0]);
  sheet.Text(1, 1, "СВОДНЫЙ ОТЧЕТ:");
  sheet.Text(1, 3, "Начисления по районам, руб.");
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, title);
  sheet.Number(7, 3, total);
  sheet.Texts(8, 1, {"ОКТМО", "Район", "Сумма"});
  long line = 9;
  for (const ReportRow& row : rows) {
    sheet.Text(line, 1, row.text[5]);
    sheet.Text(line, 2, row.text[1]);
    sheet.Number(line, 3, row.amount[0]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 3, 37);
  sheet.Show(ReportBookName("Начисление по районам", title));
}
