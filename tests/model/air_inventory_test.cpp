/*
 * Checks how one year's tree of emission data is written to XML, read back, totalled by substance
 * and turned into rows of a period's stationary section. Each level sits by value in a vector of
 * the level above, so the tests build the tree from the bottom up. ElementWritten runs one node's
 * writer and returns the element as text, which ParsedElement can turn back into a node for the
 * readers. One test fills the global list vozduh_v and empties it again, since tests in the same
 * process share it.
 */
#include "model/air_inventory.h"

#include <gtest/gtest.h>

#include "model/period_data.h"
#include "refbooks/air_pollutants.h"
#include "xml_text.h"

namespace {

// The writer comes as a pointer to member, so one helper serves every level of the tree. It
// returns the first child of a fresh parent, hence a writer must append its element there.
template <typename Record, typename Writer>
std::string ElementWritten(const Record& record, Writer writer) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("P");
  (record.*writer)(&parent);
  return ElementText(parent.first_child());
}

// Sets one amount of each kind; the other six keep the zeros of a new record.
AirInvSubst Substance(int32_t code, double g1, double m1) {
  AirInvSubst s;
  s.I = code;
  s.G1 = g1;
  s.M1 = m1;
  return s;
}

// A year of one workshop, one section and one emission source per release source given.
AirInventoryYear YearOf(const std::vector<AirInvVid>& sources) {
  // Number 1 is what the stationary section test later expects as NI of this source.
  AirInvVbr vbr;
  vbr.I = 1;
  vbr.VID_v = sources;
  AirInvUch uch;
  uch.VBR_v.push_back(vbr);
  AirInvCeh ceh;
  ceh.UCH_v.push_back(uch);
  AirInventoryYear year;
  year.CEH_v.push_back(ceh);
  return year;
}

}  // namespace

TEST(AirInventoryTest, WritesOnlyWhatItsLayoutSays) {
  AirInventoryYear year;
  EXPECT_EQ(ElementWritten(year, &AirInventoryYear::write_INV), "<INV Y=\"0\" />\n");
  // A new year leaves _B out, while Y is written even at 0.
  year._B = -1;
  EXPECT_EQ(ElementWritten(year, &AirInventoryYear::write_INV), "<INV Y=\"0\" _B=\"-1\" />\n");

  AirInvCeh ceh;
  EXPECT_EQ(ElementWritten(ceh, &AirInvCeh::write_CEH), "<CEH I=\"0\" N=\"\" />\n");

  AirInvVbr vbr;
  vbr.I = 4;
  vbr.N = "труба";
  EXPECT_EQ(ElementWritten(vbr, &AirInvVbr::write_VBR), "<VBR I=\"4\" N=\"труба\" />\n");
  // H is left out until it is set; a third is written rounded, not with every digit of the double.
  vbr.H = 1.0 / 3;
  EXPECT_EQ(ElementWritten(vbr, &AirInvVbr::write_VBR), "<VBR I=\"4\" N=\"труба\" H=\"0.33333333333333\" />\n");

  // Without a module no module setting is written, whatever it holds.
  AirInvVid vid;
  vid.I = 1;
  vid.NO = 3;
  vid.T1 = 5;
  EXPECT_EQ(ElementWritten(vid, &AirInvVid::write_VID), "<VID I=\"1\" N=\"\" />\n");
  // With IM set, the NO and T1 given earlier appear, and the settings still at their defaults stay
  // out.
  vid.IM = 2;
  EXPECT_EQ(ElementWritten(vid, &AirInvVid::write_VID), "<VID I=\"1\" N=\"\" IM=\"2\" NO=\"3\" T1=\"5\" />\n");

  // A substance writes its number as C, drops its name and writes all eight amounts even when they
  // are zero.
  AirInvSubst zero;
  zero.I = 301;
  zero.N = "Азота диоксид";
  EXPECT_EQ(ElementWritten(zero, &AirInvSubst::write_E),
            "<E C=\"301\" G1=\"0\" G2=\"0\" G3=\"0\" G4=\"0\" M1=\"0\" M2=\"0\" M3=\"0\" M4=\"0\" />\n");
}

