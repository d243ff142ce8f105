/*
 * Turns a report request into a list of matching payers or enterprise sites. The payer selection
 * walks g_Payers in memory and puts the key, name and register tests before the group in
 * PassesTests and the contract lookup. The site selection first narrows g_EnterpriseRegister by
 * key, then loads each remaining site's file, tests it for period and OKTMO, and hands the passing
 * ones to the caller's callbacks. Both clear the output list first and store positions in those
 * global lists, so a result fits them only as they stood during the call.
 */
#include "payments/selection/payer_selection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/bulk_progress.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "contracts/data/dog_index.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "payments/kbk_codes.h"
#include "payments/payer_list.h"
#include "payments/stuff_reference.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

namespace payer_selection {

// Lets a short typed number match a zero-padded key: "007712345678" becomes "7712345678", which
// starts with "77".
CString WithoutLeadingZeros(const CString& key) {
  int i = 0;
  while (i < key.GetLength() && key[i] == '0') ++i;
  return key.Mid(i);
}

// Hashed once per selection so that each payer or site costs one lookup. Both selections read an
// empty set as no key filter, not as a filter that nothing passes.
std::unordered_set<std::string> KeySet(const std::vector<CString>& keys) {
  std::unordered_set<std::string> set;
  for (const CString& key : keys) set.insert(key.GetString());
  return set;
}

bool StartsWith(const CString& text, const CString& prefix) {
  return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()) == prefix;
}

// Whether "N#A#_A" of the payer, in lower case, holds the name text (taken as it is).
// A text without "#" is found within one of the three or not at all, so only a text with
// one (`across`) has them joined, into room kept from the payer before.
bool NameHolds(const C_org& payer, const std::string& name, bool across, std::string& joined) {
  if (!across)
    return cp1251::ContainsNoCase(payer.N.str(), name) || cp1251::ContainsNoCase(payer.A.str(), name) ||
           cp1251::ContainsNoCase(payer._A.str(), name);
  // With N "xab" and A "cd" the joined text begins "xab#cd#", so a request for "ab#c" matches
  // across the border of the two.
  joined.assign(payer.N.str()).append(1, '#').append(payer.A.str()).append(1, '#').append(payer._A.str());
  return cp1251::ContainsNoCase(joined, name);
}

// A date range: unset "to" filters nothing; "to" before "from" asks for no date.
bool InDateRange(CTime date, CTime from, CTime to) {
  if (to.GetTime() == 0) return true;
  // A reversed range is a deliberate request, not an error: from 5 March to 1 March selects those
  // whose date is unset.
  if (to < from) return date.GetTime() == 0;
  return date.GetTime() != 0 && date >= from && date <= to;
}

