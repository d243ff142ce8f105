#include "payments/selection/payer_protocol.h"

#include "payments/payer_list.h"
#include "payments/selection/request_windows.h"
#include "platform/ui_services.h"

C_org g_FpWork[kPayerDistances];
std::vector<SelectionEntry> g_FpSelection[kPayerDistances];
PayerRegistryView* g_pRegistryWnd[2] = {nullptr, nullptr};
PayerExport g_PayerExport = nullptr;

namespace payer_protocol {

bool IsPayerIndex(int32_t payer) { return payer >= 0 && payer < static_cast<int32_t>(g_Payers.size()); }

}  // namespace payer_protocol

bool TakePayer(int16_t distance, int32_t payer, int32_t& action) {
  if (!CheckPayersLoaded()) return false;
  if (!payer_protocol::IsPayerIndex(payer)) {
    AfxMessageBox("Ошибка индекса плательщика!");
    return false;
  }
  if (action <= 0) return true;
  C_org& taken = g_Payers[static_cast<size_t>(payer)];
  if (taken.holder < 0) {
    taken.holder = DistanceMark(distance);
    taken.holder_distance = distance;
  } else {
    AfxMessageBox("4. Блокировано!");
    action = 0;
  }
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
  C_org& stored = g_Payers[static_cast<size_t>(payer)];
  if (stored.holder >= 0 && (stored.holder != DistanceMark(distance) || stored.holder_distance != distance))
    return false;
  stored.holder = -1;
  stored.holder_distance = -1;
  // The working copy carries the mark of the take: a cancelled edit frees it as well.
  C_org& work = g_FpWork[distance];
  work.holder = -1;
  work.holder_distance = -1;
  if (!save) return true;
  stored = work;
  stored.Save();
  return true;
}

bool DeletePayerPayment(int16_t distance, int32_t payer, int32_t payment) {
  C_org& stored = g_Payers[static_cast<size_t>(payer)];
  if (payment < 0 || payment >= static_cast<int32_t>(stored.payments.size())) {
    AfxMessageBox("Ошибка индекса платежа!");
    return false;
  }
  stored.holder = -1;
  stored.holder_distance = -1;
  stored.payments.erase(stored.payments.begin() + payment);
  stored.Save();
  CopyPayerToWork(distance, payer);
  return true;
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
  if (!TakePayer(distance, payer, action)) return;
  if (!IsPayerDistance(distance)) {
    AfxMessageBox("_getFP_plVector: Дистанция не определена!");
    return;
  }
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
      if (DeletePayerPayment(distance, payer, payment) && registry) registry->ShowPayment(payment);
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
