#pragma once
// CThemeButton: the owner-drawn button of the system's windows: a frame of its style, a
// bitmap with a transparent colour, a caption of its look, a drop-down arrow, and the
// toggle, check box, radio button and link kinds; buttons of one group act as radio buttons.

#include "platform/win/button.h"

class CDC;

class CThemeButton : public CButton {
 public:
  CThemeButton();
  ~CThemeButton() override;

  void SetStyle(UINT style);
  void SetLook(UINT look);
  void SetBitmap(UINT id, COLORREF transparent);
  void SetCheck(BOOL checked);
  BOOL GetCheck() const { return checked_; }
  BOOL SetGroup(const char* name);
  BOOL LeaveGroup();
  UINT GetStyle() const { return style_; }
  bool IsArrowPartPressed() const { return arrowPressed_; }

  BYTE m_bGradient = 0;

  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DrawFrame(CDC* dc, const CRect& rect, bool pressed, bool disabled);
  int DrawBitmap(CDC* dc, const CRect& rect, bool pressed, bool disabled);
  void DrawCaption(CDC* dc, const CRect& rect, int left, bool pressed, bool disabled);
  bool Shifts(bool pressed) const;
  void Redraw();

  UINT style_ = 2;
  UINT look_ = 2;
  COLORREF textColour_ = RGB(0, 0, 0x62);
  BOOL hover_ = FALSE;
  UINT bitmapId_ = 0;
  bool centred_ = false, wrapped_ = false, checked_ = false, textShown_ = false;
  bool arrow_ = false, split_ = false, arrowPressed_ = false, plain_ = false, flat_ = false, link_ = false;
  COLORREF transparent_ = RGB(255, 0, 255);
  CString group_;
};
