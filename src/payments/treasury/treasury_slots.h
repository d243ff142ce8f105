#pragma once
// The records of the treasury lines keep their values by slot number, the numbers of
// the line's values in its longest form. A shorter form lacks some slots: its values
// fill the slots it has, in order. Every record offers Set(slot, text), which reads the
// text by the slot's type, and clear().

#include <initializer_list>
#include <utility>
#include <vector>

#include "payments/treasury/treasury_text.h"

using SlotList = std::vector<int>;

// The slots of the ranges (first, last), in order.
SlotList MakeSlots(std::initializer_list<std::pair<int, int>> ranges);

// Fills the slots from the line's values 1, 2, ...; a value the line lacks stays reset,
// so no record reads past its line.
// The fields are texts or views of the splitter.
template <class Record, class Fields>
void FillSlots(Record& record, const Fields& fields, const SlotList& slots) {
  const size_t n = fields.size() > 1 ? fields.size() - 1 : 0;
  for (size_t i = 0; i < slots.size() && i < n; ++i) record.Set(slots[i], fields[i + 1]);
}

// The writer's forms of typed values: "%d.%m.%Y" when set, "%ld" above 0, "%.2f" above
// 0.0; otherwise empty.
CString DateField(CTime date);
CString IntField(long value);
CString AmountField(double value);
