// The site walks that calculate on the walk's threads (500 to 504, 510 to 514, 526, 536,
// 537) give exactly the rows, sums and texts of a walk on one thread, over a base of
// many enterprises whose sites carry every section, landfills of the region, old and new
// waste codes, and an O left for the main thread to translate.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/enterprise_file.h"
#include "sample_periods.h"
#include "summaries_fixture.h"

namespace {

constexpr int kEnterprises = 40;

class ThreadedWalkReports : public SummaryReportsTest {
 protected:
  ThreadedWalkReports() {
    DropFixtureSites();
    for (int i = 0; i < kEnterprises; ++i) {
      char key[16];
      std::snprintf(key, sizeof key, "0052%08d", i);
      C_org& payer = AddPayer(key, "Завод");
      Pay(payer, kStationary, kSettlement, 100.0 + i, Midnight(2019, 5, 1 + i % 28));
      for (int number = 1; number <= 1 + i % 3; ++number) SaveSite(key, number, i);
    }
  }

  // Every fourth enterprise's sites leave their municipality to their O.
  static void SaveSite(const char* key, int number, int i) {
    EnterpriseFile file;
    file.OBJ.INN = key;
    file.OBJ.___I = number;
    file.OBJ.YN.Format("Завод %d", i);
    file.OBJ.N.Format("Площадка %d", number);
    file.OBJ.K = "526001001";
    file.OBJ.S = 52;
    file.OBJ.M = i % 4 ? "22701000001" : "";
    file.OBJ.O = i % 4 ? "" : "22401000000";
    AddSamplePeriods(file.OBJ, i + number);
    file.path = _base_patch + file.EnterpriseFileName();
    ASSERT_TRUE(file.SaveEnterpriseFile()) << file.path.GetString();
    Register(key, number);
  }

  // All that a collection leaves for its writer, as text.
  static std::string Collected(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    std::string text = b.title.str() + "|" + b.filter_text.str() + "|" + b.count_text.str() + "\n";
    char number[40];
    for (double amount : b.amounts) {
      std::snprintf(number, sizeof number, "%.17g ", amount);
      text += number;
    }
    for (int32_t counter : b.counters) text += std::to_string(counter) + " ";
    for (const ReportRow& row : b.rows) {
      text += "\n";
      for (const CString& cell : row.text) text += cell.str() + "|";
      for (int32_t value : row.num) text += std::to_string(value) + " ";
      for (double amount : row.amount) {
        std::snprintf(number, sizeof number, "%.17g ", amount);
        text += number;
      }
    }
    for (const CString& name : b.unread_files) text += "\nunread " + name.str();
    return text;
  }
};

TEST_F(ThreadedWalkReports, EachReportGivesWhatOneThreadGives) {
  _REP_FILTER span;
  span.post_from = Midnight(2019, 5, 1);
  span.post_to = Midnight(2019, 6, 30);
  const struct {
    int16_t number;
    _REP_FILTER request;
    size_t leastRows;
  } cases[] = {
      {500, Year2019(500), 2},   {501, Year2019(501), 3},  {502, Year2019(502), 2}, {503, Year2019(503), 2},
      {504, Year2019(504), 2},   {510, Year2019(510), 2},  {511, Year2019(511), 40}, {512, Year2019(512), 40},
      {513, Year2019(513), 40},  {514, Year2019(514), 40}, {526, span, 40},         {536, span, 40},
      {537, Year2019(537), 100},
  };
  for (const auto& c : cases) {
    _REP_FILTER request = c.request;
    request.req_no = c.number;
    request.title = "с 2019/1 по 2019/4";
    const std::string threaded = Collected(request);
    std::string single;
    OnOneProcessor([&] { single = Collected(request); });
    EXPECT_EQ(threaded, single) << c.number;
    EXPECT_GE(static_cast<size_t>(std::count(threaded.begin(), threaded.end(), '\n')), c.leastRows) << c.number;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
