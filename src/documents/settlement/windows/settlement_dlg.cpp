#include "documents/settlement/windows/settlement_dlg.h"

#include <cstdlib>

#include "common/legal_forms.h"
#include "documents/settlement/doc_types.h"
#include "common/text_utils.h"
#include "contracts/data/contract_types.h"
#include "model/enterprise_data.h"
#include "model/user_spr.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"
#include "platform/win/combo_box.h"
#include "platform/win/list_ctrl.h"
#include "refbooks/classifiers.h"
#include "ui/list_window.h"

CSettlementDlg::CSettlementDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CSettlementDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && m_bKeepOnEscape) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) OnF12();
  return CDialog::PreTranslateMessage(msg);
}

bool CSettlementDlg::Acts(int id) const {
  CWnd* focus = CWnd::GetFocus();
  return focus != nullptr && focus == GetDlgItem(id);
}

bool CSettlementDlg::MayClose(const char* question) {
  if (!m_bChanged) return true;
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return false;
  m_bChanged = false;
  return true;
}

void CSettlementDlg::SaveAndClose() {
  if (!m_bChanged) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!ValidActPeriod(m_doc)) {
    AfxMessageBox("Не корректный диапозон документа!", MB_OK);
    return;
  }
  CloseStored();
}

void CSettlementDlg::CloseStored() {
  if (m_bChanged && m_store && !m_store(m_doc)) return;
  EndDialog(IDOK);
}

void CSettlementDlg::PickExecutor(int editId) {
  ListWindow list(this);
  for (const _USER_REC& user : g_Users.users) {
    _ID_NAME_ITEM item;
    item.i = user.id;
    item.ni = user.name;
    list.m_vItems.push_back(item);
  }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(g_Users.users.size()))
    return;
  const _USER_REC& user = g_Users.users[static_cast<size_t>(list.m_nChosen)];
  m_doc.O = user.name;
  m_doc.C = user.id;
  SetDlgItemText(editId, m_doc.O);
  MarkChanged();
}

void CSettlementDlg::TakeOrganisation(const CString& payerName, int editId) {
  CString name = TrimSpaces(payerName);
  if (name.IsEmpty() && !g_OpenBases.empty()) name = TrimSpaces(g_OpenBases.front().YN);
  if (name.IsEmpty()) return;
  m_doc.N = FormSob_ToShort(name);
  SetDlgItemText(editId, m_doc.N);
  MarkChanged();
}

void CSettlementDlg::TakeAddress(const CString& payerAddress, int editId) {
  CString address = TrimSpaces(payerAddress);
  if (address.IsEmpty() && !g_OpenBases.empty()) address = TrimSpaces(g_OpenBases.front().YA);
  if (address.IsEmpty()) return;
  m_doc.A = address;
  SetDlgItemText(editId, m_doc.A);
  MarkChanged();
}

void CSettlementDlg::TakePayerOrganisation(int editId) {
  C_org org;
  TakeOrganisation(org.Load(m_doc.key) ? org.N : CString(), editId);
}

void CSettlementDlg::TakePayerAddress(int editId) {
  C_org org;
  CString address;
  if (org.Load(m_doc.key)) address = TrimSpaces(org._A).IsEmpty() ? org.A : org._A;
  TakeAddress(address, editId);
}

void CSettlementDlg::ShowStage(int id) {
  const int stage = FindDocStage(m_doc.ET);
  if (stage >= 0) static_cast<CComboBox*>(GetDlgItem(id))->SetCurSel(stage);
}

CString CSettlementDlg::TrimmedText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return TrimSpaces(text);
}

int16_t CSettlementDlg::ChosenNumber(int id) const {
  const auto* box = static_cast<const CComboBox*>(GetDlgItem(id));
  const int at = box->GetCurSel();
  if (at < 0) return 0;
  CString text;
  box->GetLBText(at, text);
  return static_cast<int16_t>(std::atoi(text.GetString()));
}

void CSettlementDlg::SelectNumber(int id, int value, int base) {
  auto* box = static_cast<CComboBox*>(GetDlgItem(id));
  box->SetCurSel(value != 0 ? value - base : -1);
}

void CSettlementDlg::FillNumbers(std::initializer_list<int> ids, int first, int last) {
  for (int id : ids) {
    auto* box = static_cast<CComboBox*>(GetDlgItem(id));
    CString number;
    for (int n = first; n <= last; ++n) {
      number.Format("%d", n);
      box->AddString(number);
    }
  }
}

void CSettlementDlg::FillList(CListCtrl& list, const std::vector<ListRow>& rows) {
  list.DeleteAllItems();
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = list.InsertItem(static_cast<int>(r), rows[r].empty() ? "" : rows[r][0].GetString());
    for (size_t c = 1; c < rows[r].size(); ++c) list.SetItemText(row, static_cast<int>(c), rows[r][c]);
  }
}

void CSettlementDlg::AddColumns(CListCtrl& list, std::initializer_list<std::pair<const char*, int>> columns) {
  int column = 0;
  for (const auto& [title, width] : columns) list.InsertColumn(column++, title, LVCFMT_LEFT, width);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                        LVS_EX_UNDERLINEHOT);
}

int CSettlementDlg::ClientWidth(CListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  return client.Width();
}

void CSettlementDlg::FillStages(int id) {
  LoadDogEtap();
  auto* stages = static_cast<CComboBox*>(GetDlgItem(id));
  CString text;
  for (size_t i = 0; i < doc_etap_v.size(); ++i) {
    text.Format("%ld. %s", static_cast<long>(doc_etap_v[i].I), doc_etap_v[i].N.GetString());
    stages->InsertString(static_cast<int>(i), text);
  }
}

void CSettlementDlg::TakeStage(int id) {
  if (!Acts(id)) return;
  const int at = static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel();
  if (at < 0 || at >= static_cast<int>(doc_etap_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK);
    return;
  }
  m_doc.ET = doc_etap_v[static_cast<size_t>(at)].I;
  MarkChanged();
}

bool CSettlementDlg::TypeHasTemplate() {
  const int type = FindDocType(m_doc.T);
  if (type < 0) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK);
    return false;
  }
  if (doc_type_v[static_cast<size_t>(type)].F.IsEmpty()) {
    AfxMessageBox("Для выбранного типа документа не указано имя файла-шаблона", MB_OK);
    return false;
  }
  return true;
}

void CSettlementDlg::ToggleTemplateButtons(std::initializer_list<int> ids) {
  m_bTemplateButtons = !m_bTemplateButtons;
  for (int id : ids) {
    GetDlgItem(id)->ShowWindow(m_bTemplateButtons ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
}

bool ValidActPeriod(const EnterprisePaymentData& doc) {
  if (doc.S_AY > doc.E_AY || doc.E_AY - doc.S_AY >= 10) return false;
  return doc.S_AY != doc.E_AY || doc.S_AK <= doc.E_AK;
}
