/*
 * Draws and drives a grid that asks its parent for cell text, colours and permissions through one
 * shared record_, which is filled with defaults, sent by Notify and read back. Structural changes
 * run through the cascades, which refresh the scroll range, then the visible area, then the
 * editor. Painting, hit testing and scrolling share the geometry built on origin_, hPos_ and the
 * number of fixed columns. Cursor keys and cell clicks end in MoveFocus, which applies and closes
 * an open edit before the focus goes to another cell. WindowProc is the entry point for input and
 * ties focus changes to the editor's life.
 */
#include "ui/virtual_grid_ctrl.h"

#include <algorithm>
#include <functional>

#include "ui/grid_edit.h"

CVirtualGridCtrl::CVirtualGridCtrl()
    : shadowPen_(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)),
      highlightPen_(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT)),
      linePen_(PS_SOLID, 1, GetSysColor(COLOR_ACTIVEBORDER)),
      header_(this),
      columns_(this),
      rows_(this),
      fixed_(this) {
  titleTip_.SetOwner(this);
}

CVirtualGridCtrl::~CVirtualGridCtrl() {
  // The editor was given a pointer to this grid, so it goes first, while the grid and its window
  // still exist.
  edit_.reset();
  DestroyWindow();
}

void CVirtualGridCtrl::PreSubclassWindow() {
  ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  if (CWnd* parent = GetParent(); parent && parent->GetFont()) {
    // Only the font's description is copied. font_ is then the grid's own object and does not
    // depend on how long the parent keeps its font.
    LOGFONT description;
    parent->GetFont()->GetLogFont(&description);
    font_.CreateFontIndirect(&description);
  } else {
    // CreatePointFont counts in tenths of a point, so 80 asks for 8 points.
    font_.CreatePointFont(80, "MS Sans Serif");
  }
  SetFont(&font_);
  UpdateScrollRange();
  UpdateVisibleArea();
}

BOOL CVirtualGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("CVirtualGridCtrl", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id)) return FALSE;
  // This has to follow the window's creation: UpdateScrollRange does nothing without a window
  // handle, and the font is set on the window.
  PreSubclassWindow();
  return TRUE;
}

// ---- set-up ----------------------------------------------------------------------

int CVirtualGridCtrl::AddColumn(const char* caption, int width, int alignment) {
  CGridColumn* column = columns_.Add();
  column->caption = caption;
  column->SetWidth(width);
  column->alignment = alignment;
  // Runs once caption, width and alignment are in place, so the header and the layout are worked
  // out from the finished column.
  ColumnsChanged();
  return columns_.GetCount() - 1;
}

// Gives null for an index outside the columns. Other methods use this as their range check, and it
// also catches the empty GridCell{}, whose negative column means "no cell".
CGridColumn* CVirtualGridCtrl::GetColumn(int index) const {
  return index >= 0 && index < columns_.GetCount() ? columns_[index] : nullptr;
}

void CVirtualGridCtrl::SetAllowEdit(BOOL allow) {
  // Comparing with FALSE turns any non-zero BOOL into true, so a value of 2 while editing is
  // already allowed is no change. Switching editing off closes the editor through HideEdit alone,
  // without offering its text to the parent.
  if ((allow != FALSE) == allowEdit_) return;
  allowEdit_ = allow != FALSE;
  if (!allowEdit_) HideEdit();
}

void CVirtualGridCtrl::InvalidateGrid() {
  CRect r = GetGridRect();
  InvalidateRect(&r, FALSE);
  if (editing_ && edit_) edit_->Invalidate();
}

void CVirtualGridCtrl::InvalidateHeader() {
  if (!showHeader_) return;
  CRect r = GetHeaderRect();
  InvalidateRect(&r, FALSE);
}

GridHeaderSection* CVirtualGridCtrl::FindHeaderSection(int column, int level) {
  // Depth first: the first leaf (level -1) or section of the level over the column.
  std::function<GridHeaderSection*(GridSectionList&)> find = [&](GridSectionList& list) -> GridHeaderSection* {
    for (int i = 0; i < list.GetCount(); ++i) {
      GridHeaderSection* s = list.GetAt(i);
      bool levelMatches = level == -1 ? s->IsLeaf() : s->Level() == level;
      if (s->column >= column && levelMatches) return s;
      if (GridHeaderSection* found = find(s->Sections())) return found;
    }
    return nullptr;
  };
  return find(header_.GetSections());
}

// ---- cascades --------------------------------------------------------------------

void CVirtualGridCtrl::ColumnsChanged() {
  fixed_.SetCount(fixed_.count);
  UpdateHeader();
  UpdateScrollRange();
  UpdateVisibleArea();
  UpdateFocus();
  UpdateEdit(editing_);
  Invalidate();
}

void CVirtualGridCtrl::RowsChanged() {
  // An edit goes with its row: once the row is gone, its editor closes, offering nothing.
  if (editing_ && editCell_.row >= rows_.count) HideEdit();
  UpdateScrollRange();
  UpdateVisibleArea();
  UpdateFocus();
  UpdateEdit(editing_);
  Invalidate();
}

void CVirtualGridCtrl::FixedChanged() {
  UpdateScrollRange();
  UpdateVisibleArea();
  UpdateFocus();
  UpdateEdit(editing_);
  Invalidate();
}

// The header's height sets the top of the cell area, so the page size and the visible rows are
// worked out again after the sections.
void CVirtualGridCtrl::HeaderChanged() {
  header_.UpdateSectionsBounds();
  UpdateScrollRange();
  UpdateVisibleArea();
  UpdateEdit(editing_);
  Invalidate();
}

void CVirtualGridCtrl::UpdateHeader() { header_.SynchronizeSections(); }

// A focus cell that still accepts the cursor stays where it is, without scrolling. Otherwise
// ValidateFocusCell looks for a substitute; it falls back to focus_ when it finds none, so an
// unchanged cell here means failure and the search starts again from the first row.
void CVirtualGridCtrl::UpdateFocus() {
  bool keep = ColumnUsable(focus_.column) && CellAcceptsCursor(focus_);
  GridCell cell = focus_;
  bool shown = focusShown_;
  if (!keep) {
    ValidateFocusCell(cell, shown);
    if (cell == focus_) cell = GetCursorCell(focus_, kFirst);
  }
  MoveFocus(cell, shown, !keep);
}

// ---- geometry --------------------------------------------------------------------

bool CVirtualGridCtrl::ColumnUsable(int column) const {
  CGridColumn* c = GetColumn(column);
  return c && c->VisibleWidth() > 0;
}

int CVirtualGridCtrl::FixedWidth() const {
  int width = 0;
  for (int c = 0; c < fixed_.count; ++c) width += columns_[c]->VisibleWidth();
  return width;
}

int CVirtualGridCtrl::ScrollableWidth() const {
  int width = 0;
  for (int c = fixed_.count; c < columns_.GetCount(); ++c) width += columns_[c]->VisibleWidth();
  return width;
}

// Fixed columns stay put and the others shift left by hPos_. With one fixed column of 50, a column
// 1 of 80 and hPos_ = 30, column 2 starts at 50 + 80 - 30 = 100. The column may equal the column
// count, which gives the right end of the last column.
int CVirtualGridCtrl::ColumnLeft(int column) const {
  int x = 0;
  for (int c = 0; c < column; ++c) x += columns_[c]->VisibleWidth();
  return column >= fixed_.count ? x - hPos_ : x;
}

