// The debt letter and the demands, read back from the document the user is shown or the
// file a batch saves.

#include <gtest/gtest.h>

#include <map>

#include <pugixml.hpp>

#include "common/number_format.h"
#include "documents/settlement/debt_letter.h"
#include "documents/settlement/demand_letters.h"
#include "documents/settlement/reconciliation_act.h"
#include "documents/settlement_writers_test.h"
#include "platform/sys/file_system.h"

namespace {

const std::string kMobileName = "Плата за выбросы загрязняющих веществ в атмосферный воздух передвижными объектами";

class DemandTest : public WriterTest {
 protected:
  // Mobile charges of 120.00 in 2019/1, the payments given.
  void SetUpPayer(std::vector<PaymentRecord> payments) {
    SaveSite(1, "22701000000", {Period(2019, 1)});
    SavePayer(std::move(payments));
  }
  EnterprisePaymentData Collected() {
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    doc.EI = "45";
    doc.T_I = 3;
    doc.T_Y = 2019;
    EXPECT_TRUE(CollectDocumentHistory(doc, nullptr, false));
    return doc;
  }
};

TEST_F(DemandTest, LetterCountsEveryDebtItLists) {
  struct Case {
    double paid;
    double debt;  // 0: none
  } cases[] = {{50, 70}, {119.996, 0}};
  for (const Case& c : cases) {
    g_shownForms.clear();
    SetUpPayer({Payment(kMobile, c.paid, 2019, 1)});
    EnterprisePaymentData doc = Collected();
    doc.N1 = "Первый абзац";
    doc.uN1 = 1;
    doc.N2 = "Выключенный абзац";
    PrintDebtLetter(doc);
    ShownForm shown(Shown());
    const std::string total = Money(c.debt);
    // The mobile sources have no column, yet count in the row's and the letter's totals;
    // a code that owes nothing has no row.
    std::vector<std::string> rows{"ОКТМО |Стационарные|Сбросы|Отходы|ТКО|Итого", "1|2|3|4|5|6"};
    if (c.debt > 0) rows.push_back("22701000|||||" + total);
    rows.push_back("Общий итог|||||" + total);
    EXPECT_EQ(RowTexts(shown, 1, 6), rows);
    const std::string text = shown.BodyText();
    if (c.debt > 0) {
      EXPECT_NE(text.find("за ООО Ромашка числится задолженность на общую сумму " + Money(70) + " рублей, в том числе:"),
                std::string::npos);
      EXPECT_NE(text.find("числится задолженность: КБК " + std::string(kMobile) + " " + kMobileName +
                          " по ОКТМО 22701000 на сумму " + Money(70) + " рублей.\n"),
                std::string::npos)
          << "the detail lists its parts itself and ends there";
    } else {
      EXPECT_EQ(text.find("числится"), std::string::npos) << text;
    }
    EXPECT_NE(text.find("\nПервый абзац\n"), std::string::npos);
    EXPECT_EQ(text.find("Выключенный"), std::string::npos);
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
  }
}

TEST_F(DemandTest, LetterColumnsAndNoDebtBelowHalfAKopeck) {
  struct Case {
    double mobilePaid, wastePaid, tkoPaid;
    std::string row, sentence;
  } cases[] = {
      // An overpayment of one code (waste, municipal solid waste) pays no debt of another.
      {50, 30, 20, "22701000||" + Money(70) + "|||" + Money(70),
       "числится задолженность на общую сумму " + Money(70) + " рублей, в том числе:"},
      {119.7, 0.1, 0.2, "22701000||" + Money(0.3) + "|||" + Money(0.3),
       "числится задолженность на общую сумму " + Money(0.3) + " рублей, в том числе:"},
      // Below a kopeck no debt and no row.
      {119.996, 0, 0, "Всего|||||" + Money(0), "задолженность отсутствует."}};
  for (const Case& c : cases) {
    g_shownForms.clear();
    SetUpPayer({Payment(kMobile, c.mobilePaid, 2019, 1), Payment(kWasteKbk, c.wastePaid, 2019, 1),
                Payment(kTko, c.tkoPaid, 2019, 1)});
    EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
    PrintDemand(doc, _template_patch + "rpn_t4.dot", "", 1, false);
    ShownForm shown(Shown());
    EXPECT_EQ(RowTexts(shown, 1, 6)[2], c.row);
    EXPECT_NE(shown.BodyText().find("за ООО Ромашка " + c.sentence), std::string::npos) << shown.BodyText();
  }
}

TEST_F(DemandTest, NumbersOfTheItemisedDemand) {
  struct Case {
    int16_t year;
    int32_t task;
    const char* number;
    DemandNumbers expected;
  } cases[] = {{2019, 3, "45", {"3", "19", "2019", "45", "0045", "31945"}},
               {2019, 3, "45б", {"3", "19", "2019", "45б", "45б", "31945б"}},
               {2005, 7, "012", {"7", "5", "2005", "12", "0012", "75012"}},
               {0, 0, "", {"0", "0", "0", "", "", "0"}}};
  for (const Case& c : cases) {
    EnterprisePaymentData doc;
    doc.T_Y = c.year;
    doc.T_I = c.task;
    doc.EI = c.number;
    const DemandNumbers n = ComposeDemandNumbers(doc);
    EXPECT_EQ(std::vector<CString>({n.TN, n.TY, n.T4Y, n.DN, n.D4N, n.D_NOM}),
              std::vector<CString>({c.expected.TN, c.expected.TY, c.expected.T4Y, c.expected.DN, c.expected.D4N,
                                    c.expected.D_NOM}))
        << c.number;
  }
}

TEST_F(DemandTest, ItemisedDemandListsDebts) {
  for (double paid : {50.0, 119.996}) {
    g_shownForms.clear();
    SetUpPayer({Payment(kMobile, paid, 2019, 1)});
    EnterprisePaymentData doc = Collected();
    PrintDemand(doc, _template_patch + "rpn_t41.dot", "", 2, false);
    ShownForm shown(Shown());
    const std::vector<std::string> rows = RowTexts(shown, 1, 5);
    const std::string text = shown.BodyText();
    if (paid == 50.0) {
      EXPECT_EQ(rows, (std::vector<std::string>{rows[0], "1.|" + kMobileName + "|" + Money(70) + "|" + kMobile + "|22701000",
                                                "|Итого|" + Money(70) + "||"}));
      EXPECT_EQ(shown.FootersWith("3/19/2019/45/0045/31945"), 1);
      EXPECT_NE(text.find("ТРЕБОВАНИЕ № 31945 от 20.01.2022г\n"), std::string::npos) << text;
      EXPECT_NE(text.find("Всего к уплате " + Money(70) + " руб. в срок до 19.02.2022г.\n"), std::string::npos);
      EXPECT_NE(text.find("ООО Ромашка, ИНН 5200000001\n"), std::string::npos);
    } else {
      // Nothing owed: the total row alone, at zero.
      EXPECT_EQ(rows, (std::vector<std::string>{rows[0], "|Итого|" + Money(0) + "||"}));
    }
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
  }
}

// A demand of a document entered by hand has no task: no "Задание 0 от 0 (0)" on the
// paper, no zeros in the footer, which names the document's number once.
TEST_F(DemandTest, HandEnteredDemandPrintsNoTask) {
  SetUpPayer({Payment(kMobile, 50, 2019, 1)});
  EnterprisePaymentData doc = Collected();
  doc.T_Y = 0;
  doc.T_I = 0;
  doc.EI = "15";
  PrintDemand(doc, _template_patch + "rpn_t41.dot", "", 2, false);
  ShownForm shown(Shown());
  const std::string text = shown.BodyText();
  EXPECT_EQ(text.find("Задание"), std::string::npos) << text;
  EXPECT_NE(text.find("Документ 15 (0015).\n"), std::string::npos) << text;
  EXPECT_EQ(shown.FootersWith("15"), 1);
  EXPECT_EQ(shown.FootersWith("0015"), 0) << "the number once";
  EXPECT_EQ(shown.FootersWith("0/0/0/"), 0);
}

// An itemised demand of a document without a number is refused, never printed as "№ 0"
// with an empty "Документ ()." and a footer of "0"; a batch's is not saved, silently.
TEST_F(DemandTest, AnItemisedDemandWithoutANumberIsRefused) {
  SetUpPayer({Payment(kMobile, 50, 2019, 1)});
  for (const char* number : {"", " ", "0"}) {
    EnterprisePaymentData doc = Collected();
    doc.T_Y = 0;
    doc.T_I = 0;
    doc.EI = number;
    messages_.texts.clear();
    PrintDemand(doc, _template_patch + "rpn_t41.dot", "", 2, false);
    EXPECT_TRUE(g_shownForms.empty()) << number;
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"Требование без номера не формируется.\n\nУкажите номер "
                                                        "документа («Документ №»)."})
        << number;
    const CString path = program_.file("batch.doc").c_str();
    messages_.texts.clear();
    PrintDemand(doc, _template_patch + "rpn_t41.dot", path, 3, false);
    EXPECT_FALSE(FileExists(path)) << number;
    EXPECT_TRUE(messages_.texts.empty()) << number;
  }
  // The letter (type 1) prints without a number.
  EnterprisePaymentData doc = Collected();
  doc.EI.Empty();
  PrintDemand(doc, _template_patch + "rpn_t4.dot", "", 1, false);
  EXPECT_EQ(g_shownForms.size(), 1u);
}

