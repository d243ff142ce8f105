#pragma once
// The set-up of the summary report tests: the shipped reference books, a data folder
// with the hand-made site files of fixtures/reports (two sites of 007707083893, one of
// 000500000001 outside the region, one of 000520000009 without OKTMO) in the register,
// a fixed day for the sheets, and the shown workbooks read back.

#include <memory>
#include <string>
#include <vector>

#include "common/message_pump.h"
#include "model/enterprise_data.h"
#include "office_cells.h"
#include "payments/report_builder.h"
#include "reference_books.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"
#include "reports_fixture.h"

// The report wait window as a test sees it: the counts it was shown, and "Отмена"
// pressed at the position given (none at -1).
class RecordedProgress : public BulkProgress {
 public:
  static inline std::vector<std::string> counts;
  static inline int cancelAt = -1;
  static void Install() {
    counts.clear();
    cancelAt = -1;
    SetReportProgressMaker([]() -> std::unique_ptr<BulkProgress> { return std::make_unique<RecordedProgress>(); });
  }
  void Position(int i) override {
    if (i == cancelAt) g_bKeepRunning = 0;
  }
  void Count(const CString& text) override { counts.push_back(text.str()); }
  bool Continue() override { return g_bKeepRunning != 0; }
};

class SummaryReportsTest : public ReportsTest {
 protected:
  SummaryReportsTest() {
    CopyTree(VORUN_SHIPPED_BOOKS, _sprav_patch);
    CreateFolderTree(_base_patch);
    CopyTree(FixturePath("reports").c_str(), _base_patch);
    ClearBooks();
    LoadCalculationBooks();
    g_EnterpriseRegister.clear();
    for (const auto& [inn, site] : {std::pair{"007707083893", 1}, {"007707083893", 2}, {"000500000001", 1},
                                    {"000520000009", 1}})
      Register(inn, site);
    SetReportDay(Midnight(2024, 5, 17));
  }
  ~SummaryReportsTest() override {
    SetReportProgressMaker(nullptr);
    SetReportDay(CTime());
    g_EnterpriseRegister.clear();
    ClearBooks();
  }

  static void ClearBooks() { ClearCalculationBooks(); }
  static void Register(const char* inn, int site) {
    EnterpriseData entry;
    entry.INN = inn;
    entry.___I = site;
    g_EnterpriseRegister.push_back(entry);
  }
  // A further site file of the test: the OBJ attributes after INN and the elements
  // inside OBJ; appended to the register.
  static void AddSite(const char* inn, int site, const std::string& attributes, const std::string& body) {
    CString name;
    name.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, site);
    name.Replace("\\", "/");
    WriteBytes(name.str(), std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN>\n<OBJ INN=\"") + inn +
                               "\" S=\"52\" " + attributes + ">\n" + body + "\n</OBJ>\n</VORUN>\n");
    Register(inn, site);
  }
  // Only the sites the test adds.
  static void DropFixtureSites() { g_EnterpriseRegister.clear(); }

  static _REP_FILTER Range(int16_t number, uint16_t year, uint16_t kv, uint16_t year2, uint16_t kv2) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = "с 2019/1 по 2019/4";
    request.year = year;
    request.kv = kv;
    request.year2 = year2;
    request.kv2 = kv2;
    return request;
  }
  static _REP_FILTER Year2019(int16_t number) { return Range(number, 2019, 1, 2019, 4); }
  static CReportBuilder Collect(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    return b;
  }
  // The builder's workbook as the user is shown it; null when none was shown.
  std::unique_ptr<ShownWorkbook> Written(CReportBuilder& b) {
    g_shownBooks.clear();
    b.Make_Rep();
    if (g_shownBooks.size() != 1) return nullptr;
    return std::make_unique<ShownWorkbook>(g_shownBooks[0]);
  }
  static std::string Cell(ShownWorkbook& book, const char* name) { return CellOf(book.sheet, name); }
};
