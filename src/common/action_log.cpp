#include "common/action_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_listing.h"
#include "platform/sys/fresh_stat.h"

DebugTraceList* p_DebugDlg = nullptr;

namespace {

// The thread the program starts on, the user-interface thread: the debug window takes
// lines from it alone, not from the calculations a walk makes on its threads.
const std::thread::id g_traceThread = std::this_thread::get_id();

const size_t kMaxTraceEntries = 3000;

// The text with every ";" and every line break (CR, LF) as ",", so that a record stays
// one line of five fields.
CString LogField(const char* text) {
  CString field(text);
  for (char separator : {';', '\r', '\n'}) field.Replace(separator, ',');
  return field;
}

uint32_t TickCount() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Writes the text at the file's end, as found under the file's lock, without asking the
// file system to append: every writer of a log, on the server's own disk or on a share's
// client (some of which cannot append), finds its end so, and no two write one end. The
// line is written only while the lock is still this program's.
bool WriteAtEndUnderLock(const std::string& path, const char* text, size_t length) {
  FileLock lock;
  if (!lock.WaitLockNamed((path + "_lock").c_str(), LockHolderText(), 5000, false)) return false;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat st;
  // The end as the server has it: a share's client keeps a size from before another
  // workstation's line.
  const bool written = file >= 0 && FreshStatOpen(file, st) && S_ISREG(st.st_mode) && lock.StillHeld() &&
                       pwrite(file, text, length, st.st_size) == static_cast<ssize_t>(length);
  if (file >= 0) close(file);
  // The folder's kept listing, which the lock's take and release follow, shows the file
  // made here too.
  if (file >= 0) NoteListedName(path, true);
  lock.Unlock();
  return written;
}

}  // namespace

bool AppendToFile(const char* path, const char* text) {
  return WriteAtEndUnderLock(NativePath(path), text, std::strlen(text));
}

void WriteActionLogAt(CTime when, int32_t user, const char* text1, int32_t action,
                      const char* text2) {
  CString path;
  path.Format("%slog\\rvk_%d_%d%02d.dat", _base_patch.GetString(), user, when.GetYear(),
              when.GetMonth());
  CString line;
  line.Format("%04d%02d%02d%02d%02d;%d;%s;%d;%s\n", when.GetYear(), when.GetMonth(),
              when.GetDay(), when.GetHour(), when.GetMinute(), user, LogField(text1).GetString(),
              action, LogField(text2).GetString());
  AppendToFile(path, line);
}

void WriteActionLog(int32_t user, const char* text1, int32_t action, const char* text2) {
  WriteActionLogAt(CTime::GetCurrentTime(), user, text1, action, text2);
}

CString WriteErrorLogAt(const LocalTimeMs& when, uint32_t code, uint32_t subcode, const char* text) {
  try {
    CString path;
    path.Format("%s%04u_%04u_%04d%02d%02d_%d%02d%02d_%04d.log", g_LogFolder.GetString(), code,
                subcode, when.year, when.month, when.day, when.hour, when.minute, when.second,
                when.milliseconds);
    if (AppendToFile(path, text ? text : "")) return path;
  } catch (...) {
    // An error file must never stop the operation that reports the error.
  }
  return CString();
}

void MakeCsvName(const char* prefix, uint32_t number, const std::vector<CString>& lines) {
  if (lines.empty()) return;
  try {
    const LocalTimeMs when = GetLocalTimeMs();
    CString path;
    path.Format("%s%s_%04u_%04d%02d%02d_%d%02d%02d_%04d.csv", g_LogFolder.GetString(), prefix,
                number, when.year, when.month, when.day, when.hour, when.minute, when.second,
                when.milliseconds);
    CString text;
    for (const CString& line : lines) text += line;
    AppendToFile(path, text);
  } catch (...) {
    // A change log that cannot be written is skipped without a message.
  }
}

void WriteErrorLog(uint32_t code, uint32_t subcode, const char* text) {
  WriteErrorLogAt(GetLocalTimeMs(), code, subcode, text);
}

CString WriteErrorFile(uint32_t code, uint32_t subcode, const char* text) {
  return WriteErrorLogAt(GetLocalTimeMs(), code, subcode, text);
}

void DebugTraceList::Add(uint32_t tick, const CString& time, const char* text, int32_t value1,
                         int32_t value2) {
  if (m_entries.size() > kMaxTraceEntries) m_entries.clear();
  DebugEntry entry;
  entry.tick = tick;
  entry.time = time;
  entry.text = text;
  entry.value2 = value2;
  entry.value1 = value1;
  m_entries.push_back(entry);
}

CString DebugTraceList::CellText(int row, int column) const {
  CString cell;
  if (row < 0 || row >= static_cast<int>(m_entries.size())) return cell;
  const DebugEntry& entry = m_entries[row];
  switch (column) {
    case 0: cell.Format("%d", entry.value1); break;
    case 1: cell = entry.time; break;
    case 2: cell.Format("%u", entry.tick); break;
    case 3: cell = entry.text; break;
    case 4:
      if (row > 0)
        cell.Format("%d", static_cast<int32_t>(entry.tick - m_entries[row - 1].tick));
      break;
  }
  return cell;
}

void DebugTrace(const char* text, int32_t value1, int32_t value2) {
  if (std::this_thread::get_id() != g_traceThread || !p_DebugDlg) return;
  p_DebugDlg->Add(TickCount(), CTime::GetCurrentTime().Format("%d.%m. %H:%M:%S"), text, value1,
                  value2);
  p_DebugDlg->SetListCount(static_cast<int>(p_DebugDlg->Entries().size()));
  PumpPendingMessages();
}
