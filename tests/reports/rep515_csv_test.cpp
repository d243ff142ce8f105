// Report 515: the permits and the largest rows of each site as two CSV files of the
// report folder, every site in the first, the leading sites in the second.

#include <unistd.h>

#include <algorithm>

#include "common/global_state.h"
#include "reports/summaries/rep515_csv.h"
#include "reports/summary_frame.h"
#include "summaries_fixture.h"

namespace {

// The calculation's part in the report, fixed: names from the rows' own texts, the
// permitted share of air and water 3/4 of M (1/2 and 1/4), of each waste 3/4 of the
// generated mass placed within the limit and 1/4 above it; the stationary payment is
// 1 a tonne.
void FixedRecalc(const EnterpriseData&, PeriodData& period) {
  // The permitted part printed after the total is mass_norm plus mass_temp, so a row of 1000 t
  // gets 500 and 250 and shows as "1000 / 750".
  for (StationaryEmissionRow& r : period.ST.rows) {
    r.ref_name = r.NAMEI;
    r.mass_norm = 0.5 * r.M;
    r.mass_temp = 0.25 * r.M;
    // SL is added to, not set, so it ends as the sum over the period's rows. The declaration test
    // relies on this: one row of 1000 makes a payment of 1000 to hold against SI.
    period.ST.SL += r.M;
  }
  for (MobileSourceRow& r : period.PRB.rows) {
    // The name is built from the code alone, so code 11 gives "Топливо 11" and a test can tell
    // from the printed text which row took which place.
    r.fuel_name.Format("Топливо %d", r.C);
    r.fuel_unit = "т";
  }
  // Both discharge blocks get the same shares. The list holds pointers so that the rows of the
  // period itself are changed, not copies.
  for (DischargeBlock* block : {&period.VD, &period.LV})
    for (DischargeRow& r : block->rows) {
      r.ref_name = r.NAMEV;
      r.mass_norm = 0.5 * r.M;
      r.mass_temp = 0.25 * r.M;
    }
  // The three parts add up to the generated mass: OS 8 gives 4, 2 and 2, of which 6 are within the
  // limit.
  for (WasteRow& r : period.OT.rows) {
    r.fkko_name = r.SN;
    r.mass_lim1 = 0.5 * r.OS;
    r.mass_lim2 = 0.25 * r.OS;
    r.mass_over = 0.25 * r.OS;
  }
}

// After the two zeros stands a ten-digit ИНН whose last digit is a check digit, so a new key can't
// be made up freely. Here the first nine digits, weighted 2, 4, 10, 3, 5, 9, 4, 6, 8, sum to 93,
// and 93 mod 11 is 5. The tests use the same key ending in 6 as the invalid one.
constexpr char kFirst[] = "005249000015";
constexpr char kSecond[] = "005249000022";
constexpr char kThird[] = "005249000030";

// Fixes what would change a report from run to run: the sites, the recalculation and the clock. A
// test adds its sites, then either calls Collect and reads the file named by count_text, or calls
// Run and reads the finished pair from the report folder.
class Rep515Test : public SummaryReportsTest {
 protected:
  Rep515Test() {
    DropFixtureSites();
    SetReportRecalc(&FixedRecalc);
    // The moment goes into the file names, as 20240517_90507: the hour has no leading zero.
    // FirstName and SecondName must change together with it.
    SetReportDay(CTime(2024, 5, 17, 9, 5, 7));
  }
  // The hook is set outside the fixture object and would outlast it, so it is cleared for the
  // tests that follow.
  ~Rep515Test() override { SetReportRecalc(nullptr); }

