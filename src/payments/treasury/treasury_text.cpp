#include "payments/treasury/treasury_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "common/codes.h"
#include "common/xml_value.h"
#include "common/zip/zip_archive.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace treasury_text {

// Puts a field's text into the field, spaces trimmed at both ends and "," turned into
// "."; the field keeps its storage from the line before.
void PutField(std::string_view text, CString& field) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string& stored = field.str();
  stored.assign(text);
  if (stored.find(',') != std::string::npos) std::replace(stored.begin(), stored.end(), ',', '.');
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
      text.Format("Ошибка распаковки файла из архива:\n%s", path.GetString());
      TreasuryMessage(text);
    }
  }
  ZipCloseArchive(zip);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace treasury_text

void TreasuryMessage(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

void SplitTreasuryLines(std::string_view bytes, const std::function<bool(TreasuryFields&, int)>& onLine) {
  TreasuryFields fields;
  size_t count = 0;
  const auto put = [&](std::string_view text) {
    if (count == fields.size()) fields.emplace_back();
    treasury_text::PutField(text, fields[count++]);
  };
  // The end of the data ends an unterminated last line like a line feed.
  for (int line = 0; !bytes.empty(); ++line) {
    const size_t feed = bytes.find('\n');
    std::string_view rest = bytes.substr(0, feed);
    bytes = feed == std::string_view::npos ? std::string_view() : bytes.substr(feed + 1);
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    count = 0;
    for (size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
      put(rest.substr(0, bar));
    put(rest);
    fields.resize(count);
    if (!onLine(fields, line)) return;
  }
}

bool ReadTreasuryBytes(const CString& path, bool fromArchive, std::string& bytes) {
  return fromArchive ? treasury_text::ReadArchived(path, bytes) : treasury_text::ReadPlain(path, bytes);
}

bool ReadTreasuryText(const CString& path, bool fromArchive, const std::function<void(const TreasuryFields&)>& onHeader,
                      const std::function<void(TreasuryFields&)>& parse) {
  std::string bytes;
  if (!ReadTreasuryBytes(path, fromArchive, bytes)) return false;
  bool accepted = true;
  SplitTreasuryLines(bytes, [&](TreasuryFields& fields, int line) {
    if (line == 0) {
      accepted = fields.size() >= 4 && IsTreasuryTag(fields, "FK");
      if (accepted) onHeader(fields);
      return accepted;
    }
    if (line >= 2) parse(fields);
    return true;
  });
  return accepted;
}

bool IsTreasuryTag(const TreasuryFields& fields, const char* tag) {
  return !fields.empty() && fields[0].CompareNoCase(tag) == 0;
}

int32_t TreasuryInt(const CString& text) {
  errno = 0;
  const long value = strtol(text, nullptr, 10);
  if (errno == ERANGE || value > INT32_MAX || value < INT32_MIN) return 0;
  return static_cast<int32_t>(value);
}

double TreasuryAmount(const CString& text) {
  const char* s = text;
  const char* digits = (*s == '-' || *s == '+') ? s + 1 : s;
  // Only a plain decimal number: no hexadecimal, infinity or NaN forms.
  if (!IsDigit(*digits) && !(*digits == '.' && IsDigit(digits[1]))) return 0.0;
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return 0.0;
  const double value = strtod(s, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

CTime TreasuryDate(const CString& text) { return ParseDateText(text); }

CString PadPayerKey(const CString& inn) {
  return inn.GetLength() >= 12 ? inn : CString('0', 12 - inn.GetLength()) + inn;
}

bool ReadsAsZero(const CString& text) { return TreasuryAmount(text) == 0.0; }
