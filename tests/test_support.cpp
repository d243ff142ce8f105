#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

MessageRecorder::MessageRecorder() : previous_(SetUiServices(this)) {}

MessageRecorder::~MessageRecorder() { SetUiServices(previous_); }

int MessageRecorder::MessageBox(const char* text, const char*, unsigned type) {
  texts.emplace_back(text ? text : "");
  auto own = std::find_if(byText.begin(), byText.end(), [&](const auto& entry) { return entry.first == texts.back(); });
  if (own != byText.end()) {
    const int answer = own->second;
    byText.erase(own);
    return answer;
  }
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  switch (type & MB_TYPEMASK) {
    case MB_YESNO: return IDNO;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
  }
}

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "vorun_test_XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("VORUN_TEST_FIXTURES");
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream(path, std::ios::binary) << bytes;
}
