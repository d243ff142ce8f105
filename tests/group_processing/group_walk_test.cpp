// The enterprise walk of the group jobs: the data files and keys of the INN list, and
// the quarter totals of one enterprise over the chosen year and the year before, read
// from private copies of its site files.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "group_fixture.h"
#include "model/enterprise_file.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/quarter_summaries.h"

namespace group_walk_test {

const char kKey[] = "007707083893";
const char kRows[] = "<ST><E C=\"301\" M=\"7\" /></ST><VD><E C=\"12\" M=\"5\" /></VD>";

class GroupWalk : public GroupTest {
 protected:
  GroupWalk() {
    AddSite(kKey, 1,
            std::string("<OTP Y=\"2023\" K=\"2\" N=\"0\">") + kRows +
                "<LV><E C=\"12\" M=\"0.5\" /></LV><OT><E F4=\"40211001624\" O=\"4\" OS=\"10\" P_Z=\"10\" /></OT></OTP>"
                "<OTP Y=\"2024\" K=\"4\" N=\"0\"><ST><E C=\"301\" M=\"2\" /></ST></OTP>"
                "<OTP Y=\"2024\" K=\"5\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>"
                "<OTP PC=\"2\" Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"1\" /></ST></OTP>"
                "<OTP Y=\"2022\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"100\" /></ST></OTP>",
            "YN=\"ООО Заря\" T=\"123-45-67\"");
    // Three accrual records with storm-water rows beside them; two periods without rows
    // that declared 120 and 480 roubles.
    AddSite(kKey, 3,
            "<OTP Y=\"2024\" K=\"3\" N=\"0\"><PARAM><OP M=\"22701000\" VP=\"100\" P=\"10\"/><OP M=\"22701000\" "
            "SP=\"20\" OL=\"5\"/><OP M=\"22637000\" VV=\"1.5\"/></PARAM><LV><E C=\"12\" M=\"0.5\" /></LV></OTP>"
            "<OTP Y=\"2023\" K=\"4\" N=\"0\"><PARAM SI=\"120\"/></OTP>"
            "<OTP Y=\"2023\" K=\"3\" N=\"0\"><PARAM SI=\"480\"/></OTP>",
            "YN=\"\" A=\"ул. Ленина, 1\"");
  }

