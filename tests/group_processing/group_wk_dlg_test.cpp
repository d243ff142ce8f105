// The group-processing window driven as a user would: its settings at opening, the INN
// list read from a workbook, "Выход" during a job, the report buttons with their
// questions and the requests they send, the district choice, the error list, the
// pickers and the maintenance commands.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "group_fixture.h"
#include "model/user_spr.h"
#include "office/sheet_table.h"
#include "payments/report_builder.h"
#include "platform/sys/ctime.h"
#include "platform/sys/file_system.h"
#include "platform/win/shell.h"
#include "platform/win/test_driver.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/region_old_ref.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace group_wk_dlg_test {

using D = WinTestDriver;

// The refusal as GroupHost shows it. Two tests compare it word for word to tell a refused request
// from one that was answered No, which leaves only the question in the boxes.
const char kRights[] = "Отсутствуют необходимые права.";

// The main window's side: a report request is logged, checked against the user's
// role and collected by the number's step, which records it; the reindexings and the
// payer import are counted.
class GroupHost : public IdleWorkspaceHost {
 public:
  // The host puts itself into the global pointer and gives the previous one back on destruction,
  // so the hosts must end in the reverse order of their creation. A host outliving a newer one
  // would put back a pointer to an object already gone.
  GroupHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~GroupHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return user; }
  // The line is logged before the role is checked, so logged also holds requests that were
  // refused, while g_collected holds only those that passed. With nobody logged in the role is
  // taken as 0.
  void _REP_req(const _REP_FILTER& request) override {
    CString line;
    line.Format("Отчет %d: %s", request.req_no, request.title.GetString());
    logged.push_back(line);
    if (!MayRunReport(request.req_no, user ? user->rol : 0)) {
      AfxMessageBox(kRights);
      return;
    }
    // The builder runs the step registered under the request's number. The fixture registers one
    // for each of the window's commands, and it copies the request into g_collected, which is how
    // a test sees what was sent.
    CReportBuilder builder;
    builder.Fill_Rep_Data(request);
  }
  void _predprBase_REINDEX() override { ++siteReindexes; }
  void _dogovorBase_REINDEX() override { ++contractReindexes; }
  // Only the number of payers is kept, one entry per call, so the length of imported tells how
  // often the import was asked for. The four options are those of the last call.
  void ImportPayerRecords(std::vector<C_org> payers, int32_t a, int32_t b, int32_t c, int32_t d) override {
    imported.push_back(static_cast<int>(payers.size()));
    options = {a, b, c, d};
  }

  _USER_REC* user = nullptr;
  std::vector<CString> logged;
  int siteReindexes = 0, contractReindexes = 0;
  std::vector<int> imported;
  std::vector<int32_t> options;

 private:
  WorkspaceHost* previous_;
};

// The requests that reached their report step, in the order sent. It is global because the step is
// a lambda without captures. The fixture empties it once per test, so a test that counts requests
// in several rounds has to clear it between them.
std::vector<_REP_FILTER> g_collected;

// The workbook of the INN list as the test makes it.
SheetTable g_sheet;
// Stands in for the workbook reader: the path and the limits are ignored and the read succeeds
// whatever file was named. The name answered to the file dialog therefore matters only to the
// dialog and to the path box, never to the rows.
SheetReadResult ReadTestSheet(const CString&, SheetTable& table, const SheetLimits&) {
  table = g_sheet;
  return SheetReadResult::kRead;
}

// Sets up region 52, three users, a host with the first of them logged in, a recording step for
// each report command and an empty workbook. A test fills in what it needs and then drives the
// window through Run; the destructor puts the globals back for the next test.
class GroupWindow : public GroupTest {
 protected:
  // Both initializers save the old value before the body changes anything: the region is read
  // before 52 is written, and SetSheetReader hands back the reader it replaces. The destructor
  // needs the two to restore them.
  GroupWindow() : region_(_KOEF_DEFAULT.d_okato_reg), previousReader_(SetSheetReader(ReadTestSheet)) {
    _KOEF_DEFAULT.d_okato_reg = 52;
    region_v.clear();
    LoadRegionList();
    g_Users.users.clear();
    // Tests address these users by position: 0 has role 1, the administrator, 1 has role 2 and 2
    // has role 4. The ids differ from the positions, so choosing entry 1 in the user box must send
    // id 8.
    for (const auto& [id, rol, name] : {std::tuple{7, 1, "Иванов"}, {8, 2, "Петров"}, {9, 4, "Сидоров"}}) {
      _USER_REC user;
      user.id = id;
      user.rol = static_cast<int16_t>(rol);
      user.name = name;
      g_Users.users.push_back(user);
    }
    // Taken only after the last push_back, since a growing vector moves its elements and would
    // leave the host with a dangling pointer. The tests that switch users also point into this
    // vector, so nothing may be added to it later.
    host.user = &g_Users.users[0];
    g_collected.clear();
    for (const GroupReportCommand& command : GroupReportCommands())
      RegisterReportSteps(command.number, [](CReportBuilder&, _REP_FILTER r) { g_collected.push_back(r); }, nullptr);
    g_sheet = SheetTable();
  }
  ~GroupWindow() override {
    SetSheetReader(previousReader_);
    _KOEF_DEFAULT.d_okato_reg = region_;
    region_v.clear();
    g_Users.users.clear();
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
  }

