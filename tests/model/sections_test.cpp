/*
 * Checks how the stationary, mobile, discharge and waste blocks turn their fields into XML and
 * back, and how they look up, merge and total their rows. Most tests fill a block in memory, write
 * it under a throwaway parent and compare the exact text, so attribute order and number format
 * count as part of the result. Others parse a small element and look at the fields, or write the
 * text and read it again. Permit flags such as R and R3, and a locked argument, decide which
 * values get through.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "model/discharge_block.h"
#include "model/mobile_block.h"
#include "model/stationary_block.h"
#include "model/waste_block.h"
#include "xml_text.h"

namespace {

// The block written under a fresh parent, as text.
template <typename Block, typename... Args>
std::string Written(const Block& block, Args... args) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("P");
  // The trailing arguments are passed on as they are, because the blocks differ: the stationary
  // and mobile ones take one extra argument here, the discharge and waste ones two.
  block.write_xml(&parent, args...);
  return ElementText(parent.first_child());
}

// Midnight, so that a date parsed from text without a time can compare equal.
CTime Date(int y, int m, int d) { return CTime(y, m, d, 0, 0, 0); }

}  // namespace

// NER steers the rows even while the block leaves it out. With NER 1 the row gives M and M1; with
// NER 0 it gives P, V and M. R2 stays 0 throughout, so R2N and P2 appear in neither text.
TEST(StationaryBlockTest, PermitFieldsLiveOnlyWithTheirFlag) {
  StationaryBlock block;
  block.RN = "1";
  block.RD = Date(2020, 1, 1);
  block.ID = "x";
  block.NER = 1;
  block.R2N = "2";
  StationaryEmissionRow row;
  row.C = 301;
  row.P = 1;
  row.V = 2;
  row.M = 3;
  row.P2 = 4;
  row.M1 = 5;
  block.rows.push_back(row);
  // The rows follow the block's own NER, which the block writes only with the permit.
  EXPECT_EQ(Written(block, int16_t(0)), "<ST>\n<E C=\"301\" M=\"3\" M1=\"5\" />\n</ST>\n");

  // With R on, RN, RD and ID come out. NER is now 0, and a zero NER is not written.
  block.R = 1;
  block.NER = 0;
  EXPECT_EQ(Written(block, int16_t(0)),
            "<ST R=\"1\" RN=\"1\" RD=\"01.01.2020\" ID=\"x\">\n<E C=\"301\" P=\"1\" V=\"2\" M=\"3\" />\n</ST>\n");
}

// The rate and its year are written only for a locked row with a non-zero rate. A year without a
// rate is dropped, as in the first case, and a rate without a year goes out alone, as in the
// second. Setting H_P brings S_P along even when it is 0.
TEST(StationaryBlockTest, FrozenRateAndHandPayment) {
  struct Case {
    int16_t locked;
    double rate;
    int16_t year;
    int16_t hand;
    const char* row;
  } cases[] = {
      {1, 0, 2019, 0, "<E C=\"1\" />\n"},
      {1, 3.2, 0, 0, "<E C=\"1\" _N=\"3.2\" />\n"},
      {1, 3.2, 2019, 1, "<E C=\"1\" H_P=\"1\" S_P=\"0\" _N=\"3.2\" _Y=\"2019\" />\n"},
      {0, 3.2, 2019, 0, "<E C=\"1\" />\n"},
  };
  for (const Case& c : cases) {
    StationaryEmissionRow row;
    row.C = 1;
    row._N = c.rate;
    row._Y = c.year;
    row.H_P = c.hand;
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("ST");
    // The row is written directly, without a block, so the locked flag is the one argument that
    // changes between cases.
    row.write_E(&parent, c.locked, 0, 0, 0);
    EXPECT_EQ(ElementText(parent.first_child()), c.row);
  }
}

// The element has RS and R2S but no permit dates, so RD and R2D are filled from the matching start
// dates. A null node makes the read return false.
TEST(StationaryBlockTest, MissingPermitDateTakesTheStart) {
  ParsedElement st("<ST R=\"1\" RS=\"01.03.2021\" R2=\"1\" R2S=\"01.04.2021\"/>");
  StationaryBlock block;
  ASSERT_TRUE(block.read_xml(st.node(), 0));
  EXPECT_EQ(block.RD, Date(2021, 3, 1));
  EXPECT_EQ(block.R2D, Date(2021, 4, 1));
  EXPECT_FALSE(block.read_xml(pugi::xml_node(), 0));
}

// The lookup takes the code first and the source second, and needs both to match: 330 sits at
// source 2, so asking for it at source 1 gives -1.
TEST(StationaryBlockTest, MergeFindAndSelect) {
  StationaryBlock block;
  const int sources[] = {1, 2, 3};
  const int codes[] = {301, 330, 301};
  const double masses[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    StationaryEmissionRow row;
    row.NI = sources[i];
    row.NAMEI = "source";
    row.C = codes[i];
    row.M = masses[i];
    block.rows.push_back(row);
  }
  EXPECT_EQ(block.find_row(330, 2), 1);
  EXPECT_EQ(block.find_row(330, 1), -1);
  // Starts with one stale row to show that select_rows replaces the contents. It returns the
  // number of matches, and no match leaves the vector empty.
  std::vector<StationaryEmissionRow> selected(1);
  EXPECT_EQ(block.select_rows(selected, 3), 1);
  EXPECT_EQ(block.select_rows(selected, 9), 0);
  EXPECT_TRUE(selected.empty());

  // The two 301 rows become one with mass 1 + 4 = 5. The source number and name are cleared, since
  // a merged row may come from several sources.
  block.merge_by_substance();
  ASSERT_EQ(block.rows.size(), 2u);
  EXPECT_EQ(block.rows[0].C, 301);
  EXPECT_EQ(block.rows[0].M, 5);
  EXPECT_EQ(block.rows[1].C, 330);
  EXPECT_EQ(block.rows[1].M, 2);
  for (const StationaryEmissionRow& row : block.rows) {
    EXPECT_EQ(row.NI, 0);
    EXPECT_TRUE(row.NAMEI.IsEmpty());
  }
}

// A -1 is treated differently by field: IKT is left out, while UC is written and read back as -1.
// H_P is written here even at 0.
TEST(MobileBlockTest, RowRulesAndUnreadTotal) {
  MobileBlock block;
  block.S = 1234.5;
  MobileSourceRow row;
  row.C = 1;
  row.IKT = -1;
  row.UC = -1;
  row._N = 0.7;
  row._Y = 2005;
  block.rows.push_back(row);
  const std::string locked = Written(block, int16_t(1));
  EXPECT_EQ(locked, "<PR S=\"1234.5\">\n<E C=\"1\" UC=\"-1\" H_P=\"0\" _N=\"0.7\" _Y=\"2005\" />\n</PR>\n");

  ParsedElement pr(locked.c_str());
  ASSERT_TRUE(block.read_xml(pr.node(), 1));
  // The text does hold S, and the block had 1234.5 before the read, yet S ends at 0: reading
  // resets it and does not take it from the element.
  EXPECT_EQ(block.S, 0);
  EXPECT_EQ(block.rows[0].UC, -1);
  EXPECT_EQ(block.rows[0]._N, 0.7);
  // The same element read as not locked drops the rate and year that the locked read kept.
  ASSERT_TRUE(block.read_xml(pr.node(), 0));
  EXPECT_EQ(block.rows[0]._N, 0);
  EXPECT_EQ(block.rows[0]._Y, 0);
}

// R3 alone is set, so M3, P3 and V3 are written while M1 and M2 stay out and come back as 0. The
// last argument of 1 gives the element the name LV.
TEST(DischargeBlockTest, EachPermitKeepsItsOwnValues) {
  DischargeBlock block;
  block.R3 = 1;
  DischargeRow row;
  row.C = 5;
  row.M1 = 1;
  row.M2 = 2;
  row.M3 = 3;
  row.P3 = 4;
  row.V3 = 5;
  row.UK = 2;
  block.rows.push_back(row);
  const std::string text = Written(block, int16_t(0), 1);
  EXPECT_EQ(text, "<LV R3=\"1\">\n<E C=\"5\" M3=\"3\" P3=\"4\" V3=\"5\" KVO=\"0\" />\n</LV>\n");

  ParsedElement lv(text.c_str());
  ASSERT_TRUE(block.read_xml(lv.node(), 0));
  EXPECT_EQ(block.rows[0].V3, 5);
  EXPECT_EQ(block.rows[0].M2, 0);
  EXPECT_EQ(block.rows[0].UK, 0);

  // UC has its place just before KVO, which is written although it is 0.
  block.rows[0].UC = 3;
  EXPECT_NE(Written(block, int16_t(0), 0).find("KVO=\"0\""), std::string::npos);
  EXPECT_NE(Written(block, int16_t(0), 0).find("<E C=\"5\" M3=\"3\" P3=\"4\" V3=\"5\" UC=\"3\" KVO"),
            std::string::npos);
}

// A cleared coefficient is stored as 0, the ticked 0.5 is left out, and each comes back.
TEST(DischargeBlockTest, EveryKvoSurvivesSavingAndReading) {
  for (double kvo : {0.0, 0.5, 1.3}) {
    DischargeBlock block;
    DischargeRow row;
    row.KVO = kvo;
    block.rows.push_back(row);
    // The temporary string ends with this statement, so ParsedElement must not rely on the pointer
    // afterwards.
    ParsedElement vd(Written(block, int16_t(0), 0).c_str());
    // A separate block, so the value checked can come only from the text or from the reader's
    // default.
    DischargeBlock back;
    ASSERT_TRUE(back.read_xml(vd.node(), 0));
    EXPECT_EQ(back.rows[0].KVO, kvo);
  }
}

// R3D is taken from R3S. Three rows share code 5 and two of them have NV 2: find_row gives the
// first, at index 1, and select_rows keeps both in order, so selected[1] is the one with M 1.
TEST(DischargeBlockTest, ThirdPermitDateAndRowLookups) {
  ParsedElement vd(
      "<VD R3=\"1\" R3S=\"01.07.2020\"><E NV=\"1\" C=\"5\"/><E NV=\"2\" C=\"5\"/>"
      "<E NV=\"2\" C=\"5\" M=\"1\"/><E NV=\"3\" C=\"5\"/></VD>");
  DischargeBlock block;
  ASSERT_TRUE(block.read_xml(vd.node(), 0));
  EXPECT_EQ(block.R3D, Date(2020, 7, 1));
  EXPECT_EQ(block.find_row(5, 2), 1);
  std::vector<DischargeRow> selected;
  EXPECT_EQ(block.select_rows(selected, 2), 2);
  EXPECT_EQ(selected[1].M, 1);
}

// Writing and reading are not symmetric for _MZ1: it is written without R, but reading without R
// sets it to 0. NER and MSP are dropped in both directions.
TEST(WasteBlockTest, NoPermitFlagsAndAmountsNeedTheFirstPermit) {
  WasteBlock block;
  block.NER = 1;
  block.MSP = 2;
  WasteRow row;
  row._MZ1 = 1;
  block.rows.push_back(row);
  EXPECT_EQ(Written(block, int16_t(0), 0), "<OT>\n<E O=\"0\" _MZ1=\"1\" />\n</OT>\n");

  // The element is typed by hand, because the writer leaves NER and MSP out without R. RS does not
  // fill RD here either.
  ParsedElement ot("<OT NER=\"1\" MSP=\"2\" RS=\"01.03.2021\"><E _MZ1=\"1\"/></OT>");
  ASSERT_TRUE(block.read_xml(ot.node(), 0));
  EXPECT_EQ(block.NER, 0);
  EXPECT_EQ(block.MSP, 0);
  EXPECT_EQ(block.RD.GetTime(), 0);
  EXPECT_EQ(block.rows[0]._MZ1, 0);

  // With R set, RS supplies the missing RD and _MZ1 is kept.
  ParsedElement permitted("<OT R=\"1\" NER=\"1\" RS=\"01.03.2021\"><E _MZ1=\"1\"/></OT>");
  ASSERT_TRUE(block.read_xml(permitted.node(), 0));
  EXPECT_EQ(block.RD, Date(2021, 3, 1));
  EXPECT_EQ(block.rows[0]._MZ1, 1);
}

TEST(WasteRowTest, WritingRules) {
  // Each case changes a fresh row and lists what follows the O attribute. K03 of 0.5 is written as
  // 0.3 and 1.0 is left out. PS depends on PI and S_P on H_P; once the leading field is set, the
  // dependent one is written even at 0. M1 of -5 is dropped but OS of -5 is kept.
  struct Case {
    void (*set)(WasteRow&);
    const char* attrs;
  } cases[] = {
      {[](WasteRow& r) { r.K03 = 0.5; }, " K03=\"0.3\""},
      {[](WasteRow& r) { r.K03 = 1.0; }, ""},
      {[](WasteRow& r) { r.PS = 4; }, ""},
      {[](WasteRow& r) { r.PI = 2; }, " PI=\"2\" PS=\"0\""},
      {[](WasteRow& r) { r.S_P = 100; }, ""},
      {[](WasteRow& r) { r.H_P = 1; }, " H_P=\"1\" S_P=\"0\""},
      {[](WasteRow& r) { r.DT = CTime(2020, 1, 1, 0, 0, 0); }, ""},
      {[](WasteRow& r) { r.M1 = -5; r.OS = -5; }, " OS=\"-5\""},
      {[](WasteRow& r) { r._N = 12.5; r._TKO = 1; }, ""},
  };
  for (const Case& c : cases) {
    WasteRow row;
    c.set(row);
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("OT");
    row.write_E(&parent, 0, 0);
    EXPECT_EQ(ElementText(parent.first_child()), std::string("<E O=\"0\"") + c.attrs + " />\n");
  }
}

// One row is reused for the reads, so the later checks also prove that old values are overwritten:
// _N goes from 12.5 to 0 when not locked, and K03 from 0.3 to 1.0 when the attribute is absent.
TEST(WasteRowTest, ReducedCoefficientAndFrozenRateRead) {
  ParsedElement e("<E K03=\"0.3\" _N=\"12.5\" _Y=\"2018\"/>");
  WasteRow row;
  ASSERT_TRUE(row.read_E(e.node(), 1, 0));
  EXPECT_EQ(row.K03, 0.3);
  EXPECT_EQ(row._N, 12.5);
  ASSERT_TRUE(row.read_E(e.node(), 0, 0));
  EXPECT_EQ(row._N, 0);
  ParsedElement plain("<E/>");
  ASSERT_TRUE(row.read_E(plain.node(), 0, 0));
  EXPECT_EQ(row.K03, 1.0);
}

TEST(WasteRowTest, ClearGivesThePagesDefaultColours) {
  WasteRow row;
  row._CLR_PLACE = 1;
  row.OS = 3;
  row.clear();
  EXPECT_EQ(row.OS, 0);
  // COLORREF keeps red in the lowest byte, so 0x3296C8 is red 200, green 150, blue 50. The window
  // colour is asked from the system because it depends on the user's settings.
  const COLORREF grey = 0xC8C8C8, orange = 0x3296C8, window = GetSysColor(COLOR_WINDOW);
  const COLORREF expected[] = {grey, window, grey, orange, orange, grey,
                               grey, grey, window, grey, window};
  // Paired with the expected colours by position; a new field needs an entry in both arrays and a
  // higher loop bound.
  const COLORREF actual[] = {row._CLR_PLACED, row._CLR_H3Y,    row._CLR_PAY,    row._CLR_PLACE,
                             row._CLR_AUX1,   row._CLR_AUX2,   row._CLR_PAY_IN, row._CLR_PAY_OVER,
                             row._CLR_RP,     row._CLR_PREV_REST, row._CLR_DECL};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(actual[i], expected[i]) << i;
}

// The expected values add up across kinds: in mode 2, kinds 41 and 42 give 3 + 6 = 9, the result
// for kind 0, and in mode 1 they give 0 + 3 = 3. Mode 0 gives 9 + 3 = 12, and so does the unlisted
// mode 7 for kind 41.
TEST(WasteBlockTest, LineSums) {
  WasteBlock block;
  block.sum_a = 1;
  block.sum_b = 2;
  block.sum_c = 3;
  block.sum_d = 4;
  block.sum_e = 5;
  block.sum_f = 6;
  struct Case {
    int kind, mode;
    double sum;
  } cases[] = {{0, 2, 9}, {0, 1, 3}, {0, 0, 12}, {41, 1, 0}, {42, 1, 3},
               {41, 2, 3}, {42, 2, 6}, {41, 7, 12}};
  for (const Case& c : cases) EXPECT_EQ(block.line_sum(c.kind, c.mode), c.sum) << c.kind << " " << c.mode;
}

// The return value tells the cases apart: 1 when an ID was already there and is kept, 2 when a new
// one of 32 characters was made.
TEST(SectionIdTest, MadeOnlyWhenEmpty) {
  WasteBlock waste;
  waste.ID = "given";
  EXPECT_EQ(waste.make_ID(), 1);
  EXPECT_EQ(waste.ID, "given");
  DischargeBlock discharge;
  EXPECT_EQ(discharge.make_ID(), 2);
  EXPECT_EQ(discharge.ID.GetLength(), 32);
}

namespace {

StationaryEmissionRow MergeRow(int32_t source, int32_t code, double mass, int16_t stated, double amount,
                               double computed) {
  StationaryEmissionRow row;
  row.NI = source;
  row.NAMEI = "источник";
  row.C = code;
  row.M = mass;
  // Twice the mass, so a merge that mixed up or skipped P would show.
  row.P = mass * 2;
  row.H_P = stated;
  row.S_P = amount;
  row.pay_norm = computed;
  return row;
}

double SectionAmount(const StationaryBlock& block) {
  double sum = 0;
  for (const StationaryEmissionRow& row : block.rows) sum += row.amount(true);
  return sum;
}

}  // namespace

// The merged order is that of first appearance when going up from the last row: 301, 330, 301, 337
// gives 337, 301, 330.
TEST(StationaryBlockTest, MergeTakesRowsFromTheBottomAndDropsSources) {
  const struct {
    std::vector<std::pair<int32_t, int32_t>> rows;  // source, code
    std::vector<int32_t> merged;                    // codes after the merge
  } cases[] = {
      {{{1, 301}, {1, 330}, {2, 301}, {3, 337}}, {337, 301, 330}},
      {{{1, 301}, {4, 330}, {7, 301}}, {301, 330}},
      {{{1, 301}, {2, 330}, {3, 337}}, {337, 330, 301}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    StationaryBlock block;
    for (const auto& [source, code] : c.rows) block.rows.push_back(MergeRow(source, code, source, 0, 0, 0));
    block.merge_by_substance();
    ASSERT_EQ(block.rows.size(), c.merged.size());
    for (size_t i = 0; i < c.merged.size(); ++i) {
      EXPECT_EQ(block.rows[i].C, c.merged[i]) << i;
      EXPECT_EQ(block.rows[i].NI, 0);
      EXPECT_TRUE(block.rows[i].NAMEI.IsEmpty());
    }
  }
  StationaryBlock sum;
  // M becomes 1.5 + 4 = 5.5 and P becomes 3 + 8 = 11. No row states an amount, so H_P stays 0.
  sum.rows = {MergeRow(1, 301, 1.5, 0, 0, 0), MergeRow(4, 330, 2, 0, 0, 0), MergeRow(7, 301, 4, 0, 0, 0)};
  sum.merge_by_substance();
  EXPECT_EQ(sum.rows[0].M, 5.5);
  EXPECT_EQ(sum.rows[0].P, 11);
  EXPECT_EQ(sum.rows[0].H_P, 0);
}

// A stated amount stays a flag, and the merged row states what its rows paid, stated or
// computed, so the section's amount is the same before and after.
TEST(StationaryBlockTest, MergeKeepsTheSectionAmountWithStatedRows) {
  // The second case mixes both kinds: 100 stated plus 30.25 computed is 130.25. In the third a
  // stated 0 counts as 0, not as its computed 12, which leaves 30.
  const struct {
    std::vector<StationaryEmissionRow> rows;
    double stated;
  } cases[] = {
      {{MergeRow(1, 301, 1, 1, 100, 7), MergeRow(2, 301, 1, 1, 50, 9)}, 150},
      {{MergeRow(1, 301, 1, 1, 100, 7), MergeRow(2, 301, 1, 0, 0, 30.25), MergeRow(3, 330, 1, 0, 0, 5)}, 130.25},
      {{MergeRow(1, 301, 1, 0, 0, 30), MergeRow(2, 301, 1, 1, 0, 12)}, 30},
  };
  for (const auto& c : cases) {
    StationaryBlock block;
    block.rows = c.rows;
    const double before = SectionAmount(block);
    block.merge_by_substance();
    // Searched by code, because the merge reorders rows: in the second case 330 comes first.
    const auto merged = std::find_if(block.rows.begin(), block.rows.end(),
                                     [](const StationaryEmissionRow& r) { return r.C == 301; });
    ASSERT_NE(merged, block.rows.end());
    EXPECT_EQ(merged->H_P, 1);
    EXPECT_DOUBLE_EQ(merged->S_P, c.stated);
    EXPECT_DOUBLE_EQ(SectionAmount(block), before);
  }
}
