/*
 * Makes the Qt widget and the window object for a platform class name, both found through one
 * table whose names are compared ignoring case. A name without an entry gets a plain WindowWidget
 * and CWnd. The makers turn style bits into Qt settings and connect signals to lambdas, which look
 * up the widget's window only when the signal comes and then notify its parent. In the other
 * direction, the message handlers turn numbered messages into calls on the window object or its
 * widget, and answer false for those they do not take.
 */
#include "platform/win/control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTreeWidget>
#include <type_traits>
#include <vector>

#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/control_widgets.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/edit_widgets.h"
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
  // The window is looked up at each signal; one that comes while the widget has no window object
  // is dropped.
  if (CWnd* wnd = WndOfWidget(widget)) wnd->NotifyParentCommand(code);
}

// A check box or radio button of BS_MULTILINE: its text broken into lines beside the
// indicator and centred on it vertically, the whole control taking the click. The
// "wordWrap" property tells the screens' text check to measure it wrapped.
template <class Base>
class WrappingButton : public Base {
 public:
  explicit WrappingButton(QWidget* parent) : Base(parent) { this->setProperty("wordWrap", true); }

 protected:
  // Chooses the metrics and the indicator at compile time, so that one template serves both kinds.
  // Base depends on the template argument, which is why its members are reached through this.
  static constexpr bool kCheck = std::is_same_v<Base, QCheckBox>;

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QStyle* style = this->style();
    const int w = style->pixelMetric(kCheck ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
    const int h = style->pixelMetric(kCheck ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight);
    const int spacing =
        style->pixelMetric(kCheck ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    // Centred on the height of the control: with a height of 40 and an indicator of 13 the top is
    // (40 - 13) / 2 = 13.
    option.rect = QRect(0, (this->height() - h) / 2, w, h);
    painter.drawPrimitive(kCheck ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, option);
    // The text takes what the indicator leaves: with an indicator 13 wide, spacing 6 and a control
    // 120 wide it starts at 19 and is 101 wide.
    const QRect text(w + spacing, 0, this->width() - w - spacing, this->height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style->drawItemText(&painter, text, flags, this->palette(), this->isEnabled(), this->text(), QPalette::WindowText);
    if (this->hasFocus()) {
      // Measured with the flags and rectangle used for drawing, so that the frame fits the wrapped
      // lines. It is widened by a pixel on three sides and then cut to the control, as a frame
      // outside would not show.
      const QRect words = this->fontMetrics().boundingRect(text, flags, this->text());
      PaintFocusFrame(painter, words.adjusted(-1, 0, 1, 1) & this->rect());
    }
  }
  // The base class tests against its own layout of indicator and text, which knows nothing of the
  // wrapped lines; without this, clicks on them could miss.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// The push button shows the focus with the platform's dotted frame inside its edges, also
// the default button, whose edge alone looks the same focused or not.
class PushButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The button is painted first, or it would cover the frame.
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // Three pixels in from each side: a button of 80 by 24 gets a frame of 74 by 18.
    PaintFocusFrame(painter, rect().adjusted(3, 3, -3, -3));
  }
};

QWidget* CreateButton(DWORD style, QWidget* parent) {
  // The type is a number in the masked bits, not a set of flags, so it is compared as a whole.
  // Types without a case become push buttons.
  switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return new QGroupBox(parent);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
      QCheckBox* box = (style & BS_MULTILINE) ? new WrappingButton<QCheckBox>(parent) : new QCheckBox(parent);
      DWORD kind = style & BS_TYPEMASK;
      box->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
      QObject::connect(box, &QCheckBox::clicked, [box, kind] {
        // A plain check box leaves its state to the program.
        if (kind == BS_CHECKBOX || kind == BS_3STATE) {
          // Qt has already toggled the box when clicked arrives. For a two-state box the toggle is
          // undone before the parent hears of the click, so an unchecked box still reads as
          // unchecked in the handler. The blocked signals keep the undoing silent.
          QSignalBlocker block(box);
          box->setChecked(!box->isChecked());
        }
        Notify(box, BN_CLICKED);
      });
      return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
      QRadioButton* radio =
          (style & BS_MULTILINE) ? new WrappingButton<QRadioButton>(parent) : new QRadioButton(parent);
      // Qt would otherwise treat all radio buttons of one parent as a single group; here the
      // "radioGroup" property decides who belongs together, and one parent can hold several
      // groups.
      radio->setAutoExclusive(false);
      QObject::connect(radio, &QRadioButton::clicked, [radio] {
        // Without Qt's exclusivity, a click on the checked button would uncheck it, so it is
        // checked again here.
        radio->setChecked(true);
        QVariant group = radio->property("radioGroup");
        // Only siblings with the same valid group value are cleared; a button without the property
        // leaves the others alone. setChecked does not emit clicked, so this does not start the
        // lambda of another button, and the parent is notified only when the group is settled.
        for (auto* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          if (other != radio && group.isValid() && other->property("radioGroup") == group) other->setChecked(false);
        Notify(radio, BN_CLICKED);
      });
      return radio;
    }
    default: {
      auto* button = new PushButtonWidget(parent);
      // The flat look: a one-pixel frame instead of the raised edge.
      if (style & BS_FLAT)
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(shadow); background: palette(button); }"
                                             "QPushButton:pressed { background: palette(midlight); }"));
      // In a dialog Qt makes push buttons auto-default, so that the focused one would take over
      // Enter. Here only the style BS_DEFPUSHBUTTON makes a default button.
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
    auto* memo = new MemoWidget(parent);
    memo->setReadOnly(style & ES_READONLY);
    // Tab moves on to the next control and is not typed into the text.
    memo->setTabChangesFocus(true);
    // Lines that can be scrolled sideways are not wrapped; without WS_HSCROLL they wrap at the
    // width of the widget.
    memo->setLineWrapMode(style & WS_HSCROLL ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QObject::connect(memo, &QPlainTextEdit::textChanged, [memo] { Notify(memo, EN_CHANGE); });
    return memo;
  }
  auto* edit = new LineEditWidget(parent);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setReadOnly(style & ES_READONLY);
  if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
  // The star lets the field be emptied. The validator restrains typing, not text set by the
  // program, and belongs to the edit, which deletes it.
  if (style & ES_NUMBER)
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  // textChanged also fires for text set by the program, unlike textEdited, so a handler of
  // EN_CHANGE must expect notifications from its own changes unless signals are blocked.
  QObject::connect(edit, &QLineEdit::textChanged, [edit] { Notify(edit, EN_CHANGE); });
  return edit;
}

