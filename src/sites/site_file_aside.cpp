#include "sites/site_file_aside.h"

#include "common/shared_file.h"
#include "platform/sys/file_system.h"
#include "sites/site_list.h"

namespace site_file_aside {

// How many later seconds a set-aside name is looked for in when its own is taken.
constexpr int kLaterSeconds = 60;

}  // namespace site_file_aside

SiteAside HeldSiteFile::Hold(const CString& path) {
  path_ = path;
  if (!LockSharedFile(lock_, path)) return SiteAside::busy;
  if (file.ReadEnterpriseXml(path, false)) return SiteAside::done;
  return FileExists(path) ? SiteAside::unreadable : SiteAside::gone;
}

bool HeldSiteFile::SetAside(CTime now) {
  // A name taken (a file of that name set aside in the same second) gives the next second's.
  for (int later = 0; later <= site_file_aside::kLaterSeconds; ++later) {
    const CString aside = SetAsideName(path_, CTime(now.GetTime() + later));
    if (MoveFileNoReplace(path_, aside)) return true;
    if (!FileExists(aside)) return false;
  }
  return false;
}

SiteAsideCheck UnchangedSince(const FileStamp& read) {
  // The same bytes, whichever spelling of the path each read took.
  return [read](const EnterpriseFile& fresh) {
    return fresh.OBJ.stamp.size == read.size && fresh.OBJ.stamp.hash == read.hash;
  };
}

SiteAsideCheck WithoutCalculations() {
  return [](const EnterpriseFile& fresh) { return fresh.OBJ.OTP_v.empty(); };
}

SiteAside SetSiteFileAside(const CString& path, CTime now, const SiteAsideCheck& may) {
  HeldSiteFile held;
  const SiteAside read = held.Hold(path);
  if (read != SiteAside::done) return read;
  if (!may(held.file)) return SiteAside::refused;
  return held.SetAside(now) ? SiteAside::done : SiteAside::moveFailed;
}
