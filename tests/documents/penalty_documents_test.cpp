// The penalty calculation and its demands, read back from the document the user is shown.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_lock.h"
#include "common/number_format.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/reconciliation_act.h"
#include "documents/settlement_writers_test.h"
#include "office/word_session.h"
#include "platform/sys/file_system.h"
#include "platform/win/shell.h"
#include "platform/win/test_driver.h"

namespace {

class PenaltyDocumentsTest : public WriterTest {
 protected:
  PenaltyDocumentsTest() {
    doc_ = Document(2021, 1, 2021, 4);
    doc_.DPS = CTime(2021, 1, 1, 0, 0, 0);
    doc_.DPE = CTime(2021, 12, 31, 0, 0, 0);
    doc_.ST_REF = 7.5;
  }
  // A penalty row of one accrual and one payment, with its totals.
  static PenaltyBlock Row(const char* oktmo, double accrued, double paid) {
    PenaltyBlock row;
    row.oktmo = oktmo;
    row.kbk = kStac;
    _HIST_ITEM accrual;
    accrual.amount = accrued;
    accrual.kind = kRowAccrual;
    accrual.date = CTime(2021, 4, 20, 0, 0, 0);
    accrual.note = "Аванс за 1 кв 2021 года";
    _HIST_ITEM payment;
    payment.amount = paid;
    payment.kind = kRowPayment;
    payment.date = CTime(2021, 5, 10, 0, 1, 40);
    _HIST_ITEM closing;
    closing.kind = kRowClosing;
    closing.date = CTime(2021, 12, 31, 0, 5, 0);
    closing.note = "На дату подготовки документа";
    row.rows = {accrual, payment, closing};
    row.ComputePenalty(7.5);
    return row;
  }
  // The writers on hand-made rows, the document shown and let go.
  ShownForm Written() {
    g_shownForms.clear();
    WordSession& word = doc_.word.get();
    EXPECT_TRUE(word.Open(_template_patch + "rpn_t50.dot"));
    doc_.FillPenaltyCalculation();
    for (size_t i = 0; i < doc_.penalty_rows.size(); ++i) EXPECT_FALSE(doc_.AppendPenaltyDemand(static_cast<int>(i)));
    WordFillPageCount(word);
    word.ShowApp("");
    word.Close("", false);
    return ShownForm(Shown());
  }

  EnterprisePaymentData doc_;
};

}  // namespace

TEST_F(PenaltyDocumentsTest, NoRowsGiveZeroTotalsAndNoDemand) {
  ShownForm shown = Written();
  EXPECT_EQ(RowTexts(shown, 1, 4), (std::vector<std::string>{"КБК |ОКТМО|Задолженность, руб.|Пени, руб."}));
  EXPECT_EQ(shown.Tables(), 1);
  const std::string text = shown.BodyText();
  EXPECT_NE(text.find("Итого задолженность " + Money(0) + " руб., пени " + Money(0) + " руб."), std::string::npos);
  // Empty KPP and number leave nothing of their tags.
  EXPECT_NE(text.find("ИНН 5200000001\n"), std::string::npos);
  EXPECT_NE(text.find("РАСЧЕТ ПЕНИ  от "), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos);
}

TEST_F(PenaltyDocumentsTest, EveryRowGetsItsDemandNumberedFromOne) {
  doc_.KPP = "520001001";
  doc_.EI = "17";
  doc_.penalty_rows = {Row("22701000", 3000, 1000), Row("45301000", 1000, 1500), Row("22702900", 500, 0)};
  ShownForm shown = Written();
  const PenaltyBlock& first = doc_.penalty_rows[0];
  EXPECT_EQ(RowTexts(shown, 1, 4),
            (std::vector<std::string>{"КБК |ОКТМО|Задолженность, руб.|Пени, руб.",
                                      std::string(kStac) + " " + first.kind_name.GetString() + "|22701000|" +
                                          Money(2000) + "|" + Money(first.peni_total),
                                      // the overpayment prints as 0
                                      std::string(kStac) + " " + first.kind_name.GetString() + "|45301000|" +
                                          Money(0) + "|" + Money(doc_.penalty_rows[1].peni_total),
                                      std::string(kStac) + " " + first.kind_name.GetString() + "|22702900|" +
                                          Money(500) + "|" + Money(doc_.penalty_rows[2].peni_total)}));
  ASSERT_EQ(shown.Tables(), 4);
  EXPECT_EQ(RowTexts(shown, 2, 9),
            (std::vector<std::string>{
                "№ |Основание|Начислено, руб.|Срок уплаты|Оплачено, руб.|Дата оплаты|Задолженность, руб.|Дней|Пени, руб.",
                "1|Аванс за 1 кв 2021 года|" + Money(3000) + "|20.04.2021|||" + Money(3000) + "|0|" + Money(0),
                "2||||" + Money(1000) + "|10.05.2021|" + Money(2000) + "|20|" + Money(15),
                "3|На дату подготовки документа||31.12.2021||||235|" + Money(first.rows[2].peni)}));
  EXPECT_EQ(RowTexts(shown, 3, 1).size(), 4u);
  const std::string text = shown.BodyText();
  EXPECT_NE(text.find("ИНН 5200000001, КПП 520001001"), std::string::npos);
  EXPECT_NE(text.find("РАСЧЕТ ПЕНИ № 17 от "), std::string::npos);
  EXPECT_NE(text.find("Итого задолженность " + Money(2500) + " руб."), std::string::npos);
  EXPECT_NE(text.find("задолженность 0.00 руб."), std::string::npos);  // the overpaid row's demand
  EXPECT_NE(text.find("задолженность " + Money(2000) + " руб."), std::string::npos);
  EXPECT_EQ(shown.Pages(), 4);  // each demand on a page of its own
  EXPECT_EQ(text.find('#'), std::string::npos);
}

