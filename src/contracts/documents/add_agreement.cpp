// The additional agreement to a contract, from the one template of every type.

#include <iterator>

#include "common/legal_forms.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"

namespace add_agreement {

// The client's representative in the agreement's opening: a clause without the head's
// name goes, and without a basis the basis goes, rather than print "в лице , действующего
// на основании ,"; a name without a position stands alone. The clauses as the template
// writes them; another template's stay as they are.
void LeaveOutEmptyClauses(WordSession& word, const _DOG_REC& dog) {
  const struct {
    bool applies;
    contract_template::Tag clause;
  } clauses[] = {
      {dog.org_ruk_name_rp.IsEmpty(),
       {", в лице ###ОРГ_РУК_Д### ###РУК_Р_П###, действующего на основании ###ОРГ_РУК_О###,", CString()}},
      {dog.org_ruk_osn.IsEmpty(), {", действующего на основании ###ОРГ_РУК_О###", CString()}},
      {dog.org_ruk_dol.IsEmpty(), {"###ОРГ_РУК_Д### ###РУК_Р_П###", dog.org_ruk_name_rp}},
  };
  for (const auto& c : clauses)
    if (c.applies) contract_template::ReplaceTags(word, &c.clause, 1);
}

}  // namespace add_agreement

void _DOG_REC::PrintAddAgreement() {
  using namespace contract_template;
  if (!FindType(*this, "Ошибка позиционирования в списке типов договоров!")) return;
  BuildDocument(*this, "dog_rs_ds.dot",
                OutputName("Дополнительное соглашение к договору", inn, FormatDocNumber(type, nom, ps), data),
                [this](WordSession& word) {
    add_agreement::LeaveOutEmptyClauses(word, *this);
    const Tag tags[] = {
        {"###ДОГ_Н_Д###", ContractReference(*this)},
        {"###ТЕК_ДАТА###", FormatDateInWords(CTime::GetCurrentTime())},
        {"###НАЗВ_ОРГ###", FormSob_ToShort(org_name)},
        {"###ОРГ_РУК_Д###", org_ruk_dol},
        {"###РУК_Р_П###", org_ruk_name_rp},
        {"###РУК_И_П###", org_ruk_name_ip},
        {"###ОРГ_РУК_О###", org_ruk_osn},
        {"###АДР_ОРГ_Ю###", org_ur_adr},
        {"###АДР_ОРГ_Ф###", org_fact_adr},
        {"###ТЕЛ_ОРГ###", phone},
        {"###ОРГ_ИНН###", InnText(inn)},
        {"###ОРГ_КПП###", kpp},
        {"###ОРГ_РС###", org_rsh},
        {"###ОРГ_КС###", org_ksh},
        {"###ОРГ_БАНК###", org_bank},
        {"###ОРГ_БИК###", org_bik},
    };
    ReplaceTags(word, tags, static_cast<int>(std::size(tags)));
  });
}
