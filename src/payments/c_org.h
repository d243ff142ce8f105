#pragma once
// The payer payment file ("FP_pl"): one payer's organisation attributes, payment
// documents and tasks, in the file "<key>_fpl.xml" of the payer-file folder, root FP.
// The payer key is the INN padded with "0" on the left to 12 characters; it names the
// file and stays padded in the INN attribute. A key that is not a payer key (digits
// only, at most 12 after padding) names no file: nothing is read or written for it.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "payments/payment_record.h"
#include "payments/task_record.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class CReportBuilder;
struct ReportRow;

// The six sums of one payer's payments, reset to 0 by each operation.
struct QuarterSums {
  double quarter[4] = {};   // quarters 1 to 4
  double no_period = 0.0;   // records without a period
  double total = 0.0;       // the four quarters
};
struct KindSums {
  double kind[5] = {};      // stationary and gas, mobile and solid waste, discharges, waste, other
  double no_period = 0.0;
  double total = 0.0;       // the five kind sums
};
struct ThreeYearSums {
  double year[3] = {};      // Y, Y-1, Y-2
};

class C_org {
 public:
  int16_t modified = 0;  // set by changes to a payer of the payer list, cleared by Load and Save
  CString ID_ORG;
  CString INN;  // payer key
  CString A;    // address
  CString OY;   // OKATO of the address
  CString IY;   // postal index
  CString _A;   // actual address
  CString T, _T;  // telephones
  CString EM;     // e-mail
  CString N;      // name
  CString P;      // note
  int16_t S = 0;  // status: 0 and 5 are operating
  int16_t F = 0, RK = 0;  // federal and regional control
  int16_t K1 = 0, K2 = 0, K3 = 0, K4 = 0;  // objects of categories I to IV
  int16_t PS = 0;  // business category 0 to 4
  int16_t NC = 0;
  // Beside the fields the payer selection tests, so that a selection reads them together.
  int32_t holder = -1;  // who holds the payer of the list: -1 none, 0 a window, 1 the attribution, ...
  int16_t holder_distance = -1;  // which window took it (holder 0): the protocol's distance
  CString OKVED2014;
  CString KPP, OGRN, OKPO, OKOPF;
  CTime RD, LD;  // registration and liquidation dates
  CString O, M;  // OKATO, OKTMO
  CTime DS;      // date of the last change of the attributes
  UnreadDates unread_dates;  // RD, LD and DS when their texts did not read as dates
  double ZR = 0.0;  // opening debt
  int32_t work1 = 0, work2 = 0;  // working values of the windows; kept by clear()
  uint8_t msp_mark = 0;  // a record of the small-business register; never stored
  std::vector<PaymentRecord> payments;  // E, in file order
  std::vector<TaskRecord> tasks;        // TASK, in file order
  bool from_file = false;  // read from its file, or saved to it, since the last clear

  // Every field as a fresh object has it, but the two working values.
  void clear();

