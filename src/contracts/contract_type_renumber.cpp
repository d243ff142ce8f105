#include "contracts/contract_type_renumber.h"

#include "common/global_state.h"
#include "common/locked_file_walk.h"
#include "contracts/data/dog_list.h"

TypeRenumbering RenumberContractType(int32_t from, int32_t to, const char* holder, BatchProgress* progress) {
  TypeRenumbering result;
  if (progress) progress->Step("список файлов", 0);
  ForEachLockedFile(_dog_patch, "????????????_dog.xml", "Обрабатывается %s", holder, progress, result.outcome,
                    [&](const CString& path) {
                      _DOG_LIST contracts;
                      if (!contracts.LoadContracts(path)) return;
                      int changed = 0;
                      for (_DOG_REC& contract : contracts.dog_v)
                        if (contract.type == from) contract.type = to, ++changed;
                      if (changed == 0) return;
                      if (contracts.SaveContracts()) result.changed += changed;
                      else result.outcome.failed.push_back(path);
                    });
  return result;
}
