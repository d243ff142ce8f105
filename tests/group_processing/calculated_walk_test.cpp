// The group jobs' calculations on the walk's threads: the references they look up are
// loaded there as they are needed, a file whose OKTMO code comes from its OKATO code is
// translated first, and the results of the quarter totals, the district summary and the
// waste permit count are those of the plain walk on one thread.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/declaration/decl_calc.h"
#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/period_dates.h"
#include "calc/waste_district_summary.h"
#include "common/bulk_progress.h"
#include "group_fixture.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "reports/group_processing/calculated_walk.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/permit_counts.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/quarter_summaries.h"
#include "reports/group_processing/waste_district_collect.h"

namespace calculated_walk_test {

// A base of many keys of one or two sites over 2023 and 2024, with stationary, discharge
// and waste rows, some waste placed on landfills of the region, some municipal; a few
// sites carry only their OKATO code.
class CalculatedWalk : public GroupTest {
 protected:
  // Makes 60 keys, 000005260000 to 000005260059. Even ones get one site and odd ones two, 90 site
  // files in all. Everything is derived from the loop counters, so each run has the same data.
  CalculatedWalk() {
    for (int e = 0; e < 60; ++e) {
      CString key;
      key.Format("%012d", 5260000 + e);
      keys.push_back(key);
      for (int site = 1; site <= 1 + e % 2; ++site) {
        std::string body;
        for (int year = 2023; year <= 2024; ++year)
          for (int q = 1; q <= 4; ++q) {
            // Leaves gaps, the same in both years, so that the walks also meet absent quarters:
            // key 0, site 1 has no fourth quarter, as 0 + 4 + 1 is 5.
            if ((e + q + site) % 5 == 0) continue;
            // The whole part runs from 1 to 11 and the decimal is the quarter: e = 1, q = 2, site
            // 1 gives 14 % 11 + 1, so "4.2". Differing masses make a mixed-up site or quarter show
            // in the totals.
            const std::string mass = std::to_string(1 + (e * 7 + q * 3 + site) % 11) + "." + std::to_string(q);
            body += "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(q) + "\" N=\"" +
                    std::to_string(e % 3 == 0 ? 1 : 0) + "\"><ST><E C=\"301\" M=\"" + mass +
                    "\" /><E C=\"330\" M=\"0.2\" /></ST><VD><E C=\"12\" M=\"" + mass +
                    "\" /></VD><OT R=\"1\" RN=\"O-1\" RS=\"01.03.2023\" RE=\"31.12.2025\"><E F4=\"40211001624\" "
                    "O=\"4\" OS=\"" + mass + "\" P_Z=\"" + mass + "\" LR=\"4\" />" +
                    (e % 4 == 0 ? "<E F4=\"73310001724\" O=\"5\" OS=\"2\" PS=\"52\" PI=\"44\" S_Z=\"2\" />" : "") +
                    (e % 3 == 1 ? "<E F4=\"73111001724\" O=\"8\" OS=\"1.5\" /><E F4=\"73111001724\" O=\"9\" "
                                  "OS=\"0.5\" PS=\"52\" PI=\"44\" />"
                                : "") +
                    "</OT></OTP>";
          }
        // Six keys (3, 13, up to 53) also get a period numbered 5, which the district summary has
        // to take in beside the four quarters.
        if (e % 10 == 3) body += "<OTP Y=\"2024\" K=\"5\" N=\"0\"><ST><E C=\"301\" M=\"9\" /></ST></OTP>";
        AddSite(key, site, body, e % 7 == 5 ? "O=\"22203501000\"" : "");
      }
    }
    // The OKATO-only sites: the fixture's writer puts M in; it is taken out again.
    for (const CString& key : keys) {
      // Only site 1 of a key is rewritten; a second site with the same O attribute keeps its M as
      // well.
      const std::string path = NativePath(_base_patch + key + "_0001.xml");
      std::string text = ReadBytes(path);
      if (text.find("O=\"22203501000\"") == std::string::npos) continue;
      // 16 is the length of the attribute with its leading space and both quotes. If the writer no
      // longer puts this M in, find gives npos and replace throws, so the set-up fails loudly.
      text.replace(text.find(" M=\"22701000001\""), 16, "");
      WriteBytes(path, text);
    }
    CollectEnterpriseFiles({}, files, keys);
  }

