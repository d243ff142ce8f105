/*
 * Runs C_org::sinhr_data on a stored and an imported payer and checks which side wins, what is
 * reported and what is returned. The attribute tests go through MergeAttrs, which works on copies,
 * so one pair of payers can serve several merges with a single field altered in between. The later
 * tests call sinhr_data directly on a payer that keeps its state from call to call, so their steps
 * depend on order. Attribute lines are read from texts_b and document lines from texts_a of the
 * same report.
 */
#include <gtest/gtest.h>

#include "common/message_pump.h"
#include "merge_support.h"
#include "payments_fixture.h"

namespace attribute_merge_test {

struct Merged {
  C_org stored;
  CReportBuilder rep;
  bool result = false;
};

// Both payers come by value, so the caller's objects stay as they were. The payer given as stored
// is the one changed; it comes back with its report, because sinhr_data writes into both. The
// attribute tests pass the flags 1, 0 after the report, the tests of documents alone pass 0, 1.
Merged MergeAttrs(C_org stored, C_org imported, uint16_t mode = 0) {
  Merged m;
  m.stored = std::move(stored);
  m.result = m.stored.sinhr_data(imported, &m.rep, 1, 0, 0, mode);
  return m;
}

}  // namespace attribute_merge_test

using attribute_merge_test::MergeAttrs;

TEST_F(PaymentsTest, TextAttributesNeedNewerImportedData) {
  C_org stored = MergePayer();
  stored.KPP = "520101001";
  stored.DS = Midnight(2019, 3, 1);
  C_org imported = MergePayer();
  imported.KPP = "520201001";

  // A month newer than the stored DS, so the imported KPP wins. DS moves on with it, which gives
  // the second line, CHANGE_D.
  imported.DS = Midnight(2019, 4, 1);
  auto later = MergeAttrs(stored, imported);
  EXPECT_TRUE(later.result);
  EXPECT_EQ(later.stored.KPP, "520201001");
  ASSERT_EQ(later.rep.texts_b.size(), 2u);
  EXPECT_EQ(later.rep.texts_b[0], "005200000001;KPP;520101001;->;520201001\n");
  EXPECT_EQ(later.rep.texts_b[1], "005200000001;CHANGE_D;01.03.2019;->;01.04.2019\n");
  EXPECT_EQ(later.rep.counters[kOrgChanged], 1);

  // Now older than the stored date. The merge starts again from the unaltered payer, so KPP stays
  // 520101001 and no line is written, not even for the date.
  imported.DS = Midnight(2019, 2, 1);
  auto earlier = MergeAttrs(stored, imported);
  EXPECT_FALSE(earlier.result);
  EXPECT_EQ(earlier.stored.KPP, "520101001");
  EXPECT_TRUE(earlier.rep.texts_b.empty());

  // An empty stored text is always filled; a trailing blank is no difference.
  stored.KPP = "";
  // The imported date is still the older one. KPP is filled all the same and gives the one line;
  // the name loses its blank without a line.
  stored.N = "Завод ";
  imported.N = "Завод";
  auto filled = MergeAttrs(stored, imported);
  EXPECT_EQ(filled.stored.KPP, "520201001");
  EXPECT_EQ(filled.stored.N, "Завод");
  EXPECT_EQ(filled.rep.texts_b.size(), 1u);
}

