/*
 * Runs reference-book pages in their real host window against a temporary folder and emptied
 * tables. The constructor redirects the path, registers the pages and installs a user source that
 * reads one shared pointer. Logging in only moves that pointer, so a test can change the user at
 * any time. RunHost opens the host modally over a caller's record, lets the test act on the page
 * and keeps the host's final transfer value. The destructor clears the pointer and the tables and
 * restores the path.
 */
#include "page_test_support.h"

#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"

namespace page_test_support {

// Null means nobody is logged in; otherwise it points into the fixture of the running test.
const _USER_REC* loggedIn = nullptr;

void ClearPageBooks() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  topl_v.clear();
  topl_ts_v.clear();
  okved2_v.clear();
  FKKO_SPR = FkkoCatalog();
  region_v.clear();
  OKTMO_SPR.clear();
}

}  // namespace page_test_support

PageTest::PageTest() {
  savedSprav_ = _sprav_patch;
  _sprav_patch = dir_.path().c_str();
  page_test_support::ClearPageBooks();
  RegisterRefBookPages();
  SetCurrentUserSource([] { return page_test_support::loggedIn; });
  LogIn(ROLE_ADMIN, 1);
}

PageTest::~PageTest() {
  // The user record is a member of this fixture and dies with it, while the installed source
  // stays. Clearing the pointer first keeps the source from returning a dead record.
  page_test_support::loggedIn = nullptr;
  page_test_support::ClearPageBooks();
  _sprav_patch = savedSprav_;
}

void PageTest::LogIn(int16_t role, int32_t id) {
  user_.rol = role;
  user_.id = id;
  // Role 0 logs out whatever the id.
  page_test_support::loggedIn = role == 0 ? nullptr : &user_;
}

int PageTest::RunHost(int mode, void* record, const std::function<void(CRefBookHostDlg&)>& act) {
  CRefBookHostDlg host;
  host.m_nMode = mode;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(record);
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
    act(host);
    // Handles the messages that the action posted, before the handler returns.
    D::Pump();
  });
  const int result = static_cast<int>(host.DoModal());
  // Taken after DoModal, because the page may have replaced the value, and before the local host
  // is destroyed.
  lastTransfer_ = host.transferStruct;
  return result;
}

void PageTest::WriteOkatoBooks() {
  WriteBook("subj_rf.xml",
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"subj_rf\">\n"
            "<E N=\"Область\" S=\"20\" P=\"22\" />\n</TAB>\n</SPRAV>\n");
  // Besides the misplaced settlement, the Pavlovo district holds two names under the one code
  // 22242813005, which gives tests a duplicate.
  WriteBook("r20.xml",
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB SUBJ=\"20\" NAME=\"okato\">\n"
            "<R N=\"Арзамасский район\" O=\"22203\">\n<O N=\"Арзамас\" O=\"22203501000\" />\n"
            "<O N=\"Выездное\" O=\"22203804001\" />\n<O N=\"Заречье\" O=\"22242999001\" />\n</R>\n"
            "<R N=\"Павловский район\" O=\"22242\">\n<O N=\"Грудцино\" O=\"22242813005\" />\n"
            "<O N=\"Грудцино второе\" O=\"22242813005\" />\n</R>\n</TAB>\n</SPRAV>\n");
}
