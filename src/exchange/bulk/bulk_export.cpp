/*
 * Collects enterprise data, contracts, norms and payers from the base and hands them to
 * _VORUN_XML_EXPORT for writing. ExportExchangeXml fills one set step by step and writes it once
 * at the end; a stop by the user travels as a Stopped exception past the writing. ExportSeparately
 * builds a fresh set for each selected period and writes as it goes, so a stop keeps the files
 * already made. In the bulk export the calculations must come before the payers, because they may
 * fill the registry list by which the payers are loaded.
 */
#include "exchange/bulk/bulk_export.h"

#include <algorithm>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"

namespace bulk_export {

// Thrown out of a gathering step when the user stops the run.
struct Stopped {};

// One matching period is enough: the file then enters the set with all its periods, those of other
// subdivisions too.
bool HasSubdivision(const EnterpriseData& obj, int32_t subdivision) {
  return std::any_of(obj.OTP_v.begin(), obj.OTP_v.end(),
                     [subdivision](const PeriodData& period) { return period.PC == subdivision; });
}

// The data files into the set. The region test applies to the registry's keys only;
// "все" lifts both tests there, but not for the window's own enterprise.
void GatherFiles(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options, const std::vector<CString>& paths,
                 bool fromRegistry, BulkProgress& progress) {
  for (const CString& path : paths) {
    if (!progress.Continue()) throw Stopped();
    progress.Count(FileNameOf(path));
    _ZERA_ITEM item;
    if (!item.ReadEnterpriseXml(path, false)) continue;
    item.OBJ.___I = SiteNumberOfFile(path);
    // With "all" set and subdivision 3 asked for, a registry file without that subdivision still
    // goes in, while a file of the window's own enterprise without it is left out.
    const bool tested = !fromRegistry || !options.all;
    if (fromRegistry && !options.all && item.OBJ.S != _KOEF_DEFAULT.d_okato_reg) continue;
    if (tested && options.subdivision != -1 && !HasSubdivision(item.OBJ, options.subdivision)) continue;
    set.zERA_v.push_back(std::move(item));
  }
}

void GatherCalculations(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options, ExchangeKeys& keys,
                        BulkProgress& progress) {
  progress.Title("Расчеты платы...");
  // This changes the caller's keys, and GatherPayers reads the same list later. A registry list
  // also wins over keys.inn when both are given.
  if (keys.inn.IsEmpty() && keys.registry.empty()) keys.registry = CollectEnterpriseKeys();
  if (!keys.registry.empty()) {
    GatherFiles(set, options, EnterpriseFilesOfKeys(keys.registry), true, progress);
  } else if (keys.inn.GetLength() == 12) {
    GatherFiles(set, options, EnterpriseFilesOf(keys.inn), false, progress);
  }
}

// The files "<key><suffix>" of the folder: the one of the window's enterprise when it
// has a key, else every one of a 12-character key.
std::vector<CString> KeyedFiles(const CString& folder, const CString& inn, const char* suffix) {
  std::vector<CString> paths;
  // The key becomes part of a path, so an unsafe one gives an empty list instead of falling
  // through to every file. Whether the file exists is not tested here; the callers skip what does
  // not load.
  if (inn.GetLength() == 12) {
    if (IsSafePathKey(inn)) paths.push_back(folder + inn + suffix);
    return paths;
  }
  for (const FindEntry& entry : FindNames(folder + "????????????" + suffix))
    if (!entry.isDirectory) paths.push_back(folder + entry.name);
  return paths;
}

// Only the INN narrows this step; the registry list is not consulted, so without a 12-character
// key every contract file is tried.
void GatherContracts(_VORUN_XML_EXPORT& set, const CString& inn, BulkProgress& progress) {
  progress.Title("Договоры...");
  for (const CString& path : KeyedFiles(_dog_patch, inn, "_dog.xml")) {
    if (!progress.Continue()) throw Stopped();
    progress.Count(FileNameOf(path));
    _DOG_LIST list;
    if (list.LoadContracts(path)) set.DOG_v.push_back(std::move(list));
  }
}

void GatherNorms(_VORUN_XML_EXPORT& set, const CString& inn, BulkProgress& progress) {
  progress.Title("Нормирование...");
  for (const CString& path : KeyedFiles(_norm_patch, inn, "_nrm.xml")) {
    if (!progress.Continue()) throw Stopped();
    const CString name = FileNameOf(path);
    progress.Count(name);
    _NORM_STORE store;
    // The store is loaded by key, not by path: "005200000001_nrm.xml" gives "005200000001".
    if (store.LoadNorms(name.Left(12))) set.NORM_v.push_back(std::move(store));
  }
}

// Not stopped by the user: the payer files are few and quick.
void GatherPayers(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options, const ExchangeKeys& keys,
                  BulkProgress& progress) {
  progress.Title("Сведения о организации...");
  std::vector<CString> payerKeys = keys.registry;
  if (payerKeys.empty() && keys.inn.GetLength() == 12) payerKeys.push_back(keys.inn);
  for (const CString& key : payerKeys) {
    C_org payer;
    if (!payer.Load(key)) continue;
    if (!options.payments) payer.payments.clear();
    set.FPL_v.push_back(std::move(payer));
  }
}

// Gathering does not apply the period range: files enter the set with all their periods, and the
// bounds are handed to the writer here.
void SetWriterOptions(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options) {
  set.expOBJ_all = options.all;
  set.expOBJ_sel = options.calculations;
  set.expOBJ_need = options.withCalculations;
  set.Y1 = static_cast<uint16_t>(options.yearFrom);
  set.K1 = static_cast<uint16_t>(options.quarterFrom);
  set.Y2 = static_cast<uint16_t>(options.yearTo);
  set.K2 = static_cast<uint16_t>(options.quarterTo);
  set.dtChanged = options.changedSince;
  set.expDOG = options.contracts;
  set.expNORM = options.norms;
  set.expFPL = options.payers;
  set.expFPL_pay = options.payers && options.payments;
}

// A date in changedSince replaces the range altogether. Otherwise both ends are included and the
// quarters matter only in the end years: from quarter 3 of 2022 to quarter 2 of 2023 takes quarter
// 4 of 2022, but neither quarter 2 of 2022 nor quarter 3 of 2023.
bool Selected(const PeriodData& period, const ExchangeExportOptions& options) {
  if (period.PARAM.NV != 0) return false;
  if (options.changedSince.GetTime() != 0) return period.DI >= options.changedSince;
  if (period.Y < options.yearFrom || period.Y > options.yearTo) return false;
  if (period.Y == options.yearFrom && period.K < options.quarterFrom) return false;
  return !(period.Y == options.yearTo && period.K > options.quarterTo);
}

}  // namespace bulk_export

