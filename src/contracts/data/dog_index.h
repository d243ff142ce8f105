#pragma once
// The contract index: the keys of every contract, cash receipt and VAT invoice of all
// contract files, kept in memory so that numbers are issued uniquely across clients
// without reading every file each time. It is built at start-up, rebuilt on demand and
// kept current by the windows that create and delete contracts and documents.
//
// Contract numbers run per type group, subdivision and year of the contract date.
// Cash receipt and VAT invoice numbers are chosen above every number of their year in
// all subdivisions, while a typed number clashes only within its year and subdivision.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/counter_file.h"
#include "platform/text/cstring.h"

// The key of one contract.
struct ContractKey {
  int32_t nom = 0;    // contract number
  int32_t type = 0;   // contract type id
  int32_t group = 0;  // group of the type; -1 when the type is unknown
  int32_t pc = 0;     // subdivision
  uint16_t year = 0;  // year of the contract date
  CString inn;        // enterprise key of the client whose file holds the contract
};

// The key of one issued document number (a cash receipt or a VAT invoice).
struct NumberKey {
  int32_t number = 0;  // the document number
  uint16_t year = 0;   // year of the document date
  int32_t d_nom = 0;   // the contract that holds the document
  int32_t d_type = 0;
  int32_t d_pc = 0;
  uint16_t d_year = 0;
};

// One contract file as the index last saw it: a save through a temporary file gives the
// name a new file, so any change shows.
struct ContractFileStamp {
  std::string name;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified = 0;  // nanoseconds
  bool operator==(const ContractFileStamp&) const = default;
};

// The highest number ever issued of each series: contracts by type group, subdivision
// and year, cash receipts and VAT invoices by year. The numbering's counter file beside
// the index keeps them, so that a number once issued is never chosen again, whatever
// contract file does not read or was deleted since.
struct IssuedNumbers {
  std::map<std::tuple<int32_t, int32_t, uint16_t>, int32_t> contracts;
  std::map<uint16_t, int32_t> receipts, invoices;

  // Raises the series of a counter file's line: "dog;<group>;<subdivision>;<year>;<number>",
  // "pko;<year>;<number>" or "sf;<year>;<number>"; false for any other line.
  bool ReadLine(const std::string& line);
  // Each series to the larger of its number and the other's.
  void Raise(const IssuedNumbers& other);
  // The counter file's text, one line per series.
  std::string Text() const;
};

// What the number checks give for a typed number that no entry holds while a contract
// file of the folder does not read and the number is not above the highest its series
// holds or was issued: that file may hold it.
inline constexpr int32_t kNumberInUnreadFile = -2;

class _DOG_INDEX {
 public:
  // Builds the lists from the contract files of the contract folder, creating that
  // folder and loading the contract types when needed. Without rebuild an index that
  // holds contracts stands as it is. The files that are there and did not read are
  // left out and named in unread_files.
  void ReindexContracts(bool rebuild);
  // Rebuilds the index when the contract files are no longer those it last read or noted
  // (another program saved, added or removed one); true when it rebuilt.
  bool RefreshContracts();
  // Notes the contract files as they are now, with what this program saved itself.
  void NoteContractFiles();

  // A number above 0: -1 when the group, subdivision and year hold it (the holder gets
  // the client key of that contract), kNumberInUnreadFile (the holder gets the name of
  // the first file that did not read), else the number itself. 0 or below: one above the
  // largest number the group, subdivision and year hold or were ever issued; 0 when
  // there is none above it.
  int32_t CheckContractNumber(int32_t group, int32_t pc, uint16_t year, int32_t number,
                              CString* holder) const;
  // A number above 0: -1 when the year and subdivision hold it, kNumberInUnreadFile,
  // else the number. 0 or below: one above the largest number of the year in every
  // subdivision, and above every one issued in the year; 0 when there is none above it.
  int32_t CheckCashReceiptNumber(int32_t number, int32_t pc, uint16_t year) const;
  int32_t CheckInvoiceNumber(int32_t number, int32_t pc, uint16_t year) const;

