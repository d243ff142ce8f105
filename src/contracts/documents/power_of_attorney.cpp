// The powers of attorney that the client issues: the ordinary one and the one for an
// electronic signature, which also takes the client's KPP and OGRN from its payer file.

#include <iterator>

#include "common/legal_forms.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"
#include "payments/c_org.h"

void _DOG_REC::PrintPowerOfAttorney() {
  using namespace contract_template;
  const ContractType* kind = FindType(*this, "Ошибка позиционирования в списке типов договоров!");
  if (!kind || !HasTemplate(kind->tmpl_dov, "Для выбранного типа договора не указано имя файла-шаблона")) return;
  BuildDocument(*this, kind->tmpl_dov, OutputName("Доверенность", inn, dn, dd), [&](WordSession& word) {
    // The one who issues it is the contract's representative, named in the genitive
    // after "в лице" and in the nominative under the signature.
    LeaveOutEmptyRepresentative(word,
                                {" в лице ###ОРГ_РУК_Д### ###ОРГ_РУК_ПН###, действующего на основании ###ОРГ_РУК_О###,",
                                 ", действующего на основании ###ОРГ_РУК_О###", "###ОРГ_РУК_Д### ###ОРГ_РУК_ПН###"},
                                org_ruk_dol, org_ruk_name_rp, org_ruk_osn);
    if (dn.IsEmpty()) {
      const Tag number{" № ###ДОВ_НОМ###", CString()};
      ReplaceTags(word, &number, 1);
    }
    const Tag tags[] = {
        {"###ДОВ_НОМ###", dn},
        {"###ДОВ_ДАТА###", FormatDateInWords(dd)},
        {"###ОРГ_Н_П###", FormSob_ToFull(org_name)},
        {"###ОРГ_ИНН###", InnText(inn)},
        {"###ОРГ_РУК_Д###", org_ruk_dol},
        {"###ОРГ_РУК_ПН###", org_ruk_name_rp},
        {"###ОРГ_РУК_О###", org_ruk_osn},
        {"###НАЗВ_ОРГ###", org_name},
        {"###РУК_И_П###", org_ruk_name_ip},
    };
    ReplaceTags(word, tags, static_cast<int>(std::size(tags)));
  });
}

void _DOG_REC::PrintPowerOfAttorneyEcp() {
  using namespace contract_template;
  const unsigned warning = MB_OK | MB_ICONEXCLAMATION;
  C_org payer;
  payer.Load(inn);
  if (payer.OGRN.IsEmpty())
    AfxMessageBox("Не указан ОГРН предприятия!\n\nЗаполните поле ОГРН в сведениях предприятия.", warning);
  const ContractType* kind = FindType(*this, "Ошибка позиционирования в списке типов договоров!", warning);
  if (!kind || !HasTemplate(kind->tmpl_dov_ecp, "Для выбранного типа договора не указано имя файла-шаблона 1", warning))
    return;
  BuildDocument(*this, kind->tmpl_dov_ecp, OutputName("Доверенность ЭЦП", inn, edn, edd), [&](WordSession& word) {
    // The payer file's KPP completes the contract, which keeps it.
    if (kpp.IsEmpty()) kpp = payer.KPP;
    LeaveOutEmptyRepresentative(word,
                                {" в лице #ORG_RUK_DOL# #ORG_RUK#, действующего на основании #ORG_OSN#,",
                                 ", действующего на основании #ORG_OSN#", "#ORG_RUK_DOL# #ORG_RUK#"},
                                org_ruk_dol, org_ruk_name_rp, org_ruk_osn);
    const Tag tags[] = {
        {"#DOC_NOM#", edn},
        {"#DOC_DATA#", FormatDateInWords(edd)},
        {"#ORG_FNAME#", FormSob_ToFull(org_name)},
        {"#INN#", InnText(inn)},
        {"#KPP#", kpp},
        {"#OGRN#", payer.OGRN},
        {"#ORG_RUK_DOL#", org_ruk_dol},
        {"#ORG_RUK#", org_ruk_name_rp},
        {"#ORG_OSN#", org_ruk_osn},
        {"#ORG_SNAME#", FormSob_ToShort(org_name)},
        {"#ORG_RUKI#", org_ruk_name_ip},
    };
    ReplaceTags(word, tags, static_cast<int>(std::size(tags)));
  });
}
