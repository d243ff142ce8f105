#pragma once
// One payment document of a payer: a payment received, a treasury request or notice,
// a refund, a write-off. It is the element E of the payer payment file; empty texts,
// zero numbers and absent dates are left out of the element, except T and DP.
//
// Kinds (U): 0 settlement document, 1 request, 2 unconfirmed notice, 3 notice,
// 4 refund, 6 payment against the opening debt, 7 counted by the merge only,
// 101 write-off, 102 payment from a payment-list workbook (stored as 0 with UR 1).
// The net amount of a record in every sum is DP - DS.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "payments/kbk_codes.h"
#include "common/record_text.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The codes that superseded OKTMO codes met in one reading are replaced by, each code
// looked up in the municipality directory once.
class SupersededCodes {
 public:
  // The replacement of the code, or null when it stands as it is.
  const CString* Replacement(const CString& code);

 private:
  std::unordered_map<std::string, std::optional<CString>> seen_;
};

struct PaymentRecord {
  // The fields that a pass over a payer's payments reads first (the contract reports'
  // marking of linked payments, the sums) lead the record, so that such a pass touches
  // only its first cache lines.
  CTime T;           // date of the document (payment order)
  int32_t PN = 0;    // document number
  double DP = 0.0;   // amount
  double DS = 0.0;   // amount deducted (refunds, split parts)
  int16_t OD = 0;    // attribution: 1 to the payer OPI, 2 a copy received from OPI
  CString plat_inn;  // key of the payer that owns the record; never stored
  CString d_nom_str, p_nom_str, p_data_str;  // not stored: work texts of the windows
  int32_t d_nom = 0, d_type = 0;  // document of the attribution
  int32_t p_nom = 0;              // second document of the attribution
  CTime p_data;
  CString N;         // payer's name as the source document gives it
  double DPO = 0.0;  // amount before its last correction; 0 = never corrected
  int16_t S = 0;     // subject (region) code
  CString K;         // KPP of the payer
  RecordText K_, I_;  // payer's KPP and INN as the document wrote them
  CString BS;         // account of the document
  RecordText BIK, BSP, BIKP;  // further bank requisites
  CString O, M, KB, OS;        // current OKATO, OKTMO, KBK and purpose
  CString SS;
  CString IP, KP, NP;  // recipient's INN, KPP and name
  CString NLP;         // tax period "КВ.03.2019": quarter at 4-5, year at 7-10
  CString GUID;
  RecordText GUID_FK;
  RecordText NZ;  // request number (kind 1)
  CTime DZ;    // request date
  RecordText NU;  // notice number (kinds 2 and 3)
  CTime DU;    // notice date
  CTime PU;    // notice signing date
  CTime DO;    // operation date of a notice (kind 3)
  // Primary image: the requisites as first received.
  RecordText _O, _M, _KB, _OS, _IP, _KP, _NP;
  double _DP = 0.0;
  // Clarification: the requisites under which the treasury is to book the payment.
  RecordText U_O, U_M, U_KB, U_OS, U_IP, U_KP, U_NP, U_LS;
  double U_DP = 0.0;
  int16_t FN = 0;  // number of the treasury file that carried the record
  CTime FD;        // its date
  int16_t U = 0;    // kind of record
  int16_t UR = 0;   // 1: taken from a payment-list workbook; its fields stay editable
  int16_t KV = 0;   // quarter 1-4 of the payment period; 0 = not determined
  int16_t YR = 0;   // year of the payment period; 0 = not determined
  int16_t PDZ = 0;  // the payment repays the debt of the charge
  RecordText OPI;   // key of the other payer of the attribution
  CTime d_data;     // date of the attribution's document
  int32_t d_pc = 0;
  RecordText d_ps;
  RecordText EN;
  RecordText PID, ID;
  CTime TV;  // date of the treasury mark ("дата ФК")
  UnreadDates unread_dates;  // the dates whose texts did not read as dates, and S
  RecordText NOTE;
  RecordText NOTE_UF;  // note sent to the treasury with the notice
  // Not stored:
  uint8_t bNewDoc = 0;  // created by hand: like UR > 0 its fields stay editable
  uint16_t work = 0;    // work word of the windows
  uint8_t rtn_mark = 0;  // set by the payment-history check on payments against the opening debt

  // Made by the members' own initialisers only: a record is large, and a value-made one
  // (emplace_back(), PaymentRecord()) would otherwise be zeroed whole before that.
  PaymentRecord();

  // Made anew in place: no temporary record is moved over it field by field.
  void Clear() {
    std::destroy_at(this);
    std::construct_at(this);
  }

