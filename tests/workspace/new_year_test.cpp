// A period of a year past the factor table, added as a copy of a year that has its factor:
// what it shows is the same just after the copy and after a restart that reads it from
// its file.

#include <gtest/gtest.h>

#include "calc/period_amounts.h"
#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "calc/year_tables.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "test_support.h"
#include "workspace/new_period.h"

namespace new_year_test {

const char kNoFactor[] = "Коэф. инфляции для выбранного года не установлен!\n\nГод:2025\nПроверьте обновление программы!";

class NewYear : public ::testing::Test {
 protected:
  NewYear() {
    SetDefaultFolders(program_.path().c_str());
    CreateFolderTree(_base_patch);
    CreateFolderTree(_sprav_patch);
    ec_reg_v = {{.ind = 3, .name = "Центральный", .k_vozd = 1, .k_othod = 1}};
    koef_v = {{.ind = 7, .name_m = "Каспийское", .name_r = "Волга", .name_o = "", .koef = 1}};
    _KOEF_DEFAULT.d_ecreg = 3;
    _KOEF_DEFAULT.d_bassein = 7;
    PollutantRef air;
    air.cod = 301;
    air.p_18pdv = 100;
    vozduh_v = {air};
    ResetCoefficientWarnings();
  }
  ~NewYear() override {
    vozduh_v.clear();
    ec_reg_v.clear();
    koef_v.clear();
    _KOEF_DEFAULT.Reset();
    ResetYearTables();
    ResetCoefficientWarnings();
  }
  // The payment the pages show for the period, recalculated as opening it does.
  static double Shown(PeriodData period) {
    RecalcPeriod(period, "22701000001", 52);
    return PeriodLineAmount(period, false, 0, 0);
  }
  // The 2025 copy of the site's 2024 period, as shown right after "Добавить" and as
  // shown after the site file is saved and read back; the messages of each, in turn.
  void CopyAndRestart(double& copied, double& read, std::vector<std::string>& told) {
    EnterpriseFile file;
    file.OBJ.INN = "005200000001";
    file.OBJ.___I = 1;
    PeriodData source;
    source.Y = 2024;
    source.K = 5;
    source.VK = 1.0;
    StationaryEmissionRow row;
    row.C = 301;
    row.M = 2;
    source.ST.rows.push_back(row);
    RecalcPeriod(source, "22701000001", 52);
    file.OBJ.OTP_v.push_back(source);
    const PeriodData copy = BuildNewPeriod(file.OBJ, 2025, 1, &file.OBJ.OTP_v[0], 12, Midnight(2025, 3, 4));
    file.OBJ.OTP_v.push_back(copy);
    MessageRecorder messages;
    ResetCoefficientWarnings();
    copied = Shown(copy);
    file.path = _base_patch + file.EnterpriseFileName();
    ASSERT_TRUE(file.SaveEnterpriseFile());
    EnterpriseFile restarted;
    ASSERT_TRUE(restarted.ReadEnterpriseXml(file.path, false));
    const int32_t found = restarted.OBJ.find_OTP(2025, 5, 0xFFFF);
    ASSERT_GE(found, 0);
    ResetCoefficientWarnings();
    read = Shown(restarted.OBJ.OTP_v[static_cast<size_t>(found)]);
    told = messages.texts;
  }

 private:
  TempDir program_;
};

TEST_F(NewYear, WithoutTheYearsFactorNothingIsPaidAndItIsSaidBothTimes) {
  double copied = -1, read = -1;
  std::vector<std::string> told;
  CopyAndRestart(copied, read, told);
  EXPECT_EQ(copied, 0);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(told, (std::vector<std::string>{kNoFactor, kNoFactor}));
}

TEST_F(NewYear, WithTheYearsFactorBothShowTheMassAtItsRate) {
  TempDir books;
  WriteBytes(books.file("koef_year.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n"
             "<TAB NAME=\"INFL\"><E Y=\"2025\" I2003=\"1\" I2005=\"1\" /></TAB>\n"
             "<TAB NAME=\"INDEX\"><E Y=\"2025\" K=\"1.4\" T=\"25;25;25;1;25\" O=\"100;100;25;1;25\" "
             "W=\"25\" /></TAB>\n</SPRAV>\n");
  ASSERT_TRUE(LoadYearTables(books.file("koef_year.xml").c_str()));
  double copied = -1, read = -1;
  std::vector<std::string> told;
  CopyAndRestart(copied, read, told);
  // 2 t outside any permit at the 2018 rate 100, the factor 1.4 and the over-limit
  // multiplier of category I, 100.
  EXPECT_DOUBLE_EQ(copied, 2 * 100 * 1.4 * 100);
  EXPECT_DOUBLE_EQ(read, copied);
  EXPECT_TRUE(told.empty()) << told.front();
}

}  // namespace new_year_test
