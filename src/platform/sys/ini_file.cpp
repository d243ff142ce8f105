#include "platform/sys/ini_file.h"

#include <climits>
#include <string>
#include <string_view>

#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

namespace {

const char kBlanks[] = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A value in a pair of matching quotes loses them, as the platform's reader does.
std::string_view Unquoted(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return cp1251::CompareNoCase(Trimmed(a), Trimmed(b)) == 0;
}

// The value of the key in the first section of that name; false when there is none.
bool FindValue(std::string_view text, std::string_view section, std::string_view key,
               std::string_view& value) {
  bool inSection = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (inSection) return false;  // only the first section of the name counts
      const size_t close = line.rfind(']');
      inSection = close != std::string_view::npos && SameName(line.substr(1, close - 1), section);
      continue;
    }
    const size_t eq = line.find('=');
    if (inSection && eq != std::string_view::npos && SameName(line.substr(0, eq), key)) {
      value = Unquoted(Trimmed(line.substr(eq + 1)));
      return true;
    }
  }
  return false;
}

}  // namespace

CString GetPrivateProfileString(const char* section, const char* key, const char* defaultText,
                                const char* iniPath) {
  // The platform drops trailing blanks of the default text.
  CString fallback(defaultText);
  fallback.TrimRight(' ');
  std::string text;
  if (!section || !key || !ReadWholeFile(iniPath, text)) return fallback;
  std::string_view value;
  if (!FindValue(text, section, key, value)) return fallback;
  return CString(value);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* iniPath) {
  const CString text = GetPrivateProfileString(section, key, "", iniPath);
  if (text.IsEmpty()) return defaultValue;
  const std::string& s = text.str();
  size_t i = 0;
  const bool negative = s[i] == '-';
  if (s[i] == '-' || s[i] == '+') ++i;
  long long number = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    number = number * 10 + (s[i] - '0');
    if (number > INT_MAX) break;  // too large already: clamped below
  }
  if (negative) number = -number;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}
