// The task types window, the task properties window and the task window of an
// enterprise, driven over a task folder of their own.

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/windows/dlg_task_props.h"
#include "contracts/windows/dlg_task_types.h"
#include "contracts/windows/dlg_tasks.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "refbooks/classifiers.h"
#include "refbooks/podr_info.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

class TaskHost : public IdleWorkspaceHost {
 public:
  TaskHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~TaskHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return user.rol ? &user : nullptr; }
  void _REP_req(const _REP_FILTER& request) override { reports.push_back(request); }

  mutable _USER_REC user;
  std::vector<_REP_FILTER> reports;

 private:
  WorkspaceHost* previous_;
};

class TaskWindows : public testing::Test {
 protected:
  TaskWindows() {
    SetDefaultFolders(CString(dir.path().c_str()));
    savedStages_ = doc_etap_v;
    doc_etap_v.assign(2, _SPR_ITEM());
    doc_etap_v[0].I = 4, doc_etap_v[0].N = "Сформировано";
    doc_etap_v[1].I = 7, doc_etap_v[1].N = "Направлено";
    savedUsers_ = g_Users.users;
    g_Users.users.resize(2);
    g_Users.users[0].id = 3, g_Users.users[0].name = "Петрова";
    g_Users.users[1].id = 8, g_Users.users[1].name = "Иванов";
    host.user.id = 8;
    host.user.name = "Иванов";
    host.user.rol = 1;
  }
  ~TaskWindows() override {
    doc_etap_v = savedStages_;
    g_Users.users = savedUsers_;
  }
  std::string Task(const char* folder) const { return dir.path() + "base/task/" + folder + "/task.xml"; }
  void AddType(const char* folder, int number, const char* name, const char* date) {
    WriteBytes(Task(folder), std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<TASK I=\"") +
                                 std::to_string(number) + "\" N=\"" + name + "\" DS=\"" + date + "\"/>\n");
  }
  // The year of the running clock, as a four-digit text.
  static std::string ThisYear() { return std::to_string(CTime::GetCurrentTime().GetYear()); }

  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  TaskHost host;

 private:
  std::vector<_SPR_ITEM> savedStages_;
  std::vector<_USER_REC> savedUsers_;
};

CSelListCtrl& List(CDialog& shown) { return *static_cast<CSelListCtrl*>(shown.GetDlgItem(IDC_TT_LIST)); }

}  // namespace

