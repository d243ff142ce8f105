/*
 * Fills the exchange set from source files and joins the objects that turn out to be the same.
 * LoadWizardFolder lists the files, imports them one after another and only then merges, over the
 * whole set and not just over what it has added. Merging rebuilds zERA_v, so object indices taken
 * before it must not be used afterwards. ReloadObject and MarkImportedAgain work on single objects
 * by index and leave the order alone.
 */
#include "exchange/wizard/wizard_sources.h"

#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "common/file_utils.h"
#include "common/message_pump.h"
#include "exchange/wizard/wizard_progress.h"
#include "platform/sys/file_system.h"

namespace wizard_sources {

// Adds to files without clearing it, so calls for several extensions build one list. In the flat
// case the folder is joined directly to the mask and the names, hence its closing backslash.
void AppendMatching(const CString& folder, const char* extension, bool nested, std::vector<CString>& files) {
  if (nested) {
    WalkDirectory(folder, extension, files, false);
    return;
  }
  for (const FindEntry& entry : FindNames(folder + "*" + extension))
    if (!entry.isDirectory) files.push_back(folder + entry.name);
}

using PeriodKey3 = std::tuple<int16_t, int16_t, int16_t>;

PeriodKey3 KeyOf(const PeriodData& period) { return {period.Y, period.K, period.N}; }

// The insert both tests and records the key, so a key repeated within `from` is also taken once. A
// period whose year, quarter and number are held is dropped whole, even if its contents differ.
void TakeMissingPeriods(EnterpriseData& into, std::set<PeriodKey3>& held, const EnterpriseData& from) {
  for (const PeriodData& period : from.OTP_v)
    if (held.insert(KeyOf(period)).second) into.OTP_v.push_back(period);
}

CString UpperId(const CString& id) {
  CString key = id;
  key.MakeUpper();
  return key;
}

}  // namespace wizard_sources

std::vector<CString> ListWizardSources(const CString& folder, const WizardSourceKinds& kinds) {
  using wizard_sources::AppendMatching;
  std::vector<CString> files;
  if (kinds.workbooks)
    for (const char* extension : {".xls", ".ods", ".xlsx"}) AppendMatching(folder, extension, kinds.nested, files);
  // The three XML kinds share one extension, so the files are listed once; a pass for each kind
  // would import them repeatedly. The kind flags go on to _import with every file.
  if (kinds.ownXml || kinds.calcXml || kinds.packets) AppendMatching(folder, ".xml", kinds.nested, files);
  return files;
}

void LoadWizardFolder(_VORUN_XML_EXPORT& set, const CString& folder, const WizardSourceKinds& kinds,
                      WizardProgress* progress) {
  g_bKeepRunning = 1;
  g_bBatchMode = 1;
  if (progress) progress->Title("Импорт данных");
  const std::vector<CString> files = ListWizardSources(folder, kinds);
  const int count = static_cast<int>(files.size());
  bool cancelled = false;
  for (int n = 0; n < count && !cancelled; ++n) {
    if (progress) {
      CString text;
      text.Format("%d из %d", n + 1, count);
      progress->Count(text);
      // Asked before each file, so a file already begun is finished. After a cancel the objects
      // read so far stay in the set, unmerged.
      cancelled = !progress->KeepRunning();
    }
    if (!cancelled)
      set._import(files[static_cast<size_t>(n)], kinds.workbooks, kinds.ownXml, kinds.calcXml, kinds.packets, true);
  }
  if (!cancelled) {
    if (progress) progress->Title("Анализ отчетных периодов...");
    MergeSameObjects(set, progress);
  }
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
}

// One pass over the objects with an index of the upper-cased ID_EO: each object is
// looked up once instead of being compared with every later object.
void MergeSameObjects(_VORUN_XML_EXPORT& set, WizardProgress* progress) {
  using namespace wizard_sources;
  std::vector<_ZERA_ITEM>& objects = set.zERA_v;
  const int count = static_cast<int>(objects.size());
  std::unordered_map<std::string, std::vector<size_t>> groups;
  // Indices enter a group in rising order, so its front is the earliest object, the one that
  // survives.
  for (size_t v = 0; v < objects.size(); ++v)
    if (!objects[v].OBJ.ID_EO.IsEmpty()) groups[UpperId(objects[v].OBJ.ID_EO).str()].push_back(v);
  std::vector<bool> merged(objects.size(), false);
  for (size_t u = 0; u < objects.size(); ++u) {
    if (progress) {
      CString text;
      text.Format("%d из %d", static_cast<int>(u) + 1, count);
      progress->Count(text);
      // Stopping leaves the loop but not the function: groups already joined are still compacted
      // below, and the others keep all their objects.
      if (!progress->KeepRunning()) break;
    }
    if (objects[u].OBJ.ID_EO.IsEmpty() || merged[u]) continue;
    const std::vector<size_t>& group = groups[UpperId(objects[u].OBJ.ID_EO).str()];
    if (group.size() < 2) continue;
    EnterpriseData& first = objects[u].OBJ;
    // Starts with the survivor's own periods, so these are never replaced by a later object's.
    std::set<PeriodKey3> held;
    for (const PeriodData& period : first.OTP_v) held.insert(KeyOf(period));
    // Runs from the last member down to index 1 and leaves out 0, the survivor. In a group of
    // three the order is 2, 1: if both bring the same quarter that the first lacks, the one from
    // member 2 is kept.
    for (size_t k = group.size(); k-- > 1;) {
      TakeMissingPeriods(first, held, objects[group[k]].OBJ);
      merged[group[k]] = true;
    }
  }
  // Removal waits until here because groups and merged hold the original indices, which erasing
  // inside the loop would shift.
  std::vector<_ZERA_ITEM> kept;
  kept.reserve(objects.size());
  for (size_t v = 0; v < objects.size(); ++v)
    if (!merged[v]) kept.push_back(std::move(objects[v]));
  objects = std::move(kept);
}

bool ReloadObject(_VORUN_XML_EXPORT& set, int i, const CString& path, CString& refusal) {
  if (i < 0 || static_cast<size_t>(i) >= set.zERA_v.size()) return false;
  // Comes before the file is read, so the links and marks are gone even when the reload is then
  // refused.
  set._ClearSinhrOBJ(i);
  _VORUN_XML_EXPORT read;
  read._import(path, 1, 1, 1, 1, false);
  if (read.zERA_v.empty()) {
    refusal = "Ошибка чтения объектов! \n\nфайл нарушен?";
    return false;
  }
  if (read.zERA_v.size() > 1) {
    refusal.Format("Файл содержит %ld объектов\n\nОтдельная перезагрузка не возможна!",
                   static_cast<long>(read.zERA_v.size()));
    return false;
  }
  set.zERA_v[static_cast<size_t>(i)] = std::move(read.zERA_v.front());
  return true;
}

// The link in sinhrI is kept, so no new synchronisation is needed. Objects not flagged imported
// keep their marks as they are.
bool MarkImportedAgain(_VORUN_XML_EXPORT& set, const std::vector<int>& rows) {
  for (int i : rows) {
    if (i < 0 || static_cast<size_t>(i) >= set.zERA_v.size()) return false;
    EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
    if (!item.bImported) continue;
    item.bImported = 0;
    item.bSinhr = 1;
    for (PeriodData& period : item.OTP_v) period._impMark = 1;
  }
  return true;
}
