// The message-map entries for ranges, command updates, painting, the drag icon, the
// context menu and the colour requests reflected to the control; the test driver's
// matching of dialogs by template and its record of modeless dialogs.

#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

#include "platform/win/dc.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_template.h"
#include "platform/win/edit.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/menu.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

namespace {

// Each handler that takes part in a check appends one line to log, so a test compares the whole
// sequence at once: a missing, extra or misrouted call shows up as a difference.
class RangeWnd : public CWnd {
 public:
  std::vector<CString> log;
  void OnTool(UINT id) {
    CString s;
    s.Format("tool %u", id);
    log.push_back(s);
  }
  // The 3 written through result is what NotifyParent hands back to the sending control. The code
  // is cast to int because the header holds it unsigned, and -179 would otherwise print as a large
  // positive number.
  void OnPageNotify(UINT id, NMHDR* header, LRESULT* result) {
    CString s;
    s.Format("page %u code %d", id, static_cast<int>(header->code));
    log.push_back(s);
    *result = 3;
  }
  // With saveAllowed left FALSE the item ends both grayed and checked, which shows that the two
  // settings do not overwrite each other.
  void OnUpdateSave(CCmdUI* ui) {
    ui->Enable(saveAllowed);
    ui->SetCheck(1);
  }
  // These two do nothing when called: command updating only asks whether the map has an entry for
  // the id.
  void OnSave() {}
  void OnOpen() {}
  void OnPaint() { log.push_back("paint"); }
  HCURSOR OnQueryDragIcon() { return dragIcon; }
  // A null window is logged as -1 instead of being dereferenced.
  void OnContextMenu(CWnd* wnd, CPoint point) {
    CString s;
    s.Format("context %d at %d,%d", wnd ? wnd->GetDlgCtrlID() : -1, point.x, point.y);
    log.push_back(s);
  }
  BOOL saveAllowed = FALSE;
  // An arbitrary non-null value that is compared with the message's result and never used as a
  // cursor.
  HCURSOR dragIcon = reinterpret_cast<HCURSOR>(0x1234);
  DECLARE_MESSAGE_MAP()
};

// Ranges include both ends: 300 and 305 reach OnTool, 299 and 306 do not. Id 40 has an update
// handler and a command handler, 41 only a command handler, and 42 neither, which gives the
// command-update test its three kinds of item.
BEGIN_MESSAGE_MAP(RangeWnd, CWnd)
  ON_COMMAND_RANGE(300, 305, &RangeWnd::OnTool)
  ON_NOTIFY_RANGE(-179, 1100, 1109, &RangeWnd::OnPageNotify)
  ON_UPDATE_COMMAND_UI(40, &RangeWnd::OnUpdateSave)
  ON_COMMAND(40, &RangeWnd::OnSave)
  ON_COMMAND(41, &RangeWnd::OnOpen)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

TEST(MessageMapEntries, RangesReachOneHandlerWithTheId) {
  WinTestDriver driver;
  RangeWnd wnd;
  wnd.Create("Range", "", 0, CRect(0, 0, 50, 50), nullptr, 0);
  CWnd child;
  child.Create("Child", "", WS_CHILD, CRect(0, 0, 5, 5), &wnd, 1104);
  // 299 and 306 lie just outside the range and must leave no line in the log.
  for (UINT id : {299u, 300u, 303u, 305u, 306u}) wnd.SendMessage(WM_COMMAND, id, 0);
  NMHDR header;
  // NotifyParent fills in the header, so it is passed uninitialised. The child's id 1104 falls
  // within 1100 to 1109, and the result is the handler's 3.
  EXPECT_EQ(child.NotifyParent(&header, -179), 3);
  CWnd outside;
  // Id 1110 is one past the range: the result stays 0 and nothing is logged.
  outside.Create("Child", "", WS_CHILD, CRect(0, 0, 5, 5), &wnd, 1110);
  EXPECT_EQ(outside.NotifyParent(&header, -179), 0);
  EXPECT_EQ(wnd.log, (std::vector<CString>{"tool 300", "tool 303", "tool 305", "page 1104 code -179"}));
}

TEST(MessageMapEntries, CommandUpdatesSetTheMenuItems) {
  WinTestDriver driver;
  RangeWnd wnd;
  wnd.Create("Range", "", 0, CRect(0, 0, 50, 50), nullptr, 0);
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 40, "Сохранить");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 41, "Открыть");
  menu.AppendMenu(MF_STRING, 42, "Без обработчика");
  struct Case {
    UINT index;
    BOOL disableIfNoHandler;
    UINT expected;  // the item's state bits afterwards
  };
  // The order matters, as the cases share one menu and each leaves its state behind. Item 1 starts
  // grayed, the second case must find and keep that, and only the third enables it; swapped, the
  // second would see an enabled item.
  const Case cases[] = {
      {0, FALSE, MF_GRAYED | MF_CHECKED},  // the update handler decides
      {1, FALSE, MF_GRAYED},               // no update handler: the resource's state stays
      {1, TRUE, MF_ENABLED},               // a command handler enables it
      {2, TRUE, MF_GRAYED},                // neither handler
  };
  for (const Case& c : cases) {
    CCmdUI ui;
    ui.m_pMenu = &menu;
    ui.m_nIndex = c.index;
    ui.m_nIndexMax = 3;
    // The handlers are found by this id, not by the position, so it is read from the item that the
    // index names: index 1 gives 41.
    ui.m_nID = menu.GetMenuItemID(static_cast<int>(c.index));
    ui.DoUpdate(&wnd, c.disableIfNoHandler);
    // MF_ENABLED is zero, so an enabled, unchecked item is one where the mask leaves no bits.
    EXPECT_EQ(menu.GetMenuState(c.index, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED), c.expected) << c.index;
  }
}

