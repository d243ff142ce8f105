// The contract reports window over a contract folder of its own: the filter boxes it
// fills from the base, the action log of its buttons, the rights of the buttons that
// write contract files, F12, Escape closing it and the statement load.

#include "contract_reports/windows/dlg_contract_reports.h"

#include <filesystem>

#include "contract_reports/contract_base.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "platform/win/combo_box.h"
#include "platform/win/test_driver.h"
#include "office_cells.h"
#include "refbooks/podr_info.h"
#include "statement_files_test_base.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

// The driver comes before the fixture's message recorder, which then answers the boxes.
struct DriverFirst {
  // The fixture inherits this struct instead of holding a driver member: bases are built before
  // members and in the order of the base list, so the driver is ready before StatementFilesTest
  // and is destroyed after it.
  WinTestDriver driver;
};

// Presses "Отмена" of the wait window at the first pump.
class CancellingRecorder : public MessageRecorder {
 public:
  // Keeps a reference, so the driver has to outlive the recorder; as a local of the test body it
  // is gone before the fixture's driver.
  explicit CancellingRecorder(WinTestDriver& driver) : driver_(driver) {}
  void PumpMessages() override {
    // Modeless gives null while no wait window is up, so pumps outside a reading stage press
    // nothing.
    if (CDialog* wait = driver_.Modeless(IDD_WAIT)) D::Click(wait, IDC_WAIT_CANCEL);
  }

 private:
  WinTestDriver& driver_;
};

// Every contract gets number 1 here, so the tests tell contracts apart by type, date and person.
// The client's INN is left to the caller.
_DOG_REC Contract(CTime date, int32_t type, int32_t person, const char* name) {
  _DOG_REC dog;
  dog.nom = 1;
  dog.type = type;
  dog.data = date;
  dog.iotv = person;
  dog.otv = name;
  return dog;
}

// Holds the user, the folder and the viewer that a window needs. Run opens a new window each time
// on the same user and folder, so a test saves its client files and changes the role before it
// calls Run.
class ContractReportsWindowTest : public DriverFirst, public StatementFilesTest {
 protected:
  // The viewer is swapped in the initializer list because SetDocumentViewer returns the one it
  // replaces, which the destructor puts back. User 5 is also the person of the sample contracts,
  // which decides what the person box selects.
  ContractReportsWindowTest() : previousViewer_(SetDocumentViewer(IgnoreShownBook)) {
    user.id = 5;
    user.rol = ROLE_ADMIN;
    user.name = "Иванов И.И.";
    SetShownDocumentFolder(program.path().c_str());
  }
  ~ContractReportsWindowTest() override {
    SetShownDocumentFolder("");
    SetDocumentViewer(previousViewer_);
  }
  // Runs the window with the actions; the window's result.
  INT_PTR Run(const std::function<void(CDlg_ContractReports&)>& actions) {
    CDlg_ContractReports window(nullptr, &user);
    // The handler must be set before DoModal, which returns only after the window has ended; the
    // actions run inside that call.
    driver.OnModal(IDD_CONTRACT_REPORTS, [&](CDialog& shown) {
      actions(static_cast<CDlg_ContractReports&>(shown));
      // Actions may have ended the window themselves, as the Escape test does. Otherwise it is
      // cancelled here so that DoModal can return.
      if (!shown.IsEnded()) D::Click(&shown, IDCANCEL);
    });
    return window.DoModal();
  }
  static std::vector<std::string> Entries(CDialog& shown, int id) {
    auto* box = static_cast<CComboBox*>(shown.GetDlgItem(id));
    std::vector<std::string> entries;
    for (int i = 0; i < box->GetCount(); ++i) {
      CString text;
      box->GetLBText(i, text);
      entries.push_back(text.str());
    }
    return entries;
  }
  // GetCurSel gives -1 when nothing is selected, which differs from index 0, the first entry.
  static int Selection(CDialog& shown, int id) { return static_cast<CComboBox*>(shown.GetDlgItem(id))->GetCurSel(); }
  // The "Кнопка: ..." texts of the user's action log of this month.
  std::vector<std::string> LoggedButtons() const {
    CString name;
    const CTime now = CTime::GetCurrentTime();
    // One file per user and month: user 5 in March 2024 gives rvk_5_202403.dat.
    name.Format("base/Data/log/rvk_%d_%d%02d.dat", user.id, now.GetYear(), now.GetMonth());
    std::vector<std::string> texts;
    const std::string log = ReadBytes(program.file(name.str()));
    for (size_t start = 0; start < log.size();) {
      const size_t end = log.find('\n', start);
      const std::string line = log.substr(start, end - start);
      // The button text is what follows the last ";36;" of the line; the 4 added is the length of
      // that marker.
      texts.push_back(line.substr(line.rfind(";36;") + 4));
      start = end + 1;
    }
    return texts;
  }
  // The rectangle is in screen coordinates, but bottom minus top does not depend on where the
  // window stands.
  static int Height(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Height();
  }

