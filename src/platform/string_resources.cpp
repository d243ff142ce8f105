/*
 * Keeps one process-wide map from string id to text, which registration fills and lookups copy
 * from.
 */
#include "platform/string_resources.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/ui_services.h"

namespace string_resources {

std::map<unsigned, CString>& Table() {
  // Built on the first call, so static initialisers in other files can register texts in whatever
  // order they run.
  static std::map<unsigned, CString> table;
  return table;
}

}  // namespace string_resources

bool RegisterStrings(std::initializer_list<StringResource> strings) {
  for (const StringResource& s : strings) {
    // emplace leaves the earlier text in place, and entries before the duplicate stay registered.
    if (!string_resources::Table().emplace(s.id, s.text).second)
      throw std::logic_error("string resource " + std::to_string(s.id) + " is registered twice");
  }
  return true;
}

bool LoadStringResource(unsigned id, CString& text) {
  auto it = string_resources::Table().find(id);
  text = it == string_resources::Table().end() ? CString() : it->second;
  return it != string_resources::Table().end();
}

CString LoadStringResource(unsigned id) {
  CString text;
  LoadStringResource(id, text);
  return text;
}

int AfxMessageBox(unsigned stringId, unsigned type, unsigned) {
  // The temporary CString lives until the outer call returns, keeping its pointer valid.
  return AfxMessageBox(LoadStringResource(stringId).GetString(), type);
}
