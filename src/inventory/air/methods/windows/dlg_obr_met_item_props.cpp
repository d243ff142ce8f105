/*
 * Edits a copy of one tree element, held in m_item and m_nFlagS, and leaves the caller to write it
 * back when DoModal returns IDOK. SetupFields chooses the visible fields by m_item.kind and fills
 * them, so the caller must set the members before opening. Each field handler then stores its
 * input at once and sets m_bChanged. OnOK checks the number and asks the owner whether it is free.
 */
#include "inventory/air/methods/windows/dlg_obr_met_item_props.h"

#include <cstring>

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "platform/win/edit.h"

namespace dlg_obr_met_item_props {

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_OBR_MET_ITEM_PROPS, "Свойства", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 290,
    134, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Операция:", SS_LEFT, 6, 8, 40, 8},
        {IDC_OMI_TITLE, "STATIC", "", SS_CENTER | SS_CENTERIMAGE, 50, 4, 234, 15},
        {-1, "STATIC", "Код", SS_LEFT, 6, 28, 40, 8},
        {IDC_OMI_NUMBER, "EDIT", "", ES_NUMBER | ES_CENTER | WS_BORDER | WS_TABSTOP, 6, 38, 40, 12},
        {-1, "STATIC", "Название", SS_LEFT, 52, 28, 80, 8},
        {IDC_OMI_NAME, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 52, 38, 223, 12},
        {IDC_OMI_GS_LABEL, "STATIC", "Выбеление, г/с:", SS_RIGHT, 6, 62, 64, 8},
        {IDC_OMI_GS, "EDIT", "", ES_AUTOHSCROLL | ES_CENTER | WS_BORDER | WS_TABSTOP, 74, 60, 58, 12},
        {IDC_OMI_MGS_LABEL, "STATIC", "мг/с:", SS_RIGHT, 140, 62, 24, 8},
        {IDC_OMI_MGS, "EDIT", "", ES_AUTOHSCROLL | ES_CENTER | WS_BORDER | WS_TABSTOP, 168, 60, 58, 12},
        {IDC_OMI_GRINDING, "BUTTON",
         "Относится к типу \"Шлифовальные станки\" (для учета выбросов от СОЖ)", BS_AUTOCHECKBOX | WS_TABSTOP, 6, 82,
         278, 10},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 6, 112, 60, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 224, 112, 60, 16},
    }});

// Indexed by kind - 1, in the genitive to follow the title's first word, as in "ДОБАВЛЕНИЕ
// Процесса".
const char* const kLevelWords[] = {"Процесса", "Операции", "Оборудования", "Характеристики", "Вещества"};

}  // namespace dlg_obr_met_item_props

// The two words are the halves of one double's bit pattern, not numbers of their own: on Windows
// 1.0 is w1 = 0 and w2 = 0x3FF00000. Copying bytes avoids reading integers through a double
// pointer.
double SprItemValue(const _SPR_ITEM& item) {
  int32_t words[2] = {item.w1, item.w2};
  double value = 0;
  std::memcpy(&value, words, sizeof value);
  return value;
}

// The word order must mirror SprItemValue, or the value reads back as a different number.
void SetSprItemValue(_SPR_ITEM& item, double value) {
  int32_t words[2];
  std::memcpy(words, &value, sizeof value);
  item.w1 = words[0];
  item.w2 = words[1];
}

BEGIN_MESSAGE_MAP(CDlg_ObrMetItemProps, CDialog)
  ON_EN_CHANGE(IDC_OMI_NUMBER, &CDlg_ObrMetItemProps::OnNumberChange)
  ON_EN_CHANGE(IDC_OMI_NAME, &CDlg_ObrMetItemProps::OnNameChange)
  ON_EN_CHANGE(IDC_OMI_GS, &CDlg_ObrMetItemProps::OnGramsChange)
  ON_EN_CHANGE(IDC_OMI_MGS, &CDlg_ObrMetItemProps::OnMilligramsChange)
  ON_BN_CLICKED(IDC_OMI_GRINDING, &CDlg_ObrMetItemProps::OnGrindingClick)
END_MESSAGE_MAP()

CDlg_ObrMetItemProps::CDlg_ObrMetItemProps(CWnd* parent) : CDialog(IDD_OBR_MET_ITEM_PROPS, parent) {}

void CDlg_ObrMetItemProps::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OMI_TITLE, m_title);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_ObrMetItemProps::OnInitDialog() {
  // The base call binds the controls through DoDataExchange, so it must precede the styling below.
  CDialog::OnInitDialog();
  SetOkCancelBitmaps(m_btnOK, m_btnCancel);
  m_title.SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  m_title.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
  SetupFields();
  return TRUE;
}

