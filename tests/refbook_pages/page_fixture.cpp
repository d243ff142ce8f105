/*
 * Gives a page test its own reference folder, emptied tables and a chosen user, then restores the
 * globals it replaced. The constructor saves the paths and the user list before redirecting them,
 * and the destructor clears the tables and the user source before putting them back. The free
 * functions build a book's text and log a user in, and another fixture uses the login too. The
 * host window at the end shows one page inside a tab control, as the page's parent.
 */
#include "page_fixture.h"

#include "refbooks/air_pollutants.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace {

void ClearPageBooks() {
  vozduh_v.clear();
  voda_v.clear();
  klimat_v.clear();
  fon_v.clear();
  livn_v.clear();
}

}  // namespace

BookPageTest::BookPageTest() {
  savedSprav_ = _sprav_patch;
  savedProgram_ = g_ProgramFolder;
  savedUsers_ = g_Users;
  _sprav_patch = dir_.path().c_str();
  g_ProgramFolder = dir_.path().c_str();
  ClearPageBooks();
  LogIn(1, ROLE_ADMIN);
}

BookPageTest::~BookPageTest() {
  ClearPageBooks();
  SetCurrentUserSource(nullptr);
  // A test may have loaded settings from its own folder; this load replaces them before the next
  // test.
  LoadRefBookSettings("");
  g_Users = savedUsers_;
  g_ProgramFolder = savedProgram_;
  _sprav_patch = savedSprav_;
}

void BookPageTest::WriteBook(const std::string& name, const std::string& text) { WriteBytes(dir_.file(name), text); }

void BookPageTest::LogIn(int32_t id, int16_t rol) { LogInListUser(id, rol); }

void LogInListUser(int32_t id, int16_t rol) {
  g_Users.users.clear();
  // With id 0 the list stays empty. A source installed by an earlier login may remain, but it then
  // returns null, which means nobody is logged in.
  if (id == 0) return;
  _USER_REC user;
  user.id = id;
  user.rol = rol;
  user.name = "Проверка";
  user.logged_in = 1;
  g_Users.users.push_back(user);
  // The source looks at the list anew at every call, so it follows later logins. Its pointer leads
  // into the vector and is good only until the list changes.
  SetCurrentUserSource([]() -> const _USER_REC* { return g_Users.users.empty() ? nullptr : &g_Users.users.front(); });
}

std::string BookText(const char* table, const std::string& rows) {
  return std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<SPRAV>\r\n<TAB NAME=\"") + table +
         "\">\r\n" + rows + "</TAB>\r\n</SPRAV>\r\n";
}

#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/child_page_dlg.h"

namespace {

const bool tabHostRegistered = RegisterDialogTemplate(DialogTemplate{
    TabHostDlg::IDD, "Vorun-СПРАВОЧНИК", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 0, 505,
    340, "MS Sans Serif", 8, {{1074, "SysTabControl32", "", WS_TABSTOP, 2, 2, 501, 336}}});

}  // namespace

void TabHostDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1074, tabs); }

BOOL TabHostDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  tabs.AddPageTemplate("1", 0, IDD_EMPTY_PAGE);
  page_.Create(page_.GetTemplateId(), this);
  tabs.AddPage("Страница", 0, &page_);
  // The placeholder tab was added first and goes only after the real page is in, which leaves the
  // page as the sole tab, at index 0.
  tabs.DeletePage(0);
  return TRUE;
}
