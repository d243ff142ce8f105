/*
 * Two builders make a receiving enterprise record and an imported one with known differences, and
 * the tests merge them and compare fields, row counts and written XML. merge_OBJ is run in two
 * modes, replace (0) and add (1), and its return value counts the marked imported periods it took
 * in. Tests read periods by position, so they depend on the order the builders use and on the
 * sorting a merge does. Records are rebuilt for separate cases, because a merge changes the
 * receiving record and can also write into the imported one.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/enterprise_data.h"
#include "period_builder.h"
#include "xml_text.h"

namespace {

const char* kInn = "001655012345";

StationaryEmissionRow StRow(int32_t code) {
  StationaryEmissionRow row;
  row.C = code;
  return row;
}

// The receiving site: 2019 Q4, then 2020 Q1 with a permit, file names and the lock.
EnterpriseData Receiving() {
  EnterpriseData obj;
  obj.INN = kInn;
  obj.ID_EO = "eo-old";
  obj.ID_WO = "wo-old";
  obj.INV.resize(1);
  PeriodData q4 = Period(2019, 4, 0);
  PeriodData q1 = Period(2020, 1, 0);
  q1._B = 1;
  q1.NKK = 3;
  q1.PARAM.LF = "receiving.xml";
  q1.PARAM.SI = 1;
  q1.ST.R = 1;
  q1.ST.RN = "own";
  q1.ST.rows = {StRow(301)};
  q1.LV.RD = CTime(2020, 1, 10, 0, 0, 0);
  q1.VD.RD = CTime(2020, 1, 10, 0, 0, 0);
  obj.OTP_v = {q4, q1};
  return obj;
}

// The import: 2020 Q1 marked, 2019 Q4 unmarked, 2020 Q2 marked (new).
EnterpriseData Imported() {
  EnterpriseData obj;
  obj.INN = kInn;
  obj.ID_WO = "wo-new";
  // The fourth argument of Period sets the import mark; without it a period is not merged. The
  // third is the correction number.
  PeriodData q1 = Period(2020, 1, 0, 1);
  q1.NKK = 7;
  q1.VKA = 2;
  q1.IV = 4;
  q1.VK = 1.5;
  q1.UG = 1;
  q1.PARAM.LF1 = "imported.xml";
  q1.PARAM.SI = 2;
  q1.PARAM.SI1 = 3;
  q1.PARAM.ERR.resize(1);
  q1.ST.R = 1;
  q1.ST.RN = "imported";
  // Code 301 repeats the receiving row on purpose: adding gives 1 + 2 = 3 rows, so rows with equal
  // codes are not collapsed.
  q1.ST.rows = {StRow(301), StRow(330)};
  q1.ST.SL = 9;
  // Both blocks get identical values, so any difference between VD and LV after a merge comes from
  // the merge rules alone.
  for (DischargeBlock* block : {&q1.VD, &q1.LV}) {
    block->R = 1;
    block->RN = "В-1";
    block->RD = CTime(2019, 5, 5, 0, 0, 0);
    block->R3 = 1;
    block->rows.resize(1);
  }
  q1.OT.MSP = 2;
  q1.OT.rows.resize(2);
  q1.TKO.rows.resize(1);
  q1.OT2TP.rows.resize(1);
  q1.PRB.rows.resize(1);
  // Deliberately not in date order, so the merged record has to be sorted. Tests rely on the
  // marked 2020 Q1 standing first.
  obj.OTP_v = {q1, Period(2019, 4, 0), Period(2020, 2, 0, 1)};
  return obj;
}

// The record as written, every period with its rows.
std::string Written(const EnterpriseData& obj) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("ROOT");
  // Writing goes through a copy, so nothing write_OBJ does to the record reaches the one being
  // compared.
  EnterpriseData copy = obj;
  copy.write_OBJ(&parent, 0, 0, 0, 0, false, CTime());
  return ElementText(parent);
}

TEST(EnterpriseMergeTest, MovingMergeWritesWhatTheCopyingOneDoes) {
  for (uint8_t accumulate : {0, 1}) {
    // The cast makes the trace print a number; a uint8_t would be printed as a character.
    SCOPED_TRACE(int(accumulate));
    // Twice, so that the second merge adds to rows the first one moved in.
    EnterpriseData copied = Receiving(), moved = Receiving();
    for (int pass = 0; pass < 2; ++pass) {
      EnterpriseData imported = Imported();
      EXPECT_EQ(copied.merge_OBJ(imported, accumulate), 2);
      // The temporary can be moved from, while the named record above must be copied. Both passes
      // use a fresh import, so neither side starts from a record that an earlier merge has
      // touched.
      EXPECT_EQ(moved.merge_OBJ(Imported(), accumulate), 2);
    }
    EXPECT_EQ(Written(moved), Written(copied));
    EXPECT_EQ(moved.OTP_v[1].ST.rows.size(), copied.OTP_v[1].ST.rows.size());
  }
}

}  // namespace

TEST(EnterpriseMergeTest, FindPeriodByCorrectionNumber) {
  EnterpriseData obj;
  // The 2020 Q2 period has the highest number, 9, and stands first, so a search that ignored the
  // quarter would return 0.
  obj.OTP_v = {Period(2020, 2, 9), Period(2020, 1, 0), Period(2020, 1, 2), Period(2020, 1, 1),
               Period(2020, 1, 2)};
  struct Case {
    int16_t year, quarter;
    uint16_t number;
    int32_t position;
  } cases[] = {
      {2020, 1, 0xFFFF, 2},  // the latest; of two equal ones the first
      {2020, 1, 1, 3},       // exact wins where it stands
      {2020, 1, 0, 1},
      {2020, 1, 5, 2},       // no such correction: the latest
      {2020, 3, 0xFFFF, -1},
      {2021, 1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(obj.find_OTP(c.year, c.quarter, c.number), c.position)
        << c.year << " " << c.quarter << " " << c.number;
}

TEST(EnterpriseMergeTest, DifferentInnChangesNothing) {
  EnterpriseData obj = Receiving();
  EnterpriseData imported = Imported();
  imported.INN = "001655012346";
  EXPECT_EQ(obj.merge_OBJ(imported, 1), 0);
  EXPECT_EQ(obj.ID_WO, "wo-old");
  EXPECT_EQ(obj.OTP_v.size(), 2u);
  // The INN check comes before the imported periods are stamped with it, so a refused merge leaves
  // them blank too.
  EXPECT_TRUE(imported.OTP_v[0].inn.IsEmpty());
}

TEST(EnterpriseMergeTest, UnmarkedImportTakesOnlyTheIdentifiers) {
  EnterpriseData obj = Receiving();
  std::swap(obj.OTP_v[0], obj.OTP_v[1]);  // out of order, and must stay so
  EnterpriseData imported = Imported();
  for (PeriodData& period : imported.OTP_v) period._impMark = 0;
  EXPECT_EQ(obj.merge_OBJ(imported, 0), 0);
  EXPECT_EQ(obj.ID_EO, "eo-old");  // the imported one is empty
  EXPECT_EQ(obj.ID_WO, "wo-new");
  // With nothing merged the periods are not sorted, so the swapped 2020 period stays first.
  EXPECT_EQ(obj.OTP_v[0].Y, 2020);
  for (const PeriodData& period : imported.OTP_v) EXPECT_EQ(period.inn, kInn);
}

// The first row is a replacement, the second an addition. Adding sums SI (1 + 2 = 3) and joins the
// rows, but keeps the lock, NKK 3 and the receiving permit; VKA, IV, UG and VK, which Receiving()
// leaves unset, come from the import. The two discharge blocks differ when adding: LV keeps its
// own date and R3, VD takes the imported ones.
TEST(EnterpriseMergeTest, ReplaceOrAddSectionBySection) {
  struct Case {
    uint8_t accumulate;
    int16_t locked, NKK, VKA, IV, UG;
    double VK, SI;
    size_t stRows, errRows, otRows, tkoRows;
    const char* permit;
    const char* LF;
    const char* LF1;
    CTime lvDate, vdDate;
  } cases[] = {
      {0, 0, 7, 2, 4, 1, 1.5, 2, 2, 1, 2, 1, "imported", "receiving.xml", "imported.xml",
       CTime(2019, 5, 5, 0, 0, 0), CTime(2019, 5, 5, 0, 0, 0)},
      {1, 1, 3, 2, 4, 1, 1.5, 3, 3, 1, 2, 0, "own", "receiving.xml", "",
       CTime(2020, 1, 10, 0, 0, 0), CTime(2019, 5, 5, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.accumulate));
    EnterpriseData obj = Receiving();
    EnterpriseData imported = Imported();
    EXPECT_EQ(obj.merge_OBJ(imported, c.accumulate), 2);
    // Stops here on a wrong size, since the checks below index up to element 2.
    ASSERT_EQ(obj.OTP_v.size(), 3u);
    EXPECT_EQ(obj.OTP_v[0].K, 4);  // sorted: 2019 Q4, 2020 Q1, the appended 2020 Q2
    EXPECT_EQ(obj.OTP_v[2].K, 2);
    EXPECT_EQ(obj.OTP_v[2]._impMark, 1);
    EXPECT_EQ(obj.INV.size(), 1u);
    const PeriodData& q1 = obj.OTP_v[1];
    EXPECT_EQ(q1._B, c.locked);
    EXPECT_EQ(q1.NKK, c.NKK);
    EXPECT_EQ(q1.VKA, c.VKA);
    EXPECT_EQ(q1.IV, c.IV);
    EXPECT_EQ(q1.UG, c.UG);
    EXPECT_EQ(q1.VK, c.VK);
    EXPECT_EQ(q1.PARAM.SI, c.SI);
    EXPECT_EQ(q1.PARAM.LF, c.LF);
    EXPECT_EQ(q1.PARAM.LF1, c.LF1);
    EXPECT_EQ(q1.PARAM.ERR.size(), c.errRows);
    EXPECT_EQ(q1.ST.rows.size(), c.stRows);
    EXPECT_EQ(q1.ST.RN, c.permit);
    EXPECT_EQ(q1.OT.rows.size(), c.otRows);
    EXPECT_EQ(q1.OT.MSP, 2);
    EXPECT_EQ(q1.TKO.rows.size(), c.tkoRows);
    EXPECT_EQ(q1.OT2TP.rows.size(), c.tkoRows);
    EXPECT_EQ(q1.LV.RN, "В-1");
    EXPECT_EQ(q1.LV.RD, c.lvDate);
    EXPECT_EQ(q1.VD.RD, c.vdDate);
    EXPECT_EQ(q1.VD.R3, 1);
    EXPECT_EQ(q1.LV.R3, c.accumulate ? 0 : 1);
  }
  // A replacement also leaves the receiving file name in the imported period.
  EnterpriseData obj = Receiving();
  EnterpriseData imported = Imported();
  obj.merge_OBJ(imported, 0);
  EXPECT_EQ(imported.OTP_v[0].PARAM.LF, "receiving.xml");
}

TEST(EnterpriseMergeTest, AddingTwiceDoublesRowsAndSums) {
  EnterpriseData obj = Receiving();
  EnterpriseData imported = Imported();
  obj.merge_OBJ(imported, 1);
  // Merging the same object again shows that a copying merge leaves its rows in place. ST rows go
  // 1 + 2 + 2 = 5 and SI goes 1 + 2 + 2 = 5.
  obj.merge_OBJ(imported, 1);
  const PeriodData& q1 = obj.OTP_v[1];
  EXPECT_EQ(q1.ST.rows.size(), 5u);
  EXPECT_EQ(q1.PARAM.ERR.size(), 2u);
  EXPECT_EQ(q1.PARAM.SI, 5.0);
  EXPECT_EQ(q1.PARAM.SI1, 6.0);
  EXPECT_EQ(q1.ST.SL, 0.0);  // totals of a block are not merged
  EXPECT_EQ(obj.OTP_v[2].ST.rows.size(), 0u);
}

TEST(EnterpriseMergeTest, RepeatedKeysMeetTheFirstMatch) {
  for (uint8_t accumulate : {0, 1}) {
    // Two imported periods of a key the receiving record lacks: the first is appended,
    // the second replaces it or is added to it.
    EnterpriseData obj = Receiving();
    EnterpriseData imported = Imported();
    PeriodData q3a = Period(2020, 3, 0, 1);
    q3a.ST.rows = {StRow(1)};
    PeriodData q3b = Period(2020, 3, 0, 1);
    q3b.ST.rows = {StRow(2), StRow(3)};
    imported.OTP_v = {q3a, q3b};
    // Both imported periods are counted, though they end up in one: two receiving periods plus one
    // new key make three.
    EXPECT_EQ(obj.merge_OBJ(imported, accumulate), 2);
    ASSERT_EQ(obj.OTP_v.size(), 3u);
    EXPECT_EQ(obj.OTP_v[2].ST.rows.size(), accumulate ? 3u : 2u);

    // Of two receiving periods of one key only the first takes part.
    EnterpriseData twice = Receiving();
    twice.OTP_v.push_back(twice.OTP_v[1]);
    EnterpriseData one = Imported();
    // Keeps only the marked 2020 Q1, so no period is appended and the two equal ones stay at
    // positions 1 and 2.
    one.OTP_v.resize(1);
    twice.merge_OBJ(one, accumulate);
    EXPECT_EQ(twice.OTP_v[1].ST.rows.size(), accumulate ? 3u : 2u);
    EXPECT_EQ(twice.OTP_v[2].ST.rows.size(), 1u);
  }
}
