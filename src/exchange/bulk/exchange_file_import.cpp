/*
 * Finds a folder's exchange files by extension, hands them one by one to the set's import, and
 * counts or merges what the set holds. The merges walk the same lists that the counts are taken
 * from, so they have work only once the set is filled. They pass each item to one shared hooks
 * object, whose contract hook has to be installed beforehand. A stop by the user ends a loop
 * without undoing the items already handled.
 */
#include "exchange/bulk/exchange_file_import.h"

#include <cstring>

#include "common/file_utils.h"
#include "common/message_pump.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/file_system.h"

namespace exchange_file_import {

const char* const kExtensions[] = {".xls", ".ods", ".xlsx", ".xml"};

CString Number(int n) {
  CString text;
  text.Format("%d", n);
  return text;
}

CString Pair(int a, int b) {
  CString text;
  text.Format("%d / %d", a, b);
  return text;
}

}  // namespace exchange_file_import

std::vector<CString> ExchangeFilesOf(const CString& folder, bool subfolders) {
  std::vector<CString> files;
  for (const char* extension : exchange_file_import::kExtensions) {
    if (subfolders) {
      WalkDirectory(folder, extension, files, false);
      continue;
    }
    const CString pattern = folder + "*" + extension;
    for (const FindEntry& entry : FindNames(pattern)) {
      // "*.xls" matches no ".xlsx" here: the kind is the whole extension.
      if (entry.isDirectory || entry.name.Right(static_cast<int>(strlen(extension))).CompareNoCase(extension) != 0)
        continue;
      files.push_back(folder + entry.name);
    }
  }
  return files;
}

int ImportFolderFiles(_VORUN_XML_EXPORT& set, const CString& folder, bool subfolders, BulkProgress& progress) {
  progress.Title("Импорт данных");
  // The flag is global, so its former value is kept and put back after the loop, also when the
  // user stops; a caller already in batch mode stays in it.
  const int32_t batch = g_bBatchMode;
  g_bBatchMode = 1;
  const std::vector<CString> files = ExchangeFilesOf(folder, subfolders);
  int handed = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    CString count;
    count.Format("%d из %d", static_cast<int>(i + 1), static_cast<int>(files.size()));
    progress.Count(count);
    // The count is shown before the question, so a stop at "3 из 5" means that 2 files were handed
    // over.
    if (!progress.Continue()) break;
    set._import(files[i], 1, 1, 1, 1, true);
    ++handed;
  }
  g_bBatchMode = batch;
  return handed;
}

LoadedCounts CountLoaded(const _VORUN_XML_EXPORT& set) {
  using namespace exchange_file_import;
  int contracts = 0, objects = 0, payments = 0;
  // Two lists with 3 and 4 contracts give "2 / 7"; an empty list still counts on the left.
  for (const _DOG_LIST& list : set.DOG_v) contracts += static_cast<int>(list.dog_v.size());
  for (const _NORM_STORE& store : set.NORM_v) objects += static_cast<int>(store.OBJ_v.size());
  for (const C_org& payer : set.FPL_v) payments += static_cast<int>(payer.payments.size());
  LoadedCounts counts;
  counts.contracts = Pair(static_cast<int>(set.DOG_v.size()), contracts);
  counts.objects = Pair(static_cast<int>(set.NORM_v.size()), objects);
  counts.payers = Number(static_cast<int>(set.FPL_v.size()));
  counts.payments = Number(payments);
  return counts;
}

ExchangeMergeHooks& GetExchangeMergeHooks() {
  // Made once, at the first call; callers get a reference to it, so a hook put in place holds for
  // later merges too.
  static ExchangeMergeHooks hooks{
      nullptr,
      [](_NORM_STORE& store, bool) { store.MergeNorms(); },
  };
  return hooks;
}

bool MergeContracts(const _VORUN_XML_EXPORT& set, bool syncInfo, BulkProgress& progress) {
  if (set.DOG_v.empty()) return false;
  const ExchangeMergeHooks& hooks = GetExchangeMergeHooks();
  progress.Title("Импорт Договоров...");
  progress.Range(static_cast<int>(set.DOG_v.size()));
  progress.Count(exchange_file_import::Number(static_cast<int>(set.DOG_v.size())));
  for (size_t i = 0; i < set.DOG_v.size(); ++i) {
    if (!progress.Continue()) break;
    progress.Position(static_cast<int>(i));
    // Stopping is asked only between lists, so a list once begun is gone through to its end.
    // Without an installed hook its contracts are skipped and the result is still true.
    for (const _DOG_REC& contract : set.DOG_v[i].dog_v)
      if (hooks.importContract) hooks.importContract(contract, syncInfo);
  }
  return true;
}

bool MergeNormStores(_VORUN_XML_EXPORT& set, bool permits, BulkProgress& progress) {
  if (set.NORM_v.empty()) return false;
  const ExchangeMergeHooks& hooks = GetExchangeMergeHooks();
  progress.Title("Импорт Объекты...");
  progress.Range(static_cast<int>(set.NORM_v.size()));
  progress.Count(exchange_file_import::Number(static_cast<int>(set.NORM_v.size())));
  for (size_t i = 0; i < set.NORM_v.size(); ++i) {
    if (!progress.Continue()) break;
    progress.Position(static_cast<int>(i));
    if (hooks.mergeNorms) hooks.mergeNorms(set.NORM_v[i], permits);
  }
  // True says that there were stores to go through, not that all were merged: a stop gives it too.
  return true;
}
