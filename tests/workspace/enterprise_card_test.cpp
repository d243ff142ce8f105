// The general-information page driven as a user would over a site held in memory: what
// the record, the changed flags and the history hold after each action.

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "card_directory.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "model/user_spr.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "refbooks/coef_ref.h"
#include "test_support.h"
#include "workspace/card_rules.h"
#include "workspace/card_windows.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;
namespace fs = std::filesystem;

// Drives the general-information page through its controls and checks the site record, the flags,
// the history and the host calls that follow. The fixture puts a main site with one period into
// g_CurEnterpriseFile, installs CardHost as g_WorkspaceHost and resets these globals afterwards.
// OnPage opens an empty frame, creates the page in it, refreshes and unlocks it, runs the test's
// actions and ends the frame. Windows that the page opens are answered by handlers queued on the
// driver beforehand, and message texts collect in boxes. Page, host and test meet in the same
// globals, so a test prepares the record before it calls OnPage.
enum : UINT { IDD_CARD_TEST_FRAME = 9229 };

// Registered while the program's statics are initialised, so the template is there before a test
// builds a CDialog from its id. It has no controls of its own, as the page is created inside it.
const bool cardFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CARD_TEST_FRAME, "Общие сведения", WS_POPUP | WS_CAPTION, 0, 0, 602, 302, "MS Sans Serif", 8, {}});

// Takes the main window's place: it counts the calls and keeps what it was handed, so a test can
// check what the page asked for.
class CardHost : public IdleWorkspaceHost {
 public:
  // The method is const but hands out a mutable pointer, hence the cast. Null means that nobody is
  // logged in.
  _USER_REC* CurrentUser() const override { return loggedIn ? const_cast<_USER_REC*>(&user) : nullptr; }
  void UpdatePages() override { ++updates; }
  bool SaveData() override {
    ++saves;
    // A save clears the changed mark. The documents window test depends on this: it starts with
    // the mark at 1 and expects 0 at the end.
    g_bDataChanged = 0;
    return true;
  }
  void _findFP_ByINN(const _REP_FILTER& request) override { requests.push_back(request); }
  int OpenAirInventory(EnterpriseData& site, bool fromCard, int16_t year) override {
    EXPECT_TRUE(fromCard);
    // Copied before inventoryEdit runs, so shownInventory holds what the page passed and not what
    // the edit made of it.
    shownInventory = site.INV;
    shownYear = year;
    if (inventoryEdit) inventoryEdit(site.INV);
    return 0;
  }
  void RecalculatePeriod() override {
    ++recalculations;
    // Keeps the name as it was at the moment of the recalculation, which shows whether the site
    // had been put back by then.
    seenAtRecalc = g_CurEnterpriseFile.OBJ.N;
  }

  _USER_REC user;
  bool loggedIn = true;
  int updates = 0, saves = 0, recalculations = 0;
  CString seenAtRecalc;
  std::vector<_REP_FILTER> requests;
  std::vector<AirInventoryYear> shownInventory;
  int shownYear = 0;
  std::function<void(std::vector<AirInventoryYear>&)> inventoryEdit;
};

class EnterpriseCardTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folders come first, because the file's path below starts with _base_patch.
    SetDefaultFolders(program.path().c_str());
    fs::create_directories(program.file("base/Data/log"));
    SetUpCardDirectory(true);

    EnterpriseFile& file = g_CurEnterpriseFile;
    file.Clear();
    EnterpriseData& site = file.OBJ;
    site.INN = "005260000001";
    site.___I = 1;
    site.bMainSite = 1;
    site.YN = "ООО \"Пример\"";
    site.N = "Площадка \"Пример\"";
    site.A = "г. Город, ул. Мира, 1";
    site.K = "525001001";
    site.M = "22702000001";
    site.S = 52;
    site.RG = 42;
    PeriodData period;
    period.Y = 2024;
    period.K = 5;
    period.IE = 3;
    period.IV = 2;
    site.OTP_v.push_back(period);
    file.path = _base_patch + file.EnterpriseFileName();
    file.load_log();
    g_CurPeriodIndex = 0;
    // The flags are cleared after the record is filled, so a 1 seen later comes from the page or
    // the test itself.
    g_bDataChanged = 0;
    g_bHeaderChanged = 0;
    host.user.id = 7;
    host.user.rol = ROLE_PNVOS;
    g_WorkspaceHost = &host;
  }
  void TearDown() override {
    // The host is a member of the fixture and is destroyed after this, so the global pointer must
    // let go of it here.
    g_WorkspaceHost = nullptr;
    // Puts the default window functions back, so that one set by a test does not answer in the
    // next.
    g_CardWindows = CardWindows();
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    g_bHeaderChanged = 0;
    OKTMO_SPR.clear();
  }
  EnterpriseData& Site() { return g_CurEnterpriseFile.OBJ; }
  // Opens the page in a frame, fills it, runs the actions and closes the frame.
  void OnPage(const std::function<void(CDlg_EnterpriseCard&)>& actions) {
    CDialog frame(IDD_CARD_TEST_FRAME, nullptr);
    // Queued before DoModal, which returns only after the frame has ended; the actions run inside
    // that call. The page is a local of the handler, so after OnPage a test can look at the record
    // but no longer at the controls.
    driver.OnModal(IDD_CARD_TEST_FRAME, [&](CDialog& shown) {
      CDlg_EnterpriseCard page(&shown);
      page.Create(IDD_PAGE_GENERAL, &shown);
      page.ShowWindow(SW_SHOW);
      page.Refresh();
      page.SetLock(false);
      actions(page);
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
    EXPECT_EQ(driver.Leftovers(), "");
  }
  // Hands the key straight to PreTranslateMessage without the message queue. For a capital letter
  // the character equals the virtual key code, so 'J' can serve as wParam unchanged.
  static void AltKey(CDlg_EnterpriseCard& page, int id, char key) {
    D::Item(&page, id)->SetFocus();
    MSG msg;
    msg.hwnd = D::Item(&page, id)->GetSafeHwnd();
    msg.message = WM_SYSKEYDOWN;
    msg.wParam = static_cast<WPARAM>(key);
    page.PreTranslateMessage(&msg);
  }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  CardHost host;
};

}  // namespace

TEST_F(EnterpriseCardTest, TypingStoresAndRecoloursButFillingDoesNot) {
  // Four characters are too few for a sound text, so the page opens with this box already
  // coloured. The mark must still be 0 then: filling the controls is not typing.
  Site().YN = "ОООО";
  OnPage([&](CDlg_EnterpriseCard& page) {
    EXPECT_EQ(g_bDataChanged, 0);
    EXPECT_EQ(page.m_LegalName.m_crBackground, kSuspectColours.background);
    EXPECT_EQ(page.m_Name.m_crBackground, kSoundColours.background);
    D::Retype(&page, IDC_EC_KPP, "52500100");
    EXPECT_EQ(Site().K, "52500100");
    EXPECT_EQ(page.m_Kpp.m_crBackground, kSuspectColours.background);
    EXPECT_EQ(g_bHeaderChanged, 1);
    // The tenth character is not taken, silently.
    D::Retype(&page, IDC_EC_KPP, "5250010011");
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    EXPECT_EQ(Site().K, "525001001");
    EXPECT_EQ(D::Text(&page, IDC_EC_KPP), "525001001");
    // Three characters are below the five a sound text needs, so a box that was sound on opening
    // turns suspect as it is typed in.
    D::Retype(&page, IDC_EC_NAME, "Цех");
    EXPECT_EQ(Site().N, "Цех");
    EXPECT_EQ(page.m_Name.m_crBackground, kSuspectColours.background);
    EXPECT_EQ(g_bDataChanged, 1);
  });
}

