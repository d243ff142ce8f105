// The older-form act and the quarter claim, read back from the document the user is shown.

#include <tuple>

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "documents/settlement/older_form_act.h"
#include "documents/settlement/quarter_claim.h"
#include "office/word_session.h"
#include "documents/settlement_writers_test.h"

namespace {

// The tests store a payer, write an act from a document and compare the rows read back from the
// form that was shown, so they check what the user sees and not inner values.
class OlderActTest : public WriterTest {
 protected:
  // Mobile charges of 120.00 in each quarter of 2019 on one site; a mobile payment of
  // 100.00 and a municipal-waste payment of 50.00 for the first quarter.
  void SetUpPayer(double mobilePaid = 100) {
    // Two quarters are stored because no document in the tests that call this reaches past the
    // second quarter of 2019.
    SaveSite(1, "22701000000", {Period(2019, 1), Period(2019, 2)});
    PaymentRecord mobile = Payment(kMobile, mobilePaid, 2019, 1);
    // The order numbers 11 and 12 come back in the "Исполнено ПП №" rows and tell the two payments
    // apart there.
    mobile.PN = 11;
    PaymentRecord tko = Payment(kTko, 50, 2019, 1);
    tko.PN = 12;
    SavePayer({mobile, tko});
  }
  // The form's first table is read back as text, four cells to a row joined by bars, so an empty
  // row reads "|||". The document goes in by reference because the writer may change it, as it
  // does when it shortens a long period.
  std::vector<std::string> Act(EnterprisePaymentData& doc) {
    WriteOlderFormAct(doc, _template_patch + "rpn_t20.dot", "", false);
    ShownForm shown(Shown());
    return RowTexts(shown, 1, 4);
  }
};

// Each quarter's balance stands alone. The first gives 120 - 100 = 20 for the mobile KBK and 50
// overpaid for the municipal waste, together 30 overpaid; the second gives 120, not 120 - 30 = 90.
// The turnovers are 240 against 150, and the closing row adds the opening 10: 240 - 150 + 10 =
// 100.
TEST_F(OlderActTest, KbkLevelWithBreakdown) {
  SetUpPayer();
  EnterprisePaymentData doc = Document(2019, 1, 2019, 2);
  doc.LEV = 3;
  doc.DET_OB = 1;
  // HS brings in the opening balance from SSD; a positive amount stands in the charge column as a
  // debt.
  doc.HS = 1;
  doc.SSD = 10;
  // A formatted zero and an empty cell are different results here: balance and turnover rows print
  // the zero on the side without an amount, while charge and payment rows and the closing row
  // leave that cell empty.
  const std::string z = Money(0);
  const std::vector<std::string> rows = Act(doc);
  const std::vector<std::string> expected = {
      "1|Начальное сальдо на 2019 г 1 кв|" + Money(10) + "|" + z,
      "2|Начислено объект №0001|" + Money(120) + "|",
      "3|Исполнено ПП №11 от 01.02.2019||" + Money(100),
      "4|Сальдо: КБК Передв. " + std::string(kMobile) + "|" + Money(20) + "|" + z,
      // Every payment the balances count is a line: the municipal waste's too.
      "5|Исполнено ПП №12 от 01.02.2019||" + Money(50),
      "6|Сальдо: КБК ТКО " + std::string(kTko) + "|" + z + "|" + Money(50),
      "7|Сальдо: ОКТМО 22701000|" + z + "|" + Money(30),
      "8|Сальдо за 1 кв. 2019г |" + z + "|" + Money(30),
      "9|Начислено объект №0001|" + Money(120) + "|",
      "10|Сальдо: КБК Передв. " + std::string(kMobile) + "|" + Money(120) + "|" + z,
      "11|Сальдо: ОКТМО 22701000|" + Money(120) + "|" + z,
      "12|Сальдо за 2 кв. 2019г |" + Money(120) + "|" + z,
      "13|Обороты за период|" + Money(240) + "|" + Money(150),
      "14|детально:||",
      "15|ОКТМО 22701000|" + Money(240) + "|" + Money(150),
      "16| - КБК Передв. " + std::string(kMobile) + "|" + Money(240) + "|" + Money(100),
      "17| - КБК ТКО " + std::string(kTko) + "|" + z + "|" + Money(50),
      // The opening balance counts in the closing row only.
      "18|Сальдо на конец 2 кв. 2019 г.|" + Money(100) + "|",
      "|||"};
  // The two rows above the first numbered one are left out of the comparison. The "|||" at the end
  // of the expected rows requires that exactly one empty row follows the closing balance.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()), expected);
}

// The level chooses which balance comes first under the lines: the quarter's at 1, the OKTMO's at
// 2, the KBK's at 3, and at 0 the quarter's balance stands without any lines. The short form sums
// the lines over that same group, so payments are 100 + 50 = 150 at levels 1 and 2 but 100 at
// level 3, where the group is the mobile KBK alone.
TEST_F(OlderActTest, LevelsAndShortForm) {
  SetUpPayer();
  const std::string z = Money(0);
  struct Case {
    int16_t level, brief;
    std::vector<std::string> firstQuarter;  // the rows of 2019/1 from row 3
  } cases[] = {
      {1, 0, {"1|Начислено объект №0001|" + Money(120) + "|", "2|Исполнено ПП №11 от 01.02.2019||" + Money(100),
              "3|Исполнено ПП №12 от 01.02.2019||" + Money(50), "4|Сальдо за 1 кв. 2019г |" + z + "|" + Money(30)}},
      {1, 1, {"1|- начислено:|" + Money(120) + "|", "2|- исполнено:||" + Money(150),
              "3|Сальдо за 1 кв. 2019г |" + z + "|" + Money(30)}},
      {2, 1, {"1|- начислено:|" + Money(120) + "|", "2|- исполнено:||" + Money(150),
              "3|Сальдо: ОКТМО 22701000|" + z + "|" + Money(30)}},
      {3, 1, {"1|- начислено:|" + Money(120) + "|", "2|- исполнено:||" + Money(100),
              "3|Сальдо: КБК Передв. " + std::string(kMobile) + "|" + Money(20) + "|" + z}},
      {0, 0, {"1|Сальдо за 1 кв. 2019г |" + z + "|" + Money(30)}},
  };
  for (const Case& c : cases) {
    // Without this the forms of the earlier cases would still be in the list when the next act is
    // read back.
    g_shownForms.clear();
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    doc.LEV = c.level;
    doc.SOKR = c.brief;
    const std::vector<std::string> rows = Act(doc);
    // The slice below runs to two plus the expected count, so a shorter table must stop the test
    // before iterators pass its end. The strict comparison also requires some row after the first
    // quarter's.
    ASSERT_GT(rows.size(), c.firstQuarter.size() + 2);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.begin() + 2 + c.firstQuarter.size()), c.firstQuarter)
        << c.level << "/" << c.brief;
  }
}