// An empty folder: the properties report the empty list, a double click is told, Escape
// and Enter keep the window; "Выход" ends it.
TEST_F(TaskWindows, AnEmptyFolderListsNothing) {
  CDlg_TaskTypes window;
  window.b_choose = true;
  driver.OnModal(IDD_TASK_TYPES, [&](CDialog& shown) {
    EXPECT_EQ(List(shown).GetItemCount(), 0);
    D::Click(&shown, IDC_TT_PROPS);
    D::ClickListItem(&shown, IDC_TT_LIST, 0, 0, true);
    D::PressKey(&shown, VK_ESCAPE);
    EXPECT_TRUE(shown.IsWindowVisible());
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(window.DoModal(), IDCANCEL);
  EXPECT_EQ(window.sel_type.I, 0);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Список задач пуст!", "Не выбрана позиция в справочнике!"}));
}

// A double click chooses only in choosing mode; read-only disables the two buttons.
TEST_F(TaskWindows, ADoubleClickChoosesInChoosingModeOnly) {
  AddType("0000003_2023", 3, "Проверка", "06.02.2023");
  AddType("0000001_2024", 1, "Требования", "15.01.2024");
  for (bool choose : {true, false}) {
    CDlg_TaskTypes window;
    window.b_choose = choose;
    window.b_readonly = true;
    driver.OnModal(IDD_TASK_TYPES, [&](CDialog& shown) {
      EXPECT_EQ(List(shown).GetItemCount(), 2);
      EXPECT_EQ(List(shown).GetItemText(0, 2), "06.02.2023");
      EXPECT_FALSE(shown.GetDlgItem(IDC_TT_NEW)->IsWindowEnabled());
      EXPECT_FALSE(shown.GetDlgItem(IDC_TT_PROPS)->IsWindowEnabled());
      D::ClickListItem(&shown, IDC_TT_LIST, 0, 1, true);
      D::Pump();
    });
    EXPECT_EQ(window.DoModal(), choose ? IDOK : IDCANCEL);
    EXPECT_EQ(window.sel_type.I, choose ? 3 : 0);
    EXPECT_EQ(window.sel_type.N, choose ? "Проверка" : "");
  }
}

// A creation date stored as no day the clock holds, or as a day that does not exist, is
// listed and shown as it stands; a listed type's date keeps the picker otherwise.
TEST_F(TaskWindows, AStoredDateIsShownAsItStands) {
  AddType("0000001_2040", 1, "Поздняя", "15.03.2040");
  AddType("0000002_2024", 2, "Несуществующий день", "31.02.2024");
  AddType("0000003_2021", 3, "Обычная", "05.04.2021");
  CDlg_TaskTypes window;
  driver.OnModal(IDD_TASK_TYPES, [&](CDialog& shown) {
    ASSERT_EQ(List(shown).GetItemCount(), 3);
    std::vector<std::string> dates;
    for (int row = 0; row < 3; ++row) dates.push_back(List(shown).GetItemText(row, 2).GetString());
    // By the day each names, one past 2038 too; a text that names no day last.
    EXPECT_EQ(dates, (std::vector<std::string>{"05.04.2021", "15.03.2040", "31.02.2024"}));
    D::Click(&shown, IDOK);
  });
  window.DoModal();
  std::vector<TaskType> types;
  LoadTaskTypes(types);
  const char* shownDates[] = {"05.04.2021", "15.03.2040", "31.02.2024"};
  for (int k = 0; k < 3; ++k) {
    CDlg_TaskProps props;
    props.p_type_v = &types;
    props.cur_type = k;
    const bool asText = k != 0;
    driver.OnModal(IDD_TASK_PROPS, [&](CDialog& shown) {
      EXPECT_EQ(shown.GetDlgItem(IDC_TP_CREATED_TEXT)->IsWindowVisible(), asText) << k;
      EXPECT_EQ(shown.GetDlgItem(IDC_TP_CREATED)->IsWindowVisible(), !asText) << k;
      if (asText) {
        EXPECT_EQ(D::Text(&shown, IDC_TP_CREATED_TEXT), shownDates[k]);
      }
      D::Click(&shown, IDCANCEL);
    });
    props.DoModal();
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// Another workstation enters a type: "Новый" is refused with both messages and opens
// nothing; afterwards "Новый" makes the type and leaves no lock file behind.
TEST_F(TaskWindows, NewTypesAreEnteredOneWorkstationAtATime) {
  const CString lockName = _task_patch + "lock_proc";
  CreateFolderTree(_task_patch);
  FileLock other;
  ASSERT_TRUE(other.Lock(lockName, "Бухгалтерия"));
  CDlg_TaskTypes window;
  driver.OnModal(IDD_TASK_TYPES, [&](CDialog& shown) {
    D::Click(&shown, IDC_TT_NEW);
    other.Unlock();
    driver.OnModal(IDD_TASK_PROPS, [&](CDialog& props) {
      EXPECT_EQ(D::Text(&props, IDC_TP_NUMBER), "1");
      D::Type(&props, IDC_TP_NAME, "Новый тип");
      D::Click(&props, IDOK);
    });
    D::Click(&shown, IDC_TT_NEW);
    EXPECT_EQ(List(shown).GetItemCount(), 1);
    EXPECT_EQ(List(shown).GetItemText(0, 3), "Новый тип");
    EXPECT_FALSE(FileExists(lockName + "_lock"));
    D::Click(&shown, IDCANCEL);
  });
  window.DoModal();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Занят: Бухгалтерия");
  EXPECT_EQ(boxes.texts[1], "Выполняется ввод типа задач другим пользователем!\n\nПовторите операцию позже.\n\n" +
                                std::string(lockName.GetString()));
  EXPECT_TRUE(FileExists(Task(("0000001_" + ThisYear()).c_str()).c_str()));
}

// The proposal follows this year's types; OK untouched writes nothing; a number taken in
// the year is refused until the date moves to another year.
TEST_F(TaskWindows, ANewTypeTakesAFreeNumberOfItsYear) {
  std::vector<TaskType> types(4);
  const int year = CTime::GetCurrentTime().GetYear();
  types[0] = {3, "a", CTime(year, 1, 2, 0, 0, 0)};
  types[1] = {9, "b", CTime(year, 2, 2, 0, 0, 0)};
  types[2] = {4, "c", CTime(year, 3, 2, 0, 0, 0)};
  types[3] = {20, "d", CTime(year - 1, 3, 2, 0, 0, 0)};
  for (int run = 0; run < 2; ++run) {
    CDlg_TaskProps props;
    props.p_type_v = &types;
    props.b_new = true;
    driver.OnModal(IDD_TASK_PROPS, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_TP_NUMBER), "10");
      if (run == 0) return D::Click(&shown, IDOK);
      D::Retype(&shown, IDC_TP_NUMBER, "9");
      D::Click(&shown, IDOK);
      D::Type(&shown, IDC_TP_NAME, "Повтор");
      D::Click(&shown, IDOK);
      D::PickDate(&shown, IDC_TP_CREATED, year - 1, 6, 1);
      D::Click(&shown, IDOK);
    });
    EXPECT_EQ(props.DoModal(), run == 0 ? IDCANCEL : IDOK);
  }
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Укажите название задачи!", "Задача с таким номером уже существует!"}));
  ASSERT_EQ(types.size(), 5u);
  EXPECT_EQ(types[4].I, 9);
  EXPECT_TRUE(FileExists(Task(("0000009_" + std::to_string(year - 1)).c_str()).c_str()));
  EXPECT_FALSE(FileExists(Task(("0000010_" + ThisYear()).c_str()).c_str()));
}

// A listed type keeps its number and date; a new name rewrites its own file.
TEST_F(TaskWindows, AListedTypeChangesItsNameOnly) {
  AddType("0000012_2021", 12, "Старое", "05.04.2021");
  std::vector<TaskType> types{{12, "Старое", CTime(2021, 4, 5, 0, 0, 0)}};
  CDlg_TaskProps props;
  props.p_type_v = &types;
  props.cur_type = 0;
  driver.OnModal(IDD_TASK_PROPS, [&](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_TP_NUMBER), "12");
    EXPECT_FALSE(shown.GetDlgItem(IDC_TP_CREATED)->IsWindowEnabled());
    D::Type(&shown, IDC_TP_NUMBER, "5");
    D::Retype(&shown, IDC_TP_NAME, "Новое");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(props.DoModal(), IDOK);
  EXPECT_EQ(types[0].I, 12);
  EXPECT_EQ(types[0].N, "Новое");
  TaskType read;
  ASSERT_TRUE(ReadTaskFile(read, 12, 2021));
  EXPECT_EQ(read.N, "Новое");
}

// A name that cannot be saved keeps the window open, the list and the file as they were:
// the type's file held by another workstation, not readable, or not writable.
TEST_F(TaskWindows, ANameNotSavedStaysInTheWindow) {
  const std::string file = Task("0000012_2021");
  const std::string stored = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<TASK I=\"12\" N=\"Старое\" DS=\"05.04.2021\"/>\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool held;
    const char* box;
  };
  const Case cases[] = {
      {"held", stored, true, "Занят: "},
      {"damaged", "<TASK I=\"12\"", false, "Файл задачи не прочитан: "},
  };
  for (const Case& c : cases) {
    WriteBytes(file, c.bytes);
    FileLock other;
    if (c.held) {
      ASSERT_TRUE(other.Lock(file.c_str(), "Петрова (ws2)"));
    }
    std::vector<TaskType> types{{12, "Старое", CTime(2021, 4, 5, 0, 0, 0)}};
    CDlg_TaskProps props;
    props.p_type_v = &types;
    props.cur_type = 0;
    boxes.texts.clear();
    driver.OnModal(IDD_TASK_PROPS, [&](CDialog& shown) {
      D::Retype(&shown, IDC_TP_NAME, "Новое");
      D::Click(&shown, IDOK);
      ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
      EXPECT_EQ(boxes.texts[0].rfind(c.box, 0), 0u) << c.name << ": " << boxes.texts[0];
      EXPECT_TRUE(shown.IsWindowVisible()) << c.name;
      D::Click(&shown, IDCANCEL);
    });
    EXPECT_EQ(props.DoModal(), IDCANCEL) << c.name;
    EXPECT_EQ(types[0].N, "Старое") << c.name;
    EXPECT_EQ(ReadBytes(file), c.bytes) << c.name;
    other.Unlock();
  }
}

