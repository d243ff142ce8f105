#pragma once
// The Qt widgets behind the controls that Qt has no ready widget for, for the layer's
// own sources: plain windows of custom classes, the report list view with its owner-data
// mode, the tab control with its free page area, and the date picker with an empty state.

#include <QAbstractTableModel>
#include <QDateTimeEdit>
#include <QTableView>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class QScrollBar;
class CImageList;

// One window scroll bar of a custom window: its range, page and position as the program set them.
struct WindowScroll {
  QScrollBar* bar = nullptr;
  int min = 0, max = 0, page = 0, pos = 0, trackPos = 0;
  bool shown = false;
};

// A window whose drawing and input are its own (dialogs and custom controls): paints,
// mouse and keys reach it as messages. Its client area lies inside the frame of
// WS_EX_CLIENTEDGE and the window scroll bars.
class WindowWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int frame = 0;
  WindowScroll scroll[2];  // SB_HORZ, SB_VERT
  // The focus's step from the window's focus widget to the next (or previous) control, as
  // Tab takes it.
  void MoveFocusByTab(bool next) { focusNextPrevChild(next); }
};

// The rows of a report list view; in owner-data mode only their number, the texts being
// asked of the parent with LVN_GETDISPINFO for the cells in view.
class ListModel : public QAbstractTableModel {
 public:
  struct Column {
    CString heading;
    int format = 0;
  };
  struct Row {
    std::vector<CString> texts;
    LPARAM data = 0;
    bool checked = false;
    int stateImage = 0;  // 0: none, n: image n - 1 of the state images
  };

  explicit ListModel(QWidget* view) : QAbstractTableModel(view), view_(view) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  CString CellText(int row, int column) const;
  int InsertColumn(int at, const Column& column);
  bool DeleteColumn(int at);
  int InsertRow(int at, const CString& text);
  bool DeleteRow(int at);
  void Clear();
  void SetCellText(int row, int column, const CString& text);
  void SetOwnerCount(int count);
  void SetCheckBoxes(bool on) { checkBoxes_ = on; }
  void RefreshRows(int first, int last);

  bool ownerData = false;
  CImageList* stateImages = nullptr;
  CImageList* smallImages = nullptr;
  COLORREF textColor = 0;
  bool ownTextColor = false;
  std::vector<Column> columns;
  std::vector<Row> rows;

 private:
  QWidget* view_;
  int ownerCount_ = 0;
  bool checkBoxes_ = false;
};

// The report list view. As the platform's, it shows where the focus is: with it, the
// chosen rows in the highlight colours and the focused row in a dotted frame (the list's
// first row, or its inside when it has none); without it, the chosen rows in grey with
// LVS_SHOWSELALWAYS, else as the others.
class ListViewWidget : public QTableView {
 public:
  ListViewWidget(DWORD style, QWidget* parent);
  ListModel* Model() const { return model_; }
  void SetExtendedStyle(DWORD style);
  DWORD ExtendedStyle() const { return extendedStyle_; }
  // Notifications are held back while the program itself changes the rows.
  bool quiet = false;

 protected:
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Home and End go to the first and the last row, not to the row's first and last cell.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  bool showSelectionAlways_;
  void SendItemChanged(int row, UINT oldState, UINT newState);
  void SendClick(int code, QPoint point);
  ListModel* model_;
  DWORD extendedStyle_ = 0;
  // The release that ends a double click is no click of its own.
  bool releaseOfDoubleClick_ = false;
};

// The tree view. It shows where the focus is as the report list view does: with it, the
// chosen item in the highlight colours in a dotted frame; without it, in grey with
// TVS_SHOWSELALWAYS, else as the others.
class TreeViewWidget : public QTreeWidget {
 public:
  TreeViewWidget(DWORD style, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool showSelectionAlways_;
};

// The tab control: the row of tabs over a free area where the program places its pages.
class TabWidget : public QWidget {
 public:
  TabWidget(DWORD style, QWidget* parent);
  QTabBar* Bar() const { return bar_; }
  // Selects without the notifications, as the program's own selection does.
  void SelectQuietly(int index);
  // Adding and removing tabs changes the current one without notifications too.
  void InsertTab(int index, const QString& text);
  void RemoveTab(int index);
  // -1 once the current tab was removed, as the platform's tab control has it.
  int Current() const { return current_; }
  // The pixels the tab row leaves free at its right end, for a caption beside it.
  void SetRowReserve(int pixels);
  // The user's step to the next (1) or previous (-1) tab with Ctrl+Tab and its kin,
  // round from the last tab to the first.
  void StepByKeys(int step);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void PlaceBar();
  void Selected(int index);
  // The user's choice of a tab: the parent may refuse it (TCN_SELCHANGING).
  void UserSelects(int index);
  QTabBar* bar_;
  DWORD style_;
  int current_ = -1;
  int reserve_ = 0;
  bool userSelecting_ = false;
  Qt::MouseButton pressed_ = Qt::NoButton;  // the button of the bar's last press
};

// The date picker. With DTS_SHOWNONE the day before the range stands for "no date",
// shown as an empty field.
class DateTimeWidget : public QDateTimeEdit {
 public:
  DateTimeWidget(DWORD style, QWidget* parent);
  void SetRange(const QDateTime& low, const QDateTime& high);
  bool HasValue() const { return !showNone_ || dateTime() != minimumDateTime(); }
  void SetValue(const QDateTime* value);
  // The value; a time picker keeps its day itself, as the editor holds the time alone.
  QDateTime Value() const { return timeOnly_ ? QDateTime(day_, time()) : dateTime(); }
  // The earliest date a user can choose.
  QDateTime Low() const;

 protected:
  // Tab leaves the picker for the dialog's next control, as on the platform, rather than
  // stepping through the day, month and year (the arrow keys do that).
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
  // A digit typed into an empty picker starts from today's date, its first field chosen.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool showNone_;
  bool timeOnly_;
  QDate day_;
};
