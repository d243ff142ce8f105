// The layer's message boxes: the platform's Russian buttons and their answers, also when
// the window the box stands over goes while the box is shown.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QMessageBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui_services.h"
#include "platform/win/menu.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/test_driver.h"
#include "platform/win/window_layer.h"
#include "sample_dialog.h"

namespace {

// The layer's own boxes while the test runs, the services before it afterwards.
class LayerBoxes {
 public:
  LayerBoxes() : previous_(SetUiServices(nullptr)) { InitWindowLayer(); }
  ~LayerBoxes() { SetUiServices(previous_); }

 private:
  UiServices* previous_;
};

// The texts of the open box's buttons, sorted, and a click on the one with the text.
std::vector<CString> ButtonTexts(QMessageBox& box) {
  std::vector<CString> texts;
  for (QAbstractButton* button : box.buttons()) texts.push_back(FromQt(button->text()));
  std::sort(texts.begin(), texts.end());
  return texts;
}

void ClickButton(QMessageBox& box, const char* text) {
  for (QAbstractButton* button : box.buttons())
    if (FromQt(button->text()) == text) button->click();
}

// Acts on the box once it is shown.
void OnBox(std::function<void(QMessageBox&)> act) {
  WinTestDriver::Later([act = std::move(act)] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) act(*box);
  });
}

TEST(MessageBox, TheButtonsAreRussianAndAnswerAsThePlatformsDo) {
  struct Case {
    unsigned type;
    std::vector<CString> buttons;
    const char* click;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, {"ОК"}, "ОК", IDOK},
      {MB_OKCANCEL, {"Отмена", "ОК"}, "Отмена", IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"Да", "Нет"}, "Нет", IDNO},
      {MB_YESNOCANCEL, {"Да", "Нет", "Отмена"}, "Да", IDYES},
      {MB_RETRYCANCEL, {"Отмена", "Повторить"}, "Повторить", IDRETRY},
  };
  WinTestDriver driver;
  LayerBoxes layer;
  for (const Case& c : cases) {
    std::vector<CString> shown;
    OnBox([&](QMessageBox& box) {
      shown = ButtonTexts(box);
      ClickButton(box, c.click);
    });
    EXPECT_EQ(AfxMessageBox("Вопрос", c.type), c.answer) << c.click;
    std::vector<CString> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << c.click;
  }
}

// A box over a window that is destroyed while the box is shown (a modeless window closed
// by a timer, say) answers Cancel and frees the box once.
TEST(MessageBox, AWindowDestroyedUnderTheBoxLeavesAnAnswer) {
  WinTestDriver driver;
  LayerBoxes layer;
  auto owner = std::make_unique<CSampleDlg>();
  ASSERT_TRUE(owner->Create(IDD_SAMPLE, nullptr));
  owner->ShowWindow(SW_SHOW);
  owner->SetActiveWindow();
  WinTestDriver::Pump();
  OnBox([&](QMessageBox&) { owner->DestroyWindow(); });
  EXPECT_EQ(AfxMessageBox("Сохранить изменения?", MB_YESNOCANCEL), IDCANCEL);
}

