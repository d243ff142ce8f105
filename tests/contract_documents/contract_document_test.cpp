// The contract document: its cells and tags, and the contract's own document file.

#include "contract_documents_test.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"

namespace {

using contract_documents_test::ContractDocumentsTest;

// Adds nothing to the shared fixture. It only gives these tests a suite name, and each test starts
// in its own program folder with the contract types and templates freshly laid.
class ContractDocumentTest : public ContractDocumentsTest {};

TEST_F(ContractDocumentTest, CellsAndTags) {
  _DOG_REC dog = Contract();
  // With no account number the contract prints a line of underscores in row 2 of table 9, which
  // the cell table below expects.
  dog.org_rsh.Empty();
  // The total in table 7 is 1000 + 500 + 250.5 = 1750.50. Row 2 shows the 500 alone, row 5 begins
  // with the 250, and row 3 belongs to a stage left at 0.
  dog.s1 = 1000;
  dog.s1a = 500;
  dog.s2r = 250.5;
  const std::string path = ShownOne([&] { dog.PrintContract(); });
  // Named after what it is, never after its template.
  EXPECT_EQ(FileName(path), "Договор 5260000001 № 15-ПДВ2 от 05.03.2020");
  ShownForm form(path);
  // The number is nom 15, a hyphen, the suffix of type 1 and then ps "2".
  EXPECT_EQ(form.Cell(1, 0, 1, 2), "15-ПДВ2");
  EXPECT_EQ(form.Cell(2, 0, 1, 2), "\"05\" марта 2020 г.");
  EXPECT_EQ(form.Cell(3, 0, 1, 2), dog.org_name.GetString());
  EXPECT_EQ(form.Cell(4, 0, 1, 2), "Генерального директора");
  EXPECT_EQ(form.Cell(4, 0, 1, 4), "Иванова Ивана Ивановича");
  EXPECT_EQ(form.Cell(5, 0, 1, 2), "Устава");
  const struct {
    int table, row, column;
    CString text;
  } cells[] = {
      {8, 1, 2, dog.org_name},  {8, 2, 2, dog.org_ur_adr}, {8, 3, 2, dog.org_fact_adr},
      {8, 4, 2, dog.phone},     {9, 1, 2, "5260000001"},   {9, 1, 4, dog.kpp},
      {9, 2, 2, "_________________________"},                {9, 2, 4, dog.org_bank},
      {9, 3, 2, dog.org_bik},   {9, 3, 4, dog.org_ksh},    {10, 2, 5, dog.org_ruk_name_ip},
      {10, 3, 1, "\"    \"                 20__ г."},        {10, 3, 4, "\"    \"                 20__ г."},
  };
  for (const auto& c : cells)
    EXPECT_EQ(form.Cell(c.table, 0, c.row, c.column), c.text.GetString()) << c.table << " " << c.row << " " << c.column;
  // s1 counts only in the total; a stage of 0 still has its money text.
  const std::string total = "1750" + std::string(1, UserDecimalSeparator()) + "50 рублей (одна тысяча семьсот пятьдесят рублей 50 копеек)";
  EXPECT_NE(form.Cell(7, 0, 1, 2).find(total), std::string::npos) << form.Cell(7, 0, 1, 2);
  EXPECT_EQ(form.Cell(7, 0, 2, 2), std::string("500") + UserDecimalSeparator() + "00 рублей (пятьсот рублей 00 копеек)");
  EXPECT_EQ(form.Cell(7, 0, 3, 2), std::string("0") + UserDecimalSeparator() + "00 рублей (ноль рублей 00 копеек)");
  // Position 0 means that the cell starts with 250. The words after it are left unchecked.
  EXPECT_EQ(form.Cell(7, 0, 5, 2).find("250"), 0u);
  EXPECT_EQ(form.Cell(6, 0, 1, 1).find("###"), std::string::npos) << form.Cell(6, 0, 1, 1);
  const std::string body = form.BodyText();
  EXPECT_NE(body.find("заключили договор № 15-ПДВ2 от \"05\" марта 2020 г. о"), std::string::npos) << body;
  EXPECT_NE(body.find("Заказчика: Иванов Иван Иванович"), std::string::npos) << body;
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(FindFiles(_dog_patch + "*.doc").empty());
}

TEST_F(ContractDocumentTest, OwnFileSavedUnderItsNameAndOpenedAfterwards) {
  WinTestDriver driver;
  _DOG_REC dog = Contract();
  // With usl at 1 the print leaves a file in the contract folder, while the test above, which does
  // not set it, finds no .doc there.
  dog.usl = 1;
  dog.nom = 4;
  dog.type = 2;
  dog.data = CTime(2019, 6, 1, 0, 0, 0);
  // The name is built from the year of data, nom and type, so 2019, 4 and 2 give 2019_4_2, and a
  // pc other than 0 is appended. A plain dfn replaces the built name, but one with a path is
  // dropped and pc 3 gives 2019_4_2_3.doc.
  const struct {
    int32_t pc;
    const char* dfn;
    const char* name;
  } cases[] = {
      {0, "", "2019_4_2.doc"},
      {5, "", "2019_4_2_5.doc"},
      {0, "2019_4_2_7.doc", "2019_4_2_7.doc"},  // the name it was given
      {3, "..\\..\\run.exe", "2019_4_2_3.doc"},  // a name from outside stays out
  };
  // A real run.exe lies in the program folder, so the last case does not pass merely because the
  // file is absent.
  WriteBytes(program.file("run.exe"), "#!/bin/sh\n");
  for (const auto& c : cases) {
    dog.pc = c.pc;
    dog.dfn = c.dfn;
    const CString own = _dog_patch + c.name;
    Shown([&] { dog.PrintContract(); });
    EXPECT_TRUE(FileExists(own)) << c.name;
    // Printed again, the file opens as it is, even without the template.
    DeleteFileAt(program.file("base/tmpl/dog.dot").c_str());
    Shown([&] { dog.PrintContract(); }, 0);
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(driver.shellOpened.empty()) << c.name;
    EXPECT_EQ(driver.shellOpened.back(), own);
    // The next case prints from this template again, so it has to be back in place first.
    UseTemplate(VORUN_FORM_TEMPLATES, "dog", "dog");
  }
  EXPECT_EQ(driver.shellOpened.size(), 4u);
  EXPECT_TRUE(messages.texts.empty());
}

// The own file a print killed before the office saved left empty is printed anew and
// saved, not opened as the document.
TEST_F(ContractDocumentTest, AnEmptyOwnFileLeftByAPrintIsPrintedAnew) {
  WinTestDriver driver;
  _DOG_REC dog = Contract();
  dog.usl = 1;
  const CString own = _dog_patch + dog.DocFileName();
  WriteBytes(NativePath(own), "");
  Shown([&] { dog.PrintContract(); });
  EXPECT_TRUE(driver.shellOpened.empty());
  EXPECT_FALSE(ReadBytes(NativePath(own)).empty());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ContractDocumentTest, RefusedWithoutTypeOrTemplateName) {
  _DOG_REC dog = Contract();
  dog.type = 9;
  Shown([&] { dog.PrintContract(); }, 0);
  // Index 1 is type 2, the second entry of the XML. Keep this after the first print: SetUp only
  // writes the XML and does not fill the list itself. The second message also shows that the next
  // print uses the list in memory.
  dogovor_type_v[1].tmpl_dog.Empty();
  dog.type = 2;
  Shown([&] { dog.PrintContract(); }, 0);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Ошибка позиционирования в векторе!",
                                                      "Для выбранного типа договора не указано имя файла-шаблона"}));
}

}  // namespace
