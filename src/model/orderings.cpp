#include "model/orderings.h"

#include <algorithm>

void SortEnterpriseList(std::vector<EnterpriseData>& list) {
  std::sort(list.begin(), list.end(),
            [](const EnterpriseData& a, const EnterpriseData& b) { return a.___I < b.___I; });
}

void SortEnterpriseFiles(std::vector<EnterpriseFile>& list) {
  std::sort(list.begin(), list.end(), [](const EnterpriseFile& a, const EnterpriseFile& b) {
    return a.OBJ.___I < b.OBJ.___I;
  });
}
