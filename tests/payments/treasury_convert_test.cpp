// Conversions of treasury files into payments under their payers, the notice writer
// and the numbering of notices and files.

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <unordered_set>

#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/treasury_payers.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/uf_export.h"
#include "payments/treasury/vipiska_data.h"
#include "payments/treasury/zf_data.h"
#include "payments/treasury/zv_data.h"
#include "refbooks/podr_info.h"
#include "payments_fixture.h"
#include "test_support.h"
#include "treasury_test_support.h"

namespace {

// Builds one notice as its three lines: UF, UFPP with the payment as paid, and UFPP_N with the
// refined values. A non-empty mark makes the notice a confirmed one. The INN at 19 and the mark at
// 34 in the line are slots 20 and 35 of the record that the writer tests look at.
std::string Notice(const std::string& mark, const std::string& inn = "7701234567") {
  return LineWith("UF", 34, {{1, "g1"}, {2, "7"}, {3, "01.03.2021"}, {19, inn}, {34, mark}}) +
         LineWith("UFPP", 18, {{2, "guid"}, {5, "15"}, {6, "10.02.2021"}, {7, "Получатель"}, {14, "100,50"}}) +
         LineWith("UFPP_N", 12, {{2, "Новый"}, {10, "90"}});
}

}  // namespace

TEST(TreasuryConvert, NoticesByMarkDate) {
  TempDir dir;
  WriteBytes(dir.file("n.uf1"), kTreasuryTestHeader + Notice("") + Notice("05.03.2021", "500100732259"));
  _UF_DATA data;
  ASSERT_TRUE(data.ReadTreasuryUfFile(dir.file("n.uf1").c_str(), 0));
  CReportBuilder rep;
  data.ConvertUfNotices(&rep, "", 0, CTime());
  ASSERT_EQ(data.ORG_v.size(), 2u);
  // Payers are keyed by an INN of 12 digits, so a 10-digit one gets two leading zeros; the
  // 12-digit one of the second notice stays as it is.
  EXPECT_EQ(data.ORG_v[0].INN, "007701234567");
  EXPECT_EQ(data.ORG_v[1].INN, "500100732259");
  EXPECT_EQ(data.items_converted, 2);
  // Without a mark the refinement is still pending: the plain fields keep what was paid, 100.5,
  // and the refined 90 waits in the U_ fields.
  const PaymentRecord& unconfirmed = data.ORG_v[0].payments[0];
  EXPECT_EQ(unconfirmed.U, 2);
  EXPECT_EQ(unconfirmed.NP, "Получатель");
  EXPECT_EQ(unconfirmed.U_NP, "Новый");
  EXPECT_DOUBLE_EQ(unconfirmed.DP, 100.5);
  EXPECT_DOUBLE_EQ(unconfirmed.U_DP, 90);
  EXPECT_EQ(unconfirmed.PN, 15);
  // The conversion empties the record lists it has consumed.
  EXPECT_TRUE(data.UF_v.empty());
  // With a mark the refined values have moved into the plain fields, and what was paid is kept in
  // the fields with a leading underscore.
  const PaymentRecord& confirmed = data.ORG_v[1].payments[0];
  EXPECT_EQ(confirmed.U, 3);
  EXPECT_EQ(confirmed.NP, "Новый");
  EXPECT_EQ(confirmed._NP, "Получатель");
  EXPECT_DOUBLE_EQ(confirmed._DP, 100.5);
  EXPECT_EQ(confirmed.DO, Midnight(2021, 3, 5));
  EXPECT_EQ(data.file_date, Midnight(2021, 3, 5));
}

TEST(TreasuryConvert, UnpairedNoticeBlocksConvertNothing) {
  TempDir dir;
  // One full notice plus a lone UF and a lone UFPP gives counts of 2, 2 and 1. The three lists
  // must be equal in length before anything is converted.
  WriteBytes(dir.file("n.uf1"), kTreasuryTestHeader + Notice("") + LineWith("UF", 34, {}) + LineWith("UFPP", 18, {}));
  _UF_DATA data;
  data.ORG_v.resize(1);  // a payer of an earlier file stays
  ASSERT_TRUE(data.ReadTreasuryUfFile(dir.file("n.uf1").c_str(), 0));
  MessageRecorder messages;
  data.ConvertUfNotices(nullptr, "", 0, CTime());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("Количество UF = 2 не равно UFPP = 2 не равно UFPP_N = 1"), std::string::npos);
  EXPECT_EQ(data.ORG_v.size(), 1u);
  // The records are dropped even though nothing was converted, so they cannot mix with those of
  // the next file.
  EXPECT_TRUE(data.UF_v.empty() && data.UFPP_v.empty() && data.UFPP_N_v.empty());
}

