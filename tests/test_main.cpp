// The test main: fixes the environment every test relies on, so local midnights,
// number separators and message boxes are the same on every machine. Each run works in
// a temporary folder of its own, made for it and removed after it: a test that writes to
// a relative path (an error file with no log folder set) or into the temporary folder
// writes there, never into the build tree or the machine's temporary folder; what it
// left is named when the run ends.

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

// Names what the run left in its folder and removes the folder.
void LeaveRunFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    std::fprintf(stderr, "Left in the run's working folder, removed: %s\n",
                 std::filesystem::relative(entry.path(), folder, error).c_str());
  std::filesystem::current_path(folder.parent_path(), error);
  std::filesystem::remove_all(folder, error);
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
  // The run's temporary files go into its folder too: a document shown with no folder set
  // for shown documents is made there, not left in the machine's temporary folder.
  setenv("TMPDIR", folder.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  LeaveRunFolder(folder);
  return result;
}
