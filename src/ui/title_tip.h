#pragma once
// ZTitleTip: the small top-most window that shows a clipped grid text in full over its
// cell, while the mouse stays on the cell. It holds the mouse while shown and hands
// every press and the move that leaves the cell back to its grid.

#include "platform/win/dc.h"
#include "platform/win/wnd.h"

class ZTitleTip : public CWnd {
 public:
  ZTitleTip();
  void SetOwner(CWnd* grid) { owner_ = grid; }
  // rect: the cell or header section in the grid's client coordinates; indent: the
  // text's left indent in it. Shown only when the padded text needs more room.
  void Show(const CRect& rect, const CString& text, CFont* font, int indent);
  void Hide();
  bool IsShown() const { return m_hWnd && IsWindowVisible(); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void PassToOwner(UINT message, WPARAM wParam, LPARAM lParam);

  CWnd* owner_ = nullptr;
  CRect hoverRect_;
  UINT doubleClickTime_;
  long long lastPress_ = -1;  // milliseconds
  bool created_ = false;
  CFont* font_ = nullptr;
};
