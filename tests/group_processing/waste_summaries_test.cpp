// "Отходы по полигонам" and "Отходы по районам": the waste of the base by municipality
// within and beyond the permits' limits, and by the district of the disposal place.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "calc/waste_district_summary.h"
#include "common/file_utils.h"
#include "group_jobs_fixture.h"
#include "model/enterprise_file.h"
#include "refbooks/oktmo_spr.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/oth_polyhon_sum.h"
#include "reports/group_processing/waste_district_collect.h"

namespace waste_summaries_test {

std::string Row(int category, double mass, double limit = 0, double placed = 0) {
  char text[160];
  snprintf(text, sizeof text, "<E F4=\"40211001624\" O=\"%d\" S_Z=\"%g\" LR=\"%g\" RP=\"%g\" />", category, mass,
           limit, placed);
  return text;
}
std::string Period(int quarter, int number, const char* permit, const std::string& rows) {
  return "<OTP Y=\"2024\" K=\"" + std::to_string(quarter) + "\" N=\"" + std::to_string(number) + "\"><OT " + permit +
         ">" + rows + "</OT></OTP>";
}

class LandfillWaste : public GroupJobs {
 protected:
  LandfillWaste() {
    // Quarter 3 half covered by the permit: 2.5 of 4 within; a class outside 1 to 7 and
    // masses of 0 or less. It corrects the version before it, which counts no more.
    AddSiteIn("004000000001", 1, "22701000001",
              Period(3, 0, "R=\"0\"", Row(1, 3, 10)) +
                  Period(3, 1, "R=\"1\" RS=\"01.01.2024\" RE=\"15.08.2024\"",
                         Row(4, 4, 6, 1) + Row(9, 2) + Row(1, 0, 5) + Row(2, -1, 5)));
    // The second site of the enterprise, in another municipality.
    AddSiteIn("004000000001", 2, "22601000001", Period(3, 0, "R=\"0\"", Row(5, 1)));
    // Another enterprise of the first municipality; its whole year counts only for 5.
    AddSiteIn("004000000002", 1, "22701000001", Period(3, 0, "R=\"0\"", Row(3, 2)) + Period(5, 0, "R=\"0\"", Row(3, 7)));
    AddSiteIn("004000000003", 1, "22801000001", Period(3, 0, "R=\"0\"", Row(7, 1)));
  }
};

TEST_F(LandfillWaste, WithinAndBeyondTheLimitByMunicipality) {
  const char question[] = "Создать отчет о размещении отходов по полигонам?\n\nгод: 2024\nквартал 3";
  boxes.AnswerTo(question, IDYES);
  Run(2024, 2, [&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_OTHOD_POLYHON);
    EXPECT_EQ(g_bKeepRunning, 0);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{question});
  ASSERT_EQ(g_groupShownBooks, 1);
  ShownWorkbook book(g_groupShownBook);
  COleDispatchDriver& s = book.sheet;
  EXPECT_EQ(Cell(s, 'A', 1), "Год:");
  EXPECT_EQ(Cell(s, 'D', 1), "2024");
  EXPECT_EQ(Cell(s, 'E', 1), "квартал 3");
  EXPECT_EQ(Cell(s, 'A', 2), "Предприятий:");
  EXPECT_EQ(Cell(s, 'D', 2), "3");
  EXPECT_EQ(Cell(s, 'A', 3), "Промплощадок:");
  EXPECT_EQ(Cell(s, 'D', 3), "4");
  EXPECT_EQ(Cell(s, 'B', 5), "I кл");
  EXPECT_EQ(Cell(s, 'N', 5), "V кл (пер)");
  EXPECT_EQ(Cell(s, 'N', 6), "лим.");
  EXPECT_EQ(Cell(s, 'O', 6), "св.лим.");
  // Three municipalities in the order they came, each a name row and a code row.
  const char* codes[] = {"22701000001", "22601000001", "22801000001"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(s, 'A', 7 + 2 * i), OKTMO_SPR.FindMunicipality(codes[i], false).N.GetString()) << i;
    EXPECT_EQ(Cell(s, 'A', 8 + 2 * i), codes[i]) << i;
  }
  // The first: class 4 within 2.5 and beyond 1.5; the other enterprise's class 3 beyond;
  // the replaced version's class 1, class 9 and the empty masses nothing.
  const std::string first[14] = {"0", "0", "0", "0", "0", "2", "2.5", "1.5", "0", "0", "0", "0", "0", "0"};
  for (int c = 0; c < 14; ++c) EXPECT_EQ(Cell(s, static_cast<char>('B' + c), 8), first[c]) << c;
  EXPECT_EQ(Cell(s, 'K', 10), "1");
  EXPECT_EQ(Cell(s, 'O', 12), "1");
  EXPECT_EQ(Cell(s, 'B', 7), "");
  // The text column and the shaded classes 1, 3, 5 and 7 end at row 13.
  EXPECT_EQ(FormatOf(s, "A13"), "@");
  EXPECT_NE(FormatOf(s, "A14"), "@");
  for (const char* cell : {"B5", "C13", "F9", "K13", "N5", "O13"}) EXPECT_EQ(ColourOf(s, cell), 40) << cell;
  for (const char* cell : {"B14", "D5", "M13", "A7"}) EXPECT_EQ(ColourOf(s, cell), -4142) << cell;
}

