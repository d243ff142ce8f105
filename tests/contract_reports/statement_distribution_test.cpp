/*
 * Runs the distribution of statement payments over client files in a test folder and checks what
 * reaches the disk and the user. Each test saves files holding an invoice and a payment, calls
 * Distribute, then reads the files and the recorded messages back. The return value is the number
 * of payments tied to invoices, or -1 when the day interval is refused. Files without a match are
 * compared byte for byte.
 */
#include "contract_reports/statement_distribution.h"

#include "common/file_lock.h"
#include "platform/sys/file_system.h"
#include "statement_files_test_base.h"

namespace {

// A client's file with one unpaid invoice of the sum and a payment of it.
_DOG_LIST InvoiceAndPayment(const char* key, double invoice, double paid) {
  _DOG_LIST list;
  _DOG_REC dog;
  dog.nom = 4;
  dog.type = 1;
  _PLATA_REC line;
  line.bn = 1;
  line.nom = 1;
  // The invoice is of 1 March and the payment of 5 March: four days apart, the distance the
  // interval test relies on.
  line.data = Midnight(2024, 3, 1);
  line.sum = invoice;
  dog.plata_v.push_back(line);
  list.dog_v.push_back(dog);
  list.fp_v.push_back(StatementPayment(key, Midnight(2024, 3, 5), 77, paid));
  return list;
}

class StatementDistributionTest : public StatementFilesTest {
 protected:
  // An empty stopAt matches no stage, so the run goes through to its end.
  int Distribute(const char* days, const std::string& stopAt = "") {
    StoppingProgress progress(stopAt);
    return DistributeStatementPayments(days, Midnight(2024, 1, 1), progress);
  }
};

TEST_F(StatementDistributionTest, PaidInvoicesWrittenUnmatchedFilesLeftAlone) {
  SaveClient(InvoiceAndPayment(kA, 100.0, 100.0), kA);
  // One rouble short of the invoice: close does not count as a match.
  SaveClient(InvoiceAndPayment(kB, 100.0, 99.0), kB);
  const std::string unmatched = ReadBytes(ContractFile(kB));
  WriteBytes(ContractFolder() + "007702000000_dog.xml", "<OTHER/>");  // another root: skipped silently
  EXPECT_EQ(Distribute("30"), 1);
  // The payment that fits no invoice is named with its reason.
  const std::string left =
      "\n\nНе разнесено платежей: 1\nп/п № 77 от 05.03.2024 на 99,00: нет счета на эту сумму";
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Обработано 1 платежей" + left});
  const _PLATA_REC paid = Client(kA).dog_v[0].plata_v[0];
  EXPECT_EQ(paid.bn_pp, 1);
  EXPECT_EQ(paid.nom_pp, 77);
  EXPECT_EQ(paid.data_pp, Midnight(2024, 3, 5));
  EXPECT_EQ(ReadBytes(ContractFile(kB)), unmatched);
  // No lock file may outlive the run, or the client would look open to others.
  EXPECT_TRUE(FindFiles((ContractFolder() + "*_lock").c_str()).empty());

  // A second run finds the payment distributed.
  messages.texts.clear();
  EXPECT_EQ(Distribute("30"), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Обработано 0 платежей" + left});
}

TEST_F(StatementDistributionTest, DaysThatAreNoIntervalReadNothing) {
  SaveClient(InvoiceAndPayment(kA, 100.0, 100.0), kA);
  const std::string before = ReadBytes(ContractFile(kA));
  for (const char* days : {"0", "x", "", "0.5"}) {
    messages.texts.clear();
    EXPECT_EQ(Distribute(days), -1) << days;
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"Не корректно указан промежутток между выставлением и оплатой счета!"});
  }
  EXPECT_EQ(ReadBytes(ContractFile(kA)), before);
  messages.texts.clear();
  // The limit is inclusive: an interval of 4 still takes a payment made on the fourth day.
  EXPECT_EQ(Distribute("4"), 1);  // the payment came four days after the invoice
}

TEST_F(StatementDistributionTest, HeldFileGivenUpAndCancelReportsTheTotalSoFar) {
  SaveClient(InvoiceAndPayment(kA, 100.0, 100.0), kA);
  SaveClient(InvoiceAndPayment(kB, 100.0, 100.0), kB);
  FileLock other;
  ASSERT_TRUE(other.Lock(ContractFile(kA).c_str(), "Другой пользователь"));
  // Declines to wait for the held file of kA; the run goes on and distributes the payment of kB.
  messages.answers = {IDNO};
  EXPECT_EQ(Distribute("30"), 1);
  EXPECT_EQ(messages.texts.back(), "Обработано 1 платежей");
  EXPECT_EQ(messages.texts[messages.texts.size() - 2],
            "Платежи не разнесены в файлы:\n\n007707083893: файл договоров открыт другим пользователем");
  EXPECT_EQ(Client(kA).dog_v[0].plata_v[0].bn_pp, 0);
  other.Unlock();

  messages.texts.clear();
  // With the lock gone kA could be matched, so the 0 comes from the stop alone.
  EXPECT_EQ(Distribute("30", "Обработка договоров"), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Обработано 0 платежей"});
  EXPECT_EQ(Client(kA).dog_v[0].plata_v[0].bn_pp, 0);
}

}  // namespace
