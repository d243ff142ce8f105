#include "contracts/payment_distribution.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"
#include "contracts_test_base.h"

namespace {

const char kDistributionClient[] = "007701234567";

struct Invoice {
  CTime data;
  double sum;
  int32_t paidBy = 0;  // an order that already paid it
};
struct Payment {
  CTime T;
  int32_t PN;
  double DP;
  double DS = 0.0;
  int16_t OD = 0;
  const char* OS = "";
};

// One client's file: contract 7 of type 1 with the invoices numbered 1, 2 ... in order.
_DOG_LIST ClientFile(const std::vector<Invoice>& invoices, const std::vector<Payment>& payments) {
  _DOG_LIST list;
  list.INN = kDistributionClient;
  _DOG_REC dog;
  dog.nom = 7;
  dog.type = 1;
  dog.ps = "ЭК";
  dog.inn = kDistributionClient;
  int32_t number = 0;
  for (const Invoice& invoice : invoices) {
    _PLATA_REC line;
    line.bn = 1;
    line.nom = ++number;
    line.data = invoice.data;
    line.sum = invoice.sum;
    line.d_inn = kDistributionClient;
    if (invoice.paidBy != 0) {
      line.bn_pp = 1;
      line.nom_pp = invoice.paidBy;
      line.data_pp = invoice.data;
      line.sum_bn = invoice.sum;
    }
    dog.plata_v.push_back(line);
  }
  list.dog_v.push_back(dog);
  for (const Payment& p : payments) {
    PaymentRecord record;
    record.T = p.T;
    record.PN = p.PN;
    record.DP = p.DP;
    record.DS = p.DS;
    record.OD = p.OD;
    record.OS = p.OS;
    record.plat_inn = kDistributionClient;
    list.fp_v.push_back(record);
  }
  return list;
}

class PaymentDistributionTest : public ContractsTest {};

TEST_F(PaymentDistributionTest, InvoicesTakeTheFirstQualifyingPayment) {
  const CTime day = Midnight(2024, 3, 1);
  const CTime after10 = Midnight(2024, 3, 11), after11 = Midnight(2024, 3, 12);
  struct Case {
    const char* name;
    std::vector<Invoice> invoices;
    std::vector<Payment> payments;
    CTime from;
    int expected;
    std::vector<int32_t> paidBy;  // per invoice, 0 unpaid
  } cases[] = {
      {"same day", {{day, 100.0}}, {{day, 11, 100.0}}, day, 1, {11}},
      {"maximum days", {{day, 100.0}}, {{after10, 11, 100.0}}, day, 1, {11}},
      {"one day over", {{day, 100.0}}, {{after11, 11, 100.0}}, day, 0, {0}},
      {"invoice on the from day", {{after10, 100.0}}, {{after10, 11, 100.0}}, after10, 1, {11}},
      {"invoice the day before", {{day, 100.0}}, {{after10, 11, 100.0}}, Midnight(2024, 3, 2), 0, {0}},
      {"invoice after the payment", {{after10, 100.0}}, {{day, 11, 100.0}}, day, 0, {0}},
      {"one kopeck off", {{day, 100.0}}, {{day, 11, 100.01}}, day, 0, {0}},
      {"net of the deduction", {{day, 100.0}}, {{day, 11, 150.0, 50.0}}, day, 1, {11}},
      {"two equal invoices, two payments",
       {{day, 100.0}, {day, 100.0}},
       {{after10, 12, 100.0}, {Midnight(2024, 3, 5), 11, 100.0}},
       day, 2, {11, 12}},
      {"one payment, two invoices", {{day, 100.0}, {day, 100.0}}, {{day, 11, 100.0}}, day, 1, {11, 0}},
      {"own link", {{day, 100.0}}, {{day, 11, 100.0, 0.0, 1}}, day, 0, {0}},
      {"invoice issued later on the payment's day", {{CTime(2024, 3, 1, 14, 30, 0), 100.0}}, {{day, 11, 100.0}}, day, 1,
       {11}},
      {"already paid invoice kept", {{day, 100.0, 5}, {day, 100.0}}, {{day, 11, 100.0}}, day, 1, {5, 11}},
  };
  for (const Case& c : cases) {
    _DOG_LIST list = ClientFile(c.invoices, c.payments);
    EXPECT_EQ(DistributePayments(list, c.from, 10.0).paid, c.expected) << c.name;
    for (size_t i = 0; i < c.paidBy.size(); ++i) {
      const _PLATA_REC& line = list.dog_v[0].plata_v[i];
      EXPECT_EQ(line.nom_pp, c.paidBy[i]) << c.name << " invoice " << i;
      EXPECT_EQ(line.bn_pp != 0, c.paidBy[i] != 0) << c.name << " invoice " << i;
    }
  }
}

// Payers name their invoices as they like; the amount decides whether the named one is
// paid, split over several, or the payment is left with its reason.
TEST_F(PaymentDistributionTest, PaymentsPayTheInvoicesTheirPurposesName) {
  const CTime day = Midnight(2024, 3, 1), paid = Midnight(2024, 3, 4);
  _DOG_LIST list = ClientFile({{day, 100.0}, {day, 100.0}, {day, 50.0}, {day, 70.5}, {day, 300.0}, {day, 120.5}},
                              {{paid, 11, 100.0, 0.0, 0, "Оплата по сч. № 7/2-ДЭК от 01.03.2024"},
                               {paid, 12, 100.0, 0.0, 0, "Оплата счета 7/1"},
                               {paid, 13, 120.5, 0.0, 0, "Оплата по счетам №7/3-ДЭК, №7/4-ДЭК"},
                               {paid, 14, 250.0, 0.0, 0, "Оплата счета 7/5-ДЭК. НДС не облагается"},
                               {paid, 15, 33.0, 0.0, 0, "Оплата 01/03/2024"},
                               {paid, 16, 100.0, 0.0, 0, "Оплата по сч. № 7/2-НВОС"}});
  const PaymentDistribution result = DistributePayments(list, day, 30.0);
  EXPECT_EQ(result.paid, 3);
  const std::vector<int32_t> orders = {12, 11, 13, 13, 0, 0};
  for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(list.dog_v[0].plata_v[i].nom_pp, orders[i]) << i;
  EXPECT_EQ(list.dog_v[0].plata_v[2].sum_bn, 50.0);
  EXPECT_EQ(list.dog_v[0].plata_v[3].sum_bn, 70.5);
  // The split payment names both invoices, its contract and their day once, and pays
  // nothing more.
  RefillPaymentLinkTexts(list);
  EXPECT_EQ(list.fp_v[2].p_nom_str, "7/3-ДЭК, 7/4-ДЭК");
  EXPECT_EQ(list.fp_v[2].d_nom_str, "7-ДЭК");
  EXPECT_EQ(list.fp_v[2].p_data_str, "01.03.24");
  EXPECT_EQ(DistributePayments(list, day, 30.0).paid, 0);
  ASSERT_EQ(result.left.size(), 3u);
  EXPECT_EQ(result.left[0].PN, 14);
  EXPECT_EQ(result.left[0].shortBy, 50.0);
  EXPECT_EQ(result.left[0].invoice, "7/5-ДЭК");
  EXPECT_EQ(result.left[1].PN, 15);
  EXPECT_EQ(result.left[1].shortBy, 0.0);
  EXPECT_EQ(result.left[2].PN, 16);  // another contract kind's suffix: not this invoice
  EXPECT_EQ(UndistributedText(result.left),
            "Не разнесено платежей: 3\nп/п № 14 от 04.03.2024 на 250,00: до суммы счета 7/5-ДЭК не хватает 50,00"
            "\nп/п № 15 от 04.03.2024 на 33,00: нет счета на эту сумму"
            "\nп/п № 16 от 04.03.2024 на 100,00: нет счета на эту сумму");
}

// A payment whose invoices exist and add up, left only for their date, says which
// invoice and why, named by its purpose or found by its amount.
TEST_F(PaymentDistributionTest, APaymentLeftForTheInvoicesDateSaysSo) {
  const CTime paid = Midnight(2024, 3, 4);
  _DOG_LIST list = ClientFile({{Midnight(2024, 2, 20), 60.0}, {Midnight(2024, 2, 21), 40.0},
                               {Midnight(2024, 3, 2), 75.0}, {Midnight(2024, 3, 10), 80.0},
                               {Midnight(2024, 3, 3), 90.0}},
                              {{paid, 21, 100.0, 0.0, 0, "Оплата по счетам 7/1-ДЭК, 7/2-ДЭК"},
                               {paid, 22, 80.0, 0.0, 0, "Оплата"},
                               {Midnight(2024, 3, 20), 23, 75.0, 0.0, 0, "Оплата по сч. 7/3"},
                               {paid, 24, 90.0, 0.0, 0, "Оплата"}});
  const PaymentDistribution result = DistributePayments(list, Midnight(2024, 3, 1), 10.0);
  EXPECT_EQ(result.paid, 1);  // the invoice of 90,00 only
  EXPECT_EQ(UndistributedText(result.left),
            "Не разнесено платежей: 3"
            "\nп/п № 21 от 04.03.2024 на 100,00: счет 7/1-ДЭК от 20.02.2024 выставлен до 01.03.2024 "
            "(«Обрабатывать платежи с»)"
            "\nп/п № 22 от 04.03.2024 на 80,00: счет 7/4-ДЭК от 10.03.2024 выставлен позже платежа"
            "\nп/п № 23 от 20.03.2024 на 75,00: счет 7/3-ДЭК от 02.03.2024 выставлен более чем за 10 дн. до платежа");
}

TEST_F(PaymentDistributionTest, PaidInvoiceNamesItsOrderAndPaymentStaysAsItCame) {
  _DOG_LIST list = ClientFile({{Midnight(2024, 3, 1), 100.0}}, {{Midnight(2024, 3, 4), 11, 150.0, 50.0}});
  const PaymentRecord before = list.fp_v[0];
  ASSERT_EQ(DistributePayments(list, Midnight(2024, 1, 1), 30.0).paid, 1);
  const _PLATA_REC& line = list.dog_v[0].plata_v[0];
  EXPECT_EQ(line.data_pp, Midnight(2024, 3, 4));
  EXPECT_EQ(line.sum_bn, 100.0);
  const PaymentRecord& after = list.fp_v[0];
  EXPECT_EQ(after.DP, before.DP);
  EXPECT_EQ(after.DS, before.DS);
  EXPECT_EQ(after.OD, 0);
  EXPECT_EQ(after.d_nom_str, "7-ДЭК");
}

TEST_F(PaymentDistributionTest, LineBearingThePaymentKeepsItOutOfTheFile) {
  // A second invoice dated on the payment's day names its order and its whole sum.
  _DOG_LIST list = ClientFile({{Midnight(2024, 3, 1), 100.0}, {Midnight(2024, 3, 4), 100.0, 11}},
                              {{Midnight(2024, 3, 4), 11, 100.0}});
  list.dog_v[0].plata_v[1].sum_bn = 90.0;  // so that the link texts do not take the payment
  EXPECT_TRUE(FindPaymentLine(list, Midnight(2024, 3, 4), 11, 100.0));
  EXPECT_FALSE(FindPaymentLine(list, Midnight(2024, 3, 4), 12, 100.0));
  EXPECT_EQ(DistributePayments(list, Midnight(2024, 1, 1), 30.0).paid, 0);
  EXPECT_EQ(list.dog_v[0].plata_v[0].bn_pp, 0);
}

TEST_F(PaymentDistributionTest, LinkTextsComeFromThePayingLineOrTheOwnLink) {
  _DOG_LIST list = ClientFile({{Midnight(2024, 2, 20), 100.0, 11}, {Midnight(2024, 2, 25), 80.0}},
                              {{Midnight(2024, 3, 1), 11, 100.0}, {Midnight(2024, 2, 1), 99, 5.0, 0.0, 1},
                               {Midnight(2024, 2, 20), 12, 100.0}});
  list.dog_v[0].plata_v[0].data_pp = Midnight(2024, 3, 1);
  PaymentRecord& linked = list.fp_v[1];
  linked.d_type = 2;
  linked.d_nom = 3;
  linked.p_nom = 4;
  linked.p_data = Midnight(2024, 1, 31);
  FillPaymentLinkTexts(list);
  // Sorted by date: the own link first, the unmatched payment, the paid one.
  ASSERT_EQ(list.fp_v[0].PN, 99);
  EXPECT_EQ(list.fp_v[0].d_nom_str, "3-П");
  EXPECT_EQ(list.fp_v[0].p_nom_str, "3/4-П");
  EXPECT_EQ(list.fp_v[0].p_data_str, "31.01.24");
  EXPECT_TRUE(list.fp_v[1].d_nom_str.IsEmpty());
  EXPECT_EQ(list.fp_v[2].d_nom_str, "7-ДЭК");
  EXPECT_EQ(list.fp_v[2].p_nom_str, "7/1-ДЭК");
  EXPECT_EQ(list.fp_v[2].p_data_str, "20.02.24");

  // Another client's payment with the same order is not this line's.
  list.fp_v[2].plat_inn = "001234567890";
  ClearPaymentLinkTexts(list);
  FillPaymentLinkTexts(list);
  EXPECT_TRUE(list.fp_v[2].d_nom_str.IsEmpty());
  for (const PaymentRecord& p : list.fp_v) EXPECT_TRUE(p.p_nom_str.IsEmpty() == (p.OD == 0)) << p.PN;
}

TEST_F(PaymentDistributionTest, LastMatchingLineGivesTheTexts) {
  _DOG_LIST list = ClientFile({{Midnight(2024, 2, 20), 100.0, 11}, {Midnight(2024, 2, 22), 100.0, 11}},
                              {{Midnight(2024, 2, 20), 11, 100.0}});
  list.dog_v[0].plata_v[1].data_pp = Midnight(2024, 2, 20);
  FillPaymentLinkTexts(list);
  EXPECT_EQ(list.fp_v[0].p_nom_str, "7/2-ДЭК");
}

TEST_F(PaymentDistributionTest, LastOfManyLinesOfEachOrderGivesTheTexts) {
  // The lines alternate between two orders, as many of one order as fill more than one
  // bucket of the index.
  for (const int count : {2, 8, 9, 17, 40}) {
    std::vector<Invoice> invoices;
    for (int i = 0; i < count; ++i) invoices.push_back({Midnight(2024, 2, 20), 100.0, 11 + i % 2});
    _DOG_LIST list = ClientFile(invoices, {{Midnight(2024, 2, 20), 11, 100.0}, {Midnight(2024, 2, 20), 12, 100.0}});
    FillPaymentLinkTexts(list);
    const int lastOf11 = (count - 1) / 2 * 2 + 1, lastOf12 = count / 2 * 2;
    EXPECT_EQ(list.fp_v[0].p_nom_str, "7/" + std::to_string(lastOf11) + "-ДЭК") << count;
    EXPECT_EQ(list.fp_v[1].p_nom_str, "7/" + std::to_string(lastOf12) + "-ДЭК") << count;
  }
}

TEST_F(PaymentDistributionTest, LinkTextsAreTheDocumentNumberAndDateTexts) {
  // Types with a suffix, without one and unknown; numbers of every size and sign; dates at
  // midnight, about both clock changes of 2010, none, before 1970 and the last one.
  // A long subdivision text, making texts too long to be kept in place.
  const std::string longText(100, 'ю');
  struct Case {
    int32_t type;
    const char* ps;
    int32_t contract, invoice;
    CTime date;
  } cases[] = {
      {1, "ЭК", 7, 1, Midnight(2024, 2, 20)},
      {2, longText.c_str(), INT32_MIN, INT32_MAX, Midnight(2024, 2, 20)},
      {1, "", 12, 3, CTime(2010, 3, 28, 1, 30, 0)},
      {2, "", 0, 0, CTime(2010, 3, 28, 3, 30, 0)},
      {3, "", -5, 12, CTime(2010, 10, 31, 2, 30, 0)},
      {3, "А", INT32_MAX, INT32_MIN, CTime()},
      {99, "", 123, 45, CTime(-86400)},
      {99, "Х", 1, 2, CTime(INT32_MAX)},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.type) + "/" + std::to_string(c.contract);
    _DOG_LIST list = ClientFile({{Midnight(2024, 3, 1), 100.0, 11}}, {{Midnight(2024, 3, 1), 11, 100.0}});
    _DOG_REC& dog = list.dog_v[0];
    dog.type = c.type;
    dog.ps = c.ps;
    dog.nom = c.contract;
    dog.plata_v[0].nom = c.invoice;
    dog.plata_v[0].data = c.date;
    dog.plata_v[0].data_pp = Midnight(2024, 3, 1);
    PaymentRecord own = list.fp_v[0];
    own.OD = 1;
    own.PN = 12;
    own.d_type = c.type;
    own.d_ps = c.ps;
    own.d_nom = c.contract;
    own.p_nom = c.invoice;
    own.p_data = c.date;
    list.fp_v.push_back(own);
    FillPaymentLinkTexts(list);

    CString invoiceNumber;
    invoiceNumber.Format("%ld/%ld%s", static_cast<long>(c.contract), static_cast<long>(c.invoice),
                         FormatDocSuffix(c.type, c.ps).GetString());
    ASSERT_EQ(list.fp_v.size(), 2u);
    for (const PaymentRecord& payment : list.fp_v) {
      EXPECT_EQ(payment.d_nom_str, FormatDocNumber(c.type, c.contract, c.ps)) << name << " " << payment.PN;
      EXPECT_EQ(payment.p_nom_str, invoiceNumber) << name << " " << payment.PN;
      EXPECT_EQ(payment.p_data_str, c.date.Format("%d.%m.%y")) << name << " " << payment.PN;
    }
  }
}

