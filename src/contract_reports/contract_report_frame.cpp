/*
 * Builds the wait window's text from the number of items.
 */
#include "contract_reports/contract_report_frame.h"

CString ContractReportFrame::ItemsTitle(size_t count) {
  CString title;
  title.Format("Обработка данных. %d позиций", static_cast<int>(count));
  return title;
}
