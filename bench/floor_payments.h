#pragma once
// What the floors of the payment reports know of a payment, none of it the program's
// code: the budget codes of the payments for negative impact with their kinds, and whether
// a payment counts in a statistic of them.

#include <algorithm>
#include <iterator>
#include <string_view>

#include "payments/payment_record.h"

// The payment codes, whose payments count in the statistics.
inline constexpr std::string_view kFloorPaymentCodes[] = {
    "04811201000010000120", "04811201010016000120", "04811201020016000120", "04811201030016000120",
    "04811201041016000120", "04811201070016000120", "04811201042016000120", "04811201040016000120",
    "04811201050016000120", "04811201010010000120", "04811201020010000120", "04811201030010000120",
    "04811201040010000120", "04811201050010000120"};

// The kind of the payments of each code, in their order: 1 stationary sources, 2 mobile
// sources, 3 discharges, 4 waste, the others above 4.
inline constexpr int kFloorCodeKinds[] = {100, 1, 2, 3, 4, 6, 7, 4, 5, 1, 2, 3, 4, 5};

// The kind of a payment that counts, 0 for one that does not: a record of a payment's
// kind, not attributed to another payer, under a payment code.
inline int FloorKindOf(const PaymentRecord& p) {
  if (p.U == 2 || p.OD == 1 || p.KB.str().size() != 20) return 0;
  const auto code = std::find(std::begin(kFloorPaymentCodes), std::end(kFloorPaymentCodes), p.KB.str());
  return code == std::end(kFloorPaymentCodes) ? 0 : kFloorCodeKinds[code - std::begin(kFloorPaymentCodes)];
}
inline bool FloorCounts(const PaymentRecord& p) { return FloorKindOf(p) != 0; }
