// Where a dialog opens: centred on its owner's window, and never outside the work area of
// the screen, whatever the owner's place and the dialog's size.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/win/dialog.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"

namespace {

enum : UINT { IDD_PLACE_OWNER = 9311, IDD_PLACE_SMALL = 9312, IDD_PLACE_TALL = 9313, IDD_PLACE_HUGE = 9314 };

DialogTemplate Popup(UINT id, short cx, short cy) {
  return DialogTemplate{id, "Окно", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, cx, cy, "MS Sans Serif", 8, {}};
}

const bool placementTemplatesRegistered =
    RegisterDialogTemplate(Popup(IDD_PLACE_OWNER, 120, 60)) && RegisterDialogTemplate(Popup(IDD_PLACE_SMALL, 60, 30)) &&
    RegisterDialogTemplate(Popup(IDD_PLACE_TALL, 100, 300)) && RegisterDialogTemplate(Popup(IDD_PLACE_HUGE, 3000, 3000));

CRect WindowRect(const CWnd& window) {
  CRect r;
  window.GetWindowRect(&r);
  return r;
}

class DialogPlacement : public ::testing::Test {
 protected:
  DialogPlacement() {
    owner.Create(IDD_PLACE_OWNER, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    work = CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  }
  ~DialogPlacement() override { owner.DestroyWindow(); }
  // Where the dialog of that template shows over the owner placed at (x, y).
  CRect Shown(UINT id, int x, int y) {
    owner.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    owner.ShowWindow(SW_SHOW);
    CRect shown;
    driver.OnModal(id, [&](CDialog& dialog) {
      shown = WindowRect(dialog);
      dialog.EndDialog(IDOK);
    });
    CDialog dialog(id, &owner);
    dialog.DoModal();
    return shown;
  }

  WinTestDriver driver;
  CDialog owner{IDD_PLACE_OWNER};
  CRect work;
};

TEST_F(DialogPlacement, ADialogOpensCentredOnItsOwner) {
  const CRect shown = Shown(IDD_PLACE_SMALL, 200, 150);
  const CRect ownerRect = WindowRect(owner);
  // Within the frames' widths: the rectangles are the client areas.
  EXPECT_NEAR(shown.left + shown.right, ownerRect.left + ownerRect.right, 8);
  EXPECT_NEAR(shown.top + shown.bottom, ownerRect.top + ownerRect.bottom, 8);
}

// A dialog taller than its owner at the top of the screen, or larger than the screen,
// starts at the work area's edge instead of above it.
TEST_F(DialogPlacement, ADialogStaysInsideTheWorkArea) {
  for (UINT id : {IDD_PLACE_TALL, IDD_PLACE_HUGE}) {
    const CRect shown = Shown(id, work.left, work.top);
    EXPECT_GE(shown.top, work.top) << id;
    EXPECT_GE(shown.left, work.left) << id;
    if (shown.Height() <= work.Height()) {
      EXPECT_LE(shown.bottom, work.bottom) << id;
    }
  }
  const CRect atRight = Shown(IDD_PLACE_SMALL, work.right - 20, work.bottom - 20);
  EXPECT_LE(atRight.right, work.right);
  EXPECT_LE(atRight.bottom, work.bottom);
}

}  // namespace
