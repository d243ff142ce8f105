// One base as the summaries and "Начислено" count it: the whole year replaces its
// quarters and a correction the version before it, so 514, 517 and the quarter table
// give the same figure, the files' masses at the year's rate.

#include <gtest/gtest.h>

#include "group_jobs_fixture.h"
#include "model/enterprise_data.h"
#include "payments/report_builder.h"
#include "refbooks/air_pollutants.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/register_reports.h"

namespace counted_once_test {

const char kYear[] = "005260000011";        // the quarters of 2023 and its whole year
const char kCorrected[] = "005260000012";  // 2023 Q4 and its correction
const char kPlace[] = "22603101001";

std::string Period(int quarter, int number, int mass) {
  return "<OTP Y=\"2023\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) +
         "\"><ST><E C=\"301\" M=\"" + std::to_string(mass) + "\" /></ST></OTP>";
}

class CountedOnce : public GroupJobs {
 protected:
  CountedOnce() {
    RegisterReports();
    std::string quarters;
    for (int q = 1; q <= 4; ++q) quarters += Period(q, 0, 1);
    AddSiteIn(kYear, 1, kPlace, quarters + Period(5, 0, 10));
    AddSiteIn(kCorrected, 1, kPlace, Period(4, 0, 2) + Period(4, 1, 3));
  }
  static double ReportTotal(int16_t number) {
    _REP_FILTER request;
    request.req_no = number;
    request.year = request.year2 = 2023;
    request.kv = 1;
    request.kv2 = 4;
    request.list_v = {kYear, kCorrected};
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    double total = 0;
    for (const ReportRow& row : b.rows) total += row.amount[0];
    return total;
  }
  // The 2023 quarters of "Начислено" (the year before 2024).
  static double AccruedIn2023(const char* key) {
    _PREDPR_KV_SUM sums;
    sums.collect(key, 2024, -1, false);
    return sums.total[0] + sums.total[1] + sums.total[2] + sums.total[3];
  }
};

TEST_F(CountedOnce, TheSummariesAndTheQuarterTableAgreeWithTheFiles) {
  // From the files: the whole year's 10 t and the correction's 3 t, all outside any
  // permit, at the 2018 rate of 301 times 2023's factor 1.26 and over-limit multiplier 25.
  double rate = 0;
  for (const PollutantRef& entry : vozduh_v)
    if (entry.cod == 301) rate = entry.p_18pdv;
  ASSERT_GT(rate, 0);
  const double expected = (10 + 3) * rate * 1.26 * 25;
  EXPECT_NEAR(ReportTotal(514), expected, 0.01);
  EXPECT_NEAR(ReportTotal(517), expected, 0.01);
  EXPECT_NEAR(AccruedIn2023(kYear) + AccruedIn2023(kCorrected), expected, 0.01);
  EXPECT_NEAR(AccruedIn2023(kCorrected), 3 * rate * 1.26 * 25, 0.01);
}

}  // namespace counted_once_test
