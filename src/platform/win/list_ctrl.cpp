/*
 * Drives a report list through a ListViewWidget and its ListModel: texts, item data and images
 * live in the model, selection and focus in the view's selection model, and this class only checks
 * arguments and translates between the two styles of interface. An owner-data list has a row count
 * but no stored rows, so methods that read or write a row's own record turn it away or leave that
 * part out. Check boxes, state images and the selection walk all pass through SetItemState and
 * GetItemState.
 */
#include "platform/win/list_ctrl.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/win/control_widgets.h"
#include "platform/win/qt_bridge.h"

namespace {

// The program's own changes to the rows send no notifications.
struct Quiet {
  // The earlier value is remembered and put back, not simply cleared, so a guard made while
  // another is alive does not end the outer one's silence.
  explicit Quiet(ListViewWidget* view) : view_(view), was_(view->quiet) { view->quiet = true; }
  ~Quiet() { view_->quiet = was_; }
  ListViewWidget* view_;
  bool was_;
};

}  // namespace

// Null when the window has no widget or one of another kind; callers must test it before use.
ListViewWidget* CListCtrl::View() const { return dynamic_cast<ListViewWidget*>(GetWidget()); }

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int) {
  ListViewWidget* view = View();
  if (!view) return -1;
  Quiet quiet(view);
  // The width is set at the column the model reports, not the one asked for; a negative width, the
  // default, becomes 64 pixels.
  int at = view->Model()->InsertColumn(column, ListModel::Column{heading, format});
  view->setColumnWidth(at, width >= 0 ? width : 64);
  return at;
}

BOOL CListCtrl::DeleteColumn(int column) {
  ListViewWidget* view = View();
  if (!view) return FALSE;
  Quiet quiet(view);
  return view->Model()->DeleteColumn(column);
}

int CListCtrl::GetColumnWidth(int column) const { return View() ? View()->columnWidth(column) : 0; }

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  if (!View() || column < 0 || column >= GetColumnCount()) return FALSE;
  View()->setColumnWidth(column, width);
  return TRUE;
}

int CListCtrl::GetColumnCount() const { return View() ? static_cast<int>(View()->Model()->columns.size()) : 0; }

int CListCtrl::InsertItem(int item, const char* text) {
  ListViewWidget* view = View();
  // An owner-data list has no stored rows to add to; its size changes through SetItemCount.
  if (!view || view->Model()->ownerData) return -1;
  Quiet quiet(view);
  return view->Model()->InsertRow(item, text);
}

BOOL CListCtrl::DeleteItem(int item) {
  ListViewWidget* view = View();
  if (!view) return FALSE;
  Quiet quiet(view);
  return view->Model()->DeleteRow(item);
}

BOOL CListCtrl::DeleteAllItems() {
  ListViewWidget* view = View();
  if (!view) return FALSE;
  Quiet quiet(view);
  view->Model()->Clear();
  return TRUE;
}

int CListCtrl::GetItemCount() const { return View() ? View()->Model()->rowCount() : 0; }

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
  ListViewWidget* view = View();
  if (!view || view->Model()->ownerData || item < 0 || item >= GetItemCount() || subItem < 0 ||
      subItem >= GetColumnCount())
    return FALSE;
  view->Model()->SetCellText(item, subItem, text);
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  return View() ? View()->Model()->CellText(item, subItem) : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  ListViewWidget* view = View();
  if (!view || view->Model()->ownerData || item < 0 || item >= GetItemCount()) return FALSE;
  view->Model()->rows[static_cast<size_t>(item)].data = static_cast<LPARAM>(data);
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  ListViewWidget* view = View();
  if (!view || view->Model()->ownerData || item < 0 || item >= GetItemCount()) return 0;
  return static_cast<DWORD_PTR>(view->Model()->rows[static_cast<size_t>(item)].data);
}

