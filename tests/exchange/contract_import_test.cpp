// The import of a contract and of its payments into the client's contract file: the
// match by number, year, type and subdivision, the merge of the requisites, the
// numbers of the contract index and the lock of the file.

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/data/dog_index.h"
#include "exchange/engine/contract_import.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

const char kInn[] = "005260000001";

_PLATA_REC Payment(int32_t number, int32_t bank, CTime date, double sum) {
  _PLATA_REC payment;
  payment.nom = number;
  payment.bn = bank;
  payment.data = date;
  payment.sum = sum;
  payment.otv = "Иванов";
  return payment;
}

_DOG_REC Contract(int32_t number, int32_t pc, CTime date) {
  _DOG_REC contract;
  contract.nom = number;
  contract.type = 3;
  contract.pc = pc;
  contract.data = date;
  contract.inn = kInn;
  return contract;
}

class ContractImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder_ = _dog_patch;
    _dog_patch = dir.path().c_str();
    savedIndex_ = dog_index;
    dog_index = _DOG_INDEX();
  }
  void TearDown() override {
    _dog_patch = savedFolder_;
    dog_index = savedIndex_;
  }

  std::string Path() const { return dir.file(std::string(kInn) + "_dog.xml"); }
  void Write(const std::vector<_DOG_REC>& contracts) {
    _DOG_LIST list;
    list.file = Path().c_str();
    list.INN = kInn;
    list.dog_v = contracts;
    ASSERT_TRUE(list.SaveContracts());
  }
  _DOG_LIST Read() {
    _DOG_LIST list;
    EXPECT_TRUE(list.LoadContracts(Path().c_str()));
    return list;
  }

  TempDir dir;
  MessageRecorder messages;

 private:
  CString savedFolder_;
  _DOG_INDEX savedIndex_;
};

}  // namespace

TEST_F(ContractImportTest, MatchKeepsItsDateAndFillsOnlyEmptyRequisites) {
  _DOG_REC existing = Contract(12, 0, Midnight(2024, 3, 1));
  existing.nt = "Проект ПДВ";
  existing.org_name = "ООО Заря";
  existing.otv = "Петров";
  Write({existing});
  _DOG_REC imported = Contract(12, 0, Midnight(2024, 6, 15));
  imported.nt = "Другое";
  imported.cpl = 2;
  imported.otv = "";
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDOK);
  const _DOG_LIST list = Read();
  ASSERT_EQ(list.dog_v.size(), 1u);
  const _DOG_REC& merged = list.dog_v[0];
  EXPECT_EQ(merged.data, Midnight(2024, 3, 1));
  EXPECT_EQ(merged.nt, "Проект ПДВ");
  EXPECT_EQ(merged.cpl, 2);
  EXPECT_EQ(merged.otv, "Петров");
  EXPECT_TRUE(dog_index.dog_v.empty());

  // With the option the executor follows the import, even when empty; a name does not.
  imported.org_name = "";
  imported.s1 = 0;
  EXPECT_EQ(ImportContract(imported, true, "Иванов"), IDOK);
  const _DOG_REC synchronised = Read().dog_v.at(0);
  EXPECT_EQ(synchronised.otv, "");
  EXPECT_EQ(synchronised.org_name, "ООО Заря");
  EXPECT_EQ(synchronised.nt, "Другое");
}

TEST_F(ContractImportTest, OtherSubdivisionIsANewContractWithItsPayments) {
  Write({Contract(12, 0, Midnight(2024, 3, 1))});
  _DOG_REC imported = Contract(12, 1, Midnight(2024, 6, 15));
  imported.plata_v = {Payment(5, 0, Midnight(2024, 6, 20), 1000), Payment(6, 1, Midnight(2024, 7, 1), 500)};
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDOK);
  const _DOG_LIST list = Read();
  ASSERT_EQ(list.dog_v.size(), 2u);
  const _DOG_REC& added = list.dog_v[1];
  EXPECT_EQ(added.pc, 1);
  ASSERT_EQ(added.plata_v.size(), 2u);  // the second found the file the first wrote
  EXPECT_EQ(added.plata_v[0].nom, 5);
  EXPECT_EQ(added.plata_v[1].nom, 6);
  // The index took in the file before it issued the number.
  ASSERT_EQ(dog_index.dog_v.size(), 2u);
  EXPECT_EQ(dog_index.dog_v[1].pc, 1);
  ASSERT_EQ(dog_index.pko_v.size(), 1u);  // the cash receipt only
  EXPECT_EQ(dog_index.pko_v[0].number, 5);
}

TEST_F(ContractImportTest, NumbersChosenByTheIndexAreStored) {
  _DOG_REC imported = Contract(0, 0, Midnight(2024, 6, 15));
  imported.plata_v = {Payment(0, 0, Midnight(2024, 6, 20), 1000)};
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDOK);
  const _DOG_LIST list = Read();
  ASSERT_EQ(list.dog_v.size(), 1u);
  EXPECT_EQ(list.dog_v[0].nom, dog_index.dog_v.at(0).nom);
  EXPECT_GT(list.dog_v[0].nom, 0);
  ASSERT_EQ(list.dog_v[0].plata_v.size(), 1u);
  EXPECT_EQ(list.dog_v[0].plata_v[0].nom, dog_index.pko_v.at(0).number);
  EXPECT_GT(list.dog_v[0].plata_v[0].nom, 0);
}

