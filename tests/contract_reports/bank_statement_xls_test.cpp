/*
 * Checks how ReadStatementXls turns the cells of a statement sheet into payment records, with no
 * spreadsheet program involved. The fixture installs FakeSheet as the sheet reader, and a test
 * fills g_sheet and sets g_result before calling Read, which hands both to the code under test.
 * Both are globals that outlive a test, so SetUp resets them and TearDown puts the previous reader
 * back.
 */
#include <gtest/gtest.h>

#include "contract_reports/bank_statement.h"
#include "office/sheet_table.h"
#include "test_support.h"

namespace {

// The sheet the spreadsheet would show for the statement file.
SheetTable g_sheet;
SheetReadResult g_result = SheetReadResult::kRead;

// Ignores the file name and the limits, and fills the table whatever result it returns.
SheetReadResult FakeSheet(const CString&, SheetTable& table, const SheetLimits&) {
  table = g_sheet;
  return g_result;
}

class BankStatementXlsTest : public testing::Test {
 protected:
  void SetUp() override {
    previous = SetSheetReader(FakeSheet);
    g_sheet = SheetTable();
    g_result = SheetReadResult::kRead;
    // The header stands in U11 in small letters; tests that start from a fresh SheetTable have to
    // set it again.
    g_sheet.SetText("U", 11, "кредит");
  }
  void TearDown() override { SetSheetReader(previous); }
  // A data row: B marks it, U the credit, F the date, I the number, M the payer, AC the purpose.
  void Row(long row, const char* credit, const char* payer = "ИНН 7701234567 ООО Ромашка", const char* date = "05.03.2024",
           const char* b = "1") {
    // An empty mark leaves the B cell unset, which is what the reader counts towards the end of
    // the statement.
    if (*b) g_sheet.SetText("B", row, b);
    g_sheet.SetText("U", row, credit);
    g_sheet.SetText("F", row, date);
    // The blanks are deliberate: the reader drops them and takes the number as 12.
    g_sheet.SetText("I", row, " 1 2");
    g_sheet.SetText("M", row, payer);
    g_sheet.SetText("AC", row, "Оплата");
  }
  bool Read() { return ReadStatementXls("statement.xls", statement); }

  SheetReader previous = nullptr;
  MessageRecorder messages;
  std::vector<PaymentRecord> statement;
};

TEST_F(BankStatementXlsTest, HeaderInEitherRowAndAnyCase) {
  Row(12, "2 500,75");
  ASSERT_TRUE(Read());
  ASSERT_EQ(statement.size(), 1u);
  const PaymentRecord& p = statement[0];
  EXPECT_EQ(p.DP, 2500.75);
  EXPECT_EQ(p.PN, 12);
  EXPECT_EQ(p.T, Midnight(2024, 3, 5));
  EXPECT_EQ(p.plat_inn, "007701234567");
  EXPECT_EQ(p.SS, "ИНН 7701234567 ООО Ромашка");
  EXPECT_EQ(p.OS, "Оплата");

  // A new table also removes the header from U11, so the one in U12 is what is found, and the data
  // then starts at row 13.
  g_sheet = SheetTable();
  g_sheet.SetText("U", 12, "КРЕДИТ");
  Row(13, "200");
  ASSERT_TRUE(Read());
  ASSERT_EQ(statement.size(), 1u);
  EXPECT_EQ(statement[0].DP, 200.0);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BankStatementXlsTest, HeaderElsewhereLeavesAnEmptyList) {
  Row(12, "100");
  // Leaves a record in the list, so that finding it empty below proves the failed reads cleared
  // it.
  ASSERT_TRUE(Read());
  for (SheetReadResult result : {SheetReadResult::kRead, SheetReadResult::kFailed}) {
    g_sheet.SetText("U", 11, "Дебет");
    g_result = result;
    EXPECT_FALSE(Read());
    EXPECT_TRUE(statement.empty());
  }
  // A wrong header and a failed read give the same message, one for each pass of the loop.
  EXPECT_EQ(messages.texts, std::vector<std::string>(
                                2, "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать ячейку U11 с названием \"Кредит\""));
  messages.texts.clear();
  g_result = SheetReadResult::kNoOffice;
  EXPECT_FALSE(Read());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Ошибка запуска: Excel."});
}

TEST_F(BankStatementXlsTest, RowsWithoutCreditOrWithABadInn) {
  Row(12, "0");
  Row(13, "");
  Row(14, "-5");
  Row(15, "нет");
  // Eleven characters are accepted and padded to 077012345678, while the thirteen of the next row
  // are refused.
  Row(16, "10", "ИНН 77012345678 ИП");       // 11 characters
  Row(17, "20", "ИНН 7701234567890 ООО");    // 13 characters
  Row(18, "30", "ИНН 7701234567 ООО", "05.03.24");  // a two-digit year
  Row(19, "40", "ИНН 770123456");           // no blank after the INN
  ASSERT_TRUE(Read());
  ASSERT_EQ(statement.size(), 2u);
  EXPECT_EQ(statement[0].plat_inn, "077012345678");
  EXPECT_EQ(statement[1].DP, 30.0);
  EXPECT_EQ(statement[1].T, CTime());
  // Rows 12 to 15 are skipped without a message. A bad INN is reported and costs just its own row.
  // In row 19 no blank closes the INN, so it is read as empty and the message has two blanks in
  // its place.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибочный ИНН 7701234567890 у платежа № 12",
                                                      "Ошибочный ИНН  у платежа № 12"}));
}

