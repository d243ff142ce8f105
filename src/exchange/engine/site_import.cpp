/*
 * Brings one imported site into the data files of its INN and keeps the register in step. Run
 * checks the INN, loads the existing sites into OBJ_v and either saves the import as a new
 * enterprise or hands it to MergeSite. That picks a site, whose index goes to _pos, merges the
 * periods into a copy and passes it to Save, the one place that writes a file. OBJ_v must be
 * loaded before MergeSite is called. Results come back as IDOK or IDCANCEL, with notes and file
 * marks on the imported periods.
 */
#include "exchange/engine/site_import.h"
#include "platform/sys/file_system.h"

#include <algorithm>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"

namespace site_import {

constexpr int kInnLength = 12;
constexpr int kNoteMixedSources = 16;
constexpr int kNotePeriodExists = 17;
constexpr int kNoteInn = 9;
constexpr int kNoteWriteFailed = 18;

// Which kinds of file a source text names: a workbook, an XML file, the own exchange
// file. The first five characters (the kind's own prefix) are not looked at.
struct SourceKind {
  bool xls = false, xml = false, vxml = false;
  bool operator!=(const SourceKind& o) const { return xls != o.xls || xml != o.xml || vxml != o.vxml; }
  // Flags are only ever set, so several calls gather the kinds of several sources.
  // "12345Report.XLSX" is cut to "report.xlsx" and sets xls alone; a text of five characters or
  // fewer sets nothing.
  void Add(const CString& source) {
    CString text = source.GetLength() > 5 ? source.Mid(5) : CString();
    text.MakeLower();
    xls = xls || text.Find(".xls") >= 0;
    xml = xml || text.Find(".xml") >= 0;
    vxml = vxml || text.Find("vxml") >= 0;
  }
};

// The name key of a site: its name in lower case without blanks, full stops and quotes,
// then its OKATO, OKTMO and KPP as they stand.
CString NameKey(const EnterpriseData& site) {
  CString name = site.N;
  name.MakeLower();
  for (char c : {' ', '.', '\'', '"'}) name.Remove(c);
  return name + site.O + site.M + site.K;
}

// The data file of the site in the data folder; empty when its INN or number cannot
// name one.
CString DataFilePath(const EnterpriseData& site) {
  // The name is built from the INN and ___I alone, so both must be final before Save asks for the
  // path.
  EnterpriseFile file;
  file.OBJ.INN = site.INN;
  file.OBJ.___I = site.___I;
  const CString name = file.EnterpriseFileName();
  return name.IsEmpty() ? CString() : _base_patch + name;
}

// Periods of one year and quarter that differ in N are different periods and stand side by side.
bool SamePeriod(const PeriodData& a, const PeriodData& b) { return a.Y == b.Y && a.K == b.K && a.N == b.N; }

// A record without periods has nowhere to carry the note; its caller then has only the returned
// code.
void NoteEveryPeriod(EnterpriseData& imported, int code, const CString& text) {
  for (PeriodData& period : imported.OTP_v) period.PARAM.add_note(code, text, 0, CTime());
}

// The register holds the header of every data file.
void AddToRegister(const EnterpriseData& site) {
  EnterpriseData header = site;
  header.OTP_v.clear();
  header.LIVN.clear();
  header.INV.clear();
  header.INV_OTH.clear();
  g_EnterpriseRegister.push_back(std::move(header));
}

// Only the name and address are carried over, into the first record with this INN and number; when
// there is none, the register stays as it is.
void UpdateRegister(const EnterpriseData& site) {
  for (EnterpriseData& record : g_EnterpriseRegister) {
    if (record.INN != site.INN || record.___I != site.___I) continue;
    record.N = site.N;
    record.A = site.A;
    return;
  }
}

// The question on one differing requisite: IDYES takes the imported value.
int AskDifference(const CString& text, CString& existing, const CString& imported) {
  // IDNO and IDCANCEL both leave the existing value; the caller tells them apart to go on or stop.
  const int answer = AfxMessageBox(text, MB_YESNOCANCEL);
  if (answer == IDYES) existing = imported;
  return answer;
}

// A text of fewer than three characters takes the other one's, in both directions.
void FillShort(CString& existing, CString& imported) {
  // The order matters when both are short: the existing text takes the imported one, and the
  // second line changes nothing. Once either was short the two are equal, so CheckSiteDiff asks no
  // question about them.
  if (existing.GetLength() < 3) existing = imported;
  if (imported.GetLength() < 3) imported = existing;
}

}  // namespace site_import

