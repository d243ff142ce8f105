/*
 * Builds the tree of a payer's accruals and payments and answers sums and balances over it. A
 * pushed item first has its texts padded and filtered into a group number, then goes down through
 * the group, the OKTMO node, the KPP entry and the period cell, each level making the place it
 * lacks. The sums walk the same levels with shared templates that add exact amounts and round the
 * result. Between pushes the table keeps the last filing and the formations looked up. That filing
 * holds indexes into the groups' lists, so init clears the lists and drops the filing together,
 * and it has to come before a table is filled again.
 */
#include "payments/settlement/c_as2_history.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "payments/kbk_codes.h"
#include "payments/settlement/old_oktmo_rules.h"
#include "refbooks/oktmo_spr.h"

namespace c_as2_history {

struct GroupHead {
  uint16_t kind;
  const char* kbk;
  const char* name;
  const char* short_name;
};

// The row number is the group number: group_of returns kinds 1 to 7 as they are and turns 100 into
// 0, so the rows have to stay in this order. init reads one row for each group, and a row left out
// would give null texts.
constexpr GroupHead kHeads[C_AS2_History::kGroupCount] = {
    {100, g_KbkGeneral, "Плата за негативное воздействие на окружающую среду 2011", "ПНВОС 2011"},
    {1, g_KbkAirStationary,
     "Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами",
     "Стационарные"},
    {2, g_KbkAirMobile,
     "Плата за выбросы загрязняющих веществ в атмосферный воздух передвижными объектами",
     "Передвижные"},
    {3, g_KbkDischarge, "Плата за сбросы загрязняющих веществ в водные объекты", "Сбросы"},
    {4, g_KbkWaste, "Плата за размещение отходов производства", "Отходы"},
    {5, kKbkOtherKinds, "Плата за иные виды негативного воздействия на окружающую среду",
     "Иные Виды"},
    {6, g_KbkAssociatedGas,
     "Плата за выбросы загрязняющих веществ, образующихся при сжигании на факельных "
     "установках и (или) рассеивании попутного нефтяного газа",
     "ПНГ"},
    {7, g_KbkMunicipalWaste, "Плата за размещение Твердых Коммунальных Отходов", "ТКО"},
};

// An index into the groups, equal to the kind of its row in kHeads.
constexpr int kWasteGroup = 4;

// "%d%d" of a year and a quarter read as a number: the quarter's digits written after the year's.
int32_t PeriodNumber(unsigned year, unsigned quarter) {
  // The shift grows until it exceeds the quarter, so that the digits do not run into the year:
  // 2016 and 4 give 20164, 2016 and 12 give 201612. For one-digit quarters the numbers therefore
  // compare in the order of time.
  long long shift = 10;
  while (shift <= quarter) shift *= 10;
  return static_cast<int32_t>(year * shift + quarter);
}

// Compares at most count bytes. A text shorter than that takes part whole, so "4538" and
// "45380000" are the same for a count of 4 and differ for 8. A count of zero or less makes any two
// texts the same.
bool SameFirst(const CString& a, const CString& b, int count) {
  const size_t n = static_cast<size_t>(std::max(count, 0));
  return std::string_view(a.str()).substr(0, n) == std::string_view(b.str()).substr(0, n);
}

// The sums are kept exact through the levels and rounded to kopecks once, in the
// lookup that gives them out: a kopeck rounded at every level would add up to a debt
// that is not there.
enum class Side { Accrued, Paid };

// The bottom of the recursion. The result tells whether the cell has items of the side at all, not
// whether one matched: with items of another period alone it is true and out is 0. For year 0 the
// quarter is not looked at.
bool RawSum(const _HIST_PERIOD& cell, Side side, double& out, int16_t year, int16_t quarter) {
  out = 0;
  const std::vector<_HIST_ITEM>& items = side == Side::Accrued ? cell.nach_items : cell.pl_items;
  if (items.empty()) return false;
  for (const _HIST_ITEM& item : items) {
    if (year == 0 || (item.year == static_cast<uint16_t>(year) && item.quarter == static_cast<uint16_t>(quarter)))
      out += item.amount;
  }
  return true;
}

// These overloads give the templates below the next level down. The recursion goes from group to
// node to entry to cell, and ends there because the plain RawSum for _HIST_PERIOD is preferred to
// the template.
const std::vector<_HIST_PERIOD>& Children(const _HIST_KPP& entry) { return entry.periods; }
const std::vector<_HIST_KPP>& Children(const _HIST_OKTMO& node) { return node.kpps; }
const std::vector<_HIST_OKTMO>& Children(const _HIST_KBK& group) { return group.nodes; }

// The children's exact sums added; true when a child answered true.
template <typename Node>
bool RawSum(const Node& node, Side side, double& out, int16_t year, int16_t quarter) {
  out = 0;
  bool any = false;
  for (const auto& child : Children(node)) {
    double value = 0;
    // The flag and the sum are kept apart: all children are visited even after one has answered
    // true.
    if (RawSum(child, side, value, year, quarter)) any = true;
    out += value;
  }
  return any;
}

// Three amounts of 0.004 add up to 0.012 and come out as 0.01; rounded one by one they would have
// given 0.
template <typename Node>
bool RoundedSum(const Node& node, Side side, double& out, int16_t year, int16_t quarter) {
  double raw = 0;
  const bool any = RawSum(node, side, raw, year, quarter);
  out = Round2(raw);
  return any;
}

// Accrued minus paid of the whole subtree; true when a child had accruals.
template <typename Node>
bool Balance(const Node& node, double& out, int16_t year, int16_t quarter) {
  double accrued = 0, paid = 0;
  const bool any = RawSum(node, Side::Accrued, accrued, year, quarter);
  // The answer of the paid side is dropped on purpose of the result's meaning: with payments of
  // 500 and no accruals out is -500 and the result is false, so a caller interested in overpayment
  // has to look at out.
  RawSum(node, Side::Paid, paid, year, quarter);
  out = Round2(accrued - paid);
  return any;
}

}  // namespace c_as2_history

