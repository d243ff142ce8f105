/*
 * Draws a static control's text itself and turns a left click into a notification to the parent,
 * an opened web address or a mail message. The setters store their values, rebuild the font or the
 * brush where it depends on them, redraw at once and return the control, so calls can be chained.
 * Painting works from that stored state plus the window's current text and style bits, and a click
 * takes its target from the same window text. The font settings start from the font the control
 * has when it is subclassed, so font setters belong after that moment: earlier values are
 * overwritten.
 */
#include "ui/label_ctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/text/cp1251.h"
#include "platform/win/custom_wnd.h"
#include "platform/win/shell.h"

namespace label_ctrl {

// "@" is not in the set; MailAddress lets its single "@" through itself. A blank, a comma, a slash
// or a colon fails.
bool IsAddressChar(char c) {
  return cp1251::IsAlpha(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == '+';
}

// The address of a mail link's text: the text before any "?" (what follows would reach the
// mail client as parameters, such as files to attach), when it is a name, "@" and a domain
// with a point inside, of letters, digits and ".-_+" only; empty for any other text.
CString MailAddress(CString text) {
  text.Trim();
  const int query = text.Find('?');
  // Cut before the checks below, so an "@" among the parameters does not count as a second one.
  if (query >= 0) text = text.Left(query);
  const int at = text.Find('@');
  // 0 means nothing stands before the "@" and -1 that there is none; the search from at + 1 finds
  // a second one.
  if (at <= 0 || text.Find('@', at + 1) >= 0) return CString();
  const CString domain = text.Mid(at + 1);
  const int point = domain.Find('.');
  // For the domain "b.c" the first point is at 1 and passes; ".c" gives 0, "bc" gives -1, and "b."
  // fails on its last character.
  if (point <= 0 || domain.Right(1) == ".") return CString();
  // Exactly one "@" is left at this point, so skipping it here lets no other through.
  for (char c : text.str())
    if (c != '@' && !IsAddressChar(c)) return CString();
  return text;
}

}  // namespace label_ctrl

LinkLabel::LinkLabel() : textColour_(GetSysColor(COLOR_WINDOWTEXT)), defaultFace_(GetSysColor(COLOR_BTNFACE)) {}

void LinkLabel::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  CFont* font = GetFont();
  // The setters change single fields of description_ and rebuild the whole font from it, so every
  // other field must already hold the control's own values. A control without a font starts from
  // the system font.
  if (font) font->GetLogFont(&description_);
  else static_cast<CFont*>(GetStockObject(SYSTEM_FONT))->GetLogFont(&description_);
  MakeFont();
}

void LinkLabel::MakeFont() { font_.CreateFontIndirect(&description_); }

void LinkLabel::Repaint() {
  // Without a window there is nothing to redraw, so a setter then only stores its value.
  if (!m_hWnd) return;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  if (CWnd* parent = GetParent()) {
    CRect r;
    GetWindowRect(&r);
    // The parent invalidates in its own client coordinates, while GetWindowRect gives screen ones.
    parent->ScreenToClient(&r);
    parent->InvalidateRect(&r, TRUE);
    parent->UpdateWindow();
  }
}

