#pragma once
// The set-up of the reports-window tests: a logged-in inspector among three users, the
// shipped document types, the shown workbooks recorded instead of opened, and the
// cells of a report caught by name.

#include <map>
#include <string>
#include <vector>

#include "documents/settlement/doc_types.h"
#include "group_fixture.h"
#include "model/user_spr.h"
#include "platform/office/document_viewer.h"
#include "refbooks/classifiers.h"
#include "reports/group_processing/report_cells.h"
#include "workspace/workspace_host.h"
#include "xlsx_cells.h"

namespace reports_window_fixture {

inline std::vector<std::string> g_shown;
inline void RecordShown(const char* path) { g_shown.push_back(path); }

}  // namespace reports_window_fixture

// The cells a writer put, by name ("B10"): texts as written, numbers as "%g".
class CaughtCells : public CellTarget {
 public:
  void Text(long row, int column, const CString& text) override { cells[Name(row, column)] = text.GetString(); }
  void Number(long row, int column, double value) override {
    char number[32];
    snprintf(number, sizeof number, "%g", value);
    cells[Name(row, column)] = number;
    numbers.push_back(Name(row, column));
  }
  // An amount shows its kopecks, "%.2f".
  void Money(long row, int column, double value) override {
    char number[32];
    snprintf(number, sizeof number, "%.2f", value);
    cells[Name(row, column)] = number;
    amounts.push_back(Name(row, column));
  }
  // "" for a cell never written.
  std::string operator[](const std::string& name) const {
    const auto found = cells.find(name);
    return found == cells.end() ? "" : found->second;
  }
  bool Has(const std::string& name) const { return cells.count(name) != 0; }

  std::map<std::string, std::string> cells;
  std::vector<std::string> numbers;  // the cells written as numbers
  std::vector<std::string> amounts;  // the cells written as amounts of money

 private:
  static std::string Name(long row, int column) {
    return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
  }
};

class ReportsWindowTest : public GroupTest {
 protected:
  class Host : public IdleWorkspaceHost {
   public:
    Host() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
    ~Host() override { g_WorkspaceHost = previous_; }
    _USER_REC* CurrentUser() const override { return user; }
    _USER_REC* user = nullptr;

   private:
    WorkspaceHost* previous_;
  };

  ReportsWindowTest() : previousViewer_(SetDocumentViewer(reports_window_fixture::RecordShown)) {
    SetShownDocumentFolder(Program().path().c_str());
    reports_window_fixture::g_shown.clear();
    g_Users.users.clear();
    for (const auto& [id, name] : {std::pair{7, "Иванов"}, {8, "Петров"}, {9, "Сидоров"}}) {
      _USER_REC user;
      user.id = id;
      user.name = name;
      g_Users.users.push_back(user);
    }
    host.user = &g_Users.users[1];
    doc_type_v.clear();
    doc_etap_v.clear();
  }
  ~ReportsWindowTest() override {
    SetShownDocumentFolder("");
    SetDocumentViewer(previousViewer_);
    g_Users.users.clear();
    doc_type_v.clear();
    doc_etap_v.clear();
  }

  Host host;

 private:
  DocumentViewer previousViewer_;
};
