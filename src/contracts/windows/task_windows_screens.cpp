// The task types window over three types, the properties of a new type with the
// document stages and of a listed type whose stored date no picker shows, and the task
// window of an enterprise's completed task with a deadline.

#include <pugixml.hpp>

#include "contracts/windows/dlg_task_props.h"
#include "contracts/windows/dlg_task_types.h"
#include "contracts/windows/dlg_tasks.h"
#include "platform/win/screen_registry.h"
#include "refbooks/classifiers.h"

namespace task_windows_screens {

// A type's place in the vector differs from its number: place 0 holds type 3, place 1 type 1 and
// place 2 type 2. The callers that use an index of 1 therefore mean type 1, the demands for 2023.
std::vector<TaskType> SampleTypes() {
  return {{3, "Проверка сведений о постановке на учет объектов НВОС", CTime(2023, 2, 6, 0, 0, 0)},
          {1, "Требования об уплате задолженности за 2023 год", CTime(2024, 1, 15, 0, 0, 0)},
          {2, "Уведомления о необходимости представления декларации", CTime(2024, 3, 1, 0, 0, 0)}};
}

void TakeTaskTypes(ScreenShot& shot) {
  CDlg_TaskTypes window;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& types = static_cast<CDlg_TaskTypes&>(shown);
    types.type_v = SampleTypes();
    types.FillList(1);
  });
}

void TakeTaskProps(ScreenShot& shot) {
  // The stages are a global list shared with the rest of the program, so they are copied here and
  // put back once the window has closed.
  const std::vector<_SPR_ITEM> savedStages = doc_etap_v;
  doc_etap_v.assign(2, _SPR_ITEM());
  doc_etap_v[0].I = 0, doc_etap_v[0].N = "Требование сформировано";
  doc_etap_v[1].I = 1, doc_etap_v[1].N = "Требование направлено плательщику";
  std::vector<TaskType> types = SampleTypes();
  CDlg_TaskProps window;
  // The window gets only the address of the vector, which therefore has to stay alive until
  // TakeModal returns.
  window.p_type_v = &types;
  window.b_new = true;
  shot.TakeModal(window, [](CDialog& shown) {
    shown.SetDlgItemText(IDC_TP_NAME, "Требования об уплате задолженности за 2025 год");
    shown.SetDlgItemText(IDC_TP_FIRST_NO, "120");
  });
  doc_etap_v = savedStages;
}

void TakeStoredDateProps(ScreenShot& shot) {
  std::vector<TaskType> types = SampleTypes();
  pugi::xml_document stored;
  // February 2024 ends on the 29th, so this text has the form of a date but names no day, and
  // strict reading keeps it in unread_dates.
  stored.load_string("<TASK DS=\"31.02.2024\"/>");
  // The text goes to the element that cur_type = 1 opens below; on another element the window
  // would show an ordinary date.
  types[1].unread_dates.ReadStrictExact("DS", &types[1].DS, stored.child("TASK"));
  CDlg_TaskProps window;
  window.p_type_v = &types;
  window.cur_type = 1;
  shot.TakeModal(window);
}

void TakeTaskWindow(ScreenShot& shot) {
  TaskRecord task;
  task.IT = 1;
  task.YT = 2024;
  task.DS = CTime(2024, 1, 15, 0, 0, 0);
  task.DE = CTime(2024, 3, 1, 0, 0, 0);
  task.DI = CTime(2024, 2, 20, 0, 0, 0);
  // CTime cannot hold a time alone: only 14:35 matters here, and the day of completion is in DI.
  task.TI = CTime(2000, 1, 1, 14, 35, 0);
  task.N = "Требование вручено представителю предприятия.";
  // The window is given the list and a place in it, not the task itself, so the sample is wrapped
  // in a list of one and opened as place 0.
  const std::vector<TaskRecord> tasks{task};
  CDlg_Tasks window;
  window.p_task_v = &tasks;
  window.cur_task = 0;
  shot.TakeModal(window, [](CDialog& shown) {
    // The type and user texts are set by hand after opening, because this picture prepares no task
    // type list and no users to take them from.
    shown.SetDlgItemText(IDC_TK_TYPE_NUMBER, "0000001");
    shown.SetDlgItemText(IDC_TK_TYPE_NAME, "Требования об уплате задолженности за 2023 год");
    shown.SetDlgItemText(IDC_TK_USER, "Петрова Анна Александровна");
  });
}

}  // namespace task_windows_screens

REGISTER_SCREEN("task_types", task_windows_screens::TakeTaskTypes);
REGISTER_SCREEN("task_props", task_windows_screens::TakeTaskProps);
REGISTER_SCREEN("task_props_stored_date", task_windows_screens::TakeStoredDateProps);
REGISTER_SCREEN("task_window", task_windows_screens::TakeTaskWindow);