TEST_F(PenaltyDocumentsTest, DriverRebuildsTheRowsFromThePayerFiles) {
  // Payments of 2020 make the advances of 2021 in two codes; the year of the last
  // payment closes the range.
  SavePayer({Payment(kStac, 1200, 2020, 4), Payment(kStac, 400, 2020, 4, "45301000000"), Payment(kStac, 10, 2021, 4)});
  g_shownForms.clear();
  doc_.PrintPenaltyDocuments(_template_patch + "rpn_t50.dot", "", false);
  ASSERT_EQ(doc_.penalty_rows.size(), 2u);
  ShownForm shown(Shown());
  EXPECT_EQ(shown.Tables(), 3);
  EXPECT_EQ(RowTexts(shown, 2, 1).size(), 5u);  // three advances and the closing line
  EXPECT_FALSE(doc_.word.held() && doc_.word.get().Application != nullptr);
}

// ---- Printing a document by its type ----

namespace {

class PrintDocumentTest : public PenaltyDocumentsTest {
 protected:
  PrintDocumentTest() {
    doc_type_v = {DocType{.T = 50, .G = 0, .N = "Пени", .S = "", .F = "rpn_t50.dot", .items = {}},
                  DocType{.T = 60, .G = 0, .N = "Прочее", .S = "", .F = "rpn_t50.dot", .items = {}},
                  DocType{.T = 70, .G = 0, .N = "Без шаблона", .S = "", .F = "", .items = {}}};
    doc_.T = 50;
    doc_.I = 2;
    std::filesystem::create_directories(NativePath(DocFolderOfKey(kPayerKey)));
    SetShellOpenRoot(program_.file("base/").c_str());
  }
  ~PrintDocumentTest() override {
    doc_type_v.clear();
    SetShellOpenRoot("");
  }
  CString OwnFile() const { return doc_.DocFilePath(); }

  WinTestDriver driver_;
};

}  // namespace

TEST_F(PrintDocumentTest, KeptFileIsOpenedOrBuiltAndSaved) {
  struct Case {
    int32_t U;
    bool fileThere;
    bool opened;  // by the shell, else built and shown
    bool savedAfter;
  };
  for (const Case& c : {Case{0, true, false, true}, Case{0, false, false, false}, Case{1, true, true, true},
                        Case{1, false, false, true}}) {
    std::filesystem::remove(NativePath(OwnFile()));
    if (c.fileThere) WriteBytes(NativePath(OwnFile()), "saved before");
    g_shownForms.clear();
    driver_.shellOpened.clear();
    doc_.U = c.U;
    doc_.PrintDocument();
    EXPECT_EQ(driver_.shellOpened.size(), c.opened ? 1u : 0u) << c.U << c.fileThere;
    EXPECT_EQ(g_shownForms.size(), c.opened ? 0u : 1u) << c.U << c.fileThere;
    EXPECT_EQ(FileExists(OwnFile()), c.savedAfter) << c.U << c.fileThere;
    // A document that keeps its file and had none is saved as it was built.
    if (c.U != 0 && !c.fileThere) {
      EXPECT_NE(ReadBytes(NativePath(OwnFile())), "saved before");
    }
  }
  EXPECT_TRUE(messages_.texts.empty());
}

// A print killed before the office saved left the own file empty: the next print prints
// the document anew and saves it, never opening the empty file; while another print holds
// the name, nothing is opened or printed, and that is said.
TEST_F(PrintDocumentTest, AnEmptyOwnFileIsPrintedAnewUnlessAPrintHoldsIt) {
  doc_.U = 1;
  WriteBytes(NativePath(OwnFile()), "");
  {
    FileLock running;
    ASSERT_TRUE(running.TryLock(OwnFile(), "Печать документа"));
    doc_.PrintDocument();
    EXPECT_TRUE(driver_.shellOpened.empty());
    EXPECT_TRUE(g_shownForms.empty());
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"Файл документа создается на другом рабочем месте:\n\n" +
                                                        ShownPath(OwnFile()).str()});
    running.Unlock();
  }
  doc_.PrintDocument();
  EXPECT_TRUE(driver_.shellOpened.empty());
  EXPECT_EQ(g_shownForms.size(), 1u);
  EXPECT_FALSE(ReadBytes(NativePath(OwnFile())).empty());
  EXPECT_FALSE(FileExists(OwnFile() + "_lock"));
}

TEST_F(PrintDocumentTest, TypesThatCannotPrint) {
  struct Case {
    int32_t T;
    const char* message;
  };
  for (const Case& c : {Case{60, "Для данного типа документа не определен порядок формирования!"},
                        Case{70, "Для выбранного типа документа не указано имя файла-шаблона"},
                        Case{99, "Ошибка позиционирования в векторе!"}}) {
    messages_.texts.clear();
    doc_.T = c.T;
    doc_.PrintDocument();
    EXPECT_EQ(messages_.texts, std::vector<std::string>{c.message}) << c.T;
  }
  // Without doctype.xml no type is known.
  doc_type_v.clear();
  messages_.texts.clear();
  doc_.T = 50;
  doc_.PrintDocument();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
  EXPECT_TRUE(g_shownForms.empty());
}
