/*
 * Holds the rules that turn a StationaryBlock into grid texts, colours and the sums line, and the
 * bulk edits that change its rows in place. The display functions find their row through RowAt, so
 * an index outside the block gives an empty text or false instead of a read past the end. They
 * only read the payments, shares and colours stored in the block. After an edit those values are
 * therefore still the old ones until they are calculated again.
 */
#include "workspace/stationary_edits.h"

#include "common/number_format.h"
#include "workspace/permit_move.h"

namespace stationary_edits {

// The pointer goes into the vector and is valid only until rows are added or removed. The negative
// index is refused before the cast, which would make it a huge one.
const StationaryEmissionRow* RowAt(const StationaryBlock& block, int index) {
  if (index < 0 || index >= static_cast<int>(block.rows.size())) return nullptr;
  return &block.rows[static_cast<size_t>(index)];
}

// A permitted amount of 0 is shown as an empty cell.
CString AmountOrEmpty(double value) { return value == 0 ? CString() : FormatNumber(value); }

double RowPayment(const StationaryEmissionRow& row) { return row.pay_norm + row.pay_temp + row.pay_over; }

}  // namespace stationary_edits

CString StationaryCellText(const StationaryBlock& block, int index, int column) {
  using namespace stationary_edits;
  const StationaryEmissionRow* row = RowAt(block, index);
  if (!row) return CString();
  CString text;
  switch (column) {
    case 0: text.Format("%d", index + 1); break;
    case STAC_COL_CODE: text.Format("%d", row->C); break;
    case STAC_COL_NAME: text = row->ref_name; break;
    case STAC_COL_CLASS:
      // Class 0 stands for no class and is shown as a dash.
      if (row->_KLOP == 0) text = "-";
      else text.Format("%d", row->_KLOP);
      break;
    case STAC_COL_SOURCE: text.Format("%d", row->NI); break;
    case STAC_COL_SOURCE_NAME: text = row->NAMEI; break;
    case STAC_COL_M: text = FormatNumber(row->M); break;
    case STAC_COL_OUTSIDE: text = FormatNumber(row->mass_rest); break;
    case STAC_COL_P: text = AmountOrEmpty(row->P); break;
    case STAC_COL_V: text = AmountOrEmpty(row->V); break;
    case STAC_COL_M1: text = FormatNumber(row->M1); break;
    case STAC_COL_P2: text = AmountOrEmpty(row->P2); break;
    case STAC_COL_V2: text = AmountOrEmpty(row->V2); break;
    case STAC_COL_M2: text = FormatNumber(row->M2); break;
    case STAC_COL_PAY: text = FormatMoney(RowPayment(*row)); break;
    // H_P separates a stated amount of 0, shown as money, from no stated amount, shown as "--".
    case STAC_COL_STATED: text = row->H_P != 0 ? FormatMoney(row->S_P) : CString("--"); break;
    default: break;
  }
  return text;
}

bool StationaryCellColor(const StationaryBlock& block, int index, int column, COLORREF* color) {
  const StationaryEmissionRow* row = stationary_edits::RowAt(block, index);
  if (!row) return false;
  switch (column) {
    case STAC_COL_CODE:
    case STAC_COL_CLASS:
    case STAC_COL_SOURCE:
    case STAC_COL_SOURCE_NAME:
    case STAC_COL_OUTSIDE:
    case STAC_COL_PAY: *color = kStacGrey; return true;
    case STAC_COL_M: *color = row->color_m; return true;
    case STAC_COL_P: *color = row->color_p; return true;
    case STAC_COL_V: *color = row->color_v; return true;
    case STAC_COL_STATED: *color = row->color_pay; return true;
    case STAC_COL_M1:
    // These two cells turn green while the uneven split is on (NER not 0), and grey otherwise.
    case STAC_COL_M2: *color = block.NER != 0 ? kStacGreen : kStacGrey; return true;
    default: return false;
  }
}

