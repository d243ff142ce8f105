// Two workstations on one reference folder, each from the copy it loaded: the other saves
// its change first, then this one saves an edit of its older copy. A record the other
// deleted is not made again and the refusal is said, a record the other changed is not
// deleted and that is said, a record added here is saved, a key corrected here keeps what
// the other changed in the record, and where a key repeats an edit reaches the record it
// was made on or is refused; a save adds nothing this program did not add.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "refbooks/facility_edits.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"
#include "reports/revenue_plan.h"
#include "reports_fixture.h"

namespace stale_copies_test {

// Runs a table of cases through one test. Each case puts a reference file in place, loads it into
// the global lists, lets OtherProgram change and save that file, then changes the lists loaded
// earlier and saves them too. The result is judged by the text of the saved file, searched for how
// often certain pieces occur, and by the message boxes of the last save. The lists in memory must
// still hold what was loaded when the own change starts, because it looks up records that the
// other side has deleted from the file.
RevenuePlan g_plan;

_SUBJ& Region() { return *OKTMO_SPR.GetSubject(52); }

// The place of the first record that fits in a list.
template <class List, class Fits>
size_t At(List& list, const Fits& fits) {
  for (size_t i = 0; i < list.size(); ++i)
    if (fits(list[i])) return i;
  // ADD_FAILURE does not stop the function, so the case is marked failed and the lookup goes on
  // with place 0.
  ADD_FAILURE() << "no such record";
  return 0;
}

// Iterator arithmetic takes a signed distance; the cast keeps begin() + Place(...) free of a sign
// conversion.
std::ptrdiff_t Place(size_t at) { return static_cast<std::ptrdiff_t>(at); }

size_t Substance(int32_t code) {
  return At(voda_v, [&](const WaterPollutantRef& r) { return r.ind == code; });
}
size_t Landfill(uint16_t number) {
  return At(Region().polyhon_v, [&](const _WSO_REC& r) { return r.i == number; });
}
// Counts down only on records whose code matches, since && skips nth-- for the others. In kPlan,
// District("22607000") gives place 0 and District("22607000", 1) gives place 2.
size_t District(const char* code, int nth = 0) {
  return At(g_plan.districts, [&](const PlanDistrict& d) { return d.M == code && nth-- == 0; });
}

// The landfills of the region after a change, saved as the landfill page saves them.
void SaveLandfills(const std::function<void(_SUBJ& subject)>& change) {
  _SUBJ& s = Region();
  // Must be taken before change runs: kept afterwards, it would equal the changed lists and the
  // save could not tell what was edited here.
  const FacilityLists before = KeepFacilities(s);
  change(s);
  SaveSubjectFacilities(s, before);
}

void SavePlan() {
  // Erasing from the vector or assigning M does not touch this flag, so it is set by hand before
  // the save. Save is expected to return true even in the cases where a record is refused; there
  // the message alone tells it.
  g_plan.changed = true;
  EXPECT_TRUE(g_plan.Save());
}

// Codes 2 and 12 stand side by side; the searched text ind="2" has its opening quote, so it is not
// found inside ind="12".
const char kVoda[] = "<SPRAV><TAB NAME=\"voda\"><E ind=\"1\" name=\"А\" /><E ind=\"2\" name=\"Б\" />"
                     "<E ind=\"12\" name=\"В\" /></TAB></SPRAV>";
// The two records of 22607000 differ only in their amounts, 400 and 100, which shows in the saved
// file which of them an edit reached.
const char kPlan[] = "<REP143 PR_PLAN=\"0\"><OKTMO M=\"22607000\"><YEAR Y=\"2024\" YA=\"400\" /></OKTMO>"
                     "<OKTMO M=\"22637000\" /><OKTMO M=\"22607000\"><YEAR Y=\"2024\" YA=\"100\" /></OKTMO></REP143>";

// A catalogue of rows without a code, which its page sorts by code before it saves.
std::string Uncoded() {
  std::string text = "<SPRAV><TAB NAME=\"fkko\">";
  // Without a code all 17 rows have the same sort key, so only the number in the name tells one
  // row from another.
  for (int i = 1; i <= 17; ++i) text += "<E N=\"Без кода " + std::to_string(i) + "\" />";
  return text + "</TAB><TAB NAME=\"othod_p\"><E ind=\"1\" name=\"I\" /></TAB></SPRAV>";
}

// The steps are plain function pointers, to which only lambdas without captures convert. A case
// therefore reaches its records through the global lists and the helpers above, never through
// locals of the test.
struct StaleCopyCase {
  const char* name;
  const char* file;  // in the reference folder: its text, or a fixture of that path
  std::string text;
  const char* fixture;
  void (*load)();
  void (*other)();  // the other workstation's change and save; none for this one alone
  void (*own)();    // this workstation's change of the copy it loaded, and its save
  std::vector<std::pair<std::string, int>> times;  // how often the file then holds each text
  std::string said;                                // the message of the refusal, up to its path
};

void LoadRegion() { ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(52)); }
void LoadPlan() { g_plan.Load(); }

