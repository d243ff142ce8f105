/*
 * Checks a payment record from its XML element to its fields and back, along with the rules worked
 * out from those fields. The tests go from whole payer files, saved and compared byte for byte,
 * through single elements to clarification states, dates, amounts and sorting. The last part keeps
 * a plain reader that looks up each attribute by name and uses it as the measure for
 * ReadStoredFields on random elements. A change to a stored field therefore has to be made in that
 * reader and in its comparison lists too.
 */
#include "payments/payment_record.h"

#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "common/xml_value.h"
#include "model/xml_text.h"
#include "payments/c_org.h"
#include "payments_fixture.h"
#include "same_value.h"

namespace {

// Reads one element into a fresh record. A failed read is reported with the element's text, but
// the test goes on. The flag is handed through as it is, so a caller that reuses it must reset it
// between reads.
PaymentRecord Read(const char* element, bool* changed = nullptr) {
  ParsedElement parsed(element);
  PaymentRecord record;
  EXPECT_TRUE(record.ReadXml(parsed.node(), changed)) << element;
  return record;
}

// The record is taken by non-const reference because writing can change it: a record with U 102
// comes back with U 0 and UR 1.
std::string Written(PaymentRecord& record) {
  pugi::xml_document doc;
  record.WriteXml(doc);
  return ElementText(doc.first_child());
}

}  // namespace

// The stored file is compared with a separate saved form, not with itself, since the first save
// may bring it into the writer's own shape. From then on the form must be stable: loading and
// saving it again gives the same bytes.
TEST_F(PaymentsTest, GoldenPayerFileSavesBackAsTheWriterWritesIt) {
  WriteBytes(PayerFile("005200000001"), ReadBytes(FixturePath("payments/005200000001_fpl.xml")));
  C_org payer;
  ASSERT_TRUE(payer.Load("5200000001"));
  EXPECT_EQ(payer.INN, "005200000001");
  EXPECT_EQ(payer.N, "ООО \"Волжский завод\"");
  EXPECT_EQ(payer.ZR, 15000.75);
  EXPECT_EQ(payer.RD, CTime(2002, 3, 15, 0, 0, 0));
  ASSERT_EQ(payer.tasks.size(), 2u);
  EXPECT_EQ(payer.tasks[0].TI, CTime(2000, 1, 1, 14, 30, 5));
  ASSERT_EQ(payer.payments.size(), 12u);
  // Kinds 101 and 102 are values of U in memory. The 102 at index 7 is looked at again after the
  // save.
  const int16_t kinds[] = {0, 1, 2, 3, 4, 6, 101, 102, 0, 0, 0, 0};
  for (size_t i = 0; i < payer.payments.size(); ++i) {
    EXPECT_EQ(payer.payments[i].U, kinds[i]) << i;
    EXPECT_EQ(payer.payments[i].plat_inn, "005200000001") << i;
  }
  const PaymentRecord& request = payer.payments[1];
  EXPECT_EQ(request._DP, 12000);
  EXPECT_EQ(request.U_KB, "04811201041016000120");
  EXPECT_EQ(request.GetClarificationState(), 4);
  EXPECT_EQ(payer.payments[8].d_data, CTime(2021, 7, 21, 0, 0, 0));
  EXPECT_EQ(payer.payments[10].OD, 1);
  EXPECT_EQ(payer.payments[11].OPI, "005200000004");

  ASSERT_TRUE(payer.Save());
  const std::string saved = ReadBytes(FixturePath("payments/005200000001_fpl_saved.xml"));
  EXPECT_EQ(ReadBytes(PayerFile("005200000001")), saved);
  // Saving also changes the record in memory: the 102 read into U has become UR 1, so code that
  // runs after a save no longer finds it in U.
  EXPECT_EQ(payer.payments[7].U, 0);
  EXPECT_EQ(payer.payments[7].UR, 1);
  // The saved form reads and saves back unchanged.
  C_org again;
  ASSERT_TRUE(again.Load("005200000001"));
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(ReadBytes(PayerFile("005200000001")), saved);
}

