/*
 * Points the program's global reference data at a temporary folder for the life of one test and
 * puts the globals back afterwards. The constructor fills that folder, loads the waste catalogue
 * and logs in an administrator. Tests then queue handlers for the modal windows that the page
 * under test will open, so a handler must be queued before the action that opens its window. A
 * small host window supplies the tab control that a page expects as its parent.
 */
#include "facility_page_fixture.h"

#include "page_fixture.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/sprav_polyhon_dlg.h"
#include "refbooks/pages/sprav_torg_dlg.h"

FacilityPageTest::FacilityPageTest() {
  savedSprav_ = _sprav_patch;
  savedDefaults_ = _KOEF_DEFAULT;
  // The path is redirected before LoadFkko runs, so that the catalogue is read from the copy just
  // written and not from the user's folder.
  _sprav_patch = dir_.path().c_str();
  CopyTree(FixturePath("regional").c_str(), dir_.path().c_str());
  WriteBytes(dir_.file("fcco2017.xml"), ReadBytes(FixturePath("refbooks/sprav/fcco2017.xml")));
  ClearRegions();
  FKKO_SPR = FkkoCatalog();
  LoadFkko();
  _KOEF_DEFAULT.d_okato_reg = 52;
  _KOEF_DEFAULT.d_oktmo = "22603101001";
  _KOEF_DEFAULT.c_oth_mesto = 0.3;
  LogIn(1, ROLE_ADMIN);
  RegisterRefBookPages();
  // Drops the messages raised during the set-up, so a test sees only its own.
  messages_.texts.clear();
}

// The body runs before the members are destroyed, so the temporary folder still exists until the
// old path is back.
FacilityPageTest::~FacilityPageTest() {
  ClearRegions();
  FKKO_SPR = FkkoCatalog();
  g_Users.users.clear();
  SetCurrentUserSource(nullptr);
  _KOEF_DEFAULT = savedDefaults_;
  _sprav_patch = savedSprav_;
}

void FacilityPageTest::LogIn(int32_t id, int16_t rol) { LogInListUser(id, rol); }

void FacilityPageTest::ClearRegions() {
  OKTMO_SPR.clear();
  region_v.clear();
}

void FacilityPageTest::OnHost(int mode, std::function<void(CRefBookHostDlg&)> handler) {
  // The handler is captured by value because it runs only when the host opens, after this call has
  // returned.
  driver_.OnModal(IDD_REF_BOOK_HOST, [mode, handler](CDialog& dialog) {
    auto& host = static_cast<CRefBookHostDlg&>(dialog);
    ASSERT_EQ(host.m_nMode, mode);
    handler(host);
  });
}

void FacilityPageTest::ChooseMunicipality(const char* oktmo, const char* okato, const char* name) {
  // Copies of the texts go into the handler, since the caller's pointers may no longer be valid
  // when the picker opens.
  const CString M = oktmo, O = okato, N = name;
  OnHost(REFBOOK_OKTMO, [M, O, N](CRefBookHostDlg& host) {
    // The host carries the address of the caller's record as an integer. Filling the record
    // through it is how a choice gets back to the page.
    auto* rec = reinterpret_cast<_OKTMO_REC*>(host.transferStruct);
    rec->M = M;
    rec->O = O;
    rec->N = N;
    rec->subj = 52;
    host.EndDialog(1);
  });
}

int CountOf(const std::string& text, const std::string& what) {
  int count = 0;
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

namespace {

// The initializer of this constant registers the template while the program starts, before a test
// can open the window.
const bool facilityTabHostRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_FACILITY_TAB_HOST, "Справочники", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 505, 340, "MS Sans Serif", 8,
    {{1000, "SysTabControl32", "", WS_TABSTOP, 4, 4, 497, 332}}});

}  // namespace

FacilityTabHost::FacilityTabHost(CChildPageDlg& page) : CDialog(IDD_FACILITY_TAB_HOST), page_(page) {}

void FacilityTabHost::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1000, tabs); }

BOOL FacilityTabHost::OnInitDialog() {
  CDialog::OnInitDialog();
  // The page's window must exist before the tab control takes it over.
  page_.Create(page_.GetTemplateId(), this);
  tabs.AddPage("Страница", 0, &page_);
  return TRUE;
}
