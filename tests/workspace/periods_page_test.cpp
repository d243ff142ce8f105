// The periods page driven as a user would, over a site of three periods of which the
// first is locked: the saved data file and the history after each action.

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "card_directory.h"
#include "example_site.h"
#include "office/sheet_table.h"
#include "test_support.h"
#include "ui/dlg_text.h"
#include "workspace/page_rules.h"
#include "workspace/dlg_period_errors.h"
#include "workspace/dlg_period_params.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/workspace_host.h"
#include "workspace/period_cells.h"
#include "workspace/workspace_page.h"

namespace {

using D = WinTestDriver;
namespace fs = std::filesystem;

enum : UINT { IDD_PERIODS_TEST_FRAME = 9236 };

// Registration runs during static initialisation, so the template is known by its id before a test
// opens the frame.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PERIODS_TEST_FRAME, "Отчеты", WS_POPUP | WS_CAPTION, 0, 0, 486, 294, "MS Sans Serif", 8, {}});

// The main window's part: the user, and a save that writes the data file or fails.
class PeriodsHost : public IdleWorkspaceHost {
 public:
  // The interface asks for a mutable pointer from a const method, hence the cast. It points at the
  // member itself, so a role changed by a test in mid-action is seen at the page's next call.
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  // Unchanged data returns true before failSave is looked at, so a test that wants a failing save
  // must set g_bDataChanged or act through a command that does. The flag is cleared after a
  // successful write alone; after a failure the changes still count as unsaved.
  bool SaveData() override {
    if (!g_bDataChanged) return true;
    if (failSave || !g_CurEnterpriseFile.SaveEnterpriseFile()) {
      AfxMessageBox("Ошибка записи файла!");
      return false;
    }
    g_bDataChanged = 0;
    return true;
  }
  // Notes the INN that was asked for in place of a search.
  void _findFP_ByINN(const _REP_FILTER& request) override { searched.push_back(request.inn); }
  // Keeps the payers and the four options for the test to compare; nothing is imported.
  void ImportPayerRecords(std::vector<C_org> payers, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4) override {
    imported = std::move(payers);
    importOptions = {option1, option2, option3, option4};
  }

  _USER_REC user;
  bool failSave = false;
  std::vector<CString> searched;
  std::vector<C_org> imported;
  std::vector<int32_t> importOptions;
};

// The fixture holds a site of three periods both in memory and in its data file. Tests act through
// OnPage and then compare the global state with Saved() and SavedHistoryCodes(), which go back to
// the disk.
class PeriodsPageTest : public testing::Test {
 protected:
  // The folders come first because the site is saved into them. The host goes in last, when the
  // user and the periods are complete.
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    fs::create_directories(program.file("base/Data/log"));
    EnterpriseFile& file = example_site::StartSite();
    // Index 0 is the locked one. The two periods of 2021 differ just by their number, which is how
    // tests tell them apart after a deletion.
    const struct {
      int16_t y, k, n, locked;
    } periods[] = {{2015, 4, 0, 1}, {2021, 5, 0, 0}, {2021, 5, 1, 0}};
    for (const auto& p : periods) {
      PeriodData period;
      period.Y = p.y;
      period.K = p.k;
      period.N = p.n;
      period._B = p.locked;
      // Locked by user 9, while the page is used by user 7: the lock is somebody else's.
      period._UID = p.locked ? 9 : 0;
      period.DS = CTime(2022, 2, 10, 0, 0, 0);
      period.KT = 2;
      period.VK = 1.0;
      file.OBJ.OTP_v.push_back(period);
    }
    // The first save gives the tests a file to compare with and to read a period back from.
    ASSERT_TRUE(file.SaveEnterpriseFile());
    file.load_log();
    ASSERT_TRUE(file.bLog);
    dataFile = NativePath(file.path);
    host.user.id = 7;
    host.user.rol = ROLE_PNVOS;
    host.user.name = "Инспектор";
    // The example site has no region for the coefficients: their notices stay quiet.
    example_site::InstallHost(host, 2);
  }
  void TearDown() override { example_site::ResetWorkspace(); }
  // Opens the page in a frame, runs the actions on it and closes the frame.
  void OnPage(const std::function<void(CDlg_ReportPeriods&)>& actions) {
    // DoModal runs the handler registered before it, and the handler creates the page, runs the
    // actions and ends the dialog. The page lives on the handler's stack, so nothing may hold on
    // to it after OnPage returns.
    CDialog frame(IDD_PERIODS_TEST_FRAME, nullptr);
    driver.OnModal(IDD_PERIODS_TEST_FRAME, [&](CDialog& shown) {
      CDlg_ReportPeriods page(&shown);
      page.Create(IDD_PAGE_PERIODS, &shown);
      page.ShowWindow(SW_SHOW);
      page.Refresh();
      actions(page);
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
  }
  // The periods as the data file holds them now.
  std::vector<PeriodData> Saved() const {
    // A fresh object is read from the path, so edits that exist in memory alone do not appear in
    // the result.
    EnterpriseFile stored;
    EXPECT_TRUE(stored.ReadEnterpriseXml(g_CurEnterpriseFile.path, false));
    return stored.OBJ.OTP_v;
  }
  // Loads the history into a fresh object that has just the INN and ___I filled in, and returns
  // the codes in stored order. In these tests 5 comes from locking, 6 from unlocking and 3 from
  // deleting.
  std::vector<int> SavedHistoryCodes() const {
    EnterpriseFile stored;
    stored.OBJ.INN = g_CurEnterpriseFile.OBJ.INN;
    stored.OBJ.___I = 1;
    stored.load_log();
    std::vector<int> codes;
    for (const HistoryRecord& r : stored.history) codes.push_back(r.C);
    return codes;
  }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  PeriodsHost host;
  std::string dataFile;
};

}  // namespace

// The refusal is the single message, so it comes in place of the delete question; memory, file and
// history stay as they were.
TEST_F(PeriodsPageTest, LockedPeriodIsNotDeleted) {
  OnPage([&](CDlg_ReportPeriods& page) {
    D::ClickListItem(&page, IDC_RP_LIST, 0, 1);
    ASSERT_EQ(g_CurPeriodIndex, 0);
    D::Click(&page, IDC_RP_DELETE);
  });
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Период заблокирован.\nУдаление запрещено!");
  EXPECT_EQ(Saved().size(), 3u);
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 3u);
  EXPECT_TRUE(SavedHistoryCodes().empty());
}

