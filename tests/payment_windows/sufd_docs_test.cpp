// The treasury documents window: opening, the folder pickers, "Импорт" and its flows over
// fixture folders, the request and notice buttons.

#include "treasury_window_support.h"

#include "documents/archive/dlg_doc_archive.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

// Drives the treasury documents window through its controls and compares what comes out: message
// texts, logged actions, backup copies, imports and requests handed to the host. An import test
// sets a folder, queues the answer to the flow's question and presses "Импорт"; everything then
// runs inside that click, so results can be checked as soon as it returns. Texts, reports, imports
// and the log accumulate across windows opened in one test, which is why the looped tests clear
// them or remember the earlier count.
const std::string kNotLoaded =
    "Загрузка данных еще не завершена!\n\n - пока загружено: 0 предприятий\n\nПовторите запрос позже ...";

// The backup copies in the treasury source folder, by kind and file name.
std::vector<std::string> Backups() {
  std::vector<std::string> names;
  // The names keep the order FindFiles returns, and the tests compare whole vectors, so they
  // depend on that order.
  for (const FindEntry& entry : FindFiles(_kazn_src + "*")) {
    const std::string name = entry.name.GetString();
    // "ZF_2026_1216054233_a.zf1": the kind, the stamp, the name.
    const size_t first = name.find('_'), second = name.find('_', first + 1), third = name.find('_', second + 1);
    // Leaving out the stamp keeps the result independent of when the test runs. In the example the
    // underscores are at 2, 7 and 18, which gives "ZF a.zf1"; later underscores would stay in the
    // name.
    names.push_back(name.substr(0, first) + " " + name.substr(third + 1));
  }
  return names;
}