// A key of exactly 12 digits as a number (equal numbers, equal texts), else -1.
int64_t KeyNumber(const CString& key) {
  // The fixed length keeps number and text equivalent: without it "7712345678" and "007712345678"
  // would give the same number. Twelve digits fit easily into 64 bits.
  if (key.GetLength() != 12) return -1;
  int64_t number = 0;
  for (int i = 0; i < 12; ++i) {
    const char c = key[i];
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// The INNs of the enterprise register, sorted once per selection.
class RegisterKeys {
 public:
  RegisterKeys() {
    numbers_.reserve(g_EnterpriseRegister.size());
    for (const EnterpriseData& entry : g_EnterpriseRegister) {
      const int64_t number = KeyNumber(entry.INN);
      // Keys of another form are left out here, and Has looks for those by text instead. Several
      // sites with one INN leave duplicates, which do not disturb the binary search.
      if (number >= 0) numbers_.push_back(number);
    }
    std::sort(numbers_.begin(), numbers_.end());
  }
  bool Has(const CString& key) const {
    const int64_t number = KeyNumber(key);
    if (number < 0) return HasEnterpriseRecord(key);
    return std::binary_search(numbers_.begin(), numbers_.end(), number);
  }

 private:
  std::vector<int64_t> numbers_;
};

// The two flags together do not mean "either": they ask for payers that have payments, but none in
// the quarter np_kv of np_year, or in the whole year when np_kv is 0.
bool PassesPayments(const _REP_FILTER& r, const C_org& payer) {
  const bool with = r.payers != 0, without = r.nonpayers != 0;
  const bool has = !payer.payments.empty();
  if (with && !without) return has;
  if (without && !with) return !has;
  if (with && without) {
    if (!has) return false;
    const bool rule = r.guess_period != 0;
    return r.np_kv != 0 ? !payer.HasPaymentInQuarter(r.np_year, r.np_kv, rule)
                        : !payer.HasPaymentInYear(r.np_year, rule);
  }
  return true;
}

// Bit PS of size_set must be set, for PS 0 to 4. In kat_set bit 0 stands for payers with none of
// K1 to K4, and bits 1 to 4 for those flags. A payer with only K2 set thus needs kat_set & 4, and
// one matching flag is enough.
bool PassesCategories(const _REP_FILTER& r, const C_org& payer) {
  if (payer.PS < 0 || payer.PS > 4 || !(r.size_set & (1u << payer.PS))) return false;
  const int16_t flags[4] = {payer.K1, payer.K2, payer.K3, payer.K4};
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    if (flags[i] == 0) continue;
    any = true;
    if (r.kat_set & (1u << (i + 1))) return true;
  }
  return !any && (r.kat_set & 1u);
}

// The three choices add up: a payer passes when one of them fits. With none chosen nobody passes.
bool PassesControl(const _REP_FILTER& r, const C_org& payer) {
  if ((r.ctrl_fed && payer.F != 0) || (r.ctrl_reg && payer.RK != 0)) return true;
  return r.ctrl_none && payer.F == 0 && payer.RK == 0;
}

bool PassesOkved(const _REP_FILTER& r, const C_org& payer) {
  if (r.okved.IsEmpty()) return true;
  if (payer.OKVED2014.IsEmpty()) return false;
  if (StartsWith(payer.OKVED2014, r.okved)) return true;
  // Further codes follow the first after a semicolon, so the separator anchors the prefix: "47" is
  // found in "46.11;47.2" but not in "46.47". With okved_main only the first code counts.
  return !r.okved_main && payer.OKVED2014.Find(CString(";") + r.okved) >= 0;
}

bool PassesOkopf(const _REP_FILTER& r, const C_org& payer) {
  const int16_t wanted = static_cast<int16_t>(r.okopf);  // signed: below 0 asks for none
  // An empty or non-numeric code reads as 0 and so counts as having none.
  const long code = std::atol(payer.OKOPF);
  if (wanted > 0) return code == wanted;
  if (wanted < 0) return code <= 0;
  return true;
}

// Each criterion is searched separately over the payments, so one payment may satisfy the KBK and
// another the sum. All criteria in use must be met.
bool PassesDocuments(const _REP_FILTER& r, const C_org& payer) {
  if (!r.kbk.IsEmpty()) {
    if (payer.payments.empty()) return false;
    bool found = false;
    for (const PaymentRecord& p : payer.payments) {
      // A request shorter than three characters is no code to compare: it asks for a payment whose
      // KBK has an empty n in the reference. Longer ones must equal the KBK exactly.
      found = r.kbk.GetLength() < 3 ? g_StuffReference.FindStuffKbk(p.KB).n.IsEmpty() : p.KB == r.kbk;
      if (found) break;
    }
    if (!found) return false;
  }
  if (!r.zapros.IsEmpty()) {
    bool found = false;
    for (const PaymentRecord& p : payer.payments)
      if (p.U != 0 && p.NZ.Find(r.zapros) >= 0) found = true;
    if (!found) return false;
  }
  if (r.pay_from != 0.0 || r.pay_to != 0.0) {
    bool found = false;
    for (const PaymentRecord& p : payer.payments)
      if (p.DP >= r.pay_from && p.DP <= r.pay_to) found = true;
    if (!found) return false;
  }
  // The order matters, since the position in this array is the kind number passed to
  // HasDocumentOnDate. All four set means no test; otherwise one document of a chosen kind in the
  // period suffices, and with no kind chosen nobody passes.
  const uint16_t kinds[4] = {r.d_rasch, r.d_zapros, r.d_uved, r.d_utoch};
  if (!(kinds[0] && kinds[1] && kinds[2] && kinds[3])) {
    bool found = false;
    for (int16_t k = 0; k < 4 && !found; ++k)
      if (kinds[k] && payer.HasDocumentOnDate(k, r.per_from, r.per_to)) found = true;
    if (!found) return false;
  }
  return true;
}

// A payer without the task fails whatever state is asked for. The state flags are cumulative:
// t_done with t_cancel demands both marks, and t_open demands neither.
bool PassesTask(const _REP_FILTER& r, const C_org& payer) {
  if (!r.tasks) return true;
  int16_t done = 0, marked = 0;
  if (!payer.FindTask(r.t_id, static_cast<int16_t>(r.t_year), done, marked)) return false;
  if (r.t_done && !done) return false;
  if (r.t_cancel && !marked) return false;
  if (r.t_open && (done || marked)) return false;
  return true;
}

// Which of the request's tests can turn a payer away; the others pass every payer and
// are not asked of each.
struct ActiveTests {
  // Each condition must mirror the case in which its test lets everyone through. If a test gains a
  // new reason to refuse, its flag here must turn on for it, or the test is skipped.
  explicit ActiveTests(const _REP_FILTER& r)
      : payments(r.payers != 0 || r.nonpayers != 0),
        status((r.status & 3u) != 3u),
        registered(r.reg_to.GetTime() != 0),
        deregistered(r.dereg_to.GetTime() != 0),
        control(!(r.ctrl_fed && r.ctrl_reg && r.ctrl_none)),
        okved(!r.okved.IsEmpty()),
        okopf(r.okopf != 0),
        documents(!r.kbk.IsEmpty() || !r.zapros.IsEmpty() || r.pay_from != 0.0 || r.pay_to != 0.0 ||
                  !(r.d_rasch && r.d_zapros && r.d_uved && r.d_utoch)),
        task(r.tasks != 0) {}
  bool payments, status, registered, deregistered, control, okved, okopf, documents, task;
};

// Whether the payer passes the tests after the key and the name, in the panel's order.
bool PassesTests(const _REP_FILTER& r, const ActiveTests& active, const C_org& payer) {
  if (active.payments && !PassesPayments(r, payer)) return false;
  // Bit 0 of status admits active payers and bit 1 the others; the bits 4 and 8 concern contracts
  // and are handled by the caller.
  if (active.status && !((payer.IsActive() && (r.status & 1u)) || (!payer.IsActive() && (r.status & 2u))))
    return false;
  if (active.registered && !InDateRange(payer.RD, r.reg_from, r.reg_to)) return false;
  if (active.deregistered && !InDateRange(payer.LD, r.dereg_from, r.dereg_to)) return false;
  if (r.noncommerc && payer.NC == 0) return false;
  if (!PassesCategories(r, payer)) return false;
  if (active.control && !PassesControl(r, payer)) return false;
  if (active.okved && !PassesOkved(r, payer)) return false;
  if (active.okopf && !PassesOkopf(r, payer)) return false;
  if (active.documents && !PassesDocuments(r, payer)) return false;
  return !active.task || PassesTask(r, payer);
}

}  // namespace payer_selection

