/*
 * Builds the list view, tree view, tab control and date picker of the platform on Qt widgets, so
 * that programs written for the platform's notifications keep working. The list keeps its rows in
 * a model or, with owner data, asks the parent for the text of a cell when Qt wants it. Qt's
 * mouse, selection and check events are turned into LVN_, NM_ and TCN_ messages, sent through
 * NotifyParent of the window object that belongs to the widget. Changes made by the program must
 * stay silent: the list's quiet flag and the tab control's blocked signals see to that. The tab
 * control also keeps its own current_ beside the bar's index, because the parent may refuse a
 * switch that the bar is about to make.
 */
#include "platform/win/control_widgets.h"

#include <algorithm>

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <cstring>

#include "platform/win/list_ctrl.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/wnd.h"

// ---- list view -------------------------------------------------------------------

namespace {

// The colours of the chosen rows of a list or items of a tree, as the platform's: the
// highlight with the focus; without it grey where they show always, else the others'.
void ShowChosenColours(QAbstractItemView& view, bool focused, bool always) {
  QPalette colours = view.palette();
  QColor back = QColorOf(GetSysColor(COLOR_HIGHLIGHT)), text = QColorOf(GetSysColor(COLOR_HIGHLIGHTTEXT));
  if (!focused) {
    // With the base colour as highlight, a chosen row looks like the others, though it remains
    // selected.
    back = always ? QColorOf(GetSysColor(COLOR_BTNFACE)).darker(112) : colours.color(QPalette::Base);
    text = colours.color(QPalette::Text);
  }
  // Both groups get the same colours, since Qt picks between them by whether the window is active,
  // while the caller decides by the focus of this one view.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, back);
    colours.setColor(group, QPalette::HighlightedText, text);
  }
  view.setPalette(colours);
}

// The heading row of a list. A heading's size comes from its text and the font alone (a
// list shows no sort arrow or image there), so it is kept while they stay: a new row
// count, which resets the model and with it the header, changes no heading.
class ListHeader : public QHeaderView {
 public:
  explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  // Returns the kept size of the heading text or measures it once through the base class. Columns
  // with equal headings share one entry.
  QSize sectionSizeFromContents(int section) const override {
    const QString text = model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
    const auto kept = sizes_.constFind(text);
    if (kept != sizes_.constEnd()) return *kept;
    const QSize size = QHeaderView::sectionSizeFromContents(section);
    sizes_.insert(text, size);
    return size;
  }
  void changeEvent(QEvent* event) override {
    // The sizes go before the base class handles the event, so anything it measures again uses the
    // new font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizes_.clear();
    QHeaderView::changeEvent(event);
  }

 private:
  // Mutable because the const size query fills it.
  mutable QHash<QString, QSize> sizes_;
};

}  // namespace