const StaleCopyCase kCases[] = {
    {"a substance deleted there, renamed here", "voda.xml", kVoda, nullptr, LoadVoda,
     [] {
       voda_v.erase(voda_v.begin() + Place(Substance(2)));
       SaveVoda();
     },
     [] {
       // Two edits in one save: the one of the deleted record is refused, while the other must
       // still be written. The refusal quotes the record as it stands in this copy, with the new
       // name.
       voda_v[Substance(2)].name = "Изменено здесь";
       voda_v[Substance(1)].name = "Своя правка";
       EXPECT_TRUE(SaveVoda());
     },
     {{"ind=\"2\"", 0}, {"Изменено здесь", 0}, {"<E ind=\"1\" name=\"Своя правка\"", 1}},
     "Запись удалена на другом рабочем месте: ind=\"2\" name=\"Изменено здесь\""},
    {"a substance renamed there, its code corrected here", "voda.xml", kVoda, nullptr, LoadVoda,
     [] {
       voda_v[Substance(12)].name = "Переименовано там";
       SaveVoda();
     },
     [] {
       // The file still has the record under 12, so the save has to find it by the old code and
       // write only the code. The name in this copy is the older "В" and must not go back over the
       // other's.
       voda_v[Substance(12)].ind = 13;
       EXPECT_TRUE(SaveVoda());
     },
     {{"<E ind=\"13\" name=\"Переименовано там\"", 1}, {"ind=\"12\"", 0}},
     ""},
    {"a substance renamed there, deleted here", "voda.xml", kVoda, nullptr, LoadVoda,
     [] {
       voda_v[Substance(2)].name = "Переименовано там";
       SaveVoda();
     },
     [] {
       // This copy deletes the record as "Б", but the file now has another name in it, so it
       // stays. The message quotes the name from the file, not the one deleted here.
       voda_v.erase(voda_v.begin() + Place(Substance(2)));
       EXPECT_TRUE(SaveVoda());
     },
     {{"<E ind=\"2\" name=\"Переименовано там\"", 1}},
     "Запись изменена на другом рабочем месте и не удалена: ind=\"2\" name=\"Переименовано там\""},
    {"a substance deleted there, deleted here with one added in its place", "voda.xml", kVoda, nullptr, LoadVoda,
     [] {
       voda_v.erase(voda_v.begin() + Place(Substance(12)));
       SaveVoda();
     },
     [] {
       // Both sides deleted the same record, which is no conflict and gives no message.
       voda_v.erase(voda_v.begin() + Place(Substance(12)));
       WaterPollutantRef added;
       added.ind = 50;
       added.name = "Новое";
       // Lands at place 2, where code 12 stood when the list was loaded; it must be saved as a new
       // record and not be taken for an edit of the deleted one.
       voda_v.push_back(added);
       EXPECT_TRUE(SaveVoda());
       // The second save has nothing new to write: code 50 must still be in the file once, and no
       // message may appear.
       EXPECT_TRUE(SaveVoda());
     },
     {{"<E ind=\"50\" name=\"Новое\"", 1}, {"ind=\"12\"", 0}},
     ""},
    {"a landfill renamed there, deleted here", "p52.xml", "", "regional/p52.xml", LoadRegion,
     [] { SaveLandfills([](_SUBJ& s) { s.polyhon_v[Landfill(55)].n = "Переименован там"; }); },
     [] {
       SaveLandfills([](_SUBJ& s) { s.polyhon_v.erase(s.polyhon_v.begin() + Place(Landfill(55))); });
     },
     {{"i=\"55\"", 1}, {"Переименован там", 1}},
     "Запись изменена на другом рабочем месте и не удалена: i=\"55\" n=\"Переименован там\""},
    {"a landfill deleted there, renamed here", "p52.xml", "", "regional/p52.xml", LoadRegion,
     [] {
       SaveLandfills([](_SUBJ& s) { s.polyhon_v.erase(s.polyhon_v.begin() + Place(Landfill(55))); });
     },
     [] { SaveLandfills([](_SUBJ& s) { s.polyhon_v[Landfill(55)].n = "Изменен здесь"; }); },
     {{"i=\"55\"", 0}, {"Изменен здесь", 0}, {"i=\"323\"", 1}},
     "Запись удалена на другом рабочем месте: i=\"55\" n=\"Изменен здесь\""},
    {"a receiver renamed there, its INN corrected here", "t52.xml", "", "regional/t52.xml", LoadRegion,
     [] { SaveLandfills([](_SUBJ& s) { s.torg_v[0].n = "Переименован там"; }); },
     [] { SaveLandfills([](_SUBJ& s) { s.torg_v[0].inn = "5243000001"; }); },
     {{"inn=\"5243000001\" o=\"22203501000\" M=\"22603101001\" n=\"Переименован там\"", 1}, {"inn=\"1234567890\"", 0}},
     ""},
    {"the first of two landfills of one number deleted there, edited here", "p52.xml", "", "regional/p52.xml",
     LoadRegion,
     [] {
       // Landfill finds the first record of number 44, and here as in the own change that is the
       // same one. The file keeps one record of that number, and the address must not slip into
       // it, so the edit is refused.
       SaveLandfills([](_SUBJ& s) { s.polyhon_v.erase(s.polyhon_v.begin() + Place(Landfill(44))); });
     },
     [] { SaveLandfills([](_SUBJ& s) { s.polyhon_v[Landfill(44)].a = "Адрес здесь"; }); },
     {{"i=\"44\"", 1}, {"Адрес здесь", 0}, {"GRORO=\"52-00003", 1}},
     "Запись изменена или удалена на другом рабочем месте: i=\"44\" n=\"Полигон Богородск старый\""},
    {"the first of two wastes of one code deleted there, the second renamed here", "fcco2017.xml", "",
     "refbooks/sprav/fcco2017.xml", LoadFkko,
     [] {
       FKKO_SPR.fkko2017_v.erase(FKKO_SPR.fkko2017_v.begin() + 3);
       SaveFkko();
     },
     [] {
       // This copy still has both rows, at places 3 and 4, while in the file the second has moved
       // up to place 3. The rename must follow the row, not its place.
       FKKO_SPR.fkko2017_v[4].N = "Изменено здесь";
       EXPECT_TRUE(SaveFkko());
     },
     {{"73310001724", 1}, {"Изменено здесь", 1}, {"повтор кода", 0}},
     ""},
    {"wastes without a code, one marked and all sorted here", "fcco2017.xml", Uncoded(), nullptr, LoadFkko, nullptr,
     [] {
       // Place 5 is the row "Без кода 6", as the names count from 1. It is marked before the sort,
       // which may move it; the file must then have TKO on that row alone and still 17 rows.
       FKKO_SPR.fkko2017_v[5].TKO = 1;
       SortFkkoByCode();
       EXPECT_TRUE(SaveFkko());
     },
     {{"Без кода", 17}, {"<E N=\"Без кода 6\" TKO=\"1\"", 1}, {"TKO=", 1}},
     ""},
    {"a district deleted there, its plan set here", "rep_143_data.xml", kPlan, nullptr, LoadPlan,
     [] {
       g_plan.districts.erase(g_plan.districts.begin() + Place(District("22637000")));
       SavePlan();
     },
     [] {
       g_plan.districts[District("22637000")].SetYearPlan(2024, 1000);
       // The first record of this code goes from 400 to 800; the second must keep its 100. The
       // refused edit of the other district must not hold this one back.
       g_plan.districts[District("22607000")].SetYearPlan(2024, 800);
       SavePlan();
     },
     {{"22637000", 0}, {"YA=\"1000\"", 0}, {"YA=\"800\"", 1}, {"YA=\"100\"", 1}},
     "Запись удалена на другом рабочем месте: 22637000"},
    {"a district's plan set there, its code corrected here", "rep_143_data.xml", kPlan, nullptr, LoadPlan,
     [] {
       g_plan.districts[District("22637000")].SetYearPlan(2024, 500);
       SavePlan();
     },
     [] {
       // The plan of 500 was set in the file under the old code; it has to move along to the new
       // one although this copy knows nothing of it.
       g_plan.districts[District("22637000")].M = "22639000";
       SavePlan();
     },
     {{"<OKTMO M=\"22639000\"><YEAR Y=\"2024\" YA=\"500\"", 1}, {"22637000", 0}},
     ""},
    {"a district's plan set there, the district deleted here", "rep_143_data.xml", kPlan, nullptr, LoadPlan,
     [] {
       g_plan.districts[District("22637000")].SetYearPlan(2024, 500);
       SavePlan();
     },
     [] {
       g_plan.districts.erase(g_plan.districts.begin() + Place(District("22637000")));
       SavePlan();
     },
     {{"<OKTMO M=\"22637000\"><YEAR Y=\"2024\" YA=\"500\"", 1}},
     "Запись изменена на другом рабочем месте и не удалена: 22637000"},
    {"a district's plans set there, the district deleted and added again here", "rep_143_data.xml", kPlan, nullptr,
     LoadPlan,
     [] {
       g_plan.districts[District("22637000")].SetYearPlan(2023, 300);
       g_plan.districts[District("22637000")].SetYearPlan(2024, 500);
       SavePlan();
     },
     [] {
       g_plan.districts.erase(g_plan.districts.begin() + Place(District("22637000")));
       // The new record stands at the end of the list, not at the old place. As the deletion is
       // refused, it is merged into the kept one: 2023 stays at 300 and 2024 becomes 900 in place
       // of 500.
       g_plan.districts.emplace_back().M = "22637000";
       g_plan.districts.back().SetYearPlan(2024, 900);
       SavePlan();
     },
     {{"22637000", 1}, {"<YEAR Y=\"2023\" YA=\"300\"", 1}, {"<YEAR Y=\"2024\" YA=\"900\"", 1}, {"YA=\"500\"", 0}},
     "Запись изменена на другом рабочем месте и не удалена, добавленная запись с тем же кодом внесена в нее: 22637000"},
    {"the first of two districts of one code deleted there, the second's plan set here", "rep_143_data.xml", kPlan,
     nullptr, LoadPlan,
     [] {
       g_plan.districts.erase(g_plan.districts.begin() + Place(District("22607000")));
       SavePlan();
     },
     [] {
       // Index 1 is needed because both records are still in this copy. The 100 it has here
       // becomes 700 in the one record left in the file, and the deleted 400 does not come back.
       g_plan.districts[District("22607000", 1)].SetYearPlan(2024, 700);
       SavePlan();
     },
     {{"22607000", 1}, {"YA=\"700\"", 1}, {"YA=\"400\"", 0}, {"YA=\"100\"", 0}},
     ""},
};

