#include "ui/bmp_menu.h"

#include <algorithm>

#include "platform/text/cp1251.h"
#include "platform/win/custom_wnd.h"
#include "platform/win/ui_hooks.h"

namespace {

// Room around a button's text, and the height of a separator.
const int kTextPadding = 8;
const int kSeparatorHeight = 6;
const int kMargin = 3;

// The points that the previous mouse move came to, one for the whole program.
CPoint g_lastMouseMove(-1, -1);

// The character after the item text's "&", upper-cased; 0 for none.
char Mnemonic(const CString& text) {
  int at = text.Find('&');
  return at >= 0 && at + 1 < text.GetLength() ? cp1251::ToUpper(text[at + 1]) : 0;
}

}  // namespace

// ---- the bar ---------------------------------------------------------------------

CBmpMenuBar::CBmpMenuBar(CBmpMenu* menu) : menu_(menu) {
  LOGFONT description;
  static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT))->GetLogFont(&description);
  font_.CreateFontIndirect(&description);
}

BOOL CBmpMenuBar::Create(CWnd* parent, const MenuData& items) {
  if (!CWnd::Create("ToolbarWindow32", "", WS_CHILD, CRect(), parent, 0xE800)) return FALSE;
  SetFont(&font_);
  // The buttons are as wide as the widest text with its image column, and one check
  // mark wider.
  CDC measure;
  measure.SelectObject(&font_);
  int textWidth = 0, textHeight = 0;
  for (const MenuItem& item : items.items) {
    CRect r(0, 0, 0, 0);
    measure.DrawText(item.text, &r, DT_SINGLELINE | DT_CALCRECT);
    textWidth = std::max<int>(textWidth, r.Width());
    textHeight = std::max<int>(textHeight, r.Height());
  }
  int width = GetSystemMetrics(SM_CXMENUCHECK) + textWidth + 2 * kTextPadding + GetSystemMetrics(SM_CXMENUCHECK);
  int height = std::max(textHeight, GetSystemMetrics(SM_CYMENUCHECK)) + 7;
  int y = kMargin;
  for (const MenuItem& item : items.items) {
    Button button;
    button.item = item;
    button.enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
    int h = item.flags & MF_SEPARATOR ? kSeparatorHeight : height;
    button.rect = CRect(kMargin, y, kMargin + width, y + h);
    y += h;
    buttons_.push_back(button);
  }
  return TRUE;
}

CSize CBmpMenuBar::ButtonsSize() const {
  if (buttons_.empty()) return CSize(0, 0);
  return CSize(buttons_.back().rect.right - buttons_.front().rect.left,
               buttons_.back().rect.bottom - buttons_.front().rect.top);
}

int CBmpMenuBar::HitTest(CPoint point) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].rect.PtInRect(point)) return static_cast<int>(i);
  return -1;
}

bool CBmpMenuBar::IsItemEnabled(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size()) && buttons_[static_cast<size_t>(index)].enabled &&
         !(buttons_[static_cast<size_t>(index)].item.flags & MF_SEPARATOR);
}

void CBmpMenuBar::SetHotItem(int index) {
  if (index == hotItem_) return;
  hotItem_ = index;
  Invalidate(FALSE);
}

