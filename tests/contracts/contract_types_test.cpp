#include "contracts/data/contract_types.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "common/file_lock.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/file_system.h"
#include "contracts_test_base.h"

namespace {

using ContractTypesTest = ContractsTest;

TEST_F(ContractTypesTest, ReferenceFileLoadsAndSavesBackByteForByte) {
  LoadContractTypes();
  ASSERT_EQ(dogovor_type_v.size(), 4u);
  const ContractType& first = dogovor_type_v[0];
  EXPECT_EQ(first.n, "Расчет платы за НВОС");
  EXPECT_EQ(first.group, 1);
  EXPECT_EQ(first.nra, 12);
  EXPECT_EQ(first.oe, 1);
  EXPECT_EQ(first.s, "Д");
  EXPECT_EQ(first.tmpl_dov_ecp, "dov_ecp.dot");
  EXPECT_EQ(first.tmpl_sf, "sf.dot");
  ASSERT_EQ(first.osn_v.size(), 2u);
  EXPECT_EQ(first.osn_v[1].ni, "Декларация о плате за НВОС");
  ASSERT_EQ(dolgn_v.size(), 3u);
  EXPECT_EQ(dolgn_v[1].nr, "Директора");
  ASSERT_EQ(deistv_v.size(), 2u);
  ASSERT_EQ(g_LegalForms.size(), 2u);
  EXPECT_EQ(g_LegalForms[1].nr, "ИП");

  // A change that changes nothing writes the file back as it was.
  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string before = ReadBytes(path);
  DeleteFileAt(path.c_str());
  WriteBytes(path, before);
  ASSERT_TRUE(PutPaymentBasis(ContractTypeKeyAt(0), 1, first.osn_v[0]));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ContractTypesTest, ShippedReferenceFileIsInTheWritersLayout) {
  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string shipped = ReadBytes(FixturePath("") + "../../data/base/sprav/dogtype.xml");
  WriteBytes(path, shipped);
  LoadContractTypes();
  ASSERT_FALSE(dogovor_type_v.empty());
  EXPECT_FALSE(dolgn_v.empty());
  EXPECT_FALSE(deistv_v.empty());
  EXPECT_EQ(FormSob_ToShort("Публичное акционерное общество \"Завод\""), "ПАО \"Завод\"");
  ASSERT_TRUE(PutContractType(ContractTypeKeyAt(0), dogovor_type_v[0]));
  EXPECT_EQ(ReadBytes(path), shipped);
}

TEST_F(ContractTypesTest, LookupsTakeTheFirstMatch) {
  EXPECT_EQ(FindContractType(3), 2);  // loads the types first
  EXPECT_EQ(FindContractType(99), -1);
  _DOG_REC dog;
  dog.type = 3;
  dog.SetGroupFromType();
  EXPECT_EQ(dog.group, 2);
  dog.type = 99;
  dog.SetGroupFromType();
  EXPECT_EQ(dog.group, -1);
  EXPECT_EQ(FindIdNameItem(2, deistv_v), 1);
  EXPECT_EQ(FindIdNameItem(5, deistv_v), -1);
  EXPECT_THROW(dogovor_type_v.at(4), std::out_of_range);
}

TEST_F(ContractTypesTest, MissingFileLeavesEveryListEmptyAndIsReadAgainLater) {
  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string fixture = ReadBytes(path);
  WriteBytes(path, "<SPRAV><DOGTYPE>");
  LoadContractTypes();
  EXPECT_TRUE(dogovor_type_v.empty());
  EXPECT_TRUE(dolgn_v.empty());
  EXPECT_EQ(FindContractType(1), -1);
  WriteBytes(path, fixture);
  EXPECT_EQ(FindContractType(1), 0);
  EXPECT_TRUE(messages.texts.empty());
}

// A missing file is remembered once its folder has not changed for a while; a file
// written there afterwards, or into a folder made for it, is still found.
TEST_F(ContractTypesTest, MissingFileRememberedIsFoundOnceWritten) {
  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string fixture = ReadBytes(path);
  for (const bool folderToo : {false, true}) {
    SCOPED_TRACE(folderToo ? "folder removed" : "file removed");
    std::filesystem::remove_all(folderToo ? program.file("base/sprav") : path);
    const std::string nearest = program.file(folderToo ? "base" : "base/sprav");
    std::filesystem::last_write_time(nearest, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
    for (int lookup = 0; lookup < 3; ++lookup) EXPECT_EQ(FindContractType(1), -1);
    WriteBytes(path, fixture);
    EXPECT_EQ(FindContractType(1), 0);
    dogovor_type_v.clear();
  }
}

TEST_F(ContractTypesTest, LegalFormsOfTheFileShortenNamesWithoutAnExplicitLoad) {
  EXPECT_EQ(FormSob_ToShort("Общество с ограниченной ответственностью \"Ромашка\""),
            "ООО \"Ромашка\"");
  EXPECT_EQ(FormSob_ToFull("ИП Петров"), "Индивидуальный предприниматель Петров");
}

// A file that cannot be written says so and the lists stay; one that does not read, or
// whose lock another holds, is left as it is.
TEST_F(ContractTypesTest, RefusedChangesLeaveTheFileAndSayWhy) {
  LoadContractTypes();
  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string before = ReadBytes(path);
  ContractType added;
  added.i = 9;
  added.n = "Экспертиза";
  {
    FileLock held;
    ASSERT_TRUE(held.Lock(path.c_str(), "Петрова"));
    EXPECT_FALSE(PutContractType(std::nullopt, added));
  }
  WriteBytes(path, "<SPRAV><DOGTYPE>");
  EXPECT_FALSE(DeleteContractType(ContractTypeKeyAt(0)));
  EXPECT_EQ(ReadBytes(path), "<SPRAV><DOGTYPE>");
  DeleteFileAt(path.c_str());
  ASSERT_TRUE(CreateFolderTree(path.c_str()));  // a folder in the file's place
  EXPECT_FALSE(PutContractType(std::nullopt, added));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Занят: Петрова", "Файл не прочитан: " + ShownPath(path.c_str()).str(),
                                                      "Ошибка сохранения справочника Типов договоров!"}));
  EXPECT_EQ(dogovor_type_v.size(), 4u);
  EXPECT_FALSE(before.empty());
}

