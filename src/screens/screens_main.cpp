// make screens: draws every window that registered a screen into the folder given as
// the argument and lists every control whose text does not fit it; with --check it
// writes no picture and only checks; with --keys it sweeps the screens' windows with the
// keys (screen_keys.h). Ends with 1 when a text does not fit, a screen
// took no picture or a dialog template names an unknown control class. Any other option
// (or a second argument) is refused with the usage, and --help shows it.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/cp1251.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"
#include "platform/win/window_layer.h"
#include "screens/screen_keys.h"

namespace {

const char kUsage[] = "Usage: screens [FOLDER | --check | --keys [SCREEN...]]\n"
                      "  FOLDER   the folder the pictures go to (screens when none is given)\n"
                      "  --check  only checks that every text fits, writes no picture\n"
                      "  --keys   sends every window-wide key from every control of the screens\n"
                      "           named (all when none is), checks that no key changes the base\n"
                      "           unless it saves, writes no picture\n";

}  // namespace

int main(int argc, char** argv) {
  const char* argument = argc > 1 ? argv[1] : "screens";
  if (std::strcmp(argument, "--keys") == 0) {
    InitWindowLayer();
    return SweepScreenKeys(std::vector<std::string>(argv + 2, argv + argc)) ? 1 : 0;
  }
  // An option this program does not know is never taken for a folder.
  const bool unknown = argument[0] == '-' && std::strcmp(argument, "--check") != 0;
  if (unknown || argc > 2) {
    const bool help = argc == 2 && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0);
    if (!help) std::fprintf(stderr, "screens: unknown option or extra argument: %s\n", unknown ? argument : argv[2]);
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
  }
  const bool checkOnly = std::strcmp(argument, "--check") == 0;
  const std::string folder = checkOnly ? "" : argument;
  if (!folder.empty()) std::filesystem::create_directories(folder);
  InitWindowLayer();
  WinTestDriver driver;
  int failures = 0;
  for (UINT id : DialogTemplateIds()) {
    CString problem = CheckDialogTemplate(*FindDialogTemplate(id));
    if (problem.IsEmpty()) continue;
    std::printf("%s\n", cp1251::ToUtf8(problem.GetString()).c_str());
    ++failures;
  }
  for (const RegisteredScreen& screen : RegisteredScreens()) {
    ScreenShot shot(screen.name, folder);
    screen.make(shot);
    if (shot.pictures.empty()) {
      std::printf("%s: no picture taken\n", screen.name);
      ++failures;
    }
    if (!folder.empty())
      for (const std::string& picture : shot.pictures) std::printf("%s/%s\n", folder.c_str(), picture.c_str());
    for (const CString& line : shot.clipped) {
      std::printf("%s: text does not fit: %s\n", screen.name, cp1251::ToUtf8(line.GetString()).c_str());
      ++failures;
    }
  }
  if (CString left = driver.Leftovers(); !left.IsEmpty()) std::printf("%s\n", left.GetString());
  return failures ? 1 : 0;
}
