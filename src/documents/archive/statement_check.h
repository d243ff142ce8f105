#pragma once
// The check of one treasury statement of an archive: the settlement documents and
// notices of the statement's day, kept in the archive's groups 1001 and 1002 of its
// year, name the payer (key and KPP) of each of its operations; the operations that
// none names stay on the statement's entry, which is marked checked when there are none.

#include "platform/text/cstring.h"

class C_ARCH;
class C_ARCH_DOC;
struct VipiskaData;

// What the check shows while it reads the files of a group.
class StatementCheckProgress {
 public:
  virtual ~StatementCheckProgress() = default;
  virtual void Begin(int count) = 0;
  virtual void Step(const CString& text, int position) = 0;
};

// False when refused (no archive, a statement without payers or date) or cancelled
// through g_bKeepRunning; the entry's list is then empty and its mark as it was.
bool CheckStatementInArchive(C_ARCH* archive, VipiskaData& statement, C_ARCH_DOC& doc,
                             StatementCheckProgress* progress);
