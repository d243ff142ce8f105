#include "payments/data_file_backup.h"

#include "common/action_log.h"
#include "common/free_name.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/text/cstring.h"

#include <string>

namespace data_file_backup {

bool AlreadyKept(const char* prefix, const CString& name, const std::string& bytes) {
  for (const FindEntry& entry : FindNames(_kazn_src + prefix + "_*_" + name)) {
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
  // A copy of the same name made in the same second (on another workstation, or of
  // another file of that name) stays: this one takes the next second's name. The import
  // goes on without its copy; the error file keeps the failure.
  const CTime time(when.year, when.month, when.day, when.hour, when.minute, when.second);
  const CString copy = PlaceUnderFreeName(
      [&](int n) {
        CString target;
        target.Format("%s%s_%s_%s", _kazn_src.GetString(), prefix,
                      CTime(time.GetTime() + n - 1).Format("%Y_%m%d%H%M%S").GetString(), name.GetString());
        return target;
      },
      [&](const CString& target) { return CopyFileTo(sourcePath, target, true); });
  if (copy.IsEmpty()) WriteErrorLog(0, 0, "Копия файла казначейства не создана: " + ShownPath(sourcePath));
}
