/*
 * Turns dates, full names and contract numbers into the text that documents print. Document
 * numbers rest on the shared contract type list, while dates and names need only their arguments.
 * Input that does not fit gives a placeholder or comes back as text, never an error.
 */
#include "contracts/document_text.h"

#include "contracts/data/contract_types.h"

namespace document_text {

// Cuts the text at its first blank; false when it has none.
bool SplitAtBlank(const CString& text, CString& head, CString& tail) {
  const int blank = text.Find(' ');
  if (blank < 0) return false;
  head = text.Left(blank);
  tail = text.Mid(blank + 1);
  // Further blanks between the words go here, so the next split of the tail does not start with an
  // empty word.
  tail.Trim(' ');
  return true;
}

const char* const kMonthsGenitive[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                       "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

}  // namespace document_text

CString FormatDateInWords(CTime date) {
  if (date.GetTime() == 0) return "____________";
  const int month = date.GetMonth();
  const char* name = month >= 1 && month <= 12 ? document_text::kMonthsGenitive[month - 1] : "____________";
  CString text;
  text.Format("\"%.2d\" %s %s г.", date.GetDay(), name, date.Format("%Y").GetString());
  return text;
}

// The patronymic is all that follows the second word, so a fourth word stays in it. The length and
// full stop tests come before trimming, so a text returned by them keeps its outer blanks.
CString FormatInitials(const CString& fullName, int16_t part) {
  if (fullName.GetLength() < 5 || fullName.Find('.') >= 0) return fullName;
  CString name = fullName;
  name.Trim(' ');
  CString surname, rest, first, patronymic;
  if (!document_text::SplitAtBlank(name, surname, rest) ||
      !document_text::SplitAtBlank(rest, first, patronymic))
    return name;
  if (surname.GetLength() < 2 || rest.GetLength() < 2 || first.GetLength() < 2 ||
      patronymic.GetLength() < 2)
    return name;
  CString result;
  switch (part) {
    case 1: result = surname; break;
    case 2: result = first; break;
    case 3: result = patronymic; break;
    default:
      result.Format("%c.%c. %s", first[0], patronymic[0], surname.GetString());
  }
  return result.IsEmpty() ? name : result;
}

// With type suffix "A" and text "B" the result is "-AB", and number 12 then reads "12-AB".
CString FormatDocSuffix(int32_t type, const CString& text) {
  const int found = FindContractType(type);
  if (found < 0) return "--";
  const CString& suffix = dogovor_type_v[static_cast<size_t>(found)].s;
  if (suffix.IsEmpty() && text.IsEmpty()) return CString();
  return CString("-") + suffix + text;
}

CString FormatDocNumber(int32_t type, int32_t number, const CString& text) {
  CString result;
  result.Format("%ld%s", static_cast<long>(number), FormatDocSuffix(type, text).GetString());
  return result;
}
