/*
 * Merges one imported document at a time into a payer that already holds others and checks the
 * verdict: new, repeat, changed or refused. Each kind of document has its own sinhr_ method, but
 * the pattern is shared: the method looks for a stored counterpart, changes the payer's list,
 * writes a line to texts_a and raises the totals in the report. The tests therefore compare the
 * return value, the list, the lines and the totals together. One test takes the longer way through
 * MergeImportedPayers and the global g_Payers to the log file on disk, and the last one checks the
 * text of single log cells.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/message_pump.h"
#include "payments/merge_lines.h"
#include "payments/payer_import.h"
#include "payments/payer_list.h"

#include "merge_support.h"
#include "payments_fixture.h"

namespace document_merge_test {

CTime March1() { return Midnight(2019, 3, 1); }
CTime March2() { return Midnight(2019, 3, 2); }

// Date, number and, unless given, amount are the same in each request made here, so two of them
// differ only by GUID, request date or amount, the things the verdicts turn on.
PaymentRecord Request(const char* guid, CTime requestDate, double amount = 500.0) {
  PaymentRecord p = MergeDoc(1, March1(), 7, amount, guid);
  p.NZ = "12";
  p.DZ = requestDate;
  return p;
}

}  // namespace document_merge_test

using document_merge_test::March1;
using document_merge_test::March2;

TEST_F(PaymentsTest, SettlementDocumentVerdicts) {
  struct Case {
    const char* what;
    std::vector<PaymentRecord> stored;
    PaymentRecord imported;
    bool result;
    std::vector<std::string> lines;
    // The size of the payer's list after the merge; it tells a replaced document from an added
    // one.
    size_t count;
    double changed;
  };
  // The corrected copy shares GUID, date, number and BS with this one and differs only in its
  // amount, 1500 against 1000. Such a correction is refused, with a line but without a change.
  PaymentRecord withBs = MergeDoc(0, March1(), 5, 1000.0, "g1");
  withBs.BS = "40101";
  PaymentRecord corrected = withBs;
  corrected.DP = 1500.0;
  PaymentRecord redated = MergeDoc(0, March2(), 5, 1000.0, "g1");
  // A shared GUID ties two documents together even when their dates differ. Without a GUID the
  // date and the amount must agree: a day or 0.40 apart makes a second document. Two rows write no
  // line for different reasons: a plain repeat, which returns false, and the first document of an
  // empty list, which returns true.
  const Case cases[] = {
      {"first into an empty list", {}, withBs, true, {}, 1, 0},
      {"repeat", {withBs}, withBs, false, {}, 1, 0},
      {"correction refused, same BS",
       {withBs}, corrected, false,
       {"Отмена корректировки Р: 1500.00--1000.00; ИНН: 005200000001; пп № 5; от: 01.03.2019 \n"}, 1, 0},
      {"same GUID, another date",
       {withBs}, redated, true,
       {"005200000001;Р;ИЗМЕНЕНО 1;тип: 0;пп № 5;от: 02.03.2019;сумма имп: 1000.000000;сумма база: 1000.000000\n"},
       1, 1},
      {"GUID-less of another date is new",
       {MergeDoc(0, March1(), 5, 1000.0)}, MergeDoc(0, March2(), 5, 1000.0), true,
       {"005200000001;Р;НОВЫЙ;тип: 0;пп № 5;от: 02.03.2019;сумма имп: 1000.000000;сумма база: 1000.000000\n"}, 2, 0},
      {"GUID-less repeat", {MergeDoc(0, March1(), 5, 1000.0)}, MergeDoc(0, March1(), 5, 1000.0), false, {}, 1, 0},
      {"GUID-less of another amount is new",
       {MergeDoc(0, March1(), 5, 1000.0)}, MergeDoc(0, March1(), 5, 1000.4), true,
       {"005200000001;Р;НОВЫЙ;тип: 0;пп № 5;от: 01.03.2019;сумма имп: 1000.400000;сумма база: 1000.400000\n"}, 2, 0},
  };
  for (const Case& c : cases) {
    C_org payer = MergePayer(c.stored);
    CReportBuilder rep;
    EXPECT_EQ(payer.sinhr_R(c.imported, &rep, 0), c.result) << c.what;
    EXPECT_EQ(Lines(rep.texts_a), c.lines) << c.what;
    EXPECT_EQ(payer.payments.size(), c.count) << c.what;
    EXPECT_EQ(rep.amounts[kDocsChanged], c.changed) << c.what;
    // Refused and repeated documents count as processed too.
    EXPECT_EQ(rep.amounts[kDocsProcessed], 1.0) << c.what;
  }
  // The date change leaves the amount alone.
  C_org payer = MergePayer({withBs});
  CReportBuilder rep;
  payer.sinhr_R(redated, &rep, 0);
  EXPECT_EQ(payer.payments[0].T, March2());
  // The redated import has no BS. The stored 40101 is still there, so the merge moved the date and
  // did not copy the whole record over.
  EXPECT_EQ(payer.payments[0].BS, "40101");
  EXPECT_EQ(payer.payments[0].DP, 1000.0);
}

// The last argument 2 selects the pass that fills TV in documents already stored. It adds none,
// whatever it finds.
TEST_F(PaymentsTest, TreasuryDatePassStampsOnlyUnstampedDocuments) {
  PaymentRecord stored = MergeDoc(0, March1(), 5, 300.0, "g");
  stored.M = "22637000";
  stored.KB = "04811201010016000120";
  PaymentRecord imported = stored;
  // The imported M is longer than the stored one, 22637000136 against 22637000, and the two still
  // count as the same document.
  imported.M = "22637000136";
  imported.TV = Midnight(2019, 3, 10);
  {
    C_org payer = MergePayer({stored});
    CReportBuilder rep;
    EXPECT_TRUE(payer.sinhr_R(imported, &rep, 2));
    EXPECT_EQ(payer.payments[0].TV, Midnight(2019, 3, 10));
    EXPECT_EQ(Lines(rep.texts_a),
              std::vector<std::string>{"Уст. дата ФК: 10.03.2019; ИНН: 005200000001; пп № 5; от: 01.03.2019\n"});
    EXPECT_EQ(rep.amounts[kDocsChanged], 1.0);
  }
  {
    PaymentRecord stamped = stored;
    // A day earlier than the imported date. The stamp already there wins, and nothing is logged.
    stamped.TV = Midnight(2019, 3, 9);
    C_org payer = MergePayer({stamped});
    CReportBuilder rep;
    EXPECT_FALSE(payer.sinhr_R(imported, &rep, 2));
    EXPECT_EQ(payer.payments[0].TV, Midnight(2019, 3, 9));
    EXPECT_TRUE(rep.texts_a.empty());
  }
  {
    PaymentRecord noDate = imported;
    // Without a date there is nothing to stamp. The call returns false and leaves one line that
    // begins with "НЕ НАЙДЕН: ", and the list stays at one document.
    noDate.TV = CTime();
    C_org payer = MergePayer({stored});
    CReportBuilder rep;
    EXPECT_FALSE(payer.sinhr_R(noDate, &rep, 2));
    EXPECT_EQ(payer.payments[0].TV.GetTime(), 0);
    ASSERT_EQ(rep.texts_a.size(), 1u);
    EXPECT_EQ(rep.texts_a[0].Find("НЕ НАЙДЕН: "), 0);
    EXPECT_EQ(payer.payments.size(), 1u);
  }
}

TEST_F(PaymentsTest, WorkbookPaymentsAreStoredOnce) {
  PaymentRecord row = MergeDoc(102, March1(), 8, 250.0);
  row.KB = "04811201010016000120";
  // The payer already holds an unrelated document, so the first call does not meet an empty list,
  // a case that sinhr_R takes without a line. Here both calls write one.
  C_org payer = MergePayer({MergeDoc(0, Midnight(2019, 1, 1), 1, 1.0)});
  CReportBuilder rep;
  EXPECT_TRUE(payer.sinhr_RX(row, &rep));
  // The same row again is logged as "ПРОПУСК 2" and not stored: two processed, one new, two
  // documents in all.
  EXPECT_FALSE(payer.sinhr_RX(row, &rep));
  EXPECT_EQ(payer.payments.size(), 2u);
  ASSERT_EQ(rep.texts_a.size(), 2u);
  EXPECT_EQ(rep.texts_a[1],
            "005200000001;Р;ПРОПУСК 2;тип: 102;пп № 8;от: 01.03.2019;сумма имп: 250.000000;сумма база: 250.000000\n");
  EXPECT_EQ(rep.amounts[kDocsProcessed], 2.0);
  EXPECT_EQ(rep.amounts[kDocsNew], 1.0);
}

TEST_F(PaymentsTest, RequestVerdicts) {
  using document_merge_test::Request;
  // Same date, number and amount as the requests made by Request, so the last row of the table
  // finds it as the counterpart.
  PaymentRecord notice = MergeDoc(3, March1(), 7, 500.0);
  PaymentRecord withPurpose = Request("", Midnight(2019, 3, 3));
  withPurpose.GUID = "z9";
  withPurpose.OS = "Плата за НВОС";
  struct Case {
    const char* what;
    std::vector<PaymentRecord> stored;
    PaymentRecord imported;
    bool result;
    const char* verdict;  // the text between the key and "тип"
    // The expected kRequestsNew and kRequestsChanged. Both are 0 in the last row though the result
    // is true: the purpose goes into the notice, and no request is added or changed.
    double added, changed;
  };
  // With the GUID z1 a later request date changes the stored request; without a GUID the same step
  // of one day makes a new one. The two repeats end in different verdicts, "ПРОПУСК 1" with a GUID
  // and "ПРОПУСК 2" without, so each row also shows which rule matched.
  const Case cases[] = {
      {"new", {}, Request("z1", Midnight(2019, 3, 3)), true, ";З;НОВЫЙ;", 1, 0},
      {"repeat", {Request("z1", Midnight(2019, 3, 3))}, Request("z1", Midnight(2019, 3, 3)), false, ";З;ПРОПУСК 1;",
       0, 0},
      {"later request date",
       {Request("z1", Midnight(2019, 3, 3))}, Request("z1", Midnight(2019, 3, 4), 600.0), true, ";З;ИЗМЕНЕН 1;", 0, 1},
      {"GUID-less of another date is no repeat",
       {Request("", Midnight(2019, 3, 3))}, Request("", Midnight(2019, 3, 4)), true, ";З;НОВЫЙ;", 1, 0},
      {"GUID-less repeat", {Request("", Midnight(2019, 3, 3))}, Request("", Midnight(2019, 3, 3)), false,
       ";З;ПРОПУСК 2;", 0, 0},
      {"purpose for a notice", {notice}, withPurpose, true, ";З;КОРР.OS У;", 0, 0},
  };
  for (const Case& c : cases) {
    C_org payer = MergePayer(c.stored);
    CReportBuilder rep;
    EXPECT_EQ(payer.sinhr_Z(c.imported, &rep), c.result) << c.what;
    ASSERT_EQ(rep.texts_a.size(), 1u) << c.what;
    // The key takes the first twelve characters, indexes 0 to 11, so the verdict must start at 12.
    // Find gives -1 when it is absent.
    EXPECT_EQ(rep.texts_a[0].Find(c.verdict), 12) << c.what << ": " << rep.texts_a[0].GetString();
    EXPECT_EQ(rep.amounts[kRequestsNew], c.added) << c.what;
    EXPECT_EQ(rep.amounts[kRequestsChanged], c.changed) << c.what;
  }
  // The table checks only the totals. These two merges look into the stored records: the later
  // request brings its 600.0, and the notice receives the purpose while the list stays at one.
  C_org payer = MergePayer({Request("z1", Midnight(2019, 3, 3))});
  CReportBuilder rep;
  payer.sinhr_Z(Request("z1", Midnight(2019, 3, 4), 600.0), &rep);
  EXPECT_EQ(payer.payments[0].DP, 600.0);
  C_org withNotice = MergePayer({notice});
  withNotice.sinhr_Z(withPurpose, &rep);
  EXPECT_EQ(withNotice.payments[0].OS, "Плата за НВОС");
  EXPECT_EQ(withNotice.payments.size(), 1u);
}

TEST_F(PaymentsTest, RefundsMatchByGuidFkOrByDateNumberAndAmount) {
  auto refund = [](const char* guidFk, double deducted) {
    PaymentRecord p = MergeDoc(4, March1(), 3, 20.0);
    p.GUID_FK = guidFk;
    p.DS = deducted;
    return p;
  };
  // Both DS and DP differ from the import, 99 and 77 against 10 and 20, so the GUID_FK is what
  // makes the first row a repeat.
  PaymentRecord otherAmount = refund("fk", 99.0);
  otherAmount.DP = 77.0;
  struct Case {
    const char* what;
    std::vector<PaymentRecord> stored;
    PaymentRecord imported;
    // Serves twice: as the value sinhr_V returns and as the expected count of new refunds, 1 when
    // stored and 0 when skipped.
    int result;
    const char* verdict;
  };
  // An import with a GUID_FK is matched by that alone: "fk" beside a stored "other" is new even
  // with equal date, number and DS. An import without one is matched by those three, whatever
  // GUID_FK the stored refund has. Documents of kind 0 are not taken as counterparts.
  const Case cases[] = {
      {"same GUID_FK, other amount", {otherAmount}, refund("fk", 10.0), 0, ";В;ПРОПУСК 2;"},
      {"same date, number, DS, other GUID_FK", {refund("other", 10.0)}, refund("fk", 10.0), 1, ";В;НОВЫЙ;"},
      {"no GUID_FK: date, number, DS", {refund("other", 10.0)}, refund("", 10.0), 0, ";В;ПРОПУСК 1;"},
      {"no GUID_FK: other DS", {refund("", 11.0)}, refund("", 10.0), 1, ";В;НОВЫЙ;"},
      {"a settlement document does not stop it", {MergeDoc(0, March1(), 3, 20.0)}, refund("", 10.0), 1,
       ";В;НОВЫЙ;"},
  };
  for (const Case& c : cases) {
    C_org payer = MergePayer(c.stored);
    CReportBuilder rep;
    EXPECT_EQ(payer.sinhr_V(c.imported, &rep), c.result) << c.what;
    ASSERT_EQ(rep.texts_a.size(), 1u) << c.what;
    EXPECT_EQ(rep.texts_a[0].Find(c.verdict), 12) << c.what;
    EXPECT_EQ(rep.counters[kRefundsNew], c.result) << c.what;
    EXPECT_EQ(rep.counters[kRefundsProcessed], 1) << c.what;
  }
}

TEST_F(PaymentsTest, NoticeOfARequestTakesItsPlace) {
  PaymentRecord request = MergeDoc(1, March1(), 7, 500.0);
  request.NZ = "12";
  request.DZ = March2();
  request.OS = "Назначение";
  request.NOTE = "заметка";
  PaymentRecord notice = request;
  notice.U = 3;
  // Emptied in the notice so that the texts found afterwards can only have come from the request.
  notice.OS = "";
  notice.NOTE = "";
  notice.KB = "04811201010016000120";
  C_org payer = MergePayer({request});
  CReportBuilder rep;
  // sinhr_U returns 2 when the notice takes the place of a stored document and 1 when it is added.
  // The merged record is a mix: kind and KB from the notice, OS and NOTE from the request.
  EXPECT_EQ(payer.sinhr_U(notice, &rep), 2);
  ASSERT_EQ(payer.payments.size(), 1u);
  EXPECT_EQ(payer.payments[0].U, 3);
  EXPECT_EQ(payer.payments[0].OS, "Назначение");
  EXPECT_EQ(payer.payments[0].NOTE, "заметка");
  EXPECT_EQ(payer.payments[0].KB, "04811201010016000120");
  EXPECT_EQ(rep.amounts[kNoticesChanged], 1.0);
  // A notice whose amount is 0 is taken with its primary-image amount.
  PaymentRecord zero = MergeDoc(3, Midnight(2019, 5, 1), 9, 0.0);
  // The amount is swapped before the line is written, so the log shows 42.5 as both the imported
  // and the stored sum.
  zero._DP = 42.5;
  EXPECT_EQ(payer.sinhr_U(zero, &rep), 1);
  EXPECT_EQ(payer.payments.back().DP, 42.5);
  EXPECT_EQ(rep.texts_a.back(),
            "005200000001;У;НОВЫЙ;тип: 3;пп № 9;от: 01.05.2019;сумма имп: 42.500000; сумма база: 42.500000\n");
}

TEST_F(PaymentsTest, UnconfirmedNoticeBesideASettlementDocumentAsks) {
  PaymentRecord notice = MergeDoc(2, March1(), 4, 80.0);
  notice.plat_inn = kMergeKey;
  C_org payer = MergePayer({MergeDoc(0, March1(), 4, 80.0, "g")});
  CReportBuilder rep;
  // A settlement document with the same date, number and amount keeps the notice out. The user is
  // told by a message, while the log and the list stay as they were.
  EXPECT_FALSE(payer.sinhr_NU(notice, &rep));
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0],
            "Свойства неподтвержденного уведомления в расчетном документе!\nИНН:005200000001\nПП: 4\nОт: 01.03.2019");
  EXPECT_TRUE(rep.texts_a.empty());
  EXPECT_EQ(payer.payments.size(), 1u);
  // The same refusal without a second message. The flag is global, so it is cleared before the
  // next check.
  g_bBatchMode = 1;
  EXPECT_FALSE(payer.sinhr_NU(notice, &rep));
  g_bBatchMode = 0;
  EXPECT_EQ(messages_.texts.size(), 1u);
}

TEST_F(PaymentsTest, NoticeReplacingASettlementDocumentKeepsItsGuid) {
  PaymentRecord settlement = MergeDoc(0, March1(), 6, 90.0, "pay-guid");
  settlement.KB = "04811201010016000120";
  settlement.O = "22203501000";
  settlement.KV = 0;
  settlement.YR = 2018;
  PaymentRecord notice = MergeDoc(3, March1(), 6, 90.0, "notice-guid");
  notice.KB = settlement.KB;
  notice._KB = settlement.KB;
  notice._O = settlement.O;
  // The notice gives no year, so the 2018 of the replaced document is carried over, as its GUID
  // is.
  notice.YR = 0;
  C_org payer = MergePayer({settlement});
  CReportBuilder rep;
  EXPECT_EQ(payer.sinhr_U(notice, &rep), 2);
  ASSERT_EQ(payer.payments.size(), 1u);
  EXPECT_EQ(payer.payments[0].U, 3);
  EXPECT_EQ(payer.payments[0].GUID, "pay-guid");
  EXPECT_EQ(payer.payments[0].YR, 2018);
  // The return value is 2, yet the total of changed notices stays at 0, unlike when a notice
  // replaces a request. The line shows the change of kind as 0->3.
  EXPECT_EQ(rep.amounts[kNoticesChanged], 0.0);
  EXPECT_EQ(Lines(rep.texts_a), std::vector<std::string>{"005200000001;У;ИЗМЕНЕНО 6;тип: 0->3;пп № 6;от: "
                                                           "01.03.2019;сумма имп: 90.000000;сумма база: 90.000000\n"});
}

// An unconfirmed notice, its notice, and both again, imported into a new payer.
TEST_F(PaymentsTest, GoldenChangeLogOfANoticeAndItsUnconfirmedNotice) {
  PaymentRecord unconfirmed = MergeDoc(2, March1(), 15, 1234.56);
  unconfirmed.NZ = "0001";
  unconfirmed.DZ = March2();
  unconfirmed.KB = "04811201010016000120";
  unconfirmed.M = "22701000";
  unconfirmed.GUID_FK = "4A5B";
  unconfirmed.OS = "Плата за выбросы";
  unconfirmed.NU = "77";
  unconfirmed.DU = Midnight(2019, 3, 3);
  unconfirmed.U_DP = 1234.56;
  PaymentRecord notice = unconfirmed;
  // Apart from the kind and a DU one day later the notice equals its unconfirmed notice, so the
  // two are recognised as one payment.
  notice.U = 3;
  notice.DU = Midnight(2019, 3, 4);
  // The order matters: the notice replaces the unconfirmed one before it, and the second pair
  // meets the notice already stored. Four documents are processed and one of kind 3 remains.
  C_org imported = MergePayer({unconfirmed, notice, unconfirmed, notice});
  std::vector<C_org> list{imported};
  // The list is global. It is emptied here so that the payer counts as new, and again at the end
  // for the tests that follow.
  g_Payers.clear();
  const CReportBuilder rep = MergeImportedPayers(list, 3, 0, 0, 1, 0);
  ASSERT_EQ(g_Payers.size(), 1u);
  ASSERT_EQ(g_Payers[0].payments.size(), 1u);
  EXPECT_EQ(g_Payers[0].payments[0].U, 3);
  EXPECT_EQ(rep.counters[kOrgNew], 1);
  EXPECT_EQ(rep.amounts[kUnconfirmedProcessed], 2.0);
  EXPECT_EQ(rep.amounts[kNoticesProcessed], 2.0);
  std::string log;
  for (const auto& entry : std::filesystem::directory_iterator(program_.file("log"))) {
    const std::string name = entry.path().filename().string();
    // The test knows only the beginning of the file name; rfind from position 0 checks for that
    // prefix. If no file matches, the text stays empty and the comparison below fails.
    if (name.rfind("fpl_0003_", 0) == 0) log = ReadBytes(entry.path().string());
  }
  // The whole file is compared, so a change to the wording, the number format or the order of the
  // lines needs the fixture changed as well.
  EXPECT_EQ(log, ReadBytes(FixturePath("payments/notice_change_log.csv")));
  g_Payers.clear();
}

// The change-log cells: a formula is refused whatever blanks or control characters stand
// before it; the cell separators and line ends become blanks.
TEST(MergeLines, NoFormulaReachesTheLogCells) {
  // The first character after blanks and control characters decides: =, @, - and + get an
  // apostrophe, which goes in front of everything, while the = inside 1=1 does not count. Line
  // ends turn into blanks but a tab stays, so "\r=1+1" gives "' =1+1". The byte A0 is the no-break
  // blank of windows-1251. Harmless text keeps its leading blanks.
  const struct {
    const char* text;
    const char* cell;
  } cases[] = {
      {"=1+1", "'=1+1"},        {" =1+1", "' =1+1"},      {"\t=1+1", "'\t=1+1"}, {"\r=1+1", "' =1+1"},
      {"\n\n@SUM(A1)", "'  @SUM(A1)"}, {"\xA0-2", "'\xA0-2"},  {"\x01+3", "'\x01+3"},  {"1=1", "1=1"},
      {" ", " "},               {"", ""},                 {"a;b", "a b"},        {"  ООО", "  ООО"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvText(c.text), c.cell) << c.text;
}
