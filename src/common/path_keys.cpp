/*
 * Checks keys and names from data before they enter a path, and settles which key stands when a
 * file names another.
 */
#include "common/path_keys.h"

#include "common/action_log.h"
#include "platform/sys/name_below.h"
#include "platform/text/cstring.h"

namespace {
// Error file code of a file that names another holder than its key.
constexpr uint32_t kKeyMismatchError = 2501;
}  // namespace

bool IsSafePathKey(const char* key, int maxLength) {
  if (key == nullptr || *key == '\0') return false;
  int n = 0;
  // The length is tested inside the loop: with maxLength 12 a thirteenth digit, at n = 12, is
  // refused.
  for (; key[n] != '\0'; ++n)
    if (key[n] < '0' || key[n] > '9' || n >= maxLength) return false;
  return true;
}

bool IsBareFileName(const char* name) {
  if (!name || !IsPlainFileName(name)) return false;
  for (const char* p = name; *p; ++p) {
    // Where char is signed, bytes from 0x80 up would be negative and fail as control bytes.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || c == ':') return false;
  }
  return true;
}

bool IsSafeSiteNumber(int site) { return site >= 0 && site <= 9999; }

void KeepOpeningKey(CString* key, const CString& openingKey, const char* path, uint32_t subcode) {
  if (*key == openingKey) return;
  CString text;
  text.Format("%s: file names %s, key kept", path, key->GetString());
  WriteErrorLog(kKeyMismatchError, subcode, text);
  *key = openingKey;
}
