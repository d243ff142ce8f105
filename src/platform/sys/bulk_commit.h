#pragma once
// A bulk run's file writes, put in place together. While one lives, WriteWholeFile and
// FileReplacement of its thread write the temporary file beside the target but neither
// flush nor rename it: Commit (or the end of the run) flushes the temporaries together,
// renames each over its target and flushes each folder once, which costs a few waits on
// the disk in place of one per file. Until then a target keeps its old contents, so a run that holds one never
// reads back a file it wrote. A run left by an exception puts nothing in place and
// removes its temporaries. Whenever the run stops, each file is old or new.

#include <string>
#include <vector>

#include "platform/sys/folder_flushes.h"

class BulkCommit {
 public:
  BulkCommit();
  ~BulkCommit();
  BulkCommit(const BulkCommit&) = delete;
  BulkCommit& operator=(const BulkCommit&) = delete;
  // The threads over which a commit flushes its files and puts them in place.
  static constexpr size_t kFlushThreads = 32;
  // Puts the files written so far in place; false when one of them could not be (it keeps
  // its old contents and is named by Failed). A folder that cannot be flushed after its
  // renames is logged: its files are the new ones.
  bool Commit();
  // The files of the last commit whose write returned true but which could not be put in
  // place, as their writes named them.
  const std::vector<std::string>& Failed() const { return failed_; }
  // The writes that wait for the next commit, and whether one of them is of the file named
  // `named`: a run that reads a file again commits first, to read what it wrote.
  size_t Waiting() const { return pending_.size(); }
  bool Holds(const std::string& named) const;
  // A temporary file written whole for the target (a native path) named `named`.
  void Add(const std::string& temp, const std::string& target, const std::string& named);

 private:
  struct Pending {
    std::string temp, target, named;
  };
  void Discard();

  BulkCommit* outer_;
  int exceptions_;  // the exceptions in flight when the run began
  FolderFlushes folders_;
  std::vector<Pending> pending_;
  std::vector<std::string> failed_;
};
