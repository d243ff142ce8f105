// The screens' check of what a window shows of its controls: a text that does not fit,
// and a control that its window's edges cut, whatever room its text has.

#include <gtest/gtest.h>

#include "platform/win/button.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace {

TEST(ScreenFit, AControlCutByItsWindowIsFoundThoughItsTextFits) {
  WinTestDriver driver;
  CWnd window;
  window.Create("Host", "", WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0);
  CButton whole, cut;
  whole.Create("Расчет платы", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 140, 33), &window, 1090);
  cut.Create("Закрыть", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 80, 100, 103), &window, 1091);
  const std::vector<CString> found = FindClippedTexts(&window);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "id 1091 \"Закрыть\": cut by its window, shows 90x20 of 90x23");
  cut.MoveWindow(10, 70, 90, 23);
  EXPECT_TRUE(FindClippedTexts(&window).empty());
}

}  // namespace
