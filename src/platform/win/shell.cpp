/*
 * Reads the files of a drop and opens documents, folders and addresses through Qt's desktop
 * services. ShellExecute confines files to g_openRoot, so SetShellOpenRoot has to run before it
 * can open one; ShellOpenChosen has no such limit, and ShellOpenInside checks against a folder
 * that its caller names. All three check the target first, then hand it to the installed UiHooks
 * or, without hooks, to QDesktopServices.
 */
#include "platform/win/shell.h"

#include <algorithm>

#include <QDesktopServices>
#include <QUrl>
#include <cstring>
#include <filesystem>

#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/ui_hooks.h"

namespace {

CString g_openRoot;

bool IsAddress(const CString& target) {
  CString lower(target);
  lower.MakeLower();
  return lower.Find("http://") == 0 || lower.Find("https://") == 0 || lower.Find("mailto:") == 0;
}

// The program writes paths in the platform's form; the file system's own path is found
// as every file primitive finds it, each name looked up case-insensitively.
std::filesystem::path Normal(const CString& path) {
  return std::filesystem::weakly_canonical(std::filesystem::absolute(NativePath(path)));
}

// The file system's path in the program's text.
CString ProgramText(const std::filesystem::path& path) { return cp1251::FromUtf8(path.string()).c_str(); }

// Compares whole path components, not characters: with the root /base, /base/a.txt is inside, but
// /base2/a.txt differs at the second component and is not. A root that ends in a slash may end in
// an empty component, which the last test lets pass.
bool InsideRoot(const std::filesystem::path& file) {
  if (g_openRoot.IsEmpty()) return false;
  std::filesystem::path root = Normal(g_openRoot);
  auto mismatch = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return mismatch.first == root.end() || (std::next(mismatch.first) == root.end() && mismatch.first->empty());
}

}  // namespace

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
  if (!drop) return 0;
  if (index == 0xFFFFFFFF) return static_cast<UINT>(drop->files.size());
  if (index >= drop->files.size()) return 0;
  const CString& file = drop->files[index];
  // A path longer than the buffer is cut and still ends in a zero; the returned length is that of
  // the whole path, so a caller can tell that it was cut.
  if (buffer && size) snprintf(buffer, size, "%s", file.GetString());
  return static_cast<UINT>(file.GetLength());
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  if (!drop || !point) return FALSE;
  *point = drop->point;
  return TRUE;
}

void DragFinish(HDROP) {}

void SetShellOpenRoot(const char* folder) { g_openRoot = folder; }
const CString& GetShellOpenRoot() { return g_openRoot; }

intptr_t ShellExecute(HWND, const char* verb, const char* file, const char*, const char*, int) {
  CString target(file);
  if (target.IsEmpty() || (verb && *verb && std::strcmp(verb, "open") != 0)) return SE_ERR_NOASSOC;
  QUrl url;
  if (IsAddress(target)) {
    url = QUrl(ToQt(target));
  } else {
    std::error_code error;
    std::filesystem::path path = Normal(target);
    // Existence is tested before the root, so a missing file gives SE_ERR_FNF wherever it would
    // lie.
    if (!std::filesystem::exists(path, error)) return SE_ERR_FNF;
    // Names that come from data may point anywhere; only the base tree is opened.
    if (!InsideRoot(path)) return SE_ERR_ACCESSDENIED;
    target = ProgramText(path);
    url = QUrl::fromLocalFile(ToQt(target));
  }
  if (UiHooks* hooks = GetUiHooks()) {
    hooks->OnShellOpen(target);
    // 42 only has to be above 32, the bound callers test for success. With hooks installed nothing
    // is really opened.
    return 42;
  }
  return QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC;
}

intptr_t ShellOpenChosen(const char* path) {
  if (!path || !*path) return SE_ERR_FNF;
  std::error_code error;
  const std::filesystem::path native = Normal(path);
  if (!std::filesystem::exists(native, error)) return SE_ERR_FNF;
  const CString target = ProgramText(native);
  if (UiHooks* hooks = GetUiHooks()) {
    hooks->OnShellOpen(target);
    return 42;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(target))) ? 42 : SE_ERR_NOASSOC;
}

intptr_t ShellOpenInside(const char* folder, const char* file) {
  if (!folder || !*folder || !file || !*file) return SE_ERR_FNF;
  std::error_code error;
  // canonical follows symbolic links and fails on a missing file, so a link in the folder that
  // leads elsewhere is judged by where it leads.
  const std::filesystem::path native = std::filesystem::canonical(NativePath(file), error);
  if (error || !std::filesystem::is_regular_file(native, error)) return SE_ERR_FNF;
  const std::filesystem::path root = std::filesystem::canonical(NativePath(folder), error);
  if (error) return SE_ERR_ACCESSDENIED;
  const auto mismatch = std::mismatch(root.begin(), root.end(), native.begin(), native.end());
  // The file is inside only when every component of the root was matched before the first
  // difference.
  if (mismatch.first != root.end()) return SE_ERR_ACCESSDENIED;
  if (UiHooks* hooks = GetUiHooks()) {
    hooks->OnShellOpen(file);
    return 42;
  }
  // The native path is the disk's spelling, UTF-8.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(native.string().c_str()))) ? 42
                                                                                                  : SE_ERR_NOASSOC;
}