TEST(TreasuryConvert, SettlementDocumentFilters) {
  TempDir dir;
  std::string body = "BD|x|20.04.2021|\r\n";
  // These lines have 41 fields, which puts number, date and INN at 1, 2 and 8. The 49-field lines
  // of the period test carry them three places further on.
  for (const char* pn : {"1", "2", "3"})
    body += LineWith("BDPD", 41, {{1, pn}, {2, "12.04.2021"}, {3, "10"}, {8, "7701234567"}});
  WriteBytes(dir.file("d.bd1"), kTreasuryTestHeader + body);
  // An empty key, a number of 0 and a default CTime each switch their filter off. The date is a
  // lower bound: documents of 12 April pass a filter set in 2000 and fail one of 13 April.
  struct Case {
    CString key;
    int32_t pn;
    CTime date;
    size_t payments;
  } cases[] = {
      {"7701234567", 0, CTime(), 0},  // a 10-digit filter matches no padded key
      {"007701234567", 0, CTime(), 3},
      {"", 2, CTime(), 1},
      {"", 0, Midnight(2000, 6, 1), 3},
      {"", 0, Midnight(2021, 4, 13), 0},
  };
  for (const Case& c : cases) {
    // A new object for each case, since converted payers stay in ORG_v and would add to the next
    // count.
    _BD_DATA data;
    ASSERT_TRUE(data.ReadTreasuryBdFile(dir.file("d.bd1").c_str(), 0));
    data.ConvertBdToPayments(nullptr, c.key, c.pn, c.date);
    // Counts the documents handled, including those a filter then drops.
    EXPECT_EQ(data.items_converted, 3);
    // When a filter drops every document there may be no payer at all, so ORG_v is tested before
    // its first element is touched.
    EXPECT_EQ(data.ORG_v.empty() ? 0 : data.ORG_v[0].payments.size(), c.payments) << c.key << c.pn;
    EXPECT_TRUE(data.BD_v.empty());
    if (!data.ORG_v.empty()) {
      // The date comes from the BD line at the head of the body, used when the document has none
      // of its own.
      EXPECT_EQ(data.ORG_v[0].payments[0].TV, Midnight(2021, 4, 20));  // slot 45 unset
      EXPECT_EQ(data.ORG_v[0].payments[0].T, Midnight(2021, 4, 12));
    }
  }
}

TEST(TreasuryConvert, RequestWithoutPayerInn) {
  TempDir dir;
  WriteBytes(dir.file("r.zf1"), "FK|a|суфд|c|\r\nX|\r\n" + LineWith("ZF", 31, {{1, "fk"}, {2, "N1"}}) +
                                    LineWith("ZF_PP", 40, {{1, "44"}, {16, "770101001"}, {40, "pp"}}));
  _ZF_DATA data;
  ASSERT_TRUE(data.ReadTreasuryZfFile(dir.file("r.zf1").c_str()));
  data.ConvertZfToPayments(nullptr);
  ASSERT_EQ(data.ORG_v.size(), 1u);
  const PaymentRecord& p = data.ORG_v[0].payments[0];
  // Documents without a payer INN are gathered under a key of twelve zeros, and the underscore in
  // I_ and K_ marks the value as absent. The code in field 16 goes to _KP and does not fill K_.
  EXPECT_EQ(data.ORG_v[0].INN, "000000000000");
  EXPECT_EQ(p.I_, "_");
  EXPECT_EQ(p.K_, "_");
  EXPECT_EQ(p.U, 1);
  EXPECT_EQ(p.PN, 44);
  EXPECT_EQ(p._KP, "770101001");
  EXPECT_EQ(p.GUID, "pp");
  EXPECT_EQ(p.GUID_FK, "fk");
}

TEST(TreasuryConvert, RefundRecipientAndBasis) {
  TempDir dir;
  // The number ends in a letter and the date is written year first; the checks below expect 12 and
  // 5 March 2019 from them.
  WriteBytes(dir.file("v.zv1"), kTreasuryTestHeader + LineWith("ZV", 24, {{1, "g"}, {2, "12а"}, {19, "2019-03-05"}}) +
                                    LineWith("ZVDOC", 11, {{2, "kbk"}, {8, "1234,50"}}) +
                                    LineWith("ZVDOCOSN", 3, {{1, "Постановление"}, {2, "7"}, {3, "15.06.2021"}}) +
                                    LineWith("ZVDOCPOL", 8, {{1, "ООО Ромашка"}, {2, "7701234567"}}));
  _ZV_DATA data;
  ASSERT_TRUE(data.ReadTreasuryZvFile(dir.file("v.zv1").c_str()));
  data.ConvertZvToPayments(nullptr);
  ASSERT_EQ(data.ORG_v.size(), 1u);
  // In a refund the recipient from the ZVDOCPOL line takes the payer's place, so its INN, padded
  // to 12 digits, becomes the key.
  EXPECT_EQ(data.ORG_v[0].INN, "007701234567");
  EXPECT_EQ(data.ORG_v[0].N, data.ORG_v[0].payments[0].N);
  const PaymentRecord& p = data.ORG_v[0].payments[0];
  // The basis line supplies three separate parts, kind, number and date, which are joined into one
  // purpose text.
  EXPECT_EQ(p.OS, "Постановление № 7 от 15.06.2021");
  EXPECT_EQ(p.K_, "_");
  EXPECT_EQ(p.I_, "");
  EXPECT_EQ(p.T, Midnight(2019, 3, 5));
  EXPECT_EQ(p.PN, 12);
  // The amount of a refund lands in DS, not in the DP used for payments; the decimal comma is
  // accepted.
  EXPECT_DOUBLE_EQ(p.DS, 1234.5);
  EXPECT_EQ(p.U, 4);
}

