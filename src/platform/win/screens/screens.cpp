// Writes a picture of every window that exists so far into the folder given as the
// argument, so that the windows can be looked at without running the program.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/win/dialog.h"
#include "platform/win/test_driver.h"
#include "platform/win/window_layer.h"
#include "sample_dialog.h"

namespace {

struct Screen {
  const char* name;
  std::function<CDialog*()> make;
};

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "screens";
  std::filesystem::create_directories(folder);
  InitWindowLayer();
  WinTestDriver driver;
  const Screen screens[] = {
      {"sample_dialog", [] { return new CSampleDlg; }},
      {"sample_details", [] { return new CSampleDetailsDlg(nullptr); }},
  };
  int failures = 0;
  for (const Screen& screen : screens) {
    std::string path = folder + "/" + screen.name + ".png";
    CDialog* dialog = screen.make();
    driver.OnNextModal([&](CDialog& shown) {
      WinTestDriver::Pump();
      if (!WinTestDriver::SavePng(&shown, path.c_str())) ++failures;
      shown.EndDialog(IDCANCEL);
    });
    dialog->DoModal();
    delete dialog;
    std::printf("%s\n", path.c_str());
  }
  return failures ? 1 : 0;
}
