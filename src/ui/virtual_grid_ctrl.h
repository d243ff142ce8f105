#pragma once
// CVirtualGridCtrl: the system's own table. It keeps only the table's shape (columns,
// header, rows, fixed columns) and the cursor; every cell text and colour is asked of the
// parent, and every edit is reported to it, with a GridNotifyRecord in WM_NOTIFY.

#include <memory>
#include <vector>

#include "platform/win/custom_wnd.h"
#include "platform/win/dc.h"
#include "platform/win/wnd.h"
#include "ui/grid_column.h"
#include "ui/grid_header.h"
#include "ui/title_tip.h"

class CGridEdit;

// A cell address; {-1, -1} is no cell.
struct GridCell {
  int column = -1;
  int row = -1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The grid's notification codes (WM_NOTIFY from the grid's control id).
enum : int {
  GRID_GETCELLTEXT = -150,  // mask 1: the text; mask 4: the colours on the device context
  GRID_SETEDITTEXT = -151,
  GRID_CELLACCEPTSCURSOR = -160,
  GRID_GETEDITSTYLE = -161,
  GRID_ISCELLREADONLY = -162,
  GRID_EDITBUTTONCLICK = -163,
  GRID_GETEDITLIST = -164,
  GRID_GETCELLTEXTINDENT = -167,
  GRID_DRAWCELL = -168,
  GRID_HEADERCLICK = -172,
  GRID_EDITCLOSEUP = -178,
  GRID_FOCUSCELLCHANGED = -179,
};
enum : int { GRID_MASK_TEXT = 1, GRID_MASK_COLORS = 4 };
// The grid line style's bits.
enum : int { GRID_LINES_HORZ = 1, GRID_LINES_VERT = 2 };
// The key options' bits: what moves the focus cell; GRID_KEYS_RESERVED is set by default
// and means nothing further.
enum : int { GRID_KEYS_CURSOR = 1, GRID_KEYS_TAB = 2, GRID_KEYS_MOUSE = 8, GRID_KEYS_RESERVED = 0x20 };

// The record of every notification; the grid reuses it, so a parent keeps no pointer to it.
struct GridNotifyRecord {
  NMHDR hdr;
  int mask = 0;
  int column = 0;
  int row = 0;
  CString text;
  int accept = 0;
  int readOnly = 0;
  int defaultDrawing = 1;
  int editStyle = 0;
  std::vector<CString> pickList;
  POINT indent;
  RECT cellRect;
  CDC* dc = nullptr;
  GridHeaderSection* section = nullptr;
};

class CVirtualGridCtrl : public CWnd {
 public:
  CVirtualGridCtrl();
  ~CVirtualGridCtrl() override;

  // Set-up by the pages.
  int AddColumn(const char* caption, int width, int alignment);
  CGridColumn* GetColumn(int index) const;
  void SetFixedCount(int count) { fixed_.SetCount(count); }
  int GetFixedCount() const { return fixed_.count; }
  void SetRowCount(int count) { rows_.SetCount(count); }
  int GetRowCount() const { return rows_.count; }
  int GetRowHeight() const { return rows_.height; }
  int GetCurRow() const { return focus_.row; }
  void SetCurRowValue(int row) { focus_.row = row; }
  GridCell GetFocusCell() const { return focus_; }
  void SetFocusCell(GridCell cell) { MoveFocus(cell, focusShown_, true); }
  bool IsFocusShown() const { return focusShown_; }
  void SetAllowEdit(BOOL allow);
  BOOL GetAllowEdit() const { return allowEdit_; }
  void SetReadOnly(BOOL readOnly) { readOnly_ = readOnly != FALSE; }
  // The tips that show a clipped cell's whole text under the mouse.
  void SetTitleTips(BOOL on) { tips_ = on != FALSE; }
  void InvalidateGrid();
  void InvalidateHeader();
  void SetEditMode(BOOL on);
  // Closes the editor without offering its text: the cell keeps its value.
  void CancelEdit();
  bool IsEditing() const { return editing_; }
  GridHeader* GetHeader() { return &header_; }
  GridHeaderSection* FindHeaderSection(int column, int level);
  GridColumnList& Columns() { return columns_; }
  CGridEdit* GetEdit() const { return edit_.get(); }
  // The first row and the rows in view (partly visible ones included).
  int GetTopRow() const { return origin_.row; }
  int GetVisibleRowCount() const { return visibleRows_; }

  // The update cascades of the model's parts.
  void ColumnsChanged();
  void RowsChanged();
  void FixedChanged();
  void HeaderChanged();

  // Also called by the pages: take the keyboard focus, lay out after a move.
  virtual void TakeFocus();
  virtual void UpdateScrollRange();
  virtual void UpdateVisibleArea();

  // Focus and navigation.
  enum CursorKind { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kHome, kEnd, kTop, kBottom, kValidate,
                    kFirst, kNext, kPrevious };
  virtual void MoveFocus(GridCell cell, bool shown, bool scroll);
  virtual GridCell GetCursorCell(GridCell cell, int kind);
  virtual bool CellAcceptsCursor(GridCell cell);
  void MakeCellVisible(GridCell cell);
  // Tab's step from the focus cell to the next cell (the previous one), or on to the
  // window's next (previous) control from the last (first) cell and, with out, from any
  // cell (Ctrl+Tab): the grid never keeps the keyboard.
  void TabFrom(bool previous, bool out);