  _USER_REC user;

 private:
  // The default viewer drops the path, so a report made in passing opens nothing; tests that look
  // at workbooks put RecordShownBook in its place.
  static void IgnoreShownBook(const char*) {}
  DocumentViewer previousViewer_;

 protected:
  // A client with a contract of today: a cash payment closed by an act, a cashless
  // invoice neither paid nor acted on; and a client of the base without a contract.
  void SaveReportsBase() const {
    const CTime now = CTime::GetCurrentTime();
    const CTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    _DOG_REC dog = Contract(today, 1, 5, "Иванов И.И.");
    dog.inn = kA;
    dog.pc = _PODRINFO.cod;
    dog.org_name = "ООО Ромашка";
    _PLATA_REC cash;
    cash.bn = 0;
    cash.nom = 1;
    cash.data = today;
    cash.sum = 10.0;
    cash.iotv = 5;
    cash.otv = "Иванов И.И.";
    cash.act = 1;
    cash.act_data = today;
    // The copy keeps the day and the person of the cash line. Both act fields must then be
    // cleared, or the invoice would still carry the act of the cash payment.
    _PLATA_REC invoice = cash;
    invoice.bn = 1;
    invoice.nom = 2;
    invoice.sum = 20.0;
    invoice.act = 0;
    invoice.act_data = CTime();
    dog.plata_v = {cash, invoice};
    _DOG_LIST list;
    list.dog_v = {dog};
    SaveClient(list, kA);
    // No contract file is saved for this client. The content holds no INN, so the row expected in
    // the "ИНН без договора" report can come only from the file's name.
    WriteBytes(program.file(std::string("base/Data/") + kB + "_0001.xml"), "<x/>");
  }
  // The workbooks the window hands to the user, by path.
  static inline std::vector<std::string> shown_;
  // The viewer is a plain function without an object, hence the static list. It outlives a single
  // test, so each user of it clears it first.
  static void RecordShownBook(const char* path) { shown_.push_back(path); }
};

TEST_F(ContractReportsWindowTest, EmptyFolderGivesTheSingleAllEntries) {
  Run([&](CDlg_ContractReports& w) {
    EXPECT_EQ(Entries(w, IDC_CR_TYPE), std::vector<std::string>{"3000. Все типы договоров"});
    EXPECT_EQ(Selection(w, IDC_CR_TYPE), 0);
    EXPECT_EQ(Entries(w, IDC_CR_PERSON), std::vector<std::string>{"Все пользователи"});
    // The box has its "all" entry, yet nothing is selected, because user 5 is not among the
    // persons of an empty base. ReadReportFilter then gives -1 as the person, while the selected
    // type entry gives kAllEntries.
    EXPECT_EQ(Selection(w, IDC_CR_PERSON), -1);
    EXPECT_EQ(D::Text(&w, IDC_CR_MAX_DAYS), "30");
    // The report part ends below "Выгрузка в Excel", the statement part out of view.
    CRect window, last, load;
    w.GetWindowRect(&window);
    w.GetDlgItem(IDC_CR_EXPORT_1C)->GetWindowRect(&last);
    w.GetDlgItem(IDC_CR_STMT_TXT)->GetWindowRect(&load);
    EXPECT_LT(last.bottom, window.bottom);
    EXPECT_GE(load.top, window.bottom);
    w.ReadReportFilter();
    EXPECT_EQ(w._isp_id, -1);
    EXPECT_EQ(w._type_id, kAllEntries);
  });
}

