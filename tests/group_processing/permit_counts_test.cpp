// "ПНООЛР", "ПДВ", "Орг. Сброс" and "Ливневка": the permit counts of a year over the
// base, shown in a message box.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/period_recalc.h"
#include "common/file_utils.h"
#include "group_jobs_fixture.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/permit_counts.h"

namespace permit_counts_test {

// A waste block of 2024 with the permit's dates; over: the row's mass is far over its limit.
std::string WastePeriod(int quarter, const char* start, const char* end, bool over = false, int number = 0) {
  std::string permit = std::string("R=\"1\" RN=\"O-1\"") + (*start ? std::string(" RS=\"") + start + "\"" : "") +
                       (*end ? std::string(" RE=\"") + end + "\"" : "");
  return "<OTP Y=\"2024\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) + "\"><OT " + permit +
         "><E F4=\"40211001624\" O=\"4\" OS=\"10\" S_Z=\"6\" LR=\"" + (over ? "1" : "100") + "\" /></OT></OTP>";
}

class PermitCounts : public GroupJobs {
 protected:
  PermitCounts() {
    // 1: two matching quarters under a permit from 2023 to 2025, one over its limit;
    // 2: a permit one day short of quarter 2; 3: a permit without an end;
    // 4: the whole year covered, without a quarter of its own; 5: a quarter over its limit
    // and its correction within it.
    AddSite("001000000001", 1,
            WastePeriod(2, "01.06.2023", "31.12.2025", true) + WastePeriod(3, "01.06.2023", "31.12.2025"));
    AddSite("001000000002", 1, WastePeriod(2, "02.04.2024", "31.12.2025"));
    AddSite("001000000003", 1, WastePeriod(2, "01.01.2024", ""));
    AddSite("001000000004", 1, WastePeriod(5, "", "31.12.2024"));
    AddSite("001000000005", 1,
            WastePeriod(2, "01.01.2024", "31.12.2024", true) + WastePeriod(2, "01.01.2024", "31.12.2024", false, 1));
  }
};

TEST_F(PermitCounts, WastePermitsInForceForAWholePeriod) {
  // The fixture's first period goes over its limit once recalculated.
  EnterpriseFile file;
  ASSERT_TRUE(file.ReadEnterpriseXml(_base_patch + "001000000001_0001.xml", false));
  PeriodData period = file.OBJ.OTP_v.at(0);
  EXPECT_EQ(period.OT.sum_b + period.OT.sum_e, 0);
  RecalcPeriod(period, file.OBJ.M, file.OBJ.S);
  ASSERT_GT(period.OT.sum_b + period.OT.sum_e, 0);

  Run(2024, 0, [&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_PNOOLR);
    EXPECT_EQ(g_bKeepRunning, 0);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Год: 2024\n\nДействующих разрешений: 3\nПревышений: 1"});
  EXPECT_NE(ActionLog().find(";34;Отчет: ПНООЛР 2024 год. Групповые обработки\n"), std::string::npos);
  // A stop after the first file keeps its counts; the count field showed 0.
  StopAfter progress(1);
  uint8_t running = 0;
  GroupJob job(running, progress, "XML: сбор данных", 0, GroupJobFlags::KeepRunningOnly);
  const WastePermitCount count =
      CountWastePermits(job, {"001000000001_0001", "001000000004_0001", "001000000002_0001"}, 2024);
  EXPECT_EQ(count.active, 1);
  EXPECT_EQ(count.exceeded, 1);
  EXPECT_EQ(progress.counts, "0;");
}

// The section of one variant in the fixture's blocks: two sites of one INN, a latest
// correction without rows, a partial permit, no permit, and a whole year alone.
std::string Block(const char* tag, const char* permit, double ss, bool rows = true) {
  const std::string row = std::string(tag) == "ST" ? "<E C=\"301\" M=\"7\" />" : "<E C=\"12\" M=\"5\" />";
  char total[32];
  snprintf(total, sizeof total, "%g", ss);
  return std::string("<") + tag + " " + permit + " SS=\"" + total + "\">" + (rows ? row : "") + "</" + tag + ">";
}
std::string Period(int quarter, int number, const std::string& block) {
  return "<OTP Y=\"2024\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) + "\">" + block +
         "</OTP>";
}

TEST_F(PermitCounts, SectionPermitsAsATablePerVariant) {
  struct Variant {
    const char* tag;
    int button;
    const char* message;
    const char* logged;  // null: no line
  };
  const Variant variants[] = {
      {"ST", IDC_GW_PDV,
       "СТАЦИОНАРНЫЕ. Год: 2024\n\nПредприятий с ПДВ: 2\nОбъектов с ПДВ: 3\nОбъектов с превышением лимита: "
       "1\n\nПредприятий с стационарными: 3\nОбъектов с стационарными: 4\n",
       "Отчет: ПДВ 2024 год. Групповые обработки"},
      {"VD", IDC_GW_ORG_SBROS,
       "ОРГ. СБРОС. Год: 2024\n\nПредприятий с НДС: 2\nОбъектов с НДС: 3\nОбъектов с превышением лимита: "
       "1\n\nПредприятий с орг. сбросом: 3\nОбъектов с орг. сбросом: 4\n",
       "Отчет: Орг. Сброс 2024 год. Групповые обработки"},
      {"LV", IDC_GW_LIVNEVKA,
       "ЛИВНЕВКА. Год: 2024\n\nПредприятий с НДС: 2\nОбъектов с НДС: 3\nОбъектов с превышением лимита: "
       "1\n\nПредприятий с поверхн. стоком: 3\nОбъектов с поверхн. стоком: 4\n",
       nullptr},
  };
  const char full[] = "R=\"1\" RS=\"01.01.2024\" RE=\"31.12.2024\"";
  const char partial[] = "R=\"1\" RS=\"15.02.2024\" RE=\"31.12.2024\"";
  for (const Variant& v : variants) {
    DeleteTree(_base_patch);
    CreateFolderTree(_base_patch + "log\\");
    boxes.texts.clear();
    // Two sites of one INN under a full permit, one over its limit.
    AddSite("002000000001", 1, Period(1, 0, Block(v.tag, full, 5)));
    AddSite("002000000001", 2, Period(1, 0, Block(v.tag, full, 0)));
    // The latest correction of quarter 2 has no rows.
    AddSite("002000000002", 1, Period(2, 0, Block(v.tag, full, 5)) + Period(2, 1, Block(v.tag, full, 5, false)));
    // A partial permit: a permit, never an exceedance.
    AddSite("002000000003", 1, Period(1, 0, Block(v.tag, partial, 5)));
    // No permit: the section only.
    AddSite("002000000004", 1, Period(3, 0, Block(v.tag, "R=\"0\"", 5)));
    // The whole year alone counts nothing.
    AddSite("002000000005", 1, Period(5, 0, Block(v.tag, full, 5)));
    // The last entry's key climbs out of the data folder and back: it names no file.
    g_EnterpriseRegister.clear();
    for (const auto& [inn, site] : std::vector<std::pair<const char*, int>>{
             {"002000000001", 1}, {"002000000001", 2}, {"002000000002", 1}, {"002000000003", 1},
             {"002000000004", 1}, {"002000000005", 1}, {"002000000009", 1}, {"..\\Data\\002000000001", 1}}) {
      EnterpriseData entry;
      entry.INN = inn;
      entry.___I = site;
      g_EnterpriseRegister.push_back(entry);
    }
    Run(2024, 2, [&](CGroupWKdlg& w) { Press(&w, v.button); });
    EXPECT_EQ(boxes.texts, std::vector<std::string>{v.message}) << v.tag;
    const std::string log = ActionLog();
    if (v.logged)
      EXPECT_NE(log.find(std::string(";34;") + v.logged + "\n"), std::string::npos) << v.tag;
    else
      EXPECT_EQ(log.find(";34;"), std::string::npos) << log;
  }
  // A stop after two entries keeps the counts of the first two; the count field showed 0.
  StopAfter progress(2);
  uint8_t running = 0;
  GroupJob job(running, progress, "XML: сбор данных", 0, GroupJobFlags::KeepRunningOnly);
  const SectionPermitCount count = CountSectionPermits(job, PermitSection::Storm, 2024);
  EXPECT_EQ(count.objectsWithSection, 2u);
  EXPECT_EQ(count.enterprisesWithSection, 1u);
  EXPECT_EQ(count.objectsExceeding, 1u);
  EXPECT_EQ(progress.counts, "0;");
  g_EnterpriseRegister.clear();
}

// A site file that is there and does not read, and one the register scan could not read,
// are named once at the end, before the counts, which hold the other sites.
TEST_F(PermitCounts, SiteFilesThatDoNotReadAreNamedAtTheEnd) {
  struct Forget {
    ~Forget() {
      g_RegisterUnreadFiles.clear();
      g_EnterpriseRegister.clear();
    }
  } forget;
  DeleteTree(_base_patch);
  CreateFolderTree(_base_patch + "log\\");
  const std::string block = Period(1, 0, Block("ST", "R=\"1\" RS=\"01.01.2024\" RE=\"31.12.2024\"", 0));
  for (const char* key : {"002000000001", "002000000002", "002000000003"}) AddSite(key, 1, block);
  const std::string cut = NativePath(_base_patch + "002000000002_0001.xml");
  WriteBytes(cut, ReadBytes(cut).substr(0, 40));
  WriteBytes(NativePath(_base_patch + "002000000003_0001.xml"), "");
  g_EnterpriseRegister.clear();
  for (const char* key : {"002000000001", "002000000002"}) {
    EnterpriseData entry;
    entry.INN = key;
    entry.___I = 1;
    g_EnterpriseRegister.push_back(entry);
  }
  g_RegisterUnreadFiles = {"002000000003_0001.xml"};
  boxes.texts.clear();
  Run(2024, 2, [&](CGroupWKdlg& w) { Press(&w, IDC_GW_PDV); });
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0].rfind("Файлы, которые не удалось прочитать, пропущены.\n\nНе прочитаны и не изменены "
                                 "файлы: 2 (002000000002_0001.xml, 002000000003_0001.xml)",
                                 0),
            0u)
      << boxes.texts[0];
  EXPECT_NE(boxes.texts[1].find("Объектов с ПДВ: 1\n"), std::string::npos) << boxes.texts[1];
}

}  // namespace permit_counts_test
