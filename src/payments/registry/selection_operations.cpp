/*
 * Holds the table that ties a window's button to its batch operation, and fills the task fields
 * and day-start dates such a request carries.
 */
#include "payments/registry/selection_operations.h"

namespace selection_operations {

const SelectionOperation kOperations[] = {
    {1428, 200, "Изменение признака: Размер предприятий\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Размер предприятия", 0},
    {1429, 201, "Изменение признака: Федеральный контроль\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Федеральный контроль", 0},
    {1430, 202, "Изменение признака: Некоммерческое\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Некоммерческое", 0},
    {1431, 205, "Попытка определения платежных периодов\nдля всех предприятий выборки!\n\nПродолжить?",
     "Попытка определения платежных периодов", 0},
    {1432, 206, "Изменение признака: Региональный контроль\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Региональный контроль", 0},
    {1433, 207, "Изменение признака: Наличие объектов I категории\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Признак наличия объектов I категории", 2},
    {1434, 207, "Изменение признака: Наличие объектов II категории\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Признак наличия объектов II категории", 4},
    {1435, 207, "Изменение признака: Наличие объектов III категории\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Признак наличия объектов III категории", 8},
    {1436, 207, "Изменение признака: Наличие объектов IV категории\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Признак наличия объектов IV категории", 16},
    {1210, 210, "Постановка задачи: Установить указанную задачу\nдля всех предприятий выборки!\n\nПродолжить?",
     "Изменение: Задачи", 0},
    {1053, 211,
     "Удаление параметров задачи: Удалить указанные параметры задачи\nдля всех предприятий выборки!\n\nПродолжить?",
     "Удаление: параметров задачи", 0},
};

}  // namespace selection_operations

const SelectionOperation* FindSelectionOperation(int button) {
  // The loop variable must stay a reference: its address is returned, and a copy would be gone by
  // then. The result points into the constant table, stays valid for the whole run and is not the
  // caller's to free.
  for (const SelectionOperation& operation : selection_operations::kOperations)
    if (operation.button == button) return &operation;
  return nullptr;
}

void SetTaskFields(_REP_FILTER& request, int32_t type, const CTime& typeDate, const TaskDates& dates) {
  request.t_id = type;
  request.t_year = static_cast<uint16_t>(typeDate.GetYear());
  // The dates travel as raw time values, so an unticked box arrives as 0.
  request.n_spare5 = dates.start.GetTime();
  request.n_spare6 = dates.deadline.GetTime();
  request.n_spare7 = dates.done.GetTime();
}

CTime DayStart(const CTime& moment) {
  // A zero date must leave before the rebuild. In a UTC+3 zone moment 0 falls at 03:00 on 1
  // January 1970, and its midnight lies 10800 seconds earlier, so the result would no longer read
  // as unticked.
  if (moment.GetTime() == 0) return moment;
  return CTime(moment.GetYear(), moment.GetMonth(), moment.GetDay(), 0, 0, 0);
}
