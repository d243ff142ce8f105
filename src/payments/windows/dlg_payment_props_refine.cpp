// The refinement block of the payment properties window and its service buttons: the
// requested requisites, and the conversions of a document between request, notice and
// confirmed notice.

#include "model/user_spr.h"
#include "payments/payment_record.h"
#include "payments/registry/payment_edit.h"
#include "payments/stuff_reference.h"
#include "payments/windows/dlg_change_sum.h"
#include "payments/windows/dlg_payment_props.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/oktmo_pick.h"
#include "workspace/workspace_host.h"

namespace dlg_payment_props_refine {

bool Asked(const char* question) { return AfxMessageBox(question, MB_YESNO) == IDYES; }

}  // namespace dlg_payment_props_refine

BOOL CDlg_PaymentProps::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) {
    const _USER_REC* user = HostUser();
    if (user && (user->rol == 1 || user->rol == 2)) SetService(!_service);
  }
  return CDialog::PreTranslateMessage(msg);
}

void CDlg_PaymentProps::SetService(bool shown) {
  _service = shown;
  for (int id : {IDC_PP_TO_REQUEST, IDC_PP_CONFIRM, IDC_PP_REFUND, IDC_PP_NOTICE_TO_REQUEST, IDC_PP_CHANGE_SUM}) {
    GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
}

void CDlg_PaymentProps::OnRefineClick() {
  if (!Acting(IDC_PP_REFINE)) return;
  if (IsDlgButtonChecked(IDC_PP_REFINE) == BST_CHECKED)
    FillRefinement(*p_pl, _PODRINFO);
  else
    ClearRefinement(*p_pl);
  ShowRefinement();
  ShowCurrentRequisites();
  _changed = true;
}

void CDlg_PaymentProps::StoreRefinement(int id, RecordText PaymentRecord::*field) {
  if (!Acting(id)) return;
  (*p_pl).*field = ItemText(id);
  _changed = true;
}

void CDlg_PaymentProps::OnUKbkText() { StoreRefinement(IDC_PP_U_KBK, &PaymentRecord::U_KB); }
void CDlg_PaymentProps::OnULsText() { StoreRefinement(IDC_PP_U_LS, &PaymentRecord::U_LS); }
void CDlg_PaymentProps::OnUInnText() { StoreRefinement(IDC_PP_U_INN, &PaymentRecord::U_IP); }
void CDlg_PaymentProps::OnUKppText() { StoreRefinement(IDC_PP_U_KPP, &PaymentRecord::U_KP); }
void CDlg_PaymentProps::OnUNameText() { StoreRefinement(IDC_PP_U_NAME, &PaymentRecord::U_NP); }

void CDlg_PaymentProps::OnBtnRefineKbk() {
  if (!p_pl) return;
  // The first two entries of the list are general codes that are not requested.
  const int chosen = ChooseKbk(2);
  if (chosen < 0) return;
  const CodeName entry = KbkEntry(chosen);
  if (entry.kb == p_pl->U_KB) return;
  SetDlgItemText(IDC_PP_U_KBK, entry.kb);
  p_pl->U_KB = entry.kb;
  SetDlgItemText(IDC_PP_U_KBK_NAME, entry.n);
  p_pl->U_LS.Empty();
  SetDlgItemText(IDC_PP_U_LS, RefinementAccount(entry.kb, _PODRINFO));
  _changed = true;
}

void CDlg_PaymentProps::OnBtnRefineOktmo() {
  if (!p_pl) return;
  _OKTMO_REC start;
  start.O = p_pl->U_O;
  start.M = p_pl->U_M;
  start.subj = static_cast<uint16_t>(p_pl->S);
  CRefBookHostDlg host(this);
  std::optional<_OKTMO_REC> chosen;
  if (!PickOktmo(host, start, chosen)) return;
  if (!chosen) {
    SetDlgItemText(IDC_PP_U_PLACE, "НЕ ОПРЕДЕЛЕН!");
    AfxMessageBox("Не найден!");
    return;
  }
  if (chosen->M == p_pl->U_M) return;
  p_pl->U_O = chosen->O;
  p_pl->U_M = chosen->M;
  p_pl->S = static_cast<int16_t>(chosen->subj);
  SetDlgItemText(IDC_PP_U_OKTMO, chosen->M);
  SetDlgItemText(IDC_PP_U_BP, chosen->P);
  SetDlgItemText(IDC_PP_U_OKATO, chosen->O);
  SetDlgItemText(IDC_PP_U_PLACE, chosen->N);
  _changed = true;
}

void CDlg_PaymentProps::OnBtnNoticeToRequest() {
  if (!p_pl) return;
  if (p_pl->U != 2) {
    AfxMessageBox("Применимо только для неподтвержденных уведомлений!");
    return;
  }
  if (!dlg_payment_props_refine::Asked("Преобразовать документ в запрос?")) return;
  ConvertNoticeToRequest(*p_pl);
  ShowRefinement();
  ShowDocumentDates();
  _changed = true;
}

void CDlg_PaymentProps::OnBtnRefund() {
  if (!p_pl || !dlg_payment_props_refine::Asked("Подготовить возврат платежа в УФК?")) return;
  PrepareTreasuryRefund(*p_pl);
  ShowRefinement();
  _changed = true;
}

void CDlg_PaymentProps::OnBtnConfirm() {
  if (!p_pl || !dlg_payment_props_refine::Asked("Преобразовать в подтвержденное уведомление?")) return;
  if (ConfirmNotice(*p_pl, _PODRINFO))
    AfxMessageBox("Отсутствует первичный образ!\nКопируем действующие реквизиты как первичный образ.");
  ShowAll();
  _changed = true;
}

void CDlg_PaymentProps::OnBtnToRequest() {
  if (!p_pl || !dlg_payment_props_refine::Asked("Преобразовать ДЕЙСТВУЮЩИЙ документ в запрос?")) return;
  const CString replaced = ConvertToRequest(*p_pl, _PODRINFO, CTime::GetCurrentTime());
  if (!replaced.IsEmpty()) AfxMessageBox(replaced);
  ShowAll();
  _changed = true;
}

void CDlg_PaymentProps::OnBtnChangeSum() {
  if (!p_pl) return;
  CDlg_ChangeSum change(this);
  change.m_dCurrent = p_pl->DP;
  change.m_dPrevious = p_pl->DPO;
  if (change.DoModal() != IDOK) return;
  p_pl->DP = change.m_dCurrent;
  p_pl->DPO = change.m_dPrevious;
  ShowCurrentRequisites();
  _changed = true;
}
