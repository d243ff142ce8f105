#pragma once
// One Word document produced from a template: Word started hidden, a new document on
// the template, the selection to fill it through; shown to the user and let go.

#include "office/word_disp.h"
#include "platform/text/cstring.h"

class WordSession {
 public:
  // Lets go of whatever is still held, without calling Word.
  ~WordSession();

  // True when Word runs with a new document on the template and all four drivers are set.
  bool Open(CString templatePath);
  // The insertion point to the end of the document, behind a section break that starts a new page.
  void GoToEnd();
  void Show();
  // Detaches the template, saves under fileName when it is not empty, releases the
  // drivers and quits Word when asked.
  void Close(CString fileName, bool quit);

  WordDriver* Application = nullptr;
  WordDriver* Documents = nullptr;
  WordDriver* Document = nullptr;
  WordDriver* Selection = nullptr;
};
