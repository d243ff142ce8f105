#pragma once
// CReportBuilder: the report engine's object. A request's number chooses the collector
// that fills the builder, the builder's number the writer that makes the output. The
// merges, the import of payer records and the statement check fill builders too. The
// collectors and writers of the numbered reports are defined in src/reports, the
// waste movement workbook in src/office.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/rep_filter.h"
#include "payments/kbk_group.h"
#include "payments/report_row.h"
#include "platform/text/cstring.h"

class CReportBuilder;
// The two steps of a numbered report: the collector fills the builder from a copy of
// the request, the writer writes what the builder holds. Members of the builder serve.
using ReportCollector = std::function<void(CReportBuilder& builder, _REP_FILTER request)>;
using ReportWriter = std::function<void(CReportBuilder& builder)>;
// The report engine registers the steps of each report number it makes; an empty step
// leaves the number without one.
void RegisterReportSteps(int16_t number, ReportCollector collector, ReportWriter writer);

// Whether a user of the role may run the report: the matching reports 132 and 133, the
// batch changes 200 to 211 and the removal of liquidated payers' files 539 only the
// administrator (1); 131, 134 to 136, 220, 230
// and 231 the roles 1 to 3; every other report every role.
bool MayRunReport(int number, int16_t role);

// Where the import of payer records counts what it did (the summary of report 16).
enum ImportCounter { kOrgProcessed, kOrgNew, kOrgChanged, kRefundsProcessed, kRefundsNew };
enum ImportAmount {
  kDocsProcessed, kDocsNew, kDocsChanged,
  kRequestsProcessed, kRequestsNew, kRequestsChanged,
  kNoticesProcessed, kNoticesNew, kNoticesChanged,
  kUnconfirmedProcessed, kUnconfirmedNew, kUnconfirmedChanged,
  kKind7Counted,  // documents of kind 7, counted and never shown
};

class CReportBuilder {
 public:
  CReportBuilder() = default;
  CReportBuilder(const CReportBuilder&) = default;
  CReportBuilder(CReportBuilder&&) = default;
  CReportBuilder& operator=(const CReportBuilder&) = default;
  CReportBuilder& operator=(CReportBuilder&&) = default;
  virtual ~CReportBuilder() = default;
  // Empties the rows and runs the collector of the request's number, which sets the
  // builder's number; without one "Fill_Rep_Data: Тип отчета не определен!".
  virtual void Fill_Rep_Data(_REP_FILTER request);
  // Runs the writer of the builder's number, then names the unread files left in the
  // builder; without a writer "Make_Rep(%d)...".
  virtual void Make_Rep();

  // Report 16: the import's counts in a message box.
  void Make_ImportSummary();
  // Report 18's result goes to the document group window, not to a writer.
  void _18_Make_Rep() {}

  // Payments by district (120, detailed 121, the payments for negative impact 122)
  // and by code and month (131).
  void _120_Fill_Rep_Data(_REP_FILTER request);
  void _120_Make_Rep();
  void _131_Fill_Rep_Data(_REP_FILTER request);
  void _131_Make_Rep();
  // Reports 122 and 123: the districts with columns by payment kind.
  void WritePaymentsByDistrictAndKind();
  void _122_Make_Rep() { WritePaymentsByDistrictAndKind(); }
  // Reports 103 and 105: paid and accrued per enterprise and payment kind.
  void WriteAccrualsByPaymentKind();
  void _103_Make_Rep() { WriteAccrualsByPaymentKind(); }

