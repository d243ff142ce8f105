// Reports 508 and 509: the sites whose waste of hazard class 4 and above was placed in
// one district in the request's period (the landfill's district where the row names a
// known landfill, else the site's own), with the mass left to place per site.

#include "common/codes.h"
#include "model/enterprise_data.h"
#include "model/enterprise_register.h"
#include "office/report_sheet.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"

namespace waste_placed {

// The district of a waste row: the first five characters of its landfill's OKTMO code,
// or of the site's when the row names no landfill the reference knows.
CString DistrictOf(const EnterpriseData& site, const WasteRow& r) {
  if (r.PI != 0) {
    const _WSO_REC landfill = FindPolyhonR(static_cast<uint16_t>(site.S), r.PI);
    if (landfill.found == 2) return landfill.M.Left(5);
  }
  return site.M.Left(5);
}

// What of the row's generated and received waste is left after its use, handing over
// and placement; only a positive remainder counts.
double Remainder(const WasteRow& r) {
  const double rest = (r.OS + r.OP) - (r.S_I + r.S_O + r.P_I + r.P_O + r.P_H + r.P_Z + r.H3Y);
  return rest > 0 ? rest : 0;
}

void Collect(CReportBuilder& b, const _REP_FILTER& request) {
  StartCollector(b, request);
  bool told = false;
  WalkSelectedSites(b, request, [&](EnterpriseData& site, const PeriodRange&) {
    const int32_t found = site.find_OTP(static_cast<int16_t>(request.year), static_cast<int16_t>(request.kv), 0xFFFF);
    if (found < 0) {
      // Every site lacks the period when the request names none: one box, not one a site.
      if (!told) AfxMessageBox("ПОЧЕМУ?|!!!!!11111", MB_OK);
      told = true;
      return;
    }
    ReportRow row;
    row.text[0] = site.INN;
    row.text[1] = site.N;
    row.text[2] = site.A;
    for (const WasteRow& r : site.OTP_v.at(static_cast<size_t>(found)).OT.rows) {
      if (r.O < 4 || DistrictOf(site, r) != request.raion) continue;
      row.amount[0] += Remainder(r);
    }
    if (row.amount[0] == 0) return;
    b.rows.push_back(row);
    b.amounts[0] += row.amount[0];
  });
  b.count_text.Format("%d из %d", static_cast<int>(b.rows.size()), static_cast<int>(RegisterFileCount()));
  const _OKTMO_REC district = OKTMO_SPR.FindRaionRec(request.raion);
  if (district._stat == 0)
    b.filter_text.Format("Ошибка в ОКТМО: %s", request.raion.GetString());
  else
    b.filter_text.Format("%s. %s", request.raion.GetString(), district.raion_N.GetString());
}

void Write(CReportBuilder& b) {
  if (!HasRowsToWrite(b)) return;
  const long n = static_cast<long>(b.rows.size());
  ReportSheet sheet(n + 8, 4);
  sheet.Text(1, 1, "РАЗМЕЩЕНО в районе:");
  sheet.Text(1, 4, b.filter_text);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, ReportDateText());
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, b.title);
  sheet.Text(4, 1, "Объекты:");
  sheet.Text(4, 3, b.count_text);
  sheet.Text(5, 1, "Всего, т.:");
  sheet.Number(5, 3, b.amounts[0]);
  sheet.Texts(8, 1, {"ИНН", "Объект", "Адрес", "Масса, т"});
  long line = 9;
  for (const ReportRow& row : b.rows) {
    sheet.Text(line, 1, ShownInn(row.text[0]));
    sheet.Text(line, 2, row.text[1]);
    sheet.Text(line, 3, row.text[2]);
    sheet.Number(line, 4, row.amount[0]);
    ++line;
  }
  sheet.Colour(8, 1, 1, 11, 37);
  sheet.TextFormat(9, 1, n, 1);
  sheet.Show(ReportBookName("Размещено отходов в районе", b.filter_text + ", " + b.title));
}

}  // namespace waste_placed

void CReportBuilder::CollectWastePlaced508(_REP_FILTER request) { waste_placed::Collect(*this, request); }
void CReportBuilder::CollectWastePlaced509(_REP_FILTER request) { waste_placed::Collect(*this, request); }
void CReportBuilder::WriteWastePlaced508() { waste_placed::Write(*this); }
void CReportBuilder::WriteWastePlaced509() { waste_placed::Write(*this); }
