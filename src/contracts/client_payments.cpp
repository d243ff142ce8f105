/*
 * Reads and words the sums of bank payments, splits them, and ties a payment to an invoice of
 * another client or unties it. For an assignment, AssignmentKeyRefusal vets the key, ChoiceRefusal
 * and RecordChoice deal with a separate record, and AssignToInvoice copies that record into the
 * payment and marks the invoice. Payment and invoice hold no pointer to each other:
 * FindAssignedInvoice joins them again by comparing values stored on both sides. The functions
 * work on records in memory; ReleaseAssignment alone also saves, through SaveContractsTogether.
 */
#include "contracts/client_payments.h"

#include <algorithm>
#include <cstdlib>

#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "contracts/contract_rules.h"
#include "platform/ui_services.h"

const char* const kSplitNothing = "-";
const char* const kAssignToSelf = "Нельзя относить к себе!";

const char* const kRefusedAmount = "Неверное значение! Возвращается прежнее.";

bool ReadTypedSum(CString text, double& value) {
  text.Remove(' ');
  // 0xA0 is the no-break space of the Windows code pages, which a formatted or pasted sum may hold
  // between digit groups.
  text.Remove('\xA0');
  // A sign alone is a number being typed: nothing yet.
  if (text == "-" || text == "+") {
    value = 0.0;
    return true;
  }
  return ReadMoneyText(text, value, true);
}

CString PaymentSumText(const PaymentRecord& pay, bool withPrimary) {
  CString text = FormatMoney(pay.DP);
  if (pay.DS > 0.0) text += " - " + FormatMoney(pay.DS);
  if (withPrimary && pay.DPO > 0.0) text += " (" + FormatMoney(pay.DPO) + ")";
  return text;
}

int SetReturnedPart(PaymentRecord& pay, double typed) {
  int corrections = 0;
  pay.DS = typed;
  if (pay.DS < 0.0) {
    pay.DS = 0.0;
    ++corrections;
  }
  if (pay.DP < pay.DS) {
    pay.DS = pay.DP;
    ++corrections;
  }
  return corrections;
}

std::vector<CloseCheck> CheckAssignedPayments(const std::vector<PaymentRecord>& payments, bool onOk) {
  std::vector<CloseCheck> checks;
  CString text;
  for (const PaymentRecord& pay : payments) {
    if (pay.OD == 0) continue;
    if (pay.OPI.GetLength() != 12) {
      text.Format("Платеж № %ld от %s\nотнесен к не верному ИНН: %s", static_cast<long>(pay.PN),
                  pay.T.Format("%d.%m.%Y").GetString(), pay.OPI.GetString());
      checks.push_back({text, onOk});
      return checks;
    }
    if (pay.d_nom <= 0) {
      text.Format("Не указан номер договора!\n\nИНН: %s\n\nНомер договора: %ld", pay.OPI.GetString(),
                  static_cast<long>(pay.d_nom));
      checks.push_back({text, onOk});
      // On Cancel the examination goes on to the date check of the same payment, so one payment
      // can add two messages.
      if (onOk) return checks;
    }
    // Days, not times: an invoice keeps the time it was made at, a payment is dated at midnight.
    if (DayOf(pay.p_data) > DayOf(pay.T)) {
      text.Format("Счет выставлен позже зачисления!. ИНН: %s", pay.OPI.GetString());
      checks.push_back({text, onOk});
      return checks;
    }
  }
  return checks;
}

CString SplitRefusal(const PaymentRecord& pay, double amount) {
  if (amount <= 0.0) return kSplitNothing;
  // Something must remain above 0 on the source: with DP 100 and DS 30, a split of 70 is refused
  // and one of 69 is allowed.
  if (amount >= pay.DP - pay.DS) return "Выделяемая сумма должна быть меньше суммы документа!";
  return CString();
}

void SplitClientPayment(std::vector<PaymentRecord>& payments, size_t index, double amount) {
  PaymentRecord& source = payments[index];
  // The primary sum is set before the copy, so both parts carry it, and a later split keeps it.
  // Splitting 40 off DP 100 with DS 30 leaves DP 60, DS 30 and adds DP 40, DS 0, both with DPO
  // 100; the net sums 30 and 40 still make 70.
  if (source.DPO <= 0.0) source.DPO = source.DP;
  PaymentRecord split = source;
  split.DP = amount;
  // The return stays with the source, so that it is counted once.
  split.DS = 0.0;
  source.DP -= amount;
  // push_back may move the vector's storage, so source must not be used from here on. After the
  // sort the index may designate another payment.
  payments.push_back(split);
  std::stable_sort(payments.begin(), payments.end(),
                   [](const PaymentRecord& a, const PaymentRecord& b) { return a.T < b.T; });
}

CString ChoiceRefusal(const PaymentRecord& wanted, const _PLATA_REC& invoice) {
  if (wanted.DP != invoice.sum) return "Сумма не совпадает!";
  // Days, not times, as in the closing checks.
  if (DayOf(wanted.T) < DayOf(invoice.data)) return "Дата оплаты меньше даты выставления!";
  return CString();
}

void RecordChoice(PaymentRecord& wanted, const _DOG_REC& contract, const _PLATA_REC& invoice) {
  wanted.OPI = contract.inn;
  wanted.d_nom = contract.nom;
  wanted.d_type = contract.type;
  wanted.d_data = contract.data;
  wanted.d_pc = contract.pc;
  wanted.d_ps = contract.ps;
  wanted.p_nom = invoice.nom;
  wanted.p_data = invoice.data;
}

