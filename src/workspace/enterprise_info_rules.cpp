/*
 * Implements the window-free checks and list edits of the enterprise details. The activity
 * functions share one path: parse the text to a list, look up or test, then rebuild the text,
 * which stays untouched whenever they return false.
 */
#include "workspace/enterprise_info_rules.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/path_keys.h"
#include "refbooks/classifiers.h"

bool AcceptNewPayerInn(CString& inn) {
  if (inn.GetLength() < 9 || !IsSafePathKey(inn, 12)) return false;
  if (inn.GetLength() == 12) return true;
  // Works on a copy so that a failed check leaves the caller's INN alone: "123456789" is tried as
  // "000123456789".
  CString padded = inn;
  while (padded.GetLength() < 12) padded = "0" + padded;
  if (!CheckInn(padded)) return false;
  inn = padded;
  return true;
}

// The result is never negative: " -1250,75 " gives 1250.75, and text without a number gives 0.
double ParseDebt(CString text) {
  text.Trim(' ');
  text.Remove('-');
  text.Replace(',', '.');
  return std::atof(text);
}

bool IsKppAcceptable(const CString& kpp) { return kpp.IsEmpty() || kpp.GetLength() == 9; }

namespace enterprise_info_rules {

int FindActivity(const std::vector<OkvedItem>& list, const CString& code) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].i == code) return static_cast<int>(i);
  return -1;
}

}  // namespace enterprise_info_rules

bool AddActivity(CString& text, const CString& code) {
  std::vector<OkvedItem> list;
  TextToList(text, list);
  if (enterprise_info_rules::FindActivity(list, code) >= 0) return false;
  text = OkvedListToText(list) + code + ";";
  return true;
}

bool RemoveActivity(CString& text, const CString& code) {
  std::vector<OkvedItem> list;
  TextToList(text, list);
  const int at = enterprise_info_rules::FindActivity(list, code);
  if (at < 0) return false;
  list.erase(list.begin() + at);
  text = OkvedListToText(list);
  return true;
}

bool MoveActivityUp(CString& text, int row) {
  std::vector<OkvedItem> list;
  TextToList(text, list);
  // Rows count from 0, so row 0 has nothing above it; row 2 trades places with row 1.
  if (list.size() < 2 || row < 1 || row >= static_cast<int>(list.size())) return false;
  std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(row) - 1]);
  text = OkvedListToText(list);
  return true;
}
