#pragma once
// Number texts and roundings. Every amount of the system is a double; every place where
// one becomes text or text becomes one goes through these operations. Roundings give
// what printing the value with the wanted decimals and reading the text back gives, so
// that they agree with what the texts show. The C library's numeric locale is never
// changed: "%f" and the reading work with ".", and the user's separator is put in
// afterwards.

#include "platform/text/cstring.h"

// The first character of the user's decimal separator; "," when it cannot be asked.
char UserDecimalSeparator();

// The general number text of windows: up to 12 decimals below 10000, 9 below 1.6e7,
// 6 from there on, trailing zeros dropped, with the user's separator.
CString FormatNumber(double x);
// The same text with "." as the separator.
CString FormatNumberDot(double x);
// A mass in tonnes as the forms print it: six decimals (to the gram), trailing zeros
// dropped, with the user's separator.
CString FormatMass(double x);
// Two decimals with the user's separator; values below 0.001 in magnitude print as 0.
CString FormatMoney(double x);
// The same text with "." as the separator.
CString FormatMoneyDot(double x);
// Exchange-file texts with "," as the separator: up to 12 and up to 2 decimals,
// a whole number without separator.
CString FormatCommaNumber(double x);
CString FormatCommaMoney(double x);
// A number cell of a printed table: exactly width characters, the number right-aligned
// on fill characters. A number whose integer part is wider than the cell shows a
// message and gives ten blanks.
CString FormatFixedWidth(double x, int width, char fill);

// A typed number: blanks trimmed, "," read as ".". Rounded to 4 (2) decimals;
// below 0.0001 (0.01), negatives included, 0.
double ParseNumber(const char* text);
double ParseMoney(const char* text);

// x rounded to that many decimals (0 to 15): the value that printing it with "%.*f" and
// reading the text back gives, bit for bit, mostly computed without the text.
double RoundDecimals(double x, int decimals);
// The same through the text itself.
double RoundDecimalsThroughText(double x, int decimals);

// Zero, of either sign, rounds to itself; it is most of what the calculations round,
// so it is answered here without a call.
inline double Round2(double x) { return x == 0 ? x : RoundDecimals(x, 2); }
// Below 0.0001, negatives included, 0.
double Round4(double x);
inline double Round9(double x) { return x == 0 ? x : RoundDecimals(x, 9); }
inline double Round12(double x) { return x == 0 ? x : RoundDecimals(x, 12); }
// Below 0.01, negatives included, 0.
double RoundMoney(double x);
// A number as a workbook cell takes it: twelve significant digits, so that the noise
// sums leave in the last digits ("992.640000000001") is not shown.
double CellNumber(double x);

// The percentage by which b lies below a; -100 when a is not positive, 0 when both are
// equal; rounded to 2 decimals when round is set.
double PercentDrop(double a, double b, bool round);

// The reading of a number text as the original's C library reads it: leading white
// space, a sign, decimal digits with a point, an exponent; as far as they go. Texts
// such as "inf", "nan" or "0x1A", which glibc's atof takes, read as 0 (or as their
// leading digits); so does a number beyond the double range, "1e999".
double AtofDecimal(const char* text);
// The same; with commaIsPoint a "," stands for the point too, as typed or stored texts
// may have it.
double ReadDecimalText(const char* text, bool commaIsPoint);

// The largest amount a user may type into a cell of amounts.
inline constexpr double kMaxTypedAmount = 1e12;
// An amount typed by a user: a whole decimal number ("," read as ".") from 0 to
// kMaxTypedAmount, or from -kMaxTypedAmount with signedAllowed; blanks around it are
// allowed and the empty text is 0. False, with value unchanged, for any other text.
bool ReadTypedAmount(const char* text, double& value, bool signedAllowed = false);
// A sum of money typed into a field: blanks (also non-breaking ones) between the digit
// groups and around them, decimal digits with one "," or "." and at most a leading sign;
// no exponent. Otherwise as ReadTypedAmount. Every money field reads its text with this,
// both as it is typed and when OK checks it, so what the check takes is what is saved.
bool ReadMoneyText(const char* text, double& value, bool signedAllowed);
