/*
 * Runs the modal dialog for the additional boiler figures on the copy of the process data in
 * m_vid. The caller fills m_vid before DoModal, OnInitDialog chooses the visible fields from it,
 * and the handlers write each edit straight back into it and set m_bChanged. Handlers act only
 * when their control has the focus, which keeps the dialog's own writes from counting as edits.
 * Taking the result over after OK is left to the caller.
 */
#include "inventory/air/methods/windows/dlg_boiler_extra.h"

#include <cmath>

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "platform/ui_services.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_boiler_extra {

const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const char kO2Box[] = "Имеются данные о концентрации кислорода в дымовых газах за котлом";

// The width 306 - x ends each label at 306 whatever its indent, 4 units before the field column at
// 310.
DialogItem Label(int id, const char* text, int y, int x = 6) { return {id, "STATIC", text, SS_LEFT, x, y + 2, 306 - x, 8}; }
DialogItem Field(int id, int y) { return {id, "EDIT", "", kNumber, 310, y, 50, 12}; }
DialogItem Box(int id, const char* text, int y) { return {id, "BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP, 6, y, 354, 10}; }

// Initialising this constant registers the template at program start, before a dialog can be
// created from IDD_BOILER_EXTRA.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_BOILER_EXTRA, "Дополнительные характеристики",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 366, 172, "MS Sans Serif", 8,
    {
        Label(-1, "Коэффициент избытка воздуха в продуктах сгорания на выходе из топки", 6),
        Field(IDC_BX_ALPHA, 6),
        Label(-1, "Температура воздуха подаваемого для горения ", 21),
        Field(IDC_BX_AIR_TEMP, 21),
        Box(IDC_BX_O2_BOX, kO2Box, 39),
        Label(IDC_BX_O2_LABEL, "концентрация кислорода в дымовых газах, % ", 51, 16),
        Field(IDC_BX_O2, 51),
        Box(IDC_BX_LOSS_BOX, "Имеются данные о потерях тепла в следствии неполноты сгорания топлива", 69),
        Label(IDC_BX_Q3_LABEL, "- потери тепла вследствие химической неполноты сгорания топлива, %", 81, 16),
        Field(IDC_BX_Q3, 81),
        Label(IDC_BX_Q4_LABEL, "- потери тепла вследствие механической неполноты сгорания топлива, %", 96, 16),
        Field(IDC_BX_Q4, 96),
        Label(IDC_BX_QV_LABEL, "Теплонапряжение топочного объема (кВт/м3)", 114),
        Field(IDC_BX_QV, 114),
        Label(IDC_BX_VOLUME_LABEL, "Объем топочной камеры, м3", 129),
        Field(IDC_BX_VOLUME, 129),
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 256, 152, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 310, 152, 50, 14},
    }});

}  // namespace dlg_boiler_extra

// The EN_CHANGE range runs over the ids of boxes and labels too, and OnNumberChange uses the
// distance from IDC_BX_ALPHA as an index, so these ids must stay consecutive.
BEGIN_MESSAGE_MAP(CDlg_BoilerExtra, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_BX_ALPHA, IDC_BX_VOLUME, &CDlg_BoilerExtra::OnNumberChange)
  ON_BN_CLICKED(IDC_BX_O2_BOX, &CDlg_BoilerExtra::OnO2Box)
  ON_BN_CLICKED(IDC_BX_LOSS_BOX, &CDlg_BoilerExtra::OnLossBox)
END_MESSAGE_MAP()

CDlg_BoilerExtra::CDlg_BoilerExtra(CWnd* parent) : CDialog(IDD_BOILER_EXTRA, parent) {}

void CDlg_BoilerExtra::Show(int id, bool shown) { GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); }

void CDlg_BoilerExtra::ShowNumber(int id, double value) { SetDlgItemText(id, FormatNumber(value)); }

// I1, I5, I6 and I7 cannot be changed in this dialog, so what depends on them is settled once
// here. The parts that depend on I8 and I9 are switched again by the two box handlers.
BOOL CDlg_BoilerExtra::OnInitDialog() {
  CDialog::OnInitDialog();
  const AirInvVid& v = m_vid;
  if (v.I7 == 0) {
    SetDlgItemText(IDC_BX_O2_BOX, dlg_boiler_extra::kO2Box);
    CheckDlgButton(IDC_BX_O2_BOX, v.I8 != 0 ? BST_CHECKED : BST_UNCHECKED);
    Show(IDC_BX_O2_BOX, true);
    Show(IDC_BX_O2_LABEL, v.I8 != 0);
    Show(IDC_BX_O2, v.I8 != 0);
    SetDlgItemText(IDC_BX_O2_LABEL, "концентрация кислорода в дымовых газах, % ");
    if (v.I8 != 0) ShowNumber(IDC_BX_O2, v.D5);
  } else {
    // Hiding the controls leaves I8 and D5 in m_vid as they were, so they go back to the caller
    // unchanged.
    for (int id : {IDC_BX_O2_BOX, IDC_BX_O2_LABEL, IDC_BX_O2}) Show(id, false);
  }
  CheckDlgButton(IDC_BX_LOSS_BOX, v.I9 != 0 ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {IDC_BX_Q3_LABEL, IDC_BX_Q3, IDC_BX_Q4_LABEL, IDC_BX_Q4}) Show(id, v.I9 != 0);
  if (v.I9 != 0) {
    ShowNumber(IDC_BX_Q3, v.D6);
    ShowNumber(IDC_BX_Q4, v.D7);
  }
  // Has to follow the block above, which writes the oxygen texts that are replaced here. The
  // number typed under either wording is kept in the same D5.
  if (v.I1 == 1 && v.I7 == 0 && v.I5 == 2) {
    SetDlgItemText(IDC_BX_O2_BOX, "Имеются данные о разрежение в топке");
    SetDlgItemText(IDC_BX_O2_LABEL, "разрежение в топке, кгс/кв.м (мм. вод. ст.)");
  }
  if (v.I1 == 1 || v.I1 == 2) {
    // One of the two figures is asked for: D8 when I6 is above 0, otherwise D9. The hidden field
    // is not filled, but its number stays in m_vid.
    Show(IDC_BX_QV_LABEL, v.I6 > 0);
    Show(IDC_BX_QV, v.I6 > 0);
    Show(IDC_BX_VOLUME_LABEL, v.I6 <= 0);
    Show(IDC_BX_VOLUME, v.I6 <= 0);
    ShowNumber(v.I6 > 0 ? IDC_BX_QV : IDC_BX_VOLUME, v.I6 > 0 ? v.D8 : v.D9);
  } else if (v.I1 == 3) {
    for (int id : {IDC_BX_QV_LABEL, IDC_BX_QV, IDC_BX_VOLUME_LABEL, IDC_BX_VOLUME}) Show(id, false);
  } else {
    AfxMessageBox("Не верно указан тип топлива!", MB_OK | MB_ICONWARNING);
  }
  ShowNumber(IDC_BX_ALPHA, v.D3);
  ShowNumber(IDC_BX_AIR_TEMP, v.D4);
  return TRUE;
}