// The texts of every payment, in order.
std::vector<std::string> LinkTexts(const _DOG_LIST& list) {
  std::vector<std::string> texts;
  for (const PaymentRecord& p : list.fp_v) {
    texts.push_back(std::to_string(p.PN) + " " + p.d_nom_str.str() + " " + p.p_nom_str.str() + " " +
                    p.p_data_str.str());
  }
  return texts;
}

TEST_F(PaymentDistributionTest, ARefillGivesTheTextsOfAClearAndAFill) {
  // Orders paying one line, two lines (the last gives the texts) and none; a payment with
  // its own link; stale texts on payments no line names; payments out of date order.
  const CTime d1 = Midnight(2024, 2, 20), d2 = Midnight(2024, 2, 22), d3 = Midnight(2024, 2, 25);
  _DOG_LIST list = ClientFile({{d1, 100.0, 11}, {d2, 50.0, 12}, {d2, 50.0, 12}, {d3, 70.0}, {d3, 30.0, 13}},
                              {{d3, 13, 30.0},
                               {d1, 11, 100.0},
                               {d2, 12, 50.0},
                               {d3, 14, 70.0},
                               {d1, 99, 5.0, 0.0, 1},
                               {d2, 15, 20.0},
                               {d2, 12, 60.0, 5.0}});
  PaymentRecord& own = list.fp_v[4];
  own.d_type = 2;
  own.d_nom = 3;
  own.p_nom = 4;
  own.p_data = d1;
  for (PaymentRecord& p : list.fp_v) {
    if (p.PN != 14 && p.PN != 15) continue;
    p.d_nom_str = "1-Д";
    p.p_nom_str = "1/1-Д";
    p.p_data_str = "01.01.24";
  }
  // Each pass from the texts the one before left: the refill against a clear and a fill.
  const auto pass = [&list](const char* step) {
    _DOG_LIST cleared = list;
    ClearPaymentLinkTexts(cleared);
    FillPaymentLinkTexts(cleared);
    RefillPaymentLinkTexts(list);
    EXPECT_EQ(LinkTexts(list), LinkTexts(cleared)) << step;
  };
  pass("first");
  ASSERT_EQ(list.fp_v.size(), 7u);
  EXPECT_EQ(list.fp_v[0].p_nom_str, "7/1-ДЭК");
  for (const PaymentRecord& p : list.fp_v) {
    if (p.PN == 12 && p.DS == 0.0) {
      EXPECT_EQ(p.p_nom_str, "7/3-ДЭК");
    } else if (p.PN == 14 || p.PN == 15 || p.DS != 0.0) {
      EXPECT_TRUE(p.d_nom_str.IsEmpty() && p.p_nom_str.IsEmpty() && p.p_data_str.IsEmpty()) << p.PN;
    }
  }
  pass("again");

  // Order 14 now pays a line and order 11 none: the one gains its texts, the other loses them.
  _PLATA_REC& newlyPaid = list.dog_v[0].plata_v[3];
  newlyPaid.bn_pp = 1;
  newlyPaid.nom_pp = 14;
  newlyPaid.data_pp = d3;
  newlyPaid.sum_bn = 70.0;
  list.dog_v[0].plata_v[0].bn_pp = 0;
  pass("changed");
  for (const PaymentRecord& p : list.fp_v) {
    if (p.PN == 14) {
      EXPECT_EQ(p.p_nom_str, "7/4-ДЭК");
    } else if (p.PN == 11) {
      EXPECT_TRUE(p.d_nom_str.IsEmpty());
    }
  }
}

