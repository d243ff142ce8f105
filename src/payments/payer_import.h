#pragma once
// The import of payer records: a list of imported payers (one temporary C_org per
// payer key) merged into the payers of the payer list and their files, with the change
// log written as CSV files; and the check of a treasury statement against the payer
// files. User-interface thread, after the payer list is loaded.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/report_builder.h"

// Statement check codes in the working word of an imported record.
enum StatementMatch : uint16_t {
  kMatchNone = 0,
  kMatchNotApplied = 100,  // a notice's correction found, not applied
  kMatchDiffers = 200,     // matched with differences, written into _OS
  kMatchReported = 300,    // set by the statement report
  kMatchApplied = 500,     // a corrected copy of a notice added
  kMatchExact = 1000,
};

// Report number 16 (mode 2: the statement check, report number 18). The list is
// emptied. A payer whose padded key fails the key check is skipped with an error file.
CReportBuilder MergeImportedPayers(std::vector<C_org>& imported, uint32_t number, uint16_t existingOnly,
                                   uint16_t withAttrs, uint16_t withDocs, uint16_t mode);

CReportBuilder CheckStatementAgainstPayers(std::vector<C_org>& imported, uint16_t apply, uint32_t number);
