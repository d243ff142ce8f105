// The recalculation for amounts alone: every payment and total the same to the bit as the
// full recalculation gives, and the rows' reference and place names left as read.

#include "calc/amounts_only_recalc.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/period_recalc.h"
#include "common/global_state.h"
#include "model/enterprise_data.h"
#include "platform/sys/file_system.h"
#include "reference_books.h"
#include "refbooks/oktmo_spr.h"
#include "sample_periods.h"

namespace {

class AmountsOnlyRecalcTest : public ::testing::Test {
 protected:
  AmountsOnlyRecalcTest() {
    SetDefaultFolders(program_.path().c_str());
    CreateFolderTree(_sprav_patch);
    CopyTree(VORUN_SHIPPED_BOOKS, _sprav_patch);
    ClearCalculationBooks();
    LoadCalculationBooks();
  }
  ~AmountsOnlyRecalcTest() override {
    ClearCalculationBooks();
    OKTMO_SPR.clear();
  }

  // Every charge and total of the periods, to the last bit.
  static std::string Amounts(const std::vector<PeriodData>& periods) {
    std::string text;
    for (const PeriodData& p : periods) {
      Add(text, {p.ST.SL, p.ST.SV, p.ST.SS, p.PRB.S, p.VD.SL, p.VD.SV, p.VD.SS, p.LV.SL, p.LV.SV, p.LV.SS,
                 p.OT.sum_a, p.OT.sum_b, p.OT.sum_d, p.OT.sum_e});
      for (const StationaryEmissionRow& r : p.ST.rows) Add(text, {r.pay_norm, r.pay_temp, r.pay_over});
      for (const DischargeBlock* block : {&p.VD, &p.LV})
        for (const DischargeRow& r : block->rows) Add(text, {r.pay_norm, r.pay_temp, r.pay_over});
      for (const WasteRow& r : p.OT.rows) Add(text, {r.pay_lim1, r.pay_lim2, r.pay_over});
    }
    return text;
  }
  static void Add(std::string& text, std::initializer_list<double> values) {
    for (const double v : values) {
      char number[40];
      std::snprintf(number, sizeof number, " %a", v);
      text += number;
    }
    text += "\n";
  }
  // The names the calculation fills, each row's in turn.
  static std::string Names(const std::vector<PeriodData>& periods) {
    std::string text;
    for (const PeriodData& p : periods) {
      for (const StationaryEmissionRow& r : p.ST.rows) text += r.ref_name.str() + "|";
      for (const DischargeBlock* block : {&p.VD, &p.LV})
        for (const DischargeRow& r : block->rows) text += r.ref_name.str() + "|";
      for (const WasteRow& r : p.OT.rows) text += r.fkko_name.str() + "/" + r.place_name.str() + "|";
    }
    return text;
  }

  TempDir program_;
  MessageRecorder messages_;
};

TEST_F(AmountsOnlyRecalcTest, SameAmountsToTheBitAndTheNamesLeftAsRead) {
  for (const int16_t year : {2018, 2019}) {
    EnterpriseData site;
    site.M = "22701000001";
    site.S = 52;
    AddSamplePeriods(site, 7);
    for (PeriodData& p : site.OTP_v) {
      p.Y = year;
      p.ST.rows.front().C = 99999;  // a code no book holds: "--" in full
      for (StationaryEmissionRow& r : p.ST.rows) r.ref_name = "as read";
      for (DischargeBlock* block : {&p.VD, &p.LV})
        for (DischargeRow& r : block->rows) r.ref_name = "as read";
      for (WasteRow& r : p.OT.rows) r.fkko_name = r.place_name = "as read";
    }
    std::vector<PeriodData> full = site.OTP_v, amounts = site.OTP_v;
    for (PeriodData& p : full) RecalcPeriod(p, site.M, site.S);
    {
      const AmountsOnlyRecalc amountsOnly;
      for (PeriodData& p : amounts) RecalcPeriod(p, site.M, site.S);
    }
    EXPECT_EQ(Amounts(amounts), Amounts(full)) << year;
    EXPECT_EQ(Names(amounts), Names(site.OTP_v)) << year;
    EXPECT_NE(Names(full), Names(site.OTP_v)) << year;
    EXPECT_NE(Names(full).find("--|"), std::string::npos) << year;
    // The scope ends with its block: the next recalculation fills the names again.
    RecalcPeriod(amounts.front(), site.M, site.S);
    EXPECT_EQ(Names({amounts.front()}), Names({full.front()})) << year;
  }
}

}  // namespace