// Both assigning and clearing go through this list, so a new assignment field must be added here
// or it would outlive a release. The payment's own number, date, sums and payer key are not
// touched.
void CopyAssignment(PaymentRecord& pay, const PaymentRecord& from) {
  pay.OD = from.OD;
  pay.OPI = from.OPI;
  pay.d_nom = from.d_nom;
  pay.d_type = from.d_type;
  pay.d_data = from.d_data;
  pay.d_pc = from.d_pc;
  pay.d_ps = from.d_ps;
  pay.p_nom = from.p_nom;
  pay.p_data = from.p_data;
  pay.d_nom_str = from.d_nom_str;
  pay.p_nom_str = from.p_nom_str;
  pay.p_data_str = from.p_data_str;
}

void ClearPaymentAssignment(PaymentRecord& pay) { CopyAssignment(pay, PaymentRecord()); }

// IsPaidBy later compares ei, nom_pp and data_pp with the payment. T is copied with its time
// because that comparison is exact, not by day.
void MarkInvoicePaidBy(_PLATA_REC& invoice, const PaymentRecord& pay) {
  invoice.ei = pay.plat_inn;
  invoice.bn_pp = 1;
  invoice.nom_pp = pay.PN;
  invoice.data_pp = pay.T;
  invoice.sum_bn = invoice.sum;
}

bool IsAssignedContract(const _DOG_REC& contract, const PaymentRecord& pay) {
  // Numbers run per subdivision: the subdivision tells two contracts of one number apart.
  return contract.nom == pay.d_nom && contract.type == pay.d_type && contract.pc == pay.d_pc &&
         contract.data.GetYear() == pay.d_data.GetYear();
}

bool IsPaidBy(const _PLATA_REC& invoice, const PaymentRecord& pay) {
  return invoice.ei == pay.plat_inn && invoice.nom_pp == pay.PN && invoice.data_pp == pay.T;
}

// The first contract that matches decides: when the invoice is not among its documents, later
// contracts are not searched.
AssignedInvoice FindAssignedInvoice(const _DOG_LIST& other, const PaymentRecord& pay) {
  AssignedInvoice found;
  for (size_t i = 0; i < other.dog_v.size() && found.contract < 0; ++i)
    if (IsAssignedContract(other.dog_v[i], pay)) found.contract = static_cast<int>(i);
  if (found.contract < 0) return found;
  const std::vector<_PLATA_REC>& docs = other.dog_v[static_cast<size_t>(found.contract)].plata_v;
  for (size_t k = 0; k < docs.size(); ++k) {
    if (IsPaidBy(docs[k], pay)) {
      found.invoice = static_cast<int>(k);
      break;
    }
  }
  return found;
}

void ReleaseInvoice(_PLATA_REC& invoice) {
  invoice.bn_pp = 0;
  invoice.sum_bn = 0.0;
  // Without ei, IsPaidBy no longer ties the invoice to its payer, although the order number and
  // date remain.
  invoice.ei.Empty();
}

CString AssignmentKeyRefusal(const CString& key, const CString& payerKey) {
  if (key.GetLength() != 12 || !IsSafePathKey(key)) return "Не верный инн!";
  if (key == payerKey) return kAssignToSelf;
  return CString();
}

bool AssignToInvoice(PaymentRecord& pay, const CString& key, const PaymentRecord& choice, _DOG_LIST& other,
                     int contract, int invoice) {
  if (contract < 0 || contract >= static_cast<int>(other.dog_v.size())) return false;
  std::vector<_PLATA_REC>& docs = other.dog_v[static_cast<size_t>(contract)].plata_v;
  if (invoice < 0 || invoice >= static_cast<int>(docs.size())) return false;
  // The copy comes first because it also overwrites OD and OPI with the values in choice.
  CopyAssignment(pay, choice);
  pay.OD = 2;
  pay.OPI = key;
  MarkInvoicePaidBy(docs[static_cast<size_t>(invoice)], pay);
  return true;
}

bool ReleaseAssignment(PaymentRecord& pay, _DOG_LIST& own, const char* holder) {
  // A stored key becomes a path only in its own form; another is a file not found.
  const CString path = ContractFilePath(pay.OPI);
  SharedChange change;
  change.Holding(own.file);
  if (!path.IsEmpty() && !change.Lock(path, [&](FileLock& lock) { return lock.Lock(path, holder); })) return false;
  _DOG_LIST other;
  // This only warns. With no path, other stays empty, so the contract is not found below and own
  // is still written.
  if (path.IsEmpty() || !other.LoadContracts(path)) AfxMessageBox("Предупреждение: указанный договор отсутствует!");
  std::vector<_DOG_LIST*> lists = {&own};
  const AssignedInvoice found = FindAssignedInvoice(other, pay);
  if (found.contract < 0) {
    AfxMessageBox("Указанный договор отсутствует!");
  } else if (found.invoice < 0) {
    AfxMessageBox("Указанный счет отсутствует!");
  } else {
    ReleaseInvoice(other.dog_v[static_cast<size_t>(found.contract)].plata_v[static_cast<size_t>(found.invoice)]);
    lists.push_back(&other);
  }
  // The invoice stays paid in its file unless the payment is released in its own too.
  const PaymentRecord before = pay;
  // Cleared after the search, which needs the assignment, and before the save, because pay is an
  // element of own and is written with it. On failure the copy puts the assignment back; other is
  // local, so its change is simply dropped.
  ClearPaymentAssignment(pay);
  if (SaveContractsTogether(change, lists)) return true;
  pay = before;
  return false;
}
