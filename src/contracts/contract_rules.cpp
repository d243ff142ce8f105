/*
 * Decides what the contract windows allow and carries out saves that may touch several files. The
 * rule functions work out sums, numbers and control masks from the records passed in. The saving
 * functions share one pattern: build a SharedChange, declare with Holding the locks the caller
 * already has, add the steps, then commit them together. OpenContractFile leaves its lock in the
 * caller's object, where it must stay until the save. To release a payment, LockReleasedPayment
 * comes first and the path it yields goes to SaveReleasingPayment.
 */
#include "contracts/contract_rules.h"

#include <algorithm>
#include <cstdlib>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "contracts/client_payments.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/payment_distribution.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/podr_info.h"

namespace contract_rules {

// The sums each scheme 1 to 4 uses, in the card's order.
constexpr bool kSchemeSums[4][kContractSums] = {
    {true, false, false, false, false, false, false},
    {false, true, true, false, false, false, false},
    {false, true, true, true, true, false, false},
    {false, true, true, true, true, true, true},
};

// The link is checked from both sides: the payment must name this client, contract and document,
// and the document must name this payment order. The contract date must be equal in full here,
// while IsAssignedContract compares only its year.
bool Matches(const PaymentRecord& p, const _PLATA_REC& paid, const CString& clientKey, int32_t contractNom,
             CTime contractDate) {
  return p.OPI == clientKey && p.d_nom == contractNom && p.d_data == contractDate && p.PN == paid.nom_pp &&
         p.T == paid.data_pp && p.p_nom == paid.nom && p.p_data == paid.data;
}

}  // namespace contract_rules

// Returns a reference so that callers can write the sum through it. The index must be 0 to 6; it
// is not checked.
double& ContractSum(_DOG_REC& dog, int index) {
  double* const sums[kContractSums] = {&dog.s1, &dog.s1a, &dog.s1r, &dog.s2a, &dog.s2r, &dog.s3a, &dog.s3r};
  return *sums[index];
}

double ContractSumTotal(const _DOG_REC& dog) {
  return dog.s1 + dog.s1a + dog.s1r + dog.s2a + dog.s2r + dog.s3a + dog.s3r;
}

StageScheme StageSchemeOf(int32_t oe, bool typeFound) {
  StageScheme scheme;
  if (!typeFound || oe == 0) return scheme;
  // A scheme outside 0 to 4 shows nothing and sets all seven sums to 0, unlike scheme 0, which
  // leaves them alone. Scheme 2 keeps s1a and s1r and zeroes the other five.
  const bool known = oe >= 1 && oe <= 4;
  for (int i = 0; i < kContractSums; ++i) {
    scheme.shown[i] = known && contract_rules::kSchemeSums[oe - 1][i];
    scheme.zeroed[i] = !scheme.shown[i];
  }
  scheme.total = known;
  return scheme;
}

StageScheme ApplyStageScheme(_DOG_REC& dog) {
  const int k = FindContractType(dog.type);
  // A type that is not found must not reach the table with its negative index; passed on as not
  // found, it zeroes nothing.
  const StageScheme scheme = StageSchemeOf(k < 0 ? 0 : dogovor_type_v[static_cast<size_t>(k)].oe, k >= 0);
  for (int i = 0; i < kContractSums; ++i)
    if (scheme.zeroed[i]) ContractSum(dog, i) = 0.0;
  return scheme;
}

const char* ReadContractSum(CString text, double& sum) {
  double typed = 0.0;
  if (!ReadTypedSum(text, typed)) return kRefusedAmount;
  // The sign alone counts: the sum typed before it is kept while a negative one is typed.
  text.TrimLeft(" \xA0");
  // The text is tested as well as the value because ReadTypedSum reads a lone "-" as 0, which
  // would otherwise replace the sum. The blanks had to be trimmed above, since ReadTypedSum strips
  // only its own copy.
  if (typed < 0.0 || text.Left(1) == "-") return "Сумма не может быть отрицательной! Возвращается прежнее.";
  sum = typed;
  return nullptr;
}

_DOG_REC NewContractRecord(const _DOG_REC* current, const _USER_REC& user, const PodrInfo& subdivision,
                           const CString& clientKey) {
  _DOG_REC dog;
  if (current) {
    // The client's requisites carry over; the rest starts afresh.
    dog.kpp = current->kpp;
    dog.phone = current->phone;
    dog.org_name = current->org_name;
    dog.org_ruk_dol = current->org_ruk_dol;
    dog.org_ruk_name_ip = current->org_ruk_name_ip;
    dog.org_ruk_name_rp = current->org_ruk_name_rp;
    dog.org_ruk_osn = current->org_ruk_osn;
    dog.org_fact_adr = current->org_fact_adr;
    dog.org_ur_adr = current->org_ur_adr;
    dog.org_rsh = current->org_rsh;
    dog.org_ksh = current->org_ksh;
    dog.org_bik = current->org_bik;
    dog.org_bank = current->org_bank;
  }
  dog.otv = user.name;
  dog.iotv = user.id;
  dog.pc = subdivision.cod;
  dog.ps = subdivision.suf;
  dog.pps = subdivision.suf_pko;
  dog.type = 1;
  // Must follow the assignment of type, from which the group is derived.
  dog.SetGroupFromType();
  dog.data = CTime::GetCurrentTime();
  dog.inn = clientKey;
  return dog;
}

