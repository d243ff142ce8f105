#pragma once
// The group jobs driven through the group-processing window: a shown workbook is
// recorded and read back through the spreadsheet, message boxes are answered by the
// recorder, and a progress that stops after a number of polls stands in for "Отмена".

#include <functional>
#include <string>

#include "common/bulk_progress.h"
#include "common/message_pump.h"
#include "group_fixture.h"
#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/win/test_driver.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "xlsx_cells.h"

inline std::string g_groupShownBook;
inline int g_groupShownBooks = 0;
inline void RecordGroupShownBook(const char* path) {
  g_groupShownBook = path;
  ++g_groupShownBooks;
}

// Lets the job go on for the given number of polls, then stops it as "Отмена" would.
class StopAfter : public BulkProgress {
 public:
  explicit StopAfter(int polls) : polls_(polls) {}
  bool Continue() override {
    if (polls_-- > 0) return true;
    g_bKeepRunning = 0;
    return false;
  }
  void Count(const CString& text) override { counts += text.GetString() + std::string(";"); }

  std::string counts;  // every count shown, each followed by ";"

 private:
  int polls_;
};

class GroupJobs : public GroupTest {
 protected:
  GroupJobs() : previousViewer_(SetDocumentViewer(RecordGroupShownBook)) {
    SetShownDocumentFolder(Program().path().c_str());
    CreateFolderTree(_base_patch + "log\\");
    g_groupShownBook.clear();
    g_groupShownBooks = 0;
  }
  ~GroupJobs() override {
    SetDocumentViewer(previousViewer_);
    SetShownDocumentFolder("");
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
  }

  // Opens the window with the year and the quarter (index 0-4) of the period; act runs
  // while it is shown.
  void Run(int year, int quarter, const std::function<void(CGroupWKdlg&)>& act) {
    CGroupWKdlg window;
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& shown) {
      WinTestDriver::Choose(&shown, IDC_GW_YEAR_FROM, year - 2000);
      WinTestDriver::Choose(&shown, IDC_GW_KV_FROM, quarter);
      act(static_cast<CGroupWKdlg&>(shown));
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // A button's click, also of a button the window hides.
  static void Press(CWnd* window, int id) { window->SendMessage(WM_COMMAND, static_cast<WPARAM>(id)); }

  // A site file of the enterprise with its municipality code M.
  static void AddSiteIn(const char* inn, int site, const char* M, const std::string& body) {
    CString name;
    name.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, site);
    name.Replace("\\", "/");
    WriteBytes(name.str(), std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN>\n<OBJ INN=\"") +
                               inn + "\" S=\"52\" M=\"" + M + "\">\n" + body + "\n</OBJ>\n</VORUN>\n");
  }
  // The text or number of the cell of the sheet ("" when empty), by column letter.
  static std::string Cell(COleDispatchDriver& sheet, char column, long row) {
    CString name;
    name.Format("%c%ld", column, row);
    return CellOf(sheet, name);
  }

  // The action log of the user nobody (no one logged in) this month.
  static std::string ActionLog() {
    const CTime now = CTime::GetCurrentTime();
    CString log;
    log.Format("%slog/rvk_0_%d%02d.dat", _base_patch.GetString(), now.GetYear(), now.GetMonth());
    log.Replace("\\", "/");
    return ReadBytes(log.str());
  }

  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  DocumentViewer previousViewer_;
};
