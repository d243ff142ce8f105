// The collectors of the payments of the selected payers: by district (report 120, its
// detailed form 121 and the payments for negative impact 122) and by budget code and
// month of one year (report 131). The payer list is read in memory; tables and rows
// keep the order in which their keys first occur.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/period_dates.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_selection.h"
#include "payments/stuff_reference.h"
#include "refbooks/oktmo_spr.h"

namespace payments_by_district {

// The group of the payment count of the whole report, apart from every district's.
constexpr uint64_t kWholeReport = UINT64_MAX;

// The selected payers, with the two counters and the summary line set; false, the
// builder left as it is, when none is selected.
bool SelectPayers(CReportBuilder& b, const _REP_FILTER& request, std::vector<SelectionEntry>& selected) {
  SelectPayersForReport(request, selected, 0);
  if (selected.empty()) return false;
  b.counters[0] = static_cast<int32_t>(g_Payers.size());
  b.counters[1] = static_cast<int32_t>(selected.size());
  b.count_text.Format("%d из %d", b.counters[1], b.counters[0]);
  return true;
}

CString KbkName(const CString& kbk) { return g_StuffReference.FindStuffKbk(kbk).n; }

// Distinct payer keys, of the whole report and of each district. The payments of one
// payer come together and carry its key, so a key is looked up once per run of equal
// keys, and a district counts a key unless it took that key last: while no key comes
// back after others, that count is exact. Once one does, the pairs of district and key,
// kept all along, are counted once all are known.
class DistinctPayers {
 public:
  // The number of the key, the same for equal keys; every key numbered counts for the
  // report.
  int32_t Id(const CString& key) {
    if (lastId_ < 0 || last_ != key.str()) {
      last_ = key.str();
      const auto [at, added] = ids_.emplace(last_, static_cast<int32_t>(ids_.size()));
      if (!added) revisited_ = true;
      lastId_ = at->second;
    }
    return lastId_;
  }
  void AddToDistrict(size_t district, int32_t id) {
    if (district >= lastInDistrict_.size()) {
      lastInDistrict_.resize(district + 1, -1);
      counts_.resize(district + 1, 0);
    }
    if (lastInDistrict_[district] == id) return;
    lastInDistrict_[district] = id;
    ++counts_[district];
    pairs_.push_back(static_cast<uint64_t>(district) << 32 | static_cast<uint32_t>(id));
  }
  int32_t ReportCount() const { return static_cast<int32_t>(ids_.size()); }
  // The number of distinct keys of each district.
  std::vector<int32_t> DistrictCounts() {
    if (!revisited_) return counts_;
    std::sort(pairs_.begin(), pairs_.end());
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
    std::vector<int32_t> counts(lastInDistrict_.size(), 0);
    for (uint64_t pair : pairs_) ++counts[static_cast<size_t>(pair >> 32)];
    return counts;
  }

 private:
  std::string last_;
  int32_t lastId_ = -1;
  bool revisited_ = false;  // a key came back after others
  std::unordered_map<std::string, int32_t> ids_;
  std::vector<int32_t> lastInDistrict_;
  std::vector<int32_t> counts_;
  std::vector<uint64_t> pairs_;
};

// A district's key, the first five characters of an OKTMO code (all of a shorter one),
// as one word: its bytes above its length, the top bit set so that no key is 0.
uint64_t DistrictKey(const CString& oktmo) {
  const std::string& code = oktmo.str();
  const size_t length = std::min<size_t>(code.size(), 5);
  uint64_t key = 1ull << 63 | length;
  for (size_t i = 0; i < length; ++i) key |= static_cast<uint64_t>(static_cast<uint8_t>(code[i])) << (8 * (i + 1));
  return key;
}

// The positions of the district tables by their keys: an open table of words, searched
// for every payment counted.
class DistrictIndex {
 public:
  // The position of the district, or -1.
  long Find(uint64_t key) const {
    for (size_t at = Slot(key);; at = (at + 1) & mask_) {
      if (keys_[at] == key) return static_cast<long>(positions_[at]);
      if (keys_[at] == 0) return -1;
    }
  }
  void Add(uint64_t key, size_t position) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    Place(key, static_cast<uint32_t>(position));
    ++used_;
  }

