#pragma once
// The report object that the merges, the import of payer records and the statement
// check fill: its counters, the two lists of change lines, rows and KBK tables. The
// report engine shows and prints it; here it only gathers.

#include <cstdint>
#include <vector>

#include "model/rep_filter.h"
#include "payments/kbk_group.h"
#include "payments/report_row.h"
#include "platform/text/cstring.h"

class CReportBuilder;
// One step of a numbered report: the collector fills the builder, the writer writes it.
using ReportStep = void (*)(CReportBuilder& builder);
// The report engine registers the steps of each report number it makes.
void RegisterReportSteps(int16_t number, ReportStep collector, ReportStep writer);

class CReportBuilder {
 public:
  CReportBuilder() = default;
  CReportBuilder(const CReportBuilder&) = default;
  CReportBuilder(CReportBuilder&&) = default;
  CReportBuilder& operator=(const CReportBuilder&) = default;
  CReportBuilder& operator=(CReportBuilder&&) = default;
  virtual ~CReportBuilder() = default;
  // Takes the request and runs the collector of its number, if one is registered.
  virtual void Fill_Rep_Data(_REP_FILTER filter);
  // Runs the writer of the report's number; an import's report without a writer of
  // its own shows its completion message.
  virtual void Make_Rep();
  // The waste movement workbook of the rows under the title text1, left open and
  // visible in the spreadsheet; detailed adds the OKTMO and address columns. Written
  // by the spreadsheet side of the program (office).
  void Make_RepOthod(bool detailed);

  _REP_FILTER request;    // the request the data were collected for
  int16_t report_no = 0;  // 16 the import of payer records, 18 the statement check
  CString text1, text2, text3, text4;  // text2: the statement period

  int32_t org_processed = 0, org_new = 0, org_changed = 0;
  int32_t refunds_processed = 0, refunds_new = 0;
  double r_processed = 0, r_new = 0, r_changed = 0;      // settlement documents
  double z_processed = 0, z_new = 0, z_changed = 0;      // requests
  double u_processed = 0, u_new = 0, u_changed = 0;      // notices
  double nu_processed = 0, nu_new = 0, nu_changed = 0;   // unconfirmed notices
  double k7_counted = 0;                                 // kind-7 documents, never shown
  int32_t counters[4] = {};  // the statement synchronisation's counts
  CString count_text;        // summary line of the output: the statement's day for 19 and 20

  std::vector<CString> pay_lines;   // payment change lines, each ending in "\n"
  bool pay_lines_kept = true;       // false for a scratch report whose lines nobody reads
  std::vector<CString> attr_lines;  // attribute change lines
  std::vector<ReportRow> rows;
  std::vector<KbkGroupTable> kbk_tables;

  void clear() { *this = CReportBuilder(); }
  // "Операция завершена." with the counters, as the completion message shows them.
  CString CompletionText() const;
  // Shows CompletionText in a message box.
  void ShowCompletion() const;
};
