// What the keys do to the controls where the window layer, not the program, answers
// them: the tab control's keys, an Alt combination that no control uses, typed digits in
// a date picker; and a list's click after a double click whose release a modal window took.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>

#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/list_ctrl.h"
#include "platform/ui_services.h"
#include "platform/win/static.h"
#include "platform/win/tab_ctrl.h"
#include "platform/win/test_driver.h"
#include "platform/win/tree_ctrl.h"

namespace {

class KeyHost : public CWnd {
 public:
  std::vector<int> codes;
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    codes.push_back(static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code));
    return TRUE;
  }
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Create("Host", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    host.SetActiveWindow();
    WinTestDriver::Pump();
  }
  // A key as the user presses it where the focus is, with its modifiers and character.
  static void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString()) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
  }
  WinTestDriver driver;
  KeyHost host;
};

// Ctrl+Tab and Ctrl+PageDown step forward, Ctrl+Shift+Tab and Ctrl+PageUp back, round the
// ends, from a control beside the tabs; with the focus on the tabs the arrows choose them.
// Each step is the user's: asked before (TCN_SELCHANGING), told after (TCN_SELCHANGE).
TEST_F(KeyboardTest, TabControlKeys) {
  CTabCtrl tabs;
  tabs.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 300, 200), &host, 1007);
  for (const char* title : {"Отчеты", "Общие сведения", "1. Стационарные"}) tabs.InsertItem(tabs.GetItemCount(), title);
  CEdit edit;
  edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 210, 200, 230), &host, 1008);
  edit.SetFocus();
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int tab;
  } steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 2},
      {Qt::Key_Tab, Qt::ControlModifier, 0},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
  };
  for (const auto& step : steps) {
    host.codes.clear();
    Key(step.key, step.modifiers);
    EXPECT_EQ(tabs.GetCurSel(), step.tab) << step.key;
    EXPECT_EQ(host.codes, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE})) << step.key;
    EXPECT_EQ(CWnd::GetFocus(), &edit);
  }
  tabs.GetWidget()->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  Key(Qt::Key_Left, Qt::NoModifier);
  EXPECT_EQ(tabs.GetCurSel(), 1);
}

// The page keys from an edit outside any tab control, in a window whose first child is a
// label: with a tab control beside the edit they step its pages, without one they do
// nothing; either way the edit keeps its text and the focus.
TEST_F(KeyboardTest, PageKeysOutsideTheTabs) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int tab;  // where there are tabs
  } keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
              {Qt::Key_PageUp, Qt::ControlModifier, 1},
              {Qt::Key_PageDown, Qt::ControlModifier, 0}};
  for (bool withTabs : {false, true}) {
    KeyHost window;
    window.Create("Host", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    CStatic label;
    label.Create("ИНН", WS_VISIBLE, CRect(0, 0, 60, 20), &window, 1006);
    CEdit edit;
    edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(70, 0, 270, 20), &window, 1008);
    CTabCtrl tabs;
    if (withTabs) {
      tabs.Create(WS_VISIBLE, CRect(0, 30, 300, 230), &window, 1007);
      for (const char* title : {"Отчеты", "Общие сведения"}) tabs.InsertItem(tabs.GetItemCount(), title);
    }
    window.SetActiveWindow();
    edit.SetWindowText("5260000019");
    edit.SetFocus();
    WinTestDriver::Pump();
    for (const auto& k : keys) {
      Key(k.key, k.modifiers);
      EXPECT_EQ(tabs.GetCurSel(), withTabs ? k.tab : -1) << k.key;
      EXPECT_EQ(CWnd::GetFocus(), &edit) << withTabs << " " << k.key;
      EXPECT_EQ(WinTestDriver::Text(&window, 1008), "5260000019") << withTabs << " " << k.key;
    }
    EXPECT_EQ(window.codes.empty(), !withTabs);
  }
}