  // Opens the window; act runs while it is shown, and the driver closes it after.
  void Run(const std::function<void(CGroupWKdlg&)>& act) {
    // A new window for each call, so what an earlier Run typed or chose is not carried over, while
    // the globals, the host and the recorded boxes are. Settings such as the region must be
    // changed before the call.
    CGroupWKdlg window;
    // The handler runs inside DoModal. An ASSERT that fails in act leaves act alone, so the window
    // is still closed here and the checks after Run still take place. The handle is tested first
    // because act may have closed the window itself.
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& shown) {
      act(static_cast<CGroupWKdlg&>(shown));
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // A button as its click reaches the window, also where the template hides or
  // disables it.
  static void Press(CWnd* window, int id) { window->SendMessage(WM_COMMAND, static_cast<WPARAM>(id)); }
  // Turns years and quarters into list positions: the years start at 2000 and the quarters at 1,
  // so 2021/2 becomes positions 21 and 1. A year before 2000 would give a negative position.
  static void Period(CGroupWKdlg& w, int yearFrom, int kvFrom, int yearTo, int kvTo) {
    D::Choose(&w, IDC_GW_YEAR_FROM, yearFrom - 2000);
    D::Choose(&w, IDC_GW_KV_FROM, kvFrom - 1);
    D::Choose(&w, IDC_GW_YEAR_TO, yearTo - 2000);
    D::Choose(&w, IDC_GW_KV_TO, kvTo - 1);
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  GroupHost host;

 private:
  int16_t region_;
  SheetReader previousReader_;
};

TEST_F(GroupWindow, OpensWithItsSettings) {
  const int year = CTime::GetCurrentTime().GetYear();
  Run([&](CGroupWKdlg& w) {
    for (CComboBox* box : {&w.m_YearFrom, &w.m_YearTo}) {
      ASSERT_EQ(box->GetCount(), 51);
      CString first, last;
      box->GetLBText(0, first);
      box->GetLBText(50, last);
      EXPECT_EQ(first, "2000");
      EXPECT_EQ(last, "2050");
      // The position is the distance from the first entry, 2000, so the current year is found only
      // while it lies between 2000 and 2050.
      EXPECT_EQ(box->GetCurSel(), year - 2000);
    }
    EXPECT_EQ(D::Text(&w, IDC_GW_KV_FROM), "1");
    EXPECT_EQ(D::Text(&w, IDC_GW_KV_TO), "1");
    EXPECT_EQ(D::Text(&w, IDC_GW_IMPACT), "Все виды");
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBDIVISION), "-1");
    EXPECT_EQ(D::Text(&w, IDC_GW_HAZARD), "1");
    // The users, then everybody, selected.
    ASSERT_EQ(w.users_v.size(), 4u);
    EXPECT_EQ(w.users_v.back().name, "Все пользователи");
    EXPECT_EQ(w.users_v.back().id, 0);
    // Three users take positions 0 to 2, so the entry for everybody stands at 3. Its id is 0,
    // unlike any of the users' ids.
    EXPECT_EQ(w.m_User.GetCurSel(), 3);
    EXPECT_EQ(D::Text(&w, IDC_GW_USER), "Все пользователи");
    EXPECT_EQ(w.region, 52);
    EXPECT_TRUE(w.raion.IsEmpty());
    EXPECT_EQ(w.m_InnList.GetCheck(), BST_UNCHECKED);
    const int hidden[] = {IDC_GW_MIGRATION, IDC_GW_LIMITS, IDC_GW_PDV_OFF, IDC_GW_CONTACTS, 1042, 1049, 1214, 1222, 1224,
                          1226, IDC_GW_REP_507, IDC_GW_PLACED_IN_RAION, IDC_GW_RAION_PICK, IDC_GW_OKATO_ACCRUALS};
    for (int id : hidden)
      EXPECT_FALSE(D::Item(&w, id)->IsWindowVisible()) << id;
    for (int id : {IDC_GW_CHECK_INN, IDC_GW_BPK, IDC_GW_CHECK_OKTMO, IDC_GW_TEST, IDC_GW_LANDFILL_CODES,
                   IDC_GW_IMPORT_GRORO})
      EXPECT_FALSE(D::Item(&w, id)->IsWindowEnabled()) << id;
    // The jobs' period: the year as typed, the quarter as chosen.
    D::Choose(&w, IDC_GW_KV_FROM, 4);
    D::Retype(&w, IDC_GW_YEAR_FROM, "2019");
    EXPECT_TRUE(w.CheckQuarter());
    EXPECT_EQ(w.sel_year, 2019);
    // The quarter is the list position plus one: position 4 gives 5. The year comes from the text
    // of the box, as it was typed and not chosen from the list.
    EXPECT_EQ(w.sel_kv, 5);
    // With no entry selected the position is -1, and plus one that makes quarter 0, which
    // CheckQuarter refuses with a message.
    w.m_KvFrom.SetCurSel(-1);
    EXPECT_FALSE(w.CheckQuarter());
    EXPECT_EQ(w.sel_kv, 0);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка выбора квартала неплательщика!"});
    boxes.texts.clear();
    // Enter does nothing.
    D::PressKey(&w, VK_RETURN);
    EXPECT_TRUE(w.IsWindowVisible());
    // The commands that are switched off say so.
    for (int id : {IDC_GW_CHECK_INN, IDC_GW_BPK, IDC_GW_CHECK_OKTMO, IDC_GW_TEST, IDC_GW_IMPORT_GRORO}) Press(&w, id);
    // One box for each of the five commands. The buttons are disabled, so a real click would not
    // get through; Press sends the command straight to the window and shows that the handler
    // itself answers.
    EXPECT_EQ(boxes.texts, std::vector<std::string>(5, "Отключено"));
  });
}

