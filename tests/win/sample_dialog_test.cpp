// The layer's own dialog from a template: notifications, data exchange, the dialog keys,
// nested modal windows with message boxes, and the template's geometry.

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "sample_dialog.h"
#include "test_support.h"

namespace {

using D = WinTestDriver;

// The handler runs inside DoModal, so it can use the live controls through shown and read the
// counters through dlg, which are the same dialog.
TEST(SampleDialog, TypingAndClickingReachTheParentsHandlers) {
  WinTestDriver driver;
  CSampleDlg dlg;
  driver.OnNextModal([&](CDialog& shown) {
    // Only the difference is checked, as filling the field when the dialog opens may already have
    // raised the counter.
    int before = dlg.changes;
    D::Type(&shown, IDC_NAME, "Пётр");
    EXPECT_EQ(dlg.changes - before, 4);  // one EN_CHANGE per character
    // Typing adds to the end of the text that the dialog opened with.
    EXPECT_EQ(D::Text(&shown, IDC_NAME), "ИвановПётр");
    D::Click(&shown, IDC_FLAG);
    EXPECT_EQ(dlg.clicks, 1);
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_FLAG), BST_UNCHECKED);
    shown.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(driver.unendedModals, 0);
}

// A text the program sets shows from its beginning, unless the user is in that box.
TEST(SampleDialog, ASetTextShowsFromItsBeginningOutsideTheUsersBox) {
  WinTestDriver driver;
  CSampleDlg dlg;
  driver.OnNextModal([&](CDialog& shown) {
    auto* name = qobject_cast<QLineEdit*>(shown.GetDlgItem(IDC_NAME)->GetWidget());
    ASSERT_NE(name, nullptr);
    // Takes the focus out of the name field, so that the text set next counts as set outside the
    // user's box.
    shown.GetDlgItem(IDC_FLAG)->SetFocus();
    shown.SetDlgItemText(IDC_NAME, "Плата за выбросы загрязняющих веществ стационарными объектами");
    EXPECT_EQ(name->cursorPosition(), 0);
    // The mark lands at the end although the cursor stood at 0. Typing also moves the focus into
    // the field, which the next check relies on.
    D::Type(&shown, IDC_NAME, "!");
    EXPECT_EQ(D::Text(&shown, IDC_NAME), "Плата за выбросы загрязняющих веществ стационарными объектами!");
    shown.SetDlgItemText(IDC_NAME, "Иванов");
    // The user is in the field now, so the cursor goes to the end: "Иванов" has 6 letters.
    EXPECT_EQ(name->cursorPosition(), 6);
    shown.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
}

TEST(SampleDialog, UpdateDataMovesValuesBothWays) {
  WinTestDriver driver;
  CSampleDlg dlg;
  driver.OnNextModal([&](CDialog& shown) {
    // OnInitDialog wrote the members out.
    EXPECT_EQ(D::Text(&shown, IDC_NAME), "Иванов");
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_FLAG), BST_CHECKED);
    EXPECT_EQ(dlg.m_kind.GetCurSel(), 1);
    D::Retype(&shown, IDC_NAME, "Сидоров");
    D::Click(&shown, IDC_FLAG);
    D::Choose(&shown, IDC_KIND, 2);
    // The controls were changed, but the members keep their old values until this call reads them.
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strName, "Сидоров");
    EXPECT_EQ(dlg.m_bFlag, 0);
    EXPECT_EQ(dlg.m_nKind, 2);
    dlg.m_strName = "Ёлкин";
    dlg.m_bFlag = 1;
    dlg.m_nKind = 0;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(D::Text(&shown, IDC_NAME), "Ёлкин");
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_FLAG), BST_CHECKED);
    // Index 0 is the first string that OnInitDialog added.
    EXPECT_EQ(D::Text(&shown, IDC_KIND), "Стационарные");
    shown.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
}

// The sample dialog with its name field read as a number.
class NumberDlg : public CDialog {
 public:
  NumberDlg() : CDialog(IDD_SAMPLE, nullptr) {}
  // No text in the cases below reads as 7, so finding 7 afterwards means that the member was left
  // untouched.
  double value = 7;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_NAME, value); }
};

