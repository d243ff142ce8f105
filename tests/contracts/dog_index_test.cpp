#include "contracts/data/dog_index.h"

#include <cstdio>
#include <filesystem>

#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "contracts_test_base.h"

namespace {

const char kFirst[] = "007701234567";
const char kSecond[] = "005000000001";

_DOG_REC Contract(int32_t nom, int32_t type, int32_t pc, int year) {
  _DOG_REC dog;
  dog.nom = nom;
  dog.type = type;
  dog.pc = pc;
  dog.data = Midnight(year, 3, 1);
  return dog;
}

// A payment document in cash (a cash receipt) or by bank transfer, with a VAT invoice
// when sfNom is set.
_PLATA_REC PayDoc(bool cash, int32_t nom, int year, int32_t sfNom = 0, int sfYear = 0) {
  _PLATA_REC doc;
  doc.bn = cash ? 0 : 1;
  doc.nom = nom;
  doc.data = Midnight(year, 6, 1);
  if (sfNom) {
    doc.sf = 1;
    doc.sf_nom = sfNom;
    doc.sf_data = Midnight(sfYear, 6, 2);
  }
  return doc;
}

class DogIndexTest : public ContractsTest {
 protected:
  void Save(const char* key, std::vector<_DOG_REC> contracts) {
    _DOG_LIST list;
    list.INN = key;
    list.dog_v = std::move(contracts);
    list.file = ContractFilePath(key);
    ASSERT_TRUE(list.SaveContracts());
  }
  // Two clients' files, types 1 and 2 in group 1, type 3 in group 2, and a foreign file
  // whose name does not fit the pattern.
  void SaveBase() {
    _DOG_REC a = Contract(3, 1, 1, 2020);
    a.plata_v = {PayDoc(false, 1, 2020, 40, 2020), PayDoc(true, 12, 2021)};
    _DOG_REC b = Contract(7, 2, 1, 2020);
    _DOG_REC c = Contract(4, 1, 2, 2020);
    c.plata_v = {PayDoc(true, 4, 2021, 41, 2021)};  // cash with a VAT invoice: both lists
    Save(kFirst, {a, b, c, Contract(2, 1, 1, 2021)});
    _DOG_REC d = Contract(5, 3, 1, 2020);
    d.plata_v = {PayDoc(false, 1, 2022, 3, 2022)};
    Save(kSecond, {d, Contract(1, 99, 1, 2020)});
    WriteBytes(ContractFolder() + "77_dog.xml", ReadBytes(ContractFolder() + kFirst + "_dog.xml"));
    dog_index.ReindexContracts(true);
  }
};

TEST_F(DogIndexTest, EmptyFolderGivesNumberOneOfEveryKind) {
  DeleteFolderTree(_dog_patch);
  dog_index.ReindexContracts(true);
  EXPECT_TRUE(dog_index.dog_v.empty());
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2024, 0, nullptr), 1);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(0, 1, 2024), 1);
  EXPECT_EQ(dog_index.CheckInvoiceNumber(-3, 2, 2024), 1);
  EXPECT_TRUE(DirectoryExists(ContractFolder().c_str()));
}

TEST_F(DogIndexTest, RebuiltIndexHoldsTheKeysOfEveryFile) {
  SaveBase();
  ASSERT_EQ(dog_index.dog_v.size(), 6u);  // the file "77_dog.xml" is not a client's
  for (const ContractKey& key : dog_index.dog_v)
    EXPECT_EQ(key.group, key.type == 99 ? -1 : key.type == 3 ? 2 : 1);
  EXPECT_EQ(dog_index.pko_v.size(), 2u);
  EXPECT_EQ(dog_index.sf_v.size(), 3u);
  for (const NumberKey& key : dog_index.pko_v)
    if (key.number == 4) {
      EXPECT_EQ(key.year, 2021);
      EXPECT_EQ(key.d_nom, 4);
      EXPECT_EQ(key.d_pc, 2);
      EXPECT_EQ(key.d_year, 2020);
    }
  EXPECT_TRUE(dog_index.HasContracts("7701234567"));
  EXPECT_TRUE(dog_index.HasContracts(kSecond));
  EXPECT_FALSE(dog_index.HasContracts("7701234568"));
}