  // The number service: checks or chooses the request's number against the index at
  // this moment and, when it is free and kept as issued (keep_issued), stores it in the
  // request, appends the request to its list and returns it. A taken number returns -1
  // with the refusal text to show and changes nothing; so does a number that could not be
  // kept, with an empty refusal (the failure was said).
  int32_t IssueContractNumber(ContractKey& request, CString* refusal);
  int32_t IssueCashReceiptNumber(NumberKey& request, CString* refusal);
  int32_t IssueInvoiceNumber(NumberKey& request, CString* refusal);

  // Each erases the first entry matching all its arguments, keeping the order of the
  // others; false, changing nothing, when there is none.
  bool RemoveContractEntry(int32_t nom, int32_t type, int32_t pc, uint16_t year);
  bool RemoveCashReceiptNumber(int32_t number, uint16_t year, int32_t d_nom, int32_t d_type,
                               int32_t d_pc, uint16_t d_year);
  bool RemoveInvoiceNumber(int32_t number, uint16_t year, int32_t d_nom, int32_t d_type,
                           int32_t d_pc, uint16_t d_year);

  // Whether the client (an INN, padded with "0" to the 12-character key) has contracts.
  bool HasContracts(const CString& inn) const;
  // The contracts of that number, of any client, group, subdivision or year, in index order.
  std::vector<ContractKey> FindContractsByNumber(int32_t nom) const;

  std::vector<ContractKey> dog_v;  // contracts
  std::vector<NumberKey> pko_v;    // cash receipt numbers
  std::vector<NumberKey> sf_v;     // VAT invoice numbers
  std::vector<ContractFileStamp> files_seen;
  std::vector<CString> unread_files;  // the contract files the last reindex could not read
  // Whether the last reindex could list the contract folder: an index of a folder that
  // did not list holds none of its contracts, and no number is issued from it.
  bool folder_listed = true;
  // What this program knows to be issued: the counter file as it last read it, and the
  // numbers it issued since. A rebuild keeps it.
  IssuedNumbers issued;
  // Set while this program holds the numbering lock: writes the numbers issued, raised by
  // the one about to be issued, into the counter file; false after the message.
  std::function<bool(const IssuedNumbers&)> keep_issued;

 private:
  // The number chosen or typed (0: none was left) as issued: the numbers issued, raised by
  // it, once keep_issued has kept them; false with the refusal (emptied when the
  // failure to keep them was said).
  bool KeepIssued(int32_t number, const std::function<void(IssuedNumbers&)>& raise, CString* refusal);
};

// The numbering shared by the programs on one data tree: the lock file "dog_index_lock"
// of the contract folder is held from the issue of a number until the contract file that
// holds it is saved, and on taking it the index is refreshed from the files other
// programs changed and the highest numbers issued are read from the counter file
// "dog_index" beside it, which each number issued raises before it is used; so no two
// programs issue the same number, and none is issued twice.
class ContractNumberLock {
 public:
  ContractNumberLock() = default;
  ~ContractNumberLock() { Unlock(); }
  ContractNumberLock(const ContractNumberLock&) = delete;
  ContractNumberLock& operator=(const ContractNumberLock&) = delete;
  // Waits a few seconds while another program holds it; then false after "Занят: %s".
  // False too, after "Файл не прочитан: %s", when the counter file does not read.
  bool Lock(const char* holder);
  // Releases a held lock, noting the contract files as this program leaves them.
  void Unlock();

 private:
  CounterFileLock counter_;
};

// The number services of the contract windows. Each takes the numbering lock for the
// holder, kept until the caller has saved the file that holds the number (or released
// at once on a refusal), and issues the request's number against the refreshed index:
// the number, or -1 after the refusal ("Занят: %s" or the index's text) was shown.
int32_t RequestContractNumber(ContractKey& request, ContractNumberLock& numbers, const char* holder);
int32_t RequestInvoiceNumber(NumberKey& request, ContractNumberLock& numbers, const char* holder);
int32_t RequestCashReceiptNumber(NumberKey& request, ContractNumberLock& numbers, const char* holder);

// The index of the running program, and the number requests that the windows fill
// before they ask for a contract number (dog_nom_req) or for a cash receipt or VAT
// invoice number (num_key).
extern _DOG_INDEX dog_index;
extern ContractKey dog_nom_req;
extern NumberKey num_key;
