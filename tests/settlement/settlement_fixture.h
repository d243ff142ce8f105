#pragma once
// The set-up of the settlement tests: a program folder of their own with the data
// tree's folders, a municipality directory in memory, a fuel for the mobile sources
// (one row of 100 t charges 120.00 in 2018 and 2019), and builders of site data files
// and payer files.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/declaration/decl_calc.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "payments/c_org.h"
#include "payments/settlement/old_oktmo_rules.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "oktmo_rows.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"

inline constexpr char kPayerKey[] = "005200000001";
inline constexpr char kStac[] = "04811201010016000120";
inline constexpr char kMobile[] = "04811201020016000120";
inline constexpr char kWasteKbk[] = "04811201041016000120";

class SettlementTest : public testing::Test {
 protected:
  SettlementTest() : saved_split_(split_by_kbk) {
    SetDefaultFolders(program_.path().c_str());
    for (const char* folder : {"base/Data", "base/FactPl", "base/sprav", "log"})
      std::filesystem::create_directories(program_.file(folder));
    ClearBooks();
    AddMunicipalities();
    topl_v.push_back({.ind = 1, .name = "Бензин", .ed_izm = "т", .p = 0.74, .norm_pl = 1.2, .year = 2003});
    LoadOldOktmoRules();
  }
  ~SettlementTest() override {
    ClearBooks();
    split_by_kbk = saved_split_;
  }

  static void ClearBooks() {
    OKTMO_SPR.clear();
    _KOEF_DEFAULT.Reset();
    topl_v.clear();
    topl_ts_v.clear();
  }

  // Subject 52: group 22701000 headed by 22701000000 (with 22701000002, which also
  // had the older code 22701000999), and 22702000001, the head of a group of its own;
  // subject 77 with 45301000000.
  static void AddMunicipalities() {
    _SUBJ subject;
    subject.S = 52;
    subject.P = 22;
    subject.N = "Нижегородская область";
    _RAION city;
    city.N = "Город";
    city.M = "22701";
    city.oktmo_v.push_back(Municipality("22701000000", "22401000000", "Центр", "22701000", 1, ""));
    city.oktmo_v.push_back(Municipality("22701000002", "22401000002", "Слобода", "22701000", 0, "22701000999"));
    _RAION district;
    district.N = "Район";
    district.M = "22702";
    district.oktmo_v.push_back(Municipality("22702000001", "22402000001", "Посёлок", "22702900", 1, ""));
    subject.raion_v = {city, district};
    OKTMO_SPR.push_back(subject);
    _SUBJ moscow;
    moscow.S = 77;
    moscow.P = 45;
    moscow.N = "Москва";
    _RAION center;
    center.N = "Центр";
    center.M = "45301";
    center.oktmo_v.push_back(Municipality("45301000000", "45201000000", "Арбат", "45301000", 1, ""));
    moscow.raion_v = {center};
    OKTMO_SPR.push_back(moscow);
  }

  // A period of the year and quarter with one mobile row of fuel 1.
  static PeriodData Period(int16_t year, int16_t quarter, double fuel = 100, int16_t number = 0) {
    PeriodData period;
    period.Y = year;
    period.K = quarter;
    period.N = number;
    period.VK = 1.0;
    period.k_protected = period.k_air = period.k_air_mobile = period.k_water = period.k_waste = 1.0;
    period._I2003 = period._I2005 = 1.0;
    if (fuel > 0) {
      MobileSourceRow row;
      row.C = 1;
      row.M = fuel;
      period.PRB.rows.push_back(row);
    }
    return period;
  }

  // Saves a site data file of the payer.
  void SaveSite(int32_t site, const char* oktmo, std::vector<PeriodData> periods, const char* name = "Завод") {
    EnterpriseFile file;
    file.OBJ.INN = kPayerKey;
    file.OBJ.___I = site;
    file.OBJ.M = oktmo;
    file.OBJ.S = 52;
    file.OBJ.N = name;
    file.OBJ.YN = name;
    file.OBJ.OTP_v = std::move(periods);
    file.path = _base_patch + file.EnterpriseFileName();
    DeleteFileAt(file.path);  // the set-up's own file, made anew
    ASSERT_TRUE(file.SaveEnterpriseFile());
  }

  static PaymentRecord Payment(const char* kbk, double amount, int16_t year, int16_t quarter,
                               const char* oktmo = "22701000000") {
    PaymentRecord p;
    p.KB = kbk;
    p.DP = amount;
    p.YR = year;
    p.KV = quarter;
    p.M = oktmo;
    p.T = CTime(year > 0 ? year : 2019, 2, 1, 0, 0, 0);
    p.PN = 1;
    return p;
  }

  static void SavePayer(std::vector<PaymentRecord> payments, const char* name = "ООО Ромашка",
                        CTime registered = CTime(), double debt = 0) {
    C_org org;
    org.INN = kPayerKey;
    org.N = name;
    org.RD = registered;
    org.ZR = debt;
    org.payments = std::move(payments);
    ASSERT_TRUE(org.Save());
  }

  TempDir program_;
  MessageRecorder messages_;
  uint8_t saved_split_;
};
