// The VAT invoice, the act and the protocol of a payment document, and the INN as the
// documents print it.

#include "contract_documents_test.h"
#include "refbooks/podr_info.h"

namespace {

using contract_documents_test::ContractDocumentsTest;

// Tests the papers that share the payment records but lay them out differently, and reads the INN
// back from three kinds of document.
class VatDocumentsTest : public ContractDocumentsTest {};

TEST_F(VatDocumentsTest, VatInvoiceCellsByTheKindOfPayment) {
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_ruk = "Сидоров С. С.";
  _DOG_REC dog = Contract();
  // These are the three kinds of payment: non-cash without a payment order, non-cash that gets
  // order 555 below, and cash.
  dog.plata_v = {PayDoc(1, 1, 100), PayDoc(1, 2, 100), PayDoc(0, 7, 100)};
  for (_PLATA_REC& doc : dog.plata_v) {
    doc.sht = 3;
    // All three share one VAT invoice number and date, so the expected file name is the same on
    // each pass. FileName drops the counter that a repeated name gets.
    doc.sf_nom = 41;
    doc.sf_data = CTime(2021, 4, 2, 0, 0, 0);
  }
  dog.plata_v[1].bn_pp = 1;
  dog.plata_v[1].nom_pp = 555;
  dog.plata_v[1].data_pp = CTime(2021, 3, 20, 0, 0, 0);
  // Listed in the order of plata_v. Without a payment order there are blanks to fill in by hand,
  // with one its number and date are printed, and a cash payment gives its own number 7 and date.
  const char* paidBy[] = {"№ ______ от _______________", "№ 555 от \"20\" марта 2021 г.",
                          "№ 7 от \"05\" марта 2021 г."};
  for (int index = 0; index < 3; ++index) {
    const std::string path = ShownOne([&] { dog.PrintVatInvoice(index); });
    EXPECT_EQ(FileName(path), "Счет-фактура 5260000001 № 41 от 02.04.2021");
    ShownForm form(path);
    EXPECT_EQ(form.Cell(1, 0, 1, 2), "41");
    EXPECT_EQ(form.Cell(1, 0, 1, 4), "\"02\" апреля 2021 г.");
    EXPECT_EQ(form.Cell(2, 0, 5, 2), std::string(dog.org_name.GetString()) + ", " + dog.org_ur_adr.GetString());
    EXPECT_EQ(form.Cell(2, 0, 6, 2), paidBy[index]);
    EXPECT_EQ(form.Cell(2, 0, 7, 2), dog.org_name.GetString());
    EXPECT_EQ(form.Cell(2, 0, 8, 2), dog.org_ur_adr.GetString());
    EXPECT_EQ(form.Cell(2, 0, 9, 2), "5260000001 / 526001001");
    EXPECT_EQ(form.Cell(3, 0, 4, 1), "Разработка проекта ПДВ");
    EXPECT_EQ(form.Cell(3, 0, 4, 4), "3");
    // The price is rounded, 100 / 3 = 33.33, but the sums are taken from the record: three times
    // 33.33 would give only 99.99.
    EXPECT_EQ(form.Cell(3, 0, 4, 5), Money("33", "33").GetString());
    for (int row : {4, 5})
      for (int column : {6, 10}) EXPECT_EQ(form.Cell(3, 0, row, column), Money("100", "00").GetString());
    // Signed by the office's head, who is named.
    EXPECT_NE(form.BodyText().find("Руководитель организации ____________________ Сидоров С. С.\n"),
              std::string::npos)
        << form.BodyText();
  }
  _PODRINFO = saved;
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(VatDocumentsTest, ActAndProtocolSwapTheirTextAndPriceTables) {
  _DOG_REC dog = Contract();
  dog.plata_v = {PayDoc(1, 1, 100)};
  const std::string money = Money("100", "00").GetString();
  const std::string words = "(Сто рублей 00 копеек)";
  const std::string blank = "\"    \"                 20__ г.";
  // All three prints run inside one recording, so the paths come back in print order and the
  // second act can be compared with the first.
  const std::vector<std::string> shown = Shown(
      [&] {
        dog.PrintAct(0);
        dog.PrintProtocol(0);
        dog.PrintAct(0);
      },
      3);
  ASSERT_EQ(shown.size(), 3u);
  // The second act gets a file of its own instead of replacing the first. The names checked below
  // are still equal, because FileName removes the counter.
  EXPECT_NE(shown[0], shown[2]);
  EXPECT_EQ(FileName(shown[0]), "Акт 5260000001 № 15-1-ПДВ2");
  EXPECT_EQ(FileName(shown[1]), "Протокол 5260000001 № 15-1-ПДВ2 от 05.03.2021");
  EXPECT_EQ(FileName(shown[2]), "Акт 5260000001 № 15-1-ПДВ2");
  for (size_t k = 0; k < shown.size(); ++k) {
    const bool act = k != 1;
    ShownForm form(shown[k]);
    EXPECT_EQ(form.Cell(1, 0, 1, 2), "15-ПДВ2");
    EXPECT_EQ(form.Cell(1, 0, 1, 4), "\"05\" марта 2020 г.");
    EXPECT_EQ(form.Cell(2, 0, 1, 2), "\"___\" __________ 20__ г.");
    EXPECT_EQ(form.Cell(3, 0, 1, 2), dog.org_name.GetString());
    EXPECT_EQ(form.Cell(4, 0, 1, 2), "Генерального директора");
    EXPECT_EQ(form.Cell(4, 0, 1, 4), "Иванова Ивана Ивановича");
    EXPECT_EQ(form.Cell(5, 0, 1, 2), "Устава");
    // In the act the work stands in table 6 and the price in table 7, and in the protocol the
    // other way round. The act's text ends with a comma because its sentence goes on in the next
    // cell.
    EXPECT_EQ(form.Cell(act ? 6 : 7, 0, 1, 1), act ? "Разработка проекта ПДВ," : "Разработка проекта ПДВ");
    EXPECT_EQ(form.Cell(act ? 7 : 6, 0, 1, 2), money);
    EXPECT_EQ(form.Cell(act ? 7 : 6, 0, 1, 4), words);
    EXPECT_EQ(form.Cell(8, 0, 2, 5), "Иванов Иван Иванович");
    EXPECT_EQ(form.Cell(8, 0, 3, 1), blank);
    EXPECT_EQ(form.Cell(8, 0, 3, 4), blank);
    // Only the act says the work is done; the protocol says the price is agreed.
    if (act) {
      EXPECT_EQ(form.Cell(6, 0, 1, 2), "выполнены в полном объеме.") << k;
    }
    // Comparing with !act checks both directions: the phrase must be in the protocol and must be
    // absent from both acts.
    EXPECT_EQ(form.BodyText().find("соглашение о величине договорной цены") != std::string::npos, !act) << k;
  }
}

TEST_F(VatDocumentsTest, ActRefusedWithoutItsTemplateWhileTheProtocolPrints) {
  _DOG_REC dog = Contract();
  // Type 2 names a protocol template but none for the act, so the same payment document is refused
  // by one print and accepted by the other.
  dog.type = 2;
  dog.plata_v = {PayDoc(1, 1, 100)};
  Shown([&] { dog.PrintAct(0); }, 0);
  Shown([&] { dog.PrintProtocol(0); }, 1);
  // No type 9 exists in the list, so this refusal comes from the type lookup and not from a
  // missing template name.
  dog.type = 9;
  Shown([&] { dog.PrintVatInvoice(0); }, 0);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Для выбранного типа договора не указано имя файла-шаблона",
                                                      "Ошибка позиционирования в списке типов договоров!"}));
}

