/*
 * Builds the surroundings of a main window test: an empty program folder, cleared global state,
 * and site, subdivision and user files written on request. AppTree has to be constructed first,
 * since it points the program's folders at its temporary one and sets the password key.
 * RunMainWindow then runs the window with the test's handler inside its modal loop.
 */
#include "app_test_support.h"

#include <gtest/gtest.h>

#include "common/user_password.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

AppTree::AppTree() {
  SetDefaultFolders(dir.path().c_str());
  SetPasswordKey(kTestKey);
  g_bDataChanged = 0;
  g_CurPeriodIndex = -1;
  g_SiteList.clear();
  g_CurEnterpriseFile.Clear();
  g_EnterpriseRegister.clear();
}

AppTree::~AppTree() {
  g_bDataChanged = 0;
  g_SiteList.clear();
  g_CurEnterpriseFile.Clear();
}

// Each year becomes one period, so {2020, 2021} gives two and an empty list gives a site without
// periods. The function returns void because ASSERT_TRUE needs that.
void AppTree::WriteSite(const char* inn, int site, const char* name, std::vector<int> years) {
  EnterpriseFile file;
  file.OBJ.INN = inn;
  file.OBJ.___I = site;
  file.OBJ.N = name;
  file.OBJ.A = CString("Адрес ") + name;
  for (int year : years) {
    PeriodData period;
    period.Y = static_cast<int16_t>(year);
    period.K = 1;
    file.OBJ.OTP_v.push_back(period);
  }
  CreateFolderTree(_base_patch);
  file.path = _base_patch + file.EnterpriseFileName();
  ASSERT_TRUE(file.SaveEnterpriseFile());
}

// The id is written only together with a user. Values go into the XML unescaped, so they must not
// hold quotes or ampersands.
void AppTree::WritePodrInfo(const char* name, const char* user, int id) {
  std::string tab = "<TAB NAME=\"PODRINFO\" cod=\"1\"";
  if (*name) tab += std::string(" name=\"") + name + "\"";
  if (*user) tab += std::string(" user=\"") + user + "\" id=\"" + std::to_string(id) + "\"";
  WriteBytes(dir.file("podr_info.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n" + tab + " />\n</SPRAV>\n");
}

// Role 3, for example, becomes id 13 with the name "Роль 3". Only the encoded form of the password
// is stored.
void AppTree::WriteUsers() {
  std::string users;
  for (int role = 1; role <= 5; ++role) {
    CString name, password;
    name.Format("Роль %d", role);
    password.Format("пароль %d", role);
    users += "<TAB id=\"" + std::to_string(10 + role) + "\" rol=\"" + std::to_string(role) + "\" name=\"" +
             name.GetString() + "\" acros=\"" + EncodeUserPassword(password).GetString() + "\" />";
  }
  WriteBytes(dir.file("param.xml"),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><USER>" + users + "</USER></SPRAV>\n");
}

void RunMainWindow(WinTestDriver& driver, const std::function<void(CVorunDlg&)>& act) {
  CVorunDlg dialog;
  driver.OnModal(IDD_VORUN_DIALOG, [&act](CDialog& shown) {
    auto& main = static_cast<CVorunDlg&>(shown);
    act(main);
    // A handler may have closed the window itself; ending it again would replace the result it
    // chose.
    if (!main.IsEnded()) main.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
}