  // ---- Treasury requests and notices ----
  // Report 10: requests clarified by the built-in rules where that completes them.
  void Fill_AutoCorrect(_REP_FILTER request);
  void Make_AutoCorrect();
  // Report 11: numbers and dates the notices of completely clarified requests.
  void Fill_PrepNotices(_REP_FILTER request);
  // Reports 12 and 13: the new and the unconfirmed notices of a date into notice files.
  void Fill_ExportNew(_REP_FILTER request);
  void Fill_ExportUnconfirmed(_REP_FILTER request);
  // The writer of 11 to 13: the result text and the count in a box.
  void Make_NoticeCount();
  void _11_Make_Rep() { Make_NoticeCount(); }
  void _12_Make_Rep() { Make_NoticeCount(); }
  void _13_Make_Rep() { Make_NoticeCount(); }
  // Report 14: the request payments of a range counted by state, for the payment
  // documents window; 15: their list as a workbook; 17: one year's payments per OKTMO
  // code and quarter, for the revenue plan window.
  void Fill_RequestStats(_REP_FILTER request);
  void Fill_RequestList(_REP_FILTER request);
  void Make_RequestList();
  void Fill_OktmoQuarters(_REP_FILTER request);
  // Reports 19 and 20: a treasury statement of the archive as a workbook.
  void WriteMissingSourceDataSheet();
  void WriteTreasuryStatementSheet();
  void _19_Make_Rep() { WriteMissingSourceDataSheet(); }
  void _20_Make_Rep() { WriteTreasuryStatementSheet(); }

  // ---- Payments made on account of another payer ----
  // 132: the attributed payments of one side and whether their counterpart exists;
  // 133: the pairs merged and the mirrors made again; 134: the attributions that the
  // purposes of one payer's payments suggest.
  void _132_Fill_Rep_Data(_REP_FILTER request);
  void _132_Make_Rep();
  void _133_Fill_Rep_Data(_REP_FILTER request);
  void _133_Make_Rep();
  void _134_Fill_Rep_Data(_REP_FILTER request);
  void _134_Make_Rep();

  // ---- The registry's payer lists ----
  // 135: the contacts of the selected payers (its writer shows report 532's rows too);
  // 136: their economic activities, payments and state; 137: one payer's payments whose
  // purpose names another loaded payer, the rows of 134, collected and shown nowhere.
  void CollectEnterpriseList(_REP_FILTER request);
  void WriteEnterpriseList();
  void CollectPayersByOkved(_REP_FILTER request);
  void WritePayersByOkved();
  void CollectPaymentsNamingOtherPayer(_REP_FILTER request) { _134_Fill_Rep_Data(std::move(request)); }
  void _137_Make_Rep() {}

  // ---- Tasks of a task type ----
  // Report 220: the tasks of one type that the selected payers carry.
  void CollectTaskList(_REP_FILTER request);
  void WriteTaskList();
  // Report 230: a demand document for every payer with a task of the type; 231: the
  // letters of the type's documents at one stage, into a new folder.
  void CollectDemandDocuments(_REP_FILTER request);
  void ReportDemandDocuments();
  void CollectDemandLetters(_REP_FILTER request);
  void WriteDemandLetters();

  // ---- Batch changes of the chosen payers (200 to 211), one writer ----
  void SetPayerSize(_REP_FILTER request);
  void SetFederalControl(_REP_FILTER request);
  void SetNonCommercial(_REP_FILTER request);
  void DeterminePaymentPeriods(_REP_FILTER request);
  void SetRegionalControl(_REP_FILTER request);
  void SetObjectCategory(_REP_FILTER request);
  void SetPayerTask(_REP_FILTER request);
  void RemovePayerTask(_REP_FILTER request);
  void ShowBatchResult();