 private:
  size_t Slot(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask_; }
  void Place(uint64_t key, uint32_t position) {
    size_t at = Slot(key);
    while (keys_[at] != 0) at = (at + 1) & mask_;
    keys_[at] = key;
    positions_[at] = position;
  }
  void Grow() {
    std::vector<uint64_t> keys = std::move(keys_);
    std::vector<uint32_t> positions = std::move(positions_);
    keys_.assign(2 * keys.size(), 0);
    positions_.assign(keys_.size(), 0);
    mask_ = keys_.size() - 1;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) Place(keys[i], positions[i]);
  }

  std::vector<uint64_t> keys_ = std::vector<uint64_t>(64, 0);
  std::vector<uint32_t> positions_ = std::vector<uint32_t>(64, 0);
  size_t mask_ = 63;
  size_t used_ = 0;
};

// The positions of keyed entries in their list, for the first entry of a key.
class KeyIndex {
 public:
  // The position of the key, or -1.
  long Find(const std::string& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? -1 : static_cast<long>(found->second);
  }
  void Add(const std::string& key, size_t position) { positions_.emplace(key, position); }

 private:
  std::unordered_map<std::string, size_t> positions_;
};

// Whether the payment passes the tests of report 120 that come before its OKTMO.
bool PassesFilters(const PaymentRecord& p, const _REP_FILTER& request, bool pnvos) {
  if (pnvos && p.KbkPaymentKind() == 0) return false;
  if (p.GivenAway()) return false;
  // A bound left empty (0) bounds nothing: with no end date every later payment counts.
  if (p.T < request.post_from) return false;
  if (request.post_to.GetTime() != 0 && p.T > request.post_to) return false;
  const int filterLength = request.kbk.GetLength();
  if (filterLength >= 1 && filterLength <= 2) return KbkName(p.KB).IsEmpty();
  if (filterLength >= 3) return p.KB == request.kbk;
  return true;
}

// The period a detailed list shows for a payment.
CString PeriodText(const PaymentRecord& p, bool guess) {
  CString text;
  if (p.YR != 0 && p.KV != 0) {
    text.Format("%d / %d", p.YR, p.KV);
    return text;
  }
  uint16_t year = 0, quarter = 0;
  if (guess) p.GetPeriod(year, quarter);
  if (year != 0)
    text.Format("%d / %d", year, quarter);
  else
    text = "не определен";
  return text;
}

// The district's own name: a lookup of the five characters as a municipality would
// name the first settlement they begin.
CString DistrictName(const CString& key) { return OKTMO_SPR.FindRaionRec(key).raion_N; }

// The first moments of the months of a year in local time, January to the next
// January; false when 32 bits cannot hold them.
bool MonthStarts(int year, std::array<CTime, 13>& starts) {
  if (year < 1902 || year > 2037) return false;
  for (int m = 0; m < 13; ++m) {
    starts[static_cast<size_t>(m)] = CTime(year + m / 12, m % 12 + 1, 1, 0, 0, 0);
    if (starts[static_cast<size_t>(m)].GetTime() == -1) return false;
  }
  return true;
}

// The month (1 to 12) of the date within the year, 0 when the date lies outside it.
int MonthInYear(CTime date, int year, const std::array<CTime, 13>* starts) {
  if (!starts) return date.GetYear() == year ? date.GetMonth() : 0;
  return PeriodIndexOf(date, *starts) + 1;
}

}  // namespace payments_by_district

