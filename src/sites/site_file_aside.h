#pragma once
// A site data file set aside with its history: moved to "<path>_<seconds>", never over
// another file, and only while it is the file judged, the two as one change (SharedChange)
// that is whole after a kill too. The file is read again under the lock its saves take
// and judged on that read, so a change saved elsewhere before is seen, and a save made
// elsewhere after finds the file gone and is refused.

#include <functional>

#include "common/shared_change.h"
#include "model/enterprise_file.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

enum class SiteAside {
  done,
  refused,     // the judgement of the file read under the lock kept it
  gone,        // no file is there any more
  unreadable,  // the file is there and does not read
  busy,        // its lock or its history's is held elsewhere, or its history does not read (said)
  moveFailed,  // it could not be moved
};

// A site file read again under its lock, which the change holds until it is committed or
// goes.
class HeldSiteFile {
 public:
  // Takes the lock and reads the file: done, gone, unreadable or busy.
  SiteAside Hold(const CString& path);

  EnterpriseFile file;  // as read under the lock
  SharedChange change;
};

// Whether the file as read under its lock may be set aside.
using SiteAsideCheck = std::function<bool(const EnterpriseFile& fresh)>;
// The check of a file judged as it was read: it may go only while it is still that file.
SiteAsideCheck UnchangedSince(const FileStamp& read);
// The check of the removal of objects without calculations: the file as read has none.
SiteAsideCheck WithoutCalculations();
// Holds the file and sets it aside with its history when `may` accepts that read.
SiteAside SetSiteFileAside(const CString& path, CTime now, const SiteAsideCheck& may);