TEST(AirInventoryTest, ReadersClearSetTheKindAndReadEveryAttribute) {
  // The X element and the E directly under INV are strays that must not disturb the tree. G2
  // carries a decimal comma and must read as 0.5.
  ParsedElement inv(
      "<INV Y=\"2021\" _B=\"2\"><CEH I=\"3\" N=\"цех\"><UCH I=\"1\"><X/>"
      "<VBR I=\"7\" H=\"0.33333333333333\"><VID I=\"2\" NO=\"3\" T2=\"-4\" TXT=\"п\">"
      "<E C=\"330\" G2=\"0,5\" M4=\"2\"/></VID></VBR></UCH></CEH><E C=\"1\"/></INV>");
  AirInventoryYear year;
  // Four stale workshops show that reading replaces the list: one remains, not five.
  year.CEH_v.resize(4);
  ASSERT_TRUE(year.read_INV(inv.node()));
  EXPECT_EQ(year.Y, 2021);
  EXPECT_EQ(year._B, 2);
  ASSERT_EQ(year.CEH_v.size(), 1u);
  const AirInvCeh& ceh = year.CEH_v[0];
  EXPECT_EQ(ceh.kind, 1);
  ASSERT_EQ(ceh.UCH_v.size(), 1u);
  EXPECT_EQ(ceh.UCH_v[0].kind, 2);
  const AirInvVbr& vbr = ceh.UCH_v[0].VBR_v.at(0);
  EXPECT_EQ(vbr.kind, 3);
  // The reader keeps fewer decimals than the writer puts out, so a third does not come back digit
  // for digit.
  EXPECT_EQ(vbr.H, 0.333333333333);
  const AirInvVid& vid = vbr.VID_v.at(0);
  EXPECT_EQ(vid.kind, 4);
  EXPECT_EQ(vid.NO, 3);  // read also without IM
  EXPECT_EQ(vid.T2, -4);
  EXPECT_EQ(vid.TXT, "п");
  const AirInvSubst& s = vid.E_v.at(0);
  EXPECT_EQ(s.kind, 0);
  EXPECT_EQ(s.I, 330);
  EXPECT_EQ(s.G2, 0.5);
  EXPECT_EQ(s.M4, 2.0);

  // A null node fails the read, yet the old workshops are gone by then: a caller cannot count on
  // keeping them.
  EXPECT_FALSE(year.read_INV(pugi::xml_node()));
  EXPECT_TRUE(year.CEH_v.empty());
}

TEST(AirInventoryTest, DisplayNameComesFromThePollutantReference) {
  vozduh_v.clear();
  PollutantRef ref;
  ref.cod = 301;
  // The reference text holds more than the name; the part before the semicolon is what gets
  // displayed.
  ref.name = "Азота диоксид;NO2";
  vozduh_v.push_back(ref);

  // The name is not saved, so a substance read back shows the reference's name.
  AirInvSubst named = Substance(301, 0, 0);
  named.N = "своё";
  ParsedElement e(ElementWritten(named, &AirInvSubst::write_E).c_str());
  AirInvSubst back;
  ASSERT_TRUE(back.read_E(e.node()));
  EXPECT_TRUE(back.N.IsEmpty());
  EXPECT_EQ(back.display_name(), "Азота диоксид");
  // A substance's own name wins over the reference, and a code the reference lacks shows as a
  // dash.
  EXPECT_EQ(named.display_name(), "своё");
  EXPECT_EQ(Substance(999, 0, 0).display_name(), "-");
  vozduh_v.clear();
}

TEST(AirInventoryTest, YearlyFiguresOfAReleaseSource) {
  AirInvVid vid;
  vid.T1 = 10, vid.T2 = -5, vid.T3 = 30, vid.T4 = 20;
  vid.K1 = 1, vid.K2 = 2, vid.K3 = 3, vid.K4 = 4;
  // All four are negative on purpose: a maximum started from zero would give 0 instead of -1.
  vid.N1 = -3, vid.N2 = -1, vid.N3 = -2, vid.N4 = -7;
  EXPECT_EQ(vid.max_T(), 30);
  EXPECT_EQ(vid.sum_K(), 10.0);
  EXPECT_EQ(vid.max_N(), -1);
}

