#include "common/number_format.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/codes.h"
#include "platform/sys/system_info.h"
#include "platform/text/exponent_form.h"
#include "platform/ui_services.h"

namespace {

// The decimal point of the C library's "%f": "." as long as the numeric locale is "C".
char CDecimalPoint() { return std::localeconv()->decimal_point[0]; }

// An infinite or undefined value (a division by zero upstream) prints as 0, never as
// "inf" or "nan", which no reader takes back.
CString Printed(const char* format, double x) {
  CString s;
  s.Format(format, std::isfinite(x) ? x : 0.0);
  return s;
}

// Powers of ten up to 10^15, each an exact double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMostDecimals = 15;

// For each count of decimals, the smallest power of two from which neighbouring doubles
// lie more than 10^-decimals apart: the decimal nearest to such a value is nearer to it
// than to any other double, so the value reads back unchanged.
constexpr std::array<double, kMostDecimals + 1> KeptFromTable() {
  std::array<double, kMostDecimals + 1> from{};
  for (int n = 0; n <= kMostDecimals; ++n) {
    double t = 1;
    while (t * kPowersOfTen[n] <= 0x1p52) t *= 2;
    from[n] = t;
  }
  return from;
}
constexpr std::array<double, kMostDecimals + 1> kKeptFrom = KeptFromTable();

// Rounding without the text. Printing x with n decimals gives the decimal nearest to x,
// a tie going to the even last digit, and reading it back gives the double nearest to
// that decimal. Here the product x * 10^n is held exactly as y + err, rounded to the
// integer r, and r / 10^n is one correctly rounded division, as the reading is. False
// for what is left to the text: values that are not finite and products that lie exactly
// on a tie the product itself does not show.
bool RoundWithoutText(double x, int decimals, double& out) {
  if (!std::isfinite(x) || decimals < 0 || decimals > kMostDecimals) return false;
  if (std::fabs(x) >= kKeptFrom[decimals]) {
    out = x;
    return true;
  }
  const double p = kPowersOfTen[decimals];
  const double y = x * p;  // below 2^53 in magnitude
  double r = std::nearbyint(y);  // halves to even, as printing rounds an exact tie
  const double d = y - r;        // exact: r lies within half a unit of y
  const double err = std::fma(x, p, -y);  // exact: x * p = y + err
  if (std::fabs(d) >= 0.25) {
    // The exact product lies beyond the half when err points away from r by more than
    // the distance of y from the half.
    const double gap = 0.5 - std::fabs(d);  // exact
    if ((err > 0) == (d > 0) && err != 0) {
      if (std::fabs(err) == gap) return false;
      if (std::fabs(err) > gap) r += d > 0 ? 1 : -1;
    }
  } else if (std::fabs(err) >= 0.5) {
    return false;  // |y| from 2^52 on: an integer with the exact product on its half
  }
  // A negative value rounded to nothing keeps its sign ("-0.00" reads back as -0).
  out = r / p;
  return true;
}

// Steps shared by FormatNumber and FormatNumberDot: the format by magnitude, trailing
// zeros and then the point dropped.
CString PlainNumber(double x) {
  const char* format = x < 10000 ? "%.12f" : x < 16000000 ? "%.9f" : "%.6f";
  CString s = Printed(format, x);
  s.TrimRight('0');
  s.TrimRight(CDecimalPoint());
  return s;
}

// Trailing zeros dropped; a whole number loses its point, otherwise the point becomes ",".
CString CommaText(CString s) {
  s.TrimRight('0');
  const int last = s.GetLength() - 1;
  if (last >= 0 && s[last] == CDecimalPoint())
    s = s.Left(last);
  else
    s.Replace(CDecimalPoint(), ',');
  return s;
}

}  // namespace

char UserDecimalSeparator() {
  char c;
  return LocaleDecimalSeparator(c) ? c : ',';
}

CString FormatNumber(double x) {
  CString s = PlainNumber(x);
  s.Replace(CDecimalPoint(), UserDecimalSeparator());
  return s;
}

