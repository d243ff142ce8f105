#pragma once
// The number fields of a window, checked before it saves or prints: a text that is not
// a number is never taken as one (nor as its leading digits).

#include <initializer_list>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/wnd.h"

// Whether a field's text reads as the number the field takes.
using NumberReader = bool (*)(const CString& text);

// An amount: a decimal number ("," or "."), of either sign, blanks between digit groups
// allowed; the empty text is 0.
bool IsAmountText(const CString& text);
// A count or a document number: a whole number from 0, blanks around it allowed; the
// empty text is 0.
bool IsCountText(const CString& text);

struct NumberField {
  int id;
  const char* label;  // the field's caption, as the window shows it
  NumberReader reads;
};

// True when each field's text reads as its number; otherwise a message names the first
// field that does not and what it holds, the field takes the focus, and false.
bool CheckNumberFields(CWnd& window, std::initializer_list<NumberField> fields);

// The edits of a window holding a text it refused as typed. A message at every change
// would take the keys typed after it, so the refusal is said when the value is used (OK,
// a computation): the edit then gets back the text of the value kept and the focus.
// A refusal that names its field: the message, then the field's caption and the text typed.
CString NamedRefusal(const char* message, const char* label, const CString& typed);

class RefusedTexts {
 public:
  // The edit's text is refused with the message; `kept` is the text of the value kept.
  void Refuse(int id, const char* message, const CString& kept);
  // The edit's text reads again.
  void Accept(int id);
  // True when no edit holds a refused text; otherwise the first refusal is said, its edit
  // shows the value kept and takes the focus, every refusal is dropped, and false.
  bool Say(CWnd& window);

 private:
  struct Refusal {
    int id;
    CString message, kept;
  };
  std::vector<Refusal> refusals_;
};
