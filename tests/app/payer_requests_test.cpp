// The main window's report and payer requests over a payer list held in memory: the
// messages, the windows opened, and what reaches the payer files.

#include <gtest/gtest.h>

#include "payments/selection/payer_protocol.h"
#include "payments/selection/request_windows.h"
#include "app_test_support.h"
#include "common/message_pump.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "ui/wait_dlg.h"
#include "workspace/dlg_enterprise_info.h"

namespace {

using D = WinTestDriver;

const char kLoading[] = "Загрузка данных еще не завершена!";

int g_collected = 0;
void CountReport(CReportBuilder& builder, _REP_FILTER request) {
  builder.number = request.req_no;
  ++g_collected;
}
void CountWriter(CReportBuilder&) { ++g_collected; }

class PayDocsWindow : public ReportReceiver {
 public:
  void ReceiveReport(CReportBuilder builder) override { received.push_back(builder.number); }
  std::vector<int16_t> received;
};

class PayerRequests : public ::testing::Test {
 protected:
  PayerRequests() {
    // A loader that another test of the program started must neither run on nor leave
    // its list to be taken in the middle of these tests.
    StopPayerLoader();
    TakeLoadedPayers();
    CreateFolderTree(_pl_fact_patch);
    for (const char* key : {"005260000001", "005260000002", "007700000003"}) {
      C_org payer;
      payer.INN = key;
      payer.N = CString("Плательщик ") + key;
      EXPECT_TRUE(payer.Save());
      g_Payers.push_back(payer);
    }
    g_bPayersLoaded = 1;
    g_collected = 0;
  }
  ~PayerRequests() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
    for (C_org& work : g_FpWork) work.clear();
    for (auto& list : g_FpSelection) list.clear();
    g_pPayDocsWnd = nullptr;
    for (int16_t number : {10, 14, 533}) RegisterReportSteps(number, nullptr, nullptr);
  }
  static _REP_FILTER Request(int16_t target, int16_t type, const char* inn) {
    _REP_FILTER request;
    request.SetDefaultFlags();
    request.list_no = target;
    request.req_no = type;
    request.inn = inn;
    request.title = "запрос";
    return request;
  }
  static _REP_FILTER Report(int16_t number) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = "отчет";
    return request;
  }
  static C_org Stored(const char* key) {
    C_org payer;
    EXPECT_TRUE(payer.Load(key));
    return payer;
  }

  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(PayerRequests, ReportsRunOrAreRefused) {
  RegisterReportSteps(10, CountReport, CountWriter);
  RegisterReportSteps(533, CountReport, nullptr);
  RegisterReportSteps(14, CountReport, nullptr);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main._REP_req(Report(10));
    EXPECT_EQ(g_collected, 2);
    EXPECT_TRUE(boxes.texts.empty());
    main._REP_req(Report(533));
    EXPECT_EQ(g_collected, 3);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Make_Rep(533)\n\nТип отчета не определен!"}));
    boxes.texts.clear();
    main._REP_req(Report(16));
    main._REP_req(Report(534));
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"_REP_req(16)\n\nТип отчета не определен!",
                                                     "_REP_req(534)\n\nТип отчета не определен!"}));
    // Report 14 with its window closed: the notice comes and goes, nothing else.
    boxes.texts.clear();
    driver.modelessTemplates.clear();
    main._REP_req(Report(14));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(driver.modelessTemplates, (std::vector<UINT>{IDD_WAIT_PACKET}));
    EXPECT_EQ(driver.Modeless(IDD_WAIT_PACKET), nullptr);
    PayDocsWindow window;
    g_pPayDocsWnd = &window;
    main._REP_req(Report(14));
    EXPECT_EQ(window.received, (std::vector<int16_t>{14}));
  });
}

TEST_F(PayerRequests, EveryRequestWaitsForTheLoader) {
  g_bPayersLoaded = 0;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main._REP_req(Report(10));
    main._findFP_ByINN(Request(2, 0, "5260000001"));
    main._getFP_plVector(2, 0, -1, 2);
    main._UnLockFP_pl(2, 0, 1);
    main.AssignPayment(0, 0, 0, 1, 1);
    main.ImportPayerRecords({g_Payers[0]}, 0, 1, 0, 0);
  });
  ASSERT_EQ(boxes.texts.size(), 6u);
  for (const std::string& text : boxes.texts) EXPECT_EQ(text.rfind(kLoading, 0), 0u) << text;
}