// The table is flat: a valid parent is a cell, and cells have no children. With owner data the
// count is the one set by SetOwnerCount, and rows is not consulted.
int ListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return ownerData ? ownerCount_ : static_cast<int>(rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

// Gives the text of a cell from the stored rows or from the parent. A row may hold fewer texts
// than there are columns; the cells beyond them read as empty.
CString ListModel::CellText(int row, int column) const {
  if (!ownerData) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return CString();
    const auto& texts = rows[static_cast<size_t>(row)].texts;
    return column >= 0 && column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : CString();
  }
  CWnd* wnd = WndOfWidget(view_);
  if (!wnd) return CString();
  // The parent can answer in two ways: write into this buffer, or point pszText at a string of its
  // own. The two are told apart below by comparing the pointer.
  char buffer[260] = {};
  NMLVDISPINFO info;
  info.item.mask = LVIF_TEXT;
  info.item.iItem = row;
  info.item.iSubItem = column;
  info.item.pszText = buffer;
  info.item.cchTextMax = sizeof buffer;
  wnd->NotifyParent(&info.hdr, LVN_GETDISPINFO);
  if (!info.item.pszText) return CString();
  // The length is bounded by the buffer, so a text that fills all 260 bytes without a terminator
  // is still read within it.
  if (info.item.pszText == buffer) return CString(buffer, static_cast<int>(strnlen(buffer, sizeof buffer)));
  return CString(info.item.pszText);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(CellText(index.row(), index.column()));
    case Qt::TextAlignmentRole: {
      // Cells of the first column are aligned left whatever format the column was given; its
      // heading, in headerData, does follow the format.
      int format = index.column() > 0 ? columns[static_cast<size_t>(index.column())].format : LVCFMT_LEFT;
      Qt::Alignment h = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::DecorationRole: {
      if (!stateImages || ownerData || index.column() != 0) return QVariant();
      // State images count from 1, and 0 means none: state image 1 shows pixmap 0, while 0 gives
      // -1 here and shows nothing.
      int image = rows[static_cast<size_t>(index.row())].stateImage - 1;
      const std::vector<QPixmap>& pixmaps = PixmapsOf(*stateImages);
      if (image < 0 || image >= static_cast<int>(pixmaps.size())) return QVariant();
      return pixmaps[static_cast<size_t>(image)];
    }
    case Qt::ForegroundRole:
      return ownTextColor ? QVariant(QColorOf(textColor)) : QVariant();
    case Qt::CheckStateRole:
      if (checkBoxes_ && index.column() == 0 && !ownerData)
        return rows[static_cast<size_t>(index.row())].checked ? Qt::Checked : Qt::Unchecked;
      return QVariant();
    default:
      return QVariant();
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size()))
    return QVariant();
  if (role == Qt::DisplayRole) return ToQt(columns[static_cast<size_t>(section)].heading);
  if (role == Qt::TextAlignmentRole) {
    int format = columns[static_cast<size_t>(section)].format;
    return QVariant::fromValue((format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  return QVariant();
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (checkBoxes_ && index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

// Reached when the user toggles a check box. Setting the state that the row already has counts as
// done but sends nothing.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || ownerData || index.column() != 0) return false;
  Row& row = rows[static_cast<size_t>(index.row())];
  bool checked = value.toInt() == Qt::Checked;
  if (row.checked == checked) return true;
  row.checked = checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  auto* view = static_cast<ListViewWidget*>(view_);
  CWnd* wnd = WndOfWidget(view_);
  if (wnd && !view->quiet) {
    NMLISTVIEW change;
    change.iItem = index.row();
    change.uChanged = LVIF_STATE;
    // The platform reports a check box as a state image, 1 for unchecked and 2 for checked.
    // Checking a row thus sends old state 1 and new state 2.
    change.uOldState = INDEXTOSTATEIMAGEMASK(checked ? 1 : 2);
    change.uNewState = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    change.lParam = row.data;
    // The row reference is not used after this call, as the parent's handler may insert or delete
    // rows and so move the storage.
    wnd->NotifyParent(&change.hdr, LVN_ITEMCHANGED);
  }
  return true;
}

// Inserts before the given position; a negative or too large one appends. Returns the position
// used. The model's begin and end calls must enclose the change, or the view's own bookkeeping no
// longer fits the data.
int ListModel::InsertColumn(int at, const Column& column) {
  int n = static_cast<int>(columns.size());
  if (at < 0 || at > n) at = n;
  beginInsertColumns(QModelIndex(), at, at);
  columns.insert(columns.begin() + at, column);
  // Stored texts move along with their columns: a row with texts A, B gets A, empty, B for a
  // column inserted at 1. Inserted at 2, the row stays as it is, because missing texts already
  // read as empty.
  for (Row& row : rows)
    if (static_cast<int>(row.texts.size()) > at) row.texts.insert(row.texts.begin() + at, CString());
  endInsertColumns();
  return at;
}

bool ListModel::DeleteColumn(int at) {
  if (at < 0 || at >= static_cast<int>(columns.size())) return false;
  beginRemoveColumns(QModelIndex(), at, at);
  columns.erase(columns.begin() + at);
  for (Row& row : rows)
    if (static_cast<int>(row.texts.size()) > at) row.texts.erase(row.texts.begin() + at);
  endRemoveColumns();
  return true;
}

// Adds a row that holds only its first text; SetCellText lengthens it when later columns are
// filled. A position outside the rows appends, and the returned index tells where the row went.
int ListModel::InsertRow(int at, const CString& text) {
  int n = static_cast<int>(rows.size());
  if (at < 0 || at > n) at = n;
  beginInsertRows(QModelIndex(), at, at);
  Row row;
  row.texts.push_back(text);
  rows.insert(rows.begin() + at, std::move(row));
  endInsertRows();
  return at;
}

bool ListModel::DeleteRow(int at) {
  if (at < 0 || at >= static_cast<int>(rows.size())) return false;
  beginRemoveRows(QModelIndex(), at, at);
  rows.erase(rows.begin() + at);
  endRemoveRows();
  return true;
}

// Resets the model as a whole, which drops the view's selection and current row too. It covers
// both kinds of list: the stored rows and the owner's count.
void ListModel::Clear() {
  beginResetModel();
  rows.clear();
  ownerCount_ = 0;
  endResetModel();
}

// The row must exist and the column must not be negative; neither is checked here.
void ListModel::SetCellText(int row, int column, const CString& text) {
  auto& texts = rows[static_cast<size_t>(row)].texts;
  // Setting column 3 of a row that holds one text lengthens it to four, with empty texts at 1 and
  // 2.
  if (static_cast<int>(texts.size()) <= column) texts.resize(static_cast<size_t>(column) + 1);
  texts[static_cast<size_t>(column)] = text;
  emit dataChanged(index(row, column), index(row, column));
}

void ListModel::SetOwnerCount(int count) {
  beginResetModel();
  ownerCount_ = count > 0 ? count : 0;
  endResetModel();
}

// Asks the view to show the rows from first to last again, both included. Without columns there is
// no cell to name as the far corner, so nothing is sent.
void ListModel::RefreshRows(int first, int last) {
  if (columns.empty() || first > last) return;
  emit dataChanged(index(first, 0), index(last, static_cast<int>(columns.size()) - 1));
}

ListViewWidget::ListViewWidget(DWORD style, QWidget* parent)
    : QTableView(parent), showSelectionAlways_(style & LVS_SHOWSELALWAYS), model_(new ListModel(this)) {
  model_->ownerData = style & LVS_OWNERDATA;
  ShowChosenColours(*this, false, showSelectionAlways_);
  // The model must be set before the selection signals are connected below, since setModel is what
  // gives the view its selection model.
  setModel(model_);
  // Replaces the default heading row, so the heading settings that follow have to come after it.
  setHorizontalHeader(new ListHeader(this));
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  // As on the platform, a column may be as narrow as the program sets it, down to nothing.
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves to the dialog's next control, as on the platform, not between cells.
  setTabKeyNavigation(false);
  setWordWrap(false);
  setShowGrid(false);
  setCornerButtonEnabled(false);
  // A selected row arrives as one index per column; taking column 0 alone sends one notification
  // per row. The focus bit is put into both old and new state, so that only the selection appears
  // to change.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // With no current cell this is -1, which matches no row, so no row is reported as
            // focused.
            int current = currentIndex().row();
            auto focus = [current](int row) { return row == current ? LVIS_FOCUSED : 0u; };
            for (const QModelIndex& i : deselected.indexes())
              if (i.column() == 0) SendItemChanged(i.row(), LVIS_SELECTED | focus(i.row()), focus(i.row()));
            for (const QModelIndex& i : selected.indexes())
              if (i.column() == 0) SendItemChanged(i.row(), focus(i.row()), LVIS_SELECTED | focus(i.row()));
          });
  // Reports the focus half of a row's state and reads the selection half as it stands. If the
  // current row moves from 2 to 5 before the selection does, row 2 goes from selected and focused
  // to selected, and row 5 from nothing to focused; the handler above then reports the selection
  // of both.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged,
          [this](const QModelIndex& now, const QModelIndex& before) {
            auto selected = [this](int row) { return selectionModel()->isRowSelected(row, QModelIndex()) ? LVIS_SELECTED : 0u; };
            if (before.isValid()) SendItemChanged(before.row(), LVIS_FOCUSED | selected(before.row()), selected(before.row()));
            if (now.isValid()) SendItemChanged(now.row(), selected(now.row()), LVIS_FOCUSED | selected(now.row()));
          });
}

