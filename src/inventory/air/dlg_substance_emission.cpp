#include "inventory/air/dlg_substance_emission.h"

#include "common/number_format.h"
#include "inventory/air/dlg_substance_props.h"
#include "model/air_inventory.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/ref_book_host_dlg.h"

namespace dlg_substance_emission {

const DWORD kValue = SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN;
const int kQuarterX[] = {93, 135, 177, 220};

DialogItem Value(int id, int x, int y) { return {id, "STATIC", "", kValue, x, y, 41, 12}; }

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SUBSTANCE_EMISSION, "", WS_CHILD | DS_SETFONT, 0, 0, 286, 191, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Параметры выброса вещества:", SS_LEFT, 1, 1, 260, 9},
        {IDC_EMIS_NAME, "STATIC", "", SS_LEFT | SS_SUNKEN, 1, 11, 260, 10},
        {IDC_EMIS_ADD, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 265, 1, 20, 14},
        {IDC_EMIS_EDIT, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 265, 19, 20, 14},
        {IDC_EMIS_DELETE, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 265, 37, 20, 14},
        {-1, "STATIC", "Валовый выброс", SS_LEFT, 1, 25, 88, 8},
        {-1, "STATIC", "I кв", SS_CENTER, 93, 25, 41, 8},
        {-1, "STATIC", "II кв", SS_CENTER, 135, 25, 41, 8},
        {-1, "STATIC", "III кв", SS_CENTER, 177, 25, 41, 8},
        {-1, "STATIC", "IV кв", SS_CENTER, 220, 25, 41, 8},
        {-1, "STATIC", "т/год", SS_LEFT, 1, 40, 40, 8},
        Value(IDC_EMIS_ANNUAL, 45, 38),
        Value(IDC_EMIS_M1, kQuarterX[0], 38),
        Value(IDC_EMIS_M1 + 1, kQuarterX[1], 38),
        Value(IDC_EMIS_M1 + 2, kQuarterX[2], 38),
        Value(IDC_EMIS_M1 + 3, kQuarterX[3], 38),
        {-1, "STATIC", "Максимальный выброс", SS_LEFT, 1, 55, 88, 8},
        {-1, "STATIC", "г/сек.", SS_LEFT, 1, 69, 40, 8},
        Value(IDC_EMIS_MAX, 45, 67),
        Value(IDC_EMIS_G1, kQuarterX[0], 67),
        Value(IDC_EMIS_G1 + 1, kQuarterX[1], 67),
        Value(IDC_EMIS_G1 + 2, kQuarterX[2], 67),
        Value(IDC_EMIS_G1 + 3, kQuarterX[3], 67),
        {IDC_EMIS_NOTE, "EDIT", "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 1, 112, 284,
         75},  // 75 high, so that its lower border stays above the tab page's edge
    }});

}  // namespace dlg_substance_emission

BEGIN_MESSAGE_MAP(CDlg_SubstanceEmission, CalcModulePage)
  ON_BN_CLICKED(IDC_EMIS_ADD, &CDlg_SubstanceEmission::OnBtnAdd)
  ON_BN_CLICKED(IDC_EMIS_EDIT, &CDlg_SubstanceEmission::OnBtnEdit)
  ON_BN_CLICKED(IDC_EMIS_DELETE, &CDlg_SubstanceEmission::OnBtnDelete)
END_MESSAGE_MAP()

CDlg_SubstanceEmission::CDlg_SubstanceEmission() : CalcModulePage(IDD_SUBSTANCE_EMISSION, 0) {}

std::unique_ptr<CalcModulePage> MakeSubstanceEmissionPage() { return std::make_unique<CDlg_SubstanceEmission>(); }

void CDlg_SubstanceEmission::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_EMIS_ADD, m_btnAdd);
  DDX_Control(dx, IDC_EMIS_EDIT, m_btnEdit);
  DDX_Control(dx, IDC_EMIS_DELETE, m_btnDelete);
}

