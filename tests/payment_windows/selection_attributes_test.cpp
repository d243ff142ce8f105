// The selection attributes window: each button's request, and the task checks.

#include "registry_test_support.h"

#include "payments/windows/dlg_selection_attributes.h"

namespace {

using D = WinTestDriver;

// Opens the selection window over two enterprise keys, lets each test press its controls while the
// window is shown, and then compares the requests in host.reports and the message texts in
// boxes.texts. A test queues its box answers and sets its task type hook before calling Run,
// because the questions come up during the clicks. Reports are checked after Run returns.
class SelectionAttributes : public RegistryTest {
 protected:
  void Run(const std::function<void(CDialog&)>& act) {
    CDlg_SelectionAttributes window;
    window.m_Request.list_v = {"007707083893", "007700000070"};
    // The handler has to be registered before DoModal, which blocks until the window ends. The
    // closing IDOK is pressed here, so act does not have to close the window.
    driver.OnModal(IDD_SELECTION_ATTRIBUTES, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_SA_COUNT), "2");
      act(shown);
      D::Click(&shown, IDOK);
    });
    window.DoModal();
  }
};

TEST_F(SelectionAttributes, EachButtonSendsItsOperation) {
  // Row order matters: the buttons are pressed in it and the reports are read back in it. The last
  // two rows share number 207 and differ in title and category fields.
  const struct {
    int button;
    int16_t number;
    const char* title;
  } buttons[] = {{IDC_SA_SET_SIZE, 200, "Изменение: Размер предприятия"},
                 {IDC_SA_SET_FEDERAL, 201, "Изменение: Федеральный контроль"},
                 {IDC_SA_SET_NONCOMMERC, 202, "Изменение: Некоммерческое"},
                 {IDC_SA_PERIODS, 205, "Попытка определения платежных периодов"},
                 {IDC_SA_SET_REGIONAL, 206, "Изменение: Региональный контроль"},
                 {IDC_SA_SET_KAT_2, 207, "Изменение: Признак наличия объектов II категории"},
                 {IDC_SA_SET_KAT_4, 207, "Изменение: Признак наличия объектов IV категории"}};
  boxes.answers = std::deque<int>(8, IDYES);
  // This answer is tied to the full question text, so button 202 alone gets No and seven presses
  // leave six reports.
  boxes.AnswerTo("Изменение признака: Некоммерческое\nдля всех предприятий выборки!\n\nПродолжить?", IDNO);
  Run([&](CDialog& shown) {
    D::Choose(&shown, IDC_SA_SIZE, 3);
    D::Click(&shown, IDC_SA_FEDERAL);
    D::Click(&shown, IDC_SA_KAT_4);
    for (const auto& b : buttons) D::Click(&shown, b.button);
  });
  ASSERT_EQ(host.reports.size(), 6u);
  size_t sent = 0;
  for (const auto& b : buttons) {
    // The refused button has no report, so sent must not advance for it: the fourth row, 205, is
    // compared with reports[2].
    if (b.number == 202) continue;
    const _REP_FILTER& report = host.reports[sent++];
    EXPECT_EQ(report.req_no, b.number);
    EXPECT_EQ(report.title, b.title);
    EXPECT_EQ(report.list_v, (std::vector<CString>{"007707083893", "007700000070"}));
  }
  EXPECT_EQ(host.reports[0].size_set, 3);
  EXPECT_EQ(host.reports[1].ctrl_fed, 1);
  EXPECT_EQ(host.reports[3].ctrl_reg, 0);
  // The category travels as a bit: 1 << 2 is 4 for II and 1 << 4 is 16 for IV. The state of the
  // check box goes in no_errors, and only the box for IV was ticked.
  EXPECT_EQ(host.reports[4].kat_set, 4);
  EXPECT_EQ(host.reports[4].no_errors, 0);
  EXPECT_EQ(host.reports[5].kat_set, 16);
  EXPECT_EQ(host.reports[5].no_errors, 1);
  EXPECT_EQ(boxes.texts.front(), "Изменение признака: Размер предприятий\nдля всех предприятий выборки!\n\nПродолжить?");
}