// OI stands for OD 1 and EI for OD 2, and OI wins when both are there. OPI is taken only for an OD
// above 0, but d_nom for any OD other than 0, so OD -1 gives an empty OPI and d_nom 5. A missing
// or zero S takes the region of the installation.
TEST_F(PaymentsTest, ReadingFillsTheOlderAttributionAndTheRegion) {
  const struct {
    const char* element;
    int16_t OD;
    const char* OPI;
    int32_t d_nom;
    int16_t S;
  } cases[] = {
      {"<E OI='005200000003' />", 1, "005200000003", 0, 52},
      {"<E EI='005200000004' S='0' />", 2, "005200000004", 0, 52},
      {"<E OI='1' EI='2' S='33' d_nom='5' />", 1, "1", 5, 33},
      {"<E OD='0' OPI='9' d_nom='5' />", 0, "", 0, 52},
      {"<E OD='2' OPI='9' d_nom='5' />", 2, "9", 5, 52},
      {"<E OD='-1' OPI='9' d_nom='5' />", -1, "", 5, 52},
  };
  for (const auto& c : cases) {
    const PaymentRecord r = Read(c.element);
    EXPECT_EQ(r.OD, c.OD) << c.element;
    EXPECT_EQ(r.OPI, c.OPI) << c.element;
    EXPECT_EQ(r.d_nom, c.d_nom) << c.element;
    EXPECT_EQ(r.S, c.S) << c.element;
  }
  // The region of the installation, not a fixed one.
  _KOEF_DEFAULT.d_okato_reg = 77;
  EXPECT_EQ(Read("<E />").S, 77);
  EXPECT_EQ(Read("<E S='0' />").S, 77);
  EXPECT_EQ(Read("<E S='52' />").S, 52);
  // Reading from a null node fails, yet it still clears the record, so nothing of an earlier
  // payment is left in it.
  PaymentRecord empty;
  empty.N = "x";
  EXPECT_FALSE(empty.ReadXml(pugi::xml_node(), nullptr));
  EXPECT_TRUE(empty.N.IsEmpty());
}

// A region code that is not its own number's digits (beyond 16 bits, signed, with a
// leading zero) is written back as it was read, save after save, never left out and then
// taken for the installation's region; a code the program sets is written as the number.
TEST_F(PaymentsTest, ARegionCodeTheFieldDoesNotHoldIsWrittenBackAsRead) {
  // 45678 is above 32767, the largest value of a signed 16-bit field; -5 and 052 would fit as
  // numbers but are not plain digits of one.
  for (const char* code : {"45678", "-5", "052"}) {
    const std::string element = std::string("<E T=\"05.03.2017\" DP=\"10\" S=\"") + code + "\" />\n";
    PaymentRecord first = Read(element.c_str());
    // The second record is read from what the first one wrote, so a text lost or altered by a
    // single save would show here.
    PaymentRecord second = Read(Written(first).c_str());
    EXPECT_EQ(Written(second), element) << code;
    EXPECT_EQ(second.S, first.S) << code;
    // The new number has to push out the text kept from reading; otherwise the old code would be
    // saved over the program's change.
    second.S = 33;
    EXPECT_EQ(Written(second), "<E T=\"05.03.2017\" DP=\"10\" S=\"33\" />\n") << code;
  }
}

// A date is taken only with two-digit day and month and a four-digit year; the other forms leave
// the field unset. The first day of 1970 reads as unset too, and it is also what an unset T is
// written as.
TEST_F(PaymentsTest, DatesAndAmountsReadInTheirStoredForms) {
  const struct {
    const char* text;
    CTime date;
  } dates[] = {{"05.03.2017", CTime(2017, 3, 5, 0, 0, 0)},
               {"5.3.2017", CTime()},
               {"01.01.1970", CTime()},
               {"05.03.17", CTime()}};
  for (const auto& d : dates) {
    const std::string element = std::string("<E T='") + d.text + "' DZ='" + d.text + "' />";
    const PaymentRecord r = Read(element.c_str());
    EXPECT_EQ(r.T, d.date) << d.text;
    EXPECT_EQ(r.DZ, d.date) << d.text;
  }
  // Both the comma and the point serve as decimal sign, and a whole number ends at the first
  // character that is no digit. For KV, 70000 - 65536 = 4464.
  const PaymentRecord r = Read("<E DP='1500,5' DS='0.1' PN='117x' KV='70000' />");
  EXPECT_EQ(r.DP, 1500.5);
  EXPECT_EQ(r.DS, 0.1);
  EXPECT_EQ(r.PN, 117);
  EXPECT_EQ(r.KV, 4464);  // a 16-bit field keeps its low 16 bits
}

