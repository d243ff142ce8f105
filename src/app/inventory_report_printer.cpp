/*
 * Connects the report's outline to the calculation modules: the outline calls
 * WriteInventoryModuleBlock for a process, which borrows the module's page to write its formulas.
 */
#include "app/inventory_report_printer.h"

#include <memory>

#include "inventory/air/calc_module_page.h"
#include "inventory/air/inventory_report.h"
#include "office/forms/inventory_calc_report.h"

void WriteInventoryModuleBlock(WordDriver& selection, AirInvVid& process) {
  const CalcModuleInfo* info = nullptr;
  for (const CalcModuleInfo& module : CalcModules())
    if (module.method == process.IM) info = &module;
  if (!info) return;
  std::unique_ptr<CalcModulePage> page = MakeCalcModulePage(process.IM);
  if (!page) {
    WriteModuleHeading(selection, info->name);
    return;
  }
  page->m_params.process = &process;
  // The page is given the process before its window is created, and filled before WriteFormulaLog
  // reads it.
  page->Create(page->GetTemplateId(), nullptr);
  // Method 0 skips the lists and the display of the process and goes straight to its formulas.
  if (process.IM != 0) {
    page->InitLists();
    page->ShowProcess(false);
  }
  page->WriteFormulaLog(selection);
  page->DestroyWindow();
}

namespace inventory_report_printer {

void Print(WordSession& word, const InventoryReportRequest& request) {
  PrintInventoryCalcReport(word, request.year, request.ceh, request.uch, request.vbr, request.vid,
                           WriteInventoryModuleBlock);
}

}  // namespace inventory_report_printer

void InstallInventoryReportPrinter() { SetInventoryReportPrinter(inventory_report_printer::Print); }
