// The task list (220): the days to the deadline, the states in the heading, the rows of
// the selected payers by completion, and the sheet.

#include "office_cells.h"
#include "reports/sheet_header.h"
#include "reports_fixture.h"

namespace {

// Fixes the report day, gives payers tasks, collects report 220 and compares the rows, the
// counters and the sheet. Task and TypeRequest agree on type 7 and year 2024, so a task is
// selected unless a test gives it another type or year. The rows put completed tasks first, the
// latest completion on top, and the open and cancelled ones after them in the order they were met.
// Collect must run after the tasks are complete, since the builder is filled from the payers at
// that moment.
class TaskList : public ReportsTest {
 protected:
  // The day has a time of 10:30 while deadlines are at midnight. Days must be counted by date:
  // from here to 27 May is 9.56 days, yet 10 is expected, and a deadline of today gives 0.
  TaskList() { SetReportDay(CTime(2024, 5, 17, 10, 30, 0)); }
  // The report day is set outside the fixture object and would otherwise stay for the tests that
  // follow.
  ~TaskList() override { SetReportDay(CTime()); }

  static TaskRecord& Task(C_org& payer, int32_t type = 7, int16_t year = 2024) {
    TaskRecord task;
    task.IT = type;
    task.YT = year;
    task.DS = Midnight(2024, 5, 1);
    payer.tasks.push_back(task);
    // Refers to the record inside the payer's list, so its fields are to be set before another
    // task is added to that payer.
    return payer.tasks.back();
  }
  static _REP_FILTER TypeRequest() {
    _REP_FILTER request;
    // Called before the fields are set, so that the defaults cannot overwrite the values of the
    // request.
    request.SetDefaultFlags();
    request.req_no = 220;
    request.title = "Проверка отчетности";
    request.t_id = 7;
    request.t_year = 2024;
    return request;
  }
  static CReportBuilder Collect(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    return b;
  }
  std::unique_ptr<ShownWorkbook> Written(CReportBuilder& b) {
    g_shownBooks.clear();
    b.Make_Rep();
    if (g_shownBooks.size() != 1) return nullptr;
    return std::make_unique<ShownWorkbook>(g_shownBooks[0]);
  }
};

TEST_F(TaskList, DaysToTheDeadlineOnlyWhileTheTaskIsOpen) {
  C_org& payer = AddPayer(kA, "");
  struct Case {
    CTime deadline, done, cancelled;
    int32_t days;
  };
  const CTime midnight = Midnight(2024, 5, 17);
  // Only an open task with a deadline gets a number of days, negative once it has passed. A
  // completed or cancelled task, or one without a deadline, gets -1000.
  const Case cases[] = {
      {Midnight(2024, 5, 27), {}, {}, 10},
      {Midnight(2024, 5, 15), {}, {}, -2},
      {midnight, {}, {}, 0},
      {Midnight(2024, 5, 27), CTime(2024, 5, 10, 14, 25, 0), {}, -1000},
      {Midnight(2024, 5, 27), {}, Midnight(2024, 5, 12), -1000},
      {{}, {}, {}, -1000},
  };
  for (const Case& c : cases) {
    TaskRecord& task = Task(payer);
    task.DE = c.deadline;
    task.DI = c.done;
    // The time of completion is a field of its own, with a dummy date; only its 14:25 matters.
    task.TI = c.done.GetTime() ? CTime(2000, 1, 1, 14, 25, 0) : CTime();
    task.DA = c.cancelled;
  }
  // These two have another type and another year; the six rows below show that neither is
  // selected.
  Task(payer, 8);
  Task(payer, 7, 2023);
  const CReportBuilder b = Collect(TypeRequest());
  ASSERT_EQ(b.rows.size(), 6u);
  EXPECT_EQ(b.rows[0].num[0], -1000) << "the completed task first";
  std::vector<int32_t> days;
  for (size_t i = 1; i < b.rows.size(); ++i) days.push_back(b.rows[i].num[0]);
  EXPECT_EQ(days, (std::vector<int32_t>{10, -2, 0, -1000, -1000}));
  // Six tasks, five of them with a deadline, one completed and one cancelled.
  const double counts[4] = {6, 5, 1, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b.amounts[k], counts[k]) << k;
  EXPECT_EQ(b.count_text, "Все");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b.rows[0].text[k == 0 ? 0 : k], k == 0 ? kA : "-") << k;
  EXPECT_EQ(b.rows[0].text[6], "-");
}

TEST_F(TaskList, TheTickedStatesNameTheSelection) {
  struct Case {
    uint16_t done, open, cancelled;
    const char* text;
  };
  const Case cases[] = {{0, 0, 0, "Все"},
                        {1, 0, 1, "Завершенные Отмененные"},
                        {0, 1, 1, "Не завершенные Отмененные"},
                        {0, 1, 0, "Не завершенные"}};
  // One payer is needed, as without payers count_text stays empty whatever states are ticked.
  Task(AddPayer(kA, "Завод"));
  for (const Case& c : cases) {
    _REP_FILTER request = TypeRequest();
    request.t_done = c.done;
    request.t_open = c.open;
    request.t_cancel = c.cancelled;
    EXPECT_EQ(Collect(request).count_text, c.text);
  }
}

