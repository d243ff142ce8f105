#include "contracts/contract_rules.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "common/codes.h"
#include "common/free_name.h"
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

bool Matches(const PaymentRecord& p, const _PLATA_REC& paid, const CString& clientKey, int32_t contractNom,
             CTime contractDate) {
  return p.OPI == clientKey && p.d_nom == contractNom && p.d_data == contractDate && p.PN == paid.nom_pp &&
         p.T == paid.data_pp && p.p_nom == paid.nom && p.p_data == paid.data;
}

}  // namespace contract_rules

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
  dog.SetGroupFromType();
  dog.data = CTime::GetCurrentTime();
  dog.inn = clientKey;
  return dog;
}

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

bool ReleaseAssignedPayment(const _PLATA_REC& paid, const CString& clientKey, int32_t contractNom,
                            CTime contractDate, const char* holder) {
  const CString path = ContractFilePath(paid.ei);
  if (path.IsEmpty()) {
    CString text;
    text.Format("Ошибка в ИНН: %s", paid.ei.GetString());
    AfxMessageBox(text);
    return true;
  }
  FileLock lock;
  if (!TakeSharedFileLock(lock, path, [&] { return lock.Lock(path, holder); })) return false;
  _DOG_LIST other;
  if (!other.LoadContracts(path)) AfxMessageBox("Предупреждение: внешний контрагент отсутствует!");
  bool cleared = false;
  for (PaymentRecord& payment : other.fp_v) {
    if (!contract_rules::Matches(payment, paid, clientKey, contractNom, contractDate)) continue;
    ClearPaymentAssignment(payment);
    cleared = true;
  }
  const bool saved = !cleared || other.SaveContracts();
  lock.Unlock();
  if (!saved) ShowUnsavedContractFile(path);
  return saved;
}

OwnFileAside MoveOwnFileAside(const _DOG_REC& dog, CString* aside) {
  if (!dog.HasOwnFileName()) return OwnFileAside::BadName;
  if (!FileExists(_dog_patch + dog.dfn)) return OwnFileAside::Absent;
  // A backup of the same second keeps its name: this one takes the next second's.
  const long now = static_cast<long>(std::time(nullptr));
  const CString backup = PlaceUnderFreeName(
      [&](int n) {
        CString name;
        name.Format("%s_%ld%s", _dog_patch.GetString(), now + n - 1, dog.dfn.GetString());
        return name;
      },
      [&](const CString& to) { return MoveFileNoReplace(_dog_patch + dog.dfn, to); });
  if (backup.IsEmpty()) return OwnFileAside::Failed;
  if (aside) *aside = backup;
  return OwnFileAside::Moved;
}

OwnFileImport ImportOwnFile(const _DOG_REC& dog, const char* source) {
  CString aside;
  switch (MoveOwnFileAside(dog, &aside)) {
    case OwnFileAside::BadName: return OwnFileImport::BadName;
    case OwnFileAside::Failed: return OwnFileImport::AsideFailed;
    case OwnFileAside::Moved:
    case OwnFileAside::Absent: break;
  }
  // Only into a free name: a file put there since it was moved aside stays.
  const CString target = _dog_patch + dog.dfn;
  if (CopyFileTo(source, target, true)) return OwnFileImport::Copied;
  if (!aside.IsEmpty()) MoveFileNoReplace(aside, target);
  return OwnFileImport::CopyFailed;
}

void RetireContract(const _DOG_REC& dog) {
  MoveOwnFileAside(dog);
  dog_index.RemoveContractEntry(dog.nom, dog.type, dog.pc, static_cast<uint16_t>(dog.data.GetYear()));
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
  list.Clear();
  const ContractFileRead read = list.ReadContracts(path);
  if (read != ContractFileRead::Read) {
    if (read == ContractFileRead::Unreadable) ShowUnreadableContractFile(path);
    list.Clear();
    list.file = path;
    list.INN = PadInnLeft(clientKey);
    return read == ContractFileRead::Unreadable ? ContractFileOpen::Unreadable : ContractFileOpen::Opened;
  }
  CapitalizeCharterBasis(list);
  return ContractFileOpen::Opened;
}
