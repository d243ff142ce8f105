// The packet's reset, its file name and the legal address text.

#include <gtest/gtest.h>

#include "exchange/packet/ptk_packet.h"
#include "refbooks/coef_ref.h"
#include "refbooks/region_old_ref.h"
#include "test_support.h"

namespace {

// The program's region is subject 77 with the given number in the regional reference.
class PacketNameTest : public ::testing::Test {
 protected:
  // The region table and the program's region are globals shared with other tests, so both are
  // saved before being replaced here.
  void SetUp() override {
    savedRegions_ = region_v;
    savedRegion_ = _KOEF_DEFAULT.d_okato_reg;
    _KOEF_DEFAULT.d_okato_reg = 77;
    region_v.clear();
    // Subject 12 stands first, so a lookup that took the first record instead of matching S would
    // give 99, not the expected 52.
    region_v.emplace_back().S = 12;
    region_v.back().P = 99;
    region_v.emplace_back().S = 77;
    region_v.back().P = 52;
  }
  void TearDown() override {
    // The test itself also changes both globals midway, so they are put back from the copies
    // rather than by undoing single edits.
    region_v = savedRegions_;
    _KOEF_DEFAULT.d_okato_reg = savedRegion_;
  }
  // A null name leaves the packet without any organisation, which makes the file name fall back to
  // the INN. The fixed time keeps the expected text exact.
  static CString Named(const char* shortName, int period = 5) {
    _PTK_PACKET packet;
    packet.YEAR = 2020;
    packet.RPT_PERIOD = period;
    packet.INN = "5200000001";
    if (shortName) packet._ORG_INFO_v.emplace_back().SNAME = shortName;
    return PtkPacketFileNameAt(packet, CTime(2021, 3, 5, 14, 5, 9));
  }

 private:
  std::vector<_REGION_REC> savedRegions_;
  int16_t savedRegion_ = 0;
};

}  // namespace

TEST_F(PacketNameTest, NamesThePacketByRegionOrganisationPeriodAndTime) {
  EXPECT_EQ(Named("ООО \"Лес\"."), "52_рсч_ООО Лес_2020_год_05-03-2021_14-05-09.xml");
  EXPECT_EQ(Named("ООО «Ромашка»", 3), "52_рсч_ООО Ромашка_2020_3_квартал_05-03-2021_14-05-09.xml");
  // Period 5 is written as the year; 0 is not treated as one and comes out as a quarter.
  EXPECT_EQ(Named("ООО Лес", 0), "52_рсч_ООО Лес_2020_0_квартал_05-03-2021_14-05-09.xml");
  EXPECT_EQ(Named(nullptr), "52_рсч_5200000001_2020_год_05-03-2021_14-05-09.xml");
  // The cut to 26 characters comes before the removal: the long name's first 26 include the
  // opening quote, so 25 remain and the word ends at "названи".
  const struct {
    const char* shortName;
    const char* word;
  } words[] = {
      {"\" Лес*+/\\'", "Лес"},                 // removed, then leading blanks
      {"Лес:?|<>\t", "Лес______"},             // what a file name cannot hold
      {"Лес:?|", "Лес___"},
      {"ООО \"Очень длинное название леса\"", "ООО Очень длинное названи"},  // 26 first
  };
  for (const auto& w : words)
    EXPECT_EQ(Named(w.shortName), CString("52_рсч_") + w.word + "_2020_год_05-03-2021_14-05-09.xml")
        << w.shortName;

  // An unknown region gives 00, and with neither organisation nor INN the name part stays empty,
  // hence the two underscores in a row.
  _KOEF_DEFAULT.d_okato_reg = 5;  // not in the reference
  _PTK_PACKET nobody;
  nobody.YEAR = 2020;
  nobody.RPT_PERIOD = 5;
  EXPECT_EQ(PtkPacketFileNameAt(nobody, CTime(2021, 3, 5, 14, 5, 9)),
            "00_рсч__2020_год_05-03-2021_14-05-09.xml");
  _KOEF_DEFAULT.d_okato_reg = 12;
  // A three-digit region number is written whole, not cut to two digits.
  region_v[0].P = 105;
  EXPECT_EQ(Named("Лес").Left(4), "105_");
}

TEST(PacketRecords, ResetKeepsTheVersionOnly) {
  _PTK_PACKET packet;
  packet.Version = "1.4";
  packet.Program = "Другая";
  packet.ExpDate = CTime(100);
  packet.YEAR = 2020;
  packet.RPT_PERIOD = 3;
  packet.INN = packet.KPP = packet.OGRN = packet.CALC_TYPE = packet.NUMB_COR_RPT = "1";
  packet.FileName = "f";
  packet._ORG_INFO_v.resize(2);
  packet._ADD_ORG_INFO_v.resize(1);
  packet.clear();
  _PTK_PACKET fresh;
  fresh.Version = "1.4";
  EXPECT_EQ(packet, fresh);
  // Equality with a fresh packet would hold for any default, so the program text is pinned
  // separately.
  EXPECT_EQ(packet.Program, "Vorun ПЛАТЕЖИ 5.02.36");
}

TEST(PacketRecords, LegalAddressText) {
  const struct {
    const char* index;
    const char* address;
    const char* street;
    // An empty index still leaves its comma before the address, while an empty address or street
    // drops its separator too.
    const char* text;
  } cases[] = {{"", "", "", ""},
               {"603000", "г. Нижний Новгород", "ул. Лесная, 1",
                "603000, г. Нижний Новгород, ул. Лесная, 1"},
               {"", "г. Бор", "", ", г. Бор"},
               {"603000", "", "ул. Лесная", "603000, ул. Лесная"}};
  for (const auto& c : cases) {
    _PTK_ORG_INFO org;
    org.ADDJ_INDEX = c.index;
    org.ADDR_JUR = c.address;
    org.ADDJ_STREET = c.street;
    EXPECT_EQ(org._ret_ADDR_JUR(), c.text);
  }
}
