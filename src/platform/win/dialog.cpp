#include "platform/win/dialog.h"

#include "platform/win/custom_wnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "platform/win/control_factory.h"
#include "platform/win/control_widgets.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/win_app.h"
#include "platform/win/ui_hooks.h"
#include "platform/win/window_events.h"

namespace {

// The window manager's decorations for the platform's frame styles: the caption, the
// system menu with its close box, the minimise and maximise boxes, a window without a
// caption, and windows kept above the others.
Qt::WindowFlags FrameFlags(Qt::WindowFlags flags, DWORD style, DWORD exStyle) {
  flags |= Qt::CustomizeWindowHint;
  flags &= ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  else flags |= Qt::FramelessWindowHint;
  if (style & WS_SYSMENU) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  }
  if ((exStyle & WS_EX_TOPMOST) || (style & DS_SYSMODAL)) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

void CreateItems(CWnd* dialog, const DialogTemplate& tmpl, const DialogBaseUnits& units) {
  // Auto radio buttons of one group (from a WS_GROUP to the next) check one another out.
  int group = 0;
  bool inRadios = false;
  for (const DialogItem& item : tmpl.items) {
    DWORD style = item.style | WS_CHILD;
    if (!item.hidden) style |= WS_VISIBLE;
    QWidget* widget = CreateControlWidget(item.className, style, dialog->GetWidget());
    CWnd* control = NewControlObject(item.className);
    control->Attach(widget, dialog, static_cast<UINT>(item.id), style, item.exStyle);
    control->SetWindowClass(item.className);
    {
      QSignalBlocker block(widget);
      SetWidgetText(widget, item.text);
    }
    CRect r = DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy);
    int height = r.Height();
    // A combo box's template height is that of its open list.
    if (CString(item.className).CompareNoCase("COMBOBOX") == 0)
      height = DialogUnitsToPixels(units, 0, 0, 0, 13).Height();
    widget->setGeometry(r.left, r.top, r.Width(), height);
    widget->setVisible(!item.hidden);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      if (!inRadios || (item.style & WS_GROUP)) ++group;
      radio->setProperty("radioGroup", group);
      inRadios = true;
    } else {
      inRadios = false;
    }
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (loop_) loop_->exit();
}

BOOL CDialog::CreateFromTemplate(CWnd* parent) {
  const DialogTemplate* tmpl = FindDialogTemplate(m_nIDTemplate);
  if (!tmpl || m_hWnd) return FALSE;
  if (CString problem = CheckDialogTemplate(*tmpl); !problem.IsEmpty()) throw std::logic_error(problem.GetString());
  EnsureApplication();
  bool child = tmpl->style & WS_CHILD;
  QWidget* owner = parent ? parent->GetWidget() : nullptr;
  auto* widget = new WindowWidget(child ? owner : nullptr);
  if (!child) {
    // A dialog stays over its owner; the owner is remembered as its parent, as the platform does.
    if (owner) widget->setParent(owner, Qt::Dialog);
    else widget->setWindowFlag(Qt::Dialog);
    widget->setWindowFlags(FrameFlags(widget->windowFlags(), tmpl->style, tmpl->exStyle));
  }
  widget->setAutoFillBackground(true);
  widget->setFont(DialogFont(tmpl->fontName, tmpl->fontSize));
  DialogBaseUnits units = GetDialogBaseUnits(tmpl->fontName, tmpl->fontSize);
  CRect r = DialogUnitsToPixels(units, tmpl->x, tmpl->y, tmpl->cx, tmpl->cy);
  widget->resize(r.Width(), r.Height());
  // Without the sizing frame the user cannot resize the window (the program still can).
  if (!child && !(tmpl->style & WS_THICKFRAME)) widget->setFixedSize(r.Width(), r.Height());
  // A child without WS_VISIBLE stays hidden when its parent shows, as on the platform.
  if (child) {
    widget->move(r.left, r.top);
    if (!(tmpl->style & WS_VISIBLE)) widget->hide();
  }
  Attach(widget, parent, 0, tmpl->style & ~WS_VISIBLE, tmpl->exStyle);
  SetWindowClass("#32770");
  SetWindowText(tmpl->caption);
  CreateItems(this, *tmpl, units);
  if (!child) CenterWindow();
  ended_ = false;
  result_ = IDCANCEL;
  return TRUE;
}