  static _REP_FILTER Request(uint16_t year, uint16_t kv, uint16_t year2, uint16_t kv2) {
    _REP_FILTER request = Range(515, year, kv, year2, kv2);
    request.title = "с 2019/1 по 2019/2";
    return request;
  }
  // The closing slash is added here so that callers can append a file name directly.
  static std::string ReportFolder() { return NativePath(_base_patch + "Xml_rep\\") + "/"; }
  static std::string FirstName() { return "_rep515_1_20240517_90507_0000.csv"; }
  static std::string SecondName() { return "_rep515_2_20240517_90507_0000.csv"; }
  static std::string First() { return ReadBytes(ReportFolder() + FirstName()); }
  static std::string Second() { return ReadBytes(ReportFolder() + SecondName()); }
  // The data lines of a file, without the heading, each without its line end.
  static std::vector<std::string> DataLines(const std::string& file) {
    std::vector<std::string> lines;
    // "from" stands on the line end before the next line, so the heading is skipped by starting at
    // the first one. For "h\r\na\r\n" it goes from 1 to 4, giving "a", and stops as nothing
    // follows. A text with no line end gives no lines.
    size_t from = file.find("\r\n");
    while (from != std::string::npos && from + 2 < file.size()) {
      const size_t end = file.find("\r\n", from + 2);
      lines.push_back(file.substr(from + 2, end - from - 2));
      from = end;
    }
    return lines;
  }
  // The nine fields of a line, unquoted.
  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    // "at" stands on a field's opening quote. In "a";"b" the separator is found at 2, giving a,
    // and the next field opens at 4; the last one ends before the line's closing quote. Quotes
    // doubled inside a field stay doubled.
    for (size_t at = 0; at < line.size();) {
      const size_t end = line.find("\";\"", at);
      fields.push_back(line.substr(at + 1, (end == std::string::npos ? line.size() - 1 : end) - at - 1));
      at = end == std::string::npos ? line.size() : end + 2;
    }
    return fields;
  }
  static std::string Heading() {
    // The heading is taken from the golden file with its line end, so it can be compared with a
    // whole report file that has no data lines.
    const std::string golden = ReadBytes(FixturePath("report515/all_sites.csv"));
    return golden.substr(0, golden.find("\r\n") + 2);
  }
  CReportBuilder Run(const _REP_FILTER& request) {
    CReportBuilder b = Collect(request);
    b.Make_Rep();
    return b;
  }
  // The param text goes in front of the ST block, inside the period. The mass is written with six
  // decimals, 1 as 1.000000, so expected texts must follow the report's own number format, not
  // this one.
  static std::string Stationary(int year, int quarter, double mass, const char* param = "") {
    return "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) + "\">" + param +
           "<ST><E C=\"301\" NAMEI=\"Азота диоксид\" M=\"" + std::to_string(mass) + "\"/></ST></OTP>";
  }
};

TEST_F(Rep515Test, ThreeSitesGiveTheGoldenPair) {
  AddSite(kFirst, 1, "N=\"ООО &quot;Альфа&quot;\" A=\"г. Дзержинск, ул. Лесная, 5\" M=\"22721000001\"",
          "<OTP Y=\"2019\" K=\"1\">"
          "<ST R=\"1\" RN=\"12-В\" RS=\"01.01.2019\" RE=\"31.12.2023\"><E C=\"301\" NAMEI=\"Азота диоксид\" M=\"4\"/>"
          "<E C=\"337\" NAMEI=\"Вещество &quot;Б&quot;\" M=\"2\"/></ST>"
          "<PR><E C=\"1\" M=\"10\"/></PR>"
          "<VD R=\"1\" RS=\"01.02.2019\" RE=\"31.12.2024\"><E NV=\"1\" C=\"5\" NAMEV=\"Взвешенные вещества\" M=\"1\"/></VD>"
          "<LV><E NV=\"2\" C=\"5\" NAMEV=\"Взвешенные вещества\" M=\"1.5\"/></LV>"
          "<OT R=\"1\" RN=\"77\" RS=\"01.01.2019\" RE=\"31.12.2019\">"
          "<E F=\"73310001724\" SN=\"Мусор от офисных помещений\" OS=\"8\"/></OT></OTP>"
          "<OTP Y=\"2019\" K=\"2\"><ST R=\"1\" RN=\"13-В\" RS=\"01.04.2019\" RE=\"31.03.2026\">"
          "<E C=\"301\" NAMEI=\"Азота диоксид\" M=\"2\"/></ST></OTP>"
          // Outside the range.
          "<OTP Y=\"2019\" K=\"3\"><ST><E C=\"301\" NAMEI=\"Азота диоксид\" M=\"100\"/></ST></OTP>");
  // The name begins like a spreadsheet formula and the address holds a percent sign; both must
  // come out as the golden files have them.
  AddSite(kFirst, 2, "N=\"=SUM(1)\" A=\"ул. Заводская, 100%\" M=\"22721000106\"",
          "<OTP Y=\"2019\" K=\"1\"><ST><E C=\"301\" NAMEI=\"Азота диоксид\" M=\"9\"/></ST>"
          "<LV R=\"1\" RN=\"Л-1\" RS=\"01.03.2018\" RE=\"01.03.2025\"><E NV=\"1\" C=\"7\" NAMEV=\"Нефтепродукты\" "
          "M=\"0.2\"/></LV><OT><E F=\"91920402604\" SN=\"Обтирочный материал\" OS=\"0.4\"/></OT></OTP>");
  // A site whose only period is empty: its key still counts.
  AddSite(kSecond, 1, "N=\"Пустой объект\"", "<OTP Y=\"2019\" K=\"1\"/>");

  CReportBuilder b = Run(Request(2019, 1, 2019, 2));
  EXPECT_EQ(First(), ReadBytes(FixturePath("report515/all_sites.csv")));
  EXPECT_EQ(Second(), ReadBytes(FixturePath("report515/leading_sites.csv")));
  // Keys are counted, not sites: three sites under two keys give 2.
  EXPECT_EQ(b.counters[0], 2);
  const CString folder = _base_patch + "Xml_rep\\";
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Выгрузка отчетов завершена. Файлы сохранены в Папке отчетов: \n" +
                                (folder + FirstName().c_str()).str() + "\n" + (folder + SecondName().c_str()).str());
}