// ---- Cells, entries, nodes ----

bool _HIST_PERIOD::sum_nach(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Accrued, out, y, q);
}

bool _HIST_PERIOD::sum_pl(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Paid, out, y, q);
}

namespace c_as2_history {

// A period gets its items a few at a time (a payment or two, a charge per site): room for
// several at the first spares moving them at every doubling.
constexpr size_t kFirstRoom = 3;
// The room is reserved for an empty list and later growth is left to the vector. The reference
// holds until the next item is added to the same list, so the item has to be filled in before
// that.
_HIST_ITEM& NewItem(std::vector<_HIST_ITEM>& items, size_t room = kFirstRoom) {
  if (items.empty()) items.reserve(room);
  return items.emplace_back();
}

}  // namespace c_as2_history

// The pointer returned leads into a cell of the periods vector, so it holds until another cell is
// made in this entry.
std::vector<_HIST_ITEM>* _HIST_KPP::items_for(uint16_t type, uint16_t year, uint16_t quarter) {
  // A period has one cell. Items come period after period (the payments, then each site's
  // declarations), so the walk starts at the last item's cell and goes round.
  _HIST_PERIOD* cell = nullptr;
  const size_t count = periods.size();
  // With four cells and last_cell 2 the order of the walk is 2, 3, 0, 1. The hint decides where
  // the search starts and not what it finds, so it may be out of date, as after sort_periods has
  // moved the cells.
  for (size_t k = 0, at = last_cell < count ? last_cell : 0; k < count; ++k, at = at + 1 < count ? at + 1 : 0) {
    if (periods[at].quarter == quarter && periods[at].year == year) {
      cell = &periods[at];
      last_cell = at;
      break;
    }
  }
  if (cell == nullptr) {
    // The old count is the index of the cell appended on the next line.
    last_cell = count;
    cell = &periods.emplace_back();
    cell->year = year;
    cell->quarter = quarter;
    cell->sort_key = c_as2_history::PeriodNumber(year, quarter);
  }
  if (type == 1) return &cell->pl_items;
  if (type == 2) {
    ++nach_count;
    return &cell->nach_items;
  }
  return nullptr;
}