  // The file of the key: "%s%s_fpl.xml" of the payer-file folder and the padded key;
  // empty for a key that is not a payer key.
  CString GetFileName() const;
  // The name of the lock file that guards it: "%s_lock_%s_fpl.xml"; empty likewise.
  CString GetLockFileName() const;
  // Clears the payer, keeps the key as given and reads its file. False, without a
  // message, when the file is missing, malformed or has no FP.
  bool Load(const CString& key);
  // Load without the steps of the records' reading that consult the reference books,
  // for the payer loader thread; CompleteAfterLoad runs them on the user-interface
  // thread.
  bool LoadStoredFields(const CString& key);
  // LoadStoredFields of the file's bytes as the caller read them (a folder's bulk
  // read); they are parsed in place, so they are spent.
  bool LoadStoredFields(const CString& key, std::string& bytes);
  void CompleteAfterLoad();
  // Writes the whole file (the folder is created when missing) through a temporary
  // file, so a failed save leaves the old file; clears the modified flag once written. A payer not
  // read from its file never writes over a file that is there and does not read: false,
  // with an error file.
  [[nodiscard]] bool Save();
  // Appends FP with the attributes, the tasks and then the payments; pads INN in place.
  bool WriteXml(pugi::xml_node parent);
  // Reads FP into the fields and appends its tasks and payments; false for an empty node.
  bool ReadXml(const pugi::xml_node& node, bool* changed);
  // N; else the N of the first payment; else empty.
  const CString& GetName() const;
  // Takes the imported text when it differs, is not empty and the stored text is
  // empty or not newer (DS not later than the imported change date). Both texts are
  // trimmed of blanks in place. True when the stored text changed.
  bool update_attr(CString& stored, CString& imported, CTime importedChangeDate);
  // Whether the enterprise data folder holds a data file of the key.
  bool HasDataFiles() const;
  bool IsActive() const { return S == 0 || S == 5; }
  // Whether a payment of the year (and quarter) exists, not given to another payer; with
  // the period rule a payment without YR counts by the period worked out for it.
  bool HasPaymentInYear(int16_t year, bool usePeriodRule) const;
  bool HasPaymentInQuarter(int16_t year, int16_t quarter, bool usePeriodRule) const;
  // Whether a payment of the kind has its date (kind 0 T, 1 DZ, 2 DU, 3 DO) from start
  // to end, both included; a start of 0 or a kind above 3 asks only for the kind.
  bool HasDocumentOnDate(int16_t kind, CTime start, CTime end) const;
  // Appends the task numbered one above the highest; false when a task of the same
  // type and year exists.
  bool AddTask(TaskRecord task);
  bool DeleteTask(int32_t number);
  // The first task of the type and year: done and marked become 1 when it is.
  bool FindTask(int32_t type, int16_t year, int16_t& done, int16_t& marked) const;

  // ---- Merging imported data into this payer ----
  // Merges the attributes and the documents of an imported object of the same key;
  // true when anything of this payer changed. Kinds 0 and 7 receive merge_mode; any
  // other than 0 runs the treasury-date pass of kind 0, 200 also forces PS of a record
  // that carries the small-business mark.
  bool sinhr_data(C_org imported, CReportBuilder* rep, uint16_t with_attrs, uint16_t with_docs,
                  uint8_t payer_is_new, uint16_t merge_mode);
  // One imported document of the same key merged by its kind, as sinhr_data merges each.
  // known_new: the caller knows that no stored document has the document's number and
  // date, nor, when it carries one, its GUID; no stored one can then match it, and the
  // merge of kind 0 files it as new without scanning them.
  bool sinhr_doc(PaymentRecord&& d, CReportBuilder* rep, uint16_t merge_mode, bool known_new = false);
  // sinhr_doc of a settlement document (kind 0, no merge mode) known to match none of
  // the payer's, built by the caller in place as the last of payments.
  void sinhr_new_R(CReportBuilder* rep);
  bool sinhr_R(const PaymentRecord& d, CReportBuilder* rep, uint16_t merge_mode) {
    return sinhr_R(PaymentRecord(d), rep, merge_mode);
  }
  bool sinhr_R(PaymentRecord&& d, CReportBuilder* rep, uint16_t merge_mode, bool known_new = false);
  // Counts and logs the new kind-0 document d, about to be appended or just appended.
  void CountNewR(const PaymentRecord& d, CReportBuilder* rep, bool logged) const;
  bool sinhr_R2(PaymentRecord d, CReportBuilder* rep, uint16_t merge_mode);
  bool sinhr_Z(PaymentRecord d, CReportBuilder* rep);
  bool sinhr_NU(PaymentRecord d, CReportBuilder* rep);
  // 0 nothing stored or changed, 1 added or taking an unconfirmed notice's place,
  // 2 a stored document changed.
  int sinhr_U(PaymentRecord d, CReportBuilder* rep);
  int sinhr_U2(PaymentRecord d, CReportBuilder* rep);
  // 0 already stored, 1 appended.
  int sinhr_V(PaymentRecord d, CReportBuilder* rep);
  bool sinhr_K7(PaymentRecord d, CReportBuilder* rep, uint16_t merge_mode);
  bool sinhr_RX(PaymentRecord d, CReportBuilder* rep);

