// The row readers take each attribute in one walk through a table of names; here they
// are compared with the readers that looked every name up, kept below as they were, on
// elements of random attributes: names in any order, repeated, empty, unknown, tricky
// values. The period reader is compared with itself on its sections in the usual order.

#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/xml_value.h"
#include "model/discharge_block.h"
#include "model/mobile_block.h"
#include "model/period_data.h"
#include "model/stationary_block.h"
#include "model/waste_row.h"
#include "same_value.h"
#include "xml_text.h"

namespace {

// ---- The readers by name, as they were ----

void OldRead(WasteRow& r, const pugi::xml_node& element, int16_t locked, int16_t noPermit) {
  // Each call looks its name up in the whole element, so the order of the calls need not follow
  // the order of the attributes. That is why H_P can decide about S_P below even when S_P stands
  // earlier in the text.
  const XmlAttrIndex node(element);
  XmlAttrStr("F", &r.F, node);
  XmlAttrStr("F4", &r.F4, node);
  r.O = XmlAttrInt16("O", node);
  XmlAttrStr("GRORO", &r.GRORO, node);
  r.C1 = XmlAttrInt16("C1", node);
  r.C2 = XmlAttrInt16("C2", node);
  r.C3 = XmlAttrInt16("C3", node);
  r.C4 = XmlAttrInt16("C4", node);
  XmlAttrDouble("M1", &r.M1, node);
  XmlAttrDouble("M2", &r.M2, node);
  XmlAttrDouble("M3", &r.M3, node);
  XmlAttrDouble("M4", &r.M4, node);
  XmlAttrDouble("M5", &r.M5, node);
  XmlAttrDouble("M6", &r.M6, node);
  XmlAttrInt("RT", &r.RT, node);
  XmlAttrDouble("P1", &r.P1, node);
  XmlAttrDouble("P2", &r.P2, node);
  XmlAttrDouble("P3", &r.P3, node);
  XmlAttrDouble("P4", &r.P4, node);
  XmlAttrDouble("P5", &r.P5, node);
  XmlAttrDouble("P6", &r.P6, node);
  XmlAttrInt("_RT", &r._RT, node);
  XmlAttrDouble("V1", &r.V1, node);
  XmlAttrDouble("V2", &r.V2, node);
  XmlAttrDouble("V3", &r.V3, node);
  XmlAttrDouble("V4", &r.V4, node);
  XmlAttrDouble("OS", &r.OS, node);
  XmlAttrDouble("OP", &r.OP, node);
  XmlAttrDouble("S_I", &r.S_I, node);
  XmlAttrDouble("S_O", &r.S_O, node);
  XmlAttrDouble("S_Z", &r.S_Z, node);
  XmlAttrDouble("P_I", &r.P_I, node);
  XmlAttrDouble("P_O", &r.P_O, node);
  XmlAttrDouble("P_H", &r.P_H, node);
  XmlAttrDouble("P_Z", &r.P_Z, node);
  XmlAttrDouble("H3Y", &r.H3Y, node);
  r.PI = XmlAttrInt16("PI", node);
  r.PS = XmlAttrInt16("PS", node);
  r.RS = XmlAttrInt16("RS", node);
  r._PI = XmlAttrInt16("_PI", node);
  r._PS = XmlAttrInt16("_PS", node);
  r._RS = XmlAttrInt16("_RS", node);
  XmlAttrDouble("K03", &r.K03, node);
  // A K03 of 0 is replaced by 1.0 after the read, so a written "0" gives 1.0 too.
  if (r.K03 == 0) r.K03 = 1.0;
  XmlAttrStr("SN", &r.SN, node);
  r.H_P = XmlAttrInt16("H_P", node);
  // S_P is taken only when H_P is not 0; otherwise the member keeps what the row had before, which
  // is 0 or an old value depending on whether the row was cleared.
  if (r.H_P) XmlAttrDouble("S_P", &r.S_P, node);
  XmlAttrStr("DN", &r.DN, node);
  // A date that does not read leaves its text in unread_dates, from where it can be saved again
  // unchanged.
  r.unread_dates.ReadStrict("DT", &r.DT, node);
  XmlAttrDouble("LR", &r.LR, node);
  XmlAttrDouble("L2R", &r.L2R, node);
  // Without noPermit these four attributes are passed over even when the element has them.
  if (noPermit) {
    XmlAttrDouble("_MZ1", &r._MZ1, node);
    XmlAttrDouble("_MH1", &r._MH1, node);
    XmlAttrDouble("_MZ2", &r._MZ2, node);
    XmlAttrDouble("_MH2", &r._MH2, node);
  }
  XmlAttrDouble("RP", &r.RP, node);
  XmlAttrDouble("KST", &r.KST, node);
  if (locked) {
    XmlAttrDouble("_N", &r._N, node);
    r._Y = XmlAttrInt16("_Y", node);
    r._TKO = XmlAttrInt16("_TKO", node);
  }
}

void OldRead(DischargeRow& r, const pugi::xml_node& element, int16_t locked, int16_t R, int16_t R2, int16_t R3) {
  const XmlAttrIndex node(element);
  XmlAttrInt("NV", &r.NV, node);
  XmlAttrStr("NAMEV", &r.NAMEV, node);
  XmlAttrInt("C", &r.C, node);
  XmlAttrDouble("M", &r.M, node);
  // M above is read under any flags; each of R, R2 and R3 opens its own group of three. With R=1,
  // R2=0, R3=1 an M2 in the element is ignored, while M1 and M3 are read.
  if (R) {
    XmlAttrDouble("M1", &r.M1, node);
    XmlAttrDouble("P", &r.P, node);
    XmlAttrDouble("V", &r.V, node);
  }
  if (R2) {
    XmlAttrDouble("M2", &r.M2, node);
    XmlAttrDouble("P2", &r.P2, node);
    XmlAttrDouble("V2", &r.V2, node);
  }
  if (R3) {
    XmlAttrDouble("M3", &r.M3, node);
    XmlAttrDouble("P3", &r.P3, node);
    XmlAttrDouble("V3", &r.V3, node);
  }
  XmlAttrDouble("KOR", &r.KOR, node);
  r.H_P = XmlAttrInt16("H_P", node);
  if (r.H_P) XmlAttrDouble("S_P", &r.S_P, node);
  r.UC = XmlAttrInt16("UC", node);
  XmlAttrDouble("UV", &r.UV, node);
  XmlAttrDouble("UK", &r.UK, node);
  XmlAttrDouble("UF", &r.UF, node);
  XmlAttrDouble("UO", &r.UO, node);
  // A missing KVO means 0.5, but a written "0" has to stay 0. Testing the value afterwards, as is
  // done for K03, could not tell the two apart.
  if (node.has_attribute("KVO"))
    XmlAttrDouble("KVO", &r.KVO, node);
  else
    r.KVO = 0.5;
  if (locked) {
    XmlAttrDouble("_N", &r._N, node);
    r._Y = XmlAttrInt16("_Y", node);
  }
}

void OldRead(StationaryEmissionRow& r, const pugi::xml_node& element, int16_t locked, int16_t NER, int16_t R,
             int16_t R2) {
  // NER comes before R and R2 among the parameters, so the second flag here opens M1 and M2,
  // whereas in the discharge reader the second flag opens M1, P and V.
  const XmlAttrIndex node(element);
  XmlAttrInt("NI", &r.NI, node);
  XmlAttrStr("NAMEI", &r.NAMEI, node);
  XmlAttrInt("C", &r.C, node);
  if (R) {
    XmlAttrDouble("P", &r.P, node);
    XmlAttrDouble("V", &r.V, node);
  }
  XmlAttrDouble("M", &r.M, node);
  if (R2) {
    XmlAttrDouble("P2", &r.P2, node);
    XmlAttrDouble("V2", &r.V2, node);
  }
  if (NER) {
    XmlAttrDouble("M1", &r.M1, node);
    XmlAttrDouble("M2", &r.M2, node);
  }
  r.H_P = XmlAttrInt16("H_P", node);
  if (r.H_P) XmlAttrDouble("S_P", &r.S_P, node);
  // Under the lock this row has _KLOP as well as the _N and _Y that the other rows also read.
  if (locked) {
    r._KLOP = XmlAttrInt16("_KLOP", node);
    XmlAttrDouble("_N", &r._N, node);
    r._Y = XmlAttrInt16("_Y", node);
  }
}

void OldRead(MobileSourceRow& r, const pugi::xml_node& element, int16_t locked) {
  // Apart from S_P, only the lock decides here what is read, so a single flag is enough.
  const XmlAttrIndex node(element);
  r.C = XmlAttrInt16("C", node);
  XmlAttrDouble("M", &r.M, node);
  r.IKT = XmlAttrInt16("IKT", node);
  r.IKL = XmlAttrInt16("IKL", node);
  r.INV = XmlAttrInt16("INV", node);
  r.UN = XmlAttrInt16("UN", node);
  r.UC = XmlAttrInt16("UC", node);
  r.UTS = XmlAttrInt16("UTS", node);
  XmlAttrDouble("LO", &r.LO, node);
  XmlAttrDouble("LB", &r.LB, node);
  XmlAttrDouble("LK", &r.LK, node);
  r.H_P = XmlAttrInt16("H_P", node);
  if (r.H_P) XmlAttrDouble("S_P", &r.S_P, node);
  if (locked) {
    XmlAttrDouble("_N", &r._N, node);
    r._Y = XmlAttrInt16("_Y", node);
  }
}

// ---- Every member a reader sets, by kind ----

template <typename Row>
struct ReadMembers {
  // Pointers to members let one ExpectSame serve every row type. A member that a reader sets but
  // that is missing from its list is not compared, so a new attribute has to be added here as well
  // as to the old reader.
  std::vector<CString Row::*> texts;
  std::vector<int16_t Row::*> shorts;
  std::vector<int32_t Row::*> ints;
  std::vector<double Row::*> reals;
};

// A failure names the kind and the index in the list, not the member: "real 26" for a waste row is
// K03, counting from 0 through the reals of kWaste.
template <typename Row>
void ExpectSame(const Row& a, const Row& b, const ReadMembers<Row>& m) {
  for (size_t i = 0; i < m.texts.size(); ++i) EXPECT_EQ(a.*m.texts[i], b.*m.texts[i]) << "text " << i;
  for (size_t i = 0; i < m.shorts.size(); ++i) EXPECT_EQ(a.*m.shorts[i], b.*m.shorts[i]) << "short " << i;
  for (size_t i = 0; i < m.ints.size(); ++i) EXPECT_EQ(a.*m.ints[i], b.*m.ints[i]) << "int " << i;
  // Reals are compared by their bits. With == a -0 would pass for 0, and a NaN would differ from
  // an identical NaN.
  for (size_t i = 0; i < m.reals.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint64_t>(a.*m.reals[i]), std::bit_cast<uint64_t>(b.*m.reals[i])) << "real " << i;
}

// The four lists stand in the order texts, shorts, ints, reals. DT and unread_dates are not among
// them; the test compares those through the attribute they save.
const ReadMembers<WasteRow> kWaste = {
    {&WasteRow::F, &WasteRow::F4, &WasteRow::GRORO, &WasteRow::SN, &WasteRow::DN},
    {&WasteRow::O, &WasteRow::C1, &WasteRow::C2, &WasteRow::C3, &WasteRow::C4, &WasteRow::PI, &WasteRow::PS,
     &WasteRow::RS, &WasteRow::_PI, &WasteRow::_PS, &WasteRow::_RS, &WasteRow::H_P, &WasteRow::_Y, &WasteRow::_TKO},
    {&WasteRow::RT, &WasteRow::_RT},
    {&WasteRow::M1,  &WasteRow::M2,  &WasteRow::M3,   &WasteRow::M4,   &WasteRow::M5,   &WasteRow::M6,  &WasteRow::P1,
     &WasteRow::P2,  &WasteRow::P3,  &WasteRow::P4,   &WasteRow::P5,   &WasteRow::P6,   &WasteRow::V1,  &WasteRow::V2,
     &WasteRow::V3,  &WasteRow::V4,  &WasteRow::OS,   &WasteRow::OP,   &WasteRow::S_I,  &WasteRow::S_O, &WasteRow::S_Z,
     &WasteRow::P_I, &WasteRow::P_O, &WasteRow::P_H,  &WasteRow::P_Z,  &WasteRow::H3Y,  &WasteRow::K03, &WasteRow::S_P,
     &WasteRow::LR,  &WasteRow::L2R, &WasteRow::_MZ1, &WasteRow::_MH1, &WasteRow::_MZ2, &WasteRow::_MH2,
     &WasteRow::RP,  &WasteRow::KST, &WasteRow::_N}};

// Members behind R, R2 and R3 are listed too, so a reader that takes them while their flag is off
// is caught.
const ReadMembers<DischargeRow> kDischarge = {
    {&DischargeRow::NAMEV},
    {&DischargeRow::H_P, &DischargeRow::UC, &DischargeRow::_Y},
    {&DischargeRow::NV, &DischargeRow::C},
    {&DischargeRow::M, &DischargeRow::M1, &DischargeRow::P, &DischargeRow::V, &DischargeRow::M2, &DischargeRow::P2,
     &DischargeRow::V2, &DischargeRow::M3, &DischargeRow::P3, &DischargeRow::V3, &DischargeRow::KOR, &DischargeRow::S_P,
     &DischargeRow::UV, &DischargeRow::UK, &DischargeRow::UF, &DischargeRow::UO, &DischargeRow::KVO, &DischargeRow::_N}};

// C is an int32_t here but an int16_t in MobileSourceRow; a member put in the list of the wrong
// kind does not compile.
const ReadMembers<StationaryEmissionRow> kStationary = {
    {&StationaryEmissionRow::NAMEI},
    {&StationaryEmissionRow::H_P, &StationaryEmissionRow::_KLOP, &StationaryEmissionRow::_Y},
    {&StationaryEmissionRow::NI, &StationaryEmissionRow::C},
    {&StationaryEmissionRow::P, &StationaryEmissionRow::V, &StationaryEmissionRow::M, &StationaryEmissionRow::P2,
     &StationaryEmissionRow::V2, &StationaryEmissionRow::M1, &StationaryEmissionRow::M2, &StationaryEmissionRow::S_P,
     &StationaryEmissionRow::_N}};

// The empty braces hold the places of the texts and the ints, which this row does not have;
// without them the next list would be taken for the wrong kind.
const ReadMembers<MobileSourceRow> kMobile = {
    {},
    {&MobileSourceRow::C, &MobileSourceRow::IKT, &MobileSourceRow::IKL, &MobileSourceRow::INV, &MobileSourceRow::UN,
     &MobileSourceRow::UC, &MobileSourceRow::UTS, &MobileSourceRow::H_P, &MobileSourceRow::_Y},
    {},
    {&MobileSourceRow::M, &MobileSourceRow::LO, &MobileSourceRow::LB, &MobileSourceRow::LK, &MobileSourceRow::S_P,
     &MobileSourceRow::_N}};

// ---- Random elements ----

// Every name some reader knows, and names none knows.
const char* const kAttrNames[] = {
    "F",   "F4",  "O",   "GRORO", "C1",   "C2",   "C3",   "C4",   "M1",  "M2",  "M3",  "M4",  "M5",   "M6",
    "RT",  "P1",  "P2",  "P3",    "P4",   "P5",   "P6",   "_RT",  "V1",  "V2",  "V3",  "V4",  "OS",   "OP",
    "S_I", "S_O", "S_Z", "P_I",   "P_O",  "P_H",  "P_Z",  "H3Y",  "PI",  "PS",  "RS",  "_PI", "_PS",  "_RS",
    "K03", "SN",  "H_P", "S_P",   "DN",   "DT",   "LR",   "L2R",  "_MZ1", "_MH1", "_MZ2", "_MH2", "RP", "KST",
    "_N",  "_Y",  "_TKO", "NV",   "NAMEV", "C",   "M",    "P",    "V",   "KOR", "UC",  "UV",  "UK",   "UF",
    "UO",  "KVO", "NI",  "NAMEI", "_KLOP", "IKT", "IKL",  "INV",  "UN",  "UTS", "LO",  "LB",  "LK",
    "X",   "MM",  "M10", "_",     "m",    "KVO2", "NAMEVX", "GRORO123"};
// Chosen for the edges of parsing: 70000 does not fit an int16_t, the twenty-digit number does not
// fit an int64_t, 31.04.2021 is a day April does not have, the entities stand for &x1, and
// 4.9999999999999999 has more digits than a double holds and rounds to 5.
const char* const kAttrValues[] = {"",      "0",    "1",      "-1",         "2.5",        "0,125",   " 7",
                               "70000", "1e3",  "abc",    "01.02.2021", "31.04.2021", "10.01.20..", "&amp;x&#49;",
                               "0.3",   "0.5",  "12345678901234567890", "-0", "4.9999999999999999", "01.01.1970"};

// Names are drawn with repetition, so one element may carry the same name twice, and a count of 0
// gives a bare element. Taking remainders of the raw generator output, whose sequence the standard
// fixes, gives the same elements on every platform for a given seed.
std::string RandomElement(std::mt19937& random) {
  std::string text = "<E";
  const size_t count = random() % 12;
  for (size_t i = 0; i < count; ++i) {
    text += ' ';
    text += kAttrNames[random() % std::size(kAttrNames)];
    text += "=\"";
    text += kAttrValues[random() % std::size(kAttrValues)];
    text += '"';
  }
  // H_P set and S_P before it now and then, so that the hand payment is read whatever
  // the order.
  if (random() % 3 == 0) text += std::string(" S_P=\"") + kAttrValues[random() % std::size(kAttrValues)] + "\" H_P=\"1\"";
  return text + "/>";
}

// A row of every reader's kind read from the element by the new reader and the old, each
// into a row as made and into a row read before from another element.
template <typename Row, typename NewRead, typename Old>
void CompareReaders(const pugi::xml_node& e, const pugi::xml_node& before, const ReadMembers<Row>& members, NewRead read,
             Old old) {
  Row made, old_made;
  // A failure here leaves only this function; the test goes on with the next kind of row.
  ASSERT_TRUE(read(made, e, true));
  old(old_made, e);
  ExpectSame(made, old_made, members);
  Row reused, old_reused;
  // Both rows are first filled by the new reader from the same element, so they start out equal
  // and any later difference comes from the second read.
  read(reused, before, true);
  read(old_reused, before, true);
  // With fresh false the reader must itself reset what the first element left. If that one had S_P
  // with H_P="1" and this one has neither, the old S_P must not remain.
  read(reused, e, false);
  // The old reader has no reset of its own, so the row is cleared for it first.
  old_reused.clear();
  old(old_reused, e);
  ExpectSame(reused, old_reused, members);
}

}  // namespace