TEST_F(GroupWindow, ExitDuringAJobStopsItAtItsNextPoll) {
  // The job writes its log into this folder, and the file is read back after the window has
  // closed.
  CreateFolderTree(_base_patch + "log\\");
  Run([&](CGroupWKdlg& w) {
    WaitProgress wait;
    {
      // The job raises the window's running flag and the two global ones as soon as it is made,
      // and shows the wait window. The inner braces end the job before the wait object, so that
      // the check after them sees what the job's end leaves behind.
      GroupJob job(w.running, wait, "Сбор данных", 7);
      EXPECT_EQ(w.running, 1);
      EXPECT_EQ(g_bKeepRunning, 1);
      EXPECT_EQ(g_bBatchMode, 1);
      ASSERT_NE(wait.Window(), nullptr);
      EXPECT_TRUE(wait.Window()->IsWindowVisible());
      EXPECT_TRUE(job.Poll());
      job.Log("Начислено за 2024 год");
      // During a job this button lowers the three flags instead of breaking into the work. The job
      // finds out at its next Poll, which turns from true to false, so a long loop that does not
      // poll could not be stopped.
      D::Click(&w, IDCANCEL);
      EXPECT_EQ(w.running, 0);
      EXPECT_EQ(g_bKeepRunning, 0);
      EXPECT_EQ(g_bBatchMode, 0);
      EXPECT_FALSE(job.Poll());
    }
    EXPECT_EQ(wait.Window(), nullptr);
  });
  // The job's line: the workstation, 34 and its text.
  const CTime now = CTime::GetCurrentTime();
  CString log;
  // The file name is built from the job's number, the year and the month in two digits: job 7 in
  // March 2024 would write rvk_7_202403.dat.
  log.Format("%slog/rvk_7_%d%02d.dat", _base_patch.GetString(), now.GetYear(), now.GetMonth());
  log.Replace("\\", "/");
  const std::string text = ReadBytes(log.str());
  // Searched for as a part of the text, since the start of the line, before the first semicolon,
  // is not fixed by the test. The line break is included, so nothing may follow the job's text.
  EXPECT_NE(text.find(";7;" + std::string(g_HostName.GetString()) + ";34;Начислено за 2024 год\n"), std::string::npos)
      << text;
}

TEST_F(GroupWindow, InnListFromAWorkbook) {
  AddSite("007707083893", 1, "");
  AddSite("005260000001", 1, "");
  g_sheet.SetText("A", 1, "инн");
  // The number has ten digits and is expected in the list padded to twelve, 007707083893. Row 5
  // holds the same INN as text with blanks around it, so the list must trim it and keep it once.
  // Rows 3 and 4 are refused by row number without stopping the read.
  g_sheet.SetNumber("A", 2, 7707083893, "7707083893");
  g_sheet.SetText("A", 3, "12*45678901");
  g_sheet.SetText("A", 4, "..\\1234567");
  g_sheet.SetText("A", 5, " 007707083893 ");
  Run([&](CGroupWKdlg& w) {
    driver.AnswerNextFileDialog(CString("list.xls"));
    D::Click(&w, IDC_GW_INN_LIST);
    EXPECT_EQ(w.inn_v, std::vector<CString>{"007707083893"});
    EXPECT_EQ(w.m_InnList.GetCheck(), BST_CHECKED);
    EXPECT_EQ(D::Text(&w, IDC_GW_INN_COUNT), "1");
    EXPECT_EQ(D::Text(&w, IDC_GW_INN_PATH), "list.xls");
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не верный номер ИНН: 12*45678901 в строке 3",
                                                     "Не верный номер ИНН: ..\\1234567 в строке 4"}));
    EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
    // Only the list's files are walked.
    EXPECT_TRUE(w.CollectEnterpriseFiles());
    // The base also holds a site of 005260000001, which would be found here if the list were
    // ignored.
    EXPECT_EQ(w.files_v, std::vector<CString>{"007707083893_0001"});
    // Unchecking drops the list.
    D::Click(&w, IDC_GW_INN_LIST);
    EXPECT_TRUE(w.inn_v.empty());
    EXPECT_EQ(D::Text(&w, IDC_GW_INN_COUNT), "");

    // A header with a blank after it is a wrong format; a cancelled dialog reads nothing.
    boxes.texts.clear();
    // The header may be in small letters, as in the first workbook, but it is not trimmed as the
    // INN cells are. One blank after it is enough to refuse the whole sheet and leave the list
    // unchecked.
    g_sheet.SetText("A", 1, "ИНН ");
    driver.AnswerNextFileDialog(CString("list.xls"));
    D::Click(&w, IDC_GW_INN_LIST);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nДолжна быть первая колонка с заголовком \"ИНН\"");
    EXPECT_EQ(w.m_InnList.GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(w.inn_v.empty());
    // No file name stands for a cancelled dialog. The boxes are not cleared before it, so the
    // count of 1 below is still the format message and shows that cancelling adds none.
    driver.AnswerNextFileDialog(std::nullopt);
    D::Click(&w, IDC_GW_INN_LIST);
    EXPECT_EQ(w.m_InnList.GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(w.inn_v.empty());
    EXPECT_EQ(boxes.texts.size(), 1u);
  });
}

