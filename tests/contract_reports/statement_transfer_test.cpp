#include "contract_reports/statement_transfer.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "common/file_lock.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"
#include "statement_files_test_base.h"

namespace {

class StatementTransferTest : public StatementFilesTest {
 protected:
  int Transfer(const std::vector<PaymentRecord>& statement, const std::string& stopAt = "") {
    StoppingProgress progress(stopAt);
    return LoadStatementToContracts(statement, progress);
  }
  std::string DataFile(const char* key, int site) const {
    CString name;
    name.Format("%s_%.4d.xml", key, site);
    return program.file("base/Data/" + name.str());
  }
  std::vector<PaymentRecord> statement{StatementPayment(kA, Midnight(2024, 3, 4), 11, 100.0),
                                       StatementPayment(kB, Midnight(2024, 3, 5), 12, 200.0),
                                       StatementPayment(kA, Midnight(2024, 3, 6), 13, 300.0)};
};

TEST_F(StatementTransferTest, NewClientsGetTheirPaymentsAndPlaceholdersOnce) {
  _KOEF_DEFAULT.d_ter_rtn = "Волжское управление";
  EXPECT_EQ(Transfer(statement), 3);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Добавлено 3 платежей"});
  const _DOG_LIST a = Client(kA);
  EXPECT_EQ(a.INN, kA);
  EXPECT_TRUE(a.dog_v.empty());
  ASSERT_EQ(a.fp_v.size(), 2u);
  EXPECT_EQ(a.fp_v[0].PN, 11);
  EXPECT_EQ(a.fp_v[1].PN, 13);
  EXPECT_EQ(a.fp_v[1].OS, "Оплата по счету");
  EXPECT_EQ(Client(kB).fp_v.size(), 1u);

  EnterpriseFile placeholder;
  ASSERT_TRUE(placeholder.ReadEnterpriseXml(DataFile(kA, 0).c_str(), false));
  EXPECT_EQ(placeholder.OBJ.N, "платеж отсутствующего контрагента");
  EXPECT_EQ(placeholder.OBJ.YN, "ООО Плательщик") << "the payer's name from the statement";
  EXPECT_EQ(placeholder.OBJ.INN, kA);
  EXPECT_EQ(placeholder.OBJ.S, _KOEF_DEFAULT.d_okato_reg);
  EXPECT_EQ(placeholder.OBJ.RN, "Волжское управление");
  EXPECT_TRUE(FileExists(DataFile(kB, 0).c_str()));

  // A second run finds every payment and writes nothing.
  const std::string before = ReadBytes(ContractFile(kA));
  messages.texts.clear();
  EXPECT_EQ(Transfer(statement), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Добавлено 0 платежей"});
  EXPECT_EQ(ReadBytes(ContractFile(kA)), before);
}

TEST_F(StatementTransferTest, ExistingFileKeepsItsContractsAndTakesNewPaymentsOnly) {
  _DOG_LIST existing;
  existing.dog_v.resize(1);
  existing.dog_v[0].nom = 5;
  PaymentRecord filed = StatementPayment(kA, Midnight(2024, 3, 4), 11, 100.0);
  filed.SS.Empty();  // takes the statement's payer text
  existing.fp_v.push_back(filed);
  existing.fp_v.push_back(StatementPayment(kA, Midnight(2024, 3, 7), 0, 50.0, "Аванс"));
  SaveClient(existing, kA);
  WriteBytes(DataFile(kA, 3), "");  // a data file of site 3 only: no placeholder

  // Unnumbered payments of one day differ by their purpose; a repeat within the
  // statement goes once.
  statement.push_back(StatementPayment(kA, Midnight(2024, 3, 7), 0, 60.0, "Оплата\r\nпо договору"));
  statement.push_back(StatementPayment(kA, Midnight(2024, 3, 7), 0, 50.0, "аванс"));
  statement.push_back(statement[1]);
  EXPECT_EQ(Transfer(statement), 3);
  const _DOG_LIST a = Client(kA);
  ASSERT_EQ(a.dog_v.size(), 1u);
  ASSERT_EQ(a.fp_v.size(), 4u);
  EXPECT_EQ(a.fp_v[0].SS, "ООО Плательщик");
  EXPECT_EQ(a.fp_v[2].PN, 13);
  EXPECT_EQ(a.fp_v[3].DP, 60.0);
  EXPECT_EQ(Client(kB).fp_v.size(), 1u);
  EXPECT_FALSE(FileExists(DataFile(kA, 0).c_str()));
}

TEST_F(StatementTransferTest, OnlyThePaymentsOfTheFileChange) {
  // A file as another version wrote it: an attribute this one does not know, contracts
  // out of date order. The new payment is appended; the rest stays as read.
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOG_LIST INN=\"007707083893\">\n<FP>\n"
      "<E T=\"04.03.2024\" DP=\"100\" PN=\"11\" OS=\"Оплата по счету\" SS=\"ООО Плательщик\" X=\"1\" />\n";
  const std::string tail =
      "</FP>\n<DOG nom=\"2\" type=\"1\" data=\"10.02.2024\" Y=\"2\" />\n<DOG nom=\"1\" type=\"1\" "
      "data=\"10.01.2024\" />\n</DOG_LIST>\n";
  WriteBytes(ContractFile(kA), head + tail);
  EXPECT_EQ(Transfer(statement), 2);
  const std::string saved = ReadBytes(ContractFile(kA));
  EXPECT_TRUE(saved.starts_with(head)) << saved;
  EXPECT_TRUE(saved.ends_with(tail)) << saved;
  const _DOG_LIST a = Client(kA);
  ASSERT_EQ(a.fp_v.size(), 2u);
  EXPECT_EQ(a.fp_v[1].PN, 13);

  // A file that names another INN is corrected, and the correction said.
  WriteBytes(ContractFile(kB), "<DOG_LIST INN=\"005260000002\"/>");
  messages.texts.clear();
  EXPECT_EQ(Transfer(statement), 1);
  EXPECT_NE(messages.texts[0].find("Не корректный ИНН в данных файла договора"), std::string::npos);
  EXPECT_EQ(Client(kB).INN, kB);
  EXPECT_EQ(Client(kB).fp_v.size(), 1u);
}

TEST_F(StatementTransferTest, ManyPaymentsOfOnePayerAmongOthersKeepStatementOrder) {
  // The file holds every tenth number of the day, its purpose in capitals, no payer text.
  const CTime day = Midnight(2024, 3, 4);
  _DOG_LIST existing;
  for (int n = 10; n <= 3100; n += 10) {
    PaymentRecord filed = StatementPayment(kA, day, n, 1.0, "ОПЛАТА ПО СЧЕТУ");
    filed.SS.Empty();
    existing.fp_v.push_back(filed);
  }
  SaveClient(existing, kA);

  // Three of four documents are A's; every seventh of A's comes again at once, and
  // number 5000 comes twice with two amounts, which are two payments.
  statement.clear();
  std::vector<int32_t> newOfA;
  for (int n = 1; n <= 3000; ++n) {
    const char* payer = n % 4 == 3 ? kB : kA;
    statement.push_back(StatementPayment(payer, day, n, 100.0 + n));
    if (payer == kB) continue;
    if (n % 7 == 0) statement.push_back(statement.back());
    if (n % 10 != 0) newOfA.push_back(n);
  }
  for (double amount : {1.0, 2.0}) statement.push_back(StatementPayment(kA, day, 5000, amount));
  newOfA.insert(newOfA.end(), {5000, 5000});

  EXPECT_EQ(Transfer(statement), static_cast<int>(newOfA.size()) + 750);
  const _DOG_LIST a = Client(kA);
  ASSERT_EQ(a.fp_v.size(), existing.fp_v.size() + newOfA.size());
  for (size_t i = 0; i < existing.fp_v.size(); ++i) {
    EXPECT_EQ(a.fp_v[i].PN, existing.fp_v[i].PN);
    // Filed payments are matched in any case of their purpose and take the payer text;
    // the ones the statement does not hold stay as they were.
    EXPECT_EQ(a.fp_v[i].SS, a.fp_v[i].PN <= 3000 ? "ООО Плательщик" : "") << a.fp_v[i].PN;
  }
  std::vector<int32_t> appended;
  for (size_t i = existing.fp_v.size(); i < a.fp_v.size(); ++i) appended.push_back(a.fp_v[i].PN);
  EXPECT_EQ(appended, newOfA);
  EXPECT_EQ(a.fp_v.back().DP, 2.0);

  const _DOG_LIST b = Client(kB);
  ASSERT_EQ(b.fp_v.size(), 750u);
  for (size_t i = 0; i < b.fp_v.size(); ++i) EXPECT_EQ(b.fp_v[i].PN, static_cast<int32_t>(4 * i + 3));
}

// The walk's threads read the clients' files ahead of their locks: a file another
// workstation saved after it was read, before its lock was taken, is filled anew from the
// file as saved, which keeps that workstation's change.
TEST_F(StatementTransferTest, AFileSavedElsewhereAfterItsReadIsFilledFromTheFileAsSaved) {
  SaveClient(_DOG_LIST(), kB);
  // The second client's turn to be locked: its file was read by then.
  class SavingElsewhere : public BulkProgress {
   public:
    std::function<void()> save;
    void Title(const CString& text) override { filling_ = text.str().rfind("Заполнение", 0) == 0; }
    bool Continue() override {
      if (filling_ && ++turns_ == 2) save();
      return true;
    }

   private:
    bool filling_ = false;
    int turns_ = 0;
  } progress;
  // On a thread of its own, as another program: the run's own saves wait for its commit.
  progress.save = [&] {
    std::thread([&] {
      _DOG_LIST other = Client(kB);
      other.dog_v.resize(1);
      other.dog_v[0].nom = 7;
      SaveClient(other, kB);
    }).join();
  };
  EXPECT_EQ(LoadStatementToContracts(statement, progress), 3);
  const _DOG_LIST b = Client(kB);
  ASSERT_EQ(b.dog_v.size(), 1u);
  EXPECT_EQ(b.dog_v[0].nom, 7);
  ASSERT_EQ(b.fp_v.size(), 1u);
  EXPECT_EQ(b.fp_v[0].PN, 12);
}

TEST_F(StatementTransferTest, PurposeComparedWithoutLineBreaksCaseAndTail) {
  PaymentRecord filed = StatementPayment(kA, Midnight(2024, 3, 4), 0, 1.0, "");
  PaymentRecord read = filed;
  filed.OS = CString('x', 195) + "хвост";
  read.OS = CString('X', 100) + "\r\n" + CString('x', 95) + "другой";
  EXPECT_TRUE(SameStatementPayment(filed, read));
  read.OS = "Y";
  EXPECT_FALSE(SameStatementPayment(filed, read));
  read.OS = filed.OS;
  read.PN = 1;
  EXPECT_FALSE(SameStatementPayment(filed, read));
}

TEST_F(StatementTransferTest, PayersThatCannotBeKeysCreateNothing) {
  std::vector<PaymentRecord> bad;
  for (const char* inn : {"../../x", "00000000000*", "000000000000", "007707083894"})
    bad.push_back(StatementPayment(inn, Midnight(2024, 3, 4), 1, 10.0));
  bad.push_back(statement[1]);
  EXPECT_EQ(Transfer(bad), 1);
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0],
            "Платежи не записаны в договоры:\n\nИНН \"../../x\": ошибочный ИНН плательщика\nИНН \"00000000000*\": "
            "ошибочный ИНН плательщика\nИНН \"000000000000\": ошибочный ИНН плательщика\nИНН \"007707083894\": "
            "ошибочный ИНН плательщика");
  std::vector<std::string> made;
  for (const char* folder : {"base/Dogovor/*", "base/Data/*"})
    for (const FindEntry& entry : FindFiles(program.file(folder).c_str())) made.push_back(entry.name.str());
  EXPECT_EQ(made, (std::vector<std::string>{std::string(kB) + "_dog.xml", std::string(kB) + "_0000.xml"}));
  EXPECT_TRUE(FindFiles(program.file("x*").c_str()).empty());
}