TEST_F(PaymentsTest, FlagAndDateAttributeRules) {
  struct Case {
    const char* what;
    // Plain function pointers, so the lambdas in the rows may capture nothing and get both payers
    // as arguments.
    void (*set)(C_org& stored, C_org& imported);
    bool changed;
    const char* line;  // the only expected line, or "" for none
    void (*check)(const C_org& stored);
    // The last argument of sinhr_data. With 200 an imported PS of 0 replaces a stored 2, provided
    // msp_mark is set on the imported payer; with 0 the 2 stays.
    uint16_t mode;
  };
  // Whole lines are compared, so the blank before the arrow matters: STATUS, K2 and PS print "5;
  // ->;0", while REG_D and ZR have no blank there.
  const Case cases[] = {
      {"S 5 takes 0", [](C_org& s, C_org& i) { s.S = 5; i.S = 0; }, true, "005200000001;STATUS;5; ->;0\n",
       [](const C_org& s) { EXPECT_EQ(s.S, 0); }, 0},
      {"S 1 stays", [](C_org& s, C_org& i) { s.S = 1; i.S = 3; }, false, "",
       [](const C_org& s) { EXPECT_EQ(s.S, 1); }, 0},
      {"K1 0 never clears", [](C_org& s, C_org& i) { s.K1 = 1; i.K1 = 0; }, false, "",
       [](const C_org& s) { EXPECT_EQ(s.K1, 1); }, 0},
      {"K2 set", [](C_org&, C_org& i) { i.K2 = 1; }, true, "005200000001;K2;0; ->;1\n",
       [](const C_org& s) { EXPECT_EQ(s.K2, 1); }, 0},
      {"RD stays", [](C_org& s, C_org& i) { s.RD = Midnight(2010, 1, 1); i.RD = Midnight(2012, 1, 1); },
       false, "", [](const C_org& s) { EXPECT_EQ(s.RD, Midnight(2010, 1, 1)); }, 0},
      {"RD filled", [](C_org&, C_org& i) { i.RD = Midnight(2012, 1, 1); }, true,
       "005200000001;REG_D;;->;01.01.2012\n", [](const C_org& s) { EXPECT_EQ(s.RD, Midnight(2012, 1, 1)); }, 0},
      {"NC without a line", [](C_org&, C_org& i) { i.NC = 1; }, true, "",
       [](const C_org& s) { EXPECT_EQ(s.NC, 1); }, 0},
      {"PS 0 only with 200", [](C_org& s, C_org& i) { s.PS = 2; i.PS = 0; }, false, "",
       [](const C_org& s) { EXPECT_EQ(s.PS, 2); }, 0},
      {"PS forced by 200", [](C_org& s, C_org& i) { s.PS = 2; i.PS = 0; i.msp_mark = 1; }, true,
       "005200000001;PS;2; ->;0\n", [](const C_org& s) { EXPECT_EQ(s.PS, 0); }, 200},
      // 200 forces only the records of the small-business register.
      {"PS unmarked kept with 200", [](C_org& s, C_org& i) { s.PS = 2; i.PS = 0; }, false, "",
       [](const C_org& s) { EXPECT_EQ(s.PS, 2); }, 200},
      {"ZR", [](C_org& s, C_org& i) { s.ZR = 10.5; i.ZR = 12.25; }, true, "005200000001;ZR;10.50;->;12.25\n",
       [](const C_org& s) { EXPECT_EQ(s.ZR, 12.25); }, 0},
  };
  for (const Case& c : cases) {
    C_org stored = MergePayer();
    C_org imported = MergePayer();
    c.set(stored, imported);
    auto m = MergeAttrs(stored, imported, c.mode);
    EXPECT_EQ(m.result, c.changed) << c.what;
    // A changed payer is counted once even when no line is written, as in the NC row.
    EXPECT_EQ(m.rep.counters[kOrgChanged], c.changed ? 1 : 0) << c.what;
    if (*c.line) {
      // ASSERT and not EXPECT, since the next line would index an empty vector.
      ASSERT_EQ(m.rep.texts_b.size(), 1u) << c.what;
      EXPECT_EQ(m.rep.texts_b[0], c.line) << c.what;
    } else {
      EXPECT_TRUE(m.rep.texts_b.empty()) << c.what;
    }
    c.check(m.stored);
  }
}

// The cell text differs from the stored text. A leading = gets an apostrophe, and a semicolon or
// line end becomes a blank, so that one value stays in one column: =HYPERLINK("x");1 is written as
// '=HYPERLINK("x") 1.
TEST_F(PaymentsTest, AttributeLinesCarryNoFormulaOrExtraColumn) {
  C_org imported = MergePayer();
  imported.N = "=HYPERLINK(\"x\");1";
  imported.A = "ул. Мира\n5";
  auto m = MergeAttrs(MergePayer(), imported);
  EXPECT_EQ(m.stored.N, imported.N);  // the data itself is kept as imported
  ASSERT_EQ(m.rep.texts_b.size(), 2u);
  EXPECT_EQ(m.rep.texts_b[0], "005200000001;ADRES; ;->;ул. Мира 5\n");
  EXPECT_EQ(m.rep.texts_b[1], "005200000001;NAME;;->;'=HYPERLINK(\"x\") 1\n");
}