LinkLabel& LinkLabel::SetBackground(COLORREF face, COLORREF end, BOOL gradient) {
  faceColour_ = face;
  faceEnd_ = end;
  gradient_ = gradient;
  // A gradient leaves face_ without a brush. OnPaint looks at gradient_ first, then at face_, and
  // falls back to defaultFace_ when no solid face was ever set.
  face_.DeleteObject();
  if (!gradient) face_.CreateSolidBrush(face);
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetTextColour(COLORREF colour) {
  textColour_ = colour;
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetBold(BOOL bold) {
  description_.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  MakeFont();
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetFaceName(const char* faceName, BYTE charSet) {
  std::memset(description_.lfFaceName, 0, sizeof description_.lfFaceName);
  // The field holds 32 characters: at most 31 are copied and the cleared last one ends the name. A
  // null name becomes the empty one.
  std::strncpy(description_.lfFaceName, faceName ? faceName : "", 31);
  description_.lfCharSet = charSet;
  MakeFont();
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetUnderline(BOOL underline) {
  description_.lfUnderline = underline ? 1 : 0;
  MakeFont();
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetPointSize(int points) {
  CFont point;
  // CreatePointFont takes tenths of a point, so 12 points go in as 120. The temporary font only
  // converts points to logical height and width; weight, underline and character set stay as they
  // were.
  point.CreatePointFont(points * 10, description_.lfFaceName);
  LOGFONT made;
  point.GetLogFont(&made);
  description_.lfHeight = made.lfHeight;
  description_.lfWidth = made.lfWidth;
  MakeFont();
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetWebLink(BOOL on, BOOL notify) {
  // One field holds the kind of link, so turning this link on replaces a mail link, and turning
  // either off leaves none.
  linkKind_ = on ? 1 : 0;
  notify_ = notify;
  // A static control without SS_NOTIFY lets the mouse through to its parent, and neither the click
  // nor the cursor handler would run.
  ModifyStyle(on ? 0u : UINT{SS_NOTIFY}, on ? UINT{SS_NOTIFY} : 0u);
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetMailtoLink(BOOL on, BOOL notify) {
  linkKind_ = on ? 2 : 0;
  notify_ = notify;
  ModifyStyle(on ? 0u : UINT{SS_NOTIFY}, on ? UINT{SS_NOTIFY} : 0u);
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetCursorForLink(HCURSOR cursor) {
  linkCursor_ = cursor;
  Repaint();
  return *this;
}

LinkLabel& LinkLabel::SetEmbossed(BOOL on, int direction) {
  embossed_ = on;
  embossDirection_ = direction;
  Repaint();
  return *this;
}

void LinkLabel::PaintGradient(CDC* dc, const CRect& rect) const {
  int width = rect.Width();
  // At most 100 strips and never more than one per pixel, so a strip is at least one pixel wide. A
  // width of 205 gives 100 strips of 2; the last starts at 198 and takes the remaining 7.
  int n = std::min(100, width);
  if (n < 1) return;
  // Channels in fixed point (x 256), stepping once per strip.
  int r = GetRValue(faceColour_) * 256, g = GetGValue(faceColour_) * 256, b = GetBValue(faceColour_) * 256;
  int divisor = n < 2 ? 1 : n;
  // Red going from 0 to 255 in 100 strips steps by 65280 / 100 = 652, about 2.5 levels.
  // Whole-number steps of a level would lose the half. The last strip, after 99 steps, has 64548 /
  // 256 = 252, just short of the end colour.
  int dr = (GetRValue(faceEnd_) - GetRValue(faceColour_)) * 256 / divisor;
  int dg = (GetGValue(faceEnd_) - GetGValue(faceColour_)) * 256 / divisor;
  int db = (GetBValue(faceEnd_) - GetBValue(faceColour_)) * 256 / divisor;
  int strip = width / n;
  CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
  int x = rect.left;
  for (int i = 0; i < n; ++i) {
    int next = i == n - 1 ? rect.right : x + strip;
    CBrush brush(RGB(r / 256, g / 256, b / 256));
    CBrush* oldBrush = dc->SelectObject(&brush);
    // With the null pen a rectangle is filled one pixel short at the right and the bottom, hence
    // the + 1.
    dc->Rectangle(x, rect.top, next + 1, rect.bottom + 1);
    // The strip's brush is destroyed at the end of this pass and must not be selected then.
    dc->SelectObject(oldBrush);
    r += dr, g += dg, b += db;
    x = next;
  }
  if (auto* pen = dynamic_cast<CPen*>(oldPen)) dc->SelectObject(pen);
}

void LinkLabel::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // The paint context already exists, so the window counts as painted even when nothing is drawn.
  if (client.IsRectEmpty()) return;
  // Drawn off screen and copied once.
  CBitmap bitmap;
  // Made compatible with the window's context: a fresh memory context holds a monochrome bitmap,
  // and one made from it would have no colours.
  bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  if (gradient_) PaintGradient(&memory, client);
  else memory.FillRect(&client, face_.IsCreated() ? &face_ : &defaultFace_);
  CString text;
  GetWindowText(text);
  DWORD style = GetStyle();
  DWORD type = style & SS_TYPEMASK;
  UINT format = type == SS_CENTER ? DT_CENTER | DT_WORDBREAK
                : type == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK
                : type == SS_LEFTNOWORDWRAP ? DT_LEFT
                                            : DT_LEFT | DT_WORDBREAK;
  if (text.Find('\t') >= 0) format |= DT_EXPANDTABS;
  // Replaces the whole format, alignment and tabs included. DT_VCENTER works only on a single
  // line, so a text with line breaks is centred horizontally only.
  if (style & SS_CENTERIMAGE) format = DT_CENTER | (text.Find("\r\n") < 0 ? UINT{DT_VCENTER | DT_SINGLELINE} : 0u);
  memory.SetBkMode(TRANSPARENT);
  memory.SelectObject(&font_);
  memory.SetTextColor(textColour_);
  CRect r = client;
  memory.DrawText(text, &r, format);
  if (embossed_) {
    r = client;
    // The second copy is drawn over the first, one pixel right and down for a nonzero direction,
    // left and up for 0.
    int d = embossDirection_ ? 1 : -1;
    r.OffsetRect(d, d);
    memory.SetTextColor(embossColour_);
    memory.DrawText(text, &r, format);
  }
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  // Releases the bitmap before its own destructor runs; a bitmap still selected into a context
  // cannot be deleted.
  memory.DeleteDC();
}

void LinkLabel::OnClick() {
  CString text;
  GetWindowText(text);
  // Notification takes precedence over both kinds of link: the parent decides what the click does
  // and nothing is opened here.
  if (notify_) {
    NMHDR header;
    NotifyParent(&header, static_cast<int>(LKN_CLICK));
  } else if (linkKind_ == 1) {
    ShellExecute(GetSafeHwnd(), "open", text, nullptr, nullptr, SW_SHOWNORMAL);
  } else if (linkKind_ == 2) {
    const CString address = label_ctrl::MailAddress(text);
    if (!address.IsEmpty())
      ShellExecute(GetSafeHwnd(), nullptr, "mailto:" + address, nullptr, nullptr, SW_SHOWNORMAL);
  }
}

// WM_ERASEBKGND is answered without drawing, because OnPaint covers the whole client area in one
// copy; erasing first would flicker.
BEGIN_MESSAGE_MAP(LinkLabel, CStatic)
  ON_WM_PAINT()
  ON_MESSAGE(WM_ERASEBKGND, &LinkLabel::OnEraseBackground)
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_MESSAGE(WM_SYSCOLORCHANGE, &LinkLabel::OnSysColorChange)
END_MESSAGE_MAP()

BOOL LinkLabel::OnSetCursor(CWnd*, UINT, UINT) {
  if (!linkCursor_) return static_cast<BOOL>(Default());
  SetCursor(linkCursor_);
  return TRUE;
}

void LinkLabel::OnLButtonDown(UINT, CPoint) {
  // The link acts on the press of the button, not on its release.
  OnClick();
  Default();
}

LRESULT LinkLabel::OnSysColorChange(WPARAM, LPARAM) {
  defaultFace_.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  Invalidate();
  return 0;
}
