#pragma once
// A name that the program took from data (a folder's listing, a record, a shared file)
// and opens, deletes or renames below a folder of its own. It is made only by the check,
// and the operations below take it, so that a string joined from data never reaches
// them: each resolves the name from the folder's descriptor without following a link
// (openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS where the kernel has it, else a
// walk with O_NOFOLLOW), a name that does not exist as written looked up without case in
// its folder as the file layer does. The folder itself is the program's own (a data
// folder of the settings) and is taken as it is.

#include <optional>
#include <string>
#include <vector>

#include "platform/sys/file_system.h"
#include "platform/text/cstring.h"

// What a file of a folder may be named: not empty, not "." or "..", no "/", "\" or NUL.
bool IsPlainFileName(std::string_view name);

class NameBelow {
 public:
  // A bare file name of the folder.
  static std::optional<NameBelow> Bare(const CString& folder, const CString& name);
  // A path below the folder, its names separated by "\" (or "/"), each a bare file name.
  static std::optional<NameBelow> Relative(const CString& folder, const CString& path);
  // A bare file name inside the entry this one names.
  std::optional<NameBelow> Child(const CString& name) const;

  // The folder, with its closing backslash; the name below it, names separated by "\".
  const CString& Folder() const { return folder_; }
  const CString& Name() const { return name_; }
  // The last name.
  CString Last() const;
  // The whole path in the program's form, for a message (ShownPath) or a caller's list.
  CString FullPath() const { return folder_ + name_; }

 private:
  NameBelow(CString folder, CString name) : folder_(std::move(folder)), name_(std::move(name)) {}
  CString folder_, name_;
};

// Reads the whole regular file into out (cleared first), as ReadWholeFile does; false,
// errno ENOENT, when there is none, ELOOP when a link lies on the way or is the name,
// EINVAL when the name is no regular file.
bool ReadWholeFile(const NameBelow& name, std::string& out);
// Writes the file whole as WriteWholeFile does, through its folder's descriptor: a
// flushed temporary file named for it beside it, renamed over it; a link at the name is
// refused and stays.
bool WriteWholeFile(const NameBelow& name, std::string_view data);
// The same only where nothing is under the name, as WriteNewFile: what is there is kept
// and false returned.
bool WriteNewFile(const NameBelow& name, std::string_view data);
// Whether the folders on the way to the name resolve below its folder without a link (the
// name itself need not be there): a step that names the file by its path then meets no
// link of the tree's on the way.
bool ResolvesBelow(const NameBelow& name);
// Deletes the file (a link is removed itself); a folder stays and gives false.
bool DeleteFileAt(const NameBelow& name);
// Deletes the folder with what it holds, through descriptors: a link inside is removed
// itself, and a link named as the folder is refused.
bool DeleteFolderTree(const NameBelow& name);
// Renames the file over the target, which a file there is replaced by.
bool MoveFileTo(const NameBelow& from, const NameBelow& to);
// Renames the file only to a free name: a target there is kept and false returned.
bool MoveFileNoReplace(const NameBelow& from, const NameBelow& to);
// The entries of the folder that the mask matches (as FindNames matches it), in name
// order without case, each as it is named: also a name that is no bare file name, which
// Child refuses and the caller takes for foreign. A link is listed as a link (isLink),
// never followed, so isDirectory says only of a folder itself. A folder that cannot be
// reached so gives none, and listed, where given, tells it from an empty one.
std::vector<FindEntry> FindNames(const NameBelow& folder, const char* mask, bool* listed = nullptr);