// A contract file that is there and does not read leaves only its own contracts out and
// is named; a rebuild after it reads again names nothing.
TEST_F(DogIndexTest, FilesThatDoNotReadAreNamed) {
  SaveBase();
  EXPECT_TRUE(dog_index.unread_files.empty());
  const std::string path = ContractFolder() + kSecond + "_dog.xml";
  const std::string whole = ReadBytes(path);
  WriteBytes(path, whole.substr(0, whole.size() / 2));
  dog_index.ReindexContracts(true);
  EXPECT_EQ(dog_index.unread_files, std::vector<CString>{CString(kSecond) + "_dog.xml"});
  EXPECT_EQ(dog_index.dog_v.size(), 4u);
  WriteBytes(path, "");
  dog_index.ReindexContracts(true);
  EXPECT_EQ(dog_index.unread_files.size(), 1u);
  WriteBytes(path, whole);
  dog_index.ReindexContracts(true);
  EXPECT_TRUE(dog_index.unread_files.empty());
}

TEST_F(DogIndexTest, ClientWhoseFileHoldsTheShortInnHasContracts) {
  Save("5000000002", {Contract(1, 1, 1, 2020)});
  dog_index.ReindexContracts(true);
  EXPECT_TRUE(dog_index.HasContracts("5000000002"));
  EXPECT_TRUE(dog_index.HasContracts("005000000002"));
}

TEST_F(DogIndexTest, NextNumbersAcrossSubdivisionsAndYears) {
  SaveBase();
  struct Case {
    int32_t group, pc;
    uint16_t year;
    int32_t next;
  };
  const Case contracts[] = {
      {1, 1, 2020, 8},   // 3 and 7 of types 1 and 2, one group
      {1, 2, 2020, 5},   // 4 in subdivision 2
      {1, 1, 2021, 3},   // the next year starts anew
      {1, 3, 2020, 1},   // a subdivision without contracts
      {2, 1, 2020, 6},   // group 2
      {-1, 1, 2020, 2},  // contracts of unknown types are numbered in group -1
  };
  for (const Case& c : contracts)
    EXPECT_EQ(dog_index.CheckContractNumber(c.group, c.pc, c.year, 0, nullptr), c.next)
        << c.group << " " << c.pc << " " << c.year;

  // Cash receipts 12 (subdivision 1) and 4 (subdivision 2) of 2021; VAT invoices 40 of
  // 2020 (subdivision 1), 41 of 2021 (subdivision 2) and 3 of 2022 (subdivision 1).
  struct DocCase {
    bool cash;
    int32_t pc;
    uint16_t year;
    int32_t next;
  };
  const DocCase documents[] = {
      {true, 1, 2021, 13},  {true, 2, 2021, 13}, {true, 5, 2021, 13}, {true, 1, 2020, 1},
      {false, 1, 2020, 41}, {false, 1, 2021, 42}, {false, 2, 2022, 4}, {false, 1, 2023, 1},
  };
  for (const DocCase& c : documents) {
    const int32_t next = c.cash ? dog_index.CheckCashReceiptNumber(0, c.pc, c.year)
                                : dog_index.CheckInvoiceNumber(0, c.pc, c.year);
    EXPECT_EQ(next, c.next) << (c.cash ? "cash " : "invoice ") << c.pc << " " << c.year;
  }
}

TEST_F(DogIndexTest, TypedNumbersClashOnlyWithinTheirKeys) {
  SaveBase();
  CString holder;
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 5, &holder), 5);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 7, &holder), -1);
  EXPECT_EQ(holder, kFirst);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 3, 2020, 7, nullptr), 7);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2021, 7, nullptr), 7);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(12, 1, 2021), -1);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(12, 2, 2021), 12);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(12, 1, 2022), 12);
  EXPECT_EQ(dog_index.CheckInvoiceNumber(41, 2, 2021), -1);
  EXPECT_EQ(dog_index.CheckInvoiceNumber(41, 1, 2021), 41);
}