TEST_F(PeriodsPageTest, LockAndUnlockAreSavedWithTheirHistory) {
  OnPage([&](CDlg_ReportPeriods& page) {
    D::ClickListItem(&page, IDC_RP_LIST, 1, 1);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_LOCK);
    // Read while the page is still open: the lock has to be on the disk right after the click, not
    // on closing the page.
    const PeriodData locked = Saved()[1];
    EXPECT_EQ(locked._B, 1);
    EXPECT_EQ(locked._UID, 7);
    EXPECT_NE(locked._D, CTime(0));
    EXPECT_EQ(SavedHistoryCodes(), (std::vector<int>{5}));

    // "Нет" to the unlock question: the box is ticked again and nothing is written.
    const std::string lockedBytes = ReadBytes(dataFile);
    // The click has already unticked the box when the question is answered, so the page has to put
    // the tick back and leave the file byte for byte the same.
    boxes.answers = {IDNO};
    D::Click(&page, IDC_RP_LOCK);
    EXPECT_EQ(page.m_Lock.GetCheck(), BST_CHECKED);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[1]._B, 1);
    EXPECT_EQ(ReadBytes(dataFile), lockedBytes);
    EXPECT_EQ(SavedHistoryCodes(), (std::vector<int>{5}));

    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_LOCK);
    EXPECT_EQ(Saved()[1]._B, 0);
    EXPECT_EQ(SavedHistoryCodes(), (std::vector<int>{5, 6}));
  });
}

// A deleted period is in the history once the file no longer holds it, with its year
// and number; a deletion whose save failed is not.
TEST_F(PeriodsPageTest, ADeletionIsRecordedOnlyOnceSaved) {
  // The first pass deletes and saves, leaving two periods in the file. The second pass deletes
  // again with a failing save, so the file must still hold two and the history its single record.
  for (const bool fail : {false, true}) {
    host.failSave = fail;
    OnPage([&](CDlg_ReportPeriods& page) {
      D::ClickListItem(&page, IDC_RP_LIST, 1, 1);
      boxes.answers = {IDYES};
      D::Click(&page, IDC_RP_DELETE);
    });
    EXPECT_EQ(Saved().size(), 2u) << fail;
    EXPECT_EQ(SavedHistoryCodes(), std::vector<int>{3}) << fail;
  }
  // One failure message over both passes, from the second.
  EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), "Ошибка записи файла!"), 1);
  EnterpriseFile log = g_CurEnterpriseFile;
  log.load_log();
  ASSERT_EQ(log.history.size(), 1u);
  // The record is that of the first pass, number 0; the period of the failed pass had number 1.
  EXPECT_EQ(log.history[0].Y, 2021);
  EXPECT_EQ(log.history[0].N, 0);
}

// Leaving a changed period asks whether to save. If that save fails, the list has to go back to
// the row it was leaving, or the edits would belong to a period no longer current.
TEST_F(PeriodsPageTest, ChangingRowAfterAFailedSaveKeepsTheChanges) {
  OnPage([&](CDlg_ReportPeriods& page) {
    D::ClickListItem(&page, IDC_RP_LIST, 1, 1);
    // The edit is made by hand, together with the flag that the page goes by.
    g_CurEnterpriseFile.OBJ.OTP_v[1].VK = 3;
    g_bDataChanged = 1;
    host.failSave = true;
    boxes.AnswerTo("Сохранить изменения?", IDYES);
    D::ClickListItem(&page, IDC_RP_LIST, 2, 1);
    // Lets queued messages run, so the checks see the list after the row change has settled.
    D::Pump();
    EXPECT_EQ(boxes.texts.back(), "Ошибка записи файла!");
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(g_CurPeriodIndex, 1);
    // The row in the list and the global index must return together; a mismatch would send the
    // next edit to another period.
    EXPECT_EQ(page.m_List.GetSelected(), 1);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[1].VK, 3);

    // "Нет" reads the period back from the file and moves on.
    boxes.AnswerTo("Сохранить изменения?", IDNO);
    D::ClickListItem(&page, IDC_RP_LIST, 2, 1);
    D::Pump();
    EXPECT_EQ(g_bDataChanged, 0);
    EXPECT_EQ(g_CurPeriodIndex, 2);
    // The 3 typed before is gone, since the value comes from the file again.
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[1].VK, 1.0);
  });
  EXPECT_EQ(Saved()[1].VK, 1.0);
}

