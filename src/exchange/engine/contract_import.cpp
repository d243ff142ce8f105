#include "exchange/engine/contract_import.h"

#include <functional>
#include <vector>

#include "common/file_lock.h"
#include "common/shared_change.h"
#include "contracts/data/dog_index.h"
#include "platform/ui_services.h"

namespace contract_import {

uint16_t YearOf(CTime date) { return static_cast<uint16_t>(date.GetYear()); }

// The contract file of the key under its lock for one import; the lock file goes on
// every way out. Take is false, after the message, when the key names no file or
// another user holds it.
class ContractFileLock {
 public:
  ~ContractFileLock() { lock_.Unlock(); }
  bool Take(const CString& inn, const char* holder, CString& path) {
    path = ContractFilePath(inn);
    if (path.IsEmpty()) {
      CString text;
      text.Format("Ошибка в ИНН: %s", inn.GetString());
      AfxMessageBox(text);
      return false;
    }
    return TakeSharedFileLock(lock_, path, [&] { return lock_.Lock(path, holder); });
  }

 private:
  FileLock lock_;
};

template <class T>
void TakeIf(bool condition, T& target, const T& value) {
  if (condition) target = value;
}

// Without the option only what the existing contract lacks is filled in.
void FillContract(_DOG_REC& existing, const _DOG_REC& imported) {
  TakeIf(existing.nt.IsEmpty(), existing.nt, imported.nt);
  TakeIf(existing.cpl == 0, existing.cpl, imported.cpl);
  if (existing.d == 0) {
    existing.d = imported.d;
    existing.dn = imported.dn;
    existing.dd = imported.dd;
  }
}

// With the option the imported requisites overwrite, except empty texts and sums.
void SynchroniseContract(_DOG_REC& existing, const _DOG_REC& imported) {
  TakeIf(!imported.nt.IsEmpty(), existing.nt, imported.nt);
  TakeIf(imported.cpl != 0, existing.cpl, imported.cpl);
  existing.s = imported.s;
  existing.ds = imported.ds;
  if (imported.d != 0) {
    existing.d = imported.d;
    existing.dn = imported.dn;
    existing.dd = imported.dd;
  }
  existing.otv = imported.otv;
  existing.iotv = imported.iotv;
  existing.usl = imported.usl;
  existing.dfn = imported.dfn;
  for (auto text : {&_DOG_REC::inn, &_DOG_REC::org_name})
    TakeIf(!(imported.*text).IsEmpty(), existing.*text, imported.*text);
  for (auto text : {&_DOG_REC::kpp, &_DOG_REC::phone, &_DOG_REC::org_ruk_dol, &_DOG_REC::org_ruk_name_ip,
                    &_DOG_REC::org_ruk_name_rp, &_DOG_REC::org_ruk_osn, &_DOG_REC::org_fact_adr,
                    &_DOG_REC::org_ur_adr, &_DOG_REC::org_rsh, &_DOG_REC::org_ksh, &_DOG_REC::org_bik,
                    &_DOG_REC::org_bank})
    TakeIf(!(imported.*text).IsEmpty(), existing.*text, imported.*text);
  for (auto sum : {&_DOG_REC::s1, &_DOG_REC::s1a, &_DOG_REC::s1r, &_DOG_REC::s2a, &_DOG_REC::s2r, &_DOG_REC::s3a,
                   &_DOG_REC::s3r})
    TakeIf(imported.*sum > 0, existing.*sum, imported.*sum);
}

void UpdatePayment(_PLATA_REC& existing, const _PLATA_REC& imported) {
  TakeIf(imported.sum > 0, existing.sum, imported.sum);
  if (imported.bn_pp > 0) {
    existing.bn_pp = imported.bn_pp;
    existing.sum_bn = imported.sum_bn;
    existing.nom_pp = imported.nom_pp;
    existing.data_pp = imported.data_pp;
  }
  existing.iotv = imported.iotv;
  existing.otv = imported.otv;
  if (imported.act > 0) {
    existing.act = imported.act;
    existing.act_data = imported.act_data;
  }
  TakeIf(!imported.osn.IsEmpty(), existing.osn, imported.osn);
  TakeIf(imported.sht != 0, existing.sht, imported.sht);
  if (imported.sf != 0) {
    existing.sf = imported.sf;
    existing.sf_nom = imported.sf_nom;
    existing.sf_data = imported.sf_data;
  }
}

int FindContract(const _DOG_LIST& list, const _DOG_REC& contract) {
  for (size_t i = 0; i < list.dog_v.size(); ++i) {
    const _DOG_REC& c = list.dog_v[i];
    if (c.nom == contract.nom && YearOf(c.data) == YearOf(contract.data) && c.type == contract.type &&
        c.pc == contract.pc)
      return static_cast<int>(i);
  }
  return -1;
}

// The numbers a merge issued, which leave the index again when the file that would hold
// them is not saved.
struct MergedNumbers {
  std::vector<ContractKey> contracts;
  std::vector<NumberKey> receipts;
  void TakeBack() const {
    for (const ContractKey& key : contracts) dog_index.RemoveContractEntry(key.nom, key.type, key.pc, key.year);
    for (const NumberKey& key : receipts)
      dog_index.RemoveCashReceiptNumber(key.number, key.year, key.d_nom, key.d_type, key.d_pc, key.d_year);
  }
};

// Takes the numbering lock before the first number is issued; true while it is held.
using NumberLockTaker = std::function<bool()>;

// The payment into its contract of the list: the payment of the same number, kind and
// year is updated, another appended, a new cash receipt under a number from the index.
int MergePayment(_DOG_LIST& list, _PLATA_REC& payment, const NumberLockTaker& numbers, MergedNumbers& issued) {
  int pos = -1;
  for (size_t i = 0; i < list.dog_v.size(); ++i) {
    const _DOG_REC& c = list.dog_v[i];
    if (c.nom == payment.d_nom && YearOf(c.data) == YearOf(payment.d_data) && c.type == payment.d_type &&
        c.pc == payment.d_pc)
      pos = static_cast<int>(i);
  }
  if (pos < 0) {
    AfxMessageBox("2. Отсутствует договор для внесения платежей!");
    return IDCANCEL;
  }
  _DOG_REC& contract = list.dog_v[static_cast<size_t>(pos)];
  for (_PLATA_REC& p : contract.plata_v) {
    if (p.nom == payment.nom && p.bn == payment.bn && YearOf(p.data) == YearOf(payment.data) &&
        p.d_pc == payment.d_pc) {
      p.data = payment.data;
      UpdatePayment(p, payment);
      return IDOK;
    }
  }
  if (payment.bn == 0) {
    if (!numbers()) return IDCANCEL;
    NumberKey request;
    request.number = payment.nom;
    request.year = YearOf(payment.data);
    request.d_nom = contract.nom;
    request.d_type = contract.type;
    request.d_pc = contract.pc;
    request.d_year = YearOf(contract.data);
    CString refusal;
    if (dog_index.IssueCashReceiptNumber(request, &refusal) < 0) {
      if (!refusal.IsEmpty()) AfxMessageBox(refusal);
      return IDCANCEL;
    }
    // The number the index chose is the receipt's.
    payment.nom = request.number;
    issued.receipts.push_back(request);
  }
  contract.plata_v.push_back(payment);
  return IDOK;
}

// The contract into the list: the contract of the same number, year of its date, type and
// subdivision is updated (its date kept; with sinhrInfo its requisites overwritten, else
// only its empty ones filled), another appended under a number from the index; then every
// payment of the imported contract follows. IDCANCEL when the contract could not go in;
// *allPayments (when given) false when a payment could not.
int MergeContract(_DOG_LIST& list, _DOG_REC& contract, bool sinhrInfo, const NumberLockTaker& numbers,
                  MergedNumbers& issued, bool* allPayments = nullptr) {
  const std::vector<_PLATA_REC> payments = contract.plata_v;
  const int pos = FindContract(list, contract);
  if (pos >= 0) {
    _DOG_REC& existing = list.dog_v[static_cast<size_t>(pos)];
    // A contract's date never changes through an import.
    contract.data = existing.data;
    if (sinhrInfo)
      SynchroniseContract(existing, contract);
    else
      FillContract(existing, contract);
  } else {
    if (!numbers()) return IDCANCEL;
    contract.SetGroupFromType();
    ContractKey request;
    request.nom = contract.nom;
    request.type = contract.type;
    request.group = contract.group;
    request.pc = contract.pc;
    request.year = YearOf(contract.data);
    request.inn = contract.inn;
    CString refusal;
    if (dog_index.IssueContractNumber(request, &refusal) < 0) {
      if (!refusal.IsEmpty()) AfxMessageBox(refusal);
      return IDCANCEL;
    }
    // The number the index chose is the contract's.
    contract.nom = request.nom;
    issued.contracts.push_back(request);
    _DOG_REC added = contract;
    added.plata_v.clear();
    list.dog_v.push_back(added);
  }
  for (_PLATA_REC payment : payments) {
    payment.d_inn = contract.inn;
    payment.d_nom = contract.nom;
    payment.d_type = contract.type;
    payment.d_pc = contract.pc;
    payment.d_data = contract.data;
    const bool merged = MergePayment(list, payment, numbers, issued) == IDOK;
    if (allPayments) *allPayments = *allPayments && merged;
  }
  return IDOK;
}

// Saves the list a merge changed; the numbers it issued leave the index when it is not
// saved.
int SaveMerged(_DOG_LIST& list, int merged, const MergedNumbers& issued) {
  if (merged == IDOK && list.SaveContracts()) return IDOK;
  issued.TakeBack();
  return IDCANCEL;
}

}  // namespace contract_import