// Gaps are not filled and documents with bn 0 are passed over. With bank-transfer numbers 3 and 7
// and a cash document 9, typed 0 gives 8, typed 5 gives 5 and typed 7 gives -1.
int32_t NextPayDocNumber(const _DOG_REC& contract, int32_t typed) {
  int32_t largest = 0;
  for (const _PLATA_REC& doc : contract.plata_v) {
    if (doc.bn == 0) continue;
    if (typed > 0 && doc.nom == typed) return -1;
    largest = std::max(largest, doc.nom);
  }
  return typed > 0 ? typed : largest + 1;
}

InvoiceControls InvoiceControlsOf(const _PLATA_REC& doc) {
  InvoiceControls controls;
  // A cash document needs only the act; a bank transfer also needs bn_pp set and sum_bn above 0.
  controls.entry = doc.act != 0 && (doc.bn == 0 || (doc.bn_pp != 0 && doc.sum_bn > 0.0));
  controls.issued = doc.sf != 0;
  return controls;
}

unsigned PayDocLocks(const _PLATA_REC& doc, bool isNew, CTime dateMin) {
  unsigned locked = kPdPaid;
  if (isNew) return locked;
  locked |= kPdExecutor | kPdQuantity;
  if (doc.bn != 0 && doc.bn_pp != 0) locked |= kPdSum | kPdOrderNumber | kPdOrderDate | kPdDocDate;
  if (doc.bn != 0 && doc.bn_pp == 0 && doc.data < dateMin) locked |= kPdDocDate;
  if (doc.bn == 0) locked |= kPdSum;
  if (doc.act != 0) {
    // An act dated on or after dateMin stays changeable, while the sum and the dates below are
    // locked for any act.
    if (doc.act_data < dateMin) locked |= kPdAct | kPdActDate;
    locked |= kPdSum | kPdOrderDate | kPdDocDate;
  }
  return locked;
}

unsigned PayDocFrozen(const _PLATA_REC& doc, bool isNew, int16_t role) {
  unsigned frozen = 0;
  if (!isNew) {
    frozen |= kPdNumber | kPdKind;
    if (doc.bn == 0) frozen |= kPdDocDate;
    if (!MayChangePaymentOrder(isNew, role)) frozen |= kPdOrderNumber | kPdOrderDate;
  }
  // This applies to new documents too. For an existing one, with its number and kind frozen above,
  // the executor is the one control left out of the mask.
  if (doc.sf != 0)
    frozen |= kPdSum | kPdOrderNumber | kPdPaidSum | kPdBasis | kPdQuantity | kPdPaid | kPdAct | kPdOrderDate |
              kPdDocDate | kPdActDate;
  return frozen;
}

bool MayChangePaymentOrder(bool isNew, int16_t role) {
  return isNew || role == ROLE_ADMIN || role == ROLE_ACCOUNTANT;
}

CString PayDocBasisText(const CString& text, const _DOG_REC& contract) {
  CString basis = text;
  basis.Replace("###НАЗВ_ОРГ###", contract.org_name);
  basis.Replace("###АДР_ОРГ_Ф###", contract.org_fact_adr.GetString());
  return basis;
}

namespace contract_rules {

// The refusal of a step of a change in the contract folder: a contract file not saved,
// an own document not set aside or not copied.
void ShowRefused(const SharedChange::Step& step) {
  // Without a backslash ReverseFind gives -1, so Mid starts at 0 and the whole path is taken as
  // the name.
  CString name = step.path.Mid(step.path.ReverseFind('\\') + 1);
  CString text;
  if (name.Right(8) == "_dog.xml") {
    ShowUnsavedContractFile(step.path);
    return;
  }
  if (step.aside) text.Format("Не удалось переименовать файл договора: %s", name.GetString());
  else text.Format("Ошибка копирования файла!\n\n%s", name.GetString());
  AfxMessageBox(text);
}

// The own document's backup goes in the change: its file, under the list's lock.
OwnFileAside AddOwnFileAside(SharedChange& change, const _DOG_REC& dog, const CString& listFile) {
  // The name is checked before it is joined to the folder, so that a stored dfn of another form
  // never becomes a path.
  if (!dog.HasOwnFileName()) return OwnFileAside::BadName;
  const CString own = _dog_patch + dog.dfn;
  if (!FileExists(own)) return OwnFileAside::Absent;
  change.Cover(own, listFile);
  // This only adds a step: the file is renamed at Commit, so Moved holds only once the change has
  // been saved.
  change.SetAside(own, StampNow(own), BackupName);
  return OwnFileAside::Moved;
}

}  // namespace contract_rules

