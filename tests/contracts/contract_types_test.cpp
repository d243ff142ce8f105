#include "contracts/data/contract_types.h"

#include <chrono>
#include <filesystem>

#include "contracts/data/dog_list.h"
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

  const std::string path = program.file("base/sprav/dogtype.xml");
  const std::string before = ReadBytes(path);
  WriteBytes(path, "");
  SaveContractTypes();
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
  SaveContractTypes();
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

TEST_F(ContractTypesTest, FailedSaveIsShownAndTheListsStay) {
  LoadContractTypes();
  _sprav_patch = (program.path() + "missing/folder/").c_str();
  SaveContractTypes();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Ошибка сохранения справочника Типов договоров!");
  EXPECT_EQ(dogovor_type_v.size(), 4u);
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