int ImportContract(_DOG_REC& contract, bool sinhrInfo, const char* holder) {
  using namespace contract_import;
  ContractFileLock lock;
  CString path;
  if (!lock.Take(contract.inn, holder, path)) return IDCANCEL;
  _DOG_LIST list;
  switch (list.ReadContracts(path)) {
    case ContractFileRead::Read:
      break;
    case ContractFileRead::Missing:
      list.Clear();
      list.file = path;
      list.INN = contract.inn;
      break;
    case ContractFileRead::Unreadable:
      // A damaged file is never replaced by a list of the imported contract alone.
      ShowUnreadableContractFile(path);
      return IDCANCEL;
  }
  // Held from the first number's issue until the file that holds it is saved.
  ContractNumberLock numbers;
  bool numbered = false;
  MergedNumbers issued;
  const int merged =
      MergeContract(list, contract, sinhrInfo, [&] { return numbered || (numbered = numbers.Lock(holder)); }, issued);
  return SaveMerged(list, merged, issued);
}

int MergeContractInto(_DOG_LIST& list, _DOG_REC& contract, bool sinhrInfo) {
  contract_import::MergedNumbers issued;
  bool allPayments = true;
  const int merged = contract_import::MergeContract(list, contract, sinhrInfo, [] { return true; }, issued, &allPayments);
  return merged == IDOK && allPayments ? IDOK : IDCANCEL;
}

int ImportContractPayment(_PLATA_REC& payment, const char* holder) {
  using namespace contract_import;
  ContractFileLock lock;
  CString path;
  if (!lock.Take(payment.d_inn, holder, path)) return IDCANCEL;
  _DOG_LIST list;
  if (!list.LoadContracts(path)) {
    AfxMessageBox("1. Отсутствует договор для внесения платежей!");
    return IDCANCEL;
  }
  ContractNumberLock numbers;
  bool numbered = false;
  MergedNumbers issued;
  const int merged = MergePayment(list, payment, [&] { return numbered || (numbered = numbers.Lock(holder)); }, issued);
  return SaveMerged(list, merged, issued);
}
