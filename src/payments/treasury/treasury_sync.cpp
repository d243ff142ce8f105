/*
 * Takes a folder's treasury files of one kind through listing, reading, backup and conversion,
 * then hands the gathered payers to the import. SyncTreasuryFolder picks the file object for the
 * kind and wraps its calls in FlowSteps, so that Run can drive the same loop for each kind. The
 * file object lives for the whole run and the steps share it by reference, which lets payers from
 * successive files collect in its ORG_v. The import comes once, after the last file.
 */
#include "payments/treasury/treasury_sync.h"

#include <algorithm>

#include "common/codes.h"
#include "common/message_pump.h"
#include "payments/data_file_backup.h"
#include "payments/payer_list.h"
#include "payments/treasury/accounting_xml.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/zf_data.h"
#include "payments/treasury/zv_data.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace treasury_sync {

// The first entry is also what GetTreasuryKind falls back to. Each pattern brings its own
// backslash, since the folder is given without one.
const TreasuryKindInfo kKinds[] = {
    {TreasuryKind::ZF, "ZF", "\\*.zf?"},   {TreasuryKind::BD, "BD", "\\*.bd?"},
    {TreasuryKind::UF, "UF", "\\*.uf?"},   {TreasuryKind::UXML, "UXML", "\\*.xml"},
    {TreasuryKind::ZV, "ZV", "\\*.zv?"},
};

// What differs between the kinds' runs: the reader and the conversion on the run's file
// object, and where it keeps its payers and its files-read counter (none for the XML).
struct FlowSteps {
  std::function<bool(const CString& path)> read;
  std::function<void()> convert;
  std::vector<C_org>* payers = nullptr;
  int32_t* filesRead = nullptr;
};

void Run(const TreasuryKindInfo& info, const std::vector<CString>& files, const FlowSteps& steps,
         const PayerImportOptions& options, const CString& innFilter, TreasurySyncProgress& progress,
         const PayerImport& import) {
  progress.Start(static_cast<int>(files.size()));
  g_bKeepRunning = 1;
  for (size_t i = 0; i < files.size(); ++i) {
    const CString& path = files[i];
    // Leaving here skips the import, but files already passed keep their backup copies.
    if (!progress.Step(path, static_cast<int>(i) + 1)) return;
    // A rejected file is skipped before the backup and the counter, so neither sees it. A null
    // payers marks the XML run, which shows no box here.
    if (!steps.read(path)) {
      if (steps.payers) AfxMessageBox(path);
      continue;
    }
    BackupDataFile(info.code, path);
    if (steps.filesRead) ++*steps.filesRead;
    if (steps.convert) steps.convert();
  }
  progress.Merging();
  // The filter is passed only for BD and UF, so an empty list of another kind ends without a
  // message.
  if (steps.payers && steps.payers->empty() && !innFilter.IsEmpty()) {
    CString text;
    text.Format("В загруженных файлах нет документов плательщика с ИНН %s.", InnOfKey(innFilter).GetString());
    AfxMessageBox(text, MB_OK);
    return;
  }
  // PayerImport takes the vector by value, so the import works on a copy and the file object's
  // list stays as it was.
  if (steps.payers && !steps.payers->empty() && import) import(*steps.payers, options);
}

}  // namespace treasury_sync

const TreasuryKindInfo& GetTreasuryKind(TreasuryKind kind) {
  for (const TreasuryKindInfo& info : treasury_sync::kKinds)
    if (info.kind == kind) return info;
  return treasury_sync::kKinds[0];
}

std::vector<CString> ListTreasuryFiles(const CString& folder, TreasuryKind kind) {
  std::vector<CString> paths;
  if (folder.IsEmpty()) return paths;
  for (const FindEntry& entry : FindNames(folder + GetTreasuryKind(kind).pattern))
    if (!entry.isDirectory) paths.push_back(folder + "\\" + entry.name);
  return paths;
}

// addOnly counts for BD alone: a UF run keeps mode 0 even when it is set.
PayerImportOptions TreasuryImportOptions(TreasuryKind kind, const TreasuryFilters& filters) {
  PayerImportOptions options;
  if (kind == TreasuryKind::ZV) options.requisites = 1;
  if (kind == TreasuryKind::BD && filters.addOnly) options.mode = 1;
  return options;
}

void SyncTreasuryFolder(TreasuryKind kind, const CString& folder, CReportBuilder* rep,
                        const TreasuryFilters& filters, TreasurySyncProgress& progress, const PayerImport& import) {
  using treasury_sync::FlowSteps;
  // The import merges into the payer list: it must not start before the loader is done,
  // and a run it would refuse at the end is better not read at all.
  if (kind != TreasuryKind::UXML && !CheckPayersLoaded()) return;
  const std::vector<CString> files = ListTreasuryFiles(folder, kind);
  // With nothing to read the run ends before Start, so no wait window is opened.
  if (files.empty()) return;
  const TreasuryKindInfo& info = GetTreasuryKind(kind);
  const PayerImportOptions options = TreasuryImportOptions(kind, filters);
  // Only the settlement documents and the notices are filtered by the payer's INN.
  const CString innFilter = kind == TreasuryKind::BD || kind == TreasuryKind::UF ? filters.inn : CString();
  auto run = [&](const FlowSteps& steps) {
    treasury_sync::Run(info, files, steps, options, innFilter, progress, import);
  };
  // Each case owns its file object, and run returns before that object goes out of scope, so the
  // references held by the steps stay valid throughout.
  switch (kind) {
    case TreasuryKind::ZF: {
      _ZF_DATA data;
      run({[&](const CString& path) { return data.ReadTreasuryZfFile(path); },
           [&] { data.ConvertZfToPayments(rep); }, &data.ORG_v, &data.files_read});
      break;
    }
    case TreasuryKind::BD: {
      _BD_DATA data;
      run({[&](const CString& path) { return data.ReadTreasuryBdFile(path, 0); },
           [&] { data.ConvertBdToPayments(rep, filters.inn, filters.number, filters.date); }, &data.ORG_v,
           &data.files_read});
      break;
    }
    case TreasuryKind::UF: {
      _UF_DATA data;
      run({[&](const CString& path) { return data.ReadTreasuryUfFile(path, 0); },
           [&] { data.ConvertUfNotices(rep, filters.inn, filters.number, filters.date); }, &data.ORG_v,
           &data.files_read});
      break;
    }
    case TreasuryKind::UXML: {
      // The counterparties read go with the run: nothing of them reaches a payer file.
      _UXML_DATA data;
      run({[&](const CString& path) { return data.ReadAccountingXml(path); }, nullptr, nullptr, nullptr});
      break;
    }
    case TreasuryKind::ZV: {
      _ZV_DATA data;
      run({[&](const CString& path) { return data.ReadTreasuryZvFile(path); },
           [&] { data.ConvertZvToPayments(rep); }, &data.ORG_v, &data.files_read});
      break;
    }
  }
}

// The limit is applied before the narrowing to int: 70000 files give 65535.
int TreasuryProgressRange(size_t files) { return static_cast<int>(std::min<size_t>(files, 65535)); }