TEST(TreasuryConvert, StatementKindsAndDuplicates) {
  TempDir dir;
  std::string body = "VT|a|b|01.04.2021|\r\n";
  // The lower-case code checks that case is ignored, and the last one is unknown: it falls back to
  // kind 0, the same as PP.
  const char* codes[] = {"PP", "uf", "SF", "UN", "SP", "RC", "XX"};
  for (int i = 0; i < 7; ++i)
    body += LineWith("VTOPER", 17, {{1, "G" + std::to_string(i)}, {2, codes[i]}, {3, std::to_string(i)}});
  body += LineWith("VTOPER", 17, {{1, "g0"}, {2, "PP"}, {3, "0"}});  // the first again, GUID in lower case
  WriteBytes(dir.file("s.vt1"), kTreasuryTestHeader + body);
  VipiskaData data;
  ASSERT_TRUE(data.ReadTreasuryVtFile(dir.file("s.vt1").c_str(), 0));
  data.ConvertToPayments();
  // None of the lines names an INN, so all of them end up under a single payer.
  ASSERT_EQ(data.ORG_v.size(), 1u);
  const auto& payments = data.ORG_v[0].payments;
  ASSERT_EQ(payments.size(), 7u);
  const int16_t kinds[] = {0, 3, 9, 10, 11, 12, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(payments[static_cast<size_t>(i)].U, kinds[i]) << i;
  EXPECT_EQ(payments[0].TV, Midnight(2021, 4, 1));
  // Eight lines were handled although seven payments are stored: the repeat is counted too.
  EXPECT_EQ(data.items_converted, 8);
}

namespace {

// Every document gets the same purpose, so repeats differ only in the fields given here. An od of
// 2 marks a copy from OPI.
PaymentRecord Document(const char* inn, int32_t pn, CTime t, double dp, const char* guid, int16_t od = 0,
                       const char* bs = "") {
  PaymentRecord p;
  p.plat_inn = inn;
  p.PN = pn;
  p.T = t;
  p.DP = dp;
  p.GUID = guid;
  p.OD = od;
  p.BS = bs;
  p.OS = "Плата за НВОС";
  return p;
}

// Turns whole payers into text so that two lists can be compared in all the fields written to a
// file, not just in a few picked ones. The order of payers and payments counts as well.
std::string PayersXml(std::vector<C_org>& payers) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("L");
  for (C_org& payer : payers) payer.WriteXml(root);
  std::ostringstream text;
  doc.save(text);
  return text.str();
}

}  // namespace