TEST_F(ContractReportsWindowTest, BoxesListEachTypeAndPersonOnce) {
  // Two unknown types before the known ones: every type is listed, however many the
  // reference holds.
  _DOG_LIST first;
  // Person 5 is "Иванов И.И." in January and "Иванов" later. The box is to show one entry per
  // number, with the name from the earliest contract.
  first.dog_v = {Contract(Midnight(2024, 1, 10), 77, 5, "Иванов И.И."),
                 Contract(Midnight(2024, 1, 11), 78, 7, "Петров П.П."), Contract(Midnight(2024, 2, 1), 1, 5, "Иванов")};
  _PLATA_REC line;
  // Person 9 stands on a payment line and on no contract, so the entry "Сидоров С.С." proves that
  // the lines are searched too.
  line.iotv = 9;
  line.otv = "Сидоров С.С.";
  first.dog_v[2].plata_v.push_back(line);
  SaveClient(first, kA);
  _DOG_LIST second;
  // This file's contracts are dated before and after those of the first file. The expected types
  // 2, 77, 78, 1, 3 therefore follow the contract dates over both files, not the files one by one.
  second.dog_v = {Contract(Midnight(2023, 12, 1), 2, 7, "Петров"), Contract(Midnight(2024, 3, 1), 3, 5, "Иванов")};
  SaveClient(second, kB);
  Run([&](CDlg_ContractReports& w) {
    EXPECT_EQ(Entries(w, IDC_CR_TYPE),
              (std::vector<std::string>{"2. Проект НООЛР", "77. Тип договора не определен",
                                        "78. Тип договора не определен", "1. Расчет платы за НВОС", "3. Консультация",
                                        "3000. Все типы договоров"}));
    EXPECT_EQ(Entries(w, IDC_CR_PERSON),
              (std::vector<std::string>{"Петров", "Иванов И.И.", "Сидоров С.С.", "Все пользователи"}));
    // Index 1 is "Иванов И.И.", person 5, the same number as the user's id; the filter read below
    // gives 5 as well.
    EXPECT_EQ(Selection(w, IDC_CR_PERSON), 1);
    D::Choose(&w, IDC_CR_TYPE, 1);
    // An emptied subdivision field reads as 0, not as the value it held before.
    D::Retype(&w, IDC_CR_SUBDIVISION, "");
    w.ReadReportFilter();
    EXPECT_EQ(w._isp_id, 5);
    EXPECT_EQ(w._type_id, 77);
    EXPECT_EQ(w._podr_id, 0);
    EXPECT_EQ(w._dog_base_v.dog_v.size(), 5u);
  });
}