// With the accountant's role the notes, the box and the category are refused with a message, while
// the parameters still open for reading.
TEST_F(PeriodsPageTest, EditsRefusedWithoutTheRight) {
  host.user.rol = ROLE_ACCOUNTANT;
  bool paramsReadOnly = false;
  // Registered before the page opens, because the dialog is modal and the click on its button
  // waits until it is closed.
  driver.OnModal(IDD_PERIOD_PARAMS, [&](CDialog& shown) {
    paramsReadOnly = static_cast<CDlg_PeriodParams&>(shown).m_bReadOnly != 0;
    shown.EndDialog(IDCANCEL);
  });
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Click(&page, IDC_RP_NOTES);
    D::Click(&page, IDC_RP_BEST_TECHNIQUES);
    // A refused click must also be undone on the screen, or the box would show a value that the
    // period does not have.
    EXPECT_EQ(page.m_BestTechniques.GetCheck(), BST_UNCHECKED);
    D::Choose(&page, IDC_RP_CATEGORY, 0);
    // Entry 1 is category 2: the list counts from zero, and the selection returns to the stored
    // value.
    EXPECT_EQ(page.m_Category.GetCurSel(), 1);
    D::Click(&page, IDC_RP_ADVANCE_DATA);
  });
  // Three messages for four clicks: the parameters dialog opened without one.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>(3, "Отсутствуют необходимые права.")));
  EXPECT_TRUE(paramsReadOnly);
  const PeriodData& period = g_CurEnterpriseFile.OBJ.OTP_v[2];
  EXPECT_EQ(period.NDT, 0);
  EXPECT_EQ(period.KT, 2);
  EXPECT_FALSE(g_bDataChanged);
}

// Entry 4 stores category 5 and brings up the box, entry 1 stores category 2 and hides it again.
TEST_F(PeriodsPageTest, CategoryShowsTheFactor5BoxOnlyWithoutACategory) {
  OnPage([&](CDlg_ReportPeriods& page) {
    EXPECT_FALSE(page.m_NoFactor5.IsWindowVisible());
    D::Choose(&page, IDC_RP_CATEGORY, 4);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[2].KT, 5);
    EXPECT_TRUE(page.m_NoFactor5.IsWindowVisible());
    EXPECT_FALSE(page.m_Pek.IsWindowVisible());
    D::Choose(&page, IDC_RP_CATEGORY, 1);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[2].KT, 2);
    EXPECT_FALSE(page.m_NoFactor5.IsWindowVisible());
    EXPECT_FALSE(page.m_Pek.IsWindowVisible());
  });
}

TEST_F(PeriodsPageTest, CommandsWithoutACurrentPeriodChangeNothing) {
  const std::string before = ReadBytes(dataFile);
  OnPage([&](CDlg_ReportPeriods& page) {
    // Taken away while the page is open, so the controls are still there to be clicked and the
    // handlers themselves must cope with the missing period.
    g_CurPeriodIndex = -1;
    D::Choose(&page, IDC_RP_CATEGORY, 4);
    for (int box : {IDC_RP_BEST_TECHNIQUES, IDC_RP_NO_MUNICIPAL, IDC_RP_ALL_DISCHARGES, IDC_RP_DO_NOT_EXPORT})
      D::Click(&page, box);
    D::Click(&page, IDC_RP_ADVANCE_DATA);
  });
  // The whole list is checked, since an index of -1 must not end up in some other period either.
  for (const PeriodData& period : g_CurEnterpriseFile.OBJ.OTP_v) {
    EXPECT_EQ(period.KT, 2);
    EXPECT_EQ(period.NDT, 0);
    EXPECT_EQ(period.NKK, 0);
    EXPECT_EQ(period.VKA, 0);
    EXPECT_EQ(period.PARAM.NV, 0);
  }
  EXPECT_FALSE(g_bDataChanged);
  EXPECT_EQ(ReadBytes(dataFile), before);
}

TEST_F(PeriodsPageTest, EnterpriseInfoSearchesTheInnWithoutLeadingZeros) {
  // Twelve characters with three leading zeros; the search request must hold the nine that remain.
  g_CurEnterpriseFile.OBJ.INN = "000123456789";
  OnPage([&](CDlg_ReportPeriods& page) { D::Click(&page, IDC_RP_ENTERPRISE_INFO); });
  EXPECT_EQ(host.searched, (std::vector<CString>{"123456789"}));
}

// The parameters dialog opened from the page, with the actions run on it.
class PeriodParamsTest : public PeriodsPageTest {
 protected:
  // The actions run inside the page's click and must close the dialog themselves, with OK or
  // Cancel, before the page goes on.
  void OnParams(const std::function<void(CDlg_PeriodParams&)>& actions) {
    driver.OnModal(IDD_PERIOD_PARAMS, [&](CDialog& shown) { actions(static_cast<CDlg_PeriodParams&>(shown)); });
    OnPage([&](CDlg_ReportPeriods& page) { D::Click(&page, IDC_RP_ADVANCE_DATA); });
  }
  // Gives the five modes in one fixed order, so a test can compare them as a row.
  static std::vector<int> Modes(const PeriodParams& p) { return {p.AST, p.APNG, p.AVSB, p.AVOT, p.ATKO}; }
  PeriodParams& Params() { return g_CurEnterpriseFile.OBJ.OTP_v[2].PARAM; }
};

