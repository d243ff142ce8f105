#include "payments/registry/inn_list.h"

#include <algorithm>
#include <string>

#include "common/codes.h"
#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace inn_list {

// The lines of a text, each cut at its line feed with a carriage return before it
// dropped, blanks trimmed; a text that ends with a line feed has no empty last line.
std::vector<CString> LinesOf(const std::string& bytes) {
  std::vector<CString> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    CString line(bytes.substr(start, end - start).c_str());
    line.TrimRight('\r');
    line.Trim(' ');
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace inn_list

void InnList::Add(CString value) {
  while (value.GetLength() < 12) value = "0" + value;
  if (!CheckInn(value)) {
    rejected.push_back(value + " не ИНН");
  } else if (std::find(inns.begin(), inns.end(), value) != inns.end()) {
    rejected.push_back(value + " Дубль");
  } else {
    inns.push_back(value);
  }
}

void ReadInnListFile(const CString& path, InnList& list, const std::function<void(long row)>& progress) {
  if (path.Right(3).CompareNoCase("txt") == 0)
    ReadInnTextFile(path, list);
  else
    ReadInnWorkbook(path, list, progress);
}

void ReadInnTextFile(const CString& path, InnList& list) {
  list.Clear();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return;
  const std::vector<CString> lines = inn_list::LinesOf(bytes);
  if (lines.empty()) return;
  if (lines.front() != "ИНН") {
    AfxMessageBox("Ошибка формата файла!\n\nПервая строка должна быть \"ИНН\"");
    return;
  }
  for (size_t i = 1; i < lines.size(); ++i) list.Add(lines[i]);
}

void ReadInnWorkbook(const CString& path, InnList& list, const std::function<void(long row)>& progress) {
  list.Clear();
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(path);
  if (!book) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  try {
    CString heading = book->Text(1, "A1");
    heading.Trim();
    if (heading.CompareNoCase("ИНН") != 0) {
      AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку колонки с названием ИНН");
      return;
    }
    for (long row = 2;; ++row) {
      if (progress) progress(row);
      CString cell;
      cell.Format("A%ld", row);
      CString value = book->Text(1, cell);
      value.Replace("'", "");
      value.Replace(" ", "");
      if (value.GetLength() < 8) break;
      list.Add(value);
    }
  } catch (const COleDispatchException&) {
    // A list read in part is no list of the file.
    list.Clear();
    AfxMessageBox("Ошибка чтения файла!");
  }
}
