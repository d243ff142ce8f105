// The wait windows: "Отмена" stops the operation and hides the window, Enter and Escape
// do neither, no close box; the packet box's own text.

#include <gtest/gtest.h>

#include "common/message_pump.h"
#include "platform/win/test_driver.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

TEST(WaitDlg, CancelStopsTheOperationAfterItsItemAndHidesTheWindow) {
  WinTestDriver driver;
  CWaitDlg wait;
  ASSERT_TRUE(wait.Create(IDD_WAIT, nullptr));
  EXPECT_FALSE(wait.GetStyle() & WS_SYSMENU);
  wait.ShowWindow(SW_SHOW);
  wait.SetActiveWindow();
  wait.m_Title.SetWindowText("Загрузка справочников...");
  wait.m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 8));
  // The loop reads this global flag, and other code in the process shares it, so the test sets it
  // to 1 here and again at the end, after the cancel has cleared it.
  g_bKeepRunning = 1;
  int done = 0;
  for (int item = 0; item < 8 && g_bKeepRunning; ++item) {
    ++done;
    wait.m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(item + 1));
    if (item == 2) {
      // Both keys come before the cancel, while the flag is still 1; pressed after it, they could
      // not show that they stop nothing.
      D::PressKey(&wait, VK_RETURN);
      D::PressKey(&wait, VK_ESCAPE);
      EXPECT_EQ(g_bKeepRunning, 1);
      EXPECT_TRUE(wait.IsWindowVisible());
      D::Click(&wait, IDC_WAIT_CANCEL);
      EXPECT_FALSE(wait.IsWindowVisible());
    }
    PumpPendingMessages();
  }
  // The cancel arrives at item 2, after that item was counted and its position set to 3. The body
  // runs to its end, and the condition then stops item 3.
  EXPECT_EQ(done, 3);
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(wait.m_Progress.GetPos(), 3);
  // Cancel only hides the window, so it has to be destroyed explicitly.
  EXPECT_TRUE(IsWindow(&wait));
  wait.DestroyWindow();
  g_bKeepRunning = 1;
}

TEST(WaitDlg, PacketBoxWithoutATextShowsItsOwn) {
  WinTestDriver driver;
  CDlg_WaitPacket box;
  ASSERT_TRUE(box.Create(IDD_WAIT_PACKET, nullptr));
  EXPECT_EQ(D::Text(&box, IDC_WAIT_PACKET_TEXT), "Ожидание пакета данных ...");
  CString caption;
  box.GetWindowText(caption);
  EXPECT_EQ(caption, "Ожидайте");
}

}  // namespace