// The tick fills in 1, 0, 1, 1, 0. Choosing 3 for the last mode and unticking afterwards keeps
// that 3, and the data counts as changed although HVA is back at 0.
TEST_F(PeriodParamsTest, TickingSetsTheModesAndUntickingKeepsThem) {
  OnParams([&](CDlg_PeriodParams& dialog) {
    D::Click(&dialog, IDC_PP_HAS_ADVANCES);
    EXPECT_EQ(Modes(dialog.m_Params), (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_EQ(dialog.m_Modes[2].GetCurSel(), 1);
    D::Choose(&dialog, IDC_PP_TKO, 3);
    D::Click(&dialog, IDC_PP_HAS_ADVANCES);
    D::Click(&dialog, IDOK);
  });
  EXPECT_EQ(Params().HVA, 0);
  EXPECT_EQ(Modes(Params()), (std::vector<int>{1, 0, 1, 1, 3}));
  EXPECT_TRUE(g_bDataChanged);
}

TEST_F(PeriodParamsTest, CancelAfterAChangeAsks) {
  OnParams([&](CDlg_PeriodParams& dialog) {
    D::Click(&dialog, IDC_PP_HAS_ADVANCES);
    // "Нет" keeps the dialog open with its edits; the second Cancel, answered "Да", drops them.
    // The period is untouched because the dialog works on its own m_Params.
    boxes.answers = {IDNO};
    D::Click(&dialog, IDCANCEL);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные изменены!\n\nВыйти без сохранения?"}));
    EXPECT_TRUE(dialog.IsWindowVisible());
    boxes.answers = {IDYES};
    D::Click(&dialog, IDCANCEL);
  });
  EXPECT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(Params().HVA, 0);
  EXPECT_EQ(Modes(Params()), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(g_bDataChanged);
}

// The dialog's copy is altered behind its back, so no control reports a change. OK must then leave
// the period alone and not mark the data as changed.
TEST_F(PeriodParamsTest, OkWithoutAChangeCopiesNothing) {
  OnParams([&](CDlg_PeriodParams& dialog) {
    dialog.m_Params.AST = 3;  // a change the user did not make
    D::Click(&dialog, IDOK);
  });
  EXPECT_EQ(Params().AST, 0);
  EXPECT_FALSE(g_bDataChanged);
}

TEST_F(PeriodParamsTest, AnUnknownStoredModeShowsNoEntryAndIsKept) {
  Params().AST = 7;
  OnParams([&](CDlg_PeriodParams& dialog) {
    EXPECT_EQ(dialog.m_Modes[0].GetCurSel(), -1);
    // Another mode is changed so that OK does copy the parameters; the 7 that no entry stands for
    // must survive that copy.
    D::Choose(&dialog, IDC_PP_GAS, 2);
    D::Click(&dialog, IDOK);
  });
  EXPECT_EQ(Params().AST, 7);
  EXPECT_EQ(Params().APNG, 2);
}

namespace {

// What the sheet reader gives the advance payments' import.
SheetTable g_advanceSheet;

// Takes the place of the real reader and ignores path and limits, so the file named in the test
// need not exist.
SheetReadResult ReadAdvanceSheet(const CString&, SheetTable& table, const SheetLimits&) {
  table = g_advanceSheet;
  return SheetReadResult::kRead;
}

void AdvanceRow(long r, const char* amount) {
  g_advanceSheet.SetText("A", r, "7");
  g_advanceSheet.SetText("B", r, "10.04.2021");
  g_advanceSheet.SetText("C", r, amount);
  g_advanceSheet.SetText("D", r, "2021");
  g_advanceSheet.SetText("E", r, "1");
  g_advanceSheet.SetText("F", r, "22702000001");
  g_advanceSheet.SetText("G", r, g_KbkAirStationary);
  g_advanceSheet.SetText("J", r, "аванс");
}

}  // namespace

// Four runs over the same two payments, which add up to 1500.5. An empty total, a wrong first
// heading and a total of 1500 stop the import with their messages; the last run has the right
// total and passes. It also shows that the heading may be in small letters and that the total may
// have a space between its thousands.
TEST_F(PeriodParamsTest, AdvancePaymentsGoToThePayerImportOnlyWhenTheyMakeTheTotal) {
  SetUpCardDirectory(false);
  // The reader is a global hook; the previous one is put back after the runs so that later tests
  // read real workbooks.
  const SheetReader previous = SetSheetReader(&ReadAdvanceSheet);
  g_advanceSheet = SheetTable();
  g_advanceSheet.SetText("A", 1, "Номер");
  g_advanceSheet.SetText("C", 1, "Сумма");
  g_advanceSheet.SetText("E", 1, "Квартал");
  AdvanceRow(2, "1000");
  AdvanceRow(3, "500,5");
  const char* const zeroTotal = "Сумма авансирования 0 рублей. Загрузка данных прервана";
  const struct {
    const char* a1;
    const char* total;
    std::vector<std::string> texts;
  } runs[] = {
      {"Номер", "", {"Номер", zeroTotal}},
      {"Номер", "1500,5", {"Номер", "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку с колонками:\n\nПП №, "
                           "От, Сумма, Год, Квартал, ОКТМО, КБК, КПП, ИНН, Назначение"}},
      {"ПП №", "1500", {"Данные не загружены!\n\nУстраните ошибки:\n\nСчитывание прервано на строке 4\n - код БК не "
                "корректен \n\n1500.500000 -- 1500.000000"}},
      {"пп №", "1 500,50", {}},
  };
  for (const auto& [a1, total, texts] : runs) {
    g_advanceSheet.SetText("A", 1, a1);
    g_advanceSheet.SetText("K", 1, total);
    // Messages are cleared for each run, but host.imported is not: it has to stay empty until the
    // last run fills it.
    boxes.texts.clear();
    driver.AnswerNextFileDialog(CString("advances.xls"));
    // OK follows the import in all four runs, and still the period's own data must not be marked
    // as changed at the end.
    OnParams([&](CDlg_PeriodParams& dialog) {
      D::Click(&dialog, IDC_PP_IMPORT);
      D::Click(&dialog, IDOK);
    });
    EXPECT_EQ(boxes.texts, texts) << total;
    if (!texts.empty()) {
      EXPECT_TRUE(host.imported.empty()) << total;
    }
  }
  SetSheetReader(previous);
  OKTMO_SPR.clear();

  // A single payer came through, from the fourth run, with both rows as its payments.
  ASSERT_EQ(host.imported.size(), 1u);
  EXPECT_EQ(host.importOptions, (std::vector<int32_t>{0, 0, 1, 0}));
  const C_org& payer = host.imported[0];
  EXPECT_EQ(payer.INN, "005260000001");
  ASSERT_EQ(payer.payments.size(), 2u);
  EXPECT_EQ(payer.payments[1].DP, 500.5);
  EXPECT_EQ(payer.payments[1].U, 102);
  EXPECT_EQ(payer.payments[1].OS, "аванс");
  EXPECT_EQ(driver.fileDialogs.back().filter, "Перечень (*.xls)|*.xls||");
  // The file is named after user 7 and the current month, and the line sought below carries the
  // same user, the host name, the event number and the INN.
  const std::string log =
      ReadBytes(program.file("base/Data/log/rvk_7_" + std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat"));
  EXPECT_NE(log.find(";7;" + std::string(g_HostName) + ";30;005260000001\n"), std::string::npos) << log;
  EXPECT_FALSE(g_bDataChanged);  // the period is not touched
}

// The errors dialog opened by "Контроль" over the current period, with a creator and
// an inspector in the user list.
class PeriodErrorsTest : public PeriodsPageTest {
 protected:
  // The base part has to run first: Period() reaches into the list of periods that it creates.
  void SetUp() override {
    PeriodsPageTest::SetUp();
    for (const auto& [id, name] : {std::pair{7, "Инспектор"}, std::pair{9, "Создатель"}}) {
      _USER_REC user;
      user.id = id;
      user.name = name;
      g_Users.users.push_back(user);
    }
    Period().UID = 9;
  }
  // The user list is global, so the two names are taken out before the workspace is reset.
  void TearDown() override {
    g_Users.users.clear();
    PeriodsPageTest::TearDown();
  }
  // As with the parameters, the actions run within the click on the page and have to close the
  // dialog.
  void OnErrors(const std::function<void(CDlg_PeriodErrors&)>& actions) {
    driver.OnModal(IDD_PERIOD_ERRORS, [&](CDialog& shown) { actions(static_cast<CDlg_PeriodErrors&>(shown)); });
    OnPage([&](CDlg_ReportPeriods& page) { D::Click(&page, IDC_RP_CONTROL); });
  }
  PeriodData& Period() { return g_CurEnterpriseFile.OBJ.OTP_v[2]; }
  // Sets the text alone; T keeps its default, so the error starts as not lifted.
  static PeriodError Error(const char* text) {
    PeriodError error;
    error.N = text;
    return error;
  }
};

// The name shown belongs to user 9, who created the period, and not to user 7, who is looking at
// it.
TEST_F(PeriodErrorsTest, DataTypedInShowsTheCreator) {
  OnErrors([&](CDlg_PeriodErrors& dialog) {
    EXPECT_EQ(D::Text(&dialog, IDC_PE_SOURCE_KIND), "Введен");
    EXPECT_EQ(D::Text(&dialog, IDC_PE_USER), "Создатель");
    // Never checked: the date field is empty, not the first day of its range.
    CTime loaded;
    EXPECT_EQ(dialog.m_Loaded.GetTime(loaded), static_cast<DWORD>(GDT_NONE));
    D::Click(&dialog, IDCANCEL);
  });
}

// The button switches between two states and its caption names the next action: "Ошибка" on a
// lifted error, "Снять" on a standing one. Three clicks leave the error lifted.
TEST_F(PeriodErrorsTest, LiftingAndRestoringAnError) {
  Period().PARAM.ERR = {Error("Нет подписи")};
  OnErrors([&](CDlg_PeriodErrors& dialog) {
    D::ClickListItem(&dialog, IDC_PE_ERRORS, 0, 1);
    EXPECT_EQ(D::Text(&dialog, IDC_PE_ERROR_TEXT), "Нет подписи");
    D::Click(&dialog, IDC_PE_LIFT_ERROR);
    EXPECT_EQ(dialog.m_Errors.GetItemText(0, 2), CTime::GetCurrentTime().Format("%d.%m.%Y"));
    EXPECT_EQ(dialog.m_Errors.GetItemText(0, 3), "Инспектор");
    EXPECT_EQ(D::Text(&dialog, IDC_PE_LIFT_ERROR), "Ошибка");
    D::Click(&dialog, IDC_PE_LIFT_ERROR);
    EXPECT_EQ(dialog.m_Errors.GetItemText(0, 2), "");
    EXPECT_EQ(D::Text(&dialog, IDC_PE_LIFT_ERROR), "Снять");
    D::Click(&dialog, IDC_PE_LIFT_ERROR);
    D::Click(&dialog, IDOK);
  });
  // Read from the file with no save made by the test: OK in this dialog writes at once.
  const std::vector<PeriodError> saved = Saved()[2].PARAM.ERR;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NE(saved[0].T.GetTime(), 0);
  EXPECT_EQ(saved[0].UID, 7);
}

TEST_F(PeriodErrorsTest, AnErrorEditedToEmptyIsRemoved) {
  Period().PARAM.ERR = {Error("первая"), Error("вторая")};
  // This second dialog opens from within the first, so its handler is registered beforehand. A
  // letter is typed and erased to reach an empty text through real edits.
  driver.OnModal(IDD_TEXT, [&](CDialog& shown) {
    D::Retype(&shown, IDC_TEXT_EDIT, "x");
    D::PressKey(D::Item(&shown, IDC_TEXT_EDIT), VK_BACK);
    D::Click(&shown, IDOK);
  });
  OnErrors([&](CDlg_PeriodErrors& dialog) {
    D::ClickListItem(&dialog, IDC_PE_ERRORS, 0, 1);
    D::Click(&dialog, IDC_PE_EDIT_ERROR);
    // The list must shrink in the open dialog as well, with the second error now in row 0.
    EXPECT_EQ(dialog.m_Errors.GetItemCount(), 1);
    EXPECT_EQ(dialog.m_Errors.GetItemText(0, 1), "вторая");
    D::Click(&dialog, IDOK);
  });
  const std::vector<PeriodError> saved = Saved()[2].PARAM.ERR;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].N, "вторая");
}

// The typed "2 500,7" is stored as 2 and "2500,7" as 2500.7, seen here through the dialog, its OK
// and the saved file.
TEST_F(PeriodErrorsTest, AccrualAmountsReadUpToTheFirstSpace) {
  const struct {
    const char* typed;
    double stored;
  } cases[] = {{"2 500,7", 2}, {"2500,7", 2500.7}};
  for (const auto& c : cases) {
    _ACCRUAL_REC row;
    row.M = "45000000";
    // A fresh accrual for each case, so the amount of the previous one cannot pass for the new
    // result.
    Period().PARAM.OP = {row};
    OnErrors([&](CDlg_PeriodErrors& dialog) {
      D::ClickListItem(&dialog, IDC_PE_ACCRUALS, 0, 1);
      D::Retype(&dialog, IDC_PE_FIRST_AMOUNT, c.typed);
      D::Click(&dialog, IDOK);
    });
    const std::vector<_ACCRUAL_REC> saved = Saved()[2].PARAM.OP;
    ASSERT_EQ(saved.size(), 1u) << c.typed;
    EXPECT_DOUBLE_EQ(saved[0].VP, c.stored) << c.typed;
  }
}

// The file name may stand in either of two fields. In both cases the message names calc.xml in the
// folder of the INN: the drive in the second value is dropped.
TEST_F(PeriodErrorsTest, RereadOfAMissingSourceFileNamesIt) {
  const struct {
    const char *first, *second;
  } cases[] = {{"calc.xml", ""}, {"", "D:\\calc.xml"}};
  const CString shown = "Файл не найден!\n\n" + _ex_data_patch + "005260000001\\calc.xml";
  for (const auto& c : cases) {
    Period().PARAM.LF = c.first;
    Period().PARAM.LF1 = c.second;
    boxes.texts.clear();
    OnErrors([&](CDlg_PeriodErrors& dialog) {
      D::Click(&dialog, IDC_PE_REREAD);
      // A failed reread must not leave the mark that one took place.
      EXPECT_FALSE(dialog.m_bReread);
      D::Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{shown.GetString()})) << c.first << c.second;
  }
}

TEST_F(PeriodErrorsTest, EveryControlClickIsLogged) {
  const std::string log =
      program.file("base/Data/log/rvk_7_" + std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  driver.OnModal(IDD_PERIOD_ERRORS, [&](CDialog& shown) { shown.EndDialog(IDCANCEL); });
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Click(&page, IDC_RP_CONTROL);
    // The page sees the new role at once, because the host hands out a pointer to this very user.
    host.user.rol = ROLE_ACCOUNTANT;  // refused, and still logged
    D::Click(&page, IDC_RP_CONTROL);
  });
  const std::string lines = ReadBytes(log);
  const std::string line = ";7;" + std::string(g_HostName) + ";32;005260000001\n";
  size_t logged = 0;
  // Steps one character past each hit, so repeated lines are counted separately. Two are expected,
  // the refused click included.
  for (size_t at = lines.find(line); at != std::string::npos; at = lines.find(line, at + 1)) ++logged;
  EXPECT_EQ(logged, 2u);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Отсутствуют необходимые права."}));
}

// The two exports of the page: the own exchange file of every site's current period
// and the personal-account declaration of the open site's year.
class PeriodExportsTest : public PeriodsPageTest {
 protected:
  // A further site file of the enterprise with one period.
  void AddSite(int32_t number, int16_t year, int16_t quarter) {
    // Written to the disk without becoming the open site, so an export has to find it among the
    // files. The INN and the number are set before the file name is asked for.
    EnterpriseFile site;
    site.OBJ.INN = g_CurEnterpriseFile.OBJ.INN;
    site.OBJ.___I = number;
    site.OBJ.N = "Склад";
    PeriodData period;
    period.Y = year;
    period.K = quarter;
    site.OBJ.OTP_v.push_back(period);
    site.path = _base_patch + site.EnterpriseFileName();
    site.OBJ.path = site.path;
    ASSERT_TRUE(site.SaveEnterpriseFile());
  }
  // A missing folder gives an empty list; without the check the directory iterator would throw.
  std::vector<std::string> ReportFiles() const {
    std::vector<std::string> names;
    const fs::path folder = program.file("base/Data/Xml_rep");
    if (fs::is_directory(folder))
      for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
    return names;
  }
  // Counts the log lines with event 26 for this user, host and INN, whatever the export came to.
  size_t LoggedExports() const {
    const std::string lines = ReadBytes(program.file("base/Data/log/rvk_7_" +
                                                     std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat"));
    const std::string line = ";7;" + std::string(g_HostName) + ";26;005260000001\n";
    size_t logged = 0;
    for (size_t at = lines.find(line); at != std::string::npos; at = lines.find(line, at + 1)) ++logged;
    return logged;
  }
};

// The open site and site 2 have the whole year 2021, site 3 has 2019 alone, so two objects are
// expected in the file.
TEST_F(PeriodExportsTest, ExchangeFileHoldsTheSitesOfThePeriodAndTheOpenSiteKeepsItsIds) {
  AddSite(2, 2021, 5);
  AddSite(3, 2019, 5);
  ASSERT_TRUE(g_CurEnterpriseFile.OBJ.ID_EO.IsEmpty());
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Click(&page, IDC_RP_XML);
    // The second click has no period to export: it reports missing data and writes no second file,
    // but it is logged.
    g_CurPeriodIndex = -1;
    D::Click(&page, IDC_RP_XML);
  });
  EXPECT_EQ(LoggedExports(), 2u);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0].rfind("Экспорт данных завершен.", 0), 0u) << boxes.texts[0];
  EXPECT_EQ(boxes.texts[1], "Данные отсутствуют.");
  const std::vector<std::string> files = ReportFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(files[0].find("005260000001_2021_"), std::string::npos);
  const std::string exported = ReadBytes(files[0]);
  size_t objects = 0;
  // The space after the name keeps closing tags and longer element names out of the count.
  for (size_t at = exported.find("<OBJ "); at != std::string::npos; at = exported.find("<OBJ ", at + 1)) ++objects;
  EXPECT_EQ(objects, 2u);
  // The open site took the identifiers the exchange file carries; its next save keeps them.
  const CString id = g_CurEnterpriseFile.OBJ.ID_EO;
  ASSERT_FALSE(id.IsEmpty());
  EXPECT_NE(exported.find(id.GetString()), std::string::npos);
  // Set by hand because SaveData returns at once when nothing is marked as changed, and the
  // identifiers would then not be written.
  g_bDataChanged = 1;
  ASSERT_TRUE(host.SaveData());
  EnterpriseFile stored;
  ASSERT_TRUE(stored.ReadEnterpriseXml(g_CurEnterpriseFile.path, false));
  EXPECT_EQ(stored.OBJ.ID_EO, id);
}

