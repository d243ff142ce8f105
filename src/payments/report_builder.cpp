#include "payments/report_builder.h"

#include "platform/ui_services.h"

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
