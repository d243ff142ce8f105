// The small dialogs: the number window's bounds and empty field, the text window's
// change flag, the reference-book host's result codes and pages, the coloured controls.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "platform/win/dc.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "ui/child_page_dlg.h"
#include "ui/color_edit.h"
#include "ui/dlg_number.h"
#include "ui/dlg_text.h"
#include "ui/ref_book_host_dlg.h"

namespace {

using D = WinTestDriver;

TEST(NumberDlg, AcceptsOnlyNumbersWithinTheBounds) {
  struct Case {
    int low, high;
    const char* typed;
    int result;  // -1: refused, then cancelled
  };
  // The lower bound is included and the upper one is not: with 0 and 1000, 999 is taken and 1000
  // refused. An empty field counts as 0, so it passes when the lower bound is 0 and is refused
  // when it is 1.
  const Case cases[] = {{0, 1000, "999", 999}, {0, 1000, "1000", -1}, {0, 1000, "", 0}, {1, 10, "", -1},
                        {1, 10, "7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WinTestDriver driver;
    // A new recorder for each case keeps the count of message boxes from carrying over.
    MessageRecorder boxes;
    CDlg_Number dlg;
    dlg.SetPrompt("Номер строки.", c.low, c.high);
    driver.OnModal(IDD_NUMBER, [&](CDialog& shown) {
      D::Retype(&shown, IDC_NUMBER_EDIT, c.typed);
      D::Click(&shown, IDOK);
      // An accepted number has already ended the window. After a refusal it stays open with the
      // typed text untouched, and must be cancelled for DoModal to return.
      if (shown.IsEnded()) return;
      EXPECT_EQ(D::Text(&shown, IDC_NUMBER_EDIT), c.typed);
      D::Click(&shown, IDCANCEL);
    });
    // DoModal returns the number itself, with -1 standing for a cancelled window.
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(boxes.texts.size(), c.result == -1 ? 1u : 0u);
    if (c.result == -1) {
      EXPECT_EQ(boxes.texts[0], "Недопустимы номер!");
    }
  }
}

TEST(NumberDlg, ShowsThePromptWithItsBoundsAndTheInitialValue) {
  WinTestDriver driver;
  // As an initial value 0 is shown, even though it lies below the lower bound of 1, while -1
  // leaves the field empty.
  for (int initial : {0, -1}) {
    CDlg_Number dlg;
    dlg.SetPrompt("Месяц.", 1, 31);
    dlg.SetInitialValue(initial);
    driver.OnModal(IDD_NUMBER, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_NUMBER_PROMPT), "Месяц.\nЗначение должно быть:\n   - от 1\n   - до 31");
      EXPECT_EQ(D::Text(&shown, IDC_NUMBER_EDIT), initial == 0 ? "0" : "");
      D::PressKey(&shown, VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), -1);
  }
}

