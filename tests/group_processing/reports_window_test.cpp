// The reports window driven as an inspector would: its lists and dates at opening, the
// count of entered reports into a workbook (or the office suite's twin), a stopped
// count, the documents report and its twin.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "office/calc_session.h"
#include "office_cells.h"
#include "platform/office/office_process.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "refbooks/podr_info.h"
#include "reports/group_processing/windows/dlg_reports.h"
#include "reports_window_fixture.h"
#include "ui/wait_dlg.h"

namespace reports_window_test {

using D = WinTestDriver;
using reports_window_fixture::g_shown;

// "Отмена" of the wait window at the first pump of a count.
class CancelAtFirstPump : public MessageRecorder {
 public:
  explicit CancelAtFirstPump(WinTestDriver& driver) : driver_(driver) {}
  // The flag is dropped before the click, so a pump that runs while the click is handled cannot
  // press the button twice, and the count after the stopped one runs to its end.
  void PumpMessages() override {
    if (armed && driver_.Modeless(IDD_WAIT)) {
      armed = false;
      D::Click(driver_.Modeless(IDD_WAIT), IDC_WAIT_CANCEL);
    }
  }
  // Off by default, so in the other tests this object only records the message boxes. A test sets
  // it right before the click whose count it wants stopped.
  bool armed = false;

 private:
  WinTestDriver& driver_;
};

class ReportsWindow : public ReportsWindowTest {
 protected:
  ReportsWindow() : boxes(driver) {}
  // The office choice is a process-wide global. Resetting it here covers a test that a failed
  // ASSERT leaves early, so the next one starts with the workbook path again.
  ~ReportsWindow() override { _PODRINFO.open_office = 0; }

