/*
 * Fills two dependent drop-down lists from livn_v and keeps the chosen entries as codes in
 * m_purpose and m_characteristic. The strings are added in vector order, so a list position serves
 * directly as an index into livn_v or otrasl_v. OnInitDialog selects the caller's territory and
 * runs OnPurposeChange, which fills the second list; later selections arrive through the message
 * map. A code of 0 means no choice and keeps OnOK from closing the dialog.
 */
#include "inventory/stormwater/windows/livn_area_dlg.h"

#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"

namespace livn_area_dlg {

// There is no CBS_SORT here: sorted lists would break the match between a list position and a
// vector index.
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIVN_AREA, "Добавить площадь водосбора", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 300, 92,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Функциональное использование", SS_LEFT, 7, 7, 286, 9},
        {IDC_LA_PURPOSE, "COMBOBOX", "", kList, 7, 17, 286, 120},
        {-1, "STATIC", "Характеристика территории", SS_LEFT, 7, 36, 286, 9},
        {IDC_LA_CHARACTERISTIC, "COMBOBOX", "", kList, 7, 46, 286, 120},
        {IDOK, "BUTTON", "", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 70, 32, 16},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 261, 70, 32, 16},
    }});

const char kPosition[] = "Ошибка позиционирования в векторе!";

}  // namespace livn_area_dlg

BEGIN_MESSAGE_MAP(CLivnAreaDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_LA_PURPOSE, &CLivnAreaDlg::OnPurposeChange)
  ON_CBN_SELCHANGE(IDC_LA_CHARACTERISTIC, &CLivnAreaDlg::OnCharacteristicChange)
END_MESSAGE_MAP()

CLivnAreaDlg::CLivnAreaDlg(CWnd* parent) : CDialog(IDD_LIVN_AREA, parent) {}

void CLivnAreaDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LA_PURPOSE, m_Purposes);
  DDX_Control(dx, IDC_LA_CHARACTERISTIC, m_Characteristics);
  DDX_Control(dx, IDOK, m_Ok);
  DDX_Control(dx, IDCANCEL, m_Cancel);
}

BOOL CLivnAreaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const COLORREF white = RGB(255, 255, 255);
  for (auto [button, bitmap] : {std::pair{&m_Ok, 205}, std::pair{&m_Cancel, 279}}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetBitmap(static_cast<UINT>(bitmap), white);
    button->SetLook(CThemeButton::lookBitmap);
  }
  // EndDialog(0) gives a result other than IDOK, so the caller does not take the codes.
  if (livn_v.empty()) {
    AfxMessageBox("Справочник функциональных назначений территорий пуст", MB_OK);
    EndDialog(0);
    return TRUE;
  }
  for (const LivnTerr& terr : livn_v) m_Purposes.AddString(terr.n);
  if (m_purpose == 0) m_purpose = livn_v[0].i;
  const int position = IndexOfLivnTerritory(m_purpose);
  if (position < 0) {
    AfxMessageBox(livn_area_dlg::kPosition, MB_OK);
    EndDialog(0);
    return TRUE;
  }
  m_Purposes.SetCurSel(position);
  // SetCurSel sends no CBN_SELCHANGE, so the second list has to be filled by a direct call.
  OnPurposeChange();
  return TRUE;
}

void CLivnAreaDlg::OnPurposeChange() {
  m_Characteristics.ResetContent();
  const int position = m_Purposes.GetCurSel();
  if (position < 0 || position >= static_cast<int>(livn_v.size())) {
    AfxMessageBox(livn_area_dlg::kPosition, MB_OK);
    return;
  }
  const LivnTerr& terr = livn_v[static_cast<size_t>(position)];
  m_purpose = terr.i;
  if (terr.otrasl_v.empty()) {
    AfxMessageBox(livn_area_dlg::kPosition, MB_OK);
    // A territory without industries leaves the code at 0, which OnOK refuses.
    m_characteristic = 0;
    return;
  }
  for (const LivnOtrasl& industry : terr.otrasl_v) m_Characteristics.AddString(industry.n);
  // The characteristic is kept if the new territory also has its code; otherwise the first
  // industry replaces it. This is also how the caller's stored characteristic survives the call
  // from OnInitDialog.
  int found = FindLivnIndustry(m_purpose, m_characteristic);
  if (found < 0) {
    found = 0;
    m_characteristic = terr.otrasl_v[0].i;
  }
  m_Characteristics.SetCurSel(found);
}

void CLivnAreaDlg::OnCharacteristicChange() {
  const int position = m_Purposes.GetCurSel();
  const int industry = m_Characteristics.GetCurSel();
  if (position < 0 || position >= static_cast<int>(livn_v.size())) {
    AfxMessageBox(livn_area_dlg::kPosition, MB_OK);
    // The old code must not outlive a failed lookup, or OnOK would accept it.
    m_characteristic = 0;
    return;
  }
  const LivnTerr& terr = livn_v[static_cast<size_t>(position)];
  m_purpose = terr.i;
  if (industry < 0 || industry >= static_cast<int>(terr.otrasl_v.size())) {
    AfxMessageBox(livn_area_dlg::kPosition, MB_OK);
    m_characteristic = 0;
    return;
  }
  m_characteristic = terr.otrasl_v[static_cast<size_t>(industry)].i;
}

void CLivnAreaDlg::OnOK() {
  if (m_purpose != 0 && m_characteristic != 0) {
    EndDialog(IDOK);
    return;
  }
  AfxMessageBox("Не корректное значение.", MB_OK);
}
