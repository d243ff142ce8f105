/*
 * Draws a push button itself and keeps its check, hover and arrow state. The setters store the
 * state and ask for a repaint; DrawItem then paints from it, passing the right edge of the bitmap
 * or check mark on as the place where the caption starts. Mouse handlers change the state around
 * Default(), and their order decides what a click handler sees. Buttons sharing a group name are
 * listed in one map of this file, through which checking one unchecks the rest, so a button must
 * leave the list before it goes.
 */
#include "ui/themed_button.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"

namespace {

// The window handles of the buttons of each group.
std::map<CString, std::vector<HWND>> g_ButtonGroups;
// Counts the constructed buttons; when the last is destroyed, the group map with its leftover
// empty lists is cleared.
int g_liveButtons = 0;

}  // namespace

CThemeButton::CThemeButton() {
  SetStyle(styleFlat);
  SetLook(lookCentred);
  ++g_liveButtons;
}

CThemeButton::~CThemeButton() {
  LeaveGroup();
  if (--g_liveButtons == 0) g_ButtonGroups.clear();
}

void CThemeButton::PreSubclassWindow() {
  // The owner-draw type replaces whatever button type the dialog template gave, so that painting
  // arrives at DrawItem.
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
}

void CThemeButton::SetStyle(UINT style) {
  style_ = style;
  // Set the style before the check: every style but the two toggles, check box and radio included,
  // starts unchecked.
  if (style != styleToggle && style != styleFlatToggle) checked_ = false;
  arrow_ = style == styleArrow || style == styleFlatArrow;
  split_ = style == styleSplit || style == styleFlatSplit;
  plain_ = style == stylePlain;
  flat_ = style == styleFlat || style == styleFlatArrow || style == styleFlatSplit || style == styleFlatToggle;
  link_ = style == styleLink;
  Redraw();
}

void CThemeButton::SetLook(UINT look) {
  look_ = look;
  textShown_ = look != lookBitmap;
  centred_ = look == lookCentred;
  wrapped_ = look == lookWrapped;
  Redraw();
}

void CThemeButton::SetBitmap(UINT id, COLORREF transparent) {
  bitmapId_ = id;
  transparent_ = transparent;
  Redraw();
}

void CThemeButton::SetCheck(int checked) {
  if (!KeepsCheck()) return;
  checked_ = checked != FALSE;
  Redraw();
  // Unchecking stops here, so the SetCheck(FALSE) calls below do not spread through the group
  // again.
  if (!checked_ || group_.IsEmpty()) return;
  for (HWND other : g_ButtonGroups[group_]) {
    auto* button = dynamic_cast<CThemeButton*>(other);
    if (button && button != this && IsWindow(other) && button->checked_) button->SetCheck(FALSE);
  }
}

BOOL CThemeButton::SetGroup(const char* name) {
  CString n(name);
  if (n.IsEmpty()) return FALSE;
  // An empty name has been refused by now and the old group kept. The reference stays valid
  // through LeaveGroup, which erases from a list but not from the map. Joining the same group
  // again moves the button to the end: A, B becomes B, A.
  std::vector<HWND>& members = g_ButtonGroups[n];
  LeaveGroup();
  group_ = n;
  if (std::find(members.begin(), members.end(), this) == members.end()) members.push_back(this);
  return TRUE;
}

BOOL CThemeButton::LeaveGroup() {
  if (group_.IsEmpty()) return FALSE;
  auto it = g_ButtonGroups.find(group_);
  if (it == g_ButtonGroups.end()) return FALSE;
  auto at = std::find(it->second.begin(), it->second.end(), static_cast<HWND>(this));
  if (at == it->second.end()) return FALSE;
  it->second.erase(at);
  group_.Empty();
  return TRUE;
}

void CThemeButton::Redraw() {
  // Before the window exists the setters just store their values, and the first paint picks them
  // up.
  if (m_hWnd) Invalidate();
}

// Relies on the enum order: toggle, flat toggle, check box and radio are the consecutive values 7
// to 10.
bool CThemeButton::KeepsCheck() const { return style_ >= styleToggle && style_ <= styleRadio; }

bool CThemeButton::Unframed() const { return style_ == styleCheckBox || style_ == styleRadio; }

bool CThemeButton::Shifts(bool pressed) const {
  // A pressed button's content moves one pixel right and down, but not while the arrow part is
  // what is pressed.
  return pressed && !plain_ && !Unframed() && !link_ && !arrowPressed_;
}