void CBmpMenuBar::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_3DHILIGHT));
  dc.SelectObject(&font_);
  dc.SetBkMode(TRANSPARENT);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const Button& b = buttons_[i];
    if (b.item.flags & MF_SEPARATOR) {
      int y = b.rect.top + b.rect.Height() / 2 - 1;
      dc.FillSolidRect(b.rect.left + 2, y, b.rect.Width() - 4, 1, GetSysColor(COLOR_3DSHADOW));
      continue;
    }
    // The flat toolbar's hot button is raised.
    if (static_cast<int>(i) == hotItem_ && b.enabled) {
      dc.FillSolidRect(b.rect, GetSysColor(COLOR_BTNFACE));
      dc.Draw3dRect(&b.rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    }
    CRect text = b.rect;
    text.left += GetSystemMetrics(SM_CXMENUCHECK) + kTextPadding;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    if (!b.enabled) {
      CRect raised = text;
      raised.OffsetRect(1, 1);
      dc.SetTextColor(GetSysColor(COLOR_3DHILIGHT));
      dc.DrawText(b.item.text, &raised, format);
    }
    dc.SetTextColor(GetSysColor(b.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc.DrawText(b.item.text, &text, format);
  }
  // The window's thin border along the bar's top, right and bottom.
  COLORREF border = GetSysColor(COLOR_3DSHADOW);
  dc.FillSolidRect(0, 0, client.Width(), 1, border);
  dc.FillSolidRect(client.right - 1, 0, 1, client.Height(), border);
  dc.FillSolidRect(0, client.bottom - 1, client.Width(), 1, border);
}

void CBmpMenuBar::OnLButtonDown(UINT flags, CPoint point) {
  int index = HitTest(point);
  if (!IsItemEnabled(index) || index == lastClicked_) return;
  menu_->CloseSubmenu();
  PostMessage(BMM_ITEMCLICK, flags, PointParam(point));
  lastClicked_ = index;
}

void CBmpMenuBar::OnItemClick(UINT flags, CPoint point) {
  int index = HitTest(point);
  if (index < 0) return;
  const MenuItem& item = buttons_[static_cast<size_t>(index)].item;
  if (item.submenu) {
    menu_->SendMessage(BMM_OPENSUBMENU, PointParam(point), flags & BMM_KEYBOARD);
    return;
  }
  menu_->GetOwner()->PostMessage(WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
  menu_->CloseAll();
}

void CBmpMenuBar::OnMouseMove(CPoint point) {
  if (point.x == g_lastMouseMove.x && point.y == g_lastMouseMove.y) return;
  g_lastMouseMove = point;
  int index = HitTest(point);
  if (index < 0 || index == hoverItem_) return;
  hoverItem_ = index;
  hoverPoint_ = point;
  SetHotItem(IsItemEnabled(index) ? index : -1);
  TRACKMOUSEEVENT request;
  request.dwFlags = TME_HOVER;
  request.hwndTrack = m_hWnd;
  request.dwHoverTime = 0;
  TrackMouseEvent(&request);
}

void CBmpMenuBar::OnMouseHover() {
  if (hoverItem_ < 0) return;
  if (buttons_[static_cast<size_t>(hoverItem_)].item.submenu) {
    PressButton(hoverItem_, 0);
    return;
  }
  menu_->CloseSubmenu();
  lastClicked_ = -1;
}

void CBmpMenuBar::PressButton(int index, UINT flags) {
  CRect r = buttons_[static_cast<size_t>(index)].rect;
  LPARAM point = PointParam(CPoint(r.left + 1, r.top + 1));
  SendMessage(WM_LBUTTONDOWN, flags | MK_LBUTTON, point);
  SendMessage(WM_LBUTTONUP, flags, point);
}

void CBmpMenuBar::MoveHotItem(int step) {
  int count = static_cast<int>(buttons_.size());
  int index = hotItem_;
  for (int tries = 0; tries < count; ++tries) {
    index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
    if (IsItemEnabled(index)) {
      SetHotItem(index);
      return;
    }
  }
}

bool CBmpMenuBar::OnKeyDown(UINT key) {
  switch (key) {
    case VK_ESCAPE: menu_->CloseAll(); return true;
    case VK_LEFT:
      if (CBmpMenu* above = menu_->GetParentMenu()) {
        above->CloseSubmenu();
        above->SendMessage(BMM_RESETITEM, 0, 0);
      }
      return true;
    // The hot item acts: Right opens its submenu, Enter chooses it.
    case VK_RIGHT:
      if (IsItemEnabled(hotItem_) && buttons_[static_cast<size_t>(hotItem_)].item.submenu) {
        lastClicked_ = -1;
        PressButton(hotItem_, BMM_KEYBOARD);
      }
      return true;
    case VK_RETURN:
      if (IsItemEnabled(hotItem_)) {
        lastClicked_ = -1;
        PressButton(hotItem_, BMM_KEYBOARD);
      }
      return true;
    case VK_UP: MoveHotItem(-1); return true;
    case VK_DOWN: MoveHotItem(1); return true;
    default: return false;
  }
}

void CBmpMenuBar::OnChar(UINT key) {
  char wanted = cp1251::ToUpper(static_cast<char>(key));
  std::vector<int> matches;
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (Mnemonic(buttons_[i].item.text) == wanted && wanted) matches.push_back(static_cast<int>(i));
  if (matches.size() == 1) {
    SetHotItem(matches.front());
    lastClicked_ = -1;
    PressButton(matches.front(), BMM_KEYBOARD);
    return;
  }
  if (matches.size() > 1) {
    auto after = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > hotItem_; });
    SetHotItem(after != matches.end() ? *after : matches.front());
    return;
  }
  LRESULT answer = menu_->GetOwner()->SendMessage(WM_MENUCHAR, MAKEWPARAM(key, MF_POPUP),
                                                  reinterpret_cast<LPARAM>(menu_->m_hMenu));
  if (HIWORD(answer) == MNC_CLOSE) menu_->CloseAll();
  else if (HIWORD(answer) == MNC_EXECUTE) menu_->GetOwner()->SendMessage(WM_COMMAND, LOWORD(answer), 0);
}