// The lookup needs the regional data, so the fixture is set up before the first read. The current,
// the _ and the U_ code are each replaced on their own, and one replacement is enough to set the
// flag.
TEST_F(PaymentsTest, SupersededOktmoCodesTakeTheMunicipalityCode) {
  UseRegionalFixture();
  bool changed = false;
  PaymentRecord r = Read("<E M='22607444001' _M='22607444001' U_M='22607000106' />", &changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(r.M, "22607000106");
  EXPECT_EQ(r._M, "22607000106");
  EXPECT_EQ(r.U_M, "22607000106");
  // Known by its own code, too short to look up, or unknown: kept, flag untouched.
  changed = false;
  r = Read("<E M='22607000106' _M='22607444' U_M='22999000001' />", &changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(r.M, "22607000106");
  EXPECT_EQ(r._M, "22607444");
  EXPECT_EQ(r.U_M, "22999000001");
}

// T and DP are written even when unset. OPI and d_nom depend on OD: with OD 0 they are left out
// although they hold values, and with OD 1 an empty OPI is still written.
TEST_F(PaymentsTest, WritingLeavesOutWhatIsNotSet) {
  PaymentRecord r;
  EXPECT_EQ(Written(r), "<E T=\"01.01.1970\" DP=\"0\" />\n");
  r.U = 102;
  r.OPI = "005200000002";
  r.d_nom = 4;
  EXPECT_EQ(Written(r), "<E T=\"01.01.1970\" DP=\"0\" UR=\"1\" />\n");
  EXPECT_EQ(r.U, 0);
  EXPECT_EQ(r.UR, 1);
  r.Clear();
  r.OD = 1;
  EXPECT_EQ(Written(r), "<E T=\"01.01.1970\" DP=\"0\" OD=\"1\" OPI=\"\" />\n");
  // Negative PN and S are left out, but a negative KV is written. The small amount shows the
  // stored number form, with three digits in the exponent.
  r.Clear();
  r.PN = -3;
  r.S = -1;
  r.KV = -2;
  r.DP = 1e-5;
  EXPECT_EQ(Written(r), "<E T=\"01.01.1970\" DP=\"1e-005\" KV=\"-2\" />\n");
  pugi::xml_node none;
  r.WriteXml(none);  // nothing happens
}

// For a request with U 1, state 0 means that nothing is asked for, 2 that a part is missing, 3
// that a part has the wrong length and 4 that it is complete. An amount of -5 counts as not given.
// The lengths of U_IP and U_KP are judged too: ten digits with nine pass, twelve with nine do not.
TEST(PaymentRecordTest, ClarificationStateOfARequest) {
  const struct {
    int16_t U;
    const char *U_M, *U_KB, *U_IP, *U_KP;
    double U_DP;
    int state;
  } cases[] = {
      {0, "", "", "", "", 0, 1},
      {1, "", "", "", "", 0, 0},
      {1, "", "", "", "", -5, 0},
      {1, "", "", "", "", 5, 2},
      {1, "22701000", "04811201010016000120", "5260000001", "", 5, 2},
      {1, "22701000", "04811201010016000120", "5260000001", "526001001", 0, 2},
      {1, "22701000", "04811201010016000120", "5260000001", "526001001", 5, 4},
      {1, "22701000", "04811201010016000120", "526000000", "52600100", 5, 4},
      {1, "2270100", "04811201010016000120", "5260000001", "526001001", 5, 3},
      {1, "22701000", "0481120101001600012", "5260000001", "526001001", 5, 3},
      {1, "22701000", "04811201010016000120", "526000000001", "526001001", 5, 3},
      {1, "22701000", "04811201010016000120", "5260000001", "5260010", 5, 3},
  };
  for (const auto& c : cases) {
    PaymentRecord r;
    r.U = c.U;
    r.U_M = c.U_M;
    r.U_KB = c.U_KB;
    r.U_IP = c.U_IP;
    r.U_KP = c.U_KP;
    r.U_DP = c.U_DP;
    EXPECT_EQ(r.GetClarificationState(), c.state) << c.U_IP << " " << c.U_KP << " " << c.U_DP;
  }
}

// Without the mark the answer is T. With it, U 3 tries DO, then TV, then T, while U 0 passes over
// DO: given both dates it answers 3 March, not 2 March. The date is returned and also written
// through the pointer.
TEST(PaymentRecordTest, DateOfTheDocumentOrOfTheTreasuryMark) {
  const CTime t(2021, 3, 1, 0, 0, 0), o(2021, 3, 2, 0, 0, 0), v(2021, 3, 3, 0, 0, 0);
  const struct {
    int16_t U;
    CTime DO, TV;
    int mark;
    CTime date;
  } cases[] = {
      {3, o, v, 0, t}, {3, o, v, 1, o}, {3, CTime(), v, 1, v}, {3, CTime(), CTime(), 1, t},
      {0, o, v, 1, v}, {0, o, CTime(), 1, t},
  };
  for (const auto& c : cases) {
    PaymentRecord r;
    r.T = t;
    r.U = c.U;
    r.DO = c.DO;
    r.TV = c.TV;
    CTime out;
    EXPECT_EQ(r.GetDate(&out, c.mark), c.date);
    EXPECT_EQ(out, c.date);
  }
}

// Fuller means more decimal places, not the larger amount: 100.05 is kept over 100.5. Where both
// have equally many, the imported amount stays, as 99.99 does against 100.01.
TEST(PaymentRecordTest, AmountCorrectionKeepsTheFullerKopecks) {
  const struct {
    double imported, stored;
    bool same;
    double kept;
  } cases[] = {
      {100.45, 100.4, true, 100.45}, {100.5, 100.05, true, 100.05}, {99.99, 100.01, true, 99.99},
      {99.5, 100.4, false, 0},       {100.4, 100.45, true, 100.45}, {100.7, 100.3, true, 100.7},
      {100, 101, false, 0},          {100, 100, true, 100},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that the output is set to 0 when the amounts do not match.
    double kept = -1;
    EXPECT_EQ(FindAmountCorrection(c.imported, c.stored, &kept), c.same) << c.imported << " " << c.stored;
    EXPECT_EQ(kept, c.kept) << c.imported << " " << c.stored;
  }
}

TEST(PaymentRecordTest, PaymentsSortByDate) {
  std::vector<PaymentRecord> list(3);
  list[0].T = CTime(2021, 5, 1, 0, 0, 0);
  list[1].T = CTime(2020, 1, 1, 0, 0, 0);
  list[2].T = CTime(2021, 1, 1, 0, 0, 0);
  SortPaymentsByDate(list);
  EXPECT_EQ(list[0].T.GetYear(), 2020);
  EXPECT_EQ(list[1].T, CTime(2021, 1, 1, 0, 0, 0));
  EXPECT_EQ(list[2].T.GetMonth(), 5);
}

TEST(PaymentRecordTest, PaymentsOfOneDateKeepTheirOrderWhenSorted) {
  // More records than a short list's insertion sort takes, over three dates, latest first.
  std::vector<PaymentRecord> list(100);
  // PN remembers the starting place. The dates run 3, 2, 1 March over and over, so the first
  // record of the earliest date is number 2 and the last of the latest is number 99, since 99 % 3
  // = 0.
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].PN = static_cast<int32_t>(i);
    list[i].T = CTime(2024, 3, 3 - static_cast<int>(i % 3), 0, 0, 0);
  }
  SortPaymentsByDate(list);
  for (size_t i = 1; i < list.size(); ++i) {
    ASSERT_LE(list[i - 1].T, list[i].T) << i;
    if (list[i - 1].T == list[i].T) {
      // Equal dates must keep rising numbers; a sort that is not stable could pass the date check
      // above and fail here.
      EXPECT_LT(list[i - 1].PN, list[i].PN) << i;
    }
  }
  EXPECT_EQ(list.front().T, CTime(2024, 3, 1, 0, 0, 0));
  EXPECT_EQ(list.front().PN, 2);
  EXPECT_EQ(list.back().PN, 99);
}

