#pragma once
// The index rule of every section driver: a negative index calculates every row in
// order, the index of a row that row alone, and either then sums the section; an index
// past the last row does nothing at all, the sum included.

#include <cstddef>

template <class CalcRow, class SumSection>
void DriveSection(size_t rowCount, int index, CalcRow calcRow, SumSection sumSection) {
  if (index >= 0 && static_cast<size_t>(index) >= rowCount) return;
  if (index < 0) {
    for (size_t i = 0; i < rowCount; ++i) calcRow(static_cast<int>(i));
  } else {
    calcRow(index);
  }
  sumSection();
}
