#pragma once
// A counter file that the programs on one data tree share: its lock is held while
// numbers are issued and the files that hold them are written; on taking it the file is
// read, and the holder writes it back before a file holding a new number is saved, so
// that no two programs issue the same number and a program that dies leaves no number
// to be issued again.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_lock.h"
#include "platform/text/cstring.h"

// The fields of a counter file's line, between its ";".
std::vector<std::string_view> CounterFields(std::string_view line);
// A number of a counter file's line: digits only, at most largest; false for any other
// text, a number beyond 32 bits among them, which the line then does not read as.
bool ReadCounterNumber(std::string_view text, int32_t largest, int32_t& value);

class CounterFileLock {
 public:
  CounterFileLock() = default;
  ~CounterFileLock() { Unlock(); }
  CounterFileLock(const CounterFileLock&) = delete;
  CounterFileLock& operator=(const CounterFileLock&) = delete;
  // Waits a few seconds while another program holds the file, then "Занят: %s"; false
  // also, after "Файл не прочитан: %s", when the file is there and readLine refuses one
  // of its lines (each without its line end; empty lines are passed over). A missing file
  // reads as empty.
  bool Lock(const CString& path, const char* holder, const std::function<bool(const std::string& line)>& readLine);
  // Writes the whole file; false after "Файл не записан: %s" (or "Блокировка потеряна",
  // where the lock was lost), and when not held.
  bool Write(const std::string& text);
  void Unlock();
  bool Held() const { return held_; }

 private:
  FileLock lock_;
  CString path_;
  bool held_ = false;
};
