#pragma once
// The text and date work of the floors, none of it the program's own code: cp1251 texts
// in UTF-8 and back by the code page's table, a search in any case by the letters' table,
// the local day of a moment and the "dd.mm.yyyy" text of a day, by day numbers of the
// civil calendar and the zone's offset.

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace floor_text {

// The characters of the cp1251 bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
inline constexpr uint16_t kUpper[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

}  // namespace floor_text

// The cp1251 text in UTF-8, into out (its room kept).
inline void FloorUtf8(std::string_view cp1251, std::string& out) {
  out.clear();
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
      continue;
    }
    const unsigned code = byte >= 0xC0 ? 0x0410u + (byte - 0xC0u) : floor_text::kUpper[byte - 0x80];
    if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
    } else {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
inline std::string FloorUtf8(std::string_view cp1251) {
  std::string out;
  FloorUtf8(cp1251, out);
  return out;
}

// The UTF-8 text in cp1251, into out (its room kept); a character cp1251 lacks gives "?".
inline void FloorCp1251(std::string_view utf8, std::string& out) {
  out.clear();
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i++];
      continue;
    }
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned code = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) code = code << 6 | (utf8[i + k] & 0x3F);
    i += length;
    if (code >= 0x0410 && code <= 0x044F) {
      out += static_cast<char>(0xC0 + (code - 0x0410));
      continue;
    }
    const uint16_t* found = std::find(std::begin(floor_text::kUpper), std::end(floor_text::kUpper), code);
    out += found == std::end(floor_text::kUpper) ? '?' : static_cast<char>(0x80 + (found - floor_text::kUpper));
  }
}

// The INN a twelve-character enterprise key holds, as the program shows it: a key of a
// ten-digit INN without its two leading zeros.
inline std::string_view FloorInnOfKey(std::string_view key) {
  return key.size() == 12 && key.starts_with("00") ? key.substr(2) : key;
}

// The lower-case letter of each cp1251 byte; other bytes stand for themselves.
inline const std::array<unsigned char, 256>& FloorLower() {
  static const std::array<unsigned char, 256> lower = [] {
    std::array<unsigned char, 256> table;
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c) table[c] = static_cast<unsigned char>(c + 32);
    const std::pair<int, int> others[] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                                          {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                                          {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& [upper, small] : others) table[upper] = static_cast<unsigned char>(small);
    return table;
  }();
  return lower;
}

// Whether the cp1251 text holds the lower-case part in any case: its first letter sought
// where the part still fits, the rest compared where it is met.
inline bool FloorContainsNoCase(std::string_view text, std::string_view lowerPart) {
  if (lowerPart.empty()) return true;
  if (text.size() < lowerPart.size()) return false;
  const auto& lower = FloorLower();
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

// The zone's offset from UTC in seconds, as it is now: the floors' days are of years
// whose offset is the same.
inline long FloorZoneOffset() {
  static const long offset = [] {
    const time_t now = time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
  }();
  return offset;
}

// The local day of a moment, as a count of days from 1 January 1970.
inline int64_t FloorLocalDay(int64_t moment) {
  const int64_t local = moment + FloorZoneOffset();
  return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

// The civil date of a day count (proleptic Gregorian), and back.
struct FloorDate {
  int year, month, day;
};
inline FloorDate FloorDateOf(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}
inline int64_t FloorDaysOf(int year, int month, int day) {
  const int y = year - (month <= 2);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// The day count of a "dd.mm.yyyy" text; -1 for any other text.
inline int64_t FloorDayOfText(std::string_view text) {
  if (text.size() != 10) return -1;
  const auto number = [&](size_t at, size_t count) {
    int value = 0;
    for (size_t k = at; k < at + count; ++k) {
      if (text[k] < '0' || text[k] > '9') return -1;
      value = value * 10 + (text[k] - '0');
    }
    return value;
  };
  const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
  if (day < 1 || month < 1 || year < 0) return -1;
  return FloorDaysOf(year, month, day);
}

// "dd.mm.yyyy" of a local moment, written at `at` (ten bytes).
inline void FloorDateText(int64_t moment, char* at) {
  const FloorDate date = FloorDateOf(FloorLocalDay(moment));
  const int parts[] = {date.day, date.month};
  for (int k = 0; k < 2; ++k) {
    at[3 * k] = static_cast<char>('0' + parts[k] / 10);
    at[3 * k + 1] = static_cast<char>('0' + parts[k] % 10);
    at[3 * k + 2] = '.';
  }
  for (int k = 9, year = date.year; k >= 6; --k, year /= 10) at[k] = static_cast<char>('0' + year % 10);
}
