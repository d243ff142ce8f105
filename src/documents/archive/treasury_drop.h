#pragma once
// Treasury files dropped on the treasury documents window go into the document archive
// of the own budget institution: statements, settlement documents and notices, each
// into the group of its kind and year, made when missing. Requests are sorted out and
// not archived. The group of a kind and year is looked for in the archive as stored at
// that moment, so that drops on two workstations fill one group.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

class C_ARCH;

// The dropped files by kind, by the first three characters of the extension.
struct TreasuryDropLists {
  std::vector<CString> statements;   // ".vt"
  std::vector<CString> settlements;  // ".bd"
  std::vector<CString> requests;     // ".zf"
  std::vector<CString> notices;      // ".uf"
  bool Empty() const { return statements.empty() && settlements.empty() && requests.empty() && notices.empty(); }
};
// Paths that match no kind are left out.
TreasuryDropLists SortTreasuryFiles(const std::vector<CString>& paths);

// Files found and archived: statements, settlement documents, notices.
struct TreasuryDropCounts {
  int found[3] = {};
  int archived[3] = {};
};

class TreasuryDropProgress {
 public:
  virtual ~TreasuryDropProgress() = default;
  // Before each file is archived: lets pending messages run and names the file.
  virtual void Step(const CString& path) = 0;
};

// Archives the lists into the archive of the organisation key for the user, deleting
// each archived source when asked. A key that fails the common key check opens no
// archive: no group can then be made, and each file says so.
TreasuryDropCounts ArchiveTreasuryFiles(const TreasuryDropLists& lists, const CString& key, int32_t user,
                                        bool deleteSources, TreasuryDropProgress& progress);
// The same into an archive this program loaded (C_ARCH::_load) earlier.
TreasuryDropCounts ArchiveTreasuryFiles(const TreasuryDropLists& lists, C_ARCH& archive, bool deleteSources,
                                        TreasuryDropProgress& progress);
// "Выписка ФК:\n- обработано: ..." with the six counts.
CString TreasuryDropSummary(const TreasuryDropCounts& counts);
