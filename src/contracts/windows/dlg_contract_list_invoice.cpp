// The VAT invoice of the current payment document: its controls, its entry through the
// number service, its printing and its withdrawal.

#include <cstdlib>

#include "contracts/contract_rules.h"
#include "contracts/data/dog_index.h"
#include "contracts/windows/dlg_contract_list.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"

// The invoice controls are updated before the first return, so an emptied list hides them too.
void CDlg_ContractList::UpdatePayDocControls() {
  ShowControl(IDC_CL_CHOOSE_PAYMENT, false);
  UpdateInvoiceControls();
  if (m_PayDocs.GetItemCount() == 0) return;
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (!doc) return;
  SetDlgItemText(IDC_CL_DOC_INVOICE, doc->bn == 0 ? "ПКО" : "Счет");
  // Offered for a document with bn set and bn_pp clear, and just while sel_pay holds a payment to
  // be placed.
  if (doc->bn != 0 && !sel_pay.OPI.IsEmpty() && doc->bn_pp == 0) ShowControl(IDC_CL_CHOOSE_PAYMENT, true);
  SetDlgItemText(IDC_CL_INFO, doc->osn);
}

// Hides everything, then shows what InvoiceControlsOf allows. An issued invoice gets locked fields
// and the delete button; otherwise the fields open for entry. Selection changes and a withdrawal
// both come through here.
void CDlg_ContractList::UpdateInvoiceControls() {
  for (int id : {IDC_CL_SF_NO, IDC_CL_SF_NOM, IDC_CL_SF_FROM, IDC_CL_SF_DATE, IDC_CL_SF, IDC_CL_SF_DELETE})
    ShowControl(id, false);
  if (m_PayDocs.GetItemCount() == 0 || dog_list.dog_v.empty()) return;
  _DOG_REC* contract = CurrentContract();
  if (!contract) return;
  _PLATA_REC* doc = CurrentPayDoc(*contract);
  if (!doc) return;
  const InvoiceControls controls = InvoiceControlsOf(*doc);
  for (int id : {IDC_CL_SF_NO, IDC_CL_SF_NOM, IDC_CL_SF_FROM, IDC_CL_SF_DATE, IDC_CL_SF})
    ShowControl(id, controls.entry);
  CString text;
  if (controls.issued) {
    ShowControl(IDC_CL_SF_DELETE, true);
    m_btnSf.SetWindowText("Сформировать с/ф");
    m_btnSf.SetBitmap(194, RGB(255, 0, 0));
    m_SfDate.EnableWindow(FALSE);
    m_SfNom.SetReadOnly(TRUE);
    text.Format("%ld", static_cast<long>(doc->sf_nom));
  } else {
    m_SfDate.EnableWindow(TRUE);
    m_SfNom.SetReadOnly(FALSE);
    m_btnSf.SetWindowText("ВВЕСТИ с/ф");
    m_btnSf.SetBitmap(192, RGB(255, 255, 255));
    if (doc->sf_nom != 0) text.Format("%ld", static_cast<long>(doc->sf_nom));
    else text = "-";
    // Writes the proposed date into the record on each call: with bn set it is data_pp, otherwise
    // the document's own date. A document of 3 March with a payment order of 5 March proposes 5
    // March. It must precede SetTime below, which shows the field.
    doc->sf_data = doc->bn != 0 ? doc->data_pp : doc->data;
  }
  m_SfNom.SetWindowText(text);
  m_SfDate.SetTime(doc->sf_data);
}

