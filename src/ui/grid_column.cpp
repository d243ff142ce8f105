/*
 * Holds the settings of a grid's columns, rows and fixed columns and tells the grid about real
 * changes. The setters bring a value into its permitted form, return early when it equals the
 * stored one, and otherwise store it and notify, so repeated calls cause no extra grid updates.
 */
#include "ui/grid_column.h"

#include <algorithm>

#include "ui/virtual_grid_ctrl.h"

void CGridColumn::SetWidth(int value) {
  // std::clamp needs ordered bounds, so a maximum below the minimum gives way: with 20 and 0 the
  // width is 20.
  value = std::clamp(value, minWidth, std::max(minWidth, maxWidth));
  if (value == width) return;
  width = value;
  Changed();
}

void CGridColumn::SetVisible(BOOL value) {
  // Any nonzero BOOL counts as true, so 2 on a visible column is no change.
  if ((value != FALSE) == visible) return;
  visible = value != FALSE;
  Changed();
}

void CGridColumn::SetReadOnly(BOOL value) {
  if ((value != FALSE) == readOnly) return;
  readOnly = value != FALSE;
  Changed();
}

void CGridColumn::SetEditStyle(int style) {
  if (style == editStyle) return;
  editStyle = style;
  Changed();
}

void CGridColumn::SetCaption(const CString& value) {
  if (value == caption) return;
  caption = value;
  Changed();
}

void CGridColumn::SetAlignment(int value) {
  if (value == alignment) return;
  alignment = value;
  Changed();
}

void CGridColumn::SetMultiLine(BOOL value) {
  if ((value != FALSE) == multiLine) return;
  multiLine = value != FALSE;
  Changed();
}

void CGridColumn::SetWordWrap(BOOL value) {
  if ((value != FALSE) == wordWrap) return;
  wordWrap = value != FALSE;
  Changed();
}

void CGridColumn::SetAcceptCursor(BOOL value) {
  if ((value != FALSE) == acceptCursor) return;
  acceptCursor = value != FALSE;
  Changed();
}

void CGridColumn::Changed() {
  // A column without a list just stores its settings.
  if (owner_) owner_->Update();
}

GridColumnList::~GridColumnList() {
  // The list owns its columns; pointers returned by Add end with it.
  for (auto it = columns_.rbegin(); it != columns_.rend(); ++it) delete *it;
}

CGridColumn* GridColumnList::Add() {
  columns_.push_back(new CGridColumn(this));
  return columns_.back();
}

void GridColumnList::Update() { grid_->ColumnsChanged(); }

void GridRows::SetCount(int value) {
  value = std::clamp(value, 0, MaxCount());
  if (value == count) return;
  count = value;
  Changed();
}

void GridRows::Changed() { grid_->RowsChanged(); }

void GridFixed::SetCount(int value) {
  // At least one column stays unfixed: 5 columns allow 4. With no columns the inner bound is -1,
  // and the outer max lifts it to 0.
  value = std::max(0, std::min(value, grid_->Columns().GetCount() - 1));
  if (value == count) return;
  count = value;
  Changed();
}

void GridFixed::Changed() { grid_->FixedChanged(); }