// A stored KPP longer than the box takes is shown whole and stays as stored.
TEST_F(EnterpriseCardTest, AStoredLongerKppIsShownWhole) {
  Site().K = "52500100112";
  OnPage([&](CDlg_EnterpriseCard& page) {
    EXPECT_EQ(D::Text(&page, IDC_EC_KPP), "52500100112");
    // The box is already over its limit of nine, so the keystroke is refused. Nothing may be
    // stored on this path: writing back a cut text would lose the last two digits of the record.
    D::Type(&page, IDC_EC_KPP, "3");
    EXPECT_EQ(D::Text(&page, IDC_EC_KPP), "52500100112");
    EXPECT_EQ(Site().K, "52500100112");
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(EnterpriseCardTest, AltKeysActOnTheStoredNames) {
  OnPage([&](CDlg_EnterpriseCard& page) {
    // Text set this way reaches the screen but not the record. The result below is built from the
    // stored name, so this text is lost, which shows which of the two the key works on.
    page.SetDlgItemText(IDC_EC_NAME, "на экране");
    AltKey(page, IDC_EC_NAME, 'J');
    EXPECT_EQ(D::Text(&page, IDC_EC_NAME), "ООО Площадка \"Пример\"");
    EXPECT_EQ(Site().N, "ООО Площадка \"Пример\"");
    EXPECT_EQ(g_bDataChanged, 1);
  });
  // On a site that is not the main one the legal name is left alone.
  Site().bMainSite = 0;
  // The first half left the mark at 1; unless it is reset, the last check could not tell whether
  // the refused key had set it.
  g_bDataChanged = 0;
  OnPage([&](CDlg_EnterpriseCard& page) {
    AltKey(page, IDC_EC_LEGAL_NAME, 'B');
    EXPECT_EQ(D::Text(&page, IDC_EC_LEGAL_NAME), "ООО \"Пример\"");
    EXPECT_EQ(Site().YN, "ООО \"Пример\"");
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(EnterpriseCardTest, RegistrationBadge) {
  const struct {
    int32_t rg;
    const char* text;
    bool shown;
  } cases[] = {{0, "0000", true}, {42, "0042", true}, {-2, "", false}};
  for (const auto& c : cases) {
    // Set before the page opens, as the badge is filled then. A negative number leaves it hidden
    // as well as empty.
    Site().RG = c.rg;
    OnPage([&](CDlg_EnterpriseCard& page) {
      EXPECT_EQ(D::Text(&page, IDC_EC_BADGE), c.text);
      EXPECT_EQ(page.m_Badge.IsWindowVisible() != FALSE, c.shown);
    });
  }
}

TEST_F(EnterpriseCardTest, MunicipalityPickerLogsOnlyAChange) {
  _OKTMO_REC same = OKTMO_SPR.FindMunicipality("22702000001", true);
  _OKTMO_REC other = OKTMO_SPR.FindMunicipality("22702000002", true);
  // Queues the answer for the next reference window, so it has to be called before each click.
  auto pick = [&](const _OKTMO_REC& chosen) {
    driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_OKTMO);
      // transferStruct is an integer carrying a pointer, and its type depends on the mode: a
      // municipality record here, a KoefDefault for the coefficients.
      EXPECT_EQ(reinterpret_cast<_OKTMO_REC*>(host.transferStruct)->M, Site().M);
      // The answer is a separate record whose address replaces the one that came in; the incoming
      // record is not overwritten.
      host.transferStruct = reinterpret_cast<DWORD_PTR>(new _OKTMO_REC(chosen));
      host.EndDialog(IDOK);
    });
  };
  OnPage([&](CDlg_EnterpriseCard& page) {
    // The unchanged choice goes first, while the history is empty and the mark is 0, so any trace
    // it left would show.
    pick(same);
    D::Click(&page, IDC_EC_OKTMO_PICK);
    EXPECT_TRUE(g_CurEnterpriseFile.history.empty());
    EXPECT_EQ(g_bDataChanged, 0);
    pick(other);
    D::Click(&page, IDC_EC_OKTMO_PICK);
    EXPECT_EQ(D::Text(&page, IDC_EC_MUNICIPALITY), "Деревня");
  });
  ASSERT_EQ(g_CurEnterpriseFile.history.size(), 1u);
  EXPECT_EQ(g_CurEnterpriseFile.history[0].C, 20);
  // The entry takes its user from host.user.id, and its text joins the code before the choice with
  // the code after it.
  EXPECT_EQ(g_CurEnterpriseFile.history[0].U, 7);
  EXPECT_EQ(g_CurEnterpriseFile.history[0].PR, "22702000001 - 22702000002");
  EXPECT_EQ(Site().M, "22702000002");
  EXPECT_EQ(Site().O, "22402000002");
  EXPECT_EQ(g_bDataChanged, 1);
}

TEST_F(EnterpriseCardTest, MunicipalityChecksAtEveryRefresh) {
  Site().M = "22000000000";
  OnPage([&](CDlg_EnterpriseCard& page) {
    page.Refresh();
    // Two messages, because OnPage refreshes once and the action once more: the check is repeated
    // and does not remember that it has already spoken.
    EXPECT_EQ(boxes.texts, (std::vector<std::string>(2, kSubjectCode)));
  });
  // An older code of the municipality gives way to its current one, unflagged.
  Site().M = "22702000091";
  OnPage([&](CDlg_EnterpriseCard& page) { EXPECT_EQ(D::Text(&page, IDC_EC_OKTMO), "22702000001"); });
  EXPECT_EQ(Site().M, "22702000001");
  EXPECT_EQ(g_bDataChanged, 0);
  // Still just the two messages from the first half: a former code is replaced without a word.
  EXPECT_EQ(boxes.texts.size(), 2u);
}

TEST_F(EnterpriseCardTest, CoefficientsCancelledStillRewriteThePeriod) {
  OnPage([&](CDlg_EnterpriseCard& page) {
    driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_COEFFICIENTS);
      // Matches IV of the current period, so the window opens on the period's own value.
      EXPECT_EQ(reinterpret_cast<KoefDefault*>(host.transferStruct)->d_bassein, 2);
      host.EndDialog(IDCANCEL);
    });
    D::Click(&page, IDC_EC_COEFFICIENTS);
  });
  // Cancelling leaves the values equal, yet the page counts it as a rewrite: the mark is set, and
  // one recalculation and one page update follow.
  EXPECT_EQ(Site().OTP_v[0].IE, 3);
  EXPECT_EQ(Site().OTP_v[0].IV, 2);
  EXPECT_EQ(g_bDataChanged, 1);
  EXPECT_EQ(host.recalculations, 1);
  EXPECT_EQ(host.updates, 1);

  // No window handler is queued for this click, since without a period the page must stop at the
  // message.
  g_CurPeriodIndex = -1;
  OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_COEFFICIENTS); });
  EXPECT_EQ(boxes.texts.back(), "Добавьте отчетный период!");
}

