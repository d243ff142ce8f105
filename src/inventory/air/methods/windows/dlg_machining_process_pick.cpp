/*
 * Lists the paths of the machining tables as flat rows and lets the user narrow them by process or
 * by typed text. Four zero-width columns carry the numbers of each path; selecting a row reads
 * them back into the m_n fields and shows the names below the list. The caller sets those fields
 * before DoModal and reads them afterwards if m_bPicked is true. Process choice and text filter do
 * not combine: each refills the list without the other.
 */
#include "inventory/air/methods/windows/dlg_machining_process_pick.h"

#include <cstdlib>

#include "inventory/air/methods/obrmet_pick.h"
#include "inventory/air/methods/obrmet_tables.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_machining_process_pick {

std::vector<DialogItem> Items() {
  std::vector<DialogItem> items = {
      {IDC_MP_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 6, 150, 12},
      {IDC_MP_PROCESS, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 160, 6, 255, 120},
      {IDC_MP_LIST, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 6, 22,
       409, 160},
  };
  const char* labels[] = {"Процесс", "Операция", "Оборудование", ""};
  for (int level = 0; level < 4; ++level) {
    items.push_back({-1, "STATIC", labels[level], SS_LEFT, 6, 187 + level * 12, 56, 8});
    // One field per level, with ids counting up from IDC_MP_NAMES.
    items.push_back({IDC_MP_NAMES + level, "STATIC", "", SS_LEFT | SS_SUNKEN, 64, 186 + level * 12, 351, 10});
  }
  items.push_back({IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 311, 237, 50, 14});
  items.push_back({IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 365, 237, 50, 14});
  return items;
}

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_MACHINING_PICK, "Механическая обработка металлов", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0, 0, 421, 255, "MS Sans Serif", 8, Items()});

}  // namespace dlg_machining_process_pick

BEGIN_MESSAGE_MAP(CDlg_MachiningProcessPick, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_MP_LIST, &CDlg_MachiningProcessPick::OnSelectRow)
  ON_CBN_SELCHANGE(IDC_MP_PROCESS, &CDlg_MachiningProcessPick::OnSelProcess)
  ON_EN_CHANGE(IDC_MP_FILTER, &CDlg_MachiningProcessPick::OnFilterChange)
END_MESSAGE_MAP()

CDlg_MachiningProcessPick::CDlg_MachiningProcessPick(CWnd* parent) : CDialog(IDD_MACHINING_PICK, parent) {}

void CDlg_MachiningProcessPick::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_MP_LIST, m_list); }

BOOL CDlg_MachiningProcessPick::OnInitDialog() {
  // Has to run first: it leads to DoDataExchange, which binds m_list to the control used below.
  CDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  const char* hidden[] = {"PR", "MT", "OB", "NH"};
  // Width 0 keeps the path numbers out of sight while OnSelectRow can still read them as text.
  for (int c = 0; c < 4; ++c) m_list.InsertColumn(c, hidden[c], LVCFMT_LEFT, 0);
  m_list.InsertColumn(4, "Материал", LVCFMT_LEFT, client.Width() - 18);
  m_list.SetExtendedStyle(0x961);
  auto* processes = static_cast<CComboBox*>(GetDlgItem(IDC_MP_PROCESS));
  // This entry takes row 0, so process i of obrmet_v stands at row i + 1.
  processes->AddString("0. ---- ВСЕ ПРОЦЕССЫ ----");
  CString item;
  for (const ObrMetProcess& p : obrmet_v) {
    item.Format("%ld. %s", static_cast<long>(p.I), p.N.GetString());
    processes->AddString(item);
  }
  const int index = FindObrMetProcess(m_nProcess);
  if (index >= 0)
    processes->SetCurSel(index + 1);
  else if (!obrmet_v.empty())
    processes->SetCurSel(0);
  Fill(m_nProcess, m_nOperation, m_nEquipment, m_nCharacteristic, "", true);
  // Cleared after Fill, because the row selected there may pass through OnSelectRow, which sets
  // the flag. Opening the dialog thus does not count as a pick.
  m_bPicked = false;
  return TRUE;
}