LRESULT CBmpMenuBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return 0;
    case WM_LBUTTONUP: return 0;
    case BMM_ITEMCLICK: OnItemClick(static_cast<UINT>(wParam), CPoint(lParam)); return 0;
    case BMM_RESETITEM: lastClicked_ = -1; return 0;
    case WM_MOUSEMOVE: OnMouseMove(CPoint(lParam)); return Default();
    case WM_MOUSEHOVER: OnMouseHover(); return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(static_cast<UINT>(wParam))) return 0;
      return Default();
    case WM_CHAR: OnChar(static_cast<UINT>(wParam)); return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- the menu window -------------------------------------------------------------

CBmpMenu::CBmpMenu(int stripWidth, BOOL bitmapForSubmenus, CBitmap* bitmap, BOOL stretch)
    : bitmap_(nullptr), bitmapForSubmenus_(bitmapForSubmenus != FALSE), stretch_(stretch != FALSE),
      stripWidth_(stripWidth) {
  BITMAP info;
  if (bitmap && bitmap->GetBitmap(&info)) bitmap_ = bitmap;
}

CBmpMenu::~CBmpMenu() = default;

CBmpMenu* CBmpMenu::GetParentMenu() const { return dynamic_cast<CBmpMenu*>(GetParent()); }

BOOL CBmpMenu::TrackPopupMenu(UINT, int x, int y, CWnd* owner, const RECT* exclude) {
  bool submenu = flags_ & 1;
  if (!submenu) owner_ = owner;
  if (!IsWindow(owner_) || !IsWindow(owner) || !m_hMenu) return FALSE;
  owner_->SendMessage(submenu ? WM_INITMENUPOPUP : WM_INITMENU, reinterpret_cast<WPARAM>(m_hMenu), 0);
  if (!Create("BitmapMenu", "", WS_POPUP | WS_CHILD | WS_BORDER, CRect(), owner, 0))
    return FALSE;
  if (CBmpMenu* parent = GetParentMenu()) parent->openSubmenu_ = this;
  bar_ = std::make_unique<CBmpMenuBar>(this);
  bar_->Create(this, *m_hMenu);
  CSize buttons = bar_->ButtonsSize();
  CSize size(buttons.cx + stripWidth_ + 2 * kMargin, buttons.cy + 2 * kMargin);
  Place(x, y, exclude, size);
  bar_->MoveWindow(stripWidth_, 0, buttons.cx + 2 * kMargin, size.cy);
  bar_->ShowWindow(SW_SHOWNA);
  if (!submenu) owner_->SetForegroundWindow();
  ShowWindow(SW_SHOWNA);
  SetActiveWindow();
  SetFocus();
  if (flags_ & BMM_KEYBOARD) bar_->SetHotItem(0);
  flags_ &= ~BMM_KEYBOARD;
  owner_->SendMessage(WM_ENTERMENULOOP, reinterpret_cast<WPARAM>(m_hMenu), reinterpret_cast<LPARAM>(this));
  if (UiHooks* hooks = GetUiHooks(); hooks && !submenu) hooks->OnMenuWindow(*this, [this](UINT id) { ChooseCommand(id); });
  RunModalLoop();
  bar_->DestroyWindow();
  bar_.reset();
  DestroyWindow();
  return TRUE;
}

void CBmpMenu::ChooseCommand(UINT id) {
  const std::vector<CBmpMenuBar::Button>& buttons = bar_->GetButtons();
  auto it = std::find_if(buttons.begin(), buttons.end(),
                         [id](const CBmpMenuBar::Button& b) { return id && b.item.id == id && !b.item.submenu; });
  // A grayed item takes no click: the menu closes as after the click and Escape.
  if (it == buttons.end() || !it->enabled) {
    CloseAll();
    return;
  }
  LPARAM point = PointParam(CPoint((it->rect.left + it->rect.right) / 2, (it->rect.top + it->rect.bottom) / 2));
  bar_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
  bar_->SendMessage(WM_LBUTTONUP, 0, point);
}