  // Opens the window; act runs while it is shown, and the driver closes it after.
  void Run(const std::function<void(CDlg_Reports&)>& act) {
    // The window lives for one Run only, so what it has loaded, such as doclists_v, does not carry
    // over to the next Run. The handler has to be registered before DoModal, which does not return
    // until the window is closed.
    CDlg_Reports window;
    driver.OnModal(IDD_REPORTS, [&](CDialog& shown) {
      // A failed ASSERT inside act returns from act alone. The window is still closed below, and
      // the test goes on after Run, so checks there must not rely on act having finished.
      act(static_cast<CDlg_Reports&>(shown));
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // Both days fall in March 2024, so they must lie within 1 to 31. Their order is not checked,
  // which lets a test ask for a reversed range such as 31 to 1.
  static void Days(CDlg_Reports& w, int fromDay, int toDay) {
    D::PickDate(&w, IDC_REP_DATE_FROM, 2024, 3, fromDay);
    D::PickDate(&w, IDC_REP_DATE_TO, 2024, 3, toDay);
  }
  // A document list "<key>/<key>_doc.xml" of the external-data folder.
  static void AddDocList(const std::string& key, const std::string& docs, const std::string& name = "_doc.xml") {
    // The folder setting is joined to the key without a separator, so it must already end in one.
    // Passing another name gives a file that the search for lists may or may not accept.
    CString folder = _ex_data_patch;
    folder.Replace("\\", "/");
    WriteBytes(folder.str() + key + "/" + key + name,
               "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<DOC_LIST INN=\"" + key + "\">\n" + docs +
                   "</DOC_LIST>\n");
  }

  // Must stay declared before boxes, which keeps a reference to it: members are built in this
  // order and destroyed in the reverse one.
  WinTestDriver driver;
  CancelAtFirstPump boxes;
};

TEST_F(ReportsWindow, OpensWithTheUsersAndTheDocumentTypes) {
  g_Users.users[0].id = kAllUsersId;  // a real user numbered as everybody
  const CTime now = CTime::GetCurrentTime();
  Run([&](CDlg_Reports& w) {
    for (CDateTimeCtrl* picker : {&w.m_DateFrom, &w.m_DateTo}) {
      CTime shown;
      picker->GetTime(shown);
      EXPECT_EQ(shown.Format("%d.%m.%Y"), now.Format("%d.%m.%Y"));
    }
    // Three users of the fixture, then the entry for everybody at position 3. The other tests
    // choose by these positions: 0 is Иванов, 1 is Петров with id 8, 3 is everybody.
    ASSERT_EQ(w.m_Inspector.GetCount(), 4);
    EXPECT_EQ(w.m_Inspector.GetCurSel(), 1);  // the inspector logged in
    CString last;
    w.m_Inspector.GetLBText(3, last);
    EXPECT_EQ(last, "Все пользователи");
    // The shipped types in file order, then every type, chosen.
    ASSERT_EQ(w.m_DocType.GetCount(), 6);
    CString first;
    w.m_DocType.GetLBText(0, first);
    EXPECT_EQ(first, "Требование старое");
    EXPECT_EQ(D::Text(&w, IDC_REP_DOC_TYPE), "Все типы документов");
    // The fields follow the controls only when ReadSettings is called, so each new choice needs
    // another call before the fields are compared.
    w.ReadSettings();
    EXPECT_EQ(w.inspector, 8);
    EXPECT_FALSE(w.all_users);
    EXPECT_EQ(w.doc_type, -1);
    // The start is cut to midnight, so the whole first day belongs to the range whatever the time
    // at which the window was opened.
    EXPECT_EQ(w.date_from.Format("%H:%M"), "00:00");
    // The user numbered 3000 and everybody are told apart.
    D::Choose(&w, IDC_REP_INSPECTOR, 0);
    w.ReadSettings();
    EXPECT_EQ(w.inspector, kAllUsersId);
    // The id cannot show the difference, as this user's id equals the one reserved for everybody.
    // Code that needs to know must look at all_users.
    EXPECT_FALSE(w.all_users);
    D::Choose(&w, IDC_REP_INSPECTOR, 3);
    // Position 3 gives type 21: doc_type is the number of the chosen type, not its place in the
    // list. Likewise positions 0, 2 and 4 stand for types 2, 20 and 50 in the tests below.
    D::Choose(&w, IDC_REP_DOC_TYPE, 3);
    D::Click(&w, IDC_REP_ERR_LIST);
    w.ReadSettings();
    EXPECT_TRUE(w.all_users);
    EXPECT_EQ(w.doc_type, 21);
    EXPECT_TRUE(w.err_list);
    EXPECT_FALSE(w.accrual_only);
  });
  // Without doctype.xml only every type is listed.
  DeleteFileAt(_sprav_patch + "doctype.xml");
  // This list is global and outlives the window, so it is emptied along with the file; otherwise
  // types from the first window could still be listed.
  doc_type_v.clear();
  Run([&](CDlg_Reports& w) {
    ASSERT_EQ(w.m_DocType.GetCount(), 1);
    EXPECT_EQ(D::Text(&w, IDC_REP_DOC_TYPE), "Все типы документов");
  });
  // Nobody logged in: both lists stay empty.
  host.user = nullptr;
  Run([&](CDlg_Reports& w) {
    EXPECT_EQ(w.m_Inspector.GetCount(), 0);
    EXPECT_EQ(w.m_DocType.GetCount(), 0);
  });
}

// Escape closes the window wherever the focus is, as its Cancel does.
TEST_F(ReportsWindow, EscapeClosesTheWindow) {
  for (int id : {IDC_REP_DATE_FROM, IDC_REP_INSPECTOR, IDC_REP_DOC_TYPE, IDC_REP_ERR_LIST}) {
    bool ended = false;
    Run([&](CDlg_Reports& w) {
      w.GetDlgItem(id)->SetFocus();
      D::PressKey(&w, VK_ESCAPE);
      // Read inside act, because Run ends a window that is still open, and after that the answer
      // would no longer show what the key did.
      ended = w.IsEnded();
    });
    EXPECT_TRUE(ended) << id;
  }
}

TEST_F(ReportsWindow, TheCountGoesIntoAWorkbook) {
  g_Users.users[0].id = kAllUsersId;
  // The first period is computed at 100.00 with 75 in SI, hence 100 in G10 and 100 - 75 = 25 in
  // H10. The second one, of user 8, lies within the dates too and must be kept out by the choice
  // of inspector alone; the empty A11 shows that.
  AddSite("005260000001", 1,
          // 40 t of diesel compute 100.00.
          "<OTP Y=\"2024\" K=\"1\" N=\"1\"><PARAM UID=\"3000\" LD=\"05.03.2024\" SI=\"75\"/>"
          "<PR><E C=\"2\" M=\"40\"/></PR></OTP>"
          "<OTP Y=\"2024\" K=\"2\"><PARAM UID=\"8\" LD=\"06.03.2024\"/></OTP>",
          "YN=\"ООО Заря\"");
  Run([&](CDlg_Reports& w) {
    Days(w, 1, 31);
    D::Choose(&w, IDC_REP_INSPECTOR, 0);  // the real user 3000 alone
    D::Click(&w, IDC_REP_COUNT);
    // The entries are dropped once the workbook is written, so the next count starts from an empty
    // list.
    EXPECT_TRUE(w.entries_v.empty());
    ASSERT_EQ(g_shown.size(), 1u);
    ShownWorkbook book(g_shown[0]);
    const std::pair<const char*, const char*> cells[] = {
        {"B1", "01.03.2024 -- 31.03.2024"}, {"B2", "Иванов"}, {"A10", "5260000001"}, {"D10", "1"},
        {"E10", "1"}, {"G10", "100"}, {"H10", "25"}, {"I10", "05.03.2024"}, {"J10", "Иванов"},
        {"K10", "ООО Заря"}, {"A11", ""}, {"B4", "1"}, {"B5", "1"}};
    for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(book.sheet, cell), text) << cell;
    EXPECT_EQ(FormatOf(book.sheet, "A10"), "@");
    // The sum and the balance are amounts a recipient can add; the other cells texts.
    EXPECT_TRUE(MoneyCells(XlsxSheet(g_shown[0]), "GH", 10, 10));
    EXPECT_EQ(ShownFileName(g_shown[0]), "Количество отчетов с 01.03.2024 по 31.03.2024 от " +
                                            std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
    // A start after the end finds no dated report.
    Days(w, 31, 1);
    D::Choose(&w, IDC_REP_INSPECTOR, 3);
    D::Click(&w, IDC_REP_COUNT);
    // A single message for both counts: the first one, which had data, showed none.
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют."});
  });
  EXPECT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_bKeepRunning, 0);
}

TEST_F(ReportsWindow, AStoppedCountWritesNothingAndTheNextCountsAfresh) {
  AddSite("005260000001", 1, "<OTP Y=\"2024\" K=\"1\"><PARAM UID=\"8\"/></OTP>");
  Run([&](CDlg_Reports& w) {
    boxes.armed = true;
    D::Click(&w, IDC_REP_COUNT);
    EXPECT_TRUE(g_shown.empty());
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(w.entries_v.empty());
    // Added between the two counts, so the second must read the base again. Neither period has an
    // LD date and the window keeps its opening dates: a report without a date is counted whatever
    // the range.
    AddSite("005260000002", 1, "<OTP Y=\"2024\" K=\"2\"><PARAM UID=\"8\"/></OTP>");
    D::Click(&w, IDC_REP_COUNT);
  });
  ASSERT_EQ(g_shown.size(), 1u);
  ShownWorkbook book(g_shown[0]);
  // One report from each site. Had the stopped count left its entry behind, the first site would
  // be counted twice and this would be 3.
  EXPECT_EQ(CellOf(book.sheet, "B4"), "2");
  EXPECT_EQ(CellOf(book.sheet, "A12"), "");
}

TEST_F(ReportsWindow, TheOfficeSuiteTwinOnTheFirstSheet) {
  // Without a shown window there are no chosen dates or inspector to print, which is why B1 and B2
  // are expected empty.
  CDlg_Reports reports;  // unshown, as the imports use it
  ReportPeriodEntry entry;
  entry.inn = "005260000001";
  entry.m_code = "22701000";
  entry.site = 3;
  entry.balance = -12.5;
  entry.period.Y = 2024;
  entry.period.K = 2;
  // With err_list set, the error gets a row of its own under its report: the report is in row 10,
  // the error in C11 and D11.
  entry.period.PARAM.add_ERR(3, "Ошибка КБК", 0, CTime(), false);
  reports.entries_v = {entry};
  reports.err_list = true;
  reports.calc = std::make_unique<CalcSession>();
  ASSERT_TRUE(reports.calc->Connect());
  reports.WriteCountCalc(reports.entries_v);
  ASSERT_EQ(g_shown.size(), 1u);
  ShownWorkbook book(g_shown[0]);
  // The columns are not those of the workbook: the balance stands in F rather than H, and the
  // enterprise in H rather than K.
  const std::pair<const char*, const char*> cells[] = {
      {"A1", "Период:"}, {"B1", ""}, {"B2", ""}, {"F9", "САЛЬДО"}, {"H9", "Предприятие"}, {"I9", ""},
      {"E10", "3"}, {"F10", "-12.5"}, {"C11", "ОШИБКА:"}, {"D11", "Ошибка КБК"}, {"B4", "1"}};
  for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(book.sheet, cell), text) << cell;
  // The balance is an amount with its kopecks; the document is named after what it holds.
  EXPECT_EQ(FormatOf(book.sheet, "F10"), "0.00");
  // Comparing rfind at position 0 with 0 tests for a beginning. Only that part of the name is
  // fixed here.
  EXPECT_EQ(ShownFileName(g_shown[0]).rfind("Количество отчетов ", 0), 0u) << ShownFileName(g_shown[0]);
}

TEST_F(ReportsWindow, WithoutAnyOfficeTheCountSaysSo) {
  CDlg_Reports reports;
  // One blank entry is enough to get past the check for missing data and reach the start of the
  // office program.
  reports.entries_v.resize(1);
  OfficeProcess::SetMissing(true);
  reports.WriteCountWorkbook(reports.entries_v);
  // Restored before any check, since the setting is static and would otherwise stay on for later
  // tests.
  OfficeProcess::SetMissing(false);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка запуска: Excel."});
  // A failed start empties the list as well, so the repeated call below reports missing data
  // instead of the start error.
  EXPECT_TRUE(reports.entries_v.empty());
  EXPECT_TRUE(g_shown.empty());
  reports.WriteCountWorkbook(reports.entries_v);
  EXPECT_EQ(boxes.texts.back(), "Данные отсутствуют.");
}

// Each document tests one condition for March 2024: 12 and 13 are claims of different executors,
// 13 on the last day; 14 is dated a day too late and 15 has no date; 16 and 17 are of other types.
// The tests recognise them by EI.
const char kClaims[] =
    "<DOC T=\"2\" C=\"8\" D=\"05.03.2024\" N=\"ООО Заря\" EI=\"12\" ET=\"2\" Y=\"2023\" K=\"4\">"
    "<OPL M=\"22701000\" SZ=\"10\" SP=\"110\"/><OPL M=\"22701000\" SZ=\"0\" SP=\"50.5\"/></DOC>"
    "<DOC T=\"2\" C=\"7\" D=\"31.03.2024\" N=\"ООО Заря\" EI=\"13\" ET=\"100\" Y=\"2024\" K=\"1\">"
    "<OPL M=\"22701000\" SZ=\"0\" SP=\"40\"/></DOC>"
    "<DOC T=\"2\" C=\"8\" D=\"01.04.2024\" N=\"ООО Заря\" EI=\"14\"/>"
    "<DOC T=\"2\" C=\"8\" N=\"ООО Заря\" EI=\"15\"/>"
    "<DOC T=\"21\" C=\"8\" D=\"10.03.2024\" N=\"ООО Заря\" EI=\"16\" ET=\"3\"/>"
    "<DOC T=\"20\" C=\"8\" D=\"11.03.2024\" N=\"ООО Заря\" EI=\"17\" ET=\"3\"/>";

// A document list that is there and does not read is left out and named, never shown
// as a list without documents.
TEST_F(ReportsWindow, DocumentListsThatDoNotReadAreNamed) {
  AddDocList("005260000001", kClaims);
  AddDocList("005260000002", "<DOC T=\"50\" C=\"7\" D=\"12.03.2024\" EI=\"1\"/>");
  CString cut = _ex_data_patch + "005260000002\\005260000002_doc.xml";
  const std::string native = NativePath(cut);
  // The declaration and its line break take 46 bytes, so 60 bytes end inside the DOC_LIST start
  // tag and the file is not well-formed XML.
  WriteBytes(native, ReadBytes(native).substr(0, 60));
  Run([&](CDlg_Reports& w) {
    w.LoadDocLists();
    EXPECT_EQ(w.doclists_v.size(), 1u);
  });
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back().rfind("Отчет составлен без файлов, которые не удалось прочитать.", 0), 0u);
  EXPECT_NE(boxes.texts.back().find(ShownPath(cut).str()), std::string::npos) << boxes.texts.back();
}

TEST_F(ReportsWindow, TheDocumentsOfTheInspectorTypeAndDays) {
  AddDocList("005260000001", kClaims);
  AddDocList("005260000002", "<DOC T=\"50\" C=\"7\" D=\"12.03.2024\" N=\"ООО Восход\" EI=\"1\"/>", "_DOC.xml");
  AddDocList("005260000003", "<DOC T=\"50\" C=\"7\" D=\"12.03.2024\" EI=\"2\"/>", "_doc.xml.bak");
  AddDocList("005260000004", "<DOC T=\"50\" C=\"7\" D=\"12.03.2024\" EI=\"3\"/>", "_doc.XML");
  auto numbers = [](const std::vector<ListedDocument>& docs) {
    std::vector<std::string> listed;
    for (const ListedDocument& doc : docs) listed.push_back((doc.inn + "/" + doc.doc->EI).str());
    return listed;
  };
  Run([&](CDlg_Reports& w) {
    Days(w, 1, 31);
    w.LoadDocLists();
    // ".xml" exactly, "_doc.xml" in any case.
    ASSERT_EQ(w.doclists_v.size(), 2u);
    DocumentsFilter filter;
    filter.date_from = CTime(2024, 3, 1, 0, 0, 0);
    filter.date_to = CTime(2024, 3, 31, 0, 0, 0);
    filter.inspector = 8;
    // doc_type is not set yet, and types 2, 21 and 20 all pass. Documents 14 and 15 have the same
    // executor and drop out by date alone.
    EXPECT_EQ(numbers(SelectDocuments(w.doclists_v, filter)),
              (std::vector<std::string>{"005260000001/12", "005260000001/16", "005260000001/17"}));
    // The inspector stays at 8, yet document 13 of executor 7 is now selected: all_users overrides
    // the inspector.
    filter.all_users = true;
    filter.doc_type = 2;  // the end day counts, the next day and no date never
    EXPECT_EQ(numbers(SelectDocuments(w.doclists_v, filter)),
              (std::vector<std::string>{"005260000001/12", "005260000001/13"}));
    filter.doc_type = 21;  // a type numbered beyond the count of types filters too
    EXPECT_EQ(numbers(SelectDocuments(w.doclists_v, filter)), std::vector<std::string>{"005260000001/16"});
    filter.doc_type = -1;
    // Documents 12, 13, 16 and 17 of the first list and the one document of the second.
    EXPECT_EQ(SelectDocuments(w.doclists_v, filter).size(), 5u);

    // Quarter claims of everybody into the workbook.
    D::Choose(&w, IDC_REP_INSPECTOR, 3);
    D::Choose(&w, IDC_REP_DOC_TYPE, 0);
    D::Click(&w, IDC_REP_DOCUMENTS);
    ASSERT_EQ(g_shown.size(), 1u);
    // The lists are read once per window.
    DeleteTree(_ex_data_patch);
    D::Choose(&w, IDC_REP_DOC_TYPE, 3);
    D::Click(&w, IDC_REP_DOCUMENTS);
    EXPECT_EQ(g_shown.size(), 2u);
    D::Choose(&w, IDC_REP_INSPECTOR, 1);
    D::Choose(&w, IDC_REP_DOC_TYPE, 4);  // no document of type 50 of Петров
    D::Click(&w, IDC_REP_DOCUMENTS);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют."});
  });
  ASSERT_EQ(g_shown.size(), 2u);
  {
    ShownWorkbook claims(g_shown[0]);
    // J10 adds SP less SZ over the rows of document 12: (110 - 10) + (50.5 - 0) = 150.5. B4 adds
    // the 40 of document 13 to make 190.5, and B5 holds only that 40, from the claim with ET 100.
    const std::pair<const char*, const char*> cells[] = {
        {"B1", "с 01.03.2024 по 31.03.2024"}, {"B2", "Требование старое"}, {"B3", "2"},
        {"A4", "Выставлено:"}, {"B4", "190.5"}, {"A5", "Исполнено:"}, {"B5", "40"},
        {"J9", "Недоимка"}, {"A10", "5260000001"}, {"B10", "ООО Заря"}, {"C10", "Петров"},
        {"D10", "Требование старое"}, {"E10", "05.03.2024"}, {"F10", "12"}, {"G10", "Отправлен клиенту"},
        {"H10", "2023"}, {"I10", "4"}, {"J10", "150.5"}, {"C11", "Иванов"}, {"G11", ""}, {"J11", "40"}};
    for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(claims.sheet, cell), text) << cell;
    EXPECT_EQ(FormatOf(claims.sheet, "P12"), "@");
    const XlsxSheet shown(g_shown[0]);
    EXPECT_TRUE(MoneyCells(shown, "B", 4, 5));
    EXPECT_TRUE(MoneyCells(shown, "J", 10, 11));
    EXPECT_EQ(ShownFileName(g_shown[0]), "Документы с 01.03.2024 по 31.03.2024 от " +
                                             std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
  }
  ShownWorkbook acts(g_shown[1]);
  // For a type other than claims the workbook keeps the heads in H9 and J9 but leaves their cells
  // and the totals empty.
  const std::pair<const char*, const char*> cells[] = {
      {"B2", "Акт сверки. КБК"}, {"B3", "1"}, {"A4", ""}, {"B5", ""}, {"H9", "Год"}, {"J9", "Недоимка"},
      {"F10", "16"}, {"G10", "Подписан"}, {"H10", ""}, {"J10", ""}};
  for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(acts.sheet, cell), text) << cell;
}

