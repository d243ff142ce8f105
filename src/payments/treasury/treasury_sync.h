#pragma once
// The flows of the treasury documents window's "Импорт", one per kind of treasury file:
// every matching file of the chosen folder is read into one file object of its kind,
// backed up into the treasury source folder and converted; the payers gathered over the
// whole run go to the payer import in one list. The window gives the progress and the
// import; everything else is here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "payments/c_org.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class CReportBuilder;

enum class TreasuryKind { ZF, BD, UF, UXML, ZV };

struct TreasuryKindInfo {
  TreasuryKind kind;
  const char* code;     // the kind text of the backup copies
  const char* pattern;  // the search pattern after the folder, "\\*.zf?"
};
const TreasuryKindInfo& GetTreasuryKind(TreasuryKind kind);

// The full paths of the folder's files (the folder without a closing backslash) that
// match the kind's pattern, in the search's order.
std::vector<CString> ListTreasuryFiles(const CString& folder, TreasuryKind kind);

// The filters that "Импорт" gathers; the settlement documents, notices and XML take them.
struct TreasuryFilters {
  bool addOnly = false;  // "Только Дополнение реквизитов": no new payers
  CString inn;           // empty or a 12-character payer key
  int32_t number = 0;    // payment-order number, 0 any
  CTime date;            // payment date, 0 any
};

// The options of the main window's payer import, in its order.
struct PayerImportOptions {
  int32_t knownOnly = 0;
  int32_t requisites = 0;
  int32_t payments = 1;
  int32_t mode = 0;  // 1: payers not yet in the payer list are not created
};
PayerImportOptions TreasuryImportOptions(TreasuryKind kind, const TreasuryFilters& filters);

// What a flow shows while it runs; the window opens its wait window on Start.
class TreasurySyncProgress {
 public:
  virtual ~TreasurySyncProgress() = default;
  virtual void Start(int files) = 0;
  // Before each file: lets pending messages run and shows the file and its number from
  // 1; false once the user has cancelled.
  virtual bool Step(const CString& path, int number) = 0;
  // The files are read; the merge follows.
  virtual void Merging() = 0;
};

using PayerImport = std::function<void(std::vector<C_org> payers, const PayerImportOptions& options)>;

// One run of the kind's flow over the folder. The kinds that merge payers refuse with
// the loader's message, before reading any file, while the payer list is still loading.
// A file that its reader rejects is named in a message box (the XML silently) and left
// out; a cancelled run imports nothing.
void SyncTreasuryFolder(TreasuryKind kind, const CString& folder, CReportBuilder* rep,
                        const TreasuryFilters& filters, TreasurySyncProgress& progress, const PayerImport& import);

// The progress bar's range for a number of files: the files, at most the bar's 65535.
int TreasuryProgressRange(size_t files);