TEST_F(PaymentsTest, MergeFrameChecksTheKeyAndKnownKinds) {
  C_org stored = MergePayer({MergeDoc(0, Midnight(2019, 3, 1), 1, 100.0, "g")});
  C_org other = MergePayer({MergeDoc(0, Midnight(2019, 3, 2), 2, 200.0, "h")});
  other.INN = "005200000002";
  CReportBuilder rep;
  // Both flags are on, yet a differing INN ends the merge before anything is taken: no line, no
  // new document, one message.
  EXPECT_FALSE(stored.sinhr_data(other, &rep, 1, 1, 0, 0));
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "C_org::sinhr_data ИНН РАЗНЫЕ!!!\n005200000001 и 005200000002");
  EXPECT_TRUE(rep.texts_a.empty());
  EXPECT_TRUE(rep.texts_b.empty());
  EXPECT_EQ(stored.payments.size(), 1u);
  // In batch mode the same refusal shows no message, so the count stays at 1. The flag is global
  // and would outlive the test, hence the reset right after the call.
  g_bBatchMode = 1;
  EXPECT_FALSE(stored.sinhr_data(other, &rep, 1, 1, 0, 0));
  g_bBatchMode = 0;
  EXPECT_EQ(messages_.texts.size(), 1u);

  // Kinds 5, 6 and 101 are passed over: not stored, not logged and not counted as processed.
  C_org unknown = MergePayer({MergeDoc(5, Midnight(2019, 3, 1), 3, 1.0), MergeDoc(6, Midnight(2019, 3, 1), 4, 1.0),
                              MergeDoc(101, Midnight(2019, 3, 1), 5, 1.0)});
  EXPECT_FALSE(stored.sinhr_data(unknown, &rep, 0, 1, 0, 0));
  EXPECT_EQ(stored.payments.size(), 1u);
  EXPECT_TRUE(rep.texts_a.empty());
  EXPECT_EQ(rep.amounts[kDocsProcessed], 0.0);
}

TEST_F(PaymentsTest, SelfMergeChangesNothingButKindSeven) {
  PaymentRecord request = MergeDoc(1, Midnight(2019, 3, 5), 2, 50.0, "z1");
  request.NZ = "17";
  request.DZ = Midnight(2019, 3, 6);
  PaymentRecord workbook = MergeDoc(102, Midnight(2019, 3, 7), 3, 70.0);
  workbook.KB = "04811201010016000120";
  C_org stored = MergePayer({MergeDoc(0, Midnight(2019, 3, 1), 1, 100.0, "r1"), request, workbook});
  // An imported document with S 0 is given 52 before its merge (see the last test). The stored one
  // has 52 already, so that step makes no difference between the two.
  stored.payments[0].S = 52;
  CReportBuilder rep;
  const std::vector<PaymentRecord> before = stored.payments;
  EXPECT_FALSE(stored.sinhr_data(stored, &rep, 1, 1, 0, 0));
  EXPECT_EQ(stored.payments.size(), before.size());
  EXPECT_EQ(rep.amounts[kDocsNew] + rep.amounts[kRequestsNew], 0.0);

  // Kind 7 makes the call return true and raises its own total, but the document is not stored.
  C_org seven = MergePayer({MergeDoc(7, Midnight(2019, 3, 1), 9, 1.0)});
  EXPECT_TRUE(stored.sinhr_data(seven, &rep, 0, 1, 0, 0));
  EXPECT_EQ(stored.payments.size(), before.size());
  EXPECT_EQ(rep.amounts[kKind7Counted], 1.0);
}

TEST_F(PaymentsTest, ImportedDocumentsArePreparedBeforeTheirMerge) {
  PaymentRecord doc = MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a");
  doc.S = 0;
  C_org stored = MergePayer();
  CReportBuilder rep;
  // The same document comes twice in one import. The first is stored with S 52 in place of 0, the
  // second finds it there, hence two processed and one new.
  EXPECT_TRUE(stored.sinhr_data(MergePayer({doc, doc}), &rep, 0, 1, 0, 0));
  ASSERT_EQ(stored.payments.size(), 1u);
  EXPECT_EQ(stored.payments[0].S, 52);
  EXPECT_EQ(rep.amounts[kDocsProcessed], 2.0);
  EXPECT_EQ(rep.amounts[kDocsNew], 1.0);
}
