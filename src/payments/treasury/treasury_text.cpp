#include "payments/treasury/treasury_text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "common/codes.h"
#include "common/xml_value.h"
#include "common/zip/zip_archive.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace treasury_text {

// Trims the field in the bytes and ends it with a NUL in place of the character after
// it (a space, the "|", the line end or the string's own terminator).
std::string_view PutField(char* begin, char* end) {
  while (begin != end && *begin == ' ') ++begin;
  while (end != begin && end[-1] == ' ') --end;
  *end = '\0';
  return std::string_view(begin, static_cast<size_t>(end - begin));
}

// Hands each "|" of [from, end) to onBar in order, eight bytes at a time: a line has
// some fifty short fields, and a search per field would cost more than the field.
// onBar may change the bytes up to the "|" it is given.
template <class OnBar>
void ForEachBar(char* from, char* end, OnBar&& onBar) {
  char* scan = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL, kBars = 0x7C7C7C7C7C7C7C7CULL;
    for (; end - scan >= 8; scan += 8) {
      uint64_t word;
      std::memcpy(&word, scan, 8);
      // A byte of x is 0 exactly where a "|" stands; the top bit of its byte in bars
      // marks it, without a carry from one byte into the next.
      const uint64_t x = word ^ kBars;
      for (uint64_t bars = ~(((x & kLow7) + kLow7) | x | kLow7); bars != 0; bars &= bars - 1)
        onBar(scan + (std::countr_zero(bars) >> 3));
    }
  }
  for (; scan != end; ++scan)
    if (*scan == '|') onBar(scan);
}

// How many times the byte stands in the bytes; found by memchr, as the bytes are long
// and the byte is rare in them.
size_t CountByte(std::string_view bytes, char byte) {
  size_t count = 0;
  const char* const end = bytes.data() + bytes.size();
  for (const char* at = bytes.data(); (at = static_cast<const char*>(std::memchr(at, byte, end - at))); ++at) ++count;
  return count;
}

// The views as texts; the fields keep their storage from the line before.
void CopyFields(const TreasuryFieldViews& views, TreasuryFields& fields) {
  fields.resize(views.size());
  for (size_t i = 0; i < views.size(); ++i) fields[i].str().assign(views[i]);
}

bool SizeAccepted(int64_t size) {
  if (size > 0 && size <= kTreasuryFileLimit) return true;
  TreasuryMessage("Ошибка Выделения памяти!");
  return false;
}

bool ReadPlain(const CString& path, std::string& bytes) {
  std::ifstream in(NativePath(path), std::ios::binary | std::ios::ate);
  if (!in) return false;
  const int64_t size = static_cast<int64_t>(in.tellg());
  if (!SizeAccepted(size)) return false;
  bytes.resize(static_cast<size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(bytes.data(), size));
}