TEST_F(StatementTransferTest, UnreadableHeldAndUnwrittenFilesAreListedNotCounted) {
  WriteBytes(ContractFile(kA), "<DOG_LIST INN=\"007707083893\"><DOG nom=");
  const std::string unreadable = ReadBytes(ContractFile(kA));
  EXPECT_EQ(Transfer(statement), 1);
  EXPECT_EQ(ReadBytes(ContractFile(kA)), unreadable);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{
                                "Платежи не записаны в договоры:\n\n007707083893: файл договоров не читается",
                                "Добавлено 1 платежей"}));

  // Held by another user and given up: the other client's payments are still added.
  DeleteFileAt(ContractFile(kA).c_str());
  DeleteFileAt(ContractFile(kB).c_str());
  FileLock other;
  ASSERT_TRUE(other.Lock(ContractFile(kA).c_str(), "Другой пользователь"));
  messages.texts.clear();
  messages.answers = {IDNO};
  EXPECT_EQ(Transfer(statement), 1);
  EXPECT_EQ(messages.texts[0], "Занят: Другой пользователь");
  EXPECT_EQ(messages.texts[2], "Платежи не записаны в договоры:\n\n007707083893: файл договоров открыт другим пользователем");
  EXPECT_FALSE(FileExists(ContractFile(kA).c_str()));
  other.Unlock();

  // A file that cannot be written (a link is never written through) is not counted.
  const std::string target = program.file("elsewhere.xml");
  SaveClient(_DOG_LIST(), kA);
  ASSERT_TRUE(MoveFileTo(ContractFile(kA).c_str(), target.c_str()));
  ASSERT_EQ(symlink(target.c_str(), ContractFile(kA).c_str()), 0);
  messages.texts.clear();
  EXPECT_EQ(Transfer(statement), 0);
  EXPECT_EQ(messages.texts.back(), "Добавлено 0 платежей");
  EXPECT_TRUE(std::any_of(messages.texts.begin(), messages.texts.end(), [](const std::string& text) {
    return text.find("007707083893: файл договоров не записан") != std::string::npos;
  }));
}

