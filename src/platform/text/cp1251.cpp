#include "platform/text/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace cp1251 {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr char16_t kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The cp1251 bytes of the two ranges that hold every code point of the code page:
// the letters below U+0492 and the signs from U+2000 on; '?' for a code point that
// the code page has none of.
constexpr char32_t kSigns = 0x2000;
template <char32_t First, char32_t End>
constexpr std::array<char, End - First> ByteTable() {
  std::array<char, End - First> bytes{};
  for (auto& b : bytes) b = '?';
  for (int c = 0; c < 256; ++c) {
    const char32_t u = c < 0x80 ? c : c >= 0xC0 ? 0x0410 + (c - 0xC0) : kHigh[c - 0x80];
    if (u >= First && u < End) bytes[u - First] = static_cast<char>(c);
  }
  return bytes;
}
constexpr auto kLetterBytes = ByteTable<0, 0x0492>();
constexpr auto kSignBytes = ByteTable<kSigns, 0x2123>();

// Upper and lower case pairs outside the contiguous А-Я / а-я block.
constexpr unsigned char kPairs[][2] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  std::array<bool, 256> alpha{};
  CaseTables() {
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) set(c - 32, c);
    for (int c = 0xE0; c <= 0xFF; ++c) set(c - 32, c);
    for (const auto& p : kPairs) set(p[0], p[1]);
  }
  void set(int up, int low) {
    upper[low] = static_cast<unsigned char>(up);
    lower[up] = static_cast<unsigned char>(low);
    alpha[up] = alpha[low] = true;
  }
};

const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at i, 0 when none stands there: an overlong
// form (C0 AE for "."), a surrogate and a code point beyond U+10FFFF are none.
size_t SequenceAt(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return 1;
  const size_t n = b >= 0xC2 && b <= 0xDF ? 2 : (b & 0xF0) == 0xE0 ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  const auto next = static_cast<unsigned char>(text[i + 1]);
  if ((b == 0xE0 && next < 0xA0) || (b == 0xED && next > 0x9F) || (b == 0xF0 && next < 0x90) ||
      (b == 0xF4 && next > 0x8F))
    return 0;
  return n;
}

// The code point at i, i moved past it; a byte that begins no well-formed sequence is
// U+FFFD on its own.
char32_t NextUtf8(std::string_view text, size_t& i) {
  const size_t n = SequenceAt(text, i);
  const auto b = static_cast<unsigned char>(text[i++]);
  if (n <= 1) return n == 1 ? b : 0xFFFD;
  char32_t u = b & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) u = (u << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  return u;
}

}  // namespace

char ToUpper(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }
char ToLower(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }
bool IsAlpha(char c) { return Tables().alpha[static_cast<unsigned char>(c)]; }

int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(ToLower(a[i]));
    const auto y = static_cast<unsigned char>(ToLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool ContainsNoCase(std::string_view text, std::string_view lowerPart) {
  if (lowerPart.empty()) return true;
  if (text.size() < lowerPart.size()) return false;
  // The case table is read here rather than through ToLower, which is not inlined into
  // the search: the payment statistics run it over every payment's purpose. The first
  // letter is sought only where the part still fits, the rest compared where it is met.
  const auto& lower = Tables().lower;
  const auto same = [&lower](char c, char lowerC) {
    return lower[static_cast<unsigned char>(c)] == static_cast<unsigned char>(lowerC);
  };
  const auto startsPart = [&](char c) { return same(c, lowerPart[0]); };
  const char* const lastStart = text.data() + (text.size() - lowerPart.size());
  for (const char* at = text.data(); (at = std::find_if(at, lastStart + 1, startsPart)) <= lastStart; ++at)
    if (std::equal(lowerPart.begin() + 1, lowerPart.end(), at + 1, [&](char l, char c) { return same(c, l); }))
      return true;
  return false;
}

char32_t ToUnicode(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return 0x0410 + (c - 0xC0);
  return kHigh[c - 0x80];
}

char FromUnicode(char32_t u) {
  if (u < kLetterBytes.size()) return kLetterBytes[u];
  if (u >= kSigns && u - kSigns < kSignBytes.size()) return kSignBytes[u - kSigns];
  return '?';
}

namespace {

// The code points of the DOS code page's bytes 0x80 to 0xFF.
constexpr char32_t kCp866Upper[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

}  // namespace

std::string FromCp866(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) c = FromUnicode(kCp866Upper[byte - 0x80]);
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;  // a surrogate pair is one character outside the code page
      u = 0x10000;
    }
    out += FromUnicode(u);
  }
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  ToUtf16(text, out.data());
  return out;
}

