#pragma once
// One Word document produced from a template: Word started hidden, a new document on
// the template, the selection to fill it through; shown to the user and let go.

#include <memory>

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
  // Shows Word's document under the name, what it is as OutputName makes it ("": the
  // template's name).
  void ShowApp(const char* documentName);

  // The printed calculation's connection: a hidden Word on the base template with the
  // spelling and grammar checks while typing switched off; false (without a message)
  // when Word cannot be started.
  bool OpenDot(CString templatePath);
  // The insertion point to the end of the document, whose last section takes the
  // orientation (0 portrait, 1 landscape); no break is inserted.
  void SetOrientationAtEnd(int orientation);
  // Detaches the template, gives the two checks back and lets go of the document,
  // which stays open in Word, unsaved.
  void Release();
  // Detaches the template, saves under fileName when it is not empty, releases the
  // drivers and quits Word when asked.
  void Close(CString fileName, bool quit);

  WordDriver* Application = nullptr;
  WordDriver* Documents = nullptr;
  WordDriver* Document = nullptr;
  WordDriver* Selection = nullptr;
  // Application.Options, kept after the release; the checks as found when opened.
  std::shared_ptr<WordDriver> Options;
  BOOL SavedSpelling = 1, SavedGrammar = 1;

 private:
  void ReleaseDrivers();
};