void ListViewWidget::focusInEvent(QFocusEvent* event) {
  ShowChosenColours(*this, true, showSelectionAlways_);
  QTableView::focusInEvent(event);
  // The focus frame is drawn by paintEvent only while the list has the focus, so the area is
  // painted again on both changes of focus.
  viewport()->update();
}

void ListViewWidget::focusOutEvent(QFocusEvent* event) {
  ShowChosenColours(*this, false, showSelectionAlways_);
  QTableView::focusOutEvent(event);
  viewport()->update();
}

void ListViewWidget::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(viewport());
  const int rows = model_->rowCount();
  // With rows but no current one, the frame goes round the first row; an empty list is framed as a
  // whole, one pixel in from the edge.
  const int row = currentIndex().isValid() ? currentIndex().row() : 0;
  // The frame starts left of the viewport by the scrolled distance and is as long as all columns
  // together, so it scrolls with the row.
  const QRect frame = rows ? QRect(-horizontalOffset(), rowViewportPosition(row), horizontalHeader()->length(), rowHeight(row))
                           : viewport()->rect().adjusted(1, 1, -1, -1);
  PaintFocusFrame(painter, frame);
}

// Home and End go to the first and last row and keep the column, where the table view of Qt would
// move within the row.
QModelIndex ListViewWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int rows = model_->rowCount();
  if ((action != MoveHome && action != MoveEnd) || rows == 0) return QTableView::moveCursor(action, modifiers);
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  return model_->index(action == MoveHome ? 0 : rows - 1, column);
}