TEST_F(ContractReportsWindowTest, EachButtonLogsItsName) {
  CreateFolderTree(program.file("base/Data/log/").c_str());
  // The folder has no contracts, so many of these reports end in this box. The answer is bound to
  // the text and serves however often it comes up.
  messages.AnswerTo("Данные отсутствуют.", IDOK);
  Run([&](CDlg_ContractReports& w) {
    // The order of the presses is the order of the log lines, so a button added here needs its
    // text at the same place in the list below.
    for (int id : {IDC_CR_CONTRACTS, IDC_CR_NO_CONTRACT, IDC_CR_UNPAID, IDC_CR_NO_ACTS, IDC_CR_ANNUAL, IDC_CR_CLOSED,
                   IDC_CR_PAYMENTS, IDC_CR_NOT_DISTRIBUTED, IDC_CR_DISTRIBUTED, IDC_CR_STATEMENT, IDC_CR_BY_CONTRACTS,
                   IDC_CR_DAY_TOTAL, IDC_CR_TO_CONTRACTS, IDC_CR_DISTRIBUTE})
      D::Click(&w, id);
    // The export asks before it starts. Declining still leaves its line in the log, as does the
    // cancelled file dialog further down.
    messages.answers = {IDNO};
    D::Click(&w, IDC_CR_EXPORT_1C);
    w.ToggleStatementPart();
    D::Click(&w, IDC_CR_BY_DATE);
    driver.AnswerNextFileDialog(std::nullopt);
    D::Click(&w, IDC_CR_STMT_TXT);
  });
  EXPECT_EQ(LoggedButtons(),
            (std::vector<std::string>{"Кнопка: Отчет ДОГОВОРЫ", "Кнопка: ИНН без договора", "Кнопка: Безнал без оплаты",
                                      "Кнопка: Без актов", "Кнопка: Годовой отчет", "Кнопка: Отчет ЗАКРЫТО",
                                      "Кнопка: Отчет ОПЛАТЫ", "Кнопка: НЕ разнесены", "Кнопка: Разнесенны",
                                      "Кнопка: Выписка", "Кнопка: По договорам", "Кнопка: Итог дня",
                                      "Кнопка: Загрузить сведения выписки в договоры", "Кнопка: Разнести",
                                      "Кнопка: Выгрузка в 1С", "Кнопка: По дату", "Кнопка: Выписка TXT ..."}));
}

TEST_F(ContractReportsWindowTest, ReportPreconditions) {
  Run([&](CDlg_ContractReports& w) {
    w.m_Year.SetCurSel(-1);
    D::Click(&w, IDC_CR_ANNUAL);
    // One click each takes both kinds of payment out of the export, so that after the "yes" there
    // is nothing left to choose from and the last message comes up.
    D::Click(&w, IDC_CR_CASH);
    D::Click(&w, IDC_CR_CASHLESS);
    messages.answers = {IDYES};
    D::Click(&w, IDC_CR_EXPORT_1C);
  });
  ASSERT_EQ(messages.texts.size(), 3u);
  EXPECT_EQ(messages.texts[0], "Какой год?");
  // rfind with position 0 tests for a prefix; the text after it holds the days of the period,
  // which change with the date of the run.
  EXPECT_EQ(messages.texts[1].rfind("Выгрузка документов за период:\n\nс ", 0), 0u);
  EXPECT_EQ(messages.texts[2], "Что выгружать?!");
}

TEST_F(ContractReportsWindowTest, WritingButtonsRefusedToOtherRoles) {
  // The role is set before Run, as the window is given a pointer to this user.
  user.rol = ROLE_PNVOS;
  SaveClient(_DOG_LIST(), kA);
  const std::string before = ReadBytes(ContractFile(kA));
  Run([&](CDlg_ContractReports& w) {
    // A payment for an existing client is put in the list, so the refusal can't be mistaken for a
    // run that had nothing to write.
    w._vip_v.push_back(StatementPayment(kA, Midnight(2024, 3, 4), 1, 10.0));
    D::Click(&w, IDC_CR_TO_CONTRACTS);
    D::Click(&w, IDC_CR_DISTRIBUTE);
  });
  EXPECT_EQ(messages.texts, std::vector<std::string>(2, "Отсутствуют необходимые права."));
  EXPECT_EQ(ReadBytes(ContractFile(kA)), before);
}