// A typed number that only a contract file which does not read holds is not issued
// again: while a file does not read, every typed number up to the highest of its series
// is refused, naming that file; one above it is free. Once the file reads, the number
// clashes with its holder as usual.
TEST_F(DogIndexTest, ATypedNumberAFileThatDoesNotReadMayHoldIsRefusedNamingIt) {
  SaveBase();
  _DOG_REC typed = Contract(5, 1, 1, 2020);  // below 7 of the first client's, in one series
  typed.plata_v = {PayDoc(true, 10, 2021, 30, 2020)};
  Save(kSecond, {typed});
  const std::string path = ContractFolder() + kSecond + "_dog.xml";
  const std::string whole = ReadBytes(path);
  WriteBytes(path, whole.substr(0, whole.size() / 2));
  dog_index.ReindexContracts(true);
  ASSERT_EQ(dog_index.unread_files, std::vector<CString>{CString(kSecond) + "_dog.xml"});
  CString holder;
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 5, &holder), kNumberInUnreadFile);
  EXPECT_EQ(holder, CString(kSecond) + "_dog.xml");
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 7, nullptr), -1);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 8, nullptr), 8);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 0, nullptr), 8);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2022, 1, nullptr), 1) << "a series without numbers";
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(10, 1, 2021), kNumberInUnreadFile);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(13, 1, 2021), 13);
  EXPECT_EQ(dog_index.CheckInvoiceNumber(30, 1, 2020), kNumberInUnreadFile);
  const std::string refusal = "Номер не выдан: не прочитан файл договоров " + ShownPath(path.c_str()).str();
  CString said;
  ContractKey request{5, 1, 1, 1, 2020, kFirst};
  EXPECT_EQ(dog_index.IssueContractNumber(request, &said), -1);
  EXPECT_EQ(said, refusal);
  NumberKey receipt{10, 2021, 3, 1, 1, 2020};
  EXPECT_EQ(dog_index.IssueCashReceiptNumber(receipt, &said), -1);
  EXPECT_EQ(said, refusal);
  NumberKey invoice{30, 2020, 3, 1, 1, 2020};
  EXPECT_EQ(dog_index.IssueInvoiceNumber(invoice, &said), -1);
  EXPECT_EQ(said, refusal);
  EXPECT_EQ(dog_index.dog_v.size(), 4u) << "nothing refused enters the index";

  WriteBytes(path, whole);
  dog_index.ReindexContracts(true);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 5, &holder), -1);
  EXPECT_EQ(holder, kSecond);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 6, nullptr), 6);
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(11, 1, 2021), 11);
}

TEST_F(DogIndexTest, IssuedNumbersEnterTheIndexAndTakenOnesAreRefused) {
  SaveBase();
  CString refusal;
  ContractKey request{0, 1, 1, 1, 2020, kSecond};
  EXPECT_EQ(dog_index.IssueContractNumber(request, &refusal), 8);
  EXPECT_EQ(request.nom, 8);
  EXPECT_EQ(dog_index.dog_v.back().inn, kSecond);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 0, nullptr), 9);

  // Proposed free, then taken by another window before this one saves: the check at
  // the moment of saving refuses it and adds nothing.
  const int32_t proposed = dog_index.CheckContractNumber(1, 1, 2020, 0, nullptr);
  ContractKey other{proposed, 2, 1, 1, 2020, kFirst};
  ASSERT_EQ(dog_index.IssueContractNumber(other, &refusal), proposed);
  ContractKey late{proposed, 1, 1, 1, 2020, kSecond};
  const size_t count = dog_index.dog_v.size();
  EXPECT_EQ(dog_index.IssueContractNumber(late, &refusal), -1);
  EXPECT_EQ(refusal,
            "Договор с таким номером уже существует!\n\nИНН: 007701234567\n№ 9 от 2020 "
            "(группа 1) подразделение: 1");
  EXPECT_EQ(dog_index.dog_v.size(), count);

  NumberKey cash{12, 2021, 3, 1, 1, 2020};
  EXPECT_EQ(dog_index.IssueCashReceiptNumber(cash, &refusal), -1);
  EXPECT_EQ(refusal, "Такой номер уже существует! (ПКО № 12 от 2021 года) Договор № 3");
  cash.number = 0;
  EXPECT_EQ(dog_index.IssueCashReceiptNumber(cash, &refusal), 13);
  EXPECT_EQ(dog_index.pko_v.back().number, 13);

  NumberKey invoice{40, 2020, 3, 1, 1, 2020};
  EXPECT_EQ(dog_index.IssueInvoiceNumber(invoice, &refusal), -1);
  EXPECT_EQ(refusal, "Такой номер уже существует! (С.ф.)");
  invoice.number = 0;
  invoice.year = 2022;
  EXPECT_EQ(dog_index.IssueInvoiceNumber(invoice, &refusal), 4);
  EXPECT_EQ(dog_index.sf_v.size(), 4u);
}

