/*
 * Gives the plain file names of one folder in byte order, so tests can compare whole lists; a
 * folder that cannot be opened gives none.
 */
#include "exchange_xml_test_support.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string> ExchangeTree::Files(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() + folder, error))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