TEST(TextDlg, OnlyTheUsersTypingCountsAsAChange) {
  WinTestDriver driver;
  {
    CDlg_Text dlg;
    dlg.m_strText = "Примечание";
    // Opening the window puts the initial text into the field. OK without typing must then leave
    // the flag at 0 and the text as it was.
    driver.OnModal(IDD_TEXT, [](CDialog& shown) { D::Click(&shown, IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bChanged, 0);
    EXPECT_EQ(dlg.m_strText, "Примечание");
  }
  CDlg_Text dlg;
  dlg.m_strText = "Примечание";
  driver.OnModal(IDD_TEXT, [&](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_TEXT_EDIT), "Примечание");
    D::Type(&shown, IDC_TEXT_EDIT, "!");
    EXPECT_EQ(dlg.m_bChanged, 1);
    // The initial text has 10 letters, so one typed character makes 11. The member follows the
    // field while the window is still open, not only on OK.
    EXPECT_EQ(dlg.m_strText.GetLength(), 11);
    EXPECT_EQ(dlg.m_strText, D::Text(&shown, IDC_TEXT_EDIT));
    // A second character shows that the text is read again on each change and not just on the one
    // that sets the flag.
    D::Type(&shown, IDC_TEXT_EDIT, "?");
    EXPECT_EQ(dlg.m_strText.GetLength(), 12);
    EXPECT_EQ(dlg.m_strText, D::Text(&shown, IDC_TEXT_EDIT));
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A reference page as the pages of the books are: it fills the caller's record and ends
// its host with a code of its own.
enum : UINT { IDD_TEST_PAGE = 9301 };
enum : int { IDC_CHOOSE = 10 };
const bool pageTemplate = RegisterDialogTemplate(DialogTemplate{
    IDD_TEST_PAGE, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {{IDC_CHOOSE, "BUTTON", "Выбрать", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 60, 16}}});

// Counts the calls of the page factory, which shows whether the host builds a new page each time
// it is opened.
int g_pagesMade = 0;

class TestPage : public CChildPageDlg {
 public:
  TestPage() : CChildPageDlg(IDD_TEST_PAGE, nullptr) {}
  // Carries the address of the caller's variable as an integer. OnChoose writes through it as an
  // int*, so it must point to a living int when the button is pressed.
  DWORD_PTR transferStruct = 0;
  BYTE m_bInHost = 0;
  BYTE lockRegion = 0;
  void OnChoose() {
    *reinterpret_cast<int*>(transferStruct) = 42;
    // The cast requires the page's direct parent to be the host dialog. The code given here ends
    // the host and becomes the result of its DoModal.
    static_cast<CDialog*>(GetParent())->EndDialog(1);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestPage, CChildPageDlg)
  ON_BN_CLICKED(IDC_CHOOSE, &TestPage::OnChoose)
END_MESSAGE_MAP()

std::unique_ptr<CChildPageDlg> MakeTestPage(const CRefBookHostDlg& host) {
  // The settings are copied out of the host when the page is made, so the caller has to fill in
  // the host before DoModal. Ownership of the page passes to whoever receives the returned
  // pointer.
  auto page = std::make_unique<TestPage>();
  page->transferStruct = host.transferStruct;
  page->m_bInHost = 1;
  page->lockRegion = host.m_bLockRegion;
  ++g_pagesMade;
  return page;
}

TEST(RefBookHost, ResultIsThePagesCodeOrMinusOneWhenClosed) {
  ASSERT_TRUE(pageTemplate);
  // The factory is tied to a mode number, and m_nMode below picks it. Both must be set before the
  // host is shown.
  RegisterRefBookPage(REFBOOK_OKTMO, &MakeTestPage);
  WinTestDriver driver;
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_OKTMO;
  host.m_bLockRegion = 1;
  int chosen = 0;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&chosen);
  g_pagesMade = 0;
  driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
    // The cast succeeds only if the host holds the page that the registered factory made.
    auto* page = dynamic_cast<TestPage*>(host.GetPage());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(page->GetParent(), &host);
    EXPECT_EQ(page->m_bInHost, 1);
    EXPECT_EQ(page->lockRegion, 1);
    // The button belongs to the page, so the click goes there and not to the host.
    D::Click(page, IDC_CHOOSE);
  });
  EXPECT_EQ(host.DoModal(), 1);
  EXPECT_EQ(chosen, 42);
  // The host lets go of its page when it closes, so results have to travel through transferStruct
  // or the code and not through the page.
  EXPECT_EQ(host.GetPage(), nullptr);
  // Shown again: a new page; Enter on the host itself does not close it, Escape does.
  driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
    // With the focus on the host itself, the keys reach it instead of a control of the page.
    shown.SetFocus();
    D::PressKey(&shown, VK_RETURN);
    EXPECT_FALSE(shown.IsEnded());
    D::PressKey(&shown, VK_ESCAPE);
  });
  EXPECT_EQ(host.DoModal(), -1);
  EXPECT_EQ(g_pagesMade, 2);
  // A mode without a page: an empty window, closed with -1.
  host.m_nMode = 7;
  driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
    EXPECT_EQ(host.GetPage(), nullptr);
    // The close message must give the same -1 as Escape did above, even with no page in the
    // window.
    shown.SendMessage(WM_CLOSE);
  });
  EXPECT_EQ(host.DoModal(), -1);
  EXPECT_EQ(driver.unendedModals, 0);
}

class ColorEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.Create("ColorParent", "", WS_VISIBLE, CRect(0, 0, 200, 60), nullptr, 0);
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(4, 4, 120, 24), &parent, 1);
  }
  WinTestDriver driver;
  CWnd parent;
  CColorEdit edit;
};

TEST_F(ColorEditTest, ZeroOrEmptyValuesShowAsABlankWhiteField) {
  const COLORREF yellow = RGB(255, 255, 0), white = RGB(255, 255, 255);
  struct Case {
    int kind;  // 0 number, 1 text, 2 long
    // Also carries the value for the long setter, which gets it by a cast.
    double number;
    const char* text;
    COLORREF background;
    CString shown;
  };
  // Each setter is tried with an empty value and with a real one: the first gives white and no
  // text, the second the requested yellow and the value. The text for 0.5 comes from FormatNumber,
  // so the test does not fix a number format of its own.
  const Case cases[] = {{0, 0.0, "", white, ""}, {0, 0.5, "", yellow, FormatNumber(0.5)},
                        {1, 0, "", white, ""},   {1, 0, "Сажа", yellow, "Сажа"},
                        {2, 0, "", white, ""},   {2, 12, "", yellow, "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.GetString());
    // The old text makes a blank result meaningful: the setter must have cleared the field.
    edit.SetWindowText("старое");
    if (c.kind == 0) CColorEdit::SetNumber(&edit, c.number, yellow);
    else if (c.kind == 1) CColorEdit::SetTextBk(&edit, c.text, yellow);
    else CColorEdit::SetLong(&edit, static_cast<long>(c.number), yellow);
    EXPECT_EQ(edit.m_crBackground, c.background);
    // The colour is held twice, as a value and in the brush handed out for painting, and every
    // change has to update both.
    EXPECT_EQ(edit.m_brBackground.color, c.background);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, c.shown);
  }
}

TEST_F(ColorEditTest, ReadOnlyLookKeepsTheColourEditableIsWhite) {
  EXPECT_EQ(edit.m_crBackground, GetSysColor(COLOR_BTNFACE));
  // Making the field editable turns it white and takes the read-only style away.
  edit.SetReadOnlyLook(0);
  EXPECT_EQ(edit.m_crBackground, RGB(255, 255, 255));
  EXPECT_FALSE(edit.GetStyle() & ES_READONLY);
  // Going back to read-only restores the style but not the initial button face colour: the
  // background stays as it was last set, here white.
  edit.SetReadOnlyLook(1);
  EXPECT_EQ(edit.m_crBackground, RGB(255, 255, 255));
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
}

TEST_F(ColorEditTest, TheColourRequestGetsTheControlsColoursWhateverItsKind) {
  edit.SetBkColor(RGB(0, 255, 255));
  edit.SetTextColor(RGB(0, 0, 0x32));
  // Windows asks for a read-only or disabled edit's colours as for a static control, so answering
  // only the edit kind would lose them in those states.
  for (UINT kind : {CTLCOLOR_EDIT, CTLCOLOR_STATIC}) {
    CDC dc;
    HBRUSH brush = edit.CtlColor(&dc, kind);
    // The result is the address of the control's own brush, so it is valid only as long as the
    // control exists.
    EXPECT_EQ(brush, &edit.m_brBackground);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0x32));
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 255, 255));
  }
  CColorStatic label;
  label.Create("Итого", WS_CHILD | WS_VISIBLE, CRect(4, 30, 120, 50), &parent, 2);
  label.SetBkColor(RGB(255, 255, 0));
  CDC dc;
  EXPECT_EQ(label.CtlColor(&dc, CTLCOLOR_STATIC)->color, RGB(255, 255, 0));
}

}  // namespace
