#include "contracts/windows/dlg_task_types.h"

#include <cstdlib>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/windows/dlg_task_props.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/podr_info.h"

namespace dlg_task_types {

constexpr UINT kChooseMessage = 0x68;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_TASK_TYPES, "Список Типов задач", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 330,
    220, "MS Sans Serif", 8,
    {
        {IDC_TT_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 7, 7, 316, 182},
        {IDC_TT_NEW, "BUTTON", "Новый", BS_PUSHBUTTON | WS_TABSTOP, 7, 196, 64, 17},
        {IDC_TT_PROPS, "BUTTON", "Свойства", BS_PUSHBUTTON | WS_TABSTOP, 76, 196, 64, 17},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 190, 196, 64, 17},
        {IDCANCEL, "BUTTON", "Выход", BS_PUSHBUTTON | WS_TABSTOP, 259, 196, 64, 17},
    }});

const char kNoRow[] = "Не выбрана позиция в справочнике!";

void SetupButton(CThemeButton& button, UINT bitmap) {
  button.SetStyle(CThemeButton::stylePush);
  button.SetBitmap(bitmap, RGB(255, 255, 255));
}

}  // namespace dlg_task_types

BEGIN_MESSAGE_MAP(CDlg_TaskTypes, CDialog)
  ON_BN_CLICKED(IDC_TT_NEW, &CDlg_TaskTypes::OnBtnNew)
  ON_BN_CLICKED(IDC_TT_PROPS, &CDlg_TaskTypes::OnBtnProps)
  ON_MESSAGE(dlg_task_types::kChooseMessage, &CDlg_TaskTypes::OnChoose)
END_MESSAGE_MAP()

CDlg_TaskTypes::CDlg_TaskTypes(CWnd* parent) : CDialog(IDD_TASK_TYPES, parent) {}

void CDlg_TaskTypes::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TT_LIST, m_List);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDC_TT_NEW, m_btnNew);
  DDX_Control(dx, IDC_TT_PROPS, m_btnProps);
}

BOOL CDlg_TaskTypes::OnInitDialog() {
  using namespace dlg_task_types;
  CDialog::OnInitDialog();
  SetupButton(m_btnOK, 205);
  SetupButton(m_btnNew, 192);
  SetupButton(m_btnProps, 199);
  if (b_readonly) {
    m_btnNew.EnableWindow(FALSE);
    m_btnProps.EnableWindow(FALSE);
  }
  CRect client;
  m_List.GetClientRect(&client);
  m_List.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_List.InsertColumn(1, "№", LVCFMT_LEFT, 70);
  m_List.InsertColumn(2, "Дата", LVCFMT_LEFT, 70);
  m_List.InsertColumn(3, "Название", LVCFMT_LEFT, client.Width() - 159);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  LoadTaskTypes(type_v);
  FillList(-1);
  return TRUE;
}

void CDlg_TaskTypes::FillList(int row) {
  m_List.DeleteAllItems();
  CString text;
  for (size_t k = 0; k < type_v.size(); ++k) {
    const int at = static_cast<int>(k);
    text.Format("%ld", static_cast<long>(k));
    m_List.InsertItem(at, text);
    text.Format("%ld", static_cast<long>(type_v[k].I));
    m_List.SetItemText(at, 1, text);
    m_List.SetItemText(at, 2, type_v[k].DateText());
    m_List.SetItemText(at, 3, type_v[k].N);
  }
  const int count = m_List.GetItemCount();
  if (count == 0) return;
  m_List.SelectItem(row < 0 || row >= count ? count - 1 : row);
}

int CDlg_TaskTypes::SelectedType() const {
  const int row = m_List.GetSelected();
  return row < 0 ? -1 : std::atoi(m_List.GetItemText(row, 0));
}

// A double click or Enter on the list chooses its row (in choosing mode); on an empty
// list they are told and swallowed. Escape never closes the window.
BOOL CDlg_TaskTypes::PreTranslateMessage(MSG* msg) {
  const bool onList = msg->hwnd == &m_List;
  const bool enter = msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
  if (onList && (msg->message == WM_LBUTTONDBLCLK || enter)) {
    if (m_List.GetItemCount() == 0) {
      AfxMessageBox(dlg_task_types::kNoRow);
      return TRUE;
    }
    PostMessage(dlg_task_types::kChooseMessage);
    if (!enter) return TRUE;
  }
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CDlg_TaskTypes::OnChoose(WPARAM, LPARAM) {
  if (b_choose) OnOK();
  return 0;
}

bool CDlg_TaskTypes::RunProps(bool isNew, int index) {
  CDlg_TaskProps props;
  props.p_type_v = &type_v;
  props.b_new = isNew;
  props.cur_type = index;
  return props.DoModal() == IDOK;
}

void CDlg_TaskTypes::OnBtnNew() {
  if (b_readonly) return;
  CreateFolderTree(_task_patch);
  const CString path = _task_patch + "lock_proc";
  FileLock lock;
  if (!lock.Lock(path, _PODRINFO.user)) {
    CString text;
    text.Format("Выполняется ввод типа задач другим пользователем!\n\nПовторите операцию позже.\n\n%s",
                path.GetString());
    AfxMessageBox(text);
    return;
  }
  // The numbers are those of the task folders as they are now: a listing kept from before
  // this program's lock file hides a task another workstation just made.
  ListFolderAnew(_task_patch);
  LoadTaskTypes(type_v);
  FillList(-1);
  if (RunProps(true, -1)) FillList(-1);
  lock.Unlock();
}

void CDlg_TaskTypes::OnBtnProps() {
  if (b_readonly) return;
  const int index = SelectedType();
  if (RunProps(false, index)) FillList(index);
}

void CDlg_TaskTypes::OnOK() {
  if (!b_choose) {
    EndDialog(IDOK);
    return;
  }
  const int index = SelectedType();
  if (index < 0 || index >= static_cast<int>(type_v.size())) {
    EndDialog(IDCANCEL);
    return;
  }
  sel_type = type_v[static_cast<size_t>(index)];
  EndDialog(IDOK);
}

bool RunTaskTypes(CWnd* parent, bool readonly, TaskType& chosen) {
  CDlg_TaskTypes window(parent);
  window.b_choose = true;
  window.b_readonly = readonly;
  if (window.DoModal() != IDOK) return false;
  chosen = window.sel_type;
  return true;
}
