#include "reports/payments/payment_statistics.h"

#include "payments/payment_record.h"

bool HasOktmoPrefix(const CString& code, const CString& prefix) {
  const std::string& c = code.str();
  const std::string& p = prefix.str();
  return c.size() >= p.size() && c.compare(0, p.size(), p) == 0;
}

bool CountsInStatistics(const PaymentRecord& p, const CString& oktmoPrefix) {
  if (p.KbkPaymentKind() == 0 || p.OD == 1) return false;
  return oktmoPrefix.IsEmpty() || HasOktmoPrefix(p.M, oktmoPrefix);
}

int StatedYear(const PaymentRecord& p, bool assumePeriod) {
  if (p.KV != 0 && p.YR != 0) return p.YR;
  if (!assumePeriod) return 0;
  uint16_t year = 0, quarter = 0;
  p.GetPeriod(year, quarter);
  return year;
}

CString ThresholdText(double minimum, const CString& oktmoPrefix) {
  CString text;
  if (minimum > 0) text.Format("Платежи свыше %0.2f руб. ", minimum);
  if (!oktmoPrefix.IsEmpty()) {
    CString part;
    part.Format("на ОКТМО %s", oktmoPrefix.GetString());
    text += part;
  }
  return text;
}