CRect CVirtualGridCtrl::GetHeaderRect() const {
  CRect client;
  GetClientRect(&client);
  return CRect(0, 0, client.right, showHeader_ ? header_.Height() : 0);
}

CRect CVirtualGridCtrl::GetGridRect() const {
  CRect client;
  GetClientRect(&client);
  // In a window lower than its header the top stops at the client bottom, so the height becomes
  // zero and not negative.
  client.top = std::min(GetHeaderRect().bottom, client.bottom);
  return client;
}

CRect CVirtualGridCtrl::GetFixedRect() const {
  CRect r = GetGridRect();
  r.right = std::min(r.left + FixedWidth(), r.right);
  return r;
}

// The result is not clipped: a cell scrolled out of view gets coordinates outside the grid, which
// MakeCellVisible needs to find the distance. With the grid top at 20, rows of 18 and first row
// 10, row 12 starts at 20 + 2 * 18 = 56. An unknown column gives an empty rectangle.
CRect CVirtualGridCtrl::GetCellRect(GridCell cell) const {
  if (!GetColumn(cell.column)) return CRect();
  int left = ColumnLeft(cell.column);
  int top = GetGridRect().top + (cell.row - origin_.row) * rows_.height;
  return CRect(left, top, left + columns_[cell.column]->VisibleWidth(), top + rows_.height);
}

CRect CVirtualGridCtrl::GetEditRect(GridCell cell) const { return GetCellRect(cell); }

GridCell CVirtualGridCtrl::GetCellAt(int x, int y) const {
  CRect grid = GetGridRect();
  if (y < grid.top || rows_.height <= 0) return GridCell{};
  int row = origin_.row + (y - grid.top) / rows_.height;
  if (row > LastRow()) return GridCell{};
  int fixedRight = FixedWidth();
  for (int c = 0; c < columns_.GetCount(); ++c) {
    int left = ColumnLeft(c), right = left + columns_[c]->VisibleWidth();
    // A scrolled column lying wholly under the fixed ones cannot be hit. One that is partly
    // covered needs no test, because the fixed columns come earlier in the loop and claim the
    // point first.
    if (c >= fixed_.count && right <= fixedRight) continue;
    if (x >= left && x < right) return GridCell{c, row};
  }
  return GridCell{};
}

void CVirtualGridCtrl::UpdateVisibleArea() {
  CRect grid = GetGridRect();
  int fixedRight = FixedWidth();
  origin_.column = fixed_.count;
  // Skips scrolled columns hidden entirely behind the fixed ones. With a fixed width of 50,
  // columns of 80 and hPos_ = 100, column 1 spans -50 to 30 and is skipped, while column 2 spans
  // 30 to 110 and becomes the first visible one.
  while (origin_.column < LastColumn() && ColumnLeft(origin_.column) + columns_[origin_.column]->VisibleWidth() <= fixedRight)
    ++origin_.column;
  visibleColumns_ = 0;
  for (int c = origin_.column; c < columns_.GetCount(); ++c) {
    ++visibleColumns_;
    // The column that reaches the right edge still counts, even when only part of it shows.
    if (ColumnLeft(c) + columns_[c]->VisibleWidth() >= grid.right) break;
  }
  origin_.row = GetScrollPos(SB_VERT);
  int height = grid.Height();
  // Rounds up so that a partly visible last row is painted too: a height of 100 with rows of 18
  // gives 117 / 18 = 6. The next line limits this to the rows that exist from the origin on, and
  // to zero when the origin lies past the end.
  visibleRows_ = rows_.height > 0 ? (height + rows_.height - 1) / rows_.height : 0;
  visibleRows_ = std::max(0, std::min(visibleRows_, rows_.count - origin_.row));
}

void CVirtualGridCtrl::UpdateScrollRange() {
  if (!m_hWnd) return;
  CRect grid = GetGridRect();
  SCROLLINFO v;
  v.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  // The page counts whole rows only, so it rounds down: 100 / 18 = 5. Windows limits the position
  // to nMax - nPage + 1, so 20 rows give 19 - 5 + 1 = 15, and the last page shows rows 15 to 19 in
  // full.
  v.nPage = rows_.count && rows_.height > 0 ? static_cast<UINT>(grid.Height() / rows_.height) : 0;
  v.nMax = std::max(rows_.count - 1, 0);
  // The bar is wanted as soon as one row does not fit: with a page of 5, six rows give 5 >= 5 and
  // show it, five rows give 4 >= 5 and do not.
  ShowScrollBar(SB_VERT, rows_.count - 1 >= static_cast<int>(v.nPage) && rows_.count > 0);
  SetScrollInfo(SB_VERT, &v, TRUE);
  SCROLLINFO h;
  h.fMask = SIF_RANGE | SIF_PAGE;
  h.nMax = ScrollableWidth();
  h.nPage = static_cast<UINT>(std::max<LONG>(0, grid.Width() - FixedWidth()));
  SetScrollInfo(SB_HORZ, &h, TRUE);
  // Windows may have pulled the position back into the new range, so hPos_ is read again and not
  // kept from before.
  hPos_ = GetScrollPos(SB_HORZ);
}

// Turns origin_ back into bar positions. The vertical bar counts rows, the horizontal one pixels,
// so the widths of the scrollable columns left of the origin are added up.
void CVirtualGridCtrl::UpdateScrollPos() {
  SetScrollPos(SB_VERT, origin_.row);
  int before = 0;
  for (int c = fixed_.count; c < origin_.column; ++c) before += columns_[c]->VisibleWidth();
  SetScrollPos(SB_HORZ, before);
}

// ---- notifications ---------------------------------------------------------------

void CVirtualGridCtrl::Notify(int code, GridCell cell) {
  record_.column = cell.column;
  record_.row = cell.row;
  NotifyParent(&record_.hdr, code);
}

// Hidden columns and rows outside the data are refused without asking. For the rest the default is
// yes in a scrollable column with acceptCursor set, and the parent may overrule it either way. The
// scans call this for each cell they try, so the parent's handler should be quick.
bool CVirtualGridCtrl::CellAcceptsCursor(GridCell cell) {
  if (!ColumnUsable(cell.column) || cell.row < 0 || cell.row > LastRow()) return false;
  record_.accept = cell.column >= fixed_.count && columns_[cell.column]->acceptCursor;
  Notify(GRID_CELLACCEPTSCURSOR, cell);
  return record_.accept != 0;
}

bool CVirtualGridCtrl::CanEditText(GridCell cell) {
  if (!GetColumn(cell.column) || cell.row < 0) return false;
  // The read-only state of the grid, the fixed part or the column is only the proposed answer;
  // what the parent leaves in the record decides.
  record_.readOnly = readOnly_ || cell.column < fixed_.count || columns_[cell.column]->readOnly;
  Notify(GRID_ISCELLREADONLY, cell);
  return record_.readOnly == 0;
}

