#pragma once
// Showing a document that the program leaves open for the user: the office runs
// headless, so the document is saved under the user's temporary folder with a name
// that says what it is, and that file is opened with the desktop's program for it.

#include <string>

#include "platform/text/cstring.h"

// Opens a shown file; tests install one that records the path.
using DocumentViewer = void (*)(const char* path);
DocumentViewer SetDocumentViewer(DocumentViewer viewer);

// The folder that shown documents are saved in (program form, cp1251): the user's
// temporary folder, set by the program once it is known; the system's temporary
// folder while it is empty.
void SetShownDocumentFolder(const char* folder);

// The name (cp1251) that the next shown document takes in place of its title, the form
// it holds ("Расчет платы 2024 1кв"); used once.
void NameNextShownDocument(const char* name);

// A free file name for a shown document: title (or the name given for it) and extension
// ("doc", "xls") in the user's temporary folder (native path, UTF-8).
std::string ShownDocumentPath(const char* title, const char* extension);
void OpenShownDocument(const char* path);

// Where the office's own error texts go: the program's error log, installed at
// start-up; tests record them. Without one they are dropped.
using OfficeFailureLog = void (*)(const char* text);
OfficeFailureLog SetOfficeFailureLog(OfficeFailureLog log);
void LogOfficeFailure(const char* text);

// What the user is told when a shown document cannot be saved at the path (native,
// UTF-8): "Не удалось сохранить отчет: <path>: <reason>", cp1251.
CString ShownSaveFailure(const std::string& path);
// The same name in the user's own folder of the system's temporary folder
// ("vorun-<uid>/", 0700), taken as a new empty file of mode 0600: where a document that
// could not be saved in the user's folder goes; empty when that is the folder that
// failed or none could be made.
std::string FallbackShownPath(const std::string& path);
// A message shown while a call into the office is under way.
void ShowOfficeMessage(const CString& text);
