/*
 * Runs a list box on top of a QListWidget, which holds the texts, the selection and the item data,
 * so nothing is kept here beside it. The row methods look the widget up anew and answer LB_ERR, or
 * an empty text, when there is none. Rows count from zero, and item data stays with its row when
 * others are inserted or deleted before it.
 */
#include "platform/win/list_box.h"

#include <QListWidget>

#include "platform/win/qt_bridge.h"

namespace {

QListWidget* List(const CWnd* wnd) { return qobject_cast<QListWidget*>(wnd->GetWidget()); }

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("LISTBOX", "", style, rect, parent, id);
}

int CListBox::AddString(const char* text) {
  QListWidget* list = List(this);
  if (!list) return LB_ERR;
  int at = list->count();
  if (GetStyle() & LBS_SORT) {
    // The new text goes after those that compare less or equal, so equal texts keep their order of
    // arrival: B added to A, B, C lands at row 2.
    at = 0;
    while (at < list->count() && CompareForSort(FromQt(list->item(at)->text()), CString(text)) <= 0) ++at;
  }
  return InsertString(at, text);
}

int CListBox::InsertString(int index, const char* text) {
  QListWidget* list = List(this);
  if (!list || index > list->count()) return LB_ERR;
  if (index < 0) index = list->count();
  list->insertItem(index, ToQt(text));
  return index;
}

int CListBox::DeleteString(UINT index) {
  QListWidget* list = List(this);
  if (!list || static_cast<int>(index) >= list->count()) return LB_ERR;
  delete list->takeItem(static_cast<int>(index));
  return list->count();
}

void CListBox::ResetContent() {
  if (QListWidget* list = List(this)) list->clear();
}

int CListBox::GetCount() const { return List(this) ? List(this)->count() : LB_ERR; }

int CListBox::GetCurSel() const { return List(this) ? List(this)->currentRow() : LB_ERR; }

int CListBox::SetCurSel(int index) {
  QListWidget* list = List(this);
  if (!list) return LB_ERR;
  bool valid = index >= 0 && index < list->count();
  // An index out of range, such as -1, still acts: it drops the selection, although the result is
  // LB_ERR.
  list->setCurrentRow(valid ? index : -1);
  if (!valid) list->clearSelection();
  return valid ? index : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  QListWidget* list = List(this);
  if (!list || index < 0 || index >= list->count()) return LB_ERR;
  list->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  QListWidget* list = List(this);
  if (!list || index < 0 || index >= list->count()) return static_cast<DWORD_PTR>(LB_ERR);
  return list->item(index)->data(Qt::UserRole).toULongLong();
}

void CListBox::GetText(int index, CString& text) const {
  QListWidget* list = List(this);
  text = list && index >= 0 && index < list->count() ? FromQt(list->item(index)->text()) : CString();
}

int CListBox::GetItemHeight(int) const {
  QListWidget* list = List(this);
  return list ? list->fontMetrics().height() + 2 : LB_ERR;
}

int CListBox::FindString(int start, const char* text) const {
  int n = GetCount();
  CString prefix(text ? text : "");
  // The search begins after start, wraps round and tries start itself last: with 3 rows and start
  // 1 the order is 2, 0, 1, and start -1 gives 0, 1, 2. An empty prefix matches the first row
  // tried; an empty or missing list skips the loop.
  for (int k = 1; k <= n; ++k) {
    int i = ((start + k) % n + n) % n;
    CString item;
    GetText(i, item);
    if (item.Left(prefix.GetLength()).CompareNoCase(prefix) == 0) return i;
  }
  return LB_ERR;
}
