/*
 * Edits a copy of one concentration row in a modal dialog and gives it back only on OK.
 * EditLivnKonc fills the copy, OnInitDialog shows it beside the reference data found by the
 * substance code, and the handlers write each change straight into the copy and raise m_changed.
 * They act only while their own control has the focus, so filling the controls from code alters
 * neither the copy nor the flag.
 */
#include "inventory/stormwater/windows/livn_konc_dlg.h"

#include "common/number_format.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/water_pollutants.h"

namespace livn_konc_dlg {

// Without WS_TABSTOP, Tab passes over the reference fields.
const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
// ES_NUMBER is left out because it would refuse the decimal separator in values such as 1.5.
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIVN_KONC, "Концентрация вещества для отрасли", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0,
    286, 170, "MS Sans Serif", 8,
    {
        {IDC_LK_SUBSTANCE, "BUTTON", "Вещество ...", BS_PUSHBUTTON, 7, 7, 60, 14},
        {IDC_LK_NAME, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL, 7, 24, 272, 30},
        {-1, "STATIC", "Год установления норматива платы", SS_LEFT, 7, 61, 200, 9},
        {IDC_LK_YEAR, "EDIT", "", kReadOnly | ES_NUMBER, 209, 59, 70, 12},
        {-1, "STATIC", "Норматив платы за выброс в пределах ПДС, р", SS_LEFT, 7, 76, 200, 9},
        {IDC_LK_PDS, "EDIT", "", kReadOnly, 209, 74, 70, 12},
        {-1, "STATIC", "Норматив платы за выброс в пределах ВСС, р", SS_LEFT, 7, 91, 200, 9},
        {IDC_LK_VSS, "EDIT", "", kReadOnly, 209, 89, 70, 12},
        {IDC_LK_SPECIFIC, "BUTTON", "Специфическое вещество", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 107, 150, 10},
        {-1, "STATIC", "Концентрация вещества, мг/л:", SS_LEFT, 7, 125, 110, 9},
        {IDC_LK_K, "EDIT", "", kNumber, 119, 123, 55, 12},
        {-1, "STATIC", "максимальная:", SS_LEFT, 178, 125, 54, 9},
        {IDC_LK_KM, "EDIT", "", kNumber, 233, 123, 46, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 149, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 229, 149, 50, 14},
    }});

}  // namespace livn_konc_dlg

BEGIN_MESSAGE_MAP(CLivnKoncDlg, CDialog)
  ON_BN_CLICKED(IDC_LK_SPECIFIC, &CLivnKoncDlg::OnSpecific)
  ON_EN_CHANGE(IDC_LK_K, &CLivnKoncDlg::OnConcentration)
  ON_EN_CHANGE(IDC_LK_KM, &CLivnKoncDlg::OnMaximum)
END_MESSAGE_MAP()

CLivnKoncDlg::CLivnKoncDlg(CWnd* parent) : CDialog(IDD_LIVN_KONC, parent) {}

// SetDlgItemText on a single-line edit raises EN_CHANGE just as typing does; the focus tells the
// two apart.
bool CLivnKoncDlg::Focused(int id) const {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

BOOL CLivnKoncDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_LK_K, FormatNumber(m_konc.k));
  SetDlgItemText(IDC_LK_KM, FormatNumber(m_konc.km));
  CheckDlgButton(IDC_LK_SPECIFIC, m_konc.s != 0 ? BST_CHECKED : BST_UNCHECKED);
  // A negative index means the code is not in the reference book. The name field then says so and
  // the year and rates stay blank, but the concentrations, filled in above, can still be edited.
  const int ref = IndexOfWaterSubstance(m_konc.i);
  if (ref < 0) {
    SetDlgItemText(IDC_LK_NAME, "!отсутствует в справочнике!");
    return TRUE;
  }
  const WaterPollutantRef& substance = voda_v[static_cast<size_t>(ref)];
  SetDlgItemText(IDC_LK_NAME, substance.name);
  CString year;
  year.Format("%d", substance.year);
  SetDlgItemText(IDC_LK_YEAR, year);
  SetDlgItemText(IDC_LK_PDS, FormatNumber(substance.pds));
  SetDlgItemText(IDC_LK_VSS, FormatNumber(substance.vss));
  return TRUE;
}

void CLivnKoncDlg::OnSpecific() {
  if (!Focused(IDC_LK_SPECIFIC)) return;
  m_konc.s = IsDlgButtonChecked(IDC_LK_SPECIFIC) == BST_CHECKED ? 1 : 0;
  m_changed = true;
}

// Parsing on every change keeps the copy current, so OK needs no reading step of its own. The flag
// stays raised even if the old value is typed back.
void CLivnKoncDlg::OnConcentration() {
  if (!Focused(IDC_LK_K)) return;
  CString text;
  GetDlgItemText(IDC_LK_K, text);
  m_konc.k = ReadDecimalText(text, true);
  m_changed = true;
}

void CLivnKoncDlg::OnMaximum() {
  if (!Focused(IDC_LK_KM)) return;
  CString text;
  GetDlgItemText(IDC_LK_KM, text);
  m_konc.km = ReadDecimalText(text, true);
  m_changed = true;
}

// The flag comes back on Cancel too: typing 350 over 300 and cancelling gives IDCANCEL with
// changed true and row still at 300. Callers need both answers.
int EditLivnKonc(LivnKonc& row, bool& changed) {
  CLivnKoncDlg dialog;
  dialog.m_konc = row;
  const int result = static_cast<int>(dialog.DoModal());
  changed = dialog.m_changed;
  if (result == IDOK && changed) row = dialog.m_konc;
  return result;
}
