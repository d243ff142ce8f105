/*
 * Spells money amounts by cutting the whole units into groups of three digits, each of which picks
 * its words and noun form from tables. SumToWords splits a double into whole units and hundredths
 * by way of printed text, AmountToWords pairs these with a currency, and NumberToWords has
 * GroupToWords spell each group that is not zero. The sign of an amount is dropped on the way.
 * Nothing is kept between calls.
 */
#include "common/amount_words.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Currency {
  NounForms units;
  NounForms hundredths;
};

// The currency argument of AmountToWords indexes these rows directly, so their order is fixed and
// the argument must be 0 to 2. The gender of the hundredths is not read, as they are printed in
// digits.
const Currency kCurrencies[] = {
    {{{"рубль", "рубля", "рублей"}, 0}, {{"копейка", "копейки", "копеек"}, 1}},
    {{{"доллар", "доллара", "долларов"}, 0}, {{"цент", "цента", "центов"}, 0}},
    {{{"евро", "евро", "евро"}, 2}, {{"цент", "цента", "центов"}, 0}},
};

// Scales of the three-digit groups from the thousands up. The quintillions let every
// 64-bit magnitude be spelled.
const NounForms kScales[] = {
    {{"тысяча", "тысячи", "тысяч"}, 0},
    {{"миллион", "миллиона", "миллионов"}, 0},
    {{"миллиард", "миллиарда", "миллиардов"}, 0},
    {{"триллион", "триллиона", "триллионов"}, 0},
    {{"квадриллион", "квадриллиона", "квадриллионов"}, 0},
    {{"квинтиллион", "квинтиллиона", "квинтиллионов"}, 0},
};
const int kScaleCount = sizeof(kScales) / sizeof(kScales[0]);

const char* const kUnits[3][10] = {
    {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
    {"", "одна", "две", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
    {"", "одно", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
};
const char* const kTeens[10] = {"десять",       "одиннадцать",  "двенадцать", "тринадцать",
                                "четырнадцать", "пятнадцать",   "шестнадцать", "семнадцать",
                                "восемнадцать", "девятнадцать"};
const char* const kTens[10] = {"",          "",           "двадцать",   "тридцать",
                               "сорок",     "пятьдесят",  "шестьдесят", "семьдесят",
                               "восемьдесят", "девяносто"};
const char* const kHundreds[10] = {"",        "сто",     "двести",   "триста",   "четыреста",
                                   "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

void AppendWord(CString& text, const char* word) {
  if (*word == '\0') return;
  if (!text.IsEmpty()) text += ' ';
  text += word;
}

}  // namespace

int PluralForm(int64_t n) {
  // The last two digits of the magnitude; n itself is never negated, as the least
  // 64-bit value has no negative.
  int lastTwo = static_cast<int>(n % 100);
  if (lastTwo < 0) lastTwo = -lastTwo;
  // 10 to 19 take the third form whatever their last digit: 111 leaves 11 and gives 2, while 121
  // leaves 21 and gives 0.
  if (lastTwo / 10 == 1) return 2;
  switch (lastTwo % 10) {
    case 1: return 0;
    case 2: case 3: case 4: return 1;
    default: return 2;
  }
}

CString GroupToWords(int n, const NounForms& noun) {
  CString text;
  if (n == 0) return text;
  AppendWord(text, kHundreds[n / 100]);
  int lastTwo = n % 100;
  if (lastTwo / 10 == 1) {
    AppendWord(text, kTeens[lastTwo % 10]);
  } else {
    AppendWord(text, kTens[lastTwo / 10]);
    AppendWord(text, kUnits[noun.gender][lastTwo % 10]);
  }
  AppendWord(text, noun.forms[PluralForm(lastTwo)]);
  return text;
}

CString NumberToWords(int64_t v, const NounForms& noun) {
  if (v == 0) return CString("ноль ") + noun.forms[2];
  // The magnitude as unsigned, so the most negative value has one too.
  uint64_t rest = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int units = static_cast<int>(rest % 1000);
  int groups[kScaleCount] = {};
  rest /= 1000;
  for (int i = 0; i < kScaleCount; ++i, rest /= 1000) groups[i] = static_cast<int>(rest % 1000);

  CString text;
  for (int i = kScaleCount - 1; i >= 0; --i)
    if (groups[i] != 0) AppendWord(text, GroupToWords(groups[i], kScales[i]));
  // The noun is needed even when the last group is zero: 5000 gives "пять тысяч" and then
  // "рублей".
  AppendWord(text, units != 0 ? GroupToWords(units, noun).GetString() : noun.forms[2]);
  return text;
}

CString AmountToWords(int64_t units, int32_t hundredths, int currency) {
  const Currency& c = kCurrencies[currency];
  // The remainder is taken before the sign is turned, so the least 32-bit value does not overflow:
  // its remainder is -48, which gives 48.
  int cents = (hundredths < 0 ? -(hundredths % 100) : hundredths % 100);
  CString text = NumberToWords(units, c.units);
  text.AppendFormat(cents < 10 ? " 0%d " : " %2d ", cents);
  text += c.hundredths.forms[PluralForm(cents)];
  return text;
}

CString SumToWords(double amount, bool capital) {
  char printed[400];
  // Printing rounds and carries in one step: 1.999 becomes "2.00", so 2 units and 0 hundredths.
  std::snprintf(printed, sizeof printed, "%.2f", amount);
  CString whole(printed);
  CString decimals;
  int point = whole.Find('.');
  if (point >= 0) {
    decimals = whole.Mid(point + 1);
    whole = whole.Left(point);
  }
  CString text = AmountToWords(std::strtoll(whole, nullptr, 10),
                               std::atoi(decimals), 0);
  if (capital && !text.IsEmpty()) text = CString(text.Left(1)).MakeUpper() + text.Mid(1);
  // kScales gives the thousands gender 0, so 1000 and 2000 arrive here as "один тысяча" and "два
  // тысячи", and the numeral is made feminine afterwards. The capital forms are needed because the
  // first letter may have been raised by now.
  text.Replace("один тысяча", "одна тысяча");
  text.Replace("Один тысяча", "Одна тысяча");
  text.Replace("два тысячи", "две тысячи");
  text.Replace("Два тысячи", "Две тысячи");
  return text;
}
