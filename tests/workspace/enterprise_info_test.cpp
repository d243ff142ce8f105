// The enterprise details dialog over one payer record: what the record holds after the
// user's edits and how the dialog ends.

#include <functional>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "model/user_spr.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/dlg_enterprise_info.h"
#include "workspace/enterprise_info_rules.h"
#include "workspace/payer_windows.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

// Checks the payer details dialog in two layers: its rule functions called directly, then the
// dialog run modally over one payer record. The fixture fills dialog.m_Org and installs a host
// whose user has ROLE_PNVOS; Run queues the actions, starts the dialog and returns how it ended.
// The controls write to m_Org while the user works, so tests read it both inside the actions and
// after the run. Messages are recorded in boxes, where a test can also set the answer to a
// question.
TEST(EnterpriseInfoRulesTest, NewPayerInn) {
  const struct {
    const char* typed;
    bool accepted;
    const char* stored;
  } cases[] = {
      {"52600000199", true, "052600000199"},   // padded with one '0', then checked
      {"123456789012", true, "123456789012"},  // 12 digits skip the check digits
      {"52600000198", false, "52600000198"},   // wrong check digit once padded
      {"52600001", false, "52600001"},         // fewer than 9
      {"5260000019x", false, "5260000019x"},   // not digits: names no payer file
      {"../../000001", false, "../../000001"},
      {"1234567890123", false, "1234567890123"},
  };
  for (const auto& c : cases) {
    // The rule works on the caller's string, hence a fresh copy for each case. It keeps the
    // padding only on acceptance: the refused 52600000198 comes back with its eleven digits.
    CString inn = c.typed;
    EXPECT_EQ(AcceptNewPayerInn(inn), c.accepted) << c.typed;
    EXPECT_EQ(inn, c.stored);
  }
  EXPECT_DOUBLE_EQ(ParseDebt(" -1 234,50 "), 1.0);  // the number ends at the blank
  // The minus is dropped and the comma is the decimal sign.
  EXPECT_DOUBLE_EQ(ParseDebt(" -1234,50 "), 1234.5);
  // An empty KPP is allowed, but one that has been started must be complete: eight digits fail.
  EXPECT_TRUE(IsKppAcceptable(""));
  EXPECT_FALSE(IsKppAcceptable("52500100"));
}

TEST(EnterpriseInfoRulesTest, Activities) {
  // The list is one string with a semicolon after each code, the last one included. The functions
  // edit it in place and return false when they leave it as it is.
  CString text = "46.71;49.41;";
  EXPECT_FALSE(AddActivity(text, "46.71"));
  // Index 1 is 49.41, which changes places with 46.71; index 0 has nothing above it and is refused
  // below.
  EXPECT_TRUE(MoveActivityUp(text, 1));
  EXPECT_EQ(text, "49.41;46.71;");
  EXPECT_FALSE(MoveActivityUp(text, 0));
  // A new code goes to the end, giving 49.41;46.71;01.11; and removing the first then leaves
  // 46.71;01.11;
  EXPECT_TRUE(AddActivity(text, "01.11"));
  EXPECT_TRUE(RemoveActivity(text, "49.41"));
  EXPECT_EQ(text, "46.71;01.11;");
}

// Supplies just the user, whose role decides what the dialog lets be edited; everything else stays
// as in the idle host.
class InfoHost : public IdleWorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  _USER_REC user;
};

class EnterpriseInfoTest : public testing::Test {
 protected:
  void SetUp() override {
    host.user.id = 7;
    host.user.rol = ROLE_PNVOS;
    g_WorkspaceHost = &host;
    dialog.m_Org.INN = "005260000019";
    dialog.m_Org.KPP = "525001001";
    dialog.m_Org.N = "ООО \"Пример\"";
    dialog.m_Org.OKVED2014 = "46.71;49.41;";
  }
  void TearDown() override { g_WorkspaceHost = nullptr; }
  // Runs the dialog with the actions; the result of its modal run.
  INT_PTR Run(const std::function<void(CDialog&)>& actions) {
    driver.OnModal(IDD_ENTERPRISE_INFO, actions);
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(driver.Leftovers(), "");
    return result;
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  InfoHost host;
  CDlg_EnterpriseInfo dialog;
};

}  // namespace

TEST_F(EnterpriseInfoTest, StatusIsFiveOrFifteenNeverZero) {
  EXPECT_EQ(Run([&](CDialog& shown) {
              // The box starts checked, and each click switches S between 15 for unchecked and 5
              // for checked.
              EXPECT_EQ(dialog.m_Active.GetCheck(), BST_CHECKED);
              D::Click(&shown, IDC_EI_ACTIVE);
              EXPECT_EQ(dialog.m_Org.S, 15);
              D::Click(&shown, IDC_EI_ACTIVE);
              EXPECT_EQ(dialog.m_Org.S, 5);
              D::Click(&shown, IDC_EI_K3);
              // A ticked box stores its own number, 3, and not 1.
              EXPECT_EQ(dialog.m_Org.K3, 3);
              D::Click(&shown, IDOK);
            }),
            IDOK);
  // Confirming a changed payer stamps DS. An OK without a change leaves it at CTime(0), as a test
  // below shows.
  EXPECT_NE(dialog.m_Org.DS, CTime(0));
}

