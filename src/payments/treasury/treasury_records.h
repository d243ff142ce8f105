#pragma once
// The records of the notice lines (UF, UFPP, UFPP_N), shared by the notice reader and
// the notice writer, and the statement operation (VTOPER). Slots are numbered from 1
// as the lines' values; the text slots live in `s`, the typed slots in named members.

#include <cstdint>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The notice. Slots: 1 treasury identifier, 2 notice number, 3 date, 4 a value of the
// longer form only, 5-16 sender, account, administrator, treasury body, 17 request
// number, 18 its date, 19 payer's name, 20 payer's INN, 21 KPP, 23 account, 24-28
// signatures, 29 signing date, 35 date of the treasury's mark.
struct _UF_REC {
  CString s[36];
  CTime d3, d18, d29, d35;
  void clear() { *this = _UF_REC(); }
  void Set(int slot, const CString& value);
  // The slot as the notice file writes it.
  CString Field(int slot) const;
};

// The payment document as paid. Slots: 1 integer, 2 record identifier, 5 number,
// 6 date, 7 recipient's name, 8 INN, 9 KPP, 10 OKATO or OKTMO, 11 KBK, 14 amount,
// 15 purpose, 17 a date, 18 note of the notice.
struct _UFPP_REC {
  CString s[19];
  int32_t n1 = 0, n5 = 0;
  CTime d6, d17;
  double a14 = 0.0;
  void clear() { *this = _UFPP_REC(); }
  void Set(int slot, const CString& value);
  CString Field(int slot) const;
};

// The requisites the notice sets. Slots: 1 integer, 2 name, 3 INN, 4 KPP, 5 code,
// 7 KBK, 8 "20", 10 amount, 11 purpose.
struct _UFPP_N_REC {
  CString s[13];
  int32_t n1 = 0;
  double a10 = 0.0;
  void clear() { *this = _UFPP_N_REC(); }
  void Set(int slot, const CString& value);
  CString Field(int slot) const;
};

// One notice of the writer.
struct _UF_NOTICE {
  _UF_REC uf;
  _UFPP_REC pp;
  _UFPP_N_REC ppn;
};

// One statement operation. Slots: 1 identifier, 2 document code, 3 number, 4 date,
// 5, 6 texts, 7 date, 8-10 amounts, 11-17 texts.
struct _VTOPER_REC {
  CString s[18];
  int32_t n3 = 0;
  CTime d4, d7;
  double a8 = 0.0, a9 = 0.0, a10 = 0.0;
  void clear() { *this = _VTOPER_REC(); }
  void Set(int slot, const CString& value);
};

// The numbers of one date's notices and files.
struct _UF_NUM_REC {
  CTime date;
  int32_t notice_no = 0;
  int16_t file_no = 0;
};