int32_t _HIST_KPP::PaymentCount() const {
  int32_t count = 0;
  std::vector<uint32_t> splits;
  for (const _HIST_PERIOD& cell : periods)
    for (const _HIST_ITEM& item : cell.pl_items) {
      if (item.split == 0) ++count;
      else splits.push_back(item.split);
    }
  std::sort(splits.begin(), splits.end());
  // Unsplit payments count one by one and split keys once each: keys 0, 0, 7, 7, 9 give 2 + 2 = 4.
  // The sort is needed because unique drops only neighbouring repeats, and records of one split
  // may lie in different cells.
  return count + static_cast<int32_t>(std::unique(splits.begin(), splits.end()) - splits.begin());
}

bool _HIST_KPP::sum_nach(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Accrued, out, y, q);
}

bool _HIST_KPP::sum_pl(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Paid, out, y, q);
}

bool _HIST_KPP::sum_balance(double& out, int16_t y, int16_t q) const {
  return c_as2_history::Balance(*this, out, y, q);
}

std::vector<_HIST_ITEM>* _HIST_OKTMO::items_for(uint16_t type, double amount, const CString& kpp, uint16_t year,
                                                 uint16_t quarter, size_t& entry) {
  // The totals run over all periods and are not rounded. They grow here, before the item itself
  // exists, so a caller that asks for a list has to add an item of the same amount to it.
  if (type == 1)
    pl_total += amount;
  else
    nach_total += amount;
  // A known place skips the search, and the KPP is then not compared again: the caller must pass
  // the place that belongs to this KPP. SIZE_MAX is beyond any list and so forces the search.
  if (entry >= kpps.size()) {
    entry = 0;
    while (entry < kpps.size() && kpps[entry].kpp != kpp) ++entry;
    if (entry == kpps.size()) kpps.emplace_back().kpp = kpp;
  }
  return kpps[entry].items_for(type, year, quarter);
}

bool _HIST_OKTMO::sum_nach(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Accrued, out, y, q);
}

bool _HIST_OKTMO::sum_pl(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Paid, out, y, q);
}

bool _HIST_OKTMO::sum_balance(double& out, int16_t y, int16_t q) const {
  return c_as2_history::Balance(*this, out, y, q);
}

std::vector<_HIST_ITEM>* _HIST_KBK::items_for(uint16_t type, double amount, const CString& oktmo,
                                               const CString& kpp, uint16_t year, uint16_t quarter) {
  _HIST_PLACE place;
  return items_for(type, amount, oktmo, kpp, year, quarter, place);
}

std::vector<_HIST_ITEM>* _HIST_KBK::items_for(uint16_t type, double amount, const CString& oktmo,
                                               const CString& kpp, uint16_t year, uint16_t quarter,
                                               _HIST_PLACE& place) {
  if (place.node >= nodes.size()) {
    place.node = 0;
    while (place.node < nodes.size() && !c_as2_history::SameFirst(nodes[place.node].oktmo, oktmo, 8)) ++place.node;
    if (place.node == nodes.size()) nodes.emplace_back().oktmo = oktmo.Left(8);
    // An entry index counts within one node, so one found under another node would point at the
    // wrong KPP here.
    place.entry = SIZE_MAX;
  }
  return nodes[place.node].items_for(type, amount, kpp, year, quarter, place.entry);
}

