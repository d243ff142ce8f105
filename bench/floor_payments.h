#pragma once
// What the floors of the payment reports know of a payment, none of it the program's
// code: the budget codes of the payments for negative impact, and whether a payment
// counts in a statistic of them.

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

// Whether the payment counts: a record of a payment's kind, not attributed to another
// payer, under a payment code.
inline bool FloorCounts(const PaymentRecord& p) {
  if (p.U == 2 || p.OD == 1 || p.KB.str().size() != 20) return false;
  return std::find(std::begin(kFloorPaymentCodes), std::end(kFloorPaymentCodes), p.KB.str()) !=
         std::end(kFloorPaymentCodes);
}
