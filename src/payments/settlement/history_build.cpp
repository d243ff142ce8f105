// The history build of a settlement summary: one of its history tables filled from
// the payments and the recalculated declarations of the sites, and the check for
// quarters paid but not accrued.

#include "calc/period_recalc.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "payments/kbk_codes.h"
#include "payments/settlement/declaration_scope.h"
#include "payments/settlement/kbk_summary.h"

namespace history_build {

// Whether the build takes a payment of a period in or out of the range.
bool ModeTakes(int32_t mode, const PaymentRecord& p, bool inRange) {
  switch (mode) {
    case 0: return p.rtn_mark != 0 || inRange;
    case 1: return p.rtn_mark == 0 && inRange;
    case 2: return inRange;
    default: return true;
  }
}

constexpr int kCheckedGroups = 6;  // the general code to the other kinds; not ПНГ, ТКО

// The latest period of a site (as LatestPeriod finds it) for every key of a range, in
// one walk of the site's periods: a place per year of the range and quarter 0 to 5.
class RangePeriods {
 public:
  explicit RangePeriods(const PeriodRange& range) {
    for (const PeriodKey& key : range.periods) {
      if (first_ == 0 || key.year < first_) first_ = key.year;
      if (key.year > last_) last_ = key.year;
    }
  }
  void Index(EnterpriseData& site) {
    latest_.assign(first_ == 0 ? 0 : static_cast<size_t>(last_ - first_ + 1) * kQuarters, nullptr);
    for (PeriodData& p : site.OTP_v) {
      PeriodData** slot = Slot(p.Y, p.K);
      if (slot != nullptr && (*slot == nullptr || p.N > (*slot)->N)) *slot = &p;
    }
  }
  PeriodData* Of(const PeriodKey& key) {
    PeriodData** slot = Slot(key.year, key.quarter);
    return slot != nullptr ? *slot : nullptr;
  }

 private:
  static constexpr int kQuarters = 6;
  PeriodData** Slot(int16_t year, int16_t quarter) {
    if (first_ == 0 || year < first_ || year > last_ || quarter < 0 || quarter >= kQuarters) return nullptr;
    return &latest_[static_cast<size_t>((year - first_) * kQuarters + quarter)];
  }
  int16_t first_ = 0, last_ = 0;
  std::vector<PeriodData*> latest_;
};

}  // namespace history_build

void KbkSummary::make_history(C_AS2_History& table, uint16_t first_year, uint16_t first_quarter,
                              uint16_t last_year, uint16_t last_quarter, uint16_t waste_upto_year,
                              uint16_t waste_upto_quarter, const CString& kpp_prefix, const std::vector<CString>& oktmo_list,
                              int32_t mode, uint16_t merge_kinds, uint16_t nach_detail) {
  table.init(sites.size());
  PeriodRange range;
  range.BuildPeriodList(static_cast<int16_t>(first_year), static_cast<int16_t>(first_quarter),
                        static_cast<int16_t>(last_year), static_cast<int16_t>(last_quarter));

  PaymentOrders orders(org.payments);
  for (size_t i = 0; i < org.payments.size(); ++i) {
    PaymentRecord& p = org.payments[i];
    if (p.GivenAway()) continue;
    // By the code first: requests and unconfirmed notices reach their warning below.
    const PaymentKind kind = KbkKindFromCode(p.KB);
    if (kind == 0) continue;
    if (!history_build::ModeTakes(mode, p, range.ContainsPeriod(p.YR, p.KV))) continue;
    if (p.U == 1 || p.U == 2) {
      if (mode == 2) {
        CString text;
        text.Format("51. ПП не подтверждено № %ld от %s сумма %.2f руб.", static_cast<long>(p.PN),
                    p.T.Format("%d.%m.%Y").GetString(), p.DP - p.DS);
        warnings.push_back(text);
      }
      continue;
    }
    if (merge_kinds != 0) {
      if (kind == 2) p.KB = g_KbkAirStationary;
      if (kind == 5) p.KB = g_KbkWaste;
    }
    table.push_pp(p, orders.SplitKey(i), waste_upto_year, waste_upto_quarter, kpp_prefix, oktmo_list);
  }

  history_build::RangePeriods latest(range);
  for (size_t s = 0; s < sites.size(); ++s) {
    latest.Index(sites[s]);
    for (const PeriodKey& key : range.periods) {
      PeriodData* period = latest.Of(key);
      if (period == nullptr) continue;
      table.push_decl(PeriodAccruals(s, *period), waste_upto_year, waste_upto_quarter, kpp_prefix, oktmo_list,
                      merge_kinds, nach_detail);
    }
  }
  for (_HIST_KBK& group : table.groups) group.sort_periods();
}

_HIST_DECL KbkSummary::PeriodAccruals(size_t site, PeriodData& period) {
  EnterpriseData& data = sites[site];
  if (period_items_.size() < sites.size()) {
    period_items_.resize(sites.size());
    // Each period made gives a charge at least: room for those of every period at once.
    size_t periods = 0;
    for (const EnterpriseData& s : sites) periods += s.OTP_v.size();
    made_charges_.reserve(periods);
  }
  std::vector<MadeCharges>& made = period_items_[site];
  if (made.size() < data.OTP_v.size()) made.resize(data.OTP_v.size());
  MadeCharges& kept = made[static_cast<size_t>(&period - data.OTP_v.data())];
  if (!kept.made) {
    RecalcPeriod(period, data.M, data.S);
    // The list keeps its records and their room for the next period.
    _DECL_CALC::PeriodCharges(data, period, *period_places_, period_charges_);
    kept = {true, static_cast<uint32_t>(made_charges_.size()), static_cast<uint32_t>(period_charges_.size())};
    _HIST_DECL::AppendCharges(period_charges_, *charge_codes_, made_charges_);
  }
  return {period.Y, period.K, period.N, data.___I, &data.KO,
          std::span<const _HIST_DECL::Charge>(made_charges_).subspan(kept.first, kept.count)};
}

void KbkSummary::check_nach(uint16_t first_year, uint16_t first_quarter, uint16_t last_year,
                            uint16_t last_quarter) {
  notes.clear();
  PeriodRange range;
  range.BuildPeriodList(static_cast<int16_t>(first_year), static_cast<int16_t>(first_quarter),
                        static_cast<int16_t>(last_year), static_cast<int16_t>(last_quarter));
  const C_AS2_History& table = hist_tables[2];
  for (const PeriodKey& key : range.periods) {
    for (int g = 0; g < history_build::kCheckedGroups; ++g) {
      bool has_nach = false, has_pl = false;
      table.groups[g].check_period(key.year, key.quarter, has_nach, has_pl);
      if (!has_pl || has_nach) continue;
      CString text;
      text.Format("Период %d/%d кв. КБК %s %s. Нет данных начисления", key.year, key.quarter,
                  table.groups[g].kbk.GetString(), table.groups[g].short_name.GetString());
      notes.push_back(text);
    }
  }
}