TEST_F(DogIndexTest, RemovalsEraseTheFirstMatchOnly) {
  SaveBase();
  EXPECT_FALSE(dog_index.RemoveContractEntry(3, 2, 1, 2020));  // type differs
  ASSERT_TRUE(dog_index.RemoveContractEntry(3, 1, 1, 2020));
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 3, nullptr), 3);
  EXPECT_EQ(dog_index.dog_v.size(), 5u);
  EXPECT_FALSE(dog_index.RemoveCashReceiptNumber(12, 2021, 3, 1, 1, 2021));
  ASSERT_TRUE(dog_index.RemoveCashReceiptNumber(12, 2021, 3, 1, 1, 2020));
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(0, 1, 2021), 5);
  ASSERT_TRUE(dog_index.RemoveInvoiceNumber(41, 2021, 4, 1, 2, 2020));
  EXPECT_EQ(dog_index.pko_v.size(), 1u);  // the cash receipt of that document stays
  EXPECT_EQ(dog_index.sf_v.size(), 2u);
}

TEST_F(DogIndexTest, RebuildAfterAFileWasDeletedFreesItsNumbers) {
  SaveBase();
  dog_index.ReindexContracts(false);  // stands as it is
  EXPECT_EQ(dog_index.dog_v.size(), 6u);
  std::remove((ContractFolder() + kFirst + "_dog.xml").c_str());
  dog_index.ReindexContracts(true);
  EXPECT_EQ(dog_index.dog_v.size(), 2u);
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 7, nullptr), 7);
  EXPECT_FALSE(dog_index.HasContracts(kFirst));
  EXPECT_EQ(dog_index.CheckCashReceiptNumber(0, 1, 2021), 1);
}

// Every number issued under the numbering lock is kept in the counter file beside the
// index: a contract file that lists but does not read, or an index of another program
// that never saw the number, gives no number twice. A counter file that does not read
// issues nothing, and a number that could not be kept is refused once, said.
TEST_F(DogIndexTest, NoNumberIsIssuedTwiceWhateverFileDoesNotRead) {
  SaveBase();
  auto issue = [](int32_t contractYear) {
    ContractNumberLock numbers;
    ContractKey contract{0, 1, 1, 1, static_cast<uint16_t>(contractYear), kSecond};
    NumberKey receipt{0, 2021, 0, 1, 1, 2020}, invoice{0, 2020, 0, 1, 1, 2020};
    return std::vector<int32_t>{RequestContractNumber(contract, numbers, "Иванов"),
                                RequestCashReceiptNumber(receipt, numbers, "Иванов"),
                                RequestInvoiceNumber(invoice, numbers, "Иванов")};
  };
  EXPECT_EQ(issue(2020), (std::vector<int32_t>{8, 13, 41}));
  // The numbers reach the second client's file, which then does not read.
  _DOG_REC held = Contract(8, 1, 1, 2020);
  held.plata_v = {PayDoc(true, 13, 2021, 41, 2020)};
  Save(kSecond, {held});
  const std::string second = ContractFolder() + kSecond + "_dog.xml";
  WriteBytes(second, ReadBytes(second).substr(0, 40));
  EXPECT_EQ(issue(2020), (std::vector<int32_t>{9, 14, 42}));
  dog_index = _DOG_INDEX();  // another program, started now
  dog_index.ReindexContracts(true);
  ASSERT_EQ(dog_index.unread_files, std::vector<CString>{CString(kSecond) + "_dog.xml"});
  EXPECT_EQ(issue(2020), (std::vector<int32_t>{10, 15, 43}));
  EXPECT_EQ(issue(2024), (std::vector<int32_t>{1, 16, 44})) << "another year, another series of contracts";
  const std::string counter = ContractFolder() + "dog_index";
  EXPECT_EQ(ReadBytes(counter), "dog;1;1;2020;10\r\ndog;1;1;2024;1\r\npko;2021;16\r\nsf;2020;44\r\n");
  EXPECT_TRUE(messages.texts.empty());

  WriteBytes(counter, "dog;1;1;2020;x\r\n");
  EXPECT_EQ(issue(2020), (std::vector<int32_t>{-1, -1, -1}));
  EXPECT_EQ(messages.texts, std::vector<std::string>(3, "Файл не прочитан: " + ShownPath(counter.c_str()).str()));
  messages.texts.clear();
  std::remove(counter.c_str());
  std::filesystem::create_directory(counter);  // a counter file that cannot be written
  ContractNumberLock numbers;
  ContractKey contract{0, 1, 1, 1, 2020, kSecond};
  EXPECT_EQ(RequestContractNumber(contract, numbers, "Иванов"), -1);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл не записан: " + ShownPath(counter.c_str()).str()});
  EXPECT_EQ(dog_index.CheckContractNumber(1, 1, 2020, 11, nullptr), 11) << "the number refused is not in the index";
}

}  // namespace