// The style given is the complete new set: grid lines and check boxes whose bits are absent are
// switched off.
void ListViewWidget::SetExtendedStyle(DWORD style) {
  extendedStyle_ = style;
  setShowGrid(style & LVS_EX_GRIDLINES);
  model_->SetCheckBoxes(style & LVS_EX_CHECKBOXES);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  viewport()->update();
}

// Sends LVN_ITEMCHANGED unless the list is quiet, has no window object or the state is the same
// before and after. With owner data there is no stored row, so lParam is left as the structure has
// it.
void ListViewWidget::SendItemChanged(int row, UINT oldState, UINT newState) {
  CWnd* wnd = WndOfWidget(this);
  if (quiet || !wnd || oldState == newState) return;
  NMLISTVIEW change;
  change.iItem = row;
  change.uChanged = LVIF_STATE;
  change.uOldState = oldState;
  change.uNewState = newState;
  if (!model_->ownerData && row >= 0 && row < static_cast<int>(model_->rows.size()))
    change.lParam = model_->rows[static_cast<size_t>(row)].data;
  wnd->NotifyParent(&change.hdr, LVN_ITEMCHANGED);
}

void ListViewWidget::SendClick(int code, QPoint point) {
  CWnd* wnd = WndOfWidget(this);
  if (!wnd) return;
  QModelIndex index = indexAt(point);
  // The point comes in viewport coordinates, but the parent expects those of the whole control,
  // heading included. Under a heading 24 pixels high in a list without a border, (10, 5) becomes
  // (10, 29).
  QPoint client = mapFromGlobal(viewport()->mapToGlobal(point));
  NMITEMACTIVATE click;
  // A click beside the rows is still sent, with item -1.
  click.iItem = index.isValid() ? index.row() : -1;
  click.iSubItem = index.isValid() ? index.column() : 0;
  click.ptAction = POINT{client.x(), client.y()};
  wnd->NotifyParent(&click.hdr, code);
}

