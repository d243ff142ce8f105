/*
 * Turns waste rows into the texts of the grid and stores typed values back in them. RefreshTehoRow
 * keeps the catalogue name and class in the row; TehoCellText takes the class from there but looks
 * the name and code up anew, so the class cell stays empty until a refresh has run. StoreTehoCell
 * and TehoCellValue map columns 4 to 7 onto the same fields and have to change together.
 */
#include "norms/teho_grid.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "model/waste_row.h"
#include "norms/pnoolr_limits.h"

namespace teho_grid {

// Indexed by the stars of a catalogue entry, so these must stay within 0 to 3.
const char* const kMarks[] = {"", "*", "**", "***"};

// The catalogue entry of a row, looked up as the limits table looks up its rows.
LimitRowEntry Entry(const _OOT_REC& row) {
  WasteRow waste;
  waste.F = row.F;
  waste.F4 = row.F4;
  waste.O = row.O;
  return FindLimitRowEntry(waste);
}

CString NumberText(double value) { return value != 0 ? FormatNumber(value) : CString(); }

}  // namespace teho_grid

void RefreshTehoRow(_OOT_REC& row) {
  const LimitRowEntry entry = teho_grid::Entry(row);
  // A filled F4 is never overwritten. Once it is set, the look-up goes by F4 instead of F.
  if (row.F4.IsEmpty() && entry.found && entry.kind == 0) row.F4 = entry.code;
  row.fkko_name = entry.name;
  row.class_text = entry.klass;
}

CString TehoCellText(const _TO_OBJ& part, int row, int column) {
  if (row < 0 || row >= static_cast<int>(part.OOT_v.size())) return CString();
  const _OOT_REC& r = part.OOT_v[row];
  CString text;
  switch (column) {
    case TO_COL_NUMBER:
      text.Format("%d", row + 1);
      return text;
    case TO_COL_NAME: {
      // A non-empty SN is shown as it stands, without look-up or stars.
      if (!r.SN.IsEmpty()) return r.SN;
      const LimitRowEntry entry = teho_grid::Entry(r);
      return CString(teho_grid::kMarks[entry.stars]) + entry.name;
    }
    case TO_COL_CODE: {
      const LimitRowEntry entry = teho_grid::Entry(r);
      return entry.code + teho_grid::kMarks[entry.stars];
    }
    case TO_COL_CLASS: return r.class_text;
    case TO_COL_START_OBJECT: return teho_grid::NumberText(r.ON1);
    case TO_COL_START_MASS: return teho_grid::NumberText(r.OR);
    case TO_COL_GENERATED: return teho_grid::NumberText(r.OS);
    case TO_COL_NORM: return teho_grid::NumberText(r.ON);
    default: return CString();
  }
}

double TehoCellValue(const _OOT_REC& row, int column) {
  switch (column) {
    case TO_COL_START_OBJECT: return row.ON1;
    case TO_COL_START_MASS: return row.OR;
    case TO_COL_GENERATED: return row.OS;
    case TO_COL_NORM: return row.ON;
    default: return 0;
  }
}

// The column test comes first, so before stays untouched on a false return and the default branch
// can only be the norm. Column 4 keeps whole numbers: atol stops at the comma of "12,7" and 12 is
// stored.
bool StoreTehoCell(_OOT_REC& row, int column, const CString& text, double& before) {
  if (column < TO_COL_START_OBJECT || column > TO_COL_NORM) return false;
  before = TehoCellValue(row, column);
  switch (column) {
    case TO_COL_START_OBJECT: row.ON1 = static_cast<int32_t>(std::atol(text)); break;
    case TO_COL_START_MASS: row.OR = ParseNumber(text); break;
    case TO_COL_GENERATED: row.OS = ParseNumber(text); break;
    default: row.ON = ParseNumber(text); break;
  }
  return true;
}

double ReadTehoNumber(const CString& text) {
  // The text " 1,5 " reaches ParseNumber as "1.5".
  CString plain = TrimSpaces(text);
  plain.Replace(',', '.');
  plain.Replace('\xE5', 'e');  // the Cyrillic е in cp1251
  return ParseNumber(plain);
}
