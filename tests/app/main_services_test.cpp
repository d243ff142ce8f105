// The main window's services for other windows: document numbers from the index, the
// re-indexes and the register record taking the names a save filled in.

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "contracts/data/dog_index.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

namespace {

// Runs the main window's number checks, re-indexes and save against a data tree made for each
// test, then compares the returned values, the global index and register, the files and the
// messages. The number checks share dog_index and a lock object handed in by the caller. Because
// dog_index is global and outlives the fixture, the destructor replaces it with an empty one, so
// seeded numbers do not reach the next test.
class MainServices : public ::testing::Test {
 protected:
  ~MainServices() override { dog_index = _DOG_INDEX(); }
  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(MainServices, NumbersAreGivenOutOrRefusedAgainstTheIndex) {
  RunMainWindow(driver, [&](CVorunDlg& main) {
    dog_index.dog_v = {ContractKey{5, 3, 1, 2, 2024, "005200000001"}};
    dog_index.sf_v = {NumberKey{7, 2024, 5, 3, 2, 2024}};
    dog_index.pko_v = {NumberKey{4, 2024, 5, 3, 1, 2024}};
    struct Case {
      ContractKey request;
      int32_t expected;
    };
    // The order matters, because every number given out joins the index that the next case sees. A
    // request with number 0 asks for the next free number, any other asks for that very number.
    // The last case clashes with the seeded contract 5 of subdivision 2 although its INN differs.
    const Case contracts[] = {
        {{0, 3, 1, 0, 2024, "005200000009"}, 1},  // the first of group, subdivision and year
        {{0, 3, 1, 0, 2024, "005200000009"}, 2},  // the next one
        {{5, 3, 1, 0, 2024, "005200000009"}, 5},  // 5 exists in another subdivision
        {{5, 3, 1, 2, 2024, "005200000009"}, -1},
    };
    for (const Case& c : contracts) {
      ContractKey request = c.request;
      // Declared inside the loop, so the lock object of one case is destroyed before the next case
      // begins.
      ContractNumberLock numbers;
      EXPECT_EQ(main.CheckContractNumber(request, numbers), c.expected);
      // A number given out stays locked until its caller has saved; a refusal frees the lock.
      EXPECT_EQ(FileExists((_dog_patch + "dog_index_lock").GetString()), c.expected > 0);
    }
    EXPECT_EQ(dog_index.dog_v.size(), 4u);  // the three given out are in the index
    ContractNumberLock numbers;
    NumberKey invoice{0, 2024, 9, 3, 1, 2024};
    // Contracts of subdivision 1's neighbour start again from 1, but invoices count on across
    // subdivisions: 7 is the highest of 2024, so 8 is given and written back into the key.
    EXPECT_EQ(main.CheckInvoiceNumber(invoice, numbers), 8);  // above 7 of another subdivision
    EXPECT_EQ(invoice.number, 8);
    NumberKey taken{7, 2024, 9, 3, 2, 2024};
    EXPECT_EQ(main.CheckInvoiceNumber(taken, numbers), -1);
    NumberKey receipt{4, 2024, 5, 3, 1, 2024};
    EXPECT_EQ(main.CheckReceiptNumber(receipt, numbers), -1);
    // The seeded 7 and the new 8 make two; the refused invoice and receipt add nothing.
    EXPECT_EQ(dog_index.sf_v.size(), 2u);
    EXPECT_EQ(dog_index.pko_v.size(), 1u);
  });
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{
                "Договор с таким номером уже существует!\n\nИНН: 005200000001\n№ 5 от 2024 (группа 1) подразделение: 2",
                "Такой номер уже существует! (С.ф.)",
                "Такой номер уже существует! (ПКО № 4 от 2024 года) Договор № 5"}));
}

TEST_F(MainServices, ReindexesLogAndReport) {
  tree.WriteSite("005200000001", 1, "Заря");
  CreateFolderTree(_base_patch + "log\\");
  RunMainWindow(driver, [&](CVorunDlg& main) {
    // Emptied first, so that the one record found afterwards must come from the site file on disk.
    g_EnterpriseRegister.clear();
    main._predprBase_REINDEX();
    EXPECT_EQ(g_EnterpriseRegister.size(), 1u);
    main._dogovorBase_REINDEX();
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Переиндексация завершена.", "Переиндексация завершена."}));
  std::string log;
  // The log's full name is not fixed here, so the text of all matching files is joined before the
  // search.
  for (const FindEntry& entry : FindFiles(_base_patch + "log\\rvk_*.dat"))
    log += ReadBytes(tree.folder() + "base/Data/log/" + entry.name.GetString());
  EXPECT_NE(log.find("Запущена переиндексация предприятий: CVorunDlg::_predprBase_REINDEX()"), std::string::npos);
  EXPECT_NE(log.find("Запущена переиндексация договоров: CVorunDlg::_dogovorBase_REINDEX()"), std::string::npos);
}

TEST_F(MainServices, ASaveThatFillsTheNameSavesAndUpdatesTheRegister) {
  tree.WriteSite("005200000001", 1, "");
  RunMainWindow(driver, [&](CVorunDlg& main) {
    ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
    ASSERT_TRUE(g_CurEnterpriseFile.ReadEnterpriseXml(_base_patch + "005200000001_0001.xml", false));
    // Only YN is set while N is still empty; the save is expected to fill N from it.
    g_CurEnterpriseFile.OBJ.YN = "АО \"Луч\"";
    g_bDataChanged = 0;
    EXPECT_TRUE(main._SaveData());
    // The register record takes the new name without a re-index.
    EXPECT_EQ(g_EnterpriseRegister[0].N, "АО \"Луч\"");
    EXPECT_EQ(g_bHeaderChanged, 0);
    // A separate object reads the file again, which shows that the name reached the disk and not
    // just the open enterprise.
    EnterpriseFile saved;
    ASSERT_TRUE(saved.ReadEnterpriseXml(_base_patch + "005200000001_0001.xml", false));
    EXPECT_EQ(saved.OBJ.N, "АО \"Луч\"");
  });
}

}  // namespace
