// The print buttons of the periods page, pressed as a user would: the checks and
// questions before the word processor starts, and the documents it is left with.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/office/office_process.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "print_forms/shown_form.h"
#include "example_site.h"
#include "test_support.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;
namespace fs = std::filesystem;

enum : UINT { IDD_PRINT_TEST_FRAME = 9239 };

const bool printFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PRINT_TEST_FRAME, "Отчеты", WS_POPUP | WS_CAPTION, 0, 0, 486, 294, "MS Sans Serif", 8, {}});

const char kNoData[] = "Данные отсутствуют.";

class PrintHost : public IdleWorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  bool SaveData() override {
    ++saves;
    return true;
  }
  int SiteCount() const override { return sites; }

  _USER_REC user;
  int sites = 1;
  int saves = 0;
};

class PeriodsPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    _template_patch = VORUN_FORM_TEMPLATES;
    fs::create_directories(program.file("base/Data/log"));
    EnterpriseFile& file = example_site::StartSite();
    file.OBJ.YN = "ООО \"Пример\"";
    file.OBJ.ISR = "Сидоров С. С.";
    host.user.id = 7;
    host.user.rol = ROLE_PNVOS;
    example_site::InstallHost(host, -1);
  }
  void TearDown() override {
    example_site::ResetWorkspace();
    OfficeProcess::SetMissing(false);
  }
  PeriodData& AddPeriod(int16_t year, int16_t quarter) {
    PeriodData period;
    period.Y = year;
    period.K = quarter;
    period.KT = 2;
    period.VK = 1.0;
    g_CurEnterpriseFile.OBJ.OTP_v.push_back(period);
    g_CurPeriodIndex = static_cast<int32_t>(g_CurEnterpriseFile.OBJ.OTP_v.size()) - 1;
    return g_CurEnterpriseFile.OBJ.OTP_v.back();
  }
  void OnPage(const std::function<void(CDlg_ReportPeriods&)>& actions) {
    CDialog frame(IDD_PRINT_TEST_FRAME, nullptr);
    driver.OnModal(IDD_PRINT_TEST_FRAME, [&](CDialog& shown) {
      CDlg_ReportPeriods page(&shown);
      page.Create(IDD_PAGE_PERIODS, &shown);
      page.ShowWindow(SW_SHOW);
      const int32_t current = g_CurPeriodIndex;
      page.Refresh();
      g_CurPeriodIndex = current;
      actions(page);
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
  }
  std::string ActionLog() const {
    return ReadBytes(program.file("base/Data/log/rvk_7_" + std::string(CTime::GetCurrentTime().Format("%Y%m")) +
                                  ".dat"));
  }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  PrintHost host;
  ShownForms shown;
};

}  // namespace

// Nothing to print: no period, or a section without rows; no word processor is started.
TEST_F(PeriodsPrintTest, NoPeriodOrNoRowsPrintsNothing) {
  OnPage([&](CDlg_ReportPeriods& page) {
    g_CurPeriodIndex = -1;
    for (int id : {IDC_RP_PRINT_TITLE, IDC_RP_PRINT_PAYMENT, IDC_RP_PRINT_STATIONARY, IDC_RP_PRINT_MOBILE,
                   IDC_RP_PRINT_DISCHARGES, IDC_RP_PRINT_WASTE, IDC_RP_PRINT_FULL})
      D::Click(&page, id);
    EXPECT_EQ(boxes.texts, std::vector<std::string>(7, kNoData));
    boxes.texts.clear();
    AddPeriod(2021, 5);
    for (int id : {IDC_RP_PRINT_STATIONARY, IDC_RP_PRINT_MOBILE, IDC_RP_PRINT_DISCHARGES, IDC_RP_PRINT_WASTE})
      D::Click(&page, id);
    EXPECT_EQ(boxes.texts, std::vector<std::string>(4, kNoData));
  });
  EXPECT_TRUE(g_shownForms.empty());
  EXPECT_EQ(g_bKeepRunning, 0);
  // The full report is logged even without a period.
  EXPECT_NE(ActionLog().find(";7;" + std::string(g_HostName) + ";15;005260000001\n"), std::string::npos);
}

// The full report of a site of two: the quarter's short question, the year's long one;
// "Нет" ends it before the word processor starts. Catchments of the social sphere warn.
TEST_F(PeriodsPrintTest, FullReportQuestionsAndWarnings) {
  host.sites = 2;
  StormCatchment social;
  social.IF = 1;
  social.IH = 15;
  StormCatchment other = social;
  other.IH = 14;
  g_CurEnterpriseFile.OBJ.LIVN = {social, other, social};
  const std::string question =
      "Организация имеет 2 промплощадки.\nРекомендуется выполнить сводный отчет включающий все промплощадки.\n"
      "Cводный отчет по всем промплощадкам выполняется из \"Перечня промплощадок организации\"\n\n"
      "Продолжить создание отчета для отдельной промплощадки?";
  const std::string warning = "Расчет ливневки выполнен для социальной сферы!\n\nРекомендуется: Прочие отрасли!";
  OnPage([&](CDlg_ReportPeriods& page) {
    AddPeriod(2021, 2);
    boxes.answers = {IDOK, IDOK, IDNO};
    D::Click(&page, IDC_RP_PRINT_FULL);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{warning, warning, question}));
    boxes.texts.clear();
    AddPeriod(2021, 5);
    boxes.answers = {IDOK, IDOK, IDNO};
    D::Click(&page, IDC_RP_PRINT_FULL);
    ASSERT_EQ(boxes.texts.size(), 3u);
    EXPECT_EQ(boxes.texts[2], question + "\n\nАвансовые платежи, если они есть, будут вычтены из платы за год.");
  });
  EXPECT_TRUE(g_shownForms.empty());
  EXPECT_EQ(host.saves, 2);
}