TEST_F(Rep515Test, EachValidKeyOnceFromTheListElseFromTheRegister) {
  // Four sites under three keys: the first key gets a second site below, so the counts of keys and
  // of lines differ in both cases.
  for (const char* key : {kFirst, kSecond, kThird}) AddSite(key, 1, "N=\"Объект\"", Stationary(2019, 1, 1));
  AddSite(kFirst, 2, "N=\"Второй\"", Stationary(2019, 1, 1));
  struct Case {
    std::vector<CString> list;
    int keys;
    size_t lines;
  };
  const Case cases[] = {
      // A key twice, a wrong check digit and a path-like text: one key.
      {{kFirst, "005249000016", kFirst, "..\\005249000022"}, 1, 2},
      // Every register key once, however many sites it has.
      {{}, 3, 4},
  };
  for (const Case& c : cases) {
    _REP_FILTER request = Request(2019, 1, 2019, 1);
    request.list_v = c.list;
    // Only the collecting step runs, so the lines are read from its own file, and both files it
    // names are deleted before the next case.
    CReportBuilder b = Collect(request);
    EXPECT_EQ(b.counters[0], c.keys);
    EXPECT_EQ(DataLines(ReadBytes(NativePath(b.count_text))).size(), c.lines);
    DeleteFileAt(b.count_text);
    DeleteFileAt(b.filter_text);
  }
}

TEST_F(Rep515Test, WithoutKeysNothingIsMadeAndTheUserIsTold) {
  _REP_FILTER request = Request(2019, 1, 2019, 1);
  request.list_v = {"005249000016"};
  CReportBuilder b = Run(request);
  // Even the report folder must not appear, so the keys have to be checked before anything is
  // created.
  EXPECT_FALSE(DirectoryExists(_base_patch + "Xml_rep\\"));
  EXPECT_TRUE(b.count_text.IsEmpty());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Нет предприятий с верным ИНН: файлы отчетов не созданы."});
}

TEST_F(Rep515Test, ARefusedRangeWritesTheHeadingsOnly) {
  AddSite(kFirst, 1, "N=\"Объект\"", Stationary(2019, 1, 1));
  // The range starts in quarter 3 and ends in quarter 1 of the same year. Unlike a request without
  // keys, it still produces both files.
  Run(Request(2019, 3, 2019, 1));
  EXPECT_EQ(First(), Heading());
  EXPECT_EQ(Second(), Heading());
}

