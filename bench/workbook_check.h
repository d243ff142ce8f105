#pragma once
// What a workbook file shows, for the checks of a timed workbook against its floor's:
// of its first sheet, read back from the file's own XML, the rows that hold a value, the
// cells of numbers and their sum, the cells of texts with their bytes, and the look of
// every cell: what it holds, its fill and its number format, as its own style or its
// column's gives it.
// And the documents a timed call showed, as the viewer was handed them.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "platform/office/document_viewer.h"

// A cell's look: what it holds (a text, a number or nothing), the colour of its solid
// fill ("" for none) and the code of its number format, which a text's cell shows none of
// and so is not told ("").
struct CellLook {
  enum Holds : uint8_t { kNothing, kNumber, kText };
  Holds holds = kNothing;
  std::string fill;
  std::string format = "General";
  bool operator==(const CellLook&) const = default;
};

struct SheetFigures {
  size_t rows = 0, numbers = 0, texts = 0, textBytes = 0;
  double sum = 0;
  std::map<std::pair<uint32_t, uint32_t>, CellLook> looks;  // of each cell written, by row and column
  std::vector<std::pair<uint32_t, CellLook>> columns;     // of each column from 0 that has a style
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

// The code of a built-in number format that the writers use, by its id.
inline std::string BuiltInFormat(unsigned id) {
  switch (id) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 49: return "@";
    default: return "builtin " + std::to_string(id);
  }
}

// The look of each cell style of the workbook's styles, by its index.
inline std::vector<CellLook> StyleLooks(const std::string& path) {
  std::string bytes = EntryOf(path, "xl/styles.xml");
  pugi::xml_document styles;
  if (!styles.load_buffer_inplace(bytes.data(), bytes.size())) return {};
  const pugi::xml_node sheet = styles.child("styleSheet");
  std::map<unsigned, std::string> formats;
  for (const pugi::xml_node format : sheet.child("numFmts").children("numFmt"))
    formats[format.attribute("numFmtId").as_uint()] = format.attribute("formatCode").value();
  std::vector<std::string> fills;
  for (const pugi::xml_node fill : sheet.child("fills").children("fill")) {
    const pugi::xml_node pattern = fill.child("patternFill");
    fills.push_back(std::string_view(pattern.attribute("patternType").value()) == "solid"
                        ? pattern.child("fgColor").attribute("rgb").value()
                        : "");
  }
  std::vector<CellLook> looks;
  for (const pugi::xml_node xf : sheet.child("cellXfs").children("xf")) {
    CellLook look;
    const unsigned format = xf.attribute("numFmtId").as_uint(), fill = xf.attribute("fillId").as_uint();
    look.format = formats.count(format) ? formats[format] : BuiltInFormat(format);
    if (fill < fills.size()) look.fill = fills[fill];
    looks.push_back(look);
  }
  return looks;
}

// The column and row of a cell reference ("C12"), both from 0.
inline std::pair<uint32_t, uint32_t> CellPlace(std::string_view reference) {
  uint32_t column = 0, row = 0;
  size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) column = column * 26 + (reference[i] - 'A' + 1);
  for (; i < reference.size(); ++i) row = row * 10 + static_cast<uint32_t>(reference[i] - '0');
  return {row - 1, column - 1};
}

}  // namespace workbook_check

inline SheetFigures FiguresOfWorkbook(const std::string& path) {
  using namespace workbook_check;
  SheetFigures figures;
  pugi::xml_document strings, sheet;
  std::string stringBytes = EntryOf(path, "xl/sharedStrings.xml"), sheetBytes = EntryOf(path, "xl/worksheets/sheet1.xml");
  if (!sheet.load_buffer_inplace(sheetBytes.data(), sheetBytes.size())) return figures;
  strings.load_buffer_inplace(stringBytes.data(), stringBytes.size());
  const std::vector<CellLook> styles = StyleLooks(path);
  const auto lookOf = [&](const pugi::xml_node& node) {
    const unsigned style = node.attribute("s").as_uint(0);
    return style < styles.size() ? styles[style] : CellLook{CellLook::kNothing, "?", "?"};
  };
  std::vector<size_t> shared;
  for (const pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(TextBytes(si));
  const pugi::xml_node worksheet = sheet.child("worksheet");
  for (const pugi::xml_node column : worksheet.child("cols").children("col")) {
    const unsigned style = column.attribute("style").as_uint(0);
    if (style == 0 || style >= styles.size()) continue;
    for (uint32_t c = column.attribute("min").as_uint(); c <= column.attribute("max").as_uint() && c <= 16384; ++c)
      figures.columns.emplace_back(c - 1, styles[style]);
  }
  for (const pugi::xml_node row : worksheet.child("sheetData").children("row")) {
    bool held = false;
    for (const pugi::xml_node cell : row.children("c")) {
      CellLook& look = figures.looks[CellPlace(cell.attribute("r").value())] = lookOf(cell);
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
        look.holds = CellLook::kNumber;
      } else {
        continue;
      }
      if (look.holds != CellLook::kNumber) {
        look.holds = CellLook::kText;
        look.format.clear();
      }
      held = true;
    }
    figures.rows += held;
  }
  return figures;
}

namespace workbook_check {

// The look of a cell of the sheet: its own when it was written, else its column's.
inline CellLook LookAt(const SheetFigures& sheet, std::pair<uint32_t, uint32_t> place) {
  const auto own = sheet.looks.find(place);
  if (own != sheet.looks.end()) return own->second;
  for (const auto& [column, look] : sheet.columns)
    if (column == place.second) return look;
  return {};
}

}  // namespace workbook_check

// Whether two sheets show the same cells: as many rows, numbers and texts, the same sum
// and as many bytes of text, every cell that either wrote with the same fill and number
// format, and so every column's cells that neither wrote.
inline bool SameCells(const SheetFigures& a, const SheetFigures& b) {
  using workbook_check::LookAt;
  if (a.rows != b.rows || a.numbers != b.numbers || a.texts != b.texts || a.textBytes != b.textBytes ||
      !SameSum(a.sum, b.sum))
    return false;
  constexpr uint32_t kUnwritten = UINT32_MAX;  // a row no cell of the sheets is in
  for (const SheetFigures* sheet : {&a, &b}) {
    for (const auto& [place, look] : sheet->looks)
      if (!(LookAt(a, place) == LookAt(b, place))) return false;
    for (const auto& [column, look] : sheet->columns)
      if (!(LookAt(a, {kUnwritten, column}) == LookAt(b, {kUnwritten, column}))) return false;
  }
  return true;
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