  // ---- Payment statistics of the selected payers ----
  // 140: the payers that paid in a year, legal entities and entrepreneurs, in all and
  // by the categories of their objects.
  void Fill_Rep_140(_REP_FILTER request);
  void Make_Rep_140();
  // 141 and 102: three years' receipts by budget code, a payment's year from its
  // treasury date (141) or from its period (102); one writer.
  void Fill_Rep_141(_REP_FILTER request);
  void Fill_Rep_102(_REP_FILTER request);
  void Make_Rep_141();
  // 142: the payments of a year that look entered twice, of every payer.
  void Fill_Rep_142(_REP_FILTER request);
  void Make_Rep_142();
  // 144 to 146: the payers whose payments by kind fell between two calendar quarters
  // (144), two reporting years (145) or two calendar years (146).
  void Fill_Rep_144(_REP_FILTER request);
  void Make_Rep_144();
  void Fill_Rep_145(_REP_FILTER request);
  void Make_Rep_145();
  void Fill_Rep_146(_REP_FILTER request);
  void Make_Rep_146();
  // 147 and 148: the payers with a yearly sum from a minimum, by calendar year (147) or
  // by the year the payment is for (148).
  void Fill_Rep_147(_REP_FILTER request);
  void Make_Rep_147();
  void Fill_Rep_148(_REP_FILTER request);
  void Make_Rep_148();
  // 533: the penalties and arrears of the selected payers over a span of days (defined
  // with the settlement documents, whose penalty calculation it runs).
  void _533_Fill_Rep_Data(_REP_FILTER request);
  void _533_Make_Rep();

  // ---- Reports over the payers and the base ----
  // 528: the treasury receipts of the selected payers within a range of treasury dates,
  // a line per budget code and, detailed, every payment.
  void Fill_Rep_528(_REP_FILTER request);
  void Make_Rep_528();
  // 537: the water discharges of the selected sites' periods, pollutant by pollutant,
  // with each object's economic activity.
  void Fill_Rep_537(_REP_FILTER request);
  void Make_Rep_537();
  // 538 and 540: each selected payer's payments of three years above a threshold, by
  // reporting year (538) or treasury date (540); one writer.
  void Fill_Rep_538(_REP_FILTER request);
  void Fill_Rep_540(_REP_FILTER request);
  void Make_Rep_538_540();
  // 539: the liquidated payers' payment files moved out of the payments folder.
  void Fill_Rep_539(_REP_FILTER request);
  void Make_Rep_539();
  // 541: three years' receipts and returns by budget recipient.
  void Fill_Rep_541(_REP_FILTER request);
  void Make_Rep_541();
  // 18: the statements of an archive group counted for the document group window
  // (defined with the archive).
  void Fill_Rep_18(_REP_FILTER request);

