#include "reports/register_reports.h"

#include "payments/report_builder.h"

void RegisterReports() {
  using B = CReportBuilder;
  RegisterReportSteps(120, &B::_120_Fill_Rep_Data, &B::_120_Make_Rep);
  RegisterReportSteps(121, nullptr, &B::_120_Make_Rep);
  for (int16_t number : {122, 123}) RegisterReportSteps(number, nullptr, &B::_122_Make_Rep);
  RegisterReportSteps(131, &B::_131_Fill_Rep_Data, &B::_131_Make_Rep);
  for (int16_t number : {103, 105}) RegisterReportSteps(number, nullptr, &B::_103_Make_Rep);
  RegisterReportSteps(510, &B::Fill_Rep_510, &B::Make_Rep_510);
  RegisterReportSteps(511, &B::Fill_Rep_511, &B::Make_Rep_511);
  RegisterReportSteps(512, &B::Fill_Rep_512, &B::Make_Rep_512);
  RegisterReportSteps(513, &B::Fill_Rep_513, &B::Make_Rep_513);
  RegisterReportSteps(519, &B::Fill_Rep_519, &B::Make_Rep_519);
  RegisterReportSteps(520, &B::Fill_Rep_520, &B::Make_Rep_520);
  RegisterReportSteps(535, &B::_535_Fill_Rep_Data, &B::_535_Make_Rep);
}
