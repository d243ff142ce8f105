// The invoice, the cash receipt order and the act with protocol of a payment document.

#include <functional>
#include <vector>

#include "contract_documents_test.h"
#include "refbooks/podr_info.h"

namespace {

using contract_documents_test::ContractDocumentsTest;

// Groups the tests that print one entry of plata_v by its index. The documents differ in their
// template and cells but take the same contract and payment records, which each test builds with
// Contract and PayDoc.
class PaymentDocumentsTest : public ContractDocumentsTest {};

TEST_F(PaymentDocumentsTest, InvoiceCellsAndItsQuantity) {
  _DOG_REC dog = Contract();
  // Without ps the contract number ends at the type's suffix, so payment document 3 of contract 15
  // is 15/3-ПДВ in the cell. The file name has a hyphen in place of the slash, which a path would
  // take for a folder.
  dog.ps.Empty();
  dog.plata_v = {PayDoc(1, 3, 1000), PayDoc(1, 4, 1000)};
  // A quantity of 0 is printed as 1, which gives a unit price of 1000.00. The second document has
  // the same sum and a quantity of 4, so its price is 1000 / 4 = 250.00.
  dog.plata_v[0].sht = 0;
  dog.plata_v[1].sht = 4;
  {
    const std::string path = ShownOne([&] { dog.PrintInvoice(0); });
    EXPECT_EQ(FileName(path), "Счет 5260000001 № 15-3-ПДВ от 05.03.2021");
    ShownForm form(path);
    EXPECT_EQ(form.Cell(3, 0, 1, 2), "15/3-ПДВ");
    EXPECT_EQ(form.Cell(3, 0, 1, 3), "от \"05\" марта 2021 г.");
    EXPECT_EQ(form.Cell(4, 0, 1, 2), dog.org_name.GetString());
    EXPECT_EQ(form.Cell(5, 0, 1, 2), "5260000001");
    EXPECT_EQ(form.Cell(5, 0, 1, 4), "526001001");
    EXPECT_EQ(form.Cell(6, 0, 1, 2), "(831) 123-45-67");
    EXPECT_EQ(form.Cell(7, 0, 2, 1), "Разработка проекта ПДВ");
    EXPECT_EQ(form.Cell(7, 0, 2, 3), "1");
    EXPECT_EQ(form.Cell(7, 0, 2, 4), Money("1000", "00").GetString());
    EXPECT_EQ(form.Cell(7, 0, 2, 5), Money("1000", "00").GetString());
    EXPECT_EQ(form.Cell(7, 0, 3, 5), Money("1000", "00").GetString());
    EXPECT_EQ(form.Cell(8, 0, 1, 2), "Одна тысяча рублей 00 копеек");
  }
  // The print changes the record itself and not only the paper: the raised quantity stays in
  // plata_v afterwards.
  EXPECT_EQ(dog.plata_v[0].sht, 1);
  ShownForm form(ShownOne([&] { dog.PrintInvoice(1); }));
  EXPECT_EQ(form.Cell(7, 0, 2, 3), "4");
  EXPECT_EQ(form.Cell(7, 0, 2, 4), Money("250", "00").GetString());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PaymentDocumentsTest, AmountLongerThanNineCharactersIsFittedIntoItsCell) {
  _DOG_REC dog = Contract();
  // With two decimals the first sum takes ten characters (seven digits, the separator, two digits)
  // and the second takes nine, so the pair stands on both sides of the limit.
  dog.plata_v = {PayDoc(1, 1, 1234567.5), PayDoc(1, 2, 123456.5)};
  ShownForm wide(ShownOne([&] { dog.PrintInvoice(0); }));
  // A scale below 100 means the characters are squeezed to fit. The line's amount and the total
  // under it are checked separately, since each has its own cell.
  EXPECT_LT(wide.CellScale(7, 2, 5), 100);
  EXPECT_LT(wide.CellScale(7, 3, 5), 100);
  ShownForm narrow(ShownOne([&] { dog.PrintInvoice(1); }));
  EXPECT_EQ(narrow.CellScale(7, 2, 5), 100);
}

TEST_F(PaymentDocumentsTest, CashReceiptOrderCells) {
  _DOG_REC dog = Contract();
  // The kopecks need both digits: 2750.05 must give "05" and not "5", and a whole 80 must give
  // "00".
  dog.plata_v = {PayDoc(0, 12, 2750.05), PayDoc(0, 13, 80)};
  // Only the first document has d_pps, which is added after a slash in the receipt's number, 12/К.
  // The order's own number stays 12, and the second document prints 13 in both places.
  dog.plata_v[0].d_pps = "К";
  const struct {
    int index;
    const char* number;  // the receipt's number, and the order's own
    const char* nom;
    const char* rubles;
    const char* kopecks;
  } cases[] = {{0, "12/К", "12", "2750", "05"}, {1, "13", "13", "80", "00"}};
  // The basis names the contract with its date in 2020, while the order itself is dated by the
  // payment document, in 2021.
  const std::string reference = "№ 15-ПДВ2 от \"05\" марта 2020 г.";
  const std::string date = "\"05\" марта 2021 г.";
  const std::string name = dog.org_name.GetString();
  for (const auto& c : cases) {
    const std::string path = ShownOne([&] { dog.PrintCashReceiptOrder(c.index); });
    EXPECT_EQ(FileName(path),
              "Приходный кассовый ордер 5260000001 № " + std::string(c.index == 0 ? "12-К" : "13") + " от 05.03.2021");
    ShownForm form(path);
    const std::string words = c.index == 0 ? "Две тысячи семьсот пятьдесят рублей 05 копеек" : "Восемьдесят рублей 00 копеек";
    // The order is one large table, so only row and column vary. The amount appears whole in row
    // 20, column 6, and again split into rubles and kopecks in columns 14 and 16.
    const struct {
      int row, column;
      std::string text;
    } cells[] = {
        {13, 2, c.number}, {13, 3, "05.03.2021"}, {20, 6, Money(c.rubles, c.kopecks).GetString()},
        {22, 1, "Принято от " + name}, {24, 1, "Основание: " + reference}, {25, 1, "Сумма " + words},
        {9, 8, c.nom},     {10, 8, date},         {12, 8, name},
        {17, 13, reference}, {20, 14, c.rubles},  {20, 16, c.kopecks},
        {22, 6, words},    {26, 6, date},
    };
    for (const auto& cell : cells)
      EXPECT_EQ(form.Cell(1, 0, cell.row, cell.column), cell.text) << cell.row << " " << cell.column;
  }
  EXPECT_TRUE(messages.texts.empty());
}

// The order's numbers, dates and amounts each stand on one line of their cells, the
// largest amount too, as the office lays the printed form out.
TEST_F(PaymentDocumentsTest, CashReceiptOrderKeepsEachNumberAndDateOnOneLine) {
  _DOG_REC dog = Contract();
  // Nine digits of rubles, together with a four-digit number and a two-letter d_pps below, make
  // these cells much fuller than in the test above.
  dog.plata_v = {PayDoc(0, 1234, 123456789.05)};
  dog.plata_v[0].d_pps = "КЦ";
  dog.plata_v[0].data = CTime(2021, 11, 25, 0, 0, 0);  // "ноября": the longest month of a date in words
  ShownForm form(ShownOne([&] { dog.PrintCashReceiptOrder(0); }));
  // These are the cells of the test above that hold a number, a date or an amount. Names, the
  // basis and sums in words are left out, as they may wrap.
  const struct {
    int row, column;
  } cells[] = {{13, 2}, {13, 3}, {20, 6}, {9, 8}, {10, 8}, {20, 14}, {20, 16}, {26, 6}};
  for (const auto& cell : cells)
    EXPECT_TRUE(form.CellOnOneLine(1, cell.row, cell.column))
        << cell.row << " " << cell.column << ": " << form.Cell(1, 0, cell.row, cell.column);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PaymentDocumentsTest, IndexOutsideThePaymentDocumentsStartsNothing) {
  _DOG_REC dog = Contract();
  // With one document the only valid index is 0, so 1 is just past the end and -1 is below the
  // start.
  dog.plata_v = {PayDoc(1, 1, 100)};
  Shown([&] { dog.PrintInvoice(1); }, 0);
  Shown([&] { dog.PrintCashReceiptOrder(-1); }, 0);
  Shown([&] { dog.PrintActWithProtocol(1); }, 0);
  // Comparing the whole list also proves that each refused call gives one message and no more.
  EXPECT_EQ(messages.texts, std::vector<std::string>(3, "Ошибка позиционирования в векторе"));
}

TEST_F(PaymentDocumentsTest, ActDateInTheActOnlyAndTheRaisedQuantity) {
  _DOG_REC dog = Contract();
  // The first document has a dated act and a quantity of 0. The second has neither field set, yet
  // its quantity must print as 1 too.
  dog.plata_v = {PayDoc(1, 1, 5000), PayDoc(1, 2, 5000)};
  dog.plata_v[0].sht = 0;
  dog.plata_v[0].act = 1;
  dog.plata_v[0].act_data = CTime(2021, 3, 5, 0, 0, 0);
  const std::string blank = "\"    \"                 20__ г.";
  for (int index : {0, 1}) {
    const std::string path = ShownOne([&] { dog.PrintActWithProtocol(index); });
    // Dated when its act is.
    EXPECT_EQ(FileName(path), index == 0 ? "Акт с протоколом 5260000001 № 15-1-ПДВ2 от 05.03.2021"
                                         : "Акт с протоколом 5260000001 № 15-2-ПДВ2");
    ShownForm form(path);
    // Only table 14, the signatures of the act, takes this date. The signature dates in table 8
    // belong to the protocol and stay blank for both documents, even where the act is dated.
    const std::string actDate = index == 0 ? "\"05\" марта 2021 г." : blank;
    EXPECT_EQ(form.Cell(1, 0, 1, 2), "15-ПДВ2");
    EXPECT_EQ(form.Cell(1, 0, 1, 4), "\"05\" марта 2020 г.");
    EXPECT_EQ(form.Cell(2, 0, 1, 2), "\"___\" __________ 20__ г.");
    EXPECT_EQ(form.Cell(4, 0, 1, 4), "Иванова Ивана Ивановича");
    EXPECT_EQ(form.Cell(5, 0, 1, 2), "Устава");
    EXPECT_EQ(form.Cell(6, 0, 1, 2), Money("5000", "00").GetString());
    EXPECT_EQ(form.Cell(6, 0, 1, 4), "(Пять тысяч рублей 00 копеек)");
    EXPECT_EQ(form.Cell(7, 0, 1, 1), "Разработка проекта ПДВ");
    EXPECT_EQ(form.Cell(8, 0, 2, 5), "Иванов Иван Иванович");
    EXPECT_EQ(form.Cell(8, 0, 3, 1), blank);
    EXPECT_EQ(form.Cell(8, 0, 3, 4), blank);
    EXPECT_EQ(form.Cell(9, 0, 1, 2), "15-ПДВ2");
    EXPECT_EQ(form.Cell(10, 0, 1, 2), "\"___\" __________ 20__ г.");
    EXPECT_EQ(form.Cell(11, 0, 1, 2), dog.org_name.GetString());
    EXPECT_EQ(form.Cell(11, 0, 2, 2), "№ 15-ПДВ2 от \"05\" марта 2020 г.");
    EXPECT_EQ(form.Cell(12, 0, 2, 3), "1");
    EXPECT_EQ(form.Cell(12, 0, 2, 4), Money("5000", "00").GetString());
    EXPECT_EQ(form.Cell(12, 0, 3, 5), Money("5000", "00").GetString());
    EXPECT_EQ(form.Cell(13, 0, 1, 2), "Пять тысяч рублей 00 копеек");
    EXPECT_EQ(form.Cell(14, 0, 2, 5), "Иванов Иван Иванович");
    EXPECT_EQ(form.Cell(14, 0, 3, 1), actDate);
    EXPECT_EQ(form.Cell(14, 0, 3, 4), actDate);
  }
  EXPECT_EQ(dog.plata_v[0].sht, 1);
}

}  // namespace

