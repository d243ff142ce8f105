// The rules of a client's payments: the sum column, the returned part, the closing
// checks, the split and the lookup of an assigned invoice.

#include "contracts/client_payments.h"

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "test_support.h"

namespace {

// Checks the payment rules on records built in memory, with one test for each rule. ClientPayment
// makes order 17 of 10 March 2024, and a test then changes only the fields its rule reads.
// Expected messages, dates and order numbers further down rest on those two defaults, so a change
// here breaks tests that do not set them. The tests share no state.
PaymentRecord ClientPayment(double dp, double ds = 0.0, double dpo = 0.0) {
  PaymentRecord pay;
  pay.DP = dp;
  pay.DS = ds;
  pay.DPO = dpo;
  pay.T = Midnight(2024, 3, 10);
  pay.PN = 17;
  return pay;
}

}  // namespace

// The expected texts are built with FormatMoney, so the table fixes the layout and not the money
// format. A zero DS drops the " - " part, and DPO is shown in brackets only when it is set and the
// primary sum is asked for.
TEST(ClientPaymentsTest, SumColumnAndTypedAmounts) {
  const struct {
    PaymentRecord pay;
    bool primary;
    CString text;
  } cases[] = {
      {ClientPayment(500, 100, 800), true, FormatMoney(500) + " - " + FormatMoney(100) + " (" + FormatMoney(800) + ")"},
      {ClientPayment(500, 100, 800), false, FormatMoney(500) + " - " + FormatMoney(100)},
      {ClientPayment(500, 100), true, FormatMoney(500) + " - " + FormatMoney(100)},
      {ClientPayment(500, 0, 800), true, FormatMoney(500) + " (" + FormatMoney(800) + ")"},
      {ClientPayment(500), true, FormatMoney(500)},
  };
  for (const auto& c : cases) EXPECT_EQ(PaymentSumText(c.pay, c.primary), c.text);
  double value = 0.0;
  EXPECT_TRUE(ReadTypedSum("12,5", value));
  EXPECT_DOUBLE_EQ(value, 12.5);
  // A negative sum is read as typed; keeping it within the payment is the work of SetReturnedPart.
  EXPECT_TRUE(ReadTypedSum("-3", value));
  EXPECT_DOUBLE_EQ(value, -3.0);
  EXPECT_FALSE(ReadTypedSum("abc", value));
  // Still -3 from the call before: a text that is no number must leave the caller's value alone,
  // so these calls depend on their order.
  EXPECT_DOUBLE_EQ(value, -3.0);
}

TEST(ClientPaymentsTest, ReturnedPartStaysWithinTheSum) {
  const struct {
    double typed, ds;
    // Counts the sums that had to be moved into the range: against a payment of 500, -5 becomes 0
    // and 600 becomes 500. The limit itself, 500, needs no correction, so a payment may be
    // returned whole.
    int corrections;
  } cases[] = {{-5, 0, 1}, {600, 500, 1}, {120.5, 120.5, 0}, {500, 500, 0}};
  for (const auto& c : cases) {
    PaymentRecord pay = ClientPayment(500);
    EXPECT_EQ(SetReturnedPart(pay, c.typed), c.corrections) << c.typed;
    EXPECT_DOUBLE_EQ(pay.DS, c.ds) << c.typed;
  }
}