// The INN list's open dialog lists a workbook of each type it names, and nothing else.
TEST_F(GroupWindow, InnListDialogTakesEveryWorkbookType) {
  AddSite("007707083893", 1, "");
  g_sheet.SetText("A", 1, "ИНН");
  g_sheet.SetText("A", 2, "007707083893");
  Run([&](CGroupWKdlg& w) {
    for (const char* name : {"list.xls", "list.xlsx", "list.ods", "list.txt"}) {
      // The driver checks the name against the types the dialog offers. A name outside them is
      // noted in refusedFiles and no file is taken, so the path stays empty and the box unchecked.
      driver.AnswerNextFileDialog(CString(name));
      D::Click(&w, IDC_GW_INN_LIST);
      const bool taken = std::string(name) != "list.txt";
      EXPECT_EQ(D::Text(&w, IDC_GW_INN_PATH), taken ? name : "") << name;
      EXPECT_EQ(w.m_InnList.GetCheck(), taken ? BST_CHECKED : BST_UNCHECKED) << name;
      // The button works as a switch: a second click drops the list, and only then does the next
      // round's click open the dialog again. After the refused file there is nothing to drop.
      if (taken) D::Click(&w, IDC_GW_INN_LIST);
    }
    EXPECT_EQ(driver.refusedFiles, std::vector<CString>{"list.txt"});
  });
}

TEST_F(GroupWindow, ReportRequestCarriesTheSettings) {
  Run([&](CGroupWKdlg& w) {
    Period(w, 2021, 2, 2022, 3);
    // The list is put straight into the window's field, as the workbook reading has its own test.
    // It must arrive unchanged in list_v.
    w.inn_v = {"007707083893"};
    D::Retype(&w, IDC_GW_HAZARD, "3");
    D::Type(&w, IDC_GW_OKTMO, "22701000");
    D::Type(&w, IDC_GW_SUBST, "301");
    D::Click(&w, IDC_GW_KPP_SPLIT);
    D::Click(&w, IDC_GW_NO_ERRORS);
    D::Choose(&w, IDC_GW_USER, 1);
    D::PickDate(&w, IDC_GW_DATE_FROM, 2021, 1, 1);
    D::PickDate(&w, IDC_GW_DATE_TO, 2021, 3, 31);
    // Answers are used up in order: Yes goes to 1043 and No to 1044. Both questions are therefore
    // shown, but only the first leads to a request.
    boxes.answers = {IDYES, IDNO};
    Press(&w, 1043);
    Press(&w, 1044);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "Создать сводный отчет?\n\nРаздел СТАЦИОНАРНЫЕ\n\nПериод: с 2021/2 по 2022/3",
                             "Создать сводный отчет?\n\nРаздел ПЕРЕДВИЖНЫЕ\n\nПериод: с 2021/2 по 2022/3"}));
  ASSERT_EQ(g_collected.size(), 1u);
  const _REP_FILTER& r = g_collected[0];
  EXPECT_EQ(r.list_no, -1);
  EXPECT_EQ(r.req_no, 500);
  EXPECT_EQ(r.title, "с 2021/2 по 2022/3");
  EXPECT_EQ(r.year, 2021);
  EXPECT_EQ(r.kv, 2);
  EXPECT_EQ(r.year2, 2022);
  EXPECT_EQ(r.kv2, 3);
  EXPECT_EQ(r.w_class, 3);
  EXPECT_EQ(r.oktmo, "22701000");
  EXPECT_EQ(r.subst_code, 0) << "only 512 takes the substance";
  EXPECT_EQ(r.only_sel, 1);
  EXPECT_EQ(r.no_errors, 1);
  // Entry 1 of the user box is the second user, whose id is 8. The id is sent, not the position.
  EXPECT_EQ(r.sel_id, 8);
  EXPECT_EQ(r.list_v, std::vector<CString>{"007707083893"});
  EXPECT_EQ(r.subj, 52);
  EXPECT_EQ(r.post_from.GetTime(), Midnight(2021, 1, 1).GetTime());
  EXPECT_EQ(r.post_to.GetTime(), Midnight(2021, 3, 31).GetTime());
  // A question answered No ends in the window: the host never hears of the second report, so it is
  // not in the log either.
  EXPECT_EQ(host.logged, std::vector<CString>{"Отчет 500: с 2021/2 по 2022/3"});
}

