#pragma once
// The rules of the objects of negative impact window, the object card and the technical
// report windows that need no window: the editing right, a new object's defaults, the
// registration number test, the texts of the lists, the reading of typed numbers, the
// report period test and the yearly entries of a permit share.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/id_name_item.h"

#include "model/enterprise_data.h"
#include "model/user_spr.h"
#include "norms/norm_store.h"

// The refusal of an operation the user may not run.
extern const char kNormNoRights[];

// Role 1 ("Администратор") or 4 ("Нормирование"); nobody logged in may not edit.
bool CanEditNorms(const _USER_REC* user);

// A new object for the store with the site's defaults, numbered by IssueRegNumber from
// the proposal; nothing after the message when no number could be issued. The proposal
// keeps the number given.
std::optional<_NORM_OBJ> NewNormObject(_NORM_STORE& store, const EnterpriseData& site, int32_t& regNum,
                                       const _USER_REC* user);

// Whether an object of the store other than the one at ownPos (-1: a new object) has R.
bool RegNumberTaken(const _NORM_STORE& store, int32_t R, int ownPos);

// The registration number with at least four digits.
CString RegNumberText(int32_t R);
// A day as "%d.%m.%y" (short) or "%d.%m.%Y".
CString NormDayText(const CTime& day, bool fullYear);

// A typed decimal: "," counts as ".", blanks are dropped, the text is read as far as it
// is a number (0 when it does not start with one). The Cyrillic "е" counts as "e".
double ReadNormNumber(const CString& text);

// A report period: the start before the end, the end's year at most one after the start's.
bool ReportPeriodValid(const CTime& S, const CTime& E);

// The permit's period and six yearly entries for the limits window: entry k covers the
// calendar year (year of S) + k, k from 0, clipped to the period, its share the covered days over the
// year's days; a year past E gets no dates and share 0. No permit: everything 0.
void FillShareYears(_PNOOLR_OBJ& share, const _PNOOLR_REC* permit);

// The choice of a permit for a share of the object: first "Данные без отнесения к
// ПНООЛР" (-1), then every permit the object has no share of, by its position.
std::vector<_ID_NAME_ITEM> PermitChoices(const _NORM_STORE& store, const _NORM_OBJ& obj);
// The choice of a report for a part of the share: first the entry without a report (-1),
// then every report of the share's permit the object has no part of, by its position.
std::vector<_ID_NAME_ITEM> ReportChoices(const _NORM_STORE& store, const _NORM_OBJ& obj, const _PNOOLR_OBJ& share);

// The texts of a share's row in the card: permit number, start, end ("--" without permit).
struct ShareRowTexts {
  CString number, start, end;
};
ShareRowTexts ShareRow(const _NORM_STORE& store, const _PNOOLR_OBJ& share);
// The texts of a report part's row: registration, start, end ("---" without report).
struct PartRowTexts {
  CString registered, start, end;
};
PartRowTexts PartRow(const _NORM_STORE& store, const _TO_OBJ& part);
