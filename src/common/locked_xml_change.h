#pragma once
// A shared XML file that every workstation changes by key: the change is made under the
// file's lock to the document as the file holds it then, and saved and checked there,
// so that what another workstation saved in between stays.

#include <functional>

#include <pugixml.hpp>

#include "common/xml_file.h"

// Takes the file's lock (F + "_lock", waited for a few seconds, then "Занят: ..."),
// reads the file again (an empty document when there is none) and gives it to change,
// which applies this program's edits to it, or refuses them with the text it returns
// (empty: applied); the document is then written with the line ends given. A file that
// is there and does not read is never written: "Файл не прочитан: <path>". A failed
// write says saveFailure. Every message comes after the lock is released. True only
// when the changed document is in place.
bool ChangeXmlUnderLock(const char* path, XmlLineEnd lineEnd, const char* saveFailure,
                        const std::function<CString(pugi::xml_document& doc)>& change);
