/*
 * Covers a clipped grid cell with a popup showing its full text, and uses the mouse capture to
 * learn when the pointer leaves or a button goes down. Show measures the text, creates the window
 * on first use, places it and takes the capture; Hide gives the capture back but keeps the window
 * for the next cell. A press, a key or a leaving move first hides the tip and then goes to the
 * owner, so the owner handles it with the tip already gone.
 */
#include "ui/title_tip.h"

#include <chrono>

#include "platform/win/custom_wnd.h"

namespace {

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ZTitleTip::ZTitleTip() : doubleClickTime_(GetDoubleClickTime()) {}

void ZTitleTip::Show(const CRect& rect, const CString& text, CFont* font, int indent) {
  if (rect.IsRectEmpty() || IsShown() || !owner_ || !GetFocus()) return;
  // PtInRect leaves out the right and bottom edges, so the stored rectangle grows by one pixel:
  // for a cell from 0 to 80, x = 80 still counts as inside.
  hoverRect_ = rect;
  hoverRect_.right += 1;
  hoverRect_.bottom += 1;
  CString padded = " " + text + " ";
  CDC measure;
  measure.SelectObject(font);
  CSize size = measure.GetTextExtent(padded);
  if (size.cx <= rect.Width() - indent) return;
  if (!created_) {
    created_ = Create("ZTitleTip", "", WS_POPUP | WS_BORDER, CRect(), owner_, 0) != FALSE;
    if (!created_) return;
  }
  font_ = font;
  SetWindowText(padded);
  CPoint at(rect.left + indent, rect.top);
  owner_->ClientToScreen(&at);
  MoveWindow(at.x, at.y, size.cx, rect.Height());
  ShowWindow(SW_SHOWNA);
  Invalidate(FALSE);
  SetCapture();
}

void ZTitleTip::Hide() {
  if (!IsShown()) return;
  // The capture is released only while the tip holds it, so one that another window has taken
  // stays there.
  if (GetCapture() == this) ReleaseCapture();
  ShowWindow(SW_HIDE);
}

void ZTitleTip::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_INFOBK));
  dc.Draw3dRect(&client, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
  CString text;
  GetWindowText(text);
  dc.SelectObject(font_);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
  dc.TextOut(0, 0, text);
}

// The message goes on to the grid, with the point in the grid's client coordinates.
void ZTitleTip::PassToOwner(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(owner_)) return;
  CPoint p(lParam);
  ClientToScreen(&p);
  owner_->ScreenToClient(&p);
  owner_->SendMessage(message, wParam, PointParam(p));
}

LRESULT ZTitleTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETCURSOR: SetCursor(LoadCursor(nullptr, IDC_ARROW)); return TRUE;
    case WM_MOUSEMOVE: {
      CPoint p(lParam);
      ClientToScreen(&p);
      owner_->ScreenToClient(&p);
      if (hoverRect_.PtInRect(p)) return 0;
      Hide();
      PassToOwner(message, wParam, lParam);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // A second press within the double-click time is a double click.
      long long now = NowMs();
      // The start value -1 keeps the first press single. With a limit of 500 ms, presses at 1000
      // and 1400 make a double click.
      bool twice = lastPress_ >= 0 && now - lastPress_ <= static_cast<long long>(doubleClickTime_);
      lastPress_ = now;
      Hide();
      PassToOwner(twice ? UINT{WM_LBUTTONDBLCLK} : UINT{WM_LBUTTONDOWN}, wParam, lParam);
      return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      Hide();
      PassToOwner(message, wParam, lParam);
      return 0;
    case WM_KEYDOWN:
      Hide();
      return owner_->SendMessage(message, wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
