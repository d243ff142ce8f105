#include "platform/office/document_viewer.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/office/office_process.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace {

// The exit status of the desktop's opener, or -1 while it still runs after the wait.
// The opener runs in a process of its own, apart from the program; a helper between
// them reaps it and passes its status back through a pipe.
int RunOpener(const char* path, int waitMs) {
  std::string file = path;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), file.data(), nullptr};
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) return 127;
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    const pid_t opener = fork();
    if (opener == 0) {
      const int quiet = open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, 1);
        dup2(quiet, 2);
      }
      execvp(argv[0], argv);
      _exit(127);
    }
    int code = 127;
    if (opener > 0 && waitpid(opener, &code, 0) == opener) code = WIFEXITED(code) ? WEXITSTATUS(code) : 127;
    const unsigned char byte = static_cast<unsigned char>(code);
    if (write(status[1], &byte, 1) != 1) _exit(1);
    _exit(0);
  }
  close(status[1]);
  if (child > 0) waitpid(child, nullptr, 0);
  pollfd wait{status[0], POLLIN, 0};
  int result = -1;
  unsigned char byte = 0;
  if (poll(&wait, 1, waitMs) > 0) result = read(status[0], &byte, 1) == 1 ? byte : 127;
  close(status[0]);
  return result;
}

// The desktop's program for the file; when no opener works the user learns where the
// document was saved.
void OpenWithDesktop(const char* path) {
  if (RunOpener(path, 3000) <= 0) return;
  CString text;
  text.Format("Документ сохранен: %s", cp1251::FromUtf8(path).c_str());
  OfficeProcess::UserPause pause;
  AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

DocumentViewer g_viewer = OpenWithDesktop;
CString g_showFolder;
CString g_nextName;

std::string ShowFolder() {
  if (!g_showFolder.IsEmpty() && CreateFolderTree(g_showFolder)) return NativePath(g_showFolder);
  return std::filesystem::temp_directory_path().string() + "/";
}

}  // namespace

DocumentViewer SetDocumentViewer(DocumentViewer viewer) {
  DocumentViewer previous = g_viewer;
  g_viewer = viewer ? viewer : OpenWithDesktop;
  return previous;
}

void SetShownDocumentFolder(const char* folder) { g_showFolder = folder ? folder : ""; }

void NameNextShownDocument(const char* name) { g_nextName = name ? name : ""; }

std::string ShownDocumentPath(const char* title, const char* extension) {
  std::string folder = ShowFolder();
  if (folder.back() != '/') folder += '/';
  CString given = g_nextName.IsEmpty() ? CString(title) : g_nextName;
  g_nextName.Empty();
  // The name is one file's, in the shown folder, whatever the data it was made of holds.
  for (char separator : {'/', '\\'}) given.Replace(separator, ' ');
  const std::string name = cp1251::ToUtf8(given.GetString());
  // The name is taken by making the file, so two programs showing at once never pick
  // the same one; the office then saves over the empty file.
  std::string path = folder + name + "." + extension;
  for (int n = 2;; ++n) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      return path;
    }
    if (errno != EEXIST) return path;  // the office's save reports what is wrong
    path = folder + name + " (" + std::to_string(n) + ")." + extension;
  }
}

void OpenShownDocument(const char* path) { g_viewer(path); }

namespace {
OfficeFailureLog g_failureLog = nullptr;

const char* WriteFailureReason(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    close(fd);
    return "ошибка записи";
  }
  switch (errno) {
    case EACCES: case EPERM: case EROFS: return "нет доступа";
    case ENOSPC: case EDQUOT: return "нет места на диске";
    case ENOENT: case ENOTDIR: return "папка не найдена";
    default: return "ошибка записи";
  }
}
}  // namespace

OfficeFailureLog SetOfficeFailureLog(OfficeFailureLog log) {
  const OfficeFailureLog previous = g_failureLog;
  g_failureLog = log;
  return previous;
}

void LogOfficeFailure(const char* text) {
  if (g_failureLog) g_failureLog(text);
}

CString ShownSaveFailure(const std::string& path) {
  const char* reason = WriteFailureReason(path);
  // The empty file that held the name goes; a file of the user's stays.
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0)
    std::filesystem::remove(path, error);
  CString text;
  text.Format("Не удалось сохранить отчет: %s: %s", cp1251::FromUtf8(path).c_str(), reason);
  return text;
}

namespace {

// The user's own folder in the system's temporary folder, readable by nobody else:
// "vorun-<uid>/", made 0700; empty when it cannot be made or is not the user's alone
// (another user's, a link, open to others).
std::filesystem::path PrivateTempFolder(const std::filesystem::path& temp) {
  const std::filesystem::path folder = temp / ("vorun-" + std::to_string(getuid()));
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st;
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return {};
  if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) return {};
  return folder;
}

}  // namespace

std::string FallbackShownPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path failed = std::filesystem::path(path).parent_path();
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return std::string();
  const std::filesystem::path folder = PrivateTempFolder(temp);
  if (folder.empty() || std::filesystem::equivalent(failed, folder, error)) return std::string();
  const std::filesystem::path name = std::filesystem::path(path).filename();
  const std::string stem = name.stem().string(), extension = name.extension().string();
  // The name is taken by making the file, readable by the user alone.
  std::string fallback = (folder / name).string();
  for (int n = 2; n < 1000; ++n) {
    const int fd = open(fallback.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      close(fd);
      return fallback;
    }
    if (errno != EEXIST) return std::string();
    fallback = (folder / (stem + " (" + std::to_string(n) + ")" + extension)).string();
  }
  return std::string();
}

void ShowOfficeMessage(const CString& text) {
  OfficeProcess::UserPause pause;
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