CString FormatNumberDot(double x) { return PlainNumber(x); }

CString FormatMass(double x) {
  CString s = Printed("%.6f", x);
  s.TrimRight('0');
  s.TrimRight(CDecimalPoint());
  if (s == "-0") s = "0";
  s.Replace(CDecimalPoint(), UserDecimalSeparator());
  return s;
}

// Two decimals; an amount that rounds to nothing prints without its sign ("-0.00" of
// -0.004 would read as a debt).
CString FormatMoneyDot(double x) {
  CString s = Printed("%.2f", x);
  if (s.GetLength() > 1 && s[0] == '-' && s.SpanIncluding("-0.,") == s) s = s.Mid(1);
  return s;
}

CString FormatMoney(double x) {
  CString s = FormatMoneyDot(x);
  s.Replace(CDecimalPoint(), UserDecimalSeparator());
  return s;
}

CString FormatCommaNumber(double x) {
  if (std::fabs(x) < 1e-15) return CString("0");
  return CommaText(Printed("%.12f", x));
}

CString FormatCommaMoney(double x) { return CommaText(FormatMoneyDot(x)); }

CString FormatFixedWidth(double x, int width, char fill) {
  CString s = FormatNumber(x);
  s.Replace(',', '.');
  if (s.GetLength() > width) {
    const int point = s.Find('.');
    const int p = point < 0 ? s.GetLength() : point;
    if (p > width) {
      AfxMessageBox("Число превышает размер таблицы!", MB_OK);
      return CString(' ', 10);
    }
    // Fixed decimals that fill the cell; the exponent form only for the tiny values
    // whose fixed form would show nothing. Negative values of some size keep the fixed
    // form too: their exponent text is wider than the cell and cut would lose its power.
    if (x > 0.00001 || x < -0.00001) {
      int decimals = width - p - 1;
      if (decimals < 0) decimals = 6;
      s.Format("%.*f", decimals, x);
      if (s.Find('.') >= 0) {
        s.TrimRight('0');
        s.TrimRight('.');
      }
    } else {
      int digits = width - p - 6;
      if (digits < 0) digits = 6;
      s.Format("%.*e", digits, x);
      s = CString(ThreeDigitExponent(s.str()));
    }
  }
  if (s.GetLength() >= width) return s.Left(width);
  return CString(fill, width - s.GetLength()) + s;
}

double ParseNumber(const char* text) {
  CString s(text);
  s.Trim();
  s.Replace(',', '.');
  return Round4(AtofDecimal(s));
}

double ParseMoney(const char* text) {
  CString s(text);
  s.Trim();
  s.Replace(',', '.');
  return RoundMoney(AtofDecimal(s));
}

double RoundDecimals(double x, int decimals) {
  double rounded;
  return RoundWithoutText(x, decimals, rounded) ? rounded : RoundDecimalsThroughText(x, decimals);
}

double RoundDecimalsThroughText(double x, int decimals) {
  char printed[400];  // the widest value, 1.8e308, with 15 decimals takes 326
  std::snprintf(printed, sizeof printed, "%.*f", decimals, std::isfinite(x) ? x : 0.0);
  return AtofDecimal(printed);
}

double Round4(double x) { return x < 0.0001 ? 0 : RoundDecimals(x, 4); }

double RoundMoney(double x) { return x < 0.01 ? 0 : Round2(x); }

double CellNumber(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12);
  double value = x;
  std::from_chars(text, end.ptr, value);
  return value;
}

double PercentDrop(double a, double b, bool round) {
  double result = 0;
  if (a != b) result = a > 0 ? (1 - b / a) * 100 : -100;
  return round ? Round2(result) : result;
}

double AtofDecimal(const char* text) { return ReadDecimalText(text, false); }

