// Report 537: the water discharges of the selected sites' periods, pollutant by
// pollutant, each period's first row with its object's code, name, location, INN,
// economic activity and category, the period's total and one source.

#include <vector>

#include "model/enterprise_data.h"
#include "model/enterprise_register.h"
#include "office/report_sheet.h"
#include "payments/c_org.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace discharges_by_activity {

// A key padded with two zeros shows the INN of ten digits; any other key all its digits.
CString InnText(const CString& key) {
  return key.GetLength() == 12 && key.Left(2) == "00" ? key.Right(10) : key;
}

bool HasDischarges(const PeriodData& period) { return !period.VD.rows.empty() || !period.LV.rows.empty(); }

// The rows of a recalculated period.
void AddPeriodRows(std::vector<ReportRow>& rows, const EnterpriseData& site, const CString& activity,
                   const PeriodData& period) {
  if (period.VD.rows.empty()) return;
  double total = 0;
  for (const DischargeRow& d : period.VD.rows) total += d.M;
  bool first = true;
  for (const DischargeRow& d : period.VD.rows) {
    ReportRow row;
    row.text[3] = d.ref_name;
    row.amount[1] = d.M;
    if (first) {
      row.text[0] = InnText(site.INN);
      row.text[1] = site.N;
      row.text[2] = site.A;
      row.text[4] = activity;
      row.text[6] = site.KO;
      row.num[0] = period.KT;
      row.num[6] = 1;
      row.amount[0] = total;
      row.amount[2] = 1.0;
      first = false;
    }
    rows.push_back(std::move(row));
  }
}

}  // namespace discharges_by_activity

void CReportBuilder::Fill_Rep_537(_REP_FILTER request) {
  using namespace discharges_by_activity;
  StartCollector(*this, request);
  // Each site's periods recalculated, and its payer's activity read, on the walk's threads.
  std::vector<CString> activities(g_EnterpriseRegister.size());
  CollectWithProgress(*this, request, [&](BulkProgress& progress) {
    WalkSelectedSitesPrepared(
        *this, request,
        [&](size_t at, EnterpriseData& site, const PeriodRange& periods) {
          C_org payer;
          payer.LoadStoredFields(site.INN);
          activities[at] = payer.OKVED2014;
          ForEachListedPeriod(
              site, periods, [&](PeriodData& period) { if (HasDischarges(period)) RecalcForReport(site, period); },
              ListedPeriods::EveryQuarter);
        },
        [&](size_t at, EnterpriseData& site, const PeriodRange& periods) {
          const CString activity = std::move(activities[at]);
          // One row per period's discharge: every period of the range is listed.
          ForEachListedPeriod(
              site, periods,
              [&](PeriodData& period) {
                if (HasDischarges(period)) AddPeriodRows(rows, site, activity, period);
              },
              ListedPeriods::EveryQuarter);
        },
        &progress);
  });
}

void CReportBuilder::Make_Rep_537() {
  if (!HasRowsToWrite(*this)) return;
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 8, 12);
  WriteSummaryTitle(sheet, "Раздел СБРОСЫ, по ОКВЭД.", *this);
  sheet.Texts(6, 1, {"Код объекта НВОС", "Наименование объекта", "Местонахождение объекта", "ИНН", "ОКВЭД",
                     "Категория Объекта НВОС", "Кол-во источ-ников сбросов", "Суммарный сброс, т/год",
                     "Перечень сбрасываемых ЗВ", "Масса каждого сброшенного ЗВ, т/год", "Аварийные случаи",
                     "Приченен вред компоненту ОС / сумма тыс.руб"});
  for (long k = 0; k < n; ++k) {
    const ReportRow& row = rows.at(static_cast<size_t>(k));
    const long at = 7 + k;
    if (row.num[6] != 0) {
      const CString texts[] = {row.text[6], row.text[1], row.text[2], row.text[0], row.text[4]};
      for (int i = 0; i < 5; ++i) sheet.Text(at, 1 + i, texts[i]);
      sheet.Integer(at, 6, row.num[0]);
      sheet.Number(at, 7, row.amount[2]);
      sheet.Number(at, 8, row.amount[0]);
      sheet.Colour(at, 1, 1, 8, 15);
    }
    sheet.Text(at, 9, row.text[3]);
    sheet.Number(at, 10, row.amount[1]);
  }
  sheet.Colour(6, 1, 1, 12, 37);
  sheet.TextFormat(7, 4, n + 1, 1);
  sheet.TextFormat(7, 1, n + 1, 1);
  sheet.Show(ReportBookName("Раздел СБРОСЫ, по ОКВЭД", title));
}