// A payment of a municipality whose head's code does not end in zeros stands with the
// charges of its municipality, which the settlement keys by the formation's eight digits:
// each OKTMO is one line of the quarter and of the detail.
TEST_F(OlderActTest, EachOktmoIsOneLine) {
  SaveSite(1, "22702000001", {Period(2019, 1)});
  PaymentRecord mobile = Payment(kMobile, 100, 2019, 1, "22702000001");
  mobile.PN = 11;
  SavePayer({mobile});
  EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
  doc.LEV = 2;
  doc.DET_OB = 1;
  const std::vector<std::string> rows = Act(doc);
  std::vector<std::string> oktmo;
  // Both the balance row and the detail row name the OKTMO. The row number before the first bar is
  // cut off, so the expected texts do not depend on how many rows come before.
  for (const std::string& row : rows)
    if (row.find("ОКТМО") != std::string::npos) oktmo.push_back(row.substr(row.find('|') + 1));
  EXPECT_EQ(oktmo, (std::vector<std::string>{"Сальдо: ОКТМО 22702000|" + Money(20) + "|" + Money(0),
                                             "ОКТМО 22702000|" + Money(120) + "|" + Money(100)}));
}

// At 0.009 the payment is under a kopeck, so even at level 3 it gets neither a payment line nor a
// KBK balance. It still counts in the OKTMO, quarter, turnover and closing rows, and the breakdown
// names its KBK.
TEST_F(OlderActTest, KopeckGroupHasOnlyItsBreakdownLine) {
  // The site has no periods, so nothing is charged and the amounts come from the payment alone.
  SaveSite(1, "22701000000", {});
  SavePayer({Payment("04811201030016000120", 0.009, 2019, 1)});
  EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
  doc.LEV = 3;
  doc.DET_OB = 1;
  const std::vector<std::string> rows = Act(doc);
  const std::string z = Money(0);
  const std::vector<std::string> expected = {
      "1|Сальдо: ОКТМО 22701000|" + z + "|" + Money(0.009), "2|Сальдо за 1 кв. 2019г |" + z + "|" + Money(0.009),
      "3|Обороты за период|" + z + "|" + Money(0.009),     "4|детально:||",
      "5|ОКТМО 22701000|" + z + "|" + Money(0.009),
      "6| - КБК Сбросы 04811201030016000120|" + z + "|" + Money(0.009),
      "7|Сальдо на конец 1 кв. 2019 г.||" + Money(0.009),  "|||"};
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()), expected);
}

