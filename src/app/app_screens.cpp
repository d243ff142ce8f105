// The shell's screens: the main window before and after login, the about box and the
// history window, with example users and entries.

#include <filesystem>

#include "app/about_dlg.h"
#include "app/dlg_history.h"
#include "app/vorun_dlg.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/user_password.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace app_screens {

const char kScreenKey[] = "ScreensOnlyKey-0123456789abcdefghijklmnopqrs";

void AddExampleUser(CVorunDlg& main) {
  SetPasswordKey(kScreenKey);
  _USER_REC user;
  user.id = 12;
  user.rol = ROLE_PNVOS;
  user.name = "Иванова Н.П.";
  user.acros = EncodeUserPassword("пароль");
  g_Users.users.insert(g_Users.users.begin(), user);
  main.m_UserList.ResetContent();
  for (size_t i = 0; i < g_Users.users.size(); ++i)
    main.m_UserList.SetItemData(main.m_UserList.AddString(g_Users.users[i].name), i);
  main.m_UserList.SetCurSel(main.m_UserList.FindStringExact(-1, user.name));
}

void TakeMainWindow(ScreenShot& shot) {
  CVorunDlg main;
  main.Create(IDD_VORUN_DIALOG, nullptr);
  main.ShowWindow(SW_SHOW);
  AddExampleUser(main);
  main.m_Inn.SetWindowText("005260000001");
  WinTestDriver::Type(&main, IDC_PASSWORD, "пароль");
  shot.Take(&main);
  WinTestDriver::Click(&main, IDC_LOGIN);
  WinTestDriver::Pump();
  shot.Take(&main);
  main.p_USER = nullptr;
  main.DestroyWindow();
}

void TakeAbout(ScreenShot& shot) {
  CAboutDlg about;
  shot.TakeModal(about);
}

HistoryRecord ExampleEntry(int day, int code, double before, double after, const char* text) {
  HistoryRecord entry;
  entry.T = CTime(2024, 4, day, 9 + day % 8, 15, 0);
  entry.U = day % 2 ? 12 : 99;
  entry.Y = 2024;
  entry.K = 1;
  entry.C = code;
  entry.P = before;
  entry.S = after;
  entry.PR = text;
  return entry;
}

// The kinds of actions, from a reference folder of the screen's own.
void WriteExampleActionKinds() {
  _sprav_patch = CString(std::filesystem::temp_directory_path().c_str()) + "/vorun_screens_sprav/";
  CreateFolderTree(_sprav_patch);
  WriteWholeFile(_sprav_patch + "history.xml",
                 "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"HISTORY\">\n"
                 "<E I=\"2\" N=\"Сохранение данных\" />\n<E I=\"5\" N=\"Блокировка периода\" />\n"
                 "<E I=\"6\" N=\"Разблокировка периода\" />\n<E I=\"20\" N=\"Изменение ОКТМО\" />\n"
                 "</TAB>\n</SPRAV>\n");
}

void TakeHistory(ScreenShot& shot) {
  WriteExampleActionKinds();
  g_Users.users.clear();
  g_Users.AppendBuiltInUser("Иванова Н.П.", 12);
  g_CurEnterpriseFile.history = {ExampleEntry(1, 2, 0, 15230.4, ""), ExampleEntry(2, 5, 15230.4, 15230.4, ""),
                                 ExampleEntry(3, 6, 15230.4, 15230.4, ""),
                                 ExampleEntry(5, 20, 15230.4, 16011.25, "22701000001 - 22701000051")};
  PeriodData period;
  period.Y = 2024;
  period.K = 1;
  g_CurEnterpriseFile.OBJ.OTP_v = {period};
  g_CurPeriodIndex = 0;
  CDlgHistory history(nullptr, ROLE_ADMIN);
  shot.TakeModal(history);
  g_CurPeriodIndex = -1;
  g_CurEnterpriseFile.Clear();
  DeleteTree(_sprav_patch);
  _sprav_patch.Empty();
}

}  // namespace app_screens

REGISTER_SCREEN("main_window", app_screens::TakeMainWindow);
REGISTER_SCREEN("about_box", app_screens::TakeAbout);
REGISTER_SCREEN("history_window", app_screens::TakeHistory);
