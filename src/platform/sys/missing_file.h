#pragma once
// A file found missing, remembered so that a reader looking it up many times does not
// try to open it each time, yet sees it once it is there. What is kept is the state of
// the nearest folder on the file's way that exists: creating the file (or a folder
// towards it) changes that folder's modification time. The file system's clock runs in
// ticks, so a folder changed in the two seconds before the file was found missing is
// not trusted and the file is looked for again.

#include <sys/types.h>

#include <ctime>
#include <string>

class MissingFile {
 public:
  // Notes that the file of the program path is missing now.
  void Note(const char* path);
  // Whether the file of that path is still missing as noted: the folder kept is unchanged.
  bool StillMissing(const char* path) const;

 private:
  std::string path_;    // the program path noted
  std::string folder_;  // the native path of the nearest existing folder
  dev_t device_ = 0;
  ino_t inode_ = 0;
  timespec modified_{};
  bool trusted_ = false;
};
