#pragma once
// A contract type's new number carried into every contract file.

#include <cstddef>
#include <cstdint>

#include "common/batch_outcome.h"
#include "common/bulk_progress.h"

struct TypeRenumbering {
  int changed = 0;  // contracts given the new number
  BatchOutcome outcome;
};

// The threads that read and scan the contract files' texts.
inline constexpr size_t kRenumberScanThreads = 4;

// Every contract of type `from` in the contract files gets type `to`: each file that
// holds the type is read and written back while its lock is held with the holder text;
// a held file is skipped and listed, an unreadable one passed over.
TypeRenumbering RenumberContractType(int32_t from, int32_t to, const char* holder, BulkProgress* progress);
