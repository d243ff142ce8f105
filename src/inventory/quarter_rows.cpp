/*
 * Ties the year's field and the four quarter fields of a page to numbers the caller owns. A page
 * calls Show to fill the fields and passes each text change to OnChange, which stores the typed
 * value through the pointers and rewrites the dependent fields. Total is worked out from the
 * quarters on every call, so the year's value is never stored by itself.
 */
#include "inventory/quarter_rows.h"

#include <cmath>

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "platform/win/wnd.h"

// Only the addresses are kept: the four numbers must outlive the row, and copies of the row write
// to the same numbers.
QuarterRow::QuarterRow(Kind kind, double& q1, double& q2, double& q3, double& q4)
    : kind_(kind), values_{&q1, &q2, &q3, &q4} {}

double QuarterRow::Total() const {
  if (kind_ == kSum) return *values_[0] + *values_[1] + *values_[2] + *values_[3];
  double largest = *values_[0];
  for (int q = 1; q < 4; ++q)
    if (*values_[q] > largest) largest = *values_[q];
  return largest;
}

void QuarterRow::SetTotal(double x) {
  // 10 typed for the year gives 2.5 in each quarter of a sum row, and 10 in each quarter of a
  // maximum row.
  const double each = kind_ == kSum ? x * 0.25 : x;
  for (double* value : values_) *value = each;
}

QuarterRowFields::QuarterRowFields(QuarterRow row, int totalId, std::array<int, 4> quarterIds)
    : row_(row), totalId_(totalId), quarterIds_(quarterIds) {}

void QuarterRowFields::Show(CWnd& page) const {
  page.SetDlgItemText(totalId_, FormatNumber(row_.Total()));
  for (int q = 0; q < 4; ++q) page.SetDlgItemText(quarterIds_[q], FormatNumber(row_.Quarter(q)));
}

bool QuarterRowFields::OnChange(CWnd& page, int id) {
  CWnd* field = page.GetDlgItem(id);
  // The focus test lets through only the field the user is typing in. SetDlgItemText on the other
  // fields changes their text too, and without the test those changes would be taken as typed
  // values.
  if (!field || CWnd::GetFocus() != field) return false;
  // -1 stands for the year's field.
  int quarter = -1;
  for (int q = 0; q < 4; ++q)
    if (quarterIds_[q] == id) quarter = q;
  if (quarter < 0 && id != totalId_) return false;
  CString text;
  field->GetWindowText(text);
  const double typed = ReadTypedNumber(text);
  const double value = std::fabs(typed);
  if (quarter < 0) {
    row_.SetTotal(value);
    for (int q = 0; q < 4; ++q) page.SetDlgItemText(quarterIds_[q], FormatNumber(row_.Quarter(q)));
  } else {
    row_.SetQuarter(quarter, value);
    page.SetDlgItemText(totalId_, FormatNumber(row_.Total()));
  }
  // The text is replaced only after a minus, so ordinary typing is not disturbed.
  if (typed < 0) field->SetWindowText(FormatNumber(value));
  return true;
}

IntQuarterRowFields::IntQuarterRowFields(std::array<int32_t*, 4> values, int totalId, std::array<int, 4> quarterIds)
    : values_(values), totalId_(totalId), quarterIds_(quarterIds) {}

int32_t IntQuarterRowFields::Total() const {
  // With quarters 3, 5, 2, 4 the year shows 5; typing 1 over the 5 brings it down to 4.
  int32_t largest = *values_[0];
  for (int q = 1; q < 4; ++q)
    if (*values_[q] > largest) largest = *values_[q];
  return largest;
}

void IntQuarterRowFields::Show(CWnd& page) const {
  page.SetDlgItemText(totalId_, FormatNumber(Total()));
  for (int q = 0; q < 4; ++q) page.SetDlgItemText(quarterIds_[q], FormatNumber(*values_[q]));
}

bool IntQuarterRowFields::OnChange(CWnd& page, int id) {
  CWnd* field = page.GetDlgItem(id);
  if (!field || CWnd::GetFocus() != field) return false;
  int quarter = -1;
  for (int q = 0; q < 4; ++q)
    if (quarterIds_[q] == id) quarter = q;
  if (quarter < 0 && id != totalId_) return false;
  CString text;
  field->GetWindowText(text);
  const int32_t typed = ReadTypedInteger(text);
  const int32_t value = typed < 0 ? -typed : typed;
  if (quarter < 0) {
    // Total needs no call here: with all quarters equal, the year's field already holds the
    // largest.
    for (int q = 0; q < 4; ++q) {
      *values_[q] = value;
      page.SetDlgItemText(quarterIds_[q], FormatNumber(value));
    }
  } else {
    *values_[quarter] = value;
    page.SetDlgItemText(totalId_, FormatNumber(Total()));
  }
  if (typed < 0) field->SetWindowText(FormatNumber(value));
  return true;
}
