// The INN list of the registry from a text file and from a workbook.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "payments/registry/inn_list.h"
#include "test_support.h"

namespace {

// A workbook of cells in memory, opened by any path.
std::map<std::string, CString> g_cells;

class MemoryBook : public WorkbookTexts {
 public:
  // The sheet number is ignored, and a cell that was not set reads as empty text, which is how the
  // end of the column appears to the reader.
  CString Text(int, const char* cell) override {
    const auto found = g_cells.find(cell);
    return found == g_cells.end() ? CString() : found->second;
  }
};

// A workbook whose third row cannot be read.
class BrokenBook : public MemoryBook {
 public:
  CString Text(int sheet, const char* cell) override {
    // Only A3 throws, so the heading and A2 have been read successfully by the time the failure
    // comes.
    if (std::string(cell) == "A3") throw COleDispatchException("read", 1);
    return MemoryBook::Text(sheet, cell);
  }
};

std::unique_ptr<WorkbookTexts> OpenMemoryBook(const CString&) { return std::make_unique<MemoryBook>(); }
std::unique_ptr<WorkbookTexts> OpenBrokenBook(const CString&) { return std::make_unique<BrokenBook>(); }
// A null workbook stands for an Excel that could not be started.
std::unique_ptr<WorkbookTexts> OpenNothing(const CString&) { return nullptr; }

class InnListFiles : public ::testing::Test {
 protected:
  // The setter returns the opener it replaces; previous_ keeps it for the destructor, so a test
  // may install other openers without affecting later ones.
  InnListFiles() : previous_(SetWorkbookTextsOpener(OpenMemoryBook)) {}
  ~InnListFiles() override {
    SetWorkbookTextsOpener(previous_);
    g_cells.clear();
  }
  // The list starts with a "stale" entry, so each result also shows that the reader empties the
  // list first, even when it then refuses the file. The callback collects the row numbers reported
  // along the way.
  InnList Read(const std::string& name, const std::string& bytes) {
    WriteBytes(dir_.file(name), bytes);
    InnList list;
    list.inns = {"stale"};
    ReadInnListFile(dir_.file(name).c_str(), list, [this](long row) { rows_.push_back(row); });
    return list;
  }

  TempDir dir_;
  MessageRecorder boxes_;
  std::vector<long> rows_;
  WorkbookTextsOpener previous_;
};

TEST_F(InnListFiles, TextFileWithLfOrCrlf) {
  for (const char* end : {"\n", "\r\n"}) {
    const std::string e = end;
    const InnList list = Read("list.TXT", "ИНН" + e + "7707083893" + e + " 7707083893 " + e + "123" + e);
    // The ten digits are padded to the twelve-digit key "007707083893". The line with spaces
    // around it cleans to the same key and is rejected as a duplicate, and "123" becomes
    // "000000000123", which is no INN. The upper-case extension still selects the text reader.
    EXPECT_EQ(list.inns, (std::vector<CString>{"007707083893"}));
    EXPECT_EQ(list.rejected, (std::vector<CString>{"007707083893 Дубль", "000000000123 не ИНН"}));
  }
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(InnListFiles, TextFileHeadingAndEmptyFile) {
  // The heading here is in Latin letters, which does not match the Cyrillic one, so the valid
  // number below it is not taken.
  InnList list = Read("bad.txt", "INN\n7707083893\n");
  EXPECT_TRUE(list.inns.empty());
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка формата файла!\n\nПервая строка должна быть \"ИНН\""}));
  boxes_.texts.clear();
  list = Read("empty.txt", "");
  EXPECT_TRUE(list.inns.empty());
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(InnListFiles, WorkbookStopsAtItsFirstShortRowAndCleansValues) {
  // The heading matches in lower case, and the apostrophe and inner spaces are stripped. The empty
  // A4 ends the list, so A5 is not reached; row 4 is still reported, because progress comes before
  // the row is judged.
  g_cells = {{"A1", "инн"}, {"A2", "'500100732259"}, {"A3", "77 0708 3893"}, {"A4", ""}, {"A5", "7700000070"}};
  const InnList list = Read("list.xlsx", "");
  EXPECT_EQ(list.inns, (std::vector<CString>{"500100732259", "007707083893"}));
  EXPECT_TRUE(list.rejected.empty());
  EXPECT_EQ(rows_, (std::vector<long>{2, 3, 4}));
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(InnListFiles, WorkbookRefusals) {
  g_cells = {{"A1", "Номер"}, {"A2", "7707083893"}};
  EXPECT_TRUE(Read("list.xls", "").inns.empty());
  SetWorkbookTextsOpener(OpenNothing);
  EXPECT_TRUE(Read("list.xls", "").inns.empty());
  EXPECT_EQ(boxes_.texts,
            (std::vector<std::string>{
                "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку колонки с названием ИНН",
                "Ошибка запуска: Excel."}));
  // A row that cannot be read leaves no list read in part.
  boxes_.texts.clear();
  g_cells = {{"A1", "ИНН"}, {"A2", "7707083893"}};
  // A2 holds a valid INN, but the failure at A3 discards it: a partial list could be mistaken for
  // the whole column.
  SetWorkbookTextsOpener(OpenBrokenBook);
  EXPECT_TRUE(Read("list.xls", "").inns.empty());
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка чтения файла!"}));
}

}  // namespace
