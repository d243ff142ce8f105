#include "documents/settlement/demand_batch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/counter_file.h"
#include "common/free_name.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "common/xml_value.h"
#include "documents/settlement/demand_letters.h"
#include "documents/settlement/document_list.h"
#include "payments/c_org.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"

namespace demand_batch {

constexpr int kListedFailures = 10;

// Each payer once per task of the request's type and year, in the order of the list.
void ForEachTypeTask(const _REP_FILTER& request, const std::function<void(const C_org& payer)>& visit) {
  for (const C_org& payer : g_Payers)
    for (const TaskRecord& task : payer.tasks)
      if (task.IT == request.t_id && task.YT == static_cast<int16_t>(request.t_year)) visit(payer);
}

DocumentList LoadedList(const CString& key) {
  DocumentList list;
  list.key = key;
  list.LoadDocList("");
  return list;
}

// The document that report 230 enters, without its number, payer name and address.
EnterprisePaymentData DemandTemplate(const _REP_FILTER& r) {
  EnterprisePaymentData doc;
  doc.T = 4;
  doc.G = 4;
  doc.T_I = r.t_id;
  doc.T_Y = static_cast<int16_t>(r.t_year);
  doc.D = r.post_from;
  doc.O = r.name;
  doc.C = r.sel_id;
  doc.S_AY = doc.E_AY = static_cast<int16_t>(r.year2);
  doc.S_AK = doc.E_AK = static_cast<int16_t>(r.kv2);
  doc.UPP = 1;
  doc.YSS = 2003;
  doc.KSS = 4;
  doc.YBP = 2011;
  doc.KBP = 4;
  return doc;
}

// A document number as a name part: what is no letter, digit, "-" or "_" becomes "_".
CString NamePart(const CString& text) {
  std::string part(text.GetString());
  for (char& c : part)
    if (!cp1251::IsAlpha(c) && !(c >= '0' && c <= '9') && c != '-' && c != '_') c = '_';
  return CString(part.c_str());
}

// The name of the letter of the key's document without its ending, "<INN>_<EI>_<hhmmss>";
// empty when that is no bare file name.
CString LetterBase(const CString& key, const CString& number, CTime now) {
  CString base;
  base.Format("%s_%s_%.2d%.2d%.2d", InnOfKey(key).GetString(), NamePart(number).GetString(), now.GetHour(), now.GetMinute(),
              now.GetSecond());
  return IsBareFileName(base) ? base : CString();
}

// The n-th name the letter may take in the folder: "<base>.doc", then "<base>_2.doc" ...
CString LetterName(const CString& folder, const CString& base, int n) {
  return folder + "/" + NumberedName(base, n, ".doc");
}

// A new empty file in the folder for the letter, taken exclusively so that no letter
// overwrites another. Empty when none could be made.
CString TakeLetterName(const CString& folder, const CString& key, const CString& number, CTime now) {
  const CString base = LetterBase(key, number, now);
  if (base.IsEmpty()) return CString();
  return WriteUnderFreeName([&](int n) { return LetterName(folder, base, n); }, "");
}

// A name in the folder that no file has, for the letter: made by the change that stores
// the letter with its document's stage. Empty when none is free.
CString FreeLetterName(const CString& folder, const CString& key, const CString& number, CTime now) {
  const CString base = LetterBase(key, number, now);
  for (int n = 1; n <= 1000 && !base.IsEmpty(); ++n)
    if (!FileOrFolderExists(LetterName(folder, base, n))) return LetterName(folder, base, n);
  return CString();
}

CString FailureText(const std::vector<CString>& failed, const char* what) {
  CString text;
  if (failed.empty()) return text;
  text.Format("\n - %s: %d", what, static_cast<int>(failed.size()));
  const size_t listed = std::min<size_t>(failed.size(), kListedFailures);
  for (size_t i = 0; i < listed; ++i) text += "\n   " + failed[i];
  if (failed.size() > listed) text.AppendFormat("\n   ... и еще %d", static_cast<int>(failed.size() - listed));
  return text;
}

// The demand numbers issued so far, per task and year, shared by the workstations
// through their counter file "demand_numbers.txt" of the exchange folder: one line
// "<task>;<year>;<highest number>" per task.
class DemandCounter {
 public:
  bool Lock() {
    CreateFolder(_ex_data_patch);
    return counter_.Lock(_ex_data_patch + "demand_numbers.txt", "Требования",
                         [this](const std::string& line) { return ReadLine(line); });
  }
  int32_t Highest(int32_t task, int16_t year) const {
    const auto found = highest_.find({task, year});
    return found == highest_.end() ? 0 : found->second;
  }
  // Keeps number as the task's highest in the counter file; false after the message.
  bool Reserve(int32_t task, int16_t year, int32_t number) {
    int32_t& highest = highest_[{task, year}];
    highest = std::max(highest, number);
    std::string text;
    for (const auto& [key, value] : highest_) {
      char line[64];
      std::snprintf(line, sizeof line, "%ld;%d;%ld\r\n", static_cast<long>(key.first), static_cast<int>(key.second),
                    static_cast<long>(value));
      text += line;
    }
    return counter_.Write(text);
  }