TEST_F(PaymentDistributionTest, ATextWrongInOneByteIsWrittenOver) {
  // Contract numbers of one digit and of many, subdivision texts none, short and long, so
  // that each text is short, of a word or of several; each of its bytes wrong in turn.
  const std::string longText(20, 'ю');
  for (const int32_t contract : {7, 1234567}) {
    for (const char* ps : {"", "ЭК", longText.c_str()}) {
      _DOG_LIST list = ClientFile({{Midnight(2024, 3, 1), 100.0, 11}}, {{Midnight(2024, 3, 1), 11, 100.0}});
      list.dog_v[0].nom = contract;
      list.dog_v[0].ps = ps;
      RefillPaymentLinkTexts(list);
      const std::vector<std::string> right = LinkTexts(list);
      PaymentRecord& payment = list.fp_v[0];
      for (CString* text : {&payment.d_nom_str, &payment.p_nom_str, &payment.p_data_str}) {
        for (size_t at = 0; at < text->str().size(); ++at) {
          text->str()[at] ^= 1;
          RefillPaymentLinkTexts(list);
          ASSERT_EQ(LinkTexts(list), right) << contract << " " << ps << " byte " << at;
        }
      }
    }
  }
}

TEST_F(PaymentDistributionTest, ManyClientsAppendedFindTheirOwnLines) {
  // Clients paying invoices with the same order number on the same date, whose keys
  // differ in the last digit only, each invoice of a date of its own at a time of day;
  // the payments come latest first.
  constexpr int kClients = 1500;
  const auto key = [](int c) {
    CString text;
    text.Format("77%010d", c);
    return text;
  };
  _DOG_LIST list;
  for (int c = 0; c < kClients; ++c) {
    _DOG_REC dog;
    dog.nom = c + 1;
    dog.type = 1 + c % 3;
    dog.inn = key(c);
    _PLATA_REC line;
    line.bn = 1;
    line.nom = c % 7 + 1;
    line.data = CTime(Midnight(2020, 1, 1).GetTime() + c * 86400 + c % 24 * 3600);
    line.sum = 100.0;
    line.d_inn = dog.inn;
    line.bn_pp = 1;
    line.nom_pp = 5;
    line.data_pp = Midnight(2024, 3, 1 + c % 3);
    line.sum_bn = 100.0;
    dog.plata_v.push_back(line);
    list.dog_v.push_back(dog);
  }
  for (int c = kClients - 1; c >= 0; --c) {
    PaymentRecord payment;
    payment.plat_inn = key(c);
    payment.PN = 5;
    payment.T = Midnight(2024, 3, 1 + c % 3);
    payment.DP = c % 5 == 0 ? 100.01 : 100.0;
    payment.OS.Format("%d", c);
    list.fp_v.push_back(payment);
  }
  FillPaymentLinkTexts(list);
  for (size_t i = 0; i < list.fp_v.size(); ++i) {
    const PaymentRecord& payment = list.fp_v[i];
    if (i > 0) {
      ASSERT_LE(list.fp_v[i - 1].T, payment.T) << i;
    }
    const int c = std::atoi(payment.OS);
    if (c % 5 == 0) {
      EXPECT_TRUE(payment.d_nom_str.IsEmpty()) << c;
      continue;
    }
    const _DOG_REC& dog = list.dog_v[static_cast<size_t>(c)];
    ASSERT_EQ(payment.plat_inn, dog.inn);
    EXPECT_EQ(payment.d_nom_str, FormatDocNumber(dog.type, dog.nom, dog.ps)) << c;
    EXPECT_EQ(payment.p_data_str, dog.plata_v[0].data.Format("%d.%m.%y")) << c;
  }
}

