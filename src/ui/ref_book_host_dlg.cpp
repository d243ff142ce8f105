#include "ui/ref_book_host_dlg.h"

#include <map>

#include "platform/win/dialog_template.h"
#include "ui/child_page_dlg.h"
#include "platform/win/screen_registry.h"

namespace {

const bool hostRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_REF_BOOK_HOST, "Справочник.", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 495,
    318, "MS Sans Serif", 8, {}});

std::map<int, RefBookPageMaker>& PageMakers() {
  static std::map<int, RefBookPageMaker> makers;
  return makers;
}

}  // namespace

void RegisterRefBookPage(int mode, RefBookPageMaker maker) { PageMakers()[mode] = maker; }

BEGIN_MESSAGE_MAP(CRefBookHostDlg, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CRefBookHostDlg::CRefBookHostDlg(CWnd* parent) : CDialog(IDD_REF_BOOK_HOST, parent) {}

CRefBookHostDlg::~CRefBookHostDlg() { DestroyWindow(); }

BOOL CRefBookHostDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto maker = PageMakers().find(m_nMode);
  // A mode without a page leaves the window empty until the user closes it.
  if (maker == PageMakers().end()) return TRUE;
  std::unique_ptr<CChildPageDlg> page = maker->second(*this);
  if (!page) return TRUE;
  page->m_bPassEscape = 1;
  if (!page->Create(page->GetTemplateId(), this)) return TRUE;
  m_pPage = std::move(page);
  m_pPage->ShowWindow(SW_SHOW);
  return TRUE;
}

void CRefBookHostDlg::OnCancel() { EndDialog(-1); }

// The page window goes with the host's; the next showing makes a new page.
void CRefBookHostDlg::OnDestroy() {
  if (m_pPage) m_pPage->DestroyWindow();
  m_pPage.reset();
  Default();
}

// Without a registered page the host shows its empty frame.
namespace ref_book_host_dlg_screen {

void TakeRefBookHost(ScreenShot& shot) {
  CRefBookHostDlg dialog;
  dialog.m_nMode = 0;
  shot.TakeModal(dialog);
}

}  // namespace ref_book_host_dlg_screen

REGISTER_SCREEN("ref_book_host", ref_book_host_dlg_screen::TakeRefBookHost);