TEST_F(Rep515Test, TheKthLargestRowsOfEachSectionShareALine) {
  std::string body = "<OTP Y=\"2019\" K=\"1\"><ST R=\"1\" RN=\"\" RS=\"01.01.2019\" RE=\"31.12.2019\">";
  // Masses rise with the code here and in the loops below, so the rows arrive smallest first and
  // the expected falling order can't come from the input order.
  for (int c = 1; c <= 3; ++c)
    body += "<E C=\"" + std::to_string(c) + "\" NAMEI=\"В" + std::to_string(c) + "\" M=\"" + std::to_string(c) + "\"/>";
  body += "</ST><PR>";
  for (int c = 1; c <= 11; ++c) body += "<E C=\"" + std::to_string(c) + "\" M=\"" + std::to_string(c) + "\"/>";
  body += "</PR><VD R=\"1\" RN=\"В-2\" RS=\"01.01.2019\" RE=\"31.12.2019\"><E C=\"1\" NAMEV=\"С1\" M=\"1\"/>"
          "<E C=\"2\" NAMEV=\"С2\" M=\"2\"/></VD></OTP>";
  AddSite(kFirst, 1, "N=\"Объект\"", body);
  Run(Request(2019, 1, 2019, 1));
  const std::vector<std::string> lines = DataLines(First());
  // The longest section has eleven fuels, but a site gets at most ten lines, so the smallest fuel
  // is dropped: the last line, k = 9, shows fuel 2.
  ASSERT_EQ(lines.size(), 10u);
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::vector<std::string> f = Fields(lines[k]);
    ASSERT_EQ(f.size(), 9u);
    // An air permit without a number leaves its place empty.
    EXPECT_EQ(f[1], k < 3 ? "№  с 01.01.2019 по 31.12.2019" : "-") << k;
    // Meaningful only for k below 3; past that the unsigned difference wraps, and the check below
    // uses "-" instead.
    const std::string air = std::to_string(3 - k);
    EXPECT_EQ(f[2].substr(0, f[2].find(':')), k < 3 ? "В" + air : "-") << k;
    EXPECT_EQ(f[3], "Топливо " + std::to_string(11 - k) + ": " + std::to_string(11 - k) + " т") << k;
    EXPECT_EQ(f[4], "-");
    EXPECT_EQ(f[5], k < 2 ? "№ В-2 с 01.01.2019 по 31.12.2019" : "-") << k;
    EXPECT_EQ(f[6].substr(0, 2), k < 2 ? "С" + std::to_string(2 - k) : "-") << k;
    EXPECT_EQ(f[7], "-");
    EXPECT_EQ(f[8], "-");
  }
}

