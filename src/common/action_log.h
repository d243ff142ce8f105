#pragma once
// The records the program keeps of what happens: the action log (a line per user
// action, a file per user and month), error files (one per event) and the debug trace.

#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Appends the text to the file, created when missing: written at the file's end as found
// under its lock file, by every writer alike (a share's client may not append, and two
// writers of one end would write over each other). Only a regular file is written, never
// what a symbolic link of that name points to: the log folders are shared.
bool AppendToFile(const char* path, const char* text);

void WriteActionLog(int32_t user, const char* text1, int32_t action, const char* text2);
void WriteErrorLog(uint32_t code, uint32_t subcode, const char* text);
// The same error file; returns its path, empty when it could not be written.
CString WriteErrorFile(uint32_t code, uint32_t subcode, const char* text);
void DebugTrace(const char* text, int32_t value1, int32_t value2);
// Appends the lines (each with its own "\n") to the CSV file
// "<log folder><prefix>_<number>_<date>_<time>_<ms>.csv"; nothing for an empty list.
void MakeCsvName(const char* prefix, uint32_t number, const std::vector<CString>& lines);

// The same writers at a given local time (the public ones pass the time now).
void WriteActionLogAt(CTime when, int32_t user, const char* text1, int32_t action,
                      const char* text2);
CString WriteErrorLogAt(const LocalTimeMs& when, uint32_t code, uint32_t subcode, const char* text);

// One line of the debug trace.
struct DebugEntry {
  uint32_t tick = 0;   // the system's millisecond tick count
  CString time;        // local time, "%d.%m. %H:%M:%S"
  CString text;
  int32_t value2 = 0;  // third argument of the trace call
  int32_t value1 = 0;  // second argument
};

// The entries of the debug window. The window derives from it, shows the entries in a
// virtual list and points p_DebugDlg at itself while it exists.
class DebugTraceList {
 public:
  virtual ~DebugTraceList() = default;
  // Empties the list first when it holds more than 3000 entries.
  void Add(uint32_t tick, const CString& time, const char* text, int32_t value1, int32_t value2);
  void Clear() { m_entries.clear(); }
  const std::vector<DebugEntry>& Entries() const { return m_entries; }
  // The text of a cell: columns 0 "#", 1 "Время", 2 "Метка", 3 "Операция", 4 "ms".
  CString CellText(int row, int column) const;
  // The window gives its list the number of entries.
  virtual void SetListCount(int count) = 0;

 private:
  std::vector<DebugEntry> m_entries;
};

// The debug window while it exists; trace calls without it are lost.
extern DebugTraceList* p_DebugDlg;
