#pragma once
// The contract file of one client, "%s%s_dog.xml" of the contract folder and the
// client's enterprise key (root DOG_LIST): its contracts (DOG), their payment documents
// (PLATA: invoices paid by bank transfer and cash receipts) and the client's payments as
// received (FP with one E each). The whole file is read into a _DOG_LIST and written
// back whole; callers hold the file's lock while they edit it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/record_text.h"
#include "common/unread_dates.h"
#include "payments/payment_record.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class WordSession;

// One payment document under a contract.
struct _PLATA_REC {
  // What the passes matching payments to documents read leads the record (its first
  // cache line): the payment order, the documents' numbers, dates and sums.
  int32_t bn = 0;     // 1: paid by bank transfer (an invoice); 0: cash (a cash receipt)
  int32_t bn_pp = 0;  // paid by the payment order nom_pp of data_pp
  int32_t nom_pp = 0;
  CTime data_pp;
  int32_t nom = 0;  // invoice number, or cash receipt number
  CTime data;
  double sum_bn = 0.0;  // amount paid by the payment order
  CString d_inn;        // not stored: the client's key of the contract, filled on reading
  double sum = 0.0;
  CString otv;  // executor: name and id of the user
  int32_t iotv = 0;
  CString osn;      // what is paid for
  int32_t sht = 1;  // quantity, at least 1
  CString ei;       // INN of the enterprise whose payment paid the document
  int32_t act = 0;  // an act of work done is issued on act_data
  CTime act_data;
  int32_t sf = 0;  // a VAT invoice sf_nom of sf_data is issued
  int32_t sf_nom = 0;
  CTime sf_data;
  UnreadDates unread_dates;  // the dates whose texts did not read as dates
  // Not stored: the contract that holds the document, filled on reading.
  int32_t d_nom = 0, d_type = 0, d_pc = 0;
  CString d_ps, d_pps;
  CTime d_data;
  // Not stored: working values of the contract reports.
  double rep_sum = 0.0;
  RecordText rep_text;

  // Clears the stored fields and the contract's texts and date (sht becomes 1); the
  // contract's numbers and the report fields stay.
  void Reset();
  // The number of a cash receipt as lists and documents show it: "nom/d_pps", or nom
  // alone when the contract has no cash-receipt suffix.
  CString CashNumberText() const;
};

// The word processor's connection of a contract while one of its documents is built.
// A copied record gets none of its own: the connection stays with the record it
// belongs to. Copying it cannot fail, so contracts move when their vectors grow.
struct ContractWord {
  ContractWord() = default;
  ContractWord(const ContractWord&) noexcept {}
  ContractWord& operator=(const ContractWord&) noexcept { return *this; }
  std::shared_ptr<WordSession> session;
};

// One contract.
struct _DOG_REC {
  // What the contract reports read leads the record, in its first cache lines: the
  // documents, the numbers, date and texts that name the contract, and the sums.
  std::vector<_PLATA_REC> plata_v;
  int32_t nom = 0;   // unique within type group, subdivision and year (see dog_index)
  int32_t type = 0;  // contract type id
  CString ps;        // document-number suffix of the subdivision
  CTime data;
  int32_t cpl = 0;     // position of the work stage in the contract stage list
  int32_t pc = 0;      // subdivision that concluded the contract
  int32_t iotv = 0;    // executor's user id, beside the name otv
  int32_t group = -1;  // not stored: group of the type, -1 when the type is unknown
  CString pps;         // cash-receipt number suffix of the subdivision
  CString otv;         // executor: name and id of the user
  CString org_name;
  CString inn;  // not stored: the client's enterprise key
  UnreadDates unread_dates;  // the dates whose texts did not read as dates
  double s1 = 0.0;  // contract sum
  double s1a = 0.0, s1r = 0.0;  // advance and settlement of stages 1 to 3
  double s2a = 0.0, s2r = 0.0;
  double s3a = 0.0, s3r = 0.0;
  ContractWord word;     // not stored: the connection of the document being built
  double pay_sum = 0.0;  // not stored: sum of a payment document to create after the card
  // The note, the contract's own file and the client's requisites: texts the reports
  // leave out, each a pointer until it is set.
  RecordText nt;      // note: the work under the contract
  int32_t nhd = 0;    // 2: the client has no signed contract
  int32_t EDO = 0;    // electronic document exchange
  int32_t usl = 0;    // the contract has its own document file dfn instead of the template
  RecordText dfn;
  RecordText kpp;
  RecordText phone;
  RecordText org_ruk_dol;      // position of the head
  RecordText org_ruk_name_ip;  // head's name, nominative
  RecordText org_ruk_name_rp;  // head's name, genitive
  RecordText org_ruk_osn;      // basis on which the head acts, genitive
  RecordText org_fact_adr;
  RecordText org_ur_adr;
  RecordText org_rsh;  // settlement account
  RecordText org_ksh;  // correspondent account
  RecordText org_bik;
  RecordText org_bank;
  int16_t d = 0;  // a power of attorney dn of dd is issued
  RecordText dn;
  CTime dd;
  int16_t ed = 0;  // an electronic-signature power of attorney edn of edd is issued
  RecordText edn;
  CTime edd;
  int16_t s = 0;  // a deadline ds is set
  CTime ds;