TEST_F(ContractImportTest, RefusedNumberWritesNothing) {
  ContractKey taken;
  taken.nom = 12;
  taken.type = 3;
  taken.group = -1;
  taken.year = 2024;
  taken.inn = "007700000001";
  dog_index.dog_v.push_back(taken);
  _DOG_REC imported = Contract(12, 0, Midnight(2024, 6, 15));
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDCANCEL);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("Договор с таким номером уже существует!"), std::string::npos);
  EXPECT_TRUE(ReadBytes(Path()).empty());
  EXPECT_EQ(dog_index.dog_v.size(), 1u);
}

TEST_F(ContractImportTest, HeldFileIsNotWritten) {
  Write({Contract(12, 0, Midnight(2024, 3, 1))});
  const std::string before = ReadBytes(Path());
  FileLock window;
  ASSERT_TRUE(window.Lock(Path().c_str(), "Петров"));
  _DOG_REC imported = Contract(13, 0, Midnight(2024, 6, 15));
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDCANCEL);
  _PLATA_REC payment = Payment(5, 0, Midnight(2024, 6, 20), 1000);
  payment.d_inn = kInn;
  payment.d_nom = 12;
  payment.d_type = 3;
  payment.d_data = Midnight(2024, 3, 1);
  EXPECT_EQ(ImportContractPayment(payment, "Иванов"), IDCANCEL);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Занят: Петров", "Занят: Петров"}));
  EXPECT_EQ(ReadBytes(Path()), before);
  EXPECT_TRUE(dog_index.dog_v.empty());
  EXPECT_TRUE(dog_index.pko_v.empty());
}

// Another program on the data tree saved numbers after this index was built, and died
// holding the number lock: the lock is taken over and brings the index up to date first,
// so no contract or cash receipt number is issued twice.
TEST_F(ContractImportTest, NumbersOfAnotherProgramAreNotIssuedAgain) {
  Write({Contract(1, 0, Midnight(2024, 3, 1))});
  dog_index.ReindexContracts(true);
  _DOG_LIST other;
  other.INN = "005260000002";
  other.file = dir.file("005260000002_dog.xml").c_str();
  other.dog_v = {Contract(2, 0, Midnight(2024, 4, 1)), Contract(3, 0, Midnight(2024, 5, 1))};
  other.dog_v[1].plata_v = {Payment(7, 0, Midnight(2024, 5, 2), 500)};
  ASSERT_TRUE(other.SaveContracts());
  WriteBytes(dir.file("dog_index_lock"), "Петров");

  _DOG_REC imported = Contract(0, 0, Midnight(2024, 6, 15));
  imported.plata_v = {Payment(0, 0, Midnight(2024, 6, 20), 1000)};
  EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDOK);
  EXPECT_EQ(imported.nom, 4);
  const _DOG_LIST list = Read();
  ASSERT_EQ(list.dog_v.size(), 2u);
  ASSERT_EQ(list.dog_v[1].plata_v.size(), 1u);
  EXPECT_EQ(list.dog_v[1].plata_v[0].nom, 8);
  EXPECT_FALSE(FileExists(dir.file("dog_index_lock").c_str()));
  EXPECT_TRUE(messages.texts.empty());
}

// A contract file that is there but unreadable (cut short, empty, another root) is
// refused with its name and kept byte for byte; no number is taken from the index.
TEST_F(ContractImportTest, UnreadableFileIsKeptAndNamed) {
  Write({Contract(12, 0, Midnight(2024, 3, 1))});
  const std::string whole = ReadBytes(Path());
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("<FP />")}) {
    WriteBytes(Path(), damaged);
    messages.texts.clear();
    _DOG_REC imported = Contract(13, 0, Midnight(2024, 6, 15));
    imported.plata_v.push_back(Payment(5, 1, Midnight(2024, 6, 20), 1000));
    EXPECT_EQ(ImportContract(imported, false, "Иванов"), IDCANCEL);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Файл договоров не прочитан: " + Path()}));
    EXPECT_EQ(ReadBytes(Path()), damaged);
    EXPECT_TRUE(dog_index.dog_v.empty());
  }
}

TEST_F(ContractImportTest, PaymentMatchByNumberKindAndYear) {
  _DOG_REC existing = Contract(12, 0, Midnight(2024, 3, 1));
  _PLATA_REC cash = Payment(5, 0, Midnight(2024, 2, 10), 1000);
  cash.osn = "Аванс";
  existing.plata_v = {cash};
  Write({existing});
  _PLATA_REC imported = Payment(5, 0, Midnight(2024, 5, 20), 0);
  imported.otv = "";
  imported.d_inn = kInn;
  imported.d_nom = 12;
  imported.d_type = 3;
  imported.d_data = Midnight(2024, 3, 1);
  EXPECT_EQ(ImportContractPayment(imported, "Иванов"), IDOK);
  _PLATA_REC bank = imported;
  bank.bn = 1;
  bank.sum = 300;
  EXPECT_EQ(ImportContractPayment(bank, "Иванов"), IDOK);
  const std::vector<_PLATA_REC> payments = Read().dog_v.at(0).plata_v;
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0].data, Midnight(2024, 5, 20));
  EXPECT_DOUBLE_EQ(payments[0].sum, 1000);
  EXPECT_EQ(payments[0].otv, "");
  EXPECT_EQ(payments[0].osn, "Аванс");
  EXPECT_EQ(payments[1].bn, 1);
  EXPECT_TRUE(dog_index.pko_v.empty());  // no new cash receipt

  // A payment without its contract: the message, nothing written.
  imported.d_nom = 99;
  EXPECT_EQ(ImportContractPayment(imported, "Иванов"), IDCANCEL);
  EXPECT_EQ(messages.texts.back(), "2. Отсутствует договор для внесения платежей!");
}
