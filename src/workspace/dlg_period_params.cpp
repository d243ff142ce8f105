/*
 * Runs the dialog where a period's advance payments are switched on and their modes chosen. It
 * works only on m_Params, a copy the caller fills before DoModal and takes back after OK if
 * m_bModified is set. A list is tied to its field by position: kLists, m_Modes and ModeField share
 * the index 0 to 4. The two buttons act outside that copy: one opens the payment registry for the
 * enterprise's INN, the other hands the payments of a workbook to g_WorkspaceHost at once, so
 * Cancel does not take them back.
 */
#include "workspace/dlg_period_params.h"

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "payments/c_org.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "ui/wait_dlg.h"
#include "workspace/advance_payments_import.h"
#include "workspace/period_param_edits.h"
#include "workspace/workspace_host.h"

namespace dlg_period_params {

const int kLists[] = {IDC_PP_STATIONARY, IDC_PP_GAS, IDC_PP_DISCHARGE, IDC_PP_WASTE, IDC_PP_TKO};
// The position of an entry is the number OnModeChange stores: picking "четверть от норматива",
// entry 2, stores 2. Reordering the entries would change the meaning of modes already stored.
const char* const kEntries[] = {"-- нет данных", "четверть от суммы платы", "четверть от норматива", "по данным ПЭК"};
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const bool paramsRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PERIOD_PARAMS, "Параметры отчетного периода", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0, 0, 222, 225, "MS Sans Serif", 8,
    {
        {-1, "BUTTON", "Авансовые платежи", BS_GROUPBOX, 7, 5, 208, 124},
        {IDC_PP_HAS_ADVANCES, "BUTTON", "Наличие и способ исчисления авансовых платежей", BS_AUTOCHECKBOX | WS_TABSTOP,
         14, 18, 196, 10},
        {-1, "STATIC", "- за выбросы", SS_LEFT, 14, 38, 64, 8},
        {IDC_PP_STATIONARY, "COMBOBOX", "", kList, 80, 36, 128, 80},
        {-1, "STATIC", "- за ПНГ", SS_LEFT, 14, 56, 64, 8},
        {IDC_PP_GAS, "COMBOBOX", "", kList, 80, 54, 128, 80},
        {-1, "STATIC", "- за сбросы", SS_LEFT, 14, 74, 64, 8},
        {IDC_PP_DISCHARGE, "COMBOBOX", "", kList, 80, 72, 128, 80},
        {-1, "STATIC", "- за отходы", SS_LEFT, 14, 92, 64, 8},
        {IDC_PP_WASTE, "COMBOBOX", "", kList, 80, 90, 128, 80},
        {-1, "STATIC", "- за ТКО", SS_LEFT, 14, 110, 64, 8},
        {IDC_PP_TKO, "COMBOBOX", "", kList, 80, 108, 128, 80},
        {-1, "BUTTON", "Платежи предприятия", BS_GROUPBOX, 7, 136, 208, 58},
        {IDC_PP_REGISTRY, "BUTTON", "Реестр платежей", BS_PUSHBUTTON | WS_TABSTOP, 14, 150, 194, 16},
        {IDC_PP_IMPORT, "BUTTON", "Импорт аванс.платежей", BS_PUSHBUTTON | WS_TABSTOP, 14, 170, 194, 16},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 104, 202, 52, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 162, 202, 52, 16},
    }});

}  // namespace dlg_period_params

BEGIN_MESSAGE_MAP(CDlg_PeriodParams, CDialog)
  ON_BN_CLICKED(IDC_PP_HAS_ADVANCES, &CDlg_PeriodParams::OnChkHasAdvances)
  ON_CBN_SELCHANGE(IDC_PP_STATIONARY, &CDlg_PeriodParams::OnStationaryChange)
  ON_CBN_SELCHANGE(IDC_PP_GAS, &CDlg_PeriodParams::OnGasChange)
  ON_CBN_SELCHANGE(IDC_PP_DISCHARGE, &CDlg_PeriodParams::OnDischargeChange)
  ON_CBN_SELCHANGE(IDC_PP_WASTE, &CDlg_PeriodParams::OnWasteChange)
  ON_CBN_SELCHANGE(IDC_PP_TKO, &CDlg_PeriodParams::OnTkoChange)
  ON_BN_CLICKED(IDC_PP_REGISTRY, &CDlg_PeriodParams::OnBtnPaymentRegister)
  ON_BN_CLICKED(IDC_PP_IMPORT, &CDlg_PeriodParams::ImportAdvancePayments)
END_MESSAGE_MAP()

CDlg_PeriodParams::CDlg_PeriodParams(CWnd* parent) : CDialog(IDD_PERIOD_PARAMS, parent) {}

void CDlg_PeriodParams::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PP_HAS_ADVANCES, m_HasAdvances);
  for (int i = 0; i < 5; ++i) DDX_Control(dx, dlg_period_params::kLists[i], m_Modes[i]);
  DDX_Control(dx, IDC_PP_REGISTRY, m_Registry);
  DDX_Control(dx, IDC_PP_IMPORT, m_Import);
}

// The order must follow kLists: index 3 is IDC_PP_WASTE there and AVOT here. Another order would
// write a choice into the field of a different payment. The pointer leads into m_Params, and list
// must lie in 0 to 4.
int16_t* CDlg_PeriodParams::ModeField(int list) {
  int16_t* const fields[] = {&m_Params.AST, &m_Params.APNG, &m_Params.AVSB, &m_Params.AVOT, &m_Params.ATKO};
  return fields[list];
}

void CDlg_PeriodParams::ShowModes() {
  for (int i = 0; i < 5; ++i) m_Modes[i].SetCurSel(AdvanceModeEntry(*ModeField(i)));
}

