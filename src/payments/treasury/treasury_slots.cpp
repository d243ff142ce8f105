/*
 * Builds slot lists and writes typed values as text, leaving unset ones empty.
 */
#include "payments/treasury/treasury_slots.h"

// {{1, 3}, {5, 6}} gives 1, 2, 3, 5, 6, so a line's fourth value lands in slot 5.
SlotList MakeSlots(std::initializer_list<std::pair<int, int>> ranges) {
  SlotList slots;
  for (const auto& [first, last] : ranges)
    for (int s = first; s <= last; ++s) slots.push_back(s);
  return slots;
}

CString DateField(CTime date) { return date.GetTime() != 0 ? date.Format("%d.%m.%Y") : CString(); }

CString IntField(long value) {
  CString text;
  if (value > 0) text.Format("%ld", value);
  return text;
}

CString AmountField(double value) {
  CString text;
  if (value > 0.0) text.Format("%.2f", value);
  return text;
}
