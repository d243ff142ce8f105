#include "reports/register_reports.h"

#include "payments/report_builder.h"

void RegisterReports() {
  using B = CReportBuilder;
  RegisterReportSteps(120, &B::_120_Fill_Rep_Data, &B::_120_Make_Rep);
  RegisterReportSteps(121, nullptr, &B::_120_Make_Rep);
  for (int16_t number : {122, 123}) RegisterReportSteps(number, nullptr, &B::_122_Make_Rep);
  RegisterReportSteps(131, &B::_131_Fill_Rep_Data, &B::_131_Make_Rep);
  for (int16_t number : {103, 105}) RegisterReportSteps(number, nullptr, &B::_103_Make_Rep);
}