TEST_F(VatDocumentsTest, InnWithoutTheKeysPaddingOnly) {
  _DOG_REC dog = Contract();
  dog.plata_v = {PayDoc(1, 1, 100)};
  // A ten-digit INN is kept with two zeros in front to fill twelve places. Only that pair goes:
  // 000712345678 prints as 0712345678 with its own zero kept, 071234567890 is a full twelve digits
  // and stays whole, and an empty key prints as nothing.
  const struct {
    const char* key;
    const char* inn;
  } cases[] = {{"000712345678", "0712345678"}, {"071234567890", "071234567890"}, {"", ""}};
  for (const auto& c : cases) {
    dog.inn = c.key;
    ShownForm contract(ShownOne([&] { dog.PrintContract(); }));
    EXPECT_EQ(contract.Cell(9, 0, 1, 2), c.inn) << c.key;
    ShownForm invoice(ShownOne([&] { dog.PrintInvoice(0); }));
    EXPECT_EQ(invoice.Cell(5, 0, 1, 2), c.inn) << c.key;
    ShownForm vat(ShownOne([&] { dog.PrintVatInvoice(0); }));
    // The separator and the second code are printed even when the INN is empty.
    EXPECT_EQ(vat.Cell(2, 0, 9, 2), std::string(c.inn) + " / 526001001") << c.key;
  }
}

}  // namespace