  // The period of the site recalculated on its own, as the periods page shows it.
  static PeriodData Recalculated(int site, int index) {
    EnterpriseFile file;
    CString path;
    path.Format("%s%s_%.4d.xml", _base_patch.GetString(), kKey, site);
    EXPECT_TRUE(file.ReadEnterpriseXml(path, false));
    PeriodData period = file.OBJ.OTP_v.at(static_cast<size_t>(index));
    RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
    return period;
  }
};

TEST_F(GroupWalk, FilesAndKeysOfTheBaseAndOfAnInnList) {
  AddSite("7707083893", 1, "");
  AddSite("005260000001", 2, "");
  std::vector<CString> files, keys;
  EXPECT_TRUE(CollectEnterpriseFiles({kKey}, files, keys));
  EXPECT_EQ(files, (std::vector<CString>{"007707083893_0001", "007707083893_0003"}));
  EXPECT_EQ(keys, (std::vector<CString>{kKey}));
  // The 10-digit INN and its padded form name different files; the one named by the
  // 10-digit INN gives no key ("7707083893_0" would be none).
  EXPECT_FALSE(CollectEnterpriseFiles({"7707083893"}, files, keys));
  EXPECT_EQ(files, (std::vector<CString>{"7707083893_0001"}));
  EXPECT_TRUE(keys.empty());
  // Unsafe keys name nothing; a key of the list without files adds nothing.
  EXPECT_FALSE(CollectEnterpriseFiles({"12*45678901", "..\\1234567", "000000000001"}, files, keys));
  EXPECT_TRUE(files.empty());
  // The whole base: every file once, each key once.
  EXPECT_TRUE(CollectEnterpriseFiles({}, files, keys));
  EXPECT_EQ(files.size(), 4u);
  ASSERT_EQ(keys.size(), 2u);
  // Each key's titles from the one listing, as the walk reads them.
  const std::vector<std::vector<CString>> titles = TitlesOfKeys(files, keys);
  ASSERT_EQ(titles.size(), 2u);
  for (size_t k = 0; k < keys.size(); ++k)
    for (const CString& title : titles[k]) EXPECT_EQ(title.Left(12), keys[k]);
  _PREDPR_KV_SUM listed, searched;
  const size_t ours = static_cast<size_t>(std::find(keys.begin(), keys.end(), CString(kKey)) - keys.begin());
  ASSERT_LT(ours, keys.size());
  EXPECT_EQ(titles[ours].size(), 2u);
  listed.collect(kKey, titles[ours], 2024, -1, false);
  searched.collect(kKey, 2024, -1, false);
  for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(listed.total[k], searched.total[k]) << k;
}

TEST_F(GroupWalk, QuarterSlotsOfBothYears) {
  _PREDPR_KV_SUM sum;
  ASSERT_TRUE(sum.collect(kKey, 2024, -1, false));
  EXPECT_EQ(sum.key, kKey);
  EXPECT_EQ(sum.YN, "ООО Заря");
  EXPECT_EQ(sum.T, "123-45-67");
  EXPECT_EQ(sum.A, "ул. Ленина, 1");
  const uint8_t flags[8] = {0, 1, 1, 1, 0, 0, 1, 1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(sum.has_calc[k], flags[k]) << k;

  // The previous year's second quarter: total slot 1, section entry 5, the amounts the
  // periods page shows.
  const PeriodData q2 = Recalculated(1, 0);
  ASSERT_GT(q2.ST.SL + q2.ST.SV + q2.ST.SS, 0);
  ASSERT_GT(q2.LV.amount(1), 0);
  EXPECT_DOUBLE_EQ(sum.total[1], PeriodLineAmount(q2, false, 0, 1));
  EXPECT_DOUBLE_EQ(sum.stationary[5], q2.ST.SL + q2.ST.SV + q2.ST.SS);
  EXPECT_DOUBLE_EQ(sum.discharge[5], q2.VD.SL + q2.VD.SV + q2.VD.SS);
  EXPECT_DOUBLE_EQ(sum.storm[5], q2.LV.SL + q2.LV.SV + q2.LV.SS);
  EXPECT_DOUBLE_EQ(sum.waste[5], q2.OT.line_sum(0, 1));
  EXPECT_DOUBLE_EQ(sum.stationary[1], 0);

  // The whole year of Y stands in slot 3 of Y in place of the site's quarters of Y: the
  // year counts once.
  const double year = Recalculated(1, 2).ST.amount(0);
  ASSERT_GT(year, 0);
  EXPECT_NEAR(sum.stationary[3], year, 1e-9);
  EXPECT_NEAR(sum.total[7], year, 1e-9);

  // Three accrual records count once, storm water beside them nothing.
  EXPECT_DOUBLE_EQ(sum.total[6], 136.5);
  EXPECT_DOUBLE_EQ(sum.stationary[2], 101.5);
  EXPECT_DOUBLE_EQ(sum.mobile[2], 10);
  EXPECT_DOUBLE_EQ(sum.discharge[2], 20);
  EXPECT_DOUBLE_EQ(sum.waste[2], 5);
  EXPECT_DOUBLE_EQ(sum.storm[2], 0);
  // Y's first quarter is in the whole year; 2022 is outside the two years.
  EXPECT_DOUBLE_EQ(sum.stationary[0], 0);
  // Counted for its subdivision alone, where the whole year is another's, the quarter counts.
  _PREDPR_KV_SUM subdivision;
  ASSERT_TRUE(subdivision.collect(kKey, 2024, 2, false));
  EXPECT_DOUBLE_EQ(subdivision.stationary[0], Recalculated(1, 3).ST.amount(0));
}

TEST_F(GroupWalk, SubdivisionAndErrorFilters) {
  struct {
    int subdivision;
    bool withoutErrors;
    uint8_t q1, q3, q4;  // has_calc of Y's first quarter, Y-1's third and fourth
  } cases[] = {
      {-1, false, 0, 1, 1},
      {2, false, 1, 0, 0},
      {0, false, 0, 1, 1},
      // 120 roubles off the declared amount counts, 480 does not.
      {-1, true, 0, 0, 1},
  };
  for (const auto& c : cases) {
    _PREDPR_KV_SUM sum;
    sum.collect(kKey, 2024, c.subdivision, c.withoutErrors);
    EXPECT_EQ(sum.has_calc[4], c.q1) << c.subdivision << c.withoutErrors;
    EXPECT_EQ(sum.has_calc[2], c.q3) << c.subdivision << c.withoutErrors;
    EXPECT_EQ(sum.has_calc[3], c.q4) << c.subdivision << c.withoutErrors;
  }
  _PREDPR_KV_SUM none;
  EXPECT_FALSE(none.collect("000000000001", 2024, -1, false));
  EXPECT_EQ(none.key, "000000000001");
}

// The walk over every key reads the two years' periods alone on the walk's threads: each
// key's record is the one of its own collect, and a file that does not read is named.
TEST_F(GroupWalk, TheWalkOfEveryKeyGivesEachKeysOwnTotals) {
  AddSite("005260000001", 1, "<OTP Y=\"2023\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"4\" /></ST></OTP>");
  AddSite("005260000002", 1, "<OTP Y=\"2021\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"4\" /></ST></OTP>");
  const CString cut = _base_patch + "005260000003_0001.xml";
  WriteBytes(NativePath(cut), "<VORUN><OBJ INN=\"005260000003\"");
  std::vector<CString> files, keys;
  ASSERT_TRUE(CollectEnterpriseFiles({}, files, keys));
  ASSERT_EQ(keys.size(), 4u);
  for (int subdivision : {-1, 2}) {
    std::vector<_PREDPR_KV_SUM> found;
    {
      uint8_t running = 0;
      BulkProgress progress;
      GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
      ASSERT_TRUE(CollectQuarterSums(job, files, keys, 2024, subdivision, false, 0, found));
      EXPECT_EQ(job.Unread(), std::vector<CString>{cut});
      job.Unread().clear();
    }
    std::vector<_PREDPR_KV_SUM> own;
    for (const CString& key : keys) {
      _PREDPR_KV_SUM record;
      if (record.collect(key, 2024, subdivision, false)) own.push_back(record);
    }
    ASSERT_EQ(found.size(), own.size()) << subdivision;
    ASSERT_FALSE(found.empty());
    for (size_t i = 0; i < found.size(); ++i) {
      const _PREDPR_KV_SUM& a = found[i];
      const _PREDPR_KV_SUM& b = own[i];
      EXPECT_EQ(a.key, b.key);
      EXPECT_EQ(a.YN + a.T + a.A + a.YB, b.YN + b.T + b.A + b.YB);
      for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(a.has_calc[k], b.has_calc[k]) << a.key.str() << " " << k;
        for (const auto field : {&_PREDPR_KV_SUM::total, &_PREDPR_KV_SUM::stationary, &_PREDPR_KV_SUM::mobile,
                                 &_PREDPR_KV_SUM::discharge, &_PREDPR_KV_SUM::storm, &_PREDPR_KV_SUM::waste})
          EXPECT_EQ((a.*field)[k], (b.*field)[k]) << a.key.str() << " " << k;
      }
    }
  }
}

TEST_F(GroupWalk, TheOpenFileOfTheMainWindowStaysAsItWas) {
  g_CurEnterpriseFile.Clear();
  g_CurEnterpriseFile.path = "open.xml";
  g_CurEnterpriseFile.OBJ.INN = "005260000001";
  g_CurEnterpriseFile.OBJ.OTP_v.resize(2);
  g_CurPeriodIndex = 1;
  g_bDataChanged = 1;
  g_bHeaderChanged = 0;
  _PREDPR_KV_SUM sum;
  ASSERT_TRUE(sum.collect(kKey, 2024, -1, false));
  EXPECT_EQ(g_CurEnterpriseFile.path, "open.xml");
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INN, "005260000001");
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 2u);
  EXPECT_EQ(g_CurPeriodIndex, 1);
  EXPECT_EQ(g_bDataChanged, 1);
  EXPECT_EQ(g_bHeaderChanged, 0);
  g_CurEnterpriseFile.Clear();
  g_CurPeriodIndex = -1;
  g_bDataChanged = 0;
}

}  // namespace group_walk_test