TEST_F(PeriodExportsTest, ExchangeFileThatCannotBeWrittenIsReported) {
  // A plain file under the folder's name keeps the folder from being made, so the write fails.
  WriteBytes(program.file("base/Data/Xml_rep"), "a file where the folder should be");
  OnPage([&](CDlg_ReportPeriods& page) { D::Click(&page, IDC_RP_XML); });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Ошибка сохранения файла!"}));
}

TEST_F(PeriodExportsTest, PersonalAccountDeclarationOfTheWholeYear) {
  // A quarter of 2021 is current: the declaration is that of the year.
  const std::string name = "00_005260000001_2021_" + std::string(CTime::GetCurrentTime().Format("%Y%m%d")) + ".xml";
  // Just the start of the message is compared, as further remarks may follow it.
  const std::string remarks = "Замечания к выгрузке:\n\n- Заполните данные ОГРН(ИП) в сведениях о предприятии: ";
  OnPage([&](CDlg_ReportPeriods& page) {
    PeriodData quarter;
    quarter.Y = 2021;
    quarter.K = 2;
    g_CurEnterpriseFile.OBJ.OTP_v.push_back(quarter);
    // Index 3 is the quarter just added, which exists in memory alone until the export saves it.
    g_CurPeriodIndex = 3;
    g_bDataChanged = 1;
    // The remarks come first, with the question whether to go on: "Нет" writes nothing.
    boxes.answers = {IDNO};
    D::Click(&page, IDC_RP_XML_LK);
    EXPECT_FALSE(g_bDataChanged);  // saved before the collection read the files
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind(remarks, 0), 0u) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find("\n\nПродолжить экспорт?"), std::string::npos);
    EXPECT_TRUE(ReportFiles().empty());
    boxes.texts.clear();
    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_XML_LK);
  });
  // Four periods in the file: the export wrote the added quarter before collecting the year.
  EXPECT_EQ(Saved().size(), 4u);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0].rfind(remarks, 0), 0u) << boxes.texts[0];
  EXPECT_EQ(boxes.texts[1], "Экспорт 2021 года завершен.\nВыгружено: 1 объект\nДанные сохранены в файл: " + name);
  EXPECT_FALSE(ReadBytes(program.file("base/Data/Xml_rep/" + name)).empty());
}

