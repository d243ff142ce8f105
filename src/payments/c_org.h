#pragma once
// The payer payment file ("%s_fpl.xml" in the payment-file folder, root FP): the
// payments of one payer, read only.

#include <vector>

#include "payments/payment_record.h"
#include "platform/text/cstring.h"

class C_org {
 public:
  // Clears the payer, keeps the key and reads the file of the key padded with "0" to
  // 12 characters. False when the key is not a payer key or the file cannot be read;
  // the payer then has no payments.
  bool Load(const CString& key);

  CString INN;
  std::vector<PaymentRecord> payments;
};