  // ---- Import of payer records ----
  // Fills an empty M from O and completes the records' codes; true when it changed any.
  bool FillOktmoFromOkato();
  // Match an imported statement record against this payer's documents.
  bool MatchStatementDocument(PaymentRecord& r, uint16_t apply);
  bool MatchStatementNotice(PaymentRecord& r, uint16_t apply);
  // Drops payments whose KB has fewer than 17 characters and saves when it dropped any;
  // false when that save failed.
  [[nodiscard]] bool RemoveShortKbkPayments();

  // ---- The disk copy ----
  // Brings the records of kinds 0 to 3 into the payer's file on disk. status 1 when
  // the disk copy does not load; then count is the number of records here and, with
  // saveWhenMissing, this file is saved with the periods filled. status 2 when the file
  // that was to be written could not be (the disk copy stays as it was).
  void MergeIntoStoredFile(int32_t& status, int32_t& count, bool saveWhenMissing);

  // ---- Payment sums (net amounts DP - DS) ----
  double SumForQuarter(int16_t year, int16_t quarter, int16_t usePeriodRule, int32_t kind) const;
  QuarterSums SumByQuarter(int16_t year, int16_t usePeriodRule, CString oktmo) const;
  KindSums SumByKind(int16_t year, int16_t quarter, CString oktmo) const;
  ThreeYearSums SumThreeYears(int16_t year, int16_t usePeriodRule, CString oktmo, CString kbk) const;
  ThreeYearSums SumThreeYearsByDate(int16_t year, CString oktmo, CString kbk) const;
  // One row per budget recipient: values 1-3 what came in in Y, Y-1, Y-2 (the net
  // amounts, a refund's taken out), values 4-6 minus what the refunds gave back;
  // text 6 the formation's OKTMO (eight characters), text 7 its name. A row of a key
  // already met is found through the index when one is given (the position of each
  // key's row, kept with the rows), else by a scan from the first row. The index also
  // keeps, for each payment OKTMO met, the row of its recipient, so that a run over many
  // payers looks each code up in the directory once.
  struct RecipientIndex {
    std::unordered_map<std::string, size_t> row_of_key;   // recipient key (text 6)
    std::unordered_map<std::string, size_t> row_of_code;  // payment OKTMO (M)
  };
  void SumByBudgetRecipient(int16_t year, std::vector<ReportRow>& rows, CString oktmo, CString kbk,
                            RecipientIndex* index = nullptr) const;

 private:
  // The treasury-date pass of kind 0: stamps TV on a stored document only.
  bool StampTreasuryDate(PaymentRecord d, CReportBuilder* rep, bool reportMismatch);
  // The part of the kind-0 merge that a stored document decides: its answer, or none
  // when no stored document takes the imported one.
  std::optional<bool> MergeWithStored(PaymentRecord& d, CReportBuilder* rep);
  bool MergeAttributes(C_org& imported, CReportBuilder* rep, uint16_t merge_mode);
  void AddDocLine(CReportBuilder* rep, const char* literal, const PaymentRecord& d, double base) const;
  bool LoadFile(const CString& key, bool complete);
  // The payer of the key from the bytes of its file at path, parsed in place.
  bool ReadFileBytes(const CString& key, const CString& path, std::string& bytes, bool complete);
  // Whether the file may be written: read by this payer, missing, or readable.
  bool MayWriteFile(const CString& path) const;
  bool ReadFp(const pugi::xml_node& node, bool* changed, bool complete);
};
