#include "payments/report_builder.h"

#include <map>
#include <utility>

#include "platform/ui_services.h"

namespace report_builder {

std::map<int16_t, std::pair<ReportStep, ReportStep>>& Steps() {
  static std::map<int16_t, std::pair<ReportStep, ReportStep>> steps;
  return steps;
}

}  // namespace report_builder

void RegisterReportSteps(int16_t number, ReportStep collector, ReportStep writer) {
  report_builder::Steps()[number] = {collector, writer};
}

void CReportBuilder::Fill_Rep_Data(_REP_FILTER filter) {
  request = std::move(filter);
  report_no = request.req_no;
  const auto found = report_builder::Steps().find(report_no);
  if (found != report_builder::Steps().end() && found->second.first) found->second.first(*this);
}

void CReportBuilder::Make_Rep() {
  const auto found = report_builder::Steps().find(report_no);
  if (found != report_builder::Steps().end() && found->second.second) {
    found->second.second(*this);
    return;
  }
  if (report_no == 16 || report_no == 18) ShowCompletion();
}

CString CReportBuilder::CompletionText() const {
  CString text;
  text.Format(
      "Операция завершена.\n\nОбработано предприятий: %ld\n - новых: %ld\n - изменено: %ld\n\n"
      "Обработано расч. документов: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано запросов: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано уведомлений: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано неподтв. уведомлений: %.0f\n - новых: %.0f\n - изменено: %.0f\n\n"
      "Обработано возвратов: %ld\n - новых: %ld\n",
      static_cast<long>(org_processed), static_cast<long>(org_new), static_cast<long>(org_changed),
      r_processed, r_new, r_changed, z_processed, z_new, z_changed, u_processed, u_new, u_changed,
      nu_processed, nu_new, nu_changed, static_cast<long>(refunds_processed),
      static_cast<long>(refunds_new));
  return text;
}

void CReportBuilder::ShowCompletion() const { AfxMessageBox(CompletionText(), MB_OK); }
