/*
 * Keeps the tree of header sections in step with the grid's columns. Leaves are numbered first,
 * because layout finds each leaf's column, and so its width, by that number; a parent's width is
 * then the sum of its children's. SynchronizeSections adds or removes leaves to match the column
 * count and lays the tree out again. Structural changes reach the grid through Changed, which the
 * synchronizing code itself does not call.
 */
#include "ui/grid_header.h"

#include <algorithm>

#include "ui/virtual_grid_ctrl.h"

namespace {

// An empty list counts as the level above it, so a tree with no sections gives -1, which Height
// raises to 0. One parent level over leaves gives 1, hence a header of two section heights.
int DeepestLevel(const GridSectionList& list, int level) {
  int deepest = list.GetCount() ? level : level - 1;
  for (int i = 0; i < list.GetCount(); ++i)
    deepest = std::max(deepest, DeepestLevel(list.GetAt(i)->Sections(), level + 1));
  return deepest;
}

// Numbers the leaves from left to right and gives each parent its last leaf's column.
void NumberLeaves(GridSectionList& list, int& next) {
  for (int i = 0; i < list.GetCount(); ++i) {
    GridHeaderSection* s = list.GetAt(i);
    if (s->IsLeaf()) {
      s->column = next++;
    } else {
      // Children take their numbers first, so next - 1 is the last of them: after two leaves, a
      // parent of two has children 2 and 3 and itself gets 3.
      NumberLeaves(s->Sections(), next);
      s->column = next - 1;
    }
  }
}

// Widths from the columns, then the bounds from the left edge; returns the width laid out.
int LayOut(GridSectionList& list, CVirtualGridCtrl& grid, int left, int level, int sectionHeight, int headerHeight) {
  int x = left;
  for (int i = 0; i < list.GetCount(); ++i) {
    GridHeaderSection* s = list.GetAt(i);
    int top = level * sectionHeight;
    if (s->IsLeaf()) {
      CGridColumn* column = grid.GetColumn(s->column);
      if (column) s->width = column->VisibleWidth();
      // A leaf reaches down to the header's bottom whatever its level. With sections of 20 in a
      // header of 40, a top-level leaf spans 0 to 40 and a parent 0 to 20.
      s->bounds = CRect(x, top, x + s->width, headerHeight);
    } else {
      s->width = LayOut(s->Sections(), grid, x, level + 1, sectionHeight, headerHeight);
      s->bounds = CRect(x, top, x + s->width, top + sectionHeight);
    }
    x += s->width;
  }
  return x - left;
}

// Deletes from the right every leaf beyond the last column; a parent left empty goes too.
void DeleteLeavesBeyond(GridSectionList& list, int lastColumn) {
  for (int i = list.GetCount() - 1; i >= 0; --i) {
    GridHeaderSection* s = list.GetAt(i);
    if (!s->IsLeaf()) {
      DeleteLeavesBeyond(s->Sections(), lastColumn);
      // A section that has lost all its children would otherwise count as a leaf and take a column
      // number.
      if (s->IsLeaf()) list.Delete(i);
    } else if (s->column > lastColumn) {
      list.Delete(i);
    }
  }
}

void CopyWidths(GridSectionList& list, CVirtualGridCtrl& grid) {
  for (int i = 0; i < list.GetCount(); ++i) {
    GridHeaderSection* s = list.GetAt(i);
    if (!s->IsLeaf()) CopyWidths(s->Sections(), grid);
    else if (CGridColumn* column = grid.GetColumn(s->column)) s->width = column->VisibleWidth();
  }
}

}  // namespace

GridSectionList::~GridSectionList() {
  for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) delete *it;
}

GridHeaderSection* GridSectionList::Add() {
  sections_.push_back(new GridHeaderSection(this));
  return sections_.back();
}

// Deletes the whole subtree, as each section owns its children. The grid is not told; the caller
// does that if needed.
void GridSectionList::Delete(int index) {
  delete sections_[static_cast<size_t>(index)];
  sections_.erase(sections_.begin() + index);
}

void GridSectionList::Changed() { header_->Changed(); }

GridHeaderSection::GridHeaderSection(GridSectionList* owner) : sections_(owner->GetHeader(), this), owner_(owner) {}

GridHeaderSection* GridHeaderSection::AddSection() {
  GridHeaderSection* child = sections_.Add();
  sections_.Changed();
  return child;
}

int GridHeaderSection::Level() const {
  int level = 0;
  for (GridHeaderSection* p = GetParent(); p; p = p->GetParent()) ++level;
  return level;
}

bool GridHeaderSection::IsVisible() const {
  if (IsLeaf()) return width > 0;
  for (int i = 0; i < sections_.GetCount(); ++i)
    if (sections_.GetAt(i)->IsVisible()) return true;
  return false;
}

void GridHeader::SetSectionHeight(int height) {
  height = std::max(height, 0);
  if (height == sectionHeight_) return;
  sectionHeight_ = height;
  Changed();
}

int GridHeader::Height() const { return (std::max(DeepestLevel(sections_, 0), 0) + 1) * sectionHeight_; }

void GridHeader::UpdateSectionsBounds() {
  int next = 0;
  NumberLeaves(sections_, next);
  LayOut(sections_, *grid_, 0, 0, sectionHeight_, Height());
}

void GridHeader::SynchronizeSections() {
  UpdateSectionsBounds();
  int lastColumn = grid_->Columns().GetCount() - 1;
  if (sections_.GetCount() == 0) {
    for (int c = 0; c <= lastColumn; ++c) {
      GridHeaderSection* s = sections_.Add();
      s->caption = grid_->GetColumn(c)->caption;
      s->alignment = grid_->GetColumn(c)->alignment;
    }
  } else {
    // The last section carries the number of the last leaf in the tree. With 6 leaves and 5
    // columns it is 5, so leaf 5 goes; with 3 leaves it is 2, and sections for columns 3 and 4 are
    // added at the top level.
    int last = sections_.GetAt(sections_.GetCount() - 1)->column;
    if (last > lastColumn) DeleteLeavesBeyond(sections_, lastColumn);
    for (int c = last + 1; c <= lastColumn; ++c) sections_.Add();
    CopyWidths(sections_, *grid_);
  }
  // Sections added above have no column number of their own yet, so numbering and layout must run
  // again.
  UpdateSectionsBounds();
}

void GridHeader::Changed() { grid_->HeaderChanged(); }
