#pragma once
// Orderings of the site lists: by site number, ascending.

#include <vector>

#include "model/enterprise_data.h"
#include "model/enterprise_file.h"

void SortEnterpriseList(std::vector<EnterpriseData>& list);
void SortEnterpriseFiles(std::vector<EnterpriseFile>& list);
