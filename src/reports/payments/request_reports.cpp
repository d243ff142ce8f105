// The treasury-request payments of all payers: counted by state for the payment
// documents window (14), listed as a workbook (15), and one year's payments summed per
// OKTMO code and quarter for the revenue plan window (17). Nothing is changed.

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/codes.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "office/report_sheet.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "refbooks/oktmo_spr.h"
#include "reports/sheet_header.h"

namespace request_reports {

// The local year of a request told from a date by comparison with the midnights that
// open its quarters, instead of a local-time conversion per payment.
class YearQuarters {
 public:
  explicit YearQuarters(int year) : year_(year), bounded_(year > 1970 && year < 2038) {
    if (!bounded_) return;
    for (int q = 0; q < 4; ++q) starts_[q] = CTime(year, 3 * q + 1, 1, 0, 0, 0);
    starts_[4] = CTime(year + 1, 1, 1, 0, 0, 0);
  }
  // -1: another year; else the quarter as MonthToQuarter gives it (0 outside its years).
  int QuarterOf(CTime date) const {
    if (!bounded_) return date.GetYear() == year_ ? Quarter(date.GetMonth()) : -1;
    if (date < starts_[0] || !(date < starts_[4])) return -1;
    int month = 1;
    for (int q = 1; q < 4 && !(date < starts_[q]); ++q) month += 3;
    return Quarter(month);
  }

 private:
  int Quarter(int month) const {
    int16_t year = 0, quarter = 0;
    MonthToQuarter(year_, month, year, quarter);
    return quarter;
  }
  int year_;
  bool bounded_;
  CTime starts_[5];
};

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

// The cells of a payment's eight rows that hold amounts (the row's amount of the
// column beside its text): the payment's in E of the first, the three sums of the third.
bool IsAmountCell(size_t line, int column) { return (line == 0 && column == 4) || (line == 2 && column >= 2); }

// The eight rows of a payment taken: current, clarified and first requisites.
void AppendBlock(CReportBuilder& b, const C_org& payer, const PaymentRecord& p) {
  const size_t first = b.rows.size();
  b.rows.resize(first + 8);
  ReportRow* r = &b.rows[first];
  CString order;
  order.Format("№ %ld от %s", static_cast<long>(p.PN), p.T.Format("%d.%m.%y").GetString());
  const CString head[] = {InnOfKey(payer.INN), p.DZ.Format("%d.%m.%Y"), p.NZ, order, FormatMoney(p.DP)};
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
  r[0].amount[4] = p.DP;
  const double sums[] = {p.DP, p.U_DP, p._DP};
  for (int c = 0; c < 3; ++c) r[2].amount[2 + c] = sums[c];
  if (!p.U_O.IsEmpty() && p.U_O != p._O) r[4].text[0] = "корр.";
}

// The keys of report 17, each stripped of its trailing zeros, kept by their length: a table
// of the stripped keys for each length, so that a code asks one table a length instead of
// being compared with every key.
class KeysByPrefix {
 public:
  explicit KeysByPrefix(const std::vector<CString>& keys) : stripped_(keys) {
    for (size_t k = 0; k < keys.size(); ++k) {
      stripped_[k].TrimRight('0');
      byLength_[stripped_[k].str().size()][stripped_[k].str()].push_back(k);
    }
  }
  // Hands each key whose stripped form begins the code to take, table by table.
  template <typename Take>
  void ForEach(std::string_view code, Take take) const {
    for (const auto& [length, table] : byLength_) {
      if (length > code.size()) break;
      const auto keys = table.find(code.substr(0, length));
      if (keys == table.end()) continue;
      for (const size_t k : keys->second) take(k);
    }
  }

 private:
  std::vector<CString> stripped_;
  std::map<size_t, std::unordered_map<std::string_view, std::vector<size_t>>> byLength_;
};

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
      // The documents' amounts, a payment order once: a part split off it is within it.
      if (!p.IsSplitPart()) amounts[0] += p.DP;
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
  sheet.Money(4, 3, amounts[0]);
  sheet.Texts(6, 1, {"ИНН", "Запрос от", "Запрос №", "Пл.Пор.", "Сумма"});
  for (long i = 0; i < n; ++i) {
    const ReportRow& row = rows[static_cast<size_t>(i)];
    for (int c = 0; c < 5; ++c)
      if (request_reports::IsAmountCell(static_cast<size_t>(i) % 8, c))
        sheet.Money(7 + i, 1 + c, row.amount[c]);
      else
        sheet.Text(7 + i, 1 + c, row.text[c]);
  }
  sheet.Colour(6, 1, 1, 5, 37);
  if (n > 0) sheet.TextFormat(7, 1, n, 5);
  sheet.Show(ReportBookName(title));
}

void CReportBuilder::Fill_OktmoQuarters(_REP_FILTER request) {
  request_reports::Begin(*this, request);
  counters[0] = request.year;
  const request_reports::YearQuarters year(request.year);
  const request_reports::KeysByPrefix prefixes(request.list_v);
  // Equal keys share the row of the first.
  const size_t keys = request.list_v.size();
  std::vector<size_t> slotOf(keys);
  std::unordered_map<std::string, size_t> firstOf;
  for (size_t k = 0; k < keys; ++k) slotOf[k] = firstOf.emplace(request.list_v[k].str(), k).first->second;
  std::vector<long> rowOf(keys, -1);
  // The keys a payment is the first to match get their rows in the keys' order.
  std::vector<size_t> first;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) {
      if (p.GivenAway()) continue;
      const int quarter = year.QuarterOf(p.T);
      if (quarter < 0 || p.KbkPaymentKind() == 0) continue;
      const auto add = [&](size_t k) {
        if (quarter >= 1) rows[static_cast<size_t>(rowOf[slotOf[k]])].amount[quarter - 1] += p.DP - p.DS;
      };
      first.clear();
      prefixes.ForEach(p.M.str(), [&](size_t k) {
        if (rowOf[slotOf[k]] >= 0) add(k);
        else first.push_back(k);
      });
      std::sort(first.begin(), first.end());
      for (const size_t k : first) {
        long& row = rowOf[slotOf[k]];
        if (row < 0) {
          row = static_cast<long>(rows.size());
          rows.emplace_back().text[5] = request.list_v[k];
        }
        add(k);
      }
    }
}
