/*
 * Drives one hidden Word instance through dispatch calls. Open and OpenDot each start Word, add a
 * document on the template and fill the four drivers from Application down to Selection; OpenDot
 * also saves two checks and switches them off. GoToEnd and SetOrientationAtEnd then move the
 * shared Selection. Release, Close or the destructor drops the drivers in the opposite order, and
 * a null pointer marks what is not held.
 */
#include "office/word_session.h"

#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace {

// Takes the pointer by reference so that the member itself becomes null; deleting a null pointer
// does nothing, so a half-opened session can be passed through here too.
void Destroy(WordDriver*& driver) {
  delete driver;  // the driver releases its object
  driver = nullptr;
}

// Documents.Add on the template; a template that cannot be opened frees the argument's
// text before the failure goes on.
void AddDocument(WordDriver& documents, const CString& templatePath) {
  VARIANT templ = ArgText(templatePath);
  IDispatch* document = nullptr;
  try {
    document = WordDispAdd(documents, &templ, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg);
  } catch (const COleDispatchException&) {
    VariantClear(&templ);
    throw;
  }
  VariantClear(&templ);
  // The local driver takes the returned reference and releases it on return; the callers reach the
  // document again through Documents.
  WordDriver added(document);
}

}  // namespace

WordSession::~WordSession() { ReleaseDrivers(); }

void WordSession::ReleaseDrivers() {
  Destroy(Selection);
  Destroy(Document);
  Destroy(Documents);
  Destroy(Application);
}

// Call it on a session that holds no drivers, because the four pointers are assigned without
// releasing earlier values.
bool WordSession::Open(CString templatePath) {
  if (!FileExists(templatePath)) {
    AfxMessageBox("Файл шаблона отсутствует!", MB_OK);
    return false;
  }
  Application = new WordDriver;
  if (!Application->CreateDispatch("Word.Application")) {
    // Application is null again after a failed start, so the null tests in the other methods hold.
    Destroy(Application);
    return false;
  }
  WordDispVisible(*Application, 0);
  Documents = new WordDriver(WordDispGet6(*Application));
  // A throw here leaves Application and Documents set but Document null, which is why the later
  // methods test Document separately.
  AddDocument(*Documents, templatePath);
  VARIANT first = ArgLong(1);
  Document = new WordDriver(WordDispItemV(*Documents, &first));
  WordDispActivate(*Document);
  Selection = new WordDriver(WordDispSelection(*Application));
  return true;
}

void WordSession::GoToEnd() {
  if (!Application || !Document) return;  // Document is missing when Word could not be started
  WordDriver range(WordDispRange(*Document, &g_OptionalArg, &g_OptionalArg));
  const long end = WordDispGetEnd(range);
  // Start and end get the same position, so the selection is an insertion point and the break
  // replaces no text.
  WordDispSetStart(*Selection, end);
  WordDispSetEnd(*Selection, end);
  VARIANT sectionBreak = ArgLong(2);
  WordDispCall122(*Selection, &sectionBreak);
}

void WordSession::ShowApp(const char* documentName) {
  if (!Application) return;
  // The name has to be in place before the call that makes Word visible, and it is replaced right
  // after, so it serves this one showing.
  NameNextShownDocument(documentName);
  WordDispVisible(*Application, 1);
  NameNextShownDocument("");
}

// Unlike Open, it does not look for the file first: a template that Word refuses comes out as the
// exception AddDocument rethrows.
bool WordSession::OpenDot(CString templatePath) {
  Application = new WordDriver;
  if (!Application->CreateDispatch("Word.Application")) {
    Destroy(Application);
    return false;
  }
  WordDispVisible(*Application, 0);
  Documents = new WordDriver(WordDispGet6(*Application));
  AddDocument(*Documents, templatePath);
  VARIANT first = ArgLong(1);
  Document = new WordDriver(WordDispItemV(*Documents, &first));
  WordDispActivate(*Document);
  Selection = new WordDriver(WordDispSelection(*Application));
  if (!Options) Options = std::make_shared<WordDriver>();
  Options->AttachDispatch(WordDispOptions(*Application));
  // Both values are read before the zeros are written; in the other order Release would give back
  // 0 instead of the user's settings.
  SavedSpelling = WordDispGet276(*Options);
  SavedGrammar = WordDispGet277(*Options);
  WordDispPut276(*Options, 0);
  WordDispPut277(*Options, 0);
  return true;
}

void WordSession::SetOrientationAtEnd(int orientation) {
  if (!Application || !Document) return;
  WordDriver range(WordDispRange(*Document, &g_OptionalArg, &g_OptionalArg));
  const long end = WordDispGetEnd(range);
  WordDispSetStart(*Selection, end);
  WordDispSetEnd(*Selection, end);
  // The page setup is that of the section the selection stands in, so after GoToEnd the section
  // behind its break is turned and the earlier ones keep their orientation.
  WordDriver setup(WordDispGet1101(*Selection));
  WordDispPut107(setup, orientation);
}

void WordSession::Release() {
  // The drivers go even when Word fails a call here.
  struct Drop {
    WordSession* session;
    ~Drop() { session->ReleaseDrivers(); }
  } drop{this};
  // The user's checks first: a Word that failed the job may fail the detaching too.
  if (Options) {
    WordDispPut276(*Options, SavedSpelling);
    WordDispPut277(*Options, SavedGrammar);
  }
  if (Document) {
    VARIANT none = ArgText("");
    WordDispPutTemplate(*Document, &none);
    VariantClear(&none);
  }
  // The guard repeats this on leaving, when the four pointers are already null and the second pass
  // does nothing.
  ReleaseDrivers();
}

// Each driver is tested on its own, so a session that was opened only partly can be closed.
// Application goes last because the quit call still needs it.
void WordSession::Close(CString fileName, bool quit) {
  if (Document) {
    VARIANT none = ArgText("");
    WordDispPutTemplate(*Document, &none);
    VariantClear(&none);
  }
  if (Selection) Destroy(Selection);
  if (Document) {
    if (!fileName.IsEmpty()) {
      VARIANT name = ArgText(fileName);
      VARIANT* o = &g_OptionalArg;
      WordDispSaveAs(*Document, &name, o, o, o, o, o, o, o, o, o, o);
      VariantClear(&name);
    }
    Destroy(Document);
  }
  if (Documents) Destroy(Documents);
  if (Application) {
    if (quit) WordDispQuit(*Application, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg);
    Destroy(Application);
  }
}
