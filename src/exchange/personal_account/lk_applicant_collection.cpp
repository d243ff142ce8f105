// The applicant's requisites from the first site and the payer payment file, with the
// checks the regulator's service needs reported as messages.

#include <vector>

#include "common/address_split.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "exchange/personal_account/lk_collection_common.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "payments/kbk_codes.h"
#include "refbooks/oktmo_spr.h"

namespace lk_applicant {

// Empty when SplitAddress finds no index in the text; SetAddresses relies on that to try another
// address.
CString PostalCode(const CString& address) {
  ParsedAddress parts;
  parts.SplitAddress(address);
  return parts.index;
}

// The legal address prefers the site's own text over the payer's, and its index is looked up
// separately: a site address without an index keeps its street text but takes the index from the
// payer's address.
void SetAddresses(LkDeclData& data, const EnterpriseData& site, const C_org& payer) {
  data.legal_street = !site.YA.IsEmpty() ? site.YA : payer.A;
  data.legal_post = PostalCode(site.YA);
  if (data.legal_post.IsEmpty()) data.legal_post = PostalCode(payer.A);
  // An empty code in the returned record means no municipality was found, so the site's code is
  // tried next. Code and name are then taken from the same record and cannot disagree.
  _OKTMO_REC legal = OKTMO_SPR.FindMunicipality(payer.M, false);
  if (legal.M.IsEmpty()) legal = OKTMO_SPR.FindMunicipality(site.M, false);
  data.legal_oktmo = legal.M.Left(8);
  data.legal_mun_text = legal.N;

  // The postal address comes from the site alone, with no fallback to the payer.
  data.post_street = site.A;
  data.post_post = PostalCode(site.A);
  const _OKTMO_REC post = OKTMO_SPR.FindMunicipality(site.M, false);
  data.post_oktmo = post.M.Left(8);
  data.post_mun_text = post.N;
}

void SetCodes(LkDeclData& data, const EnterpriseData& site, const C_org& payer) {
  data.inn = InnOfKey(site.INN);
  data.ogrn = payer.OGRN;
  if (data.ogrn.IsEmpty()) AddLkMessage(data, "Заполните данные ОГРН(ИП) в сведениях о предприятии", "");
  data.kpp = !payer.KPP.IsEmpty() ? payer.KPP : site.K;
  // A 12-digit INN belongs to an individual entrepreneur, who has no KPP, so only the other payers
  // are asked for the 9 characters. The test runs on the value already chosen above, payer first,
  // then site.
  if (!IsInn12(site.INN) && data.kpp.GetLength() != 9)
    AddLkMessage(data, "КПП предприятия не указан, или не корректен", "");
  data.is_separate = 0;
  // Both KPPs are needed to tell a branch from its head organisation. If one is missing the flag
  // stays 0 and the branch fields are not touched; if they are equal the flag is also 0, but the
  // branch fields are filled.
  if (!payer.KPP.IsEmpty() && !site.K.IsEmpty()) {
    data.is_separate = payer.KPP != site.K ? 1 : 0;
    data.branch_name = FormSob_ToShort(site.YN);
    data.branch_kpp = site.K;
  }
  data.okpo = payer.OKPO;
}

// The accountant is passed on only in a full declaration. A head's name that cannot be split
// leaves the representative's name parts empty, while ceo_full_name still keeps the whole text.
void SetPeople(LkDeclData& data, const EnterpriseData& site, bool fullDeclaration) {
  data.ceo_full_name = site.YR;
  data.ceo_position = site.YRD.IsEmpty() && fullDeclaration ? CString("Руководитель") : site.YRD;
  if (fullDeclaration && !site.YB.IsEmpty()) {
    const LkPersonName accountant = SplitLkPersonName(site.YB);
    data.acc_surname = accountant.surname;
    data.acc_name = accountant.name;
    data.acc_patronymic = accountant.patronymic;
    data.acc_position = "Бухгалтер";
  }
  // The head signs.
  const LkPersonName head = SplitLkPersonName(site.YR);
  data.rep_surname = head.surname;
  data.rep_name = head.name;
  data.rep_patronymic = head.patronymic;
  data.rep_position = site.YRD;
  data.is_ceo = "true";
}

void SetContacts(LkDeclData& data, const EnterpriseData& site, const C_org& payer,
                 bool fullDeclaration) {
  // The site's phone wins, then the payer's T, then _T; the message appears only when all three
  // are empty.
  data.phone = !site.T.IsEmpty() ? site.T : !payer.T.IsEmpty() ? payer.T : payer._T;
  if (data.phone.IsEmpty())
    AddLkMessage(data,
                 "Заполните данные \"Телефон\" в Общих сведениях площадки или Сведениях о предприятии",
                 "");
  data.email = !payer.EM.IsEmpty() ? payer.EM : LkPlaceholderEmail();
  data.is_non_resident = "false";
  // Without a registration date both dates stay empty and are written as null, rather
  // than sent as the first day of 1970.
  if (payer.RD.GetTime() == 0) {
    if (fullDeclaration) AddLkMessage(data, "Не указана Дата регистрации предприятия!", "");
    data.register_date.Empty();
  } else {
    data.register_date = payer.RD.Format("%Y-%m-%d");
  }
  // Copied after both branches, so it is empty whenever the registration date is.
  data.egrul_date = data.register_date;
}

}  // namespace lk_applicant

// Accepts two or three full words, or one word with one or two initials; anything else gives an
// empty name rather than a wrongly divided one.
LkPersonName SplitLkPersonName(const CString& text) {
  CString spaced = text;
  // Separates initials written together: "Surname A.B." becomes "Surname A. B. ", which gives one
  // word and two initials. Surplus blanks yield empty pieces, skipped below.
  spaced.Replace(".", ". ");
  std::vector<CString> words, initials;
  for (int at = 0; at < spaced.GetLength();) {
    const int blank = spaced.Find(' ', at);
    const int end = blank < 0 ? spaced.GetLength() : blank;
    const CString word = spaced.Mid(at, end - at);
    at = end + 1;
    if (word.IsEmpty()) continue;
    // An initial is one character and its point. A longer piece with a point, such as "Jr.",
    // rejects the whole text.
    if (word.GetLength() == 2 && word[1] == '.') initials.push_back(word);
    else if (word.Find('.') < 0) words.push_back(word);
    else return {};
  }
  if (initials.empty() && words.size() == 3) return {words[0], words[1], words[2]};
  if (initials.empty() && words.size() == 2) return {words[0], words[1], ""};
  // Words and initials are gathered separately, so "A.B. Surname" gives the same result as
  // "Surname A.B.".
  if (words.size() == 1 && !initials.empty() && initials.size() <= 2)
    return {words[0], initials[0], initials.size() == 2 ? initials[1] : CString()};
  return {};
}

// Messages are added to data in the order of these calls: codes first, then contacts.
void FillLkApplicant(LkDeclData& data, const EnterpriseData& firstSite, const C_org& payer,
                     bool fullDeclaration) {
  data.full_name = FormSob_ToFull(firstSite.YN);
  data.short_name = FormSob_ToShort(firstSite.YN);
  lk_applicant::SetAddresses(data, firstSite, payer);
  lk_applicant::SetCodes(data, firstSite, payer);
  lk_applicant::SetPeople(data, firstSite, fullDeclaration);
  lk_applicant::SetContacts(data, firstSite, payer, fullDeclaration);
}
