/*
 * Runs the modal dialog for a node's number and name. The caller fills in the kind, the path, the
 * year and the proposed number and name, then calls DoModal. OnInitDialog shows the path from the
 * workshop down and unlocks the row of the kind, the change handlers collect typing in m_nNumber
 * and m_strName, and OnOK lets the dialog close once CheckNodeNumber has no objection. The dialog
 * does not write to the node: the caller copies the two members after IDOK.
 */
#include "inventory/air/dlg_inv_node_props.h"

#include "inventory/typed_number.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "platform/win/edit.h"

namespace dlg_inv_node_props {

const DWORD kNumber = ES_CENTER | ES_NUMBER | WS_BORDER | WS_TABSTOP;
const DWORD kName = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Rows are 16 units apart and counted from 0 for the workshop. Row 2 has its fields at y = 22 + 2
// * 16 = 54 and its label at 56.
DialogItem RowLabel(const char* text, int row) { return {-1, "STATIC", text, SS_RIGHT, 4, 24 + row * 16, 62, 8}; }
DialogItem RowNumber(int row) { return {IDC_NODE_NUMBER + row, "EDIT", "", kNumber, 70, 22 + row * 16, 34, 12}; }
DialogItem RowName(int row) { return {IDC_NODE_NAME + row, "EDIT", "", kName, 108, 22 + row * 16, 176, 12}; }

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_NODE_PROPS, "Инвентаризация", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    290, 110, "MS Sans Serif", 8,
    {
        {IDC_NODE_TITLE, "STATIC", "", SS_CENTER | SS_CENTERIMAGE, 4, 4, 282, 13},
        RowLabel("Цех", 0), RowNumber(0), RowName(0),
        RowLabel("Участок", 1), RowNumber(1), RowName(1),
        RowLabel("Ист. выброса", 2), RowNumber(2), RowName(2),
        RowLabel("Ист. выделения", 3), RowNumber(3), RowName(3),
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 234, 90, 50, 14},
    }});

}  // namespace dlg_inv_node_props

BEGIN_MESSAGE_MAP(CDlg_InvNodeProps, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_NODE_NUMBER, IDC_NODE_NUMBER + 3, &CDlg_InvNodeProps::OnNumberChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_NODE_NAME, IDC_NODE_NAME + 3, &CDlg_InvNodeProps::OnNameChange)
END_MESSAGE_MAP()

CDlg_InvNodeProps::CDlg_InvNodeProps(CWnd* parent) : CDialog(IDD_INV_NODE_PROPS, parent) {}

void CDlg_InvNodeProps::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_NODE_TITLE, m_title); }

BOOL CDlg_InvNodeProps::OnInitDialog() {
  // Must come first: its data exchange attaches m_title, which is styled right after.
  CDialog::OnInitDialog();
  m_title.SetWindowText(m_bAdding ? "ДОБАВИТЬ" : "СВОЙСТВА");
  m_title.SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  m_title.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
  // Listed from the top level down, so that a node of kind k stands at index k - 1.
  const _SPR_ITEM* levels[] = {m_path.ceh, m_path.uch, m_path.vbr, m_path.vid};
  const bool known = m_nKind >= kInvWorkshop && m_nKind <= kInvProcess;
  for (int row = 0; row < 4; ++row) {
    // For a source this is row 2: rows 0 and 1 show the workshop and the site read-only, and row 3
    // stays empty and read-only. With an unknown kind no row can be edited.
    const bool editable = known && row == m_nKind - 1;
    for (int id : {IDC_NODE_NUMBER + row, IDC_NODE_NAME + row})
      if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) edit->SetReadOnly(!editable);
    if (!known || row >= m_nKind || !levels[row]) continue;
    // The edited row shows what the caller proposes, the rows above their nodes.
    const int32_t number = editable ? m_nNumber : levels[row]->I;
    CString text;
    text.Format("%ld", static_cast<long>(number));
    // Filling the controls raises EN_CHANGE, but the handlers ignore a field without the focus, so
    // m_bChanged stays false until the user types.
    SetDlgItemText(IDC_NODE_NUMBER + row, text);
    SetDlgItemText(IDC_NODE_NAME + row, editable ? m_strName : levels[row]->N);
  }
  return TRUE;
}

void CDlg_InvNodeProps::OnNumberChange(UINT id) {
  CWnd* field = GetDlgItem(static_cast<int>(id));
  if (!field || CWnd::GetFocus() != field) return;
  CString text;
  field->GetWindowText(text);
  // Taken over at every keystroke, so OnOK checks the member and need not read the control again.
  m_nNumber = ReadTypedInteger(text);
  m_bChanged = true;
}

void CDlg_InvNodeProps::OnNameChange(UINT id) {
  CWnd* field = GetDlgItem(static_cast<int>(id));
  if (!field || CWnd::GetFocus() != field) return;
  field->GetWindowText(m_strName);
  m_bChanged = true;
}

int32_t CDlg_InvNodeProps::CurrentNumber() const {
  const _SPR_ITEM* levels[] = {m_path.ceh, m_path.uch, m_path.vbr, m_path.vid};
  // The kind is tested before it is used as an index; an unknown kind or a missing node gives 0.
  if (m_nKind < kInvWorkshop || m_nKind > kInvProcess || !levels[m_nKind - 1]) return 0;
  return levels[m_nKind - 1]->I;
}

void CDlg_InvNodeProps::OnOK() {
  // Typing goes to m_nNumber, so the node itself still holds its old number and CurrentNumber can
  // supply it for the comparison.
  const CString refusal = CheckNodeNumber(m_nKind, m_path, m_pYear, m_bAdding, m_nNumber, CurrentNumber());
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
    // Leaving without EndDialog keeps the window open with the typed values, so the user can
    // correct the number.
    return;
  }
  EndDialog(IDOK);
}

namespace dlg_inv_node_props_screen {

void Take(ScreenShot& shot) {
  static AirInventoryYear year = NewInventoryYear(2024);
  // Takes the first workshop, site and source of the skeleton, so it relies on NewInventoryYear
  // creating one of each.
  AirInvCeh& ceh = year.CEH_v[0];
  ceh.N = "Котельная";
  CDlg_InvNodeProps dialog;
  dialog.m_nKind = kInvSource;
  dialog.m_path.ceh = &ceh;
  dialog.m_path.uch = &ceh.UCH_v[0];
  dialog.m_path.vbr = &ceh.UCH_v[0].VBR_v[0];
  dialog.m_pYear = &year;
  // The source row shows these two proposed values rather than the number and name stored in the
  // node.
  dialog.m_nNumber = 1;
  dialog.m_strName = "Дымовая труба";
  shot.TakeModal(dialog);
}

}  // namespace dlg_inv_node_props_screen

REGISTER_SCREEN("inv_node_props", dlg_inv_node_props_screen::Take);