void CDlg_ContractList::OnChangeInvoiceNumber() {
  // Setting the text from code also raises a change notice; the focus test lets through just what
  // the user types.
  if (CWnd::GetFocus() != &m_SfNom || dog_list.dog_v.empty()) return;
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (!doc) return;
  CString text;
  m_SfNom.GetWindowText(text);
  // Text without leading digits gives 0, so the "-" placeholder counts as no number.
  doc->sf_nom = static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

void CDlg_ContractList::OnChangeInvoiceDate(NMHDR*, LRESULT*) {
  if (CWnd::GetFocus() != &m_SfDate || dog_list.dog_v.empty()) return;
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (doc) m_SfDate.GetTime(doc->sf_data);
}

// Prints the invoice if there is one, otherwise issues it. The checks come before the number
// request, so a refusal uses up no number.
void CDlg_ContractList::OnBtnInvoice() {
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (!doc) return;
  if (doc->sf != 0) {
    contract->PrintVatInvoice(cur_plata);
    return;
  }
  if (!Writable()) return;
  if (AfxMessageBox("Ввод нового документа.\n\nСчет-фактуре будет присвоен уникальный номер.\n\nВозможность "
                    "изменения сведений о платеже будет заблокирована.\n\nУдалить счет-фактуру может только "
                    "администратор.\n\n Продолжить?",
                    MB_YESNO) != IDYES)
    return;
  // With bn set the two amounts must be equal. A document for 1000.00 with 400.00 paid is refused;
  // ticking "Оплачено" in the payment window copies one amount into the other.
  if (doc->bn != 0 && doc->sum != doc->sum_bn) {
    AfxMessageBox("Выставленная сумма не равна проплаченной!");
    return;
  }
  // Taken from the control, so the record holds the date the user sees, and the year in the key
  // below follows it.
  m_SfDate.GetTime(doc->sf_data);
  num_key = {doc->sf_nom,    static_cast<uint16_t>(doc->sf_data.GetYear()), contract->nom, contract->type,
             contract->pc,   static_cast<uint16_t>(contract->data.GetYear())};
  // Held until the document with its number is written.
  ContractNumberLock numbers;
  const int32_t number = RequestInvoiceNumber(num_key, numbers, p_USER->name);
  // Zero or less means no number was given, and the document stays without an invoice.
  if (number > 0) OnInvoiceNumber(number);
}

void CDlg_ContractList::OnInvoiceNumber(int32_t number) {
  // The number given may differ from the one asked for; the key must hold the given one for the
  // rollback to remove the right entry.
  num_key.number = number;
  if (dog_list.dog_v.empty()) return;
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (!doc) return;
  // Remembered because refilling the list comes before the selection is set again.
  const int row = m_PayDocs.GetSelected();
  const _PLATA_REC before = *doc;
  doc->sf = 1;
  doc->sf_nom = number;
  if (!SaveList()) {
    // A number whose document was not written is free again.
    *doc = before;
    dog_index.RemoveInvoiceNumber(num_key.number, num_key.year, num_key.d_nom, num_key.d_type, num_key.d_pc,
                                  num_key.d_year);
  }
  FillPayDocList();
  SelectPayDoc(row);
}

// Withdraws an issued invoice, for the administrator alone. The number leaves the index first and
// the record is saved second; if the save fails both are put back, so index and file keep
// agreeing.
void CDlg_ContractList::OnBtnDeleteInvoice() {
  if (!p_USER || p_USER->rol != ROLE_ADMIN) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  const int row = m_PayDocs.GetSelected();
  _DOG_REC* contract = CurrentContract();
  _PLATA_REC* doc = contract ? CurrentPayDoc(*contract) : nullptr;
  if (!doc) return;
  if (doc->sf == 0) {
    AfxMessageBox("С/ф отсутствует!");
    return;
  }
  if (!Writable()) return;
  if (AfxMessageBox("Удаление счет-фактуры!\n\nИз индекса будет удален уникальный номер присвоенный "
                    "документу.\n\nСведения о платеже будут доступны для изменения.\n\nНа всякий случай запишите "
                    "номер, сумму и дату документа.\n\n Продолжить УДАЛЕНИЕ СЧЕТ-ФАКТУРЫ?",
                    MB_YESNO) != IDYES)
    return;
  // Built from the same fields as at issue, so it finds the entry made then.
  num_key = {doc->sf_nom,  static_cast<uint16_t>(doc->sf_data.GetYear()), contract->nom, contract->type,
             contract->pc, static_cast<uint16_t>(contract->data.GetYear())};
  if (!dog_index.RemoveInvoiceNumber(num_key.number, num_key.year, num_key.d_nom, num_key.d_type, num_key.d_pc,
                                     num_key.d_year)) {
    AfxMessageBox("Ошибка позиционирования в векторе!");
    return;
  }
  // The number itself stays in sf_nom, so the entry field will propose it again.
  doc->sf = 0;
  if (!SaveList()) {
    // Still in the file: the number stays issued.
    doc->sf = 1;
    dog_index.sf_v.push_back(num_key);
  }
  UpdateInvoiceControls();
  FillPayDocList();
  SelectPayDoc(row);
}

// Returns when the window closes. The user is kept as a pointer and must outlive the call; the
// parent argument is not used.
void RunContractList(CWnd*, const CString& inn, _USER_REC* user) {
  CDlg_ContractList window;
  window.p_USER = user;
  window.m_strInn = inn;
  window.DoModal();
}