  // The entries of files have no folder or extension; code that reads one directly adds
  // _base_patch and ".xml".
  std::vector<CString> files, keys;
};

TEST_F(CalculatedWalk, EveryFileIsCalculatedOnceWithItsReferences) {
  // The municipality of each site, looked up by the calculation; the subject's file is
  // first loaded by one of the walk's threads.
  OKTMO_SPR.clear();
  // Sized before the walk and indexed by file, so threads working on different files write
  // different elements and no vector grows under them.
  std::vector<CString> found(files.size()), own(files.size());
  std::vector<int> calls(files.size());
  ASSERT_TRUE(ForEachFileCalculated(
      TitlePaths(files), nullptr,
      [&](size_t i, EnterpriseFile& file) {
        ++calls[i];
        // Name and code are joined so that one comparison covers both the lookup and the OKTMO
        // code it was made with.
        found[i] = OKTMO_SPR.FindMunicipality(file.OBJ.M, true).N + "/" + file.OBJ.M;
      },
      [&](size_t, EnterpriseFile&, bool read) { return read; }));
  for (size_t i = 0; i < files.size(); ++i) {
    EnterpriseFile file;
    ASSERT_TRUE(file.ReadEnterpriseXml(_base_patch + files[i] + ".xml", false));
    own[i] = OKTMO_SPR.FindMunicipality(file.OBJ.M, true).N + "/" + file.OBJ.M;
    EXPECT_EQ(found[i], own[i]) << files[i].str();
    // Matters for the sites whose M was taken out: two empty codes would agree with each other and
    // hide a missing translation.
    EXPECT_FALSE(file.OBJ.M.IsEmpty()) << files[i].str();
    EXPECT_EQ(calls[i], 1) << files[i].str();
  }
}

TEST_F(CalculatedWalk, QuarterTotalsAreThoseOfThePlainWalk) {
  // The order counts: the first round starts with OKTMO_SPR empty, the second with what the first
  // has loaded.
  for (bool loaded : {false, true}) {
    if (!loaded) OKTMO_SPR.clear();
    std::vector<_PREDPR_KV_SUM> found;
    {
      uint8_t running = 0;
      BulkProgress progress;
      GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
      ASSERT_TRUE(CollectQuarterSums(job, files, keys, 2024, -1, false, 0, found));
    }
    std::vector<_PREDPR_KV_SUM> own;
    for (const CString& key : keys) {
      _PREDPR_KV_SUM record;
      std::vector<EnterpriseFile> sites;
      LoadEnterpriseFiles(key, sites);
      // Done by hand here, before collect, because the sums need the OKTMO code of the sites that
      // carry only OKATO.
      for (EnterpriseFile& site : sites) site.translate_O();
      // A key for which collect returns false adds no record. The walk must drop the same keys and
      // keep the rest in key order, since records are compared by position.
      if (record.collect(key, sites, 2024, -1, false)) own.push_back(record);
    }
    ASSERT_EQ(found.size(), own.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].key, own[i].key);
      for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(found[i].has_calc[k], own[i].has_calc[k]) << found[i].key.str() << " " << k;
        // Compared without tolerance: the sums must not depend on the order in which the threads
        // finish.
        for (const auto field : {&_PREDPR_KV_SUM::total, &_PREDPR_KV_SUM::stationary, &_PREDPR_KV_SUM::mobile,
                                 &_PREDPR_KV_SUM::discharge, &_PREDPR_KV_SUM::storm, &_PREDPR_KV_SUM::waste})
          EXPECT_EQ((found[i].*field)[k], (own[i].*field)[k]) << found[i].key.str() << " " << k;
      }
    }
  }
}

// The district summary as one thread makes it, file by file.
WasteDistrictSummary PlainDistricts(const std::vector<CString>& files, int year) {
  QuietCoefficientChecks quiet;
  WasteDistrictSummary summary;
  summary.year = static_cast<uint16_t>(year);
  for (const CString& title : files) {
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(_base_patch + title + ".xml", false)) continue;
    EnterpriseData& site = file.OBJ;
    // Holds indexes into OTP_v, number q at q - 1; a negative one means the site has no such
    // period and is skipped below.
    int32_t chosen[5];
    for (int16_t q = 1; q <= 5; ++q) chosen[q - 1] = site.find_OTP(static_cast<int16_t>(year), q, 0xFFFF);
    for (uint16_t q = 1; q <= 5; ++q) {
      if (chosen[q - 1] < 0) continue;
      PeriodData& period = site.OTP_v[static_cast<size_t>(chosen[q - 1])];
      // period refers into site, so what this call changes in it is what CalcDeclaration then
      // reads from the site. Keep it first.
      CheckPeriodCoefficients(period);
      _DECL_CALC decl;
      decl.CalcDeclaration(site, static_cast<uint16_t>(period.Y), static_cast<uint16_t>(period.K), period.N, 0, false);
      for (_DECL_OBJ_CALC& item : decl.items) {
        // The groups can be moved out because decl is made anew for each period and not read
        // again.
        for (WasteGroup& group : item.waste_groups) summary.add_group(std::move(group), q);
        for (WasteGroup& group : item.waste_groups_89) summary.add_group(std::move(group), q);
      }
    }
  }
  // Sorted once everything is added. Kinds with equal O keep the order they were added in: 4, 5, 4
  // becomes 4, 4, 5 with the first 4 still in front. The comparison by position relies on this.
  for (WasteDistrictRow& row : summary.rows)
    std::stable_sort(row.kinds.begin(), row.kinds.end(),
                     [](const WasteRow& a, const WasteRow& b) { return a.O < b.O; });
  return summary;
}

