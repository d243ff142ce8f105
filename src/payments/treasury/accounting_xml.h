#pragma once
// Accounting exchange XML ("*.xml", root Root): the counterparties of its lists whose
// Tip names "Контрагенты". Nothing of it reaches the payer files.

#include <vector>

#include "platform/text/cstring.h"

struct _KONTRAGENT_REC {
  CString KodGuid;
  CString Naimenovanie;
  CString INN;
  CString KPP;
  CString NaimenovanieOfitsialnoe;  // of the child YurLitso
};

struct _UXML_DATA {
  std::vector<_KONTRAGENT_REC> KONTRAGENT_v;

  // Appends the counterparties of the file; false, appending nothing, when the file
  // cannot be read or parsed or has no Root. Texts stay as the file holds them.
  bool ReadAccountingXml(const CString& path);
};
