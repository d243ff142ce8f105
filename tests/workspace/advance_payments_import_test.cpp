// The list of advance payments read from a sheet table made by hand: the header, the
// rows up to the first that fails, the control total at two decimals.

#include <gtest/gtest.h>

#include "card_directory.h"
#include "common/global_state.h"
#include "workspace/advance_payments_import.h"

namespace {

// A fixed date keeps the results independent of the clock: the year check and the default payment
// date are both tested against it.
CTime TestToday() { return CTime(2024, 6, 15, 10, 30, 0); }

// Each test starts from a valid table with two payments, 1000 and 500, and a control total of 1500
// in K1. A test then spoils single cells and reads again.
class AdvancePaymentsImport : public testing::Test {
 protected:
  void SetUp() override {
    SetUpCardDirectory(false);
    table.SetText("A", 1, "ПП №");
    table.SetText("C", 1, "СУММА");
    table.SetText("E", 1, "Квартал");
    table.SetNumber("K", 1, 1500, "1 500,00");
    Row(2, "1 000,00");
    Row(3, "500");
  }
  // The directory is global, so it is emptied lest its entries reach other tests.
  void TearDown() override { OKTMO_SPR.clear(); }
  // The number in A is the row plus 10, so row 2 yields payment 12. The blanks inside F and the
  // trailing one in J are deliberate: the first are dropped on reading, the second is kept.
  void Row(long r, const char* amount) {
    CString number;
    number.Format("%ld", r + 10);
    table.SetText("A", r, number);
    table.SetText("B", r, "10.04.2024");
    table.SetText("C", r, amount);
    table.SetText("D", r, "2024");
    table.SetText("E", r, "2");
    table.SetText("F", r, "22702 000 001");
    table.SetText("G", r, g_KbkWaste);
    table.SetText("H", r, "526001001");
    table.SetText("I", r, "5260000001");
    table.SetText("J", r, "аванс за 2 квартал ");
  }
  // The header is read first and its list is then extended by the rows. Visited row numbers gather
  // in the fixture, so a second call in one test adds to them.
  AdvancePaymentsList Read() {
    AdvancePaymentsList list = ReadAdvanceHeader(table);
    ReadAdvanceRows(table, "005260000001", TestToday(), list, [this](long r) { rows.push_back(r); });
    return list;
  }
  SheetTable table;
  std::vector<long> rows;
};

TEST_F(AdvancePaymentsImport, RowsUpToTheFirstThatFailsMakeTheList) {
  const AdvancePaymentsList list = Read();
  EXPECT_TRUE(list.badHeader.empty());
  EXPECT_EQ(list.total, 1500);
  ASSERT_EQ(list.payments.size(), 2u);
  EXPECT_TRUE(AdvanceListComplete(list));
  // Row 4 is reported too, since the callback also runs for the row that ends the reading.
  EXPECT_EQ(rows, (std::vector<long>{2, 3, 4}));
  const PaymentRecord& p = list.payments[0];
  EXPECT_EQ(p.PN, 12);
  EXPECT_EQ(p.T, CTime(2024, 4, 10, 0, 0, 0));
  EXPECT_EQ(p.DP, 1000);
  EXPECT_EQ(p.YR, 2024);
  EXPECT_EQ(p.KV, 2);
  EXPECT_EQ(p.M, "22702000001");
  EXPECT_EQ(p.KB, g_KbkWaste);
  EXPECT_EQ(p.K, "526001001");
  EXPECT_EQ(p.OS, "аванс за 2 квартал ");  // the purpose of J as written
  EXPECT_EQ(p.U, 102);
  EXPECT_EQ(p.UR, 1);
  EXPECT_EQ(p.plat_inn, "005260000001");
  // The empty row ended the list.
  EXPECT_EQ(list.stop, "Считывание прервано на строке 4\n - код БК не корректен ");
}

TEST_F(AdvancePaymentsImport, ARowThatFailsStopsTheReadingThere) {
  // Each case spoils one cell of row 3. In the amount, the literal is split after \xA0 because a
  // hex escape would otherwise take the digits 500 into itself.
  const struct {
    const char* column;
    const char* text;
    const char* stop;
  } cases[] = {
      {"E", "6", "Считывание прервано на строке 3\n - не верно указан квартал: 6"},
      {"D", "2015", "Считывание прервано на строке 3\n - не верно указан год: 2015"},
      {"D", "2025", "Считывание прервано на строке 3\n - не верно указан год: 2025"},
      {"H", "5260010011", "Считывание прервано на строке 3\n - КПП не корректен 5260010011"},
      {"G", g_KbkMunicipalWaste, "Считывание прервано на строке 3\n - код БК не корректен 04811201042016000120"},
      {"F", "45 000 000", "Считывание прервано на строке 3\n - код ОКТМО не корректен 45000000"},
      // A non-breaking blank is no blank: the amount ends at it.
      {"C", "0\xA0" "500", "Считывание прервано на строке 3\n - нулевая сумма платежа"},
  };
  for (const auto& c : cases) {
    table = SheetTable();
    // The framework calls SetUp once per test, so the table is rebuilt by hand; otherwise the
    // previous case's bad cell would still stop the reading.
    SetUp();
    table.SetText(c.column, 3, c.text);
    const AdvancePaymentsList list = Read();
    EXPECT_EQ(list.payments.size(), 1u) << c.text;
    EXPECT_EQ(list.stop, c.stop);
    // Row 2 alone was read, and 1000 against the total of 1500 leaves the list incomplete.
    EXPECT_EQ(list.sum, 1000) << c.text;
    EXPECT_FALSE(AdvanceListComplete(list));
  }
}

TEST_F(AdvancePaymentsImport, TotalAtTwoDecimalsHeaderAnyCaseAndDefaults) {
  // Number 0 becomes 1, and a date with month 13 falls back to the test's today at midnight.
  table.SetText("A", 2, "0");
  table.SetText("B", 2, "2024-13-01");
  // 1500,004 rounds to 1500,00 and matches the sum; 1500,01 differs by a whole hundredth and does
  // not.
  table.SetText("K", 1, "1500,004");
  AdvancePaymentsList list = Read();
  EXPECT_TRUE(AdvanceListComplete(list));
  EXPECT_EQ(list.payments[0].PN, 1);
  EXPECT_EQ(list.payments[0].T, CTime(2024, 6, 15, 0, 0, 0));
  table.SetText("K", 1, "1500,01");
  EXPECT_FALSE(AdvanceListComplete(Read()));

  table.SetText("A", 1, "пп №");
  EXPECT_TRUE(ReadAdvanceHeader(table).badHeader.empty());
  // Letter case is ignored, but reordered or shortened headings are returned as they were written.
  table.SetText("A", 1, "№ пп");
  table.SetText("E", 1, "Кв.");
  EXPECT_EQ(ReadAdvanceHeader(table).badHeader, (std::vector<CString>{"№ пп", "Кв."}));
}

}  // namespace
