#pragma once
// CBmpMenu: a menu shown as a popup window of its own instead of a system popup menu.
// Its items are the buttons of a vertical flat toolbar (CBmpMenuBar) in a borderless
// top-most tool window, with an optional bitmap strip along the left edge. It runs its
// own modal loop, opens submenus beside their items as further CBmpMenu windows and
// posts the chosen command to its owner as WM_COMMAND, as a system popup menu would.

#include <memory>
#include <vector>

#include "platform/win/dc.h"
#include "platform/win/menu.h"
#include "platform/win/wnd.h"

// The menu's private messages.
enum : UINT {
  BMM_ITEMCLICK = WM_USER + 101,    // to the bar: wParam mouse flags, lParam the point
  BMM_RESETITEM = WM_USER + 102,    // to a menu window: its bar forgets the last clicked item
  BMM_OPENSUBMENU = WM_USER + 103,  // to a menu window: wParam the item's point on the bar
};
// The mouse-flags bit of an action made from the keyboard.
enum : UINT { BMM_KEYBOARD = 0x100 };

class CBmpMenu;

// The toolbar of a CBmpMenu: one button per menu item, in the menu's order.
class CBmpMenuBar : public CWnd {
 public:
  struct Button {
    MenuItem item;  // the item's copy
    CRect rect;     // in the bar's client coordinates
    bool enabled = true;
  };

  explicit CBmpMenuBar(CBmpMenu* menu);
  // Made hidden as a child of the menu's window, with one button per item.
  BOOL Create(CWnd* parent, const MenuData& items);
  // The width and height that the buttons take together.
  CSize ButtonsSize() const;
  const std::vector<Button>& GetButtons() const { return buttons_; }
  // The button under the point, -1 for none.
  int HitTest(CPoint point) const;
  int GetHotItem() const { return hotItem_; }
  void SetHotItem(int index);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnItemClick(UINT flags, CPoint point);
  void OnMouseMove(CPoint point);
  void OnMouseHover();
  bool OnKeyDown(UINT key);
  void OnChar(UINT key);
  void MoveHotItem(int step);
  // A left-button press and release one pixel inside the button's top-left corner.
  void PressButton(int index, UINT flags);
  bool IsItemEnabled(int index) const;

  CBmpMenu* menu_;
  std::vector<Button> buttons_;
  int lastClicked_ = -1;
  CFont font_;
  CPoint hoverPoint_;
  int hoverItem_ = -1;
  int hotItem_ = -1;
};

class CBmpMenu : public CWnd, public CMenu {
 public:
  // stripWidth: pixels of the bitmap strip at the left; bitmap: shown in the strip,
  // stretched or tiled, and in the submenus' strips too when bitmapForSubmenus is set.
  CBmpMenu(int stripWidth, BOOL bitmapForSubmenus, CBitmap* bitmap, BOOL stretch);
  ~CBmpMenu() override;
  using CMenu::Attach;
  using CMenu::Detach;

  // Shows the attached menu at (x, y) in screen coordinates, or beside the exclusion
  // rectangle, and returns once it has closed; the flags are not used.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude = nullptr);
  BOOL DestroyWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CWnd* GetOwner() const { return owner_; }
  CBmpMenuBar* GetBar() const { return bar_.get(); }
  CBmpMenu* GetOpenSubmenu() const { return openSubmenu_; }
  // Clicks the item of the command on this level; closes every level when none has it.
  void ChooseCommand(UINT id);
  // The menu this one was opened from, null for the root.
  CBmpMenu* GetParentMenu() const;
  // Ends every open level, from the root down.
  void CloseAll();
  // Ends the submenu open from this menu, with its own.
  void CloseSubmenu();

 private:
  void EndLevels();
  void OnPaint();
  void Place(int x, int y, const RECT* exclude, CSize size);
  void OpenSubmenu(CPoint point, bool keyboard);

  CWnd* owner_ = nullptr;
  CBmpMenu* openSubmenu_ = nullptr;
  CBitmap* bitmap_;
  bool bitmapForSubmenus_;
  bool stretch_;
  int stripWidth_;
  UINT flags_ = 0;  // bit 0: a submenu; BMM_KEYBOARD: opened from the keyboard
  std::unique_ptr<CBmpMenuBar> bar_;
};
