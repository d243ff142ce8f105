#pragma once
// CColorEdit and CColorStatic: an edit and a static that paint themselves with their own
// background and text colours, answering the colour request reflected to them. A zero or
// empty value shown through the edit's value operations is a blank white field.

#include "platform/win/edit.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/static.h"

class CDC;

// What both controls share: the colours, the brush of the background and the answer to
// the colour request (one implementation for both classes).
template <class Base>
class CColorControl : public Base {
 public:
  CColorControl();
  // The background: a new brush of the colour, and a redraw.
  void SetBkColor(COLORREF colour);
  void SetTextColor(COLORREF colour);
  // The request's kind is not looked at: a read-only edit, which asks as a static, gets
  // the same colours. The background stays opaque.
  HBRUSH CtlColor(CDC* dc, UINT kind);

  CBrush m_brBackground;
  COLORREF m_crBackground;
  COLORREF m_crText = 0;

 protected:
  void Redraw();
};

class CColorEdit : public CColorControl<CEdit> {
 public:
  // 1: read-only, keeping the background; anything else: editable on white.
  void SetReadOnlyLook(int flag);
  // The value on the colour; 0.0 exactly, an empty text or 0 give a blank white field.
  static void SetNumber(CColorEdit* control, double value, COLORREF colour);
  static void SetTextBk(CColorEdit* control, CString text, COLORREF colour);
  static void SetLong(CColorEdit* control, long value, COLORREF colour);

 protected:
  DECLARE_MESSAGE_MAP()
};

class CColorStatic : public CColorControl<CStatic> {
 protected:
  DECLARE_MESSAGE_MAP()
};
