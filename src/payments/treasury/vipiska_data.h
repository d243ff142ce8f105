#pragma once
// Treasury statements ("*.vt?"), plain or the only entry of a ZIP archive: the VT
// line's date, the VTSUM totals and one VTOPER line per operation, converted into
// payments grouped by payer key.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/treasury/treasury_records.h"
#include "payments/treasury/treasury_text.h"

struct VipiskaData {
  CString format_id;   // header field 1
  CString fk_field3;   // header field 3
  CTime date;          // field 3 of the VT line
  double totals[10] = {};
  std::vector<_VTOPER_REC> VTOPER_v;
  CString source_path;
  std::vector<C_org> ORG_v;
  int32_t files_read = 0;        // kept by the callers
  int32_t items_converted = 0;   // operations converted
  int32_t payers_added = 0;      // payer groups made

  void clear() { *this = VipiskaData(); }
  // The statement at path (the file itself, or with fromArchive the only entry of the
  // ZIP archive there); its lines are appended.
  bool ReadTreasuryVtFile(const CString& path, uint16_t fromArchive);
  void ParseLine(TreasuryFields& fields);
  // Turns every operation into a payment (kind by the document code) and empties them.
  void ConvertToPayments();
  // Files the payment under its group; false when an equal payment is there already.
  bool AddPayment(PaymentRecord p);
};