// Payments alone are no choice, since they only decide whether the gathered payer files keep their
// payments.
bool HasExportChoice(const ExchangeExportOptions& options) {
  return options.payers || options.contracts || options.calculations || options.norms;
}

BulkExportResult ExportExchangeXml(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options, ExchangeKeys& keys,
                                   BulkProgress& progress) {
  using namespace bulk_export;
  if (!HasExportChoice(options)) return BulkExportResult::NothingChosen;
  SetWriterOptions(set, options);
  // Stands until _export answers, so the handler for Stopped has nothing to do.
  BulkExportResult result = BulkExportResult::Cancelled;
  try {
    if (options.calculations) GatherCalculations(set, options, keys, progress);
    if (options.contracts) GatherContracts(set, keys.inn, progress);
    if (options.norms) GatherNorms(set, keys.inn, progress);
    if (options.payers) GatherPayers(set, options, keys, progress);
    CreateFolder(_base_patch + "Xml_rep\\");
    result = set._export("", false) ? BulkExportResult::Written : BulkExportResult::NotWritten;
  } catch (const Stopped&) {
  }
  set._clear();
  return result;
}

int ExportSeparately(const ExchangeExportOptions& options, const CString& inn, std::vector<CString>& innList,
                     BulkProgress& progress, const BulkClock& clock) {
  using bulk_export::Selected;
  if (!inn.IsEmpty()) innList = {inn};
  const std::vector<CString> keys = CollectEnterpriseKeys(innList);
  progress.Title("Выгрузка данных..");
  progress.Range(static_cast<int>(keys.size()));
  CreateFolder(_base_patch + "Xml_rep\\");
  CString run;
  // The trailing backslash lets run serve both as the folder and as the start of each file name.
  // Runs begun within the same second share a folder.
  run.Format("es_%ld\\", static_cast<long>(clock.now().GetTime()));
  CreateFolder(_base_patch + "Xml_rep\\" + run);
  int written = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!progress.Continue()) break;
    progress.Position(static_cast<int>(i));
    if (!CheckInn(keys[i])) continue;
    std::vector<EnterpriseFile> sites;
    if (LoadEnterpriseFiles(keys[i], sites) == 0) continue;
    // A site without identifiers gets them in its own file first, so that the base
    // knows the identifiers its exported periods carry; one whose file could not take
    // them (the error files name it) is not exported.
    std::vector<char> known(sites.size(), 1);
    for (size_t k = 0; k < sites.size(); ++k)
      if (sites[k].OBJ.make_IDs() &&
          !SaveApplyingAgain(sites[k], [](EnterpriseFile& fresh) { return fresh.OBJ.make_IDs(); }))
        known[k] = 0;
    for (size_t k = 0; k < sites.size(); ++k) {
      EnterpriseFile& site = sites[k];
      // The INN read from the file names the exported files: only a proper key may.
      if (!known[k] || !IsSafePathKey(site.OBJ.INN)) continue;
      // Borrowed from the first site for the export only, after the loop that saves the sites.
      // There is a first site here, because a key that loads none was skipped above.
      if (site.OBJ.N.IsEmpty()) site.OBJ.N = sites.front().OBJ.N;
      if (site.OBJ.A.IsEmpty()) site.OBJ.A = sites.front().OBJ.A;
      for (const PeriodData& period : site.OBJ.OTP_v) {
        if (!Selected(period, options)) continue;
        _VORUN_XML_EXPORT single;
        _ZERA_ITEM& copy = single.zERA_v.emplace_back();
        copy.OBJ = site.OBJ;
        // period refers into site and not into copy, so replacing the copied list leaves it valid.
        copy.OBJ.OTP_v = {period};
        single.expOBJ_all = 1;
        CString name;
        name.Format("%s%s_%ld_%d_%d_%d", run.GetString(), site.OBJ.INN.GetString(), static_cast<long>(site.OBJ.___I),
                    period.Y, period.K, period.N);
        // A file that fails is left uncounted and the run goes on with the next period.
        if (single._export(name, true)) ++written;
      }
    }
  }
  return written;
}
