/*
 * Checks how KbkGroupTable spreads payments and accruals over nine groups and totals them, and how
 * tables are merged. AddPayment puts a payment into the table's own list and into one group chosen
 * by its code; AddAccrual lists the record and gives a copy to the group of each charged kind.
 * MergeKbkGroupTables adds up the amounts of tables that share an oktmo.
 */
#include "payments/kbk_group.h"

#include <gtest/gtest.h>

#include "payments_fixture.h"

namespace {

PaymentRecord PaymentOf(const char* kbk, double dp, int16_t kind = 0) {
  PaymentRecord p;
  p.KB = kbk;
  p.DP = dp;
  p.U = kind;
  return p;
}

}  // namespace

TEST(KbkGroupTable, ResetGivesTheNineGroups) {
  const KbkGroupTable table;
  const char* names[] = {"ПНВОС", "Стац.", "Передв.", "Сбросы", "Отходы",
                         "Ин.Виды", "ТКО", "ПНГ", "Другие платежи"};
  const char* codes[] = {"04811201000010000120", "04811201010016000120", "04811201020016000120",
                         "04811201030016000120", "04811201041016000120", "04811201050016000120",
                         "04811201042016000120", "04811201070016000120", ""};
  // The group constants used below index this array, so names, codes and order have to agree. The
  // last group takes payments that match no code, hence its empty one.
  for (int i = 0; i < kKbkGroupCount; ++i) {
    EXPECT_EQ(table.groups[i].name, names[i]) << i;
    EXPECT_EQ(table.groups[i].kbk, codes[i]) << i;
  }
  KbkGroupTable used;
  used.oktmo = "22701000000";
  used.amount2 = 5;
  used.AddPayment(PaymentOf("04811201010016000120", 1));
  used.Clear();
  EXPECT_TRUE(used.oktmo.IsEmpty());
  EXPECT_EQ(used.amount2, 0);
  EXPECT_TRUE(used.payments.empty());
  EXPECT_TRUE(used.groups[kGroupStationary].payments.empty());
  // Clear restores the fixed codes rather than blanking them, so a cleared table can be filled
  // again at once.
  EXPECT_EQ(used.groups[kGroupStationary].kbk, "04811201010016000120");
}

TEST_F(PaymentsTest, PaymentsAreFiledByCode) {
  struct Case {
    const char* kbk;
    int16_t kind;
    int group;
  };
  const Case cases[] = {
      {"04811201000010000120", 0, kGroupGeneral},
      {"04811201010016000120", 0, kGroupStationary},
      {"04811201020016000120", 0, kGroupMobile},
      {"04811201030016000120", 0, kGroupDischarge},
      {"04811201041016000120", 0, kGroupWaste},
      {"04811201050010000120", 0, kGroupOtherKinds},
      {"04811201050016000120", 0, kGroupOtherKinds},
      {"04811201042016000120", 0, kGroupMunicipal},
      {"04811201070016000120", 0, kGroupAssociatedGas},
      {"", 0, kGroupOther},
      {"18210102010011000110", 0, kGroupOther},
      // An unconfirmed notice has no payment kind whatever its code.
      {"04811201010016000120", 2, kGroupOther},
  };
  for (const Case& c : cases) {
    // A fresh table per row keeps the counts at 1 for the expected group and 0 for the other
    // eight.
    KbkGroupTable table;
    table.AddPayment(PaymentOf(c.kbk, 10, c.kind));
    ASSERT_EQ(table.payments.size(), 1u) << c.kbk;
    for (int i = 0; i < kKbkGroupCount; ++i)
      EXPECT_EQ(table.groups[i].payments.size(), i == c.group ? 1u : 0u) << c.kbk << " group " << i;
  }
}