int SiteImport::Run(EnterpriseData& imported) {
  using namespace site_import;
  // An early return must not leave the index found for an earlier site.
  _pos = -1;
  // The INN serves as a key to files, so it is checked before the first file access.
  if (!IsSafePathKey(imported.INN, kInnLength)) {
    CString text;
    text.Format("Ошибка в ИНН: %s", imported.INN.GetString());
    NoteEveryPeriod(imported, kNoteInn, text);
    return IDCANCEL;
  }
  // A site whose file did not read could be taken for a new one and written over.
  std::vector<CString> unread;
  LoadEnterpriseFile(imported.INN, OBJ_v, &unread);
  if (!unread.empty()) {
    CString text;
    text.Format("Файл предприятия не прочитан: %s", ShownPath(_base_patch + unread.front()).GetString());
    NoteEveryPeriod(imported, kNoteWriteFailed, text);
    OBJ_v.clear();
    return IDCANCEL;
  }
  // The first site of the INN keeps its number and period order. Site and import are one object
  // here, so the new stamp lands in the import itself.
  if (OBJ_v.empty()) return Save(imported, imported, false, true);
  if (_noReplace && MixesSources(imported)) return IDCANCEL;
  return MergeSite(imported);
}

// Compares each imported period with the periods of the same year and quarter in every site of the
// INN, whatever their N. An imported ".xml" source against a stored ".xls" one is refused; a
// stored period with an empty LF does not count. The first conflict ends the check, so one period
// gets the note.
bool SiteImport::MixesSources(EnterpriseData& imported) const {
  using namespace site_import;
  for (PeriodData& period : imported.OTP_v) {
    SourceKind kind;
    kind.Add(period.PARAM._srcFile);
    for (const EnterpriseData& site : OBJ_v) {
      SourceKind existing;
      for (const PeriodData& other : site.OTP_v) {
        if (other.Y != period.Y || other.K != period.K || other.PARAM.LF.IsEmpty()) continue;
        existing.Add(other.PARAM.LF);
        if (existing != kind) {
          CString text;
          text.Format("Импорт из различных источников (XML, Excel) запрещен! Квартал: %d, год: %d", other.K, other.Y);
          period.PARAM.add_note(kNoteMixedSources, text, 0, CTime());
          return true;
        }
      }
    }
  }
  return false;
}

