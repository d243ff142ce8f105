#pragma once
// One payment document of a payer (element E of the payer payment file), with the
// fields that the payment calculation reads, and its payment kind.

#include <cstdint>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

struct PaymentRecord {
  double DP = 0;  // paid amount
  CString K;      // KPP of the payer
  CString M;      // OKTMO code
  CString KB;     // budget classification code, 20 characters
  int16_t U = 0;   // kind of record; 2 is an unconfirmed notice
  int16_t KV = 0;  // quarter 1 to 4 of the payment period
  int16_t YR = 0;  // year of the payment period
  int16_t OD = 0;  // 1: attributed to another payer

  // False for an absent node.
  bool ReadXml(const pugi::xml_node& node);
  // 0 for an unconfirmed notice or an unknown code; otherwise 100 for the general
  // code and 1 to 7 for stationary sources, mobile sources, discharges, waste,
  // (5) the fifth kind, (6) associated gas and (7) municipal solid waste.
  int KbkPaymentKind() const;
};
