/*
 * Builds a contract's documents in the word processor from templates. BuildDocument drives each
 * one: it makes a session held by the contract record, opens the template, runs the caller's fill,
 * replaces the office's own tags, shows the result and closes the session. BuildPaymentDocument
 * first checks the payment document and its template, then goes the same way. The other functions
 * serve the fills, writing table cells, replacing tags or composing texts from the contract and
 * the shared office data.
 */
#include "contracts/documents/contract_template.h"

#include <iterator>

#include "common/amount_words.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/path_keys.h"
#include "contracts/document_text.h"
#include "office/word_cell_writers.h"
#include "refbooks/podr_info.h"

namespace contract_template {

const char* const kSignatureDateBlank = "\"    \"                 20__ г.";
const char* const kDateBlank = "\"___\" __________ 20__ г.";

// The pointer leads into dogovor_type_v, so it must not be kept across a change of that vector.
const ContractType* FindType(const _DOG_REC& dog, const char* notFound, unsigned boxType) {
  const int found = FindContractType(dog.type);
  if (found < 0) {
    AfxMessageBox(notFound, boxType);
    return nullptr;
  }
  return &dogovor_type_v[static_cast<size_t>(found)];
}

bool HasTemplate(const CString& name, const char* missing, unsigned boxType) {
  if (!name.IsEmpty()) return true;
  AfxMessageBox(missing, boxType);
  return false;
}

namespace {

// The contract's connection, made for this document.
WordSession& Session(_DOG_REC& dog) {
  // A new session replaces any the record still holds. The returned reference is good until
  // BuildDocument resets the pointer.
  dog.word.session = std::make_shared<WordSession>();
  return *dog.word.session;
}

// Opens the template; a name that could leave the template folder counts as missing.
bool OpenTemplate(WordSession& word, const CString& name) {
  if (!IsBareFileName(name)) {
    AfxMessageBox("Файл шаблона отсутствует!", MB_OK);
    return false;
  }
  return word.Open(_template_patch + name);
}

CString WordFailure(const COleDispatchException& e) { return "Печать прервана: ошибка MS Word.\n\n" + e.m_strDescription; }

}  // namespace

// The result tells only whether the template was opened: a failure while filling, showing or
// closing is reported to the user, yet true is still returned.
bool BuildDocument(_DOG_REC& dog, const CString& templateName, const CString& documentName,
                   const std::function<void(WordSession&)>& fill, const CString& saveName) {
  WordSession& word = Session(dog);
  CString failure;
  bool opened = false;
  try {
    opened = OpenTemplate(word, templateName);
    if (opened) {
      fill(word);
      // Shares the try block with the fill, so a fill that throws skips the office tags too.
      FillOfficeTags(word);
    }
  } catch (const COleDispatchException& e) {
    failure = WordFailure(e);
  }
  // Skipped only when the template was refused or not opened without an exception. After a failed
  // fill the half-made document is still shown, then closed with no save name. Showing and closing
  // have separate try blocks, so that a failed ShowApp does not prevent Close, and the first
  // failure is the one reported.
  if (opened || !failure.IsEmpty()) {
    try {
      word.ShowApp(documentName);
    } catch (const COleDispatchException& e) {
      if (failure.IsEmpty()) failure = WordFailure(e);
    }
    try {
      // A document that did not fill through is not kept as the contract's own file.
      word.Close(failure.IsEmpty() ? saveName : CString(), false);
    } catch (const COleDispatchException& e) {
      if (failure.IsEmpty()) failure = WordFailure(e);
    }
  }
  dog.word.session.reset();  // lets go of whatever Close could not release
  if (!failure.IsEmpty()) AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
  return opened;
}

// The pointer to member picks which template name of the type applies, so one function serves
// every kind of payment document. The fill runs before BuildDocument returns, so the references it
// captures stay valid as long as it does not resize plata_v.
void BuildPaymentDocument(_DOG_REC& dog, int index, CString ContractType::*templateField, const char* noTemplate,
                          PaymentDocumentName name, const std::function<void(WordSession&, _PLATA_REC&)>& fill) {
  if (index < 0 || index >= static_cast<int>(dog.plata_v.size())) {
    AfxMessageBox("Ошибка позиционирования в векторе");
    return;
  }
  const ContractType* kind = FindType(dog, "Ошибка позиционирования в списке типов договоров!");
  if (!kind || !HasTemplate(kind->*templateField, noTemplate)) return;
  _PLATA_REC& doc = dog.plata_v[static_cast<size_t>(index)];
  BuildDocument(dog, kind->*templateField, name(dog, doc), [&](WordSession& word) { fill(word, doc); });
}

// Contract 12, invoice 3 and suffix "-AB" give "12/3-AB".
CString InvoiceNumber(const _DOG_REC& dog, const _PLATA_REC& doc) {
  CString number;
  number.Format("%ld/%ld%s", static_cast<long>(dog.nom), static_cast<long>(doc.nom),
                FormatDocSuffix(dog.type, dog.ps).GetString());
  return number;
}

// The values are matched to the fields by position, so their order must follow that of
// OfficeRequisites.
OfficeRequisites OwnRequisites() {
  const PodrInfo& own = _PODRINFO;
  return {own.ubp_name.IsEmpty() ? own.name : own.ubp_name, own.inn_ubp, own.kpp_ubp, own.adr, own.tel,
          own.orfk_name, own.bik_ubp, own.rschet_ubp, own.kschet_ubp};
}

// Empty parts vanish together with their labels and separators: account and bank give "р/с … в …",
// the bank alone just its name. The parts are joined by "\r", which Word takes as a paragraph end.
CString OfficeRequisites::Requisites() const {
  CString payment = account.IsEmpty() ? CString() : "р/с " + account;
  if (!bank.IsEmpty()) payment += (payment.IsEmpty() ? "" : " в ") + bank;
  CString bankCodes = bik.IsEmpty() ? CString() : "БИК " + bik;
  if (!correspondent.IsEmpty()) bankCodes += (bankCodes.IsEmpty() ? "к/с " : ", к/с ") + correspondent;
  CString text;
  for (const CString& part : {name, Codes(), address, phone.IsEmpty() ? CString() : "тел. " + phone, payment, bankCodes})
    if (!part.IsEmpty()) text += (text.IsEmpty() ? "" : "\r") + part;
  return text;
}

void FillOfficeTags(WordSession& word) {
  const OfficeRequisites own = OwnRequisites();
  const Tag tags[] = {
      {"###ИСП_НАЗВ###", own.name},
      {"###ИСП_РУК_Д###", _PODRINFO.ubp_ruk_dol},
      {"###ИСП_РУК###", _PODRINFO.ubp_ruk},
      {"###ИСП_РЕКВ###", own.Requisites()},
  };
  ReplaceTags(word, tags, static_cast<int>(std::size(tags)));
}

CString OfficeRequisites::Codes() const {
  CString text;
  if (!inn.IsEmpty()) text = "ИНН " + inn;
  if (!kpp.IsEmpty()) text += (text.IsEmpty() ? "КПП " : " КПП ") + kpp;
  return text;
}

// Same joining as in Requisites, but on one line with commas and without the bank details.
CString OfficeRequisites::Supplier() const {
  CString text = name;
  for (const CString& part : {Codes(), address, phone.IsEmpty() ? CString() : "тел. " + phone})
    if (!part.IsEmpty()) text += (text.IsEmpty() ? "" : ", ") + part;
  return text;
}

void PutRow1(WordDriver table, const CString& text, int column) { WordPutCellRow1(table, text, column, 0, 0); }

void PutCell(WordDriver table, const CString& text, int column, int row, int fitLength) {
  WordPutCell(table, text, column, row, fitLength, 0, 0, 0, 0);
}

// Fills three consecutive tables from first on: number and date, a blank date line, then the
// client's name.
void PutContractHead(Tables& tables, int first, const _DOG_REC& dog) {
  WordDriver number = tables[first];
  PutRow1(number, FormatDocNumber(dog.type, dog.nom, dog.ps), 2);
  PutRow1(number, FormatDateInWords(dog.data), 4);
  PutRow1(tables[first + 1], kDateBlank, 2);
  PutRow1(tables[first + 2], dog.org_name, 2);
}

// Without a name the basis is cleared as well, even if its text is set, since nobody is left for
// it to refer to.
void PutClientHead(Tables& tables, int first, const _DOG_REC& dog) {
  WordDriver head = tables[first];
  WordDriver basis = tables[first + 1];
  const bool named = !dog.org_ruk_name_rp.IsEmpty();
  if (named) {
    PutRow1(head, dog.org_ruk_dol, 2);
    PutRow1(head, dog.org_ruk_name_rp, 4);
  } else {
    WordClearCell(head, 1, 1);  // "в лице"
  }
  if (named && !dog.org_ruk_osn.IsEmpty()) PutRow1(basis, dog.org_ruk_osn, 2);
  else WordClearCell(basis, 1, 1);  // "действующего на основании"
}

// The order matters: without a name the whole clause goes first, and the later searches then find
// nothing of it. With a name but no position, the pair of tags becomes the name alone, which
// avoids a stray blank before it. Call it before the tags themselves are replaced.
void LeaveOutEmptyRepresentative(WordSession& word, const RepresentativeClauses& clauses, const CString& position,
                                 const CString& name, const CString& basis) {
  const struct {
    bool applies;
    Tag clause;
  } outs[] = {
      {name.IsEmpty(), {clauses.whole, CString()}},
      {basis.IsEmpty(), {clauses.basis, CString()}},
      {position.IsEmpty(), {clauses.head, name}},
  };
  for (const auto& out : outs)
    if (out.applies) ReplaceTags(word, &out.clause, 1);
}

void PutSignatures(WordDriver table, const _DOG_REC& dog, const CString& date) {
  PutCell(table, dog.org_ruk_name_ip, 5, 2);
  PutCell(table, date, 1, 3);
  PutCell(table, date, 4, 3);
}

CString WordsInBrackets(double amount) { return "(" + SumToWords(amount, true) + ")"; }

namespace {

// One run of Find.Execute for the tag from the selection on, wrapping at the end of
// the document, replacing the occurrence it finds by the value.
bool ReplaceNext(WordDriver& find, const char* tag, const CString& value) {
  VARIANT text = ArgText(tag), wrap = ArgLong(1), with = ArgText(value), one = ArgLong(1);
  const BOOL found = WordDispFindExecute(find, &text, &g_FalseArg, &g_TrueArg, &g_FalseArg, &g_FalseArg, &g_FalseArg,
                                         &g_TrueArg, &wrap, &g_FalseArg, &with, &one, &g_FalseArg, &g_FalseArg,
                                         &g_FalseArg, &g_FalseArg);
  // The two text arguments own strings that must be freed after the call; the numeric ones own
  // nothing.
  VariantClear(&text);
  VariantClear(&with);
  return found != 0;
}

}  // namespace

void ReplaceTags(WordSession& word, const Tag* tags, int count) {
  WordDriver find(WordDispGetFind(*word.Selection));
  WordDispFindClearFormatting(find);
  WordDispCall33(find);
  // The huge count moves the selection up past any number of paragraphs, so the search starts at
  // the top of the document.
  VARIANT paragraph = ArgLong(4), all = ArgLong(0x3FFFFFFF), move = ArgLong(0);
  WordDispMoveUp(*word.Selection, &paragraph, &all, &move);
  // Each tag is searched until none is left, so a value must not contain its own tag, or the loop
  // would not end. Tags go in array order: a later tag inside an earlier value is replaced too.
  for (int t = 0; t < count; ++t)
    while (ReplaceNext(find, tags[t].tag, tags[t].value)) {
    }
}

CString InnText(const CString& inn) { return ShownInn(inn); }

// Gives for example "№ 12-AB от "05" марта 2020 г.".
CString ContractReference(const _DOG_REC& dog) {
  CString text;
  text.Format("№ %s от %s", FormatDocNumber(dog.type, dog.nom, dog.ps).GetString(),
              FormatDateInWords(dog.data).GetString());
  return text;
}

CString MoneySentence(double amount) {
  CString text;
  text.Format("%s рублей (%s)", FormatMoney(amount).GetString(), SumToWords(amount, false).GetString());
  return text;
}

}  // namespace contract_template
