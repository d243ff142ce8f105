/*
 * Supplies the limits window with the texts, colours and editable fields of its cells, and
 * computes the yearly limits behind them. CheckLimitRow fills a row's display texts and total
 * colours from the reference books, and the cell functions then show them, so it has to run before
 * they are asked and again after limits change. FillLimits relies on the yearly shares that the
 * caller has put into the permit share. Columns are tied to row fields in one place, YearLimit,
 * which serves display, colouring and typing alike.
 */
#include "norms/pnoolr_limits.h"

#include "common/number_format.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"

namespace pnoolr_limits {

const char* const kStars[] = {"", "*", "**", "***"};

bool InRows(const _PNOOLR_OBJ& share, int row) { return row >= 0 && row < static_cast<int>(share.rows.size()); }

// The six limits of one side of a row: other operators' sites M1..M6, own sites P1..P6.
double* SideLimit(WasteRow& row, bool own, int k) {
  // The order of the array is what makes the index work: own sites start at 6, so own with k = 2
  // gives index 8, which is P3. k must be 0 to 5, as it is not checked. The pointer is good as
  // long as the row stays in place.
  double* fields[] = {&row.M1, &row.M2, &row.M3, &row.M4, &row.M5, &row.M6,
                      &row.P1, &row.P2, &row.P3, &row.P4, &row.P5, &row.P6};
  return fields[(own ? 6 : 0) + k];
}

// The year limit of a column 10 to 15 or 20 to 25; null for any other column.
double* YearLimit(WasteRow& row, int column) {
  // Column 12 is k = 2 of the first range and gives M3; column 22 gives P3.
  if (column >= LIM_COL_THIRD_YEAR1 && column < LIM_COL_THIRD_YEAR1 + 6)
    return SideLimit(row, false, column - LIM_COL_THIRD_YEAR1);
  if (column >= LIM_COL_OWN_YEAR1 && column < LIM_COL_OWN_YEAR1 + 6)
    return SideLimit(row, true, column - LIM_COL_OWN_YEAR1);
  return nullptr;
}

// Casting const away is harmless here: the other overload only picks an address, and the result is
// const again.
const double* YearLimit(const WasteRow& row, int column) { return YearLimit(const_cast<WasteRow&>(row), column); }

const char* PlacementType(int32_t type) { return type != 0 ? "хран." : "захор."; }

CString PeriodCaption(const _PNOOLR_OBJ& share, const char* lead) {
  CString text;
  // A share whose period was not set shows zeros in place of the years, otherwise for example
  // "2021 - 2025 гг.".
  if (share.period_S.GetTime() == 0)
    text.Format("%s 0000-0000 гг.", lead);
  else
    text.Format("%s %d - %d гг.", lead, share.period_S.GetYear(), share.period_E.GetYear());
  return text;
}

}  // namespace pnoolr_limits

LimitRowEntry FindLimitRowEntry(const WasteRow& row) {
  // F4 goes first, and F is looked up only while F4 is empty. Stars are given only in that second
  // case: kind 2 found through F gives "**", while the same kind found through F4 gives none.
  const bool byOldCode = row.F4.IsEmpty();
  const _FKKO_REC found = FindFkko(byOldCode ? row.F : row.F4, row.O);
  LimitRowEntry entry;
  entry.name = found.find_text;
  entry.code = found.find_code;
  entry.klass = found.kl;
  entry.found = found.find_ok == 1;
  entry.kind = entry.found ? found.of_L : 0;
  if (byOldCode && entry.kind >= 1 && entry.kind <= 3) entry.stars = entry.kind;
  return entry;
}

CString LimitCellText(const _PNOOLR_OBJ& share, int row, int column) {
  using pnoolr_limits::kStars;
  if (!pnoolr_limits::InRows(share, row)) return CString();
  const WasteRow& r = share.rows[row];
  CString text;
  switch (column) {
    case LIM_COL_NUMBER:
      text.Format("%d", row + 1);
      return text;
    case LIM_COL_NAME: {
      // A name in the row itself wins, without stars and without a lookup.
      if (!r.SN.IsEmpty()) return r.SN;
      const LimitRowEntry entry = FindLimitRowEntry(r);
      return CString(kStars[entry.stars]) + entry.name;
    }
    case LIM_COL_CODE: {
      const LimitRowEntry entry = FindLimitRowEntry(r);
      return entry.code + kStars[entry.stars];
    }
    case LIM_COL_CLASS: return r.class_text;
    // A norm of 0 leaves the cell blank, whereas totals and year limits are formatted even when
    // they are 0.
    case LIM_COL_NORM: return r.OS != 0 ? FormatNumber(r.OS) : CString();
    case LIM_COL_THIRD_SITE: return r.place_name;
    case LIM_COL_THIRD_ORG: return r._ORG_TEXT;
    case LIM_COL_THIRD_GRORO: return r._GRORO_TEXT;
    case LIM_COL_THIRD_TYPE: return pnoolr_limits::PlacementType(r.RT);
    case LIM_COL_THIRD_TOTAL: return FormatNumber(share._zeroSum(row));
    case LIM_COL_OWN_SITE: return r._PLACE_OWN_TEXT;
    case LIM_COL_OWN_GRORO: return r._GRORO_OWN_TEXT;
    case LIM_COL_OWN_TYPE: return pnoolr_limits::PlacementType(r._RT);
    case LIM_COL_OWN_TOTAL: return FormatNumber(share._sumP(row));
    default: break;
  }
  const double* limit = pnoolr_limits::YearLimit(r, column);
  return limit ? FormatNumber(*limit) : CString();
}