// Runs a step at the given item of the filling stage, after the files of the items
// before it are saved and before they are put in place.
class FillingProgress : public BulkProgress {
 public:
  FillingProgress(int item, std::function<void()> step) : item_(item), step_(std::move(step)) {}
  void Open(const CString& text) override { Title(text); }
  void Title(const CString& text) override { filling_ = text.str().rfind("Заполнение данных", 0) == 0; }
  bool Continue() override {
    if (filling_ && seen_++ == item_) step_();
    return true;
  }

 private:
  int item_;
  std::function<void()> step_;
  bool filling_ = false;
  int seen_ = 0;
};

TEST_F(StatementTransferTest, FilesArePutInPlaceTogetherAndAFailedCommitIsNotCounted) {
  // A's file is saved first and waits: when B's turn comes it is not there yet. A folder
  // then taken its name refuses it at the commit, which is said, and A's payments are
  // not counted; B's are.
  bool waited = false;
  FillingProgress progress(1, [&] {
    waited = !FileExists(ContractFile(kA).c_str());
    ASSERT_TRUE(CreateFolderTree((ContractFile(kA) + "/x").c_str()));
  });
  EXPECT_EQ(LoadStatementToContracts(statement, progress), 1);
  EXPECT_TRUE(waited);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{
                                "Платежи не записаны в договоры:\n\n007707083893: файл договоров не записан",
                                "Добавлено 1 платежей"}));
  EXPECT_EQ(Client(kB).fp_v.size(), 1u);
  // Nothing is left beside the files, and every lock is let go.
  std::vector<std::string> names;
  for (const FindEntry& entry : FindFiles(program.file("base/Dogovor/*").c_str())) names.push_back(entry.name.str());
  EXPECT_EQ(names, (std::vector<std::string>{std::string(kB) + "_dog.xml", std::string(kA) + "_dog.xml"}));
  FileLock other;
  EXPECT_TRUE(other.TryLock(ContractFile(kB).c_str(), "Другой пользователь"));
}