TEST_F(Rep515Test, TheSecondFileHoldsTheLeadersByEachTotal) {
  // Twelve sites by air, the smallest of them first; a thirteenth leads by waste alone.
  for (int k = 1; k <= 12; ++k) AddSite(kFirst, k, "N=\"Объект\"", Stationary(2019, 1, k));
  AddSite(kFirst, 13, "N=\"Объект\"",
          "<OTP Y=\"2019\" K=\"1\"><OT><E F=\"73310001724\" SN=\"Мусор\" OS=\"1\"/></OT></OTP>");
  Run(Request(2019, 1, 2019, 1));
  EXPECT_EQ(DataLines(First()).size(), 13u);
  std::vector<int> sites;
  for (const std::string& line : DataLines(Second())) {
    const std::string first = Fields(line)[0];
    // The site number follows the bracket in the first field, and stoi stops at the first
    // character that is not a digit.
    sites.push_back(std::stoi(first.substr(first.find('[') + 1)));
  }
  // The ten largest by air in their order; the rankings by fuel and discharge, all 0,
  // and by waste take the others in no fixed order.
  ASSERT_EQ(sites.size(), 13u);
  // Sites 1 and 2 are below the first ten by air and 13 has no air at all, so these three can only
  // come in through the other rankings. A site picked by several rankings is listed once, hence 13
  // lines.
  EXPECT_EQ(std::vector<int>(sites.begin(), sites.begin() + 10), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
  std::sort(sites.begin() + 10, sites.end());
  EXPECT_EQ(std::vector<int>(sites.begin() + 10, sites.end()), (std::vector<int>{1, 2, 13}));
}

TEST_F(Rep515Test, WithoutErrorsAPeriodFarOffItsDeclarationIsLeftOut) {
  // The stationary payment is 1000; declared 300.5 or exactly 300.0 more.
  AddSite(kFirst, 1, "N=\"Объект\"",
          Stationary(2019, 1, 1000, "<PARAM SI=\"1300.5\"/>") + Stationary(2019, 2, 1000, "<PARAM SI=\"1300\"/>"));
  // With the flag off both quarters add up to 2000. With it on, a gap of 300.5 drops the first
  // quarter while exactly 300 is still accepted, leaving 1000.
  for (uint16_t flag : {0, 1}) {
    _REP_FILTER request = Request(2019, 1, 2019, 2);
    request.no_errors = flag;
    CReportBuilder b = Collect(request);
    const std::vector<std::string> lines = DataLines(ReadBytes(NativePath(b.count_text)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Fields(lines[0])[2], flag ? "Азота диоксид: 1000 / 750" : "Азота диоксид: 2000 / 1500");
    DeleteFileAt(b.count_text);
    DeleteFileAt(b.filter_text);
  }
}

// The same report made again at the same moment (by another workstation, or by a link
// or a folder in the way) takes the next free names and replaces nothing; a file that
// cannot be made at all is named.
TEST_F(Rep515Test, TakenNamesGiveTheNextAndAFileThatCannotBeMadeIsNamed) {
  AddSite(kFirst, 1, "N=\"Объект\"", Stationary(2019, 1, 1));
  // Normally the report makes this folder; here it is needed earlier, for the file the link will
  // point to.
  CreateFolderTree(_base_patch + "Xml_rep\\");
  const std::string outside = ReportFolder() + "outside.txt";
  WriteBytes(outside, "kept");
  const CString folder = _base_patch + "Xml_rep\\";
  const auto path = [&](const std::string& name) { return (folder + name.c_str()).str(); };
  const std::string first2 = "_rep515_1_20240517_90507_0000_2.csv", second2 = "_rep515_2_20240517_90507_0000_2.csv";
  Run(Request(2019, 1, 2019, 1));
  const std::string first = First(), second = Second();
  // Only the first file's second name is taken, so that file must move on to _3 while the second
  // file still gets _2: each finds its free name on its own.
  ASSERT_EQ(symlink(outside.c_str(), (ReportFolder() + first2).c_str()), 0);
  Run(Request(2019, 1, 2019, 1));
  EXPECT_EQ(First(), first);
  EXPECT_EQ(Second(), second);
  // Had the report written through the link, this text would have been replaced.
  EXPECT_EQ(ReadBytes(outside), "kept");
  EXPECT_EQ(ReadBytes(ReportFolder() + "_rep515_1_20240517_90507_0000_3.csv"), first);
  EXPECT_EQ(ReadBytes(ReportFolder() + second2), second);
  EXPECT_EQ(boxes.texts.back(), "Выгрузка отчетов завершена. Файлы сохранены в Папке отчетов: \n" +
                                    path("_rep515_1_20240517_90507_0000_3.csv") + "\n" + path(second2));

  // The check below compares the whole list of boxes, so those of the earlier runs must go.
  boxes.texts.clear();
  {
    // Half the size of the first file lets its writing begin but not finish. The inner block ends
    // the limit before the checks.
    FileSizeLimit full(first.size() / 2);
    Run(Request(2019, 1, 2019, 1));
  }
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Не удалось создать файл отчета:\n" +
                                                  path("_rep515_1_20240517_90507_0000_4.csv") +
                                                  "\n\nФайлы отчетов не созданы."});
  // The name tried is _4, as the plain name, _2 and _3 are taken; the part already written must
  // not stay behind under it.
  EXPECT_FALSE(FileExists(folder + "_rep515_1_20240517_90507_0000_4.csv"));
}

}  // namespace