void CReportBuilder::_120_Fill_Rep_Data(_REP_FILTER request) {
  namespace pd = payments_by_district;
  clear();
  const bool pnvos = request.amount1 > 0.0;
  const bool detailed = request.detail != 0;
  number = pnvos ? 122 : detailed ? 121 : 120;
  title = request.title;
  const int filterLength = request.kbk.GetLength();
  filter_text = filterLength == 0 ? CString("Все КБК") : filterLength <= 2 ? CString("КБК вне списка") : request.kbk;
  if (pnvos) filter_text += ". ПНВОС";
  std::vector<SelectionEntry> selected;
  if (!pd::SelectPayers(*this, request, selected)) return;

  pd::DistinctPayers payers;
  pd::DistrictIndex districts;
  double paymentCount = 0;
  for (const SelectionEntry& entry : selected) {
    const std::vector<PaymentRecord>& list = g_Payers.at(static_cast<size_t>(entry.index)).payments;
    // The records of one split are one payment, in each district and in the report.
    PaymentOrders orders(list);
    for (size_t i = 0; i < list.size(); ++i) {
      const PaymentRecord& p = list[i];
      if (!pd::PassesFilters(p, request, pnvos)) continue;
      const int32_t payer = payers.Id(p.plat_inn);
      if (!request.oktmo.IsEmpty() && p.M.Left(request.oktmo.GetLength()) != request.oktmo) continue;
      const uint64_t key = pd::DistrictKey(p.M);
      long position = districts.Find(key);
      if (position < 0) {
        position = static_cast<long>(groups.size());
        districts.Add(key, groups.size());
        groups.emplace_back();
        groups.back().oktmo = p.M.Left(5);
      }
      KbkGroupTable& table = groups[static_cast<size_t>(position)];
      if (orders.First(i, static_cast<uint64_t>(position))) table.word1 += 1;
      if (orders.First(i, pd::kWholeReport)) paymentCount += 1;
      table.amount1 += p.DP - p.DS;
      payers.AddToDistrict(static_cast<size_t>(position), payer);
      // The payments for negative impact are filed into their kinds' groups as well,
      // for the kind columns of their workbook.
      if (pnvos)
        table.AddPayment(p);
      else if (detailed)
        table.payments.push_back(p);
    }
  }
  const std::vector<int32_t> payerCounts = payers.DistrictCounts();
  for (size_t i = 0; i < groups.size(); ++i) {
    KbkGroupTable& table = groups[i];
    amounts[0] += table.amount1;
    if (detailed) {
      for (PaymentRecord& p : table.payments)
        if (p.KbkPaymentKind() != 0) p.SS = pd::PeriodText(p, request.guess_period != 0);
    } else {
      table.payments.clear();
    }
    table.word2 = static_cast<uint32_t>(payerCounts[i]);
    table.text2 = pd::DistrictName(table.oktmo);
  }
  amounts[1] = paymentCount;
  amounts[2] = payers.ReportCount();
}

void CReportBuilder::_131_Fill_Rep_Data(_REP_FILTER request) {
  namespace pd = payments_by_district;
  clear();
  number = request.req_no;
  title = request.title;
  std::vector<SelectionEntry> selected;
  if (!pd::SelectPayers(*this, request, selected)) return;

  const int year = request.year;
  std::array<CTime, 13> starts;
  const std::array<CTime, 13>* months = pd::MonthStarts(year, starts) ? &starts : nullptr;
  pd::KeyIndex codes;
  for (const SelectionEntry& entry : selected) {
    for (const PaymentRecord& p : g_Payers.at(static_cast<size_t>(entry.index)).payments) {
      if (p.GivenAway()) continue;
      const int month = pd::MonthInYear(p.T, year, months);
      if (month == 0) continue;
      long position = codes.Find(p.KB.GetString());
      if (position < 0) {
        position = static_cast<long>(rows.size());
        codes.Add(p.KB.GetString(), rows.size());
        rows.emplace_back();
        rows.back().text[4] = p.KB;
        rows.back().text[1] = pd::KbkName(p.KB);
      }
      rows[static_cast<size_t>(position)].amount[month - 1] += p.DP - p.DS;
    }
  }
}