void ToUtf16(std::string_view text, char16_t* out) {
  for (char c : text) *out++ = static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(c)));
}

std::string FromUtf8(std::string_view text) {
  // Every sequence gives one byte, so the text's length is room enough.
  std::string out(text.size(), '\0');
  char* to = out.data();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *to++ = static_cast<char>(b);
      ++i;
    } else if (b >= 0xC2 && b <= 0xDF && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80) {
      // Two bytes, as every Cyrillic letter is: decoded here without the general loop.
      *to++ = FromUnicode(((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu));
      i += 2;
    } else {
      *to++ = FromUnicode(NextUtf8(text, i));
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceAt(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

size_t AsciiLength(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

bool BeginsAsUtf8At(std::string_view bytes, size_t i) { return i < bytes.size() && SequenceAt(bytes, i) != 0; }

}  // namespace

bool BeginsAsUtf8(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  return BeginsAsUtf8At(bytes, AsciiLength(bytes));
}

bool IsUtf8Text(std::string_view bytes, std::string& out, bool& lossless) {
  bytes = WithoutByteOrderMark(bytes);
  size_t i = AsciiLength(bytes);
  // A cp1251 text fails at its first letter, before any room is made.
  if (!BeginsAsUtf8At(bytes, i)) return false;
  // One pass checks, converts and judges the way back: the well-formed text comes back
  // byte for byte exactly when every character's byte stands for that character again.
  // The text goes straight into out, whose room a reader of many files keeps between
  // them; it is never longer than the bytes.
  out.resize(bytes.size());
  std::memcpy(out.data(), bytes.data(), i);
  char* to = out.data() + i;
  bool mapped = true;
  const size_t size = bytes.size();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  while (i < size) {
    // A run of ASCII, eight bytes at a time where it can: the markup between the words.
    for (uint64_t word; i + 8 <= size && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080u) == 0); i += 8) {
      std::memcpy(to, &word, 8);
      to += 8;
    }
    while (i < size && p[i] < 0x80) *to++ = static_cast<char>(p[i++]);
    // A run of the letters А to я, two bytes each (D0 90 to D1 8F).
    for (; i + 1 < size && (p[i] & 0xFEu) == 0xD0u && (p[i + 1] & 0xC0u) == 0x80u; i += 2) {
      const unsigned letter = (((p[i] & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)) - 0x0410u;
      if (letter >= 0x40u) break;
      *to++ = static_cast<char>(0xC0u + letter);
    }
    if (i >= size || p[i] < 0x80) continue;
    // Any other character, one at a time.
    const size_t n = SequenceAt(bytes, i);
    if (n == 0) {
      out.clear();
      return false;
    }
    char32_t u = p[i] & (0xFFu >> (n + 1));
    for (size_t k = 1; k < n; ++k) u = (u << 6) | (p[i + k] & 0x3Fu);
    i += n;
    const char c = FromUnicode(u);
    mapped = mapped && ToUnicode(static_cast<unsigned char>(c)) == u;
    *to++ = c;
  }
  out.resize(static_cast<size_t>(to - out.data()));
  lossless = mapped;
  return true;
}

std::string ToUtf8(std::string_view text) {
  // The ASCII beginning, all of most paths and names, is the same in UTF-8.
  size_t ascii = 0;
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  if (ascii == text.size()) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  out.append(text.substr(0, ascii));
  for (char c : text.substr(ascii)) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace cp1251
