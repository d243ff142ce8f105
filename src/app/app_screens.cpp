// The shell's screens: the main window before and after login and with an open site,
// the about box, the history window and the enterprise search, with example users,
// enterprises and entries in a data tree of their own.


#include "app/about_dlg.h"
#include "app/dlg_enterprise_search.h"
#include "app/dlg_history.h"
#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/user_password.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace app_screens {

const char kScreenKey[] = "ScreensOnlyKey-0123456789abcdefghijklmnopqrs";

// The program's folders in a temporary tree while the screen is taken.
class ScreenTree {
 public:
  ScreenTree() {
    SetDefaultFolders(folder_.Path().c_str());
    CreateFolderTree(_base_patch);
    // The screens load no reference books: their notices would wait for an answer.
    g_bBatchMode = 1;
  }
  ~ScreenTree() {
    g_bBatchMode = 0;
    g_EnterpriseRegister.clear();
    g_SiteList.clear();
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
  }

 private:
  ScreenFolder folder_{"vorun_screens_tree"};
};

// An example site with a period of the first quarter of 2024.
bool WriteExampleSite(const char* inn, int site, const char* name, const char* address) {
  EnterpriseFile file;
  file.OBJ.INN = inn;
  file.OBJ.___I = site;
  file.OBJ.N = name;
  file.OBJ.A = address;
  file.OBJ.KO = "22-0152-001234-П";
  PeriodData period;
  period.Y = 2024;
  period.K = 1;
  file.OBJ.OTP_v.push_back(period);
  file.path = _base_patch + file.EnterpriseFileName();
  return ExampleFileWritten(file.SaveEnterpriseFile(), file.path);
}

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
  ScreenTree tree;
  CVorunDlg main;
  main.Create(IDD_VORUN_DIALOG, nullptr);
  main.ShowWindow(SW_SHOW);
  AddExampleUser(main);
  main.m_Inn.SetWindowText("5260000001");
  WinTestDriver::Type(&main, IDC_PASSWORD, "пароль");
  shot.Take(&main);
  WinTestDriver::Click(&main, IDC_LOGIN);
  WinTestDriver::Pump();
  shot.Take(&main);
  main.p_USER = nullptr;
  main.DestroyWindow();
}

// The expanded window with the second site of an enterprise open.
void TakeOpenSite(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteExampleSite("005260000001", 1, "ООО \"Заря\"", "г. Бор, ул. Луговая, 3") ||
      !WriteExampleSite("005260000001", 2, "ООО \"Заря\", цех № 2", "г. Бор, ул. Заводская, 11"))
    return;
  CVorunDlg main;
  main.Create(IDD_VORUN_DIALOG, nullptr);
  main.ShowWindow(SW_SHOW);
  AddExampleUser(main);
  WinTestDriver::Type(&main, IDC_PASSWORD, "пароль");
  WinTestDriver::Click(&main, IDC_LOGIN);
  main.m_Inn.SetWindowText("5260000001");
  LoadEnterpriseFile("005260000001", g_SiteList);
  g_CurEnterpriseFile.OBJ = g_SiteList.back();
  main._LoadSite();
  g_CurPeriodIndex = 0;
  main._UpdateCaption();
  WinTestDriver::Pump();
  shot.Take(&main);
  // The section pages in the window's page area, as the user first sees them.
  for (int page = 2; page < main.m_Pages.GetItemCount(); ++page) {
    main.m_Pages.SelectPage(page);
    WinTestDriver::Pump();
    shot.Take(&main);
  }
  main._CloseEnterprise();
  main.p_USER = nullptr;
  main.DestroyWindow();
}

// The search by name over a small register.
void TakeSearch(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteExampleSite("005260000001", 1, "ООО \"Заря\"", "г. Бор, ул. Луговая, 3") ||
      !WriteExampleSite("005260000001", 2, "ООО \"Заря\", цех № 2", "г. Бор, ул. Заводская, 11") ||
      !WriteExampleSite("005262004417", 1, "АО \"Заречный комбинат\"", "г. Кстово, Промзона, 5") ||
      !WriteExampleSite("007707083893", 1, "ПАО \"Зарница\"", "г. Москва, ул. Вавилова, 19") ||
      !WriteExampleSite("005250000002", 1, "МУП \"Водоканал\"", "г. Дзержинск, пр. Ленина, 1"))
    return;
  CVorunDlg main;
  main.Create(IDD_VORUN_DIALOG, nullptr);
  CDlg_EnterpriseSearch search;
  main.m_pSearchDlg = &search;
  shot.TakeModal(search, [](CDialog& shown) {
    WinTestDriver::Retype(&shown, IDC_SEARCH_NAME, "зар");
    WinTestDriver::Click(&shown, IDC_SEARCH_FIND);
  });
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
bool WriteExampleActionKinds(const ScreenFolder& folder) {
  _sprav_patch = folder.Path().c_str();
  const CString path = _sprav_patch + "history.xml";
  return ExampleFileWritten(
      WriteWholeFile(path,
                     "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"HISTORY\">\n"
                     "<E I=\"2\" N=\"Сохранение данных\" />\n<E I=\"5\" N=\"Блокировка периода\" />\n"
                     "<E I=\"6\" N=\"Разблокировка периода\" />\n<E I=\"20\" N=\"Изменение ОКТМО\" />\n"
                     "</TAB>\n</SPRAV>\n"),
      path);
}

void TakeHistory(ScreenShot& shot) {
  const ScreenFolder books("vorun_screens_sprav");
  if (!WriteExampleActionKinds(books)) return;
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
  _sprav_patch.Empty();
}

}  // namespace app_screens

REGISTER_SCREEN("main_window", app_screens::TakeMainWindow);
REGISTER_SCREEN("main_window_open_site", app_screens::TakeOpenSite);
REGISTER_SCREEN("enterprise_search", app_screens::TakeSearch);
REGISTER_SCREEN("about_box", app_screens::TakeAbout);
REGISTER_SCREEN("history_window", app_screens::TakeHistory);