TEST_F(EnterpriseCardTest, DocumentsWindowCannotChangeTheOpenSite) {
  // This window changes everything the page has to protect: the site, the period index and both
  // flags. The page has to put all four back when it closes.
  g_CardWindows.enterpriseDocs = [](CWnd*, const CString& inn) {
    EXPECT_EQ(inn, "005260000001");
    g_CurEnterpriseFile.OBJ.N = "чужой";
    g_CurPeriodIndex = 5;
    g_bDataChanged = 1;
    g_bHeaderChanged = 1;
  };
  Site().N = "до окна";
  // A pending change makes the page save before it opens the window, so the state to return to has
  // the mark at 0.
  g_bDataChanged = 1;
  OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_DOCUMENTS); });
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(Site().N, "до окна");
  // The recalculation saw the old name, so the site must be restored before it runs; in the other
  // order the period would be worked out from the foreign site.
  EXPECT_EQ(host.seenAtRecalc, "до окна");
  EXPECT_EQ(g_CurPeriodIndex, 0);
  EXPECT_EQ(g_bDataChanged, 0);
  EXPECT_EQ(g_bHeaderChanged, 0);
}

TEST_F(EnterpriseCardTest, StationarySeedsTheTreeAndKeepsOnlyEdits) {
  // The inventory opens on the period's year, on the calendar year without a period.
  const int now = CTime::GetCurrentTime().GetYear();
  for (int period : {-1, 0}) {
    g_CurPeriodIndex = period;
    OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_STATIONARY); });
    ASSERT_EQ(host.shownInventory.size(), 1u);
    EXPECT_EQ(host.shownInventory[0].Y, period < 0 ? now : 2024);
    EXPECT_EQ(host.shownYear, period < 0 ? now : 2024);
  }
  const AirInvCeh& workshop = host.shownInventory[0].CEH_v.at(0);
  EXPECT_EQ(workshop.N, "цех");
  EXPECT_EQ(workshop.UCH_v.at(0).N, "участок");
  EXPECT_EQ(workshop.UCH_v.at(0).VBR_v.at(0).N, "источник");
  EXPECT_EQ(workshop.UCH_v.at(0).VBR_v.at(0).VID_v.at(0).N, "процесс");
  // The host was shown a seeded tree, yet the site's own inventory is empty again after both
  // openings. A seed that nobody edited is dropped, otherwise just looking would change the
  // record.
  EXPECT_TRUE(Site().INV.empty());
  EXPECT_EQ(g_bDataChanged, 0);

  // The host returns 0 with and without an edit, so the page has to find out from the inventory
  // itself that it differs from the seed.
  host.inventoryEdit = [](std::vector<AirInventoryYear>& inventory) { inventory[0].CEH_v[0].N = "Котельная"; };
  OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_STATIONARY); });
  ASSERT_EQ(Site().INV.size(), 1u);
  EXPECT_EQ(Site().INV[0].CEH_v[0].N, "Котельная");
  EXPECT_EQ(g_bDataChanged, 1);
}

