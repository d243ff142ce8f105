/*
 * Cleans, cuts and compares short texts and appends to lists without duplicates; nothing is
 * remembered between calls. The name cutters share one scan that returns a view into the caller's
 * text, so that text must outlive the view. The tidying routine edits its argument in passes whose
 * order matters, then only inspects what is left.
 */
#include "common/text_utils.h"

#include <algorithm>
#include <string_view>

namespace {

// The first comma directly followed by something other than a blank, or -1.
int FindGluedComma(const CString& text) {
  for (int i = 0; i + 1 < text.GetLength(); ++i)
    if (text[i] == ',' && text[i + 1] != ' ') return i;
  return -1;
}

// Needs a character on both sides of i. A quote with a blank on just one side passes as an opening
// or closing one; with none it must touch a bracket, comma or full stop, so ab"cd is suspicious
// and ("ab is not.
bool IsSuspiciousInner(const CString& text, int i) {
  char before = text[i - 1];
  char after = text[i + 1];
  bool blankBefore = before == ' ';
  bool blankAfter = after == ' ';
  if (text[i] == '.') return blankBefore && blankAfter;
  if (text[i] != '"') return false;
  if (blankBefore && blankAfter) return true;
  if (blankBefore || blankAfter) return false;
  return before != '(' && after != ')' && after != ',' && after != '.';
}

// The name before its synonyms.
std::string_view NameBeforeSemicolon(std::string_view text) {
  // A semicolon inside brackets belongs to the name ("Азота диоксид (Двуокись азота;
  // пероксид азота)"); only one outside them starts the synonyms. Most names have none.
  if (text.find(';') == std::string_view::npos) return text;
  // A stray ")" is ignored, so "a) b; c" gives "a) b", while an unclosed "(" keeps the depth above
  // zero and "a (b; c" comes back whole.
  int depth = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (c == ';' && depth == 0) return at >= 1 ? text.substr(0, at) : text;
  }
  return text;
}

}  // namespace

CString TrimSpaces(CString text) {
  text.TrimRight(' ');
  text.TrimLeft(' ');
  return text;
}

CString TextBeforeSemicolon(const CString& text) {
  const std::string_view name = NameBeforeSemicolon(text.str());
  // The view starts at the first byte, so equal sizes mean nothing was cut.
  return name.size() == text.str().size() ? text : CString(name);
}

void AssignTextBeforeSemicolon(CString& out, const CString& text) { SetTextIfChanged(out, NameBeforeSemicolon(text.str())); }

void SetTextIfChanged(CString& field, std::string_view text) {
  if (field.str() != text) field.str().assign(text);
}

bool SameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

void TextTidy(CString& text, bool& changed, bool& suspicious) {
  text = TrimSpaces(text);
  // Leaving here also spares the indexing below a text too short for it.
  if (text.GetLength() < 3) {
    suspicious = true;
    return;
  }
  // Runs of blanks shrink first, so that one deletion per comma is enough: "a  ,b" becomes "a ,b",
  // then "a,b", then "a, b".
  for (int at; (at = text.Find("  ")) >= 0; changed = true) text.Delete(at + 1);
  for (int at; (at = text.Find(" ,")) >= 0; changed = true) text.Delete(at);
  for (int at; (at = FindGluedComma(text)) >= 0; changed = true) text.Insert(at + 1, ' ');

  int length = text.GetLength();
  char last = text[length - 1];
  if (length > 1 && (last == '.' || last == '"') && text[length - 2] == ' ') {
    text.Delete(length - 2);
    changed = true;
  }
  // The length is read again, since the step above may have shortened the text.
  if (text.GetLength() > 1 && text[0] == '"' && text[1] == ' ') {
    text.Delete(1);
    changed = true;
  }
  for (int i = 1; i + 1 < text.GetLength(); ++i)
    if (IsSuspiciousInner(text, i)) suspicious = true;
}

bool AddUniqueString(std::vector<CString>& list, CString text) {
  if (std::find(list.begin(), list.end(), text) != list.end()) return false;
  list.push_back(std::move(text));
  return true;
}

bool AddUniqueInt(std::vector<int32_t>& list, int32_t value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(value);
  return true;
}

std::vector<CString> SplitSemicolonList(const CString& text) {
  std::vector<CString> pieces;
  int start = 0;
  // Start may equal the length, as after a closing ";": the empty piece is dropped and the next
  // start ends the loop.
  while (start <= text.GetLength()) {
    int end = text.Find(';', start);
    if (end < 0) end = text.GetLength();
    CString piece = TrimSpaces(text.Mid(start, end - start));
    if (piece.GetLength() > 1) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}