TEST(MessageMapEntries, PaintDragIconAndContextMenu) {
  WinTestDriver driver;
  RangeWnd wnd;
  wnd.Create("Range", "", WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
  CWnd child;
  child.Create("Child", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &wnd, 7);
  WinTestDriver::Render(&wnd);
  // RangeWnd has no size entry, so creating the window logs nothing and the first line comes from
  // the rendering.
  EXPECT_EQ(wnd.log.front(), "paint");
  EXPECT_EQ(wnd.SendMessage(WM_QUERYDRAGICON), 0x1234);
  // A child that does not handle the request passes it to its parent.
  child.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&child), MAKELPARAM(120, 45));
  // The last line is read because rendering may have logged more than one paint. The 7 is the id
  // of the child carried in wParam, though the parent handles the message.
  EXPECT_EQ(wnd.log.back(), "context 7 at 120,45");
}

// An edit that colours itself, as the coloured controls of the kit do.
class ColoredEdit : public CEdit {
 public:
  // Kept as a member so that the handle returned by CtlColor stays valid after the call.
  CBrush brush{RGB(255, 255, 0)};
  COLORREF text = RGB(0, 0, 0x32);
  bool answer = true;
  std::vector<UINT> kinds;
  // Records each kind of request before deciding, so a refused request is counted too. Returning
  // null means the control supplies no colours, and the ones set here earlier must then no longer
  // apply.
  HBRUSH CtlColor(CDC* dc, UINT kind) {
    kinds.push_back(kind);
    if (!answer) return nullptr;
    dc->SetTextColor(text);
    dc->SetBkColor(brush.color);
    return brush;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColoredEdit, CEdit)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

enum : UINT { IDD_COLORS = 9101, IDC_PLAIN = 1201, IDC_COLORED = 1202 };
// The initialiser registers the template at program start; the variable itself is not read. Both
// edits have the same style, so a difference in their colours can only come from the subclassing.
const bool colorsTemplate = RegisterDialogTemplate(DialogTemplate{
    IDD_COLORS, "Цвета", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 120, 50, "MS Sans Serif", 8,
    {
        {IDC_PLAIN, "EDIT", "", WS_BORDER, 7, 7, 100, 12},
        {IDC_COLORED, "EDIT", "", WS_BORDER, 7, 25, 100, 12},
    }});

class ColorsDlg : public CDialog {
 public:
  ColorsDlg() : CDialog(IDD_COLORS) {}
  ColoredEdit edit;
  BOOL OnInitDialog() override {
    // Ties the member to the control the template made, so that requests for it reach
    // ColoredEdit's map. IDC_PLAIN is left alone for comparison.
    edit.SubclassDlgItem(IDC_COLORED, this);
    return CDialog::OnInitDialog();
  }
};

TEST(ControlColors, TheReflectedRequestColoursTheControlAndOnlyIt) {
  WinTestDriver driver;
  ColorsDlg dlg;
  // The checks run inside the handler because the controls exist only while DoModal is running.
  driver.OnModal(IDD_COLORS, [&](CDialog& shown) {
    WinTestDriver::Render(&shown);
    QWidget* colored = shown.GetDlgItem(IDC_COLORED)->GetWidget();
    QWidget* plain = shown.GetDlgItem(IDC_PLAIN)->GetWidget();
    EXPECT_EQ(colored->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(colored->palette().color(QPalette::Text), QColor(0, 0, 0x32));
    EXPECT_NE(plain->palette().color(QPalette::Base), QColor(255, 255, 0));
    ASSERT_FALSE(dlg.edit.kinds.empty());
    EXPECT_EQ(dlg.edit.kinds.back(), CTLCOLOR_EDIT);
    // Read-only, the edit asks as a static does; without a brush it is plain again.
    dlg.edit.SetReadOnly(TRUE);
    // The control has to be rendered again before kinds is read, so that back() is a request made
    // in the read-only state and not the earlier CTLCOLOR_EDIT.
    WinTestDriver::Render(&shown);
    EXPECT_EQ(dlg.edit.kinds.back(), CTLCOLOR_STATIC);
    dlg.edit.answer = false;
    WinTestDriver::Render(&shown);
    // Compared with the plain edit rather than with a fixed colour, as the default depends on the
    // palette in use.
    EXPECT_EQ(colored->palette().color(QPalette::Base), plain->palette().color(QPalette::Base));
    shown.EndDialog(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(TestDriver, DialogsGoToTheHandlerOfTheirTemplateThenToAny) {
  WinTestDriver driver;
  std::vector<CString> seen;
  // Given before the handler for IDD_COLORS on purpose: a driver that took handlers purely in
  // order would give this one to the first dialog.
  driver.OnNextModal([&](CDialog& d) {
    CString s;
    s.Format("any %u", d.GetTemplateId());
    seen.push_back(s);
    d.EndDialog(IDCANCEL);
  });
  driver.OnModal(IDD_COLORS, [&](CDialog& d) {
    seen.push_back("colors");
    d.EndDialog(IDOK);
  });
  // No dialog 4242 is ever shown, so this handler must be reported as unused at the end.
  driver.OnModal(4242, [](CDialog& d) { d.EndDialog(IDOK); });
  CDialog other(IDD_COLORS + 1);
  // The dialog object above already exists; the template has to be registered only before its
  // first DoModal.
  RegisterDialogTemplate(DialogTemplate{IDD_COLORS + 1, "Другой", WS_POPUP | WS_CAPTION, 0, 0, 50, 20, "MS Sans Serif", 8, {}});
  ColorsDlg colors;
  // The dialog of 9101 takes its own handler though a handler for any was given first.
  EXPECT_EQ(colors.DoModal(), IDOK);
  EXPECT_EQ(other.DoModal(), IDCANCEL);
  // The general handler was used up by the previous call, so the driver cancels this dialog
  // itself. That adds nothing to seen but puts 9102 into unhandledModals.
  EXPECT_EQ(other.DoModal(), IDCANCEL);
  EXPECT_EQ(seen, (std::vector<CString>{"colors", "any 9102"}));
  EXPECT_EQ(driver.unhandledModals, std::vector<UINT>{IDD_COLORS + 1});
  EXPECT_EQ(driver.Leftovers(), "handler for dialog 4242 not used; dialog 9102 had no handler; ");
}

TEST(TestDriver, MessageBoxesAreAnsweredByTextThenInOrder) {
  MessageRecorder boxes;
  boxes.AnswerTo("Удалить запись?", IDYES);
  // The first box matches no prepared text and takes this answer. The second is then answered by
  // its text although this list is used up.
  boxes.answers = {IDCANCEL};
  EXPECT_EQ(AfxMessageBox("Сохранить изменения?", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("Удалить запись?", MB_YESNO), IDYES);
  // Each answer is given once; then the safe answer.
  EXPECT_EQ(AfxMessageBox("Удалить запись?", MB_YESNO), IDNO);
}

TEST(TestDriver, ModelessDialogsAreRecordedWhileTheyExist) {
  WinTestDriver driver;
  // DestroyWindow ends the window but not the object, so the test frees it itself. The template id
  // is given to Create, not to the constructor.
  auto* dialog = new CDialog;
  ASSERT_TRUE(dialog->Create(IDD_COLORS));
  EXPECT_EQ(driver.modelessTemplates, std::vector<UINT>{IDD_COLORS});
  EXPECT_EQ(driver.Modeless(IDD_COLORS), dialog);
  EXPECT_EQ(driver.Modeless(IDD_COLORS + 1), nullptr);
  dialog->DestroyWindow();
  // The object is still alive here: the record follows the window's life, not the object's.
  EXPECT_EQ(driver.Modeless(IDD_COLORS), nullptr);
  delete dialog;
}

}  // namespace