// The i-th of a few payers: "00" and a ten-digit INN with its check digit.
CString PayerKey(int i) {
  static const int weights[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  CString key;
  key.Format("0077%07d", i + 1);
  int sum = 0;
  for (int k = 0; k < 9; ++k) sum += (key[k + 2] - '0') * weights[k];
  key.AppendFormat("%d", sum % 11 % 10);
  return key;
}

TEST_F(StatementTransferTest, EachFileIsWholeAfterAKill) {
  // Runs of statements of two payments for each of twelve payers, killed anywhere: every
  // file reads and holds the payments of whole runs.
  std::vector<CString> payers;
  for (int i = 0; i < 12; ++i) payers.push_back(PayerKey(i));
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Each run's numbers are new, so that every run writes every file.
    const auto run = [&payers, attempt](int round) {
      std::vector<PaymentRecord> two;
      for (const CString& inn : payers)
        for (int k = 0; k < 2; ++k)
          two.push_back(StatementPayment(inn, Midnight(2024, 3, 4), attempt * 100000 + 2 * round + k + 1, 10.0));
      StoppingProgress progress;
      LoadStatementToContracts(two, progress);
    };
    {
      OtherProgram other(run);
      ASSERT_TRUE(other.WaitForRounds(1));
      usleep(static_cast<useconds_t>(attempt * 700));
    }
    for (const CString& inn : payers) {
      _DOG_LIST list;
      ASSERT_TRUE(list.LoadContracts(ContractFile(inn).c_str())) << attempt << " " << inn.str();
      EXPECT_EQ(list.fp_v.size() % 2, 0u) << attempt << " " << inn.str();
    }
  }
}

TEST_F(StatementTransferTest, CancelInTheSecondStageChangesNoFile) {
  EXPECT_EQ(Transfer(statement, "Обработка платежей"), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Добавлено 0 платежей"});
  EXPECT_TRUE(FindFiles(program.file("base/Dogovor/*").c_str()).empty());
  EXPECT_TRUE(FindFiles(program.file("base/Data/*").c_str()).empty());
}

TEST_F(StatementTransferTest, EmptyStatement) {
  EXPECT_EQ(Transfer({}), 0);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Данные отсутствуют.", "Добавлено 0 платежей"}));
}

}  // namespace
