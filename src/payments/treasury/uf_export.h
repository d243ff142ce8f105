#pragma once
// The notice file written for the treasury: one notice per payment to refine (UF, UFPP,
// UFPP_N lines) under the FK, FROM, TO and SECURE lines, CR LF between lines and none
// after the last. Sender and receiver come from _PODRINFO. Notice and file numbers are
// handed out per date by the registry _UF_NUMBERS, which the payer loader and the
// payer import fill from the notices the payers already hold, and which the programs
// on one data tree share through the counter file under NoticeNumberLock.

#include <cstdint>
#include <string>
#include <vector>

#include "common/counter_file.h"
#include "payments/c_org.h"
#include "payments/treasury/treasury_records.h"

class _UF_EXPORT {
 public:
  CString fk[4];    // format identifier, program, version, empty
  CString from[3];  // "1", sender code, sender name
  CString to[2];    // receiver code, receiver name
  std::vector<_UF_NOTICE> notices;

  void clear() { *this = _UF_EXPORT(); }
  // The header from the constants and _PODRINFO; false when the sender code or name
  // is shorter than 5 characters, the receiver code not 4 long or its name shorter
  // than 5 (what was set before the failing check stays set).
  bool InitHeader();
  // The parameters InitHeader refuses, one line each ("код УБП (не менее 5 знаков)"),
  // empty when it takes them all.
  static CString HeaderProblems();
  // One notice of the payment and _PODRINFO. Always true.
  bool AddPayment(const PaymentRecord& p);
  // The whole file as it is written.
  std::string FileText() const;
  // Writes a new file at path; false, writing nothing, when the name is taken or the
  // file cannot be written.
  [[nodiscard]] bool WriteFile(const CString& path) const;
};

// folder, sender code, day letter, two-character file number, ".uf", month letter:
// "40012511.uf3". Empty for a file number outside 0 to 1295 or a sender code that
// holds a path separator, "..", ":" or a control character.
CString MakeUfFileName(const CString& folder, CTime date, int16_t fileNumber);

class _UF_NUMBERS {
 public:
  // Raises the numbers of the dates by the payer's notices (kinds above 1): NU on DU,
  // FN on FD.
  static void CollectFromPayer(const C_org& payer);
  // The next notice number of the date, at least the minimum (1 when below 1), "%ld";
  // empty when the date has had the largest number a notice number holds.
  static CString NextNoticeNumber(CTime date, int32_t minimum);
  // The next file number of the date, or -1 once it has had 1295.
  static int16_t NextFileNumber(CTime date);
  // Takes back the last number issued for the date when it is still the last one.
  static void GiveBackNotice(CTime date, int32_t number);
  static void GiveBackFile(CTime date, int16_t number);
  static void Clear();
  static std::vector<_UF_NUM_REC> entries;
};

// The counter file of the notice and file numbers, "uf_numbers.txt" in the payer folder:
// one line "dd.mm.yyyy;<notice number>;<file number>" per date, the largest issued.
CString NoticeNumbersPath();

// The numbering shared by the programs on one data tree, through the counter file's
// lock: on taking it the registry is raised to what the counter file holds, and Reserve
// writes the registry back before a file holding a new number is saved.
class NoticeNumberLock {
 public:
  NoticeNumberLock() = default;
  ~NoticeNumberLock() { Unlock(); }
  NoticeNumberLock(const NoticeNumberLock&) = delete;
  NoticeNumberLock& operator=(const NoticeNumberLock&) = delete;
  // Waits a few seconds while another program holds it, then "Занят: %s"; false also,
  // after "Файл не прочитан: %s", when the counter file is there but does not read.
  bool Lock(const char* holder);
  // Writes the registry into the counter file; false after "Файл не записан: %s".
  bool Reserve();
  void Unlock();

 private:
  CounterFileLock counter_;
};

// The payer loader's step: registers the payer's notice numbers.
void RegisterNoticeNumbers(const C_org& payer);