TEST_F(LandfillWaste, WholeYearOnlyAndNoToTheQuestion) {
  boxes.AnswerTo("Создать отчет о размещении отходов по полигонам?\n\nгод: 2024\nквартал 5", IDYES);
  Run(2024, 4, [&](CGroupWKdlg& w) {
    Press(&w, IDC_GW_OTHOD_POLYHON);
    ASSERT_EQ(g_groupShownBooks, 1);
    {
      ShownWorkbook book(g_groupShownBook);
      EXPECT_EQ(Cell(book.sheet, 'A', 8), "22701000001");
      EXPECT_EQ(Cell(book.sheet, 'G', 8), "7");
      EXPECT_EQ(Cell(book.sheet, 'A', 10), "");
    }
    // The default answer is No: nothing happens.
    Press(&w, IDC_GW_OTHOD_POLYHON);
  });
  EXPECT_EQ(g_groupShownBooks, 1);
  EXPECT_EQ(boxes.texts.size(), 2u);
  // "Отмена" ends the collection, and the run makes no workbook.
  StopAfter progress(1);
  uint8_t running = 0;
  GroupJob job(running, progress, "Выборка данных..", 0, GroupJobFlags::KeepRunningOnly);
  std::vector<_OTH_POLYHON_SUM> lines;
  EXPECT_FALSE(CollectLandfillWaste(job, {"004000000001_0001", "004000000002_0001"}, 2024, 3, lines));
  EXPECT_EQ(lines.size(), 1u);
}

// The masses beyond the limit by class of a site file without permits, as its latest
// version of the period holds them: the file read here, not through the program.
std::map<int, double> LatestMassesInFile(const char* title, int year, int quarter) {
  pugi::xml_document file;
  EXPECT_TRUE(file.load_file(NativePath(_base_patch + title + ".xml").c_str()));
  pugi::xml_node latest;
  for (pugi::xml_node period : file.document_element().child("OBJ").children("OTP")) {
    if (period.attribute("Y").as_int() != year || period.attribute("K").as_int() != quarter) continue;
    if (!latest || period.attribute("N").as_int() > latest.attribute("N").as_int()) latest = period;
  }
  std::map<int, double> masses;
  for (pugi::xml_node row : latest.child("OT").children("E"))
    if (row.attribute("S_Z").as_double() > 0) masses[row.attribute("O").as_int()] += row.attribute("S_Z").as_double();
  return masses;
}

// A period corrected twice, its versions stored out of their order: only the last counts.
TEST_F(LandfillWaste, TheLatestVersionReplacesTheOthers) {
  const char title[] = "004000000005_0001";
  AddSiteIn("004000000005", 1, "22901000001",
            Period(3, 2, "R=\"0\"", Row(4, 5) + Row(5, 0.25)) + Period(3, 0, "R=\"0\"", Row(4, 2) + Row(1, 1)) +
                Period(3, 1, "R=\"0\"", Row(4, 3)));
  StopAfter progress(100);
  uint8_t running = 0;
  GroupJob job(running, progress, "Выборка данных..", 0, GroupJobFlags::KeepRunningOnly);
  std::vector<_OTH_POLYHON_SUM> lines;
  ASSERT_TRUE(CollectLandfillWaste(job, {title}, 2024, 3, lines));
  ASSERT_EQ(lines.size(), 1u);
  const std::map<int, double> expected = LatestMassesInFile(title, 2024, 3);
  EXPECT_EQ(expected.size(), 2u);
  for (int code = 1; code <= 7; ++code) {
    const auto mass = expected.find(code);
    EXPECT_DOUBLE_EQ(lines[0].beyond(code), mass == expected.end() ? 0 : mass->second) << code;
    EXPECT_DOUBLE_EQ(lines[0].within(code), 0) << code;
  }
}

