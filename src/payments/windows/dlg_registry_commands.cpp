// The operations of the payer registry on the chosen payment and on the payers found,
// and its report buttons. Each checks the user's rights itself.

#include "payments/payment_record.h"
#include "payments/registry/registry_reports.h"
#include "payments/selection/payer_protocol.h"
#include "payments/windows/dlg_registry.h"
#include "payments/windows/dlg_selection_attributes.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "platform/ui_services.h"
#include "workspace/workspace_host.h"

namespace dlg_registry_commands {

const char kRights[] = "Отсутствуют необходимые права.";

}  // namespace dlg_registry_commands

void CDlg_Registry::OnBtnDelete() {
  if (m_nMode > 1) {
    AfxMessageBox("Дистанция не определена!");
    return;
  }
  // A holder of zero or more means the payer is taken; ReleaseChosenPayer puts -1 back. The number
  // in the message is the registry's index plus one.
  const C_org& payer = g_FpWork[m_nMode];
  if (payer.holder >= 0) {
    AfxMessageBox(m_nMode == 0 ? "1. Блокировано!" : "2. Блокировано!");
    return;
  }
  if (m_nPayment < 0 || m_nPayment >= static_cast<int32_t>(payer.payments.size())) {
    AfxMessageBox("Ошибка индекса платежа!");
    return;
  }
  const PaymentRecord& payment = payer.payments[static_cast<size_t>(m_nPayment)];
  if (payment.OD != 0) {
    AfxMessageBox("Нельзя удалить отнесенный платеж!");
    return;
  }
  // With OD at zero, a payment whose UR is also zero can be deleted by role 1 alone.
  if (payment.UR == 0 && !HasRole({1})) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  // With DP 0 and DS 500 the question shows -500.00.
  CString question;
  // A refund's amount is its own, below zero: what the payment makes of the balance.
  question.Format("Удалить платеж?\n\n- дата: %s\n\n- сумма: %.2f", payment.T.Format("%d.%m.%Y").GetString(),
                  payment.DP - payment.DS);
  if (AfxMessageBox(question, MB_YESNO) != IDYES || !g_WorkspaceHost) return;
  // Nothing is removed here: the host gets the registry, payer and payment indexes with operation
  // 3.
  g_WorkspaceHost->_getFP_plVector(static_cast<int16_t>(m_nMode), m_nPayer, m_nPayment, 3);
}

void CDlg_Registry::OnBtnExchange() {
  if (!HasRole({1})) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  CDlg_ExchangeXml exchange(this);
  if (Found().empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  // The keys of all payers found go over, in list order, whichever row is chosen.
  for (const SelectionEntry& entry : Found()) exchange._innReg_v.push_back(entry.key);
  exchange.DoModal();
}

void CDlg_Registry::OnBtnAttributes() {
  if (!HasRole({1})) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  if (Found().empty()) {
    AfxMessageBox("Список пуст!");
    return;
  }
  CDlg_SelectionAttributes attributes(this);
  for (const SelectionEntry& entry : Found()) attributes.m_Request.list_v.push_back(entry.key);
  attributes.DoModal();
}

void CDlg_Registry::OnBtnFoo2() {
  if (!HasRole({1})) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  CString question = kReRefinementTitle;
  question += "!\n\nПродолжть?";
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  RunReport(534);
}

void CDlg_Registry::OnBtnAssignOk() {
  if (!HasRole({1, 2, 3})) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  // OnBtnAssign sets m_pPayment in the picker it opens and acts only on the REGISTRY_ASSIGN
  // result, then reads m_nPayer from the closed picker. Without a payment to assign the button
  // does nothing.
  if (m_pPayment) EndDialog(REGISTRY_ASSIGN);
}

// A report button: rights first, then the request collected from the panel (its checks
// do not stop a report), the report's own checks and title, and the request sent.
void CDlg_Registry::RunReport(int16_t number, int direction) {
  // With no user the role is 0, and RegistryReportAllowed decides on that.
  const _USER_REC* user = HostUser();
  if (!RegistryReportAllowed(number, user ? user->rol : 0)) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  CollectRegistryFilter(-1, number);
  // This must follow CollectRegistryFilter, which clears the request and fills inn from the panel.
  // Report 134 is for the payer in the working copy of registry 0, whatever INN was typed.
  if (number == 134) m_Request.inn = g_FpWork[0].INN;
  CString error;
  if (!PrepareRegistryReport(number, direction, EditText(IDC_REG_TASK_TYPE), m_Request, error)) {
    AfxMessageBox(error);
    return;
  }
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(m_Request);
}

void CDlg_Registry::OnBtnRep133() {
  // Rights are tested before the question, so a user without them is not asked to confirm;
  // RunReport tests them again.
  const _USER_REC* user = HostUser();
  if (!RegistryReportAllowed(133, user ? user->rol : 0)) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  if (AfxMessageBox("Корректировка отнесения платежей!\n\nПродолжть?", MB_YESNO) == IDYES) RunReport(133);
}

void CDlg_Registry::OnBtnRep134() {
  const _USER_REC* user = HostUser();
  if (!RegistryReportAllowed(134, user ? user->rol : 0)) {
    AfxMessageBox(dlg_registry_commands::kRights);
    return;
  }
  // RunReport takes the INN for report 134 from g_FpWork[0], so another registry's chosen payer
  // would not be the one reported.
  if (m_nMode != 0) {
    AfxMessageBox("Отнесение только из реестра №0");
    return;
  }
  RunReport(134);
}

void CDlg_Registry::OnBtnPlan() {
  if (GetRegistryWindows().plan) GetRegistryWindows().plan(this);
}

void CDlg_Registry::OnBtnAutoAssign() { AfxMessageBox("В разработке!"); }

// One static object, built on the first call and returned by reference, so a window function set
// by one caller is seen by the others. An empty entry makes its button do nothing.
RegistryWindows& GetRegistryWindows() {
  static RegistryWindows windows;
  return windows;
}

void RunPaymentRegistry(CWnd* parent, const CString& inn) {
  CDlg_Registry registry(parent);
  registry.m_nMode = 0;
  // The preset must be in place before DoModal: CollectRegistryFilter uses it instead of the INN
  // field for as long as it is not empty.
  registry.m_strPresetInn = inn;
  registry.DoModal();
}
