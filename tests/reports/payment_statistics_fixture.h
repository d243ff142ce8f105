#pragma once
// The payment statistics' tests: payments that state their period, and today as the
// sheets show it.

#include <string>

#include "reports_fixture.h"
#include "saved_book.h"

inline constexpr sal_Int32 kBlue = 0x99CCFF;   // palette entry 37
inline constexpr sal_Int32 kGreen = 0xCCFFCC;  // 35
inline constexpr sal_Int32 kRose = 0xFF99CC;   // 38
inline constexpr char kIp[] = "526000000001";  // an entrepreneur's key

class PaymentStatistics : public ReportsTest {
 protected:
  // A payment that states its period.
  static PaymentRecord& Stated(C_org& payer, double amount, int16_t year, int16_t quarter = 1,
                               const char* oktmo = kSettlement, const char* kbk = kStationary) {
    PaymentRecord& p = Pay(payer, kbk, oktmo, amount, Midnight(year, 3 * quarter, 10));
    p.KV = quarter;
    p.YR = year;
    return p;
  }
  static std::string Today() { return CTime::GetCurrentTime().Format("%d.%m.%Y").GetString(); }
};