// Changing a copy in place through Edit must not reach the record it was copied from. U_KB is
// built by Format, 19 digits and a 0, so that a text made that way is copied as well.
TEST(PaymentRecordTest, SeldomTextsAreValuesOfTheirOwn) {
  PaymentRecord a;
  a.NZ = "52-01/0042";
  a.U_KB.Format("%s%d", "0481120104101600012", 0);
  PaymentRecord b = a;
  b.NZ.Edit() += "a";
  EXPECT_EQ(a.NZ, "52-01/0042");
  EXPECT_EQ(b.NZ, "52-01/0042a");
  EXPECT_EQ(b.U_KB, CString("04811201041016000120"));
  EXPECT_FALSE(a.NZ == b.NZ);
  b.NZ = "";
  EXPECT_TRUE(b.NZ.IsEmpty());
  EXPECT_EQ(b.NZ.GetLength(), 0);
  EXPECT_STREQ(b.NZ.GetString(), "");
  PaymentRecord moved = std::move(a);
  EXPECT_EQ(moved.NZ, "52-01/0042");
  // After the move nothing is read from a until it has been given a new value here.
  a = moved;
  EXPECT_EQ(a.U_KB, moved.U_KB);
}

namespace {

// ---- The stored fields read by name through the element, as they were ----

template <class Text>
void OldText(const char* name, Text& field, const pugi::xml_node& node) {
  // pugixml gives an empty string for a missing attribute as well as for an empty one, and in both
  // cases the field keeps what it had. Of a repeated name the first attribute counts, so K=""
  // followed by K="1" leaves K alone.
  const char* text = node.attribute(name).value();
  if (*text) field = text;
}

// The caller passes the record's own unread_dates, so that both readers fill that object before
// the saved forms are compared.
CTime OldDate(const char* name, const pugi::xml_node& node, UnreadDates& kept) {
  CTime date;
  kept.ReadStrict(name, &date, node);
  return date;
}

double OldAmount(const char* name, const pugi::xml_node& node) {
  double value = 0;
  XmlAttrDouble(name, &value, node);
  return value;
}

int32_t OldInt(const char* name, const pugi::xml_node& node) {
  int32_t value = 0;
  XmlAttrInt(name, &value, node);
  return value;
}

// The reader used as the measure, with one lookup for each field. It expects a fresh record,
// because OldText does not clear a field whose attribute is missing. The order matters from OD on:
// OPI, the older attributes and the d_ and p_ fields each depend on the value OD has by then.
void OldRead(PaymentRecord& r, const pugi::xml_node& node) {
  XmlAttrStr("N", &r.N, node);
  r.T = OldDate("T", node, r.unread_dates);
  r.DP = OldAmount("DP", node);
  r.DPO = OldAmount("DPO", node);
  r.DS = OldAmount("DS", node);
  r.PN = OldInt("PN", node);
  // S goes through unread_dates and not through XmlAttrInt16, as its text may have to be written
  // back unchanged.
  r.S = r.unread_dates.ReadInt16("S", node.attribute("S").value());
  OldText("K", r.K, node), OldText("K_", r.K_, node), OldText("I_", r.I_, node), OldText("BS", r.BS, node);
  OldText("BIK", r.BIK, node), OldText("BSP", r.BSP, node), OldText("BIKP", r.BIKP, node);
  OldText("O", r.O, node), OldText("M", r.M, node), OldText("KB", r.KB, node), OldText("OS", r.OS, node);
  OldText("SS", r.SS, node), OldText("IP", r.IP, node), OldText("KP", r.KP, node), OldText("NP", r.NP, node);
  OldText("NLP", r.NLP, node), OldText("GUID", r.GUID, node), OldText("GUID_FK", r.GUID_FK, node);
  OldText("NZ", r.NZ, node);
  r.DZ = OldDate("DZ", node, r.unread_dates);
  r.NU = node.attribute("NU").value();
  r.DU = OldDate("DU", node, r.unread_dates);
  r.PU = OldDate("PU", node, r.unread_dates);
  r.DO = OldDate("DO", node, r.unread_dates);
  OldText("_O", r._O, node), OldText("_M", r._M, node), OldText("_KB", r._KB, node), OldText("_OS", r._OS, node);
  OldText("_IP", r._IP, node), OldText("_KP", r._KP, node), OldText("_NP", r._NP, node);
  r._DP = OldAmount("_DP", node);
  OldText("U_O", r.U_O, node), OldText("U_M", r.U_M, node), OldText("U_KB", r.U_KB, node);
  OldText("U_OS", r.U_OS, node), OldText("U_IP", r.U_IP, node), OldText("U_KP", r.U_KP, node);
  OldText("U_NP", r.U_NP, node), OldText("U_LS", r.U_LS, node);
  r.U_DP = OldAmount("U_DP", node);
  r.FN = XmlAttrInt16("FN", node);
  r.FD = OldDate("FD", node, r.unread_dates);
  r.U = XmlAttrInt16("U", node);
  r.UR = XmlAttrInt16("UR", node);
  r.KV = XmlAttrInt16("KV", node);
  r.YR = XmlAttrInt16("YR", node);
  r.PDZ = XmlAttrInt16("PDZ", node);
  r.OD = XmlAttrInt16("OD", node);
  if (r.OD > 0) r.OPI = node.attribute("OPI").value();
  // The older attributes replace both OD and OPI, whatever was read just before. EI is looked at
  // only when OI is empty.
  const char* oldTo = node.attribute("OI").value();
  const char* oldFrom = node.attribute("EI").value();
  if (*oldTo) {
    r.OD = 1;
    r.OPI = oldTo;
  } else if (*oldFrom) {
    r.OD = 2;
    r.OPI = oldFrom;
  }
  // This is tested after the older attributes: an element with OD 0, a filled EI and d_nom 5 ends
  // with OD 2 and d_nom 5. Tested earlier, the 5 would be lost.
  if (r.OD != 0) {
    r.d_nom = OldInt("d_nom", node);
    r.d_type = OldInt("d_type", node);
    r.d_data = OldDate("d_data", node, r.unread_dates);
    r.d_pc = OldInt("d_pc", node);
    r.d_ps = node.attribute("d_ps").value();
    r.p_nom = OldInt("p_nom", node);
    r.p_data = OldDate("p_data", node, r.unread_dates);
  }
  OldText("EN", r.EN, node), OldText("PID", r.PID, node), OldText("ID", r.ID, node);
  r.TV = OldDate("TV", node, r.unread_dates);
  OldText("NOTE", r.NOTE, node), OldText("NOTE_UF", r.NOTE_UF, node);
}

// Every name the reader knows, and names it does not.
const char* const kPaymentAttrNames[] = {
    "N",    "T",     "DP",   "DPO",   "DS",    "PN",     "S",    "K",    "K_",    "I_",     "BS",   "BIK",
    "BSP",  "BIKP",  "O",    "M",     "KB",    "OS",     "SS",   "IP",   "KP",    "NP",     "NLP",  "GUID",
    "GUID_FK", "NZ", "DZ",   "NU",    "DU",    "PU",     "DO",   "_O",   "_M",    "_KB",    "_OS",  "_IP",
    "_KP",  "_NP",   "_DP",  "U_O",   "U_M",   "U_KB",   "U_OS", "U_IP", "U_KP",  "U_NP",   "U_LS", "U_DP",
    "FN",   "FD",    "U",    "UR",    "KV",    "YR",     "PDZ",  "OD",   "OPI",   "OI",     "EI",   "d_nom",
    "d_type", "d_data", "d_pc", "d_ps", "p_nom", "p_data", "EN",   "PID",  "ID",    "TV",     "NOTE", "NOTE_UF",
    "X",    "NOTE_UFX", "GUID_FK1", "_", "n", "DP2", "U_DPX"};
// Values at the edges of the readers: empty, signed, with a leading blank or zero, too large for
// 16 or 32 bits, a day that does not exist, a date cut short, and a code of 21 digits.
const char* const kPaymentAttrValues[] = {"",           "0",          "1",          "-1",    "2",     "0,125",
                                          " 7",         "70000",      "052",        "abc",   "-0",    "1,5e3",
                                          "05.03.2017", "31.04.2021", "10.01.20..", "01.01.1970",
                                          "12345678901234567890",     "22701000000", "048112010200160001200"};

}  // namespace