// The conversion's index files each document as the scan of the payer's documents
// does: new ones, repeats, amount corrections, changes by GUID, copies from OPI, and a
// listed payer's notice record. A change by GUID moves a stored copy to a new date, on
// which a later copy is then a repeat.
TEST(TreasuryConvert, IndexedMergeFilesAsTheScan) {
  const CTime d1 = Midnight(2021, 4, 12), d2 = Midnight(2021, 4, 13);
  const char* a = "007701234567";
  const char* b = "005001007322";
  // The listed payer comes first, so the payer of the other documents is added behind it, at index
  // 1.
  std::vector<C_org> listed(1);
  listed[0].clear();
  listed[0].INN = b;
  PaymentRecord notice = Document(b, 7, d1, 50, "");
  notice.U = 3;
  notice._DP = 50;
  // The purpose is left empty for the later document with number 7 to fill.
  notice.OS = "";
  listed[0].payments.push_back(notice);
  const PaymentRecord incoming[] = {
      Document(a, 1, d1, 100, "g1", 2),       // new, a copy from OPI
      Document(a, 2, d1, 100, "g2"),          // new
      Document(a, 2, d1, 100, "g2"),          // repeat
      Document(a, 2, d1, 100.5, "g2"),        // amount correction by GUID
      Document(a, 9, d2, 100, "g1", 0, "4070"),  // the copy moves to d2 by its GUID
      Document(a, 1, d2, 100, "", 2),         // a repeat of the moved copy
      Document(a, 3, d1, 10, ""),             // new without GUID
      Document(a, 3, d1, 10, ""),             // its repeat
      Document(a, 3, d1, 12, ""),             // same number and date, another amount
      Document(b, 7, d1, 50, ""),             // gives the notice its purpose
      Document(b, 8, d2, 20, "g3"),           // new for the listed payer
  };
  // Both ways start from equal copies and work through the same documents in the same order, so a
  // difference in the results can only come from the merge itself.
  std::vector<C_org> scanned = listed, indexed = listed;
  int32_t scannedAdded = 0, indexedAdded = 0;
  CReportBuilder scanReport, indexReport;
  for (const PaymentRecord& p : incoming) AddTreasuryPayment(scanned, scannedAdded, p, &scanReport, true);
  {
    TreasuryPayers payers(indexed, indexedAdded);
    std::vector<uint32_t> keys;
    // Expect runs for the whole batch before the first Add. The keys are collected in the order of
    // the documents, which is why one index serves both below.
    for (const PaymentRecord& p : incoming) keys.push_back(payers.Expect(p.plat_inn));
    for (size_t i = 0; i < keys.size(); ++i)
      payers.Add(keys[i], [&](PaymentRecord& r) { r = incoming[i]; }, &indexReport, true);
  }
  ASSERT_EQ(indexed.size(), 2u);
  // Four remain of nine documents: the copy moved to d2, number 2 with its corrected amount, and
  // number 3 twice, with 10 and with 12.
  EXPECT_EQ(indexed[1].payments.size(), 4u);
  EXPECT_EQ(PayersXml(indexed), PayersXml(scanned));
  EXPECT_EQ(indexedAdded, scannedAdded);
  // The report must match too, as a merge could store the right payments and still describe them
  // wrongly.
  EXPECT_EQ(indexReport.texts_a, scanReport.texts_a);
  for (size_t i = 0; i < std::size(scanReport.amounts); ++i) EXPECT_EQ(indexReport.amounts[i], scanReport.amounts[i]) << i;
}

// A file repeats a few purposes over its documents: each payment gets the period its own
// tax period and purpose give, whichever documents came before it.
class TreasuryPeriods : public PaymentsTest {
 protected:
  TreasuryPeriods() {
    WriteBytes(program_.file("base/sprav/stuff.xml"),
               "<SPRAV><TAB NAME=\"per\"><E n=\"за_yг\" k=\"3\" /><E n=\"1кв_y\" k=\"1\" /></TAB>"
               "<TAB NAME=\"kbk\"><E kb=\"04811201010016000120\" /></TAB></SPRAV>");
    // A reference that is already loaded does not read its file again, so the global one is
    // replaced by an empty one to make it pick up the file written above.
    g_StuffReference = StuffReference();
  }
  // Drops the lists of this small file, which later tests would otherwise find in the global
  // reference.
  ~TreasuryPeriods() override { g_StuffReference = StuffReference(); }
};

TEST_F(TreasuryPeriods, EachDocumentByItsOwnTexts) {
  // A readable tax period wins over the purpose: with КВ.02.2018 the text about 2020 is ignored. A
  // quarter of 5 is rejected and the purpose decides again. A text without a year gives 0 and 0.
  // The texts recur in changing company, so a result carried over from an earlier document would
  // show.
  const struct {
    const char* taxPeriod;
    const char* purpose;
    int16_t KV, YR;
  } docs[] = {
      {"", "Оплата 1 кв 2020", 1, 2020},
      {"КВ.02.2018", "Оплата 1 кв 2020", 2, 2018},
      {"", "оплата за 2019 г", 3, 2019},
      {"", "Оплата 1 кв 2020", 1, 2020},
      {"КВ.05.2017", "оплата за 2019 г", 3, 2019},
      {"", "плата за квартал", 0, 0},
      {"КВ.02.2018", "плата за квартал", 2, 2018},
      {"", "Плата за 2016, 2017", 4, 2016},
      {"", "плата за квартал", 0, 0},
      {"", "оплата за 2019 г", 3, 2019},
  };
  std::string body;
  for (size_t i = 0; i < std::size(docs); ++i)
    body += LineWith("BDPD", 49, {{4, std::to_string(i + 1)}, {5, "12.04.2021"}, {11, "7701234567"},
                                  {30, docs[i].purpose}, {35, docs[i].taxPeriod}});
  WriteBytes(program_.file("p.bd1"), kTreasuryTestHeader + body);
  _BD_DATA data;
  ASSERT_TRUE(data.ReadTreasuryBdFile(program_.file("p.bd1").c_str(), 0));
  data.ConvertBdToPayments(nullptr, "", 0, CTime());
  ASSERT_EQ(data.ORG_v.size(), 1u);
  const std::vector<PaymentRecord>& payments = data.ORG_v[0].payments;
  ASSERT_EQ(payments.size(), std::size(docs));
  for (size_t i = 0; i < std::size(docs); ++i) {
    // Each number is unique, which keeps the documents from being merged and ties a payment to its
    // row of the table.
    EXPECT_EQ(payments[i].PN, static_cast<int32_t>(i + 1));
    EXPECT_EQ(payments[i].KV, docs[i].KV) << i;
    EXPECT_EQ(payments[i].YR, docs[i].YR) << i;
    // The same two texts worked out on a new record, with no other document before it, must give
    // the same period as in the batch.
    PaymentRecord alone;
    alone.NLP = payments[i].NLP;
    alone.OS = payments[i].OS;
    alone.FillPeriod();
    EXPECT_EQ(payments[i].KV, alone.KV) << i;
    EXPECT_EQ(payments[i].YR, alone.YR) << i;
  }
}