bool ListViewWidget::viewportEvent(QEvent* event) {
  // The base class goes first, so the selection has already followed the mouse when the parent
  // hears of the click.
  bool handled = QTableView::viewportEvent(event);
  QEvent::Type type = event->type();
  // A press begins a click of its own: the release of a double click that opened a modal
  // window reaches the list only after that window, if at all, and must not take the
  // next click for it.
  if (type == QEvent::MouseButtonPress) releaseOfDoubleClick_ = false;
  if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) return handled;
  auto* mouse = static_cast<QMouseEvent*>(event);
  QPoint point = mouse->position().toPoint();
  if (type == QEvent::MouseButtonRelease) {
    // A double click arrives as press, release, double click, release. The parent gets NM_CLICK
    // for the first release and NM_DBLCLK for the double click; the last release is swallowed by
    // the flag.
    if (mouse->button() == Qt::LeftButton && !releaseOfDoubleClick_) SendClick(NM_CLICK, point);
    if (mouse->button() == Qt::RightButton) SendClick(NM_RCLICK, point);
    releaseOfDoubleClick_ = false;
  } else if (mouse->button() == Qt::LeftButton) {
    // Set before the notification, because the parent may open a modal window in it and the
    // release can come while that call is still running.
    releaseOfDoubleClick_ = true;
    SendClick(NM_DBLCLK, point);
  }
  return handled;
}

// ---- tree view -------------------------------------------------------------------

TreeViewWidget::TreeViewWidget(DWORD style, QWidget* parent)
    : QTreeWidget(parent), showSelectionAlways_(style & TVS_SHOWSELALWAYS) {
  // A new tree has no focus yet, so it starts with the unfocused colours; the two focus events
  // switch them from then on.
  ShowChosenColours(*this, false, showSelectionAlways_);
}

void TreeViewWidget::focusInEvent(QFocusEvent* event) {
  ShowChosenColours(*this, true, showSelectionAlways_);
  QTreeWidget::focusInEvent(event);
  viewport()->update();
}

void TreeViewWidget::focusOutEvent(QFocusEvent* event) {
  ShowChosenColours(*this, false, showSelectionAlways_);
  QTreeWidget::focusOutEvent(event);
  viewport()->update();
}

void TreeViewWidget::paintEvent(QPaintEvent* event) {
  QTreeWidget::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(viewport());
  const QTreeWidgetItem* item = currentItem();
  // Without a current item the frame goes round the whole area, one pixel in, so the focus can be
  // seen in an empty tree as well.
  PaintFocusFrame(painter, item ? visualItemRect(item) : viewport()->rect().adjusted(1, 1, -1, -1));
}

// ---- tab control -----------------------------------------------------------------

namespace {

// The row of tabs, each as high as the platform's for the control's font (its text with
// two pixels above and three below), so that a page laid out for the platform's page
// area has that room: the style's own tabs are higher.
class TabRow : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    // With a font 16 pixels high a tab is 21 across. For tabs at the left or right side that
    // measure is the width, since the row runs downwards there.
    const int across = fontMetrics().height() + 5;
    if (shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast) size.setWidth(across);
    else size.setHeight(across);
    return size;
  }
};

}  // namespace