TEST_F(ContractReportsWindowTest, F12ShowsTheStatementPartAndEscapeCloses) {
  Run([&](CDlg_ContractReports& w) {
    EXPECT_FALSE(w.GetDlgItem(IDC_CR_BY_DATE)->IsWindowVisible());
    D::PressKey(&w, VK_F12);
    EXPECT_EQ(Height(w), kContractReportsStatementHeight);
    EXPECT_TRUE(w.GetDlgItem(IDC_CR_BY_DATE)->IsWindowVisible());
    EXPECT_TRUE(w.GetDlgItem(IDC_CR_STMT_LAST_DAY)->IsWindowVisible());
    D::PressKey(&w, VK_F12);
    // The second F12 hides the controls of the statement part but leaves the window at its larger
    // height.
    EXPECT_EQ(Height(w), kContractReportsStatementHeight);
    EXPECT_FALSE(w.GetDlgItem(IDC_CR_BY_DATE)->IsWindowVisible());
    EXPECT_FALSE(w.GetDlgItem(IDC_CR_STMT_LAST_DAY)->IsWindowVisible());
    D::PressKey(&w, VK_ESCAPE);
    EXPECT_TRUE(w.IsEnded());
  });
}

TEST_F(ContractReportsWindowTest, CancelWhileReadingCloses) {
  // One file, though without contracts, gives the reading something to go through, so that the
  // wait window comes up and can be cancelled.
  SaveClient(_DOG_LIST(), kA);
  CancellingRecorder cancel(driver);
  // DoModal is called directly, without the handler that Run sets. Had the window been shown, the
  // driver would have listed it among the unhandled modals.
  CDlg_ContractReports window(nullptr, &user);
  EXPECT_EQ(window.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.unhandledModals.empty());  // ended before it was shown
  EXPECT_TRUE(window._dog_base_v.dog_v.empty() && window._dog_base_v.fp_v.empty());
}

TEST_F(ContractReportsWindowTest, StatementLoadShowsPathAndCount) {
  const std::string good = program.file("good.txt"), bad = program.file("bad.txt");
  WriteBytes(good, "СекцияДокумент=Платежное поручение\nНомер=1\nСумма=5\nПлательщикИНН=7707083893\n"
                   "Плательщик=А\nНазначениеПлатежа=Б\nДатаПоступило=04.03.2024\nКонецДокумента\n");
  WriteBytes(bad, ReadBytes(good) + "СекцияДокумент=Платежное поручение\nНомер=2\n");
  Run([&](CDlg_ContractReports& w) {
    driver.AnswerNextFileDialog(CString(good.c_str()));
    D::Click(&w, IDC_CR_STMT_TXT);
    EXPECT_EQ(D::Text(&w, IDC_CR_STMT_PATH), good.c_str());
    EXPECT_EQ(D::Text(&w, IDC_CR_STMT_COUNT), "1");
    driver.AnswerNextFileDialog(std::nullopt);
    D::Click(&w, IDC_CR_STMT_TXT);
    // A cancelled file dialog keeps the payments and the count of the load before it.
    EXPECT_EQ(D::Text(&w, IDC_CR_STMT_COUNT), "1");
    EXPECT_EQ(w._vip_v.size(), 1u);
    driver.AnswerNextFileDialog(CString(bad.c_str()));
    D::Click(&w, IDC_CR_STMT_TXT);
    // The documents before the failing one are kept, and counted.
    EXPECT_EQ(D::Text(&w, IDC_CR_STMT_COUNT), "1");
    // bad.txt repeats the payment of good.txt, yet the list holds 1 and not 2: loading again does
    // not pile the same payment up.
    EXPECT_EQ(w._vip_v.size(), 1u);
  });
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"!_v_SUM\n\nДокумент № 2, строка 9",
                                                      "Считывание прервано!\n\nДокумент № 2, строка 9"}));
  ASSERT_FALSE(driver.fileDialogs.empty());
}

