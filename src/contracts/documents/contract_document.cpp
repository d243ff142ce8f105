// The contract itself, from the template of its type, or the contract's own document
// file when its terms differ from the template.

#include <iterator>

#include "common/codes.h"
#include "common/own_file_print.h"
#include "common/global_state.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"
#include "office/word_cell_writers.h"
#include "platform/sys/file_system.h"
#include "platform/win/shell.h"

namespace contract_document {

using namespace contract_template;

// The own file's name as the contract holds it when it has the form that DocFileName
// gives, else DocFileName.
CString OwnFileName(const _DOG_REC& dog) { return dog.HasOwnFileName() ? dog.dfn : dog.DocFileName(); }

void FillCells(WordSession& word, const _DOG_REC& dog, const CString& number, const CString& date) {
  Tables tables(word);
  PutRow1(tables[1], number, 2);
  PutRow1(tables[2], date, 2);
  PutCell(tables[3], dog.org_name, 2, 1);
  PutClientHead(tables, 4, dog);
  WordDriver client = tables[8];
  PutCell(client, dog.org_name, 2, 1);
  PutCell(client, dog.org_ur_adr, 2, 2);
  PutCell(client, dog.org_fact_adr, 2, 3);
  PutCell(client, dog.phone, 2, 4);
  WordDriver bank = tables[9];
  PutCell(bank, InnText(dog.inn), 2, 1);
  PutCell(bank, dog.kpp, 4, 1);
  PutCell(bank, dog.org_rsh.IsEmpty() ? CString("_________________________") : dog.org_rsh, 2, 2);
  PutCell(bank, dog.org_bank, 4, 2);
  PutCell(bank, dog.org_bik, 2, 3);
  PutCell(bank, dog.org_ksh, 4, 3);
  WordDriver signatures = tables[10];
  PutCell(signatures, dog.org_ruk_name_ip, 5, 2);
  PutCell(signatures, kSignatureDateBlank, 1, 3);
  PutCell(signatures, kSignatureDateBlank, 4, 3);
}

void FillTags(WordSession& word, const _DOG_REC& dog, const CString& number, const CString& date) {
  // Without the client's representative the clause that names him goes.
  if (dog.org_ruk_name_ip.IsEmpty()) {
    const Tag signedBy{"Договор подписан от имени Заказчика: ###РУК_И_П###", CString()};
    ReplaceTags(word, &signedBy, 1);
  }
  const double total = dog.s1 + dog.s1a + dog.s1r + dog.s2a + dog.s2r + dog.s3a + dog.s3r;
  const Tag tags[] = {
      {"###РУК_И_П###", dog.org_ruk_name_ip}, {"###НАЗВ_ОРГ###", dog.org_name},
      {"###АДР_ОРГ_Ф###", dog.org_fact_adr},  {"###СУМ_ОБ###", MoneySentence(total)},
      {"###СУМ_1А###", MoneySentence(dog.s1a)}, {"###СУМ_1Р###", MoneySentence(dog.s1r)},
      {"###СУМ_2А###", MoneySentence(dog.s2a)}, {"###СУМ_2Р###", MoneySentence(dog.s2r)},
      {"###СУМ_3А###", MoneySentence(dog.s3a)}, {"###СУМ_3Р###", MoneySentence(dog.s3r)},
      {"###ДОГ_НОМ###", number},              {"###ДОГ_ДАТА###", date},
  };
  ReplaceTags(word, tags, static_cast<int>(std::size(tags)));
}

}  // namespace contract_document

void _DOG_REC::PrintContract() {
  using namespace contract_document;
  const ContractType* kind = FindType(*this, "Ошибка позиционирования в векторе!");
  if (!kind || !HasTemplate(kind->tmpl_dog, "Для выбранного типа договора не указано имя файла-шаблона")) return;
  const CString own = _dog_patch + OwnFileName(*this);
  // The own file made at the first print takes its name by being made, empty, and the
  // office saves over it: one there already (another workstation's too) is opened.
  OwnFilePrint first;
  bool keep = false;
  if (usl) {
    switch (first.Take(own)) {
      case OwnFilePrint::Start::open: ShellOpenInside(_dog_patch, own); return;
      case OwnFilePrint::Start::elsewhere: return;
      case OwnFilePrint::Start::print: keep = true; break;
      case OwnFilePrint::Start::show: break;
    }
  }
  const CString number = FormatDocNumber(type, nom, ps);
  const CString date = FormatDateInWords(data);
  BuildDocument(
      *this, kind->tmpl_dog, OutputName("Договор", inn, number, data),
      [&](WordSession& word) {
        FillCells(word, *this, number, date);
        FillTags(word, *this, number, date);
      },
      keep ? own : CString());
  // A save that failed (said) leaves no empty own file behind.
  if (keep) first.Saved();
}