QWidget* CreateStatic(DWORD style, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Keeps Qt from guessing the format: a text that looks like HTML is shown as it stands.
  label->setTextFormat(Qt::PlainText);
  DWORD type = style & SS_TYPEMASK;
  Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(h | (style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop));
  // SS_CENTERIMAGE centres a single line vertically, so it turns wrapping off, as
  // SS_LEFTNOWORDWRAP does.
  label->setWordWrap(type != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE));
  if (style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateCombo(DWORD style, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // The two low bits hold the kind of combo as one number, hence the comparison and not a test of
  // single bits.
  combo->setEditable((style & 0x3) != CBS_DROPDOWNLIST);
  // Enter in the edit field would otherwise add the typed text to the entries.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(30);
  // activated comes from the user's choice, also when the same entry is chosen again, and not from
  // setCurrentIndex, so a selection made by the program sends no CBN_SELCHANGE.
  QObject::connect(combo, &QComboBox::activated, [combo] { Notify(combo, CBN_SELCHANGE); });
  if (combo->isEditable())
    QObject::connect(combo, &QComboBox::editTextChanged, [combo] { Notify(combo, CBN_EDITCHANGE); });
  return combo;
}

QWidget* CreateListBox(DWORD style, QWidget* parent) {
  auto* list = new QListWidget(parent);
  // Entries stay where they are inserted, so that an index keeps its meaning; Qt does not reorder
  // them.
  list->setSortingEnabled(false);
  list->setUniformItemSizes(true);
  // Without LBS_NOTIFY nothing is connected, and the parent hears of no clicks.
  if (style & LBS_NOTIFY) {
    QObject::connect(list, &QListWidget::itemClicked, [list] { Notify(list, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [list] { Notify(list, LBN_DBLCLK); });
  }
  return list;
}

QWidget* CreateTree(DWORD style, QWidget* parent) {
  auto* tree = new TreeViewWidget(style, parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
  QObject::connect(tree, &QTreeWidget::currentItemChanged, [tree](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    CWnd* wnd = WndOfWidget(tree);
    if (!wnd) return;
    // Lives on the stack, so the parent may use it only during the notification. An item handle is
    // the pointer to the Qt item itself, and lParam comes from the item's UserRole data; where
    // there is no item before or now, both are 0.
    NMTREEVIEW change;
    change.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
    change.itemOld.lParam = before ? before->data(0, Qt::UserRole).toLongLong() : 0;
    change.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
    change.itemNew.lParam = now ? now->data(0, Qt::UserRole).toLongLong() : 0;
    wnd->NotifyParent(&change.hdr, TVN_SELCHANGED);
  });
  // A click and a double click on an item, after the selection that the press made.
  auto notify = [tree](int code) {
    if (CWnd* wnd = WndOfWidget(tree)) {
      NMHDR header;
      wnd->NotifyParent(&header, code);
    }
  };
  // Each connection keeps its own copy of the local lambda. The pointer to the tree inside stays
  // valid, because the connections end with the tree that sends the signals.
  QObject::connect(tree, &QTreeWidget::itemClicked, [notify] { notify(NM_CLICK); });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [notify] { notify(NM_DBLCLK); });
  return tree;
}

QWidget* CreateDateTime(DWORD style, QWidget* parent) {
  auto* picker = new DateTimeWidget(style, parent);
  QObject::connect(picker, &QDateTimeEdit::dateTimeChanged, [picker] {
    QDateTime value = picker->Value();
    CWnd* wnd = WndOfWidget(picker);
    if (!wnd) return;
    NMDATETIMECHANGE change;
    // A picker without a value reports GDT_NONE, but the date and time below are filled in all the
    // same; a handler has to look at dwFlags first.
    change.dwFlags = picker->HasValue() ? GDT_VALID : GDT_NONE;
    QDate d = value.date();
    QTime t = value.time();
    // Qt counts the days of the week from Monday 1 to Sunday 7, the platform from Sunday 0: 7 % 7
    // gives 0, and Saturday stays 6. The milliseconds are reported as 0.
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
  // Range 0 to 100 and step 10 are what the platform's progress bar starts with. QProgressBar has
  // no step of its own, so it is kept as a property of the widget.
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setProperty("step", 10);
  return bar;
}

QWidget* CreateListView(DWORD style, QWidget* parent) { return new ListViewWidget(style, parent); }
QWidget* CreateTab(DWORD style, QWidget* parent) { return new TabWidget(style, parent); }
// Takes the style only to fit the function pointer in the table.
QWidget* CreateProgressBar(DWORD, QWidget* parent) { return CreateProgress(parent); }

// A constructor has no address, so this gives the table a plain function for each class.
template <class T>
CWnd* NewObject() {
  return new T;
}

bool ButtonMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
  auto* button = qobject_cast<QAbstractButton*>(wnd.GetWidget());
  // Check messages are taken only for checkable widgets; a push button or group box leaves them to
  // the caller. The state is read from the widget and not through CButton, so a BUTTON held by a
  // plain CWnd answers too.
  if (!button || !button->isCheckable() || (message != BM_GETCHECK && message != BM_SETCHECK)) return false;
  if (message == BM_GETCHECK) *result = GetButtonCheck(&wnd);
  else SetButtonCheck(&wnd, static_cast<int>(wParam));
  return true;
}

bool EditMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The type of the window object decides: an edit widget held by a plain CWnd does not get these
  // messages.
  auto* edit = dynamic_cast<CEdit*>(&wnd);
  if (!edit) return false;
  switch (message) {
    case EM_SETREADONLY: *result = edit->SetReadOnly(static_cast<BOOL>(wParam)); return true;
    // The message counts as taken, yet *result is not written, as with BM_SETCHECK above; the
    // caller must give it a value beforehand.
    case EM_SETSEL: edit->SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return true;
    case EM_SCROLLCARET:
      if (auto* memo = qobject_cast<QPlainTextEdit*>(wnd.GetWidget())) memo->ensureCursorVisible();
      // Taken for a single-line edit too, where nothing is scrolled.
      return true;
    default: return false;
  }
}

bool ProgressMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* progress = dynamic_cast<CProgressCtrl*>(&wnd);
  if (!progress) return false;
  switch (message) {
    case PBM_SETRANGE: {
      int low, high;
      // The answer is the old range, so it is read before the new one is set.
      progress->GetRange(low, high);
      *result = MAKELPARAM(static_cast<unsigned>(low), static_cast<unsigned>(high));
      // Each word is a signed 16-bit limit: an lParam of 0x00640000 gives 0 to 100, and a word of
      // 0xFFFF gives -1.
      progress->SetRange32(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return true;
    }
    case PBM_SETPOS: *result = progress->SetPos(static_cast<int>(wParam)); return true;
    case PBM_STEPIT: *result = progress->StepIt(); return true;
    default: return false;
  }
}

bool ListViewMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* list = dynamic_cast<CListCtrl*>(&wnd);
  if (!list) return false;
  switch (message) {
    case LVM_DELETEALLITEMS: *result = list->DeleteAllItems(); return true;
    case LVM_GETNEXTITEM: *result = list->GetNextItem(static_cast<int>(wParam), static_cast<UINT>(lParam)); return true;
    case LVM_ENSUREVISIBLE: *result = list->EnsureVisible(static_cast<int>(wParam), static_cast<BOOL>(lParam)); return true;
    default: return false;
  }
}

bool TabMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* tabs = dynamic_cast<CTabCtrl*>(&wnd);
  if (!tabs) return false;
  switch (message) {
    case TCM_GETCURSEL: *result = tabs->GetCurSel(); return true;
    case TCM_SETCURSEL: *result = tabs->SetCurSel(static_cast<int>(wParam)); return true;
    case TCM_DELETEITEM: *result = tabs->DeleteItem(static_cast<int>(wParam)); return true;
    // lParam carries the address of the caller's RECT, which must be valid for the length of the
    // call.
    case TCM_GETITEMRECT: *result = tabs->GetItemRect(static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam)); return true;
    case TCM_GETROWCOUNT: *result = tabs->GetRowCount(); return true;
    default: return false;
  }
}

