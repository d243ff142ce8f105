#pragma once
// Task types: one folder per type in the task folder, named "%.7ld_%d" from the type's
// number and the year it was created, holding task.xml with the root TASK (I, N, DS).

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/sys/ctime.h"

struct TaskType {
  int32_t I = 0;  // number within the year of creation
  CString N;      // name
  CTime DS;       // creation date
};

// Reads the type of the folder of the number and year; false (type untouched) when
// task.xml cannot be read or holds no TASK.
bool ReadTaskFile(TaskType& type, int32_t number, int16_t year);
// Writes the type's task.xml (CR LF lines), making its folders as needed; a failure
// shows "Ошибка сохранения задачи!".
void WriteTaskFile(const TaskType& type);
// Every readable type of the task folder, numbered by its folder name, earliest
// creation date first; empty when the task folder is missing.
void LoadTaskTypes(std::vector<TaskType>& list);
// The number proposed for a new type: one more than the largest of the year's types.
int32_t NextTaskNumber(const std::vector<TaskType>& list, int year);