int SiteImport::MergeSite(EnterpriseData& imported) {
  using namespace site_import;
  _pos = -1;
  // The loop runs to the end, so of several sites with the same key the last one is taken.
  if (_byName) {
    const CString key = NameKey(imported);
    for (size_t i = 0; i < OBJ_v.size(); ++i)
      if (NameKey(OBJ_v[i]) == key) _pos = static_cast<int32_t>(i);
  }
  // The first site with an equal RG is taken without questions on differing requisites; a negative
  // RG matches nothing.
  if (_pos < 0 && imported.RG >= 0 && !_byName) {
    for (size_t i = 0; i < OBJ_v.size() && _pos < 0; ++i)
      if (OBJ_v[i].RG == imported.RG) _pos = static_cast<int32_t>(i);
  }
  if (_pos < 0 && !_byName) {
    for (size_t i = 0; i < OBJ_v.size(); ++i) {
      if (OBJ_v[i].___I != imported.___I) continue;
      // The questions come before anything is written, so stopping here leaves the data file
      // untouched.
      if (!CheckSiteDiff(&OBJ_v[i], &imported)) return IDCANCEL;
      _pos = static_cast<int32_t>(i);
      break;
    }
  }
  if (_pos < 0) {
    // The new number must be free among the loaded sites: import 2 beside sites 1 and 5 becomes 6,
    // import 7 becomes 8. Without _byName the search above has already shown that no loaded site
    // has the import's number.
    if (_byName) {
      int32_t highest = imported.___I;
      for (const EnterpriseData& site : OBJ_v) highest = std::max(highest, site.___I);
      imported.___I = highest + 1;
    }
    return Save(imported, imported, true, true);
  }
  EnterpriseData& match = OBJ_v[static_cast<size_t>(_pos)];
  // One clash holds back the whole import, its new periods included, and only the clashing period
  // is noted.
  if (_noReplace) {
    for (const PeriodData& existing : match.OTP_v) {
      for (PeriodData& period : imported.OTP_v) {
        if (!SamePeriod(existing, period)) continue;
        CString text;
        text.Format("(%s) %s Октмо: %s КПП: %s Отчетный период: год %d квартал %d уже существует (ПП %ld). Замена запрещена!",
                    match.INN.GetString(), match.YN.GetString(), match.M.GetString(), match.K.GetString(), period.Y,
                    period.K, static_cast<long>(match.___I));
        period.PARAM.add_note(kNotePeriodExists, text, 0, CTime());
        return IDOK;
      }
    }
  }
  // The merge works on a copy, so the periods in OBJ_v change only after the file is written.
  EnterpriseData merged = match;
  MergePeriods(&merged, &imported, DataFilePath(merged));
  const int result = Save(merged, imported, true, false);
  if (result == IDOK) match = merged;
  return result;
}

// Asks in the order OKTMO, name, address, ignoring case. A value accepted goes into the existing
// record at once, so the next question already shows it. The OKTMO does not pass through
// FillShort, so an empty one on one side is asked about too.
bool SiteImport::CheckSiteDiff(EnterpriseData* existing, EnterpriseData* imported) {
  using namespace site_import;
  if (!existing) return false;
  EnterpriseData& e = *existing;
  EnterpriseData& i = *imported;
  const long number = static_cast<long>(e.___I);
  const char* const choices =
      "\n\nДА - изменить в существующем\nНЕТ - не изменять\nОТМЕНА - прекратить обработку объекта";
  CString text;
  if (e.M.CompareNoCase(i.M) != 0) {
    text.Format("(%s) %s\nОбъект: %s\nАдрес: %s\nОкато: %s\nПлощадка №%ld\n\nВ экспортируемом отличается ОКТМО:\nОбъект: "
                "%s\nАдрес: %s\nОкато: %s%s",
                e.INN.GetString(), e.YN.GetString(), e.N.GetString(), e.A.GetString(), e.M.GetString(), number,
                i.N.GetString(), i.A.GetString(), i.M.GetString(), choices);
    if (AskDifference(text, e.M, i.M) == IDCANCEL) return false;
  }
  FillShort(e.N, i.N);
  if (e.N.CompareNoCase(i.N) != 0) {
    text.Format("(%s) %s\nОбъект: %s\nАдрес: %s\nПлощадка №%ld\n\nВ экспортируемом отличается название:\nОбъект: "
                "%s\nАдрес: %s%s",
                e.INN.GetString(), e.YN.GetString(), e.N.GetString(), e.A.GetString(), number, i.N.GetString(),
                i.A.GetString(), choices);
    if (AskDifference(text, e.N, i.N) == IDCANCEL) return false;
  }
  FillShort(e.A, i.A);
  if (e.A.CompareNoCase(i.A) != 0) {
    text.Format("(%s) %s\nОбъект: %s\nАдрес: %s\nПлощадка №%ld\n\nВ экспортируемом отличается адрес:\nОбъект: "
                "%s\nАдрес: %s%s",
                e.INN.GetString(), e.YN.GetString(), e.N.GetString(), e.A.GetString(), number, i.N.GetString(),
                i.A.GetString(), choices);
    if (AskDifference(text, e.A, i.A) == IDCANCEL) return false;
  }
  return true;
}

