#include "common/own_file_print.h"

#include <string>

#include "common/free_name.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace own_file_print {

constexpr char kHolder[] = "Печать документа";

// A document saved there: a file that holds something.
bool Document(const CString& path) {
  std::string start;
  return FileExists(path) && ReadFileStart(path, 1, start) && !start.empty();
}

}  // namespace own_file_print

OwnFilePrint::Start OwnFilePrint::Take(const CString& path) {
  using namespace own_file_print;
  path_ = path;
  if (Document(path)) return Start::open;
  if (!lock_.TryLock(path, kHolder)) {
    if (Document(path)) return Start::open;
    if (lock_.HeldByOther()) {
      AfxMessageBox("Файл документа создается на другом рабочем месте:\n\n" + ShownPath(path), MB_OK);
      return Start::elsewhere;
    }
    // A folder that takes no lock file: the name alone tells, as where no print locks.
    if (WriteNewFile(path, "")) return Start::print;
    return FileExists(path) ? Start::open : Start::show;
  }
  if (Document(path)) {
    lock_.Unlock();
    return Start::open;
  }
  // Empty and no print holds it: a print that ended before the office saved left it.
  if (FileExists(path) || WriteNewFile(path, "")) return Start::print;
  lock_.Unlock();
  return FileExists(path) ? Start::open : Start::show;
}

bool OwnFilePrint::Saved() {
  const bool kept = KeptWhenSaved(path_);
  lock_.Unlock();
  return kept;
}
