#pragma once
// A program folder of its own for each test, and the main window run through the test
// driver: the handler acts on the window after its initialisation, then it is ended.

#include <functional>
#include <string>
#include <vector>

#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

inline constexpr char kRights[] = "Отсутствуют необходимые права.";

// The installation key of the tests' stored password forms (44 printable characters).
inline constexpr char kTestKey[] = "0123456789abcdefghijABCDEFGHIJ+-*/=!?#%&()[]";

class AppTree {
 public:
  AppTree();
  ~AppTree();
  // podr_info.xml with the subdivision name and built-in user (both may be empty).
  void WritePodrInfo(const char* name, const char* user = "", int id = 0);
  // param.xml with one user of each role 1 to 5, named "Роль N", id 10 + N, password "пароль N".
  void WriteUsers();
  // A data file of the site in the data folder, with the name and "Адрес <name>", and
  // periods of the years given (quarter 1 each).
  void WriteSite(const char* inn, int site, const char* name, std::vector<int> years = {});
  std::string folder() const { return dir.path(); }
  TempDir dir;
};

// Runs the main window; the handler gets it once it is initialised. The window is then
// ended unless the handler ended it.
void RunMainWindow(WinTestDriver& driver, const std::function<void(CVorunDlg&)>& act);