TEST_F(SelectionAttributes, TaskChecksComeBeforeAndAfterTheQuestion) {
  GetRegistryWindows().taskTypes = [](CWnd*, TaskType& chosen) {
    chosen = {7, "Проверка", CTime(2024, 2, 1, 0, 0, 0)};
    return true;
  };
  boxes.answers = std::deque<int>(8, IDYES);
  Run([&](CDialog& shown) {
    // With no type picked, both buttons stop at a message and ask no question.
    D::Click(&shown, IDC_SA_SET_TASK);
    D::Click(&shown, IDC_SA_DELETE_TASK);
    D::Click(&shown, IDC_SA_TASK_PICK);
    EXPECT_EQ(D::Text(&shown, IDC_SA_TASK_TYPE), "7. Проверка");
    // The missing date is noticed only after the question is answered Yes, so this press adds two
    // texts and no report.
    D::Click(&shown, IDC_SA_SET_TASK);
    EXPECT_FALSE(shown.GetDlgItem(IDC_SA_START)->IsWindowVisible());
    D::Click(&shown, IDC_SA_START_ON);
    EXPECT_TRUE(shown.GetDlgItem(IDC_SA_START)->IsWindowVisible());
    D::PickDate(&shown, IDC_SA_START, 2024, 3, 5);
    D::Click(&shown, IDC_SA_SET_TASK);
    // Deleting with "Завершена": the second question names the completion.
    D::Click(&shown, IDC_SA_DONE_ON);
    D::Click(&shown, IDC_SA_DELETE_TASK);
  });
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{
                "Не выбран тип задачи!", "Не выбран тип задачи!",
                "Постановка задачи: Установить указанную задачу\nдля всех предприятий выборки!\n\nПродолжить?",
                "Даты задачи не установлены!",
                "Постановка задачи: Установить указанную задачу\nдля всех предприятий выборки!\n\nПродолжить?",
                "Удаление параметров задачи: Удалить указанные параметры задачи\nдля всех предприятий "
                "выборки!\n\nПродолжить?",
                "Удаление признака завершения задачи!\n\nПродолжить?"}));
  ASSERT_EQ(host.reports.size(), 2u);
  EXPECT_EQ(host.reports[0].req_no, 210);
  // Both values come from the chosen type: its number 7 and the year of its date, 1 February 2024.
  EXPECT_EQ(host.reports[0].t_id, 7);
  EXPECT_EQ(host.reports[0].t_year, 2024);
  EXPECT_EQ(CTime(host.reports[0].n_spare5).GetDay(), 5);
  EXPECT_EQ(host.reports[0].n_spare6, 0);
  EXPECT_EQ(host.reports[1].req_no, 211);
  EXPECT_EQ(host.reports[1].n_spare5, CTime(2024, 3, 5, 0, 0, 0).GetTime());
  // No completion date was picked, so the test can only require that one is sent and that its time
  // is cut to midnight.
  EXPECT_NE(host.reports[1].n_spare7, 0);
  EXPECT_EQ(CTime(host.reports[1].n_spare7).GetHour(), 0);
}

// A type read from its folder without a creation date is still named by the folder's
// year, never 1970.
TEST_F(SelectionAttributes, ATypeWithoutADateSendsItsFoldersYear) {
  GetRegistryWindows().taskTypes = [](CWnd*, TaskType& chosen) {
    // The third value holds no date, so the expected year can come only from the fourth, 2023.
    chosen = {4, "Без даты", CTime(), 2023};
    return true;
  };
  boxes.answers = std::deque<int>(2, IDYES);
  Run([&](CDialog& shown) {
    D::Click(&shown, IDC_SA_TASK_PICK);
    // A date has to be switched on, or the request would be refused as in the test above; the
    // picker's own date is enough.
    D::Click(&shown, IDC_SA_START_ON);
    D::Click(&shown, IDC_SA_SET_TASK);
  });
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].t_id, 4);
  EXPECT_EQ(host.reports[0].t_year, 2023);
}

TEST_F(SelectionAttributes, DeletingATaskAnsweredNoAtTheSecondQuestionSendsNothing) {
  GetRegistryWindows().taskTypes = [](CWnd*, TaskType& chosen) {
    chosen = {3, "Акт", CTime(2023, 1, 1, 0, 0, 0)};
    return true;
  };
  // Answers are taken in order: Yes to the deletion, No to the warning. "Завершена" is not ticked
  // here, so the second question is about the task itself, not its completion.
  boxes.answers = {IDYES, IDNO};
  Run([&](CDialog& shown) {
    D::Click(&shown, IDC_SA_TASK_PICK);
    D::Click(&shown, IDC_SA_DEADLINE_ON);
    D::Click(&shown, IDC_SA_DELETE_TASK);
  });
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(boxes.texts.back(), "ВНИМАНИЕ!\n Удаление постановки задачи!\n\nПродолжить?");
}

}  // namespace
