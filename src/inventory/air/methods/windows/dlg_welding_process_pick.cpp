/*
 * Lets the user choose a welding process and its material as one pair, from a list narrowed either
 * by the process box or by a text filter. Both ways go through FillList, and a text filter puts
 * the box back to its entry for all processes. Hidden columns hold the two numbers of each row,
 * from which OnSelectRow sets m_nProcess and m_nMaterial. The caller presets both before DoModal
 * and, after IDOK, takes them back if m_bChosen is set.
 */
#include "inventory/air/methods/windows/dlg_welding_process_pick.h"

#include <cstdlib>

#include "inventory/air/methods/welding_pick.h"
#include "inventory/air/methods/welding_tables.h"
#include "platform/win/combo_box.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_welding_process_pick {

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WELDING_PICK, "Тип сварочных работ", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    320, 230, "MS Sans Serif", 8,
    {
        {IDC_WP_PROCESS, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 6, 6, 308, 120},
        {-1, "STATIC", "Фильтр", SS_LEFT, 6, 24, 30, 8},
        {IDC_WP_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40, 22, 274, 12},
        {IDC_WP_LIST, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 6,
         40, 308, 130},
        {IDC_WP_DESC, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, 6, 174, 308, 30},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 210, 210, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 264, 210, 50, 14},
    }});

}  // namespace dlg_welding_process_pick

BEGIN_MESSAGE_MAP(CDlg_WeldingProcessPick, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_WP_LIST, &CDlg_WeldingProcessPick::OnSelectRow)
  ON_CBN_SELCHANGE(IDC_WP_PROCESS, &CDlg_WeldingProcessPick::OnSelProcess)
  ON_EN_CHANGE(IDC_WP_FILTER, &CDlg_WeldingProcessPick::OnFilterChange)
END_MESSAGE_MAP()

CDlg_WeldingProcessPick::CDlg_WeldingProcessPick(CWnd* parent) : CDialog(IDD_WELDING_PICK, parent) {}

void CDlg_WeldingProcessPick::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_WP_LIST, m_list); }

BOOL CDlg_WeldingProcessPick::OnInitDialog() {
  // The base call runs DoDataExchange and so ties m_list to its control; the columns can be added
  // only after it.
  CDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, "PR", LVCFMT_LEFT, 0);
  m_list.InsertColumn(1, "MT", LVCFMT_LEFT, 0);
  m_list.InsertColumn(2, "Материал", LVCFMT_LEFT, client.Width() - 18);
  m_list.SetExtendedStyle(0x961);
  auto* processes = static_cast<CComboBox*>(GetDlgItem(IDC_WP_PROCESS));
  // This entry takes index 0, so the process at svar_v[k] stands at k + 1 in the box.
  processes->AddString("0. ---- ВСЕ СВАРОЧНЫЕ ПРОЦЕССЫ ----");
  CString item;
  for (const SvarProcess& p : svar_v) {
    item.Format("%ld. %s", static_cast<long>(p.I), p.N.GetString());
    processes->AddString(item);
  }
  // A known process is selected at its shifted place, an unknown one falls back to the entry for
  // all, and with empty tables nothing is selected.
  const int index = FindSvarProcess(m_nProcess);
  if (index >= 0)
    processes->SetCurSel(index + 1);
  else if (!svar_v.empty())
    processes->SetCurSel(0);
  FillList(m_nProcess, m_nMaterial, "", true);
  // Reset last, because OnSelectRow sets the flag and the selection made by FillList may reach it.
  m_bChosen = false;
  return TRUE;
}

// With mark set, the row matching both numbers is selected; otherwise, or if none matches, the
// first row is. Callers that pass -1 as the process want the rows of all processes.
void CDlg_WeldingProcessPick::FillList(int32_t process, int32_t material, const CString& filter, bool mark) {
  m_list.DeleteAllItems();
  if (svar_v.empty()) return;
  // A filter searches all processes, so the box must say so. SetCurSel sends no CBN_SELCHANGE, so
  // this does not start OnSelProcess and a second filling.
  if (!filter.IsEmpty()) static_cast<CComboBox*>(GetDlgItem(IDC_WP_PROCESS))->SetCurSel(0);
  int marked = -1;
  CString text;
  const std::vector<WeldingPickRow> rows = WeldingPickRows(process, filter);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = static_cast<int>(k);
    text.Format("%ld", static_cast<long>(rows[k].process));
    m_list.InsertItem(row, text);
    text.Format("%ld", static_cast<long>(rows[k].material));
    m_list.SetItemText(row, 1, text);
    m_list.SetItemText(row, 2, rows[k].name);
    // Both numbers must agree, since one material may stand under several processes; the first
    // match is kept.
    if (mark && marked < 0 && rows[k].process == process && rows[k].material == material) marked = row;
  }
  if (!rows.empty()) m_list.SelectItem(marked < 0 ? 0 : marked);
}

void CDlg_WeldingProcessPick::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row < 0 || row >= m_list.GetItemCount()) return;
  m_nProcess = std::atoi(m_list.GetItemText(row, 0));
  m_nMaterial = std::atoi(m_list.GetItemText(row, 1));
  m_bChosen = true;
  const int p = FindSvarProcess(m_nProcess);
  const SvarProcess* holder = FindSvarProcessWithMaterial(m_nProcess, m_nMaterial);
  CString text;
  // If either lookup fails, the text stays empty and the description is cleared, not left from the
  // previous row.
  if (p >= 0 && holder)
    text.Format("%s: %s", holder->N.GetString(),
                holder->material_v.at(static_cast<size_t>(FindSvarMaterial(m_nProcess, m_nMaterial))).N.GetString());
  SetDlgItemText(IDC_WP_DESC, text);
}

void CDlg_WeldingProcessPick::OnSelProcess() {
  auto* processes = static_cast<CComboBox*>(GetDlgItem(IDC_WP_PROCESS));
  if (CWnd::GetFocus() != processes) return;
  const int k = processes->GetCurSel();
  // Undoes the shift by one: with the example tables index 2 gives svar_v[1], process 14. Index 0,
  // or -1 for no selection, lists everything.
  if (k >= 1 && k <= static_cast<int>(svar_v.size()))
    FillList(svar_v[static_cast<size_t>(k - 1)].I, -1, "", false);
  else
    FillList(-1, -1, "", false);
}

void CDlg_WeldingProcessPick::OnFilterChange() {
  CWnd* filter = GetDlgItem(IDC_WP_FILTER);
  if (CWnd::GetFocus() != filter) return;
  CString text;
  filter->GetWindowText(text);
  // The process chosen in the box is dropped on purpose: the text is matched with -1 as the
  // process.
  FillList(-1, -1, text, false);
}
