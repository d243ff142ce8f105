#include "exchange/wizard/wizard_import.h"

#include "exchange/engine/source_copy.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "exchange/wizard/wizard_progress.h"
#include "model/enterprise_register.h"
#include "model/orderings.h"
#include "platform/sys/file_system.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"

namespace wizard_import {

void Trace(const char* text) { DebugTrace(text, 0, 0); }

int32_t PeriodKeyNumber(const EnterpriseData& obj) {
  const PeriodKey last = obj.last_period_key();
  return last.year * 10 + last.quarter;
}

void LockForImport(PeriodData& period, bool keepDate) {
  if (period._B != 0) return;
  period._B = 1;
  if (!keepDate || period._D.GetTime() == 0) period._D = CTime::GetCurrentTime();
}

bool NamesObject(const _VORUN_XML_EXPORT& set, int i) { return i >= 0 && static_cast<size_t>(i) < set.zERA_v.size(); }

// What a run changed in memory before its saves, taken back where a save fails: each
// base record as it was before the first object went into it (a site the run makes has
// none), and each object as it was before it went into its base.
struct ImportJournal {
  struct Taken {
    size_t base;
    int object;
    EnterpriseData before;
  };
  std::map<size_t, EnterpriseData> bases;
  std::set<size_t> made;  // the sites the run made
  std::vector<Taken> objects;

