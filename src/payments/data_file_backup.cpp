#include "payments/data_file_backup.h"

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/text/cstring.h"

#include <string>

namespace data_file_backup {

bool AlreadyKept(const char* prefix, const CString& name, const std::string& bytes) {
  for (const FindEntry& entry : FindFiles(_kazn_src + prefix + "_*_" + name)) {
    std::string kept;
    if (!entry.isDirectory && ReadWholeFile(_kazn_src + entry.name, kept) && kept == bytes) return true;
  }
  return false;
}

}  // namespace data_file_backup

void BackupDataFile(const char* prefix, const char* sourcePath) {
  BackupDataFileAt(GetLocalTimeMs(), prefix, sourcePath);
}

void BackupDataFileAt(const LocalTimeMs& when, const char* prefix, const char* sourcePath) {
  CreateFolder(_kazn_src);
  if (!FileExists(sourcePath)) return;
  CString source = sourcePath;
  source.Replace('/', '\\');
  // The name without its folder: the copy never lands outside the source folder.
  const CString name = source.Mid(source.ReverseFind('\\') + 1);
  std::string bytes;
  if (ReadWholeFile(sourcePath, bytes) && data_file_backup::AlreadyKept(prefix, name, bytes)) return;
  CString target;
  target.Format("%s%s_%04u_%02d%02d%02d%02d%02d_%s", _kazn_src.GetString(), prefix,
                static_cast<unsigned>(when.year), when.month, when.day, when.hour, when.minute,
                when.second, name.GetString());
  CopyFileTo(sourcePath, target, false);
}
