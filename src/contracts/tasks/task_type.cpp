#include "contracts/tasks/task_type.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include <pugixml.hpp>

#include "common/codes.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/period_dates.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace {

CString TaskFolder(int32_t number, int year) {
  CString folder;
  folder.Format("%s%.7d_%d/", _task_patch.GetString(), number, year);
  return folder;
}

}  // namespace

bool ReadTaskFile(TaskType& type, int32_t number, int16_t year) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, TaskFolder(number, year) + "task.xml")) return false;
  const pugi::xml_node root = doc.child("TASK");
  if (!root) return false;
  TaskType read;
  XmlAttrInt("I", &read.I, root);
  XmlAttrStr("N", &read.N, root);
  read.unread_dates.ReadStrictExact("DS", &read.DS, root);
  read.folderYear = year;
  type = read;
  return true;
}

namespace {

// The task file's text as the task's folder holds it.
std::string TaskFileText(const TaskType& type) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("TASK");
  XmlAddAttr(root, "I", type.I);
  XmlAddAttr(root, "N", type.N.GetString());
  type.unread_dates.Add(root, "DS", type.DS);
  return XmlFileText(doc, "", XmlLineEnd::CrLf);
}

}  // namespace

bool WriteTaskFile(const TaskType& type) {
  const CString folder = TaskFolder(type.I, type.Year());
  if (CreateFolderTree(folder) && WriteWholeFile(folder + "task.xml", TaskFileText(type))) return true;
  AfxMessageBox("Ошибка сохранения задачи!");
  return false;
}

bool WriteNewTaskFile(const TaskType& type) {
  const CString folder = TaskFolder(type.I, type.Year());
  const CString path = folder + "task.xml";
  if (CreateFolderTree(folder) && WriteNewFile(path, TaskFileText(type))) return true;
  // A task another workstation made under this number is kept.
  AfxMessageBox(FileExists(path) ? "Задача с таким номером уже существует!" : "Ошибка сохранения задачи!");
  return false;
}

bool SaveTaskName(TaskType& type) {
  const CString path = TaskFolder(type.I, type.Year()) + "task.xml";
  FileLock lock;
  if (!lock.LockAfterWait(path, LockHolderText())) return false;
  TaskType stored;
  if (!ReadTaskFile(stored, type.I, static_cast<int16_t>(type.Year()))) {
    AfxMessageBox("Файл задачи не прочитан: " + ShownPath(path));
    return false;
  }
  stored.N = type.N;
  if (!WriteTaskFile(stored)) return false;
  type = stored;
  return true;
}

// Only the exact form: "1_____1_2024" would read as type 1 of 2024 and list the file of
// 0000001_2024 a second time.
bool IsTaskFolderName(const CString& name) {
  if (name.GetLength() != 12 || name[7] != '_') return false;
  for (int i = 0; i < 12; ++i)
    if (i != 7 && !IsDigit(name[i])) return false;
  return true;
}

namespace {

// The day the type's creation date names, as year, month and day in one number, also for
// a day past what the 32-bit time holds ("15.03.2040"); -1 for a text that names no day
// ("31.02.2024", "01-01-1970", "1.1.2021") and for none at all.
long CreationDay(const TaskType& type) {
  const CString text = type.DateText();
  if (text.GetLength() != 10 || text[2] != '.' || text[5] != '.') return -1;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!IsDigit(text[i])) return -1;
  const int day = std::atoi(text.Left(2)), month = std::atoi(text.Mid(3, 2)), year = std::atoi(text.Mid(6));
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return -1;
  if (year == 1970 && month == 1 && day == 1) return -1;  // the file's form of no date
  return year * 10000L + month * 100L + day;
}

// Earliest creation first, a type whose date names no day after every dated one; types
// of one day by year and number, so that the list is the same at every reading.
std::tuple<long, int16_t, int32_t> OrderOf(const TaskType& type) {
  const long day = CreationDay(type);
  return {day < 0 ? std::numeric_limits<long>::max() : day, type.folderYear, type.I};
}

}  // namespace

void LoadTaskTypes(std::vector<TaskType>& list) {
  list.clear();
  for (const FindEntry& entry : FindNames(_task_patch + "*")) {
    const CString& name = entry.name;
    // A link is no task folder: what is read and written in one would lie outside the tree.
    if (!entry.isDirectory || entry.isLink || !IsTaskFolderName(name)) continue;
    const long number = std::atol(name.Left(7));
    const int year = std::atoi(name.Right(4));
    if (number <= 0 || year <= 0) continue;
    TaskType type;
    if (!ReadTaskFile(type, static_cast<int32_t>(number), static_cast<int16_t>(year))) continue;
    type.I = static_cast<int32_t>(number);
    list.push_back(type);
  }
  std::sort(list.begin(), list.end(), [](const TaskType& a, const TaskType& b) { return OrderOf(a) < OrderOf(b); });
}

int32_t NextTaskNumber(const std::vector<TaskType>& list, int year) {
  int32_t largest = 0;
  for (const TaskType& type : list)
    if (type.Year() == year) largest = std::max(largest, type.I);
  return largest + 1;
}
