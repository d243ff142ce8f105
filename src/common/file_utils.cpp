/*
 * Wraps the platform's file calls for deleting, copying, moving, listing, naming and hashing. A
 * delete that is not permanent goes through the trash: a free name is found there, the info file
 * is written, and then the entry is moved. Both listings share one recursive walk and differ only
 * in its filter. The shell operations turn a bool into 0 or a nonzero code, so a caller must not
 * read their result as a truth value.
 */
#include "common/file_utils.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/hash_helper.h"
#include "platform/sys/file_system.h"
#include "platform/sys/name_below.h"
#include "platform/text/cp1251.h"

namespace {

const int kShellFailed = 1;

// The home trash of the desktop in the program's form, with a closing "/"; empty when no
// home is known.
CString TrashFolder() {
  // XDG_DATA_HOME comes before HOME; a variable set to an empty text counts as unset.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return CString(cp1251::FromUtf8(data)) + "/Trash/";
  const char* home = std::getenv("HOME");
  if (home && *home) return CString(cp1251::FromUtf8(home)) + "/.local/share/Trash/";
  return CString();
}

// The path as a file URL's path: bytes other than the unreserved ones as %XX.
CString PercentEncoded(const std::string& path) {
  CString encoded;
  // The bytes are taken as unsigned, since isalnum is undefined for negative values and a
  // sign-extended byte would print more than two digits. A space becomes %20, while "/" stays so
  // that the path keeps its parts.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
      encoded += static_cast<char>(c);
    else
      encoded.AppendFormat("%%%02X", c);
  }
  return encoded;
}

// Moves the file or folder into the trash beside an info file with its former place.
bool MoveToTrash(const char* path) {
  CString trash = TrashFolder();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), error);
  if (trash.IsEmpty() || error || !std::filesystem::exists(absolute, error)) return false;
  if (!CreateFolderTree(trash + "files") || !CreateFolderTree(trash + "info")) return false;

  // The closing separator goes first, or a folder would give an empty name: "a\b\" becomes "a/b"
  // and then "b".
  CString base(path);
  base.Replace('\\', '/');
  base.TrimRight('/');
  base = base.Mid(base.ReverseFind('/') + 1);
  CString name = base;
  // A name is free only when neither its info file nor its entry exists, so leftovers of either
  // kind are not overwritten. A second "x.txt" becomes "x.txt.2", the next "x.txt.3".
  for (int n = 2; FileExists(trash + "info/" + name + ".trashinfo") ||
                  FileOrFolderExists(trash + "files/" + name);
       ++n)
    name.Format("%s.%d", base.GetString(), n);

  CString info = "[Trash Info]\nPath=" + PercentEncoded(absolute.string()) + "\nDeletionDate=" +
                 CTime::GetCurrentTime().Format("%Y-%m-%dT%H:%M:%S") + "\n";
  CString infoPath = trash + "info/" + name + ".trashinfo";
  // The info file comes before the move, so that nothing lands in the trash without a record of
  // its former place. A failed move takes the record away again.
  if (!WriteWholeFile(infoPath, info.str())) return false;
  if (MoveFileTo(path, trash + "files/" + name)) return true;
  DeleteFileAt(infoPath);
  return false;
}

// Names are joined straight onto the folder, so it must end with a separator; the recursion adds
// one for each subfolder. Results are appended, and what the vector already holds stays.
void Walk(const CString& folder, const char* extOrName, std::vector<CString>& out, bool all,
          bool byName) {
  for (const FindEntry& entry : FindFiles(folder + "*")) {
    const CString& name = entry.name;
    // What a path joined of the names stays in the folder: only bare names are taken, and
    // no link, which may lead out of it or back above itself.
    if (name[0] == '.' || entry.isLink || !IsPlainFileName(name.str())) continue;
    CString path = folder + name;
    if (entry.isDirectory) {
      Walk(path + "\\", extOrName, out, all, byName);
      continue;
    }
    // The extension starts at the last point and includes it: "a.tar.gz" matches ".gz", not
    // ".tar.gz". A name without a point has none and matches only by name or when all are wanted.
    int point = name.ReverseFind('.');
    bool wanted = all || (byName ? name == extOrName : point >= 0 && name.Mid(point) == extOrName);
    if (wanted) out.push_back(path);
  }
}

}  // namespace

int ShellFileOp::Delete(const char* path, bool permanently) {
  if (!permanently) return MoveToTrash(path) ? 0 : kShellFailed;
  bool deleted = DirectoryExists(path) ? DeleteFolderTree(path) : DeleteFileAt(path);
  return deleted ? 0 : kShellFailed;
}

int ShellFileOp::Copy(const char* from, const char* to) {
  bool copied = DirectoryExists(from) ? CopyTree(from, to) : CopyFileTo(from, to, false);
  return copied ? 0 : kShellFailed;
}

int ShellFileOp::Move(const char* from, const char* to) {
  return MoveFileTo(from, to) ? 0 : kShellFailed;
}

void WalkDirectory(const char* folder, const char* extOrName, std::vector<CString>& out,
                   bool byName) {
  Walk(folder, extOrName, out, false, byName);
}

void CollectFilesRecursive(const char* folder, std::vector<CString>& out) {
  Walk(folder, "", out, true, false);
}

void DeleteTree(const char* folder) { DeleteFolderTree(folder); }

CString MakeNumberedXmlName(const char* name, int32_t number) {
  CString text;
  // Number 7 gives "_0007.xml"; 12345 keeps its five digits.
  text.Format("%s_%.4d.xml", name, number);
  return text;
}

void WriteCsvFile(const char* name, uint32_t number, const std::vector<CString>& lines) {
  // With no lines, no file is made.
  if (lines.empty()) return;
  LocalTimeMs now = GetLocalTimeMs();
  CString path;
  path.Format("%s%s_%04u_%04d%02d%02d_%0d%02d%02d_%04d.csv", g_LogFolder.GetString(), name,
              number, now.year, now.month, now.day, now.hour, now.minute, now.second,
              now.milliseconds);
  CString text;
  for (const CString& line : lines) text += line;
  AppendToFile(path, text);
}

CString FileHashText(const char* path) {
  if (!path || !*path) return CString();
  HashHelper helper;
  helper.SetSourceKind(2);
  helper.SetFormat(3);
  helper.SetFileName(path);
  helper.SetAlgorithm(HashHelper::kGost94);
  return CString(helper.Compute().c_str());
}