bool LimitCellColour(const _PNOOLR_OBJ& share, int row, int column, COLORREF window, COLORREF& colour) {
  if (!pnoolr_limits::InRows(share, row)) return false;
  const WasteRow& r = share.rows[row];
  switch (column) {
    case LIM_COL_CLASS: case LIM_COL_THIRD_ORG: case LIM_COL_THIRD_GRORO: case LIM_COL_THIRD_TYPE:
    case LIM_COL_OWN_GRORO: case LIM_COL_OWN_TYPE:
      colour = kLimitGrey;
      return true;
    case LIM_COL_THIRD_SITE: colour = r._CLR_PLACE; return true;
    case LIM_COL_THIRD_TOTAL: colour = r._CLR_PLACED; return true;
    case LIM_COL_OWN_SITE: colour = r._CLR_AUX1; return true;
    case LIM_COL_OWN_TOTAL: colour = r._CLR_AUX2; return true;
    default: break;
  }
  const double* limit = pnoolr_limits::YearLimit(r, column);
  // False leaves colour untouched. A year limit of 0 still returns true, with the window colour
  // passed in.
  if (!limit) return false;
  colour = *limit > 0 ? kLimitRed : window;
  return true;
}

// The field a typed value goes into: the norm or one of the twelve year limits. Null marks the
// columns that take no typed number, the totals among them.
double* LimitTypedField(WasteRow& row, int column) {
  if (column == LIM_COL_NORM) return &row.OS;
  return pnoolr_limits::YearLimit(row, column);
}

void CheckLimitRow(_PNOOLR_OBJ& share, int row, int16_t enterpriseSubject) {
  if (!pnoolr_limits::InRows(share, row)) return;
  WasteRow& r = share.rows[row];
  const LimitRowEntry entry = FindLimitRowEntry(r);
  // A row known only by its old code gets F4 when the entry found has kind 0, so later lookups go
  // by F4. Kinds other than 0 keep F4 empty, which keeps their stars.
  if (r.F4.IsEmpty() && entry.found && entry.kind == 0) r.F4 = entry.code;
  r.fkko_name = entry.name;
  r.class_text = entry.klass;

  // Dashes go in first, so a lookup that finds nothing leaves them; the organisation is looked up
  // only through a site that was found.
  r._ORG_TEXT = r.place_name = r._GRORO_TEXT = "-";
  const _WSO_REC third = FindPolyhonR(static_cast<uint16_t>(r.PS), r.PI);
  if (third.found == 2) {
    r.place_name = third.n;
    r._GRORO_TEXT = third.GRORO;
    const _WSO_REC org = FindTorgR(static_cast<int16_t>(third.RC), third.IC, third.OC);
    if (org.found == 2) r._ORG_TEXT = org.n;
  } else {
    r.PS = enterpriseSubject;
    r.place_name = kEnterpriseTerritory;
  }

  r._PLACE_OWN_TEXT = r._GRORO_OWN_TEXT = "-";
  // Unlike the other operators' side, an own site with a number that is not found keeps the
  // dashes; the enterprise's territory is shown only when _PI is not above 0.
  if (r._PI > 0) {
    if (r._PS <= 0) r._PS = enterpriseSubject;
    const _WSO_REC own = FindPolyhonR(static_cast<uint16_t>(r._PS), r._PI);
    if (own.found == 2) {
      r._PLACE_OWN_TEXT = own.n;
      r._GRORO_OWN_TEXT = own.GRORO;
    }
  } else {
    r._PS = enterpriseSubject;
    r._PLACE_OWN_TEXT = kEnterpriseTerritory;
  }

  r._CLR_PLACED = kLimitGrey;
  // Yellow marks a row whose two totals differ: 1.5 against 0 is yellow, 1.5 against 1.5 grey.
  r._CLR_AUX2 = share._sumP(row) != share._zeroSum(row) ? kLimitYellow : kLimitGrey;
}

void FillLimits(_PNOOLR_OBJ& share, bool own) {
  for (WasteRow& row : share.rows)
    for (int k = 0; k < 6; ++k) {
      *pnoolr_limits::SideLimit(row, own, k) = Round4(row.OS * share.years[k].share);
    }
}

void ClearLimits(_PNOOLR_OBJ& share, bool own) {
  for (WasteRow& row : share.rows)
    for (int k = 0; k < 6; ++k) *pnoolr_limits::SideLimit(row, own, k) = 0;
}

CString ThirdPeriodCaption(const _PNOOLR_OBJ& share) {
  return pnoolr_limits::PeriodCaption(
      share, "Отходы, передаваемые на размещение другим индивидуальным предпринимателям или юридическим лицам.");
}

CString OwnPeriodCaption(const _PNOOLR_OBJ& share) {
  return pnoolr_limits::PeriodCaption(share,
                                      "Отходы размещаемые на эксплуатируемых (собственных) объектах размещения отходов.");
}

CString YearCaption(const _PNOOLR_OBJ& share, int k) {
  const _PNOOLR_YEAR& year = share.years[k];
  // A year outside the permit has share 0 and shows "-", so its unset dates are not formatted. k
  // must be 0 to 5.
  if (!(year.share > 0)) return "-";
  CString text;
  text.Format("%s %s", year.S.Format("%d.%m.%Y").GetString(), year.E.Format("%d.%m.%Y").GetString());
  return text;
}
