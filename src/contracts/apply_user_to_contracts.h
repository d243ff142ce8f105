#pragma once
// The executor reassignment over all contract files and all history files: every
// contract, payment document and history entry of the old user (every one for old id
// 0) gets the new user id and, when given, the new name. Each file is rewritten under
// its lock file; a file another user holds is skipped and listed.

#include <cstdint>

#include "common/batch_outcome.h"
#include "common/bulk_progress.h"
#include "platform/text/cstring.h"

BatchOutcome ApplyUserToContracts(int32_t newId, const CString& newName, int32_t oldId, BulkProgress* progress);
