/*
 * Keeps the hidden captions in one set, refilled from the ini list by each load and looked up by
 * trimmed caption; before the first load it is empty and hides nothing.
 */
#include "common/hidden_commands.h"

#include <set>
#include <string>

#include "platform/sys/ini_file.h"

namespace hidden_commands {

std::set<std::string>& Hidden() {
  static std::set<std::string> hidden;
  return hidden;
}

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

}  // namespace hidden_commands

void LoadHiddenCommands(const char* programFolder) {
  std::set<std::string>& hidden = hidden_commands::Hidden();
  hidden.clear();
  const CString list = GetPrivateProfileString("COMMANDS", "hide", "", CString(programFolder) + "vorun.ini");
  int start = 0;
  // "P, X" has length 4: start goes 0, 2, 5 and the loop ends. An empty list gives one empty
  // piece, which is skipped.
  while (start <= list.GetLength()) {
    int end = list.Find(',', start);
    if (end < 0) end = list.GetLength();
    const CString caption = hidden_commands::Trimmed(list.Mid(start, end - start));
    if (!caption.IsEmpty()) hidden.insert(caption.GetString());
    start = end + 1;
  }
}

bool IsCommandHidden(const char* caption) {
  return hidden_commands::Hidden().count(hidden_commands::Trimmed(caption).GetString()) != 0;
}