// One contract of the key with one line paid by order 5 of 1 March 2024 for 100, and the
// payment of that order, appended to the list.
void AddPaidContract(_DOG_LIST& list, const CString& key, int32_t nom, const CString& ps) {
  _DOG_REC dog;
  dog.nom = nom;
  dog.type = 1;
  dog.ps = ps;
  dog.inn = key;
  _PLATA_REC line;
  line.bn = 1;
  line.nom = 1;
  line.data = Midnight(2024, 2, 1);
  line.sum = 100.0;
  line.d_inn = key;
  line.bn_pp = 1;
  line.nom_pp = 5;
  line.data_pp = Midnight(2024, 3, 1);
  line.sum_bn = 100.0;
  dog.plata_v.push_back(line);
  list.dog_v.push_back(dog);
  PaymentRecord payment;
  payment.plat_inn = key;
  payment.PN = 5;
  payment.T = Midnight(2024, 3, 1);
  payment.DP = 100.0;
  list.fp_v.push_back(payment);
}

TEST_F(PaymentDistributionTest, KeysDifferingInAnyByteFindTheirOwnLines) {
  // Keys of every length up to past two words, each beside the keys that differ from it
  // in one byte only, in a key one byte longer and in one byte shorter.
  for (const size_t size : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 15u, 16u, 17u, 23u, 40u}) {
    const std::string key(size, '7');
    std::vector<std::string> keys{key, key + "7"};
    if (size > 0) keys.push_back(key.substr(1));
    for (size_t at = 0; at < size; ++at) {
      keys.push_back(key);
      keys.back()[at] = '\xC0';
    }
    _DOG_LIST list;
    for (size_t i = 0; i < keys.size(); ++i) AddPaidContract(list, keys[i].c_str(), static_cast<int32_t>(i) + 1, "");
    FillPaymentLinkTexts(list);
    for (const PaymentRecord& payment : list.fp_v) {
      size_t own = 0;
      while (keys[own] != payment.plat_inn.str()) ++own;
      EXPECT_EQ(payment.d_nom_str, FormatDocNumber(1, static_cast<int32_t>(own) + 1, "")) << size << " " << own;
    }
  }
}