  // Geometry, in client pixels.
  CRect GetHeaderRect() const;
  CRect GetGridRect() const;
  CRect GetFixedRect() const;
  CRect GetCellRect(GridCell cell) const;
  CRect GetEditRect(GridCell cell) const;
  GridCell GetCellAt(int x, int y) const;

  // Editing (the editor calls these too).
  virtual void ApplyEdit();
  virtual void HideEdit();
  virtual void ShowEdit() { UpdateEdit(true); }
  virtual void UpdateEdit(bool activate);
  virtual bool CanShowEdit();
  virtual bool CanEditText(GridCell cell);
  virtual CString GetEditText(GridCell cell);
  virtual int GetEditStyle(GridCell cell);
  virtual std::vector<CString> GetEditList(GridCell cell);
  virtual POINT GetCellTextIndent(GridCell cell);
  GridCell GetEditCell() const { return editCell_; }
  ZTitleTip& GetTitleTip() { return titleTip_; }
  bool IsColumnResizing() const { return resize_.active; }
  // Sends the record to the parent with the code and the cell.
  void Notify(int code, GridCell cell);
  GridNotifyRecord& Record() { return record_; }
  CFont& GridFont() { return font_; }

  // The text of a cell, drawn from the whole text whatever its length.
  virtual void DrawCellText(CDC* dc, const CRect& rect, int left, int top, int alignment, bool multiLine,
                            bool wordWrap, const CString& text);

  // A grid made in code rather than bound to a template's control.
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  virtual void Paint(CDC* dc);
  virtual void PaintHeader(CDC* dc, bool fixedPart);
  virtual void PaintHeaderSection(CDC* dc, GridHeaderSection* section, const CRect& rect);
  virtual void PaintFreeArea(CDC* dc);
  virtual void PaintFixed(CDC* dc);
  virtual void PaintFixedGridLines(CDC* dc);
  virtual void PaintCells(CDC* dc);
  virtual void PaintFocus(CDC* dc);
  virtual void PaintGridLines(CDC* dc);
  virtual void DrawCell(CDC* dc, GridCell cell, const CRect& rect);
  virtual void DefaultDrawCell(CDC* dc, GridCell cell, CRect rect);
  virtual void GetCellColors(GridCell cell, CDC* dc);
  virtual void ValidateFocusCell(GridCell& cell, bool& shown);
  virtual void UpdateFocus();
  virtual void UpdateHeader();
  virtual void UpdateScrollPos();

 private:
  void OnPaint();
  void OnKeyDown(UINT key);
  void OnChar(UINT ch);
  void OnLButtonDown(CPoint point, bool doubleClick);
  void OnScroll(int bar, UINT code);
  void OnMouseMove(CPoint point);
  void OnLButtonUp();
  void ShowTitleTip(CPoint point);
  // Column resizing by the header's section borders.
  GridHeaderSection* ResizeSectionAt(GridSectionList& list, CPoint point);
  void StartColResize(GridHeaderSection* section, CPoint point);
  void InvalidateResizeLine();
  void AutoSizeColumn(GridHeaderSection* section);
  void ScrollRows(int delta);
  void InvalidateFocus();
  bool IsFocusedGrid() const;
  int ColumnLeft(int column) const;
  int FixedWidth() const;
  int ScrollableWidth() const;
  int FirstScrollable() const { return fixed_.count; }
  int LastColumn() const { return columns_.GetCount() - 1; }
  int LastRow() const { return rows_.count - 1; }
  bool ColumnUsable(int column) const;
  CRect SectionRect(const GridHeaderSection* section) const;
  void PaintSections(CDC* dc, GridSectionList& list, bool fixedPart);
  GridHeaderSection* SectionAt(GridSectionList& list, CPoint point);
  GridCell ScanRow(int row, int from, int to);
  GridCell ScanColumn(int column, int from, int to);

  GridNotifyRecord record_;
  CPen shadowPen_, highlightPen_, linePen_;
  GridHeader header_;
  GridColumnList columns_;
  GridRows rows_;
  GridFixed fixed_;
  GridCell focus_{0, 0};
  bool focusShown_ = false;
  GridCell origin_{0, 0};  // first scrollable column and first row in view
  int visibleColumns_ = 0, visibleRows_ = 0;
  int hPos_ = 0;
  bool showHeader_ = true;
  bool gridLines_ = true;
  int lineWidth_ = 1;
  int lineStyle_ = GRID_LINES_HORZ | GRID_LINES_VERT;
  int keyOptions_ = GRID_KEYS_CURSOR | GRID_KEYS_TAB | GRID_KEYS_MOUSE | GRID_KEYS_RESERVED;
  int textLeft_ = 6, textRight_ = 6, textTop_ = 2;
  int updateLock_ = 0;
  bool allowEdit_ = false;
  bool readOnly_ = false;
  std::unique_ptr<CGridEdit> edit_;
  GridCell editCell_;
  bool editing_ = false;
  // While the parent takes the edited text (and may show a message refusing it), the
  // editor's focus loss to that message neither applies nor closes the edit a second time.
  bool applying_ = false;
  struct ColumnResize {
    bool active = false;
    GridHeaderSection* section = nullptr;
    int column = -1;
    CRect columnRect;
    int lineTop = 0, lineBottom = 0;
    int grabOffset = 0;
    int minWidth = 0, maxWidth = 10000;
    int right = 0;
  } resize_;
  CPoint lastPoint_;  // the latest mouse point, for the cursor
  bool tips_ = true;
  ZTitleTip titleTip_;
  int pageStep_ = 100;
  int lineStep_ = 8;
  CFont font_;
};