CString CVirtualGridCtrl::GetEditText(GridCell cell) {
  record_.mask = GRID_MASK_TEXT;
  // Emptied first, so a parent that does not answer yields an empty text and not that of the cell
  // asked about before.
  record_.text.Empty();
  Notify(GRID_GETCELLTEXT, cell);
  return record_.text;
}

int CVirtualGridCtrl::GetEditStyle(GridCell cell) {
  if (!GetColumn(cell.column)) return 0;
  record_.editStyle = columns_[cell.column]->editStyle;
  Notify(GRID_GETEDITSTYLE, cell);
  return record_.editStyle;
}

std::vector<CString> CVirtualGridCtrl::GetEditList(GridCell cell) {
  CGridColumn* column = GetColumn(cell.column);
  record_.pickList = column ? column->pickList : std::vector<CString>();
  Notify(GRID_GETEDITLIST, cell);
  return record_.pickList;
}

POINT CVirtualGridCtrl::GetCellTextIndent(GridCell cell) {
  record_.indent = POINT{textLeft_, textTop_};
  Notify(GRID_GETCELLTEXTINDENT, cell);
  return record_.indent;
}

// ---- painting --------------------------------------------------------------------

void CVirtualGridCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect box;
  dc.GetClipBox(&box);
  if (box.IsRectEmpty()) return;
  // Through an off-screen bitmap as large as the area to repaint, so nothing flickers.
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, box.Width(), box.Height());
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  // Shifts the bitmap so that Paint can keep using client coordinates: for a box starting at (30,
  // 40), the client point (30, 40) lands on bitmap pixel (0, 0).
  memory.SetViewportOrg(-box.left, -box.top);
  memory.FillSolidRect(box, GetSysColor(COLOR_WINDOW));
  Paint(&memory);
  dc.BitBlt(box.left, box.top, box.Width(), box.Height(), &memory, box.left, box.top, SRCCOPY);
  memory.DeleteDC();
  // The marker line of a column resize under way, over everything else.
  if (resize_.active) dc.PatBlt(resize_.right, resize_.lineTop, 1, resize_.lineBottom - resize_.lineTop, DSTINVERT);
}

// The header, the fixed columns and the editor are each cut out of the clip region as soon as they
// are dealt with. Scrolled cells and grid lines can reach under them, and would paint over them if
// the order changed or an exclusion were dropped.
void CVirtualGridCtrl::Paint(CDC* dc) {
  if (updateLock_ > 0) return;
  dc->SelectObject(&font_);
  CRect headerRect = GetHeaderRect();
  if (showHeader_ && dc->RectVisible(&headerRect)) {
    CRect fixedPart = headerRect;
    fixedPart.right = std::min(fixedPart.left + FixedWidth(), fixedPart.right);
    PaintHeader(dc, true);
    dc->ExcludeClipRect(fixedPart);
    PaintHeader(dc, false);
    dc->ExcludeClipRect(headerRect);
  }
  PaintFreeArea(dc);
  CRect fixedRect = GetFixedRect();
  if (fixed_.count > 0 && dc->RectVisible(&fixedRect)) {
    PaintFixed(dc);
    if (gridLines_) PaintFixedGridLines(dc);
    dc->ExcludeClipRect(fixedRect);
  }
  if (visibleColumns_ > 0 && visibleRows_ > 0) {
    if (editing_ && edit_) {
      CRect editRect;
      edit_->GetWindowRect(&editRect);
      ScreenToClient(&editRect);
      dc->ExcludeClipRect(editRect);
    }
    PaintCells(dc);
    if (!editing_) PaintFocus(dc);
  }
  if (gridLines_) PaintGridLines(dc);
}

// Section bounds are stored unscrolled, and those over scrollable columns are shifted here.
// Painting, hit tests and title tips all take the rectangle from this method, so they agree on
// where a section is.
CRect CVirtualGridCtrl::SectionRect(const GridHeaderSection* section) const {
  CRect r = section->bounds;
  if (section->column >= fixed_.count) r.OffsetRect(-hPos_, 0);
  return r;
}

void CVirtualGridCtrl::PaintSections(CDC* dc, GridSectionList& list, bool fixedPart) {
  for (int i = 0; i < list.GetCount(); ++i) {
    GridHeaderSection* s = list.GetAt(i);
    bool overFixed = s->column < fixed_.count;
    CRect r = SectionRect(s);
    if (overFixed == fixedPart && r.Width() > 0 && dc->RectVisible(&r)) PaintHeaderSection(dc, s, r);
    // Subsections are visited even when the section itself was not drawn, since each is matched
    // against the fixed or scrolled part by its own column.
    PaintSections(dc, s->Sections(), fixedPart);
  }
}

void CVirtualGridCtrl::PaintHeader(CDC* dc, bool fixedPart) {
  dc->SelectObject(&font_);
  PaintSections(dc, header_.GetSections(), fixedPart);
  if (fixedPart) return;
  CRect rest = GetHeaderRect();
  rest.left = ColumnLeft(columns_.GetCount());
  // When every column is fixed, ColumnLeft has still taken hPos_ off the right end, although
  // nothing scrolls there, so it is added back.
  if (columns_.GetCount() <= fixed_.count) rest.left += hPos_;
  if (!rest.IsRectEmpty()) dc->FillSolidRect(rest, GetSysColor(COLOR_BTNFACE));
}

namespace virtual_grid_ctrl {

// A caption's word hyphenated for a narrow column ("разме- щено") is drawn whole where
// the whole word fits the width: the hyphen stands only where the word has to break.
CString JoinFittingHyphens(const CDC& dc, CString caption, int width) {
  // The dc must already have the caption's font selected, as the widths are measured with it. A
  // hyphen at the very start has no word part before it and ends the search.
  for (int at = caption.Find("- "); at > 0; at = caption.Find("- ", at + 1)) {
    const CString before = caption.Left(at), after = caption.Mid(at + 2);
    const int start = before.ReverseFind(' ') + 1;
    const int end = after.Find(' ');
    // Puts the two halves together without hyphen and space. For "Net pay- ment due" the match is
    // at 7, before is "Net pay", after is "ment due", start and end are both 4, and the word is
    // "payment". With no space before the word, ReverseFind gives -1 and start becomes 0.
    const CString word = before.Mid(start) + (end < 0 ? after : after.Left(end));
    if (dc.GetTextExtent(word).cx <= width) caption = before + after;
  }
  return caption;
}

}  // namespace virtual_grid_ctrl

