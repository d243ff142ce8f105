/*
 * Ties each report number to two CReportBuilder member functions, one that collects data and one
 * that writes or shows the result. A number may lack either step, and several numbers may share
 * one. The two steps of a pair hand data over through the builder's own members, as the treasury
 * reports do with counters, amounts, groups and count_text. A writer therefore has to stay with
 * collectors that fill the members it reads.
 */
#include "reports/register_reports.h"

#include <utility>

#include "payments/report_builder.h"

// The calls do not follow numeric order, so search the whole list, loops included, before adding a
// number: 528 stands after 536, and 102 after 141.
void RegisterReports() {
  using B = CReportBuilder;
  RegisterReportSteps(120, &B::_120_Fill_Rep_Data, &B::_120_Make_Rep);
  // 121 shares the writer of 120 but has no collector of its own, so nullptr stands in the
  // collector's place.
  RegisterReportSteps(121, nullptr, &B::_120_Make_Rep);
  for (int16_t number : {122, 123}) RegisterReportSteps(number, nullptr, &B::_122_Make_Rep);
  RegisterReportSteps(131, &B::_131_Fill_Rep_Data, &B::_131_Make_Rep);
  for (int16_t number : {103, 105}) RegisterReportSteps(number, nullptr, &B::_103_Make_Rep);
  // The writer shows counters[1] as tested and counters[2] as clarified, exactly the slots this
  // collector fills; changing a slot means changing both functions.
  RegisterReportSteps(10, &B::Fill_AutoCorrect, &B::Make_AutoCorrect);
  RegisterReportSteps(11, &B::Fill_PrepNotices, &B::_11_Make_Rep);
  // 12 and 13 run the same export and differ in one flag: 12 takes numbered notices whose PU is
  // empty, 13 those whose PU is already set.
  RegisterReportSteps(12, &B::Fill_ExportNew, &B::_12_Make_Rep);
  RegisterReportSteps(13, &B::Fill_ExportUnconfirmed, &B::_13_Make_Rep);
  // 14, like 17 below, has a collector and no writer.
  RegisterReportSteps(14, &B::Fill_RequestStats, nullptr);
  RegisterReportSteps(15, &B::Fill_RequestList, &B::Make_RequestList);
  RegisterReportSteps(17, &B::Fill_OktmoQuarters, nullptr);
  RegisterReportSteps(19, nullptr, &B::_19_Make_Rep);
  RegisterReportSteps(20, nullptr, &B::_20_Make_Rep);
  RegisterReportSteps(132, &B::_132_Fill_Rep_Data, &B::_132_Make_Rep);
  RegisterReportSteps(133, &B::_133_Fill_Rep_Data, &B::_133_Make_Rep);
  RegisterReportSteps(134, &B::_134_Fill_Rep_Data, &B::_134_Make_Rep);
  RegisterReportSteps(135, &B::CollectEnterpriseList, &B::WriteEnterpriseList);
  RegisterReportSteps(136, &B::CollectPayersByOkved, &B::WritePayersByOkved);
  RegisterReportSteps(137, &B::CollectPaymentsNamingOtherPayer, &B::_137_Make_Rep);
  // The declared pair type gives the member pointers one common type, so a single loop can
  // register them all with the same result step.
  const std::pair<int16_t, ReportCollector> batch[] = {
      {200, &B::SetPayerSize},       {201, &B::SetFederalControl},  {202, &B::SetNonCommercial},
      {205, &B::DeterminePaymentPeriods}, {206, &B::SetRegionalControl}, {207, &B::SetObjectCategory},
      {210, &B::SetPayerTask},       {211, &B::RemovePayerTask}};
  for (const auto& [number, collector] : batch) RegisterReportSteps(number, collector, &B::ShowBatchResult);
  RegisterReportSteps(220, &B::CollectTaskList, &B::WriteTaskList);
  RegisterReportSteps(140, &B::Fill_Rep_140, &B::Make_Rep_140);
  RegisterReportSteps(141, &B::Fill_Rep_141, &B::Make_Rep_141);
  // 102 collects its own data but is written by the writer of 141, so a change to that writer
  // affects both numbers.
  RegisterReportSteps(102, &B::Fill_Rep_102, &B::Make_Rep_141);
  RegisterReportSteps(142, &B::Fill_Rep_142, &B::Make_Rep_142);
  RegisterReportSteps(144, &B::Fill_Rep_144, &B::Make_Rep_144);
  RegisterReportSteps(145, &B::Fill_Rep_145, &B::Make_Rep_145);
  RegisterReportSteps(146, &B::Fill_Rep_146, &B::Make_Rep_146);
  RegisterReportSteps(147, &B::Fill_Rep_147, &B::Make_Rep_147);
  RegisterReportSteps(148, &B::Fill_Rep_148, &B::Make_Rep_148);
  RegisterReportSteps(500, &B::CollectStationarySummary, &B::WriteStationarySummary);
  RegisterReportSteps(501, &B::CollectMobileSummary, &B::WriteMobileSummary);
  RegisterReportSteps(502, &B::CollectDischargeSummary, &B::WriteDischargeSummary);
  RegisterReportSteps(503, &B::CollectStormWaterSummary, &B::WriteStormWaterSummary);
  RegisterReportSteps(504, &B::CollectWasteSummary, &B::WriteWasteSummary);
  RegisterReportSteps(508, &B::CollectWastePlaced508, &B::WriteWastePlaced508);
  RegisterReportSteps(509, &B::CollectWastePlaced509, &B::WriteWastePlaced509);
  RegisterReportSteps(510, &B::Fill_Rep_510, &B::Make_Rep_510);
  RegisterReportSteps(511, &B::Fill_Rep_511, &B::Make_Rep_511);
  RegisterReportSteps(512, &B::Fill_Rep_512, &B::Make_Rep_512);
  RegisterReportSteps(513, &B::Fill_Rep_513, &B::Make_Rep_513);
  RegisterReportSteps(514, &B::Fill_Rep_514, &B::Make_Rep_514);
  RegisterReportSteps(515, &B::_515_Fill_Rep_Data, &B::_515_Make_Rep);
  RegisterReportSteps(517, &B::Fill_Rep_517, &B::Make_Rep_517);
  RegisterReportSteps(519, &B::Fill_Rep_519, &B::Make_Rep_519);
  RegisterReportSteps(520, &B::Fill_Rep_520, &B::Make_Rep_520);
  for (int16_t number : {526, 527}) RegisterReportSteps(number, &B::Fill_Rep_526, &B::Make_Rep_526);
  // Shares its writer with 135, registered far above.
  RegisterReportSteps(532, &B::CollectEnterpriseRequisites, &B::WriteEnterpriseList);
  RegisterReportSteps(521, &B::_521_Fill_Rep_Data, &B::_521_Make_Rep);
  RegisterReportSteps(522, &B::_522_Fill_Rep_Data, &B::_522_Make_Rep);
  RegisterReportSteps(523, &B::_523_Fill_Rep_Data, &B::_523_Make_Rep);
  RegisterReportSteps(524, &B::_524_Fill_Rep_Data, &B::_524_Make_Rep);
  RegisterReportSteps(525, &B::_525_Fill_Rep_Data, &B::_525_Make_Rep);
  // 529 and 531 both reuse the writer of 522.
  RegisterReportSteps(529, &B::_529_Fill_Rep_Data, &B::_522_Make_Rep);
  RegisterReportSteps(531, &B::_531_Fill_Rep_Data, &B::_522_Make_Rep);
  RegisterReportSteps(530, &B::_530_Fill_Rep_Data, &B::_530_Make_Rep);
  RegisterReportSteps(535, &B::_535_Fill_Rep_Data, &B::_535_Make_Rep);
  RegisterReportSteps(536, &B::_536_Fill_Rep_Data, &B::_536_Make_Rep);
  // The collector stores the detail flag in counters[0], and the writer sizes the sheet by it.
  RegisterReportSteps(528, &B::Fill_Rep_528, &B::Make_Rep_528);
  RegisterReportSteps(537, &B::Fill_Rep_537, &B::Make_Rep_537);
  RegisterReportSteps(538, &B::Fill_Rep_538, &B::Make_Rep_538_540);
  RegisterReportSteps(539, &B::Fill_Rep_539, &B::Make_Rep_539);
  RegisterReportSteps(540, &B::Fill_Rep_540, &B::Make_Rep_538_540);
  RegisterReportSteps(541, &B::Fill_Rep_541, &B::Make_Rep_541);
}
