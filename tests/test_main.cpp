// The test main: fixes the environment every test relies on, so local midnights,
// number separators and message boxes are the same on every machine. Each run works in
// a folder of its own, made for it and removed after it: a test that writes to a
// relative path writes there, never into the build tree, and the run fails naming what
// was left there, since a test writes only into its own temporary folders.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A fresh folder under the temporary folder, made the working folder; empty when none.
std::string EnterRunFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorun_test_XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) return {};
  return pattern;
}

// Names what the run left in its folder and removes the folder; false when it left anything.
bool LeaveRunFolder(const std::filesystem::path& folder) {
  std::error_code error;
  bool clean = true;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    std::fprintf(stderr, "A test left in its working folder: %s\n",
                 std::filesystem::relative(entry.path(), folder, error).c_str());
    clean = false;
  }
  std::filesystem::current_path(folder.parent_path(), error);
  std::filesystem::remove_all(folder, error);
  return clean;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "Europe/Moscow", 1);
  tzset();
  // No user numeric locale: the program's decimal separator falls back to ",".
  unsetenv("LC_ALL");
  unsetenv("LC_NUMERIC");
  unsetenv("LANG");
  std::setlocale(LC_ALL, "C");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  const std::string folder = EnterRunFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "No working folder could be made for the run\n");
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  return LeaveRunFolder(folder) ? result : 1;
}