TEST(RowReaders, ReadAsTheLookupsByName) {
  // The fixed seed repeats the same elements on each run, so a failure can be reproduced.
  std::mt19937 random(58);
  for (int n = 0; n < 3000; ++n) {
    const std::string text = RandomElement(random), other = RandomElement(random);
    SCOPED_TRACE(text);
    // The pugi nodes below are only handles, so both parsed elements have to outlive every
    // comparison in this pass.
    ParsedElement parsed(text.c_str()), previous(other.c_str());
    const pugi::xml_node e = parsed.node(), before = previous.node();
    // The four low bits of n give the flags, so all 16 combinations come round in turn: n = 5
    // gives 1, 0, 1, 0.
    const int16_t flags[] = {static_cast<int16_t>(n & 1), static_cast<int16_t>(n >> 1 & 1),
                             static_cast<int16_t>(n >> 2 & 1), static_cast<int16_t>(n >> 3 & 1)};
    // The first flag is the lock in all four comparisons; the others change their meaning with the
    // row. For waste rows the second is noPermit, and the last two are not used.
    CompareReaders<WasteRow>(
        e, before, kWaste,
        [&](WasteRow& r, const pugi::xml_node& x, bool fresh) {
          return fresh ? r.read_new_E(x, flags[0], flags[1]) : r.read_E(x, flags[0], flags[1]);
        },
        [&](WasteRow& r, const pugi::xml_node& x) { OldRead(r, x, flags[0], flags[1]); });
    // Here the flags after the lock are R, R2 and R3.
    CompareReaders<DischargeRow>(
        e, before, kDischarge,
        [&](DischargeRow& r, const pugi::xml_node& x, bool fresh) {
          return fresh ? r.read_new_E(x, flags[0], flags[1], flags[2], flags[3])
                       : r.read_E(x, flags[0], flags[1], flags[2], flags[3]);
        },
        [&](DischargeRow& r, const pugi::xml_node& x) { OldRead(r, x, flags[0], flags[1], flags[2], flags[3]); });
    // Here the flags after the lock are NER, R and R2, in the order OldRead declares them;
    // swapping them for one reader only would make the two differ.
    CompareReaders<StationaryEmissionRow>(
        e, before, kStationary,
        [&](StationaryEmissionRow& r, const pugi::xml_node& x, bool fresh) {
          return fresh ? r.read_new_E(x, flags[0], flags[1], flags[2], flags[3])
                       : r.read_E(x, flags[0], flags[1], flags[2], flags[3]);
        },
        [&](StationaryEmissionRow& r, const pugi::xml_node& x) {
          OldRead(r, x, flags[0], flags[1], flags[2], flags[3]);
        });
    CompareReaders<MobileSourceRow>(
        e, before, kMobile,
        [&](MobileSourceRow& r, const pugi::xml_node& x, bool fresh) {
          return fresh ? r.read_new_E(x, flags[0]) : r.read_E(x, flags[0]);
        },
        [&](MobileSourceRow& r, const pugi::xml_node& x) { OldRead(r, x, flags[0]); });
    // A date that does not read keeps its text for the save, as before.
    WasteRow made, old;
    made.read_new_E(e, 0, 0);
    OldRead(old, e, 0, 0);
    pugi::xml_document doc;
    pugi::xml_node a = doc.append_child("A"), b = doc.append_child("B");
    made.unread_dates.Add(a, "DT", made.DT);
    old.unread_dates.Add(b, "DT", old.DT);
    // pugi gives an empty string for a missing attribute, so two rows that both save no DT also
    // count as equal.
    EXPECT_STREQ(a.attribute("DT").value(), b.attribute("DT").value());
  }
}

