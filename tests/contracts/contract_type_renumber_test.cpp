// The renumbering walk over the contract files: the rewritten files are put in place
// together, each under its lock until then.

#include "contracts/contract_type_renumber.h"

#include <algorithm>

#include "common/file_lock.h"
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
class Watcher : public BulkProgress {
 public:
  explicit Watcher(std::function<void(int)> look) : look_(std::move(look)) {}
  void Step(const CString&, int count) override { look_(count); }
  bool Continue() override { return true; }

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

namespace {

// A contract file's text as another program may have written it, and whether the
// contract reader finds a contract of type `from` in it.
struct FileCase {
  const char* body;  // the text inside DOG_LIST, or the whole text when `whole`
  int32_t from;
  bool holds;
  bool whole = false;
};

const FileCase kFileCases[] = {
    {R"(<DOG nom="1" type="7"/>)", 7, true},
    {R"(<DOG nom="1" type='7'/>)", 7, true},
    {"<DOG nom=\"1\" type \r\n= \t\"7\"/>", 7, true},
    {R"(<DOG nom="1" type="007"/>)", 7, true},
    {R"(<DOG nom="1" type="+7"/>)", 7, true},
    {"<DOG nom=\"1\" type=\" \t\r\n7 \"/>", 7, true},
    {R"(<DOG nom="1" type="&#55;"/>)", 7, true},
    {R"(<DOG nom="1" type="&#32;7"/>)", 7, true},
    {R"(<DOG nom="1" type="7,5"/>)", 7, true},
    {R"(<DOG nom="1" type="2"/><DOG nom="2" type="7"/><DOG nom="3" type="7"/>)", 7, true},
    {R"(<DOG nom="1" type="70"/><DOG nom="2" type="17"/><DOG nom="3" type="-7"/>)", 7, false},
    {R"(<DOG nom="1" type="2"><PLATA nom="1" type="7"/></DOG>)", 7, false},
    {R"(<FP><E T="01.02.2021" d_type="7"/></FP><DOG nom="1" type="2" nt="type=&quot;7&quot;" dogtype="7"/>)", 7,
     false},
    {R"(<!-- <DOG type="7"/> --><DOG nom="1" TYPE="7" type="2"/>)", 7, false},
    {R"(<DOG nom="1"/>)", 7, false},
    {R"(<DOG nom="1"/>)", 0, true},
    {R"(<DOG nom="1" type="x"/>)", 0, true},
    {R"(<DOG nom="1" type="4294967303"/>)", 7, false},
    {R"(<DOG nom="1" type="4294967303"/>)", 2147483647, true},
    {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<DOG_LIST INN=\"007700000001\">\r\n<DOG nom=\"1\" type=\"7\"/>\r\n</DOG_LIST>\r\n",
     7, true, true},
    {R"(<DOG_LIST2 INN="007700000001"><DOG nom="1" type="7"/></DOG_LIST2>)", 7, false, true},
    {R"(<DOG_LIST INN="007700000001"><DOG nom="1" type="7">)", 7, false, true},
};

}  // namespace

// The walk looks at each file's text before reading it whole: over texts of every kind it
// rewrites exactly the files in which the reader finds the type, and no other file.
TEST_F(RenumberTest, RewritesExactlyTheFilesTheReaderFindsHoldingTheType) {
  const std::string path = ContractFolder() + "007700000001_dog.xml";
  for (const FileCase& file : kFileCases) {
    SCOPED_TRACE(file.body);
    const std::string text = file.whole ? std::string(file.body)
                                        : "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                                          "<DOG_LIST INN=\"007700000001\">\n" +
                                              std::string(file.body) + "\n</DOG_LIST>\n";
    WriteBytes(path, text);
    _DOG_LIST before;
    int held = 0;
    const bool readable = before.LoadContracts(path.c_str());
    if (readable)
      for (const _DOG_REC& contract : before.dog_v) held += contract.type == file.from;
    ASSERT_EQ(held > 0, file.holds);

    const TypeRenumbering result = RenumberContractType(file.from, 99, "Иванов", nullptr);
    EXPECT_EQ(result.changed, held);
    EXPECT_TRUE(result.outcome.held.empty());
    // A file whose text names the type and that does not read is named, and left as it is.
    if (readable)
      EXPECT_TRUE(result.outcome.failed.empty());
    else
      EXPECT_EQ(result.outcome.failed, std::vector<CString>{"Файл не прочитан и не изменен: " + _dog_patch +
                                                             "007700000001_dog.xml"});
    if (held) {
      std::vector<int32_t> types = Types("007700000001");
      EXPECT_EQ(std::count(types.begin(), types.end(), 99), held);
      EXPECT_EQ(std::count(types.begin(), types.end(), file.from), 0);
    } else {
      EXPECT_EQ(ReadBytes(path), text);
    }
    std::vector<CString> names;
    for (const FindEntry& entry : FindFiles(_dog_patch + "*")) names.push_back(entry.name);
    EXPECT_EQ(names, std::vector<CString>{"007700000001_dog.xml"});
    EXPECT_TRUE(messages.texts.empty());
  }
}

// A held file is told and listed only when it holds the type.
TEST_F(RenumberTest, AHeldFileIsListedOnlyWhenItHoldsTheType) {
  WriteContracts("007701000001", {7});
  const std::string other = ContractFolder() + "007701000002_dog.xml";
  WriteBytes(other, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOG_LIST INN=\"007701000002\">\n"
                    "<DOG nom=\"1\" type=\"2\"><PLATA nom=\"1\" type=\"7\"/></DOG>\n</DOG_LIST>\n");
  FileLock first, second;
  ASSERT_TRUE(first.Lock((ContractFolder() + "007701000001_dog.xml").c_str(), "Петрова"));
  ASSERT_TRUE(second.Lock(other.c_str(), "Петрова"));
  const TypeRenumbering result = RenumberContractType(7, 8, "Иванов", nullptr);
  EXPECT_EQ(result.changed, 0);
  EXPECT_EQ(result.outcome.held, std::vector<CString>{_dog_patch + "007701000001_dog.xml"});
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Занят: Петрова"});
  EXPECT_EQ(Types("007701000001"), std::vector<int32_t>{7});
}

// The walk scans its files a block at a time: the files on either side of a block's
// edge, the first and the last are each found, and each file is reached once, in order.
TEST_F(RenumberTest, TheFilesOnTheEdgesOfTheScannedBlocksAreFound) {
  constexpr int kFiles = 1030;
  const std::vector<int> holding = {0, 1023, 1024, 1029};
  const auto key = [](int i) {
    CString key;
    key.Format("%012d", 770200000 + i);
    return key.str();
  };
  const auto text = [&](int i, int32_t type) {
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOG_LIST INN=\"" + key(i) + "\">\n<DOG nom=\"1\" type=\"" +
           std::to_string(type) + "\"/>\n</DOG_LIST>\n";
  };
  const auto path = [&](int i) { return ContractFolder() + key(i) + "_dog.xml"; };
  for (int i = 0; i < kFiles; ++i) {
    const bool holds = std::find(holding.begin(), holding.end(), i) != holding.end();
    WriteBytes(path(i), text(i, holds ? 7 : 2));
  }
  int steps = 0;
  Watcher watcher([&](int count) { EXPECT_EQ(count, steps++); });
  const TypeRenumbering result = RenumberContractType(7, 8, "Иванов", &watcher);

  EXPECT_EQ(steps, kFiles + 1);  // the listing, then each file
  EXPECT_EQ(result.changed, static_cast<int>(holding.size()));
  for (int i = 0; i < kFiles; ++i) {
    const bool holds = std::find(holding.begin(), holding.end(), i) != holding.end();
    if (holds) EXPECT_NE(ReadBytes(path(i)).find("type=\"8\""), std::string::npos) << i;
    else EXPECT_EQ(ReadBytes(path(i)), text(i, 2)) << i;
  }
}