// The three batch jobs as the main window receives them; a role outside 1-3 and a
// missing stage send nothing.
TEST_F(TaskWindows, TheBatchButtonsSendTheirRequests) {
  std::vector<TaskType> types{{12, "Требования", CTime(2021, 4, 5, 0, 0, 0)}};
  CDlg_TaskProps props;
  props.p_type_v = &types;
  props.cur_type = 0;
  driver.OnModal(IDD_TASK_PROPS, [&](CDialog& shown) {
    host.user.rol = 4;
    D::Click(&shown, IDC_TP_ENTERPRISES);
    host.user.rol = 3;
    D::Click(&shown, IDC_TP_ENTERPRISES);
    D::PickDate(&shown, IDC_TP_DEMAND_DATE, 2022, 3, 14);
    D::Choose(&shown, IDC_TP_YEAR, 22);
    D::Choose(&shown, IDC_TP_QUARTER, 2);
    D::Click(&shown, IDC_TP_ENTER_DOCS);
    D::Type(&shown, IDC_TP_FIRST_NO, "120");
    D::Click(&shown, IDC_TP_ENTER_DOCS);
    D::Choose(&shown, IDC_TP_STAGE, 1);
    D::Click(&shown, IDC_TP_BUILD);
    static_cast<CComboBox*>(shown.GetDlgItem(IDC_TP_STAGE))->SetCurSel(-1);
    D::Click(&shown, IDC_TP_BUILD);
    D::Click(&shown, IDCANCEL);
  });
  props.DoModal();
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Отсутствуют необходимые права.", "Ошибка позиционирования в векторе!"}));
  ASSERT_EQ(host.reports.size(), 4u);
  const int16_t numbers[] = {220, 230, 230, 231};
  for (size_t k = 0; k < 4; ++k) {
    const _REP_FILTER& r = host.reports[k];
    EXPECT_EQ(r.req_no, numbers[k]);
    EXPECT_EQ(r.list_no, -1);
    EXPECT_EQ(r.t_id, 12);
    EXPECT_EQ(r.t_year, 2021);
    EXPECT_EQ(r.title, "Требования");
    EXPECT_EQ(r.ul, 1);
  }
  EXPECT_EQ(host.reports[1].sel_id, 8);
  EXPECT_EQ(host.reports[1].name, "Иванов");
  EXPECT_EQ(host.reports[1].post_from.Format("%d.%m.%Y"), "14.03.2022");
  EXPECT_EQ(host.reports[1].year2, 2022);
  EXPECT_EQ(host.reports[1].kv2, 3);
  EXPECT_EQ(host.reports[1].subst_code, 0);
  EXPECT_EQ(host.reports[2].subst_code, 120);
  EXPECT_EQ(host.reports[3].subst_code, 7);
  EXPECT_EQ(host.reports[0].sel_id, 0);
}

