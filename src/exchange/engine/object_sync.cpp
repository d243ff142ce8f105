// Synchronisation of imported items with the base's files: which base file an item
// belongs to (or that it becomes a new one), by the rule of its source kind, and which
// of its periods are taken. Only the link fields in memory change here; the import
// window writes the files afterwards.

#include <algorithm>
#include <cmath>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "exchange/engine/vorun_xml_export.h"

namespace object_sync {

// The object code the personal account gives an object that has none.
const char* const kNoObjectCode = "АА-0000-000000-П";

// sinhrPos of a base record is the index of the item linked to it, negative while no item has
// claimed it.
bool IsFree(const _ZERA_ITEM& base) { return base.OBJ.sinhrPos < 0; }

void Trace(const char* text) { DebugTrace(text, 0, 0); }

// Serves items and base records alike. The period marks go too, but _B and _D set by take_period
// stay.
void ResetLink(EnterpriseData& obj) {
  obj.bSinhr = 0;
  obj.bImported = 0;
  obj.bNewOBJ = 0;
  obj.sinhrPos = -1;
  obj.sinhrI = -1;
  obj.bChanged = 0;
  for (PeriodData& period : obj.OTP_v) period._impMark = 0;
}

// Totals less than 0.01 apart count as equal: 100.00 and 100.004 match, 100.00 and 100.02 do not.
bool SameTotal(const PeriodData& a, const PeriodData& b) {
  return std::fabs(PeriodLineAmount(a, false, 0, 0) - PeriodLineAmount(b, false, 0, 0)) < 0.01;
}

}  // namespace object_sync

using namespace object_sync;

// Ties both sides: the base record stores the item's index, the item stores the base's file
// number. Since the index is a position in zERA_v, reordering that list would break the links.
// Callers must pass valid positions.
bool _VORUN_XML_EXPORT::link(int pos, int base) {
  baseOBJ_v[static_cast<size_t>(base)].OBJ.sinhrPos = pos;
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.sinhrI = baseOBJ_v[static_cast<size_t>(base)].OBJ.___I;
  item.bSinhr = 1;
  return true;
}

// Touches no base record; the item only notes its future file number. bNewOBJ later makes
// _markPeriods take all its periods.
bool _VORUN_XML_EXPORT::make_new(int pos, int32_t number) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.sinhrI = number;
  item.bNewOBJ = 1;
  item.bSinhr = 1;
  return true;
}

// 1 + the greatest file number among the items (and, withBase, the base records) of
// the INN; 0 when there is none.
int32_t _VORUN_XML_EXPORT::next_number(const CString& inn, bool withBase) const {
  // Starting at -1 makes the first number 0, and items still unnumbered (-1) do not raise it:
  // numbers 0, 3 and -1 give 4. Counting the items as well as the base keeps two new items of one
  // INN from sharing a number.
  int32_t greatest = -1;
  for (const _ZERA_ITEM& item : zERA_v)
    if (item.OBJ.INN == inn) greatest = std::max(greatest, item.OBJ.___I);
  if (withBase)
    for (const _ZERA_ITEM& base : baseOBJ_v)
      if (base.OBJ.INN == inn) greatest = std::max(greatest, base.OBJ.___I);
  return greatest + 1;
}

// Unlike link alone, also gives the item the base's file number, so next_number counts it.
int _VORUN_XML_EXPORT::link_numbered(int pos, size_t base) {
  link(pos, static_cast<int>(base));
  zERA_v[static_cast<size_t>(pos)].OBJ.___I = baseOBJ_v[base].OBJ.___I;
  return 1;
}

// Callers leave the base out only after has_base has found no record of the INN.
int _VORUN_XML_EXPORT::make_numbered(int pos, bool withBase) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.___I = next_number(item.INN, withBase);
  return make_new(pos, item.___I);
}

// Returns 1 when linked, 0 when a match was found but contradicts the item, and -1 when no free
// record has the code, in which case the caller goes on to its next rule.
int _VORUN_XML_EXPORT::link_by_object_code(int pos) {
  const EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  for (size_t b = 0; b < baseOBJ_v.size(); ++b) {
    const EnterpriseData& base = baseOBJ_v[b].OBJ;
    if (base.INN != item.INN || base.sinhrPos >= 0 || item.KO.IsEmpty() || base.KO != item.KO) continue;
    // Only the first five characters must agree: 45301000 and 45301555 pass, 45302000 does not. A
    // mismatch stops the whole matching, so no new file is made for a code the base already holds.
    if (item.M.Left(5) != base.M.Left(5)) return 0;
    return link_numbered(pos, b);
  }
  return -1;
}

