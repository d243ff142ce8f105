// The additional agreement and the two powers of attorney.

#include <functional>

#include "contract_documents_test.h"
#include "refbooks/podr_info.h"

namespace {

using contract_documents_test::ContractDocumentsTest;

// Adds nothing to the shared fixture; the separate name only groups these tests into a suite of
// their own.
class AgreementAttorneyTest : public ContractDocumentsTest {};

TEST_F(AgreementAttorneyTest, AgreementOfEveryTypeFromOneTemplateWithTheShortName) {
  _DOG_REC dog = Contract();
  // Both types print from the same record, one after the other, and differ here only in the
  // contract number: "15-ПДВ2" for type 1, "15-2" for type 2.
  for (int32_t type : {1, 2}) {
    dog.type = type;
    const std::string path = ShownOne([&] { dog.PrintAddAgreement(); });
    EXPECT_EQ(FileName(path), std::string("Дополнительное соглашение к договору 5260000001 № ") +
                                  (type == 1 ? "15-ПДВ2" : "15-2") + " от 05.03.2020");
    ShownForm form(path);
    const std::string body = form.BodyText();
    EXPECT_NE(body.find(type == 1 ? "к договору № 15-ПДВ2 от \"05\" марта 2020 г." : "к договору № 15-2 от \"05\" марта 2020 г."),
              std::string::npos)
        << body;
    // The agreement bears the day it is printed, while the contract it refers to keeps its own
    // date, 05.03.2020.
    EXPECT_NE(body.find(FormatDateInWords(CTime::GetCurrentTime()).GetString()), std::string::npos) << body;
    EXPECT_NE(body.find("ООО \"Волга\", в лице Генерального директора Иванова Ивана Ивановича, действующего на "
                        "основании Устава,"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("ИНН 5260000001 КПП 526001001"), std::string::npos) << body;
    EXPECT_NE(body.find("Банк Волго-Вятский банк БИК 042202003"), std::string::npos) << body;
    EXPECT_EQ(body.find("###"), std::string::npos) << body;
  }
  // A type outside the list must show no form at all, only the message.
  dog.type = 9;
  Shown([&] { dog.PrintAddAgreement(); }, 0);
  // The messages are not cleared after the loop, so comparing the whole list also proves that the
  // two good prints raised none.
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Ошибка позиционирования в списке типов договоров!"});
}

// Every document that names the client's representative, in its head tables (act,
// protocol, act with protocol, contract) or its paragraphs (the agreement, the powers of
// attorney), prints no "в лице" without a name and no "действующего на основании" without
// the name or the basis, and a name without a position alone; read back as printed.
TEST_F(AgreementAttorneyTest, EveryDocumentLeavesOutAnEmptyRepresentative) {
  // One record is filled far enough for all the documents below, so between rounds only the three
  // representative fields change.
  _DOG_REC dog = Contract();
  dog.org_name = "ООО \"Волга\"";
  dog.d = dog.ed = 1;
  dog.edn = "12";
  dog.edd = CTime(2021, 2, 1, 0, 0, 0);
  dog.plata_v = {PayDoc(1, 1, 100)};
  // The lambdas capture the record by reference, so each print sees the fields set later in the
  // loop; captured by value, they would go on printing the record as it was here.
  const struct {
    const char* what;
    std::function<void()> print;
  } documents[] = {
      {"акт", [&] { dog.PrintAct(0); }},
      {"протокол", [&] { dog.PrintProtocol(0); }},
      {"акт с протоколом", [&] { dog.PrintActWithProtocol(0); }},
      {"договор", [&] { dog.PrintContract(); }},
      {"доверенность", [&] { dog.PrintPowerOfAttorney(); }},
      {"доверенность ЭЦП", [&] { dog.PrintPowerOfAttorneyEcp(); }},
      {"соглашение", [&] { dog.PrintAddAgreement(); }},
  };
  const struct {
    const char *position, *name, *basis, *opening;  // the agreement's
  } cases[] = {
      {"", "", "", "ООО \"Волга\" и ООО"},
      {"Генерального директора", "", "Устава", "ООО \"Волга\" и ООО"},
      {"Генерального директора", "Иванова Ивана Ивановича", "",
       "ООО \"Волга\", в лице Генерального директора Иванова Ивана Ивановича, и ООО"},
      {"", "Иванова Ивана Ивановича", "Устава",
       "ООО \"Волга\", в лице Иванова Ивана Ивановича, действующего на основании Устава, и ООО"},
  };
  // This global outlives the test, so its former value is put back at the end. The checks in the
  // loop are EXPECT ones, which do not leave the function before that.
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_name = "ООО Эколог";
  for (const auto& c : cases) {
    dog.org_ruk_dol = c.position;
    dog.org_ruk_name_rp = c.name;
    dog.org_ruk_osn = c.basis;
    // The name decides both clauses. A position and a basis without a name print neither, as in
    // the second case; a name without a basis prints "в лице" alone, as in the third.
    const bool named = *c.name != 0, based = named && *c.basis != 0;
    for (const auto& d : documents) {
      ShownForm form(ShownOne(d.print));
      // The lines run on as one text, blanks between columns as one.
      std::string printed;
      // A phrase may be broken across lines or padded in a table cell, so every run of blanks and
      // line breaks shrinks to one space and leading ones are dropped: "в", a line break and
      // "лице" read as "в лице".
      for (const char ch : form.PrintedText())
        if (ch != ' ' && ch != '\n') printed += ch;
        else if (!printed.empty() && printed.back() != ' ') printed += ' ';
      const std::string label = std::string(d.what) + " [" + c.position + "|" + c.name + "|" + c.basis + "]\n";
      // Comparing two booleans checks both directions at once: the clause is there when a name is
      // given and absent when it is not.
      EXPECT_EQ(printed.find("в лице") != std::string::npos, named) << label << printed;
      EXPECT_EQ(printed.find("действующего на основании") != std::string::npos, based) << label << printed;
      if (named) {
        EXPECT_NE(printed.find(c.name), std::string::npos) << label << printed;
      }
      // A space before a comma would be the trace of a clause left out without its punctuation.
      EXPECT_EQ(printed.find(" ,"), std::string::npos) << label << printed;
      // The address tells which entry is being printed, so the agreement must stay last in the
      // table and the loop must take entries by reference. Only its opening sentence is compared
      // in full.
      if (&d == &documents[std::size(documents) - 1]) {
        EXPECT_NE(printed.find(c.opening), std::string::npos) << printed;
      }
    }
  }
  _PODRINFO = saved;
}

// A power of attorney names its attorney, the office, and the ordinary one without a date
// entered leaves a line to write it when it is signed: one without a date is void.
TEST_F(AgreementAttorneyTest, PowersOfAttorneyNameTheAttorneyAndHoldADate) {
  _DOG_REC dog = Contract();
  dog.d = dog.ed = 1;
  const PodrInfo saved = _PODRINFO;
  _PODRINFO.ubp_name = "ООО Эколог";
  const std::string path = ShownOne([&] { dog.PrintPowerOfAttorney(); });
  // With no number or date entered, the file name ends after the client's INN, without an empty
  // "№" or "от".
  EXPECT_EQ(FileName(path), "Доверенность 5260000001");
  const std::string ordinary = ShownForm(path).BodyText();
  EXPECT_NE(ordinary.find("ДОВЕРЕННОСТЬ\n____________\n"), std::string::npos) << ordinary;
  EXPECT_NE(ordinary.find("доверяет ООО Эколог (Исполнителю) представлять"), std::string::npos) << ordinary;
  // The same office name serves both documents, but the word in brackets follows the verb:
  // "Исполнителю" after "доверяет", "Исполнителя" after "уполномочивает".
  const std::string ecp = ShownForm(ShownOne([&] { dog.PrintPowerOfAttorneyEcp(); })).BodyText();
  EXPECT_NE(ecp.find("уполномочивает ООО Эколог (Исполнителя) подписывать"), std::string::npos) << ecp;
  _PODRINFO = saved;
}

// The ordinary power of attorney is the contract's representative's, in the genitive
// after "в лице" and in the nominative under the signature, with its number and date
// printed and in its name.
TEST_F(AgreementAttorneyTest, PowerOfAttorneyOfTheContractsRepresentativeWithItsNumberAndDate) {
  _DOG_REC dog = Contract();
  dog.org_name = "ООО \"Волга\"";
  dog.d = 1;
  dog.dn = "77";
  dog.dd = CTime(2020, 4, 6, 0, 0, 0);
  const std::string path = ShownOne([&] { dog.PrintPowerOfAttorney(); });
  EXPECT_EQ(FileName(path), "Доверенность 5260000001 № 77 от 06.04.2020");
  ShownForm form(path);
  const std::string body = form.BodyText();
  EXPECT_NE(body.find("ДОВЕРЕННОСТЬ № 77\n\"06\" апреля 2020 г.\n"), std::string::npos) << body;
  // The short "ООО" of the record is spelled out where the client is introduced, and stays short
  // further down in the text.
  EXPECT_NE(body.find("Общество с ограниченной ответственностью \"Волга\" (ИНН 5260000001) в лице Генерального "
                      "директора Иванова Ивана Ивановича, действующего на основании Устава,"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("представлять интересы ООО \"Волга\" в"), std::string::npos) << body;
  EXPECT_NE(body.find("Руководитель ____________________ Иванов Иван Иванович"), std::string::npos) << body;
  // This document prints the INN alone, so unlike the electronic signature one it does not
  // complain of a missing ОГРН.
  EXPECT_TRUE(messages.texts.empty());
}

// The contract names the one who signs it for the client, or leaves the clause out.
TEST_F(AgreementAttorneyTest, TheContractNamesItsSignerOrLeavesTheClauseOut) {
  _DOG_REC dog = Contract();
  for (const char* signer : {"Иванов Иван Иванович", ""}) {
    // Only the nominative name changes; the fields behind the "в лице" clause stay filled, so the
    // signer's line must depend on this field alone.
    dog.org_ruk_name_ip = signer;
    const std::string body = ShownForm(ShownOne([&] { dog.PrintContract(); })).BodyText();
    EXPECT_EQ(body.find("Договор подписан от имени Заказчика:") != std::string::npos, *signer != 0) << body;
    if (*signer) {
      EXPECT_NE(body.find(std::string("Договор подписан от имени Заказчика: ") + signer), std::string::npos) << body;
    }
    EXPECT_EQ(body.find("###"), std::string::npos) << body;
  }
}

TEST_F(AgreementAttorneyTest, ElectronicSignatureWithAndWithoutThePayerFile) {
  _DOG_REC dog = Contract();
  dog.org_name = "ООО \"Волга\"";
  dog.ed = 1;
  dog.edn = "12";
  dog.edd = CTime(2021, 2, 1, 0, 0, 0);
  {
    const std::string path = ShownOne([&] { dog.PrintPowerOfAttorneyEcp(); });
    EXPECT_EQ(FileName(path), "Доверенность ЭЦП 5260000001 № 12 от 01.02.2021");
    ShownForm form(path);
    const std::string body = form.BodyText();
    EXPECT_NE(body.find("ДОВЕРЕННОСТЬ № 12\n\"01\" февраля 2021 г.\n"), std::string::npos) << body;
    // Without a payer file the ОГРН stays blank before the bracket. The form is still shown, and
    // the message checked below tells the user what to fill in.
    EXPECT_NE(body.find("Общество с ограниченной ответственностью \"Волга\" (ИНН 5260000001, КПП 526001001, ОГРН )"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("отчетность ООО \"Волга\"."), std::string::npos) << body;
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Не указан ОГРН предприятия!\n\nЗаполните поле ОГРН в "
                                                       "сведениях предприятия."});
  }
  // The file is named by the INN padded with zeros to twelve digits, 5260000001 becoming
  // 005260000001. Its КПП differs from the contract's 526001001, so the printed value reveals
  // where it came from.
  WriteBytes(program.file("base/FactPl/005260000001_fpl.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
             "<FP INN=\"005260000001\" KPP=\"526099001\" OGRN=\"1025200000001\"/>\n");
  // Cleared so that the final check sees only the messages of the second print.
  messages.texts.clear();
  // An empty КПП makes the print take the one from the payer file.
  dog.kpp.Empty();
  dog.edd = CTime();
  ShownForm form(ShownOne([&] { dog.PrintPowerOfAttorneyEcp(); }));
  const std::string body = form.BodyText();
  EXPECT_NE(body.find("ДОВЕРЕННОСТЬ № 12\n____________\n"), std::string::npos) << body;
  EXPECT_NE(body.find("(ИНН 5260000001, КПП 526099001, ОГРН 1025200000001)"), std::string::npos) << body;
  // The print also stores the КПП it found in the record itself, so the caller's copy is changed
  // afterwards.
  EXPECT_EQ(dog.kpp, "526099001");
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
