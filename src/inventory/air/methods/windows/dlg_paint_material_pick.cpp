/*
 * Lists the paint materials that match a text filter and keeps the number of the selected one. The
 * caller sets m_nMaterial before DoModal and, after IDOK, takes it back if m_bChosen is set. Each
 * row carries its number as text in a hidden column, so OnSelectRow can read the choice from the
 * list itself, whatever filter is in force.
 */
#include "inventory/air/methods/windows/dlg_paint_material_pick.h"

#include <cstdlib>

#include "inventory/air/methods/paint_tables.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_paint_material_pick {

// The caption is the welding choice's, as the paint choice has always had it.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAINT_PICK, "Тип сварочных работ", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    280, 200, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Фильтр", SS_LEFT, 6, 8, 30, 8},
        {IDC_PP_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40, 6, 234, 12},
        {IDC_PP_LIST, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 6,
         24, 268, 150},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 170, 180, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 224, 180, 50, 14},
    }});

}  // namespace dlg_paint_material_pick

BEGIN_MESSAGE_MAP(CDlg_PaintMaterialPick, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_PP_LIST, &CDlg_PaintMaterialPick::OnSelectRow)
  ON_EN_CHANGE(IDC_PP_FILTER, &CDlg_PaintMaterialPick::OnFilterChange)
END_MESSAGE_MAP()

CDlg_PaintMaterialPick::CDlg_PaintMaterialPick(CWnd* parent) : CDialog(IDD_PAINT_PICK, parent) {}

void CDlg_PaintMaterialPick::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PP_LIST, m_list); }

BOOL CDlg_PaintMaterialPick::OnInitDialog() {
  // The base call runs DoDataExchange, which ties m_list to its control; the list cannot be used
  // before it.
  CDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  // Zero width hides the column with the number that OnSelectRow reads back.
  m_list.InsertColumn(0, "*", LVCFMT_LEFT, 0);
  m_list.InsertColumn(1, "Материал", LVCFMT_LEFT, client.Width() - 18);
  m_list.SetExtendedStyle(0x961);
  const int marked = Fill("", m_nMaterial);
  if (m_list.GetItemCount() > 0) m_list.SelectItem(marked < 0 ? 0 : marked);
  // Cleared after the first row is marked, since OnSelectRow sets the flag and a selection made by
  // the program may reach it too.
  m_bChosen = false;
  return TRUE;
}

int CDlg_PaintMaterialPick::Fill(const CString& filter, int32_t number) {
  m_list.DeleteAllItems();
  int marked = -1;
  CString text;
  const std::vector<const LkmMaterial*> materials = FilterLkmMaterials(filter);
  for (size_t k = 0; k < materials.size(); ++k) {
    const int row = static_cast<int>(k);
    text.Format("%ld", static_cast<long>(materials[k]->I));
    m_list.InsertItem(row, text);
    m_list.SetItemText(row, 1, materials[k]->N);
    // If a number occurs twice, the first row with it wins.
    if (marked < 0 && materials[k]->I == number) marked = row;
  }
  return marked;
}

void CDlg_PaintMaterialPick::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  // A notification without a valid new row, such as -1, leaves the earlier choice in place.
  if (row < 0 || row >= m_list.GetItemCount()) return;
  m_nMaterial = std::atoi(m_list.GetItemText(row, 0));
  m_bChosen = true;
}

void CDlg_PaintMaterialPick::OnFilterChange() {
  CWnd* filter = GetDlgItem(IDC_PP_FILTER);
  if (CWnd::GetFocus() != filter) return;
  CString text;
  filter->GetWindowText(text);
  // The returned row is ignored here: after a filter change the first match is selected, not the
  // earlier material.
  Fill(text, 0);
  if (m_list.GetItemCount() > 0) m_list.SelectItem(0);
}