TEST_F(BankStatementXlsTest, EleventhEmptyBEndsTheStatementAndIsStillRead) {
  Row(12, "1");
  // Rows 13 to 22 are ten rows with an empty B, and the credit in the last of them is still read.
  // Row 23 makes eleven and is read too, but row 24 is not, although its B is filled.
  for (long row = 13; row <= 22; ++row) Row(row, row == 22 ? "22" : "", "ИНН 7701234567 x", "05.03.2024", "");
  Row(23, "23", "ИНН 7701234567 x", "05.03.2024", "");  // the eleventh empty B in a row
  Row(24, "24");
  ASSERT_TRUE(Read());
  std::vector<double> credits;
  for (const PaymentRecord& p : statement) credits.push_back(p.DP);
  EXPECT_EQ(credits, (std::vector<double>{1, 22, 23}));

  g_sheet = SheetTable();
  g_sheet.SetText("U", 11, "Кредит");
  for (long row = 12; row <= 21; ++row) Row(row, "", "ИНН 7701234567 x", "05.03.2024", "");
  Row(22, "22");  // ten empty B cells do not end it
  ASSERT_TRUE(Read());
  ASSERT_EQ(statement.size(), 1u);
}

}  // namespace

// A credit too large for a payment refuses the whole statement, at the text reader's
// limit; a number outside 1 to 2147483647 is kept as the 0 the payment file stores.
TEST_F(BankStatementXlsTest, OneAmountLimitAndOnlyPositiveNumbers) {
  const struct {
    const char* credit;
    bool read;
  } amounts[] = {{"999999999999,99", true}, {"1e12", false}, {"1e20", false}, {"1e308", false}, {"1e999", false}};
  for (const auto& c : amounts) {
    g_sheet = SheetTable();
    g_sheet.SetText("U", 11, "Кредит");
    Row(12, "100");
    Row(13, c.credit);
    messages.texts.clear();
    EXPECT_EQ(Read(), c.read) << c.credit;
    // The good row 12 is dropped along with the refused one, whereas the text reader keeps the
    // documents before a bad one.
    EXPECT_EQ(statement.size(), c.read ? 2u : 0u) << c.credit;
    if (!c.read) {
      EXPECT_EQ(messages.texts, std::vector<std::string>{std::string("Недопустимая сумма платежа: ") + c.credit});
    }
  }
  const struct {
    const char* number;
    int32_t kept;
  } numbers[] = {{"2147483647", 2147483647}, {"-5", 0}, {"2147483648", 0}, {"99999999999", 0}, {"0", 0}, {"17", 17}};
  for (const auto& c : numbers) {
    g_sheet = SheetTable();
    g_sheet.SetText("U", 11, "Кредит");
    Row(12, "100");
    // Has to follow Row, which writes its own number into the same cell.
    g_sheet.SetText("I", 12, c.number);
    ASSERT_TRUE(Read());
    ASSERT_EQ(statement.size(), 1u);
    EXPECT_EQ(statement[0].PN, c.kept) << c.number;
  }
}