TEST_F(EnterpriseCardTest, RightsAndTheRegistrationSwitch) {
  // The double blank gives the tidy button something to do; without it a refusal would look the
  // same as a name already tidy.
  Site().YN = "ООО  \"Пример\"";
  host.user.rol = ROLE_ACCOUNTANT;
  OnPage([&](CDlg_EnterpriseCard& page) {
    D::Click(&page, IDC_EC_TIDY_LEGAL_NAME);
    EXPECT_EQ(boxes.texts.back(), "Отсутствуют необходимые права.");
    EXPECT_EQ(Site().YN, "ООО  \"Пример\"");
  });
  host.user.rol = ROLE_ADMIN;
  OnPage([&](CDlg_EnterpriseCard& page) {
    D::Click(&page, IDC_EC_TIDY_LEGAL_NAME);
    EXPECT_EQ(Site().YN, "ООО \"Пример\"");
    EXPECT_FALSE(D::Item(&page, IDC_EC_CERTIFICATE)->IsWindowVisible());
    // Switching registration on gives KO a starting text and shows the certificate at once, with
    // no further refresh.
    D::Click(&page, IDC_EC_REGISTERED);
    EXPECT_EQ(Site().KO, "Код Объекта");
    EXPECT_TRUE(D::Item(&page, IDC_EC_CERTIFICATE)->IsWindowVisible());
  });
  // CurrentUser now returns null, and the page must answer with the same refusal instead of
  // reading a role through it.
  host.loggedIn = false;
  OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_CONTRACTS); });
  EXPECT_EQ(boxes.texts.back(), "Отсутствуют необходимые права.");
}

TEST_F(EnterpriseCardTest, InfoAsksTheMainWindowForThePayer) {
  OnPage([&](CDlg_EnterpriseCard& page) { D::Click(&page, IDC_EC_INFO); });
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].list_no, 2);
  EXPECT_EQ(host.requests[0].req_no, 0);
  // The request carries the INN as the site stores it, with the leading zeros kept.
  EXPECT_EQ(host.requests[0].inn, "005260000001");
}
