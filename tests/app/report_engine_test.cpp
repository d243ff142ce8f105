// The road of a report request through the main window: the rights, the loader, the
// dispatch of both steps, the windows that take a report's data, and the workbooks of
// the district report read back.

#include <gtest/gtest.h>

#include "app/vorun_app.h"
#include "app_test_support.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/archive_reports.h"
#include "documents/settlement/demand_batch.h"
#include "model/enterprise_file.h"
#include "office_cells.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_protocol.h"
#include "payments/stuff_reference.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "reports/register_reports.h"

namespace {

// The tests hand a request to _REP_req and judge it by what comes out: the texts of the message
// boxes, the workbooks shown, or the data passed to an open window. The fixture replaces the
// document viewer, so a shown workbook only leaves its path here. The list is shared by the whole
// file, and a test that runs several requests clears it before each one to count that request's
// books alone.
std::vector<std::string> g_engineBooks;
void RecordEngineBook(const char* path) { g_engineBooks.push_back(path); }

// Takes the place of an open report window and keeps only the number of each builder, in order of
// arrival.
class DataWindow : public ReportReceiver {
 public:
  void ReceiveReport(CReportBuilder builder) override { received.push_back(builder.number); }
  std::vector<int16_t> received;
};

class ReportEngine : public ::testing::Test {
 protected:
  // SetDocumentViewer returns the viewer it replaces; it is kept so that the destructor can put it
  // back.
  ReportEngine() : previousViewer_(SetDocumentViewer(RecordEngineBook)) {
    StopPayerLoader();
    TakeLoadedPayers();
    RegisterReports();
    RegisterDemandBatchReports();
    CreateFolderTree(_sprav_patch);
    CopyTree(FixturePath("regional").c_str(), _sprav_patch);
    // The reference holds the same code that the payment below carries in KB, so the payment's
    // code has an entry to be found.
    g_StuffReference.kbk = {CodeName{"04811201010016000120", "", "Стационарные", 0}};
    SetShownDocumentFolder(tree.folder().c_str());
    g_engineBooks.clear();
    C_org payer;
    payer.INN = "005260000001";
    payer.N = "Завод";
    PaymentRecord p;
    p.KB = "04811201010016000120";
    p.M = "22607101001";
    p.DP = 100;
    // 1 March 2019 lies inside the range that Report() asks for, 1 January to 31 December 2019, so
    // the requests cover this payment.
    p.T = Midnight(2019, 3, 1);
    p.plat_inn = payer.INN;
    payer.payments.push_back(p);
    g_Payers.push_back(payer);
    g_bPayersLoaded = 1;
  }
  ~ReportEngine() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
    g_StuffReference.kbk.clear();
    // Tests point these globals at windows that are local variables; a pointer left behind would
    // lead the next test to a destroyed object.
    g_pPayDocsWnd = g_pDistrictPlanWnd = g_pDocGroupWnd = nullptr;
    // The reports read the regional references of the fixture, not those of the program's tree.
    OKTMO_SPR.clear();
    region_v.clear();
    SetShownDocumentFolder("");
    SetDocumentViewer(previousViewer_);
  }
  // A request for the year 2019. The tests then set only the further fields that their report
  // needs.
  static _REP_FILTER Report(int16_t number) {
    _REP_FILTER request;
    request.SetDefaultFlags();
    request.req_no = number;
    request.title = "2019";
    request.post_from = Midnight(2019, 1, 1);
    request.post_to = Midnight(2019, 12, 31);
    return request;
  }

  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  DocumentViewer previousViewer_;
};