// A period reads each section from the first element of its name wherever it stands:
// sections in another order, repeated, with other elements, text and comments between,
// read as the same sections in the order the period writes them.
TEST(RowReaders, PeriodSectionsReadInAnyOrder) {
  // Listed in the order a period writes them; the index of a section is the same here and in
  // seconds.
  const std::string sections[] = {
      "<PARAM N=\"n\" NV=\"2\"/>",
      "<PR S=\"1\"><E C=\"1\" M=\"2.5\" H_P=\"0\"/><E C=\"2\"/></PR>",
      "<ST R=\"1\" RN=\"r\"><E C=\"300\" P=\"1.5\"/><E NI=\"1\" C=\"301\" M=\"0.25\"/></ST>",
      "<VD R=\"1\"><E C=\"5\" M=\"0.125\" KVO=\"0\"/><E C=\"6\" M1=\"1\"/></VD>",
      "<LV><E C=\"2\" M=\"0.5\"/></LV>",
      "<OT R=\"1\"><E F=\"47110101521\" O=\"1\" OS=\"2.5\"/></OT>",
      "<TKO><E F=\"73310001724\" O=\"4\" OP=\"3\"/></TKO>",
      "<OT2TP><E F=\"1\" M1=\"2\"/></OT2TP>"};
  // Their contents differ from the first ones, so taking a later section in place of the first
  // would show up in the written text.
  const std::string seconds[] = {"<PARAM N=\"other\"/>", "<PR><E C=\"9\"/></PR>", "<ST><E C=\"9\"/></ST>",
                                 "<VD><E C=\"9\"/></VD>", "<LV><E C=\"9\"/></LV>", "<OT><E F=\"9\"/></OT>",
                                 "<TKO><E F=\"9\"/></TKO>", "<OT2TP><E F=\"9\"/></OT2TP>"};
  // Reads a period and saves it again, so two inputs are equal when their saved texts are. The
  // read is checked with EXPECT_TRUE because the lambda returns a value, and the ASSERT macros
  // need a function returning void.
  const auto written = [](const std::string& text) {
    ParsedElement parsed(text.c_str());
    PeriodData period;
    EXPECT_TRUE(period.read_new_OTP(parsed.node()));
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("P");
    period.write_OTP(&parent);
    return ElementText(parent.first_child());
  };
  const std::string head = "<OTP Y=\"2023\" K=\"2\" PR=\"0\" _B=\"1\">";
  std::string usual = head;
  for (const std::string& s : sections) usual += s;
  const std::string expected = written(usual + "</OTP>");
  // Guards the comparison itself: if the sections were lost on reading, both sides would be
  // equally empty and still match.
  EXPECT_NE(expected.find("47110101521"), std::string::npos);
  std::mt19937 random(103);
  std::vector<size_t> order = {0, 1, 2, 3, 4, 5, 6, 7};
  for (int n = 0; n < 40; ++n) {
    std::shuffle(order.begin(), order.end(), random);
    // Text, a comment, an unknown element and an E outside any section stand before the first
    // section, and none of them may stop the search or be taken for a row.
    std::string text = head + "lead<!-- note --><X/><E C=\"1\"/>";
    // PARAMS begins like PARAM but is another name, so a match by prefix would be caught when it
    // comes before the real one.
    for (size_t k : order) text += sections[k] + (random() % 2 ? "<PARAMS/>" : " text ");
    // The repeats follow only after all the first sections, so the first element of each name is
    // still the one from sections.
    for (size_t k : order) text += seconds[k];
    SCOPED_TRACE(text);
    EXPECT_EQ(written(text + "</OTP>"), expected);
  }
  // Sections left out stay as made, whichever they are.
  EXPECT_EQ(written(head + "</OTP>"), written(head + "<PARAM/><PR/><ST/><VD/><LV/><OT/><TKO/><OT2TP/></OTP>"));
}

