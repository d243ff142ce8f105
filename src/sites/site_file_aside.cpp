/*
 * Locks a site file, reads it, lets the caller's check judge that read, and commits the move of
 * the file and its history together. The stamp given to SetAside comes from the same read, which
 * ties the move to the bytes judged.
 */
#include "sites/site_file_aside.h"

#include "platform/sys/file_system.h"

SiteAside HeldSiteFile::Hold(const CString& path) {
  if (!change.Lock(path)) return SiteAside::busy;
  if (file.ReadEnterpriseXml(path, false)) return SiteAside::done;
  // A failed read alone does not tell a missing file from a damaged one, so existence is asked
  // while the lock is held.
  return FileExists(path) ? SiteAside::unreadable : SiteAside::gone;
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
  held.change.SetAside(path, held.file.OBJ.stamp);
  if (!SetHistoryAsideWith(held.change, held.file.OBJ)) return SiteAside::busy;
  return held.change.Commit(now).result == SharedSave::kSaved ? SiteAside::done : SiteAside::moveFailed;
}