void SelectPayersForReport(_REP_FILTER request, std::vector<SelectionEntry>& list, int16_t withNames) {
  namespace ps = payer_selection;
  list.clear();
  const _REP_FILTER& r = request;
  // A full 12-character request is compared with the key as stored; a shorter positive number is
  // compared with the key stripped of its leading zeros.
  const bool innAsNumber = r.inn.GetLength() != 12 && std::atoll(r.inn) > 0;
  const std::unordered_set<std::string> keyList = payer_selection::KeySet(r.list_v);
  const bool registerTest = r.in_base || r.not_in_base;
  // Built only when the request asks about the register, because it copies and sorts the INNs of
  // all its entries.
  std::optional<ps::RegisterKeys> registerKeys;
  if (registerTest) registerKeys.emplace();
  const bool contractTest = (r.status & 12u) != 0;
  const bool nameAcross = r.name.Find('#') >= 0;
  const ps::ActiveTests active(r);
  static const CString unnamed;
  std::string joined;

  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const C_org& payer = g_Payers[i];
    const CString& key = payer.INN;
    if (!keyList.empty() && !keyList.count(key.GetString())) continue;
    if (!r.inn.IsEmpty() && !ps::StartsWith(innAsNumber ? ps::WithoutLeadingZeros(key) : key, r.inn)) continue;
    if (!r.name.IsEmpty() && !ps::NameHolds(payer, r.name.str(), nameAcross, joined)) continue;
    if (registerTest) {
      const bool inRegister = registerKeys->Has(key);
      // Both flags together exclude everyone, as each payer fails one of them.
      if ((r.in_base && !inRegister) || (r.not_in_base && inRegister)) continue;
    }
    if (!(r.ul && r.ip)) {
      const bool individual = IsInn12(key);
      if ((!r.ul && !individual) || (!r.ip && individual)) continue;
    }
    if (!ps::PassesTests(r, active, payer)) continue;
    if (contractTest) {
      const bool has = dog_index.HasContracts(key);
      // Bit 8 drops payers with contracts and bit 4 those without.
      if ((has && (r.status & 8u)) || (!has && (r.status & 4u))) continue;
    }
    // The index is the position in g_Payers, and holder is the busy mark at this moment; later
    // takes do not update the entry.
    list.emplace_back(static_cast<int32_t>(i), key, withNames ? payer.GetName() : unnamed, -1, payer.holder);
  }
}

