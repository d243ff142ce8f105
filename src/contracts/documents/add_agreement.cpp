// The additional agreement to a contract, from the one template of every type.

#include <iterator>

#include "common/legal_forms.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"

// The type is looked up only to refuse an unknown one, which would otherwise print "--" in the
// number; the template does not depend on it. No save name is passed on to BuildDocument.
void _DOG_REC::PrintAddAgreement() {
  using namespace contract_template;
  if (!FindType(*this, "Ошибка позиционирования в списке типов договоров!")) return;
  BuildDocument(*this, "dog_rs_ds.dot",
                OutputName("Дополнительное соглашение к договору", inn, FormatDocNumber(type, nom, ps), data),
                [this](WordSession& word) {
    // This must run before the tags below are replaced, because the clauses are found by the tags
    // they still contain. The whole clause includes its leading and closing commas, so removing it
    // leaves the sentence intact.
    LeaveOutEmptyRepresentative(word,
                                {", в лице ###ОРГ_РУК_Д### ###РУК_Р_П###, действующего на основании ###ОРГ_РУК_О###,",
                                 ", действующего на основании ###ОРГ_РУК_О###", "###ОРГ_РУК_Д### ###РУК_Р_П###"},
                                org_ruk_dol, org_ruk_name_rp, org_ruk_osn);
    // The reference carries the contract's own number and date, while ###ТЕК_ДАТА### takes the day
    // of printing.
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