// A new task takes the user and today; it needs a type and a deadline not before its
// set date (the same moment passes); a type held twice is asked about twice.
TEST_F(TaskWindows, ANewTaskIsCheckedBeforeItCloses) {
  AddType("0000002_2024", 2, "Письма", "01.03.2024");
  TaskRecord held;
  held.IT = 2, held.YT = 2024;
  const std::vector<TaskRecord> tasks{held, held};
  CDlg_Tasks window;
  window.p_task_v = &tasks;
  window.b_new = true;
  boxes.answers = {IDOK, IDOK, IDYES, IDNO, IDYES, IDYES};
  driver.OnModal(IDD_TASKS, [&](CDialog& shown) {
    auto& tk = static_cast<CDlg_Tasks&>(shown);
    EXPECT_EQ(D::Text(&shown, IDC_TK_USER), "Иванов");
    EXPECT_EQ(tk.task.II, 8);
    EXPECT_EQ(tk.task.DS.Format("%d.%m.%Y"), CTime::GetCurrentTime().Format("%d.%m.%Y"));
    D::Click(&shown, IDOK);
    driver.OnModal(IDD_TASK_TYPES, [](CDialog& types) { D::Click(&types, IDOK); });
    D::Click(&shown, IDC_TK_TYPE_PICK);
    EXPECT_EQ(D::Text(&shown, IDC_TK_TYPE_NUMBER), "0000002");
    D::Click(&shown, IDC_TK_DEADLINE_ON);
    EXPECT_TRUE(shown.GetDlgItem(IDC_TK_DEADLINE)->IsWindowVisible());
    D::PickDate(&shown, IDC_TK_SET, 2024, 5, 2);
    D::PickDate(&shown, IDC_TK_DEADLINE, 2024, 5, 1);
    D::Click(&shown, IDOK);
    tk.task.DE = tk.task.DS;
    D::Click(&shown, IDOK);  // Yes, then No: the window stays
    EXPECT_TRUE(shown.IsWindowVisible());
    D::Click(&shown, IDOK);  // Yes twice
  });
  EXPECT_EQ(window.DoModal(), IDOK);
  const std::string held_question = "Задача выбранного типа уже имеется.\n\nДобавить новую задачу?";
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Тип задачи не установлен!", "Не верно указан срок исполнения задачи",
                                                   held_question, held_question, held_question, held_question}));
  EXPECT_EQ(window.task.IT, 2);
  EXPECT_EQ(window.task.YT, 2024);
}

