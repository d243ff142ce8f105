#pragma once
// The INN list of the payer registry: the INNs of a text file or of a workbook's first
// column under the heading "ИНН", each padded to the 12-character key, without repeats,
// and the rejected lines (" не ИНН", " Дубль").

#include <functional>
#include <vector>

#include "platform/text/cstring.h"

struct InnList {
  std::vector<CString> inns;
  std::vector<CString> rejected;

  void Clear() {
    inns.clear();
    rejected.clear();
  }
  // One value read: padded to 12 with "0", then taken, or rejected as no INN or a repeat.
  void Add(CString value);
};

// The file by its last three characters: "txt" the text reader, any other the workbook
// reader, which reports each row it reads. Both start by emptying the list.
void ReadInnListFile(const CString& path, InnList& list, const std::function<void(long row)>& progress);
// A text file: the first line "ИНН", then one INN per line (LF or CRLF).
void ReadInnTextFile(const CString& path, InnList& list);
// A workbook: "ИНН" in A1, INNs from A2 down to the first value shorter than 8
// characters once apostrophes and blanks are removed.
void ReadInnWorkbook(const CString& path, InnList& list, const std::function<void(long row)>& progress);
