#include "common/number_format.h"

#include <clocale>
#include <cmath>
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

double RoundThroughText(double x, const char* format) { return AtofDecimal(Printed(format, x)); }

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

CString FormatMoney(double x) {
  if (std::fabs(x) < 0.001) x = 0;
  CString s = Printed("%.2f", x);
  s.Replace(CDecimalPoint(), UserDecimalSeparator());
  return s;
}

CString FormatCommaNumber(double x) {
  if (std::fabs(x) < 1e-15) return CString("0");
  return CommaText(Printed("%.12f", x));
}

CString FormatCommaMoney(double x) { return CommaText(Printed("%.2f", x)); }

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

double Round2(double x) { return RoundThroughText(x, "%.2f"); }

double Round4(double x) { return x < 0.0001 ? 0 : RoundThroughText(x, "%.4f"); }

double Round9(double x) { return RoundThroughText(x, "%.9f"); }

double Round12(double x) { return RoundThroughText(x, "%.12f"); }

double RoundMoney(double x) { return x < 0.01 ? 0 : Round2(x); }

double PercentDrop(double a, double b, bool round) {
  double result = 0;
  if (a != b) result = a > 0 ? (1 - b / a) * 100 : -100;
  return round ? Round2(result) : result;
}

double AtofDecimal(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0;
  for (; IsDigit(*p); ++p) ++digits;
  if (*p == '.')
    for (++p; IsDigit(*p); ++p) ++digits;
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
  // A number beyond the double range ("1e999") reads as 0, as "inf" does.
  const double v = std::strtod(std::string(start, end).c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}