TEST_F(PaymentDistributionTest, EachContractsSuffixAmongMany) {
  // More subdivision suffixes than the pass keeps apart, each asked for twice.
  _DOG_LIST list;
  for (int i = 0; i < 80; ++i) {
    CString key, ps;
    key.Format("77%010d", i);
    ps.Format("П%d", i % 40);
    AddPaidContract(list, key, i + 1, ps);
  }
  FillPaymentLinkTexts(list);
  for (size_t i = 0; i < list.fp_v.size(); ++i) {
    const _DOG_REC& dog = list.dog_v[i];
    ASSERT_EQ(list.fp_v[i].plat_inn, dog.inn);
    EXPECT_EQ(list.fp_v[i].d_nom_str, FormatDocNumber(dog.type, dog.nom, dog.ps)) << i;
    EXPECT_EQ(list.fp_v[i].p_nom_str, std::to_string(dog.nom) + "/1" + FormatDocSuffix(dog.type, dog.ps).str()) << i;
  }
}

TEST_F(PaymentDistributionTest, APassAfterALargerListFindsOnlyItsOwnLines) {
  _DOG_LIST large;
  for (int i = 0; i < 300; ++i) {
    CString key;
    key.Format("77%010d", i);
    AddPaidContract(large, key, i + 1, "");
  }
  FillPaymentLinkTexts(large);
  _DOG_LIST small;
  AddPaidContract(small, "001234567890", 555, "");
  PaymentRecord stranger = large.fp_v[0];
  stranger.d_nom_str.Empty();
  small.fp_v.push_back(stranger);
  FillPaymentLinkTexts(small);
  EXPECT_EQ(small.fp_v[0].d_nom_str, FormatDocNumber(1, 555, ""));
  EXPECT_TRUE(small.fp_v[1].d_nom_str.IsEmpty());
  ClearPaymentLinkTexts(large);
  FillPaymentLinkTexts(large);
  EXPECT_EQ(large.fp_v[299].d_nom_str, FormatDocNumber(1, 300, ""));
}

TEST_F(PaymentDistributionTest, CharterBasisCapitalised) {
  _DOG_LIST list = ClientFile({}, {});
  list.dog_v[0].org_ruk_osn = "устава и Устава, доверенности, уставами";
  CapitalizeCharterBasis(list);
  EXPECT_EQ(list.dog_v[0].org_ruk_osn, "Устава и Устава, доверенности, Уставами");
}

}  // namespace
