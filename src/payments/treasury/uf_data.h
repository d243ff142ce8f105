#pragma once
// Notice files ("*.uf?"): the treasury's notices of refined payments, each a UF line
// with the notice, a UFPP line with the payment document as paid and a UFPP_N line
// with the requisites the notice gives it. Read into three parallel lists, converted
// pair by pair into payments of kind 2 (unconfirmed) or 3 (confirmed) under their payers.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/treasury/treasury_records.h"
#include "payments/treasury/treasury_text.h"

class CReportBuilder;

struct _UF_DATA {
  CString format_id;       // header field 1
  CString sender_version;  // header field 3
  CTime file_date;         // slot 35 of the last UF line read
  std::vector<_UF_REC> UF_v;
  std::vector<_UFPP_REC> UFPP_v;
  std::vector<_UFPP_N_REC> UFPP_N_v;
  CString source_path;
  std::vector<C_org> ORG_v;
  int32_t files_read = 0, items_converted = 0, payers_added = 0;

  void clear() { *this = _UF_DATA(); }
  // The file itself (fromArchive 0) or the only entry of the ZIP archive at path. The
  // lines read are appended; false leaves the lists as they were.
  bool ReadTreasuryUfFile(const CString& path, uint16_t fromArchive);
  void ParseUfLine(TreasuryFields& fields);
  // Converts the notices read and empties the three lists. Filters: a payer key (exact,
  // empty = none), a document number (0 = none), a document date (year 2000 or earlier
  // = none). Lists of unequal length convert nothing.
  void ConvertUfNotices(CReportBuilder* rep, CString keyFilter, int32_t pnFilter, CTime dateFilter);
  bool add_pl(PaymentRecord p, CReportBuilder* rep);
};
