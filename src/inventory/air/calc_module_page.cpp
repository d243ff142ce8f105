/*
 * Keeps the table of the air calculation modules and a map from method number to the function that
 * makes that module's page. The inventory tree copies the table into its own module list and asks
 * MakeCalcModulePage for a fresh page when a process is shown. Both ways into the map first make
 * sure that the built-in pages are registered. A page carries its descriptor in m_params and
 * reports to its owner by message.
 */
#include "inventory/air/calc_module_page.h"

#include <map>

#include "inventory/air/dlg_substance_emission.h"
#include "inventory/air/methods/windows/air_method_pages.h"
#include "model/air_inventory.h"

namespace calc_module_page {

// Hand entry is always there; the calculation modules register their own pages.
std::map<int32_t, CalcPageMaker>& Makers() {
  // Built on first use, so a registration made during static initialization of another source file
  // still finds the map ready.
  static std::map<int32_t, CalcPageMaker> makers = {{0, &MakeSubstanceEmissionPage}};
  return makers;
}

// The calculation modules' pages join the first time the frame is used, so a module
// registered later (a test's) replaces them rather than being replaced.
void RegisterMethodPagesOnce() {
  static bool registered = false;
  if (registered) return;
  // Set before the call: RegisterCalcModulePage comes back to this function, so a registration
  // made inside RegisterAirMethodPages would otherwise recurse without end.
  registered = true;
  RegisterAirMethodPages();
}

}  // namespace calc_module_page

const std::vector<CalcModuleInfo>& CalcModules() {
  static const std::vector<CalcModuleInfo> modules = {
      {0, "Ввод данных", "", 221},
      {1, "Котельные. Газ.", "st_1m.xml", 268},
      {2, "Сварочные работы", "st_2m.xml", 270},
      {3, "Нанесение лакокрасочных материалов", "st_3m.xml", 267},
      {4, "АЗС", "st_4m.xml", 266},
      {5, "Механическая обработка металлов", "st_5m.xml", 274},
  };
  return modules;
}

std::vector<CalcPageParams> BuildModuleList() {
  std::vector<CalcPageParams> list;
  for (const CalcModuleInfo& module : CalcModules()) {
    CalcPageParams params;
    params.method = module.method;
    params.name = module.name;
    params.methodFile = module.methodFile;
    list.push_back(params);
  }
  return list;
}

// A method that is not in the table leaves the name and the method file empty.
CalcModulePage::CalcModulePage(UINT templateId, int32_t method) : CDialog(templateId, nullptr) {
  m_params.method = method;
  for (const CalcModuleInfo& module : CalcModules())
    if (module.method == method) {
      m_params.name = module.name;
      m_params.methodFile = module.methodFile;
    }
}

void CalcModulePage::WriteFormulaLog(WordDriver& range) { WriteModuleHeading(range, m_params.name); }

void CalcModulePage::NotifyProcessChanged(int row) {
  // SendMessage returns after the owner has handled the message, so the process must already hold
  // its new substances here. A row of -1 survives the trip through WPARAM, since the tree casts it
  // back to int.
  if (m_params.owner)
    m_params.owner->SendMessage(WM_INV_PROCESS_CHANGED, static_cast<WPARAM>(row),
                                reinterpret_cast<LPARAM>(m_params.process));
}

void WriteModuleHeading(WordDriver& range, const CString& moduleName) {
  WordDispInsertAfter(range, "Расчетный модуль: " + moduleName);
  WordDispInsertParagraphAfter(range);
  WordDispInsertParagraphAfter(range);
  WordDispInsertAfter(range, "Расчетные формулы:");
  WordDispInsertParagraphAfter(range);
  WordDispInsertAfter(range, CString(std::string(53, '=').c_str()));
  WordDispInsertParagraphAfter(range);
  WordDispInsertParagraphAfter(range);
}

void RegisterCalcModulePage(int32_t method, CalcPageMaker maker) {
  calc_module_page::RegisterMethodPagesOnce();
  if (maker)
    calc_module_page::Makers()[method] = maker;
  else
    calc_module_page::Makers().erase(method);
}

std::unique_ptr<CalcModulePage> MakeCalcModulePage(int32_t method) {
  calc_module_page::RegisterMethodPagesOnce();
  auto found = calc_module_page::Makers().find(method);
  return found == calc_module_page::Makers().end() ? nullptr : found->second();
}
