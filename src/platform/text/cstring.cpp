/*
 * Implements a byte string over one std::string member, with int positions and lengths.
 * Extraction, insertion and deletion clamp their positions and counts first, so that std::string
 * gets no position beyond its end, while the searches that take a start answer -1 for one out of
 * range. Extraction returns new strings; trimming, case mapping and reversal work on the text
 * itself and return the object, so that calls can be chained. Case mapping replaces byte by byte
 * and so keeps the length.
 */
#include "platform/text/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/text/cp1251.h"

namespace {

constexpr const char* kWhiteSpace = " \t\r\n\v\f";

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// A text that fits the buffer on the stack is written once; a longer one is measured
// there and written again into a buffer of its size.
void CString::FormatV(const char* format, va_list args) {
  char small[512];
  va_list copy;
  // The first vsnprintf uses up the copy, because a va_list cannot be walked twice; args stays
  // unread for the second pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  // A formatting error leaves an empty text, not the previous one.
  if (n < 0) {
    s_.clear();
    return;
  }
  // n does not count the closing zero: 511 characters still fit the stack buffer, 512 take the
  // longer way. The text is replaced only after formatting, so an argument may point into it.
  if (static_cast<size_t>(n) < sizeof small) {
    s_.assign(small, static_cast<size_t>(n));
    return;
  }
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  s_.assign(buf.data(), static_cast<size_t>(n));
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  // Formatted into a string of its own, so that an argument may point into the text being
  // extended.
  CString tail;
  va_list args;
  va_start(args, format);
  tail.FormatV(format, args);
  va_end(args);
  s_ += tail.s_;
}

CString CString::Left(int count) const {
  return CString(s_.substr(0, static_cast<size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  // With "abc", a count of 2 starts at 3 - 2 = 1 and gives "bc"; a count above the length gives
  // the whole text.
  const int n = Clamp(count, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // first is clamped before count, so the rest it leaves is not negative: Mid(4, 10) of six bytes
  // becomes first 4, count 2.
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* set) const {
  return Left(static_cast<int>(std::strspn(s_.c_str(), set)));
}

CString CString::SpanExcluding(const char* set) const {
  return Left(static_cast<int>(std::strcspn(s_.c_str(), set)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t pos = s_.find(c, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
  // Unlike the search for a character, a start equal to the length is allowed: an empty sub is
  // found there.
  if (start < 0 || start > GetLength() || sub == nullptr) return -1;
  const size_t pos = s_.find(sub, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char c) const {
  const size_t pos = s_.rfind(c);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* set) const {
  const size_t pos = s_.find_first_of(set);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char from, char to) {
  int n = 0;
  for (char& c : s_)
    if (c == from) {
      c = to;
      ++n;
    }
  return n;
}

int CString::Replace(const char* from, const char* to) {
  const size_t len = from ? std::strlen(from) : 0;
  // An empty pattern matches everywhere without moving pos forward, so the loops below would not
  // end.
  if (len == 0) return 0;
  // Copies, as either may point into the text.
  const std::string pattern(from, len), with = to ? to : "";
  size_t hit = s_.find(pattern);
  if (hit == std::string::npos) return 0;
  int n = 0;
  size_t pos = 0;
  if (with.size() <= len) {
    // Made in place, each kept piece moved down once: what is still to be searched lies
    // past everything written.
    char* text = s_.data();
    // Replacing "ab" with "x" in "abcab": the hit at 0 gives out 1, pos 2; the hit at 3 moves "c"
    // to 1 and gives out 3, pos 5; the final size is 3 + 5 - 5 = 3, "xcx".
    size_t out = 0;
    for (; hit != std::string::npos; hit = s_.find(pattern, pos), ++n) {
      std::memmove(text + out, text + pos, hit - pos);
      out += hit - pos;
      std::memcpy(text + out, with.data(), with.size());
      out += with.size();
      pos = hit + len;
    }
    std::memmove(text + out, text + pos, s_.size() - pos);
    s_.resize(out + s_.size() - pos);
    return n;
  }
  // A longer replacement would overwrite text not yet searched, so the result is built apart and
  // swapped in.
  std::string out;
  for (; hit != std::string::npos; hit = s_.find(pattern, pos), ++n) {
    out.append(s_, pos, hit - pos);
    out += with;
    pos = hit + len;
  }
  out.append(s_, pos, std::string::npos);
  s_.swap(out);
  return n;
}

int CString::Remove(char c) {
  const size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, char c) { return Insert(index, std::string(1, c).c_str()); }

int CString::Insert(int index, const char* text) {
  s_.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  // A negative index becomes 0 without shortening the count: Delete(-2, 3) removes the first three
  // bytes.
  if (index < 0) index = 0;
  if (index < GetLength() && count > 0)
    s_.erase(static_cast<size_t>(index), static_cast<size_t>(Clamp(count, 0, GetLength() - index)));
  return GetLength();
}

CString& CString::Trim() { return Trim(kWhiteSpace); }
CString& CString::Trim(char c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimLeft(char c) { return TrimLeft(std::string(1, c).c_str()); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }
CString& CString::TrimRight(char c) { return TrimRight(std::string(1, c).c_str()); }

CString& CString::TrimLeft(const char* set) {
  // When every byte is in the set, the search gives npos, which min turns into the length, and the
  // whole text goes.
  s_.erase(0, std::min(s_.find_first_not_of(set), s_.size()));
  return *this;
}

CString& CString::TrimRight(const char* set) {
  const size_t last = s_.find_last_not_of(set);
  // Here npos means that nothing is to be kept, so the erase starts at 0; otherwise it starts just
  // past the last kept byte.
  s_.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

CString& CString::MakeUpper() {
  for (char& c : s_) c = cp1251::ToUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : s_) c = cp1251::ToLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

int CString::Compare(const char* other) const { return s_.compare(other ? other : ""); }

int CString::CompareNoCase(const char* other) const {
  return cp1251::CompareNoCase(s_, other ? other : "");
}
