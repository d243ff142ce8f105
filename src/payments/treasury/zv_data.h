#pragma once
// Refund request files ("*.zv?"): one refund is the n-th ZV, ZVDOC, ZVDOCOSN and
// ZVDOCPOL line of the file (in any order). Plain files only. Converted into refunds
// (kind 4) under their payers, named by the recipient.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/treasury/treasury_text.h"

class CReportBuilder;

// The refund: 1 treasury identifier, 2 document number, 3, 19, 24 dates (24 first).
struct _ZV_REC {
  CString s[25];
  CTime d3, d19, d24;
  void clear() { *this = _ZV_REC(); }
  void Set(int slot, const CString& value);
};

// Its budget document: 2 KBK, 5 OKATO, 6 number, 7 integer, 8 refunded amount,
// 9, 10 integers.
struct _ZVDOC_REC {
  CString s[12];
  double a6 = 0.0, a8 = 0.0;
  int32_t n7 = 0, n9 = 0, n10 = 0;
  void clear() { *this = _ZVDOC_REC(); }
  void Set(int slot, const CString& value);
};

// Its basis: 1 kind of document, 2 number, 3 date.
struct _ZVDOCOSN_REC {
  CString s[4];
  CTime d3;
  void clear() { *this = _ZVDOCOSN_REC(); }
  void Set(int slot, const CString& value);
};

// Its recipient: 1 name, 2 INN, 3 KPP, 4-8 texts.
struct _ZVDOCPOL_REC {
  CString s[9];
  void clear() { *this = _ZVDOCPOL_REC(); }
  void Set(int slot, const CString& value) { s[slot] = value; }
};

struct _ZV_DATA {
  CString format_id, sender_version;
  std::vector<_ZV_REC> ZV_v;
  std::vector<_ZVDOC_REC> ZVDOC_v;
  std::vector<_ZVDOCOSN_REC> ZVDOCOSN_v;
  std::vector<_ZVDOCPOL_REC> ZVDOCPOL_v;
  CString source_path;
  std::vector<C_org> ORG_v;
  int32_t files_read = 0, items_converted = 0, payers_added = 0;

  void clear() { *this = _ZV_DATA(); }
  bool ReadTreasuryZvFile(const CString& path);
  void ParseZvLine(TreasuryFields& fields);
  // Converts the rows read and empties the four lists; unequal lists convert nothing.
  void ConvertZvToPayments(CReportBuilder* rep);
  bool add_pl(PaymentRecord p, CReportBuilder* rep);
};