// The marks of the indexed merge against a plain set: every hash, 0 among them, found
// once put, none other (the hashes here differ in their 32-bit folds), through every
// growth of the table.
TEST(TreasuryConvert, HashMarksAsASet) {
  HashMarks marks;
  std::unordered_set<uint64_t> plain;
  // A fixed start makes each run use the same hashes. It must not be 0, because the shifts and
  // XORs below would then yield 0 forever.
  uint64_t x = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 3000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The value 0 comes up six times, at i = 0, 500 and so on to 2500, so repeats of it must count
    // once in the size.
    const uint64_t hash = i % 500 == 0 ? 0 : i % 3 == 0 ? x % 64 : x;  // 0, near neighbours and wide
    marks.Insert(hash);
    plain.insert(hash);
    // Reserving midway must keep the 1001 insertions made so far.
    if (i == 1000) marks.Reserve(5000);
  }
  EXPECT_EQ(marks.Size(), plain.size());
  for (const uint64_t hash : plain) EXPECT_TRUE(marks.Contains(hash)) << hash;
  // The small hashes are below 64, so this range is nearly all absent values close to present
  // ones. The plain set decides, in case a wide hash falls here.
  for (uint64_t hash = 64; hash < 2000; ++hash) EXPECT_EQ(marks.Contains(hash), plain.count(hash) == 1) << hash;
  HashMarks empty;
  // A table nothing was put into must not take an empty place for the hash 0.
  EXPECT_FALSE(empty.Contains(0));
  EXPECT_FALSE(empty.Contains(7));
}

// The writer reads the sender's details from the global _PODRINFO, and the numbering is shared as
// well. Both are set before each test and put back after it, so a test may change them freely.
class TreasuryWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = _PODRINFO;
    _PODRINFO.ubp_kod = "40012";
    _PODRINFO.ubp_name = "Управление";
    _PODRINFO.orfk_kod = "4800";
    _PODRINFO.orfk_name = "УФК по области";
    _PODRINFO.ubp_ls = "04000000001";
    _UF_NUMBERS::Clear();
  }
  void TearDown() override {
    _PODRINFO = saved_;
    _UF_NUMBERS::Clear();
  }
  PodrInfo saved_;
};

TEST_F(TreasuryWriter, NamesInnTextsAndNumbers) {
  // After the office code come one character for the day, two for the file number in base 36, and
  // the month as the last character of the extension. Number 37 is 1 * 36 + 1, written 11; day 22
  // becomes m and month 11 becomes b.
  EXPECT_EQ(MakeUfFileName("", Midnight(2021, 3, 5), 37), "40012511.uf3");
  EXPECT_EQ(MakeUfFileName("", Midnight(2021, 11, 22), 2), "40012m02.ufb");
  EXPECT_EQ(MakeUfFileName("", Midnight(2021, 12, 31), 36), "40012v10.ufc");
  // Two base 36 characters end at 1295, so 1296 has no name and the result is empty.
  EXPECT_EQ(MakeUfFileName("", Midnight(2021, 1, 1), 1296), "");
  // A code that would change the path or put a control character into the name yields no name. The
  // last literal is split because the hex escape would otherwise swallow the digits 12.
  for (const char* bad : {"40/12", "..401", "c:401", "40\x01" "12"}) {
    _PODRINFO.ubp_kod = bad;
    EXPECT_EQ(MakeUfFileName("", Midnight(2021, 1, 1), 1), "") << bad;
  }

  const CTime day = Midnight(2021, 3, 5);
  // A wanted number is given as it is and moves the counter; 0 asks for the next one, here 6. Each
  // day has its own counter, so 6 March starts at 1.
  EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(day, 5), "5");
  EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(day, 0), "6");
  EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(day, 10), "10");
  EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(Midnight(2021, 3, 6), 0), "1");
  C_org payer;
  PaymentRecord p;
  p.U = 3;
  p.DU = Midnight(2021, 3, 7);
  p.NU = "41";
  p.FD = p.DU;
  p.FN = 1294;
  payer.payments.push_back(p);
  // Numbers found in stored payments raise the counters of their dates: notice 41 leads to 42, and
  // file 1294 to 1295.
  _UF_NUMBERS::CollectFromPayer(payer);
  EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(p.DU, 0), "42");
  EXPECT_EQ(_UF_NUMBERS::NextFileNumber(p.DU), 1295);
  // The last number that fits a file name is used up, so the day has none left.
  EXPECT_EQ(_UF_NUMBERS::NextFileNumber(p.DU), -1);
  // The notices numbered on this day have not moved its file counter; the two are counted apart.
  EXPECT_EQ(_UF_NUMBERS::NextFileNumber(day), 1);
}