bool _VORUN_XML_EXPORT::has_base(const CString& inn) const {
  return std::any_of(baseOBJ_v.begin(), baseOBJ_v.end(), [&](const _ZERA_ITEM& b) { return b.OBJ.INN == inn; });
}

// A free record of the same INN may be the item's real counterpart, so callers leave the item
// unlinked rather than create a second file.
bool _VORUN_XML_EXPORT::has_free_base(const CString& inn) const {
  return std::any_of(baseOBJ_v.begin(), baseOBJ_v.end(),
                     [&](const _ZERA_ITEM& b) { return b.OBJ.INN == inn && IsFree(b); });
}

// A period whose computed total is more than 1.0 off the declared one gets error 1.
void _VORUN_XML_EXPORT::check_sums(EnterpriseData& item) {
  // With 1000.00 declared, a computed 1000.90 passes and 1001.50 is reported. The error does not
  // stop the linking.
  for (PeriodData& period : item.OTP_v) {
    const double computed = PeriodLineAmount(period, true, 0, 0);
    const double declared = PeriodDeclaredAmount(period, true, 0);
    if (std::fabs(computed - declared) <= 1.0) continue;
    CString text;
    text.Format("Сумма импортированного расчета: %.2f cумма в базе: %.2f", declared, computed);
    period.PARAM.add_ERR(1, text, 0, CTime(), false);
  }
}

void _VORUN_XML_EXPORT::take_period(PeriodData& period) {
  period._impMark = 1;
  // A period that already has _B set keeps its earlier date.
  if (period._B == 0) {
    period._B = 1;
    period._D = CTime::GetCurrentTime();
  }
}

// Checks the position before any rule runs, as the _sinhr_ methods index zERA_v unchecked. A
// result of 0 means the item stays unlinked.
int _VORUN_XML_EXPORT::_sinhrOBJ(int pos, int byId) {
  if (zERA_v.empty()) {
    Trace("_VORUN_XML_EXPORT::_sinhrOBJ: Объекты отсутствуют!");
    return 0;
  }
  if (pos < 0) {
    Trace("_sinhrOBJ: Ошибка позиции! (-1)");
    return 0;
  }
  if (static_cast<size_t>(pos) >= zERA_v.size()) {
    Trace("_sinhrOBJ: Ошибка позиции!");
    return 0;
  }
  switch (zERA_v[static_cast<size_t>(pos)].OBJ.srcKind) {
    case kSourceOwnXml: return _sinhr_zERA(pos, byId);
    case kSourceCalcXml: return _sinhr_krXML(pos, 0);
    case kSourcePacket: return _sinhr_mXML(pos, byId);
    case kSourceLk21: return _sinhr_LK21(pos, byId);
    default: return 0;  // a workbook item is linked by hand only
  }
}

// Links the pair the caller chose, checking only the bounds. The item's own ___I is unchanged; the
// base's number goes into sinhrI.
int _VORUN_XML_EXPORT::_linkOBJ(int importPos, int basePos) {
  if (importPos < 0 || basePos < 0 || static_cast<size_t>(importPos) >= zERA_v.size() ||
      static_cast<size_t>(basePos) >= baseOBJ_v.size())
    return 0;
  link(importPos, basePos);
  return 1;
}

// Returns how many periods were taken, 0 for an unlinked item. A position out of range throws from
// at().
int _VORUN_XML_EXPORT::_markPeriods(int pos, int onlyNew) {
  EnterpriseData& item = zERA_v.at(static_cast<size_t>(pos)).OBJ;
  if (item.bSinhr == 0) return 0;
  // A new object has no stored periods to compare with, so everything is taken.
  if (item.bNewOBJ || baseOBJ_v.empty()) {
    for (PeriodData& period : item.OTP_v) take_period(period);
    return static_cast<int>(item.OTP_v.size());
  }
  int count = 0;
  for (const _ZERA_ITEM& base : baseOBJ_v) {
    if (base.OBJ.sinhrPos != pos) continue;
    for (PeriodData& period : item.OTP_v) {
      // Year, K and N together identify a period.
      const auto stored = std::find_if(base.OBJ.OTP_v.begin(), base.OBJ.OTP_v.end(), [&](const PeriodData& q) {
        return q.Y == period.Y && q.K == period.K && q.N == period.N;
      });
      // A period missing from the base is taken in either mode. One stored with 100.00 and
      // imported with 150.00 is taken only when onlyNew is 0; with equal totals it is skipped.
      if (stored != base.OBJ.OTP_v.end() && (onlyNew || SameTotal(period, *stored))) continue;
      take_period(period);
      ++count;
    }
  }
  return count;
}

