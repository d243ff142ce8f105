#pragma once
// Lines of treasury files built for the tests: a tag and numbered values.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

// "TAG|v1|v2|...|" with `values` values; value i is "<prefix>i" unless overridden.
inline std::string TreasuryLine(const std::string& tag, int values) {
  std::string line = tag + "|";
  for (int i = 1; i <= values; ++i) line += "v" + std::to_string(i) + "|";
  return line;
}

// The header lines of a converted treasury file.
inline const std::string kTreasuryTestHeader = "FK|a|b|c|\r\nFROM|1|x|y|\r\n";

// A line of `values` values where the listed positions hold the given texts.
inline std::string LineWith(const std::string& tag, int values,
                            std::initializer_list<std::pair<int, std::string>> set) {
  std::vector<std::string> v(static_cast<size_t>(values) + 1);
  for (const auto& [at, text] : set) v[static_cast<size_t>(at)] = text;
  std::string line = tag + "|";
  for (int i = 1; i <= values; ++i) line += v[static_cast<size_t>(i)] + "|";
  return line + "\r\n";
}

// A ZIP archive at path with the given entries (name, bytes).
inline void WriteTestZip(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> entries) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, bytes] : entries) {
    zipOpenNewFileInZip64(zf, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
    zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
}
