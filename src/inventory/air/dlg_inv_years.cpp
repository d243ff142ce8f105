#include "inventory/air/dlg_inv_years.h"

#include <cstdlib>

#include "inventory/air/air_inventory_edits.h"
#include "inventory/air/dlg_inventory_stat.h"
#include "inventory/air/inventory_report.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/command_button.h"

namespace dlg_inv_years {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_YEARS, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 317, "MS Sans Serif", 8,
    {
        {-1, "BUTTON", "Инвентаризация", BS_GROUPBOX, 2, 2, 489, 294},
        {-1, "STATIC", "Год:", SS_RIGHT, 8, 17, 20, 8},
        {IDC_YEARS_YEAR, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 30, 15, 50, 150},
        {IDC_YEARS_ADD, "BUTTON", "Добавить", kButton, 86, 14, 64, 14},
        {IDC_YEARS_DELETE, "BUTTON", "Удалить", kButton, 154, 14, 64, 14},
        {IDC_YEARS_COPY, "BUTTON", "Копировать", BS_AUTOCHECKBOX | WS_DISABLED, 226, 16, 60, 10},
        {IDC_YEARS_REPORT, "BUTTON", "Отчет", kButton, 420, 14, 64, 14, 0, true},
        {IDC_YEARS_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 8, 34, 477,
         256},
        {IDC_YEARS_CLOSE, "BUTTON", "Закрыть", kButton, 0, 302, 60, 14},
        {IDC_YEARS_PAYMENT, "BUTTON", "Расчет платы", kButton, 75, 302, 65, 14, 0, true},
    }});

}  // namespace dlg_inv_years

BEGIN_MESSAGE_MAP(CDlg_InvYears, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, IDC_YEARS_LIST, &CDlg_InvYears::OnSelectRow)
  ON_BN_CLICKED(IDC_YEARS_ADD, &CDlg_InvYears::OnBtnAdd)
  ON_BN_CLICKED(IDC_YEARS_DELETE, &CDlg_InvYears::OnBtnDelete)
  ON_BN_CLICKED(IDC_YEARS_REPORT, &CDlg_InvYears::OnBtnReport)
  ON_BN_CLICKED(IDC_YEARS_PAYMENT, &CDlg_InvYears::OnBtnPayment)
  ON_BN_CLICKED(IDC_YEARS_CLOSE, &CDlg_InvYears::OnBtnClose)
END_MESSAGE_MAP()

CDlg_InvYears::CDlg_InvYears() : CChildPageDlg(IDD_INV_YEARS, nullptr) {}

void CDlg_InvYears::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_YEARS_LIST, m_list);
  DDX_Control(dx, IDC_YEARS_YEAR, m_year);
  DDX_Control(dx, IDC_YEARS_ADD, m_btnAdd);
  DDX_Control(dx, IDC_YEARS_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_YEARS_REPORT, m_btnReport);
  DDX_Control(dx, IDC_YEARS_PAYMENT, m_btnPayment);
  DDX_Control(dx, IDC_YEARS_CLOSE, m_btnClose);
}

BOOL CDlg_InvYears::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  for (int year = 2000; year <= 2050; ++year) {
    CString text;
    text.Format("%d", year);
    m_year.AddString(text);
  }
  const int now = CTime::GetCurrentTime().GetYear();
  if (now >= 2000 && now <= 2050) m_year.SetCurSel(now - 2000);
  for (CThemeButton* button : {&m_btnAdd, &m_btnDelete, &m_btnReport, &m_btnPayment}) {
    button->SetStyle(CThemeButton::styleFlat);
    button->SetLook(CThemeButton::lookCentred);
  }
  m_btnClose.SetStyle(CThemeButton::stylePush);
  m_btnClose.SetLook(CThemeButton::lookCentred);
  m_btnAdd.SetBitmap(192, RGB(255, 255, 255));
  m_btnDelete.SetBitmap(193, RGB(255, 255, 255));
  m_btnClose.SetBitmap(205, RGB(255, 255, 255));
  m_btnReport.SetBitmap(194, RGB(255, 0, 0));
  m_btnPayment.SetBitmap(170, RGB(192, 192, 192));
  ShowCommandButton(m_btnReport);
  m_btnPayment.ShowWindow(m_pWindow && m_pWindow->m_bPaymentAllowed ? SW_SHOW : SW_HIDE);
  CRect client;
  m_list.GetClientRect(&client);
  const int width = (client.Width() - 18) / 8;
  int column = 0;
  for (const char* title : {"Год", "Цехов", "Участков", "ИВ", "ИВД", "ВВ", "Сума г/с", "Сума т/г"})
    m_list.InsertColumn(column++, title, LVCFMT_LEFT, width);
  m_list.SetExtendedStyle(0x961);
  return TRUE;
}

void CDlg_InvYears::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* notify = reinterpret_cast<const SelListNotify*>(header);
  m_nSelected = notify->newRow;
  if (!m_pWindow || m_nSelected < 0) return;
  m_pWindow->m_nYear = static_cast<uint16_t>(std::atoi(m_list.GetItemText(m_nSelected, 0)));
  m_pWindow->ShowSelectedYear();
}

void CDlg_InvYears::OnBtnAdd() {
  if (!m_pWindow) return;
  CString text;
  m_year.GetWindowText(text);
  const int16_t year = static_cast<int16_t>(std::atoi(text));
  CString question;
  question.Format("Создать инвентаризацию для %d года?", static_cast<int>(year));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (!AddInventoryYear(m_pWindow->m_inventory, year)) {
    AfxMessageBox("Инвентаризация для выбранного года уже существует!", MB_OK | MB_ICONWARNING);
    return;
  }
  // A new year is a change to hand back like any other.
  m_pWindow->m_bDataChanged = 1;
  m_pWindow->FillYearList(year);
}

void CDlg_InvYears::OnBtnDelete() {
  if (!m_pWindow || m_pWindow->m_inventory.empty()) return;
  CString question;
  question.Format("Удалить данные инвентаризации?\n\n %d год", static_cast<int>(m_pWindow->m_nYear));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const int index = m_pWindow->FindYear(m_pWindow->m_nYear);
  if (index >= 0) {
    m_pWindow->m_inventory.erase(m_pWindow->m_inventory.begin() + index);
    m_pWindow->m_bDataChanged = 1;
  }
  m_pWindow->FillYearList(0);
}

void CDlg_InvYears::OnBtnReport() {
  if (!m_pWindow) return;
  const int index = m_pWindow->FindYear(m_pWindow->m_nYear);
  if (index < 0) return;
  InventoryReportRequest request;
  request.year = &m_pWindow->m_inventory[static_cast<size_t>(index)];
  request.payerKey = m_pWindow->m_strPayerKey;
  RunInventoryReport(this, request);
}

void CDlg_InvYears::OnBtnPayment() {
  if (m_pWindow) m_pWindow->EndDialog(kInvPaymentResult);
}

void CDlg_InvYears::OnBtnClose() {
  if (m_pWindow) m_pWindow->OnOK();
}