namespace {

// ---- The period's own attributes and its parameters, by name as they were ----

void OldReadHead(PeriodData& p, const pugi::xml_node& element) {
  // Covers the attributes of the period element itself; the sections below it are not touched.
  const XmlAttrIndex node(element);
  XmlAttrInt("PC", &p.PC, node);
  p.Y = XmlAttrInt16("Y", node);
  p.K = XmlAttrInt16("K", node);
  p.N = XmlAttrInt16("N", node);
  p.PR = XmlAttrInt16("PR", node);
  p.unread_dates.ReadStrict("DS", &p.DS, node);
  p.unread_dates.ReadStrict("DI", &p.DI, node);
  XmlAttrInt("UID", &p.UID, node);
  XmlAttrDouble("VK", &p.VK, node);
  // Zero and negative factors both become 1.0, so a read period has no factor that wipes out or
  // reverses a sum.
  if (p.VK <= 0) p.VK = 1.0;
  // Members and names are paired by index, so the two arrays must keep the same order and length.
  int16_t* flags[] = {&p.VKA, &p.NKK, &p.KT, &p.N5O, &p.PEK, &p.NDT, &p.SRP, &p.IE, &p.IV, &p.UG, &p.UO, &p._B};
  const char* flagNames[] = {"VKA", "NKK", "KT", "N5O", "PEK", "NDT", "SRP", "IE", "IV", "UG", "UO", "_B"};
  for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = XmlAttrInt16(flagNames[i], node);
  // The lock decides about the date, the user and the coefficients together; without it they stay
  // as the period was made, whatever the element says.
  if (p._B) {
    p.unread_dates.ReadStrict("_D", &p._D, node);
    XmlAttrInt("_UID", &p._UID, node);
    double* rates[] = {&p._V, &p._A, &p._P, &p._G, &p._O, &p._I2003, &p._I2005};
    const char* rateNames[] = {"_V", "_A", "_P", "_G", "_O", "_I2003", "_I2005"};
    for (size_t i = 0; i < std::size(rates); ++i) XmlAttrDouble(rateNames[i], rates[i], node);
  }
}

void OldReadParams(PeriodParams& p, const pugi::xml_node& element) {
  // Takes attributes only; the ERR and OP children have their own test below.
  const XmlAttrIndex node(element);
  XmlAttrStr("N", &p.N, node);
  XmlAttrInt("NV", &p.NV, node);
  XmlAttrInt("UID", &p.UID, node);
  p.unread_dates.ReadStrict("LD", &p.LD, node);
  XmlAttrStr("LF", &p.LF, node);
  XmlAttrStr("LF1", &p.LF1, node);
  XmlAttrDouble("SI", &p.SI, node);
  // Exactly 1000000000 is kept and anything above it becomes 0; SI1 has no such limit.
  if (p.SI > 1000000000.0) p.SI = 0;
  XmlAttrDouble("SI1", &p.SI1, node);
  p.HVA = XmlAttrInt16("HVA", node);
  // When HVA is 0 or missing, the five flags after it are not read even if they are written.
  if (p.HVA) {
    p.AST = XmlAttrInt16("AST", node);
    p.APNG = XmlAttrInt16("APNG", node);
    p.AVSB = XmlAttrInt16("AVSB", node);
    p.AVOT = XmlAttrInt16("AVOT", node);
    p.ATKO = XmlAttrInt16("ATKO", node);
  }
}

// One list serves both the period and its parameters, so each also meets names that only the other
// knows. The last row holds near misses, such as _I20030 with one character too many and y in the
// wrong case.
const char* const kPeriodAttrNames[] = {
    "PC", "Y", "K", "N", "PR", "DS", "DI", "UID", "VK", "VKA", "NKK", "KT", "N5O", "PEK", "NDT", "SRP",
    "IE", "IV", "UG", "UO", "_B", "_D", "_UID", "_V", "_A", "_P", "_G", "_O", "_I2003", "_I2005",
    "NV", "LD", "LF", "LF1", "SI", "SI1", "HVA", "AST", "APNG", "AVSB", "AVOT", "ATKO",
    "X", "_", "B", "_I20030", "LF11", "SI2", "VKAX", "y"};
// 1500000000 goes over the limit for SI, and 1,5e3 joins a decimal comma with an exponent.
const char* const kPeriodAttrValues[] = {"",   "0",     "1",          "-1",         "5",   "2.5",   "0,125",
                                         " 7", "70000", "1500000000", "01.02.2021", "31.04.2021", "10.01.20..",
                                         "01.01.1970", "abc", "12345678901234567890", "-0", "1,5e3", "2019"};

std::string RandomPeriodAttrs(std::mt19937& random) {
  std::string text;
  const size_t count = random() % 14;
  for (size_t i = 0; i < count; ++i) {
    text += ' ';
    text += kPeriodAttrNames[random() % std::size(kPeriodAttrNames)];
    text += "=\"";
    text += kPeriodAttrValues[random() % std::size(kPeriodAttrValues)];
    text += '"';
  }
  // The lock set now and then, so that its coefficients are read.
  if (random() % 2) text += " _B=\"1\"";
  return text;
}

std::string PeriodText(const PeriodData& period) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("P");
  period.write_OTP(&parent);
  return ElementText(parent.first_child());
}

}  // namespace