// The full report without section rows: title page and payment, portrait, the date
// boxes blank with "Дата" off; storm water alone behind "3. Сбросы", landscape; the
// payment of a site of two warns and prints.
TEST_F(PeriodsPrintTest, PrintsTheReportsOfTheButtons) {
  OnPage([&](CDlg_ReportPeriods& page) {
    AddPeriod(2021, 5);
    D::Click(&page, IDC_RP_DATE_ON);
    D::Click(&page, IDC_RP_PRINT_FULL);
    ASSERT_EQ(g_shownForms.size(), 1u);
    {
      ShownForm doc(g_shownForms[0]);
      EXPECT_EQ(doc.Tables(), 4);  // title page, list of objects, one calculation page
      EXPECT_EQ(doc.Cell(1, 0, 1, 3), "2021");
      EXPECT_EQ(doc.Cell(2, 15, 1, 2), "Сидоров С. С.");
      EXPECT_EQ(doc.Boxes(2, 16, 1, 3, 10), std::string(10, ' '));
      EXPECT_EQ(doc.Boxes(2, 9, 1, 4, 1), std::to_string(doc.Pages()));
      EXPECT_FALSE(doc.LandscapeAtEnd());
    }
    DischargeRow row;
    row.NV = 1;
    row.C = 5;
    g_CurEnterpriseFile.OBJ.OTP_v.back().LV.rows = {row};
    g_shownForms.clear();
    D::Click(&page, IDC_RP_PRINT_DISCHARGES);
    ASSERT_EQ(g_shownForms.size(), 1u);
    {
      ShownForm doc(g_shownForms[0]);
      EXPECT_EQ(doc.Tables(), 5);
      EXPECT_EQ(doc.Cell(2, 0, 1, 2), "ООО \"Пример\" (неорганизованный сброс на рельеф)");
      EXPECT_TRUE(doc.LandscapeAtEnd());
    }
    host.sites = 2;
    g_shownForms.clear();
    D::Click(&page, IDC_RP_PRINT_PAYMENT);
    ASSERT_EQ(g_shownForms.size(), 1u);
    ShownForm doc(g_shownForms[0]);
    EXPECT_EQ(doc.Cell(1, 1, 1, 2), "Сумма платы, руб.");
  });
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"У предприятия несколько объектов.\n\nАвансовые платежи в данной форме будут "
                                     "учтены в полном объеме.\n\nДля корректного учета данных авансовых платежей "
                                     "отчет необходимо формировать из перечня промплощадок!"});
  EXPECT_EQ(g_bKeepRunning, 0);
}

// A quarter: the mobile sources behind "2. Передвижные", the stationary sources, and the
// full report with the quarter's forms, each section behind its own break.
TEST_F(PeriodsPrintTest, QuarterlyButtons) {
  OnPage([&](CDlg_ReportPeriods& page) {
    PeriodData& period = AddPeriod(2021, 2);
    MobileSourceRow fuel;
    fuel.C = 1;
    fuel.M = 2;
    period.PRB.rows = {fuel};
    StationaryEmissionRow emission;
    emission.C = 301;
    emission.M = 1;
    period.ST.rows = {emission};
    D::Click(&page, IDC_RP_PRINT_MOBILE);
    D::Click(&page, IDC_RP_PRINT_STATIONARY);
    D::Click(&page, IDC_RP_PRINT_FULL);
  });
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
  ASSERT_EQ(g_shownForms.size(), 3u);
  {
    ShownForm doc(g_shownForms[0]);
    EXPECT_EQ(doc.Layout(), "TTTT");
    EXPECT_EQ(doc.Cell(4, 0, 2, 1), "1");
    EXPECT_TRUE(doc.LandscapeAtEnd());
  }
  {
    ShownForm doc(g_shownForms[1]);
    EXPECT_EQ(doc.Layout(), "TTTTTT");
    EXPECT_EQ(doc.Cell(6, 0, 2, 3), "тонна");
  }
  ShownForm doc(g_shownForms[2]);
  const std::string layout = doc.Layout();
  EXPECT_EQ(layout.substr(layout.find('S')), "STTTTSTTTTTTSTTTT") << layout;
  EXPECT_EQ(doc.Cell(1, 0, 1, 2), "2");
  EXPECT_EQ(g_bKeepRunning, 0);
}

// Without a word processor the command says so; a template missing from the folder is
// named, and the document keeps what was written before it.
TEST_F(PeriodsPrintTest, NoWordProcessorAndMissingTemplate) {
  OnPage([&](CDlg_ReportPeriods& page) {
    AddPeriod(2021, 5);
    OfficeProcess::SetMissing(true);
    D::Click(&page, IDC_RP_PRINT_TITLE);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка запуска: Word."});
    EXPECT_TRUE(g_shownForms.empty());
    OfficeProcess::SetMissing(false);

    boxes.texts.clear();
    TempDir templates;
    fs::copy_file(std::string(VORUN_FORM_TEMPLATES) + "vorun.dot", templates.file("vorun.dot"));
    _template_patch = templates.path().c_str();
    D::Click(&page, IDC_RP_PRINT_TITLE);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Файл шаблона отсутствует!\n" + templates.file("titl3.dot")});
    EXPECT_EQ(g_shownForms.size(), 1u);
    _template_patch = VORUN_FORM_TEMPLATES;
  });
}
