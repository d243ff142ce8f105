/*
 * Builds the warning text for files left unread: the full list goes to an error file first,
 * because the note ends with the path that WriteErrorFile returns.
 */
#include "common/unread_files.h"

#include "common/action_log.h"
#include "platform/ui_services.h"

namespace unread_files {
constexpr size_t kNamesShown = 5;
constexpr uint32_t kErrorCode = 99;
}  // namespace unread_files

CString UnreadFilesNote(const std::vector<CString>& names) {
  using namespace unread_files;
  if (names.empty()) return CString();
  CString list = "Не прочитаны и не изменены файлы:\n";
  for (const CString& name : names) list += name + "\n";
  const CString logPath = WriteErrorFile(kErrorCode, 0, list);
  CString shown;
  for (size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    if (i > 0) shown += ", ";
    shown += names[i];
  }
  // Five names are shown without dots; of six, the first five appear and the dots stand for the
  // sixth.
  if (names.size() > kNamesShown) shown += ", ...";
  CString note;
  note.Format("\n\nНе прочитаны и не изменены файлы: %d (%s)", static_cast<int>(names.size()), shown.GetString());
  // With an empty path the note keeps only the count and first names.
  if (!logPath.IsEmpty()) note.AppendFormat("\nПолный список: %s", logPath.GetString());
  return note;
}

void SayReportWithoutUnreadFiles(const std::vector<CString>& names) {
  if (names.empty()) return;
  AfxMessageBox("Отчет составлен без файлов, которые не удалось прочитать." + UnreadFilesNote(names),
                MB_OK | MB_ICONWARNING);
}
