#include "platform/win/control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/control_widgets.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/list_box.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/progress_ctrl.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/static.h"
#include "platform/win/tab_ctrl.h"
#include "platform/win/tree_ctrl.h"

namespace {

bool Is(const CString& className, const char* name) { return className.CompareNoCase(name) == 0; }

void Notify(QWidget* widget, int code) {
  if (CWnd* wnd = WndOfWidget(widget)) wnd->NotifyParentCommand(code);
}

QWidget* CreateButton(DWORD style, QWidget* parent) {
  switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return new QGroupBox(parent);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
      auto* box = new QCheckBox(parent);
      DWORD kind = style & BS_TYPEMASK;
      box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
      QObject::connect(box, &QCheckBox::clicked, [box, kind] {
        // A plain check box leaves its state to the program.
        if (kind == BS_CHECKBOX || kind == BS_3STATE) {
          QSignalBlocker block(box);
          box->setChecked(!box->isChecked());
        }
        Notify(box, BN_CLICKED);
      });
      return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);
      QObject::connect(radio, &QRadioButton::clicked, [radio] {
        radio->setChecked(true);
        QVariant group = radio->property("radioGroup");
        for (auto* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          if (other != radio && group.isValid() && other->property("radioGroup") == group) other->setChecked(false);
        Notify(radio, BN_CLICKED);
      });
      return radio;
    }
    default: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      QObject::connect(button, &QPushButton::clicked, [button] { Notify(button, BN_CLICKED); });
      return button;
    }
  }
}

QWidget* CreateEdit(DWORD style, QWidget* parent) {
  Qt::Alignment align = style & ES_CENTER ? Qt::AlignHCenter : style & ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  if (style & ES_MULTILINE) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(style & ES_READONLY);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(style & WS_HSCROLL ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QObject::connect(memo, &QPlainTextEdit::textChanged, [memo] { Notify(memo, EN_CHANGE); });
    return memo;
  }
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setReadOnly(style & ES_READONLY);
  if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
  if (style & ES_NUMBER)
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  QObject::connect(edit, &QLineEdit::textChanged, [edit] { Notify(edit, EN_CHANGE); });
  return edit;
}