// The list is found from the item's own texts before the item is moved into it; moving first would
// leave those texts unspecified.
bool _HIST_KBK::add(_HIST_ITEM&& item) {
  if (std::vector<_HIST_ITEM>* items = items_for(item.type, item.amount, item.oktmo, item.kpp, item.year, item.quarter))
    c_as2_history::NewItem(*items) = std::move(item);
  return true;
}

// Strictly rising keys need just a reversal: 20161, 20162, 20164 become 20164, 20162, 20161. One
// pair out of order or equal sends the cells to the stable sort instead. An empty list counts as
// rising and stays empty.
void _HIST_KBK::sort_periods() {
  for (_HIST_OKTMO& node : nodes) {
    for (_HIST_KPP& entry : node.kpps) {
      std::vector<_HIST_PERIOD>& cells = entry.periods;
      // Cells are mostly filed earliest first, and then their reverse is the order.
      const bool rising = std::adjacent_find(cells.begin(), cells.end(), [](const _HIST_PERIOD& a, const _HIST_PERIOD& b) {
                            return a.sort_key >= b.sort_key;
                          }) == cells.end();
      if (rising)
        std::reverse(cells.begin(), cells.end());
      else
        std::stable_sort(cells.begin(), cells.end(),
                         [](const _HIST_PERIOD& a, const _HIST_PERIOD& b) { return a.sort_key > b.sort_key; });
    }
  }
}

// The flags are raised cell by cell, so sums that cancel out between entries still show: +100
// under one KPP and -100 under another set the flag. Year 0 takes in every cell.
void _HIST_KBK::check_period(int16_t y, int16_t q, bool& has_nach, bool& has_pl) const {
  has_nach = has_pl = false;
  for (const _HIST_OKTMO& node : nodes) {
    for (const _HIST_KPP& entry : node.kpps) {
      for (const _HIST_PERIOD& cell : entry.periods) {
        // A cell holds the items of its own period only: another period's sums are nil.
        if (y != 0 && (cell.year != static_cast<uint16_t>(y) || cell.quarter != static_cast<uint16_t>(q))) continue;
        double pl = 0, nach = 0;
        cell.sum_pl(pl, y, q);
        cell.sum_nach(nach, y, q);
        // The absolute value lets a negative sum count too. The comparison is strict: a rounded
        // sum of 0.02 raises the flag and 0.01 does not.
        if (std::abs(nach) > 0.01) has_nach = true;
        if (std::abs(pl) > 0.01) has_pl = true;
      }
    }
  }
}

bool _HIST_KBK::sum_nach(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Accrued, out, y, q);
}

bool _HIST_KBK::sum_pl(double& out, int16_t y, int16_t q) const {
  return c_as2_history::RoundedSum(*this, c_as2_history::Side::Paid, out, y, q);
}

bool _HIST_KBK::sum_balance(double& out, int16_t y, int16_t q) const {
  return c_as2_history::Balance(*this, out, y, q);
}

// ---- The table ----

void C_AS2_History::init(size_t sites) {
  // Emptying the formations also puts last_code_ out of use, since FormationCode trusts it only
  // while the map has entries.
  formations_.clear();
  // The kept place points into the node lists cleared below; a group of -1 keeps filing_of from
  // using it again.
  last_filing_.group = -1;
  // A payer of many sites has them in several municipalities: the room is kept modest.
  accrual_room_ = std::clamp<size_t>(sites, c_as2_history::kFirstRoom, 16);
  // The texts are written over where they stand, so a table filled again keeps their room.
  for (int i = 0; i < kGroupCount; ++i) {
    groups[i].nodes.clear();
    groups[i].kind = c_as2_history::kHeads[i].kind;
    groups[i].kbk = c_as2_history::kHeads[i].kbk;
    groups[i].name = c_as2_history::kHeads[i].name;
    groups[i].short_name = c_as2_history::kHeads[i].short_name;
  }
}