// The platform's control classes: adding one is one entry here. The message handler
// takes the messages that programs send the class by number (null: none).
struct ControlClass {
  const char* name;
  QWidget* (*createWidget)(DWORD style, QWidget* parent);
  CWnd* (*newObject)();
  // Returns true when it has taken the message; only then can *result hold an answer.
  bool (*handleMessage)(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

// Each entry pairs a widget maker with the window class that works on that widget: CComboBox, for
// one, casts its widget to QComboBox and answers CB_ERR for any other. The two must be changed
// together.
const ControlClass kControlClasses[] = {
    {"BUTTON", CreateButton, NewObject<CButton>, ButtonMessage},
    {"EDIT", CreateEdit, NewObject<CEdit>, EditMessage},
    {"STATIC", CreateStatic, NewObject<CStatic>, nullptr},
    {"COMBOBOX", CreateCombo, NewObject<CComboBox>, nullptr},
    {"LISTBOX", CreateListBox, NewObject<CListBox>, nullptr},
    {"SysListView32", CreateListView, NewObject<CListCtrl>, ListViewMessage},
    {"SysTreeView32", CreateTree, NewObject<CTreeCtrl>, nullptr},
    {"SysTabControl32", CreateTab, NewObject<CTabCtrl>, TabMessage},
    {"SysDateTimePick32", CreateDateTime, NewObject<CDateTimeCtrl>, nullptr},
    {"msctls_progress32", CreateProgressBar, NewObject<CProgressCtrl>, ProgressMessage},
};

const ControlClass* FindControlClass(const CString& className) {
  for (const ControlClass& c : kControlClasses)
    if (Is(className, c.name)) return &c;
  return nullptr;
}

std::vector<CString>& WindowClasses() {
  // Built at the first call, so that a class registered while other globals are still being
  // initialised finds the list ready.
  static std::vector<CString> classes;
  return classes;
}

}  // namespace

void RegisterWindowClass(const char* className) {
  // A name that is known already, in whatever case and also as a control class, is not added
  // again.
  if (!IsKnownWindowClass(className)) WindowClasses().push_back(className);
}

bool IsKnownWindowClass(const CString& className) {
  if (FindControlClass(className)) return true;
  for (const CString& c : WindowClasses())
    if (Is(className, c)) return true;
  return false;
}

QWidget* CreateControlWidget(const CString& className, DWORD style, QWidget* parent) {
  const ControlClass* kind = FindControlClass(className);
  // Whether the name was registered is not checked here: an unknown one gets a plain window as
  // well. IsKnownWindowClass answers that question.
  QWidget* widget = kind ? kind->createWidget(style, parent) : new WindowWidget(parent);
  // Tab stops only at a control of WS_TABSTOP, as on the platform (a click still gives the
  // others the focus); a radio button without it is reached as one of its group.
  if (style & WS_TABSTOP) widget->setFocusPolicy(Qt::StrongFocus);
  else if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) || qobject_cast<QProgressBar*>(widget))
    widget->setFocusPolicy(Qt::NoFocus);
  else if (widget->focusPolicy() & Qt::TabFocus && !qobject_cast<QRadioButton*>(widget))
    widget->setFocusPolicy(Qt::ClickFocus);
  return widget;
}

CWnd* NewControlObject(const CString& className) {
  const ControlClass* kind = FindControlClass(className);
  // The object is created without its widget, which comes from CreateControlWidget; both must be
  // called with the same class name to match.
  CWnd* wnd = kind ? kind->newObject() : new CWnd;
  wnd->SetAutoDelete(true);
  return wnd;
}

bool HandleControlMessage(CWnd& wnd, const CString& className, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* result) {
  const ControlClass* kind = FindControlClass(className);
  // False for an unknown class, a class without a handler and a message not taken; *result is then
  // left as it was.
  return kind && kind->handleMessage && kind->handleMessage(wnd, message, wParam, lParam, result);
}