void CDlg_ObrMetItemProps::SetupFields() {
  CString title = m_bAddMode ? "ДОБАВЛЕНИЕ " : "РЕДАКТИРОВАНИЕ ";
  const int level = m_item.kind;
  if (level >= kObrMetProcess && level <= kObrMetSubstance) title += dlg_obr_met_item_props::kLevelWords[level - 1];
  // The optional fields are all hidden first, then those of the level are shown; processes,
  // operations and characteristics keep just number and name.
  for (int id : {IDC_OMI_GS, IDC_OMI_MGS, IDC_OMI_GS_LABEL, IDC_OMI_MGS_LABEL, IDC_OMI_GRINDING})
    GetDlgItem(id)->ShowWindow(SW_HIDE);
  if (level == kObrMetEquipment) {
    GetDlgItem(IDC_OMI_GRINDING)->ShowWindow(SW_SHOW);
    CheckDlgButton(IDC_OMI_GRINDING, m_nFlagS ? BST_CHECKED : BST_UNCHECKED);
  }
  if (level == kObrMetSubstance) {
    for (int id : {IDC_OMI_GS, IDC_OMI_MGS, IDC_OMI_GS_LABEL, IDC_OMI_MGS_LABEL}) GetDlgItem(id)->ShowWindow(SW_SHOW);
    static_cast<CEdit*>(GetDlgItem(IDC_OMI_NAME))->SetReadOnly(TRUE);
    const double value = SprItemValue(m_item);
    SetDlgItemText(IDC_OMI_GS, FormatNumber(value));
    // The item holds grams per second; milligrams are a second view of the same value, 0.0025
    // showing as 2.5.
    SetDlgItemText(IDC_OMI_MGS, FormatNumber(value * 1000.0));
  }
  m_title.SetWindowText(title);
  SetDlgItemText(IDC_OMI_NAME, m_item.N);
  CString number;
  number.Format("%ld", static_cast<long>(m_item.I));
  SetDlgItemText(IDC_OMI_NUMBER, number);
}

// Setting an edit's text from code also raises EN_CHANGE. The focus test lets the handlers tell
// typing from filling; without it SetupFields would mark the item changed and the two emission
// fields would keep rewriting each other.
bool CDlg_ObrMetItemProps::Focused(int id) const {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

void CDlg_ObrMetItemProps::OnNumberChange() {
  if (!Focused(IDC_OMI_NUMBER)) return;
  CString text;
  GetDlgItemText(IDC_OMI_NUMBER, text);
  // A result of zero or below is stored as it is and stopped later, in OnOK.
  m_item.I = ReadTypedInteger(text);
  m_bChanged = 1;
}

void CDlg_ObrMetItemProps::OnNameChange() {
  if (!Focused(IDC_OMI_NAME)) return;
  GetDlgItemText(IDC_OMI_NAME, m_item.N);
  m_bChanged = 1;
}

void CDlg_ObrMetItemProps::OnGramsChange() {
  if (!Focused(IDC_OMI_GS)) return;
  CString text;
  GetDlgItemText(IDC_OMI_GS, text);
  const double value = ReadTypedNumber(text);
  SetSprItemValue(m_item, value);
  // The other field follows while the user types: 0.0025 here puts 2.5 there. Its own handler
  // ignores the change, as it lacks the focus.
  SetDlgItemText(IDC_OMI_MGS, FormatNumber(value * 1000.0));
  m_bChanged = 1;
}

void CDlg_ObrMetItemProps::OnMilligramsChange() {
  if (!Focused(IDC_OMI_MGS)) return;
  CString text;
  GetDlgItemText(IDC_OMI_MGS, text);
  // Converted to grams before storing, so 2.5 typed here is kept as 0.0025, the unit that
  // OnGramsChange stores.
  const double value = ReadTypedNumber(text) * 0.001;
  SetSprItemValue(m_item, value);
  SetDlgItemText(IDC_OMI_GS, FormatNumber(value));
  m_bChanged = 1;
}

void CDlg_ObrMetItemProps::OnGrindingClick() {
  // No focus test is needed, since CheckDlgButton in SetupFields raises no BN_CLICKED.
  m_nFlagS = IsDlgButtonChecked(IDC_OMI_GRINDING) == BST_CHECKED ? 1 : 0;
  m_bChanged = 1;
}

// Nothing changed closes as Cancel; a number must be given and free among the siblings.
void CDlg_ObrMetItemProps::OnOK() {
  if (!m_bChanged) {
    // The caller then sees no IDOK, so an untouched element doesn't mark the tree as changed and
    // an untouched addition adds nothing.
    EndDialog(IDCANCEL);
    return;
  }
  if (m_item.I <= 0) {
    AfxMessageBox("Не указан код!", MB_OK | MB_ICONWARNING);
    return;
  }
  // The owner is asked after the sign check and sees the number as typed. A refusal keeps the
  // dialog open for another number; without an owner the number is taken unchecked.
  if (m_pOwner && !m_pOwner->AcceptItemCode(m_item.kind, m_item.I)) return;
  UpdateData(TRUE);
  EndDialog(IDOK);
}

namespace dlg_obr_met_item_props_screen {

void Take(ScreenShot& shot) {
  CDlg_ObrMetItemProps dialog;
  // The substance kind brings up both emission fields, here 0.0025 and 2.5; it is set before the
  // dialog opens because SetupFields reads it on opening.
  dialog.m_item.kind = kObrMetSubstance;
  dialog.m_item.I = 123;
  dialog.m_item.N = "Железа оксид";
  SetSprItemValue(dialog.m_item, 0.0025);
  shot.TakeModal(dialog);
}

}  // namespace dlg_obr_met_item_props_screen

REGISTER_SCREEN("obrmet_item_props", dlg_obr_met_item_props_screen::Take);