QWidget* CreateStatic(DWORD style, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  DWORD type = style & SS_TYPEMASK;
  Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(h | (style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop));
  label->setWordWrap(type != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE));
  if (style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateCombo(DWORD style, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable((style & 0x3) != CBS_DROPDOWNLIST);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(30);
  QObject::connect(combo, &QComboBox::activated, [combo] { Notify(combo, CBN_SELCHANGE); });
  if (combo->isEditable())
    QObject::connect(combo, &QComboBox::editTextChanged, [combo] { Notify(combo, CBN_EDITCHANGE); });
  return combo;
}

QWidget* CreateListBox(DWORD style, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSortingEnabled(false);
  list->setUniformItemSizes(true);
  if (style & LBS_NOTIFY) {
    QObject::connect(list, &QListWidget::itemClicked, [list] { Notify(list, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [list] { Notify(list, LBN_DBLCLK); });
  }
  return list;
}

QWidget* CreateTree(DWORD style, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
  QObject::connect(tree, &QTreeWidget::currentItemChanged, [tree](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    CWnd* wnd = WndOfWidget(tree);
    if (!wnd) return;
    NMTREEVIEW change;
    change.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
    change.itemOld.lParam = before ? before->data(0, Qt::UserRole).toLongLong() : 0;
    change.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
    change.itemNew.lParam = now ? now->data(0, Qt::UserRole).toLongLong() : 0;
    wnd->NotifyParent(&change.hdr, TVN_SELCHANGED);
  });
  return tree;
}

QWidget* CreateDateTime(DWORD style, QWidget* parent) {
  auto* picker = new DateTimeWidget(style, parent);
  QObject::connect(picker, &QDateTimeEdit::dateTimeChanged, [picker](const QDateTime& value) {
    CWnd* wnd = WndOfWidget(picker);
    if (!wnd) return;
    NMDATETIMECHANGE change;
    change.dwFlags = picker->HasValue() ? GDT_VALID : GDT_NONE;
    QDate d = value.date();
    QTime t = value.time();
    change.st = SYSTEMTIME{static_cast<WORD>(d.year()), static_cast<WORD>(d.month()),
                           static_cast<WORD>(d.dayOfWeek() % 7), static_cast<WORD>(d.day()),
                           static_cast<WORD>(t.hour()), static_cast<WORD>(t.minute()),
                           static_cast<WORD>(t.second()), 0};
    wnd->NotifyParent(&change.nmhdr, DTN_DATETIMECHANGE);
  });
  return picker;
}

QWidget* CreateProgress(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setProperty("step", 10);
  return bar;
}

}  // namespace

QWidget* CreateControlWidget(const CString& className, DWORD style, QWidget* parent) {
  QWidget* widget;
  if (Is(className, "BUTTON")) widget = CreateButton(style, parent);
  else if (Is(className, "EDIT")) widget = CreateEdit(style, parent);
  else if (Is(className, "STATIC")) widget = CreateStatic(style, parent);
  else if (Is(className, "COMBOBOX")) widget = CreateCombo(style, parent);
  else if (Is(className, "LISTBOX")) widget = CreateListBox(style, parent);
  else if (Is(className, "SysListView32")) widget = new ListViewWidget(style, parent);
  else if (Is(className, "SysTreeView32")) widget = CreateTree(style, parent);
  else if (Is(className, "SysTabControl32")) widget = new TabWidget(style, parent);
  else if (Is(className, "SysDateTimePick32")) widget = CreateDateTime(style, parent);
  else if (Is(className, "msctls_progress32")) widget = CreateProgress(parent);
  else widget = new WindowWidget(parent);
  if (style & WS_TABSTOP) widget->setFocusPolicy(Qt::StrongFocus);
  else if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) || qobject_cast<QProgressBar*>(widget))
    widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

CWnd* NewControlObject(const CString& className) {
  CWnd* wnd;
  if (Is(className, "BUTTON")) wnd = new CButton;
  else if (Is(className, "EDIT")) wnd = new CEdit;
  else if (Is(className, "STATIC")) wnd = new CStatic;
  else if (Is(className, "COMBOBOX")) wnd = new CComboBox;
  else if (Is(className, "LISTBOX")) wnd = new CListBox;
  else if (Is(className, "SysListView32")) wnd = new CListCtrl;
  else if (Is(className, "SysTreeView32")) wnd = new CTreeCtrl;
  else if (Is(className, "SysTabControl32")) wnd = new CTabCtrl;
  else if (Is(className, "SysDateTimePick32")) wnd = new CDateTimeCtrl;
  else if (Is(className, "msctls_progress32")) wnd = new CProgressCtrl;
  else wnd = new CWnd;
  wnd->SetAutoDelete(true);
  return wnd;
}

bool HandleControlMessage(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  CWnd* wnd = WndOfWidget(widget);
  if (!wnd) return false;
  switch (message) {
    case BM_GETCHECK:
    case BM_SETCHECK: {
      auto* button = qobject_cast<QAbstractButton*>(widget);
      if (!button || !button->isCheckable()) return false;
      if (message == BM_GETCHECK) *result = GetButtonCheck(wnd);
      else SetButtonCheck(wnd, static_cast<int>(wParam));
      return true;
    }
    case EM_SETREADONLY:
      if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget)) return false;
      *result = static_cast<CEdit*>(wnd)->SetReadOnly(static_cast<BOOL>(wParam));
      return true;
    case EM_SETSEL:
      if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget)) return false;
      static_cast<CEdit*>(wnd)->SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
      return true;
    case EM_SCROLLCARET:
      if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->ensureCursorVisible();
      return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    case PBM_SETRANGE:
    case PBM_SETPOS:
    case PBM_STEPIT: {
      if (!qobject_cast<QProgressBar*>(widget)) return false;
      auto* progress = static_cast<CProgressCtrl*>(wnd);
      if (message == PBM_SETRANGE) {
        int low, high;
        progress->GetRange(low, high);
        *result = MAKELPARAM(static_cast<unsigned>(low), static_cast<unsigned>(high));
        progress->SetRange32(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      } else if (message == PBM_SETPOS) {
        *result = progress->SetPos(static_cast<int>(wParam));
      } else {
        *result = progress->StepIt();
      }
      return true;
    }
    case LVM_DELETEALLITEMS:
    case LVM_GETNEXTITEM:
    case LVM_ENSUREVISIBLE: {
      if (!dynamic_cast<ListViewWidget*>(widget)) return false;
      auto* list = static_cast<CListCtrl*>(wnd);
      if (message == LVM_DELETEALLITEMS) *result = list->DeleteAllItems();
      else if (message == LVM_GETNEXTITEM) *result = list->GetNextItem(static_cast<int>(wParam), static_cast<UINT>(lParam));
      else *result = list->EnsureVisible(static_cast<int>(wParam), static_cast<BOOL>(lParam));
      return true;
    }
    case TCM_GETCURSEL:
    case TCM_SETCURSEL:
    case TCM_DELETEITEM:
    case TCM_GETITEMRECT:
    case TCM_GETROWCOUNT: {
      if (!dynamic_cast<TabWidget*>(widget)) return false;
      auto* tabs = static_cast<CTabCtrl*>(wnd);
      if (message == TCM_GETCURSEL) *result = tabs->GetCurSel();
      else if (message == TCM_SETCURSEL) *result = tabs->SetCurSel(static_cast<int>(wParam));
      else if (message == TCM_DELETEITEM) *result = tabs->DeleteItem(static_cast<int>(wParam));
      else if (message == TCM_GETITEMRECT) *result = tabs->GetItemRect(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
      else *result = tabs->GetRowCount();
      return true;
    }
    default:
      return false;
  }
}