TEST_F(OlderActTest, DebtParagraphsAboveAKopeck) {
  SavePayer({});
  WriteBytes(program_.file("vorun.ini"), "[DOCUMENTS]\noffice_genitive=Тестового управления\n");
  // The two debts lie on either side of the 0.01 limit. With no payments and no site saved here,
  // the opening balance is what makes the debt.
  for (double debt : {0.03, 0.008}) {
    g_shownForms.clear();
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    doc.HS = 1;
    doc.SSD = debt;
    WriteOlderFormAct(doc, _template_patch + "rpn_t20.dot", "", false);
    ShownForm shown(Shown());
    const std::string text = shown.BodyText();
    const bool owed = debt > 0.01;
    // Comparing the search result with the flag checks both ways: the paragraph must be there at
    // 0.03 and must be missing at 0.008.
    EXPECT_EQ(text.find("числится задолженность в размере " + Money(debt)) != std::string::npos, owed) << text;
    EXPECT_EQ(text.find("в 30-ти дневный срок") != std::string::npos, owed);
    // The office in the genitive is no subject of the sentence.
    EXPECT_EQ(text.find("без исполнения, со стороны Тестового управления будут приняты все") != std::string::npos, owed)
        << text;
    EXPECT_EQ(text.find("предпримет"), std::string::npos) << text;
    EXPECT_EQ(text.find("задолженность отсутствует.") != std::string::npos, !owed);
    EXPECT_NE(text.find("По данным Тестового управления, по состоянию на  20.01.2022 за ООО Ромашка"),
              std::string::npos);
    EXPECT_NE(text.find("Исполнитель: Иванова"), std::string::npos);
  }
}

TEST_F(OlderActTest, PeriodChecks) {
  SavePayer({});
  EnterprisePaymentData doc = Document(2007, 3, 2019, 4);
  WriteOlderFormAct(doc, _template_patch + "rpn_t20.dot", "", false);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Период больше 10 лет!\n\nВывод последних 10 лет."});
  // The writer moves the start in the caller's own document: 2007 becomes 2019 - 10 = 2009, and
  // the quarter stays 3.
  EXPECT_EQ(doc.S_AY, 2009);
  ShownForm shown(Shown());
  EXPECT_NE(shown.BodyText().find("с 2009 г 3 кв по 2019 г 4 кв"), std::string::npos);

  // One period is reversed within a year. The other has its quarters in rising order, 1 before 4,
  // but its years reversed, so a check of the quarters alone would let it through.
  for (const auto& [fromYear, fromQuarter, toYear, toQuarter] :
       {std::tuple{2020, 3, 2020, 2}, std::tuple{2021, 1, 2020, 4}}) {
    messages_.texts.clear();
    g_shownForms.clear();
    EnterprisePaymentData wrong = Document(fromYear, fromQuarter, toYear, toQuarter);
    WriteOlderFormAct(wrong, _template_patch + "rpn_t20.dot", "", false);
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"Период не корректный!"});
    EXPECT_TRUE(g_shownForms.empty());
  }
}

TEST_F(OlderActTest, TemplateWithoutTableLetsWordGo) {
  SavePayer({});
  const std::string path = program_.file("plain.fodt");
  WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\" "
                       "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
                       "<text:p>#ORGNAME#</text:p></office:text></office:body></office:document>");
  // The act and the quarter claim alike.
  for (auto* write : {&WriteOlderFormAct, &WriteQuarterClaim}) {
    messages_.texts.clear();
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    write(doc, path.c_str(), "", false);
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"В шаблоне документа нет таблицы для заполнения!"});
    EXPECT_TRUE(g_shownForms.empty());
    // A writer that gives up must also let go of the connection it opened, or the document would
    // go on holding Word with nothing shown.
    EXPECT_FALSE(doc.word.get().Application);
  }
}