// A period's attributes and those of its parameters are taken in one walk each: read as
// the lookups by name read them, field for field and in the form saved again.
TEST(RowReaders, PeriodAndParametersReadAsTheLookupsByName) {
  std::mt19937 random(71);
  for (int n = 0; n < 3000; ++n) {
    const std::string text = "<OTP" + RandomPeriodAttrs(random) + "><PARAM" + RandomPeriodAttrs(random) + "/></OTP>";
    SCOPED_TRACE(text);
    ParsedElement parsed(text.c_str());
    // Both periods start as made, so a member that neither reader sets is equal from the start.
    PeriodData made, old;
    ASSERT_TRUE(made.read_new_OTP(parsed.node()));
    OldReadHead(old, parsed.node());
    // The text has a PARAM in every round, so the child is there to be read.
    OldReadParams(old.PARAM, parsed.node().child("PARAM"));
    // The members are looped over one type at a time, since a braced list of pointers to members
    // must have a single type.
    for (const auto member : {&PeriodData::PC, &PeriodData::UID, &PeriodData::_UID}) ExpectSameValue(made.*member, old.*member);
    for (const auto member : {&PeriodData::Y, &PeriodData::K, &PeriodData::N, &PeriodData::PR, &PeriodData::VKA,
                              &PeriodData::NKK, &PeriodData::KT, &PeriodData::N5O, &PeriodData::PEK, &PeriodData::NDT,
                              &PeriodData::SRP, &PeriodData::IE, &PeriodData::IV, &PeriodData::UG, &PeriodData::UO,
                              &PeriodData::_B})
      ExpectSameValue(made.*member, old.*member);
    for (const auto member : {&PeriodData::VK, &PeriodData::_V, &PeriodData::_A, &PeriodData::_P, &PeriodData::_G,
                              &PeriodData::_O, &PeriodData::_I2003, &PeriodData::_I2005})
      ExpectSameValue(made.*member, old.*member);
    for (const auto member : {&PeriodData::DS, &PeriodData::DI, &PeriodData::_D}) ExpectSameValue(made.*member, old.*member);
    const PeriodParams &p = made.PARAM, &q = old.PARAM;
    for (const auto member : {&PeriodParams::N, &PeriodParams::LF, &PeriodParams::LF1}) ExpectSameValue(p.*member, q.*member);
    for (const auto member : {&PeriodParams::NV, &PeriodParams::UID}) ExpectSameValue(p.*member, q.*member);
    for (const auto member : {&PeriodParams::SI, &PeriodParams::SI1}) ExpectSameValue(p.*member, q.*member);
    for (const auto member : {&PeriodParams::HVA, &PeriodParams::AST, &PeriodParams::APNG, &PeriodParams::AVSB,
                              &PeriodParams::AVOT, &PeriodParams::ATKO})
      ExpectSameValue(p.*member, q.*member);
    ExpectSameValue(p.LD, q.LD);
    // The saved text also compares what the loops above do not list, as far as it shows in the
    // file.
    EXPECT_EQ(PeriodText(made), PeriodText(old));
  }
}