// A listed task whose type is gone shows "0000000"; completing shows both pickers and
// unticking clears both dates; an untouched OK reports no change.
TEST_F(TaskWindows, AListedTaskShowsItsMarks) {
  TaskRecord task;
  task.IT = 5, task.YT = 2019, task.II = 3, task.DS = CTime(2020, 1, 10, 0, 0, 0);
  const std::vector<TaskRecord> tasks{task};
  TaskRecord copy = task;
  driver.OnModal(IDD_TASKS, [&](CDialog& shown) { D::Click(&shown, IDOK); });
  EXPECT_FALSE(RunTaskWindow(nullptr, copy, tasks, 0));
  CDlg_Tasks window;
  window.p_task_v = &tasks;
  window.cur_task = 0;
  driver.OnModal(IDD_TASKS, [&](CDialog& shown) {
    auto& tk = static_cast<CDlg_Tasks&>(shown);
    EXPECT_EQ(D::Text(&shown, IDC_TK_TYPE_NUMBER), "0000000");
    EXPECT_EQ(D::Text(&shown, IDC_TK_TYPE_NAME), "");
    EXPECT_EQ(D::Text(&shown, IDC_TK_USER), "Петрова");
    EXPECT_FALSE(shown.GetDlgItem(IDC_TK_DONE)->IsWindowVisible());
    D::Click(&shown, IDC_TK_DONE_ON);
    EXPECT_TRUE(shown.GetDlgItem(IDC_TK_DONE)->IsWindowVisible());
    EXPECT_TRUE(shown.GetDlgItem(IDC_TK_DONE_TIME)->IsWindowVisible());
    EXPECT_NE(tk.task.DI.GetTime(), 0);
    EXPECT_NE(tk.task.TI.GetTime(), 0);
    D::Click(&shown, IDC_TK_DONE_ON);
    EXPECT_FALSE(shown.GetDlgItem(IDC_TK_DONE_TIME)->IsWindowVisible());
    EXPECT_EQ(tk.task.DI.GetTime(), 0);
    EXPECT_EQ(tk.task.TI.GetTime(), 0);
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(window.DoModal(), IDOK);
  EXPECT_TRUE(window.b_changed);
  EXPECT_TRUE(boxes.texts.empty());
}
