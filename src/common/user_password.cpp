/*
 * Makes and checks stored passwords in two forms, told apart by their prefix. A check puts the
 * typed password through the same transformation and compares the hexadecimal texts. The
 * reversible form depends on the shared g_key, so LoadPasswordKey or SetPasswordKey must succeed
 * before it is encoded or checked. The PBKDF2 form carries its own salt and iteration count and
 * needs no key.
 */
#include "common/user_password.h"

#include <cstdlib>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "common/codes.h"
#include "platform/sys/file_system.h"

namespace {

const int kKeyLength = 45;  // 44 characters and the zero byte
const char kPbkdf2Prefix[] = "pbkdf2-sha256$";
const int kPbkdf2Iterations = 200000;
// A check must stay well under a second on a slow machine: 400,000 iterations take about
// 0.1 s on a current one.
const long kMinIterations = 100000;
const long kMaxIterations = 400000;
const int kSaltLength = 16;
const int kHashLength = 32;

// Empty while the installation gave no key.
std::string g_key;

// Lower-case digits are refused: hashes are compared as text, and BytesToHex writes upper case.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool IsHexText(const CString& text) {
  if (text.IsEmpty() || text.GetLength() % 2 != 0) return false;
  for (char c : text.str())
    if (!IsHexDigit(c)) return false;
  return true;
}

// The lengths are compared first, so CRYPTO_memcmp stays within both texts.
bool EqualInConstantTime(const CString& a, const CString& b) {
  return a.GetLength() == b.GetLength() &&
         CRYPTO_memcmp(a.GetString(), b.GetString(), a.GetLength()) == 0;
}

bool Pbkdf2(const CString& password, const std::string& salt, long iterations,
            uint8_t (&hash)[kHashLength]) {
  return PKCS5_PBKDF2_HMAC(password.GetString(), password.GetLength(),
                           reinterpret_cast<const unsigned char*>(salt.data()),
                           static_cast<int>(salt.size()), static_cast<int>(iterations),
                           EVP_sha256(), kHashLength, hash) == 1;
}

// Checks a "pbkdf2-sha256$iterations$salt$hash" form.
bool VerifyPbkdf2(const CString& typed, const CString& stored) {
  // sizeof counts the terminating zero, so 15 - 1 skips the prefix's 14 characters.
  CString rest = stored.Mid(sizeof kPbkdf2Prefix - 1);
  int first = rest.Find('$');
  int second = first < 0 ? -1 : rest.Find('$', first + 1);
  if (second < 0) return false;
  CString iterationText = rest.Left(first);
  CString saltHex = rest.Mid(first + 1, second - first - 1);
  CString hashHex = rest.Mid(second + 1);
  if (iterationText.IsEmpty() || !IsAllDigits(iterationText))
    return false;
  // Nine digits fit a 32-bit long; a longer number becomes 0, which the range check below refuses.
  long iterations = iterationText.GetLength() > 9 ? 0 : std::atol(iterationText);
  if (iterations < kMinIterations || iterations > kMaxIterations) return false;
  // The hash must be exactly 64 digits, while the salt may have any even length above zero.
  if (!IsHexText(saltHex) || !IsHexText(hashHex) || hashHex.GetLength() != 2 * kHashLength)
    return false;

  uint8_t hash[kHashLength];
  if (!Pbkdf2(typed, HexToBytes(saltHex, saltHex.GetLength() / 2), iterations, hash))
    return false;
  return EqualInConstantTime(BytesToHex(hash, kHashLength), hashHex);
}

}  // namespace

bool SetPasswordKey(const char* key) {
  // Cleared before the checks, so a refused key also removes one set earlier.
  g_key.clear();
  if (!key || std::strlen(key) != kKeyLength - 1) return false;
  for (const char* p = key; *p; ++p)
    if (*p < 0x20 || *p > 0x7E) return false;
  // With the zero byte the cycle is 45 long, so the characters at indexes 44, 89 and so on pass
  // through the XOR unchanged.
  g_key.assign(key, kKeyLength);  // the zero byte included
  return true;
}

bool LoadPasswordKey(const char* folder) {
  std::string text;
  ReadWholeFile(CString(folder) + "vorun.key", text);
  // The line end is cut off, as it would otherwise count towards the 44 characters.
  return SetPasswordKey(CString(text).SpanExcluding("\r\n"));
}

void ScrambleUserPassword(CString& text) {
  if (g_key.empty()) return;
  for (int i = 0; i < text.GetLength(); ++i) text.SetAt(i, text[i] ^ g_key[i % kKeyLength]);
}

void ByteToHex2(uint8_t byte, char out[3]) {
  const char digits[] = "0123456789ABCDEF";
  out[0] = digits[byte >> 4];
  out[1] = digits[byte & 0x0F];
  out[2] = '\0';
}

uint8_t Hex2ToByte(const char* digits) {
  uint8_t value = 0;
  for (int i = 0; i < 2 && IsHexDigit(digits[i]); ++i) {
    char c = digits[i];
    // "3F" gives 3, then 3 * 16 + 15 = 63; a lone "7" gives 7.
    value = static_cast<uint8_t>(value * 16 + (c <= '9' ? c - '0' : c - 'A' + 10));
  }
  return value;
}

CString BytesToHex(const uint8_t* bytes, int count) {
  CString hex;
  char pair[3];
  for (int i = 0; i < count; ++i) {
    ByteToHex2(bytes[i], pair);
    hex += pair;
  }
  return hex;
}

std::string HexToBytes(const char* hex, int count) {
  std::string bytes;
  // Both digits of a pair must be present, so an odd last digit is dropped.
  for (int i = 0; i < count && hex[0] && hex[1]; ++i, hex += 2)
    bytes += static_cast<char>(Hex2ToByte(hex));
  return bytes;
}

CString EncodeUserPassword(const CString& password) {
  if (g_key.empty()) return CString();
  CString scrambled = password;
  ScrambleUserPassword(scrambled);
  CString hex = BytesToHex(reinterpret_cast<const uint8_t*>(scrambled.GetString()),
                           scrambled.GetLength());
  // Characters are reversed, not bytes: 1A2B becomes B2A1.
  return hex.MakeReverse();
}

CString MakePbkdf2Password(const CString& password) {
  uint8_t salt[kSaltLength];
  uint8_t hash[kHashLength];
  // The empty result on failure is a form that VerifyUserPassword refuses.
  if (RAND_bytes(salt, kSaltLength) != 1) return CString();
  if (!Pbkdf2(password, std::string(reinterpret_cast<char*>(salt), kSaltLength),
              kPbkdf2Iterations, hash))
    return CString();
  CString stored;
  stored.Format("%s%d$%s$%s", kPbkdf2Prefix, kPbkdf2Iterations,
                BytesToHex(salt, kSaltLength).GetString(),
                BytesToHex(hash, kHashLength).GetString());
  return stored;
}

bool VerifyUserPassword(const CString& typed, const CString& stored) {
  // An empty stored form (the built-in user's) is no password: nothing logs in with it.
  if (stored.IsEmpty()) return false;
  // Tested before the key, so PBKDF2 forms verify without one. A reversible form holds only
  // hexadecimal digits and cannot begin with this prefix.
  if (stored.Left(sizeof kPbkdf2Prefix - 1) == kPbkdf2Prefix) return VerifyPbkdf2(typed, stored);
  if (g_key.empty()) return false;
  return EqualInConstantTime(EncodeUserPassword(typed), stored);
}