void CVirtualGridCtrl::PaintHeaderSection(CDC* dc, GridHeaderSection* section, const CRect& rect) {
  dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
  UINT format = DT_NOPREFIX | (section->alignment == 1 ? DT_RIGHT : section->alignment == 2 ? DT_CENTER : DT_LEFT);
  if (section->wordWrap) format |= DT_WORDBREAK;
  else format |= DT_SINGLELINE;
  CRect text(rect.left + 2, rect.top, rect.right - 2, rect.bottom - 1);
  const CString caption = section->wordWrap ? virtual_grid_ctrl::JoinFittingHyphens(*dc, section->caption, text.Width()) : section->caption;
  // DT_CALCRECT only measures. The caption is then centred vertically by hand, because DT_VCENTER
  // works for single lines only: a text 13 high in a box of 17 starts 2 pixels down. The height is
  // capped at the box, so a taller caption starts at the top and loses its lower lines.
  CRect measure(text.left, 0, text.right, 0);
  dc->DrawText(caption, &measure, format | DT_CALCRECT);
  int height = std::min<int>(measure.Height(), text.Height());
  text.top += (text.Height() - height) / 2;
  text.bottom = text.top + height;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc->DrawText(caption, &text, format);
  // Engraved right and bottom edges.
  dc->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), GetSysColor(COLOR_BTNSHADOW));
  dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), GetSysColor(COLOR_BTNHIGHLIGHT));
  dc->FillSolidRect(rect.left, rect.bottom - 2, rect.Width() - 1, 1, GetSysColor(COLOR_BTNSHADOW));
  dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CVirtualGridCtrl::PaintFreeArea(CDC* dc) {
  CRect grid = GetGridRect();
  CRect right = grid;
  // Scrolling can carry the end of the last column under the fixed ones, so the fill starts no
  // further left than the fixed part's right edge.
  right.left = std::max<LONG>(ColumnLeft(columns_.GetCount()), FixedWidth());
  if (!right.IsRectEmpty()) dc->FillSolidRect(right, GetSysColor(COLOR_WINDOW));
  CRect below = grid;
  // The empty area starts after the last row: with 10 rows, first row 7 and a height of 18, that
  // is 3 * 18 = 54 pixels below the grid top. An origin past the last row would give a point above
  // the grid, hence the limit below.
  below.top = grid.top + (rows_.count - origin_.row) * rows_.height;
  below.right = right.left;
  if (below.top < grid.top) below.top = grid.top;
  if (below.IsRectEmpty()) return;
  CRect belowFixed = below;
  belowFixed.right = std::min<LONG>(FixedWidth(), below.right);
  dc->FillSolidRect(below, GetSysColor(COLOR_WINDOW));
  if (!belowFixed.IsRectEmpty()) dc->FillSolidRect(belowFixed, GetSysColor(COLOR_BTNFACE));
}

// Covers the one-pixel line at the current resize_.right. A move therefore needs two calls, one
// before the value changes to wipe the old line and one after it to draw the new one.
void CVirtualGridCtrl::InvalidateResizeLine() {
  CRect line(resize_.right, resize_.lineTop, resize_.right + 1, resize_.lineBottom);
  InvalidateRect(&line, FALSE);
}

void CVirtualGridCtrl::PaintFixed(CDC* dc) {
  for (int r = origin_.row; r < origin_.row + visibleRows_; ++r) {
    for (int c = 0; c < fixed_.count; ++c) {
      CRect rect = GetCellRect(GridCell{c, r});
      if (rect.Width() > 0 && dc->RectVisible(&rect)) DrawCell(dc, GridCell{c, r}, rect);
    }
  }
}

