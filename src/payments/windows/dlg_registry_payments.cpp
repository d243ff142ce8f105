// The registry's operations on the chosen payment and the chosen payer's documents: the
// properties, the assignment to another payer and its removal, the documents added by
// hand, the split, the offset and a new payer. Each checks the user's rights itself.

#include "common/codes.h"
#include "model/user_spr.h"
#include "payments/payment_record.h"
#include "payments/registry/payment_edit.h"
#include "payments/selection/payer_protocol.h"
#include "payments/windows/dlg_paid_offset.h"
#include "payments/windows/dlg_payment_props.h"
#include "payments/windows/dlg_registry.h"
#include "payments/windows/dlg_split_payment.h"
#include "platform/ui_services.h"
#include "refbooks/podr_info.h"
#include "workspace/dlg_enterprise_info.h"
#include "workspace/workspace_host.h"

namespace dlg_registry_payments {

const char kRights[] = "Отсутствуют необходимые права.";

int16_t Role() {
  const _USER_REC* user = HostUser();
  return user ? user->rol : 0;
}

}  // namespace dlg_registry_payments

bool CDlg_Registry::ChosenPaymentValid() const {
  return m_nMode <= 1 && m_nPayment >= 0 && m_nPayment < static_cast<int32_t>(g_FpWork[m_nMode].payments.size());
}

void CDlg_Registry::OnPaymentCellAction(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_Payments.GetItemCount() == 0 || !ChosenPaymentValid() || !g_WorkspaceHost) return;
  g_WorkspaceHost->_getFP_plVector(static_cast<int16_t>(m_nMode), m_nPayer, m_nPayment, 1);
  m_Payments.Invalidate();
}

// The payer taken for an operation given back (saved with its working copy when asked)
// and its row shown free again.
void CDlg_Registry::ReleaseChosenPayer(bool save) {
  if (g_WorkspaceHost) g_WorkspaceHost->_UnLockFP_pl(static_cast<int16_t>(m_nMode), m_nPayer, save ? 1 : 0);
  g_FpWork[m_nMode].holder = -1;
  if (ChosenRowValid()) g_FpSelection[m_nMode][static_cast<size_t>(m_nPayerRow)].extra = -1;
  m_Payers.Invalidate();
}

bool CDlg_Registry::StoreInWorkingCopy(const std::function<void(C_org&)>& edit) {
  C_org& work = g_FpWork[m_nMode];
  const C_org before = work;
  edit(work);
  if (SaveWorkingCopy(static_cast<int16_t>(m_nMode), m_nPayer)) return true;
  work = before;
  return false;
}

// A copy of the payment is edited; it replaces the payment once OK has stored it.
void CDlg_Registry::OpenPaymentProperties() {
  if (!ChosenPaymentValid()) {
    ReleaseChosenPayer(false);
    return;
  }
  C_org& payer = g_FpWork[m_nMode];
  PaymentRecord copy = payer.payments[static_cast<size_t>(m_nPayment)];
  if (copy.plat_inn.IsEmpty()) copy.plat_inn = payer.INN;
  CDlg_PaymentProps props(this);
  props.p_pl = &copy;
  const size_t chosen = static_cast<size_t>(m_nPayment);
  props.m_store = [&] { return StoreInWorkingCopy([&](C_org& work) { work.payments[chosen] = copy; }); };
  props.DoModal();
  ReleaseChosenPayer(false);
  RefillPayments(m_nPayment);
}

void CDlg_Registry::OnBtnAssign() {
  if (!HasRole({1, 2, 3})) {
    AfxMessageBox(dlg_registry_payments::kRights);
    return;
  }
  if (m_nMode != 0) {
    AfxMessageBox("Отнесение только из реестра №0");
    return;
  }
  C_org payer = g_FpWork[0];
  if (!ChosenPaymentValid() || m_rows.empty()) return;
  PaymentRecord payment = payer.payments[static_cast<size_t>(m_nPayment)];
  if (payment.plat_inn.IsEmpty()) payment.plat_inn = payer.INN;
  CDlg_Registry picker(this);
  picker.m_nMode = 1;
  picker.m_pPayment = &payment;
  if (picker.DoModal() != REGISTRY_ASSIGN || picker.m_nPayer < 0 || !g_WorkspaceHost) return;
  g_WorkspaceHost->AssignPayment(0, m_nPayer, m_nPayment, picker.m_nPayer, 1);
}

