/*
 * Registers the templates of the two sample dialogs at program start and gives the main one its
 * behaviour. Opening it attaches and fills the combo box, lets the base class copy the members
 * into the controls, and then fills the list. From there the message map routes what the user does
 * to handlers that leave their results in public members for the tests to read. The details button
 * runs a second modal dialog and then a message box, one after the other. Both dialogs are also
 * registered as screens to be pictured.
 */
#include "sample_dialog.h"

#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace {

// Positions and sizes are in dialog units, and the geometry test repeats some of them, so the two
// change together. The name label must stay first, as a test takes the dialog's first child to be
// it. Labels that no code looks up share the id -1.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SAMPLE, "Проверка окна", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 260, 170,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Фамилия:", SS_LEFT, 7, 9, 40, 8},
        {IDC_NAME, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 7, 120, 12},
        {IDC_FLAG, "BUTTON", "Заблокировать", BS_AUTOCHECKBOX | WS_TABSTOP, 180, 8, 70, 10},
        {-1, "STATIC", "Вид:", SS_LEFT, 7, 26, 40, 8},
        {IDC_KIND, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 24, 120, 80},
        {IDC_ROWS, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
         7, 42, 246, 96},
        {IDC_DETAILS, "BUTTON", "Подробнее...", BS_PUSHBUTTON | WS_TABSTOP, 7, 146, 60, 16},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 146, 55, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 198, 146, 55, 16},
    }});

const bool registeredDetails = RegisterDialogTemplate(DialogTemplate{
    IDD_SAMPLE_DETAILS, "Подробности", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 160, 60,
    "MS Sans Serif", 8,
    {
        {IDC_NOTE, "STATIC", "Ёмкость: 15 м3, «ёлка» №5", SS_CENTER, 7, 7, 146, 20},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 52, 36, 55, 16},
    }});

}  // namespace

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
  ON_EN_CHANGE(IDC_NAME, &CSampleDlg::OnChangeName)
  ON_BN_CLICKED(IDC_FLAG, &CSampleDlg::OnClickedFlag)
  ON_BN_CLICKED(IDC_DETAILS, &CSampleDlg::OnDetails)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_ROWS, &CSampleDlg::OnRowChanged)
END_MESSAGE_MAP()

void CSampleDlg::DoDataExchange(CDataExchange* dx) {
  // The same list runs in both directions, as dx says. The list view gets attached here and
  // nowhere else.
  DDX_Control(dx, IDC_ROWS, m_list);
  DDX_Control(dx, IDC_KIND, m_kind);
  DDX_Text(dx, IDC_NAME, m_strName);
  DDX_Check(dx, IDC_FLAG, m_bFlag);
  DDX_CBIndex(dx, IDC_KIND, m_nKind);
}

BOOL CSampleDlg::OnInitDialog() {
  // The combo box is attached and filled before the base call, because that call selects m_nKind:
  // index 1 can be selected only once "Передвижные" is in the list.
  m_kind.SubclassDlgItem(IDC_KIND, this);
  m_kind.AddString("Стационарные");
  m_kind.AddString("Передвижные");
  m_kind.AddString("Сбросы");
  CDialog::OnInitDialog();
  // Only after the base call, whose data exchange attaches m_list to its control.
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, "№", LVCFMT_LEFT, 40);
  m_list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 250);
  m_list.InsertColumn(2, "Сумма", LVCFMT_RIGHT, 80);
  const char* names[] = {"Азота диоксид", "Серы диоксид", "Углерода оксид"};
  for (int i = 0; i < 3; ++i) {
    CString number;
    number.Format("%d", i + 1);
    m_list.InsertItem(i, number);
    m_list.SetItemText(i, 1, names[i]);
    m_list.SetItemText(i, 2, i == 1 ? "1 250,50" : "0,00");
  }
  return TRUE;
}

void CSampleDlg::OnDetails() {
  CSampleDetailsDlg details(this);
  // DoModal returns only when the details dialog has closed, so the message box never stands over
  // it.
  detailsResult = static_cast<int>(details.DoModal());
  boxAnswer = AfxMessageBox("Сохранить изменения?", MB_YESNO | MB_ICONQUESTION);
}

void CSampleDlg::OnRowChanged(NMHDR* header, LRESULT* result) {
  auto* change = reinterpret_cast<NMLISTVIEW*>(header);
  // Counts only the change from unselected to selected. A row losing its selection, or one already
  // selected whose other state bits change, adds nothing.
  if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED)) rowsSelected.push_back(change->iItem);
  *result = 0;
}

REGISTER_SCREEN("sample_dialog", [](ScreenShot& shot) {
  CSampleDlg dialog;
  shot.TakeModal(dialog);
});
REGISTER_SCREEN("sample_details", [](ScreenShot& shot) {
  // It has no owner here, as it is pictured without the main dialog.
  CSampleDetailsDlg dialog(nullptr);
  shot.TakeModal(dialog);
});
