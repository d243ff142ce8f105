#pragma once
// CThemeButton: the owner-drawn button of the system's windows: a frame of its style, a
// bitmap with a transparent colour, a caption of its look, a drop-down arrow, and the
// toggle, check box, radio button and link kinds; buttons of one group act as radio buttons.

#include "platform/win/button.h"

class CDC;

class CThemeButton : public CButton {
 public:
  // The styles: frame, arrow and check behaviour.
  enum Style : UINT {
    stylePlain = 0,        // no frame; the content never shifts when pressed
    stylePush = 1,
    styleFlat = 2,         // frame only while hovered
    styleArrow = 3,        // push button with a drop-down arrow
    styleFlatArrow = 4,
    styleSplit = 5,        // arrow part pressable on its own
    styleFlatSplit = 6,
    styleToggle = 7,       // keeps its checked state, drawn pushed while checked
    styleFlatToggle = 8,
    styleCheckBox = 9,     // check box after the bitmap, no frame
    styleRadio = 10,       // radio circle after the bitmap, no frame
    styleLink = 11,        // underlined text, hand cursor
  };
  // The looks: where the caption goes.
  enum Look : UINT {
    lookBitmap = 0,   // no caption; the bitmap centred
    lookLeft = 1,     // one line, left-aligned after the bitmap
    lookCentred = 2,  // one line, centred in the room after the bitmap
    lookWrapped = 3,  // broken into lines
  };

  CThemeButton();
  ~CThemeButton() override;

  void SetStyle(UINT style);
  void SetLook(UINT look);
  void SetBitmap(UINT id, COLORREF transparent);
  // The checked state of the toggle, check box and radio styles (other styles ignore it).
  void SetCheck(int checked) override;
  int GetCheck() const override { return checked_; }
  BOOL SetGroup(const char* name);
  BOOL LeaveGroup();
  UINT GetThemeStyle() const { return style_; }
  bool IsArrowPartPressed() const { return arrowPressed_; }

  BYTE m_bGradient = 0;

  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnMouseLeave();
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void DrawFrame(CDC* dc, const CRect& rect, bool pressed, bool disabled);
  int DrawBitmap(CDC* dc, const CRect& rect, bool pressed, bool disabled);
  void DrawCaption(CDC* dc, const CRect& rect, int left, bool pressed, bool disabled);
  bool Shifts(bool pressed) const;
  bool KeepsCheck() const;  // the toggle, check box and radio styles
  bool Unframed() const;    // the check box and radio styles, drawn with their mark instead of a frame
  void Redraw();

  UINT style_ = styleFlat;
  UINT look_ = lookCentred;
  COLORREF textColour_ = RGB(0, 0, 0x62);
  BOOL hover_ = FALSE;
  UINT bitmapId_ = 0;
  bool centred_ = false, wrapped_ = false, checked_ = false, textShown_ = false;
  bool arrow_ = false, split_ = false, arrowPressed_ = false, plain_ = false, flat_ = false, link_ = false;
  COLORREF transparent_ = RGB(255, 0, 255);
  CString group_;
};

// A dialog's OK and Cancel as push buttons that show only their bitmaps (205 and 279,
// white transparent).
void SetOkCancelBitmaps(CThemeButton& ok, CThemeButton& cancel);
