#pragma once
// The contract reports over a hand-made base: a recorder of the workbooks they show,
// a progress that lets some rows be written, contracts of the base and the filter of
// March 2024.

#include <memory>
#include <string>
#include <vector>

#include "common/bulk_progress.h"
#include "contract_reports/contract_base.h"
#include "contract_reports/contract_report_filter.h"
#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_process.h"
#include "statement_files_test_base.h"
#include "xlsx_cells.h"

inline std::vector<std::string> g_shownReports;
inline void RecordShownReport(const char* path) { g_shownReports.push_back(path); }

// Lets the given number of rows be written, then stops as the wait window's "Отмена".
class StopAfter : public BulkProgress {
 public:
  explicit StopAfter(int rows) : rows_(rows) {}
  bool Continue() override { return rows_-- > 0; }

 private:
  int rows_;
};

inline _DOG_REC Contract(int32_t nom, CTime date, int32_t type = 1, int32_t person = 5, int32_t pc = 0) {
  _DOG_REC dog;
  dog.nom = nom;
  dog.type = type;
  dog.data = date;
  dog.iotv = person;
  dog.pc = pc;
  dog.inn = kA;
  return dog;
}

class ContractReportsTest : public StatementFilesTest {
 protected:
  void SetUp() override {
    StatementFilesTest::SetUp();
    previous_ = SetDocumentViewer(RecordShownReport);
    SetShownDocumentFolder(program.path().c_str());
    g_shownReports.clear();
    LoadContractTypes();
  }
  void TearDown() override {
    SetShownDocumentFolder("");
    SetDocumentViewer(previous_);
    OfficeProcess::SetMissing(false);
    StatementFilesTest::TearDown();
  }
  // March 2024, the pickers at odd times of day; every person, type and subdivision.
  static ContractReportFilter March() {
    return {CTime(2024, 3, 10, 14, 0, 0), CTime(2024, 3, 20, 9, 30, 0), static_cast<int16_t>(kAllEntries), kAllEntries,
            -1};
  }
  // The cells of the row from column A on.
  static std::vector<std::string> RowOf(ShownWorkbook& book, long row, int columns) {
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column)
      cells.push_back(CellOf(book.sheet, (std::string(1, static_cast<char>('A' + column)) + std::to_string(row)).c_str()));
    return cells;
  }
  std::unique_ptr<ShownWorkbook> Shown() const {
    EXPECT_EQ(g_shownReports.size(), 1u);
    return g_shownReports.size() == 1 ? std::make_unique<ShownWorkbook>(g_shownReports[0]) : nullptr;
  }

 private:
  DocumentViewer previous_ = nullptr;
};
