// The registry's payer lists: the contacts (135), the economic activities (136), both
// read back from the workbook shown, and the payments naming another payer (137).

#include "common/codes.h"
#include "payments/report_builder.h"
#include "refbooks/classifiers.h"
#include "reports/sheet_header.h"
#include "reports/summary_frame.h"
#include "reports_fixture.h"
#include "saved_book.h"

namespace payer_lists_test {

constexpr sal_Int32 kShaded = 0x99CCFF;  // palette entry 37
// Twelve characters: the ten digits 5260000019, as the payment purposes further down write them,
// behind two zeros. Collected rows hold this long form.
constexpr char kDelta[] = "005260000019";

// Four payers: a full record with a leading-zero key, one with no name and no
// payments, one with only the legal address and an extra telephone, one without e-mail.
class PayerLists : public ReportsTest {
 protected:
  // The order of the payers is part of the expectations: they become rows 0 to 3 of the builder
  // and rows 6 to 9 of the workbook. A payer is filled completely before the next is added, so no
  // earlier reference has to stay valid while the list grows.
  PayerLists() {
    C_org& a = AddPayer("000000012345", "ООО \"Альфа\"");
    a._A = "г Кстово, ул Ленина, 1";
    a.A = "г Москва";
    a.T = "221-05-05";
    a._T = "12";
    a.EM = "=info@alfa.ru";
    a.OKVED2014 = "99.99;20.14;";
    a.S = 5;
    // One payment a year from 2010 to 2021, so a collector that looked at a single year would
    // count fewer than twelve.
    for (int k = 0; k < 12; ++k) Pay(a, kStationary, "22607101001", 10, Midnight(2010 + k, 1, 1)).DS = 1;
    C_org& b = AddPayer(kB, "");
    b.EM = "b@b.ru";
    b.S = 3;
    C_org& c = AddPayer(kC, "");
    c.A = "г Бор";
    c._T = "7";
    c.EM = "c@c.ru";
    c.OKVED2014 = "20.14";
    // This payer was added without a name; the name in its payment is what the contact list shows
    // instead.
    Pay(c, kWaste, "22607101001", 5, Midnight(2019, 1, 1)).N = "ИП Бор";
    AddPayer(kDelta, "АО Дельта").T = "2-22";
    // The code 99.99 of the first payer is left out of the classifier on purpose, while 20.14 can
    // be looked up.
    okved2_v = {OkvedItem{"20.14", "Производство органических химических веществ"}};
  }
  // The classifier is a global, so entries left in it would reach the tests that run afterwards.
  ~PayerLists() override { okved2_v.clear(); }

