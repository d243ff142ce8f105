#pragma once
// The virtual grid's in-place editor: an edit control laid over the focus cell, with a
// small button at its right for the ellipsis style (1) and the drop-down styles (2, 3),
// and the drop-down list of those styles.

#include "platform/win/edit.h"
#include "platform/win/list_box.h"

class CVirtualGridCtrl;
class CGridEdit;

class CGridButton : public CWnd {
 public:
  explicit CGridButton(CGridEdit* edit) : edit_(edit) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool pressed = false;

 private:
  void OnPaint();
  CGridEdit* edit_;
};

class CGridListBox : public CListBox {
 public:
  explicit CGridListBox(CGridEdit* edit) : edit_(edit) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CGridEdit* edit_;
};

class CGridEdit : public CEdit {
 public:
  explicit CGridEdit(CVirtualGridCtrl* grid) : grid_(grid), button_(this) {}
  ~CGridEdit() override;

  // The editor's window over the cell, a hidden child of the grid.
  void CreateOn(const CRect& rect);
  void FillContents();
  void UpdateStyle(int style);
  // Shows the editor over its cell, with the focus when the grid had it.
  void Show(bool takeFocus);
  void Hide();
  void UpdateBounds(bool scroll);
  bool IsEditable();
  int GetEditStyle() const { return style_; }

  // The drop-down list of styles 2 and 3.
  void DropDown();
  void CloseUp(bool accept);
  bool IsDropped() const { return dropped_; }
  CGridListBox* GetDropList();
  CGridButton& Button() { return button_; }
  CVirtualGridCtrl* Grid() const { return grid_; }
  // The button was released: style 1 reports the click to the grid's parent.
  void ButtonClicked();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void UpdateList();
  void UpdateDropBounds();
  void UpdateButton();

  CVirtualGridCtrl* grid_;
  int style_ = 0;
  int dropDownRows_ = 8;
  bool dropped_ = false;
  int buttonWidth_ = GetButtonWidth();
  int alignment_ = 0;
  CGridButton button_;
  CGridListBox* dropList_ = nullptr;

  static int GetButtonWidth();
};