// "Все пользователи" is no user: a document whose executor is numbered as that entry,
// with no such user, names nobody.
TEST_F(ReportsWindow, EverybodyIsNoExecutorsName) {
  AddDocList("005260000002", "<DOC T=\"50\" C=\"3000\" D=\"12.03.2024\" N=\"ООО Восход\" EI=\"1\"/>");
  Run([&](CDlg_Reports& w) {
    Days(w, 1, 31);
    D::Choose(&w, IDC_REP_INSPECTOR, 3);
    D::Choose(&w, IDC_REP_DOC_TYPE, 4);
    D::Click(&w, IDC_REP_DOCUMENTS);
  });
  ASSERT_EQ(g_shown.size(), 1u);
  ShownWorkbook book(g_shown[0]);
  // Shows that the row was written, so the empty C10 means a missing name and not a missing
  // document.
  EXPECT_EQ(CellOf(book.sheet, "B10"), "ООО Восход");
  EXPECT_EQ(CellOf(book.sheet, "C10"), "");
}

TEST_F(ReportsWindow, TheDocumentsInTheOfficeSuite) {
  _PODRINFO.open_office = 1;
  AddDocList("005260000001", kClaims);
  Run([&](CDlg_Reports& w) {
    Days(w, 1, 31);
    D::Choose(&w, IDC_REP_INSPECTOR, 3);
    D::Choose(&w, IDC_REP_DOC_TYPE, 0);
    D::Click(&w, IDC_REP_DOCUMENTS);
    // Position 2 is type 20, which only document 17 has.
    D::Choose(&w, IDC_REP_DOC_TYPE, 2);
    D::Click(&w, IDC_REP_DOCUMENTS);
  });
  ASSERT_EQ(g_shown.size(), 2u);
  {
    ShownWorkbook claims(g_shown[0]);
    EXPECT_NE(g_shown[0].find(".ods"), std::string::npos);
    const std::pair<const char*, const char*> cells[] = {
        {"B2", "Требование старое"}, {"B3", "2"}, {"B4", "190.5"}, {"B5", "40"}, {"J9", "Недоимка"},
        {"H10", "2023"}, {"J10", "150.5"}, {"J11", "40"}};
    for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(claims.sheet, cell), text) << cell;
    for (const char* amount : {"B4", "J10"}) EXPECT_EQ(FormatOf(claims.sheet, amount), "0.00") << amount;
    EXPECT_EQ(ShownFileName(g_shown[0]), "Документы с 01.03.2024 по 31.03.2024 от " +
                                             std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".ods");
  }
  // Other types: no claim heads and no totals in the twin.
  ShownWorkbook acts(g_shown[1]);
  // Unlike the workbook, which keeps the claim heads for every type checked here, the office
  // suite's document leaves them out.
  for (const char* cell : {"H9", "I9", "J9", "A4", "B5"}) EXPECT_EQ(CellOf(acts.sheet, cell), "") << cell;
  EXPECT_EQ(CellOf(acts.sheet, "G9"), "Этап");
  // The document itself is still listed, so the empty cells above do not come from an empty sheet.
  EXPECT_EQ(CellOf(acts.sheet, "F10"), "17");
}

}  // namespace reports_window_test
