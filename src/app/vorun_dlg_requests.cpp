// The main window's report and payer requests: the reports, the payer find and export,
// the payer protocol of the registry windows, the payment assignment and the import of
// payer records. All refuse while the payer list is still loading.

#include "payments/selection/payer_protocol.h"
#include "payments/selection/request_windows.h"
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
#include "ui/report_folder.h"
#include "ui/wait_dlg.h"
#include "workspace/dlg_enterprise_info.h"


namespace vorun_dlg_requests {

int32_t UserNumber(const _USER_REC* user) { return user ? user->id : 0; }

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
      FindRegistryPayers(request);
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
      AfxMessageBox("Данные отсутствуют!");
      return;
    }
    std::vector<C_org> payers;
    for (const SelectionEntry& entry : found) payers.push_back(g_Payers[static_cast<size_t>(entry.index)]);
    found.clear();
    if (!g_PayerExport) return;
    g_PayerExport(payers, request.title);
    OpenReportFolder();
    return;
  }
  AfxMessageBox("_findFP_ByINN: Тип запроса не определен!");
}

void CVorunDlg::_getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) {
  RunPayerOperation(distance, payer, payment, action, [this, payer] {
    CDlg_EnterpriseInfo dialog(this);
    dialog.m_Org = g_FpWork[2];
    const bool confirmed = dialog.DoModal() == IDOK;
    if (confirmed) g_FpWork[2] = dialog.m_Org;
    const int32_t first = g_FpSelection[2].empty() ? payer : g_FpSelection[2].front().index;
    _UnLockFP_pl(2, first, confirmed ? 1 : 0);
  });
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