  // Every number, flag, date and sum 0, every text empty, group -1, no documents.
  void Reset();
  // group := the group of the first contract type of this type id, -1 when none.
  void SetGroupFromType();
  // The name of the contract's own document file: "year_nom_type_pc.doc" from the year
  // of the contract date, or "year_nom_type.doc" when pc is not above 0.
  CString DocFileName() const;
  // Whether dfn has that form (digits and "_" before ".doc"); a name of another form,
  // from an imported file, is never taken as a path.
  bool HasOwnFileName() const;

  // The documents printed from the templates of the contract's type (defined with the
  // contract documents): each is shown in the word processor and left open, unsaved;
  // only a contract with its own document file (usl) saves it there.
  void PrintContract();
  void PrintAddAgreement();
  // The power of attorney dn of dd that the contract's representative issues.
  void PrintPowerOfAttorney();
  void PrintPowerOfAttorneyEcp();
  // Of the payment document at the index of plata_v.
  void PrintInvoice(int index);
  void PrintCashReceiptOrder(int index);
  void PrintActWithProtocol(int index);
  void PrintVatInvoice(int index);
  void PrintAct(int index);
  void PrintProtocol(int index);
};

// What reading a contract file found.
enum class ContractFileRead { Read, Missing, Unreadable };

// The fields of a contract that reading fills: all, or only those the contract reports
// read (number, type, date, completion, subdivision and its suffixes, executor, client
// name, sums), for a base that is only reported on and never saved.
enum class ContractFields { All, Reports };

class _DOG_LIST {
 public:
  CString file;  // path of the file; set by a successful LoadContracts
  CString INN;   // the client's enterprise key
  // 0: reading replaces the contents and sorts the contracts by date; 1: reading appends
  // without sorting, so that one object collects the contracts of many files.
  uint8_t append_mode = 0;
  std::vector<_DOG_REC> dog_v;
  std::vector<PaymentRecord> fp_v;  // the client's payments

  void Clear();

  // Reads the file into this object; false, without a message, for a missing, unreadable
  // or foreign file.
  bool LoadContracts(const char* path);
  // LoadContracts telling a missing file from one that is there but unreadable or
  // foreign (which no writer may replace by a fresh list).
  ContractFileRead ReadContracts(const char* path);
  // Writes this object to file; the refusals are shown.
  [[nodiscard]] bool SaveContracts();
  // The bytes SaveContracts writes; false, after the refusal shown, when it writes none.
  [[nodiscard]] bool ContractsText(std::string& bytes);

  // Fills this object from a DOG_LIST element.
  bool ReadXml(const pugi::xml_node& node);
  // Appends a DOG_LIST element with the contracts of subdivision filter (-1: all). The
  // export form leaves the payments out and adds the attributes for outside readers.
  bool WriteXml(pugi::xml_node parent, int32_t filter, bool exportMode);
  // Appends FP with the payments; false, appending nothing, without payments.
  bool WritePayments(pugi::xml_node parent);
};

// The root DOG_LIST of a contract file parsed into doc; null when the document is none.
pugi::xml_node ContractListOf(const pugi::xml_document& doc);
// Appends the contracts (DOG) of a DOG_LIST element to dogs, in the file's order, each
// with its documents and the client's key inn.
void ReadContractsOf(const pugi::xml_node& list, const CString& inn, ContractFields fields,
                     std::vector<_DOG_REC>& dogs);

// Sorts in place, ascending; contracts of one date in the order std::sort gives them.
void SortContractsByDate(_DOG_LIST& list);
// The same of contracts read with ContractFields::Reports, moving only what that reading
// fills of each contract.
void SortReportedContractsByDate(std::vector<_DOG_REC>& dogs);
// A contract's lines, ascending; unstable.
void SortPayDocsByDate(_DOG_REC& contract);
void SortPayDocsByPaidDate(_DOG_REC& contract);

// The message that a contract file is there but cannot be read, with its path.
void ShowUnreadableContractFile(const char* path);
// "Файл договоров не сохранен: %s" with the file's path.
void ShowUnsavedContractFile(const char* path);

// The path of a client's contract file, "" when the key is not a safe enterprise key.
CString ContractFilePath(const CString& enterpriseKey);
// The names that every client's contract file of the contract folder matches.
inline constexpr char kContractFileNames[] = "????????????_dog.xml";
