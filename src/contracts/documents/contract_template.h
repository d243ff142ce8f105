#pragma once
// What every contract document shares: the template named by the contract's type, the
// contract's own word-processor connection, the filling by table cells and by tags, the
// value forms the documents print, and the end: the document shown and let go.

#include <functional>

#include "contracts/data/contract_types.h"
#include "contracts/data/dog_list.h"
#include "office/word_session.h"
#include "platform/text/cstring.h"
#include "platform/ui_services.h"

namespace contract_template {

// A tag of the template and the text that takes its place.
struct Tag {
  const char* tag;
  CString value;
};

// The type of the contract, or null after the message (of the message box's type).
const ContractType* FindType(const _DOG_REC& dog, const char* notFound, unsigned boxType = MB_OK);
// False after the message when the type names no template of the kind.
bool HasTemplate(const CString& name, const char* missing, unsigned boxType = MB_OK);

// Builds one document: the template (a bare file name of the template folder; another
// name is taken for a missing file) opened through the contract's connection, filled,
// shown under its name (what it is, as OutputName makes it), and closed with the word
// processor left running; saved under saveName when it is not empty and filling went
// through. A call that the word processor refuses ends the filling: what was written
// stays, the document is shown and let go, the failure is shown. False when no
// document was started.
bool BuildDocument(_DOG_REC& dog, const CString& templateName, const CString& documentName,
                   const std::function<void(WordSession&)>& fill, const CString& saveName = CString());

// The name of a document of a payment document: its kind, the client's INN, its number
// and its date.
using PaymentDocumentName = CString (*)(const _DOG_REC& dog, const _PLATA_REC& doc);

// Builds a document of the payment document at the index from the template that the
// type's field names: an index outside the payment documents, an unknown type and an
// empty template name stop it with their messages before anything is started.
void BuildPaymentDocument(_DOG_REC& dog, int index, CString ContractType::*templateField, const char* noTemplate,
                          PaymentDocumentName name, const std::function<void(WordSession&, _PLATA_REC&)>& fill);

// The number of an invoice of the contract as its documents print it: the contract's
// number, "/", the invoice's and the type's suffix ("15/3-А").
CString InvoiceNumber(const _DOG_REC& dog, const _PLATA_REC& doc);

// The document's tables, from 1.
class Tables {
 public:
  explicit Tables(WordSession& word) : tables_(WordDispGet6(*word.Document)) {}
  WordDriver operator[](int index) { return WordDriver(WordDispItem(tables_, index)); }

 private:
  WordDriver tables_;
};

// Each tag in order takes its value at every occurrence in the document (case-blind,
// whole words); inserted values are not searched again.
void ReplaceTags(WordSession& word, const Tag* tags, int count);

// The client's INN as the documents print it: a key beginning "00" its last ten digits,
// any other key whole, nothing for an empty one.
CString InnText(const CString& inn);
// "№ number от date in words" of the contract.
CString ContractReference(const _DOG_REC& dog);
// "amount рублей (amount in words)".
CString MoneySentence(double amount);
// Appends the text to the cell of row 1 in the column, as WordPutCellRow1 without fitting.
void PutRow1(WordDriver table, const CString& text, int column);
// Appends the text to a cell of the table (Word's column and row, from 1); fitLength as WordPutCell's.
void PutCell(WordDriver table, const CString& text, int column, int row, int fitLength = 0);
// The office's own requisites as the installation's settings (podr_info.xml) hold them:
// the organisation's name, INN and KPP, its address and telephone, and its bank.
struct OfficeRequisites {
  CString name, inn, kpp, address, phone, bank, bik, account, correspondent;
  // "ИНН x КПП y", the parts that are set.
  CString Codes() const;
  // The name with its codes, address and telephone, as a supplier is printed.
  CString Supplier() const;
  // As a contract's requisites print it, a line each ("\r" between): the name, the codes,
  // the address, the telephone, the account in its bank, the BIC and the correspondent
  // account; lines of what is not set left out. So no line breaks inside a number.
  CString Requisites() const;
};
OfficeRequisites OwnRequisites();
// The office's own tags of a document: ###ИСП_НАЗВ### its name, ###ИСП_РУК_Д### and
// ###ИСП_РУК### its head's position and name, ###ИСП_РЕКВ### its requisites.
void FillOfficeTags(WordSession& word);

// "(amount in words)", with a capital first letter.
CString WordsInBrackets(double amount);
// The head of a protocol or an act in three tables from the first: the contract's number
// (column 2) and date (column 4), the date blank, the client's name.
void PutContractHead(Tables& tables, int first, const _DOG_REC& dog);
// The client's head in two tables from the first: position (column 2) and name in the
// genitive (column 4), the basis on which the head acts. Without a name neither "в лице"
// nor "действующего на основании" is printed, without a basis the latter is not.
void PutClientHead(Tables& tables, int first, const _DOG_REC& dog);
// The client's representative as a paragraph of a template writes it with its tags: the
// whole clause (", в лице <position> <name>, действующего на основании <basis>,"), the
// clause of the basis (", действующего на основании <basis>") and "<position> <name>".
struct RepresentativeClauses {
  const char* whole;
  const char* basis;
  const char* head;
};
// Leaves out of such a paragraph what the contract gives no text for, rather than print
// "в лице , действующего на основании ,": without the head's name the whole clause, without
// the basis its clause; a name without a position stands alone. Run before the tags are
// replaced; another template's clauses stay as they are.
void LeaveOutEmptyRepresentative(WordSession& word, const RepresentativeClauses& clauses, const CString& position,
                                 const CString& name, const CString& basis);
// The signatures: the client's head in row 2, the date in columns 1 and 4 of row 3.
void PutSignatures(WordDriver table, const _DOG_REC& dog, const CString& date);
// A date to fill by hand: "\"___\" __________ 20__ г.".
extern const char* const kDateBlank;
// A date of signature to fill by hand: a quote, four blanks, a quote, seventeen blanks, "20__ г.".
extern const char* const kSignatureDateBlank;

}  // namespace contract_template