void CDlg_BoilerExtra::OnNumberChange(UINT id) {
  CWnd* field = GetDlgItem(static_cast<int>(id));
  // Setting a field's text from code also sends EN_CHANGE. Without the focus test, filling the
  // fields would set m_bChanged and read formatted, possibly rounded, text back into m_vid.
  if (!field || CWnd::GetFocus() != field) return;
  // By control id from IDC_BX_ALPHA; the boxes and labels between hold no number.
  double* values[] = {&m_vid.D3, &m_vid.D4, nullptr,    nullptr, &m_vid.D5, nullptr,    nullptr,
                      &m_vid.D6, nullptr,   &m_vid.D7, nullptr, &m_vid.D8, nullptr, &m_vid.D9};
  // IDC_BX_Q3 is 1347, which gives index 7 and so D6. The array has one entry for each id from
  // 1340 to 1353; an id added to that range needs an entry here, or the index goes wrong.
  double* value = values[id - IDC_BX_ALPHA];
  if (!value) return;
  CString text;
  field->GetWindowText(text);
  const double typed = ReadTypedNumber(text);
  *value = std::fabs(typed);
  // A typed -5 is stored as 5 and the field rewritten. The rewrite sends EN_CHANGE again while the
  // focus is still here, but the text is no longer negative, so the nested call does not rewrite
  // it once more.
  if (typed < 0) field->SetWindowText(FormatNumber(*value));
  m_bChanged = 1;
}

void CDlg_BoilerExtra::OnO2Box() {
  if (CWnd::GetFocus() != GetDlgItem(IDC_BX_O2_BOX)) return;
  // An automatic check box has already changed its state when BN_CLICKED arrives, so this reads
  // the new state.
  m_vid.I8 = IsDlgButtonChecked(IDC_BX_O2_BOX) ? 1 : 0;
  Show(IDC_BX_O2_LABEL, m_vid.I8 != 0);
  Show(IDC_BX_O2, m_vid.I8 != 0);
  // D5 is kept while the box is off, so switching it on again brings the earlier number back.
  if (m_vid.I8 != 0) ShowNumber(IDC_BX_O2, m_vid.D5);
  m_bChanged = 1;
  Invalidate();
}

// One flag, I9, governs both loss fields, so D6 and D7 are shown or hidden together and keep their
// numbers while hidden.
void CDlg_BoilerExtra::OnLossBox() {
  if (CWnd::GetFocus() != GetDlgItem(IDC_BX_LOSS_BOX)) return;
  m_vid.I9 = IsDlgButtonChecked(IDC_BX_LOSS_BOX) ? 1 : 0;
  for (int id : {IDC_BX_Q3_LABEL, IDC_BX_Q3, IDC_BX_Q4_LABEL, IDC_BX_Q4}) Show(id, m_vid.I9 != 0);
  if (m_vid.I9 != 0) {
    ShowNumber(IDC_BX_Q3, m_vid.D6);
    ShowNumber(IDC_BX_Q4, m_vid.D7);
  }
  m_bChanged = 1;
  Invalidate();
}

namespace dlg_boiler_extra_screen {

// With I1 = 1 and I7 = 0, an I5 of 1 keeps the oxygen wording in the picture; 2 would turn it into
// furnace draught.
void Take(ScreenShot& shot) {
  CDlg_BoilerExtra dialog;
  dialog.m_vid.I1 = 1;
  dialog.m_vid.I5 = 1;
  dialog.m_vid.I8 = 1;
  dialog.m_vid.I9 = 1;
  dialog.m_vid.D3 = 1.2;
  dialog.m_vid.D4 = 30;
  dialog.m_vid.D5 = 3.5;
  dialog.m_vid.D6 = 0.5;
  dialog.m_vid.D9 = 7;
  shot.TakeModal(dialog);
}

}  // namespace dlg_boiler_extra_screen

REGISTER_SCREEN("boiler_extra", dlg_boiler_extra_screen::Take);