// Each report of the window, the annual one too, pressed after the base was read at
// opening, writes rows below its header: a cell each shows what it lists.
TEST_F(ContractReportsWindowTest, ReportsWriteTheRowsOfTheBase) {
  SaveReportsBase();
  SetDocumentViewer(RecordShownBook);
  // Each workbook is named after its report and the day; INNs show without the key's zeros.
  struct Case {
    int button;
    const char* cell;
    std::string text;
    const char* report;
  };
  const std::string today = CTime::GetCurrentTime().Format("%d.%m.%Y").str();
  // "1/2-Д" is contract 1 with invoice 2, the cashless line. The sum 10 is the cash payment closed
  // by the act, as opposed to the 20 of the open invoice. The row number differs because some
  // reports have a taller header.
  const std::vector<Case> cases = {
      {IDC_CR_CONTRACTS, "D2", kA + 2, "Договоры"},
      {IDC_CR_NO_CONTRACT, "A2", kB + 2, "ИНН без договора"},
      {IDC_CR_UNPAID, "C2", "1/2-Д", "Безнал без оплаты"},
      {IDC_CR_NO_ACTS, "C2", "1/2-Д", "Без актов"},
      {IDC_CR_CLOSED, "A4", "10", "Закрытые суммы"},
      {IDC_CR_PAYMENTS, "A6", "10", "Оплаты по договорам"},
      {IDC_CR_EXPORT_1C, "G2", "10", "Выгрузка в 1С"},
      {IDC_CR_BY_DATE, "A2", today, "Итоги выписки по дням"},
      {IDC_CR_ANNUAL, "A12", "Иванов И.И.", "Годовой отчет по договорам"},
  };
  for (const Case& c : cases) {
    shown_.clear();
    // Answers the question of the export. It is set anew for each case, so an answer left over
    // from one report can't add up with the next.
    messages.answers = {IDYES};
    Run([&](CDlg_ContractReports& w) {
      // Needed for the by-date button, which is hidden until the statement part is shown; the
      // other reports are pressed with it open too.
      w.ToggleStatementPart();
      D::Click(&w, c.button);
    });
    ASSERT_EQ(shown_.size(), 1u) << c.button;
    // The file system's name is taken as UTF-8 and turned into cp1251, the encoding the expected
    // text is compared in.
    EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(shown_[0]).filename().string()),
              std::string(c.report) + " от " + today + ".xlsx");
    ShownWorkbook book(shown_[0]);
    EXPECT_EQ(CellOf(book.sheet, c.cell), c.text) << c.button;
  }
}

// The statement's lists show what the transfer and the distribution just wrote, without
// the window being opened again.
TEST_F(ContractReportsWindowTest, ListsAfterTransferAndDistributionShowTheirPayments) {
  SaveReportsBase();
  SetDocumentViewer(RecordShownBook);
  shown_.clear();
  const CTime now = CTime::GetCurrentTime();
  const CTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
  Run([&](CDlg_ContractReports& w) {
    // Sum 20 and the number 1/2-Д in the purpose both point at the unpaid invoice of
    // SaveReportsBase, so the distribution has exactly one match to make.
    w._vip_v.push_back(StatementPayment(kA, today, 31, 20.0, "Оплата по сч. № 1/2-Д"));
    D::Click(&w, IDC_CR_TO_CONTRACTS);
    // Pressed between the two writing steps, while the payment is in the contract file but not yet
    // tied to an invoice. After the distribution the other list has to show the same payment 31.
    D::Click(&w, IDC_CR_NOT_DISTRIBUTED);
    D::Click(&w, IDC_CR_DISTRIBUTE);
    D::Click(&w, IDC_CR_DISTRIBUTED);
  });
  // Exactly two messages: had either list been empty, its "no data" box would stand here as well.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Добавлено 1 платежей", "Обработано 1 платежей"}));
  ASSERT_EQ(shown_.size(), 2u);
  for (const std::string& path : shown_) {
    ShownWorkbook book(path);
    EXPECT_EQ(CellOf(book.sheet, "B2"), "31") << path;
  }
}

}  // namespace
