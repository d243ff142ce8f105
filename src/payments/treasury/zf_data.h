#pragma once
// Request files ("*.zf?"): the treasury's requests for refinement, each a ZF line with
// the requested requisites and the payment order it concerns (ZF_PP, or a ZF_PL
// payment line), in the СУФД or the СЭД layout named by header field 2. Plain files
// only. Converted pair by pair into requests (kind 1) under their payers.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/treasury/treasury_text.h"

class CReportBuilder;

// One request, slots of the СУФД ZF line (1-33): 1 treasury identifier, 2 number,
// 3 date, 4 recipient's name, 15 payer's KPP, 24 recipient's INN, 25 KPP, 26 KBK,
// 29 OKATO, 30 amount, 31 purpose.
struct _ZF_REC {
  CString s[34];
  CTime d3, d20, d23;
  int32_t n22 = 0;
  double a30 = 0.0;
  void clear() { *this = _ZF_REC(); }
  void Set(int slot, const CString& value);
};

// The payment order of a request, slots of the 45-field СУФД ZF_PP line (1-43):
// 1 number, 2 date, 3 amount, 8 payer's INN, 9 KPP, 10 name, 11 account, 12 BIK,
// 15 recipient's INN, 16 KPP, 17 name, 18 account, 19 BIK, 27 purpose, 29 KBK,
// 30 OKATO, 43 identifier.
struct _ZFPP_REC {
  CString s[44];
  int32_t n1 = 0, n4 = 0, n24 = 0;
  CTime d2, d5, d6, d22, d39, d42;
  double a3 = 0.0, a40 = 0.0;
  void clear() { *this = _ZFPP_REC(); }
  void Set(int slot, const CString& value);
};

struct _ZF_DATA {
  CString format_id;
  CString sender_system;  // header field 2 in lower case: "суфд" or "сэд"
  CString sender_version;
  std::vector<_ZF_REC> ZF_v;
  std::vector<_ZFPP_REC> ZFPP_v;
  CString source_path;
  std::vector<C_org> ORG_v;
  int32_t files_read = 0, items_converted = 0, payers_added = 0;

  void clear() { *this = _ZF_DATA(); }
  bool ReadTreasuryZfFile(const CString& path);
  void ParseZfLineSufd(TreasuryFields& fields);
  void ParseZfLineSed(TreasuryFields& fields);
  // Converts the pairs read and empties both lists; unequal lists convert nothing.
  void ConvertZfToPayments(CReportBuilder* rep);
  bool add_pl(PaymentRecord p, CReportBuilder* rep);
};
