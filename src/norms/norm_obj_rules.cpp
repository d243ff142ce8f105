/*
 * Holds the rules behind editing norm objects: who may edit, how a new object is filled and
 * numbered, how typed numbers and periods are checked, and what the lists and table rows show. The
 * choice lists look up permits and reports in the store, leave out those the object already has,
 * and return positions rather than identifiers. FillShareYears spreads a permit's validity over
 * calendar years, using DaysBetween for the day counts.
 */
#include "norms/norm_obj_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"

const char kNormNoRights[] = "Отсутствуют необходимые права.";

namespace norm_obj_rules {

// Whole days from a to b, both local dates, counted at noon so that a change of the
// clock between them does not matter.
long DaysBetween(const CTime& a, const CTime& b) {
  const CTime from(a.GetYear(), a.GetMonth(), a.GetDay(), 12, 0, 0);
  const CTime to(b.GetYear(), b.GetMonth(), b.GetDay(), 12, 0, 0);
  // Across a spring clock change, 1 March to 1 April comes to about 30.96 days, which rounding
  // brings to 31. The result is negative when b is earlier than a.
  return std::lround((static_cast<double>(to.GetTime()) - from.GetTime()) / 86400.0);
}

}  // namespace norm_obj_rules

bool CanEditNorms(const _USER_REC* user) { return user && (user->rol == ROLE_ADMIN || user->rol == ROLE_NORMS); }

std::optional<_NORM_OBJ> NewNormObject(_NORM_STORE& store, const EnterpriseData& site, int32_t& regNum,
                                       const _USER_REC* user) {
  // The number is issued before anything is built, so a failure yields no object. The finished
  // object is only returned; this function does not add it to OBJ_v itself.
  if (!store.IssueRegNumber(regNum)) return std::nullopt;
  _NORM_OBJ obj;
  obj.R = regNum;
  obj.A = site.A.IsEmpty() ? CString("Адрес") : site.A;
  obj.N = site.N.IsEmpty() ? CString("Объект") : site.N;
  obj.M = site.M.IsEmpty() ? _KOEF_DEFAULT.d_oktmo : site.M;
  obj.S = site.S > 0 ? static_cast<int16_t>(site.S) : _KOEF_DEFAULT.d_okato_reg;
  obj.UI = _PODRINFO.id;
  if (user) obj.RI = user->name;
  return obj;
}

// The object at ownPos is skipped so that it does not clash with its own number; an ownPos of -1
// compares against the whole list.
bool RegNumberTaken(const _NORM_STORE& store, int32_t R, int ownPos) {
  for (size_t i = 0; i < store.OBJ_v.size(); ++i)
    if (static_cast<int>(i) != ownPos && store.OBJ_v[i].R == R) return true;
  return false;
}

CString RegNumberText(int32_t R) {
  CString text;
  // The precision pads with zeros to four digits: 37 becomes 0037, while 12345 stays whole.
  text.Format("%.4ld", static_cast<long>(R));
  return text;
}

CString NormDayText(const CTime& day, bool fullYear) { return day.Format(fullYear ? "%d.%m.%Y" : "%d.%m.%y"); }

// "1 234,5" becomes 1234.5, and a Cyrillic exponent letter works like the Latin one. Parsing stops
// at the first character that does not fit, and text that does not start with a number gives 0.
double ReadNormNumber(const CString& text) {
  CString plain;
  const char* s = text.GetString();
  for (int i = 0; s[i]; ++i) {
    const char c = s[i];
    if (c == ' ' || c == '\xA0') continue;
    if (c == ',') {
      plain += '.';
    } else if (c == '\xE5' || c == '\xC5') {  // Cyrillic е, Е in cp1251
      plain += 'e';
    } else {
      plain += c;
    }
  }
  return std::atof(plain.GetString());
}

bool ReportPeriodValid(const CTime& S, const CTime& E) {
  if (S.GetTime() >= E.GetTime()) return false;
  // Calendar years are compared, not lengths: 01.01.2023 to 31.12.2024 passes, while 31.12.2023 to
  // 01.01.2025 is refused.
  return E.GetYear() - S.GetYear() < 2;
}