  // Collects without writing a workbook. A test that wants one calls Make_Rep on the returned
  // builder, after it has compared the rows.
  CReportBuilder Collected(int16_t number, uint16_t detail = 0) {
    _REP_FILTER request = Request(number);
    request.title = number == 135 ? "Контакты" : "Статистические сведения";
    request.detail = detail;
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    return b;
  }
};

TEST_F(PayerLists, ContactsOfTheSelection) {
  CReportBuilder b = Collected(135);
  EXPECT_EQ(b.count_text, "4 из 4");
  ASSERT_EQ(b.rows.size(), 4u);
  const char* expected[4][5] = {
      {"000000012345", "ООО \"Альфа\"", "г Кстово, ул Ленина, 1", "221-05-05 доп: 12", "=info@alfa.ru"},
      {kB, "-", "-", "-", "b@b.ru"},
      {kC, "ИП Бор", "г Бор", "доп: 7", "c@c.ru"},
      {kDelta, "АО Дельта", "-", "2-22", "-"}};
  for (size_t r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(b.rows[r].text[c], expected[r][c]) << r << " " << c;

  b.Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 1), "Сформирован:");
  EXPECT_EQ(book.Text('C', 1), ReportDateText().GetString());
  EXPECT_EQ(book.Text('C', 2), "Контакты");
  EXPECT_EQ(book.Text('C', 3), "4 из 4");
  const char* headings[] = {"ИНН", "Название", "Адрес", "Телефон", "E-mail"};
  // The shading runs to H while this list has five headings, so the inner check stops at E, the
  // last valid index of the array.
  for (char column = 'A'; column <= 'H'; ++column) {
    EXPECT_EQ(book.Colour(column, 5), kShaded) << column;
    if (column <= 'E') {
      EXPECT_EQ(book.Text(column, 5), headings[column - 'A']);
    }
  }
  // A numeric cell would lose the leading zeros, hence the check of the type before that of the
  // text.
  EXPECT_TRUE(book.IsText('A', 6));
  EXPECT_EQ(book.Text('A', 6), "0000012345") << "the INN of the key, its own zeros kept";
  EXPECT_EQ(book.Format('B', 9), "@");
  EXPECT_EQ(book.Text('D', 6), "221-05-05 доп: 12");
  EXPECT_TRUE(book.IsText('E', 6)) << "an e-mail beginning with = stays text";
  EXPECT_EQ(book.Text('E', 6), "=info@alfa.ru");
  // Four payers fill rows 6 to 9; row 10 must stay untouched.
  EXPECT_EQ(book.Text('A', 10), "");
  EXPECT_EQ(ShownName(), "Контакты предприятий от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(PayerLists, DetailLeavesOutPayersWithoutEmailButCountsThem) {
  // The fourth payer is the one without an e-mail: its row goes, yet it still counts among the
  // selected.
  CReportBuilder b = Collected(135, 1);
  EXPECT_EQ(b.count_text, "4 из 4");
  EXPECT_EQ(b.rows.size(), 3u);
  for (const ReportRow& row : b.rows) EXPECT_NE(row.text[0], kDelta);
}

TEST_F(PayerLists, AnEmptySelectionGivesTheHeaderRowsOnly) {
  _REP_FILTER request = Request(135);
  // Matches none of the four payers. The count text then stays empty instead of reading as zero of
  // four, and Make_Rep still writes the headings.
  request.inn = "7777";
  CReportBuilder b;
  b.Fill_Rep_Data(request);
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(b.count_text, "");
  EXPECT_EQ(b.counters[0], 0);
  b.Make_Rep();
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('A', 5), "ИНН");
  EXPECT_EQ(book.Text('C', 3), "");
  EXPECT_EQ(book.Text('A', 6), "");
}