TEST_F(GroupWindow, SumRangeOfReport514AndTheOtherParticularFields) {
  struct {
    const char *from, *to;
    bool sent;
  } cases[] = {{"500", "200", false}, {"500", "", true}, {"0", "0", true}, {"100", "100,5", true}};
  // An upper bound below the lower one is refused, as with 500 and 200, but an empty upper bound
  // passes with any lower one here, and so do two zeros. The pair 100 and 100,5 is in order only
  // if the decimal comma is read; cut off at the comma, the second amount would not match the
  // expected one.
  for (const auto& c : cases) {
    g_collected.clear();
    boxes.texts.clear();
    boxes.answers = {IDYES};
    Run([&](CGroupWKdlg& w) {
      D::Type(&w, IDC_GW_SUM_FROM, c.from);
      D::Type(&w, IDC_GW_SUM_TO, c.to);
      D::Choose(&w, IDC_GW_IMPACT, 3);
      Press(&w, 1061);
    });
    ASSERT_EQ(g_collected.size(), c.sent ? 1u : 0u) << c.from << " " << c.to;
    if (!c.sent) {
      // This is the only box, so the range is checked before the question is asked and the Yes
      // prepared for it stays unused.
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"Диапазон сумм выборки указан не корректно!"});
      continue;
    }
    EXPECT_EQ(g_collected[0].detail, 3);
    EXPECT_DOUBLE_EQ(g_collected[0].amount1, ParseNumber(c.from));
    EXPECT_DOUBLE_EQ(g_collected[0].amount2, ParseNumber(c.to));
  }
  // 512 takes the substance; 508 sends no last period whatever the boxes show.
  g_collected.clear();
  boxes.texts.clear();
  boxes.answers = {IDYES, IDYES};
  Run([&](CGroupWKdlg& w) {
    Period(w, 2023, 3, 2024, 4);
    D::Type(&w, IDC_GW_SUBST, "301");
    // The answers are given for two commands: this one sends 512 and the next sends 508. The
    // second button is hidden in the window, which is why both go through Press.
    Press(&w, 1059);
    Press(&w, IDC_GW_PLACED_IN_RAION);
  });
  ASSERT_EQ(g_collected.size(), 2u);
  EXPECT_EQ(g_collected[0].subst_code, 301);
  EXPECT_EQ(g_collected[0].detail, 0);
  EXPECT_EQ(g_collected[1].req_no, 508);
  EXPECT_EQ(g_collected[1].title, "Год 2023 квартал 3");
  EXPECT_EQ(g_collected[1].year2, 0);
  EXPECT_EQ(g_collected[1].kv2, 0);
  EXPECT_EQ(boxes.texts.back(),
            "Создать отчет?\n\nРеестр предприятий разместивших отходы в районе\n\nгод: 2023\nквартал 3");
}

