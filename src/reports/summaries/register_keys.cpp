#include "reports/summaries/register_keys.h"

#include <string>
#include <unordered_set>

#include "model/enterprise_data.h"
#include "model/enterprise_register.h"

namespace register_keys {

// Each text once, the first occurrence keeping its place; compared byte for byte.
template <typename Range, typename Key>
std::vector<CString> UniqueKeys(const Range& range, Key key) {
  std::vector<CString> keys;
  std::unordered_set<std::string> seen;
  for (const auto& item : range) {
    const CString& text = key(item);
    if (seen.insert(text.GetString()).second) keys.push_back(text);
  }
  return keys;
}

}  // namespace register_keys

std::vector<CString> RegisterKeys() {
  std::vector<CString> keys =
      register_keys::UniqueKeys(g_EnterpriseRegister, [](const EnterpriseData& e) -> const CString& { return e.INN; });
  // The key of a file the scan could not read is walked too, so that the walk names it.
  if (g_RegisterUnreadFiles.empty()) return keys;
  for (const CString& name : g_RegisterUnreadFiles) keys.push_back(name.Left(12));
  return register_keys::UniqueKeys(keys, [](const CString& key) -> const CString& { return key; });
}

std::vector<CString> RequestOrRegisterKeys(const _REP_FILTER& request) {
  if (request.list_v.empty()) return RegisterKeys();
  return register_keys::UniqueKeys(request.list_v, [](const CString& inn) -> const CString& { return inn; });
}