TEST_F(TreasuryWriter, FileReadsBackAndIsNeverReplaced) {
  _UF_EXPORT ex;
  ASSERT_TRUE(ex.InitHeader());
  EXPECT_EQ(ex.FileText(), "FK|TXUF180101|VORUN|5.02.36||\r\nFROM|1|40012|Управление|\r\nTO|4800|УФК по области|\r\nSECURE|0||");
  PaymentRecord p;
  p.plat_inn = "007701234567";
  p.NU = "3";
  p.DU = Midnight(2021, 3, 5);
  p.NZ = "Z1";
  p.DZ = Midnight(2021, 3, 1);
  // Written as it stands, the separator would shift the fields after it and the line break would
  // start a false UF line.
  p.N = "ООО \"Вектор|2\"\r\nUF|forged";
  p.PN = 17;
  p.T = Midnight(2021, 2, 10);
  p.KB = "04811201010016000120";
  p.U_KB = "04811201041016000120";
  p.DP = 1234.5;
  p.U_DP = 1234.5;
  p.IP = "7701234567";
  p.U_IP = "7701234567";
  p.BS = "40101";
  p.PU = Midnight(2021, 3, 6);
  ex.AddPayment(p);
  // The same payment again, now moving from administrator 100 to 048, to show what the notice
  // sends in that case.
  p.KB = "10011201010016000120";
  p.U_KB = "04811201010016000120";
  ex.AddPayment(p);
  TempDir dir;
  const std::string path = dir.file("40012511.uf3");
  ASSERT_TRUE(ex.WriteFile(path.c_str()));
  EXPECT_FALSE(ex.WriteFile(path.c_str()));  // the name is taken: the file stays
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.back(), '\n');  // no line break after the last line
  EXPECT_EQ(text.find("\nUF|forged"), std::string::npos);

  _UF_DATA back;
  // Set up before the file is read, so that a complaint of the reader would be caught.
  MessageRecorder messages;
  ASSERT_TRUE(back.ReadTreasuryUfFile(path.c_str(), 0));
  EXPECT_TRUE(messages.texts.empty());
  ASSERT_EQ(back.UF_v.size(), 2u);
  ASSERT_EQ(back.UFPP_N_v.size(), 2u);  // the last line, without a line break, is read
  const _UF_REC& uf = back.UF_v[0];
  const _UF_REC& written = ex.notices[0].uf;
  EXPECT_EQ(uf.s[1], "");  // slot 1 is never written
  EXPECT_EQ(uf.s[4], "");
  // Slot 19 is left out because the name was changed on writing; its expected text is checked
  // separately.
  for (int slot = 5; slot <= 35; ++slot)
    if (slot != 19) {
      EXPECT_EQ(uf.Field(slot), written.Field(slot)) << slot;
    }
  // Each separator becomes one space, and so do the carriage return and the line feed, which gives
  // the two spaces before UF.
  EXPECT_EQ(uf.s[19], "ООО \"Вектор 2\"  UF forged");  // separators and line breaks blanked
  EXPECT_EQ(uf.s[20], "7701234567");
  EXPECT_EQ(uf.s[23], "40101");  // same administrator 048: the account, no request
  EXPECT_EQ(uf.s[17], "");
  EXPECT_EQ(back.UFPP_N_v[0].a10, 0.0);  // an unchanged amount is not sent
  EXPECT_EQ(back.UF_v[1].s[17], "Z1");  // another administrator
  EXPECT_DOUBLE_EQ(back.UFPP_N_v[1].a10, 1234.5);
  EXPECT_EQ(back.UFPP_v[0].n5, 17);
  EXPECT_EQ(back.UFPP_v[0].s[3], "PP");
  EXPECT_EQ(back.UFPP_v[0].s[8], "7701234567");
  EXPECT_EQ(back.UFPP_N_v[1].s[3], "");  // equal to the paid INN
}