void CDialog::InitDialog() {
  if (!OnInitDialog() || ended_) return;
  // As the platform does, the first control that takes Tab gets the focus.
  for (CWnd* child : Children()) {
    if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() && (child->GetStyle() & WS_VISIBLE)) {
      child->SetFocus();
      break;
    }
  }
}

INT_PTR CDialog::DoModal() {
  // The window that becomes active again when the dialog closes, as on the platform: the
  // owner's window, or for a dialog without an owner the one active before it.
  QPointer<QWidget> owner = m_pParentWnd && IsWindow(m_pParentWnd) ? m_pParentWnd->GetWidget()->window()
                                                                    : QApplication::activeWindow();
  if (!CreateFromTemplate(m_pParentWnd)) return -1;
  modal_ = true;
  // As on the platform, a modal dialog shuts out its owner: its parent, or else the
  // program's main window. The main window itself has no owner and shuts out nothing,
  // so the modeless windows it opens take input.
  CWinApp* app = AfxGetApp();
  CWnd* shutOut = m_pParentWnd ? m_pParentWnd : app ? app->m_pMainWnd : nullptr;
  GetWidget()->setWindowModality(shutOut && shutOut != this ? Qt::ApplicationModal : Qt::NonModal);
  InitDialog();
  if (!ended_) {
    // A dialog that grew while it opened still shows whole; once shown, its frame is known.
    KeepInsideWorkArea();
    ShowWindow(SW_SHOW);
    KeepInsideWorkArea();
    SetActiveWindow();
    if (UiHooks* hooks = GetUiHooks()) {
      hooks->OnModal(*this);
      // A hook that left the dialog open must not leave the program waiting.
      if (!ended_) EndDialog(IDCANCEL);
    } else {
      QEventLoop loop;
      loop_ = &loop;
      loop.exec();
      loop_ = nullptr;
    }
  }
  int result = result_;
  modal_ = false;
  const QRect area = GetWidget()->frameGeometry();
  DestroyWindow();
  // The owner takes the keyboard back (with no owner left, the window on top does) and is
  // painted where the dialog was before the caller goes on.
  if (owner && owner->isVisible()) owner->activateWindow();
  RepaintWindowsUnder(area);
  if (UiHooks* hooks = GetUiHooks()) hooks->OnModalClosed();
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  if (!CreateFromTemplate(parent)) return FALSE;
  modal_ = false;
  InitDialog();
  if (FindDialogTemplate(templateId)->style & WS_VISIBLE) ShowWindow(SW_SHOW);
  if (UiHooks* hooks = GetUiHooks()) hooks->OnModeless(*this);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  if (loop_) loop_->exit();
  if (!modal_) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (const DataExchangeFailure&) {
    return FALSE;
  }
  return TRUE;
}

DWORD CDialog::GetDefID() const {
  if (defId_) return defId_;
  for (CWnd* child : Children()) {
    auto* button = qobject_cast<QPushButton*>(child->GetWidget());
    if (button && button->isDefault()) return static_cast<DWORD>(child->GetDlgCtrlID());
  }
  return IDOK;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  CWnd* focus = GetFocus();
  if ((msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) && focus &&
      (focus->SendMessage(WM_GETDLGCODE, msg->wParam, 0) & DLGC_WANTALLKEYS))
    return FALSE;
  if (msg->wParam == VK_RETURN) {
    if (focus && qobject_cast<QPlainTextEdit*>(focus->GetWidget()) && (focus->GetStyle() & ES_WANTRETURN))
      return FALSE;
    UINT id = GetDefID();
    CWnd* button = GetDlgItem(static_cast<int>(id));
    if (focus && focus->GetParent() == this && qobject_cast<QPushButton*>(focus->GetWidget())) {
      button = focus;
      id = static_cast<UINT>(focus->GetDlgCtrlID());
    }
    // A window with neither a default button nor an OK button is not closed by Enter.
    if (!button && !defId_ && id == IDOK) return TRUE;
    if (!button || button->IsWindowEnabled())
      SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
  }
  if (msg->wParam == VK_ESCAPE) {
    CWnd* button = GetDlgItem(IDCANCEL);
    if (!button || button->IsWindowEnabled())
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
  }
  return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    CWnd* button = GetDlgItem(IDCANCEL);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

