#include "inventory/air/inventory_report.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/air_inventory.h"
#include "office/output_name.h"
#include "office/word_session.h"
#include "ui/wait_dlg.h"

namespace inventory_report {

InventoryReportPrinter printer = nullptr;

}  // namespace inventory_report

void SetInventoryReportPrinter(InventoryReportPrinter printer) { inventory_report::printer = printer; }

void RunInventoryReport(CWnd* owner, const InventoryReportRequest& request) {
  CWaitDlg wait(owner);
  wait.Create(IDD_WAIT, owner);
  wait.m_Title.SetWindowText("Инвентаризация: СТАЦИОНАРНЫЕ");
  wait.ShowWindow(SW_SHOW);
  g_bKeepRunning = 1;
  g_bBatchMode = 0;
  WordSession word;
  if (word.Open(_template_patch + "vorun.dot") && inventory_report::printer) inventory_report::printer(word, request);
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
  const int year = request.year ? request.year->Y : 0;
  word.ShowApp(OutputName("Инвентаризация стационарных источников " + FormPeriodText(year, request.quarter),
                          request.payerKey));
  word.Close("", false);
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
}
