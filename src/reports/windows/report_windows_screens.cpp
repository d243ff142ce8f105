// The revenue plan window over three districts of 2024: one that met its plan, one
// behind it and one without facts, in the three colours of execution.

#include "platform/win/screen_registry.h"
#include "reports/windows/dlg_plan_by_district.h"

namespace report_windows_screens {

PlanDistrict District(const char* code, double plan, double quarterFact) {
  PlanDistrict district;
  district.M = code;
  district.SetYearPlan(2024, plan);
  for (double& fact : district.years.back().FK) fact = quarterFact;
  return district;
}

void TakePlan(ScreenShot& shot) {
  CDlg_PlanByDistrict window;
  window.m_nCurrentYear = 2024;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& plan = static_cast<CDlg_PlanByDistrict&>(shown);
    plan.m_Plan.PR_PLAN = 100;
    plan.m_Plan.districts = {District("22607101", 1250000, 312500), District("22637101", 980000.5, 150250.75),
                             District("22701000", 2400000, 0)};
    plan.SetDlgItemText(IDC_PLAN_PERCENT, "100");
    plan.RefreshGrid();
    const char* names[] = {"Богородский м/р", "Кстовский м/р", "г Нижний Новгород"};
    for (int k = 0; k < 3; ++k) plan.m_Plan.districts[static_cast<size_t>(k)].name = names[k];
    plan.m_Grid.InvalidateGrid();
  });
}

}  // namespace report_windows_screens

REGISTER_SCREEN("plan_by_district", report_windows_screens::TakePlan);