bool SaveContractsTogether(SharedChange& change, const std::vector<_DOG_LIST*>& lists, CTime now) {
  for (_DOG_LIST* list : lists) {
    std::string bytes;
    // A list that cannot be turned into text ends the save before Commit, so no file has been
    // touched yet.
    if (!list->ContractsText(bytes)) return false;
    change.Write(list->file, std::move(bytes), StampNow(list->file));
  }
  const SharedTogether made = change.Commit(now);
  // False after Commit means that the files were put back. Callers rely on this to restore their
  // records in memory, as ReleaseAssignment does.
  if (made.result == SharedSave::kSaved || !made.restored) return true;
  contract_rules::ShowRefused(change.Steps()[made.refused]);
  return false;
}

bool LockReleasedPayment(const _PLATA_REC& paid, FileLock& lock, const char* holder, CString& path) {
  path = ContractFilePath(paid.ei);
  if (path.IsEmpty()) {
    CString text;
    text.Format("Ошибка в ИНН: %s", paid.ei.GetString());
    AfxMessageBox(text);
    // The empty path is passed on to SaveReleasingPayment, which then writes the client's own list
    // alone.
    return true;
  }
  return TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); });
}

// paid must still hold the order number and date of the payment being released, and the document's
// own number and date; with changed values no payment matches and the assignment stays.
bool SaveReleasingPayment(_DOG_LIST& list, const _PLATA_REC& paid, const CString& clientKey, int32_t contractNom,
                          CTime contractDate, const CString& otherPath) {
  SharedChange change;
  change.Holding(list.file);
  std::vector<_DOG_LIST*> lists = {&list};
  _DOG_LIST other;
  if (!otherPath.IsEmpty()) {
    change.Holding(otherPath);
    if (!other.LoadContracts(otherPath)) AfxMessageBox("Предупреждение: внешний контрагент отсутствует!");
    bool cleared = false;
    for (PaymentRecord& payment : other.fp_v) {
      if (!contract_rules::Matches(payment, paid, clientKey, contractNom, contractDate)) continue;
      ClearPaymentAssignment(payment);
      cleared = true;
    }
    // The other file is rewritten only when a payment in it was cleared. The loop above does not
    // stop at the first match, so several matching payments are all cleared.
    if (cleared) lists.push_back(&other);
  }
  return SaveContractsTogether(change, lists);
}

bool SaveSettingOwnFileAside(_DOG_LIST& list, const _DOG_REC& dog, OwnFileAside& aside, CTime now) {
  SharedChange change;
  change.Holding(list.file);
  // aside is set before the save, so it tells what became of the file only when the function
  // returns true.
  aside = contract_rules::AddOwnFileAside(change, dog, list.file);
  return SaveContractsTogether(change, {&list}, now);
}

OwnFileImport ImportOwnFile(const _DOG_REC& dog, const char* source, const CString& listFile, CTime now) {
  if (!dog.HasOwnFileName()) return OwnFileImport::BadName;
  std::string bytes;
  // The source is read whole before any step is made, so an unreadable source leaves the present
  // document where it is.
  if (!ReadWholeFile(source, bytes)) return OwnFileImport::CopyFailed;
  SharedChange change;
  change.Holding(listFile);
  const CString target = _dog_patch + dog.dfn;
  // The result can be ignored: BadName was ruled out above, and Absent means there is nothing to
  // back up.
  contract_rules::AddOwnFileAside(change, dog, listFile);
  // Only into a free name, or the one its backup frees: a file put there meanwhile stays.
  change.Cover(target, listFile);
  change.Write(target, std::move(bytes), FileStamp());
  const SharedTogether made = change.Commit(now);
  if (made.result == SharedSave::kSaved || !made.restored) return OwnFileImport::Copied;
  // The refused step tells the two failures apart: the backup's rename or the writing of the copy.
  return change.Steps()[made.refused].aside ? OwnFileImport::AsideFailed : OwnFileImport::CopyFailed;
}

ContractFileOpen OpenContractFile(const CString& clientKey, const char* holder, _DOG_LIST& list, FileLock& lock) {
  const CString path = ContractFilePath(clientKey);
  if (path.IsEmpty()) {
    CString text;
    text.Format("Ошибка в ИНН: %s", clientKey.GetString());
    AfxMessageBox(text);
    return ContractFileOpen::BadKey;
  }
  CreateFolderTree(_dog_patch);
  // Locked also while no file exists, so that two programs never both create it.
  if (!TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); })) return ContractFileOpen::Busy;
  // The list may still hold another client's contracts, so it is emptied before the read.
  list.Clear();
  const ContractFileRead read = list.ReadContracts(path);
  if (read != ContractFileRead::Read) {
    if (read == ContractFileRead::Unreadable) ShowUnreadableContractFile(path);
    // Drops whatever a failed read left behind, then sets the path and key so that a new client's
    // list can be saved to its own file. An unreadable file gets the same empty list, and saving
    // that would replace its contents; the distinct result is the caller's only sign of it. The
    // lock stays held in both cases.
    list.Clear();
    list.file = path;
    list.INN = PadInnLeft(clientKey);
    return read == ContractFileRead::Unreadable ? ContractFileOpen::Unreadable : ContractFileOpen::Opened;
  }
  CapitalizeCharterBasis(list);
  return ContractFileOpen::Opened;
}
