#include "platform/office/document_viewer.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

namespace {

// The desktop's program for the file, started apart from the program, never through a shell.
void OpenWithDesktop(const char* path) {
  std::string file = path;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), file.data(), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
}

DocumentViewer g_viewer = OpenWithDesktop;
CString g_showFolder;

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

std::string ShownDocumentPath(const char* title, const char* extension) {
  std::string folder = ShowFolder();
  if (folder.back() != '/') folder += '/';
  const std::string name = cp1251::ToUtf8(title);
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
