#pragma once
// Attribution of a payment to another payer of the payer list: the source record
// stays with the paying payer marked OD 1 with the recipient's key in OPI, and a copy
// marked OD 2 with the payer's key goes to the recipient. Both payer files change under
// their locks, read again first, and are saved together: when one save fails, neither
// file changes (code 10). The payer list must be loaded.

#include <cstdint>

#include "platform/text/cstring.h"

// Mode 1 attributes the payment of the payer to the recipient, mode 0 undoes the
// attribution of the payment (the recipient argument is then not used). Payer and
// recipient are indices of the payer list, payment one of the payer's payments; the
// payers are marked busy while the operation holds them; one held by a window or whose
// file lock another program holds refuses. 0 when done; 10
// when a payer file could not be written.
int AttributePayment(int32_t holder, int32_t payer, int32_t payment, int32_t recipient, int16_t mode);
// The text the main window shows for a result code; empty for 0. Code 10 names the
// file the last attribution could not save.
CString AttributionMessage(int code);
// The other half of the pair of a payment: the recipient's index and the index of its
// record (the last match of the last pass that found one), or -1. Level 0 to 3 adds
// relaxed passes after the exact one.
bool FindAttributionCounterpart(int32_t payer, int32_t payment, int32_t& recipient, int32_t& counterpart,
                                int16_t level);
// The same search in a recipient already found: the index of its record, or -1.
int32_t FindCounterpartIn(int32_t payer, int32_t payment, int32_t recipient, int16_t level);
// The index of the first payer of the list with that key, or -1.
int32_t FindPayerByKey(CString key);
