#pragma once
// The rules of the contract windows that need no window: the sums that a contract
// type's stage scheme keeps, a new contract from the current one, the numbering of
// bank-transfer documents within their contract, the states of a payment document's
// VAT-invoice and locked controls, and the release of another client's payment that
// paid a document.

#include <cstdint>
#include <vector>

#include "common/file_lock.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class SharedChange;
struct _USER_REC;
struct PodrInfo;

// The seven sums of a contract in the card's order: s1, s1a, s1r, s2a, s2r, s3a, s3r.
constexpr int kContractSums = 7;
double& ContractSum(_DOG_REC& dog, int index);
double ContractSumTotal(const _DOG_REC& dog);

// Which sums a stage scheme (a contract type's oe) shows and which it sets to 0. Scheme
// 0, or a type not found, shows none and changes none.
struct StageScheme {
  bool shown[kContractSums] = {};
  bool zeroed[kContractSums] = {};
  bool total = false;  // the total and its button are shown
};
StageScheme StageSchemeOf(int32_t oe, bool typeFound);
// The scheme of the contract's type, its unused sums set to 0.
StageScheme ApplyStageScheme(_DOG_REC& dog);

// A typed sum as ReadTypedSum reads it, into sum: null when it is one, else what the window
// says, sum unchanged: a text that is no number, or a negative sum (a sign alone too).
const char* ReadContractSum(CString text, double& sum);

// A new contract of the user: the client's requisites of the current contract (when
// there is one), the subdivision's numbers and suffixes, type 1, dated now.
_DOG_REC NewContractRecord(const _DOG_REC* current, const _USER_REC& user, const PodrInfo& subdivision,
                           const CString& clientKey);

// The number of a new bank-transfer document of the contract: a typed number above 0
// stays unless another bank-transfer document has it (-1); otherwise one above the
// largest bank-transfer number (1 when none).
int32_t NextPayDocNumber(const _DOG_REC& contract, int32_t typed);

// The VAT-invoice controls of a payment document: entry (number, date and "ВВЕСТИ с/ф")
// once an act is issued and, paid by bank transfer, the payment order has paid a sum;
// a document with a VAT invoice shows its number frozen and may withdraw it.
struct InvoiceControls {
  bool entry = false;
  bool issued = false;
};
InvoiceControls InvoiceControlsOf(const _PLATA_REC& doc);

// The controls of the payment document window that the rules lock.
enum PayDocControl : unsigned {
  kPdPaid = 1u << 0,         // "Оплачено:"
  kPdExecutor = 1u << 1,     // "..."
  kPdQuantity = 1u << 2,
  kPdSum = 1u << 3,
  kPdOrderNumber = 1u << 4,  // "№ ПП"
  kPdOrderDate = 1u << 5,
  kPdDocDate = 1u << 6,
  kPdAct = 1u << 7,          // "Акт:"
  kPdActDate = 1u << 8,
  kPdKind = 1u << 9,         // "касса" / "безнал."
  kPdNumber = 1u << 10,
  kPdBasis = 1u << 11,       // the basis text and "<-"
  kPdPaidSum = 1u << 12,
};
// What the normal mode disables, dateMin being the earliest date it accepts.
unsigned PayDocLocks(const _PLATA_REC& doc, bool isNew, CTime dateMin);
// What stays frozen in every mode: an existing document's number and kind, its payment
// order for users other than the administrator and the accountant, and nearly all of a
// document with a VAT invoice.
unsigned PayDocFrozen(const _PLATA_REC& doc, bool isNew, int16_t role);
// Whether the user may change the payment order of an existing document.
bool MayChangePaymentOrder(bool isNew, int16_t role);

// The document's basis text with the contract's name and actual address put in.
CString PayDocBasisText(const CString& text, const _DOG_REC& contract);

// Writes the contract files as one change (SharedChange) with the steps the change holds
// already (an own document's), each file under the lock that the change or its caller
// holds (Lock, Holding) since it was read: every step is made or none, after a kill too;
// the step refused is said.
[[nodiscard]] bool SaveContractsTogether(SharedChange& change, const std::vector<_DOG_LIST*>& lists,
                                         CTime now = CTime::GetCurrentTime());

// The lock of the contract file of the client whose payment paid the document (paid.ei),
// taken with the holder's text and kept until the save that releases that payment
// (SaveReleasingPayment); its path into *path. False when the lock is refused (the lock
// has said so). True without a lock, path empty, for a bad key ("Ошибка в ИНН: %s"):
// nothing is released then.
bool LockReleasedPayment(const _PLATA_REC& paid, FileLock& lock, const char* holder, CString& path);
// Writes the client's contract file (list, whose lock the caller holds) and, in the same
// change, clears in the file at otherPath (whose lock the caller holds too; none when
// empty) the assignment of the payment that paid the document to the document of the
// contract (clientKey, its number and date). False after the message, every file as it
// was, when a file could not be written; an unreadable other file is said and only list
// is written.
[[nodiscard]] bool SaveReleasingPayment(_DOG_LIST& list, const _PLATA_REC& paid, const CString& clientKey,
                                        int32_t contractNom, CTime contractDate, const CString& otherPath);

// The contract's own document file (dfn in the contract folder) goes to its backup name,
// "%s_%ld" of the contract folder and the time in seconds before dfn (a later second's
// while a backup has that name), in the change that writes the client's contract file
// (list, whose lock the caller holds): both or neither. A dfn not of the form of
// DocFileName is never taken as a path: the list is written alone then, as it is when no
// such file is there. Whether the list was written (a refusal is said); what became of
// the file into aside.
enum class OwnFileAside { Moved, Absent, BadName };
[[nodiscard]] bool SaveSettingOwnFileAside(_DOG_LIST& list, const _DOG_REC& dog, OwnFileAside& aside,
                                           CTime now = CTime::GetCurrentTime());

// Puts a copy of the source in the place of the contract's own document file (dfn), the
// file there going to its backup name in the same change (SaveSettingOwnFileAside), under
// the lock of the client's contract file at listFile that the caller holds: whole after a
// kill too, and no file is ever replaced without its backup.
enum class OwnFileImport { Copied, BadName, AsideFailed, CopyFailed };
OwnFileImport ImportOwnFile(const _DOG_REC& dog, const char* source, const CString& listFile,
                            CTime now = CTime::GetCurrentTime());

// What opening a client's contract file found.
enum class ContractFileOpen { Opened, Unreadable, Busy, BadKey };
// Takes the file's lock (whether or not the file exists) and reads it: a missing file is
// an empty list of the client; an unreadable one is shown and left as an empty list that
// must never be saved. A bad key ("Ошибка в ИНН: %s") and a held lock ("Занят: %s") are
// shown and read nothing.
ContractFileOpen OpenContractFile(const CString& clientKey, const char* holder, _DOG_LIST& list, FileLock& lock);
