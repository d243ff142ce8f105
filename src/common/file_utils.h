#pragma once
// File operations that several subsystems share: copy, move and delete of the shell,
// recursive listings, removal of folder trees, names of numbered XML files and of CSV
// output files, and the list of task folders.

#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The shell's file operations, without confirmation. Each returns 0 on success.
class ShellFileOp {
 public:
  // To the desktop's trash (the freedesktop home trash), or for good when permanently.
  int Delete(const char* path, bool permanently);
  // A file to its target path (an existing file there is replaced), or a folder tree.
  int Copy(const char* from, const char* to);
  int Move(const char* from, const char* to);
};

// Appends the full paths of the files below the folder (with its closing backslash)
// whose extension (".xml", case counts) or, byName, whose whole name equals the text.
// Entries whose names begin with "." are skipped, subfolders walked depth first where
// they are met; links to folders are not followed.
void WalkDirectory(const char* folder, const char* extOrName, std::vector<CString>& out,
                   bool byName);
// Appends the full paths of all the files below the folder, at any depth, in the order
// the folders list them; links to folders are not followed.
void CollectFilesRecursive(const char* folder, std::vector<CString>& out);
// Deletes the folder with everything in it; what cannot be deleted stays.
void DeleteTree(const char* folder);

// name + "_" + the number with at least four digits + ".xml".
CString MakeNumberedXmlName(const char* name, int32_t number);
// Appends the lines (each with its own line end) to a new CSV file in the log folder
// named after the name, the number and the local time to the millisecond.
void WriteCsvFile(const char* name, uint32_t number, const std::vector<CString>& lines);

// The archive's hash of the file's bytes as 64 upper-case hexadecimal digits; empty for
// an empty path or a file that cannot be read.
CString FileHashText(const char* path);