bool ReadArchived(const CString& path, std::string& bytes) {
  ZipHandle zip = ZipOpenArchive(path);
  ZipEntryInfo info;
  ZipGetEntryInfo(zip, -1, &info);
  bool ok = false;
  if (info.index != 1) {
    CString text;
    text.Format("Ошибка количества файлов в архиве: %d", info.index);
    TreasuryMessage(text);
  } else if (ZipGetEntryInfo(zip, 0, &info) == kZipOk && SizeAccepted(info.uncompressed_size)) {
    bytes.resize(static_cast<size_t>(info.uncompressed_size));
    ok = ZipExtractToMemory(zip, 0, bytes.data(), static_cast<uint32_t>(bytes.size())) == kZipOk;
    if (!ok) {
      CString text;
      text.Format("Ошибка распаковки файла из архива:\n%s", ShownPath(path).GetString());
      TreasuryMessage(text);
    }
  }
  ZipCloseArchive(zip);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace treasury_text

namespace treasury_text {

thread_local std::vector<CString>* g_heldMessages = nullptr;

}  // namespace treasury_text

void TreasuryMessage(const char* text) {
  if (treasury_text::g_heldMessages) treasury_text::g_heldMessages->emplace_back(text);
  else AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

HeldTreasuryMessages::HeldTreasuryMessages(std::vector<CString>& into) : previous_(treasury_text::g_heldMessages) {
  treasury_text::g_heldMessages = &into;
}

HeldTreasuryMessages::~HeldTreasuryMessages() { treasury_text::g_heldMessages = previous_; }

void SayTreasuryMessages(std::vector<CString>& held) {
  for (const CString& text : held) TreasuryMessage(text);
  held.clear();
}

void SplitTreasuryFields(std::string& bytes, const std::function<bool(TreasuryFieldViews&, int)>& onLine) {
  TreasuryFieldViews fields;
  char* at = bytes.data();
  char* const stop = at + bytes.size();
  // The end of the data ends an unterminated last line like a line feed.
  for (int line = 0; at != stop; ++line) {
    char* feed = static_cast<char*>(std::memchr(at, '\n', static_cast<size_t>(stop - at)));
    char* const next = feed ? feed + 1 : stop;
    char* end = feed ? feed : stop;
    if (end != at && end[-1] == '\r') --end;
    // Every "," stands inside a field (the bars and the trimmed blanks are none of
    // them), so all of the line are turned into "." before it is split, while it is at hand.
    for (char* comma = at; (comma = static_cast<char*>(std::memchr(comma, ',', static_cast<size_t>(end - comma))));)
      *comma++ = '.';
    fields.clear();
    treasury_text::ForEachBar(at, end, [&](char* bar) {
      fields.push_back(treasury_text::PutField(at, bar));
      at = bar + 1;
    });
    fields.push_back(treasury_text::PutField(at, end));
    at = next;
    if (!onLine(fields, line)) return;
  }
}

void SplitTreasuryLines(std::string_view bytes, const std::function<bool(TreasuryFields&, int)>& onLine) {
  std::string text(bytes);
  TreasuryFields fields;
  SplitTreasuryFields(text, [&](TreasuryFieldViews& views, int line) {
    treasury_text::CopyFields(views, fields);
    return onLine(fields, line);
  });
}

bool ReadTreasuryBytes(const CString& path, bool fromArchive, std::string& bytes) {
  if (!(fromArchive ? treasury_text::ReadArchived(path, bytes) : treasury_text::ReadPlain(path, bytes))) return false;
  return TakeUtf8Text(path, bytes);
}

bool TakeUtf8Text(const CString& path, std::string& bytes) {
  std::string converted;
  bool lossless = false;
  if (!cp1251::IsUtf8Text(bytes, converted, lossless)) return true;
  if (lossless) {
    bytes = std::move(converted);
    return true;
  }
  CString text;
  text.Format("Файл записан в кодировке UTF-8, и не все его знаки есть в кодировке Windows-1251:\n%s\n\n"
              "Файл не загружен.",
              path.GetString());
  TreasuryMessage(text);
  bytes.clear();
  return false;
}

bool ReadTreasuryFields(const CString& path, bool fromArchive,
                        const std::function<void(const TreasuryFields&, size_t)>& onHeader,
                        const std::function<void(const TreasuryFieldViews&)>& parse) {
  std::string bytes;
  return ReadTreasuryBytes(path, fromArchive, bytes) && SplitTreasuryFile(bytes, onHeader, parse);
}

bool SplitTreasuryFile(std::string& bytes, const std::function<void(const TreasuryFields&, size_t)>& onHeader,
                       const std::function<void(const TreasuryFieldViews&)>& parse) {
  bool accepted = true;
  SplitTreasuryFields(bytes, [&](TreasuryFieldViews& fields, int line) {
    if (line == 0) {
      accepted = fields.size() >= 4 && IsTreasuryTag(fields, "FK");
      if (accepted) {
        // One more than the line feeds left: the file has no more lines than that.
        const size_t lines = 1 + treasury_text::CountByte(bytes, '\n');
        onHeader(TreasuryFields(fields.begin(), fields.end()), lines);
      }
      return accepted;
    }
    if (line >= 2) parse(fields);
    return true;
  });
  return accepted;
}

bool ReadTreasuryText(const CString& path, bool fromArchive, const std::function<void(const TreasuryFields&)>& onHeader,
                      const std::function<void(TreasuryFields&)>& parse) {
  TreasuryFields fields;
  const auto header = [&](const TreasuryFields& h, size_t) { onHeader(h); };
  return ReadTreasuryFields(path, fromArchive, header, [&](const TreasuryFieldViews& views) {
    treasury_text::CopyFields(views, fields);
    parse(fields);
  });
}

bool IsTreasuryTag(const TreasuryFields& fields, const char* tag) {
  return !fields.empty() && fields[0].CompareNoCase(tag) == 0;
}

bool IsTreasuryTag(const TreasuryFieldViews& fields, const char* tag) {
  return !fields.empty() && cp1251::CompareNoCase(fields[0], tag) == 0;
}

int32_t TreasuryInt(const char* text) {
  errno = 0;
  const long value = strtol(text, nullptr, 10);
  if (errno == ERANGE || value > INT32_MAX || value < INT32_MIN) return 0;
  return static_cast<int32_t>(value);
}

double TreasuryAmount(const char* text) {
  const char* s = text;
  const char* digits = (*s == '-' || *s == '+') ? s + 1 : s;
  // Only a plain decimal number: no hexadecimal, infinity or NaN forms.
  if (!IsDigit(*digits) && !(*digits == '.' && IsDigit(digits[1]))) return 0.0;
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return 0.0;
  const double value = strtod(s, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

CTime TreasuryDate(const char* text) { return ParseDateText(text); }

CTime TreasuryDates::Read(const char* text) {
  // Only texts of ten characters are kept: a text of another length is worked out each time.
  if (strnlen(text, 11) != 10) return TreasuryDate(text);
  for (size_t i = 0; i < count_; ++i)
    if (std::memcmp(known_[i].text, text, 10) == 0) return known_[i].date;
  Known& fresh = count_ < known_.size() ? known_[count_++] : known_[next_++ % known_.size()];
  std::memcpy(fresh.text, text, 10);
  fresh.date = TreasuryDate(text);
  return fresh.date;
}

bool ReadsAsZero(const CString& text) { return TreasuryAmount(text) == 0.0; }
