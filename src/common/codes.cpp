/*
 * Checks and reshapes the codes that name enterprises and records. INNs are handled as text, and
 * the search in payment texts accepts the digits it finds only when CheckInn does. That search
 * reads the two global settings at each call, so it finds nothing until the prefix is filled. An
 * exception while a GUID is made is logged and not passed on.
 */
#include "common/codes.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "common/action_log.h"
#include "platform/sys/system_info.h"

CString InnSearchPrefix;
std::vector<CString> InnSearchIgnoredInns;

namespace {

// The weighted sum of the first count digits, modulo 11 and then 10, against the next
// digit. The text holds digits only.
bool CheckDigitHolds(const CString& digits, const int* weights, int count) {
  // For 1234567894 with the weights w10 the sum is 279, and 279 % 11 is 4, the tenth digit. The
  // further % 10 turns a remainder of 10 into 0.
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += (digits[i] - '0') * weights[i];
  return sum % 11 % 10 == digits[count] - '0';
}

CString PadLeft(const CString& s, int length) {
  return CString('0', length - s.GetLength()) + s;
}

}  // namespace

bool CheckInn(const char* inn) {
  static const int w10[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  static const int w11[] = {7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
  static const int w12[] = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
  CString s(inn);
  if (s.GetLength() < 9 || s.GetLength() > 12) return false;
  // A key becomes part of paths: anything but digits is no INN, whatever its check sum.
  if (!IsAllDigits(s)) return false;
  if (s == "111111111111" || s == "000000000000") return false;
  s.TrimLeft('0');
  // Without its zeros, a text longer than 10 can only be a 12-digit INN, which has two check
  // digits; padding restores a leading zero. A 10-digit INN padded to a key falls through to the
  // single check below.
  if (s.GetLength() > 10) {
    s = PadInnLeft(s);
    return CheckDigitHolds(s, w11, 10) && CheckDigitHolds(s, w12, 11);
  }
  return CheckDigitHolds(PadLeft(s, 10), w10, 9);
}

CString PadInnLeft(const CString& inn) {
  CString out;
  PadInnLeft(inn.str(), out);
  return out;
}

void PadInnLeft(std::string_view inn, CString& out) {
  const size_t length = inn.size();
  // Returning here also keeps the unsigned 12 - length below from wrapping round to a huge count.
  if (length >= 12) {
    out.str().assign(inn);
    return;
  }
  // Made apart first, as inn may be the text of out itself.
  char padded[12];
  std::memset(padded, '0', 12 - length);
  std::memcpy(padded + 12 - length, inn.data(), length);
  out.str().assign(padded, 12);
}

CString InnOfKey(const CString& key) {
  if (key.GetLength() == 12) return key.Left(2) == "00" ? key.Mid(2) : key;
  CString text = key;
  text.TrimLeft('0');
  return PadLeft(text, 10);
}

bool IsAllDigits(const char* text) {
  for (const char* p = text ? text : ""; *p; ++p)
    if (!IsDigit(*p)) return false;
  return true;
}

int32_t ParseDocNumber(const CString& text) {
  CString digits = text;
  digits.Remove(' ');
  digits.TrimLeft('0');
  // At most 10 digits reach atoll, so it cannot overflow; the 32-bit limit is tested after it, and
  // 2147483648 gives 0.
  if (digits.IsEmpty() || digits.GetLength() > 10 || !IsAllDigits(digits)) return 0;
  const long long number = atoll(digits);
  return number <= INT32_MAX ? static_cast<int32_t>(number) : 0;
}

bool FindInnInText(const char* text, CString& inn) {
  inn.Empty();
  if (InnSearchPrefix.IsEmpty()) return false;
  CString s(text);
  // The payees' INNs are blanked before the search, as only the first occurrence of the prefix is
  // tried and one of theirs could stand ahead of the payer's.
  for (const CString& ignored : InnSearchIgnoredInns) s.Replace(ignored, "000000000");
  const int start = s.Find(InnSearchPrefix);
  if (start < 0 || s.GetLength() - start < 9) return false;
  for (int i = start; i < s.GetLength() && IsDigit(s[i]); ++i) inn += s[i];
  return inn.GetLength() >= 9 && CheckInn(inn);
}

CString ToBase36(int n) {
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (n < 0 || n >= 36 * 36) return CString();
  return CString(digits[n / 36]) + digits[n % 36];
}

CString _ret_GUID(bool withHyphens) {
  CString text;
  try {
    // Random (version 4) GUIDs need no spacing in time: they are made back to back.
    std::array<uint8_t, 16> guid;
    if (!CreateGuid(guid)) return CString();
    text = GuidToString(guid);
    text.Remove('{');
    text.Remove('}');
    if (!withHyphens) text.Remove('-');
    text.MakeLower();
  } catch (const std::exception&) {
    WriteErrorLog(1001, 0, "Err make _ret_GUID()");
  }
  return text;
}