// In a window without a tab control each page key, pressed in a fresh window, leaves the
// control with the focus as it was: the date box its day, the list its chosen row, the
// edit its text.
TEST_F(KeyboardTest, APageKeyWithoutATabControlChangesNoControl) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_PageDown, Qt::ControlModifier},
              {Qt::Key_PageUp, Qt::ControlModifier},
              {Qt::Key_Tab, Qt::ControlModifier},
              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
  // The value of the focused control as the user sees it.
  const auto value = [](CWnd& window, int id) {
    if (id == 1009) {
      CString row;
      row.Format("row %d", static_cast<CListCtrl*>(window.GetDlgItem(id))->GetNextItem(-1, LVNI_SELECTED));
      return row;
    }
    if (id == 1010) {
      CTime day;
      static_cast<CDateTimeCtrl*>(window.GetDlgItem(id))->GetTime(day);
      return day.Format("%d.%m.%Y");
    }
    return WinTestDriver::Text(&window, id);
  };
  for (int id : {1008, 1009, 1010})
    for (const auto& k : keys) {
      KeyHost window;
      window.Create("Host", "", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
      CEdit edit;
      edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 0, 200, 20), &window, 1008);
      edit.SetWindowText("5260000019");
      CListCtrl list;
      list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE | WS_TABSTOP, CRect(0, 30, 300, 200), &window, 1009);
      list.InsertColumn(0, "ИНН", LVCFMT_LEFT, 100);
      for (int row = 0; row < 30; ++row) list.InsertItem(row, std::to_string(5260000000 + row).c_str());
      list.SetItemState(12, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      CDateTimeCtrl date;
      date.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 210, 120, 230), &window, 1010);
      const CTime day(2026, 12, 31, 0, 0, 0);
      date.SetTime(&day);
      window.SetActiveWindow();
      window.GetDlgItem(id)->SetFocus();
      WinTestDriver::Pump();
      const CString before = value(window, id);
      Key(k.key, k.modifiers);
      EXPECT_EQ(value(window, id), before) << id << " " << k.key << " " << k.modifiers;
      EXPECT_EQ(CWnd::GetFocus(), window.GetDlgItem(id)) << id << " " << k.key;
    }
}

// Home and End choose a list's first and last row, as the platform's list view does, and
// tell the parent of the change.
TEST_F(KeyboardTest, HomeAndEndChooseTheFirstAndTheLastRow) {
  CListCtrl list;
  list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 300, 100), &host, 11);
  list.InsertColumn(0, "ИНН", LVCFMT_LEFT, 100);
  list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 150);
  for (int row = 0; row < 20; ++row) list.InsertItem(row, std::to_string(5260000000 + row).c_str());
  list.SetItemState(7, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.SetFocus();
  for (const auto& [key, row] : {std::pair{Qt::Key_End, 19}, std::pair{Qt::Key_Home, 0}}) {
    host.codes.clear();
    Key(key, Qt::NoModifier);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), row) << key;
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), row) << key;
    EXPECT_NE(std::find(host.codes.begin(), host.codes.end(), LVN_ITEMCHANGED), host.codes.end()) << key;
  }
}

// Tab stops only at the controls of WS_TABSTOP, as on the platform: a read-only box
// without it is passed by; one with it shows that it has the focus by its text chosen
// whole, which shows no more once the focus has gone on.
TEST_F(KeyboardTest, TabStopsOnlyAtTabStopsAndAReadOnlyBoxShowsItHasTheFocus) {
  CEdit first, passed, shown;
  first.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 0, 200, 20), &host, 1008);
  passed.Create(WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(0, 30, 200, 60), &host, 1009);
  shown.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(0, 70, 200, 100), &host, 1010);
  CButton button;
  button.Create("Выход", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 110, 80, 130), &host, 1011);
  shown.SetWindowText("ООО \"Северная промышленная компания\"");
  first.SetFocus();
  Key(Qt::Key_Tab, Qt::NoModifier);
  ASSERT_EQ(CWnd::GetFocus(), &shown);
  auto* memo = qobject_cast<QPlainTextEdit*>(shown.GetWidget());
  EXPECT_EQ(memo->textCursor().selectedText(), memo->toPlainText());
  Key(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_EQ(CWnd::GetFocus(), &button);
  EXPECT_FALSE(memo->textCursor().hasSelection());
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(CWnd::GetFocus(), &first);
}

