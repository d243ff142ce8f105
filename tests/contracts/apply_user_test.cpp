// The executor reassignment over every contract file and every history file.

#include "common/file_lock.h"
#include "contracts/apply_user_to_contracts.h"
#include "contracts/data/dog_list.h"
#include "contracts_test_base.h"
#include "model/enterprise_file.h"

namespace {

// WriteContracts and WriteHistory lay out the files, ApplyUserToContracts runs over the folder,
// and Read and HistoryUsers load the results back for comparison.
class ApplyUserTest : public ContractsTest {
 protected:
  void SetUp() override {
    ContractsTest::SetUp();
    CreateFolderTree(_base_patch + "log\\");
  }
  // A contract file of the key with contracts of the given executors, each with one
  // payment document of the paired executor.
  static void WriteContracts(const char* key, std::vector<std::pair<int32_t, int32_t>> executors) {
    _DOG_LIST list;
    list.INN = key;
    list.file = ContractFilePath(key);
    int32_t nom = 1;
    // Contracts are numbered from 1 in the order of the pairs. For {{3, 5}, {4, 4}} contract 1 has
    // executor 3 and a document of executor 5, and contract 2 has executor 4 in both places.
    for (const auto& [contract, document] : executors) {
      _DOG_REC record;
      record.nom = nom++;
      record.type = 1;
      record.data = CTime(2021, 3, 1, 0, 0, 0);
      record.iotv = contract;
      record.otv = "Прежний";
      _PLATA_REC payment;
      payment.iotv = document;
      payment.otv = "Прежний";
      record.plata_v.push_back(payment);
      list.dog_v.push_back(record);
    }
    ASSERT_TRUE(list.SaveContracts());
  }
  static _DOG_LIST Read(const char* key) {
    _DOG_LIST list;
    EXPECT_TRUE(list.LoadContracts(ContractFilePath(key)));
    return list;
  }
  static void WriteHistory(const char* key, std::vector<int32_t> users) {
    EnterpriseFile file;
    // The key and ___I are set before load_log and match those in HistoryUsers, so the reader
    // opens the history written here.
    file.OBJ.INN = key;
    file.OBJ.___I = 1;
    file.load_log();
    for (int32_t user : users) {
      HistoryRecord entry;
      entry.C = 20;
      entry.U = user;
      entry.T = CTime(2024, 1, 1, 0, 0, 0);
      file.history.push_back(entry);
    }
    ASSERT_TRUE(file.save_log());
  }
  static std::vector<int32_t> HistoryUsers(const char* key) {
    EnterpriseFile file;
    file.OBJ.INN = key;
    file.OBJ.___I = 1;
    file.load_log();
    std::vector<int32_t> users;
    for (const HistoryRecord& entry : file.history) users.push_back(entry.U);
    return users;
  }
};

TEST_F(ApplyUserTest, EveryRecordForOldIdZeroKeepsNamesWithoutANewOne) {
  WriteContracts("005260000001", {{3, 5}, {4, 4}});
  WriteHistory("005260000001", {3, 9});
  // Old id 0 matches every executor: 3, 5 and 4 in the contracts and 3 and 9 in the history all
  // become 7, while the stored contract names stay.
  const BatchOutcome outcome = ApplyUserToContracts(7, "", 0, nullptr);
  EXPECT_TRUE(outcome.held.empty());
  for (const _DOG_REC& contract : Read("005260000001").dog_v) {
    EXPECT_EQ(contract.iotv, 7);
    EXPECT_EQ(contract.otv, "Прежний");
    EXPECT_EQ(contract.plata_v.at(0).iotv, 7);
  }
  EXPECT_EQ(HistoryUsers("005260000001"), (std::vector<int32_t>{7, 7}));
}

TEST_F(ApplyUserTest, OnlyTheOldUsersRecordsAndHeldFilesAreLeft) {
  // The contract's executor 5 differs from its document's 3, which shows that the two are matched
  // separately: only the document passes to 8 and takes the new name.
  WriteContracts("005260000001", {{5, 3}});
  WriteContracts("005260000002", {{3, 3}});
  WriteHistory("005260000001", {3, 5});
  FileLock other;
  // Both executors in this file are 3 and would match, so the lock alone keeps it unchanged. The
  // run does not stop at it but goes on and returns its path in held.
  ASSERT_TRUE(other.Lock(ContractFilePath("005260000002"), "Договоры"));
  const BatchOutcome outcome = ApplyUserToContracts(8, "Новый", 3, nullptr);
  const _DOG_REC contract = Read("005260000001").dog_v.at(0);
  EXPECT_EQ(contract.iotv, 5);
  EXPECT_EQ(contract.otv, "Прежний");
  EXPECT_EQ(contract.plata_v.at(0).iotv, 8);
  EXPECT_EQ(contract.plata_v.at(0).otv, "Новый");
  // Loading works while the other lock is still held, so the file can be checked before Unlock.
  EXPECT_EQ(Read("005260000002").dog_v.at(0).iotv, 3);
  EXPECT_EQ(outcome.held, (std::vector<CString>{ContractFilePath("005260000002")}));
  // History follows the same rule entry by entry: 3 becomes 8, 5 stays, and the order is kept.
  EXPECT_EQ(HistoryUsers("005260000001"), (std::vector<int32_t>{8, 5}));
  other.Unlock();
}

}  // namespace