// The declaration is collected from the files, so a year that is in memory alone counts as absent.
// g_bDataChanged was not set, so nothing gets saved on the way.
TEST_F(PeriodExportsTest, PersonalAccountWithoutDataOrPeriod) {
  const std::string before = ReadBytes(dataFile);
  // A period only in memory: the files hold nothing of 2030.
  PeriodData unsaved;
  unsaved.Y = 2030;
  unsaved.K = 1;
  g_CurEnterpriseFile.OBJ.OTP_v.push_back(unsaved);
  OnPage([&](CDlg_ReportPeriods& page) {
    g_CurPeriodIndex = 3;
    D::Click(&page, IDC_RP_XML_LK);
    // Without a current period the click does nothing at all: no message, no file, and the unsaved
    // mark set below remains.
    g_CurPeriodIndex = -1;
    g_bDataChanged = 1;
    D::Click(&page, IDC_RP_XML_LK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные за 2030 год отсутствуют!"}));
  EXPECT_TRUE(g_bDataChanged);  // nothing saved without a period
  EXPECT_EQ(ReadBytes(dataFile), before);
  EXPECT_TRUE(ReportFiles().empty());
}
// The delete question names a yearly period by its year alone; adding a period that is
// there already says so, with the number the new one gets.
TEST_F(PeriodsPageTest, QuestionsNameTheYearAndAnExistingPeriod) {
  OnPage([&](CDlg_ReportPeriods& page) {
    // Looks for the yearly period with number 1 by clicking through the rows; the break leaves it
    // selected for the commands that follow.
    for (int row = 0; row < 3; ++row) {
      D::ClickListItem(&page, IDC_RP_LIST, row, 1);
      const PeriodData* current = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
      if (current && current->K == 5 && current->N == 1) break;
    }
    D::Click(&page, IDC_RP_DELETE);
    // The year list starts at 2000, and entry 3 of the quarters is the fourth. 2015 quarter 4
    // exists with number 0, so the question announces number 1.
    D::Choose(&page, IDC_RP_YEAR, 2015 - 2000);
    D::Choose(&page, IDC_RP_QUARTER, 3);
    D::Click(&page, IDC_RP_ADD);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "Удалить отчетный период? \n\nГод: 2021\n№ 1",
                             "Такой отчетный период уже существует.\nБудет создан отчет № 1.\n\n"
                             "Создать новый отчетный период? \n\nГод: 2015\nКвартал: 4\n"
                             "\n\n=========================\nБудут использованы данные отчета:\n\nГод: 2021\n№ 1\n\n"}));
  // No answers were prepared, so neither question was agreed to and the file still has its three
  // periods.
  EXPECT_EQ(Saved().size(), 3u);
}

// A new period is announced to the pages while it is current, before its recalculation.
TEST_F(PeriodsPageTest, NewPeriodIsAnnouncedToThePages) {
  // Records what is current at the moment of the call as year times ten plus quarter, so the
  // second quarter of 2014 becomes 20142; 0 would mean that no period was current.
  struct AnnouncingHost : PeriodsHost {
    void PeriodCreated() override {
      const PeriodData* current = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
      announced.push_back(current ? current->Y * 10 + current->K : 0);
    }
    std::vector<int> announced;
  } announcing;
  // The fixture's user is copied over, since the replaced host would otherwise leave the page
  // without the inspector's rights.
  announcing.user = host.user;
  g_WorkspaceHost = &announcing;
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Choose(&page, IDC_RP_YEAR, 2014 - 2000);
    D::Choose(&page, IDC_RP_QUARTER, 1);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_ADD);
  });
  // Comparing the whole list also shows that the period was announced just once.
  EXPECT_EQ(announcing.announced, std::vector<int>{20142});
}

