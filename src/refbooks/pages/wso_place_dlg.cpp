/*
 * Lets the user view and edit one place of licensed activity, held in a copy that the caller may
 * fill before DoModal and reads back after IDOK. OnInitDialog shows the copy in the controls; the
 * handlers for the picker, the address and the check boxes write user input straight back into it
 * and set _changed. OnOK and OnCancel then decide from that flag and the copy's fields whether the
 * dialog may close and with which result. The dialog template and a sample screen are registered
 * during static initialisation.
 */
#include "refbooks/pages/wso_place_dlg.h"

#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/facility_pickers.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/region_old_ref.h"

namespace wso_place_dlg {

const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WSO_PLACE, "Место осуществления лицензируемого вида деятельности",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 260, 122, "MS Sans Serif", 8,
    {
        {IDC_PLACE_CODE, "EDIT", "", kReadOnly, 7, 7, 62, 12},
        {IDC_PLACE_NAME, "EDIT", "", kReadOnly, 73, 7, 118, 12},
        {IDC_PLACE_PICK, "BUTTON", "ОКТМО ...", BS_PUSHBUTTON | WS_TABSTOP, 195, 6, 58, 14},
        {-1, "STATIC", "Адрес", SS_LEFT, 7, 26, 30, 8},
        {IDC_PLACE_ADDRESS, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40, 24, 213, 12},
        {-1, "STATIC", "Лицензируемый вид деятельности обращения с отходом:", SS_LEFT, 7, 42, 246, 8},
        {IDC_PLACE_L1, "BUTTON", "сбор", kCheck, 14, 54, 110, 10},
        {IDC_PLACE_L1 + 1, "BUTTON", "использование", kCheck, 14, 66, 110, 10},
        {IDC_PLACE_L1 + 2, "BUTTON", "обезвреживание", kCheck, 14, 78, 110, 10},
        {IDC_PLACE_L1 + 3, "BUTTON", "транспортировка", kCheck, 134, 54, 110, 10},
        {IDC_PLACE_L1 + 4, "BUTTON", "хранение", kCheck, 134, 66, 110, 10},
        {IDC_PLACE_L6, "BUTTON", "захоронение", kCheck, 134, 78, 110, 10},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 159, 98, 44, 18},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 209, 98, 44, 18},
    }});

// Lets the six separate flag fields be used like an array: k must be 0 to 5, and k = 3 gives
// &place.L4. The pointer leads into the caller's place, so writing through it changes that place.
int16_t* Activity(_FKKO_SUB& place, int k) {
  int16_t* flags[] = {&place.L1, &place.L2, &place.L3, &place.L4, &place.L5, &place.L6};
  return flags[k];
}

}  // namespace wso_place_dlg

// The range entry and the subtraction in OnActivity need the six check box ids to stay
// consecutive, 1317 to 1322, in the order of L1 to L6.
BEGIN_MESSAGE_MAP(CWsoPlaceDlg, CDialog)
  ON_BN_CLICKED(IDC_PLACE_PICK, &CWsoPlaceDlg::OnPick)
  ON_EN_CHANGE(IDC_PLACE_ADDRESS, &CWsoPlaceDlg::OnChangeAddress)
  ON_COMMAND_RANGE(IDC_PLACE_L1, IDC_PLACE_L6, &CWsoPlaceDlg::OnActivity)
END_MESSAGE_MAP()

CWsoPlaceDlg::CWsoPlaceDlg(CWnd* parent) : CDialog(IDD_WSO_PLACE, parent) {}

void CWsoPlaceDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_PLACE_CODE, m_Code);
  DDX_Control(dx, IDC_PLACE_NAME, m_Name);
  DDX_Control(dx, IDC_PLACE_ADDRESS, m_Address);
}

BOOL CWsoPlaceDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which binds the member controls; they can't be used before
  // it.
  CDialog::OnInitDialog();
  SetOkCancelBitmaps(m_Ok, m_Cancel);
  const _OKATO_REC settlement = GetRegionRecord(static_cast<uint16_t>(place.S), place.O);
  m_Code.SetWindowText(place.O);
  m_Name.SetWindowText(settlement.DisplayName());
  m_Address.SetWindowText(place.A);
  for (int k = 0; k < 6; ++k) CheckDlgButton(IDC_PLACE_L1 + k, *wso_place_dlg::Activity(place, k) ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// The picker starts from the place's own codes, or from the region's default
// municipality for a place that has none; the place itself changes only by a choice.
void CWsoPlaceDlg::OnPick() {
  _OKTMO_REC rec;
  rec.O = place.O;
  rec.M = place.oktmo.IsEmpty() ? _KOEF_DEFAULT.d_oktmo : place.oktmo;
  rec.subj = static_cast<uint16_t>(place.S != 0 ? place.S : _KOEF_DEFAULT.d_okato_reg);
  if (!PickMunicipality(this, rec)) return;
  place.O = rec.O;
  place.oktmo = rec.M;
  place.S = static_cast<int16_t>(rec.subj);
  m_Code.SetWindowText(place.oktmo);
  m_Name.SetWindowText(rec.N);
  _changed = true;
}

void CWsoPlaceDlg::OnChangeAddress() {
  // Setting the text from code also raises EN_CHANGE, as OnInitDialog does; only a change made
  // while the field has the focus counts as the user's.
  if (CWnd::GetFocus() != &m_Address) return;
  m_Address.GetWindowText(place.A);
  _changed = true;
}

void CWsoPlaceDlg::OnActivity(UINT id) {
  // Box 1320, for example, gives 1320 - 1317 = 3 and so sets L4, the flag for "транспортировка".
  if (CWnd::GetFocus() != GetDlgItem(static_cast<int>(id))) return;
  *wso_place_dlg::Activity(place, static_cast<int>(id) - IDC_PLACE_L1) = IsDlgButtonChecked(static_cast<int>(id)) ? 1 : 0;
  _changed = true;
}

// The order of the checks matters: a place with no activity is refused even when nothing was
// changed, while a missing ОКАТО is reported only after a change.
void CWsoPlaceDlg::OnOK() {
  if (!place.L1 && !place.L2 && !place.L3 && !place.L4 && !place.L5 && !place.L6) {
    AfxMessageBox("Не указан способ обращения с отходом!", MB_OK);
    return;
  }
  // With nothing changed the dialog ends as cancelled, so a caller that tests for IDOK leaves its
  // own data alone.
  if (!_changed) {
    CDialog::OnCancel();
    return;
  }
  if (place.O.IsEmpty()) {
    AfxMessageBox("Не указан ОКАТО!", MB_OK);
    return;
  }
  CDialog::OnOK();
}

void CWsoPlaceDlg::OnCancel() {
  // Any answer but Yes keeps the dialog open with the edits intact.
  if (_changed && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  CDialog::OnCancel();
}

namespace wso_place_dlg {

void TakePlace(ScreenShot& shot) {
  FillFacilityScreenData();
  CWsoPlaceDlg dialog;
  dialog.place.O = "22203501000";
  dialog.place.S = 52;
  dialog.place.A = "г. Арзамас, ул. Заводская, 5";
  dialog.place.L1 = dialog.place.L4 = 1;
  shot.TakeModal(dialog);
}

}  // namespace wso_place_dlg

REGISTER_SCREEN("wso_place", wso_place_dlg::TakePlace);
