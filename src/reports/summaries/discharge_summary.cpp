// Report 510: the water-discharge section of the selected sites per pollutant, both
// blocks together, with the number of sites that discharge it and the enterprise of the
// largest single charge.

#include <algorithm>

#include "model/enterprise_data.h"
#include "payments/report_builder.h"
#include "reports/summaries/code_summary.h"

namespace discharge_summary {

// One discharge row's masses and charges; its charge less the correction.
ReportRow ValuesOf(const DischargeRow& d) {
  ReportRow row;
  row.num[0] = d.C;
  row.text[1] = d.ref_name;
  const double values[8] = {d.M, d.mass_norm, d.mass_temp, d.mass_over,
                            d.amount(2), d.pay_norm, d.pay_temp, d.pay_over};
  std::copy(values, values + 8, row.amount);
  return row;
}

const CodeSection kBothBlocks{false, [](const PeriodData& p) { return !p.LV.rows.empty() || !p.VD.rows.empty(); },
                              [](const PeriodData& p, std::vector<ReportRow>& out) {
                                for (const DischargeBlock* block : {&p.LV, &p.VD})
                                  for (const DischargeRow& d : block->rows) out.push_back(ValuesOf(d));
                              }};

const char* const kMassHeads[3] = {"НДС", "ВСВ", "Сверх лим."};
const char* const kChargeHeads[3] = {"НДС", "ВСС", "Сверх лим."};

}  // namespace discharge_summary

void CReportBuilder::Fill_Rep_510(_REP_FILTER request) {
  CollectCodeSummary(*this, request, discharge_summary::kBothBlocks);
}

void CReportBuilder::Make_Rep_510() {
  using namespace discharge_summary;
  WritePollutantSheet(*this, "Раздел СБРОС", kMassHeads, kChargeHeads);
}