int Times(const std::string& text, const std::string& part) {
  int times = 0;
  // Goes on one character after each find, so overlapping finds count too: "aa" occurs twice in
  // "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++times;
  return times;
}

class StaleCopiesTest : public ReportsTest {};

TEST_F(StaleCopiesTest, ASaveFromAnOlderCopyLosesAndBringsBackNothing) {
  for (const StaleCopyCase& c : kCases) {
    const CString path = _sprav_patch + c.file;
    if (c.fixture) {
      ASSERT_TRUE(CopyFileTo(FixturePath(c.fixture).c_str(), path, false));
    } else {
      ASSERT_TRUE(WriteWholeFile(path, c.text));
    }
    // All cases share one test and these globals, so records of the case before would otherwise be
    // there when the next one loads.
    voda_v.clear();
    FKKO_SPR = FkkoCatalog();
    OKTMO_SPR.clear();
    g_plan = RevenuePlan();
    c.load();
    if (c.other) {
      OtherProgram other([&c](int round) {
        // The change is made in the first round alone; later rounds only sleep, so the file is not
        // saved again while this side works.
        if (round == 0) c.other();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      });
      ASSERT_TRUE(other.WaitForRounds(1)) << c.name;
    }
    // Drops what loading may have shown; the comparison below is for the messages of the own save
    // alone.
    boxes.texts.clear();
    c.own();
    const std::string saved = FileText(path);
    for (const auto& [part, times] : c.times)
      EXPECT_EQ(Times(saved, part), times) << c.name << ": " << part << "\n" << saved;
    std::vector<std::string> said;
    // The path depends on the folder of the test run, so it is added here and not written in the
    // table. The whole list is compared, so a second message fails the case as well.
    if (!c.said.empty()) said.push_back(c.said + "\n\n" + ShownPath(path).str());
    EXPECT_EQ(boxes.texts, said) << c.name;
  }
}

}  // namespace stale_copies_test