TabWidget::TabWidget(DWORD style, QWidget* parent) : QWidget(parent), bar_(new TabRow(this)), style_(style) {
  // The bar never takes the focus itself; keys reach this widget, whose keyPressEvent can ask the
  // parent before switching.
  bar_->setFocusPolicy(Qt::NoFocus);
  // With WS_TABSTOP the control takes the focus, and the arrow keys choose the tabs.
  setFocusPolicy(style & WS_TABSTOP ? Qt::TabFocus : Qt::NoFocus);
  bar_->setDrawBase(true);
  bar_->setExpanding(false);
  if (style & TCS_VERTICAL) bar_->setShape(style & TCS_RIGHT ? QTabBar::RoundedEast : QTabBar::RoundedWest);
  else if (style & TCS_BOTTOM) bar_->setShape(QTabBar::RoundedSouth);
  // A click on another tab asks the parent first (TCN_SELCHANGING, which may refuse),
  // and tells it once the new tab is current (TCN_SELCHANGE).
  connect(bar_, &QTabBar::tabBarClicked, [this](int index) {
    // The bar emits this signal before it changes its current tab, and eventFilter has noted the
    // button of the same press by then.
    CWnd* wnd = WndOfWidget(this);
    // The bar reports a press of any button; only the left one switches tabs.
    if (index < 0 || index == current_ || !wnd || pressed_ != Qt::LeftButton) return;
    NMHDR header;
    // A result of 0 allows the switch. The flag then stays set until the bar's currentChanged
    // arrives and calls Selected. If the bar already stands on the clicked tab, as it can after
    // RemoveTab has set current_ to -1, no such signal comes and Selected is called directly.
    userSelecting_ = wnd->NotifyParent(&header, TCN_SELCHANGING) == 0;
    if (!userSelecting_) SelectQuietly(current_);
    else if (index == bar_->currentIndex()) Selected(index);
  });
  // After a refusal the bar still carries out its own switch; it is put back here, as the new
  // index differs from current_.
  connect(bar_, &QTabBar::currentChanged, [this](int index) {
    // Only a click that the parent allowed changes the tab here.
    if (userSelecting_) Selected(index);
    else if (index != current_) SelectQuietly(current_);
  });
  // The mouse wheel does not switch tabs.
  bar_->installEventFilter(this);
}

// Selects a tab for the program: the bar's signals are blocked, so the parent is not told. An
// index outside the tabs changes nothing.
void TabWidget::SelectQuietly(int index) {
  if (index < 0 || index >= bar_->count()) return;
  QSignalBlocker block(bar_);
  bar_->setCurrentIndex(index);
  current_ = index;
}

void TabWidget::Selected(int index) {
  // The flag and the index are settled before the parent is told, so its handler sees the new tab
  // as current, and a tab that it selects itself is not taken for the user's choice.
  userSelecting_ = false;
  current_ = index;
  if (CWnd* wnd = WndOfWidget(this)) {
    NMHDR header;
    wnd->NotifyParent(&header, TCN_SELCHANGE);
  }
}

void TabWidget::InsertTab(int index, const QString& text) {
  QSignalBlocker block(bar_);
  bar_->insertTab(index, text);
  // A tab inserted before the current one moves it up by one, and the first tab of an empty bar
  // becomes current. With the signals blocked, the index has to be fetched from the bar.
  current_ = bar_->currentIndex();
  PlaceBar();
}

void TabWidget::RemoveTab(int index) {
  QSignalBlocker block(bar_);
  bar_->removeTab(index);
  // With tab 3 current, removing tab 1 makes it 2, removing tab 5 leaves 3, and removing tab 3
  // itself gives -1, no tab chosen, although the bar moves on to a neighbour.
  current_ = index == current_ ? -1 : current_ > index ? current_ - 1 : current_;
}

// Switches as a click does, asking the parent first. The bar's signals are left on here, because
// its currentChanged is what leads to Selected and the final notification.
void TabWidget::UserSelects(int index) {
  CWnd* wnd = WndOfWidget(this);
  if (index < 0 || index >= bar_->count() || index == current_ || !wnd) return;
  NMHDR header;
  userSelecting_ = wnd->NotifyParent(&header, TCN_SELCHANGING) == 0;
  if (userSelecting_) bar_->setCurrentIndex(index);
}

void TabWidget::StepByKeys(int step) {
  const int count = bar_->count();
  if (count < 2) return;
  const int from = current_ < 0 ? 0 : current_;
  // Wraps round at both ends. The count is added since the remainder of a negative number is
  // negative: with 3 tabs, a step of -1 from tab 0 gives -1, then 2.
  UserSelects(((from + step) % count + count) % count);
}