// Rebuilds the list for a process, with -1 passed for all of them, and a text filter. With select
// true it looks for the row matching all four numbers; otherwise, or without a match, it selects
// the first row.
void CDlg_MachiningProcessPick::Fill(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic,
                                     const CString& filter, bool select) {
  m_list.DeleteAllItems();
  if (obrmet_v.empty()) return;
  // A typed filter searches across processes, so the process list goes back to its "all" entry.
  // SetCurSel sends no CBN_SELCHANGE, so this does not start another refill.
  if (!filter.IsEmpty()) static_cast<CComboBox*>(GetDlgItem(IDC_MP_PROCESS))->SetCurSel(0);
  int remembered = -1;
  CString text;
  const std::vector<ObrMetPickRow> rows = ObrMetPickRows(process, filter);
  for (size_t k = 0; k < rows.size(); ++k) {
    const ObrMetPickRow& r = rows[k];
    const int row = static_cast<int>(k);
    const int32_t numbers[] = {r.process, r.operation, r.equipment, r.characteristic};
    for (int c = 0; c < 4; ++c) {
      text.Format("%ld", static_cast<long>(numbers[c]));
      // Column 0 creates the row; the other columns can only be set once it exists.
      if (c == 0)
        m_list.InsertItem(row, text);
      else
        m_list.SetItemText(row, c, text);
    }
    m_list.SetItemText(row, 4, r.text);
    if (select && remembered < 0 && r.process == process && r.operation == operation && r.equipment == equipment &&
        r.characteristic == characteristic)
      remembered = row;
  }
  if (!rows.empty()) m_list.SelectItem(remembered < 0 ? 0 : remembered);
}

void CDlg_MachiningProcessPick::ShowPicked() {
  const ObrMetPath path = FindObrMetPath(4, m_nProcess, m_nOperation, m_nEquipment, m_nCharacteristic);
  const _SPR_ITEM* levels[] = {path.process, path.operation, path.equipment, path.characteristic};
  for (int level = 0; level < 4; ++level)
    if (!levels[level]) {
      for (int below = level; below < 4; ++below) SetDlgItemText(IDC_MP_NAMES + below, "");
      AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK | MB_ICONWARNING);
      return;
    }
  for (int level = 0; level < 4; ++level) SetDlgItemText(IDC_MP_NAMES + level, levels[level]->N);
}

void CDlg_MachiningProcessPick::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  // Ignores a notification without a valid row, so the last picked numbers stay.
  if (row < 0 || row >= m_list.GetItemCount()) return;
  // The order must match the hidden columns as Fill writes them.
  int32_t* numbers[] = {&m_nProcess, &m_nOperation, &m_nEquipment, &m_nCharacteristic};
  for (int c = 0; c < 4; ++c) *numbers[c] = std::atoi(m_list.GetItemText(row, c));
  m_bPicked = true;
  ShowPicked();
}

void CDlg_MachiningProcessPick::OnSelProcess() {
  auto* processes = static_cast<CComboBox*>(GetDlgItem(IDC_MP_PROCESS));
  if (CWnd::GetFocus() != processes) return;
  const int i = processes->GetCurSel();
  // Row 1 stands for obrmet_v[0], hence the shift by one; row 0 or no selection lists all
  // processes.
  if (i >= 1 && i <= static_cast<int>(obrmet_v.size()))
    Fill(obrmet_v[static_cast<size_t>(i - 1)].I, -1, -1, -1, "", false);
  else
    Fill(-1, -1, -1, -1, "", false);
}

// Refills at each change of the text, but only while the user is in the field.
void CDlg_MachiningProcessPick::OnFilterChange() {
  CWnd* filter = GetDlgItem(IDC_MP_FILTER);
  if (CWnd::GetFocus() != filter) return;
  CString text;
  filter->GetWindowText(text);
  Fill(-1, -1, -1, -1, text, false);
}