// The report commands of the window's button row, with their captions, questions, role
// checks and overrides. The window shows 2020/3 to 2023/2, dates 01.01.2021 to
// 31.03.2021 and hazard class 3.
TEST_F(GroupWindow, ReportCommandsAsOneTable) {
  // One button with all it should give. The four period fields are what the request carries, which
  // for some reports differs from what the boxes show.
  struct Row {
    int button;
    int16_t number;
    const char* caption;
    const char* question;  // "" for none
    uint16_t year, kv, year2, kv2;
  };
  const char* period = "с 2020/3 по 2023/2";
  // Most rows send the period of the boxes, 2020/3 to 2023/2. Reports 521, 522, 529 and 531 cover
  // the whole first year instead and send 2020/1 to 2020/4, and 535 sends year 0 with the rest
  // unchanged. Report 537 names only the year in its caption but still sends the boxes' period.
  // Reports 526 and 527 ask no question.
  const Row rows[] = {
      {1068, 517, period, "Создать отчет?\n\nНачисление по районам\n\nПериод: с 2020/3 по 2023/2", 2020, 3, 2023, 2},
      {1070, 519, period, "Создать отчет?\n\nОТХОДЫ с коэф. 0.3\nСумма по ИНН\n\nПериод: с 2020/3 по 2023/2", 2020, 3,
       2023, 2},
      {1071, 520, period, "Создать отчет?\n\nОТХОДЫ, передача права\nМассы по ИНН\n\nПериод: с 2020/3 по 2023/2", 2020,
       3, 2023, 2},
      {1214, 521, "Начисление по лимиту МСП за 2020 год",
       "Создать сводный отчет?\n\nНачисление по лимиту МСП за 2020 год", 2020, 1, 2020, 4},
      {1222, 522, "Начисление по ПНООЛР за 2020 год", "Создать отчет?\n\nНачисление по ПНООЛР за 2020 год", 2020, 1,
       2020, 4},
      {1072, 523, period, "Создать сводный отчет?\n\nНВОС по ОКВЭД\n\nПериод: с 2020/3 по 2023/2", 2020, 3, 2023, 2},
      {1073, 524, period,
       "Создать сводный отчет?\n\nПНВОС, вклад Объектов от 0.1 процента \n\nПериод: с 2020/3 по 2023/2", 2020, 3, 2023,
       2},
      {1074, 525, period, "Создать отчет?\n\nКорректирующие отчеты\n\nПериод: с 2020/3 по 2023/2", 2020, 3, 2023, 2},
      {1075, 526, "Календарное сальдо за период: 01.01.2021 - 31.03.2021", "", 2020, 3, 2023, 2},
      {1078, 527, "Календарное сальдо ФК за период: 01.01.2021 - 31.03.2021", "", 2020, 3, 2023, 2},
      {1224, 529, "Начисление по ПДВ за 2020 год", "Создать отчет?\n\nНачисление по ПДВ за 2020 год", 2020, 1, 2020, 4},
      {1225, 530, period, "Создать отчет?\n\nДвижение отходов 3 класса опасности\n\nПериод: с 2020/3 по 2023/2", 2020, 3,
       2023, 2},
      {1226, 531, "Начисление по НДС за 2020 год", "Создать отчет?\n\nНачисление по НДС за 2020 год", 2020, 1, 2020, 4},
      {IDC_GW_CONTACTS, 532, "Контакты", "Создать отчет?\n\nКонтакты", 2020, 3, 2023, 2},
      {1229, 535, "Примечание", "Создать Отчет по данным расчета ливневки (Объем, площади)?", 0, 3, 2023, 2},
      {1062, 536, "Обработано начислений (блокировка) за период: 01.01.2021 - 31.03.2021",
       "Создать Отчет: Обработано начислений (блокировка) за период: 01.01.2021 - 31.03.2021", 2020, 3, 2023, 2},
      {1634, 537, "2020 год", "Создать сводный отчет?\n\nРаздел СБРОСЫ, Вещества по ОКВЭД\n\nПериод: 2020 год", 2020, 3,
       2023, 2},
  };
  // Role 2 is enough for each row of the table, though it is not the administrator's.
  host.user = &g_Users.users[1];  // role 2
  Run([&](CGroupWKdlg& w) {
    Period(w, 2020, 3, 2023, 2);
    D::Retype(&w, IDC_GW_HAZARD, "3");
    D::PickDate(&w, IDC_GW_DATE_FROM, 2021, 1, 1);
    D::PickDate(&w, IDC_GW_DATE_TO, 2021, 3, 31);
    for (const Row& row : rows) {
      g_collected.clear();
      boxes.texts.clear();
      // Assigned anew for each row, not added to, so a Yes left over from a row without a question
      // cannot answer the next one.
      boxes.answers = {IDYES};
      Press(&w, row.button);
      ASSERT_EQ(g_collected.size(), 1u) << row.number;
      const _REP_FILTER& r = g_collected[0];
      EXPECT_EQ(r.req_no, row.number);
      EXPECT_EQ(r.title, row.caption) << row.number;
      // The whole list is compared, so a row without a question must show no box at all, and the
      // others exactly one.
      EXPECT_EQ(boxes.texts, *row.question ? std::vector<std::string>{row.question} : std::vector<std::string>{})
          << row.number;
      EXPECT_EQ(r.year, row.year) << row.number;
      EXPECT_EQ(r.kv, row.kv) << row.number;
      EXPECT_EQ(r.year2, row.year2) << row.number;
      EXPECT_EQ(r.kv2, row.kv2) << row.number;
      EXPECT_EQ(r.w_class, 3);
    }
    // The window's boxes keep what the user chose.
    EXPECT_EQ(D::Text(&w, IDC_GW_YEAR_TO), "2023");
    EXPECT_EQ(D::Text(&w, IDC_GW_KV_FROM), "3");
    EXPECT_EQ(D::Text(&w, IDC_GW_KV_TO), "2");
    // No answers Yes: nothing is sent.
    g_collected.clear();
    boxes.answers = {IDNO};
    Press(&w, 1068);
    EXPECT_TRUE(g_collected.empty());
    // Role 4 and nobody logged in are refused the three balances before anything is filled.
    for (_USER_REC* user : {&g_Users.users[2], static_cast<_USER_REC*>(nullptr)}) {
      // The host is asked for the user at each press, so the change takes effect in the window
      // already open. Nobody logged in is a null pointer here.
      host.user = user;
      for (int button : {1075, 1078, 1062}) {
        boxes.texts.clear();
        Press(&w, button);
        // The refusal stands alone, even for 1062, which asks a question when it is allowed. For
        // these three the role is thus checked before the question, unlike the removal of payers,
        // where the refusal comes after the Yes.
        EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights}) << button;
      }
    }
    EXPECT_TRUE(g_collected.empty());
  });
}

TEST_F(GroupWindow, RemovingLiquidatedPayersAsksAndNeedsTheAdministrator) {
  for (_USER_REC* user : {&g_Users.users[0], &g_Users.users[1]}) {
    host.user = user;
    host.logged.clear();
    g_collected.clear();
    boxes.texts.clear();
    boxes.answers = {IDYES};
    Run([&](CGroupWKdlg& w) { Press(&w, IDC_GW_REMOVE_LIQUIDATED); });
    // Logged for both users, since the host writes its line before it checks the role. The log
    // alone does not show that the report ran.
    EXPECT_EQ(host.logged, std::vector<CString>{"Отчет 539: Примечание"});
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts[0], "Удалить Ликвидированные предприятия без начислений и исполнений?");
    const bool administrator = user->rol == 1;
    EXPECT_EQ(g_collected.size(), administrator ? 1u : 0u);
    // The administrator sees only the question. Role 2 sees the question, answers Yes and is then
    // refused by the host, which makes two boxes and no request.
    EXPECT_EQ(boxes.texts.size(), administrator ? 1u : 2u);
    if (!administrator) {
      EXPECT_EQ(boxes.texts[1], kRights);
    }
  }
}

