#pragma once
// The contract reports' base: the contracts of every client's contract file, with their
// documents, and the payments of the files, each with only what the reports read. It is
// reported on and never saved, so a payment in it is a record of its own, a quarter of
// the size of a payer file's record: a base of thousands of files is built, marked,
// sorted and freed that much faster.

#include <cstdint>
#include <string>
#include <vector>

#include "common/record_text.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A client's payment as the reports read it: the fields of PaymentRecord of the same
// names, read as its reader reads them.
struct ReportedPayment {
  // What the marking of linked payments and the day totals read leads the record.
  CTime T;           // date of the payment order
  int32_t PN = 0;    // its number
  double DP = 0.0;   // amount
  double DS = 0.0;   // amount deducted
  int16_t OD = 0;    // attribution: 1 to another payer, 2 a copy received from one
  CString plat_inn;  // key of the client whose file holds the payment
  CString d_nom_str, p_nom_str, p_data_str;  // the links the marking writes
  int32_t d_nom = 0, d_type = 0;             // document of the attribution
  int32_t p_nom = 0;                         // second document of the attribution
  CTime p_data;
  RecordText d_ps;
  CString OS;     // purpose
  CString SS;     // the payer as the bank's statement names it
  RecordText EN;  // the payment's further text
};

class ContractReportBase {
 public:
  std::vector<_DOG_REC> dog_v;        // read with ContractFields::Reports
  std::vector<ReportedPayment> fp_v;  // the files' payments, by date once read

  void Clear();
  // The contracts and the payments by date, as a read of the contract folder leaves
  // them: each payment is moved into its place once, when the base is read, and every
  // report over the base finds them ordered. Payments of one date keep their order, file
  // after file.
  void OrderByDate();
  // Appends the contracts, unsorted, and the payments of a contract file's text, parsed
  // in place (the text is left changed); false, adding nothing, for a text that is not
  // a contract list.
  bool AppendContractText(std::string& text);
};

// By T, earliest first; payments of one date keep their order.
void SortPaymentsByDate(std::vector<ReportedPayment>& payments);
