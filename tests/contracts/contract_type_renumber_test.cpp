// The renumbering walk over the contract files: the rewritten files are put in place
// together, each under its lock until then.

#include "contracts/contract_type_renumber.h"

#include "contracts/data/dog_list.h"
#include "contracts_test_base.h"

namespace {

class RenumberTest : public ContractsTest {
 protected:
  // A contract file of the key with one contract of each type.
  void WriteContracts(const CString& key, std::vector<int32_t> types) {
    _DOG_LIST list;
    list.INN = key;
    list.file = _dog_patch + key + "_dog.xml";
    int32_t nom = 1;
    for (int32_t type : types) {
      _DOG_REC contract;
      contract.nom = nom++;
      contract.type = type;
      contract.data = CTime(2024, 1, 10, 0, 0, 0);
      list.dog_v.push_back(contract);
    }
    ASSERT_TRUE(list.SaveContracts());
  }
  std::vector<int32_t> Types(const CString& key) const {
    _DOG_LIST list;
    EXPECT_TRUE(list.LoadContracts(_dog_patch + key + "_dog.xml"));
    std::vector<int32_t> types;
    for (const _DOG_REC& contract : list.dog_v) types.push_back(contract.type);
    return types;
  }
};

// What the walk's files look like as each next file is reached.
class Watcher : public BatchProgress {
 public:
  explicit Watcher(std::function<void(int)> look) : look_(std::move(look)) {}
  void Step(const CString&, int count) override { look_(count); }
  bool Cancelled() override { return false; }

 private:
  std::function<void(int)> look_;
};

}  // namespace

TEST_F(RenumberTest, RewrittenFilesStayLockedAndOldUntilTheEndOfTheWalk) {
  WriteContracts("007701000001", {7, 2, 7});
  WriteContracts("007701000002", {2});
  WriteContracts("007701000003", {7});
  const std::string lock1 = ContractFolder() + "007701000001_dog.xml_lock";
  std::vector<bool> locked;
  std::vector<std::vector<int32_t>> seen;
  Watcher watcher([&](int count) {
    if (count < 2) return;
    locked.push_back(FileExists(lock1.c_str()));
    seen.push_back(Types("007701000001"));
  });
  const TypeRenumbering result = RenumberContractType(7, 8, "Иванов", &watcher);

  EXPECT_EQ(locked, (std::vector<bool>{true, true}));
  EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>(2, {7, 2, 7})));
  EXPECT_EQ(result.changed, 3);
  EXPECT_TRUE(result.outcome.held.empty());
  EXPECT_TRUE(result.outcome.failed.empty());
  EXPECT_EQ(Types("007701000001"), (std::vector<int32_t>{8, 2, 8}));
  EXPECT_EQ(Types("007701000002"), std::vector<int32_t>{2});
  EXPECT_EQ(Types("007701000003"), std::vector<int32_t>{8});
  // No lock file and no temporary file is left.
  std::vector<CString> names;
  for (const FindEntry& entry : FindFiles(_dog_patch + "*")) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<CString>{"007701000001_dog.xml", "007701000002_dog.xml", "007701000003_dog.xml"}));
}