 private:
  // One line "<task>;<year>;<highest number>" of the counter file; false for a damaged one.
  bool ReadLine(const std::string& line) {
    const std::vector<std::string_view> fields = CounterFields(line);
    int32_t task = 0, year = 0, number = 0;
    if (fields.size() != 3 || !ReadCounterNumber(fields[0], INT32_MAX, task) ||
        !ReadCounterNumber(fields[1], INT16_MAX, year) || !ReadCounterNumber(fields[2], INT32_MAX, number))
      return false;
    int32_t& highest = highest_[{task, static_cast<int16_t>(year)}];
    highest = std::max(highest, number);
    return true;
  }

  CounterFileLock counter_;
  std::map<std::pair<int32_t, int16_t>, int32_t> highest_;
};

// The highest number of the task and year that a payer's document list holds now, of
// every payer whose folder the exchange folder has: a number that reached a list without
// the counter file (typed, or given by an older version) counts too.
int32_t HighestListed(int32_t task, int16_t year) {
  int32_t highest = 0;
  for (const FindEntry& entry : FindNames(_ex_data_patch + "*")) {
    if (!entry.isDirectory || entry.isLink || !IsSafePathKey(entry.name)) continue;
    for (const EnterprisePaymentData& doc : LoadedList(entry.name).records)
      if (doc.T_I == task && doc.T_Y == year) highest = std::max(highest, xml_text::Int32(doc.EI.GetString()));
  }
  return highest;
}

// The letter printed into a temporary file of the folder, which goes once read: its bytes,
// empty when the print wrote none.
std::string PrintedLetter(const LetterPrint& print, EnterprisePaymentData& letter, const CString& folder) {
  // The temporary name alone (its characters are ASCII), in the folder as this program names it.
  const CString printed = folder + "/" + TempFilePath(std::string()).c_str();
  print(letter, printed);
  std::string bytes;
  if (!ReadWholeFile(printed, bytes)) bytes.clear();
  DeleteFileAt(printed);
  return bytes;
}

}  // namespace demand_batch

DemandLetter WriteDemandLetter(DocumentList& list, const EnterprisePaymentData& listed, int32_t stage,
                               const CString& folder, const LetterPrint& print, CString& failure) {
  using namespace demand_batch;
  DemandLetter outcome = DemandLetter::kListFailed;
  const CString listPath = list.DocListFileName();
  const bool saved = list.ChangeListAndFiles(
      [&](DocumentList& stored, SharedChange& files) {
        std::vector<EnterprisePaymentData>& records = stored.records;
        const auto doc = std::find_if(records.begin(), records.end(), [&](const EnterprisePaymentData& r) {
          return r.I == listed.I && r.T_I == listed.T_I && r.T_Y == listed.T_Y && r.EI == listed.EI;
        });
        outcome = DemandLetter::kMovedOn;
        if (doc == records.end() || doc->ET != stage) return false;
        outcome = DemandLetter::kFailed;
        EnterprisePaymentData letter = *doc;
        if (doc->ET != 0) {
          // A letter of a later stage moves nothing: it is one new file, under a name it takes.
          const CString path = TakeLetterName(folder, list.key, doc->EI, ReportNow());
          if (path.IsEmpty()) return false;
          letter.batch_path = path;
          print(letter, path);
          if (KeptWhenSaved(path)) outcome = DemandLetter::kWritten;
          return false;  // the stage stays: nothing to save
        }
        // The letter and the document's move to stage 1 are one change of the two files, so
        // that a kill leaves either no letter and the stage, or both.
        const CString path = FreeLetterName(folder, list.key, doc->EI, ReportNow());
        if (path.IsEmpty()) return false;
        letter.batch_path = path;
        std::string bytes = PrintedLetter(print, letter, folder);
        if (bytes.empty()) return false;
        files.Cover(path, listPath);
        files.Write(path, std::move(bytes), FileStamp());
        doc->ET = 1;
        outcome = DemandLetter::kNotStored;
        return true;
      },
      &failure);
  return saved ? DemandLetter::kWritten : outcome;
}


