#pragma once
// A bulk run's folder flushes. While one lives, the writes of its thread through a
// temporary file (WriteWholeFile, WriteNewFile, CopyFileTo) still flush each file before
// its rename, but leave the flush of the folder to it: each folder written in is flushed
// once, at Flush() or at the end. Whenever the run stops, each file is old or new.

#include <string>
#include <vector>

class FolderFlushes {
 public:
  FolderFlushes();
  ~FolderFlushes();
  FolderFlushes(const FolderFlushes&) = delete;
  FolderFlushes& operator=(const FolderFlushes&) = delete;
  // Flushes the folders written in so far; false when one could not be flushed (logged).
  bool Flush();
  // The folder of a rename just made, to be flushed later.
  void Add(const std::string& folder);

 private:
  FolderFlushes* outer_;
  std::vector<std::string> folders_;
};
