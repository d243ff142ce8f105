/*
 * Reads and writes a shared counter file under its lock. Lock takes the lock first and only then
 * hands the lines to the caller, so the numbers read cannot be older than the lock. Write works
 * only between a successful Lock and Unlock, on the path that Lock kept.
 */
#include "common/counter_file.h"

#include <cerrno>

#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace {

// Hands each non-empty line of the text to readLine, a CR before its line end dropped;
// false as soon as a line is refused.
bool ReadLines(const std::string& text, const std::function<bool(const std::string& line)>& readLine) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && !readLine(line)) return false;
  }
  return true;
}

}  // namespace

// The fields are views into the caller's text and must not outlive it. Empty fields are kept:
// "5;;" gives "5" and two empty ones.
std::vector<std::string_view> CounterFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t semicolon; (semicolon = line.find(';')) != std::string_view::npos; line.remove_prefix(semicolon + 1))
    fields.push_back(line.substr(0, semicolon));
  fields.push_back(line);
  return fields;
}

bool ReadCounterNumber(std::string_view text, int32_t largest, int32_t& value) {
  if (text.empty()) return false;
  int64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
    // Tested at each digit, so that a long text is refused before the 64-bit sum could overflow;
    // value is then left as it was.
    if (number > largest) return false;
  }
  value = static_cast<int32_t>(number);
  return true;
}

bool CounterFileLock::Lock(const CString& path, const char* holder,
                           const std::function<bool(const std::string& line)>& readLine) {
  Unlock();
  if (!lock_.LockAfterWait(path, holder)) return false;
  std::string text;
  if (!FileExists(path) || (ReadWholeFile(path, text) && ReadLines(text, readLine))) {
    path_ = path;
    return held_ = true;
  }
  // held_ is still false here, so the class's own Unlock would do nothing. The lock goes before
  // the message, so that others need not wait until the user closes it.
  lock_.Unlock();
  AfxMessageBox("Файл не прочитан: " + ShownPath(path), MB_OK);
  return false;
}

bool CounterFileLock::Write(const std::string& text) {
  if (!held_) return false;
  if (WriteWholeFile(path_, text)) return true;
  // A write that the lost lock refused has been said already.
  if (errno != ENOLCK) AfxMessageBox("Файл не записан: " + ShownPath(path_), MB_OK);
  return false;
}

void CounterFileLock::Unlock() {
  if (!held_) return;
  lock_.Unlock();
  held_ = false;
}
