#pragma once
// Showing a document that the program leaves open for the user: the office runs
// headless, so the document is saved under the user's temporary folder with a name
// that says what it is, and that file is opened with the desktop's program for it.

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