void CBmpMenu::Place(int x, int y, const RECT* exclude, CSize size) {
  CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  int w = size.cx, h = size.cy;
  struct Candidate {
    bool fits;
    CPoint at;
  };
  std::vector<Candidate> candidates;
  CPoint at(x, y);
  if (!exclude) {
    candidates = {{x + w < screen.right && y + h < screen.bottom, CPoint(x, y)},
                  {x - w > screen.left && y + h < screen.bottom, CPoint(x - w, y)},
                  {x + w < screen.right && y - h > screen.top, CPoint(x, y - h)},
                  {x - w > screen.left && y - h > screen.top, CPoint(x - w, y - h)}};
  } else {
    const RECT& r = *exclude;
    // Right of the item going down when no place fits, rather than no window at all.
    at = CPoint(r.right, r.top);
    candidates = {{r.right + w < screen.right && r.top + h < screen.bottom, CPoint(r.right, r.top)},
                  {r.right + w < screen.right && r.bottom - h > screen.top, CPoint(r.right, r.bottom - h)},
                  {r.left - w > screen.left && r.top + h < screen.bottom, CPoint(r.left - w, r.top)},
                  {r.left - w > screen.left && r.bottom - h > screen.top, CPoint(r.left - w, r.bottom - h)}};
  }
  auto found = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.fits; });
  if (found != candidates.end()) at = found->at;
  MoveWindow(at.x, at.y, w, h);
}

BOOL CBmpMenu::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  if (IsWindow(owner_))
    owner_->SendMessage(WM_EXITMENULOOP, reinterpret_cast<WPARAM>(m_hMenu), reinterpret_cast<LPARAM>(this));
  CBmpMenu* parent = GetParentMenu();
  BOOL done = CWnd::DestroyWindow();
  if (parent) {
    parent->SetActiveWindow();
    parent->SetFocus();
  }
  return done;
}

void CBmpMenu::CloseAll() {
  CBmpMenu* root = this;
  while (CBmpMenu* parent = root->GetParentMenu()) root = parent;
  root->EndLevels();
}

void CBmpMenu::EndLevels() {
  if (openSubmenu_) openSubmenu_->EndLevels();
  EndModalLoop(0);
  openSubmenu_ = nullptr;
}

void CBmpMenu::CloseSubmenu() {
  if (!openSubmenu_) return;
  openSubmenu_->EndLevels();
  openSubmenu_ = nullptr;
}

void CBmpMenu::OpenSubmenu(CPoint point, bool keyboard) {
  int index = bar_->HitTest(point);
  if (index < 0) return;
  const CBmpMenuBar::Button& button = bar_->GetButtons()[static_cast<size_t>(index)];
  CRect r = button.rect;
  bar_->ClientToScreen(&r);
  r.left -= stripWidth_;
  CBmpMenu sub(bitmapForSubmenus_ ? stripWidth_ : 0, bitmapForSubmenus_, bitmapForSubmenus_ ? bitmap_ : nullptr,
               stretch_);
  sub.Attach(button.item.submenu);
  sub.owner_ = owner_;
  sub.flags_ = (keyboard ? UINT{BMM_KEYBOARD} : 0u) | 1u;
  sub.TrackPopupMenu(0, r.left, r.top, this, &r);
  sub.Detach();
  if (openSubmenu_ == &sub) openSubmenu_ = nullptr;
}

void CBmpMenu::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_3DHILIGHT));
  if (bitmap_ && stripWidth_ > 0) {
    CRect strip(0, 0, stripWidth_, client.bottom);
    if (stretch_) {
      CDC memory;
      memory.CreateCompatibleDC(&dc);
      memory.SelectObject(bitmap_);
      CSize size = bitmap_->GetSize();
      dc.StretchBlt(0, 0, strip.Width(), strip.Height(), &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    } else {
      CBrush tiles;
      tiles.CreatePatternBrush(bitmap_);
      dc.FillRect(&strip, &tiles);
    }
  }
  // The window's thin border along the strip's side.
  COLORREF border = GetSysColor(COLOR_3DSHADOW);
  dc.FillSolidRect(0, 0, stripWidth_ + 1, 1, border);
  dc.FillSolidRect(0, 0, 1, client.Height(), border);
  dc.FillSolidRect(0, client.bottom - 1, stripWidth_ + 1, 1, border);
}

LRESULT CBmpMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_COMMAND: owner_->PostMessage(WM_COMMAND, wParam, lParam); return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && !dynamic_cast<CBmpMenu*>(reinterpret_cast<CWnd*>(lParam))) CloseAll();
      return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
      if (openSubmenu_ && openSubmenu_->m_hWnd) return openSubmenu_->SendMessage(message, wParam, lParam);
      return bar_ ? bar_->SendMessage(message, wParam, lParam) : 0;
    case WM_SYSKEYDOWN:
      CloseAll();
      return Default();
    case BMM_RESETITEM: return bar_ ? bar_->SendMessage(message, wParam, lParam) : 0;
    case BMM_OPENSUBMENU: OpenSubmenu(CPoint(static_cast<LPARAM>(wParam)), lParam & BMM_KEYBOARD); return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
