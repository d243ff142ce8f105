#pragma once
// LinkLabel: a static text drawn in its own font and colour on a solid or gradient face,
// optionally embossed, that can open a web address or an e-mail message when clicked.

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"
#include "platform/win/static.h"

enum : UINT { LKN_CLICK = 0x8200 };  // WM_APP + 0x200

class LinkLabel : public CStatic {
 public:
  LinkLabel();
  ~LinkLabel() override = default;

  virtual LinkLabel& SetBackground(COLORREF face, COLORREF end, BOOL gradient);
  virtual LinkLabel& SetTextColour(COLORREF colour);
  virtual LinkLabel& SetBold(BOOL bold);
  virtual LinkLabel& SetFaceName(const char* faceName, BYTE charSet);
  virtual LinkLabel& SetUnderline(BOOL underline);
  virtual LinkLabel& SetPointSize(int points);
  virtual LinkLabel& SetWebLink(BOOL on, BOOL notify);
  virtual LinkLabel& SetCursorForLink(HCURSOR cursor);
  virtual LinkLabel& SetEmbossed(BOOL on, int direction);
  virtual LinkLabel& SetMailtoLink(BOOL on, BOOL notify);

  void PreSubclassWindow() override;
  // The face's gradient, from the face colour at the left to the end colour at the right.
  void PaintGradient(CDC* dc, const CRect& rect) const;
  const LOGFONT& FontDescription() const { return description_; }

 private:
  void Repaint();
  void MakeFont();
  void OnPaint();
  void OnClick();
  LRESULT OnEraseBackground(WPARAM, LPARAM) { return TRUE; }
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  void OnLButtonDown(UINT flags, CPoint point);
  LRESULT OnSysColorChange(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

  COLORREF textColour_;
  COLORREF embossColour_ = RGB(255, 255, 255);
  CBrush defaultFace_;
  CBrush face_;
  LOGFONT description_;
  CFont font_;
  int linkKind_ = 0;  // 0 none, 1 web link, 2 e-mail link
  BOOL embossed_ = FALSE;
  BOOL notify_ = FALSE;
  HCURSOR linkCursor_ = nullptr;
  int embossDirection_ = 0;
  BOOL gradient_ = FALSE;
  COLORREF faceEnd_ = 0;
  COLORREF faceColour_ = 0;
};