TEST_F(CalculatedWalk, DistrictSummaryIsThatOfThePlainWalk) {
  for (bool loaded : {false, true}) {
    if (!loaded) OKTMO_SPR.clear();
    WasteDistrictSummary found;
    {
      uint8_t running = 0;
      BulkProgress progress;
      GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
      ASSERT_TRUE(CollectWasteDistricts(job, files, 2024, found));
    }
    const WasteDistrictSummary own = PlainDistricts(files, 2024);
    ASSERT_EQ(found.rows.size(), own.rows.size());
    // Two empty summaries would be equal and prove nothing.
    ASSERT_FALSE(own.rows.empty());
    for (size_t r = 0; r < own.rows.size(); ++r) {
      EXPECT_EQ(found.rows[r].district, own.rows[r].district);
      ASSERT_EQ(found.rows[r].kinds.size(), own.rows[r].kinds.size()) << r;
      for (size_t k = 0; k < own.rows[r].kinds.size(); ++k) {
        const WasteRow& a = found.rows[r].kinds[k];
        const WasteRow& b = own.rows[r].kinds[k];
        EXPECT_EQ(a.F + a.fkko_name + a.class_text, b.F + b.fkko_name + b.class_text) << r << " " << k;
        EXPECT_EQ(a.O, b.O);
        for (const auto mass : {&WasteRow::M1, &WasteRow::M2, &WasteRow::M3, &WasteRow::M4, &WasteRow::M5})
          EXPECT_EQ(a.*mass, b.*mass) << r << " " << k;
      }
    }
  }
}

// The waste permit count as one thread makes it: every period of the year whose permit is
// in force for all of it, recalculated whole.
WastePermitCount PlainPermitCount(const std::vector<CString>& files, int year) {
  QuietCoefficientChecks quiet;
  WastePermitCount count;
  for (const CString& title : files) {
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(_base_patch + title + ".xml", false)) continue;
    bool permit = false, exceeded = false;
    for (PeriodData& period : file.OBJ.OTP_v) {
      const WasteBlock& ot = period.OT;
      // The fixture's permit starts on 1 March 2023, so the first quarter of 2023 is covered only
      // in part and is passed over, while the later quarters count.
      if (period.Y != year || ot.RE.GetYear() < year || ot.RS.GetYear() > year || ot.R == 0 ||
          PeriodCoverShare(period.Y, period.K, static_cast<uint16_t>(ot.R), ot.RS, ot.RE) < 1)
        continue;
      permit = true;
      // Must come before the sums are read, as they are taken from the recalculated period.
      RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
      if (period.OT.sum_b + period.OT.sum_e > 0) exceeded = true;
    }
    // A bool adds 0 or 1, so a site counts once however many of its periods qualify; one period
    // with a positive sum is enough for exceeded.
    count.active += permit;
    count.exceeded += exceeded;
  }
  return count;
}

TEST_F(CalculatedWalk, WastePermitCountIsThatOfThePlainWalk) {
  for (const int year : {2023, 2024}) {
    uint8_t running = 0;
    BulkProgress progress;
    GroupJob job(running, progress, "", 0, GroupJobFlags::KeepRunningOnly);
    const WastePermitCount found = CountWastePermits(job, files, year);
    const WastePermitCount own = PlainPermitCount(files, year);
    EXPECT_EQ(found.active, own.active) << year;
    EXPECT_EQ(found.exceeded, own.exceeded) << year;
    // With the next check, makes sure the data has sites of both kinds. If none or all exceeded, a
    // walk that ignored the sums could still give equal counts.
    EXPECT_GT(own.exceeded, 0) << year;
    EXPECT_LT(own.exceeded, own.active) << year;
  }
}

}  // namespace calculated_walk_test