  // The object is to go into the base at that index (the next one: a site the run makes).
  void Take(const _VORUN_XML_EXPORT& set, size_t base, int object, const EnterpriseData& before) {
    if (base < set.baseOBJ_v.size()) bases.try_emplace(base, set.baseOBJ_v[base].OBJ);
    else made.insert(base);
    objects.push_back({base, object, before});
  }
  // The objects that went into the bases not saved keep their marks, the bases what they
  // held, and the sites the run made and did not save go.
  void TakeBack(_VORUN_XML_EXPORT& set, const std::set<size_t>& unsaved) const {
    for (const Taken& taken : objects)
      if (unsaved.count(taken.base)) set.zERA_v[static_cast<size_t>(taken.object)].OBJ = taken.before;
    for (auto base = unsaved.rbegin(); base != unsaved.rend(); ++base) {
      const auto held = bases.find(*base);
      if (held != bases.end()) set.baseOBJ_v[*base].OBJ = held->second;
      else if (made.count(*base)) set.baseOBJ_v.erase(set.baseOBJ_v.begin() + static_cast<long>(*base));
    }
  }
};

void Stamp(EnterpriseData& item, const WizardImportOptions& options) {
  const CTime now = CTime::GetCurrentTime();
  for (PeriodData& period : item.OTP_v) {
    period.PARAM.UID = options.userId;
    period.PARAM.LD = now;
    if (!options.rpn) continue;
    period.PC = 0;
    period.UID = options.userId;
    period._UID = options.userId;
  }
}

// A new site: the object's marked periods in a file of its own, kept in memory among the
// base records until the save. A file already there is left alone and so is the object.
void AddNewSite(_VORUN_XML_EXPORT& set, int i, ImportJournal& journal) {
  EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
  if (!item.bNewOBJ || !item.bSinhr || item.bImported) return;
  _ZERA_ITEM work;
  work.V = set.zERA_v[static_cast<size_t>(i)].V;
  work.OBJ = item;
  work.OBJ.OTP_v.clear();
  work.OBJ.___I = item.sinhrI;
  const CString name = work.EnterpriseFileName();
  if (!IsSafePathKey(item.INN) || name.IsEmpty()) {
    Trace("OnBtnImpData continue (INN)");
    return;
  }
  work.path = _base_patch + name;
  if (FileExists(work.path)) {
    Trace("OnBtnImpData continue (FindFile)");
    return;
  }
  journal.Take(set, set.baseOBJ_v.size(), i, item);
  for (PeriodData& period : item.OTP_v) {
    if (!period._impMark) continue;
    LockForImport(period, false);
    work.OBJ.OTP_v.push_back(period);
    period._impMark = 0;
  }
  item.bImported = 1;
  item.bSinhr = 0;
  item.bNewOBJ = 0;
  item.sinhrPos = i;
  work.OBJ.bSinhr = 0;
  work.OBJ.sinhrPos = i;
  work.OBJ.bChanged = 1;
  set.baseOBJ_v.push_back(std::move(work));
}

// A text requisite of the base takes the imported one when the base has none or the
// imported data are newer, and the imported one is given.
void TakeText(CString& base, const CString& imported, bool newer) {
  if (!imported.IsEmpty() && (base.IsEmpty() || newer)) base = imported;
}

void TakeDate(CTime& base, CTime imported, bool newer) {
  if (imported.GetTime() != 0 && (base.GetTime() == 0 || newer)) base = imported;
}

void TakeRequisites(EnterpriseData& base, const EnterpriseData& item) {
  base.O = item.O;
  base.M = item.M;
  if (base.N != item.N) Trace("OnBtnImpData: _need_IndexChange!");
  const bool newer = PeriodKeyNumber(item) > PeriodKeyNumber(base);
  CString EnterpriseData::*const texts[] = {&EnterpriseData::N,  &EnterpriseData::A,   &EnterpriseData::R,
                                            &EnterpriseData::B,  &EnterpriseData::T,   &EnterpriseData::K,
                                            &EnterpriseData::YN, &EnterpriseData::YA,  &EnterpriseData::YR,
                                            &EnterpriseData::YRD, &EnterpriseData::YB, &EnterpriseData::ISR,
                                            &EnterpriseData::NP};
  for (CString EnterpriseData::*field : texts) TakeText(base.*field, item.*field, newer);
  TakeDate(base.DP, item.DP, newer);
  TakeDate(base.DV, item.DV, newer);
  if (item.KT != 0 && (base.KT == 0 || newer)) base.KT = item.KT;
  TakeText(base.KO, item.KO, newer);
}

// The base record a linked object updates: the first of its INN and linked site number.
_ZERA_ITEM* LinkedBase(_VORUN_XML_EXPORT& set, const EnterpriseData& item, bool trace) {
  for (_ZERA_ITEM& candidate : set.baseOBJ_v) {
    if (candidate.OBJ.INN != item.INN) continue;
    if (candidate.OBJ.___I == item.sinhrI) return &candidate;
    if (trace) Trace("___I != c___I");
  }
  return nullptr;
}

bool WillUpdate(const EnterpriseData& item) { return item.bSinhr && !item.bImported && !item.bNewOBJ; }

// The lines of the card fields that the import would change in the base record.
CString CardChanges(const EnterpriseData& base, const EnterpriseData& item) {
  EnterpriseData after = base;
  TakeRequisites(after, item);
  const struct {
    const char* label;
    CString EnterpriseData::*field;
  } fields[] = {{"Юридическое лицо", &EnterpriseData::YN}, {"Юридический адрес", &EnterpriseData::YA},
                {"Промплощадка", &EnterpriseData::N},       {"Адрес промплощадки", &EnterpriseData::A},
                {"КПП", &EnterpriseData::K},                {"ОКТМО", &EnterpriseData::M},
                {"ОКАТО", &EnterpriseData::O}};
  CString lines, line;
  for (const auto& f : fields) {
    if (base.*f.field == after.*f.field) continue;
    line.Format("%s: \"%s\" -> \"%s\"\n", f.label, (base.*f.field).GetString(), (after.*f.field).GetString());
    lines += line;
  }
  return lines;
}

// Asks, for each object whose file would change its enterprise's card, whether the card
// takes the file's details; the objects answered No keep their card.
std::set<int> CardsToKeep(_VORUN_XML_EXPORT& set, const std::vector<int>& rows, int index) {
  std::set<int> keep;
  for (int i : rows) {
    if (!NamesObject(set, i) || (index >= 0 && i != index)) continue;
    const EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
    const _ZERA_ITEM* base = WillUpdate(item) ? LinkedBase(set, item, false) : nullptr;
    if (!base) continue;
    const CString changes = CardChanges(base->OBJ, item);
    if (changes.IsEmpty()) continue;
    CString question;
    question.Format("Сведения файла отличаются от сведений базы\n(ИНН %s, промплощадка № %ld):\n\n%s\n"
                    "Заменить сведения предприятия сведениями файла?",
                    item.INN.GetString(), static_cast<long>(base->OBJ.___I), changes.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) keep.insert(i);
  }
  return keep;
}

// A linked object into its base record. Without the record the object stays marked; a
// kept card takes nothing of the object's details.
void UpdateLinked(_VORUN_XML_EXPORT& set, int i, bool keepCard, ImportJournal& journal) {
  EnterpriseData& item = set.zERA_v[static_cast<size_t>(i)].OBJ;
  if (!item.bSinhr) return;
  if (item.bImported) {
    Trace("OnBtnImpData continue (_imported)");
    return;
  }
  if (item.bNewOBJ) return;
  _ZERA_ITEM* base = LinkedBase(set, item, true);
  if (!base) {
    Trace("OnBtnImpData: объект в базе не найден");
    return;
  }
  journal.Take(set, static_cast<size_t>(base - set.baseOBJ_v.data()), i, item);
  if (!keepCard) TakeRequisites(base->OBJ, item);
  for (PeriodData& period : item.OTP_v)
    if (period._impMark) LockForImport(period, true);
  base->OBJ.merge_OBJ(item, 0);
  base->OBJ.bChanged = 1;
  item.bImported = 1;
  item.bSinhr = 0;
  for (PeriodData& period : item.OTP_v) period._impMark = 0;
}

// The period's source copied into the INN's folder of the exchange folder; the copy's
// path, or empty when there is no source or it could not be copied (said).
CString CopySource(const EnterpriseData& base, PeriodData& period, SourceCopyClock clock) {
  const CString& source = period.PARAM._srcFile;
  if (!FileExists(source)) return CString();
  if (!IsSafePathKey(base.INN)) {
    Trace("OnBtnImpData: копия не создана (ИНН)");
    return CString();
  }
  const CString folder = _ex_data_patch + base.INN + "\\";
  const CString name = CopySourceFile(source, folder, base.INN, period, CTime::GetCurrentTime(), clock());
  if (name.IsEmpty()) {
    AfxMessageBox("Ошибка копирования файла!");
    return CString();
  }
  period.PARAM.LF = name;
  return folder + name;
}

// The register entry of a newly saved site, once.
void RegisterSite(const EnterpriseData& site) {
  const bool listed = std::any_of(g_EnterpriseRegister.begin(), g_EnterpriseRegister.end(),
                                  [&](const EnterpriseData& r) { return r.INN == site.INN && r.___I == site.___I; });
  if (listed) return;
  EnterpriseData entry = site;
  entry.OTP_v.clear();
  entry.INV.clear();
  entry.INV_OTH.clear();
  entry.LIVN.clear();
  g_EnterpriseRegister.push_back(std::move(entry));
  SortEnterpriseList(g_EnterpriseRegister);
}

// Saves every changed base record. A source counts as loaded only once the file holding
// its report is saved; a base not saved loses the copies made for it, and what the run
// put into it is taken back (journal).
void SaveChanged(_VORUN_XML_EXPORT& set, const WizardImportOptions& options, const ImportJournal& journal,
                 WizardImportResult& result) {
  const SourceCopyClock clock = options.clock ? options.clock : GetTickCount;
  std::set<size_t> unsaved;
  for (size_t b = 0; b < set.baseOBJ_v.size(); ++b) {
    _ZERA_ITEM& base = set.baseOBJ_v[b];
    if (!base.OBJ.bChanged) continue;
    int reports = 0;
    std::vector<CString> sources, copies;
    for (PeriodData& period : base.OBJ.OTP_v) {
      if (!period._impMark) continue;
      ++reports;
      if (!options.copySources && !(options.single && base.OBJ.bNewOBJ)) continue;
      const CString copy = CopySource(base.OBJ, period, clock);
      if (copy.IsEmpty()) continue;
      sources.push_back(period.PARAM._srcFile);
      copies.push_back(copy);
    }
    if (!base.SaveEnterpriseFile()) {
      CString text;
      text.Format("Ошибка записи файла!\n\n%s", ShownPath(base.path).GetString());
      AfxMessageBox(base.SaveFailureText(text));
      for (const CString& copy : copies) DeleteFileAt(copy);
      unsaved.insert(b);
      continue;
    }
    base.OBJ.bChanged = 0;
    if (base.OBJ.bNewOBJ) RegisterSite(base.OBJ);
    result.loadedFiles.insert(result.loadedFiles.end(), sources.begin(), sources.end());
    ++result.objects;
    result.reports += reports;
    if (reports) result.wasImported = true;
  }
  journal.TakeBack(set, unsaved);
}

// A source goes only when no object still to be imported has a period read from it, and
// only while it is the file read.
void DeleteLoaded(const _VORUN_XML_EXPORT& set, const std::vector<CString>& loaded) {
  std::set<std::string> used;
  for (const _ZERA_ITEM& item : set.zERA_v)
    if (!item.OBJ.bImported)
      for (const PeriodData& period : item.OBJ.OTP_v) used.insert(period.PARAM._srcFile.str());
  for (const CString& path : loaded)
    if (!used.count(path.str())) set.RemoveSourceAsRead(path);
}

enum class Pass { kCompleted, kCancelled, kBadRow };

template <typename Step>
Pass RunRows(_VORUN_XML_EXPORT& set, const std::vector<int>& rows, int index, const char* title,
             const char* skipped, WizardProgress* progress, Step step) {
  if (progress) {
    CString count;
    count.Format("%ld", static_cast<long>(rows.size()));
    progress->Title(title);
    progress->Range(static_cast<int>(rows.size()));
    progress->Count(count);
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    if (progress) {
      progress->Position(static_cast<int>(k));
      if (!progress->KeepRunning()) return Pass::kCancelled;
    }
    const int i = rows[k];
    if (!NamesObject(set, i)) {
      AfxMessageBox("_expCl.vXML_v ошибка позиции");
      return Pass::kBadRow;
    }
    if (index >= 0 && i != index) {
      Trace(skipped);
      continue;
    }
    step(i);
  }
  return Pass::kCompleted;
}

}  // namespace wizard_import