// A recipient or payer whose INN is not known is sent with an empty INN, never as ten
// zeros, which would name an INN that is none; a known one is padded to ten digits.
TEST_F(TreasuryWriter, AnInnNotKnownStaysEmpty) {
  _UF_EXPORT ex;
  PaymentRecord p;
  p.KB = "04811201010016000120";
  p.U_KB = "10011201010016000120";
  ex.AddPayment(p);
  // The two leading zeros of the 12-digit key are removed again, which leaves the ten digits sent
  // in the file.
  p.plat_inn = "005260000019";
  p.IP = "0012";
  p.U_IP = "0034";
  ex.AddPayment(p);
  ASSERT_EQ(ex.notices.size(), 2u);
  const _UF_NOTICE& unknown = ex.notices[0];
  EXPECT_EQ(unknown.uf.s[20], "");
  EXPECT_EQ(unknown.pp.s[8], "");
  EXPECT_EQ(unknown.ppn.s[3], "");
  const _UF_NOTICE& known = ex.notices[1];
  EXPECT_EQ(known.uf.s[20], "5260000019");
  EXPECT_EQ(known.pp.s[8], "0000000012");
  EXPECT_EQ(known.ppn.s[3], "0000000034");
}

// Two notices against a file written by hand from the file layout: one refined within
// administrator 048, one within administrator 100 (which keeps its request).
TEST_F(TreasuryWriter, TwoNoticesMatchTheHandWrittenFile) {
  _PODRINFO.ubp_name = "Управление Росприроднадзора";
  _PODRINFO.gadb_name = "Федеральная служба";
  _PODRINFO.gadb_kod = "048";
  _PODRINFO.okpo_fo = "00083262";
  _PODRINFO.ubp_ruk_dol = "Руководитель";
  _PODRINFO.ubp_ruk = "Иванов И.И.";
  _PODRINFO.ubp_isp_dol = "Специалист";
  _PODRINFO.ubp_isp = "Петрова А.А.";
  _PODRINFO.ubp_isp_tel = "84951234567";

  // The first notice stays within 048 and keeps its amount, so it shows which fields are left
  // empty.
  PaymentRecord a;
  a.plat_inn = "007701234567";
  a.K = "770101001";
  a.GUID_FK = "A1B2";
  a.NU = "3";
  a.DU = Midnight(2021, 3, 5);
  a.NZ = "Z1";
  a.DZ = Midnight(2021, 3, 1);
  a.N = "ООО Вектор";
  a.PU = Midnight(2021, 3, 6);
  a.GUID = "G-1";
  a.PN = 17;
  a.T = Midnight(2021, 2, 10);
  a.NP = "ООО Вектор";
  a.IP = "7701234567";
  a.KP = "770101001";
  a.M = "45000000";
  a.KB = "04811201010016000120";
  a.DP = 1234.5;
  a.NOTE_UF = "примечание";
  a.U_NP = "ООО Вектор";
  a.U_IP = "7701234567";
  a.U_KP = "770101002";
  a.U_M = "45380000123";
  a.U_KB = "04811201041016000120";
  a.U_DP = 1234.5;
  a.BS = "40101810045250010041";

  // The second has a payer with a full 12-digit INN, a paid INN of eight digits that needs
  // padding, and an amount lowered from 500 to 450.25.
  PaymentRecord b;
  b.plat_inn = "012345678901";
  b.I_ = "50_12345678";
  b.K_ = "50120_1001";
  b.GUID_FK = "C3D4";
  b.NU = "4";
  b.DU = Midnight(2021, 3, 5);
  b.NZ = "Z2";
  b.DZ = Midnight(2021, 3, 2);
  b.N = "ИП Смирнов";
  b.PU = Midnight(2021, 3, 6);
  b.GUID = "G-2";
  b.PN = 5;
  b.T = Midnight(2021, 2, 11);
  b.NP = "ИП Смирнов";
  b.IP = "12345678";
  b.M = "45000000";
  b.KB = "10011201010016000120";
  b.DP = 500;
  b.U_NP = "ИП Смирнов А.";
  b.U_IP = "012345678901";
  b.U_M = "45000000";
  b.U_KB = "10011201020016000120";
  b.U_DP = 450.25;
  b.BS = "40101810000000010001";

  _UF_EXPORT ex;
  ASSERT_TRUE(ex.InitHeader());
  ex.AddPayment(a);
  ex.AddPayment(b);
  TempDir dir;
  const std::string path = dir.file("40012511.uf3");
  ASSERT_TRUE(ex.WriteFile(path.c_str()));
  // Compares the bytes, so encoding, line ends and the order of fields count as well. A change to
  // the layout needs a change to the fixture.
  EXPECT_EQ(ReadBytes(path), ReadBytes(FixturePath("treasury/notice_two_payments.uf3")));

  _UF_DATA back;
  MessageRecorder messages;
  ASSERT_TRUE(back.ReadTreasuryUfFile(path.c_str(), 0));
  ASSERT_EQ(back.UF_v.size(), 2u);
  ASSERT_EQ(back.UFPP_v.size(), 2u);
  ASSERT_EQ(back.UFPP_N_v.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const _UF_NOTICE& sent = ex.notices[i];
    // Slot 1 is never written, and slot 4 here and slot 2 of UFPP are skipped. Only the comparison
    // of bytes above covers those.
    for (int slot = 2; slot <= 35; ++slot)
      if (slot != 4) {
        EXPECT_EQ(back.UF_v[i].Field(slot), sent.uf.Field(slot)) << "UF " << i << " slot " << slot;
      }
    for (int slot = 1; slot <= 18; ++slot)
      if (slot != 2) {
        EXPECT_EQ(back.UFPP_v[i].Field(slot), sent.pp.Field(slot)) << "UFPP " << i << " slot " << slot;
      }
    for (int slot = 1; slot <= 12; ++slot)
      EXPECT_EQ(back.UFPP_N_v[i].Field(slot), sent.ppn.Field(slot)) << "UFPP_N " << i << " slot " << slot;
  }

  _UF_EXPORT empty;
  ASSERT_TRUE(empty.InitHeader());
  const std::string header = empty.FileText();
  // With no notices the text ends at the header's last line, again without a line break. That line
  // is ten characters long.
  EXPECT_EQ(header.substr(header.size() - 10), "SECURE|0||");
}