TEST_F(PayerLists, EconomicActivitiesPaymentsAndState) {
  CReportBuilder b = Collected(136);
  ASSERT_EQ(b.rows.size(), 4u);
  EXPECT_EQ(b.rows[0].num[1], 12) << "every payment, years back too";
  // Twelve payments of 10, each less its DS of 1: 12 * 9 = 108.
  EXPECT_DOUBLE_EQ(b.rows[0].amount[0], 108);
  EXPECT_EQ(b.rows[1].text[3], "-");
  b.Make_Rep();
  SavedBook book(Shown());
  const char* headings[] = {"ИНН", "Название", "Адрес", "ОКВЭД", "Основной", "Платежей", "Сумма", "Действующее"};
  for (char column = 'A'; column <= 'H'; ++column) EXPECT_EQ(book.Text(column, 5), headings[column - 'A']);
  EXPECT_EQ(book.Text('C', 2), "Статистические сведения");
  // The first code unknown: no main activity although the second is known.
  EXPECT_EQ(book.Text('D', 6), "99.99;20.14;");
  EXPECT_EQ(book.Text('E', 6), "-");
  EXPECT_DOUBLE_EQ(book.Number('F', 6), 12);
  EXPECT_DOUBLE_EQ(book.Number('G', 6), 108);
  // No name, no payments, no codes.
  EXPECT_EQ(book.Text('B', 7), "-");
  EXPECT_DOUBLE_EQ(book.Number('F', 7), 0);
  EXPECT_EQ(book.Text('D', 7), "-");
  EXPECT_EQ(book.Text('E', 7), "-");
  EXPECT_EQ(book.Text('E', 8), "Производство органических химических веществ");
  // Of the values used here 3 alone reads as not operating; an S that was never set counts as
  // operating.
  const char* operating[] = {"да", "НЕТ", "да", "да"};  // S 5, 3, 0, 0
  for (int r = 0; r < 4; ++r) EXPECT_EQ(book.Text('H', 6 + r), operating[r]) << r;
  EXPECT_TRUE(MoneyCells(ShownCells(), "G", 6, 9));
  EXPECT_EQ(ShownCells().At("F6").format, "General") << "a count";
  EXPECT_EQ(ShownName(), "Предприятия по ОКВЭД от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

// A list long enough to be collected in several runs of rows keeps the selection's order,
// each row with its own payer's count and sum.
TEST_F(PayerLists, ALongListKeepsEachPayerInItsRow) {
  const int payers = 2500;
  // Payer i gets i % 5 payments, so neighbours differ in count and sum and a row mixed up with the
  // next one shows. Every fifth payer has none.
  for (int i = 0; i < payers; ++i) {
    CString key;
    key.Format("52%010d", i);
    C_org& payer = AddPayer(key, "");
    for (int k = 0; k < i % 5; ++k) Pay(payer, kStationary, "22607101001", i + k, Midnight(2019, 1, 1));
  }
  const CReportBuilder b = Collected(136);
  ASSERT_EQ(b.rows.size(), size_t(payers + 4));
  for (int i = 0; i < payers; ++i) {
    // The four payers of the fixture were added first and take rows 0 to 3.
    const ReportRow& row = b.rows[size_t(i + 4)];
    CString key;
    key.Format("52%010d", i);
    // An ASSERT ends the test at the first misplaced row; otherwise one shift would be reported
    // for thousands of rows.
    ASSERT_EQ(row.text[0], key) << i;
    EXPECT_EQ(row.num[1], i % 5) << i;
    // The payments are i, i + 1 and so on. For i = 7 there are two, 7 and 8: 2 * 7 + 2 * 1 / 2 =
    // 15.
    EXPECT_DOUBLE_EQ(row.amount[0], (i % 5) * i + (i % 5) * (i % 5 - 1) / 2) << i;
  }
}

TEST_F(PayerLists, PaymentsNamingAnotherPayerAreCollectedAndShownNowhere) {
  const CString savedPrefix = InnSearchPrefix;
  InnSearchPrefix = "52";
  C_org& payer = AddPayer(kA, "Завод");
  const struct {
    const char* purpose;
    // Goes into OD. A 1 drops the fourth payment although its purpose names the same INN as the
    // first.
    int16_t side;
  } payments[] = {{"за АО Дельта ИНН 5260000019 по договору", 0},
                  {"ИНН 5260000001", 0},  // its own
                  {"ИНН 7710000008", 0},  // nobody loaded
                  {"за АО Дельта ИНН 5260000019", 1},  // attributed already
                  {"Плата за Дельту, ИНН 5260000019", 0}};
  for (const auto& p : payments) {
    PaymentRecord& record = Pay(payer, kStationary, "22607101001", 40, Midnight(2019, 4, 2));
    record.OS = p.purpose;
    record.OD = p.side;
    record.DS = 15;
  }
  _REP_FILTER request = Request(137);
  request.inn = kA;
  CReportBuilder b;
  b.Fill_Rep_Data(request);
  b.Make_Rep();
  // Put back before the first ASSERT, which would leave the test body on failure and keep the
  // changed prefix for later tests.
  InnSearchPrefix = savedPrefix;
  ASSERT_EQ(b.rows.size(), 2u);
  for (const ReportRow& row : b.rows) {
    EXPECT_EQ(row.text[0], kA);
    EXPECT_EQ(row.text[1], kDelta);
    EXPECT_EQ(row.text[4], "АО Дельта");
    EXPECT_DOUBLE_EQ(row.amount[0], 25) << "what attributing it would move: its DP less what was split off";
  }
  // The second row comes from the fifth payment: the three left out in between still take up
  // numbers.
  EXPECT_EQ(b.rows[1].num[1], 5);
  EXPECT_EQ(b.counters[0], 5);
  EXPECT_EQ(b.counters[1], 2);
  // Make_Rep did run above, but for 137 it neither shows a workbook nor opens a message box.
  EXPECT_TRUE(g_shownBooks.empty());
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace payer_lists_test

// The telephone cell: an extension ending in a letter of "доп:" keeps it.
TEST(PayerTelephones, NumberAndExtension) {
  // Blanks around a number are cut off, and an extension of blanks counts as none. The last two
  // cases guard against trimming the label as a set of letters: that would shorten "отд" to "от"
  // and leave nothing of "под".
  const struct {
    const char *number, *extension, *text;
  } cases[] = {{"221-05-05", "12", "221-05-05 доп: 12"}, {"", "7", "доп: 7"},        {" 12-34 ", "", "12-34"},
               {"", " ", "-"},                          {"555", "отд", "555 доп: отд"}, {"555", "под", "555 доп: под"}};
  for (const auto& c : cases) {
    C_org payer;
    payer.T = c.number;
    payer._T = c.extension;
    EXPECT_EQ(PayerTelephones(payer), c.text) << c.number << "|" << c.extension;
  }
}
