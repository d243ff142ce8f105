// The main window's report and payer requests: the reports, the payer find and export,
// the payer protocol of the registry windows, the payment assignment and the import of
// payer records. All refuse while the payer list is still loading.

#include "app/payer_protocol.h"
#include "app/request_windows.h"
#include "app/vorun_dlg.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "payments/payer_import.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/settlement/payment_attribution.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/shell.h"
#include "ui/wait_dlg.h"
#include "workspace/dlg_enterprise_info.h"

PayerRegistryView* g_pRegistryWnd[2] = {nullptr, nullptr};
PayerExport g_PayerExport = nullptr;

namespace vorun_dlg_requests {

int32_t UserNumber(const _USER_REC* user) { return user ? user->id : 0; }

// The window of a distance: the registry window of its mode; distance 2 has none.
PayerRegistryView* RegistryOf(int16_t distance) {
  return distance == 0 || distance == 1 ? g_pRegistryWnd[distance] : nullptr;
}

ReportReceiver* ReceiverOf(ReportRoute route) {
  switch (route) {
    case ReportRoute::PayDocs: return g_pPayDocsWnd;
    case ReportRoute::DistrictPlan: return g_pDistrictPlanWnd;
    case ReportRoute::DocGroup: return g_pDocGroupWnd;
    default: return nullptr;
  }
}

}  // namespace vorun_dlg_requests

void CVorunDlg::_REP_req(_REP_FILTER request) {
  CString text;
  text.Format("Отчет %d: %s", request.req_no, request.title.GetString());
  WriteActionLog(vorun_dlg_requests::UserNumber(p_USER), g_HostName, 34, text);
  if (!MayRunReport(request.req_no, p_USER ? p_USER->rol : 0)) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  if (!CheckPayersLoaded()) return;
  ShowNotice("Запрос данных ...");
  const ReportRoute route = RouteOfReport(request.req_no);
  if (route == ReportRoute::Standard) {
    CReportBuilder builder;
    builder.Fill_Rep_Data(request);
    builder.Make_Rep();
  } else if (route == ReportRoute::Unknown) {
    CloseNotice();
    text.Format("_REP_req(%d)\n\nТип отчета не определен!", request.req_no);
    AfxMessageBox(text);
  } else if (ReportReceiver* receiver = vorun_dlg_requests::ReceiverOf(route)) {
    CReportBuilder builder;
    builder.Fill_Rep_Data(request);
    receiver->ReceiveReport(builder);
  }
  CloseNotice();
}

void CVorunDlg::_findFP_ByINN(_REP_FILTER request) {
  CString text;
  text.Format("Поиск ИНН: %s Названию: %s", request.inn.GetString(), request.name.GetString());
  WriteActionLog(vorun_dlg_requests::UserNumber(p_USER), g_HostName, 34, text);
  if (!CheckPayersLoaded()) return;
  if (request.req_no == 0) {
    if (request.list_no == 0 || request.list_no == 1) {
      PayerRegistryView* registry = g_pRegistryWnd[request.list_no];
      if (!registry) return;
      SelectPayersForReport(request, g_FpSelection[request.list_no], 1);
      text.Format("%u", static_cast<unsigned>(g_Payers.size()));
      registry->ShowPayerTotal(text);
      registry->RebuildList();
      return;
    }
    if (request.list_no != 2) return;
    std::vector<SelectionEntry>& found = g_FpSelection[2];
    SelectPayersForReport(request, found, 1);
    if (found.empty()) {
      if (AfxMessageBox("Отсутствует в реестре.\n\nДобавить?", MB_YESNO) != IDYES) return;
      CDlg_EnterpriseInfo dialog(this);
      dialog.m_Org.INN = request.inn;
      dialog.m_bNewPayer = true;
      dialog.m_bChanged = true;
      if (dialog.DoModal() == IDOK) ImportPayerRecords({dialog.m_Org}, 0, 1, 0, 0);
    } else if (found.size() > 1) {
      AfxMessageBox("Несколько предприятий!");
    } else {
      _getFP_plVector(2, found.front().index, -1, 2);
    }
    return;
  }
  if (request.req_no == 1) {
    request.list_no = 2;
    std::vector<SelectionEntry>& found = g_FpSelection[2];
    SelectPayersForReport(request, found, 0);
    if (found.empty()) {
      AfxMessageBox("Данные отсутсвуют!");
      return;
    }
    std::vector<C_org> payers;
    for (const SelectionEntry& entry : found) payers.push_back(g_Payers[static_cast<size_t>(entry.index)]);
    found.clear();
    if (!g_PayerExport) return;
    g_PayerExport(payers, request.title);
    const CString folder = _base_patch + "Xml_rep\\";
    if (!DirectoryExists(folder)) CreateFolder(folder);
    ShellExecute(this, "open", folder, nullptr, nullptr, SW_SHOWNORMAL);
    return;
  }
  AfxMessageBox("_findFP_ByINN: Тип запроса не определен!");
}

void CVorunDlg::_getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) {
  if (!TakePayer(distance, payer, action)) return;
  if (!IsPayerDistance(distance)) {
    AfxMessageBox("_getFP_plVector: Дистанция не определена!");
    return;
  }
  CopyPayerToWork(distance, payer);
  PayerRegistryView* registry = vorun_dlg_requests::RegistryOf(distance);
  if (distance == 2) {
    CDlg_EnterpriseInfo dialog(this);
    dialog.m_Org = g_FpWork[2];
    const bool confirmed = dialog.DoModal() == IDOK;
    if (confirmed) g_FpWork[2] = dialog.m_Org;
    const int32_t first = g_FpSelection[2].empty() ? payer : g_FpSelection[2].front().index;
    _UnLockFP_pl(2, first, confirmed ? 1 : 0);
  } else if (registry) {
    registry->ShowPayment(payment);
  }
  switch (action) {
    case 1:
      if (registry) registry->ReloadPayers();
      break;
    case 2:
      if (registry) registry->ReloadPayments();
      break;
    case 3:
      if (DeletePayerPayment(distance, payer, payment) && registry) registry->ShowPayment(payment);
      break;
    case 4:
      if (g_pRegistryWnd[0]) g_pRegistryWnd[0]->RunAssignment();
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

void CVorunDlg::_UnLockFP_pl(int16_t distance, int32_t payer, int16_t save) { ReleasePayer(distance, payer, save != 0); }

void CVorunDlg::AssignPayment(int16_t distance, int32_t payer, int32_t payment, int32_t recipient, int32_t) {
  if (!CheckPayersLoaded()) return;
  const int code = AttributePayment(1, payer, payment, recipient, recipient < 0 ? 0 : 1);
  _getFP_plVector(distance, payer, payment, 0);
  if (code != 0) AfxMessageBox(AttributionMessage(code));
}

void CVorunDlg::ImportPayerRecords(std::vector<C_org> records, int32_t option1, int32_t option2, int32_t option3,
                                   int32_t option4) {
  if (!CheckPayersLoaded()) return;
  CWaitDlg wait(nullptr);
  wait.Create(IDD_WAIT, nullptr);
  wait.m_Title.SetWindowText("Импорт Сведений...");
  wait.ShowWindow(SW_SHOW);
  wait.UpdateWindow();
  g_bKeepRunning = 1;
  CReportBuilder report = MergeImportedPayers(records, 0, static_cast<uint16_t>(option1),
                                              static_cast<uint16_t>(option2), static_cast<uint16_t>(option3),
                                              static_cast<uint16_t>(option4));
  report.Make_Rep();
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
  g_bKeepRunning = 0;
}
