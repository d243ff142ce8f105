/*
 * Runs a report in two steps looked up by number in one shared table. Fill_Rep_Data picks the
 * collector by the request's number, and Make_Rep later picks the writer by the builder's own
 * number, so a collector has to set that number. RegisterReportSteps adds to the table, which
 * starts with the writers of 16 and 18.
 */
#include "payments/report_builder.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/unread_files.h"
#include "platform/ui_services.h"

ReportReceiver* g_pPayDocsWnd = nullptr;
ReportReceiver* g_pDistrictPlanWnd = nullptr;
ReportReceiver* g_pDocGroupWnd = nullptr;

namespace report_builder {

struct Steps {
  ReportCollector collector;
  ReportWriter writer;
};

// The payment side's own: the import's summary and the statement check, whose result
// goes to the document group window.
std::map<int16_t, Steps>& Registered() {
  // The table is built on the first call, so steps can be registered even while other source
  // files' globals are being initialised. The empty writer of 18 still counts as one and keeps
  // Make_Rep from reporting an unknown type.
  static std::map<int16_t, Steps> steps = {{16, {nullptr, &CReportBuilder::Make_ImportSummary}},
                                           {18, {nullptr, &CReportBuilder::_18_Make_Rep}}};
  return steps;
}

const Steps* Find(int16_t number) {
  const auto found = Registered().find(number);
  return found == Registered().end() ? nullptr : &found->second;
}

}  // namespace report_builder

void RegisterReportSteps(int16_t number, ReportCollector collector, ReportWriter writer) {
  // Registering a number again replaces both of its steps, so an empty one removes what was there.
  report_builder::Registered()[number] = {std::move(collector), std::move(writer)};
}

bool MayRunReport(int number, int16_t role) {
  // 539 moves payer files out of the payments folder.
  const bool adminOnly = number == 132 || number == 133 || (number >= 200 && number <= 211) || number == 539;
  if (adminOnly) return role == 1;
  const bool payers = number == 131 || (number >= 134 && number <= 136) || number == 220 || number == 230 ||
                      number == 231;
  // A number in neither group is open to every role, so a new restricted report must be added to
  // one of them.
  return !payers || (role >= 1 && role <= 3);
}

void CReportBuilder::Fill_Rep_Data(_REP_FILTER request) {
  // Only the rows are emptied; counters, texts and the cancelled flag keep their earlier values
  // unless the collector resets them.
  rows.clear();
  const report_builder::Steps* steps = report_builder::Find(request.req_no);
  if (!steps || !steps->collector) {
    AfxMessageBox("Fill_Rep_Data: Тип отчета не определен!");
    return;
  }
  steps->collector(*this, std::move(request));
}

void CReportBuilder::Make_Rep() {
  // A cancelled collection ends silently, before the lookup and without naming unread files.
  if (cancelled) return;
  const report_builder::Steps* steps = report_builder::Find(number);
  if (!steps || !steps->writer) {
    CString text;
    text.Format("Make_Rep(%d)\n\nТип отчета не определен!", number);
    AfxMessageBox(text);
    return;
  }
  steps->writer(*this);
  // The files the collector could not read, unless the writer named them itself.
  SayReportWithoutUnreadFiles(unread_files);
}

void CReportBuilder::Make_ImportSummary() {
  CString text;
  // The amounts follow the order of ImportAmount, three per block. Reordering that enum would put
  // counts under the wrong captions.
  text.Format(
      "Операция завершена.\n\nОбработано предприятий: %ld\n - новых: %ld\n - изменено: %ld\n\n"
      "Обработано расч. документов: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано запросов: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано уведомлений: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано неподтв. уведомлений: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано возвратов: %ld\n - новых: %ld\n",
      static_cast<long>(counters[kOrgProcessed]), static_cast<long>(counters[kOrgNew]),
      static_cast<long>(counters[kOrgChanged]), amounts[0], amounts[1], amounts[2], amounts[3], amounts[4],
      amounts[5], amounts[6], amounts[7], amounts[8], amounts[9], amounts[10], amounts[11],
      static_cast<long>(counters[kRefundsProcessed]), static_cast<long>(counters[kRefundsNew]));
  text += UnreadFilesNote(unread_files);
  // The list is cleared once its note is in the text, or Make_Rep would name the same files again
  // after this writer returns.
  unread_files.clear();
  text += note_text;
  if (!skipped.empty()) {
    CString count;
    count.Format("\nПропущено: %ld\n", static_cast<long>(skipped.size()));
    text += count;
    // The first lines name the records; the count says how many there were in all.
    const size_t shown = std::min<size_t>(skipped.size(), 20);
    for (size_t i = 0; i < shown; ++i) text += " - " + skipped[i] + "\n";
    // With 25 skipped records 20 are named and this line follows; with exactly 20 it does not.
    if (shown < skipped.size()) text += " - ...\n";
  }
  AfxMessageBox(text, MB_OK);
}
