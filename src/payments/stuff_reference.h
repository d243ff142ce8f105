#pragma once
// stuff.xml in the reference folder (read only): the purpose-text templates that name
// a quarter ("per"), the budget codes the administrator handles ("kbk") and those of a
// second administrator ("mvdkbk"), with their names, and the numbered texts of the
// settlement documents ("rpn_str"). Root of any name, children TAB chosen by NAME
// (compared exactly), entries E.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// One entry of any of the lists.
struct CodeName {
  CString kb;     // KBK (kbk, mvdkbk)
  CString ls;     // the text that goes with the code (kbk, mvdkbk)
  CString n;      // name or text; in per a template where "_y" stands for the year
  int16_t k = 0;  // the quarter (per) or the text's number (rpn_str)
};

class StuffReference {
 public:
  // Reads the file unless the per and kbk lists both hold entries. A missing or
  // unreadable file leaves every list empty and is reported once per run
  // ("Отсутствует справочник stuff.xml"); later calls try again silently.
  void LoadStuffReference();
  // The kbk entry of the code (exact comparison), else the mvdkbk entry, else an empty
  // entry. Loads the reference when the kbk list is empty.
  CodeName FindStuffKbk(CString code);
  // The text of the first rpn_str entry of that number, or "-"; loads nothing.
  CString FindStuffRpnText(int16_t number) const;

  // A per template with "_y" replaced by a year; namesYear when it had one, yearEnd
  // the index of the first text of the next year.
  struct PeriodText {
    CString text;
    int16_t year = 0;
    int16_t quarter = 0;
    bool namesYear = false;
    size_t yearEnd = 0;
  };
  // The per templates for every year from 2007 to thisYear, the current one, years
  // outer and templates inner. Made once per load and year: the payment import asks for
  // them on every document.
  const std::vector<PeriodText>& PeriodTexts(int thisYear);

  std::vector<CodeName> per;
  std::vector<CodeName> kbk;
  std::vector<CodeName> mvdkbk;
  std::vector<CodeName> rpn_str;

 private:
  std::vector<PeriodText> per_texts_;
  int per_texts_year_ = 0;  // the current year they were made for, 0 when not made
};

// The program's instance, filled on first use and kept to the end of the run.
extern StuffReference g_StuffReference;
