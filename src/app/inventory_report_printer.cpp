#include "app/inventory_report_printer.h"

#include <memory>

#include "inventory/air/calc_module_page.h"
#include "inventory/air/inventory_report.h"
#include "office/forms/inventory_calc_report.h"

namespace inventory_report_printer {

// The formulas and their legend of the filling-station method, after its heading.
void WriteFillingStationFormulas(WordDriver& selection, const AirInvVid& process) {
  const bool dispensersOnly = process.I6 == 0 && process.I7 != 0;
  auto line = [&](const char* text) {
    WordDispInsertAfter(selection, text);
    WordDispInsertParagraphAfter(selection);
  };
  line("G = Gp + Gтрк, т/год (1.37) [3]");
  WordDispInsertParagraphAfter(selection);
  line("Gp = Gзак. + Gпр.р");
  line("Gзак. = (Cоз.р * Qоз + Cвл.р * Qвл) * 0.000001, т/год (1.32) [3]");
  line("Gпр.р = 0.5 * J * (Qоз + Qвл) * 0.000001, т/год (1.35) [3]");
  if (!dispensersOnly) line("Mр = Ср.макс * (Vсл / t) / 3600, г/с (7.2.1) [36]");
  WordDispInsertParagraphAfter(selection);
  line("Gтрк = Gб.а. + Gпр.а., т/год (1.33) [3]");
  line("Gб.а. = (Cоз.б * Qоз + Cвл.б * Qвл) * 0.000001, т/год\t(1.34) [3]");
  line("Gпр.а. = 0,5 * J * (Qоз + Qвл) * 0.000001, т/год\t(1.36) [3]");
  if (dispensersOnly) line("Мба = Vч.факт * Cб.а.макс / 3600, г/с (1.38) [3]");
  WordDispInsertParagraphAfter(selection);
  for (const char* text :
       {"Где:", "G - валовый выброс паров нефтепродуктов, т/год;",
        "Gp - выбросы паров нефтепродуктов от резервуара хранения нефтепродукта, т/год;",
        "Gтрк - выбросы паров нефтепродуктов от топливораздаточных колонок (ТРК) , т/год;",
        "Gзак. - выбросы паров нефтепродуктов из резервуара при закачке, т/год;",
        "Gпр.р - выбросы паров нефтепродуктов при проливах (резервуар) , т/год;",
        "Gб.а. - выбросы паров нефтепродуктов из баков автомобилей, т/год;",
        "Gпр.а. - выбросы паров нефтепродуктов при проливах (ТРК) , т/год;",
        "Cоз.р, Cвл.р - концентрация паров нефтепродуктов в выбросах при заполнении резервуаров в "
        "осенне-зимний и весенне-летний период соответственно (Приложение 15 [36]);",
        "Cоз.б, Cвл.б - концентрации паров нефтепродуктов в выбросах при заполнении баков автомобилей в "
        "осенне-зимний и весенне-летний период соответственно (Приложение 15 [36]);"})
    line(text);
}

}  // namespace inventory_report_printer

void WriteInventoryModuleBlock(WordDriver& selection, AirInvVid& process) {
  using inventory_report_printer::WriteFillingStationFormulas;
  const CalcModuleInfo* info = nullptr;
  for (const CalcModuleInfo& module : CalcModules())
    if (module.method == process.IM) info = &module;
  if (!info) return;
  std::unique_ptr<CalcModulePage> page = MakeCalcModulePage(process.IM);
  if (!page) {
    WriteModuleHeading(selection, info->name);
    if (process.IM == 4) WriteFillingStationFormulas(selection, process);
    return;
  }
  page->m_params.process = &process;
  page->Create(page->GetTemplateId(), nullptr);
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
