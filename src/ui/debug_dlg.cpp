/*
 * Shows the entries kept by the DebugTraceList base in one modeless window, reached through the
 * global p_DebugDlg. The list control is virtual: it knows only a row count, set by SetListCount,
 * and asks for each visible cell with LVN_GETDISPINFO, which CellText answers. ShowDebugWindow
 * registers the window in p_DebugDlg, and OnDestroy takes it out and drops the entries before the
 * object frees itself.
 */
#include "ui/debug_dlg.h"

#include <cstdio>

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace {

const bool debugRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_DEBUG, "Отладка", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 400, 250, "MS Sans Serif", 8,
    {
        {IDC_DEBUG_TEXT, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 7, 7, 330, 14},
        {IDC_DEBUG_CLEAR, "BUTTON", "Очистить", BS_PUSHBUTTON | WS_TABSTOP, 343, 6, 50, 16},
        {IDC_DEBUG_LIST, "SysListView32", "",
         LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
         7, 26, 386, 217},
    }});

}  // namespace

BEGIN_MESSAGE_MAP(CDebugDlg, CDialog)
  ON_NOTIFY(LVN_GETDISPINFO, IDC_DEBUG_LIST, &CDebugDlg::OnGetDispInfo)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_DEBUG_LIST, &CDebugDlg::OnItemChanged)
  ON_BN_CLICKED(IDC_DEBUG_CLEAR, &CDebugDlg::OnClear)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDebugDlg::CDebugDlg() : CDialog(IDD_DEBUG, nullptr) {}

CDebugDlg::~CDebugDlg() {
  // The check keeps the deletion of an unregistered object, such as one whose Create failed, from
  // clearing another window's registration.
  if (p_DebugDlg == this) p_DebugDlg = nullptr;
}

void CDebugDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_DEBUG_TEXT, m_text);
  DDX_Control(dx, IDC_DEBUG_LIST, m_list);
}

BOOL CDebugDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_list.InsertColumn(1, "Время", LVCFMT_LEFT, 90);
  m_list.InsertColumn(2, "Метка", LVCFMT_LEFT, 60);
  // The other visible columns take 90 + 60 + 50 = 200, so this one leaves 18 pixels of the client
  // width free: a list 600 wide gives it 382.
  m_list.InsertColumn(3, "Операция", LVCFMT_LEFT, client.Width() - 218);
  m_list.InsertColumn(4, "ms", LVCFMT_LEFT, 50);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  return TRUE;
}

void CDebugDlg::SetListCount(int count) {
  // The list has no window until the dialog's data exchange has attached it; before that there is
  // nothing to resize.
  if (m_list.m_hWnd) m_list.SetItemCount(count);
}

void CDebugDlg::OnGetDispInfo(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
    CString cell = CellText(info->item.iItem, info->item.iSubItem);
    // The buffer belongs to the list, so the text is copied and cut to fit: with cchTextMax 10 at
    // most 9 bytes and the terminator are written.
    snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", cell.GetString());
  }
  *result = 0;
}

void CDebugDlg::OnItemChanged(NMHDR* header, LRESULT* result) {
  auto* change = reinterpret_cast<NMLISTVIEW*>(header);
  // Acts only when a row becomes selected; the notices for a lost selection or a moved focus leave
  // the text field as it is.
  if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
    m_text.SetWindowText(CellText(change->iItem, 3));
  *result = 0;
}

void CDebugDlg::OnClear() {
  // Both steps are needed: the entries are in the base and the row count in the control, which
  // would otherwise go on asking for cells of dropped entries.
  Clear();
  SetListCount(0);
}

void CDebugDlg::OnDestroy() {
  // Once unregistered, this window can't be picked up again by ShowDebugWindow, which then makes a
  // new one.
  if (p_DebugDlg == this) p_DebugDlg = nullptr;
  Clear();
  Default();
}

void ShowDebugWindow() {
  // The cast gives null both when nothing is registered and when the registered list is of another
  // class; a new window is made in either case.
  auto* window = dynamic_cast<CDebugDlg*>(p_DebugDlg);
  if (!window) {
    window = new CDebugDlg();
    if (!window->Create(IDD_DEBUG, nullptr)) {
      delete window;
      return;
    }
    // The object is handed to its window only after Create has succeeded; until then the delete
    // above is what frees it.
    window->SetAutoDelete(true);
    p_DebugDlg = window;
  }
  // Shown, and restored when it was minimised.
  window->ShowWindow(SW_RESTORE);
}

namespace debug_dlg_screen {

void Take(ScreenShot& shot) {
  ShowDebugWindow();
  auto* window = dynamic_cast<CDebugDlg*>(p_DebugDlg);
  if (!window) return;
  const char* steps[] = {"Загрузка справочников", "Реестр предприятий: 1250 файлов", "Расчёт платы за 4 квартал 2019 года"};
  for (int n = 0; n < 3; ++n) {
    CString time;
    time.Format("15.12. 11:02:%02d", n + 1);
    window->Add(static_cast<uint32_t>(100000 + 137 * n), time, steps[n], n + 1, 0);
  }
  window->SetListCount(static_cast<int>(window->Entries().size()));
  // The row count has to be set before row 2 can be selected. The selection comes back as
  // LVN_ITEMCHANGED and fills the text field.
  window->m_list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  shot.Take(window);
  // This also frees the object, so the pointer is dead afterwards.
  window->DestroyWindow();
}

}  // namespace debug_dlg_screen

REGISTER_SCREEN("debug_dlg", debug_dlg_screen::Take);