TEST_F(EnterpriseInfoTest, NewPayerWithElevenDigitsIsConfirmedAtOnce) {
  dialog.m_Org.clear();
  dialog.m_Org.INN = "52600000199";
  // For a new payer OK goes through with no edit at all; for an opened one the same click would
  // end in IDCANCEL.
  dialog.m_bNewPayer = true;
  EXPECT_EQ(Run([&](CDialog& shown) { D::Click(&shown, IDOK); }), IDOK);
  EXPECT_EQ(dialog.m_Org.INN, "052600000199");
  EXPECT_NE(dialog.m_Org.DS, CTime(0));

  CDlg_EnterpriseInfo refused;
  refused.m_Org.INN = "5260000019x";
  refused.m_bNewPayer = true;
  driver.OnModal(IDD_ENTERPRISE_INFO, [&](CDialog& shown) {
    D::Click(&shown, IDOK);
    EXPECT_EQ(boxes.texts.back(), "Введенный ИНН не КОРРЕКТЕН!");
    // A refused INN keeps the dialog open, so the handler has to end it or DoModal would not
    // return.
    shown.EndDialog(IDCANCEL);
  });
  refused.DoModal();
}

// "Отмена" asks only after a change of the user's: not for an opened payer, nor for a
// new one that the opener marked changed.
TEST_F(EnterpriseInfoTest, CancelWithoutAChangeDoesNotAsk) {
  EXPECT_EQ(Run([&](CDialog& shown) { D::Click(&shown, IDCANCEL); }), IDCANCEL);
  dialog.m_Org.clear();
  dialog.m_Org.INN = "5260000019";
  dialog.m_bNewPayer = true;
  dialog.m_bChanged = true;
  EXPECT_EQ(Run([&](CDialog& shown) { D::Click(&shown, IDCANCEL); }), IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
}

// The limited fields take no more than their limit as typed, without a message; a longer
// text of the payer file is shown whole and kept.
TEST_F(EnterpriseInfoTest, LimitedFieldsStopTypingSilentlyAndShowAStoredTextWhole) {
  const struct {
    int id;
    // A pointer to member lets one loop clear, fill and read a different field of the record for
    // each case.
    CString C_org::* field;
    const char* typed;
    const char* taken;
  } cases[] = {
      {IDC_EI_OGRN, &C_org::OGRN, "1234567890123456", "123456789012345"},
      {IDC_EI_KPP, &C_org::KPP, "5250010011", "525001001"},
      {IDC_EI_OKOPF, &C_org::OKOPF, "123", "12"},
      {IDC_EI_OKPO, &C_org::OKPO, "12345678901", "1234567890"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The fixture already fills the KPP to its limit of nine, and typing into a full box would
    // take nothing.
    dialog.m_Org.*c.field = "";
    Run([&](CDialog& shown) {
      D::Type(&shown, c.id, c.typed);
      EXPECT_EQ(D::Text(&shown, c.id), c.taken);
      // The record follows the typing before any OK, so ending with IDCANCEL does not bring the
      // old text back.
      EXPECT_EQ(dialog.m_Org.*c.field, c.taken);
      shown.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
    // One character longer than a text that was already too long, so the box opens over its limit:
    // for OKOPF that is 1239 against two. The keystroke after it must neither be taken nor store a
    // shortened text.
    const CString stored = CString(c.typed) + "9";
    dialog.m_Org.*c.field = stored;
    Run([&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, c.id), stored);
      D::Type(&shown, c.id, "1");
      EXPECT_EQ(D::Text(&shown, c.id), stored);
      shown.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.m_Org.*c.field, stored);
  }
}

TEST_F(EnterpriseInfoTest, UnchangedOkIsCancelAndAShortKppIsRefused) {
  // With nothing changed OK ends as a cancel, so the opener does not take the payer for an edited
  // one.
  EXPECT_EQ(Run([&](CDialog& shown) { D::Click(&shown, IDOK); }), IDCANCEL);
  EXPECT_EQ(dialog.m_Org.DS, CTime(0));
  EXPECT_EQ(Run([&](CDialog& shown) {
              D::Retype(&shown, IDC_EI_KPP, "52500100");
              D::Click(&shown, IDOK);
              EXPECT_EQ(boxes.texts.back(), "КПП не корректен!");
              // The refused OK left the dialog open with the edited KPP, so Cancel will now ask.
              // The answer has to be in place before the click.
              boxes.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
              D::Click(&shown, IDCANCEL);
            }),
            IDCANCEL);
}

TEST_F(EnterpriseInfoTest, ActivitiesMoveAndRefuseDuplicates) {
  Run([&](CDialog& shown) {
    EXPECT_EQ(dialog.m_Activities.GetItemCount(), 2);
    // The second of the two rows is selected on opening, so the button has a row to move up, and
    // the selection follows it to 0.
    EXPECT_EQ(dialog.m_Activities.GetSelected(), 1);
    D::Click(&shown, IDC_EI_ACT_UP);
    EXPECT_EQ(dialog.m_Org.OKVED2014, "49.41;46.71;");
    EXPECT_EQ(dialog.m_Activities.GetSelected(), 0);
    // In this mode transferStruct points to a CString: the picker writes the code into it and
    // confirms with IDOK. 46.71 is already in the list, so the choice must be refused.
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& picker) {
      auto& host = static_cast<CRefBookHostDlg&>(picker);
      EXPECT_EQ(host.m_nMode, REFBOOK_OKVED);
      *reinterpret_cast<CString*>(host.transferStruct) = "46.71";
      picker.EndDialog(IDOK);
    });
    D::Click(&shown, IDC_EI_ACT_ADD);
    EXPECT_EQ(boxes.texts.back(), "Дублирование значения!");
    EXPECT_EQ(dialog.m_Org.OKVED2014, "49.41;46.71;");
    shown.EndDialog(IDCANCEL);
  });
}

// The card shows the INN; the payer's key behind it stays as it is.
TEST_F(EnterpriseInfoTest, ShowsTheInnOfTheKey) {
  for (const char* key : {"005260000019", "526000001995"}) {
    CDlg_EnterpriseInfo card;
    card.m_Org.INN = key;
    driver.OnModal(IDD_ENTERPRISE_INFO, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_EI_INN), InnOfKey(key));
      shown.EndDialog(IDCANCEL);
    });
    card.DoModal();
    EXPECT_EQ(card.m_Org.INN, key);
  }
  // Compared with a literal, because the loop checks the box only against the result of the same
  // function.
  EXPECT_EQ(InnOfKey("005260000019"), "5260000019");
}