std::string Waste(int year, int quarter, int number, const char* code, int category, double mass,
                  const std::string& more = "") {
  char text[200];
  snprintf(text, sizeof text, "<OTP Y=\"%d\" K=\"%d\" N=\"%d\"><OT><E F=\"%s\" O=\"%d\" OS=\"%g\" />", year,
           quarter, number, code, category, mass);
  return text + more + "</OT></OTP>";
}

class DistrictWaste : public GroupJobs {
 protected:
  DistrictWaste() {
    // Corrections 0 and 2 of quarter 1, the whole year, and another year.
    AddSiteIn("005000000001", 1, "22701000001",
              Waste(2024, 1, 0, "40211001624", 4, 10) + Waste(2024, 1, 2, "40211001624", 4, 3) +
                  Waste(2024, 5, 0, "40211001624", 4, 100) + Waste(2023, 1, 0, "40211001624", 4, 1000));
    // The same first five characters of the district: one block, the kinds by class.
    AddSiteIn("005000000002", 1, "22701000002",
              Waste(2024, 2, 0, "40211001624", 4, 5, "<E F=\"73310001724\" O=\"1\" OS=\"0.5\" />"));
    AddSiteIn("005000000003", 1, "22601000001", Waste(2024, 3, 0, "40211001624", 5, 2));
  }
};

TEST_F(DistrictWaste, LatestCorrectionsByDistrictWithTheMainWindowUntouched) {
  g_CurEnterpriseFile = EnterpriseFile();
  g_CurEnterpriseFile.OBJ.INN = "007707083893";
  g_CurEnterpriseFile.OBJ.OTP_v.resize(2);
  g_CurPeriodIndex = 1;
  g_bDataChanged = 1;
  // The window's quarter has no effect.
  Run(2024, 3, [&](CGroupWKdlg& w) { Press(&w, IDC_GW_OTHOD_RAION); });
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INN, "007707083893");
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v.size(), 2u);
  EXPECT_EQ(g_CurPeriodIndex, 1);
  EXPECT_EQ(g_bDataChanged, 1);
  g_CurEnterpriseFile = EnterpriseFile();
  g_CurPeriodIndex = -1;
  g_bDataChanged = 0;
  ASSERT_EQ(g_groupShownBooks, 1);
  ShownWorkbook book(g_groupShownBook);
  COleDispatchDriver& s = book.sheet;
  EXPECT_EQ(Cell(s, 'B', 1), "2024");
  EXPECT_EQ(Cell(s, 'A', 3), "22701");
  // Class 1 before class 4; quarter 1 only from correction 2, the year only under "Год".
  const std::vector<std::string> rows[] = {{"73310001724", "0", "0.5", "0", "0", "0"},
                                           {"40211001624", "3", "5", "0", "0", "100"}};
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(Cell(s, 'A', 4 + r), rows[r][0]) << r;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Cell(s, static_cast<char>('D' + k), 4 + r), rows[r][1 + k]) << r << k;
  }
  EXPECT_EQ(Cell(s, 'A', 6), "");
  EXPECT_EQ(Cell(s, 'A', 7), "22601");
  EXPECT_EQ(Cell(s, 'F', 8), "2");
  EXPECT_EQ(Cell(s, 'A', 9), "");
}

TEST_F(DistrictWaste, StopOrNothingFoundGivesNoWorkbook) {
  StopAfter progress(1);
  uint8_t running = 0;
  WasteDistrictSummary summary;
  {
    GroupJob job(running, progress, "XML: сбор данных", 0, GroupJobFlags::KeepRunningOnly);
    EXPECT_FALSE(CollectWasteDistricts(job, {"005000000001_0001", "005000000002_0001"}, 2024, summary));
  }
  EXPECT_EQ(summary.rows.size(), 1u);
  // No district in the year.
  Run(2022, 0, [&](CGroupWKdlg& w) { Press(&w, IDC_GW_OTHOD_RAION); });
  EXPECT_EQ(g_groupShownBooks, 0);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"});
}

}  // namespace waste_summaries_test