// The mask picks which states change and state gives their new values, so a bit in the mask that
// is missing from state is switched off. No Quiet guard is taken here, unlike in the methods that
// insert or delete rows.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  ListViewWidget* view = View();
  if (!view || item < -1 || item >= GetItemCount()) return FALSE;
  QItemSelectionModel* selection = view->selectionModel();
  ListModel* model = view->Model();
  if (mask & LVIS_SELECTED) {
    if (item == -1) {
      if (state & LVIS_SELECTED) view->selectAll();
      else view->clearSelection();
    } else {
      auto flags = (state & LVIS_SELECTED ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                   QItemSelectionModel::Rows;
      // With single selection the old choice must be cleared in the same step, because a
      // programmatic select would otherwise add to it.
      if ((state & LVIS_SELECTED) && view->selectionMode() == QAbstractItemView::SingleSelection)
        flags |= QItemSelectionModel::Clear;
      selection->select(model->index(item, 0), flags);
    }
  }
  if ((mask & LVIS_FOCUSED) && item >= 0) {
    // NoUpdate moves the focus and leaves the selection as it is. Taking the focus away acts only
    // if this row has it.
    if (state & LVIS_FOCUSED) selection->setCurrentIndex(model->index(item, 0), QItemSelectionModel::NoUpdate);
    else if (selection->currentIndex().row() == item) selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  if ((mask & LVIS_STATEIMAGEMASK) && !model->ownerData) {
    // Item -1 runs over rows 0 to count - 1, and over none in an empty list; another item runs
    // once.
    for (int i = item == -1 ? 0 : item; i <= (item == -1 ? GetItemCount() - 1 : item); ++i) {
      // The image number sits in bits 12 to 15: state 0x2000 gives 2, and 0 means no image.
      model->rows[static_cast<size_t>(i)].stateImage = static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
      emit model->dataChanged(model->index(i, 0), model->index(i, 0), {Qt::DecorationRole});
      // The check state is written beside the image number because GetItemState reads one or the
      // other, depending on LVS_EX_CHECKBOXES. Only image 2 counts as checked.
      model->setData(model->index(i, 0), (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? Qt::Checked : Qt::Unchecked,
                     Qt::CheckStateRole);
    }
  }
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  ListViewWidget* view = View();
  if (!view || item < 0 || item >= GetItemCount()) return 0;
  UINT state = 0;
  if (view->selectionModel()->isRowSelected(item, QModelIndex())) state |= LVIS_SELECTED;
  if (view->selectionModel()->currentIndex().row() == item) state |= LVIS_FOCUSED;
  // Owner-data lists have no row record to point at, so their state carries selection and focus
  // but no image bits.
  const ListModel::Row* row = view->Model()->ownerData ? nullptr : &view->Model()->rows[static_cast<size_t>(item)];
  if (row && (view->ExtendedStyle() & LVS_EX_CHECKBOXES)) state |= INDEXTOSTATEIMAGEMASK(row->checked ? 2 : 1);
  else if (row) state |= INDEXTOSTATEIMAGEMASK(static_cast<UINT>(row->stateImage));
  return state & mask;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  int n = GetItemCount();
  // The search starts after start, so -1 includes row 0. A row must have all the states asked for;
  // with LVNI_ALL nothing is asked, and the very next row is the answer.
  for (int i = start + 1; i < n; ++i) {
    UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
    if ((GetItemState(i, wanted) & wanted) == wanted) return i;
  }
  return -1;
}

UINT CListCtrl::GetSelectedCount() const {
  return View() ? static_cast<UINT>(View()->selectionModel()->selectedRows().size()) : 0;
}

// A position is the row number plus one, so that 0 can mean that no selected row is left.
POSITION CListCtrl::GetFirstSelectedItemPosition() const { return GetNextItem(-1, LVNI_SELECTED) + 1; }

// Returns the row the position stands for and moves the position on. With rows 2 and 5 selected,
// the first position is 3; the calls return 2 and then 5, leaving 6 and then 0. Callers must stop
// at 0: a further call returns -1 and starts again from the first selected row.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int item = static_cast<int>(position) - 1;
  position = GetNextItem(item, LVNI_SELECTED) + 1;
  return item;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  ListViewWidget* view = View();
  if (!view || item < 0 || item >= GetItemCount()) return FALSE;
  view->scrollTo(view->Model()->index(item, 0));
  return TRUE;
}

int CListCtrl::GetTopIndex() const {
  ListViewWidget* view = View();
  if (!view || GetItemCount() == 0) return 0;
  // Row at the viewport's upper edge; rowAt answers -1 where there is no row, which is reported as
  // 0.
  int row = view->rowAt(0);
  return row < 0 ? 0 : row;
}

int CListCtrl::GetCountPerPage() const {
  ListViewWidget* view = View();
  if (!view) return 0;
  // Whole rows only: a viewport 100 pixels high with rows of 18 gives 5.
  return view->viewport()->height() / view->verticalHeader()->defaultSectionSize();
}

BOOL CListCtrl::GetCheck(int item) const {
  return (GetItemState(item, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  ListViewWidget* view = View();
  if (!view) return 0;
  DWORD previous = view->ExtendedStyle();
  view->SetExtendedStyle(style);
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const { return View() ? View()->ExtendedStyle() : 0; }

void CListCtrl::SetItemCount(int count) {
  ListViewWidget* view = View();
  // Other lists get their count from their stored rows, so the call leaves them alone.
  if (!view || !view->Model()->ownerData) return;
  Quiet quiet(view);
  view->Model()->SetOwnerCount(count);
}

BOOL CListCtrl::RedrawItems(int first, int last) {
  ListViewWidget* view = View();
  if (!view) return FALSE;
  // The end is cut to the last row, so a caller may pass a larger number to mean the rest of the
  // list.
  view->Model()->RefreshRows(first, last < GetItemCount() ? last : GetItemCount() - 1);
  return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
  ListViewWidget* view = View();
  if (!view || item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= GetColumnCount()) return FALSE;
  QRect r = view->visualRect(view->Model()->index(item, subItem));
  // The bounds of the whole row are wanted here, so the first cell's rectangle is stretched to the
  // last column's.
  if (subItem == 0 && area == LVIR_BOUNDS) {
    QRect last = view->visualRect(view->Model()->index(item, GetColumnCount() - 1));
    r = r.united(last);
  }
  // visualRect answers in viewport coordinates; the viewport's offset, which includes the header
  // above it, turns them into the control's own, the ones SubItemHitTest takes.
  QPoint offset = view->viewport()->geometry().topLeft();
  r.translate(offset);
  // CRect's right and bottom lie just outside, while QRect::right() is the last pixel inside: left
  // 10 and width 50 must give 60, not 59.
  rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, RECT* rect, UINT code) const {
  CRect r;
  if (!GetSubItemRect(item, 0, static_cast<int>(code), r)) return FALSE;
  *rect = r;
  return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
  ListViewWidget* view = View();
  // The record is set to a miss first, so each early return leaves it consistent.
  info->iItem = -1;
  info->iSubItem = 0;
  info->flags = LVHT_NOWHERE;
  if (!view) return -1;
  QPoint p = view->viewport()->mapFrom(view, QPoint(info->pt.x, info->pt.y));
  QModelIndex index = view->indexAt(p);
  if (!index.isValid()) return -1;
  info->iItem = index.row();
  info->iSubItem = index.column();
  info->flags = LVHT_ONITEM;
  return info->iItem;
}

int CListCtrl::HitTest(POINT point, UINT* flags) const {
  LVHITTESTINFO info;
  info.pt = point;
  int item = SubItemHitTest(&info);
  if (flags) *flags = info.flags;
  return item;
}

int CListCtrl::InsertItem(const LVITEM* item) {
  if (!item) return -1;
  // The row must exist before its data and state can be set, and both go to the row number
  // returned, which need not be iItem. Without LVIF_TEXT the row starts with an empty text.
  int row = InsertItem(item->iItem, item->mask & LVIF_TEXT ? item->pszText : "");
  if (row < 0) return row;
  if (item->mask & LVIF_PARAM) SetItemData(row, static_cast<DWORD_PTR>(item->lParam));
  if ((item->mask & LVIF_STATE) && item->stateMask) SetItemState(row, item->state, item->stateMask);
  return row;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  ListViewWidget* view = View();
  if (!view) return nullptr;
  ListModel* model = view->Model();
  // The slot is a reference into the model, so the assignment below replaces the list held there.
  // Any kind but LVSIL_STATE shares the small images' slot.
  CImageList*& slot = kind == LVSIL_STATE ? model->stateImages : model->smallImages;
  CImageList* previous = slot;
  slot = images;
  // The first column makes room for the images it shows.
  if (kind == LVSIL_STATE && images) view->setIconSize(QSize(16, 16));
  view->viewport()->update();
  return previous;
}

CImageList* CListCtrl::GetImageList(int kind) const {
  ListViewWidget* view = View();
  if (!view) return nullptr;
  return kind == LVSIL_STATE ? view->Model()->stateImages : view->Model()->smallImages;
}

BOOL CListCtrl::SetTextColor(COLORREF color) {
  ListViewWidget* view = View();
  if (!view) return FALSE;
  view->Model()->textColor = color;
  // The flag tells a chosen colour from none: until it is set, GetTextColor answers the system's
  // window text colour.
  view->Model()->ownTextColor = true;
  view->viewport()->update();
  return TRUE;
}

COLORREF CListCtrl::GetTextColor() const {
  ListViewWidget* view = View();
  return view && view->Model()->ownTextColor ? view->Model()->textColor : GetSysColor(COLOR_WINDOWTEXT);
}

bool IsRowOpening(const MSG* msg, const CListCtrl& list) {
  if (msg->hwnd != &list) return false;
  if (msg->message == WM_LBUTTONDBLCLK) return true;
  // Enter counts only while a row is selected; with none, the key is left for the dialog's other
  // uses.
  return msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && list.GetNextItem(-1, LVNI_SELECTED) >= 0;
}