TEST_F(GroupWindow, DistrictOfTheRegionSkipsTheCatchAll) {
  // The reference is named after the region, so this is the one the window looks for while the
  // region is 52. Region 99, used at the end, has none.
  CString reference = _sprav_patch + "r52.xml";
  reference.Replace("\\", "/");
  WriteBytes(reference.str(),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB SUBJ=\"52\" NAME=\"okato\">"
             "<R N=\"Прочие\" O=\"99999\"/><R N=\"Арзамасский район\" O=\"22203\"><O N=\"Арзамас\" "
             "O=\"22203000000\"/></R>"
             "<R N=\"Богородский район\" O=\"22207\"/></TAB></SPRAV>");
  std::vector<int> numbers;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    // The codes are copied while the list is on screen, as its items belong to a window that is
    // gone once the choice is made.
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) numbers.push_back(item.i);
    D::ClickListItem(&shown, IDC_LIST_ROWS, 0, 1, true);
  });
  Run([&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_RAION_PICK);
    EXPECT_EQ(w.raion, "22203");
    EXPECT_EQ(D::Text(&w, IDC_GW_RAION), "22203 Арзамасский район");
    // The district goes with every request.
    boxes.answers = {IDYES};
    Press(&w, 1043);
  });
  // The file has three districts, but 99999 is not offered. Row 0 of the list is therefore 22203,
  // the second one in the file.
  EXPECT_EQ(numbers, (std::vector<int>{22203, 22207}));
  ASSERT_EQ(g_collected.size(), 1u);
  EXPECT_EQ(g_collected[0].raion, "22203");

  // A region without a reference.
  _KOEF_DEFAULT.d_okato_reg = 99;
  boxes.texts.clear();
  Run([&](CGroupWKdlg& w) { Press(&w, IDC_GW_RAION_PICK); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"CGroupWKdlg::OnBtnGetRaion2() _PS < 0"});
}

TEST_F(GroupWindow, AccrualsByOkatoAskForADistrictOfTheRegion) {
  _SUBJ subject;
  subject.S = 52;
  for (const auto& [code, name] : {std::pair{"22203000", "Арзамасский"}, std::pair{"22207000", "Богородский"}}) {
    _RAION district;
    district.M = code;
    district.N = name;
    subject.raion_v.push_back(district);
  }
  // The districts here come from the list in memory, with codes of eight digits, and not from the
  // region's file that the other district choice reads.
  OKTMO_SPR.push_back(subject);
  std::vector<int> numbers;
  std::vector<std::string> names;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) {
      numbers.push_back(item.i);
      names.push_back(item.ni.str());
    }
    D::ClickListItem(&shown, IDC_LIST_ROWS, 1, 1, true);
  });
  boxes.answers = {IDYES};
  Run([&](CGroupWKdlg& w) { Press(&w, IDC_GW_OKATO_ACCRUALS); });
  EXPECT_EQ(numbers, (std::vector<int>{22203000, 22207000}));
  EXPECT_EQ(names, (std::vector<std::string>{"Арзамасский", "Богородский"}));
  ASSERT_EQ(g_collected.size(), 1u);
  EXPECT_EQ(g_collected[0].req_no, 509);
  // Row 1 of the list is 22207000, and the request carries its first five digits, the same form
  // the district choice of the window gives.
  EXPECT_EQ(g_collected[0].raion, "22207");

  // A region the reference does not hold sends nothing.
  _KOEF_DEFAULT.d_okato_reg = 99;
  g_collected.clear();
  boxes.texts.clear();
  boxes.answers = {IDYES};
  Run([&](CGroupWKdlg& w) { Press(&w, IDC_GW_OKATO_ACCRUALS); });
  // Only the last box is compared, as others may come before it. What counts is that no request
  // follows, although a Yes was ready.
  EXPECT_EQ(boxes.texts.back(), "_PS < 0");
  EXPECT_TRUE(g_collected.empty());
}

TEST_F(GroupWindow, ErrorListAndPayerImport) {
  std::vector<int> numbers;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) numbers.push_back(item.i);
    shown.EndDialog(IDCANCEL);
  });
  Run([&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_SHOW_ERRORS);
    Press(&w, IDC_GW_IMPORT_PAYERS);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Ошибки отсутствуют.", "Данные отсутствуют."}));
    // Filled in the same open window after both commands found nothing, so each press must look at
    // the fields anew.
    w.errors_v = {"первая", "вторая", "третья"};
    w.payers_v.resize(2);
    Press(&w, IDC_GW_SHOW_ERRORS);
    Press(&w, IDC_GW_IMPORT_PAYERS);
  });
  // The rows are numbered from 1 in the order of the errors.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
  // A single entry of 2: the earlier press with no payers ended in its message and did not reach
  // the host.
  EXPECT_EQ(host.imported, std::vector<int>{2});
  EXPECT_EQ(host.options, (std::vector<int32_t>{0, 1, 0, 0}));
}

