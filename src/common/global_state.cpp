#include "common/global_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

CString g_ProgramFolder;
CString g_LogFolder;
CString g_TempFolder;
CString _base_patch;
CString _template_patch;
CString _sprav_patch;
CString _dog_patch;
CString _pl_fact_patch;
CString g_UserDataFolder;
CString _ex_data_patch;
CString _norm_patch;
CString _doc_patch;
CString _task_patch;
CString _kazn_src;
CString _archive_patch;
CString g_UserTempFolder;

CString g_HostName;
CString g_UserName;

CString LockHolderText() { return g_UserName.IsEmpty() ? g_HostName : g_UserName + " (" + g_HostName + ")"; }
CString g_VersionText;

CString g_CurInn;
int32_t g_CurPeriodIndex = -1;
uint8_t g_bDataChanged = 0;
uint8_t g_bHeaderChanged = 0;

namespace {

const DataFolder kFolderKeys[] = {
    {"_base_patch", &_base_patch},       {"_sprav_patch", &_sprav_patch},
    {"_template_patch", &_template_patch}, {"_dog_patch", &_dog_patch},
    {"_pl_fact_patch", &_pl_fact_patch}, {"_ex_data_patch", &_ex_data_patch},
    {"_norm_patch", &_norm_patch},       {"_doc_patch", &_doc_patch},
    {"_task_patch", &_task_patch},       {"_kazn_src", &_kazn_src},
    {"_archive_patch", &_archive_patch},
};

// The folder as the file system knows it, without a closing slash, so that a final
// symbolic link is seen as a link.
std::string NativeFolder(const CString& folder) {
  std::string path = NativePath(folder);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The real path (no links, no "..") of an existing folder; empty when it has none.
std::string RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

// Deletes the plain files directly in the folder; links, subfolders and names
// beginning with "." stay.
// Deletes those of the named files (cp1251 names) that are plain files of the folder.
void DeletePlainFiles(int folder, const std::vector<CString>& names) {
  for (const CString& name : names) {
    const std::string disk = cp1251::ToUtf8(name.GetString());
    struct stat info;
    if (disk.find('/') == std::string::npos &&
        fstatat(folder, disk.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      unlinkat(folder, disk.c_str(), 0);
  }
}

void ShowTempFolderRefused() {
  CString text;
  text.Format("Путь к папке временных файлов не корректен!\n\n%s", ShownPath(g_UserTempFolder).GetString());
  AfxMessageBox(text);
}

}  // namespace

void SetDefaultFolders(const char* programFolder) {
  const CString base(programFolder);
  g_ProgramFolder = base;
  g_LogFolder = base + "log\\";
  CreateFolder(g_LogFolder);
  g_TempFolder = base + "DTEMP\\";
  CreateFolder(g_TempFolder);
  _base_patch = base + "base\\Data\\";
  _template_patch = base + "base\\tmpl\\";
  _sprav_patch = base + "base\\sprav\\";
  _dog_patch = base + "base\\Dogovor\\";
  _pl_fact_patch = base + "base\\FactPl\\";
  g_UserDataFolder = _base_patch + "UserData\\";
  _ex_data_patch = base + "base\\Ext\\";
  _norm_patch = base + "base\\norm\\";
  _doc_patch = base + "base\\doc\\";
  _task_patch = base + "base\\task\\";
  _kazn_src = base + "base\\kaznsrc\\";
  _archive_patch = base + "base\\archive\\";
}

std::span<const DataFolder> DataFolders() { return kFolderKeys; }

void LoadFolderSettings() {
  const CString ini = g_ProgramFolder + "vorun.ini";
  if (!FileExists(ini)) return;
  for (const DataFolder& item : kFolderKeys) {
    CString value = GetPrivateProfileString("PATCH", item.key, "", ini);
    CString folder;
    folder.Format("%s\\", value.Left(259).GetString());
    // A drive letter alone ("C:") is no folder.
    if (folder.GetLength() > 3) *item.folder = folder;
  }
}

void CreateProgramFolders() {
  for (const DataFolder& item : kFolderKeys) CreateFolderTree(*item.folder);
  CreateFolderTree(_base_patch + "log\\");
}

bool ClearTempFiles(const std::vector<CString>& names) {
  const std::string user = RealPath(NativeFolder(g_UserTempFolder));
  const std::string temp = RealPath(NativeFolder(g_TempFolder));
  // The folder must be a real folder inside the temporary folder: a link there could
  // lead the deletion anywhere.
  // A link is refused even when it leads inside: it may lead to another user's folder.
  struct stat own;
  const bool link = lstat(NativeFolder(g_UserTempFolder).c_str(), &own) == 0 && S_ISLNK(own.st_mode);
  const bool inside = !link && (user.empty() || (!temp.empty() && user.rfind(temp + "/", 0) == 0));
  // The program folder ends with "/", so either separator may stand before DTEMP.
  CString windowsForm = g_UserTempFolder;
  windowsForm.Replace('/', '\\');
  if (windowsForm.Find("\\DTEMP\\") < 0 || !inside) {
    ShowTempFolderRefused();
    return false;
  }
  if (user.empty()) return true;
  const int folder = open(user.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return true;
  DeletePlainFiles(folder, names);
  close(folder);
  return true;
}

int OpenUserTempFolder() {
  const std::string path = NativeFolder(g_UserTempFolder);
  const size_t cut = path.find_last_of('/');
  if (cut != std::string::npos && cut > 0) CreateFolder(path.substr(0, cut).c_str());
  mkdir(path.c_str(), 0700);
  struct stat seen, opened;
  int folder = -1;
  if (lstat(path.c_str(), &seen) == 0 && S_ISDIR(seen.st_mode) && seen.st_uid == geteuid())
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // The folder opened must be the one looked at, not one put in its place meanwhile.
  if (folder >= 0 && (fstat(folder, &opened) != 0 || opened.st_ino != seen.st_ino || opened.st_dev != seen.st_dev)) {
    close(folder);
    folder = -1;
  }
  if (folder < 0) ShowTempFolderRefused();
  return folder;
}