void CReportBuilder::CollectDemandDocuments(_REP_FILTER request) {
  using namespace demand_batch;
  clear();
  number = request.req_no;
  title = request.title;
  const EnterprisePaymentData model = DemandTemplate(request);
  if (g_Payers.empty()) return;
  // The numbers are issued under the counter file's lock, past what it holds and what
  // the lists hold now, so that two workstations never give one number twice.
  DemandCounter numbers;
  if (!numbers.Lock()) {
    count_text = "\n - нумерация требований занята или не прочитана, документы не добавлены";
    return;
  }
  std::vector<CString> failures;
  const int32_t highest = std::max(numbers.Highest(model.T_I, model.T_Y), HighestListed(model.T_I, model.T_Y));
  const int32_t start = request.subst_code;  // the number the window asks to start from
  int32_t next = highest < start ? start : NextIssuedNumber(highest);
  bool reserved = true;
  ForEachTypeTask(request, [&](const C_org& payer) {
    if (!reserved) return;
    ++counters[0];
    if (next == 0) {
      failures.push_back(payer.INN + ": нет свободного номера требования");
      return;
    }
    DocumentList list = LoadedList(payer.INN);
    EnterprisePaymentData doc = model;
    doc.EI.Format("%ld", static_cast<long>(next));
    doc.N = payer.N;
    doc.A = payer._A.GetLength() > 5 ? payer._A : payer.A;
    // The number is kept in the counter file before a list holds it.
    if (!numbers.Reserve(model.T_I, model.T_Y, next)) {
      reserved = false;
      failures.push_back(payer.INN + ": нумерация требований не записана");
      return;
    }
    CString failure;
    // A number whose document was not written is given to the next one.
    if (!list.AddDocument(doc, &failure)) {
      if (!failure.IsEmpty()) failures.push_back(payer.INN + ": " + failure);
      return;
    }
    ++counters[1];
    next = NextIssuedNumber(next);
  });
  count_text = FailureText(failures, "не добавлено документов");
}

void CReportBuilder::ReportDemandDocuments() {
  CString text;
  text.Format("Обработано предприятий: %ld\n - добавлено документов: %ld", static_cast<long>(counters[0]),
              static_cast<long>(counters[1]));
  AfxMessageBox(text + count_text);
}

void CReportBuilder::CollectDemandLetters(_REP_FILTER request) {
  clear();
  number = request.req_no;
  title = request.title;
  if (g_Payers.empty()) return;
  counters[2] = request.subst_code;  // the stage chosen in the window
  counters[3] = request.t_id;
  counters[4] = static_cast<int16_t>(request.t_year);
  demand_batch::ForEachTypeTask(request, [&](const C_org& payer) {
    ReportRow row;
    row.text[0] = payer.INN;
    rows.push_back(row);
  });
}

void CReportBuilder::WriteDemandLetters() {
  using namespace demand_batch;
  if (rows.empty()) {
    AfxMessageBox("Данные отсутствуют!");
    return;
  }
  const CString reports = _base_patch + "Xml_Rep";
  CreateFolder(reports);
  CString folder;
  folder.Format("%s/Т_%d%ld_%s", reports.GetString(), static_cast<int>(counters[4]), static_cast<long>(counters[3]),
                ReportNow().Format("%d%m%y").GetString());
  CreateFolder(folder);
  const CString templatePath = _template_patch + "rpn_t41.dot";
  const LetterPrint print = [&](EnterprisePaymentData& letter, const CString& path) {
    PrintDemand(letter, templatePath, path, 3, false);
  };
  int processed = 0, created = 0;
  std::vector<CString> failed;
  for (const ReportRow& row : rows) {
    ++processed;
    const CString& key = row.text[0];
    if (!IsSafePathKey(key)) continue;
    DocumentList list = LoadedList(key);
    // The stage moves replace the list's records: the walk goes over the ones loaded.
    const std::vector<EnterprisePaymentData> loaded = list.records;
    for (const EnterprisePaymentData& doc : loaded) {
      if (doc.ET != counters[2] || doc.T_I != counters[3] || doc.T_Y != static_cast<int16_t>(counters[4])) continue;
      CString failure;
      switch (WriteDemandLetter(list, doc, counters[2], folder, print, failure)) {
        case DemandLetter::kWritten: ++created; break;
        case DemandLetter::kMovedOn: break;
        case DemandLetter::kFailed: failed.push_back(key + " № " + doc.EI); break;
        case DemandLetter::kNotStored: failed.push_back(key + " № " + doc.EI + ": список документов не записан"); break;
        case DemandLetter::kListFailed: failed.push_back(key + " № " + doc.EI + ": " + failure); break;
      }
    }
  }
  CString text;
  text.Format("Обработано предприятий: %d\n - создано документов: %d", processed, created);
  AfxMessageBox(text + FailureText(failed, "не создано документов"));
}

void RegisterDemandBatchReports() {
  using B = CReportBuilder;
  RegisterReportSteps(230, &B::CollectDemandDocuments, &B::ReportDemandDocuments);
  RegisterReportSteps(231, &B::CollectDemandLetters, &B::WriteDemandLetters);
}
