#pragma once
// What every reference-book file shares: a windows-1251 document with the root SPRAV,
// one TAB per table (attribute NAME) and one E per row whose attributes are the fields.
// The books differ in which tables they take, how they compare the names and what
// they leave out when writing; these helpers are the common part.

#include <cstdint>

#include <pugixml.hpp>

#include "common/keyed_book.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/text/cstring.h"

// The path of a book in the reference folder.
CString SpravPath(const char* fileName);

// Parses the file; the document's child element SPRAV, or a null node when the file
// cannot be read, is not well-formed or has no such root.
pugi::xml_node LoadSpravRoot(pugi::xml_document& doc, const char* path);
// The same, but the root is the document's first element whatever its name.
pugi::xml_node LoadFirstElementRoot(pugi::xml_document& doc, const char* path);

// The TAB's NAME compared without regard to letter case, or exactly.
bool TabNameIs(const pugi::xml_node& tab, const char* name);
bool TabNameIsExactly(const pugi::xml_node& tab, const char* name);

// A new document with the root SPRAV; AppendTab adds a TAB with its NAME.
pugi::xml_node NewSpravDocument(pugi::xml_document& doc);
pugi::xml_node AppendTab(pugi::xml_node root, const char* name);

// A classifier code with its name, both written only for a positive code.
void AddCodeName(pugi::xml_node e, const char* codeAttr, int32_t code, const char* nameAttr,
                 const char* name);

// A book's format: its key attributes, written without indentation with CR LF.
KeyedBookFormat SpravFormat(std::vector<std::string> keys);
// Applies what this program changed of the book (doc, as its writer makes it, with the
// records its elements stand for) to its file under the lock; a file that could not be written is said with the failure text.
// False when nothing was written for another reason than that nothing changed.
bool SaveSpravBook(KeyedBook& book, const char* path, const pugi::xml_document& doc, const char* failure,
                   const KeyedRecordIds& ids = KeyedRecordIds());

// Writes a book without indentation, one element per line, lines ending CR LF;
// false when the file could not be written.
[[nodiscard]] bool SaveSpravCrLf(const pugi::xml_document& doc, const char* path);