void _VORUN_XML_EXPORT::_checkIDs() {
  for (const _ZERA_ITEM& base : baseOBJ_v) {
    const int i = base.OBJ.sinhrPos;
    if (i < 0 || static_cast<size_t>(i) >= zERA_v.size()) continue;
    EnterpriseData& item = zERA_v[static_cast<size_t>(i)].OBJ;
    // Looks only at items already imported and no longer awaiting import.
    if (item.bSinhr != 0 || item.bImported != 1) continue;
    const std::pair<const CString*, const CString*> ids[] = {
        {&item.ID_EO, &base.OBJ.ID_EO}, {&item.ID_WO, &base.OBJ.ID_WO}, {&item.ID_WSO, &base.OBJ.ID_WSO}};
    for (const auto& [own, stored] : ids) {
      // An identifier the item lacks is no difference; one that differs from the stored value,
      // ignoring case, returns the item to the linked state so that it can be imported again.
      if (own->IsEmpty() || own->CompareNoCase(*stored) == 0) continue;
      item.bImported = 0;
      item.bSinhr = 1;
    }
  }
}

// A negative position clears every link, otherwise just that item's.
void _VORUN_XML_EXPORT::_ClearSinhrOBJ(int pos) {
  const auto clearItem = [](EnterpriseData& item) {
    ResetLink(item);
    // An own exchange file brings its file number with it and _sinhr_zERA matches by it, so it
    // must survive. The other kinds get theirs during linking, and a leftover would push
    // next_number up.
    if (item.srcKind != kSourceOwnXml) item.___I = -1;
  };
  if (pos >= 0) {
    if (zERA_v.empty()) {
      Trace("_VORUN_XML_EXPORT::_ClearSinhrOBJ: Объекты отсутствуют!");
      return;
    }
    if (static_cast<size_t>(pos) >= zERA_v.size()) {
      Trace("_ClearSinhrOBJ: Ошибка позиции!");
      return;
    }
    // The base side must be released as well, or the record would never count as free again.
    for (_ZERA_ITEM& base : baseOBJ_v)
      if (base.OBJ.sinhrPos == pos) ResetLink(base.OBJ);
    clearItem(zERA_v[static_cast<size_t>(pos)].OBJ);
    return;
  }
  for (_ZERA_ITEM& item : zERA_v) clearItem(item.OBJ);
  for (_ZERA_ITEM& base : baseOBJ_v) ResetLink(base.OBJ);
}

// The own exchange file: by identifier (byId), then by file number.
int _VORUN_XML_EXPORT::_sinhr_zERA(int pos, int byId) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.bSinhr = 0;
  for (PeriodData& period : item.OTP_v) {
    period.PARAM._notes.clear();
    period.PARAM.ERR.clear();
    period.PARAM.LF = "zera";
    RecalcPeriod(period, item.M, item.S);
    // The sum is replaced by the recalculated total, so this kind needs no check_sums.
    period.PARAM.SI = PeriodLineAmount(period, false, 0, 0);
  }
  const auto sameInn = [&](const _ZERA_ITEM& b) { return b.OBJ.INN == item.INN; };
  if (std::none_of(baseOBJ_v.begin(), baseOBJ_v.end(), sameInn)) return make_new(pos, item.___I);
  const int count = static_cast<int>(baseOBJ_v.size());
  if (byId) {
    for (int b = 0; b < count; ++b) {
      const EnterpriseData& base = baseOBJ_v[static_cast<size_t>(b)].OBJ;
      if (base.INN != item.INN || base.sinhrPos >= 0 || item.ID_EO.IsEmpty() || base.ID_EO.IsEmpty() ||
          item.ID_EO.CompareNoCase(base.ID_EO) != 0)
        continue;
      // The identifier fits but the first eight characters of the municipality do not: the
      // contradiction ends the search instead of falling back to the file number.
      if (item.M.Left(8) != base.M.Left(8)) return 0;
      return link(pos, b);
    }
  }
  for (int b = 0; b < count; ++b) {
    const EnterpriseData& base = baseOBJ_v[static_cast<size_t>(b)].OBJ;
    if (base.INN != item.INN || base.sinhrPos >= 0 || base.___I != item.___I) continue;
    if (item.M != base.M) return 0;
    // The address has to match only when matching by identifier is off.
    if (!byId && item.A != base.A) return 0;
    // Object codes conflict only if both sides have one.
    if (!item.KO.IsEmpty() && !base.KO.IsEmpty() && item.KO.CompareNoCase(base.KO) != 0) {
      Trace("! KO_553.Compare");
      return 0;
    }
    return link(pos, b);
  }
  // Reached when no free record has the number. If a record already claimed by another item has
  // it, a new file under that number would collide with it.
  for (const _ZERA_ITEM& base : baseOBJ_v) {
    if (base.OBJ.INN == item.INN && base.OBJ.___I == item.___I) {
      Trace("по объектам в базе: return 0");
      return 0;
    }
  }
  for (size_t j = 0; j < zERA_v.size(); ++j) {
    const EnterpriseData& other = zERA_v[j].OBJ;
    if (static_cast<int>(j) == pos || other.INN != item.INN) continue;
    if (other.___I == item.___I) {
      Trace("по ИМП.ОБЪ _I: return 0");
      return 0;
    }
    // Another item may have been linked to a file of this number while carrying a different one of
    // its own: with item number 3, a neighbour whose sinhrI is 3 blocks the new file.
    if (other.sinhrI == item.___I) {
      Trace("по ИМП.ОБЪ c_I: return 0");
      return 0;
    }
  }
  return make_new(pos, item.___I);
}

