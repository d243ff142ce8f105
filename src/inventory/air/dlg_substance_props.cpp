#include "inventory/air/dlg_substance_props.h"

#include "common/number_format.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_substance_props {

const DWORD kNumber = ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kNote = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
const int kQuarterX[] = {96, 140, 184, 228};

DialogItem Number(int id, int x, int y) { return {id, "EDIT", "", kNumber, x, y, 42, 12}; }

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SUBSTANCE_PROPS, "Свойства вещества", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    276, 176, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Код:", SS_RIGHT, 4, 6, 22, 8},
        {IDC_SUBST_CODE, "STATIC", "", SS_CENTER | SS_SUNKEN, 28, 4, 36, 12},
        {IDC_SUBST_NAME, "STATIC", "", SS_LEFT | SS_CENTERIMAGE | SS_SUNKEN, 68, 4, 204, 12},
        {-1, "STATIC", "Валовый выброс", SS_LEFT, 4, 22, 88, 8},
        {-1, "STATIC", "I кв", SS_CENTER, kQuarterX[0], 22, 42, 8},
        {-1, "STATIC", "II кв", SS_CENTER, kQuarterX[1], 22, 42, 8},
        {-1, "STATIC", "III кв", SS_CENTER, kQuarterX[2], 22, 42, 8},
        {-1, "STATIC", "IV кв", SS_CENTER, kQuarterX[3], 22, 42, 8},
        {-1, "STATIC", "т/год", SS_LEFT, 4, 36, 36, 8},
        Number(IDC_SUBST_ANNUAL, 44, 34),
        Number(IDC_SUBST_M1, kQuarterX[0], 34),
        Number(IDC_SUBST_M1 + 1, kQuarterX[1], 34),
        Number(IDC_SUBST_M1 + 2, kQuarterX[2], 34),
        Number(IDC_SUBST_M1 + 3, kQuarterX[3], 34),
        {-1, "STATIC", "Максимальный выброс", SS_LEFT, 4, 52, 88, 8},
        {-1, "STATIC", "г/сек.", SS_LEFT, 4, 66, 36, 8},
        Number(IDC_SUBST_MAX, 44, 64),
        Number(IDC_SUBST_G1, kQuarterX[0], 64),
        Number(IDC_SUBST_G1 + 1, kQuarterX[1], 64),
        Number(IDC_SUBST_G1 + 2, kQuarterX[2], 64),
        Number(IDC_SUBST_G1 + 3, kQuarterX[3], 64),
        {-1, "STATIC", "Примечание:", SS_LEFT, 4, 82, 80, 8},
        {IDC_SUBST_NOTE, "EDIT", "", kNote, 4, 92, 268, 60},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 158, 60, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 212, 158, 60, 14},
    }});

}  // namespace dlg_substance_props

BEGIN_MESSAGE_MAP(CDlg_SubstanceProps, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SUBST_ANNUAL, IDC_SUBST_G1 + 3, &CDlg_SubstanceProps::OnValueChange)
  ON_EN_CHANGE(IDC_SUBST_NOTE, &CDlg_SubstanceProps::OnNoteChange)
END_MESSAGE_MAP()

CDlg_SubstanceProps::CDlg_SubstanceProps(CWnd* parent) : CDialog(IDD_SUBSTANCE_PROPS, parent) {}

void CDlg_SubstanceProps::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

QuarterRowFields CDlg_SubstanceProps::GrossRow() {
  AirInvSubst& s = m_edited;
  return QuarterRowFields(QuarterRow(QuarterRow::kSum, s.M1, s.M2, s.M3, s.M4), IDC_SUBST_ANNUAL,
                          {IDC_SUBST_M1, IDC_SUBST_M1 + 1, IDC_SUBST_M1 + 2, IDC_SUBST_M1 + 3});
}

QuarterRowFields CDlg_SubstanceProps::MaximumRow() {
  AirInvSubst& s = m_edited;
  return QuarterRowFields(QuarterRow(QuarterRow::kMaximum, s.G1, s.G2, s.G3, s.G4), IDC_SUBST_MAX,
                          {IDC_SUBST_G1, IDC_SUBST_G1 + 1, IDC_SUBST_G1 + 2, IDC_SUBST_G1 + 3});
}

BOOL CDlg_SubstanceProps::OnInitDialog() {
  CDialog::OnInitDialog();
  SetOkCancelBitmaps(m_btnOK, m_btnCancel);
  if (m_pSubst) m_edited = *m_pSubst;
  SetDlgItemText(IDC_SUBST_CODE, FormatNumber(m_edited.I));
  SetDlgItemText(IDC_SUBST_NAME, m_edited.display_name());
  GrossRow().Show(*this);
  MaximumRow().Show(*this);
  SetDlgItemText(IDC_SUBST_NOTE, m_strNote);
  return TRUE;
}

void CDlg_SubstanceProps::OnValueChange(UINT id) {
  const int field = static_cast<int>(id);
  if (GrossRow().OnChange(*this, field) || MaximumRow().OnChange(*this, field)) m_bChanged = true;
}

void CDlg_SubstanceProps::OnNoteChange() {
  CWnd* note = GetDlgItem(IDC_SUBST_NOTE);
  if (!note || CWnd::GetFocus() != note) return;
  note->GetWindowText(m_strNote);
  m_bChanged = true;
}

// The typed values reach the substance only now; Cancel leaves it as it was.
void CDlg_SubstanceProps::OnOK() {
  if (m_pSubst) *m_pSubst = m_edited;
  EndDialog(IDOK);
}

namespace dlg_substance_props_screen {

void Take(ScreenShot& shot) {
  AirInvSubst substance;
  substance.I = 301;
  substance.N = "Азота диоксид (Двуокись азота; пероксид азота)";
  substance.M1 = substance.M2 = substance.M4 = 0.85;
  substance.M3 = 0.425;
  substance.G1 = 0.125;
  substance.G2 = 0.1;
  substance.G3 = 0.075;
  substance.G4 = 0.1125;
  CDlg_SubstanceProps dialog;
  dialog.m_pSubst = &substance;
  dialog.m_strNote = "Данные по результатам замеров 2024 года.";
  shot.TakeModal(dialog);
}

}  // namespace dlg_substance_props_screen

REGISTER_SCREEN("inv_substance_props", dlg_substance_props_screen::Take);
