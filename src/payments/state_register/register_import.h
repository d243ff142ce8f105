#pragma once
// The import of payers' requisites from a folder of state-register extracts: every XML
// file read into register entries, the entries that pass the filters turned into payer
// records for the payer import. Without windows: the caller gives the progress and
// cancel hook and shows the messages.

#include <cstdint>
#include <vector>

#include "common/bulk_progress.h"
#include "payments/c_org.h"
#include "payments/state_register/egr_rec.h"

struct RegisterImportFilter {
  int16_t subject = 0;  // subject of the federation whose small-business entries are taken
  bool takeUl = true, takeIp = true;
  CString innPrefix;        // without leading zeros; empty: no INN filter
  CString indexPrefix;      // empty: no index filter
  CString addressFragment;  // upper case; empty: no address filter
  bool onlyOperating = true;
  bool stampChangeDate = true;  // non-register-of-small-business records dated today
};

enum class RegisterImportEnd { Done, Cancelled, NoSubject };

struct RegisterImportResult {
  RegisterImportEnd end = RegisterImportEnd::Done;
  std::vector<C_org> records;  // empty unless the run is Done
  uint16_t marker = 0;         // 200 once a small-business entry was taken in
};

// The INN prefix typed: without its leading zeros; false when longer than 12 characters.
bool TakeInnPrefix(const CString& typed, CString& prefix);
// The full paths of the folder's "*.xml" files (any letter case), in name order.
std::vector<CString> RegisterFiles(const CString& folder);
// The payer record of an entry that passed the filters, its texts taken over; the
// change date as given.
C_org RegisterPayerRecord(_EGR_REC&& entry, CTime changeDate);
// The same into a freshly made record, where it is to be kept.
void FillPayerRecord(C_org& payer, _EGR_REC&& entry, CTime changeDate);
// Reads the files one after the other, each parsed whole and its tree dropped before
// the next; today is the local midnight the records are dated with.
RegisterImportResult ReadRegisterFiles(const std::vector<CString>& files, const RegisterImportFilter& filter,
                                       CTime today, BulkProgress* progress);