TEST_F(TreasuryWindowTest, OpeningDefaultsAndKeys) {
  RunWindow([&](CDlg_SufdDocs& w) {
    EXPECT_EQ(D::Text(&w, IDC_SUFD_BLOCKS), "500");
    EXPECT_EQ(D::Text(&w, IDC_SUFD_FILES), "0");
    EXPECT_EQ(D::Text(&w, IDC_SUFD_NUMBERING), "1");
    EXPECT_EQ(w.IsDlgButtonChecked(IDC_SUFD_SUBFOLDERS), BST_CHECKED);
    // These controls start hidden. The loop prints the control id on failure, since the line alone
    // would not tell which one was visible.
    for (int id : {IDC_SUFD_ADD_ONLY, IDC_SUFD_DATE, IDC_SUFD_VT_FOLDER, IDC_SUFD_VT_CHECK})
      EXPECT_FALSE(w.GetDlgItem(id)->IsWindowVisible()) << id;
    D::PressKey(&w, VK_F12);
    EXPECT_TRUE(w.GetDlgItem(IDC_SUFD_ADD_ONLY)->IsWindowVisible());
    D::PressKey(&w, VK_F12);
    EXPECT_FALSE(w.GetDlgItem(IDC_SUFD_ADD_ONLY)->IsWindowVisible());
    D::Click(&w, IDC_SUFD_DATE_ON);
    EXPECT_TRUE(w.GetDlgItem(IDC_SUFD_DATE)->IsWindowVisible());
    // No folder is chosen, so the press ends in a message, yet it is still logged.
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  // Escape leaves the window, as "Выход" does.
  RunWindow([&](CDlg_SufdDocs& w) {
    D::PressKey(&w, VK_ESCAPE);
    EXPECT_TRUE(w.IsEnded());
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не выбраны документы для загрузки!"}));
  // One line for both windows: F12, the date check box and Escape write nothing to the log.
  EXPECT_EQ(LoggedActions(), (std::vector<std::string>{"37;Кнопка: Импорт"}));
}

// The pattern matches the extension and one character more or none, in any case.
TEST_F(TreasuryWindowTest, PickersCountTheirFilesAndClearEachOther) {
  // Three of the five match: a.zf, b.zf1 and c.ZF2. d.zf12 has two characters after the extension,
  // and e.bd1 is of another kind.
  for (const char* name : {"a.zf", "b.zf1", "c.ZF2", "d.zf12", "e.bd1"}) WriteBytes(dir.file(std::string("in/zf/") + name), "x");
  const std::string zf = dir.file("in/zf"), bd = CopyFixture("sync/bd");
  RunWindow([&](CDlg_SufdDocs& w) {
    // The answer must be queued before the click, because the folder dialog opens and returns
    // inside it.
    driver.AnswerNextFolderDialog(CString(zf.c_str()));
    D::Click(&w, IDC_SUFD_ZF_FOLDER);
    EXPECT_EQ(D::Text(&w, IDC_SUFD_FILES), "3");
    EXPECT_EQ(D::Text(&w, IDC_SUFD_ZF_PATH), zf.c_str());
    driver.AnswerNextFolderDialog(CString(bd.c_str()));
    D::Click(&w, IDC_SUFD_BD_FOLDER);
    // Choosing one kind of folder drops the other, both the shown path and the member the import
    // reads.
    EXPECT_EQ(D::Text(&w, IDC_SUFD_ZF_PATH), "");
    EXPECT_EQ(w._ZF_FOLDER, "");
    EXPECT_EQ(D::Text(&w, IDC_SUFD_BD_PATH), bd.c_str());
    // A false count is planted so that the check after the cancelled dialog proves a recount: 1
    // must replace the 9.
    w.SetDlgItemText(IDC_SUFD_FILES, "9");
    driver.AnswerNextFolderDialog(std::nullopt);
    D::Click(&w, IDC_SUFD_BD_FOLDER);  // cancelled: the count of the folder kept
    EXPECT_EQ(D::Text(&w, IDC_SUFD_FILES), "1");
    EXPECT_EQ(w._BD_FOLDER, bd.c_str());
    boxes.AnswerTo("Загрузить расчетные документы?", IDYES);
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  ASSERT_EQ(host.imports.size(), 1u);
  // The ten-digit INN 7707083893 arrives padded with zeros to twelve characters, the form of the
  // payer key.
  EXPECT_EQ(host.imports[0].payers[0].INN, "007707083893");
  EXPECT_EQ(host.imports[0].options, (std::vector<int32_t>{0, 0, 1, 0}));
  // The cancelled choice is logged too, hence two equal lines for the settlement folder.
  EXPECT_EQ(LoggedActions(), (std::vector<std::string>{"37;Выбор папки: Запросы (*.zf?)",
                                                       "37;Выбор папки: Расчетные документы (*.bd?)",
                                                       "37;Выбор папки: Расчетные документы (*.bd?)",
                                                       "37;Кнопка: Импорт"}));
}

// The settlement document of the fixture: payer 7707083893, payment order 7 of 12.04.2024.
TEST_F(TreasuryWindowTest, ImportFiltersOfSettlementDocuments) {
  const std::string bd = CopyFixture("sync/bd");
  // Each row switches on a single filter; imports is the expected number of import calls, so 0
  // means the document was filtered out.
  const struct Case {
    const char* inn;
    const char* pn;
    int day;  // of the date filter in April 2024, 0 off
    bool addOnly;
    size_t imports;
  } cases[] = {
      {"7707083893", "", 0, false, 1},  // passed padded: it matches the payer key
      {"", "7", 0, false, 1},      {"", "8", 0, false, 0}, {"", "", 12, false, 1},
      {"", "", 13, false, 0},      {"", "", 0, true, 1},
  };
  for (const Case& c : cases) {
    host.imports.clear();
    RunWindow([&](CDlg_SufdDocs& w) {
      // Setting the member directly skips the folder dialog and its log line.
      w._BD_FOLDER = bd.c_str();
      D::Type(&w, IDC_SUFD_INN, c.inn);
      D::Type(&w, IDC_SUFD_PN, c.pn);
      // The picker's date is not the document's: only the filter switched on applies it.
      D::PickDate(&w, IDC_SUFD_DATE, 2024, 4, c.day ? c.day : 13);
      // With day 0 the picker stands at 13 April and the document of the 12th still passes; the
      // row with day 13 ticks the box on the same date and gets nothing.
      if (c.day) D::Click(&w, IDC_SUFD_DATE_ON);
      if (c.addOnly) {
        // Ticked while shown, then hidden again: it still applies.
        D::PressKey(&w, VK_F12);
        D::Click(&w, IDC_SUFD_ADD_ONLY);
        D::PressKey(&w, VK_F12);
      }
      boxes.AnswerTo("Загрузить расчетные документы?", IDYES);
      D::Click(&w, IDC_SUFD_IMPORT);
    });
    // Must be an ASSERT, since imports[0] is read next. The streamed filter values tell which row
    // failed.
    ASSERT_EQ(host.imports.size(), c.imports) << c.inn << c.pn << c.day;
    if (c.imports) {
      EXPECT_EQ(host.imports[0].options[3], c.addOnly ? 1 : 0);
    }
  }
  // A filter that matches nothing says so, and the file is backed up once however often
  // it is read.
  for (int press = 0; press < 2; ++press) {
    boxes.texts.clear();
    host.imports.clear();
    RunWindow([&](CDlg_SufdDocs& w) {
      w._BD_FOLDER = bd.c_str();
      // A well-formed INN that is not the payer's: its weighted sum is 86, and 86 mod 11 is 9, the
      // last digit. The run therefore gets as far as reading the file.
      D::Type(&w, IDC_SUFD_INN, "5260000019");
      boxes.AnswerTo("Загрузить расчетные документы?", IDYES);
      D::Click(&w, IDC_SUFD_IMPORT);
    });
    EXPECT_TRUE(host.imports.empty());
    EXPECT_EQ(boxes.texts.back(), "В загруженных файлах нет документов плательщика с ИНН 5260000019.");
  }
  // Six filter cases and two presses read the same file eight times, and one copy remains.
  EXPECT_EQ(Backups(), (std::vector<std::string>{"BD d.bd1"}));
  boxes.texts.clear();
  RunWindow([&](CDlg_SufdDocs& w) {
    w._BD_FOLDER = bd.c_str();
    // The control digit does not fit: the weighted sum is 176, and 176 mod 11 is 0, not 8. The
    // refusal comes before the question, so no answer is queued.
    D::Type(&w, IDC_SUFD_INN, "7701234568");
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"В фильтре указан не корректный ИНН.\n\nОперация прервана."}));
}

// Three request files, the second no treasury file: it is named and left out; the
// payer of the first and third files reaches the import once, with both requests.
TEST_F(TreasuryWindowTest, RequestFlowBacksUpAndImportsWhatItRead) {
  const std::string zf = CopyFixture("sync/zf");
  RunWindow([&](CDlg_SufdDocs& w) {
    w._ZF_FOLDER = zf.c_str();
    boxes.AnswerTo("Загрузить запросы (невыясненные поступления)?", IDYES);
    D::Click(&w, IDC_SUFD_IMPORT);
    // The wait window must already be gone when the click returns.
    EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
  });
  // The second box holds just the path of the rejected file. The loop goes on after it, as the
  // backup of c.zf1 shows.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Загрузить запросы (невыясненные поступления)?", zf + "\\b.zf1"}));
  EXPECT_EQ(Backups(), (std::vector<std::string>{"ZF a.zf1", "ZF c.zf1"}));
  ASSERT_EQ(host.imports.size(), 1u);
  const RecordedImport& import = host.imports[0];
  EXPECT_EQ(import.options, (std::vector<int32_t>{0, 0, 1, 0}));
  // The first payer's two payments come from two files, so requests are merged by INN before the
  // single import call. The second INN has twelve digits already and needs no padding.
  ASSERT_EQ(import.payers.size(), 2u);
  EXPECT_EQ(import.payers[0].INN, "007701234567");
  EXPECT_EQ(import.payers[0].payments.size(), 2u);
  EXPECT_EQ(import.payers[1].INN, "500100732259");
  // The wait window is opened once for the whole run, not once per file.
  EXPECT_EQ(driver.modelessTemplates, (std::vector<UINT>{IDD_WAIT}));
}

TEST_F(TreasuryWindowTest, RefundsAndAccountingXml) {
  const std::string zv = CopyFixture("sync/zv"), xml = CopyFixture("sync/xml");
  RunWindow([&](CDlg_SufdDocs& w) {
    w._ZV_FOLDER = zv.c_str();
    boxes.AnswerTo("Загрузить заявки на возврат?", IDYES);
    D::Click(&w, IDC_SUFD_IMPORT);
    // Members set by hand do not clear each other as the pickers do, so the first folder is
    // emptied to leave one source for the second press.
    w._ZV_FOLDER.Empty();
    w._XML_FOLDER = xml.c_str();
    boxes.AnswerTo("Загрузить документы?", IDYES);
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  // Two presses give one import call in total, though both files are backed up. The second option
  // is 1 here, while the request and settlement imports above send 0.
  ASSERT_EQ(host.imports.size(), 1u);
  EXPECT_EQ(host.imports[0].options, (std::vector<int32_t>{0, 1, 1, 0}));
  EXPECT_EQ(Backups(), (std::vector<std::string>{"UXML k.xml", "ZV v.zv1"}));
}

// "Отмена" pressed as the first file comes up: nothing read, backed up or imported.
class CancelAtFirstPump : public MessageRecorder {
 public:
  explicit CancelAtFirstPump(WinTestDriver& driver) : driver_(driver) {}
  void PumpMessages() override {
    // The wait window does not exist when this object is built, so it is looked up at pump time.
    // Only the first pump presses the button; later ones would just be counted.
    if (++pumps == 1) D::Click(driver_.Modeless(IDD_WAIT), IDC_WAIT_CANCEL);
  }

 private:
  WinTestDriver& driver_;
};

TEST_F(TreasuryWindowTest, CancelBeforeTheFirstFile) {
  const std::string zf = CopyFixture("sync/zf");
  // Boxes raised from here on are recorded by this object and not by the fixture's boxes, so the
  // answer is queued on it and its texts are checked.
  CancelAtFirstPump cancel(driver);
  cancel.AnswerTo("Загрузить запросы (невыясненные поступления)?", IDYES);
  RunWindow([&](CDlg_SufdDocs& w) {
    w._ZF_FOLDER = zf.c_str();
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  // A count of one shows that the flow stopped right after the cancelling pump and did not go on
  // to another file.
  EXPECT_EQ(cancel.pumps, 1);
  EXPECT_EQ(cancel.texts, (std::vector<std::string>{"Загрузить запросы (невыясненные поступления)?"}));
  EXPECT_TRUE(Backups().empty());
  EXPECT_TRUE(host.imports.empty());
  EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
}

// While the payer list is still loading the flow refuses before reading any file.
TEST_F(TreasuryWindowTest, ImportRefusedWhileThePayersLoad) {
  const std::string zf = CopyFixture("sync/zf");
  // Must be cleared before the press. The check comes after the question is answered Yes, so two
  // texts are expected, and before the wait window opens, so modelessTemplates stays empty.
  g_bPayersLoaded = 0;
  RunWindow([&](CDlg_SufdDocs& w) {
    w._ZF_FOLDER = zf.c_str();
    boxes.AnswerTo("Загрузить запросы (невыясненные поступления)?", IDYES);
    D::Click(&w, IDC_SUFD_IMPORT);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Загрузить запросы (невыясненные поступления)?", kNotLoaded}));
  EXPECT_TRUE(Backups().empty());
  EXPECT_TRUE(host.imports.empty());
  EXPECT_TRUE(driver.modelessTemplates.empty());
}

TEST(TreasurySync, ProgressRangeIsClampedNotWrapped) {
  // 65535 is the largest 16-bit value. Cut to 16 bits, 65536 would become 0 and 200000 would
  // become 3392, so the last two pairs tell clamping from wrapping.
  const std::pair<size_t, int> cases[] = {{0, 0}, {3, 3}, {65535, 65535}, {65536, 65535}, {200000, 65535}};
  for (const auto& [files, range] : cases) EXPECT_EQ(TreasuryProgressRange(files), range) << files;
}

TEST_F(TreasuryWindowTest, UbpDocumentsOpenTheInstitutionsArchive) {
  RunWindow([&](CDlg_SufdDocs& w) {
    // Registered before the click, because the archive window opens modally inside it.
    driver.OnModal(IDD_DOC_ARCHIVE, [&](CDialog& shown) {
      // Right(10) drops any padding in front, so the check does not depend on the length of the
      // stored key.
      EXPECT_EQ(static_cast<CDlg_DocArchive&>(shown).org_INN.Right(10), "7701234567");
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&w, IDC_SUFD_UBP_DOCS);
  });
  EXPECT_EQ(driver.modalTemplates, (std::vector<UINT>{IDD_SUFD_DOCS, IDD_DOC_ARCHIVE}));
  EXPECT_EQ(LoggedActions(), (std::vector<std::string>{"37;Просмотр: Документы УБП"}));
}

// Each notice button: its log line (written also when refused), its question and the
// request handed to the main window.
TEST_F(TreasuryWindowTest, NoticeButtonsFillTheirRequests) {
  // The flag says whether the box for setting the signature date is ticked. The last two rows
  // share a button and number and differ in it, which changes both the question and in_base.
  const struct Case {
    int button;
    int16_t number;
    bool flag;
    const char* log;
    const char* question;
  } cases[] = {
      {IDC_SUFD_AUTOCORRECT, 10, false, "37;Кнопка: 1. Автокорректировка запросов",
       "Произвести Автокорректировку реквизитов платежей?\n\nдиапазон запросов: с 01.02.2024 по 29.02.2024"},
      {IDC_SUFD_PREPARE, 11, false, "37;Кнопка: 2. Подготовка новых уведомлений",
       "Подготовить уведомления?\n\nдата: 05.03.2024\n\nзапросы с 01.02.2024 по 29.02.2024"},
      {IDC_SUFD_EXPORT_NEW, 12, false, "37;Кнопка: 3. Выгрузить новые уведомления",
       "Выгрузить новые уведомления на дату: 05.03.24?\n\nДата подписи: 06.03.24\n\n- дата файла: 07.03.24"},
      {IDC_SUFD_EXPORT_UNCONFIRMED, 13, true, "37;Выгрузить Неподтвержденные уведомления",
       "Выгрузить Неподтвержденные уведомления на дату: 05.03.24?\n\nДата подписи БУДЕТ установлена: 06.03.24\n\n- "
       "дата файла: 07.03.24"},
      {IDC_SUFD_EXPORT_UNCONFIRMED, 13, false, "37;Выгрузить Неподтвержденные уведомления",
       "Выгрузить Неподтвержденные уведомления на дату: 05.03.24?\n\n- дата файла: 07.03.24"},
  };
  for (const Case& c : cases) {
    host.reports.clear();
    boxes.texts.clear();
    // The log is not cleared between cases, so its length is remembered to prove that this press
    // adds exactly one line.
    const size_t logged = LoggedActions().size();
    RunWindow([&](CDlg_SufdDocs& w) {
      // All five dates differ, so a value put into the wrong field of the request would be
      // noticed.
      D::PickDate(&w, IDC_SUFD_RANGE_FROM, 2024, 2, 1);
      D::PickDate(&w, IDC_SUFD_RANGE_TO, 2024, 2, 29);
      D::PickDate(&w, IDC_SUFD_NOTICE_DATE, 2024, 3, 5);
      D::PickDate(&w, IDC_SUFD_SIGN_DATE, 2024, 3, 6);
      D::PickDate(&w, IDC_SUFD_FILE_DATE, 2024, 3, 7);
      D::Retype(&w, IDC_SUFD_NUMBERING, "41");
      // 1000 is the upper limit and must pass; the next test shows 1001 refused.
      D::Retype(&w, IDC_SUFD_BLOCKS, "1000");
      D::Click(&w, IDC_SUFD_DETAIL);
      if (c.flag) D::Click(&w, IDC_SUFD_SET_SIGN_DATE);
      boxes.AnswerTo(c.question, IDYES);
      D::Click(&w, c.button);
    });
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{c.question}));
    EXPECT_EQ(LoggedActions().back(), c.log);
    EXPECT_EQ(LoggedActions().size(), logged + 1);
    ASSERT_EQ(host.reports.size(), 1u) << c.number;
    const _REP_FILTER& r = host.reports[0];
    EXPECT_EQ(r.req_no, c.number);
    EXPECT_EQ(r.list_no, -1);
    EXPECT_EQ(r.title, "Примечание");
    EXPECT_EQ(r.per_from, CTime(2024, 2, 1, 0, 0, 0));
    EXPECT_EQ(r.per_to, CTime(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(r.post_from, CTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(r.detail, 1);
    // The request has no fields of its own for these two: the starting number 41 travels in
    // subst_code and the block count in no_errors.
    EXPECT_EQ(r.subst_code, 41);
    EXPECT_EQ(r.no_errors, 1000);
    // The signature date is sent whether or not its box is ticked; in_base alone tells the
    // receiver if it applies.
    EXPECT_EQ(r.n_spare2, CTime(2024, 3, 6, 0, 0, 0).GetTime());
    EXPECT_EQ(r.n_spare3, CTime(2024, 3, 7, 0, 0, 0).GetTime());
    EXPECT_EQ(r.in_base, c.flag ? 1 : 0);
  }
}

// The range and the block count are checked by every button, the statistics included;
// a "No" requests nothing; an equal range and the default count pass.
TEST_F(TreasuryWindowTest, NoticeRequestChecks) {
  const struct Case {
    int button;
    int fromDay, toDay;
    const char* blocks;
    const char* refusal;  // null: the question comes
  } cases[] = {
      {IDC_SUFD_AUTOCORRECT, 10, 9, "500", "Не верный диапазон документов!"},
      {IDC_SUFD_EXPORT_NEW, 9, 9, "1001", "Укажите количество блоков в файле от 1 до 1000!"},
      {IDC_SUFD_PREPARE, 9, 9, "0", "Укажите количество блоков в файле от 1 до 1000!"},
      {IDC_SUFD_STATS, 9, 9, "", "Укажите количество блоков в файле от 1 до 1000!"},
      {IDC_SUFD_STATS, 10, 9, "500", "Не верный диапазон документов!"},
      {IDC_SUFD_AUTOCORRECT, 9, 9, "500", nullptr},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    // Only the last row gets as far as a question, and this No must keep it from sending a
    // request.
    boxes.answers = {IDNO};
    RunWindow([&](CDlg_SufdDocs& w) {
      D::PickDate(&w, IDC_SUFD_RANGE_FROM, 2024, 2, c.fromDay);
      D::PickDate(&w, IDC_SUFD_RANGE_TO, 2024, 2, c.toDay);
      // The text is set directly so that empty and out-of-range counts reach the check; an empty
      // field is refused just like 0.
      w.SetDlgItemText(IDC_SUFD_BLOCKS, c.blocks);
      D::Click(&w, c.button);
    });
    // Exactly one box per press: a refusal replaces the question and does not follow it.
    ASSERT_EQ(boxes.texts.size(), 1u) << c.button << c.blocks;
    // In the other branch, rfind with position 0 tests for a prefix, which leaves the dates in the
    // question out of the comparison.
    if (c.refusal) EXPECT_EQ(boxes.texts[0], c.refusal);
    else EXPECT_EQ(boxes.texts[0].rfind("Произвести Автокорректировку", 0), 0u);
  }
  EXPECT_TRUE(host.reports.empty());
  // Six entries of the main window and nothing else show that the refused statistics presses never
  // opened their own window.
  EXPECT_EQ(driver.modalTemplates, std::vector<UINT>(6, IDD_SUFD_DOCS));
  // Refused presses are logged as well, one line per case.
  EXPECT_EQ(LoggedActions().size(), 6u);
}

TEST_F(TreasuryWindowTest, StatisticsOpenThePaymentDocumentsWindowOverTheRange) {
  RunWindow([&](CDlg_SufdDocs& w) {
    D::PickDate(&w, IDC_SUFD_RANGE_FROM, 2024, 2, 1);
    D::PickDate(&w, IDC_SUFD_RANGE_TO, 2024, 2, 29);
    // The two dates are read while the statistics window is shown, because it exists only during
    // the click below.
    driver.OnModal(IDD_PAY_DOC_INFO, [&](CDialog& shown) {
      auto& info = static_cast<CDlgPayDocInfo&>(shown);
      EXPECT_EQ(info.m_FirstDay, CTime(2024, 2, 1, 0, 0, 0));
      EXPECT_EQ(info.m_LastDay, CTime(2024, 2, 29, 0, 0, 0));
      shown.EndDialog(IDOK);
    });
    D::Click(&w, IDC_SUFD_STATS);
  });
  EXPECT_EQ(LoggedActions(), (std::vector<std::string>{"37;Кнопка: Статистика по запросам"}));
  EXPECT_EQ(host.reports.size(), 1u);  // the window's own count on opening
}

}  // namespace
