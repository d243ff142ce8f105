#pragma once
// A program folder of its own for each test: contract types that name the laid
// templates, copied into its template folder; the shown documents are recorded and
// read back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/legal_forms.h"
#include "common/number_format.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"
#include "office/word_session.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ctime.h"
#include "platform/text/cp1251.h"
#include "print_forms/shown_form.h"
#include "test_support.h"

namespace contract_documents_test {

// Type 1 names every template and has a suffix, type 2 the contract and invoice
// templates without one, type 3 names templates that are empty, outside the folder or
// missing.
inline const char* const kTypes =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><DOGTYPE>"
    "<TAB i=\"1\" group=\"1\" n=\"Проект ПДВ\" s=\"ПДВ\" tmpl_dov=\"dov.dot\" tmpl_dov_ecp=\"dov_ecp.dot\" "
    "tmpl_dog=\"dog.dot\" tmpl_ch=\"sch.dot\" tmpl_act=\"act.dot\" tmpl_prot=\"prot.dot\" "
    "tmpl_act_prot=\"act_prot.dot\" tmpl_pko=\"pko.dot\" tmpl_sf=\"sf.dot\"/>"
    "<TAB i=\"2\" group=\"1\" n=\"Консультация\" tmpl_dog=\"dog.dot\" tmpl_ch=\"sch.dot\" tmpl_prot=\"prot.dot\"/>"
    "<TAB i=\"3\" group=\"2\" n=\"Шаблоны не те\" tmpl_dog=\"..\\x.dot\" tmpl_ch=\"dov.dot\" tmpl_pko=\"нет.dot\" "
    "tmpl_dov=\"../dov.dot\"/>"
    "</DOGTYPE><FORMSOB>"
    "<E i=\"1\" ni=\"Общество с ограниченной ответственностью\" nr=\"ООО\"/>"
    "</FORMSOB></SPRAV>";

inline const char* const kTemplates[] = {"dog", "dog_rs_ds", "dov", "dov_ecp", "sch", "pko", "act_prot",
                                         "sf",  "act",       "prot"};

class ContractDocumentsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    WriteBytes(program.file("base/sprav/dogtype.xml"), kTypes);
    for (const char* name : kTemplates) UseTemplate(VORUN_FORM_TEMPLATES, name, name);
    CreateFolderTree(_dog_patch);
  }
  void TearDown() override {
    dogovor_type_v.clear();
    dolgn_v.clear();
    deistv_v.clear();
    g_LegalForms.clear();
  }

  // The template folder's file name.dot, copied from the folder's file source.dot.
  void UseTemplate(const std::string& folder, const std::string& source, const std::string& name) {
    WriteBytes(program.file("base/tmpl/" + name + ".dot"), ReadBytes(folder + source + ".dot"));
  }

  // A contract of type 1 with every field of the documents set.
  static _DOG_REC Contract() {
    _DOG_REC dog;
    dog.nom = 15;
    dog.type = 1;
    dog.ps = "2";
    dog.data = CTime(2020, 3, 5, 0, 0, 0);
    dog.inn = "005260000001";
    dog.kpp = "526001001";
    dog.phone = "(831) 123-45-67";
    dog.org_name = "Общество с ограниченной ответственностью \"Волга\"";
    dog.org_ruk_dol = "Генерального директора";
    dog.org_ruk_name_ip = "Иванов Иван Иванович";
    dog.org_ruk_name_rp = "Иванова Ивана Ивановича";
    dog.org_ruk_osn = "Устава";
    dog.org_fact_adr = "603000, г. Нижний Новгород, ул. Фактическая, 1";
    dog.org_ur_adr = "603000, г. Нижний Новгород, ул. Юридическая, 2";
    dog.org_rsh = "40702810000000000001";
    dog.org_ksh = "30101810000000000002";
    dog.org_bik = "042202003";
    dog.org_bank = "Волго-Вятский банк";
    return dog;
  }
  // A payment document of the contract: an invoice (bn 1) or a cash receipt (bn 0).
  static _PLATA_REC PayDoc(int32_t bn, int32_t nom, double sum) {
    _PLATA_REC doc;
    doc.bn = bn;
    doc.nom = nom;
    doc.sum = sum;
    doc.data = CTime(2021, 3, 5, 0, 0, 0);
    doc.osn = "Разработка проекта ПДВ";
    return doc;
  }

  // The documents shown while it runs; every test expects them to be exactly count.
  std::vector<std::string> Shown(const std::function<void()>& print, size_t count = 1) {
    ShownForms shown;
    print();
    EXPECT_EQ(g_shownForms.size(), count);
    return g_shownForms;
  }
  // The one document that print shows.
  std::string ShownOne(const std::function<void()>& print) {
    const std::vector<std::string> paths = Shown(print);
    return paths.empty() ? std::string() : paths[0];
  }

  // The name (cp1251) a shown document has for the user, without its extension and the
  // counter " (2)" that a name taken before it gets.
  static std::string FileName(const std::string& path) {
    std::string name = cp1251::FromUtf8(path.substr(path.find_last_of('/') + 1));
    name = name.substr(0, name.find_last_of('.'));
    if (!name.empty() && name.back() == ')') name = name.substr(0, name.rfind(" ("));
    return name;
  }

  static CString Money(const char* whole, const char* cents) {
    return CString(whole) + UserDecimalSeparator() + cents;
  }

  TempDir program;
  MessageRecorder messages;
};

}  // namespace contract_documents_test
