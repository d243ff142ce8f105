/*
 * Registers the dialog's template during static initialisation, under the same id the constructor
 * passes to CDialog. When the box opens, the product label is bound and styled and the version
 * text is filled in; the icon has no control and is drawn on every repaint.
 */
#include "app/about_dlg.h"

#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dc.h"
#include "platform/win/dialog_template.h"
#include "platform/win/resources.h"

namespace about_dlg {

enum : int { IDC_ABOUT_PRODUCT = 1010, IDC_ABOUT_VERSION = 1011 };

const bool aboutRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_ABOUTBOX, "О программе Vorun", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 230, 84,
    "MS Sans Serif", 8,
    {
        {IDC_ABOUT_PRODUCT, "STATIC", "Vorun", SS_LEFT | SS_CENTERIMAGE, 40, 8, 182, 18},
        {IDC_ABOUT_VERSION, "STATIC", "", SS_LEFT, 40, 30, 182, 28},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 172, 62, 50, 15},
    }});

}  // namespace about_dlg

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) { m_hIcon = LoadIcon(128); }

void CAboutDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, about_dlg::IDC_ABOUT_PRODUCT, m_Product); }

BOOL CAboutDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which ties m_Product to its control, so the styling below
  // must follow it.
  CDialog::OnInitDialog();
  m_Product.SetBold(TRUE).SetPointSize(12).SetTextColour(RGB(0, 60, 150));
  CString version;
  // An empty g_VersionText falls back to kProgramVersion.
  version.Format("Версия %s\nПлата за негативное воздействие на окружающую среду",
                 g_VersionText.IsEmpty() ? kProgramVersion : g_VersionText.GetString());
  SetDlgItemText(about_dlg::IDC_ABOUT_VERSION, version);
  return TRUE;
}

// The program icon stands left of the product label.
void CAboutDlg::OnPaint() {
  // The icon's 14, 14 are pixels while the template's coordinates are dialog units, so the two do
  // not scale together.
  CPaintDC dc(this);
  dc.DrawIcon(14, 14, m_hIcon);
}
