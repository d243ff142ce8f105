// The rules of the periods page without windows: the proposed year and quarter, the new
// period, the lock rule, the row cells and captions, and the edits of a PARAM copy.

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sys/file_system.h"
#include "platform/win/win_types.h"

#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"
#include "test_support.h"
#include "workspace/new_period.h"
#include "workspace/period_cells.h"
#include "workspace/period_lock.h"
#include "workspace/period_param_edits.h"

namespace {

// The last month of a quarter proposes that quarter, and the two months before it propose the
// previous one. So 30 June 2021 gives quarter 2, 31 May gives quarter 1, and 15 February goes back
// over the year's end to quarter 4 of 2020.
TEST(PeriodRules, DefaultYearAndQuarter) {
  const struct {
    int y, m, d, year, quarter;
  } cases[] = {{2022, 1, 3, 2021, 4}, {2021, 5, 31, 2021, 1}, {2021, 6, 30, 2021, 2},
               {2021, 12, 1, 2021, 4}, {2021, 2, 15, 2020, 4}, {2021, 9, 1, 2021, 3}};
  for (const auto& c : cases) {
    const YearQuarter got = DefaultYearQuarter(Midnight(c.y, c.m, c.d));
    EXPECT_EQ(got.year, c.year) << c.d << "." << c.m;
    EXPECT_EQ(got.quarter, c.quarter) << c.d << "." << c.m;
  }
  // The list index is the year minus 2000. 2050 is the last entry at 50, and a year past it gives
  // -1 instead of a wrong entry.
  EXPECT_EQ(YearListIndex(2000), 0);
  EXPECT_EQ(YearListIndex(2050), 50);
  EXPECT_EQ(YearListIndex(2051), -1);
}

// The fixture for BuildNewPeriod keeps one site whose period list grows through Add, so a later
// call in a test sees the periods made by the earlier ones.
class NewPeriod : public ::testing::Test {
 protected:
  // The region defaults and the subdivision code are globals. Their values differ from zero so
  // that a field which was not copied into the new period shows up.
  void SetUp() override {
    _KOEF_DEFAULT.Reset();
    _KOEF_DEFAULT.d_ecreg = 7;
    _KOEF_DEFAULT.d_bassein = 3;
    _KOEF_DEFAULT.d_vtown = 1;
    _KOEF_DEFAULT.d_osohr = 1;
    _PODRINFO.cod = 52;
    site.INN = "005200000001";
  }
  // Puts the globals back, or later tests in the same process would start with this region's
  // defaults.
  void TearDown() override {
    _KOEF_DEFAULT.Reset();
    _PODRINFO.cod = 0;
  }
  // Builds the period before the list is touched, so a source pointing into the list is still
  // valid while it is read. The result is a separate copy: sorting may move the stored period, and
  // later edits of the list do not reach the returned one.
  PeriodData Add(int year, int quarter, const PeriodData* source = nullptr) {
    PeriodData made = BuildNewPeriod(site, year, quarter, source, 12, now);
    site.OTP_v.push_back(made);
    site.sort_OTP();
    return made;
  }
  EnterpriseData site;
  // A fixed moment, so the creation date can be compared exactly.
  const CTime now = Midnight(2024, 3, 4);
};

TEST_F(NewPeriod, NumbersOrderAndYearRules) {
  // Three periods of the same year and quarter get the numbers 0, 1 and 2.
  for (int16_t n = 0; n < 3; ++n) {
    const PeriodData made = Add(2014, 4);
    EXPECT_EQ(made.N, n);
    EXPECT_EQ(made.K, 4);
    EXPECT_EQ(made.PR, 182);
    EXPECT_EQ(made.NKK, 0);
  }
  // Quarter 3 is asked for, but a 2016 period comes out as a whole year, K = 5, with other PR and
  // NKK values than 2014 has.
  const PeriodData year2016 = Add(2016, 3);
  EXPECT_EQ(year2016.K, 5);
  EXPECT_EQ(year2016.PR, 1043);
  EXPECT_EQ(year2016.NKK, 1);
  EXPECT_EQ(Add(2020, 1).N5O, 1);
  // Added after 2020 on purpose: the sort in Add has to move it ahead for the order check at the
  // end of the test.
  EXPECT_EQ(Add(2017, 1).N5O, 0);
  // An empty period: the region defaults, the factor, the creator, subdivision and INN.
  EXPECT_EQ(year2016.IE, 7);
  EXPECT_EQ(year2016.IV, 3);
  EXPECT_EQ(year2016.UG, 1);
  EXPECT_EQ(year2016.UO, 1);
  EXPECT_DOUBLE_EQ(year2016.VK, 1.0);
  EXPECT_EQ(year2016.PC, 52);
  EXPECT_EQ(year2016.UID, 12);
  EXPECT_EQ(year2016.DS, now);
  EXPECT_EQ(year2016.inn, site.INN);
  // The list stays ordered: 2017 before 2020.
  EXPECT_EQ(site.OTP_v[site.OTP_v.size() - 2].Y, 2017);
}

// The category is looked up in three steps. An empty list and an enterprise without a category
// give 1, then the enterprise's 3 is taken, and finally the last period's 2 wins over it.
TEST_F(NewPeriod, CategoryFromTheLastPeriodThenTheEnterpriseThenOne) {
  EXPECT_EQ(Add(2015, 1).KT, 1);
  site.OTP_v.clear();
  site.KT = 3;
  EXPECT_EQ(Add(2015, 1).KT, 3);
  site.OTP_v.back().KT = 2;
  PeriodData other;
  other.KT = 4;
  // The source period carries category 4, and the result is still 2: the last period of the list
  // goes before the copied one.
  EXPECT_EQ(Add(2015, 2, &other).KT, 2);
}

// A copy takes the note, the factor and IE, but not the lock, the errors, the accruals or the
// advance payment modes. Those are filled in the source so that a leftover would be seen.
TEST_F(NewPeriod, CopyOfALockedPeriod) {
  PeriodData source;
  source.Y = 2015;
  source.K = 2;
  source._B = 1;
  source._UID = 15;
  source.VK = 0.5;
  source.IE = 2;
  source.PARAM.N = "примечание";
  source.PARAM.add_ERR(0, "ошибка", 15, CTime(0), false);
  source.PARAM.OP.resize(2);
  source.PARAM.HVA = 1;
  source.PARAM.AST = 3;
  source.PRB.S = 10;
  source.PRB.rows.resize(2);
  source.LV.SS = 5;
  site.OTP_v.push_back(source);
  for (const int year : {2016, 2015}) {
    // The source pointer leads into the site's own list. That holds because the loop does not add
    // the copies to it.
    const PeriodData copy = BuildNewPeriod(site, year, 3, &site.OTP_v[0], 12, now);
    EXPECT_EQ(copy._B, 0) << year;
    EXPECT_EQ(copy._UID, 0) << year;
    EXPECT_EQ(copy.PARAM.N, "примечание") << year;
    EXPECT_TRUE(copy.PARAM.ERR.empty()) << year;
    EXPECT_TRUE(copy.PARAM.OP.empty()) << year;
    EXPECT_EQ(copy.PARAM.HVA + copy.PARAM.AST, 0) << year;
    EXPECT_DOUBLE_EQ(copy.VK, 0.5) << year;
    EXPECT_EQ(copy.IE, 2) << year;
    // A copy into 2016 or later starts with empty payment sections, while the copy into 2015 keeps
    // the amount of 10 and its two rows.
    const bool emptied = year >= 2016;
    EXPECT_EQ(copy.PRB.rows.empty(), emptied) << year;
    EXPECT_DOUBLE_EQ(copy.PRB.S, emptied ? 0 : 10) << year;
    EXPECT_DOUBLE_EQ(copy.LV.SS, emptied ? 0 : 5) << year;
  }
}

// The user's id is 13. Role 1 may lift the lock of user 15; role 3 may lift its own, that of user
// 1 and one with locker 0, but not that of user 15. The remaining roles are refused.
TEST(PeriodRules, LockRuleByRoleAndLocker) {
  const struct {
    int16_t role;  // 0: nobody
    int32_t lockedBy;
    bool lock, allowed;
  } cases[] = {
      {1, 15, false, true}, {1, 0, true, true},   {3, 0, true, true},   {3, 15, true, true},
      {3, 13, false, true}, {3, 1, false, true},  {3, 0, false, true},  {3, 15, false, false},
      {2, 0, true, false},  {4, 0, false, false}, {5, 0, true, false},  {0, 0, true, false},
  };
  for (const auto& c : cases) {
    _USER_REC user;
    user.id = 13;
    user.rol = c.role;
    PeriodData period;
    // The period starts in the state opposite to the one asked for, so a row with lock set tests
    // locking and the others test unlocking.
    period._B = c.lock ? 0 : 1;
    period._UID = c.lockedBy;
    EXPECT_EQ(MaySetPeriodLock(c.role ? &user : nullptr, period, c.lock), c.allowed)
        << c.role << " " << c.lockedBy << " " << c.lock;
  }
  PeriodData period;
  const CTime when = Midnight(2024, 5, 6);
  ApplyPeriodLock(period, true, 13, when);
  EXPECT_EQ(period._B, 1);
  EXPECT_EQ(period._D, when);
  EXPECT_EQ(period._UID, 13);
  EXPECT_EQ(LockDateCell(period), "06.05.24");
  // Unlocking clears the flag and the user but keeps the date of the lock. The date cell must
  // therefore not go by _D alone, or an open period would show 06.05.24.
  ApplyPeriodLock(period, false, 13, Midnight(2024, 6, 1));
  EXPECT_EQ(period._B, 0);
  EXPECT_EQ(period._UID, 0);
  EXPECT_EQ(period._D, when);
  EXPECT_EQ(LockDateCell(period), "");
}

// A nonzero PARAM.NV adds "#" to the quarter cell, and a whole year shows "-" in place of its
// number.
TEST(PeriodRules, CellsAndCaptions) {
  PeriodData period;
  period.Y = 2014;
  period.K = 4;
  period.N = 2;
  EXPECT_EQ(QuarterCell(period), "4");
  period.PARAM.NV = 1;
  EXPECT_EQ(QuarterCell(period), "4#");
  period.K = 5;
  EXPECT_EQ(QuarterCell(period), "-#");
  std::vector<CString> cells = PeriodRowCells(period, 3);
  EXPECT_EQ(cells[kColIndex], "3");
  EXPECT_EQ(cells[kColEntered], "");  // no entry date: no epoch date either
  EXPECT_EQ(cells[kColSubdivision], "");
  EXPECT_EQ(cells[kColDeclared], "");
  period.PC = 52;
  period.PARAM.OP.resize(1);
  // A negative declared amount leaves the cell empty, just as having no accruals does.
  period.PARAM.OP[0].VP = -3;
  period.DS = CTime(2022, 2, 10, 0, 0, 0);
  cells = PeriodRowCells(period, 0);
  EXPECT_EQ(cells[kColEntered], "10.02.22");
  EXPECT_EQ(cells[kColSubdivision], "52");
  EXPECT_EQ(cells[kColDeclared], "");

  const struct {
    int16_t k, n;
    const char* caption;
  } captions[] = {{3, 2, "Отчетный период: 2014 год 3 кв. № 2"},
                  {3, 0, "Отчетный период: 2014 год 3 кв."},
                  {5, 1, "Отчетный период: 2014 год № 1"},
                  {5, 0, "Отчетный период: 2014 год"}};
  // The quarter and the number drop out of the caption independently: K = 5 removes the first and
  // N = 0 the second.
  for (const auto& c : captions) {
    period.K = c.k;
    period.N = c.n;
    EXPECT_EQ(ReportPeriodCaption(&period), c.caption);
  }
  EXPECT_EQ(ReportPeriodCaption(nullptr), "Отчетный период: отсутствует");

  // The comma is read as the decimal sign, a minus is dropped, and a text without a number gives
  // 0.
  EXPECT_DOUBLE_EQ(ParseFactor("-0,5"), 0.5);
  EXPECT_DOUBLE_EQ(ParseFactor("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(ParseFactor("abc"), 0);
}

TEST(PeriodRules, CategoryFaces) {
  EXPECT_EQ(CategoryFaceOf(2).face, RGB(100, 150, 240));
  EXPECT_FALSE(CategoryFaceOf(2).gradient);
  EXPECT_FALSE(CategoryFaceOf(2).showsNoFactor5);
  EXPECT_TRUE(CategoryFaceOf(3).showsNoFactor5);
  // Category 5, 0 and the unknown 9 share one face, so an unexpected stored value is drawn as no
  // category.
  for (const int none : {5, 0, 9}) {
    const CategoryFace face = CategoryFaceOf(none);
    EXPECT_TRUE(face.gradient);
    EXPECT_EQ(face.face, RGB(198, 198, 198));
    EXPECT_EQ(face.end, RGB(128, 128, 128));
    EXPECT_TRUE(face.showsNoFactor5);
  }
}

TEST(PeriodRules, ParamEdits) {
  PeriodParams params;
  params.AST = 3;
  params.APNG = 2;
  // Ticking overwrites modes set earlier: AST goes from 3 to 1 and APNG from 2 to 0. Unticking
  // below clears HVA alone, so the AVOT of 3 stays.
  TickAdvancePayments(params, true);
  EXPECT_EQ(params.HVA, 1);
  const int16_t ticked[] = {params.AST, params.APNG, params.AVSB, params.AVOT, params.ATKO};
  EXPECT_EQ(std::vector<int16_t>(std::begin(ticked), std::end(ticked)), (std::vector<int16_t>{1, 0, 1, 1, 0}));
  params.AVOT = 3;
  TickAdvancePayments(params, false);
  EXPECT_EQ(params.HVA, 0);
  EXPECT_EQ(params.AVOT, 3);
  // A mode outside the list maps to -1, which selects no entry.
  EXPECT_EQ(AdvanceModeEntry(7), -1);
  EXPECT_EQ(AdvanceModeEntry(2), 2);

  // Reading stops at a space inside the number, so "2 500,7" gives 2, while spaces around the
  // number do no harm.
  EXPECT_DOUBLE_EQ(ParseAmountText("2 500,7"), 2);
  EXPECT_DOUBLE_EQ(ParseAmountText(" 2500,7 "), 2500.7);
  EXPECT_DOUBLE_EQ(ParseAmountText("x"), 0);

  params.add_ERR(0, "первая", 11, CTime(0), false);
  params.add_ERR(0, "вторая", 11, CTime(0), false);
  // A zero T marks an error as not lifted. The first call stamps the date and the user; the second
  // clears the date but records user 14, who restored the error.
  ToggleErrorLift(params.ERR[0], 13, Midnight(2024, 2, 3));
  EXPECT_EQ(params.ERR[0].T, Midnight(2024, 2, 3));
  EXPECT_EQ(params.ERR[0].UID, 13);
  ToggleErrorLift(params.ERR[0], 14, Midnight(2024, 2, 4));
  EXPECT_EQ(params.ERR[0].T.GetTime(), 0);
  EXPECT_EQ(params.ERR[0].UID, 14);
  // An empty text removes the error, and the second one moves up to index 0.
  SetErrorText(params, 0, "");
  ASSERT_EQ(params.ERR.size(), 1u);
  EXPECT_EQ(params.ERR[0].N, "вторая");
}

// Whatever path is stored, its last component alone is looked up in the folder of the INN, with
// either kind of slash. A last component that is empty, "." or ".." gives an empty path, and so
// does an INN that is itself a path.
TEST(PeriodRules, SourceFilesStayInTheInnFolder) {
  TempDir dir;
  const CString external = CString(dir.path().c_str()) + "Ext\\";
  CreateFolderTree(external + "005200000001");
  WriteBytes(dir.path() + "Ext/005200000001/x.xml", "x");
  WriteBytes(dir.path() + "Ext/005200000001/b.xml", "b");
  // The target has to exist outside the INN folder, so that the link made below really resolves to
  // a file.
  WriteBytes(dir.path() + "outside.xml", "o");
  const CString inn = "005200000001";
  const CString folder = external + inn + "\\";
  EXPECT_EQ(SourceFilePath(external, inn, "..\\..\\x.xml"), folder + "x.xml");
  EXPECT_EQ(SourceFilePath(external, inn, "a/../b.xml"), folder + "b.xml");
  EXPECT_EQ(SourceFilePath(external, inn, "C:\\calc\\x.xml"), folder + "x.xml");
  for (const char* refused : {"", "..", "a\\.", "x\\"}) EXPECT_EQ(SourceFilePath(external, inn, refused), "") << refused;
  EXPECT_EQ(SourceFilePath(external, "../..", "x.xml"), "");
  // A link planted in the folder that points outside is refused.
  ASSERT_EQ(symlink((dir.path() + "outside.xml").c_str(), (dir.path() + "Ext/005200000001/link.xml").c_str()), 0);
  EXPECT_EQ(SourceFilePath(external, inn, "link.xml"), "");
}

}  // namespace
