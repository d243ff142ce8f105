#pragma once
// One block of a payer's penalty calculation: the timeline of one pair of OKTMO and
// KBK (accrual rows, payment rows and the closing row, in date order) and the penalty
// computed over it.

#include <vector>

#include "payments/hist_item.h"
#include "platform/text/cstring.h"

// Row kinds of the timeline.
enum TimelineRowKind : uint16_t { kRowAccrual = 0, kRowPayment = 100, kRowClosing = 300 };

struct PenaltyBlock {
  CString oktmo;
  CString budget_name;  // name of the budget formation of the OKTMO
  CString kbk;
  CString kind_name;    // name of the payment kind of the KBK
  std::vector<_HIST_ITEM> nach_rows;
  std::vector<_HIST_ITEM> pl_rows;
  std::vector<_HIST_ITEM> rows;
  double peni_total = 0.0;
  double final_balance = 0.0;  // the balance at the closing row

  // Empties the codes, the sums and the three lists; the two names stay.
  void Clear();
  // Walks the rows once: running sums, balance, days and debt since the previous row,
  // and the penalty at rate percent, one three-hundredth of it per day, in kopecks.
  void ComputePenalty(double rate);
};
