#pragma once
// The contract reports' base: every client's contract file of the contract folder read
// into one list (contracts sorted by date, with their lines; the files' payments sorted
// by date), and the responsible persons and contract types it names.

#include <cstdint>
#include <vector>

#include "contracts/data/contract_types.h"
#include "contracts/data/contract_report_base.h"
#include "model/user_spr.h"

class BulkProgress;

// The id of the filter entries that stand for every person and every type.
inline constexpr int32_t kAllEntries = 3000;

// Appends every contract file to the base, a file that does not read adding nothing;
// the contracts and the payments are then ordered by date (OrderByDate). False, with the
// base emptied, when the progress was cancelled.
bool ReadAllContracts(ContractReportBase& base, BulkProgress& progress);

// The persons of the base, each id once under the first name met in contract-date order
// (the contract's, then its lines'), and the types its contracts name, each id once.
void ListPersonsAndTypes(const ContractReportBase& base, std::vector<_USER_REC>& persons,
                         std::vector<ContractType>& types);
// Adds the person unless one with the id is listed.
void AddExecutorToList(std::vector<_USER_REC>& persons, int32_t id, const CString& name);
// Adds the contract type of the id, as "Тип договора не определен" when the reference
// does not have it, unless the id is listed.
void AddContractTypeToList(std::vector<ContractType>& types, int32_t id);