namespace {

// Every power of ten that is an exact double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of the digits from start to end (a sign, digits with the point at point, an
// exponent) when it is one multiplication or division of two exact doubles, a
// significand below 2^53 and a power of ten up to 10^22: IEEE arithmetic rounds that
// one step correctly, so it is the double from_chars and strtod give. False otherwise.
bool ReadExactly(const char* start, const char* end, const char* point, double& value) {
  const char* p = start;
  const bool negative = *p == '-';
  if (negative) ++p;
  uint64_t significand = 0;
  int digits = 0, scale = 0;
  for (; p != end && (IsDigit(*p) || p == point); ++p) {
    if (p == point) continue;
    if (significand == 0 && *p == '0') {
      if (point && p > point) --scale;  // a leading zero after the point
      continue;
    }
    if (++digits > 16) return false;
    significand = significand * 10 + static_cast<uint64_t>(*p - '0');
    if (point && p > point) --scale;
  }
  if (significand > (uint64_t{1} << 53)) return false;
  if (p != end) {  // the exponent: "e", a sign, digits
    ++p;
    const bool down = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    int exponent = 0;
    for (; p != end; ++p) {
      if (exponent > 1000) return false;
      exponent = exponent * 10 + (*p - '0');
    }
    scale += down ? -exponent : exponent;
  }
  if (significand == 0) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (scale < -22 || scale > 22) return false;
  const double magnitude = scale < 0 ? static_cast<double>(significand) / kExactPowersOfTen[-scale]
                                     : static_cast<double>(significand) * kExactPowersOfTen[scale];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

double ReadDecimalText(const char* text, bool commaIsPoint) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0;
  for (; IsDigit(*p); ++p) ++digits;
  const char* point = nullptr;
  if (*p == '.' || (commaIsPoint && *p == ',')) {
    point = p;
    for (++p; IsDigit(*p); ++p) ++digits;
  }
  if (digits == 0) return 0;
  const char* end = p;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (IsDigit(*p)) {
      while (IsDigit(*p)) ++p;
      end = p;
    }
  }
  if (*start == '+') ++start;  // from_chars takes no plus sign
  // Most numbers are read exactly in one step. Otherwise from_chars reads exactly as
  // strtod does; a comma point, or a value that leaves the double range either way,
  // goes through strtod itself.
  double v = 0;
  if (ReadExactly(start, end, point, v)) return v;
  const auto [last, error] = std::from_chars(start, end, v);
  if (error != std::errc() || last != end || (point && *point == ',')) {
    std::string number(start, end);
    if (point) number[point - start] = '.';
    v = std::strtod(number.c_str(), nullptr);
  }
  // A number beyond the double range ("1e999") reads as 0, as "inf" does.
  return std::isfinite(v) ? v : 0;
}

bool ReadTypedAmount(const char* text, double& value, bool signedAllowed) {
  CString typed(text ? text : "");
  typed.Trim();
  if (typed.IsEmpty()) {
    value = 0;
    return true;
  }
  typed.Replace(",", ".");
  // Only digits, one point, a leading sign and an exponent: no "inf", "nan" or hex.
  const char* p = typed.GetString();
  const char* const last = p + typed.GetLength();
  if (*p == '+') ++p;  // from_chars takes no plus sign
  const char* digits = *p == '-' ? p + 1 : p;
  if (!IsDigit(*digits) && !(*digits == '.' && IsDigit(digits[1]))) return false;
  double read = 0;
  const std::from_chars_result result = std::from_chars(p, last, read);
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(read)) return false;
  if (read > kMaxTypedAmount || read < (signedAllowed ? -kMaxTypedAmount : 0.0)) return false;
  value = read == 0 ? 0.0 : read;
  return true;
}

bool ReadMoneyText(const char* text, double& value, bool signedAllowed) {
  CString typed(text ? text : "");
  typed.Remove(' ');
  typed.Remove('\xA0');
  typed.Trim();
  // Only digits and one point after the sign: "1e3" and "1-5" are no sums.
  bool point = false;
  for (int i = 0; i < typed.GetLength(); ++i) {
    const char c = typed[i];
    if (IsDigit(c) || (i == 0 && (c == '-' || c == '+'))) continue;
    if ((c == ',' || c == '.') && !point) {
      point = true;
      continue;
    }
    return false;
  }
  return ReadTypedAmount(typed, value, signedAllowed);
}
