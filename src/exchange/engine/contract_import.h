#pragma once
// The import of a contract read from an exchange file into its client's contract file,
// and of each of its payments. A new contract or cash receipt gets its number from the
// contract index only when it is written; the file is written under its lock, taken
// for the holder text given (the user's name).

#include "contracts/data/dog_list.h"

// The contract of the same number, year of its date, type and subdivision is updated
// (its date kept; with sinhrInfo its requisites are overwritten, else only its empty
// ones filled); another is appended under a number from the index. Then every payment
// of the imported contract follows. IDOK, or IDCANCEL when nothing was written.
int ImportContract(_DOG_REC& contract, bool sinhrInfo, const char* holder);

// The payment joins the contract of its key (d_inn, d_nom, d_type, d_pc and the year
// of d_data): the payment of the same number, kind and year is updated, another is
// appended, a cash receipt under a number from the index. IDOK, or IDCANCEL when
// nothing was written.
int ImportContractPayment(_PLATA_REC& payment, const char* holder);
