#pragma once
// Throwing away the unsaved changes of the open site: the current period and the site
// record's own fields (names, codes, inventories) are read back from its stored file.

#include <cstdint>

#include "model/enterprise_data.h"

// False (after "Ошибка загрузки файла") when the stored file could not be read; the
// other periods and the record's working fields stay as they are.
bool DiscardSiteChanges(EnterpriseData& site, int32_t currentPeriod);