bool SiteImport::MergePeriods(EnterpriseData* site, EnterpriseData* imported, const CString& path) {
  CTime latestImported, latestSite;
  for (PeriodData& period : imported->OTP_v) {
    if (period.DI > latestImported) latestImported = period.DI;
    bool found = false, taken = false;
    // Periods appended by earlier passes take part too.
    for (size_t k = 0; k < site->OTP_v.size(); ++k) {
      PeriodData& existing = site->OTP_v[k];
      // Read before the replacement below, so a replaced period counts with its old date.
      if (existing.DI > latestSite) latestSite = existing.DI;
      if (existing.Y != period.Y || existing.K != period.K || existing.N != period.N) continue;
      found = true;
      // A later period of the site stays.
      if (period.DI < existing.DI) continue;
      // Equal dates also replace: against a stored 10 May, an import of 10 May is taken and one of
      // 9 May is not.
      existing = period;
      taken = true;
    }
    // Tests found, not taken: an older import whose period exists must not be appended as a second
    // copy of it.
    if (!found) {
      site->OTP_v.push_back(period);
      taken = true;
    }
    // Only a period that went into the file names it.
    if (taken) period.PARAM._baseFile = path;
  }
  // With one imported period of 5 March and the site's latest of 1 March, the imported catchments
  // replace the site's; on equal dates the site keeps its own unless it has none.
  if (site->LIVN.empty() || latestImported > latestSite) site->LIVN = imported->LIVN;
  for (auto field : {&EnterpriseData::YN, &EnterpriseData::YA, &EnterpriseData::YR, &EnterpriseData::YB,
                     &EnterpriseData::N, &EnterpriseData::A, &EnterpriseData::R, &EnterpriseData::B,
                     &EnterpriseData::T, &EnterpriseData::K, &EnterpriseData::RN})
    if ((site->*field).IsEmpty()) site->*field = imported->*field;
  return true;
}

// Writes the site as its data file. A new site's periods all go into it; a failed write
// leaves the register as it was, no period naming the file, and a note on each.
int SiteImport::Save(EnterpriseData& site, EnterpriseData& imported, bool sort, bool newSite) {
  using namespace site_import;
  EnterpriseFile work;
  // Sorting and saving work on this copy; the caller's record keeps its period order.
  work.OBJ = site;
  work.V = g_VersionText;
  work.path = DataFilePath(site);
  if (work.path.IsEmpty()) {
    CString text;
    text.Format("Ошибка в ИНН: %s", site.INN.GetString());
    NoteEveryPeriod(imported, kNoteInn, text);
    for (PeriodData& period : imported.OTP_v) period.PARAM._baseFile.Empty();
    return IDCANCEL;
  }
  if (sort) work.OBJ.sort_OTP();
  if (!work.SaveEnterpriseFile()) {
    CString text;
    text.Format("Ошибка записи файла %s", ShownPath(work.path).GetString());
    NoteEveryPeriod(imported, kNoteWriteFailed, work.SaveFailureText(text));
    // MergePeriods has already marked the periods it took, before the write was tried, so the
    // marks are withdrawn here.
    for (PeriodData& period : imported.OTP_v) period.PARAM._baseFile.Empty();
    return IDCANCEL;
  }
  // The caller's record takes the stamp as it stands after the save; MergeSite then copies it into
  // OBJ_v with the rest.
  site.stamp = work.OBJ.stamp;
  if (newSite) {
    for (PeriodData& period : imported.OTP_v) period.PARAM._baseFile = work.path;
    AddToRegister(work.OBJ);
  } else {
    // The marks set by MergePeriods stand: marking every period here would also name the file on
    // those that were left out.
    UpdateRegister(work.OBJ);
  }
  return IDOK;
}
