#pragma once
// CDlg_Reports as the import windows use it, never shown: a list of report rows and
// the writer of the entered-reports workbook, which hands the user an open, unsaved
// workbook; with err_list each row's errors follow it.

#include <vector>

#include "exchange/import_xml/imp_zr_xml_report.h"

class CDlg_Reports {
 public:
  std::vector<_REP_PERIOD_REC> entries_v;
  bool err_list = false;

  // Writes the rows into a new workbook of the spreadsheet and shows it; the rows are
  // emptied afterwards. Says so when there are none or the spreadsheet does not start.
  void BuildExcelReport();
};