// m_Params and m_bReadOnly have to be set before the dialog opens, because they are read here. The
// entries are added before ShowModes, since a combo box cannot select an entry it does not hold
// yet.
BOOL CDlg_PeriodParams::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bModified = 0;
  m_HasAdvances.SetCheck(m_Params.HVA != 0 ? BST_CHECKED : BST_UNCHECKED);
  for (CComboBox& list : m_Modes)
    for (const char* entry : dlg_period_params::kEntries) list.AddString(entry);
  ShowModes();
  if (m_bReadOnly) {
    m_HasAdvances.EnableWindow(FALSE);
    for (CComboBox& list : m_Modes) list.EnableWindow(FALSE);
  }
  for (CThemeButton* button : {&m_Registry, &m_Import}) {
    button->SetBitmap(196, RGB(255, 0, 0));
    button->SetStyle(CThemeButton::stylePush);
  }
  return TRUE;
}

void CDlg_PeriodParams::OnChkHasAdvances() {
  if (GetFocus() != &m_HasAdvances || m_bReadOnly) return;
  // The whole block is passed, not just HVA, so the modes may change together with the box;
  // ShowModes then brings the five lists in line with it.
  TickAdvancePayments(m_Params, m_HasAdvances.GetCheck() == BST_CHECKED);
  ShowModes();
  m_bModified = 1;
}

// The five lists share this handler. The loop takes the choice only from the list whose id
// matches, and only while it has the focus and the dialog is not read-only. With nothing selected
// GetCurSel is negative, and the field and m_bModified stay as they were.
void CDlg_PeriodParams::OnModeChange(UINT id) {
  for (int i = 0; i < 5; ++i) {
    if (dlg_period_params::kLists[i] != static_cast<int>(id) || GetFocus() != &m_Modes[i] || m_bReadOnly) continue;
    const int entry = m_Modes[i].GetCurSel();
    if (entry < 0) return;
    *ModeField(i) = static_cast<int16_t>(entry);
    m_bModified = 1;
  }
}

void CDlg_PeriodParams::OnCancel() {
  if (m_bModified && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO) != IDYES) return;
  CDialog::OnCancel();
}

void CDlg_PeriodParams::OnBtnPaymentRegister() {
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  const _USER_REC* user = g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr;
  WriteActionLog(user ? user->id : 0, g_HostName, 24, site.INN);
  if (!g_WorkspaceHost) return;
  C_org payer;
  // The registry is opened by INN, so an enterprise without a payer record first gets one, made
  // from its INN, YN and YA. An existing record is left alone.
  if (!payer.Load(site.INN)) {
    C_org created;
    created.INN = site.INN;
    created.N = site.YN;
    created.A = site.YA;
    g_WorkspaceHost->ImportPayerRecords({created}, 0, 1, 0, 0);
  }
  g_WorkspaceHost->OpenPaymentRegistry(0, site.INN);
}

void CDlg_PeriodParams::ImportAdvancePayments() {
  CFileDialog dialog(TRUE, nullptr, "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||", this);
  if (dialog.DoModal() != IDOK) return;
  SheetTable table;
  const SheetReadResult read = ReadFirstSheet(dialog.GetPathName(), table, kAdvancePaymentsLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  const char* const kBadFormat =
      "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку с колонками:\n\nПП №, От, Сумма, Год, "
      "Квартал, ОКТМО, КБК, КПП, ИНН, Назначение";
  if (read != SheetReadResult::kRead) {
    AfxMessageBox(kBadFormat);
    return;
  }
  SayIfClipped(table, kAdvancePaymentsLimits);
  AdvancePaymentsList list = ReadAdvanceHeader(table);
  // The header complaints are shown one by one before the total is tested, so the user sees them
  // even when the import then ends on a total of zero or less.
  for (const CString& text : list.badHeader) AfxMessageBox(text);
  if (list.total <= 0) {
    AfxMessageBox("Сумма авансирования 0 рублей. Загрузка данных прервана");
    return;
  }
  if (!list.badHeader.empty()) {
    AfxMessageBox(kBadFormat);
    return;
  }
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  CWaitDlg wait(this);
  wait.Create(IDD_WAIT, this);
  wait.ShowWindow(SW_SHOW);
  // The callback pumps messages, so the user can close the wait window while rows are being read.
  // The reading goes on without it: the handle is tested after each pump, and again before
  // DestroyWindow.
  ReadAdvanceRows(table, site.INN, CTime::GetCurrentTime(), list, [&wait](long row) {
    PumpPendingMessages();
    if (!wait.GetSafeHwnd()) return;
    CString text;
    text.Format("Обработано %ld строк", row);
    wait.m_Title.SetWindowText(text);
  });
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
  // Nothing has reached the payer file up to here, so an incomplete list is dropped as a whole.
  // The message gives the reason for the stop and both figures, the sum read from the rows and the
  // total.
  if (!AdvanceListComplete(list)) {
    CString text;
    text.Format("Данные не загружены!\n\nУстраните ошибки:\n\n%s\n\n%f -- %f", static_cast<const char*>(list.stop),
                list.sum, list.total);
    AfxMessageBox(text);
    return;
  }
  C_org payer;
  payer.clear();
  payer.INN = site.INN;
  // The payments are moved out, so list.payments must not be used below this line.
  payer.payments = std::move(list.payments);
  if (g_WorkspaceHost) g_WorkspaceHost->ImportPayerRecords({payer}, 0, 0, 1, 0);
  WriteActionLog(HostUserId(), g_HostName, 30, site.INN);
}