bool C_AS2_History::push_org_pl(_HIST_ITEM item, const CString& kpp_prefix, const std::vector<CString>& oktmo_list) {
  // group_of changes the item's OKTMO and KPP in place, so the item is filed under the padded and
  // converted texts.
  const int group = group_of(item.oktmo, item.kpp, item.kbk, kpp_prefix, oktmo_list);
  return group >= 0 && groups[group].add(std::move(item));
}

int C_AS2_History::group_of(CString& oktmo, CString& kpp, const CString& kbk, const CString& kpp_prefix,
                            const std::vector<CString>& oktmo_list) const {
  // The OKTMO is filled on the right and the KPP on the left: "4538" becomes "45380000", and
  // "12345678" becomes "012345678". Both are padded before the filters so that prefixes are
  // compared with full codes. A longer text is left as it is.
  if (oktmo.GetLength() < 8) oktmo.str().resize(8, '0');
  if (kpp.GetLength() < 9) kpp.str().insert(0, 9 - kpp.str().size(), '0');
  if (!kpp_prefix.IsEmpty() && !c_as2_history::SameFirst(kpp, kpp_prefix, kpp_prefix.GetLength())) return -1;
  // The old codes are converted before the list is checked, so the prefixes of the list are
  // matched against the converted code. An empty list lets every OKTMO through, and so does an
  // empty prefix in it.
  ApplyOldOktmoRules(oktmo);
  if (!oktmo_list.empty()) {
    const bool listed = std::any_of(oktmo_list.begin(), oktmo_list.end(), [&](const CString& prefix) {
      return c_as2_history::SameFirst(oktmo, prefix, prefix.GetLength());
    });
    if (!listed) return -1;
  }
  const PaymentKind kind = KbkKindFromCode(kbk);
  if (kind == 100) return 0;
  if (kind >= 1 && kind <= 7) return kind;
  CString text;
  text.Format("КБК %s не определено. C_AS2_History::push_org_pl", kbk.GetString());
  DebugTrace(text, 0, 0);
  return -1;
}

C_AS2_History::Filing& C_AS2_History::filing_of(const CString& kbk, const CString& oktmo, const CString& kpp,
                                                      const CString& kpp_prefix,
                                                      const std::vector<CString>& oktmo_list) {
  Filing& f = last_filing_;
  // The comparison is with the texts as they were given, since the filed ones may have been padded
  // or converted. A hit returns the place as well, which spares items_for the search for the node
  // and the entry.
  if (f.group >= 0 && f.kbk == kbk && f.oktmo == oktmo && f.kpp == kpp && f.kpp_prefix == kpp_prefix &&
      f.oktmo_list == oktmo_list)
    return f;
  f.filed_oktmo = oktmo;
  f.filed_kpp = kpp;
  // The place of the previous filing may be in another group or node, so it has to be forgotten
  // before the new texts are filed.
  f.place = _HIST_PLACE();
  f.group = group_of(f.filed_oktmo, f.filed_kpp, kbk, kpp_prefix, oktmo_list);
  // When the item is left out the old key texts remain, which does no harm: the group of -1
  // already makes the next comparison fail.
  if (f.group >= 0) {
    f.kbk = kbk;
    f.oktmo = oktmo;
    f.kpp = kpp;
    f.kpp_prefix = kpp_prefix;
    f.oktmo_list = oktmo_list;
  }
  return f;
}

_HIST_ITEM* C_AS2_History::new_item(uint16_t type, double amount, uint16_t year, uint16_t quarter,
                                    const CString& kbk, const CString& oktmo, const CString& kpp,
                                    const CString& kpp_prefix, const std::vector<CString>& oktmo_list) {
  Filing& filing = filing_of(kbk, oktmo, kpp, kpp_prefix, oktmo_list);
  if (filing.group < 0) return nullptr;
  // The filing is held by reference so that the place found by this call is written back into it
  // and serves the next item with the same texts.
  std::vector<_HIST_ITEM>* items = groups[filing.group].items_for(type, amount, filing.filed_oktmo, filing.filed_kpp,
                                                                  year, quarter, filing.place);
  if (items == nullptr) return nullptr;
  // The room for accruals follows the number of sites, while payments take the small default.
  _HIST_ITEM& item = c_as2_history::NewItem(*items, type == 2 ? accrual_room_ : c_as2_history::kFirstRoom);
  item.type = type;
  item.amount = amount;
  item.year = year;
  item.quarter = quarter;
  item.kbk = kbk;
  item.oktmo = filing.filed_oktmo;
  item.kpp = filing.filed_kpp;
  return &item;
}