TEST_F(PayerRequests, FindOfSeveralOrNone) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main._findFP_ByINN(Request(2, 0, "526000000"));
    EXPECT_EQ(boxes.texts.back(), "Несколько предприятий!");

    // None, "Нет": nothing further; "Да" and OK: the new payer is imported.
    boxes.AnswerTo("Отсутствует в реестре.\n\nДобавить?", IDNO);
    main._findFP_ByINN(Request(2, 0, "52600000199"));
    EXPECT_EQ(g_Payers.size(), 3u);
    boxes.AnswerTo("Отсутствует в реестре.\n\nДобавить?", IDYES);
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_EI_INN), "52600000199");
      D::Click(&shown, IDOK);
    });
    main._findFP_ByINN(Request(2, 0, "52600000199"));
    EXPECT_EQ(g_bKeepRunning, 0);
    // The blank card's payer is one processed, new and not changed.
    EXPECT_EQ(boxes.texts.back().rfind("Операция завершена.\n\nОбработано предприятий: 1\n - новых: 1\n - изменено: 0\n", 0),
              0u)
        << boxes.texts.back();
  });
  ASSERT_EQ(g_Payers.size(), 4u);
  EXPECT_EQ(g_Payers.back().INN, "052600000199");
  EXPECT_TRUE(FileExists(g_Payers.back().GetFileName()));
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(PayerRequests, OnePayerEditedIsSavedAndCancelLeavesIt) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
      D::Retype(&shown, IDC_EI_NAME, "Новое имя");
      D::Click(&shown, IDOK);
    });
    main._findFP_ByINN(Request(2, 0, "5260000001"));
    EXPECT_EQ(g_Payers[0].N, "Новое имя");
    EXPECT_EQ(g_Payers[0].holder, -1);
    EXPECT_EQ(Stored("005260000001").N, "Новое имя");

    boxes.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
      D::Retype(&shown, IDC_EI_NAME, "Отменено");
      D::Click(&shown, IDCANCEL);
    });
    main._findFP_ByINN(Request(2, 0, "5260000001"));
    EXPECT_EQ(g_Payers[0].N, "Новое имя");
    EXPECT_EQ(g_Payers[0].holder, -1);
  });
  EXPECT_EQ(Stored("005260000001").N, "Новое имя");
}

TEST_F(PayerRequests, APayerHeldByAnotherIsOnlyViewed) {
  g_Payers[0].holder = DistanceMark(0);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_EI_NAME), "Плательщик 005260000001");
      D::Retype(&shown, IDC_EI_NAME, "Чужая правка");
      D::Click(&shown, IDOK);
    });
    main._findFP_ByINN(Request(2, 0, "5260000001"));
    EXPECT_EQ(boxes.texts.front(), "4. Блокировано!");
    EXPECT_EQ(g_FpWork[2].N, "Чужая правка");
    main._UnLockFP_pl(1, 0, 1);
  });
  EXPECT_EQ(g_Payers[0].N, "Плательщик 005260000001");
  EXPECT_EQ(g_Payers[0].holder, DistanceMark(0));
  EXPECT_EQ(Stored("005260000001").N, "Плательщик 005260000001");
}

TEST_F(PayerRequests, EmptyExportAndAssignmentMessages) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    main._findFP_ByINN(Request(0, 1, "999"));
    EXPECT_EQ(boxes.texts.back(), "Данные отсутствуют!");
    EXPECT_FALSE(DirectoryExists(_base_patch + "Xml_rep\\"));
    main._findFP_ByINN(Request(0, 7, "999"));
    EXPECT_EQ(boxes.texts.back(), "_findFP_ByINN: Тип запроса не определен!");

    boxes.texts.clear();
    main.AssignPayment(0, 1, 0, 0, 1);  // the payer has no payment 0
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Ошибка индекса ПЛАТЕЖА!"}));
    boxes.texts.clear();
    main.AssignPayment(0, 9, 0, 0, 1);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Ошибка индекса плательщика!", "Ошибка индекса ПЛАТЕЛЬЩИКА!"}));
  });
}

// A writer of the import's report that presses "Отмена" of the wait window meanwhile.
WinTestDriver* g_importDriver = nullptr;
int g_cancelled = 0;
void CancelImport(CReportBuilder&) {
  CDialog* wait = g_importDriver->Modeless(IDD_WAIT);
  if (!wait) return;
  D::Click(wait, IDC_WAIT_CANCEL);
  ++g_cancelled;
}

TEST_F(PayerRequests, ImportLeavesTheKeepRunningFlagClear) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    C_org payer;
    payer.INN = "005260000009";
    payer.N = "Новый";
    main.ImportPayerRecords({payer}, 0, 1, 0, 0);
    EXPECT_EQ(g_bKeepRunning, 0);
    EXPECT_EQ(g_Payers.size(), 4u);
    EXPECT_EQ(boxes.texts.back().rfind("Операция завершена.", 0), 0u);

    g_importDriver = &driver;
    RegisterReportSteps(16, nullptr, CancelImport);
    payer.INN = "005260000010";
    main.ImportPayerRecords({payer}, 0, 1, 0, 0);
    RegisterReportSteps(16, nullptr, &CReportBuilder::Make_ImportSummary);
    EXPECT_EQ(g_cancelled, 1);
    EXPECT_EQ(g_bKeepRunning, 0);
  });
}

}  // namespace