// Two settings of the request act independently: detail brings the label expected in cell A13, and
// a non-zero amount1 brings the heading "Район" in K10. With detail 1 and amount1 0 the label is
// there and K10 is empty; with both set, both texts appear.
TEST_F(ReportEngine, TheDistrictReportTakesTheWriterOfItsVariant) {
  struct Case {
    uint16_t detail;
    double pnvos;
    const char* a12;  // "Детально:" of a detailed report of one district
    const char* k10;  // the last heading of the kind columns
  };
  const Case cases[] = {{1, 0, "Детально:", ""}, {0, 1.0, "", "Район"}, {1, 1.0, "Детально:", "Район"}};
  RunMainWindow(driver, [&](CVorunDlg& main) {
    for (const Case& c : cases) {
      g_engineBooks.clear();
      _REP_FILTER request = Report(120);
      request.detail = c.detail;
      request.amount1 = c.pnvos;
      main._REP_req(request);
      // The count is asserted before the first path is used. A failed ASSERT inside the lambda
      // leaves only the lambda, so the main window still closes and the rest of the test runs.
      ASSERT_EQ(g_engineBooks.size(), 1u) << c.detail << c.pnvos;
      ShownWorkbook shown(g_engineBooks[0]);
      EXPECT_EQ(CellOf(shown.sheet, "A13"), c.a12) << c.detail << c.pnvos;
      EXPECT_EQ(CellOf(shown.sheet, "K10"), c.k10) << c.detail << c.pnvos;
    }
  });
  EXPECT_TRUE(boxes.texts.empty());
}

// An unknown number can be stopped in two places. 100, 130 and 505 pass _REP_req and then fail in
// both steps, giving two boxes; 534, 143 and 122 are turned away by _REP_req itself with one box
// that names the number.
TEST_F(ReportEngine, NumbersWithoutTheirSteps) {
  const std::string fill = "Fill_Rep_Data: Тип отчета не определен!";
  // The second step reports 0, not the number requested, even for 100, 130 or 505.
  const std::string make0 = "Make_Rep(0)\n\nТип отчета не определен!";
  struct Case {
    int16_t number;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {100, {fill, make0}}, {130, {fill, make0}}, {505, {fill, make0}},
      {534, {"_REP_req(534)\n\nТип отчета не определен!"}},
      {143, {"_REP_req(143)\n\nТип отчета не определен!"}},
      {122, {"_REP_req(122)\n\nТип отчета не определен!"}},
  };
  RunMainWindow(driver, [&](CVorunDlg& main) {
    for (const Case& c : cases) {
      boxes.texts.clear();
      main._REP_req(Report(c.number));
      // The whole list is compared, so an extra box or a changed order of the two steps fails too.
      EXPECT_EQ(boxes.texts, c.texts) << c.number;
    }
  });
  EXPECT_TRUE(g_engineBooks.empty());
}

TEST_F(ReportEngine, TheSummariesOfTheDataFilesShowTheirWorkbooks) {
  // One site with a single period, the first quarter of 2019, is written to disc. The catchment
  // and the discharge row both carry 12, the figure looked for in the workbooks of 510 and 502.
  EnterpriseFile file;
  file.OBJ.INN = "005260000001";
  file.OBJ.___I = 1;
  file.OBJ.M = "22701000001";
  StormCatchment area;
  area.V = 12;
  file.OBJ.LIVN.push_back(area);
  PeriodData period;
  period.Y = 2019;
  period.K = 1;
  DischargeRow row;
  row.C = 12;
  row.M = 1;
  period.VD.rows.push_back(row);
  file.OBJ.OTP_v.push_back(period);
  CreateFolderTree(_base_patch);
  // The path comes last because the file name is made from the INN and the site number set above.
  file.path = _base_patch + file.EnterpriseFileName();
  ASSERT_TRUE(file.SaveEnterpriseFile());
  struct Case {
    int16_t number;
    const char* cell;
    const char* text;
  };
  // 535 shows the INN without its padding: "005260000001" in the file becomes "5260000001" in A11.
  const Case cases[] = {{510, "A9", "12"}, {502, "A9", "12"}, {535, "A11", "5260000001"}};
  RunMainWindow(driver, [&](CVorunDlg& main) {
    // Start-up fills the register itself, so the test sets it only once the main window is
    // running.
    g_EnterpriseRegister = {file.OBJ};
    for (const Case& c : cases) {
      g_engineBooks.clear();
      _REP_FILTER request = Report(c.number);
      // 535 is asked with year 0. The others run from the first quarter of 2019 to the same
      // quarter, the only period in the file.
      request.year = c.number == 535 ? 0 : 2019;
      request.kv = 1;
      request.year2 = 2019;
      request.kv2 = 1;
      main._REP_req(request);
      ASSERT_EQ(g_engineBooks.size(), 1u) << c.number;
      ShownWorkbook shown(g_engineBooks[0]);
      EXPECT_EQ(CellOf(shown.sheet, c.cell), c.text) << c.number;
    }
  });
  g_EnterpriseRegister.clear();
}

