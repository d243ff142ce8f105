// The payment period rule: the year and quarter a payment counts for. A quarter's
// payment is due by the 20th of the month after the quarter, and one made in the
// first 25 days of January, April, July or October counts for the quarter just ended.

#include <bitset>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/period_dates.h"
#include "common/xml_value.h"
#include "platform/text/cp1251.h"
#include "payments/payment_record.h"
#include "payments/stuff_reference.h"

namespace payment_period {

const int kFirstYearNamed = 2016;  // years searched for in purposes, up to the current one

// Midnight at the start of the day after which a payment for the quarter is late;
// 0 for a quarter outside 1 to 4.
CTime Deadline(int year, int quarter) {
  switch (quarter) {
    case 1: return CTime(year, 4, 20, 0, 0, 0);
    case 2: return CTime(year, 7, 20, 0, 0, 0);
    case 3: return CTime(year, 10, 20, 0, 0, 0);
    case 4: return CTime(year + 1, 1, 20, 0, 0, 0);
    default: return CTime();
  }
}

// The years 2000 to 2127 whose four digits stand anywhere in a text, found in one pass.
class YearsNamed {
 public:
  explicit YearsNamed(const CString& text) {
    const std::string& s = text.str();
    for (size_t i = 0; i + 4 <= s.size(); ++i) {
      int value = 0;
      size_t d = 0;
      while (d < 4 && s[i + d] >= '0' && s[i + d] <= '9') value = value * 10 + (s[i + d++] - '0');
      if (d == 4 && value >= kFirst && value < kFirst + kYears) years_.set(static_cast<size_t>(value - kFirst));
    }
  }
  // False only when the text surely lacks the year.
  bool MayHave(int year) const {
    return year < kFirst || year >= kFirst + kYears || years_.test(static_cast<size_t>(year - kFirst));
  }
  // The first year from kFirstYearNamed to the current year the text names; 0 when none.
  int First(int thisYear) const {
    for (int year = kFirstYearNamed; year <= thisYear && year < kFirst + kYears; ++year)
      if (years_.test(static_cast<size_t>(year - kFirst))) return year;
    return 0;
  }

 private:
  static constexpr int kFirst = 2000;
  static constexpr int kYears = 128;
  std::bitset<kYears> years_;
};

// The date a clarification of an unidentified payment gives at the end of its
// purpose ("... 03.04.19"); the date itself when the purpose is another; 0 when the
// clarification ends with no date.
CTime WorkingDate(const CString& purpose, CTime date) {
  // Read in place: every payment without a stated period asks for its working date.
  std::string_view text = purpose.str();
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!cp1251::ContainsNoCase(text, "уточнение невыясненного платежа")) return date;
  CString written(text.substr(text.size() - 8));
  written.MakeLower();
  written.Insert(6, "20");
  return ParseDateText(written);
}

// The current local year; the calendar is consulted again only once the year it gave
// has ended.
int CurrentYear() {
  thread_local int year = 0;
  thread_local int32_t yearEnd = 0;
  const int32_t now = CTime::GetCurrentTime().GetTime();
  if (now >= yearEnd) {
    year = CTime(now).GetYear();
    yearEnd = CTime(year + 1, 1, 1, 0, 0, 0).GetTime();
  }
  return year;
}

}  // namespace payment_period

int PaymentRecord::GetPeriod(uint16_t& year, uint16_t& quarter) const {
  using namespace payment_period;
  year = 0;
  quarter = 0;
  if (KV != 0 && YR != 0) {
    if (YR > 2038 || YR < 2000) return 0;
    const CTime deadline = Deadline(YR, KV);
    if (deadline.GetTime() == 0) return 0;
    return T > deadline ? 2 : 1;
  }
  if (U == 4) {
    int16_t y = 0;
    int16_t q = 0;
    const LocalDate day = LocalDateOf(T);
    MonthToQuarter(day.year, day.month, y, q);
    year = static_cast<uint16_t>(y);
    quarter = static_cast<uint16_t>(q);
    return 1;
  }
  // A record without a date has no period.
  if (T.GetTime() == 0) return 4;
  const CTime date = WorkingDate(OS, T);
  if (date.GetTime() == 0) return 4;
  // The date converted once: the conversion is the dearest step of a report's walk.
  const LocalDate local = LocalDateOf(date);
  const int month = local.month;
  const int dateYear = local.year;
  if (local.day <= 25 && (month == 1 || month == 4 || month == 7 || month == 10)) {
    year = static_cast<uint16_t>(month == 1 ? dateYear - 1 : dateYear);
    quarter = static_cast<uint16_t>(month == 1 ? 4 : month / 3);
    return 3;
  }
  year = static_cast<uint16_t>(dateYear);
  if (year <= 2015) return 4;
  if (const int named = YearsNamed(OS).First(CurrentYear())) {
    year = static_cast<uint16_t>(named);
    quarter = 4;
    return 3;
  }
  return 4;
}

bool PaymentRecord::FillPeriod() {
  using namespace payment_period;
  g_StuffReference.LoadStuffReference();
  if (KV != 0 && YR != 0) return true;
  if (NLP.GetLength() > 9) {
    const int q = std::atoi(NLP.Mid(3, 2));
    const int y = std::atoi(NLP.Mid(6, 4));
    if (q >= 1 && q <= 4 && y >= 2001 && y <= 2036) {
      KV = static_cast<int16_t>(q);
      YR = static_cast<int16_t>(y);
      return true;
    }
  }
  // The purpose in lower case without spaces, made in one pass into the thread's buffer.
  thread_local CString purpose;
  std::string& lowered = purpose.str();
  lowered.clear();
  for (const char c : OS.str())
    if (c != ' ') lowered.push_back(cp1251::ToLower(c));
  const int thisYear = CurrentYear();
  if (thisYear <= 2006) return false;
  // A text that names its year can only be found where the purpose has those digits;
  // a text without a year is the same in every year, so the first year tries it.
  const YearsNamed named(purpose);
  const std::vector<StuffReference::PeriodText>& texts = g_StuffReference.PeriodTexts(thisYear);
  for (size_t i = 0; i < texts.size(); ++i) {
    const StuffReference::PeriodText& period = texts[i];
    if (!named.MayHave(period.year)) {
      if (period.year != texts[0].year) {
        i = period.yearEnd - 1;
        continue;
      }
      if (period.namesYear) continue;
    }
    if (period.text.GetLength() >= 4 && purpose.Find(period.text) >= 0) {
      KV = period.quarter;
      YR = period.year;
      return true;
    }
  }
  if (const int year = named.First(thisYear)) {
    KV = 4;
    YR = static_cast<int16_t>(year);
    return true;
  }
  return false;
}

int PaymentRecord::GetYear() const {
  if (KbkPaymentKind() == 0) return GetDate(nullptr, 1).GetYear();
  if (YR != 0) return YR;
  uint16_t year = 0;
  uint16_t quarter = 0;
  GetPeriod(year, quarter);
  return year;
}