void CThemeButton::DrawFrame(CDC* dc, const CRect& rect, bool pressed, bool disabled) {
  if (flat_ && !checked_ && !m_bGradient) {
    // A flat button without the mouse over it shows just the background that DrawItem has filled.
    if (!hover_) return;
    dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    COLORREF light = GetSysColor(COLOR_3DHILIGHT), dark = GetSysColor(COLOR_3DSHADOW);
    dc->Draw3dRect(&rect, pressed ? dark : light, pressed ? light : dark);
  } else {
    UINT state = DFCS_BUTTONPUSH;
    if (checked_) state |= DFCS_CHECKED;
    else if (pressed && !split_) state |= DFCS_PUSHED;
    if (disabled) state |= DFCS_INACTIVE;
    CRect r = rect;
    dc->DrawFrameControl(&r, DFC_BUTTON, state);
    if (m_bGradient) {
      TRIVERTEX v[2];
      COLORREF end = hover_ ? RGB(220, 220, 220) : RGB(200, 200, 216);
      v[0].x = rect.left + 1, v[0].y = rect.top + 1, v[0].Red = 0xFF00, v[0].Green = 0xFF00, v[0].Blue = 0xFF00;
      v[1].x = rect.right - 2, v[1].y = rect.bottom - 2;
      // TRIVERTEX channels are 16 bits wide, so a byte goes into the high half: 200 (0xC8) becomes
      // 0xC800.
      v[1].Red = static_cast<unsigned short>(GetRValue(end) << 8);
      v[1].Green = static_cast<unsigned short>(GetGValue(end) << 8);
      v[1].Blue = static_cast<unsigned short>(GetBValue(end) << 8);
      GRADIENT_RECT g;
      dc->GradientFill(v, 2, &g, 1, GRADIENT_FILL_RECT_V);
    }
  }
  if (split_ && arrowPressed_) {
    CRect part(rect.right - 14, rect.top, rect.right, rect.bottom - 1);
    dc->DrawFrameControl(&part, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED);
  }
}

// Returns the bitmap's right edge, or 0 when there is no bitmap, so that the mark or caption then
// starts at the left.
int CThemeButton::DrawBitmap(CDC* dc, const CRect& rect, bool pressed, bool disabled) {
  CBitmap bitmap;
  if (!bitmapId_ || !bitmap.LoadBitmap(bitmapId_)) return 0;
  CSize size = bitmap.GetSize();
  // Centred when the bitmap stands alone; otherwise 5 pixels from the left, leaving room for what
  // follows.
  int x = look_ == lookBitmap && !Unframed() ? (rect.Width() - size.cx) / 2 : 5;
  int y = (rect.Height() - size.cy) / 2;
  if (Shifts(pressed)) ++x, ++y;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  memory.SelectObject(&bitmap);
  if (!disabled) {
    dc->TransparentBlt(x, y, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, transparent_);
  } else {
    // Embossed: every pixel but white forms the shape, drawn light and offset, then dark.
    dc->FillSolidRect(x, y, size.cx, size.cy, GetSysColor(COLOR_BTNFACE));
    for (int py = 0; py < size.cy; ++py)
      for (int px = 0; px < size.cx; ++px) {
        if (memory.GetPixel(px, py) == RGB(255, 255, 255)) continue;
        dc->SetPixel(x + px + 1, y + py + 1, GetSysColor(COLOR_3DHILIGHT));
      }
    // The dark copy covers the light one except for a rim at the lower right, which gives the
    // engraved look.
    for (int py = 0; py < size.cy; ++py)
      for (int px = 0; px < size.cx; ++px)
        if (memory.GetPixel(px, py) != RGB(255, 255, 255)) dc->SetPixel(x + px, y + py, GetSysColor(COLOR_3DSHADOW));
  }
  memory.DeleteDC();
  return x + size.cx;
}

void CThemeButton::DrawCaption(CDC* dc, const CRect& rect, int left, bool pressed, bool disabled) {
  if (!textShown_) return;
  CRect r(left + (centred_ ? 0 : 5), 0, rect.Width(), rect.Height());
  if (arrow_) r.right -= 6;
  if (split_) r.right -= 12;
  if (r.Width() <= 0) return;
  UINT format = look_ == lookLeft      ? DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS
                : look_ == lookCentred ? DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CENTER
                             : DT_WORDBREAK | DT_VCENTER | DT_WORD_ELLIPSIS;
  CString text;
  GetWindowText(text);
  CFont* font = GetFont();
  CFont underlined;
  if (link_ && font) {
    LOGFONT description;
    font->GetLogFont(&description);
    description.lfUnderline = 1;
    underlined.CreateFontIndirect(&description);
    font = &underlined;
  }
  if (font) dc->SelectObject(font);
  CRect measure = rect;
  dc->DrawText(text, &measure, format | DT_CALCRECT);
  // Centres by narrowing the room equally on both sides: 80 pixels of room and 50 of text take 15
  // off each. Text wider than the room keeps all of it and ends in an ellipsis.
  if (look_ == lookCentred && r.Width() > measure.Width()) r.DeflateRect((r.Width() - measure.Width()) / 2, 0);
  // DT_VCENTER works for single lines only, so the measured height places wrapped text too: 14 in
  // a button 24 high starts at 5.
  r.top = (rect.Height() - measure.Height()) / 2;
  r.bottom = r.top + measure.Height();
  if (Shifts(pressed)) r.OffsetRect(1, 1);
  dc->SetBkMode(TRANSPARENT);
  dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
  if (!disabled) {
    dc->SetTextColor(link_ ? RGB(0, 0, 0xE0) : textColour_);
    dc->DrawText(text, &r, format);
    return;
  }
  CRect shadow = r;
  shadow.OffsetRect(1, 1);
  dc->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
  dc->DrawText(text, &shadow, format);
  dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc->DrawText(text, &r, format);
}

void CThemeButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = item->hDC;
  CRect rect(item->rcItem);
  bool pressed = item->itemState & ODS_SELECTED, disabled = item->itemState & ODS_DISABLED;
  dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
  if (!plain_ && !Unframed() && !link_) DrawFrame(dc, rect, pressed, disabled);
  int edge = DrawBitmap(dc, rect, pressed, disabled);
  if (Unframed()) {
    int size = GetSystemMetrics(SM_CXSIZE) - 5;
    // With a bitmap the mark stands 5 pixels after it, without one at the left edge; the caption
    // follows the mark.
    int left = edge ? edge + 5 : 0;
    CRect box(left, (rect.Height() - size) / 2, left + size, (rect.Height() - size) / 2 + size);
    UINT state = style_ == styleCheckBox ? DFCS_BUTTONCHECK : DFCS_BUTTONRADIO;
    if (checked_) state |= DFCS_CHECKED;
    if (pressed) state |= DFCS_PUSHED;
    if (disabled) state |= DFCS_INACTIVE;
    dc->DrawFrameControl(&box, DFC_BUTTON, state);
    edge = box.right;
  }
  if (arrow_ || split_) {
    int shift = pressed || arrowPressed_ ? 1 : 0;
    COLORREF ink = GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    int x0 = rect.right + shift - 10, y0 = rect.bottom + shift - 8;
    // Rows of 5, 3 and 1 pixels, each starting one further right, make a triangle pointing down.
    // Unpressed, with the right edge at 100, they start at 90, 91 and 92.
    for (int i = 0; i < 3; ++i) dc->FillSolidRect(x0 + i, y0 + i, 5 - 2 * i, 1, ink);
    if (split_ && !arrowPressed_) {
      CRect separator(rect.right - 15, rect.top + 3, rect.right - 13, rect.bottom - 3);
      dc->DrawEdge(&separator, BDR_SUNKENOUTER, BF_RECT);
    }
  }
  DrawCaption(dc, rect, edge, pressed, disabled);
  // The keyboard's place: a dotted frame inside the button's frame (at the edge of an
  // unframed one), so that Space and Enter press the button the user sees marked.
  if (item->itemState & ODS_FOCUS) {
    CRect mark = rect;
    // One pixel where no frame is drawn, three to stay inside a frame.
    const int inset = plain_ || Unframed() || link_ || (flat_ && !hover_ && !checked_ && !m_bGradient) ? 1 : 3;
    mark.DeflateRect(inset, inset);
    dc->DrawFocusRect(&mark);
  }
}

BEGIN_MESSAGE_MAP(CThemeButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_SETCURSOR()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CThemeButton::OnLButtonDown(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // Decided before Default(), so that painting caused by the press already knows which part is
  // down. In a split button 100 wide the arrow part begins at x = 82.
  arrowPressed_ = split_ && point.x >= client.right - 18;
  Default();
}

void CThemeButton::OnLButtonUp(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // The check changes before Default(), which sends the click to the parent, so its handler reads
  // the new state. A radio or grouped button is set, not flipped: clicking a checked one leaves it
  // checked. A release outside the button changes nothing.
  if (KeepsCheck() && client.PtInRect(point)) SetCheck(style_ == styleRadio || !group_.IsEmpty() || !checked_);
  Default();
  // Cleared after Default(), so that a click handler can still ask IsArrowPartPressed().
  arrowPressed_ = false;
  Redraw();
}

void CThemeButton::OnMouseMove(UINT, CPoint) {
  if (flat_ && !hover_) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = this;
    // A leave request serves for one WM_MOUSELEAVE, so each new entry asks again. If the request
    // fails, hover_ stays FALSE and the next move retries; otherwise the button could stay
    // highlighted.
    hover_ = _TrackMouseEvent(&track);
    Redraw();
  }
  Default();
}

void CThemeButton::OnMouseLeave() {
  hover_ = FALSE;
  arrowPressed_ = false;
  Redraw();
}

BOOL CThemeButton::OnSetCursor(CWnd*, UINT, UINT) {
  // Returning TRUE ends the message's handling, so the default cursor does not replace the hand.
  if (link_) SetCursor(LoadCursor(nullptr, IDC_HAND));
  return TRUE;
}

void CThemeButton::OnDestroy() {
  // Takes the handle out of the group while the window still exists. The group name is emptied
  // too, so a window created again for this object needs a new SetGroup.
  LeaveGroup();
  Default();
}

void SetOkCancelBitmaps(CThemeButton& ok, CThemeButton& cancel) {
  const std::pair<CThemeButton*, UINT> buttons[] = {{&ok, 205}, {&cancel, 279}};
  for (const auto& [button, bitmap] : buttons) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetBitmap(bitmap, RGB(255, 255, 255));
    // The window text remains set but is not drawn.
    button->SetLook(CThemeButton::lookBitmap);
  }
}
