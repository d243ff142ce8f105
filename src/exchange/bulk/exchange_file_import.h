#pragma once
// The import half of the data-exchange window: exchange files of a folder read into the
// window's set through the import dispatcher, the counts of what was loaded, and the
// merges of the loaded contracts, waste-norm stores and payer files into the base.

#include <functional>
#include <vector>

#include "exchange/bulk/bulk_run.h"

struct _VORUN_XML_EXPORT;
struct _DOG_REC;
struct _NORM_STORE;

// The files of a folder (ending with "\") that the import takes, in its order: the
// ".xls", then ".ods", ".xlsx" and ".xml" files, each kind in name order; with
// subfolders, each kind from the whole tree.
std::vector<CString> ExchangeFilesOf(const CString& folder, bool subfolders);
// Reads each file into the set, quiet, every kind allowed, until the user stops;
// gives the number of files handed to the dispatcher.
int ImportFolderFiles(_VORUN_XML_EXPORT& set, const CString& folder, bool subfolders, BulkProgress& progress);

// The texts of the four count boxes: "lists / contracts", "stores / objects", payer
// files, payment records.
struct LoadedCounts {
  CString contracts, objects, payers, payments;
};
LoadedCounts CountLoaded(const _VORUN_XML_EXPORT& set);

// What the merges call for each item: the import of one contract (with the option to
// synchronise the general requisites) and the merge of one norm store (with permits).
// The norm store's own merge stands by default; the contract import is installed by the
// program. Tests put fakes in place.
struct ExchangeMergeHooks {
  std::function<void(const _DOG_REC& contract, bool syncInfo)> importContract;
  std::function<void(_NORM_STORE& store, bool permits)> mergeNorms;
};
ExchangeMergeHooks& GetExchangeMergeHooks();

// Each merge gives false, doing nothing, when the set holds nothing of its kind; the
// contracts and stores stop before the next list or store once the user asks.
bool MergeContracts(const _VORUN_XML_EXPORT& set, bool syncInfo, BulkProgress& progress);
bool MergeNormStores(_VORUN_XML_EXPORT& set, bool permits, BulkProgress& progress);
