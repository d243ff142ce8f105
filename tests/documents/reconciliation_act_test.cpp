// The reconciliation act by KBK, the debt letter and the demands, read back from the
// document the user is shown (or the file a batch saves).

#include <gtest/gtest.h>

#include <filesystem>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "documents/settlement/reconciliation_act.h"
#include "documents/settlement_writers_test.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "refbooks/podr_info.h"

namespace {

// Tests save a payer's charges and payments as files, print the act from them with
// MakeReconciliationAct and check the form that is shown or saved. SetUpPayer has to run before
// the print, since the amounts come from the saved files and not from the document. ActDocument
// gives the settings of one act, and a new one is made for each print. The printed forms gather in
// g_shownForms, where Shown expects exactly one, so a test that prints repeatedly has to clear or
// index that list.
class ActTest : public WriterTest {
 protected:
  // Mobile charges of 120.00 in 2018/4 and 2019/1 to 2019/3; 420.00 paid for 2018/4 and
  // 180.40 for 2019/2.
  void SetUpPayer() {
    SaveSite(1, "22701000000", {Period(2018, 4), Period(2019, 1), Period(2019, 2), Period(2019, 3)});
    PaymentRecord before = Payment(kMobile, 420, 2018, 4);
    before.PN = 7;
    PaymentRecord inside = Payment(kMobile, 180.4, 2019, 2);
    inside.PN = 8;
    SavePayer({before, inside});
  }
  EnterprisePaymentData ActDocument() {
    EnterprisePaymentData doc = Document(2019, 1, 2019, 4);
    // The count starts one quarter before the printed period, so 2018/4 makes the opening balance:
    // 420 paid less 120 charged leaves 300 overpaid.
    doc.YSS = 2018;
    doc.KSS = 4;
    doc.EI = "12";
    return doc;
  }
};

TEST_F(ActTest, DetailedSectionOfOneKind) {
  SetUpPayer();
  EnterprisePaymentData doc = ActDocument();
  MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", "", false);
  // The streamed texts[0] is evaluated only when the expectation fails, that is when a message
  // exists, so an empty list is not indexed.
  EXPECT_TRUE(messages_.texts.empty()) << messages_.texts[0];
  // Both flags are global and the wait belongs to the document; a finished print has to leave all
  // three cleared.
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  EXPECT_EQ(doc.wait, nullptr);
  ShownForm shown(Shown());
  // The second table is the section of the one kind that has records. A payer without such a kind
  // gets "T" alone.
  EXPECT_EQ(shown.Layout(), "TST");
  EXPECT_EQ(RowTexts(shown, 1, 2),
            (std::vector<std::string>{"Наименование платежа |КБК", std::string("Плата за выбросы загрязняющих веществ в "
                                      "атмосферный воздух передвижными объектами|") + kMobile}));
  const std::string z = Money(0);
  const std::vector<std::string> rows = RowTexts(shown, 2, 4);
  // The last two columns are charged and paid. A quarter's balance is its own turnover and carries
  // nothing over: 180.40 - 120 = 60.40 for the second quarter, in the paid column because payments
  // exceed charges. The closing balance does carry the opening one: 300 + 180.40 - 360 = 120.40
  // overpaid.
  const std::vector<std::string> expected = {
      "1|Сальдо на начало 1 кв. 2019г.\nВ том числе:||" + Money(300),
      "2|ОКТМО 22701000||" + Money(300),
      "3|За сверяемый период\n(с 1 кв. 2019г. по 4 кв. 2019г.)||",
      "4|ОКТМО 22701000\nВ том числе:||",
      "5|1 кв. 2019г\nОперации:||",
      "6|Начислено объект №0001|" + Money(120) + "|",
      "7|Сальдо за 1 кв. 2019г|" + Money(120) + "|",
      "8|2 кв. 2019г\nОперации:||",
      "9|Начислено объект №0001|" + Money(120) + "|",
      "10|Опл. ПП №8 от 01.02.2019||" + Money(180.4),
      "11|Сальдо за 2 кв. 2019г||" + Money(60.4),
      "12|3 кв. 2019г\nОперации:||",
      "13|Начислено объект №0001|" + Money(120) + "|",
      "14|Сальдо за 3 кв. 2019г|" + Money(120) + "|",
      // A quarter without records, and no block for the whole year.
      "15|4 кв. 2019г\nОперации:||",
      "16|Начислено|" + z + "|",
      "17|Оплачено||" + z,
      "18|Сальдо за 4 кв. 2019г|" + z + "|" + z,
      "19|Обороты за сверяемый период\nВ том числе:|" + Money(360) + "|" + Money(180.4),
      "20|ОКТМО 22701000|" + Money(360) + "|" + Money(180.4),
      "21|Сальдо на конец 4 кв. 2019г.\nВ том числе:||" + Money(120.4),
      "22|ОКТМО 22701000||" + Money(120.4)};
  // The first two rows are the table's head and are skipped below. A shorter table has to end the
  // test here, or begin() + 2 would pass the end.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()), expected);
  const std::string text = shown.BodyText();
  EXPECT_NE(text.find("АКТ СВЕРКИ № 12\n"), std::string::npos);
  EXPECT_NE(text.find("по состоянию на: \"20\" января 2022 г.\n"), std::string::npos);
  EXPECT_NE(text.find("\nИНН 5200000001 \n"), std::string::npos);
  // The page count is taken from the form itself, so a change of layout does not break the test as
  // long as both printed counts agree with it.
  const std::string pages = std::to_string(shown.Pages());
  EXPECT_NE(text.find("Акт на " + pages + " листах.\nЛистов в акте: " + pages + "\n"), std::string::npos);
  EXPECT_NE(text.find("\"20\" января 2022 г. за ООО Ромашка числится переплата на общую сумму " + Money(120.4) +
                      " рублей\n"),
            std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
  // No OKTMO and no KPP in the document: their captions are left out of the section head.
  EXPECT_NE(text.find(std::string("КБК ") + kMobile + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("ОКТМО:"), std::string::npos) << text;
  EXPECT_EQ(text.find("КПП:"), std::string::npos) << text;
}

// The payer's person signs the act when the document names one, and the executor's
// telephone follows his name when the subdivision has one; else each clause goes.
TEST_F(ActTest, ThePayersPersonAndTheExecutorsTelephoneAreNamedOrLeftOut) {
  SetUpPayer();
  // A null printed text means that the clause must be absent. The last case has a position without
  // a person, which is not enough to keep the clause.
  const struct {
    const char *person, *position, *printed, *phone, *executor;
  } cases[] = {{"Петров П.П.", "эколог", "От плательщика: Петров П.П., эколог\n", "", "Иванова\n"},
               {"Петров П.П.", "", "От плательщика: Петров П.П.\n", "8 (831) 000-00-00", "Иванова, 8 (831) 000-00-00\n"},
               {"", "эколог", nullptr, "", "Иванова\n"}};
  // The subdivision's data is global. The checks in the loop are non-fatal, so a failed case still
  // reaches the line that restores it.
  const PodrInfo saved = _PODRINFO;
  for (const auto& c : cases) {
    // Shown expects a single form, so the one from the case before has to go first.
    g_shownForms.clear();
    _PODRINFO.ubp_isp_tel = c.phone;
    EnterprisePaymentData doc = ActDocument();
    doc.OFL = c.person;
    doc.OFP = c.position;
    MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", "", false);
    const std::string text = ShownForm(Shown()).BodyText();
    if (c.printed) {
      EXPECT_NE(text.find(c.printed), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("От плательщика"), std::string::npos) << text;
    }
    EXPECT_NE(text.find(std::string("От администратора: ") + c.executor), std::string::npos) << text;
    // Without a telephone the expected text ends in a line break right after the name, which
    // proves that no comma or caption is left behind.
    const std::string closing = *c.phone ? std::string("Исполнитель: Иванова, тел. ") + c.phone : "Исполнитель: Иванова\n";
    EXPECT_NE(text.find(closing), std::string::npos) << text;
  }
  _PODRINFO = saved;
}

TEST_F(ActTest, SectionHeadNamesTheOktmoTheDocumentHolds) {
  SetUpPayer();
  EnterprisePaymentData doc = ActDocument();
  doc.M = "22701000000";
  MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", "", false);
  const std::string text = ShownForm(Shown()).BodyText();
  // The line break straight after the OKTMO shows that nothing follows it in the head.
  EXPECT_NE(text.find(std::string("КБК ") + kMobile + "; ОКТМО: 22701000000\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("КПП:"), std::string::npos) << text;
}

TEST_F(ActTest, GasOnlyPayerGetsNoSection) {
  SaveSite(1, "22701000000", {});
  SavePayer({Payment("04811201070016000120", 50, 2019, 1)});
  EnterprisePaymentData doc = ActDocument();
  MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", "", false);
  ShownForm shown(Shown());
  // The payment of 50 is on file, yet the form keeps only its first table, and that table only its
  // head row.
  EXPECT_EQ(shown.Layout(), "T");
  EXPECT_EQ(RowTexts(shown, 1, 2), std::vector<std::string>{"Наименование платежа |КБК"});
}

TEST_F(ActTest, SavedOnlyWhenKeptAndAsked) {
  SetUpPayer();
  const std::string path = program_.file("act.doc");
  // The pair that saves must stay last: the file is not removed between rounds, so an earlier save
  // would make the later checks find it.
  for (const auto& [keep, save] : {std::pair{1, false}, std::pair{0, true}, std::pair{1, true}}) {
    EnterprisePaymentData doc = ActDocument();
    doc.U = keep;
    MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", path.c_str(), save);
    EXPECT_EQ(FileExists(path.c_str()), keep == 1 && save) << keep << save;
  }
}

// Two prints of the same act stand side by side, each named after what it is.
TEST_F(ActTest, TwoPrintsOfTheSameActStandSideBySide) {
  SetUpPayer();
  for (int i = 0; i < 2; ++i) {
    EnterprisePaymentData doc = ActDocument();
    MakeReconciliationAct(doc, _template_patch + "rpn_t21.dot", "", false);
  }
  ASSERT_EQ(g_shownForms.size(), 2u);
  EXPECT_NE(g_shownForms[0], g_shownForms[1]);
  // Named by the INN, not the padded key.
  const std::string name = std::string("Акт сверки по КБК ") + (kPayerKey + 2) + " № 12 от 20.01.2022";
  for (const std::string& path : g_shownForms) {
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    // A match at position 0 tests the beginning only, which leaves the rest of the name free to
    // tell the two files apart. The name on disk is converted to CP1251 to be comparable with the
    // expected text.
    EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(path).filename().string()).rfind(name, 0), 0u) << path;
  }
  EXPECT_EQ(ShownForm(g_shownForms[0]).Layout(), ShownForm(g_shownForms[1]).Layout());
}

TEST_F(ActTest, WordMissingClosesTheWaitAndFlags) {
  SavePayer({});
  // Raised beforehand, so that the zero checked below proves the failed print lowered it.
  g_bBatchMode = 1;
  EnterprisePaymentData doc = ActDocument();
  MakeReconciliationAct(doc, _template_patch + "missing.dot", "", false);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Файл шаблона отсутствует!", "Невозможно запустить MS Word!"}));
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  EXPECT_EQ(doc.wait, nullptr);
  EXPECT_TRUE(g_shownForms.empty());
}

}  // namespace