TEST(ClientPaymentsTest, ClosingChecksOfAssignedPayments) {
  PaymentRecord shortKey = ClientPayment(100), noContract = ClientPayment(100), lateBill = ClientPayment(100), fine = ClientPayment(100);
  for (PaymentRecord* p : {&shortKey, &noContract, &lateBill, &fine}) {
    p->OD = 2;
    p->OPI = "007702222222";
    p->d_nom = 4;
    p->p_data = Midnight(2024, 3, 1);
  }
  shortKey.OPI = "7702222222";
  noContract.d_nom = 0;
  lateBill.p_data = Midnight(2024, 3, 11);
  // An invoice issued on the payment's day, later in the day, is no later invoice.
  PaymentRecord sameDay = fine;
  sameDay.p_data = CTime(2024, 3, 10, 15, 42, 7);
  const CString wrongKey = "Платеж № 17 от 10.03.2024\nотнесен к не верному ИНН: 7702222222";
  const CString missing = "Не указан номер договора!\n\nИНН: 007702222222\n\nНомер договора: 0";
  const CString late = "Счет выставлен позже зачисления!. ИНН: 007702222222";
  const struct {
    std::vector<PaymentRecord> payments;
    bool onOk;
    std::vector<CString> texts;
    // With OK the walk ends at the first payment that keeps the window open, so shortKey followed
    // by lateBill gives one message. With Cancel it goes on, and noContract with lateBill gives
    // both.
    bool keepsOpen;
  } cases[] = {
      {{fine, ClientPayment(100)}, true, {}, false},
      {{shortKey, lateBill}, true, {wrongKey}, true},
      // Cancel always leaves: the checks are messages only.
      {{shortKey}, false, {wrongKey}, false},
      {{noContract, lateBill}, true, {missing}, true},
      {{noContract, fine}, false, {missing}, false},
      {{noContract, lateBill}, false, {missing, late}, false},
      {{lateBill}, true, {late}, true},
      {{sameDay}, true, {}, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::vector<CloseCheck> checks = CheckAssignedPayments(c.payments, c.onOk);
    ASSERT_EQ(checks.size(), c.texts.size()) << n;
    for (size_t i = 0; i < checks.size(); ++i) EXPECT_EQ(checks[i].text, c.texts[i]) << n;
    // Only the last check is looked at, because a check that keeps the window open ends the list.
    EXPECT_EQ(!checks.empty() && checks.back().keepsOpen, c.keepsOpen) << n;
    ++n;
  }
}

TEST(ClientPaymentsTest, SplitKeepsThePrimarySumAndTheReturnOnce) {
  std::vector<PaymentRecord> payments = {ClientPayment(800)};
  payments[0].T = Midnight(2024, 3, 12);
  PaymentRecord earlier = ClientPayment(50);
  // Puts another payment in front, so that the split must work on the index it is given, 1, and
  // not on the first record.
  payments.insert(payments.begin(), earlier);
  EXPECT_EQ(SplitRefusal(payments[1], 800), "Выделяемая сумма должна быть меньше суммы документа!");
  EXPECT_EQ(SplitRefusal(payments[1], 0), kSplitNothing);
  // The limit is strict: 799.99 of 800 may be split off, 800 may not, as nothing would be left.
  EXPECT_EQ(SplitRefusal(payments[1], 799.99), "");
  SplitClientPayment(payments, 1, 300);
  ASSERT_EQ(payments.size(), 3u);
  EXPECT_DOUBLE_EQ(payments[1].DP, 500);
  EXPECT_DOUBLE_EQ(payments[2].DP, 300);
  EXPECT_DOUBLE_EQ(payments[1].DPO, 800);
  EXPECT_DOUBLE_EQ(payments[2].DPO, 800);
  // Splits the remaining 500 once more. DPO must stay at 800, the sum before the first split,
  // while DP falls to 400.
  SplitClientPayment(payments, 1, 100);
  EXPECT_DOUBLE_EQ(payments[3].DPO, 800);
  EXPECT_DOUBLE_EQ(payments[1].DP, 400);

  std::vector<PaymentRecord> returned = {ClientPayment(1000, 100)};
  // What can be split off is the sum less its returned part: 1000 - 100 = 900, so 900 is already
  // too much.
  EXPECT_EQ(SplitRefusal(returned[0], 900), "Выделяемая сумма должна быть меньше суммы документа!");
  SplitClientPayment(returned, 0, 400);
  EXPECT_DOUBLE_EQ(returned[0].DS, 100);
  EXPECT_DOUBLE_EQ(returned[1].DS, 0);
  // The return stays with the first part only: (600 - 100) + (400 - 0) = 900. Copied to both
  // parts, it would be taken off twice and give 800.
  EXPECT_DOUBLE_EQ(returned[0].DP - returned[0].DS + returned[1].DP - returned[1].DS, 900);
}

TEST(ClientPaymentsTest, AssignedInvoiceIsFoundByItsSubdivisionAndYear) {
  PaymentRecord pay = ClientPayment(100);
  pay.plat_inn = "007701234567";
  pay.d_nom = 5;
  pay.d_type = 1;
  pay.d_pc = 2;
  pay.d_data = Midnight(2024, 1, 15);
  _PLATA_REC paid;
  paid.bn = 1;
  paid.ei = pay.plat_inn;
  paid.nom_pp = pay.PN;
  paid.data_pp = pay.T;
  _DOG_REC otherSubdivision;
  otherSubdivision.nom = 5;
  otherSubdivision.type = 1;
  otherSubdivision.pc = 1;
  otherSubdivision.data = Midnight(2024, 1, 15);
  otherSubdivision.plata_v = {paid};
  _DOG_REC moved = otherSubdivision;
  moved.pc = 2;
  // Ten months after the date the payment holds, yet in the same year, so the contract still
  // matches. The first contract has the right date but subdivision 1 and must be passed over.
  moved.data = Midnight(2024, 11, 3);
  // An empty document goes first, so the invoice found must have index 1 and a default result of 0
  // would show.
  moved.plata_v = {_PLATA_REC(), paid};
  _DOG_LIST other;
  other.dog_v = {otherSubdivision, moved};
  const AssignedInvoice found = FindAssignedInvoice(other, pay);
  EXPECT_EQ(found.contract, 1);
  EXPECT_EQ(found.invoice, 1);
  // One day outside the year is enough to lose the match, and -1 then stands for no contract.
  other.dog_v[1].data = Midnight(2023, 12, 31);
  EXPECT_EQ(FindAssignedInvoice(other, pay).contract, -1);
}

TEST(ClientPaymentsTest, KeysOfAnAssignment) {
  const struct {
    const char* key;
    const char* refusal;
  } cases[] = {{"7702222222", "Не верный инн!"},
               {"00770222222x", "Не верный инн!"},
               {"007701234567", "Нельзя относить к себе!"},
               {"007702222222", ""}};
  // An empty refusal means the key can be used. The second argument is the payer's own key, which
  // is refused with a text of its own.
  for (const auto& c : cases) EXPECT_EQ(AssignmentKeyRefusal(c.key, "007701234567"), c.refusal) << c.key;
}

TEST(ClientPaymentsTest, ReleasedInvoiceKeepsItsPaymentOrder) {
  _PLATA_REC invoice;
  invoice.sum = 2400;
  PaymentRecord pay = ClientPayment(2400);
  pay.plat_inn = "007701234567";
  MarkInvoicePaidBy(invoice, pay);
  EXPECT_EQ(invoice.bn_pp, 1);
  EXPECT_EQ(invoice.ei, "007701234567");
  EXPECT_DOUBLE_EQ(invoice.sum_bn, 2400);
  ReleaseInvoice(invoice);
  EXPECT_EQ(invoice.bn_pp, 0);
  EXPECT_DOUBLE_EQ(invoice.sum_bn, 0);
  EXPECT_EQ(invoice.ei, "");
  // The order number and date outlive the release; only the paid mark, the paid sum and the
  // payer's key are cleared.
  EXPECT_EQ(invoice.nom_pp, 17);
  EXPECT_EQ(invoice.data_pp, Midnight(2024, 3, 10));
}

// An invoice made today keeps its hour; a payment of today is a midnight: they are bound.
TEST(ClientPaymentsTest, ChoiceComparesDaysNotTimes) {
  _PLATA_REC invoice;
  invoice.sum = 100.0;
  invoice.data = CTime(2024, 3, 10, 14, 30, 0);
  PaymentRecord pay = ClientPayment(100.0);
  EXPECT_EQ(ChoiceRefusal(pay, invoice), "");
  pay.T = Midnight(2024, 3, 9);
  EXPECT_EQ(ChoiceRefusal(pay, invoice), "Дата оплаты меньше даты выставления!");
  pay.DP = 99.0;
  // The date is still wrong here, so this also fixes the order: the sum is compared before the
  // day.
  EXPECT_EQ(ChoiceRefusal(pay, invoice), "Сумма не совпадает!");
}