// Only the fixture's payer exists here, with no enterprise files. 220 still shows a workbook, 230
// reports zero counts, and the rest say that there is no data and show no workbook.
TEST_F(ReportEngine, TheTaskReportsAndTheEmptySummariesAnswerTheRequest) {
  struct Case {
    int16_t number;
    std::vector<std::string> texts;
    size_t books;
  };
  const Case cases[] = {{220, {}, 1},
                        {230, {"Обработано предприятий: 0\n - добавлено документов: 0"}, 0},
                        {231, {"Данные отсутствуют!"}, 0},
                        {500, {"Данные отсутствуют!"}, 0},
                        {504, {"Данные отсутствуют!"}, 0},
                        {508, {"Данные отсутствуют!"}, 0}};
  RunMainWindow(driver, [&](CVorunDlg& main) {
    _USER_REC user;
    user.rol = 3;
    main.p_USER = &user;
    for (const Case& c : cases) {
      boxes.texts.clear();
      g_engineBooks.clear();
      _REP_FILTER request = Report(c.number);
      request.year = 2019;
      request.kv = 1;
      main._REP_req(request);
      EXPECT_EQ(boxes.texts, c.texts) << c.number;
      EXPECT_EQ(g_engineBooks.size(), c.books) << c.number;
    }
    // The user is a local variable of this lambda while the main window lives on, so the pointer
    // is taken back before the variable goes.
    main.p_USER = nullptr;
  });
}

TEST_F(ReportEngine, TheWindowsOfTheDataReportsTakeItOnlyWhileOpen) {
  // 17 gets only a first step, which copies the number into the builder; that is how the window
  // below can recognise the request. There is no second step, since the data goes to a window and
  // not to a workbook.
  RegisterReportSteps(17, [](CReportBuilder& b, _REP_FILTER r) { b.number = r.req_no; }, nullptr);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    // With no window open the data of all three numbers is dropped without a message.
    for (int16_t number : {14, 17, 18}) main._REP_req(Report(number));
    EXPECT_TRUE(boxes.texts.empty());
    DataWindow plan;
    g_pDistrictPlanWnd = &plan;
    main._REP_req(Report(17));
    EXPECT_EQ(plan.received, std::vector<int16_t>{17});
  });
  // The step table outlives the test, so the entry is removed again.
  RegisterReportSteps(17, nullptr, nullptr);
  EXPECT_TRUE(g_engineBooks.empty());
}

// A case checks only whether the request gets past the rights. A permitted report may still show
// other messages for lack of data, so a refusal is recognised by its text in the first box and not
// by the presence of a box. For example, 133 is open to role 1 and closed to roles 2 and 4, while
// 120 is open even to role 4.
TEST_F(ReportEngine, RightsByRole) {
  struct Case {
    int16_t role;
    int16_t number;
    bool refused;
  };
  const Case cases[] = {
      {4, 133, true},  {2, 133, true},  {1, 133, false}, {3, 200, true},  {1, 211, false},
      {3, 131, false}, {4, 131, true},  {5, 220, true},  {2, 231, false}, {4, 136, true},
      {4, 120, false}, {5, 500, false},
  };
  RunMainWindow(driver, [&](CVorunDlg& main) {
    _USER_REC user;
    main.p_USER = &user;
    for (const Case& c : cases) {
      boxes.texts.clear();
      user.rol = c.role;
      main._REP_req(Report(c.number));
      const bool refused = !boxes.texts.empty() && boxes.texts[0] == kRights;
      EXPECT_EQ(refused, c.refused) << c.role << " " << c.number;
      if (refused) {
        // A refusal ends the request: no later step may add a message of its own.
        EXPECT_EQ(boxes.texts.size(), 1u);
      }
    }
    main.p_USER = nullptr;
  });
}

