#pragma once
// Documents in the office: loading hidden with macros never run and links not
// updated, saving in the format that a file name's extension asks for, showing, closing.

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
// Saved under the user's temporary folder as title.extension and opened for the user.
void ShowDocument(const css::uno::Reference<css::lang::XComponent>& document, const std::string& title,
                  const char* extension);
// The load arguments of the last LoadHidden, as "Name=value" (for tests of what a
// caller asked for).
std::string LastLoadArguments();
void CloseDocument(const css::uno::Reference<css::lang::XComponent>& document);