void CVirtualGridCtrl::PaintFixedGridLines(CDC* dc) {
  CRect fixed = GetFixedRect();
  // The edges end with the last visible row, so they do not run on into the empty area below the
  // data.
  int bottom = std::min<int>(fixed.bottom, fixed.top + visibleRows_ * rows_.height);
  for (int c = 0; c < fixed_.count; ++c) {
    int right = ColumnLeft(c) + columns_[c]->VisibleWidth();
    dc->FillSolidRect(right - 2, fixed.top, 1, bottom - fixed.top, GetSysColor(COLOR_BTNSHADOW));
    dc->FillSolidRect(right - 1, fixed.top, 1, bottom - fixed.top, GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  for (int r = 0; r < visibleRows_; ++r) {
    int y = fixed.top + (r + 1) * rows_.height;
    dc->FillSolidRect(fixed.left, y - 2, fixed.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
    dc->FillSolidRect(fixed.left, y - 1, fixed.Width(), 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  }
}

void CVirtualGridCtrl::PaintCells(CDC* dc) {
  for (int r = origin_.row; r < origin_.row + visibleRows_; ++r) {
    for (int c = origin_.column; c < origin_.column + visibleColumns_; ++c) {
      CRect rect = GetCellRect(GridCell{c, r});
      if (rect.Width() > 0 && dc->RectVisible(&rect)) DrawCell(dc, GridCell{c, r}, rect);
    }
  }
}

// DrawFocusRect works by XOR, so a second call on the same rectangle would erase it; it runs once
// per paint, over cells just drawn. The rectangle leaves out the grid lines and the part that lies
// under the fixed columns.
void CVirtualGridCtrl::PaintFocus(CDC* dc) {
  if (visibleRows_ <= 0 || !focusShown_ || !IsFocusedGrid()) return;
  CRect r = GetCellRect(focus_);
  if (gridLines_ && (lineStyle_ & GRID_LINES_VERT)) r.right -= lineWidth_;
  if (gridLines_ && (lineStyle_ & GRID_LINES_HORZ)) r.bottom -= lineWidth_;
  r.left = std::max<LONG>(r.left, FixedWidth());
  if (r.IsRectEmpty()) return;
  dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
  dc->DrawFocusRect(&r);
}

void CVirtualGridCtrl::PaintGridLines(CDC* dc) {
  CRect grid = GetGridRect();
  int fixedRight = FixedWidth();
  int bottom = std::min<int>(grid.bottom, grid.top + visibleRows_ * rows_.height);
  int right = std::min<int>(grid.right, ColumnLeft(columns_.GetCount()));
  dc->SelectObject(&linePen_);
  if (lineStyle_ & GRID_LINES_VERT) {
    for (int c = origin_.column; c < origin_.column + visibleColumns_; ++c) {
      int x = ColumnLeft(c) + columns_[c]->VisibleWidth() - 1;
      // A line whose column ends under the fixed part is left out, and so is that of a hidden
      // column, which would fall on its left neighbour's line.
      if (x < fixedRight || columns_[c]->VisibleWidth() == 0) continue;
      dc->MoveTo(x, grid.top);
      dc->LineTo(x, bottom);
    }
  }
  if (lineStyle_ & GRID_LINES_HORZ) {
    for (int r = 1; r <= visibleRows_; ++r) {
      // The line takes the last pixel of its row: with the grid top at 20 and rows of 18, the
      // first is at 20 + 18 - 1 = 37. DefaultDrawCell shortens its fill by lineWidth_ to leave
      // room for it.
      int y = grid.top + r * rows_.height - 1;
      dc->MoveTo(fixedRight, y);
      dc->LineTo(right, y);
    }
  }
}

// The standard drawing follows only if the parent leaves defaultDrawing at 1. The colours are
// reset at the end, so one cell's choice does not carry over to the next.
void CVirtualGridCtrl::DrawCell(CDC* dc, GridCell cell, const CRect& rect) {
  GetCellColors(cell, dc);
  record_.defaultDrawing = 1;
  record_.cellRect = rect;
  Notify(GRID_DRAWCELL, cell);
  if (record_.defaultDrawing == 1) DefaultDrawCell(dc, cell, rect);
  dc->SetBkColor(GetSysColor(COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
}

void CVirtualGridCtrl::GetCellColors(GridCell cell, CDC* dc) {
  dc->SelectObject(&font_);
  if (cell.column < fixed_.count) {
    dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  } else {
    dc->SetBkColor(GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // The focus cell is highlighted only outside an edit. While the keyboard is elsewhere it gets
    // the button colour as background and keeps its normal text colour, so the place remains
    // visible.
    if (IsWindowEnabled() && !editing_ && focusShown_ && cell == focus_) {
      if (IsFocusedGrid()) {
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
      }
    }
  }
  // The parent is not asked for the colours of the focus cell, so its choice cannot hide the
  // highlight. For other cells it gets the dc in the record for the length of the call only.
  if (cell == focus_) return;
  record_.mask = GRID_MASK_COLORS;
  record_.dc = dc;
  Notify(GRID_GETCELLTEXT, cell);
  record_.dc = nullptr;
}

void CVirtualGridCtrl::DefaultDrawCell(CDC* dc, GridCell cell, CRect rect) {
  if (gridLines_ && (lineStyle_ & GRID_LINES_VERT)) rect.right -= lineWidth_;
  if (gridLines_ && (lineStyle_ & GRID_LINES_HORZ)) rect.bottom -= lineWidth_;
  // Set again, because the GRID_DRAWCELL notification came in between and may have led to other
  // colours.
  GetCellColors(cell, dc);
  if (editing_ && cell == editCell_) return;
  if (rect.Width() <= 0) return;
  POINT indent = GetCellTextIndent(cell);
  CString text = GetEditText(cell);
  // The fill colour is read back from the dc, where GetCellColors or the parent has put it.
  dc->FillSolidRect(rect, dc->GetBkColor());
  CGridColumn* column = columns_[cell.column];
  DrawCellText(dc, rect, indent.x, indent.y, column->alignment, column->multiLine, column->wordWrap, text);
}

void CVirtualGridCtrl::DrawCellText(CDC* dc, const CRect& rect, int left, int top, int alignment, bool multiLine,
                                    bool wordWrap, const CString& text) {
  CRect r(rect.left + left, rect.top + top, rect.right - textRight_, rect.bottom);
  UINT format = DT_NOPREFIX | (alignment == 1 ? DT_RIGHT : alignment == 2 ? DT_CENTER : DT_LEFT);
  if (wordWrap) format |= DT_WORDBREAK;
  else if (!multiLine) format |= DT_SINGLELINE | (alignment == 0 ? UINT{DT_END_ELLIPSIS} : 0u);
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &r, format);
}

// ---- focus -----------------------------------------------------------------------

bool CVirtualGridCtrl::IsFocusedGrid() const {
  CWnd* focus = GetFocus();
  return focus == this || (edit_ && focus == edit_.get());
}

void CVirtualGridCtrl::InvalidateFocus() {
  CRect r = GetCellRect(focus_);
  InvalidateRect(&r, FALSE);
}

// Both ends are included and the direction follows from their order: from 4 to 2 tries 4, 3 and 2.
// The first cell that accepts the cursor wins, and GridCell{} reports that none did. ScanColumn
// works the same way along rows.
GridCell CVirtualGridCtrl::ScanRow(int row, int from, int to) {
  int step = from <= to ? 1 : -1;
  for (int c = from; c != to + step; c += step)
    if (CellAcceptsCursor(GridCell{c, row})) return GridCell{c, row};
  return GridCell{};
}

GridCell CVirtualGridCtrl::ScanColumn(int column, int from, int to) {
  int step = from <= to ? 1 : -1;
  for (int r = from; r != to + step; r += step)
    if (CellAcceptsCursor(GridCell{column, r})) return GridCell{column, r};
  return GridCell{};
}

// Works out a target without moving the focus. When nothing accepts the cursor, the plain moves
// return the cell they started from, while kFirst, kNext, kPrevious and kValidate return focus_;
// callers compare with it to notice that the search failed.
GridCell CVirtualGridCtrl::GetCursorCell(GridCell cell, int kind) {
  GridCell found;
  // A page is one row less than the visible rows, so one row of the old view stays on screen: 6
  // visible rows move by 5.
  int page = std::max(visibleRows_ - 1, 1);
  switch (kind) {
    case kLeft: found = ScanRow(cell.row, std::max(cell.column - 1, FirstScrollable()), FirstScrollable()); break;
    case kRight: found = ScanRow(cell.row, std::min(cell.column + 1, LastColumn()), LastColumn()); break;
    case kUp: found = ScanColumn(cell.column, std::max(cell.row - 1, 0), 0); break;
    case kDown: found = ScanColumn(cell.column, std::min(cell.row + 1, LastRow()), LastRow()); break;
    case kPageUp: found = ScanColumn(cell.column, std::max(cell.row - page, 0), 0); break;
    case kPageDown: found = ScanColumn(cell.column, std::min(cell.row + page, LastRow()), LastRow()); break;
    case kHome: found = ScanRow(cell.row, FirstScrollable(), LastColumn()); break;
    case kEnd: found = ScanRow(cell.row, LastColumn(), FirstScrollable()); break;
    case kTop:
      // Columns are tried from the left, each from row 0 down to the current row, so the result is
      // the topmost usable cell of the first column that has one.
      for (int c = FirstScrollable(); c <= cell.column && found.column < 0; ++c) found = ScanColumn(c, 0, cell.row);
      break;
    case kBottom:
      for (int c = LastColumn(); c >= cell.column && found.column < 0; --c) found = ScanColumn(c, LastRow(), cell.row);
      break;
    case kFirst:
      for (int r = 0; r <= LastRow() && found.column < 0; ++r) found = ScanRow(r, FirstScrollable(), LastColumn());
      return found.column < 0 ? focus_ : found;
    case kNext:
      // In the last column this step is skipped: ScanRow would get a start beyond its end and run
      // backwards. The rows below are then searched from their first scrollable column.
      if (cell.column < LastColumn()) found = ScanRow(cell.row, cell.column + 1, LastColumn());
      for (int r = cell.row + 1; r <= LastRow() && found.column < 0; ++r) found = ScanRow(r, FirstScrollable(), LastColumn());
      return found.column < 0 ? focus_ : found;
    case kPrevious:
      if (cell.column > FirstScrollable()) found = ScanRow(cell.row, cell.column - 1, FirstScrollable());
      for (int r = cell.row - 1; r >= 0 && found.column < 0; --r) found = ScanRow(r, LastColumn(), FirstScrollable());
      return found.column < 0 ? focus_ : found;
    // Looks for the usable cell nearest to the wanted one on the way back to the focus: first
    // along the wanted row towards the focus column, then along the wanted column towards the
    // focus row.
    case kValidate: {
      if (CellAcceptsCursor(cell)) return cell;
      if (cell.column < focus_.column) found = ScanRow(cell.row, std::max(cell.column, FirstScrollable()), focus_.column);
      else if (cell.column > focus_.column) found = ScanRow(cell.row, std::min(cell.column, LastColumn()), focus_.column);
      if (found.column < 0 && cell.row < focus_.row) found = ScanColumn(cell.column, std::max(cell.row, 0), focus_.row);
      else if (found.column < 0 && cell.row > focus_.row) found = ScanColumn(cell.column, std::min(cell.row, LastRow()), focus_.row);
      return found.column < 0 ? focus_ : found;
    }
    default: break;
  }
  return found.column < 0 ? cell : found;
}

// Changes both arguments in place. The column is brought into the scrollable range, the cell is
// replaced by one that accepts the cursor or by focus_, and the focus cannot be shown in a grid
// without rows or columns.
void CVirtualGridCtrl::ValidateFocusCell(GridCell& cell, bool& shown) {
  shown = shown && rows_.count > 0 && columns_.GetCount() > 0;
  cell.column = std::max(cell.column, FirstScrollable());
  cell.column = std::max(cell.column, 0);
  cell.column = std::min(cell.column, LastColumn());
  cell = GetCursorCell(cell, kValidate);
}

// The target is validated first, so callers may pass a cell that does not accept the cursor. An
// open edit is applied and closed while focus_ still names the old cell, since HideEdit reports
// that cell to the parent. The old cell is invalidated before focus_ changes and the new one after
// any scrolling, as both rectangles are computed from the current state.
void CVirtualGridCtrl::MoveFocus(GridCell cell, bool shown, bool scroll) {
  int rowBefore = focus_.row;
  ValidateFocusCell(cell, shown);
  if (cell == focus_ && shown == focusShown_) {
    if (scroll) MakeCellVisible(cell);
    return;
  }
  if (!(cell == focus_)) {
    titleTip_.Hide();
    if (editing_) {
      ApplyEdit();
      HideEdit();
    }
    InvalidateFocus();
    focus_ = cell;
    focusShown_ = shown;
    if (scroll) MakeCellVisible(cell);
    InvalidateFocus();
  } else if (editing_) {
    edit_->Invalidate();
  } else {
    InvalidateFocus();
    focusShown_ = shown;
    if (scroll) MakeCellVisible(cell);
    InvalidateFocus();
  }
  // The parent hears of a new row only; moving between columns of the same row sends nothing.
  if (focus_.row != rowBefore) Notify(GRID_FOCUSCELLCHANGED, focus_);
}

void CVirtualGridCtrl::MakeCellVisible(GridCell cell) {
  if (!GetColumn(cell.column) || !m_hWnd) return;
  CRect grid = GetGridRect();
  CRect r = GetCellRect(cell);
  CRect area(FixedWidth(), grid.top, grid.right, grid.bottom);
  if (cell.column >= fixed_.count) {
    int dx = 0;
    // dx is how far the picture has to move. With an area from 50 to 250 and a cell from 230 to
    // 310 it is 250 - 310 = -60, so hPos_ grows by 60. A cell wider than the area is aligned by
    // its left edge.
    if (r.Width() > area.Width() || r.left < area.left) dx = area.left - r.left;
    else if (r.right > area.right) dx = area.right - r.right;
    if (dx) {
      SetScrollPos(SB_HORZ, hPos_ - dx);
      // Read back because Windows limits the position to the range, so it can differ from the one
      // asked for.
      hPos_ = GetScrollPos(SB_HORZ);
      UpdateVisibleArea();
      Invalidate();
    }
  }
  if (rows_.height <= 0) return;
  int d = 0;
  if (r.Height() > area.Height() || r.top < area.top) d = area.top - r.top;
  else if (r.bottom > area.bottom) d = area.bottom - r.bottom;
  int n = d / rows_.height;
  // Scrolling goes by whole rows, so a remainder costs one row more. With rows of 18 and a cell 11
  // pixels below the area, d = -11 gives n = 0, the remainder makes it -1, and the grid scrolls
  // down one row. With a single visible row this rounding is left out.
  if (visibleRows_ > 1 && d % rows_.height != 0) n += d > 0 ? 1 : -1;
  if (n) ScrollRows(-n);
}

void CVirtualGridCtrl::ScrollRows(int delta) {
  // The new position need not be checked here: Windows limits it to the range, and
  // UpdateVisibleArea reads the result back into origin_.row. The editor is a window of its own
  // and has to be moved separately.
  SetScrollPos(SB_VERT, origin_.row + delta);
  UpdateVisibleArea();
  Invalidate();
  if (editing_ && edit_) edit_->UpdateBounds(false);
}

void CVirtualGridCtrl::TakeFocus() {
  // Leaves the focus alone if the editor already has it, since taking it away would set off the
  // focus messages that end an edit.
  if (GetFocus() != this && !(edit_ && GetFocus() == edit_.get())) SetFocus();
  if (editing_ && edit_) edit_->SetFocus();
}

// ---- editing ---------------------------------------------------------------------

bool CVirtualGridCtrl::CanShowEdit() {
  CWnd* focus = GetFocus();
  // The grid need not have the keyboard itself: it is enough that its top-level window is the
  // active one.
  bool focused = focus == this || (edit_ && focus == edit_.get()) || GetActiveWindow() == GetTopLevelParent();
  return columns_.GetCount() > fixed_.count && rows_.count > 0 && allowEdit_ && focused;
}

void CVirtualGridCtrl::SetEditMode(BOOL on) {
  titleTip_.Hide();
  if (on) {
    if (allowEdit_ && m_hWnd && IsWindowEnabled() && IsWindowVisible()) ShowEdit();
  } else if (editing_ && !applying_) {
    ApplyEdit();
    HideEdit();
  }
}

// Closes the editor without ApplyEdit, so the typed text is not offered to the parent.
void CVirtualGridCtrl::CancelEdit() {
  titleTip_.Hide();
  if (editing_ && !applying_) HideEdit();
}

// Prepares the editor for the focus cell, creating it on first use and reusing it later. It is
// shown only if activate is set or it was open before.
void CVirtualGridCtrl::UpdateEdit(bool activate) {
  if (!m_hWnd) return;
  if (!CanShowEdit()) {
    HideEdit();
    return;
  }
  // Has to be read before HideEdit, which clears editing_; otherwise an open editor would not come
  // back on its new cell.
  bool wasShown = editing_;
  if (!edit_ || !(editCell_ == focus_) || !editing_) {
    HideEdit();
    if (!edit_) edit_ = std::make_unique<CGridEdit>(this);
    if (!edit_->m_hWnd) edit_->CreateOn(GetCellRect(focus_));
    // Set after HideEdit, which resets it to no cell, and before GetEditStyle below, which asks
    // the parent about this cell.
    editCell_ = focus_;
    edit_->FillContents();
    edit_->UpdateStyle(readOnly_ ? GRID_EDIT_PLAIN : GetEditStyle(editCell_));
  }
  if (activate || wasShown) {
    titleTip_.Hide();
    bool hadFocus = GetFocus() == this;
    editing_ = true;
    focusShown_ = true;
    edit_->Show(hadFocus);
  }
}

void CVirtualGridCtrl::ApplyEdit() {
  // applying_ blocks a second pass when the parent's handler leads back here. The parent's own
  // answer on read-only is asked for last, once the cheaper tests have passed.
  if (applying_ || readOnly_ || !edit_ || !edit_->m_hWnd || !CanEditText(editCell_)) return;
  CString text;
  edit_->GetWindowText(text);
  // The text travels both ways: the parent may change it in the record, for example to tidy a
  // number, and the accepted form is written back to the editor. A parent refuses a text by
  // throwing from its handler, so applying_ is cleared on both paths; if it stayed set, no later
  // edit could be applied or closed by SetEditMode.
  record_.text = text;
  try {
    applying_ = true;
    Notify(GRID_SETEDITTEXT, editCell_);
    applying_ = false;
    edit_->SetWindowText(record_.text);
  } catch (...) {
    applying_ = false;
    // The parent refused the text: the cell stays in view with its editor.
    MakeCellVisible(focus_);
    if (editing_) edit_->SetFocus();
  }
}

void CVirtualGridCtrl::HideEdit() {
  if (!edit_ || !edit_->m_hWnd) return;
  // Cleared even if the editor is not visible, so the next UpdateEdit fills it afresh.
  editCell_ = GridCell{};
  if (!edit_->IsWindowVisible() && !editing_) return;
  // Has to be read before hiding, as a window that is hidden can lose the focus.
  bool hadFocus = GetFocus() == edit_.get();
  edit_->Hide();
  // Cleared before the notification and before SetFocus, so the parent and the WM_SETFOCUS branch
  // both find the grid out of edit mode.
  editing_ = false;
  Notify(GRID_EDITCLOSEUP, focus_);
  if (hadFocus && m_hWnd) SetFocus();
  InvalidateGrid();
}

// ---- input -----------------------------------------------------------------------

void CVirtualGridCtrl::OnKeyDown(UINT key) {
  if (key == VK_F2 && allowEdit_) {
    SetEditMode(TRUE);
    if (editing_) return;
  }
  // GetKeyState sets the high bit for a key that is held down, which makes the value negative.
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  // Tab is the grid's whatever its key options: it must never keep the keyboard.
  if (key == VK_TAB) {
    TabFrom(shift, ctrl);
    return;
  }
  if (!(keyOptions_ & GRID_KEYS_CURSOR)) return;
  int kind = -1;
  switch (key) {
    case VK_PRIOR: kind = kPageUp; break;
    case VK_NEXT: kind = kPageDown; break;
    case VK_HOME: kind = ctrl ? kTop : kHome; break;
    case VK_END: kind = ctrl ? kBottom : kEnd; break;
    case VK_LEFT: kind = kLeft; break;
    case VK_RIGHT: kind = kRight; break;
    case VK_UP: kind = kUp; break;
    case VK_DOWN: kind = kDown; break;
    default: break;
  }
  if (kind >= 0) MoveFocus(GetCursorCell(focus_, kind), true, true);
}

// An unchanged cell means that no usable cell is left in that direction, and then the focus leaves
// the grid. With Ctrl held, or without GRID_KEYS_TAB, it leaves at once.
void CVirtualGridCtrl::TabFrom(bool previous, bool out) {
  if (!out && (keyOptions_ & GRID_KEYS_TAB)) {
    GridCell cell = GetCursorCell(focus_, previous ? kPrevious : kNext);
    if (!(cell == focus_)) {
      MoveFocus(cell, true, true);
      return;
    }
  }
  PassFocusOn(previous);
}

void CVirtualGridCtrl::OnChar(UINT ch) {
  // Codes below 0x20 are control characters such as Enter, Escape and Backspace, which must not
  // open the editor.
  if (allowEdit_ && ch >= 0x20 && ch <= 0xFF) {
    SetEditMode(TRUE);
    // The character that opened the editor is passed on, so the first letter typed is not lost. It
    // is posted and so arrives after the current message has been dealt with.
    if (editing_) edit_->PostMessage(WM_CHAR, ch, 0);
    return;
  }
  Default();
}

void CVirtualGridCtrl::OnLButtonDown(CPoint point, bool doubleClick) {
  titleTip_.Hide();
  TakeFocus();
  // Handlers that run during the focus change may send the focus elsewhere; the click is then
  // dropped.
  if (!IsFocusedGrid()) {
    ReleaseCapture();
    return;
  }
  CRect header = GetHeaderRect();
  if (showHeader_ && header.PtInRect(point)) {
    // Borders are tested before sections, because the zone for grabbing a border lies inside the
    // sections on both sides and would otherwise count as a header click.
    if (GridHeaderSection* border = ResizeSectionAt(header_.GetSections(), point)) {
      if (doubleClick) AutoSizeColumn(border);
      else StartColResize(border, point);
      return;
    }
    if (doubleClick) return;
    if (GridHeaderSection* section = SectionAt(header_.GetSections(), point)) {
      record_.section = section;
      Notify(GRID_HEADERCLICK, focus_);
      record_.section = nullptr;
    }
    return;
  }
  if ((keyOptions_ & GRID_KEYS_MOUSE) && GetGridRect().PtInRect(point)) {
    GridCell cell = GetCellAt(point.x, point.y);
    if (cell.column < 0) {
      SetEditMode(FALSE);
      // A click on the empty area applies the edit and stops showing the focus, but focus_ keeps
      // its cell.
      MoveFocus(focus_, false, false);
    } else {
      // A double click opens the editor only on the cell that already had the focus.
      bool onFocus = cell == focus_;
      // onFocus has to be taken before this call, which normally makes the clicked cell the focus
      // cell.
      MoveFocus(cell, true, true);
      if (doubleClick && onFocus && allowEdit_) {
        SetEditMode(TRUE);
        if (editing_) return;
      }
    }
  }
  Default();
}

GridHeaderSection* CVirtualGridCtrl::SectionAt(GridSectionList& list, CPoint point) {
  for (int i = 0; i < list.GetCount(); ++i) {
    GridHeaderSection* s = list.GetAt(i);
    // Subsections are asked first, so the deepest section under the point is the one returned.
    if (GridHeaderSection* child = SectionAt(s->Sections(), point)) return child;
    if (SectionRect(s).PtInRect(point)) return s;
  }
  return nullptr;
}

GridHeaderSection* CVirtualGridCtrl::ResizeSectionAt(GridSectionList& list, CPoint point) {
  for (int i = list.GetCount() - 1; i >= 0; --i) {
    GridHeaderSection* s = list.GetAt(i);
    if (GridHeaderSection* child = ResizeSectionAt(s->Sections(), point)) return child;
    CRect r = SectionRect(s);
    if (!s->IsVisible() || r.Width() <= 0 || !GetColumn(s->column) || columns_[s->column]->fixedSize) continue;
    int width = r.Width();
    // Beyond the last column 20 is used as the width, which gives the full 5 pixels of reach to
    // the right.
    int next = s->column + 1 < columns_.GetCount() ? columns_[s->column + 1]->VisibleWidth() : 20;
    // The grab zone goes a pixels into the section and b pixels past its edge, and shrinks for
    // narrow columns so that they can still be clicked. A width of 60 next to one of 15 gives 7
    // pixels inside and 3 beyond.
    int a = width < 10 ? 1 : width < 20 ? 3 : 7;
    int b = next < 10 ? 1 : next < 20 ? 3 : 5;
    if (point.x >= r.right - a && point.x < r.right + b && point.y >= r.top && point.y < r.bottom) return s;
  }
  return nullptr;
}

void CVirtualGridCtrl::StartColResize(GridHeaderSection* section, CPoint point) {
  CGridColumn* column = columns_[section->column];
  resize_.active = true;
  resize_.section = section;
  resize_.column = section->column;
  resize_.columnRect = GetCellRect(GridCell{section->column, origin_.row});
  CRect client;
  GetClientRect(&client);
  // The marker line starts at the level of the grabbed section, so it does not cross the header
  // rows above it.
  resize_.lineTop = section->Level() * header_.SectionHeight();
  resize_.lineBottom = client.bottom;
  // Keeps the line from jumping to the pointer: with the edge at 200 and the press at 197 the
  // offset is 3, and moving to 227 puts the line at 230.
  resize_.grabOffset = resize_.columnRect.right - point.x;
  resize_.minWidth = column->minWidth;
  resize_.maxWidth = column->maxWidth;
  resize_.right = resize_.columnRect.right;
  SetCapture();
  InvalidateResizeLine();
}

// Fits the column to the widest text among the rows now in view, each with its left indent and the
// right margin. Rows scrolled out and the caption do not count. With no visible row the present
// width is kept, up to the maximum.
void CVirtualGridCtrl::AutoSizeColumn(GridHeaderSection* section) {
  CGridColumn* column = columns_[section->column];
  int width = column->width;
  if (visibleRows_ > 0) {
    CDC measure;
    measure.SelectObject(&font_);
    width = 0;
    for (int r = origin_.row; r < origin_.row + visibleRows_; ++r) {
      GridCell cell{section->column, r};
      width = std::max<int>(width, measure.GetTextExtent(GetEditText(cell)).cx + GetCellTextIndent(cell).x + textRight_);
    }
  }
  column->SetWidth(std::min(width, column->maxWidth));
}

void CVirtualGridCtrl::OnMouseMove(CPoint point) {
  // Kept for WM_SETCURSOR, which carries no coordinates.
  lastPoint_ = point;
  if (resize_.active) {
    // Limits the line to the allowed widths: a column starting at 100 with widths from 20 to 300
    // keeps it between 120 and 400. std::clamp requires that the minimum is not above the maximum.
    int right = std::clamp<int>(point.x + resize_.grabOffset, resize_.columnRect.left + resize_.minWidth,
                                resize_.columnRect.left + resize_.maxWidth);
    if (right != resize_.right) {
      InvalidateResizeLine();
      resize_.right = right;
      InvalidateResizeLine();
    }
    return;
  }
  if (tips_) ShowTitleTip(point);
}

void CVirtualGridCtrl::OnLButtonUp() {
  if (!resize_.active) {
    Default();
    return;
  }
  InvalidateResizeLine();
  // Has to come before ReleaseCapture, which sends WM_CAPTURECHANGED; that branch cancels a resize
  // still marked active. The column gets its new width only here, so a cancelled resize leaves it
  // as it was.
  resize_.active = false;
  ReleaseCapture();
  columns_[resize_.column]->SetWidth(resize_.right - resize_.columnRect.left);
}

void CVirtualGridCtrl::ShowTitleTip(CPoint point) {
  if (showHeader_ && GetHeaderRect().PtInRect(point)) {
    GridHeaderSection* section = SectionAt(header_.GetSections(), point);
    // The indent of 2 matches the left margin that PaintHeaderSection gives the caption, so the
    // tip's fit test starts from the same place.
    if (section && !section->caption.IsEmpty()) titleTip_.Show(SectionRect(section), section->caption, &font_, 2);
    return;
  }
  GridCell cell = GetCellAt(point.x, point.y);
  if (cell.column < 0 || (editing_ && cell == editCell_)) return;
  CString text = GetEditText(cell);
  if (!text.IsEmpty()) titleTip_.Show(GetCellRect(cell), text, &font_, GetCellTextIndent(cell).x);
}

void CVirtualGridCtrl::OnScroll(int bar, UINT code) {
  titleTip_.Hide();
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(bar, &info);
  // The vertical bar moves by rows, the horizontal one by pixels.
  int line = bar == SB_VERT ? 1 : lineStep_;
  int pos = info.nPos;
  switch (code) {
    case SB_LINEUP: pos = std::max(pos - line, 0); break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos = std::max(pos - pageStep_, 0); break;
    case SB_PAGEDOWN: pos += pageStep_; break;
    case SB_THUMBTRACK:
    // The scroll message itself carries only 16 bits of position, so the full value is taken from
    // nTrackPos.
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
  }
  SetScrollPos(bar, pos);
  // Steps past the end are cut off by Windows and not in the switch, so the real position is read
  // back.
  if (bar == SB_HORZ) hPos_ = GetScrollPos(SB_HORZ);
  UpdateVisibleArea();
  if (bar == SB_HORZ && (code == SB_LINEUP || code == SB_LINEDOWN)) {
    CRect scrolled;
    GetClientRect(&scrolled);
    // A single horizontal step leaves the fixed columns unchanged, so only the part to the right
    // of them is repainted.
    scrolled.left = FixedWidth();
    InvalidateRect(&scrolled, FALSE);
  } else {
    Invalidate();
  }
  if (editing_ && edit_) edit_->UpdateBounds(false);
}

LRESULT CVirtualGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    // Reports the background as erased: OnPaint fills its bitmap completely, and erasing first
    // would flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE:
      UpdateScrollRange();
      UpdateVisibleArea();
      return 0;
    // Inside a dialog, arrows and Tab would otherwise move between the controls. Characters are
    // claimed only if they can open the editor.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTTAB | (allowEdit_ ? UINT{DLGC_WANTCHARS} : 0u);
    case WM_KEYDOWN:
      titleTip_.Hide();
      OnKeyDown(static_cast<UINT>(wParam));
      return Default();
    case WM_CHAR: OnChar(static_cast<UINT>(wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(CPoint(lParam), false); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDown(CPoint(lParam), true); return 0;
    case WM_SETCURSOR: {
      bool sizing = resize_.active || (showHeader_ && GetHeaderRect().PtInRect(lastPoint_) &&
                                       ResizeSectionAt(header_.GetSections(), lastPoint_));
      SetCursor(LoadCursor(nullptr, sizing ? IDC_SIZEWE : IDC_ARROW));
      return TRUE;
    }
    case WM_MOUSEMOVE:
      OnMouseMove(CPoint(lParam));
      // Windows sends WM_SETCURSOR before the move itself, when lastPoint_ still holds the
      // previous point. Sending it again here picks the cursor for the new one.
      SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(this), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      return Default();
    case WM_LBUTTONUP: OnLButtonUp(); return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse during a resize: the marker line is wiped and the column
      // keeps its width.
      if (resize_.active) {
        InvalidateResizeLine();
        resize_.active = false;
      }
      return 0;
    case WM_RBUTTONDOWN:
    case WM_SYSKEYDOWN:
      titleTip_.Hide();
      return Default();
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_SETFOCUS:
      // The grid shows its focus as it takes the keyboard: rows that came to it while it
      // was empty (a row added, a period shown) bring a focus cell not shown yet.
      if (rows_.count && !editing_) MoveFocus(focus_, true, false);
      if (rows_.count) InvalidateFocus();
      return Default();
    case WM_KILLFOCUS: {
      auto* other = reinterpret_cast<CWnd*>(wParam);
      if (rows_.count) InvalidateFocus();
      // The focus going to the grid's own editor is part of editing and must not close it.
      if (edit_ && other != edit_.get()) HideEdit();
      return Default();
    }
    case WM_USER:
      // The editor lost the focus to another window: the edit is applied, unless the
      // focus came back to the editor before this message arrived.
      if (!(edit_ && GetFocus() == edit_.get())) SetEditMode(FALSE);
      InvalidateGrid();
      return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