void FillShareYears(_PNOOLR_OBJ& share, const _PNOOLR_REC* permit) {
  // Everything is reset first, so a missing permit or one without both dates leaves no shares from
  // an earlier fill.
  share.period_S = share.period_E = CTime();
  for (_PNOOLR_YEAR& year : share.years) year = _PNOOLR_YEAR();
  if (!permit || permit->S.GetTime() == 0 || permit->E.GetTime() == 0) return;
  share.period_S = permit->S;
  share.period_E = permit->E;
  // Covers the start year and the five after it; validity beyond the sixth year gets no entry.
  for (int k = 0; k < 6; ++k) {
    const int y = permit->S.GetYear() + k;
    const CTime first(y, 1, 1, 0, 0, 0), last(y, 12, 31, 0, 0, 0);
    const CTime from = std::max(first, permit->S, [](const CTime& a, const CTime& b) { return a.GetTime() < b.GetTime(); });
    const CTime to = std::min(last, permit->E, [](const CTime& a, const CTime& b) { return a.GetTime() < b.GetTime(); });
    // The permit does not reach into this year, so its entry stays blank.
    if (from.GetTime() > to.GetTime()) continue;
    _PNOOLR_YEAR& entry = share.years[k];
    entry.S = from;
    entry.E = to;
    // Both end days count, hence the added 1. A permit from 1 July 2021 gives 184 / 365, about
    // 0.504, for 2021; a leap year is divided by 366.
    entry.share = static_cast<double>(norm_obj_rules::DaysBetween(from, to) + 1) /
                  (norm_obj_rules::DaysBetween(first, last) + 1);
  }
}

std::vector<_ID_NAME_ITEM> PermitChoices(const _NORM_STORE& store, const _NORM_OBJ& obj) {
  std::vector<_ID_NAME_ITEM> items(1);
  items[0].i = -1;
  items[0].ni = "Данные без отнесения к ПНООЛР";
  for (size_t j = 0; j < store.PNOOLR_v.size(); ++j) {
    const _PNOOLR_REC& permit = store.PNOOLR_v[j];
    if (obj._findPnoolrPos(permit.ID) != -1) continue;
    _ID_NAME_ITEM& item = items.emplace_back();
    // The position in PNOOLR_v identifies the choice, so it holds only while that list keeps its
    // order; -1 is the choice of no permit.
    item.i = static_cast<int32_t>(j);
    item.ni.Format("№%ld%s с %s по %s", static_cast<long>(permit.N), permit.N_SUF.GetString(),
                   NormDayText(permit.S, true).GetString(), NormDayText(permit.E, true).GetString());
  }
  return items;
}

std::vector<_ID_NAME_ITEM> ReportChoices(const _NORM_STORE& store, const _NORM_OBJ& obj, const _PNOOLR_OBJ& share) {
  const _PNOOLR_REC permit = store._findPnoolr(share.ID);
  std::vector<_ID_NAME_ITEM> items(1);
  items[0].i = -1;
  items[0].ni.Format("Данные без отнесения к ТО ПНООЛР № %ld%s", static_cast<long>(permit.N),
                     permit.N_SUF.GetString());
  for (size_t i = 0; i < permit.TEHO_v.size(); ++i) {
    const _TEHO_REC& report = permit.TEHO_v[i];
    if (obj._checkToID(permit.ID, report.ID) != -1) continue;
    _ID_NAME_ITEM& item = items.emplace_back();
    // This position counts within the permit's own TEHO_v, not across the store.
    item.i = static_cast<int32_t>(i);
    item.ni.Format("ТО с %s по %s  ПНООЛР № %ld%s", NormDayText(report.S, true).GetString(),
                   NormDayText(report.E, true).GetString(), static_cast<long>(permit.N), permit.N_SUF.GetString());
  }
  return items;
}

ShareRowTexts ShareRow(const _NORM_STORE& store, const _PNOOLR_OBJ& share) {
  const _PNOOLR_REC permit = store._findPnoolr(share.ID);
  // An empty ID is taken as a permit that was not found.
  if (permit.ID.IsEmpty()) return {"--", "--", "--"};
  ShareRowTexts texts;
  texts.number.Format("%ld%s", static_cast<long>(permit.N), permit.N_SUF.GetString());
  texts.start = NormDayText(permit.S, false);
  texts.end = NormDayText(permit.E, false);
  return texts;
}

PartRowTexts PartRow(const _NORM_STORE& store, const _TO_OBJ& part) {
  const _TEHO_REC report = store._findTeho(part.ID);
  PartRowTexts texts;
  // The registration date is judged separately from the period, so a report that is found but has
  // no such date still shows its start and end.
  texts.registered = report.DR.GetTime() ? NormDayText(report.DR, false) : CString("---");
  if (report.ID.IsEmpty()) {
    texts.start = texts.end = "---";
  } else {
    texts.start = NormDayText(report.S, false);
    texts.end = NormDayText(report.E, false);
  }
  return texts;
}
