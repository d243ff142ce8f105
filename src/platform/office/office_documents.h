#pragma once
// Documents in the office: loading hidden with macros never run and links not
// updated, saving in the format that a file name's extension asks for, showing, closing.

#include <functional>
#include <string>

#include <com/sun/star/lang/XComponent.hpp>

// file URL or "private:factory/..."; asTemplate makes a new untitled document from it.
css::uno::Reference<css::lang::XComponent> LoadHidden(const rtl::OUString& url, bool asTemplate,
                                                      bool readOnly);
// Saves a copy (the document keeps its own location); the format follows the extension:
// doc, docx, odt, rtf, pdf, xls, xlsx, ods, csv. Written beside the file and renamed over
// it once whole; a file that is a symbolic link is refused. Throws when the office or the
// file system refused.
void StoreCopy(const css::uno::Reference<css::lang::XComponent>& document, const std::string& nativePath);
// Saves as the file, the same way.
void StoreAs(const css::uno::Reference<css::lang::XComponent>& document, const std::string& nativePath);
// A new empty file beside the native target, named as the file layer names its
// temporary files; empty when the target is a symbolic link or none could be made.
std::string TempBeside(const std::string& target);
// "Не удалось сохранить файл <path>": the error log's line (cp1251) of a save that failed.
std::string SaveFailureText(const std::string& path);
// Writes a document to the native path; false, with why, when it could not.
using ShownWriter = std::function<bool(const std::string& path, std::string& failure)>;
// Written under the user's temporary folder as title.extension, else (the user told why)
// in the system's temporary folder, and opened for the user; a failure goes to the error
// log, and throws AutomationError with the user's text when no folder took the document.
void ShowWritten(const std::string& title, const char* extension, const ShownWriter& write);
// Saved by the office as ShowWritten writes, and opened for the user.
void ShowDocument(const css::uno::Reference<css::lang::XComponent>& document, const std::string& title,
                  const char* extension);
// The load arguments of the last LoadHidden, as "Name=value" (for tests of what a
// caller asked for).
std::string LastLoadArguments();
// The office lays out what it was not asked to show in its idle time, so that a place on
// the page read at once may still be a provisional one (on a busy machine more often):
// this has the document's view format the whole document first.
void FinishLayout(const css::uno::Reference<css::lang::XComponent>& document);
void CloseDocument(const css::uno::Reference<css::lang::XComponent>& document);