TEST_F(PaymentsTest, PaymentTotalsLeaveOutGasAndOtherPayments) {
  KbkGroupTable table;
  table.AddPayment(PaymentOf("04811201010016000120", 100));
  table.AddPayment(PaymentOf("04811201070016000120", 40));  // ПНГ: never counted
  table.AddPayment(PaymentOf("", 7));
  PaymentRecord refunded = PaymentOf("04811201030016000120", 30);
  // A refund of the full 30 leaves nothing of this payment to count.
  refunded.DS = 30;
  table.AddPayment(refunded);
  EXPECT_DOUBLE_EQ(table.groups[kGroupAssociatedGas].PaymentsTotal(), 40);
  EXPECT_DOUBLE_EQ(table.PaymentsTotal(0), 100);
  // With 1 the payment without a code joins in, 100 + 7 = 107; the gas payment of 40 is left out
  // of both totals.
  EXPECT_DOUBLE_EQ(table.PaymentsTotal(1), 107);
}

TEST(KbkGroupTable, AccrualsGiveOneCopyPerChargedKind) {
  KbkGroupTable table;
  _ACCRUAL_REC record;
  // P goes to the mobile group and OL to the waste group, so payable 10 splits into copies of 7
  // and 3, each with the other charge set to zero.
  record.P = 7;
  record.OL = 3;
  record.payable = 10;
  table.AddAccrual(record);
  ASSERT_EQ(table.accruals.size(), 1u);
  ASSERT_EQ(table.groups[kGroupMobile].accruals.size(), 1u);
  ASSERT_EQ(table.groups[kGroupWaste].accruals.size(), 1u);
  EXPECT_TRUE(table.groups[kGroupStationary].accruals.empty());
  EXPECT_TRUE(table.groups[kGroupDischarge].accruals.empty());
  const _ACCRUAL_REC& mobile = table.groups[kGroupMobile].accruals[0];
  EXPECT_EQ(mobile.total, 7);
  EXPECT_EQ(mobile.payable, 7);
  EXPECT_EQ(mobile.OL, 0);
  const _ACCRUAL_REC& waste = table.groups[kGroupWaste].accruals[0];
  EXPECT_EQ(waste.payable, 3);
  EXPECT_EQ(waste.P, 0);
  EXPECT_EQ(waste.OL, 3);
  // The record is counted once, not again through its copies, or this would be 20.
  EXPECT_DOUBLE_EQ(table.AccrualsTotal(), 10);
  EXPECT_DOUBLE_EQ(table.groups[kGroupMobile].AccrualsTotal(), 7);

  // All zeros: listed, no copy. A positive extra alone: a copy of total 0.
  KbkGroupTable zero;
  zero.AddAccrual(_ACCRUAL_REC());
  EXPECT_EQ(zero.accruals.size(), 1u);
  for (const KbkGroup& g : zero.groups) EXPECT_TRUE(g.accruals.empty());
  _ACCRUAL_REC extra;
  extra.decl_sbros = 4;
  extra.VP = 2;
  // decl_sbros opens a discharge copy although nothing is payable there, and VP opens a stationary
  // copy with payable 2.
  zero.AddAccrual(extra);
  ASSERT_EQ(zero.groups[kGroupDischarge].accruals.size(), 1u);
  EXPECT_EQ(zero.groups[kGroupDischarge].accruals[0].payable, 0);
  EXPECT_EQ(zero.groups[kGroupDischarge].accruals[0].decl_sbros, 4);
  EXPECT_EQ(zero.groups[kGroupDischarge].accruals[0].VP, 0);
  EXPECT_EQ(zero.groups[kGroupStationary].accruals[0].payable, 2);
}

TEST(KbkGroupTable, MergeAddsAmountsOfTheSameKey) {
  std::vector<KbkGroupTable> source(3);
  source[0].oktmo = "22701000000";
  source[0].amount1 = 1;
  source[1].oktmo = "22701000000";
  source[1].amount1 = 2;
  source[1].amount3 = 5;
  source[2].oktmo = "22603000000";
  source[2].amount2 = 4;
  std::vector<KbkGroupTable> target;
  // The target starts empty, so repeated keys within the source are joined too: 1 + 2 = 3 for
  // 22701000000, while 22603000000 gets a table of its own after it.
  MergeKbkGroupTables(target, source);
  ASSERT_EQ(target.size(), 2u);
  EXPECT_EQ(target[0].amount1, 3);
  EXPECT_EQ(target[0].amount3, 5);
  EXPECT_EQ(target[1].oktmo, "22603000000");
  EXPECT_EQ(target[1].amount2, 4);
}