// The errors and accruals of the parameters are read in one walk: each list in file
// order, whatever stands between them.
TEST(RowReaders, ParameterListsReadInFileOrder) {
  // The lists alternate and are broken up by an unknown element, text and a comment; ERRX at the
  // end only begins like ERR.
  ParsedElement parsed(
      "<OTP Y=\"2023\" K=\"1\"><PARAM><ERR N=\"a\" I=\"1\"/><OP O=\"o1\" M=\"m1\" VP=\"1\"/><X/>"
      "<ERR N=\"b\"/>text<OP O=\"o2\" M=\"m2\"/><!-- c --><ERRX N=\"c\"/></PARAM></OTP>");
  PeriodData period;
  ASSERT_TRUE(period.read_new_OTP(parsed.node()));
  // Two, not three: ERRX must not be counted as an error.
  ASSERT_EQ(period.PARAM.ERR.size(), 2u);
  EXPECT_EQ(period.PARAM.ERR[0].N, "a");
  EXPECT_EQ(period.PARAM.ERR[0].I, 1);
  EXPECT_EQ(period.PARAM.ERR[1].N, "b");
  ASSERT_EQ(period.PARAM.OP.size(), 2u);
  EXPECT_EQ(period.PARAM.OP[0].O, "o1");
  EXPECT_EQ(period.PARAM.OP[0].VP, 1.0);
  EXPECT_EQ(period.PARAM.OP[1].M, "m2");
}