// A new period of a year without inflation factors: one "Добавить", one notice of it,
// though the list passes over the period on the way to it.
TEST_F(PeriodsPageTest, AYearWithoutFactorsIsToldOnceForOneAdd) {
  // The fixture keeps notices about coefficients quiet; batch mode is turned off here because the
  // notice is what the test counts.
  g_bBatchMode = 0;
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Choose(&page, IDC_RP_YEAR, 2025 - 2000);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_ADD);
    const PeriodData* current = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Y, 2025);
  });
  const std::string notice =
      "Коэф. инфляции для выбранного года не установлен!\n\nГод:2025\nПроверьте обновление программы!";
  // Counts this one notice, so the creation question among the messages does not disturb the
  // result.
  EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), notice), 1) << boxes.texts.size();
}

// Pages that mark the data changed as they show a period do not make the new period's
// list ask, and the new period stays current and is saved.
TEST_F(PeriodsPageTest, ANewPeriodStaysSelectedAndNothingAsks) {
  // Imitates pages that set the changed mark while they are being refreshed, which could make the
  // list ask about saving when it moves to the new row.
  struct MarkingHost : PeriodsHost {
    void UpdatePages() override { g_bDataChanged = 1; }
  } marking;
  marking.user = host.user;
  g_WorkspaceHost = &marking;
  OnPage([&](CDlg_ReportPeriods& page) {
    D::Choose(&page, IDC_RP_YEAR, 2014 - 2000);
    D::Choose(&page, IDC_RP_QUARTER, 1);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_RP_ADD);
    const PeriodData* current = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Y * 10 + current->K, 20142);
    // The list is sorted by year, so the new period of 2014 does not stay at the end; the
    // selection has to follow it to its place.
    EXPECT_EQ(page.m_List.GetSelected(), g_CurPeriodIndex);
  });
  // The question about creating the period is the single one; "Сохранить изменения?" must not
  // appear.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Создать новый отчетный период?", 0), 0u);
  const std::vector<PeriodData> saved = Saved();
  EXPECT_EQ(saved.size(), 4u);
}


// With their pages on, the mobile and storm-water amounts have columns wide enough for
// them; with the pages off the columns stay out of sight.
TEST_F(PeriodsPageTest, TheMobileAndStormColumnsShowWithTheirPages) {
  // Both switches are globals, so their values are kept here and put back after the loop.
  const bool mobile = g_bMobilePage, storm = g_bStormPage;
  for (bool on : {true, false}) {
    // Set before the page is created, and a new page is opened for each state, because the widths
    // are checked on a fresh list.
    g_bMobilePage = g_bStormPage = on;
    OnPage([&](CDlg_ReportPeriods& page) {
      // A hidden column keeps a width of 2 and is not removed, so the column numbers stay the same
      // in both states.
      EXPECT_EQ(page.m_List.GetColumnWidth(kColMobile), on ? 75 : 2);
      EXPECT_EQ(page.m_List.GetColumnWidth(kColStorm), on ? 75 : 2);
    });
  }
  g_bMobilePage = mobile;
  g_bStormPage = storm;
}