namespace {

// The office's requisites from the installation's settings fill the payee of the invoice
// and the seller of the VAT invoice.
TEST_F(PaymentDocumentsTest, OfficeRequisitesFillPayeeAndSeller) {
  // _PODRINFO is global and TearDown does not restore it, so the test puts the old value back at
  // its end. Use only EXPECT in between: a failed ASSERT would return early and leave these
  // settings to later tests.
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_name = "ООО Эколог";
  _PODRINFO.inn_ubp = "5260123456";
  _PODRINFO.kpp_ubp = "526001001";
  _PODRINFO.adr = "г. Нижний Новгород, ул. Минина, 1";
  _PODRINFO.tel = "(831) 000-00-00";
  _PODRINFO.orfk_name = "ПАО Банк";
  _PODRINFO.bik_ubp = "042202603";
  _PODRINFO.rschet_ubp = "40702810000000000001";
  _PODRINFO.kschet_ubp = "30101810900000000603";
  _DOG_REC dog = Contract();
  dog.plata_v = {PayDoc(1, 1, 100)};
  {
    ShownForm invoice(ShownOne([&] { dog.PrintInvoice(0); }));
    // The two accounts are easy to swap: kschet_ubp belongs in row 2 beside the bank, and
    // rschet_ubp in row 3 beside the office's codes.
    EXPECT_EQ(invoice.Cell(1, 0, 1, 1), "ПАО Банк");
    EXPECT_EQ(invoice.Cell(1, 0, 1, 3), "042202603");
    EXPECT_EQ(invoice.Cell(1, 0, 2, 2), "Сч. №");
    EXPECT_EQ(invoice.Cell(1, 0, 2, 3), "30101810900000000603");
    EXPECT_EQ(invoice.Cell(1, 0, 3, 1), "ИНН 5260123456 КПП 526001001");
    EXPECT_EQ(invoice.Cell(1, 0, 3, 3), "40702810000000000001");
    EXPECT_EQ(invoice.Cell(1, 0, 4, 1), "ООО Эколог");
    EXPECT_EQ(invoice.Cell(2, 0, 1, 2), "ООО Эколог, ИНН 5260123456 КПП 526001001, г. Нижний Новгород, ул. Минина, 1, "
                                        "тел. (831) 000-00-00");
  }
  ShownForm vat(ShownOne([&] { dog.PrintVatInvoice(0); }));
  EXPECT_EQ(vat.Cell(2, 0, 1, 2), "ООО Эколог");
  EXPECT_EQ(vat.Cell(2, 0, 2, 2), "г. Нижний Новгород, ул. Минина, 1");
  // The VAT invoice joins the two codes with a slash, whereas the invoice above puts a label
  // before each.
  EXPECT_EQ(vat.Cell(2, 0, 3, 2), "5260123456 / 526001001");
  _PODRINFO = saved;
}

// The contract, the additional agreement, the act, the protocol and the act with protocol
// name the office, its head and its requisites (codes, address, telephone, account) from
// the settings, and the cash receipt order names the office; read back as printed, each
// telephone and each name of a signature stands whole on its line.
TEST_F(PaymentDocumentsTest, OfficeNameHeadAndRequisitesOnItsPapers) {
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_name = "ООО «Нижегородский экологический консалтинговый центр»";
  _PODRINFO.inn_ubp = "5260123456";
  _PODRINFO.kpp_ubp = "526001001";
  _PODRINFO.adr = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 100, оф. 12";
  _PODRINFO.tel = "8 (831) 000-00-00";
  _PODRINFO.orfk_name = "ПАО Банк";
  _PODRINFO.bik_ubp = "042202603";
  _PODRINFO.rschet_ubp = "40702810000000000001";
  _PODRINFO.kschet_ubp = "30101810900000000603";
  _PODRINFO.ubp_ruk_dol = "Генеральный директор";
  // A long hyphenated surname here, and another for the customer's head below, take up much of a
  // signature line, so a column that is too narrow would break them.
  _PODRINFO.ubp_ruk = "Константинопольская-Щедрина Е. В.";
  _DOG_REC dog = Contract();
  dog.org_ruk_name_ip = "Константинопольский-Щедрин И. И.";
  // Index 0 is the non-cash document that the act, the protocol and their joint paper print. Index
  // 1 is the cash one for the receipt order at the end.
  dog.plata_v = {PayDoc(1, 1, 100), PayDoc(0, 2, 80)};
  // The lambdas hold dog by reference, so it must outlive the table, and a change to it before the
  // loop would show in each paper.
  const struct {
    const char* what;
    std::function<void()> print;
  } papers[] = {{"contract", [&] { dog.PrintContract(); }},       {"agreement", [&] { dog.PrintAddAgreement(); }},
                {"act", [&] { dog.PrintAct(0); }},                {"protocol", [&] { dog.PrintProtocol(0); }},
                {"act with protocol", [&] { dog.PrintActWithProtocol(0); }}};
  for (const auto& paper : papers) {
    ShownForm form(ShownOne(paper.print));
    const std::string printed = form.PrintedText();
    // Each text is searched for whole, so one that is split over two printed lines is not found
    // and fails, even though all its words are there.
    for (const char* line : {"ООО «Нижегородский экологический консалтинговый центр»", "ИНН 5260123456 КПП 526001001",
                             "603000, г. Нижний Новгород, ул. Большая Покровская, д. 100, оф. 12",
                             "тел. 8 (831) 000-00-00", "р/с 40702810000000000001 в ПАО Банк",
                             "БИК 042202603, к/с 30101810900000000603", "Генеральный директор",
                             "Константинопольская-Щедрина Е. В.", "Константинопольский-Щедрин И. И."})
      EXPECT_NE(printed.find(line), std::string::npos) << paper.what << ": " << line << "\n" << printed;
    // Template tags are framed by ### and none of the values set here contains that sign, so a
    // single # means a tag was left unfilled.
    EXPECT_EQ(printed.find('#'), std::string::npos) << paper.what << "\n" << printed;
  }
  ShownForm order(ShownOne([&] { dog.PrintCashReceiptOrder(1); }));
  // The same name is expected twice, after a label in one cell and alone in the other.
  EXPECT_EQ(order.Cell(1, 0, 4, 1), "Организация: ООО «Нижегородский экологический консалтинговый центр»");
  EXPECT_EQ(order.Cell(1, 0, 2, 4), "ООО «Нижегородский экологический консалтинговый центр»");
  _PODRINFO = saved;
}

}  // namespace