// A payment's attributes are taken in one walk: read as the lookups by name read them,
// field for field and in the form saved again, on elements of random attributes (names
// in any order, repeated, unknown; tricky values).
TEST(PaymentRecordTest, StoredFieldsReadAsTheLookupsByName) {
  // The fixed seed lets a failing element come up again when the same build is run again.
  std::mt19937 random(29);
  for (int n = 0; n < 3000; ++n) {
    std::string text = "<E";
    // Each element gets 0 to 15 attributes, so the bare element is covered as well.
    for (size_t i = 0, count = random() % 16; i < count; ++i)
      text += std::string(" ") + kPaymentAttrNames[random() % std::size(kPaymentAttrNames)] + "=\"" +
              kPaymentAttrValues[random() % std::size(kPaymentAttrValues)] + "\"";
    text += "/>";
    SCOPED_TRACE(text);
    ParsedElement parsed(text.c_str());
    // Both records are new in each round; a field left over from the previous element would hide a
    // missed attribute or look like a difference.
    PaymentRecord made, old;
    ASSERT_TRUE(made.ReadStoredFields(parsed.node()));
    OldRead(old, parsed.node());
    // A braced list in a range-for must hold one type, so the members are grouped by type. A new
    // stored field has to be added to the list of its type, or it is not compared directly.
    for (const auto m : {&PaymentRecord::N, &PaymentRecord::K, &PaymentRecord::BS, &PaymentRecord::O, &PaymentRecord::M,
                         &PaymentRecord::KB, &PaymentRecord::OS, &PaymentRecord::SS, &PaymentRecord::IP,
                         &PaymentRecord::KP, &PaymentRecord::NP, &PaymentRecord::NLP, &PaymentRecord::GUID})
      ExpectSameValue(made.*m, old.*m);
    for (const auto m : {&PaymentRecord::K_, &PaymentRecord::I_, &PaymentRecord::BIK, &PaymentRecord::BSP,
                         &PaymentRecord::BIKP, &PaymentRecord::GUID_FK, &PaymentRecord::NZ, &PaymentRecord::NU,
                         &PaymentRecord::_O, &PaymentRecord::_M, &PaymentRecord::_KB, &PaymentRecord::_OS,
                         &PaymentRecord::_IP, &PaymentRecord::_KP, &PaymentRecord::_NP, &PaymentRecord::U_O,
                         &PaymentRecord::U_M, &PaymentRecord::U_KB, &PaymentRecord::U_OS, &PaymentRecord::U_IP,
                         &PaymentRecord::U_KP, &PaymentRecord::U_NP, &PaymentRecord::U_LS, &PaymentRecord::OPI,
                         &PaymentRecord::d_ps, &PaymentRecord::EN, &PaymentRecord::PID, &PaymentRecord::ID,
                         &PaymentRecord::NOTE, &PaymentRecord::NOTE_UF})
      ExpectSameValue(made.*m, old.*m);
    for (const auto m : {&PaymentRecord::T, &PaymentRecord::DZ, &PaymentRecord::DU, &PaymentRecord::PU,
                         &PaymentRecord::DO, &PaymentRecord::FD, &PaymentRecord::d_data, &PaymentRecord::p_data,
                         &PaymentRecord::TV})
      ExpectSameValue(made.*m, old.*m);
    for (const auto m : {&PaymentRecord::DP, &PaymentRecord::DPO, &PaymentRecord::DS, &PaymentRecord::_DP,
                         &PaymentRecord::U_DP})
      ExpectSameValue(made.*m, old.*m);
    for (const auto m : {&PaymentRecord::PN, &PaymentRecord::d_nom, &PaymentRecord::d_type, &PaymentRecord::p_nom,
                         &PaymentRecord::d_pc})
      ExpectSameValue(made.*m, old.*m);
    for (const auto m : {&PaymentRecord::S, &PaymentRecord::FN, &PaymentRecord::U, &PaymentRecord::UR,
                         &PaymentRecord::KV, &PaymentRecord::YR, &PaymentRecord::PDZ, &PaymentRecord::OD})
      ExpectSameValue(made.*m, old.*m);
    // The saved forms also bring out what the lists above do not compare, such as the text kept
    // for a region code like 052.
    pugi::xml_document a, b;
    made.AppendXml(a);
    old.AppendXml(b);
    EXPECT_EQ(ElementText(a.first_child()), ElementText(b.first_child()));
  }
}