// A box over a dialog takes the keyboard as it shows: Enter and Escape answer the box and
// never reach the dialog behind, whose default button would close it.
TEST(MessageBox, EnterAndEscapeAnswerTheBoxNotTheDialogBehindIt) {
  WinTestDriver driver;
  LayerBoxes layer;
  CSampleDlg owner;
  ASSERT_TRUE(owner.Create(IDD_SAMPLE, nullptr));
  owner.ShowWindow(SW_SHOW);
  owner.SetActiveWindow();
  WinTestDriver::Pump();
  owner.GetDlgItem(IDC_NAME)->SetFocus();
  const struct {
    Qt::Key key;
    int answer;
  } cases[] = {{Qt::Key_Return, IDYES}, {Qt::Key_Escape, IDCANCEL}};
  for (const auto& c : cases) {
    bool focusInBox = false;
    OnBox([&](QMessageBox& box) {
      // The window system's activation of the box arrives as events.
      for (int i = 0; i < 10 && !(QApplication::focusWidget() && box.isAncestorOf(QApplication::focusWidget())); ++i)
        QApplication::processEvents();
      QWidget* focus = QApplication::focusWidget();
      focusInBox = focus && box.isAncestorOf(focus);
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier), release(QEvent::KeyRelease, c.key, Qt::NoModifier);
      QPointer<QMessageBox> shown = &box;
      QApplication::sendEvent(focus ? focus : &box, &press);
      if (shown) QApplication::sendEvent(focus ? focus : &box, &release);
      // A key the box did not take would leave it open: closed here, so that the test ends.
      if (shown && shown->isVisible()) shown->reject();
    });
    EXPECT_EQ(AfxMessageBox("Сохранить изменения?", MB_YESNOCANCEL | MB_ICONQUESTION), c.answer) << c.answer;
    EXPECT_TRUE(focusInBox);
    EXPECT_TRUE(owner.IsWindowVisible()) << c.answer;
    WinTestDriver::Pump();
    // The focus is back where it was in the dialog.
    EXPECT_EQ(CWnd::GetFocus(), owner.GetDlgItem(IDC_NAME)) << c.answer;
  }
  owner.DestroyWindow();
}

// Escape answers a box as its "Отмена", or as its only button; a box of several buttons
// without "Отмена" ("Да" and "Нет") ignores Escape and its close box, as the platform's:
// only a button answers it.
TEST(MessageBox, EscapeAnswersOnlyABoxWithCancelOrOneButton) {
  const struct {
    unsigned type;
    bool stays;
    const char* click;  // the button that answers a box that stays
    int answer;
  } cases[] = {
      {MB_OK, false, nullptr, IDOK},
      {MB_OKCANCEL, false, nullptr, IDCANCEL},
      {MB_YESNOCANCEL, false, nullptr, IDCANCEL},
      {MB_RETRYCANCEL, false, nullptr, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, true, "Нет", IDNO},
      {MB_ABORTRETRYIGNORE, true, "Пропустить", IDIGNORE},
  };
  WinTestDriver driver;
  LayerBoxes layer;
  for (const auto& c : cases) {
    bool stayed = false;
    OnBox([&](QMessageBox& box) {
      QPointer<QMessageBox> shown = &box;
      WinTestDriver::PressKeyInBox(VK_ESCAPE);
      // The close box, as the window manager asks for it.
      if (shown && shown->isVisible()) shown->close();
      stayed = shown && shown->isVisible();
      if (stayed) ClickButton(*shown, c.click);
    });
    EXPECT_EQ(AfxMessageBox("ИНН не КОРРЕКТЕН! Отменить операцию?", c.type), c.answer) << c.type;
    EXPECT_EQ(stayed, c.stays) << c.type;
  }
}

// The menu key in a box acts on the box alone: the window behind opens no system menu,
// whose commands would run behind the box, and the box waits for its answer.
TEST(MessageBox, TheMenuKeyInABoxOpensNoMenuOfTheWindowBehind) {
  WinTestDriver driver;
  LayerBoxes layer;
  CSampleDlg owner;
  ASSERT_TRUE(owner.Create(IDD_SAMPLE, nullptr));
  owner.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 203, "Справочник");
  owner.ShowWindow(SW_SHOW);
  owner.SetActiveWindow();
  WinTestDriver::Pump();
  bool waited = false;
  OnBox([&](QMessageBox& box) {
    QPointer<QMessageBox> shown = &box;
    EXPECT_TRUE(WinTestDriver::PressKeyInBox(VK_APPS));
    waited = shown && shown->isVisible();
    if (shown) ClickButton(*shown, "ОК");
  });
  EXPECT_EQ(AfxMessageBox("Коэф. инфляции на 2026 год не установлен!", MB_OK), IDOK);
  EXPECT_TRUE(waited);
  EXPECT_TRUE(driver.menusShown.empty());
  owner.DestroyWindow();
}

}  // namespace