  // Appends one E with the attributes in the file's order; a kind 102 record becomes
  // kind 0 with UR 1, in memory too. Nothing for a null node.
  void WriteXml(pugi::xml_node parent);
  // The same E, the record left as it is (a kind 102 record is written as kind 0 with UR 1).
  void AppendXml(pugi::xml_node parent) const;
  // Clears the record and reads an E; false for an empty node. A missing or 0 S takes
  // the region of the installation, and an OKTMO code that the municipality directory
  // knows only as a further code of a municipality takes that municipality's code
  // (changed becomes true; it is never set to false).
  bool ReadXml(const pugi::xml_node& node, bool* changed);
  // ReadXml without the steps that consult the reference books, for readers that may
  // not touch them (the payer loader thread); CompleteAfterRead runs those steps.
  bool ReadStoredFields(const pugi::xml_node& node);
  void CompleteAfterRead(bool* changed, SupersededCodes* codes = nullptr);
  // ReadXml and ReadStoredFields into a record just made, which is not made twice: the
  // readers that read a file's records where they are kept.
  bool ReadNewXml(const pugi::xml_node& node, bool* changed, SupersededCodes* codes = nullptr);
  bool ReadNewStoredFields(const pugi::xml_node& node);

  // A request's clarification: 1 not a request, 0 none, 2 incomplete, 3 malformed,
  // 4 complete.
  int GetClarificationState() const;
  // With markDate 0 the document date T; otherwise the treasury date: DO (then TV)
  // for a notice, TV for the others, T when that date is not set. The result is also
  // stored into *result.
  CTime GetDate(CTime* result, int markDate) const;
  // Completes the pairs (O, M), (_O, _M), (U_O, U_M) through the municipality
  // directory; the sum of the three results.
  int NormalizeCodes();
  // The kind of KB; 0 for an unconfirmed notice (kind 2).
  PaymentKind KbkPaymentKind() const;

  // ---- What the record's amount counts for ----
  // A record split (DS the amounts split off it) counts what it kept, each part split off
  // it (PID its ID) its own DP, a refund (DP 0, DS what went back) minus what went back.
  double NetAmount() const { return DP - DS; }
  bool IsSplitPart() const { return !PID.IsEmpty(); }
  // What the record's payment order brought the treasury, once: the order's amount (as
  // received, before its last correction, when corrected) on the record split, nothing
  // on its parts, whose money came with it; nothing on a refund.
  double TreasuryAmount() const { return IsSplitPart() ? 0.0 : DPO > 0 ? DPO : DP; }
  // What went back to the payer: a refund's DS (a split record's DS went into its parts).
  double RefundAmount() const { return U == 4 ? DS : 0.0; }
  // A record given to another payer (OD 1): its money is the recipient's, where its copy
  // (OD 2) counts; no sum, count or credit of this payer takes it.
  bool GivenAway() const { return OD == 1; }
  // Whether the record's amount is money the payer holds: it is neither given away nor an
  // unconfirmed notice, which repeats a payment already received.
  bool HeldByPayer() const { return !GivenAway() && U != 2; }

  // ---- The payment period (year and quarter the payment counts for) ----
  // Status: 0 KV/YR set but out of range, 1 KV/YR set and paid by the deadline (or a
  // refund, with its calendar quarter), 2 KV/YR set and paid late, 3 worked out from
  // the date or the purpose, 4 not determined (year may hold the year of the date).
  // year and quarter are set only for 1 (refunds), 3 and 4.
  int GetPeriod(uint16_t& year, uint16_t& quarter) const;
  // Fills KV and YR when they are not set, from NLP or the purpose; true when both are
  // set afterwards.
  bool FillPeriod();
  // The year the record counts for.
  int GetYear() const;

  // ---- Automatic clarification of a request from its primary image ----
  // The table of the environmental payments; does nothing unless the clarification is
  // empty. True when a row of the table matched.
  bool AutoClarify(uint8_t fillWithoutMatch, uint8_t generalCodes);
  // The table of fines and duties. True when a row matched.
  bool AutoClarifyFines(uint8_t fillWithoutMatch);
};

// Whether two amounts are one amount whose kopecks were written differently; the
// amount to keep goes to *result (0 when false).
bool FindAmountCorrection(double imported, double stored, double* result);

// By T, earliest first; payments of one date keep their order.
void SortPaymentsByDate(std::vector<PaymentRecord>& payments);

// For each record of one payer's list, the record it was split from in the end (itself
// when it is no part): the records of one split are one payment, counted once.
std::vector<size_t> SplitOrigins(const std::vector<PaymentRecord>& payments);

// Counts the payments of one payer's list, the records of one split as one payment:
// First(i, group) is true for the first record of i's split that the group (a district,
// a row, a place of a range: any number the caller keeps apart) meets, and for every
// record of a list that holds no part.
class PaymentOrders {
 public:
  explicit PaymentOrders(const std::vector<PaymentRecord>& payments);
  bool First(size_t record, uint64_t group = 0);
  // The key of the split the record is one of: its first record's place + 1; 0 for a
  // record not split.
  uint32_t SplitKey(size_t record) const;

 private:
  std::vector<size_t> origins_;  // empty while the list holds no part
  std::vector<bool> split_;      // by record: parts were split from it
  std::set<std::pair<uint64_t, size_t>> met_;
};
