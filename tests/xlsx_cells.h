#pragma once
// A workbook file the program wrote, read as a recipient's spreadsheet reads it and
// without the office: each cell of a worksheet with its value (a number, or a text in
// cp1251) and the code of its number format. The money checks of the reports' tests:
// every amount a number of kopecks in the format "0.00", which a recipient can add.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/text/cp1251.h"

struct XlsxCell {
  bool number = false;
  double value = 0;
  std::string text;    // cp1251
  std::string format;  // "General", "0.00", "@" ...
  bool Empty() const { return !number && text.empty(); }
};

class XlsxSheet {
 public:
  // The numbered worksheet (from 1) of the workbook file (UTF-8 path).
  explicit XlsxSheet(const std::string& path, int sheet = 1) {
    pugi::xml_document styles, strings, xml;
    styles.load_string(Entry(path, "xl/styles.xml").c_str());
    strings.load_string(Entry(path, "xl/sharedStrings.xml").c_str());
    xml.load_string(Entry(path, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml").c_str());
    std::map<int, std::string> codes = {{0, "General"}, {1, "0"}, {2, "0.00"}, {49, "@"}};
    for (pugi::xml_node f : styles.child("styleSheet").child("numFmts").children("numFmt"))
      codes[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
    std::vector<std::string> looks;
    for (pugi::xml_node xf : styles.child("styleSheet").child("cellXfs").children("xf"))
      looks.push_back(codes[xf.attribute("numFmtId").as_int()]);
    std::vector<std::string> shared;
    for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(cp1251::FromUtf8(si.child_value("t")));
    for (pugi::xml_node col : xml.child("worksheet").child("cols").children("col")) {
      const size_t look = col.attribute("style").as_uint();
      for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int() && c <= 16384; ++c)
        columns_[c] = look < looks.size() ? looks[look] : "General";
    }
    for (pugi::xml_node row : xml.child("worksheet").child("sheetData").children("row"))
      for (pugi::xml_node c : row.children("c")) {
        XlsxCell cell;
        const size_t look = c.attribute("s").as_uint();
        cell.format = look < looks.size() ? looks[look] : "General";
        const std::string type = c.attribute("t").value();
        if (type == "inlineStr") cell.text = cp1251::FromUtf8(c.child("is").child_value("t"));
        else if (type == "s") cell.text = shared.at(std::stoul(c.child_value("v")));
        else if (type == "str") cell.text = cp1251::FromUtf8(c.child_value("v"));
        else if (*c.child_value("v")) {
          cell.number = true;
          cell.value = std::atof(c.child_value("v"));
        }
        cells_[c.attribute("r").value()] = cell;
      }
  }
  // "D6": the cell; an empty one of its column's format when the sheet holds none there.
  XlsxCell At(const std::string& name) const {
    const auto found = cells_.find(name);
    if (found != cells_.end()) return found->second;
    XlsxCell empty;
    int column = 0;
    for (size_t i = 0; i < name.size() && name[i] >= 'A' && name[i] <= 'Z'; ++i) column = column * 26 + name[i] - 'A' + 1;
    const auto look = columns_.find(column);
    empty.format = look == columns_.end() ? "General" : look->second;
    return empty;
  }
  const std::map<std::string, XlsxCell>& Cells() const { return cells_; }

 private:
  static std::string Entry(const std::string& path, const std::string& entry) {
    std::string bytes;
    if (FILE* unzip = popen(("unzip -p '" + path + "' " + entry + " 2>/dev/null").c_str(), "r")) {
      char chunk[4096];
      for (size_t n; (n = fread(chunk, 1, sizeof chunk, unzip)) > 0;) bytes.append(chunk, n);
      pclose(unzip);
    }
    return bytes;
  }
  std::map<std::string, XlsxCell> cells_;
  std::map<int, std::string> columns_;  // the formats of the columns, from 1
};

// The name (cp1251) the user sees of a shown file (UTF-8 path).
inline std::string ShownFileName(const std::string& path) {
  return cp1251::FromUtf8(std::filesystem::path(path).filename().string());
}

// The cell holds the amount as a recipient adds it: a number of kopecks, "0.00".
inline ::testing::AssertionResult IsMoney(const XlsxSheet& sheet, const std::string& name, double amount) {
  const XlsxCell cell = sheet.At(name);
  if (!cell.number) return ::testing::AssertionFailure() << name << " holds no number: \"" << cell.text << "\"";
  if (cell.format != "0.00") return ::testing::AssertionFailure() << name << " has the format " << cell.format;
  if (std::fabs(cell.value - amount) > 1e-9) return ::testing::AssertionFailure() << name << " holds " << cell.value;
  return ::testing::AssertionSuccess();
}

// Every cell of the columns (letters) in the rows that is not empty is such an amount,
// and at least one is: a column of texts or of General numbers fails.
inline ::testing::AssertionResult MoneyCells(const XlsxSheet& sheet, const std::string& columns, long fromRow,
                                             long toRow) {
  int amounts = 0;
  for (const char column : columns)
    for (long row = fromRow; row <= toRow; ++row) {
      const std::string name = column + std::to_string(row);
      const XlsxCell cell = sheet.At(name);
      if (cell.Empty()) continue;
      if (!cell.number || cell.format != "0.00")
        return ::testing::AssertionFailure() << name << " is no amount: \"" << cell.text << "\" " << cell.format;
      if (std::fabs(cell.value * 100 - std::round(cell.value * 100)) > 1e-6)
        return ::testing::AssertionFailure() << name << " holds more than kopecks: " << cell.value;
      ++amounts;
    }
  if (amounts == 0) return ::testing::AssertionFailure() << "no amount in " << columns;
  return ::testing::AssertionSuccess();
}