// A list shows where the focus is: its chosen row in the highlight colours with the
// focus, in grey without it (LVS_SHOWSELALWAYS), in the colours of the others without
// LVS_SHOWSELALWAYS; a tree shows its chosen item the same way (TVS_SHOWSELALWAYS).
TEST_F(KeyboardTest, AListsChosenRowShowsWhetherItHasTheFocus) {
  // The colours of the program's scheme, which the layer gives a window run.
  class Scheme : public UiServices {
   public:
    Scheme() : previous_(SetUiServices(this)) {}
    ~Scheme() override { SetUiServices(previous_); }
    int MessageBox(const char*, const char*, unsigned) override { return IDOK; }
    void PumpMessages() override {}
    COLORREF SysColor(int index) override {
      return index == COLOR_HIGHLIGHT ? RGB(51, 153, 255) : index == COLOR_BTNFACE ? RGB(240, 240, 240) : RGB(255, 255, 255);
    }

   private:
    UiServices* previous_;
  } scheme;
  for (bool tree : {false, true})
    for (bool always : {true, false}) {
      CListCtrl list;
      CTreeCtrl items;
      CWnd* control = &list;
      if (tree) {
        items.Create(TVS_HASBUTTONS | WS_VISIBLE | WS_TABSTOP | (always ? TVS_SHOWSELALWAYS : 0), CRect(0, 0, 300, 100),
                     &host, 11);
        items.SelectItem(items.InsertItem("[1] Котельная"));
        control = &items;
      } else {
        list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE | WS_TABSTOP | (always ? LVS_SHOWSELALWAYS : 0),
                    CRect(0, 0, 300, 100), &host, 11);
        list.InsertColumn(0, "ИНН", LVCFMT_LEFT, 100);
        list.InsertItem(0, "7707083893");
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      }
      CEdit edit;
      edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 110, 200, 130), &host, 1008);
      QWidget* view = control->GetWidget();
      const auto highlight = [view] { return view->palette().color(QPalette::Active, QPalette::Highlight).rgb(); };
      edit.SetFocus();
      const QRgb away = highlight();
      EXPECT_EQ(away, always ? qRgb(214, 214, 214) : view->palette().color(QPalette::Base).rgb()) << tree << always;
      control->SetFocus();
      EXPECT_EQ(highlight(), qRgb(51, 153, 255)) << tree << always;
      edit.SetFocus();
      EXPECT_EQ(highlight(), away) << tree << always;
    }
}

// Alt with a digit or a letter that no control uses types nothing; without Alt it types.
TEST_F(KeyboardTest, AnUnusedAltCombinationTypesNothing) {
  CEdit edit;
  edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 0, 200, 20), &host, 1008);
  edit.SetWindowText("Петров П.П.");
  edit.SetFocus();
  Key(Qt::Key_1, Qt::AltModifier, QStringLiteral("1"));
  Key(Qt::Key_2, Qt::AltModifier, QStringLiteral("2"));
  Key(0x43e, Qt::AltModifier, QString(QChar(0x43e)));
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "Петров П.П.");
  Key(Qt::Key_End, Qt::NoModifier);
  Key(Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  edit.GetWindowText(text);
  EXPECT_EQ(text, "Петров П.П.1");
}

// Digits typed into a date picker reached with Tab set its day, month and year, also
// into one that shows no date yet; Tab then leaves it for the next control.
TEST_F(KeyboardTest, ADatePickerTakesTypedDigitsAndTabLeavesIt) {
  for (DWORD style : {DWORD{0}, DWORD{DTS_SHOWNONE}}) {
    CDateTimeCtrl picker;
    picker.Create(style | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 120, 20), &host, 1009);
    CEdit next;
    next.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(0, 30, 200, 50), &host, 1010);
    const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0), start(2024, 3, 15, 0, 0, 0);
    picker.SetRange(&low, &high);
    picker.SetTime(style ? nullptr : &start);
    picker.GetWidget()->setFocus(Qt::TabFocusReason);
    for (QChar c : QStringLiteral("07052025")) Key(Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
    CTime read;
    ASSERT_EQ(picker.GetTime(read), GDT_VALID) << style;
    EXPECT_EQ(read, CTime(2025, 5, 7, 0, 0, 0)) << style;
    Key(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(CWnd::GetFocus(), &next) << style;
  }
}

// The release of a double click that opened a modal window never reaches the list: the
// next click on another row is a click all the same, reported where it selects.
TEST_F(KeyboardTest, AClickAfterADoubleClickWhoseReleaseWasTakenIsAClick) {
  CListCtrl list;
  list.Create(LVS_REPORT | LVS_SINGLESEL | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 11);
  list.InsertColumn(0, "Платеж", LVCFMT_LEFT, 200);
  for (const char* row : {"101", "214"}) list.InsertItem(list.GetItemCount(), row);
  auto* view = qobject_cast<QTableView*>(list.GetWidget());
  ASSERT_NE(view, nullptr);
  const auto send = [view](QEvent::Type type, int row) {
    const QPoint point = view->visualRect(view->model()->index(row, 0)).center();
    QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  };
  send(QEvent::MouseButtonPress, 0);
  send(QEvent::MouseButtonRelease, 0);
  send(QEvent::MouseButtonPress, 0);
  send(QEvent::MouseButtonDblClick, 0);
  host.codes.clear();
  send(QEvent::MouseButtonPress, 1);
  send(QEvent::MouseButtonRelease, 1);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), NM_CLICK), 1);
}

}  // namespace