TEST_F(OlderActTest, KeyOfTwelveDigitsKeepsThem) {
  SavePayer({});
  // Two leading zeros are dropped only when the key starts with both: 005200000001 shows ten
  // digits, 012345678901 keeps all twelve. In 000012345678 just the first two go, and the zeros
  // after them stay as part of the number.
  for (const auto& [key, inn] : {std::pair{"005200000001", "ИНН 5200000001"}, std::pair{"012345678901", "ИНН 012345678901"},
                                 std::pair{"000012345678", "ИНН 0012345678"}}) {
    g_shownForms.clear();
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    doc.key = key;
    WriteOlderFormAct(doc, _template_patch + "rpn_t20.dot", "", false);
    ShownForm shown(Shown());
    // The name before the number and the line break after it pin the whole number, so an extra
    // digit at either end fails.
    EXPECT_NE(shown.BodyText().find(std::string("ООО Ромашка, ") + inn + "\n"), std::string::npos) << key;
  }
}


class QuarterClaimTest : public WriterTest {
 protected:
  // The claim asks for the audited amount less the declared one, so a line needs both.
  static KbkGroupTable Line(const char* oktmo, double declared, double audited) {
    KbkGroupTable line;
    line.oktmo = oktmo;
    line.amount2 = declared;
    line.amount3 = audited;
    return line;
  }
  // The claim's template with a second list of grounds below the first.
  std::string TwoListTemplate() {
    std::string text = ReadBytes(FixturePath("../../data/base/tmpl/rpn_t2.fodt"));
    // The template's text is UTF-8, so the literal is converted before the search; unconverted
    // Cyrillic would not match.
    const std::string grounds = cp1251::ToUtf8("<text:p text:style-name=\"plain\">Основания:#OSNLIST#</text:p>");
    const size_t at = text.find(grounds);
    // This is EXPECT and not ASSERT because ASSERT returns without a value and does not compile in
    // a function that returns a string.
    EXPECT_NE(at, std::string::npos);
    text.insert(at + grounds.size(), cp1251::ToUtf8("<text:p text:style-name=\"plain\">Повтор:#OSNLIST#</text:p>"));
    const std::string path = program_.file("claim.fodt");
    WriteBytes(path, text);
    return path;
  }
};

TEST_F(QuarterClaimTest, AmountsGroundsAndNumber) {
  EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
  // The claimed quarter comes from Y and K, here the third of 2019, and not from the first-quarter
  // period given to Document.
  doc.Y = 2019;
  doc.K = 3;
  doc.S = CTime(2019, 10, 1, 0, 0, 0);
  // The lines come to 200 - 50 = 150 and 15.4 - 0 = 15.4, in total 165.4. Unlike the act, the
  // claim shows the OKTMO with all eleven digits.
  doc.tables = {Line("22701000000", 50, 200), Line("22702000001", 0, 15.4)};
  doc.claims = {{"Первое\r\nвторое"}, {"Третье"}};
  EXPECT_DOUBLE_EQ(QuarterClaimTotal(doc), 165.4);
  WriteQuarterClaim(doc, TwoListTemplate().c_str(), "", false);
  ShownForm shown(Shown());
  EXPECT_EQ(RowTexts(shown, 2, 5),
            (std::vector<std::string>{"№|Платеж|Срок уплаты|Сумма, руб.|ОКТМО",
                                      "1|ПНВОС 3 кв. 2019|01.10.2019|" + Money(150) + "|22701000000",
                                      "2|ПНВОС 3 кв. 2019|01.10.2019|" + Money(15.4) + "|22702000001", "||||"}));
  // Without a number the date goes too.
  EXPECT_EQ(shown.Cell(1, 0, 1, 1), "Исх. №  от ");
  const std::string text = shown.BodyText();
  // Each ground is numbered, and a line break inside one continues it without a new number. Only
  // the first marker is filled; the second stays in the text as it was.
  EXPECT_NE(text.find("Основания:\n1. Первое\nвторое\n2. Третье\nПовтор:#OSNLIST#\n"), std::string::npos) << text;
  EXPECT_NE(text.find("за 3 квартал 2019 года"), std::string::npos);
  EXPECT_NE(text.find("ООО Ромашка, ИНН 5200000001, надлежит уплатить до 01.10.2019:"), std::string::npos);
}

}  // namespace
