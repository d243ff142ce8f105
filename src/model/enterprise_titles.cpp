#include "model/enterprise_titles.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "platform/sys/file_system.h"

namespace enterprise_titles {

// Only names of the exact form "<key>_NNNN.xml": the search's "????" also takes "1xyz",
// which would stand as a further site of the key.
bool HasSiteNumber(const CString& title) {
  const int length = title.GetLength();
  return length > 5 && title[length - 5] == '_' && IsSafePathKey(title.Right(4), 4);
}

void AddTitles(const CString& pattern, std::vector<CString>& titles, bool listNow = false) {
  for (FindEntry& entry : FindNames(pattern, listNow)) {
    if (entry.isDirectory) continue;
    CString title = std::move(entry.name);
    title.str().resize(title.str().size() - 4);  // the name without ".xml"
    if (HasSiteNumber(title)) titles.push_back(std::move(title));
  }
}

// The form of an enterprise file's title: 12 digits, "_" and 4 digits.
bool IsEnterpriseTitle(std::string_view title) {
  if (title.size() != 17 || title[12] != '_') return false;
  for (size_t i = 0; i < title.size(); ++i)
    if (i != 12 && (title[i] < '0' || title[i] > '9')) return false;
  return true;
}

}  // namespace enterprise_titles

std::vector<CString> ListEnterpriseTitles(const std::vector<CString>& innFilter) {
  std::vector<CString> titles;
  // The whole folder is listed as it is now, for the walk alone: its listing is not kept.
  if (innFilter.empty()) {
    enterprise_titles::AddTitles(_base_patch + "*_????.xml", titles, true);
    return titles;
  }
  for (const CString& inn : innFilter)
    if (IsSafePathKey(inn)) enterprise_titles::AddTitles(_base_patch + inn + "_????.xml", titles);
  return titles;
}

std::vector<CString> KeysOfTitles(const std::vector<CString>& titles) {
  std::vector<CString> keys;
  std::unordered_set<std::string_view> seen;  // views into the titles
  seen.reserve(titles.size());
  std::string_view last;  // a key's titles mostly follow each other
  for (const CString& title : titles) {
    // Only the form of an enterprise file, a 12-digit key, "_" and the site number: a
    // file named by a 10-digit INN would give "7707083893_0", no key at all.
    const std::string_view text = title.str();
    if (!enterprise_titles::IsEnterpriseTitle(text)) continue;
    const std::string_view key = text.substr(0, 12);
    if (key == last) continue;
    last = key;
    if (seen.insert(key).second) keys.emplace_back(key);
  }
  return keys;
}

CString TitlePath(const CString& title) {
  // Made in one piece: a walk over a large folder makes one path a file.
  CString path;
  path.str().reserve(_base_patch.GetLength() + title.GetLength() + 4);
  path.str().append(_base_patch.str()).append(title.str()).append(".xml");
  return path;
}

std::vector<CString> TitlePaths(const std::vector<CString>& titles) {
  std::vector<CString> paths;
  paths.reserve(titles.size());
  for (const CString& title : titles) paths.push_back(TitlePath(title));
  return paths;
}
