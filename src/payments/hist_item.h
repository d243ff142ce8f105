#pragma once
// One item of a payer's payment history: a payment or an accrual of a period, and a
// row of the penalty calculation's timeline, which also fills the timeline fields.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _HIST_ITEM {
  uint16_t type = 0;   // 1 payment, 2 accrual; 0 in timeline rows
  uint8_t flag = 0;
  double amount = 0.0;  // roubles
  double nach_cum = 0.0;  // timeline: accrued so far
  double pl_cum = 0.0;    // timeline: paid so far
  double balance = 0.0;   // timeline
  int32_t days = 0;       // timeline: number of days
  double debt = 0.0;      // timeline
  double peni = 0.0;      // timeline: penalty
  uint16_t year = 0;      // period of the item
  uint16_t quarter = 0;
  CString oktmo;  // OKTMO of the budget formation
  CString kbk;
  CString kpp;
  CTime date;          // payment: date of the payment order
  int32_t number = 0;  // payment: its number
  uint16_t kind = 0;   // timeline: row kind
  uint32_t split = 0;  // payment: the key of the split it is a record of, 0 for one not split
  CString note;        // payment: purpose
  CString doc_text;    // payment: "ПП № ", or "Возврат. ПП № " for a refund
  uint16_t src_word = 0;   // accrual: carried from the declaration item
  int32_t src_number = 0;  // accrual: carried from the declaration item
  CString src_text;        // accrual: carried from the declaration item
};
