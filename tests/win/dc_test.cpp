// The painting layer drawn into memory bitmaps, and the messages a custom window gets
// for the user's mouse and keys.

#include <gtest/gtest.h>

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"
#include "platform/win/test_driver.h"
#include "platform/win/wnd.h"

namespace {

// Checks drawing by reading single pixels back from a bitmap in a memory device context, and input
// by comparing a log of handled messages. A canvas selects its bitmap before a test draws, and
// untouched pixels are expected to read white. The selected pen, brush, clipping and background
// colour stay in force for later calls on the same context, so the order of steps within a test
// matters.
struct Canvas {
  CBitmap bitmap;
  CDC dc;
  Canvas(int w, int h) {
    bitmap.CreateBitmap(w, h);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
  }
  COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
};

const COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255), kBlue = RGB(0, 0, 255);

TEST(DcTest, ShapesLeaveOutTheirRightAndBottomEdgesAsThePlatformDraws) {
  WinTestDriver driver;
  Canvas c(20, 20);
  CPen pen(PS_SOLID, 1, kRed);
  c.dc.SelectObject(&pen);
  c.dc.MoveTo(2, 5);
  c.dc.LineTo(10, 5);
  EXPECT_EQ(c.At(2, 5), kRed);
  EXPECT_EQ(c.At(9, 5), kRed);
  EXPECT_EQ(c.At(10, 5), kWhite);  // the end point is not drawn

  CBrush brush(kBlue);
  c.dc.SelectObject(&brush);
  c.dc.SelectStockObject(NULL_PEN);
  // The null pen leaves x 0 to 2 and y 10 to 12 filled, so (2, 12) is the last blue corner.
  c.dc.Rectangle(0, 10, 4, 14);  // without a pen: one pixel less at the right and bottom
  EXPECT_EQ(c.At(2, 12), kBlue);
  EXPECT_EQ(c.At(3, 12), kWhite);
  EXPECT_EQ(c.At(2, 13), kWhite);

  // The fill below covers the whole canvas, so only the clipping can keep (15, 15) white.
  c.dc.ExcludeClipRect(CRect(10, 10, 20, 20));
  c.dc.FillSolidRect(CRect(0, 0, 20, 20), kRed);
  EXPECT_EQ(c.At(5, 15), kRed);
  EXPECT_EQ(c.At(15, 15), kWhite);
  CRect hidden(12, 12, 18, 18);
  EXPECT_FALSE(c.dc.RectVisible(&hidden));
}

TEST(DcTest, TextEndsInAnEllipsisWhenAskedAndMeasuresItsRectangle) {
  WinTestDriver driver;
  Canvas c(200, 40);
  CString text = "Наименование загрязняющего вещества";
  CRect calc(0, 0, 50, 0);
  // DT_CALCRECT draws nothing and widens the rectangle to fit the line, from 50 to over 150.
  c.dc.DrawText(text, &calc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_GT(calc.Width(), 150);
  EXPECT_GT(calc.Height(), 8);
  CRect wrapped(0, 0, 120, 0);
  // With word breaks the height grows instead; more than twice one line means at least three
  // lines.
  c.dc.DrawText(text, &wrapped, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_LE(wrapped.Width(), 120);
  EXPECT_GT(wrapped.Height(), calc.Height() * 2);
  // An opaque background covers only the text drawn, within the rectangle.
  c.dc.SetBkColor(kBlue);
  CRect box(0, 0, 40, 20);
  c.dc.DrawText(text, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // The uncut text would reach past x = 100, so white here shows it was shortened to the box.
  EXPECT_EQ(c.At(100, 5), kWhite);
}

TEST(DcTest, TransparentCopyLeavesOutTheKeyColour) {
  WinTestDriver driver;
  Canvas image(4, 1);
  image.dc.SetPixel(0, 0, kRed);
  image.dc.SetPixel(1, 0, kBlue);
  image.dc.SetPixel(2, 0, kRed);
  image.dc.SetPixel(3, 0, kBlue);
  Canvas screen(4, 1);
  screen.dc.FillSolidRect(CRect(0, 0, 4, 1), RGB(0, 255, 0));
  screen.dc.TransparentBlt(0, 0, 4, 1, &image.dc, 0, 0, 4, 1, kRed);
  EXPECT_EQ(screen.At(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(screen.At(1, 0), kBlue);
}

// A custom window that logs its input messages.
class Pad : public CWnd {
 public:
  std::vector<CString> log;
  // Logged messages end here with 0; WM_GETDLGCODE returns early, so it adds no empty entry to the
  // log.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    CString s;
    switch (message) {
      case WM_LBUTTONDOWN: s.Format("down %d,%d", LOWORD(lParam), HIWORD(lParam)); break;
      case WM_KEYDOWN: s.Format("key %u", static_cast<unsigned>(wParam)); break;
      case WM_CHAR: s.Format("char %c", static_cast<char>(wParam)); break;
      case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
      default: return CWnd::WindowProc(message, wParam, lParam);
    }
    log.push_back(s);
    return 0;
  }
};

TEST(CustomWndTest, MouseAndKeysArriveAsMessagesInClientCoordinates) {
  WinTestDriver driver;
  Pad pad;
  pad.Create("Pad", "", WS_VISIBLE, CRect(0, 0, 100, 80), nullptr, 0);
  pad.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  CRect client;
  pad.GetClientRect(&client);
  // The client edge takes 2 pixels from each side: 100 - 4 = 96 and 80 - 4 = 76.
  EXPECT_EQ(client, CRect(0, 0, 96, 76));
  WinTestDriver::Mouse(&pad, WM_LBUTTONDOWN, 10, 20);
  pad.SetFocus();
  WinTestDriver::PressKey(&pad, VK_DOWN);
  // VK_DOWN is 40, and an arrow key produces no WM_CHAR, so no "char" entry follows.
  EXPECT_EQ(pad.log, (std::vector<CString>{"down 10,20", "key 40"}));
}

}  // namespace
