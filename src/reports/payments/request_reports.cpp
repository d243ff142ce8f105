// The treasury-request payments of all payers: counted by state for the payment
// documents window (14), listed as a workbook (15), and one year's payments summed per
// OKTMO code and quarter for the revenue plan window (17). Nothing is changed.

#include <unordered_map>

#include "common/number_format.h"
#include "common/period_dates.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/oktmo_spr.h"
#include "reports/sheet_header.h"

namespace request_reports {

void Begin(CReportBuilder& b, const _REP_FILTER& request) {
  b.clear();
  b.number = request.req_no;
  b.title = request.title;
}

bool RequestInRange(const PaymentRecord& p, const _REP_FILTER& request) {
  return request.per_from <= p.DZ && p.DZ <= request.per_to;
}

// Whether the selection mode of report 15 counts the payment and whether it takes it.
void ApplyMode(const PaymentRecord& p, const _REP_FILTER& request, bool& counted, bool& taken) {
  const bool noticed = p.DU.GetTime() != 0, confirmed = p.DO.GetTime() != 0;
  const bool complete = p.GetClarificationState() == 4;
  counted = taken = false;
  switch (request.only_sel) {
    case 1:
    case 2:
    case 3:
    case 11:
      if (!RequestInRange(p, request)) return;
      counted = true;
      if (request.only_sel == 1) taken = !noticed && !complete;
      if (request.only_sel == 2) taken = noticed && !confirmed;
      if (request.only_sel == 3) taken = noticed && confirmed;
      if (request.only_sel == 11) taken = !noticed && complete;
      return;
    case 4:
      if (p.U != 3) return;
      counted = true;
      taken = request.per_from <= p.DO && p.DO <= request.per_to &&
              p.T.GetYear() == request.per_from.GetYear() - 1;
      return;
    default:
      taken = true;
  }
}

// The eight rows of a payment taken: current, clarified and first requisites.
void AppendBlock(CReportBuilder& b, const C_org& payer, const PaymentRecord& p) {
  const size_t first = b.rows.size();
  b.rows.resize(first + 8);
  ReportRow* r = &b.rows[first];
  CString order;
  order.Format("№ %ld от %s", static_cast<long>(p.PN), p.T.Format("%d.%m.%y").GetString());
  const CString head[] = {payer.INN, p.DZ.Format("%d.%m.%Y"), p.NZ, order, FormatMoney(p.DP)};
  for (int c = 0; c < 5; ++c) r[0].text[c] = head[c];
  r[1].text[2] = "Действует";
  r[1].text[3] = "Уточнено";
  r[1].text[4] = "Образ";
  const CString oktmoName = p.U_M.IsEmpty() ? OKTMO_SPR.FindMunicipality(p._M, false).N : p.U_M;
  const CString lines[6][4] = {{"Сумма", FormatMoney(p.DP), FormatMoney(p.U_DP), FormatMoney(p._DP)},
                               {"КБК", p.KB, p.U_KB, p._KB},
                               {"ОКТМО", p.M, oktmoName, p._M},
                               {"ИНН", p.IP, p.U_IP, p._IP},
                               {"КПП", p.KP, p.U_KP, p._KP},
                               {"Основание", p.OS, "", ""}};
  for (int line = 0; line < 6; ++line)
    for (int c = 0; c < 4; ++c) r[2 + line].text[1 + c] = lines[line][c];
  if (!p.U_O.IsEmpty() && p.U_O != p._O) r[4].text[0] = "корр.";
}

}  // namespace request_reports

void CReportBuilder::Fill_RequestStats(_REP_FILTER request) {
  request_reports::Begin(*this, request);
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      if (p.U == 0 || !request_reports::RequestInRange(p, request)) continue;
      // The tests are independent: a payment may count twice.
      if (p.DU.GetTime() == 0) amounts[p.GetClarificationState() == 4 ? 1 : 0] += 1;
      if (p.DO.GetTime() == 0 && p.DU.GetTime() > 0) amounts[2] += 1;
      if (p.DO.GetTime() > 0) amounts[4] += 1;
    }
}

void CReportBuilder::Fill_RequestList(_REP_FILTER request) {
  request_reports::Begin(*this, request);
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      if (p.U == 0) continue;
      bool counted = false, taken = false;
      request_reports::ApplyMode(p, request, counted, taken);
      if (counted) ++counters[0];
      if (!taken) continue;
      ++counters[1];
      amounts[0] += p.DP;
      request_reports::AppendBlock(*this, payer, p);
    }
  count_text.Format("%ld из %ld", static_cast<long>(counters[1]), static_cast<long>(counters[0]));
}

void CReportBuilder::Make_RequestList() {
  const long n = static_cast<long>(rows.size());
  ReportSheet sheet(n + 6, 10);
  for (long row = 1; row <= n + 6; ++row)
    for (int column = 1; column <= 10; ++column) sheet.Text(row, column, "");
  WriteSheetStamp(sheet, "Отчет:", title, count_text);
  sheet.Text(4, 1, "Сумма:");
  sheet.Number(4, 3, amounts[0]);
  sheet.Texts(6, 1, {"ИНН", "Запрос от", "Запрос №", "Пл.Пор.", "Сумма"});
  for (long i = 0; i < n; ++i)
    for (int c = 0; c < 5; ++c) sheet.Text(7 + i, 1 + c, rows[static_cast<size_t>(i)].text[c]);
  sheet.Colour(6, 1, 1, 5, 37);
  if (n > 0) sheet.TextFormat(7, 1, n, 5);
  sheet.Show();
}

void CReportBuilder::Fill_OktmoQuarters(_REP_FILTER request) {
  request_reports::Begin(*this, request);
  counters[0] = request.year;
  std::vector<CString> prefixes;
  for (const CString& code : request.list_v) {
    CString prefix = code;
    prefix.TrimRight('0');
    prefixes.push_back(prefix);
  }
  std::unordered_map<std::string, size_t> rowOf;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      if (p.OD == 1 || p.T.GetYear() != request.year || p.KbkPaymentKind() == 0) continue;
      int16_t year = 0, quarter = 0;
      MonthToQuarter(p.T.GetYear(), p.T.GetMonth(), year, quarter);
      for (size_t k = 0; k < prefixes.size(); ++k) {
        if (p.M.Left(prefixes[k].GetLength()) != prefixes[k]) continue;
        const CString& code = request.list_v[k];
        auto [at, added] = rowOf.emplace(code.str(), rows.size());
        if (added) {
          rows.emplace_back();
          rows.back().text[5] = code;
        }
        if (quarter >= 1) rows[at->second].amount[quarter - 1] += p.DP - p.DS;
      }
    }
}
