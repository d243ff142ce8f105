#pragma once
// The import of a contract read from an exchange file into its client's contract file,
// and of each of its payments. A new contract or cash receipt gets its number from the
// contract index only when it is written; the file is written under its lock, taken
// for the holder text given (the user's name).

#include "contracts/data/dog_list.h"

// The contract of the same number, year of its date, type and subdivision is updated
// (its date kept; with sinhrInfo its requisites are overwritten, else only its empty
// ones filled); another is appended under a number from the index. Then every payment
// of the imported contract follows, and the file is saved once. IDOK, or IDCANCEL when
// nothing was written.
int ImportContract(_DOG_REC& contract, bool sinhrInfo, const char* holder);

// The same merge into the list of the contract's client that the caller holds under the
// client's lock, read as stored, and with the numbering lock (ContractNumberLock) held:
// nothing is written, and the numbers issued are the caller's to keep or take back.
// IDOK, or IDCANCEL when the contract or one of its payments could not go in (said).
int MergeContractInto(_DOG_LIST& list, _DOG_REC& contract, bool sinhrInfo);

// The payment joins the contract of its key (d_inn, d_nom, d_type, d_pc and the year
// of d_data): the payment of the same number, kind and year is updated, another is
// appended, a cash receipt under a number from the index. IDOK, or IDCANCEL when
// nothing was written.
int ImportContractPayment(_PLATA_REC& payment, const char* holder);
