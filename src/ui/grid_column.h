#pragma once
// The shape of the virtual grid's table: its columns, its rows (count and height) and
// its fixed columns at the left. Every change is reported to the grid, which runs the
// update cascade of the part that changed.

#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class CVirtualGridCtrl;
class GridColumnList;

// A cell's edit style: a plain edit, one with an ellipsis button (its click is the grid's
// GRID_EDITBUTTONCLICK), or one with a drop-down list (the two list styles behave alike).
enum : int { GRID_EDIT_PLAIN = 0, GRID_EDIT_ELLIPSIS = 1, GRID_EDIT_LIST = 2, GRID_EDIT_PICKLIST = 3 };

class CGridColumn {
 public:
  explicit CGridColumn(GridColumnList* owner) : owner_(owner) {}
  virtual ~CGridColumn() = default;

  virtual void SetWidth(int width);
  virtual void SetVisible(BOOL visible);
  virtual void SetReadOnly(BOOL readOnly);
  virtual void SetEditStyle(int style);
  virtual void SetCaption(const CString& caption);
  virtual void Changed();
  void SetAlignment(int alignment);
  void SetMultiLine(BOOL multiLine);
  void SetWordWrap(BOOL wordWrap);
  void SetAcceptCursor(BOOL accept);
  void SetFixedSize(BOOL fixed) { fixedSize = fixed != FALSE; }

  CString caption;
  int width = 64;
  int minWidth = 0;
  int maxWidth = 10000;
  bool fixedSize = false;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  bool readOnly = false;
  bool multiLine = false;
  bool wordWrap = false;
  int editStyle = GRID_EDIT_PLAIN;
  bool acceptCursor = true;
  bool visible = true;
  std::vector<CString> pickList;

  // The width the column takes: 0 while it is invisible.
  int VisibleWidth() const { return visible ? width : 0; }

 private:
  GridColumnList* owner_;
};

class GridColumnList {
 public:
  explicit GridColumnList(CVirtualGridCtrl* grid) : grid_(grid) {}
  ~GridColumnList();
  GridColumnList(const GridColumnList&) = delete;
  GridColumnList& operator=(const GridColumnList&) = delete;

  CGridColumn* Add();
  int GetCount() const { return static_cast<int>(columns_.size()); }
  CGridColumn* operator[](int index) const { return columns_[static_cast<size_t>(index)]; }
  void Update();

 private:
  CVirtualGridCtrl* grid_;
  std::vector<CGridColumn*> columns_;
};

class GridRows {
 public:
  explicit GridRows(CVirtualGridCtrl* grid) : grid_(grid) {}
  virtual ~GridRows() = default;
  virtual void SetCount(int count);
  virtual void Changed();
  // The largest count whose rows' total height stays within the platform's coordinates.
  int MaxCount() const { return height >= 1 ? 2147483645 / height - 2 : 2147483645; }

  int count = 0;
  int height = 17;

 private:
  CVirtualGridCtrl* grid_;
};

class GridFixed {
 public:
  explicit GridFixed(CVirtualGridCtrl* grid) : grid_(grid) {}
  virtual ~GridFixed() = default;
  virtual void SetCount(int count);
  virtual void Changed();

  int count = 0;

 private:
  CVirtualGridCtrl* grid_;
};