TEST_F(GroupWindow, MaintenanceCommands) {
  int contractTypes = 0, taskTypes = 0;
  GetGroupWindowHooks().RunContractTypes = [&](CWnd*) { ++contractTypes; };
  GetGroupWindowHooks().RunTaskTypes = [&](CWnd*) { ++taskTypes; };
  // The first two answers belong to the two clicks on the site reindexing, No and then Yes, so it
  // runs once. The third is for the contracts. The remaining commands take no answer.
  boxes.answers = {IDNO, IDYES, IDYES};
  // The shell opens only what lies under this root. It has to be set before the report folder is
  // asked for, and is emptied again afterwards so that later tests cannot open anything.
  SetShellOpenRoot(Program().path().c_str());
  Run([&](CGroupWKdlg& w) {
    D::Click(&w, IDC_GW_REINDEX_SITES);
    D::Click(&w, IDC_GW_REINDEX_SITES);
    D::Click(&w, IDC_GW_REINDEX_CONTRACTS);
    D::Click(&w, IDC_GW_CONTRACT_TYPES);
    D::Click(&w, IDC_GW_TASK_TYPES);
    D::Click(&w, IDC_GW_REPORT_FOLDER);
  });
  // The hooks hold references to the two counters of this test, so they must be replaced before
  // the counters go out of scope.
  GetGroupWindowHooks() = GroupWindowHooks();
  EXPECT_EQ(host.siteReindexes, 1);
  EXPECT_EQ(host.contractReindexes, 1);
  EXPECT_EQ(contractTypes, 1);
  EXPECT_EQ(taskTypes, 1);
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[2],
            "Запуск переиндексации данных о договорах.\n\nДождитесь сообщения о завершении процесса!\n\nПродолжить?");
  SetShellOpenRoot("");
  EXPECT_TRUE(DirectoryExists(_base_patch + "Xml_Rep"));
  ASSERT_EQ(driver.shellOpened.size(), 1u);
  EXPECT_NE(driver.shellOpened[0].Find("Xml_Rep"), -1) << driver.shellOpened[0].GetString();
}

// "Папка отчетов" opens the folder under the spelling it has on disk, and says when it
// cannot open it.
TEST_F(GroupWindow, ReportFolderOpensTheFolderAsSpelledOnDisk) {
  // The folder is made with a small r, while the program asks for Xml_Rep. Only the name passed to
  // the shell can show whether the spelling on disk was used.
  std::filesystem::create_directories(NativePath(_base_patch + "Xml_rep"));
  SetShellOpenRoot(Program().path().c_str());
  Run([&](CGroupWKdlg& w) { D::Click(&w, IDC_GW_REPORT_FOLDER); });
  ASSERT_EQ(driver.shellOpened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(driver.shellOpened[0].str()).filename(), "Xml_rep");
  EXPECT_TRUE(boxes.texts.empty());
  // Outside the tree the shell may open nothing.
  SetShellOpenRoot("");
  Run([&](CGroupWKdlg& w) { D::Click(&w, IDC_GW_REPORT_FOLDER); });
  // Still the one folder of the first run, as the list is not cleared in between. The second run
  // adds a message instead of an opened folder.
  EXPECT_EQ(driver.shellOpened.size(), 1u);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Не удалось открыть папку отчетов: " + NativePath(_base_patch + "Xml_Rep\\"));
}

TEST_F(GroupWindow, SubstanceAndMunicipalityPickers) {
  vozduh_v.clear();
  PollutantRef nitrogen;
  nitrogen.cod = 301;
  // The part before the semicolon is the name the window shows; the rest is another name for the
  // same substance.
  nitrogen.name = "Азота диоксид;Двуокись азота";
  vozduh_v.push_back(nitrogen);
  Run([&](CGroupWKdlg& w) {
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) {
      EXPECT_EQ(static_cast<CRefBookHostDlg&>(shown).m_nMode, REFBOOK_AIR);
      // The reference book returns the chosen code as the dialog's result, and the window looks up
      // the name for 301 itself. A result of -1 means that nothing was chosen.
      shown.EndDialog(301);
    });
    D::Click(&w, IDC_GW_SUBST_PICK);
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBST), "301");
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBST_NAME), "Азота диоксид");
    // Closing without a choice keeps both.
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) { shown.EndDialog(-1); });
    D::Click(&w, IDC_GW_SUBST_PICK);
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBST), "301");
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBST_NAME), "Азота диоксид");
    // Typing into the code empties the name.
    D::Type(&w, IDC_GW_SUBST, "2");
    EXPECT_EQ(D::Text(&w, IDC_GW_SUBST_NAME), "");

    // A municipality fills the code and its name, which the next request carries.
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_OKTMO);
      auto* chosen = new _OKTMO_REC;
      chosen->M = "22701000";
      chosen->N = "г Нижний Новгород";
      // The record travels as a number in this field, so it must be a _OKTMO_REC made with new: a
      // local one would be gone when the window reads it after the dialog. The handler keeps no
      // pointer to it and does not delete it.
      host.transferStruct = reinterpret_cast<DWORD_PTR>(chosen);
      shown.EndDialog(52);
    });
    D::Click(&w, IDC_GW_OKTMO_PICK);
    EXPECT_EQ(D::Text(&w, IDC_GW_OKTMO), "22701000");
    EXPECT_EQ(D::Text(&w, IDC_GW_OKTMO_NAME), "г Нижний Новгород");
    boxes.answers = {IDYES};
    Press(&w, 1068);
  });
  ASSERT_EQ(g_collected.size(), 1u);
  EXPECT_EQ(g_collected[0].oktmo, "22701000");
}

}  // namespace group_wk_dlg_test