// The cut-off period itself is included: with 2016 and 3 as the limit, 20163 passes and 20164 does
// not. A zero year or quarter of the limit turns the cut-off off.
bool C_AS2_History::waste_cut(uint16_t year, uint16_t quarter, uint16_t upto_year, uint16_t upto_quarter) {
  return upto_year != 0 && upto_quarter != 0 &&
         c_as2_history::PeriodNumber(year, quarter) <= c_as2_history::PeriodNumber(upto_year, upto_quarter);
}

// The reference returned is to last_formation_, which the next lookup of a different code
// overwrites. The callers here pass it straight to new_item, which copies the text.
const CString& C_AS2_History::FormationCode(const CString& code) {
  // A payer's items mostly share one code.
  if (code == last_code_ && !formations_.empty()) return last_formation_;
  auto found = formations_.find(code.str());
  if (found == formations_.end())
    found = formations_.emplace(code.str(), OKTMO_SPR.FindMunicipality(code, true).head_M).first;
  last_code_ = code;
  last_formation_ = found->second;
  return last_formation_;
}

bool C_AS2_History::push_pp(const PaymentRecord& payment, uint32_t split, uint16_t waste_upto_year,
                            uint16_t waste_upto_quarter, const CString& kpp_prefix,
                            const std::vector<CString>& oktmo_list) {
  const auto year = static_cast<uint16_t>(payment.YR), quarter = static_cast<uint16_t>(payment.KV);
  // Up to the cut-off the payment takes the waste group's code whatever its own is. Both choices
  // are existing strings that outlast the call, so a reference is enough.
  const CString& kbk =
      waste_cut(year, quarter, waste_upto_year, waste_upto_quarter) ? groups[c_as2_history::kWasteGroup].kbk : payment.KB;
  _HIST_ITEM* item =
      new_item(1, payment.DP - payment.DS, year, quarter, kbk, FormationCode(payment.M), payment.K, kpp_prefix, oktmo_list);
  if (item == nullptr) return false;
  item->number = payment.PN;
  item->date = payment.T;
  item->note = payment.OS;
  item->doc_text = payment.U == 4 ? "Возврат. ПП № " : "ПП № ";
  item->split = split;
  return true;
}

namespace c_as2_history {

// The stationary, mobile, discharge, waste and MSW parts of the record in one sum; AppendCharges
// stores the same value, so both forms of a declaration item give equal accruals.
double DeclaredAmount(const _ACCRUAL_REC& r) { return r.decl_stac + r.decl_pered + r.decl_sbros + r.decl_othod + r.decl_tko; }

// What a charge gives the history, of a record and of a kept charge alike.
const CString& KbkOf(const _ACCRUAL_REC& r) { return r.kbk; }
const CString& KbkOf(const _HIST_DECL::Charge& c) { return *c.kbk; }
double Declared(const _ACCRUAL_REC& r) { return DeclaredAmount(r); }
double Declared(const _HIST_DECL::Charge& c) { return c.declared; }
const CString& ObjectCode(const _DECL_OBJ_CALC& item) { return item.KO; }
const CString& ObjectCode(const _HIST_DECL& item) { return *item.KO; }

}  // namespace c_as2_history

const CString* ChargeCodes::Of(const CString& kbk) {
  // A payer's charges have a few codes.
  for (const CString& code : codes_)
    if (code == kbk) return &code;
  // Adding at the end of a deque leaves its elements where they are, so pointers given out earlier
  // stay good. In a vector growth would move the codes.
  return &codes_.emplace_back(kbk);
}

