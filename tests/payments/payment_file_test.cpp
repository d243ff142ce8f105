/*
 * Checks how a payment's budget code is sorted into a kind and how a payer's file becomes a list
 * of payments. The first test needs bare records only. The second points the global folder
 * _pl_fact_patch at a temporary directory, loads one file through C_org, and puts the old folder
 * back at its end.
 */
#include <gtest/gtest.h>

#include "common/global_state.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

TEST(PaymentFileTest, PaymentKindOfTheBudgetCode) {
  const struct {
    const char* KB;
    int16_t U;
    int kind;
  } cases[] = {{"04811201000010000120", 0, 100}, {"04811201010010000120", 0, 1},
               {"04811201020016000120", 0, 2},   {"04811201030010000120", 0, 3},
               {"04811201041016000120", 0, 4},   {"04811201040010000120", 0, 4},
               {"04811201050016000120", 0, 5},   {"04811201070016000120", 0, 6},
               {"04811201042016000120", 0, 7},   {"04811201042016000120", 2, 0},
               {"0481120104201600012", 0, 0},    {"18210101010010000110", 0, 0}};
  // The ninth to eleventh digits tell the accepted codes apart: 040 and 041 both give 4, 042 gives
  // 7. With U 2, or one digit short, the 042 code gives 0.
  for (const auto& c : cases) {
    PaymentRecord payment;
    payment.KB = c.KB;
    payment.U = c.U;
    EXPECT_EQ(payment.KbkPaymentKind(), c.kind) << c.KB << " " << c.U;
  }
}

TEST(PaymentFileTest, LoadReadsThePaymentsOfThePaddedKey) {
  TempDir dir;
  const CString saved = _pl_fact_patch;
  _pl_fact_patch = dir.path().c_str();
  ASSERT_TRUE(WriteWholeFile(dir.file("005200000001_fpl.xml").c_str(),
                             "<FP INN=\"005200000001\"><E DP=\"1500,5\" K=\"520101001\" M=\"22701000\" "
                             "KB=\"04811201010016000120\" U=\"0\" KV=\"2\" YR=\"2023\" OD=\"1\"/></FP>"));
  C_org payer;
  // The ten-digit key is padded on the left to twelve, so it finds 005200000001_fpl.xml.
  ASSERT_TRUE(payer.Load("5200000001"));
  ASSERT_EQ(payer.payments.size(), 1u);
  const PaymentRecord& p = payer.payments[0];
  EXPECT_EQ(p.DP, 1500.5);
  EXPECT_EQ(p.K, "520101001");
  EXPECT_EQ(p.M, "22701000");
  EXPECT_EQ(p.KV, 2);
  EXPECT_EQ(p.YR, 2023);
  EXPECT_EQ(p.OD, 1);
  EXPECT_EQ(p.KbkPaymentKind(), 1);
  // No file, or a key that is no payer key: no payments.
  EXPECT_FALSE(payer.Load("7700000001"));
  // A failed load also drops the payment left by the successful one.
  EXPECT_TRUE(payer.payments.empty());
  EXPECT_FALSE(payer.Load("../005200000001"));
  EXPECT_TRUE(payer.payments.empty());
  _pl_fact_patch = saved;
}

}  // namespace