TEST_F(DemandTest, BatchDemandIsSavedAndNeverShown) {
  SetUpPayer({Payment(kMobile, 50, 2019, 1)});
  EnterprisePaymentData doc = Document(2019, 1, 2019, 1);
  doc.EI = "7";
  const CString path = program_.file("batch.doc").c_str();
  PrintDemand(doc, _template_patch + "rpn_t41.dot", path, 3, false);
  EXPECT_TRUE(g_shownForms.empty());
  EXPECT_TRUE(FileExists(path)) << "saved where the batch asks";
  ShownForm saved(program_.file("batch.doc"));
  EXPECT_EQ(saved.Cell(1, 0, 2, 3), Money(70));

  PrintDemand(doc, _template_patch + "rpn_t41.dot", "", 5, false);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Тип требования не определен!"});
  EXPECT_TRUE(g_shownForms.empty());
}

// Every paper of one document owes one total, the sum of its own lines: the debts by code
// and OKTMO the files leave. A part of the payment re-coded to another OKTMO overpays
// there and pays nothing here; a part given to another payer and a refund pay nothing.
TEST_F(DemandTest, EveryPaperOwesTheDebtsItLists) {
  PaymentRecord order = Payment(kMobile, 100, 2019, 1);
  order.ID = "P1";
  order.DS = 60;
  PaymentRecord elsewhere = Payment(kMobile, 40, 2019, 1, "22702000001");
  elsewhere.ID = "P2";
  elsewhere.PID = "P1";
  elsewhere.DS = 10;
  PaymentRecord given = Payment(kMobile, 10, 2019, 1, "22702000001");
  given.PID = "P2";
  given.OD = 1;
  given.OPI = "005200000002";
  PaymentRecord refund = Payment(kMobile, 0, 2019, 1);
  refund.U = 4;
  refund.DS = 5;
  SetUpPayer({order, elsewhere, given, refund});
  // The debt of each OKTMO from the payer file: the charge of 120.00 less what its
  // records hold there.
  pugi::xml_document file;
  ASSERT_TRUE(file.load_file(NativePath(program_.file("base/FactPl/" + std::string(kPayerKey) + "_fpl.xml").c_str()).c_str()));
  std::map<std::string, double> balance{{"22701000", 120}};
  for (pugi::xml_node e : file.child("FP").children("E"))
    if (e.attribute("OD").as_int() != 1)
      balance[std::string(e.attribute("M").value()).substr(0, 8)] -= e.attribute("DP").as_double() - e.attribute("DS").as_double();
  double owed = 0;
  for (const auto& [oktmo, left] : balance) owed += left >= 0.01 ? left : 0;
  EXPECT_DOUBLE_EQ(owed, 120 - 40 + 5);
  EXPECT_DOUBLE_EQ(balance.at("22702000"), -30);

  const std::string total = Money(owed);
  EnterprisePaymentData doc = Collected();
  PrintDemand(doc, _template_patch + "rpn_t4.dot", "", 1, false);
  {
    ShownForm letter(Shown());
    EXPECT_EQ(RowTexts(letter, 1, 6), (std::vector<std::string>{"ОКТМО |Стационарные|Передвижные|Сбросы|Отходы и ТКО|Итого",
                                                                 "1|2|3|4|5|6", "22701000||" + total + "|||" + total,
                                                                 "Всего|||||" + total}));
    EXPECT_NE(letter.BodyText().find("Итого к уплате " + total + " руб."), std::string::npos) << letter.BodyText();
    // No telephone of the executor is set: no ", тел." without one.
    EXPECT_NE(letter.BodyText().find("Исполнитель: Иванова\n"), std::string::npos) << letter.BodyText();
  }
  g_shownForms.clear();
  PrintDemand(doc, _template_patch + "rpn_t41.dot", "", 2, false);
  {
    ShownForm itemised(Shown());
    EXPECT_EQ(RowTexts(itemised, 1, 5).back(), "|Итого|" + total + "||");
    EXPECT_NE(itemised.BodyText().find("Всего к уплате " + total + " руб."), std::string::npos);
  }
  g_shownForms.clear();
  PrintDebtLetter(doc);
  ShownForm claim(Shown());
  EXPECT_EQ(RowTexts(claim, 1, 6).back(), "Общий итог|||||" + total);
  const std::string text = claim.BodyText();
  EXPECT_NE(text.find("числится задолженность на общую сумму " + total + " рублей"), std::string::npos) << text;
  EXPECT_NE(text.find("по ОКТМО 22701000 на сумму " + total + " рублей."), std::string::npos) << text;
  EXPECT_EQ(text.find("22702000"), std::string::npos) << text;
}

}  // namespace