// Two workstations change the book in turn, each from the lists it loaded: each change
// is made to the file as the other left it, by the type's number, and a type or basis
// the other deleted is said to be gone.
TEST_F(ContractTypesTest, ChangesFromAStaleCopyKeepTheOtherWorkstationsTypes) {
  LoadContractTypes();  // this workstation's lists, loaded at start-up
  const std::string path = program.file("base/sprav/dogtype.xml");
  {
    OtherProgram other([](int round) {
      if (round > 0) pause();
      ContractType added;
      added.i = 9;
      added.group = 3;
      added.n = "Экспертиза";
      ContractType renamed = dogovor_type_v[1];
      renamed.s = "ПР";
      if (!PutContractType(std::nullopt, added) || !PutContractType(ContractTypeKeyAt(1), renamed) ||
          !DeletePaymentBasis(ContractTypeKeyAt(0), 2) || !DeleteContractType(ContractTypeKey{3, 1}))
        _exit(1);
    });
    ASSERT_TRUE(other.WaitForRounds(1));
  }
  ContractType renamed = dogovor_type_v[1];
  renamed.n = "Проект нормативов";
  ASSERT_TRUE(PutContractType(ContractTypeKeyAt(1), renamed));
  _ID_NAME_ITEM basis;
  basis.i = 3;
  basis.ni = "Аванс";
  ASSERT_TRUE(PutPaymentBasis(ContractTypeKeyAt(0), std::nullopt, basis));
  EXPECT_FALSE(PutPaymentBasis(ContractTypeKeyAt(0), 2, basis));
  dogovor_type_v.clear();
  LoadContractTypes();
  std::vector<int32_t> numbers;
  for (const ContractType& type : dogovor_type_v) numbers.push_back(type.i);
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 9}));
  EXPECT_EQ(dogovor_type_v[1].n, "Проект нормативов");
  EXPECT_EQ(dogovor_type_v[1].s, "ПР");
  ASSERT_EQ(dogovor_type_v[0].osn_v.size(), 2u);
  EXPECT_EQ(dogovor_type_v[0].osn_v[1].ni, "Аванс");
  EXPECT_EQ(dogovor_type_v[3].n, "Экспертиза");
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Основание удалено на другом рабочем месте."});
}

// A type or basis deleted from the lists as read goes only as it was read: one the other
// workstation changed meanwhile stays, and that is said. Where a number repeats, the type
// is the one as read: one the other deleted is not another found at its occurrence.
TEST_F(ContractTypesTest, ADeleteFromAStaleCopyKeepsWhatTheOtherChanged) {
  LoadContractTypes();
  {
    OtherProgram other([](int round) {
      if (round > 0) pause();
      ContractType renamed = dogovor_type_v[1];
      renamed.n = "Переименован там";
      _ID_NAME_ITEM basis = dogovor_type_v[0].osn_v[1];
      basis.ni = "Изменено там";
      if (!PutContractType(ContractTypeKeyAt(1), renamed) || !PutPaymentBasis(ContractTypeKeyAt(0), 2, basis) ||
          !DeleteContractType(ContractTypeKey{3, 0}))
        _exit(1);
    });
    ASSERT_TRUE(other.WaitForRounds(1));
  }
  // Each delete is made from the lists as they were read before the other's changes.
  const std::vector<ContractType> asRead = dogovor_type_v;
  EXPECT_FALSE(DeleteContractType(ContractTypeKeyAt(1)));
  dogovor_type_v = asRead;
  EXPECT_FALSE(DeletePaymentBasis(ContractTypeKeyAt(0), 2));
  dogovor_type_v = asRead;
  EXPECT_TRUE(DeleteContractType(ContractTypeKey{3, 0}));
  dogovor_type_v.clear();
  LoadContractTypes();
  std::vector<std::string> names;
  for (const ContractType& type : dogovor_type_v) names.push_back(type.n.str());
  EXPECT_EQ(names, (std::vector<std::string>{"Расчет платы за НВОС", "Переименован там", "Консультация (повтор)"}));
  ASSERT_EQ(dogovor_type_v[0].osn_v.size(), 2u);
  EXPECT_EQ(dogovor_type_v[0].osn_v[1].ni, "Изменено там");
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Тип договора изменен на другом рабочем месте и не удален.",
                                                      "Основание изменено на другом рабочем месте и не удалено."}));
}

TEST_F(ContractTypesTest, DocumentStagesWithoutTheirTableAreNeverFound) {
  WriteBytes(program.file("base/sprav/dog_etap.xml"),
             "<SPRAV><TAB NAME=\"DOGETAP\"><E I=\"1\" N=\"Договор\"/></TAB></SPRAV>");
  EXPECT_EQ(FindDocStage(1), -1);
  doc_etap_v.clear();
  dog_etap_v.clear();
  WriteBytes(program.file("base/sprav/dog_etap.xml"),
             "<SPRAV><TAB NAME=\"DOCETAP\"><E I=\"4\" N=\"Претензия\"/><E I=\"7\" N=\"Иск\"/></TAB></SPRAV>");
  EXPECT_EQ(FindDocStage(7), 1);
}

}  // namespace
