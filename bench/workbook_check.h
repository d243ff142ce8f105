#pragma once
// What a workbook file shows, for the checks of a timed workbook against its floor's:
// of its first sheet, read back from the file's own XML, the rows that hold a value, the
// cells of numbers and their sum, and the cells of texts with their bytes. And the
// documents a timed call showed, as the viewer was handed them.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "platform/office/document_viewer.h"

struct SheetFigures {
  size_t rows = 0, numbers = 0, texts = 0, textBytes = 0;
  double sum = 0;
};

namespace workbook_check {

// The entry's bytes; empty when the file or the entry cannot be read.
inline std::string EntryOf(const std::string& path, const char* entry) {
  std::string bytes;
  unzFile zip = unzOpen64(path.c_str());
  if (!zip) return bytes;
  if (unzLocateFile(zip, entry, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
    char chunk[65536];
    for (int got; (got = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<size_t>(got));
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return bytes;
}

// The text of a shared or inline string element: its t elements, run by run.
inline size_t TextBytes(const pugi::xml_node& node) {
  size_t bytes = 0;
  for (const pugi::xpath_node t : node.select_nodes(".//t")) bytes += std::string_view(t.node().child_value()).size();
  return bytes;
}

}  // namespace workbook_check

inline SheetFigures FiguresOfWorkbook(const std::string& path) {
  using namespace workbook_check;
  SheetFigures figures;
  pugi::xml_document strings, sheet;
  std::string stringBytes = EntryOf(path, "xl/sharedStrings.xml"), sheetBytes = EntryOf(path, "xl/worksheets/sheet1.xml");
  if (!sheet.load_buffer_inplace(sheetBytes.data(), sheetBytes.size())) return figures;
  strings.load_buffer_inplace(stringBytes.data(), stringBytes.size());
  std::vector<size_t> shared;
  for (const pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(TextBytes(si));
  for (const pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row")) {
    bool held = false;
    for (const pugi::xml_node cell : row.children("c")) {
      const std::string_view type = cell.attribute("t").value();
      if (type == "s") {
        const size_t at = cell.child("v").text().as_ullong(shared.size());
        if (at >= shared.size()) continue;
        ++figures.texts;
        figures.textBytes += shared[at];
      } else if (type == "inlineStr" || type == "str") {
        ++figures.texts;
        figures.textBytes += TextBytes(cell);
      } else if (cell.child("v")) {
        ++figures.numbers;
        figures.sum += cell.child("v").text().as_double();
      } else {
        continue;
      }
      held = true;
    }
    figures.rows += held;
  }
  return figures;
}

// Whether two sheets show the same cells: as many rows, numbers and texts, the same sum
// and as many bytes of text.
inline bool SameCells(const SheetFigures& a, const SheetFigures& b) {
  return a.rows == b.rows && a.numbers == b.numbers && a.texts == b.texts && a.textBytes == b.textBytes &&
         SameSum(a.sum, b.sum);
}

// The documents shown since the last Take, as the viewer was handed them: a timed call
// that shows its workbook or document is found to have made one, the last of them.
class ShownDocuments {
 public:
  ShownDocuments() { SetDocumentViewer(&Keep); }
  static std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(Shown());
    return taken;
  }

 private:
  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }
  static void Keep(const char* path) { Shown().emplace_back(path); }
};
