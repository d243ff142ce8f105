#include "contracts/windows/dlg_payment_basis.h"

#include <cstdlib>

#include "contracts/data/contract_types.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_payment_basis {

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAYMENT_BASIS, "Основание платежа", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 260,
    118, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "№", SS_LEFT, 7, 9, 12, 8},
        {IDC_PB_NUMBER, "EDIT", "", ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, 22, 7, 40, 12},
        {-1, "STATIC", "Название", SS_LEFT, 7, 25, 60, 8},
        {IDC_PB_NAME, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7,
         35, 246, 56},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 125, 97, 62, 15},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 191, 97, 62, 15},
    }});

}  // namespace dlg_payment_basis

BEGIN_MESSAGE_MAP(CDlg_PaymentBasis, CDialog)
  ON_EN_CHANGE(IDC_PB_NAME, &CDlg_PaymentBasis::OnChangeName)
  ON_EN_CHANGE(IDC_PB_NUMBER, &CDlg_PaymentBasis::OnChangeNumber)
END_MESSAGE_MAP()

CDlg_PaymentBasis::CDlg_PaymentBasis(CWnd* parent) : CDialog(IDD_PAYMENT_BASIS, parent) {}

void CDlg_PaymentBasis::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PB_NAME, m_Name);
  DDX_Control(dx, IDC_PB_NUMBER, m_Number);
}

BOOL CDlg_PaymentBasis::OnInitDialog() {
  CDialog::OnInitDialog();
  CString text;
  text.Format("%d", basis.i);
  m_Number.SetWindowText(text);
  m_Name.SetWindowText(basis.ni);
  _changed = false;
  return TRUE;
}

void CDlg_PaymentBasis::OnChangeName() {
  if (CWnd::GetFocus() != &m_Name) return;
  m_Name.GetWindowText(basis.ni);
  _changed = true;
}

void CDlg_PaymentBasis::OnChangeNumber() {
  if (CWnd::GetFocus() != &m_Number) return;
  CString text;
  m_Number.GetWindowText(text);
  basis.i = static_cast<int32_t>(std::atol(text));
  _changed = true;
}

const char* CDlg_PaymentBasis::Problem() const {
  if (basis.ni.GetLength() < 3) return "Не верное название!";
  if (dog_type_index < 0) return "dog_type_index < 0";
  if (dog_type_index >= static_cast<int>(dogovor_type_v.size())) return "dogovor_type_v.size() <= dog_type_index";
  if (basis.i == 0) return "Не верный номер!";
  const std::vector<_ID_NAME_ITEM>& bases = dogovor_type_v[static_cast<size_t>(dog_type_index)].osn_v;
  for (size_t k = 0; k < bases.size(); ++k)
    if (static_cast<int>(k) != osn_index && bases[k].i == basis.i) return "Такой номер уже существует! (Дог.)";
  return nullptr;
}

void CDlg_PaymentBasis::OnOK() {
  if (const char* problem = Problem()) {
    AfxMessageBox(problem);
    return;
  }
  EndDialog(IDOK);
}