TEST(AirInventoryTest, CollectingSumsEachCodeInOrderOfFirstAppearance) {
  AirInvVid first, second;
  // Code 301 occurs in both sources: G1 is 0.5 + 0.25 = 0.75 and M1 is 1 + 2 = 3. These sums are
  // exact in binary, so plain equality holds.
  first.E_v = {Substance(301, 0.5, 1.0), Substance(330, 0.1, 0.2)};
  second.E_v = {Substance(301, 0.25, 2.0), Substance(337, 1, 1)};
  std::vector<AirInvSubst> totals;
  YearOf({first, second}).collect_substances(totals);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[0].I, 301);
  EXPECT_EQ(totals[0].G1, 0.75);
  EXPECT_EQ(totals[0].M1, 3.0);
  EXPECT_EQ(totals[1].I, 330);
  EXPECT_EQ(totals[2].I, 337);

  std::vector<AirInvSubst> none;
  YearOf({}).collect_substances(none);
  EXPECT_TRUE(none.empty());
}

TEST(AirInventoryTest, YearTakenIntoTheStationarySectionSourceBySource) {
  AirInvSubst entry;
  entry.I = 301;
  entry.M1 = 1, entry.M2 = 2, entry.M3 = 3, entry.M4 = 4;
  // G1 differs from every M, so a figure taken from the wrong column would show.
  entry.G1 = 9;
  AirInvVid process;
  process.E_v = {entry};
  AirInventoryYear year = YearOf({process, process});
  AirInvVbr& boiler = year.CEH_v[0].UCH_v[0].VBR_v[0];
  boiler.N = "Труба котельной";
  AirInvVbr vent;
  vent.I = 2;
  vent.N = "Вентиляция";
  vent.VID_v = {process};
  year.CEH_v[0].UCH_v[0].VBR_v.push_back(vent);

  // K selects the amount: 5 takes 1 + 2 + 3 + 4 = 10, 1 and 2 take M1 and M2, and 0 gives nothing.
  // The boiler holds the process twice, so its row gets double.
  struct Case {
    int16_t K;
    double M;  // of one release source
  } cases[] = {{5, 10}, {2, 2}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    PeriodData period;
    period.K = c.K;
    // This old row must go when the last argument is 0: two rows remain, not three, and R keeps
    // its value.
    period.ST.rows.resize(1);
    period.ST.R = 1;
    period.take_inventory_year(year, 0);
    ASSERT_EQ(period.ST.rows.size(), 2u) << c.K;
    const StationaryEmissionRow& first = period.ST.rows[0];
    const StationaryEmissionRow& second = period.ST.rows[1];
    EXPECT_EQ(first.C, 301);
    EXPECT_EQ(first.NI, 1);
    EXPECT_EQ(first.NAMEI, "Труба котельной");
    EXPECT_EQ(first.M, 2 * c.M) << c.K;
    EXPECT_EQ(second.C, 301);
    EXPECT_EQ(second.NI, 2);
    EXPECT_EQ(second.NAMEI, "Вентиляция");
    EXPECT_EQ(second.M, c.M) << c.K;
    EXPECT_EQ(period.ST.R, 1);
  }

  PeriodData period;
  period.ST.rows.resize(2);
  period.take_inventory_year(YearOf({}), 0);
  EXPECT_TRUE(period.ST.rows.empty());

  // Adding: only the first row of the source and code receives the value; a source
  // without a row gets one.
  period.K = 3;
  // K = 3 takes M3 = 3 per release source. The boiler's 2 * 3 is added to 0.5 in row 1, giving
  // 6.5; row 0 has another NI and row 2 is a repeat, so both stay. The second source gets the new
  // row 3.
  period.ST.rows.resize(3);
  for (StationaryEmissionRow& row : period.ST.rows) row.C = 301, row.M = 0.5;
  period.ST.rows[0].NI = 7;
  period.ST.rows[1].NI = period.ST.rows[2].NI = 1;
  period.take_inventory_year(year, 1);
  ASSERT_EQ(period.ST.rows.size(), 4u);
  EXPECT_EQ(period.ST.rows[0].M, 0.5);
  EXPECT_EQ(period.ST.rows[1].M, 6.5);
  EXPECT_EQ(period.ST.rows[2].M, 0.5);
  EXPECT_EQ(period.ST.rows[3].NI, 2);
  EXPECT_EQ(period.ST.rows[3].M, 3);
}