void TabWidget::keyPressEvent(QKeyEvent* event) {
  const bool horizontal = !(style_ & TCS_VERTICAL);
  const int key = event->key();
  int step = 0;
  if (key == (horizontal ? Qt::Key_Right : Qt::Key_Down)) step = 1;
  if (key == (horizontal ? Qt::Key_Left : Qt::Key_Up)) step = -1;
  if (step == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The arrow keys stop at the ends, unlike StepByKeys, because UserSelects ignores an index
  // outside the tabs.
  UserSelects(current_ + step);
}

// Keeps this many pixels free at the right end of a horizontal row of tabs; a negative number
// counts as 0. A vertical row is not affected.
void TabWidget::SetRowReserve(int pixels) {
  reserve_ = std::max(0, pixels);
  PlaceBar();
}

// Watches the bar's events before the bar gets them: a press is noted and passed on, a wheel event
// is stopped.
bool TabWidget::eventFilter(QObject* object, QEvent* event) {
  if (object == bar_ && event->type() == QEvent::MouseButtonPress)
    pressed_ = static_cast<QMouseEvent*>(event)->button();
  return object == bar_ && event->type() == QEvent::Wheel;
}

void TabWidget::resizeEvent(QResizeEvent*) { PlaceBar(); }

// Puts the bar at its edge by the size it asks for, so it must run again when the size, the tabs
// or the reserve change. In a control 300 wide and 200 high, with a reserve of 40 and tabs 21 high
// at the bottom, the bar lies at y 179 and is 260 wide.
void TabWidget::PlaceBar() {
  QSize hint = bar_->sizeHint();
  if (style_ & TCS_VERTICAL) {
    int w = hint.width();
    bar_->setGeometry(style_ & TCS_RIGHT ? width() - w : 0, 0, w, height());
  } else {
    int h = hint.height();
    bar_->setGeometry(0, style_ & TCS_BOTTOM ? height() - h : 0, std::max(0, width() - reserve_), h);
  }
}

// ---- date picker -----------------------------------------------------------------

DateTimeWidget::DateTimeWidget(DWORD style, QWidget* parent)
    : QDateTimeEdit(parent), showNone_(style & DTS_SHOWNONE), timeOnly_((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT),
      day_(QDate::currentDate()) {
  // DTS_TIMEFORMAT holds the up-down bit too: a time is set with the arrows, not a calendar.
  setDisplayFormat(timeOnly_ ? QStringLiteral("H:mm:ss") : QStringLiteral("dd.MM.yyyy"));
  setCalendarPopup(!(style & DTS_UPDOWN));
  setTimeSpec(Qt::LocalTime);
  // Qt shows this text in place of the minimum value. It is a space because an empty text would
  // turn the feature off.
  if (showNone_) setSpecialValueText(QStringLiteral(" "));
  SetRange(QDateTime(QDate(1752, 9, 14), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  setDateTime(QDateTime::currentDateTime());
}

// With DTS_SHOWNONE the range is widened by one day below, and that lowest value stands for no
// date. For a range from 1 January 2020 the editor's minimum is 31 December 2019, and Low gives
// back 1 January.
void DateTimeWidget::SetRange(const QDateTime& low, const QDateTime& high) {
  setDateTimeRange(showNone_ ? low.addDays(-1) : low, high);
}

// A digit typed into a picker without a value first sets today, brought into the range, and
// selects the first section. The digit then goes to the base class as the start of an ordinary
// entry.
void DateTimeWidget::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (!HasValue() && !text.isEmpty() && text.at(0).isDigit()) {
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // The lower bound is Low and not the editor's minimum, which would mean no value again.
    setDateTime(today < Low() ? Low() : today > maximumDateTime() ? maximumDateTime() : today);
    setSelectedSection(sectionAt(0));
  }
  QDateTimeEdit::keyPressEvent(event);
}

QDateTime DateTimeWidget::Low() const {
  return showNone_ ? minimumDateTime().addDays(1) : minimumDateTime();
}

// A null value clears the picker if it can show none and is otherwise ignored.
void DateTimeWidget::SetValue(const QDateTime* value) {
  if (!value) {
    if (showNone_) setDateTime(minimumDateTime());
    return;
  }
  // The editor of a time picker holds its own day, which the range does not bound.
  if (timeOnly_) {
    day_ = value->date();
    setTime(value->time());
    return;
  }
  // A value below the range is raised to Low, so that it cannot land on the day that stands for no
  // date.
  setDateTime(*value < Low() ? Low() : *value);
}