TEST_F(TaskList, TheSheetOfTwoPayersByCompletion) {
  C_org& a = AddPayer(kA, "Завод");
  a.T = "12-34";
  a._T = "5";
  a.A = "г. Город";
  Task(a).DE = Midnight(2024, 5, 27);
  // No deadline is set here or for the tasks of the other payer, which is why C6 counts 1.
  TaskRecord& doneA = Task(a);
  doneA.DI = CTime(2024, 5, 10, 14, 25, 0);
  doneA.TI = CTime(2000, 1, 1, 14, 25, 0);
  doneA.N = "=1+2";
  C_org& b = AddPayer(kB, "");
  // The payer itself has no name, so the sheet takes the one from its payment.
  Pay(b, kWaste, "22607101001", 10, Midnight(2024, 1, 1)).N = "Имя из платежа";
  b.T = "77";
  // With both addresses given, J8 shows this one; the first payer has only A, and J10 falls back
  // to it.
  b._A = "ул. Фактическая";
  b.A = "ул. Юридическая";
  Task(b).DA = Midnight(2024, 5, 12);
  TaskRecord& doneB = Task(b);
  doneB.DI = CTime(2024, 5, 15, 9, 5, 0);
  doneB.TI = CTime(2000, 1, 1, 9, 5, 0);
  CReportBuilder report = Collect(TypeRequest());
  ASSERT_EQ(report.rows.size(), 4u);
  auto book = Written(report);
  ASSERT_NE(book, nullptr);
  // Row 6 has the totals of the columns below it: 4 tasks, 1 deadline, 1 cancelled, 2 completed.
  // From row 8 on, the completion of 15 May stands above that of 10 May, then the unfinished tasks
  // follow in the order of the payers. The keys lose their first two characters.
  const char* cells[][2] = {
      {"A1", "Сформирован:"}, {"C1", "17.05.2024"}, {"A2", "Тип задачи:"}, {"C2", "Проверка отчетности"},
      {"A3", "Выборка:"}, {"C3", "Все"}, {"A5", "Количество"}, {"B6", "4"}, {"C6", "1"}, {"E6", "1"}, {"F6", "2"},
      {"A7", "ИНН"}, {"K7", "Телефон"},
      {"A8", kB + 2}, {"B8", "01.05.24"}, {"C8", "-"}, {"D8", "-"}, {"F8", "15.05.24"}, {"G8", "09:05"},
      {"I8", "Имя из платежа"}, {"J8", "ул. Фактическая"}, {"K8", "77"},
      {"A9", kA + 2}, {"F9", "10.05.24"}, {"G9", "14:25"}, {"H9", "=1+2"}, {"K9", "12-34 доп: 5"},
      {"A10", kA + 2}, {"C10", "27.05.24"}, {"D10", "10"}, {"F10", "-"}, {"G10", "-"}, {"H10", "-"}, {"J10", "г. Город"},
      {"A11", kB + 2}, {"E11", "12.05.24"}, {"D11", "-"}, {"A12", ""}};
  for (const auto& [name, text] : cells) EXPECT_EQ(CellOf(book->sheet, name), text) << name;
  EXPECT_EQ(FormatOf(book->sheet, "A11"), "@");
  // Totals and data share the colour of their column, as in B6 and B11, and the colours end with
  // the last row of data at 11.
  const std::pair<const char*, long> colours[] = {{"B6", 35}, {"B11", 35}, {"D6", 35}, {"D11", 35}, {"E6", 38},
                                                  {"E11", 38}, {"H7", 37}, {"H8", 36}, {"H11", 36}, {"H6", -4142},
                                                  {"A5", 37}, {"G5", 37}, {"H5", -4142}, {"K7", 37}, {"B12", -4142}};
  for (const auto& [name, colour] : colours) EXPECT_EQ(ColourOf(book->sheet, name), colour) << name;
  EXPECT_EQ(ShownName(), "Задачи Проверка отчетности от 17.05.2024.xlsx");
}

TEST_F(TaskList, WithoutPayersTheHeaderAlone) {
  CReportBuilder report = Collect(TypeRequest());
  EXPECT_TRUE(report.rows.empty());
  EXPECT_EQ(report.count_text, "");
  auto book = Written(report);
  // Unlike the summaries of the enterprise files, this report is written even without rows, with a
  // total of 0.
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(CellOf(book->sheet, "A3"), "Выборка:");
  EXPECT_EQ(CellOf(book->sheet, "C3"), "");
  EXPECT_EQ(CellOf(book->sheet, "B6"), "0");
  EXPECT_EQ(CellOf(book->sheet, "K7"), "Телефон");
  EXPECT_EQ(CellOf(book->sheet, "A8"), "");
  EXPECT_EQ(ColourOf(book->sheet, "B7"), 37);
}

}  // namespace