// The calculation XML: by registration number. A linked item keeps the base file's
// number and merges into it like any other; only a number no base file has makes a
// whole new file.
int _VORUN_XML_EXPORT::_sinhr_krXML(int pos, int /*byId*/) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.bSinhr = 0;
  check_sums(item);
  const CString inn = item.INN;
  if (!has_base(inn)) return make_numbered(pos, false);
  // Without a positive registration number the search is skipped altogether.
  for (size_t b = 0; b < baseOBJ_v.size() && item.RG > 0; ++b) {
    const EnterpriseData& base = baseOBJ_v[b].OBJ;
    if (base.INN != inn || base.sinhrPos >= 0 || base.RG != item.RG) continue;
    return link_numbered(pos, b);
  }
  if (has_free_base(inn)) return 0;
  return make_numbered(pos, true);
}

// The declaration packet: by object code, then by identifier.
int _VORUN_XML_EXPORT::_sinhr_mXML(int pos, int byId) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.bSinhr = 0;
  // Recalculation comes first so that check_sums compares the declared amounts with fresh ones.
  for (PeriodData& period : item.OTP_v) RecalcPeriod(period, item.M, item.S);
  check_sums(item);
  const CString inn = item.INN;
  if (!has_base(inn)) return make_numbered(pos, false);
  if (const int linked = link_by_object_code(pos); linked >= 0) return linked;
  for (size_t b = 0; b < baseOBJ_v.size(); ++b) {
    const EnterpriseData& base = baseOBJ_v[b].OBJ;
    if (base.INN != inn || base.sinhrPos >= 0 || base.ID_EO != item.ID_EO) continue;
    // Without byId the whole municipality code must agree too, and a difference leaves the item
    // unlinked.
    if (!byId && item.M != base.M) return 0;
    return link_numbered(pos, b);
  }
  if (has_free_base(inn)) return 0;
  return make_numbered(pos, true);
}

// The personal-account response: by object code, then by municipality, address and
// name, where the placeholder object code counts as none.
int _VORUN_XML_EXPORT::_sinhr_LK21(int pos, int /*byId*/) {
  EnterpriseData& item = zERA_v[static_cast<size_t>(pos)].OBJ;
  item.bSinhr = 0;
  for (PeriodData& period : item.OTP_v) RecalcPeriod(period, item.M, item.S);
  check_sums(item);
  const CString inn = item.INN;
  if (!has_base(inn)) return make_numbered(pos, false);
  if (const int linked = link_by_object_code(pos); linked >= 0) return linked;
  for (size_t b = 0; b < baseOBJ_v.size(); ++b) {
    EnterpriseData& base = baseOBJ_v[b].OBJ;
    if (base.INN != inn || base.sinhrPos >= 0 || base.M != item.M || base.A != item.A || base.N != item.N)
      continue;
    // Emptying the placeholder on both sides lets it match a missing code. The change stays in
    // both records in memory, even if they are not linked.
    if (item.KO.CompareNoCase(kNoObjectCode) == 0) item.KO.Empty();
    if (base.KO.CompareNoCase(kNoObjectCode) == 0) base.KO.Empty();
    if (base.KO == item.KO) return link_numbered(pos, b);
  }
  // Once the INN has base records no new file is made here, even if none of them is free; the item
  // is left for _linkOBJ.
  return 0;
}
