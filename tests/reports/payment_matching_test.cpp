// Payments made on account of another payer: the list of a side (132), the repair of
// the pairs and their mirrors in the files (133), the suggested attributions (134).

#include <algorithm>

#include "common/codes.h"
#include "reports_fixture.h"
#include "saved_book.h"

namespace {

constexpr char kD[] = "005260000019";  // a valid INN of its own

// The constructor puts kA at g_Payers[0] and kB at g_Payers[1], and the tests address them by
// these indexes, so a payer added later must come after both. kC is not added: payments that name
// it point at a payer without a record here.
class PaymentMatching : public ReportsTest {
 protected:
  PaymentMatching() {
    AddPayer(kA, "Завод");
    AddPayer(kB, "Фабрика");
  }
  // A payment of the payer with its side marker and counterpart key.
  static PaymentRecord& Attributed(C_org& payer, int16_t side, const char* other, int32_t number, CTime date) {
    // The number goes into both PN and GUID, so two calls with the same number on different payers
    // build the two halves of one pair. The side is 1 on the paying payer's copy, 2 on the
    // recipient's and 0, with an empty counterpart, while the payment is unattributed.
    PaymentRecord& p = Pay(payer, kStationary, kSettlement, 250, date);
    p.PN = number;
    p.OD = side;
    p.OPI = other;
    p.GUID.Format("guid-%d", number);
    return p;
  }
  static _REP_FILTER Matching(int16_t number, int16_t side) {
    _REP_FILTER request;
    request.req_no = number;
    request.list_no = side;
    request.title = "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ";
    return request;
  }
  // Builds the exact text the repair reports, including the blank before each line break.
  // Counts(2, 1, 0, 1, 0) reads as two payments, one of them received, one attributed, and no pair
  // merged or mirrored.
  static std::string Counts(int all, int received, int merged, int attributed, int mirrored) {
    CString text;
    text.Format(
        "Общее количество платежей: %d \nКоличество платежей получателя: %d \nОбработано платежей получателя: %d "
        "\nКоличество относимых платежей: %d \nКоличество отнесенных платежей: %d \n",
        all, received, merged, attributed, mirrored);
    return text.str();
  }
};

// Three payments make one complete pair (number 5) and one half without its mirror (number 6).
// Side 1 therefore lists two rows, the workbook shows 2 из 3, and counters[2] holds the single
// unmatched row, which reaches cell C5.
TEST_F(PaymentMatching, BothSidesListWhetherTheOtherHalfExists) {
  Attributed(g_Payers[0], 1, kB, 5, Midnight(2024, 3, 1));
  Attributed(g_Payers[0], 1, kC, 6, Midnight(2024, 3, 2));  // a recipient without its copy
  Attributed(g_Payers[1], 2, kA, 5, Midnight(2024, 3, 1));
  CReportBuilder payerSide;
  payerSide.Fill_Rep_Data(Matching(132, 1));
  ASSERT_EQ(payerSide.rows.size(), 2u);
  EXPECT_EQ(payerSide.rows[0].text[0], kA);
  EXPECT_EQ(payerSide.rows[0].text[1], kB);
  EXPECT_EQ(payerSide.rows[0].text[2], "да");
  EXPECT_EQ(payerSide.rows[1].text[2], "НЕТ");
  EXPECT_EQ(payerSide.counters[2], 1);
  CReportBuilder recipientSide;
  recipientSide.Fill_Rep_Data(Matching(132, 2));
  ASSERT_EQ(recipientSide.rows.size(), 1u);
  EXPECT_EQ(recipientSide.rows[0].text[0], kA) << "the payer is the one in OPI";
  EXPECT_EQ(recipientSide.rows[0].text[1], kB);
  EXPECT_EQ(recipientSide.rows[0].text[2], "да");

  payerSide.Make_Rep();
  SavedBook book(g_shownBooks.at(0));
  EXPECT_EQ(book.Text('C', 4), "2 из 3");
  EXPECT_EQ(book.Text('A', 5), "Не сопоставлено:");
  EXPECT_DOUBLE_EQ(book.Number('C', 5), 1);
  EXPECT_EQ(book.Text('F', 10), "Сопоставлен");
  EXPECT_EQ(book.Colour('F', 10), 0x99CCFF);
  // Adding 2 to the key's pointer skips its first two characters: 005260000019 would give
  // 5260000019. The cell format @ keeps such an INN as text.
  EXPECT_EQ(book.Text('A', 11), kA + 2) << "the INN of the key";
  EXPECT_EQ(book.Format('A', 11), "@");
  EXPECT_EQ(book.Text('B', 12), kC + 2);
  EXPECT_DOUBLE_EQ(book.Number('D', 12), 6);
  EXPECT_EQ(book.Text('F', 12), "НЕТ");
  EXPECT_TRUE(MoneyCells(ShownCells(), "C", 11, 12));
  EXPECT_EQ(ShownCells().At("C5").format, "General") << "a count";
  EXPECT_EQ(ShownName(), "РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

TEST_F(PaymentMatching, ReceivedPaymentAttributesTheUnattributedOneAndMirrorsItAgain) {
  Attributed(g_Payers[0], 0, "", 5, Midnight(2024, 3, 2));
  PaymentRecord& received = Attributed(g_Payers[1], 2, kA, 5, Midnight(2024, 3, 1));
  // The received copy carries a period and an earlier date than A's payment. After the repair A's
  // payment has this period, while B's copy has A's date, so the checks show which half each value
  // comes from.
  received.YR = 2023;
  received.KV = 4;
  SavePayers();
  EXPECT_EQ(Run(Matching(133, -1)), Counts(2, 1, 1, 1, 1));
  const C_org a = Stored(kA), b = Stored(kB);
  ASSERT_EQ(a.payments.size(), 1u);
  EXPECT_EQ(a.payments[0].OD, 1);
  EXPECT_EQ(a.payments[0].OPI, kB);
  EXPECT_EQ(a.payments[0].YR, 2023);
  ASSERT_EQ(b.payments.size(), 1u);
  EXPECT_EQ(b.payments[0].OD, 2);
  EXPECT_EQ(b.payments[0].OPI, kA);
  EXPECT_EQ(b.payments[0].T, Midnight(2024, 3, 2)) << "the copy of A's payment";
  const std::string firstA = FileText(a.GetFileName()), firstB = FileText(b.GetFileName());

  // A second run takes each mirror apart and makes it again: the same payments.
  EXPECT_EQ(Run(Matching(133, -1)), Counts(2, 1, 1, 1, 1));
  EXPECT_EQ(FileText(a.GetFileName()), firstA);
  EXPECT_EQ(FileText(b.GetFileName()), firstB);
}

TEST_F(PaymentMatching, PairWhoseFileCannotBeSavedIsNotCounted) {
  Attributed(g_Payers[0], 0, "", 5, Midnight(2024, 3, 2));
  Attributed(g_Payers[1], 2, kA, 5, Midnight(2024, 3, 1));
  // A is saved before saving is blocked for B, so just one half of the pair fails. The merged and
  // mirrored counts stay 0, and B keeps its payment of 1 March instead of a copy dated 2 March.
  ASSERT_TRUE(g_Payers[0].Save());
  BlockSaving(g_Payers[1]);
  EXPECT_EQ(Run(Matching(133, -1)), Counts(2, 1, 0, 1, 0) + "\n\nНе сохранены: " + kB);
  ASSERT_EQ(g_Payers[1].payments.size(), 1u);
  EXPECT_EQ(g_Payers[1].payments[0].T, Midnight(2024, 3, 1)) << "the received payment stays";
}

TEST_F(PaymentMatching, CounterpartOfAThirdPayerChangesNothing) {
  // A's payment already names kC, while B's copy of number 5 names A as its payer. The conflict is
  // reported in a message box, and both files must stay byte for byte as they were.
  Attributed(g_Payers[0], 1, kC, 5, Midnight(2024, 3, 1));
  Attributed(g_Payers[1], 2, kA, 5, Midnight(2024, 3, 1));
  SavePayers();
  const std::string a = FileText(g_Payers[0].GetFileName()), b = FileText(g_Payers[1].GetFileName());
  EXPECT_EQ(Run(Matching(133, -1)), Counts(2, 1, 0, 1, 0));
  EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(), "_133_Fill_Rep_Data. ИНН РАЗНЫЕ!!!!!"),
            boxes.texts.end());
  EXPECT_EQ(FileText(g_Payers[0].GetFileName()), a);
  EXPECT_EQ(FileText(g_Payers[1].GetFileName()), b);
}

TEST_F(PaymentMatching, AMirrorLeftInPlaceIsNotMadeTwice) {
  Attributed(g_Payers[0], 1, kB, 5, Midnight(2024, 3, 1));
  Attributed(g_Payers[1], 2, kA, 5, Midnight(2024, 3, 1));
  SavePayers();
  g_Payers[0].holder = 0;  // the paying payer is open in a window: the pair stays
  EXPECT_EQ(Run(Matching(133, -1)), Counts(2, 1, 0, 1, 0) + "\n\nЗаняты, не изменены: " + kA);
  // A new mirror added beside the one still in place would make these counts 2.
  EXPECT_EQ(Stored(kB).payments.size(), 1u);
  EXPECT_EQ(g_Payers[1].payments.size(), 1u);
}

TEST_F(PaymentMatching, PurposesNamingAnotherPayerSuggestIt) {
  const CString savedPrefix = InnSearchPrefix;
  // The prefix fits 5260000001 and 5260000019 but not 7710000008. Of A's four payments, the one of
  // 20 names another payer and is still unattributed, so it alone is suggested and the book shows
  // 1 из 4.
  InnSearchPrefix = "52";
  AddPayer(kD, "Артель");
  C_org& a = g_Payers[0];
  Pay(a, kStationary, kSettlement, 10, Midnight(2024, 1, 5)).OS = "НВОС за ИНН 5260000001";  // its own
  Pay(a, kStationary, kSettlement, 20, Midnight(2024, 1, 6)).OS = "НВОС за Артель ИНН 5260000019";
  Pay(a, kStationary, kSettlement, 30, Midnight(2024, 1, 7)).OS = "НВОС ИНН 7710000008";  // nobody's
  Attributed(a, 1, kD, 40, Midnight(2024, 1, 8)).OS = "НВОС за Артель ИНН 5260000019";  // attributed
  _REP_FILTER request = Matching(134, 0);
  request.inn = kA;
  CReportBuilder b;
  b.Fill_Rep_Data(request);
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.rows[0].text[0], kA);
  EXPECT_EQ(b.rows[0].text[1], kD);
  EXPECT_EQ(b.rows[0].text[4], "Артель");
  EXPECT_EQ(b.rows[0].text[6], "НВОС за Артель ИНН 5260000019");
  EXPECT_EQ(b.counters[0], 4);
  b.Make_Rep();
  // No payer here has this INN: the second book still gets its headings, with 0 из 0 and an empty
  // first row.
  request.inn = "007700000000";
  CReportBuilder unknown;
  unknown.Fill_Rep_Data(request);
  unknown.Make_Rep();
  InnSearchPrefix = savedPrefix;
  ASSERT_EQ(g_shownBooks.size(), 2u);
  {
    SavedBook book(g_shownBooks[0]);
    EXPECT_EQ(book.Text('C', 4), "1 из 4");
    EXPECT_EQ(book.Text('G', 6), "Основание");
    EXPECT_EQ(book.Text('A', 7), kA + 2);
    EXPECT_EQ(book.Text('E', 7), kD + 2);
    EXPECT_EQ(book.Format('E', 7), "@");
    EXPECT_DOUBLE_EQ(book.Number('B', 7), 20);
    EXPECT_TRUE(IsMoney(XlsxSheet(g_shownBooks[0]), "B7", 20));
    // One payer's: named with its INN.
    EXPECT_EQ(ShownFileName(g_shownBooks[0]), "РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ " + std::string(kA + 2) + " от " +
                                                  std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  }
  SavedBook book(g_shownBooks[1]);
  EXPECT_EQ(book.Text('C', 4), "0 из 0");
  EXPECT_EQ(book.Text('A', 6), "ИНН плательщика");
  EXPECT_EQ(book.Text('A', 7), "");
}

}  // namespace
