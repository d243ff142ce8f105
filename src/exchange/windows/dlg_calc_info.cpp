#include "exchange/windows/dlg_calc_info.h"

#include "calc/period_amounts.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_calc_info {

const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;

const bool calcInfoRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CALC_INFO, "Информация о расчете", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 250,
    196, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ID_EO:", SS_RIGHT, 4, 8, 60, 8},
        {IDC_CI_ID_EO, "EDIT", "", kShown, 68, 6, 176, 12},
        {-1, "STATIC", "ID_WO:", SS_RIGHT, 4, 22, 60, 8},
        {IDC_CI_ID_WO, "EDIT", "", kShown, 68, 20, 176, 12},
        {-1, "STATIC", "ID_WSO:", SS_RIGHT, 4, 36, 60, 8},
        {IDC_CI_ID_WSO, "EDIT", "", kShown, 68, 34, 176, 12},
        {-1, "STATIC", "Категория:", SS_RIGHT, 4, 52, 60, 8},
        {IDC_CI_CATEGORY, "EDIT", "", kShown, 68, 50, 40, 12},
        {-1, "STATIC", "Код объекта:", SS_RIGHT, 4, 66, 60, 8},
        {IDC_CI_CODE, "EDIT", "", kShown, 68, 64, 176, 12},
        {-1, "STATIC", "Период:", SS_RIGHT, 4, 82, 60, 8},
        {IDC_CI_PERIOD, "EDIT", "", kShown, 68, 80, 176, 12},
        {-1, "STATIC", "Выбросы:", SS_RIGHT, 4, 98, 60, 8},
        {IDC_CI_AIR, "EDIT", "", kShown | ES_RIGHT, 68, 96, 80, 12},
        {-1, "STATIC", "Передвижные:", SS_RIGHT, 4, 112, 60, 8},
        {IDC_CI_MOBILE, "EDIT", "", kShown | ES_RIGHT, 68, 110, 80, 12},
        {-1, "STATIC", "Сбросы:", SS_RIGHT, 4, 126, 60, 8},
        {IDC_CI_WATER, "EDIT", "", kShown | ES_RIGHT, 68, 124, 80, 12},
        {-1, "STATIC", "Отходы:", SS_RIGHT, 4, 140, 60, 8},
        {IDC_CI_WASTE, "EDIT", "", kShown | ES_RIGHT, 68, 138, 80, 12},
        {-1, "STATIC", "Сумма:", SS_RIGHT, 4, 156, 60, 8},
        {IDC_CI_TOTAL, "EDIT", "", kShown | ES_RIGHT, 68, 154, 80, 12},
        {-1, "STATIC", "Заявлено:", SS_RIGHT, 150, 156, 40, 8},
        {IDC_CI_DECLARED, "EDIT", "", kShown | ES_RIGHT, 194, 154, 50, 12},
        {IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 184, 176, 60, 14},
    }});

CString Money(double value) {
  CString text;
  text.Format("%.2f", value);
  return text;
}

}  // namespace dlg_calc_info

CDlg_CalcInfo::CDlg_CalcInfo() : CDialog(IDD_CALC_INFO, nullptr) {}

BOOL CDlg_CalcInfo::OnInitDialog() {
  using dlg_calc_info::Money;
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_CI_ID_EO, m_strIdEo);
  SetDlgItemText(IDC_CI_ID_WO, m_strIdWo);
  SetDlgItemText(IDC_CI_ID_WSO, m_strIdWso);
  CString text;
  if (m_nCategory) text.Format("%d", m_nCategory);
  SetDlgItemText(IDC_CI_CATEGORY, text);
  SetDlgItemText(IDC_CI_CODE, m_strObjectCode);
  if (m_Period.K < 5)
    text.Format("%d год, %d квартал, № %d", m_Period.Y, m_Period.K, m_Period.N);
  else
    text.Format("%d год, № %d", m_Period.Y, m_Period.N);
  SetDlgItemText(IDC_CI_PERIOD, text);
  const struct {
    int id;
    unsigned line;
  } lines[] = {{IDC_CI_AIR, 1}, {IDC_CI_MOBILE, 2}, {IDC_CI_WATER, 3}, {IDC_CI_WASTE, 4}, {IDC_CI_TOTAL, 0}};
  for (const auto& line : lines) SetDlgItemText(line.id, Money(PeriodLineAmount(m_Period, true, line.line, 0)));
  SetDlgItemText(IDC_CI_DECLARED, Money(PeriodDeclaredAmount(m_Period, true, 0)));
  return TRUE;
}

namespace dlg_calc_info_screen {

void TakeCalcInfo(ScreenShot& shot) {
  CDlg_CalcInfo dialog;
  dialog.m_strIdEo = "{5F1C2A7E-93B4-4E0D-A1C6-2B8F7D3E9A10}";
  dialog.m_strIdWo = "{0C4E8B21-6D3A-4F95-B7E2-91A5C3D8F406}";
  dialog.m_nCategory = 2;
  dialog.m_strObjectCode = "22-0152-001234-П";
  dialog.m_Period.Y = 2022;
  dialog.m_Period.K = 2;
  dialog.m_Period.PRB.S = 1520.4;
  shot.TakeModal(dialog);
}

}  // namespace dlg_calc_info_screen

REGISTER_SCREEN("calc_info", dlg_calc_info_screen::TakeCalcInfo);
