/*
 * Turns the waste rows of a site's data file into report rows. The caller picks the periods with
 * WasteReportPeriods and passes them with a builder to AddSiteWasteRows, site by site. That
 * function reads the file into a local object, recalculates each period found and converts its
 * rows. Unless the report is detailed, rows merge into what the builder already holds, so totals
 * run across periods and sites.
 */
#include "sites/site_waste_report.h"

#include "calc/period_recalc.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "model/enterprise_file.h"
#include "refbooks/waste_catalog.h"

namespace site_waste_report {

ReportRow RowOf(const WasteRow& waste) {
  ReportRow row;
  row.text[0] = waste.F4.IsEmpty() ? waste.F : waste.F4;
  row.text[1] = WasteReportName(waste);
  // Classes above 5 are counted as 5, so a row with O = 7 merges with class 5 rows of the same
  // code.
  row.num[0] = waste.O > 5 ? 5 : waste.O;
  // The order here is the amount[] index that the header lists. LR has to stay at position 10,
  // which kWasteReportLimit names, and the two limit payments share position 11.
  const double amounts[kWasteReportAmounts] = {
      waste.OS,  waste.OP,  waste.S_I, waste.S_O, waste.S_Z, waste.mass_store,         waste.P_I,
      waste.P_O, waste.P_Z, waste.P_H, waste.LR,  waste.pay_lim1 + waste.pay_lim2, waste.pay_over};
  for (int k = 0; k < kWasteReportAmounts; ++k) row.amount[k] = amounts[k];
  return row;
}

// Adds the row into the builder's row of the same code and class, or appends it.
void MergeRow(CReportBuilder& builder, const ReportRow& row) {
  // A linear search by code and class. The first row's name is kept and the amounts are added: 1.5
  // held and 2.0 new give 3.5.
  for (ReportRow& held : builder.rows) {
    if (held.text[0] != row.text[0] || held.num[0] != row.num[0]) continue;
    for (int k = 0; k < kWasteReportAmounts; ++k) held.amount[k] += row.amount[k];
    return;
  }
  builder.rows.push_back(row);
}

}  // namespace site_waste_report

PeriodRange WasteReportPeriods(int16_t year, int16_t quarter, bool byQuarter) {
  PeriodRange range;
  // The quarter argument is ignored in this branch.
  if (!byQuarter) {
    range.BuildPeriodList(year, 1, year, 4);
  } else if (quarter == 5) {
    // The list builder takes quarters only; the whole year is listed by itself.
    range.firstYear = range.lastYear = year;
    // The bounds stop at quarter 4 while the listed key carries 5, the value AddSiteWasteRows
    // passes to find_OTP.
    range.firstQuarter = range.lastQuarter = 4;
    range.AddPeriod({year, 5});
  } else {
    range.BuildPeriodList(year, quarter, year, quarter);
  }
  return range;
}

CString WasteReportTitle(int16_t year, int16_t quarter, bool byQuarter, int32_t siteNumber) {
  CString title;
  if (byQuarter)
    title.Format("Движение отходов за %d год, %d квартал", year, quarter);
  else
    title.Format("Движение отходов за %d год", year);
  // Number 7 for the year 2023 gives "Объект № 7. Движение отходов за 2023 год".
  if (siteNumber == 0) return title;
  CString site;
  site.Format("Объект № %ld. ", static_cast<long>(siteNumber));
  return site + title;
}

CString WasteReportName(const WasteRow& row) {
  if (!row.SN.IsEmpty()) return row.SN;
  const bool byOldCode = row.F4.IsEmpty();
  const _FKKO_REC found = FindFkko(byOldCode ? row.F : row.F4, row.O);
  // Stars are for names found through F4 with of_L from 1 to 3: of_L = 2 gives "**name**". A row
  // without F4 gets the plain text.
  if (!byOldCode || found.fkko_i < 0 || found.of_L < 1 || found.of_L > 3) return found.find_text;
  const CString stars('*', found.of_L);
  return stars + found.find_text + stars;
}

void AddSiteWasteRows(const EnterpriseData& site, const PeriodRange& periods, bool detailed,
                      CReportBuilder& builder) {
  // The INN and the number become part of the file path below, so both are checked before the name
  // is built.
  if (!IsSafePathKey(site.INN) || !IsSafeSiteNumber(site.___I)) return;
  EnterpriseFile file;
  if (!file.ReadEnterpriseXml(_base_patch + MakeNumberedXmlName(site.INN, site.___I), false)) return;
  EnterpriseData& copy = file.OBJ;
  for (const PeriodKey& key : periods.periods) {
    const int32_t index = copy.find_OTP(key.year, key.quarter, 0xFFFF);
    // A site without this period adds nothing for it, and the remaining periods are still read.
    if (index < 0) continue;
    PeriodData& period = copy.OTP_v[index];
    // Must come before the rows are read, because RowOf copies the amounts as they stand. M and S
    // come from the listed site, not from the file just loaded.
    RecalcPeriod(period, site.M, site.S);
    for (const WasteRow& waste : period.OT.rows) {
      ReportRow row = site_waste_report::RowOf(waste);
      if (!detailed) {
        site_waste_report::MergeRow(builder, row);
        continue;
      }
      // Set on detailed rows alone, since a merged row may stand for several sites.
      row.text[2] = site.M;
      row.text[3] = site.A;
      builder.rows.push_back(row);
    }
  }
}