BOOL CDlg_SubstanceEmission::OnInitDialog() {
  CalcModulePage::OnInitDialog();
  const std::pair<CThemeButton*, UINT> buttons[] = {{&m_btnAdd, 192}, {&m_btnEdit, 199}, {&m_btnDelete, 193}};
  for (const auto& [button, bitmap] : buttons) {
    button->SetStyle(CThemeButton::styleFlat);
    button->SetLook(CThemeButton::lookBitmap);
    button->SetBitmap(bitmap, RGB(255, 255, 255));
  }
  return TRUE;
}

void CDlg_SubstanceEmission::ClearFields() {
  SetDlgItemText(IDC_EMIS_NAME, "");
  SetDlgItemText(IDC_EMIS_ANNUAL, "");
  SetDlgItemText(IDC_EMIS_MAX, "");
  for (int q = 0; q < 4; ++q) {
    SetDlgItemText(IDC_EMIS_M1 + q, "");
    SetDlgItemText(IDC_EMIS_G1 + q, "");
  }
  SetDlgItemText(IDC_EMIS_NOTE, "");
}

void CDlg_SubstanceEmission::ShowRow() {
  AirInvVid* process = m_params.process;
  if (!process || m_nRow < 0 || m_nRow >= static_cast<int>(process->E_v.size())) {
    ClearFields();
    return;
  }
  const AirInvSubst& s = process->E_v.at(static_cast<size_t>(m_nRow));
  SetDlgItemText(IDC_EMIS_NAME, s.display_name());
  SetDlgItemText(IDC_EMIS_ANNUAL, FormatMass(s.sum_M()));
  SetDlgItemText(IDC_EMIS_MAX, FormatNumber(s.max_G()));
  const double gross[] = {s.M1, s.M2, s.M3, s.M4};
  const double maxima[] = {s.G1, s.G2, s.G3, s.G4};
  for (int q = 0; q < 4; ++q) {
    SetDlgItemText(IDC_EMIS_M1 + q, FormatMass(gross[q]));
    SetDlgItemText(IDC_EMIS_G1 + q, FormatNumber(maxima[q]));
  }
  SetDlgItemText(IDC_EMIS_NOTE, process->TXT);
}

void CDlg_SubstanceEmission::OnBtnAdd() {
  AirInvVid* process = m_params.process;
  if (!process) return;
  CRefBookHostDlg book(this);
  book.m_nMode = REFBOOK_AIR;
  const int code = static_cast<int>(book.DoModal());
  if (code == -1) return;
  for (const AirInvSubst& s : process->E_v)
    if (s.I == code) {
      AfxMessageBox("Вещество имеется в списке!", MB_OK | MB_ICONWARNING);
      return;
    }
  AirInvSubst substance;
  substance.I = code;
  CDlg_SubstanceProps dialog(this);
  dialog.m_pSubst = &substance;
  dialog.m_strNote = process->TXT;
  if (dialog.DoModal() == IDOK) {
    process->E_v.push_back(substance);
    process->TXT = dialog.m_strNote;
    ShowRow();
  }
  NotifyProcessChanged(static_cast<int>(process->E_v.size()) - 1);
}

void CDlg_SubstanceEmission::OnBtnEdit() {
  AirInvVid* process = m_params.process;
  if (!process) return;
  if (m_nRow < 0 || m_nRow >= static_cast<int>(process->E_v.size())) {
    AfxMessageBox("Данные отсутствуют.", MB_OK | MB_ICONINFORMATION);
    return;
  }
  CDlg_SubstanceProps dialog(this);
  dialog.m_pSubst = &process->E_v.at(static_cast<size_t>(m_nRow));
  dialog.m_strNote = process->TXT;
  if (dialog.DoModal() != IDOK || !dialog.m_bChanged) return;
  process->TXT = dialog.m_strNote;
  NotifyProcessChanged(m_nRow);
}

void CDlg_SubstanceEmission::OnBtnDelete() {
  ClearFields();
  AirInvVid* process = m_params.process;
  if (!process) return;
  if (m_nRow < 0 || m_nRow >= static_cast<int>(process->E_v.size())) {
    AfxMessageBox("Данные отсутствуют.", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (AfxMessageBox("Удалить запись? ", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const int row = m_nRow;
  process->E_v.erase(process->E_v.begin() + row);
  NotifyProcessChanged(row > 0 ? row - 1 : 0);
}
