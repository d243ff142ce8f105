#include "payments/selection/payer_protocol.h"

#include "common/file_lock.h"
#include "common/global_state.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/selection/request_windows.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

C_org g_FpWork[kPayerDistances];
std::vector<SelectionEntry> g_FpSelection[kPayerDistances];
PayerRegistryView* g_pRegistryWnd[2] = {nullptr, nullptr};
PayerExport g_PayerExport = nullptr;

namespace payer_protocol {

bool IsPayerIndex(int32_t payer) { return payer >= 0 && payer < static_cast<int32_t>(g_Payers.size()); }

// The payer file lock each distance holds while its window works on a payer, and the
// payer it guards (-1 none).
FileLock g_locks[kPayerDistances];
int32_t g_lockedPayer[kPayerDistances] = {-1, -1, -1};

bool HoldsLock(int16_t distance, int32_t payer) { return g_lockedPayer[distance] == payer; }

// Frees the payer's busy mark and the distance's lock.
void Untake(int16_t distance, int32_t payer) {
  C_org& stored = g_Payers[static_cast<size_t>(payer)];
  stored.holder = -1;
  stored.holder_distance = -1;
  if (!HoldsLock(distance, payer)) return;
  g_locks[distance].Unlock();
  g_lockedPayer[distance] = -1;
}

// A lock the distance still holds for another payer is given up before a new take.
void GiveUpStaleTake(int16_t distance) {
  const int32_t stale = g_lockedPayer[distance];
  if (stale < 0) return;
  if (IsPayerIndex(stale) && g_Payers[static_cast<size_t>(stale)].holder_distance == distance) {
    Untake(distance, stale);
    return;
  }
  g_locks[distance].Unlock();
  g_lockedPayer[distance] = -1;
}

// Takes the payer file's lock for the distance and refreshes the listed payer from the
// file; false after saying why it could not.
bool LockAndRefresh(int16_t distance, int32_t payer) {
  GiveUpStaleTake(distance);
  C_org& listed = g_Payers[static_cast<size_t>(payer)];
  FileLock& lock = g_locks[distance];
  CString text;
  if (!LockPayerFile(lock, listed, LockHolderText(), true)) {
    if (lock.HeldByOther()) return false;
    text.Format("Файл плательщика недоступен для записи: %s", NativePath(listed.GetFileName()).c_str());
    AfxMessageBox(text);
    return false;
  }
  C_org stored;
  if (!ReadStoredPayer(listed, stored)) {
    lock.Unlock();
    AfxMessageBox(PayerNotReadText(listed));
    return false;
  }
  RefreshListedPayer(listed, stored);
  g_lockedPayer[distance] = payer;
  return true;
}

// The changed copy of a payer the distance holds saved under its lock; the list takes
// it once written. A failed save is said and leaves list and file as they were.
bool SaveTaken(int16_t distance, int32_t payer, const C_org& changed) {
  C_org& stored = g_Payers[static_cast<size_t>(payer)];
  if (!HoldsLock(distance, payer)) return false;
  C_org saved = changed;
  if (!saved.Save()) {
    AfxMessageBox(PayerNotSavedText(stored));
    return false;
  }
  RefreshListedPayer(stored, saved);
  return true;
}

// A payer that nobody of this program holds shown as its file holds it now (read
// without the lock: a save replaces the file whole); one whose file does not read, or
// is gone, is shown as loaded.
void RefreshFreePayer(int32_t payer) {
  C_org& listed = g_Payers[static_cast<size_t>(payer)];
  C_org stored;
  if (listed.holder < 0 && stored.Load(listed.INN)) RefreshListedPayer(listed, stored);
}

// The same payment as the one shown: kind, date, number and identifiers.
bool SamePayment(const PaymentRecord& a, const PaymentRecord& b) {
  return a.U == b.U && a.T == b.T && a.PN == b.PN && a.GUID == b.GUID && a.NZ == b.NZ && a.DZ == b.DZ &&
         a.DP == b.DP;
}

// Where the payment shown before a take is in the payer refreshed by it; -1 when it is
// there no more.
int32_t FindShownPayment(const C_org& payer, int32_t index, const PaymentRecord& shown) {
  const std::vector<PaymentRecord>& payments = payer.payments;
  if (index < static_cast<int32_t>(payments.size()) && SamePayment(payments[static_cast<size_t>(index)], shown))
    return index;
  for (size_t i = 0; i < payments.size(); ++i)
    if (SamePayment(payments[i], shown)) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace payer_protocol

bool TakePayer(int16_t distance, int32_t payer, int32_t& action) {
  if (!CheckPayersLoaded()) return false;
  if (!payer_protocol::IsPayerIndex(payer)) {
    AfxMessageBox("Ошибка индекса плательщика!");
    return false;
  }
  if (action <= 0 || !IsPayerDistance(distance)) {
    payer_protocol::RefreshFreePayer(payer);
    return true;
  }
  C_org& taken = g_Payers[static_cast<size_t>(payer)];
  if (taken.holder >= 0) {
    AfxMessageBox("4. Блокировано!");
    action = 0;
    return true;
  }
  if (!payer_protocol::LockAndRefresh(distance, payer)) {
    action = 0;
    return true;
  }
  taken.holder = DistanceMark(distance);
  taken.holder_distance = distance;
  return true;
}

void CopyPayerToWork(int16_t distance, int32_t payer) {
  if (IsPayerDistance(distance) && payer_protocol::IsPayerIndex(payer))
    g_FpWork[distance] = g_Payers[static_cast<size_t>(payer)];
}

bool ReleasePayer(int16_t distance, int32_t payer, bool save) {
  if (!CheckPayersLoaded() || !payer_protocol::IsPayerIndex(payer)) return false;
  if (!IsPayerDistance(distance)) {
    AfxMessageBox("_UnLockFP_pl: Дистанция не определена!");
    return false;
  }
  const C_org& stored = g_Payers[static_cast<size_t>(payer)];
  if (stored.holder >= 0 && (stored.holder != DistanceMark(distance) || stored.holder_distance != distance))
    return false;
  // The working copy carries the mark of the take: a cancelled edit frees it as well.
  C_org& work = g_FpWork[distance];
  work.holder = -1;
  work.holder_distance = -1;
  // Only a payer taken with its file lock is saved: the working copy then holds the
  // file as read under that lock with the window's changes.
  const bool saved = !save || payer_protocol::SaveTaken(distance, payer, work);
  payer_protocol::Untake(distance, payer);
  return saved;
}

bool SaveWorkingCopy(int16_t distance, int32_t payer) {
  if (!CheckPayersLoaded() || !payer_protocol::IsPayerIndex(payer) || !IsPayerDistance(distance)) return false;
  C_org work = g_FpWork[distance];
  work.holder = -1;
  work.holder_distance = -1;
  return payer_protocol::SaveTaken(distance, payer, work);
}

bool DeletePayerPayment(int16_t distance, int32_t payer, int32_t payment) {
  C_org& stored = g_Payers[static_cast<size_t>(payer)];
  if (payment < 0 || payment >= static_cast<int32_t>(stored.payments.size())) {
    AfxMessageBox("Ошибка индекса платежа!");
    if (IsPayerDistance(distance)) payer_protocol::Untake(distance, payer);
    return false;
  }
  C_org changed = stored;
  changed.payments.erase(changed.payments.begin() + payment);
  const bool saved = IsPayerDistance(distance) && payer_protocol::SaveTaken(distance, payer, changed);
  if (IsPayerDistance(distance)) payer_protocol::Untake(distance, payer);
  CopyPayerToWork(distance, payer);
  return saved;
}

void FindRegistryPayers(const _REP_FILTER& request) {
  if (request.list_no != 0 && request.list_no != 1) return;
  PayerRegistryView* registry = g_pRegistryWnd[request.list_no];
  if (!registry) return;
  SelectPayersForReport(request, g_FpSelection[request.list_no], 1);
  CString total;
  total.Format("%u", static_cast<unsigned>(g_Payers.size()));
  registry->ShowPayerTotal(total);
  registry->RebuildList();
}

void RunPayerOperation(int16_t distance, int32_t payer, int32_t payment, int32_t action,
                       const std::function<void()>& distanceCard) {
  // The payment the window showed, found again in the payer as its take read it.
  const bool shown = IsPayerDistance(distance) && payer_protocol::IsPayerIndex(payer) && payment >= 0 &&
                     g_FpWork[distance].INN == g_Payers[static_cast<size_t>(payer)].INN &&
                     payment < static_cast<int32_t>(g_FpWork[distance].payments.size());
  const PaymentRecord shownPayment = shown ? g_FpWork[distance].payments[static_cast<size_t>(payment)] : PaymentRecord();
  if (!TakePayer(distance, payer, action)) return;
  if (!IsPayerDistance(distance)) {
    AfxMessageBox("_getFP_plVector: Дистанция не определена!");
    return;
  }
  if (shown && action > 0)
    payment = payer_protocol::FindShownPayment(g_Payers[static_cast<size_t>(payer)], payment, shownPayment);
  CopyPayerToWork(distance, payer);
  PayerRegistryView* registry = distance == 0 || distance == 1 ? g_pRegistryWnd[distance] : nullptr;
  if (distance == 2 && distanceCard) distanceCard();
  if (registry) registry->ShowPayment(payment);
  switch (action) {
    case 1:
      if (registry) registry->OpenPaymentProperties();
      break;
    case 2:
      if (registry) registry->OpenPayerCard();
      break;
    case 3:
      DeletePayerPayment(distance, payer, payment);
      if (registry) registry->ShowPayment(payment);
      break;
    case 4:
      if (g_pRegistryWnd[0]) g_pRegistryWnd[0]->SplitPayment();
      break;
    case 5:
    case 6:
    case 101:
    case 102:
      if (g_pRegistryWnd[0]) {
        g_pRegistryWnd[0]->AddPayment(action == 5 ? 4 : action);
        g_pRegistryWnd[0]->ShowPayment(payment);
      }
      break;
    default:
      break;
  }
}

ReportRoute RouteOfReport(int number) {
  switch (number) {
    case 14: return ReportRoute::PayDocs;
    case 17: return ReportRoute::DistrictPlan;
    case 18: return ReportRoute::DocGroup;
    default: break;
  }
  const struct {
    int first, last;
  } standard[] = {{10, 13},   {15, 15},   {100, 100}, {102, 102}, {120, 120}, {130, 137}, {140, 142},
                  {144, 148}, {200, 202}, {205, 207}, {210, 211}, {220, 220}, {230, 231}, {500, 533},
                  {535, 541}};
  for (const auto& range : standard)
    if (number >= range.first && number <= range.last) return ReportRoute::Standard;
  return ReportRoute::Unknown;
}
