// What every contract document shares: the tags filled through the word processor's
// find, the template names taken only inside the template folder, a call that fails in
// the middle of filling.

#include "contract_documents_test.h"

namespace {

using contract_documents_test::ContractDocumentsTest;

class TemplateFrameTest : public ContractDocumentsTest {};

TEST_F(TemplateFrameTest, TagsTakeTheirValuesAtEveryOccurrence) {
  UseTemplate(VORUN_OFFICE_TEMPLATES, "agreement_tags", "dog_rs_ds");
  _DOG_REC dog = Contract();
  dog.org_name = "ООО \"Волга\"";
  dog.org_ruk_dol = "Директора";
  dog.phone.Empty();
  dog.org_ruk_osn = "Устава (###ОРГ_РУК_О###)";
  ShownForm form(ShownOne([&] { dog.PrintAddAgreement(); }));
  EXPECT_EQ(form.BodyText(),
            "Заказчик: ООО \"Волга\"; снова ООО \"Волга\"\n"
            "И в третий раз: ООО \"Волга\".\n"
            "Должность: Директора\n"
            "Телефон: []\n"
            "Основание: Устава (###ОРГ_РУК_О###) и Устава (###ОРГ_РУК_О###)\n"
            "Без меток.\n"
            "\n");
  EXPECT_EQ(form.Cell(1, 0, 1, 2), "5260000001");
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_FALSE(dog.word.session);
}

TEST_F(TemplateFrameTest, TemplateNamesOnlyInsideTheTemplateFolder) {
  // A template beside the template folder that a name with a folder would reach.
  WriteBytes(program.file("base/x.dot"), ReadBytes(program.file("base/tmpl/dov.dot")));
  WriteBytes(program.file("base/dov.dot"), ReadBytes(program.file("base/tmpl/dov.dot")));
  _DOG_REC dog = Contract();
  dog.type = 3;
  dog.plata_v.push_back(PayDoc(0, 1, 100));
  const struct {
    std::function<void()> print;
    const char* message;
  } cases[] = {
      {[&] { dog.PrintContract(); }, "Файл шаблона отсутствует!"},  // "..\x.dot"
      {[&] { dog.PrintPowerOfAttorney(); }, "Файл шаблона отсутствует!"},  // "../dov.dot"
      {[&] { dog.PrintCashReceiptOrder(0); }, "Файл шаблона отсутствует!"},  // not in the folder
      {[&] { dog.PrintActWithProtocol(0); }, "Для выбранного типа договора не указано имя файла-шаблона"},
      {[&] { dog.PrintPowerOfAttorneyEcp(); }, "Для выбранного типа договора не указано имя файла-шаблона 1"},
  };
  for (const auto& c : cases) {
    messages.texts.clear();
    Shown(c.print, 0);
    EXPECT_EQ(messages.texts.back(), c.message);
  }
}

TEST_F(TemplateFrameTest, FailedCallKeepsWhatWasWrittenAndShowsTheDocument) {
  // The invoice's template of type 3 is the power of attorney's, which has no tables.
  _DOG_REC dog = Contract();
  dog.type = 3;
  dog.plata_v.push_back(PayDoc(1, 3, 100));
  ShownForm form(ShownOne([&] { dog.PrintInvoice(0); }));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("Печать прервана: ошибка MS Word.", 0), 0u) << messages.texts[0];
  EXPECT_NE(form.BodyText().find("###ОРГ_Н_П###"), std::string::npos);
  EXPECT_FALSE(dog.word.session);
}

TEST_F(TemplateFrameTest, CopiedContractTakesNoConnection) {
  _DOG_REC dog = Contract();
  dog.word.session = std::make_shared<WordSession>();
  const _DOG_REC copy = dog;
  EXPECT_FALSE(copy.word.session);
  _DOG_REC assigned;
  assigned = dog;
  EXPECT_FALSE(assigned.word.session);
  EXPECT_TRUE(dog.word.session);
}

}  // namespace