TEST_F(EnterpriseInfoTest, ControlRoleKeepsWhatIsFilled) {
  host.user.rol = ROLE_CONTROL;
  Run([&](CDialog& shown) {
    // The read-only state of an edit box is read from its style bit, while the buttons below are
    // checked by whether they are enabled.
    const auto readOnly = [&](int id) { return (D::Item(&shown, id)->GetStyle() & ES_READONLY) != 0; };
    // The fixture fills the KPP but neither the OGRN nor the phone, so this role may complete the
    // empty boxes and not alter the filled one. The INN and the debt are closed to it.
    EXPECT_TRUE(readOnly(IDC_EI_KPP));
    EXPECT_FALSE(readOnly(IDC_EI_OGRN));
    EXPECT_FALSE(readOnly(IDC_EI_PHONE));
    EXPECT_TRUE(readOnly(IDC_EI_INN));
    EXPECT_TRUE(readOnly(IDC_EI_DEBT));
    EXPECT_FALSE(D::Item(&shown, IDC_EI_K1)->IsWindowEnabled());
    EXPECT_FALSE(D::Item(&shown, IDC_EI_TASK_ADD)->IsWindowEnabled());
    EXPECT_FALSE(D::Item(&shown, IDC_EI_ACT_ADD)->IsWindowEnabled());
    shown.EndDialog(IDCANCEL);
  });
  host.user.rol = ROLE_ADMIN;
  CDlg_EnterpriseInfo admin;
  driver.OnModal(IDD_ENTERPRISE_INFO, [&](CDialog& shown) {
    EXPECT_EQ(D::Item(&shown, IDC_EI_DEBT)->GetStyle() & ES_READONLY, 0u);
    D::Retype(&shown, IDC_EI_DEBT, "-1500,25");
    // The typed minus is dropped on the way to the record.
    EXPECT_DOUBLE_EQ(admin.m_Org.ZR, 1500.25);
    shown.EndDialog(IDCANCEL);
  });
  admin.DoModal();
}

// The payer file holds one task of a type: a second one that the task window confirmed
// is refused and said so, and the payer is not marked changed.
TEST_F(EnterpriseInfoTest, ASecondTaskOfAHeldTypeIsRefusedAndTold) {
  TaskRecord held;
  held.I = 1, held.IT = 4, held.YT = 2024;
  dialog.m_Org.tasks = {held};
  // The window functions are global, so the old one is kept and put back after the run; otherwise
  // later tests would get this one.
  const auto saved = g_PayerWindows.task;
  g_PayerWindows.task = [](CWnd*, TaskRecord& task, const std::vector<TaskRecord>& tasks, int index) {
    EXPECT_EQ(index, -1);
    // Returns a copy of the held task as if the user had confirmed it, so its type is bound to
    // clash.
    task = tasks.front();
    return true;
  };
  Run([&](CDialog& shown) {
    D::Click(&shown, IDC_EI_TASK_ADD);
    EXPECT_FALSE(dialog.m_bChanged);
    // A real Cancel and not EndDialog: had the refusal marked the payer changed, the question
    // about unsaved data would turn up among the texts compared below.
    D::Click(&shown, IDCANCEL);
  });
  g_PayerWindows.task = saved;
  EXPECT_EQ(dialog.m_Org.tasks.size(), 1u);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Задача выбранного типа уже имеется."});
}
