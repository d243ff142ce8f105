#pragma once
// Task types: one folder per type in the task folder, named "%.7ld_%d" from the type's
// number and the year it was created, holding task.xml with the root TASK (I, N, DS).

#include <cstdint>
#include <vector>

#include "common/unread_dates.h"
#include "platform/text/cstring.h"
#include "platform/sys/ctime.h"

struct TaskType {
  int32_t I = 0;  // number within the year of creation
  CString N;      // name
  CTime DS;       // creation date
  // Year of the folder the type was read from (in memory only; 0 for a new type). The
  // folder names the type for good: a creation date changed later moves nothing.
  int16_t folderYear = 0;
  // A creation date whose text reads as none (damaged, or past 2038), or as a date written
  // otherwise ("31.02.2024", "01-01-1970"), is shown and written back as read.
  UnreadDates unread_dates = {};

  // The creation date as the type shows it: the text read, or the date "%d.%m.%Y".
  CString DateText() const { return unread_dates.Shown("DS", DS); }

  // The year that identifies the type with its number: its folder's, or for a new type
  // the year of its creation date (0 without one).
  int Year() const { return folderYear > 0 ? folderYear : DS.GetTime() == 0 ? 0 : DS.GetYear(); }
};

// Reads the type of the folder of the number and year; false (type untouched) when
// task.xml cannot be read or holds no TASK.
bool ReadTaskFile(TaskType& type, int32_t number, int16_t year);
// Writes the type's task.xml (CR LF lines) into the folder of its number and Year(),
// making its folders as needed; a failure shows "Ошибка сохранения задачи!".
[[nodiscard]] bool WriteTaskFile(const TaskType& type);
// The same for a new task: made only where no task file is, so that a task another
// workstation made under the number is kept and said.
[[nodiscard]] bool WriteNewTaskFile(const TaskType& type);
// A listed type's new name, set in a fresh read of its task.xml under the file's lock, so
// what another workstation saved there stays; the type then is as stored. A held lock,
// an unreadable file or a failed save is said, and false leaves the file as it was.
[[nodiscard]] bool SaveTaskName(TaskType& type);
// Every readable type of the task folder, numbered by its folder name, earliest
// creation date first and those whose date names no day last; empty when the task
// folder is missing.
void LoadTaskTypes(std::vector<TaskType>& list);
// Whether a folder name is a type's folder "%.7ld_%d": seven digits, "_", four digits.
bool IsTaskFolderName(const CString& name);
// The number proposed for a new type: one more than the largest of the year's types.
int32_t NextTaskNumber(const std::vector<TaskType>& list, int year);