WizardImportResult ImportObjects(_VORUN_XML_EXPORT& set, const std::vector<int>& rows, int index,
                                 const WizardImportOptions& options, WizardProgress* progress) {
  using namespace wizard_import;
  WizardImportResult result;
  if (set.zERA_v.empty()) return result;
  const std::set<int> keepCards = CardsToKeep(set, rows, index);
  g_bKeepRunning = 1;
  g_bBatchMode = 1;
  for (int i : rows) {
    if (!NamesObject(set, i)) continue;
    if (index >= 0 && i != index) {
      Trace("continue 0");
      continue;
    }
    Stamp(set.zERA_v[static_cast<size_t>(i)].OBJ, options);
  }
  ImportJournal journal;
  Pass pass = RunRows(set, rows, index, "Импорт новых объектов...", "continue 1", progress,
                      [&](int i) { AddNewSite(set, i, journal); });
  if (pass == Pass::kCompleted)
    pass = RunRows(set, rows, index, "Обновление объектов...", "continue 2", progress,
                   [&](int i) { UpdateLinked(set, i, keepCards.count(i) != 0, journal); });
  if (pass == Pass::kCompleted) {
    SaveChanged(set, options, journal, result);
    if (options.deleteLoaded) DeleteLoaded(set, result.loadedFiles);
  }
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
  if (pass == Pass::kBadRow) {
    result.objects = 0;
    return result;
  }
  result.summary = true;
  return result;
}

CString ImportSummaryText(const WizardImportResult& result) {
  CString text;
  // The counts after their words: a dash before a number would read as its sign.
  text.Format("Импорт завершен.\n\nИмпортировано:\n\nобъектов: %ld\nотчетов: %ld", static_cast<long>(result.objects),
              static_cast<long>(result.reports));
  return text;
}