// The charges point into codes, which therefore has to outlive them. The list may move as it
// grows, so a span over it should be taken once everything has been appended.
void _HIST_DECL::AppendCharges(const std::vector<_ACCRUAL_REC>& records, ChargeCodes& codes,
                               std::vector<Charge>& charges) {
  for (const _ACCRUAL_REC& r : records)
    charges.push_back({codes.Of(r.kbk), r.parent_oktmo, r.ent_k, r.payable, c_as2_history::DeclaredAmount(r)});
}

// One body serves both forms of a declaration item: the overloads of KbkOf, Declared and
// ObjectCode hide whether a field is held by value or through a pointer.
template <typename Item>
bool C_AS2_History::push_charges(const Item& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                                 const CString& kpp_prefix, const std::vector<CString>& oktmo_list,
                                 uint16_t merge_kinds, uint16_t nach_detail) {
  // Kept as a CString so that all three choices of kbk below are strings of one type and can be
  // bound by reference without a copy.
  static const CString stationary = g_KbkAirStationary;
  const auto year = static_cast<uint16_t>(item.Y);
  // A whole-year item goes into the fourth quarter, and the cut-off sees it there too: with a
  // limit of 2015 and 4 it compares as 20154 and is taken, where 20155 would be past the limit.
  const auto quarter = static_cast<uint16_t>(item.K == 5 ? 4 : item.K);
  const bool waste = waste_cut(year, quarter, waste_upto_year, waste_upto_quarter);
  bool result = false;
  for (const auto& record : item.charges) {
    const CString& code = c_as2_history::KbkOf(record);
    // The cut-off comes before merging, so an early mobile charge goes to waste and not to
    // stationary. With merging on, later charges of kind 2 take the stationary code and land in
    // group 1.
    const CString& kbk = waste ? groups[c_as2_history::kWasteGroup].kbk
                         : merge_kinds != 0 && KbkKindFromCode(code) == 2 ? stationary
                                                                           : code;
    _HIST_ITEM* accrual = new_item(2, nach_detail != 0 ? c_as2_history::Declared(record) : record.payable, year, quarter, kbk,
                                   FormationCode(record.parent_oktmo), record.ent_k, kpp_prefix, oktmo_list);
    result = accrual != nullptr;
    if (!result) continue;
    accrual->src_word = static_cast<uint16_t>(item.N);
    accrual->src_number = item.site_no;
    accrual->src_text = c_as2_history::ObjectCode(item);
  }
  return result;
}

bool C_AS2_History::push_decl(const _DECL_OBJ_CALC& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                              const CString& kpp_prefix, const std::vector<CString>& oktmo_list, uint16_t merge_kinds,
                              uint16_t nach_detail) {
  return push_charges(item, waste_upto_year, waste_upto_quarter, kpp_prefix, oktmo_list, merge_kinds, nach_detail);
}

bool C_AS2_History::push_decl(const _HIST_DECL& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                              const CString& kpp_prefix, const std::vector<CString>& oktmo_list, uint16_t merge_kinds,
                              uint16_t nach_detail) {
  return push_charges(item, waste_upto_year, waste_upto_quarter, kpp_prefix, oktmo_list, merge_kinds, nach_detail);
}

int32_t TextToNumber(const CString& text) {
  CString plain = text;
  // Blanks go first, since a leading one would stop the trimming of zeros.
  plain.Remove(' ');
  plain.TrimLeft('0');
  const long n = std::strtol(text, nullptr, 10);
  CString written;
  written.Format("%ld", n);
  // Writing the number back and comparing shows whether the whole text was read: "0012" gives 12,
  // while "12a" is read as 12, does not match and gives 0. A value beyond the range of long is
  // clamped by strtol and fails in the same way.
  return written == plain ? static_cast<int32_t>(n) : 0;
}