TEST_F(ReportEngine, ARequestBeforeTheLoaderEndsIsRefusedAndLogged) {
  // The fixture has raised the flag; lowering it puts the program back to the time when payers are
  // still being read.
  g_bPayersLoaded = 0;
  CreateFolderTree(_base_patch + "log\\");
  RunMainWindow(driver, [&](CVorunDlg& main) { main._REP_req(Report(120)); });
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Загрузка данных еще не завершена!", 0), 0u);
  std::string log;
  // The log's name has a variable part, so every matching file is read and the entry is looked for
  // in all of them together.
  for (const FindEntry& entry : FindFiles(_base_patch + "log\\rvk_*.dat"))
    log += ReadBytes(tree.folder() + "base/Data/log/" + entry.name.GetString());
  EXPECT_NE(log.find("Отчет 120: 2019"), std::string::npos);
  EXPECT_TRUE(g_engineBooks.empty());
}

// 539 moves files: the operation itself asks for the administrator.
TEST_F(ReportEngine, TheRemovalOfLiquidatedPayersNeedsTheAdministrator) {
  C_org liquidated;
  liquidated.INN = "005260000002";
  liquidated.S = 1;
  ASSERT_TRUE(liquidated.Save());
  // The payer has to be both on disc and in the list. The fixture's payer has no S set, which is
  // why just one removal is reported.
  g_Payers.push_back(liquidated);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    _USER_REC user;
    main.p_USER = &user;
    // The administrator comes last because his run deletes the file; the two refused roles before
    // him must find it and leave it in place.
    for (int16_t role : {2, 3, 1}) {
      boxes.texts.clear();
      user.rol = role;
      main._REP_req(Report(539));
      EXPECT_EQ(boxes.texts, std::vector<std::string>{role == 1 ? "Удалено 1 предприятий" : kRights}) << role;
      EXPECT_EQ(FileExists(liquidated.GetFileName()), role != 1) << role;
    }
    main.p_USER = nullptr;
  });
}

// The document group window's request goes through the main window to the open window.
TEST_F(ReportEngine, TheStatementCheckReachesTheOpenGroupWindow) {
  RegisterArchiveWindows();
  RegisterArchiveReports();
  RunMainWindow(driver, [&](CVorunDlg&) {
    _REP_FILTER request = Report(18);
    // The first request finds no window and is lost. The list below holds a single 18, so it was
    // not kept for later delivery either.
    RequestArchiveReport(request);
    DataWindow group;
    g_pDocGroupWnd = &group;
    RequestArchiveReport(request);
    EXPECT_EQ(group.received, std::vector<int16_t>{18});
  });
  // The hook set for the archive windows is global and must not outlast the main window it leads
  // to.
  SetArchiveReportRequest(nullptr);
  EXPECT_TRUE(boxes.texts.empty());
}

// Here the builder goes straight to the writer, without a main window or a request. One empty
// group is enough for both numbers to give a workbook.
TEST_F(ReportEngine, ArchiveStatementsReachTheirWorkbooks) {
  RegisterArchiveWindows();
  CReportBuilder statement;
  statement.groups.emplace_back();
  statement.count_text = "05.04.2024";
  for (int16_t number : {20, 19}) {
    statement.number = number;
    WriteArchiveReport(statement);
  }
  EXPECT_EQ(g_engineBooks.size(), 2u);
}

}  // namespace