// A request sent as this program's notice and confirmed by the treasury: the notice that
// comes back carries no paid purpose, and a treasury writes the missing paid INN, which
// this program sends empty, as zeros. Taking the request's place, it keeps the request's
// primary image: the purpose, no INN, the payer's name as first received.
TEST_F(TreasuryWriter, AConfirmedNoticeKeepsTheRequestsPrimaryImage) {
  PaymentRecord request;
  request.U = 1;
  request.plat_inn = "007701234567";
  request.PN = 17;
  request.T = Midnight(2021, 2, 10);
  request.NZ = "Z1";
  request.DZ = Midnight(2021, 3, 1);
  request.NU = "3";
  request.DU = Midnight(2021, 3, 5);
  request.KB = request._KB = "04811201010016000120";
  request.M = request._M = "45000000";
  request.OS = request._OS = "Плата за НВОС по счету 12";
  // The name in the plain field differs from the primary one, so the last checks can tell which of
  // the two survived.
  request.NP = _PODRINFO.ubp_name;
  request._NP = "ООО Вектор";
  request.DP = request._DP = 1234.5;
  request.U_KB = "04811201041016000120";
  request.U_M = "45380000";
  request.U_DP = 1234.5;
  _UF_EXPORT ex;
  ASSERT_TRUE(ex.InitHeader());
  ex.AddPayment(request);
  // Set by hand before writing, so the file reads back as confirmed, with kind 3; without a date
  // here the notice would come back as kind 2.
  ex.notices[0].uf.d35 = Midnight(2021, 3, 9);  // the treasury's confirmation
  TempDir dir;
  const std::string path = dir.file("40012511.uf3");
  ASSERT_TRUE(ex.WriteFile(path.c_str()));
  _UF_DATA back;
  CReportBuilder rep;
  ASSERT_TRUE(back.ReadTreasuryUfFile(path.c_str(), 0));
  back.ConvertUfNotices(&rep, "", 0, CTime());
  ASSERT_EQ(back.ORG_v.size(), 1u);
  ASSERT_EQ(back.ORG_v[0].payments.size(), 1u);
  PaymentRecord notice = back.ORG_v[0].payments[0];
  ASSERT_EQ(notice.U, 3);
  ASSERT_EQ(notice._IP, "");
  // Stands for the zeros the treasury writes; they must not replace the empty INN of the request.
  notice._IP = "0000000000";
  C_org payer;
  payer.INN = request.plat_inn;
  payer.payments = {request};
  // The notice takes the place of the request, so the payer still has one payment.
  EXPECT_EQ(payer.sinhr_U(notice, &rep), 2);
  ASSERT_EQ(payer.payments.size(), 1u);
  const PaymentRecord& confirmed = payer.payments[0];
  EXPECT_EQ(confirmed.U, 3);
  // The refined code is now the current one, while _KB below still holds the code first paid to.
  EXPECT_EQ(confirmed.KB, "04811201041016000120");
  EXPECT_EQ(confirmed._OS, "Плата за НВОС по счету 12");
  EXPECT_EQ(confirmed._IP, "");
  EXPECT_EQ(confirmed._NP, "ООО Вектор");
  EXPECT_EQ(confirmed._KB, "04811201010016000120");
  EXPECT_EQ(confirmed._DP, 1234.5);
}