TEST(SampleDialog, TheNumberFieldRefusesWhatIsNoFiniteNumber) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // Surrounding spaces and an exponent are accepted: "-3e2" gives -300. Refused are the words for
  // infinity and for no number, "1e999", which is beyond the range of a double, and a decimal
  // comma.
  const struct {
    const char* typed;
    bool taken;
    double value;
  } cases[] = {{" 12.5 ", true, 12.5}, {"-3e2", true, -300}, {"inf", false, 7}, {"-INFINITY", false, 7},
               {"nan", false, 7},      {"1e999", false, 7},  {"12,5", false, 7}};
  for (const auto& c : cases) {
    NumberDlg dlg;
    // The recorder serves all cases, so its texts are cleared for each; the dialog is new each
    // time and starts again from 7.
    boxes.texts.clear();
    bool taken = false;
    driver.OnNextModal([&](CDialog& shown) {
      D::Retype(&shown, IDC_NAME, c.typed);
      taken = dlg.UpdateData(TRUE);
      // Ended directly rather than through OK, which would read the field a second time and repeat
      // the message for a refused text.
      shown.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(taken, c.taken) << c.typed;
    EXPECT_EQ(dlg.value, c.value) << c.typed;
    // A refused text brings exactly one message, an accepted one none.
    EXPECT_EQ(boxes.texts, c.taken ? std::vector<std::string>{} : std::vector<std::string>{"Введите число."}) << c.typed;
  }
}

TEST(SampleDialog, EnterEndsWithOkAndEscapeWithCancel) {
  WinTestDriver driver;
  {
    CSampleDlg dlg;
    driver.OnNextModal([](CDialog& shown) {
      D::Retype(&shown, IDC_NAME, "Петров");
      // The handler does not end the dialog itself: the key must do it, through the default
      // button.
      D::PressKey(&shown, VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Петров");  // OnOK read the fields
  }
  {
    CSampleDlg dlg;
    driver.OnNextModal([](CDialog& shown) {
      D::Retype(&shown, IDC_NAME, "Петров");
      D::PressKey(&shown, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Cancel does not read the fields, so the typed name is dropped and the member keeps its
    // initial value.
    EXPECT_EQ(dlg.m_strName, "Иванов");
  }
  // Enter on a focused push button presses that button, not the default one.
  {
    CSampleDlg dlg;
    driver.OnNextModal([](CDialog& shown) {
      shown.GetDlgItem(IDCANCEL)->SetFocus();
      D::PressKey(&shown, VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(driver.unendedModals, 0);
}

// A window with neither a default button nor an OK button stays open on Enter in an
// edit, and Escape still closes it.
TEST(SampleDialog, EnterWithoutDefaultOrOkButtonLeavesTheWindowOpen) {
  // Static, so the template is registered once even if the test is repeated in one run. It has no
  // IDOK button, and its only button is not a default one.
  static const bool registered = RegisterDialogTemplate(DialogTemplate{
      9017, "Без кнопки по умолчанию", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 160, 60,
      "MS Sans Serif", 8,
      {
          {IDC_NAME, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 146, 12},
          {IDC_DETAILS, "BUTTON", "Подробнее...", BS_PUSHBUTTON | WS_TABSTOP, 7, 36, 60, 16},
      }});
  ASSERT_TRUE(registered);
  WinTestDriver driver;
  CDialog dlg(9017);
  bool open = false;
  driver.OnNextModal([&](CDialog& shown) {
    D::Type(&shown, IDC_NAME, "Петров");
    D::PressKey(&shown, VK_RETURN);
    // Read between the two keys, as after Escape the dialog has ended in any case.
    open = !shown.IsEnded();
    D::PressKey(&shown, VK_ESCAPE);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(open);
  EXPECT_EQ(driver.unendedModals, 0);
}

TEST(SampleDialog, NestedModalAndMessageBoxRunToTheEnd) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // Prepared in advance: the box opens inside the click below, where the test has no chance to
  // act.
  boxes.answers = {IDYES};
  CSampleDlg dlg;
  CString note;
  CWnd* activeAfter = nullptr;
  CWnd* focusAfter = nullptr;
  driver.OnNextModal([&](CDialog&) {
    // Set before the click, because the click returns only after the nested dialog and the message
    // box are both done. It is set inside the outer handler so that the outer dialog does not take
    // it.
    driver.OnNextModal([&](CDialog& details) {
      note = D::Text(&details, IDC_NOTE);
      // Enter presses the default OK, which ends up as IDOK in detailsResult.
      D::PressKey(&details, VK_RETURN);
    });
    D::Click(&dlg, IDC_DETAILS);
    // The closed dialog's owner is active again, with the focus on its control.
    D::Pump();
    activeAfter = CWnd::GetActiveWindow();
    CWnd* focus = CWnd::GetFocus();
    // The focus is on a control inside the dialog, so its top-level window is what gets compared.
    focusAfter = focus ? focus->GetTopLevelParent() : nullptr;
    dlg.EndDialog(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(note, "Ёмкость: 15 м3, «ёлка» №5");
  EXPECT_EQ(activeAfter, &dlg);
  EXPECT_EQ(focusAfter, &dlg);
  EXPECT_EQ(dlg.detailsResult, IDOK);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Сохранить изменения?");
  EXPECT_EQ(dlg.boxAnswer, IDYES);
  // The templates are recorded in the order in which the dialogs opened.
  EXPECT_EQ((std::vector<UINT>{IDD_SAMPLE, IDD_SAMPLE_DETAILS}), driver.modalTemplates);
}

TEST(SampleDialog, ControlsStandWhereTheTemplatesDialogUnitsPutThem) {
  WinTestDriver driver;
  CSampleDlg dlg;
  DialogBaseUnits units = GetDialogBaseUnits("MS Sans Serif", 8);
  // The expected rectangles are computed from these units as well, so units of zero would make
  // every comparison pass.
  ASSERT_GT(units.x, 3);
  ASSERT_GT(units.y, 8);
  driver.OnNextModal([&](CDialog& shown) {
    RECT client;
    shown.GetClientRect(&client);
    // The template's 260 by 170 is the client area; the caption and the frame come on top of it.
    CRect size = DialogUnitsToPixels(units, 0, 0, 260, 170);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    // These figures repeat the entries of the IDD_SAMPLE template and must change with them.
    struct Case { int id, x, y, cx, cy; } cases[] = {
        {IDC_NAME, 50, 7, 120, 12}, {IDC_ROWS, 7, 42, 246, 96}, {IDOK, 136, 146, 55, 16}};
    for (const Case& c : cases) {
      RECT r;
      shown.GetDlgItem(c.id)->GetWindowRect(&r);
      // GetWindowRect answers in screen coordinates, while the template counts from the corner of
      // the client area.
      shown.ScreenToClient(&r);
      EXPECT_EQ(CRect(r), DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy)) << c.id;
    }
    shown.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
}

TEST(SampleDialog, ListViewSelectionIsReportedAndCyrillicReachesQt) {
  WinTestDriver driver;
  CSampleDlg dlg;
  driver.OnNextModal([&](CDialog& shown) {
    D::ClickListItem(&shown, IDC_ROWS, 2, 1);
    // One click gives one entry, though a list view may report several state changes for it.
    EXPECT_EQ(dlg.rowsSelected, std::vector<int>{2});
    EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(dlg.m_list.GetItemText(2, 1), "Углерода оксид");
    auto* label = qobject_cast<QLabel*>(shown.Children().front()->GetWidget());
    ASSERT_NE(label, nullptr);
    // The expected text is a UTF-16 literal, so the check does not go through the conversion from
    // the layer's 8-bit strings that it is testing.
    EXPECT_EQ(label->text(), QString::fromUtf16(u"Фамилия:"));
    shown.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
}

}  // namespace

namespace {

// As on the platform, a modal dialog shuts out its owner only: the outermost one, which
// has none, leaves a modeless window it opens taking keys from the screen, and a dialog
// it owns shuts that window out while it runs.
TEST(SampleDialog, OnlyAnOwnedModalDialogShutsOutOtherWindows) {
  WinTestDriver driver;
  CSampleDlg outer;
  CSampleDlg modeless;
  driver.OnNextModal([&](CDialog& shown) {
    // Created without an owner, so it belongs to neither modal dialog.
    ASSERT_TRUE(modeless.Create(IDD_SAMPLE, nullptr));
    modeless.ShowWindow(SW_SHOW);
    // Sent as a key from the screen, so it arrives only if the window is not shut out. Escape
    // hides the modeless dialog without destroying it, which is why it can simply be shown again
    // below.
    D::PressKeyFromScreen(&modeless, VK_ESCAPE);
    EXPECT_FALSE(modeless.IsWindowVisible());
    modeless.ShowWindow(SW_SHOW);
    // This one has an owner, unlike outer, and that is the only difference the test turns on.
    CSampleDlg owned(&shown);
    driver.OnNextModal([&](CDialog& inner) {
      D::PressKeyFromScreen(&modeless, VK_ESCAPE);
      // Still visible means that the key never reached it while the owned dialog was running.
      EXPECT_TRUE(modeless.IsWindowVisible());
      inner.EndDialog(IDOK);
    });
    owned.DoModal();
    shown.EndDialog(IDOK);
  });
  EXPECT_EQ(outer.DoModal(), IDOK);
  modeless.DestroyWindow();
}

}  // namespace
