#pragma once
// What a walk over the base or a bulk operation says of the files it could not read and
// so left as they are: their count and the first few names in its result, the whole
// list in an error file.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// "Не прочитаны и не изменены файлы: <count> (<first names>, ...)" and the path of the
// error file that lists them all, each line starting with a line break; empty for an
// empty list. The error file is written on every call.
CString UnreadFilesNote(const std::vector<CString>& names);
// The warning after a report made without the files it could not read, with their note;
// nothing for an empty list.
void SayReportWithoutUnreadFiles(const std::vector<CString>& names);