bool SelectSitesForReport(_REP_FILTER request, std::vector<SelectionEntry>& list, const SelectedSiteVisitor& visit,
                          BulkProgress* progress, std::vector<CString>* unread, const SelectedSitePrepare& prepare) {
  list.clear();
  const _REP_FILTER& r = request;
  // The second end counts only with a complete start: year and quarter alone test that one period,
  // and an end without a start is ignored.
  const bool fromSet = r.year != 0 && r.kv != 0;
  const bool fullRange = fromSet && r.year2 != 0 && r.kv2 != 0;
  PeriodRange range;
  if (fullRange) range.BuildPeriodList(r.year, r.kv, r.year2, r.kv2);
  // Of each file only the periods the filter tests are read.
  YearQuarterSet tested;
  if (fullRange)
    for (const PeriodKey& period : range.periods) tested.Add(period.year, period.quarter);
  else if (fromSet)
    tested.Add(static_cast<int16_t>(r.year), static_cast<int16_t>(r.kv));
  const YearQuarterSet* only = fromSet ? &tested : nullptr;
  const std::unordered_set<std::string> keyList = payer_selection::KeySet(r.list_v);
  // Register positions of the sites to load. names, paths and passed run parallel to it under k,
  // while i is a position in the register.
  std::vector<size_t> listed;
  for (size_t i = 0; i < g_EnterpriseRegister.size(); ++i)
    if (keyList.empty() || keyList.count(g_EnterpriseRegister[i].INN.GetString())) listed.push_back(i);
  // The full register size, because Position below reports i and not k; with a key list the
  // progress therefore jumps.
  if (progress) progress->Range(static_cast<int>(g_EnterpriseRegister.size()));

  const CString folder = _base_patch;
  std::vector<CString> names, paths;
  for (const size_t i : listed) {
    EnterpriseFile named;
    named.OBJ.INN = g_EnterpriseRegister[i].INN;
    named.OBJ.___I = g_EnterpriseRegister[i].___I;
    names.push_back(named.EnterpriseFileName());
    // An empty name keeps an empty path, as the folder alone would otherwise be taken for a file.
    paths.push_back(names.back().IsEmpty() ? CString() : folder + names.back());
  }
  // Whether a site passes the period and OKTMO filters: tested, and the site prepared,
  // where its file was read.
  const auto passes = [&](const EnterpriseData& site) {
    // In a range, one period found is enough; the site need not have them all. OKTMO is compared
    // as a prefix, so "45" accepts a site whose M is "45301000".
    bool found = !fromSet;
    if (fullRange) {
      for (const PeriodKey& period : range.periods)
        if (site.find_OTP(period.year, period.quarter, 0xFFFF) >= 0) {
          found = true;
          break;
        }
    } else if (fromSet) {
      found = site.find_OTP(r.year, r.kv, 0xFFFF) >= 0;
    }
    return found && (r.oktmo.IsEmpty() || site.M.Left(r.oktmo.GetLength()) == r.oktmo);
  };
  // A char per site rather than vector<bool>, whose packed bits would make neighbouring entries
  // share storage when written.
  std::vector<char> passed(paths.size());
  // The verdict is stored under k for the callback below, which relies on the test having run
  // before it for files that were read.
  const LoadedFilePrepare test = [&](size_t k, EnterpriseFile& file) {
    passed[k] = passes(file.OBJ);
    if (passed[k] && prepare) prepare(listed[k], file);
  };
  const bool whole = ForEachFileLoaded(paths, only, [&](size_t k, EnterpriseFile& file, bool read) {
    const size_t i = listed[k];
    const EnterpriseData& entry = g_EnterpriseRegister[i];
    if (progress) {
      progress->Position(static_cast<int>(i));
      // Returning false asks the loop to stop; sites already selected stay in the list.
      if (!progress->Continue()) return false;
    }
    if (names[k].IsEmpty()) {  // a key that names no file: the site as the register has it
      file.OBJ.INN = entry.INN;
      file.OBJ.___I = entry.___I;
    } else if (!read && unread && FileExists(paths[k])) {
      // Only files that exist are reported; a register entry whose file is absent is passed over
      // silently here.
      unread->push_back(names[k]);
    }
    // A file that was not read has had no test yet, so it gets one now. Without period and OKTMO
    // filters such a site is still selected.
    if (!read) test(k, file);
    if (!passed[k]) return true;
    SelectionEntry selected;
    selected.index = static_cast<int32_t>(i);
    selected.key = entry.INN;
    selected.site = entry.___I;
    selected.extra = -1;
    list.push_back(selected);
    // Called after the entry is in the list. A reference to the entry must not outlive the call,
    // since the next push_back may move the list's storage.
    if (visit) visit(list.back(), file);
    return true;
  }, nullptr, test);
  // The files the register scan could not read have no record: they are named too.
  if (whole && unread)
    for (const CString& name : g_RegisterUnreadFiles)
      if ((keyList.empty() || keyList.count(name.Left(12).GetString())) && FileExists(folder + name))
        unread->push_back(name);
  return whole;
}

// A linear scan by exact text, fit for single questions; a selection over many payers goes through
// RegisterKeys, which falls back to this for keys that are not 12 digits.
bool HasEnterpriseRecord(CString key) {
  for (const EnterpriseData& entry : g_EnterpriseRegister)
    if (entry.INN == key) return true;
  return false;
}

// Numbers outside 0 to 4 are ignored, and a key already held is not added again, so each list
// keeps the order of first appearance.
void GroupKeyLists::AddKeyToGroupList(const CString& key, int number) {
  if (number < 0 || number > 4) return;
  for (const CString& held : lists[number])
    if (held == key) return;
  lists[number].push_back(key);
}
