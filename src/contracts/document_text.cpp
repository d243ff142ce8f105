#include "contracts/document_text.h"

namespace document_text {

// Cuts the text at its first blank; false when it has none.
bool SplitAtBlank(const CString& text, CString& head, CString& tail) {
  const int blank = text.Find(' ');
  if (blank < 0) return false;
  head = text.Left(blank);
  tail = text.Mid(blank + 1);
  tail.Trim(' ');
  return true;
}

}  // namespace document_text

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

CString FormatDateInWords(const CTime& date) {
  static const char* const kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                        "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  const int month = date.GetMonth();
  CString text;
  text.Format("\"%.2d\" %s %s г.", date.GetDay(), month >= 1 && month <= 12 ? kMonths[month - 1] : "____________",
              date.Format("%Y").GetString());
  return text;
}
