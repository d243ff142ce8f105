/*
 * Each control keeps a text colour, a background colour and a brush of that background, and hands
 * them over whenever its colour request is reflected to it through the message map. The setters
 * change this state first and then redraw, so the next request picks up the new colours. The value
 * operations set the colour, then the text, and fall back to white for an empty value.
 */
#include "ui/color_edit.h"

#include "common/number_format.h"
#include "platform/win/dc.h"
#include "platform/win/screen_registry.h"

namespace {

const COLORREF kWhite = 0xFFFFFF;

}  // namespace

template <class Base>
CColorControl<Base>::CColorControl() : m_crBackground(GetSysColor(COLOR_BTNFACE)) {
  m_brBackground.CreateSolidBrush(m_crBackground);
}

template <class Base>
void CColorControl<Base>::Redraw() {
  // Before the window exists the setters only store the colours, and the first paint uses them.
  // RDW_ERASE makes the background get filled again with the new brush.
  if (this->m_hWnd) this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

template <class Base>
void CColorControl<Base>::SetBkColor(COLORREF colour) {
  m_crBackground = colour;
  // The old brush is freed before the member takes a new one. Brush and m_crBackground must change
  // together: the text is drawn on the colour, the rest of the control is filled with the brush.
  m_brBackground.DeleteObject();
  m_brBackground.CreateSolidBrush(colour);
  Redraw();
}

template <class Base>
void CColorControl<Base>::SetTextColor(COLORREF colour) {
  m_crText = colour;
  Redraw();
}

template <class Base>
HBRUSH CColorControl<Base>::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(m_crText);
  dc->SetBkColor(m_crBackground);
  // The brush stays the control's property, so it has to live as long as the control can paint.
  return &m_brBackground;
}

// The template's bodies are in this source file, so other units can link only to the instances
// named here; a further base class needs its own line.
template class CColorControl<CEdit>;
template class CColorControl<CStatic>;

BEGIN_MESSAGE_MAP(CColorEdit, CEdit)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CColorEdit::SetReadOnlyLook(int flag) {
  // Going back to editable overwrites the stored colour with white, so a later call with 1 keeps
  // white, not the earlier colour.
  SetBkColor(flag == 1 ? m_crBackground : kWhite);
  SendMessage(EM_SETREADONLY, static_cast<WPARAM>(flag), 0);
}

void CColorEdit::SetNumber(CColorEdit* control, double value, COLORREF colour) {
  control->SetBkColor(colour);
  // The comparison is exact: 0.001 is no blank and keeps the given colour.
  if (value == 0.0) {
    control->SetBkColor(kWhite);
    control->SetWindowText("");
    return;
  }
  control->SetWindowText(FormatNumber(value));
}

void CColorEdit::SetTextBk(CColorEdit* control, CString text, COLORREF colour) {
  control->SetBkColor(colour);
  if (text.IsEmpty()) {
    control->SetBkColor(kWhite);
    control->SetWindowText("");
    return;
  }
  control->SetWindowText(text);
}

void CColorEdit::SetLong(CColorEdit* control, long value, COLORREF colour) {
  control->SetBkColor(colour);
  if (value == 0) {
    control->SetBkColor(kWhite);
    control->SetWindowText("");
    return;
  }
  CString text;
  text.Format("%ld", value);
  control->SetWindowText(text);
}

// Values on coloured fields: a number on yellow, a zero as a blank white field, a read-only
// text, and a dark blue static on yellow.
namespace color_edit_screen {

void Take(ScreenShot& shot) {
  CWnd page;
  page.Create("ColorPage", "", WS_VISIBLE, CRect(0, 0, 330, 96), nullptr, 0);
  CColorEdit number, zero, readOnly;
  number.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_RIGHT, CRect(8, 8, 160, 30), &page, 1);
  zero.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_RIGHT, CRect(170, 8, 322, 30), &page, 2);
  readOnly.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(8, 38, 322, 60), &page, 3);
  CColorEdit::SetNumber(&number, 12345.678, RGB(255, 255, 0));
  CColorEdit::SetNumber(&zero, 0.0, RGB(255, 255, 0));
  CColorEdit::SetTextBk(&readOnly, "Данные периода заблокированы", RGB(200, 230, 255));
  // Comes after SetTextBk because the read-only look keeps whatever background is already set.
  readOnly.SetReadOnlyLook(1);
  CColorStatic label;
  label.Create("Итого к оплате, руб.", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, CRect(8, 66, 322, 88), &page, 4);
  // A COLORREF holds blue in the high byte and red in the low one, so 0x00FFFF is full red and
  // green, and 0x320000 is blue alone.
  label.SetBkColor(0x00FFFF);
  label.SetTextColor(0x320000);
  shot.Take(&page);
}

}  // namespace color_edit_screen

REGISTER_SCREEN("color_controls", color_edit_screen::Take);