// The caller writes straight into the row through this pointer, so nothing else follows from the
// change by itself. Codes, names and the outside, payment and stated columns give null.
double* StationaryEditField(StationaryEmissionRow& row, int column) {
  switch (column) {
    case STAC_COL_M: return &row.M;
    case STAC_COL_P: return &row.P;
    case STAC_COL_V: return &row.V;
    case STAC_COL_M1: return &row.M1;
    case STAC_COL_P2: return &row.P2;
    case STAC_COL_V2: return &row.V2;
    case STAC_COL_M2: return &row.M2;
    default: return nullptr;
  }
}

CString StationarySumsLine(const StationaryBlock& block, int current) {
  const StationaryEmissionRow* row = stationary_edits::RowAt(block, current);
  if (!row) return CString();
  CString shares, line;
  // The value after "s=" adds the three shares, so shares of 0.5, 0.5 and 0 read s=1.000000.
  shares.Format("p =%f p2=%f nr=%f s=%f", block.share_r, block.share_r2, block.share_none,
                block.share_r + block.share_r2 + block.share_none);
  line.Format("%s Сумма: %s / %s ", static_cast<const char*>(shares),
              static_cast<const char*>(FormatMoney(stationary_edits::RowPayment(*row))),
              static_cast<const char*>(FormatMoney(block.SL + block.SV + block.SS)));
  return line;
}

// The name comes by value, so trimming it or taking another leaves the caller's text alone, even
// when that text is a row's own NAMEI. For a source with the rows "" and "Печь", a blank name
// gives "Печь" to both.
void SyncStationarySourceName(StationaryBlock& block, int32_t source, CString name) {
  name.Trim();
  if (name.IsEmpty()) {
    for (const StationaryEmissionRow& row : block.rows) {
      if (row.NI == source && !row.NAMEI.IsEmpty()) {
        name = row.NAMEI;
        break;
      }
    }
  }
  if (name.IsEmpty()) return;
  for (StationaryEmissionRow& row : block.rows)
    if (row.NI == source) row.NAMEI = name;
}

void MovePermit2To1(StationaryBlock& block) {
  MovePermitHeader2To1(block);
  // The second amounts are copied before they are zeroed. A row with P 2.5, M1 1.2, P2 2.4 and M2
  // 1.218 ends with P 2.4, M1 1.218 and zeros in P2 and M2. M is not touched.
  for (StationaryEmissionRow& row : block.rows) {
    row.P = row.P2;
    row.V = row.V2;
    row.M1 = row.M2;
    row.P2 = row.V2 = row.M2 = row.mass_rest = 0;
  }
}

void SetPekPermit(StationaryBlock& block, int year, bool on) {
  block.R2 = 0;
  // Switching off clears only the flags; the number "ПЭК" and the dates stay in the block.
  if (!on) {
    block.PEK = 0;
    block.R = 0;
    block.NER = 0;
    return;
  }
  block.PEK = 1;
  block.R = 1;
  block.RN = "ПЭК";
  // For 2019 the permit runs from 1 January to 31 December 2019 and is dated 1 January. For 2018
  // and earlier the dates already in the block stay.
  if (year > 2018) {
    block.RS = CTime(year, 1, 1, 0, 0, 0);
    block.RE = CTime(year, 12, 31, 0, 0, 0);
    block.RD = block.RS;
  }
}

void FillTotalFromPdv(StationaryBlock& block, bool quarterOfPdv) {
  // A P of 10 gives M 10, or 2.5 for the quarter. M is overwritten even where P is 0, while M1 and
  // M2 keep their values.
  for (StationaryEmissionRow& row : block.rows) row.M = quarterOfPdv ? row.P * 0.25 : row.P;
}

void ClearStationaryValues(StationaryBlock& block) {
  for (StationaryEmissionRow& row : block.rows)
    row.M = row.P = row.V = row.M1 = row.P2 = row.V2 = row.M2 = row.mass_rest = 0;
}

void TakeInventoryYear(PeriodData& period, const AirInventoryYear& year, bool add) {
  period.take_inventory_year(year, add ? 1 : 0);
}