  // Summaries of the selected enterprise data files over the request's periods: the
  // discharges per pollutant (510), the masses per INN of waste (511), stationary
  // sources (512) and discharges (513), the waste charged with the coefficient 0.3
  // (519) and the waste handed over with transfer of ownership (520). Each writer
  // shows its workbook, or "Данные отсутствуют!" without rows.
  void Fill_Rep_510(_REP_FILTER request);
  void Make_Rep_510();
  void Fill_Rep_511(_REP_FILTER request);
  void Make_Rep_511();
  void Fill_Rep_512(_REP_FILTER request);
  void Make_Rep_512();
  void Fill_Rep_513(_REP_FILTER request);
  void Make_Rep_513();
  // Report 514: declared charges against payments, within a band of roubles.
  void Fill_Rep_514(_REP_FILTER request);
  void Make_Rep_514();
  // Report 517: the declaration charges per district of the own region.
  void Fill_Rep_517(_REP_FILTER request);
  void Make_Rep_517();
  void Fill_Rep_519(_REP_FILTER request);
  void Make_Rep_519();
  void Fill_Rep_520(_REP_FILTER request);
  void Make_Rep_520();
  // The environmental summaries by code over the selected sites and periods: stationary
  // sources (500), mobile sources (501), organised discharges (502), storm water (503)
  // and waste (504); and the sites that placed waste in a district (508, 509).
  void CollectStationarySummary(_REP_FILTER request);
  void WriteStationarySummary();
  void CollectMobileSummary(_REP_FILTER request);
  void WriteMobileSummary();
  void CollectDischargeSummary(_REP_FILTER request);
  void WriteDischargeSummary();
  void CollectStormWaterSummary(_REP_FILTER request);
  void WriteStormWaterSummary();
  void CollectWasteSummary(_REP_FILTER request);
  void WriteWasteSummary();
  void CollectWastePlaced508(_REP_FILTER request);
  void WriteWastePlaced508();
  void CollectWastePlaced509(_REP_FILTER request);
  void WriteWastePlaced509();
  // Report 535: the storm-water catchments of the selected sites.
  void _535_Fill_Rep_Data(_REP_FILTER request);
  void _535_Make_Rep();
  // Reports 526 and 527: paid against accrued per enterprise within a span of days.
  void Fill_Rep_526(_REP_FILTER request);
  void Make_Rep_526();
  // Report 515: the sites' permits and largest rows as two CSV files of the report folder.
  void _515_Fill_Rep_Data(_REP_FILTER request);
  void _515_Make_Rep();
  // Report 536: the calculations that entered the base within a date range.
  void _536_Fill_Rep_Data(_REP_FILTER request);
  void _536_Make_Rep();
  // Report 532: the contacts of each enterprise key's data files.
  void CollectEnterpriseRequisites(_REP_FILTER request);
  // Report 521: the waste payment under small-business limits by quarter.
  void _521_Fill_Rep_Data(_REP_FILTER request);
  void _521_Make_Rep();
  // Reports 522, 529 and 531: the payment under waste, air and water permits by
  // quarter; one writer for the three.
  void _522_Fill_Rep_Data(_REP_FILTER request);
  void _529_Fill_Rep_Data(_REP_FILTER request);
  void _531_Fill_Rep_Data(_REP_FILTER request);
  void _522_Make_Rep();
  // Report 523: the impact and its payment by economic activity, a sheet per kind.
  void _523_Fill_Rep_Data(_REP_FILTER request);
  void _523_Make_Rep();
  // Report 524: the objects from 0.1 percent of a category's mass.
  void _524_Fill_Rep_Data(_REP_FILTER request);
  void _524_Make_Rep();
  // Report 525: the corrections that changed a period's payment.
  void _525_Fill_Rep_Data(_REP_FILTER request);
  void _525_Make_Rep();
  // Report 530: the waste movement of one hazard class by INN and waste code.
  void _530_Fill_Rep_Data(_REP_FILTER request);
  void _530_Make_Rep();

  // The waste movement workbook of the rows under the title, left open and visible in
  // the spreadsheet, naming the enterprise of the key in filter_text and the name in
  // note_text when they are given; detailed adds the OKTMO and address columns.
  // Make_RepOthod is the sites window's name for it.
  void WriteWasteMovement(bool detailed);
  void Make_RepOthod(bool detailed);

  int16_t number = 0;  // the report that Make_Rep writes
  CString title;       // the request's caption
  CString count_text;  // selection summary, "%d из %d"; the statement's day or period
  CString filter_text;
  CString note_text;
  int32_t counters[5] = {};
  double amounts[14] = {};
  int64_t amount_extra = 0;
  std::vector<ReportRow> rows;
  std::vector<KbkGroupTable> groups;
  std::vector<CString> texts_a;  // payment change lines, each ending in "\n"
  bool texts_a_kept = true;      // false for a scratch report whose lines nobody reads
  std::vector<CString> texts_b;  // attribute change lines
  std::vector<CString> unread_files;  // files the operation could not read and left as they are
  std::vector<CString> skipped;  // the import's skipped records, "<key>: <reason>"
  bool cancelled = false;        // the user stopped the collection: nothing is written

  void clear() { *this = CReportBuilder(); }
};

// The windows that take the collected data of reports 14, 17 and 18 instead of a
// writer. Each sets its pointer while it is open and clears it when it closes; a null
// pointer is a closed window, and the report then does nothing.
class ReportReceiver {
 public:
  virtual ~ReportReceiver() = default;
  virtual void ReceiveReport(CReportBuilder builder) = 0;
};

extern ReportReceiver* g_pPayDocsWnd;
extern ReportReceiver* g_pDistrictPlanWnd;
extern ReportReceiver* g_pDocGroupWnd;