void CDlg_Registry::OnBtnUnassign() {
  if (!HasRole({1, 2, 3})) {
    AfxMessageBox(dlg_registry_payments::kRights);
    return;
  }
  if (AfxMessageBox("Удалить отнесение платежа?", MB_YESNO) != IDYES) return;
  if (m_nMode != 0) {
    AfxMessageBox("Только из реестра №0");
    return;
  }
  if (g_WorkspaceHost) g_WorkspaceHost->AssignPayment(0, m_nPayer, m_nPayment, -1, 0);
}

void CDlg_Registry::AddDocument(int32_t operation, uint16_t kind) {
  if (!MayAddPaymentDocument(kind, dlg_registry_payments::Role())) {
    AfxMessageBox(dlg_registry_payments::kRights);
    return;
  }
  if (m_nMode != 0) {
    AfxMessageBox("OnBtnAddVozvrat: Добавление только из реестра №0");
    return;
  }
  if (!ChosenRowValid() || !g_WorkspaceHost) return;
  g_WorkspaceHost->_getFP_plVector(0, m_nPayer, -1, operation);
  m_Payers.Invalidate();
}

bool CDlg_Registry::_plAddDlg(uint16_t kind) {
  if (m_nMode != 0) {
    AfxMessageBox("_plAddDlg: Добавление только из реестра №0");
    return false;
  }
  C_org& payer = g_FpWork[0];
  PaymentRecord document = NewPaymentDocument(kind, payer, _PODRINFO, CTime::GetCurrentTime());
  if (MayAddPaymentDocument(kind, dlg_registry_payments::Role())) {
    CDlg_PaymentProps props(this);
    props.p_pl = &document;
    props.m_store = [&] { return StoreInWorkingCopy([&](C_org& work) { work.payments.push_back(document); }); };
    props.DoModal();
  } else {
    AfxMessageBox(dlg_registry_payments::kRights);
  }
  ReleaseChosenPayer(false);
  return true;
}

bool CDlg_Registry::MayWorkOnChosenPayment() {
  if (!HasRole({1, 2})) {
    AfxMessageBox(dlg_registry_payments::kRights);
    return false;
  }
  if (m_rows.empty()) return false;
  if (m_nMode != 0) {
    AfxMessageBox("Отнесение только из реестра №0");
    return false;
  }
  return ChosenPaymentValid();
}

void CDlg_Registry::OnBtnSplit() {
  if (!MayWorkOnChosenPayment() || !g_WorkspaceHost) return;
  g_WorkspaceHost->_getFP_plVector(0, m_nPayer, m_nPayment, 4);
  m_Payers.Invalidate();
}

void CDlg_Registry::SplitPayment() {
  if (m_nMode != 0) {
    AfxMessageBox("Отнесение только из реестра №0");
    return;
  }
  // The payer was taken for the split: it is given back whatever happens.
  if (ChosenPaymentValid() && HasRole({1, 2})) {
    CDlg_SplitPayment split(this);
    split.m_Payments = g_FpWork[0].payments;
    split.m_nPayment = m_nPayment;
    split.m_store = [&] { return StoreInWorkingCopy([&](C_org& work) { work.payments = split.m_Payments; }); };
    split.DoModal();
  }
  ReleaseChosenPayer(false);
  if (ChosenRowValid()) RefillPayments(m_nPayment);
}

// The offset window computes what may be offset; it stores nothing.
void CDlg_Registry::OnBtnOffset() {
  if (!MayWorkOnChosenPayment()) return;
  CDlg_PaidOffset offset(this);
  offset.m_Data.key = g_FpWork[0].INN;
  offset.m_bFillPayer = true;
  offset._changed = true;
  offset.DoModal();
}

// A new payer, or the requisites of the payer with the key typed, through the payer
// import. It may change an existing payer's name, address and KPP: roles 1 to 3 only.
void CDlg_Registry::OnBtnAdd() {
  if (!HasRole({1, 2, 3})) {
    AfxMessageBox(dlg_registry_payments::kRights);
    return;
  }
  CollectRegistryFilter(-1, -1);
  CDlg_EnterpriseInfo details(this);
  details.m_bNewPayer = true;
  if (!m_Request.inn.IsEmpty() && Found().empty()) details.m_Org.INN = m_Request.inn;
  if (details.DoModal() != IDOK || !g_WorkspaceHost) return;
  g_WorkspaceHost->ImportPayerRecords({details.m_Org}, 0, 1, 0, 0);
  // The card hands back the payer's key; the search field shows the INN, which finds it.
  SetDlgItemText(IDC_REG_INN, ShownInn(details.m_Org.INN));
}
