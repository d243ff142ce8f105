/*
 * Shows one calculation of a source object and moves it to another object the user picks, all on
 * the window's own copy of the objects. The caller fills site_files_v, src_pos and src_otp_pos
 * before DoModal, and OnInitDialog closes the window at once if they do not fit. Selecting a
 * receiver sets dst_row and lists its calculations, and the move button then turns that row into
 * dst_pos and changes the copy. Nothing is saved to the object files here: the caller reads
 * site_files_v and dst_pos after IDOK and does the saving.
 */
#include "sites/windows/dlg_move_calc.h"

#include <cstdlib>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "sites/site_objects.h"
#include "workspace/workspace_host.h"

namespace dlg_move_calc {

const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Label and Shown share a row step of 17 units, with the text 2 units lower than its box: row 2
// puts the label at 64 and the field at 62.
DialogItem Label(const char* text, int row) { return {-1, "STATIC", text, SS_RIGHT, 6, 30 + row * 17, 44, 8}; }
DialogItem Shown(int id, int row) { return {id, "EDIT", "", kShown, 54, 28 + row * 17, 80, 13}; }

// Registered by a static initializer, so no code has to call anything before opening the window.
const bool moveRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_MOVE_CALC, "Перенос расчета", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 302, 258,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Перенести расчет платы:", SS_LEFT, 6, 10, 128, 8},
        Label("ПП №", 0), Shown(IDC_MOVE_SITE, 0),
        Label("ОКТМО", 1), Shown(IDC_MOVE_OKTMO, 1),
        Label("Рег. №", 2), Shown(IDC_MOVE_REG, 2),
        Label("Год", 3), Shown(IDC_MOVE_YEAR, 3),
        Label("Квартал", 4), Shown(IDC_MOVE_QUARTER, 4),
        Label("Отчет №", 5), Shown(IDC_MOVE_REPORT, 5),
        Label("Сумма, р:", 6), Shown(IDC_MOVE_SUM, 6),
        {IDC_MOVE_DO, "BUTTON", "Перенести расчет ->", BS_PUSHBUTTON | WS_TABSTOP, 30, 152, 104, 18},
        {-1, "STATIC", "в выбранную площадку:", SS_LEFT, 142, 10, 154, 8},
        {IDC_MOVE_OBJECTS, "SysListView32", "", kList, 142, 22, 154, 100},
        {IDC_MOVE_CALCS, "SysListView32", "", kList, 142, 126, 154, 104},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 6, 236, 60, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 236, 236, 60, 16},
    }});

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

// A negative number gives an empty text, while others are padded to four digits: 37 becomes 0037,
// 0 becomes 0000 and 12345 stays whole.
CString RegNumber(int32_t rg) {
  CString text;
  if (rg >= 0) text.Format("%.4ld", static_cast<long>(rg));
  return text;
}

CString Amount(double value) {
  return FormatMoneyDot(value);
}

int32_t UserId() {
  const _USER_REC* user = g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr;
  return user ? user->id : 0;
}

}  // namespace dlg_move_calc

BEGIN_MESSAGE_MAP(CDlg_MoveCalc, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_MOVE_OBJECTS, &CDlg_MoveCalc::OnSelDst)
  ON_BN_CLICKED(IDC_MOVE_DO, &CDlg_MoveCalc::OnBtnMoveTo)
END_MESSAGE_MAP()

CDlg_MoveCalc::CDlg_MoveCalc(CWnd* parent) : CDialog(IDD_MOVE_CALC, parent) {}

void CDlg_MoveCalc::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_MOVE_OBJECTS, m_Objects);
  DDX_Control(dx, IDC_MOVE_CALCS, m_Calcs);
}

BOOL CDlg_MoveCalc::OnInitDialog() {
  CDialog::OnInitDialog();
  // The positions start at -1, so a caller that forgets one ends here too. The order of the tests
  // matters: src_pos must be proved valid before it is used to reach OTP_v.
  if (src_pos < 0 || src_pos >= static_cast<int>(site_files_v.size()) || src_otp_pos < 0 ||
      src_otp_pos >= static_cast<int>(site_files_v[static_cast<size_t>(src_pos)].OBJ.OTP_v.size())) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  using namespace dlg_move_calc;
  const EnterpriseData& source = site_files_v[static_cast<size_t>(src_pos)].OBJ;
  const PeriodData& period = source.OTP_v[static_cast<size_t>(src_otp_pos)];
  SetDlgItemText(IDC_MOVE_SITE, Number(source.___I));
  SetDlgItemText(IDC_MOVE_OKTMO, source.M);
  SetDlgItemText(IDC_MOVE_REG, RegNumber(source.RG));
  SetDlgItemText(IDC_MOVE_YEAR, Number(period.Y));
  SetDlgItemText(IDC_MOVE_QUARTER, Number(period.K));
  // Report number 0 or below is shown as a word instead of a figure.
  SetDlgItemText(IDC_MOVE_REPORT, period.N > 0 ? Number(period.N) : CString("Первичный"));
  SetDlgItemText(IDC_MOVE_SUM, Amount(CalcCharge(period)));
  CRect client;
  m_Objects.GetClientRect(&client);
  // Column 0 has no width and holds the object's index in site_files_v, which RowObject reads
  // back.
  m_Objects.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Objects.InsertColumn(1, "ПП №", LVCFMT_LEFT, 45);
  m_Objects.InsertColumn(2, "ОКАТО", LVCFMT_LEFT, 80);
  // The last column takes what the others leave: 45 + 80 = 125 are used and 18 stay free, hence
  // 143. The calculations list does the same with 100 + 18.
  m_Objects.InsertColumn(3, "Рег. №", LVCFMT_LEFT, client.Width() - 143);
  m_Calcs.GetClientRect(&client);
  m_Calcs.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  m_Calcs.InsertColumn(1, "Год", LVCFMT_LEFT, 40);
  m_Calcs.InsertColumn(2, "Кв.", LVCFMT_LEFT, 30);
  m_Calcs.InsertColumn(3, "№", LVCFMT_LEFT, 30);
  m_Calcs.InsertColumn(4, "Сумма", LVCFMT_RIGHT, client.Width() - 118);
  for (CSelListCtrl* list : {&m_Objects, &m_Calcs}) list->SetExtendedStyle(0x961);
  // Comes after the columns are in place, since the fill writes into columns 1 to 3.
  fill_dst_list();
  return TRUE;
}

// A row is not an index, because the source object is left out of the list: with four objects and
// source 1, rows 0, 1, 2 stand for objects 0, 2, 3. Any code that has a row must come through here
// before touching site_files_v.
int CDlg_MoveCalc::RowObject(int row) const {
  if (row < 0 || row >= m_Objects.GetItemCount()) return -1;
  const int index = std::atoi(m_Objects.GetItemText(row, 0));
  return index >= 0 && index < static_cast<int>(site_files_v.size()) ? index : -1;
}

void CDlg_MoveCalc::fill_dst_list() {
  using namespace dlg_move_calc;
  m_Objects.DeleteAllItems();
  int row = 0;
  for (size_t i = 0; i < site_files_v.size(); ++i) {
    // The source is not offered, so a calculation cannot be moved onto its own object.
    if (static_cast<int>(i) == src_pos) continue;
    const EnterpriseData& object = site_files_v[i].OBJ;
    m_Objects.InsertItem(row, Number(static_cast<long>(i)));
    m_Objects.SetItemText(row, 1, Number(object.___I));
    m_Objects.SetItemText(row, 2, object.M);
    m_Objects.SetItemText(row, 3, RegNumber(object.RG));
    ++row;
  }
  if (row > 0) m_Objects.SelectItem(0);
}

void CDlg_MoveCalc::OnSelDst(NMHDR* header, LRESULT*) {
  dst_row = reinterpret_cast<SelListNotify*>(header)->newRow;
  fill_dst_otp();
}

void CDlg_MoveCalc::fill_dst_otp() {
  using namespace dlg_move_calc;
  m_Calcs.DeleteAllItems();
  // The list has been emptied already, so a row without a valid object leaves no calculations of
  // the previous receiver on show.
  const int object = RowObject(dst_row);
  if (object < 0) return;
  const std::vector<PeriodData>& periods = site_files_v[static_cast<size_t>(object)].OBJ.OTP_v;
  for (size_t j = 0; j < periods.size(); ++j) {
    const int row = static_cast<int>(j);
    m_Calcs.InsertItem(row, Number(row));
    m_Calcs.SetItemText(row, 1, Number(periods[j].Y));
    m_Calcs.SetItemText(row, 2, Number(periods[j].K));
    m_Calcs.SetItemText(row, 3, Number(periods[j].N));
    m_Calcs.SetItemText(row, 4, Amount(CalcCharge(periods[j])));
  }
  // Selects the last calculation; the test keeps an empty list from asking for row -1.
  if (!periods.empty()) m_Calcs.SelectItem(static_cast<int>(periods.size()) - 1);
}

void CDlg_MoveCalc::OnBtnMoveTo() {
  // One move per opening: afterwards src_otp_pos no longer points at the calculation that was
  // shown.
  if (b_moved || m_Objects.GetItemCount() == 0) return;
  const int receiver = RowObject(dst_row);
  if (receiver < 0) return;
  // Set before the questions. If the user then declines, b_moved stays 0, so OnOK still returns
  // IDCANCEL and the position is not used.
  dst_pos = receiver;
  const EnterpriseData& source = site_files_v[static_cast<size_t>(src_pos)].OBJ;
  const EnterpriseData& target = site_files_v[static_cast<size_t>(receiver)].OBJ;
  const PeriodData& period = source.OTP_v[static_cast<size_t>(src_otp_pos)];
  if (source.M != target.M && AfxMessageBox("ОКТМО объектов различны!\n\nПродолжить?", MB_YESNO) != IDYES) return;
  const int same = FindSamePeriod(target, period);
  if (same >= 0 &&
      AfxMessageBox("В выбранном объекте имеется отчет за данный период.\nБудет произведена замена расчета!\n\nПродолжить?",
                    MB_YESNO) != IDYES)
    return;
  CString text;
  // Built before the move because source, target and period refer into the lists that
  // MoveCalculation changes.
  text.Format("%s Перенос расчета %d/%d №%d между объектами предприятия %ld -> %ld", source.INN.GetString(), period.Y,
              period.K, period.N, static_cast<long>(source.___I), static_cast<long>(target.___I));
  WriteActionLog(dlg_move_calc::UserId(), g_HostName, 23, text);
  // The refill below selects row 0, which can change dst_row through OnSelDst, so the receiver's
  // row is remembered here and selected again afterwards.
  const int row = dst_row;
  // A non-negative same is the receiver's calculation to be replaced, already agreed to above.
  MoveCalculation(site_files_v, src_pos, src_otp_pos, receiver, same);
  fill_dst_list();
  m_Objects.SelectItem(row);
  b_moved = 1;
  GetDlgItem(IDC_MOVE_DO)->EnableWindow(FALSE);
}

// Without a move OK counts as a cancel, so the caller saves nothing.
void CDlg_MoveCalc::OnOK() { EndDialog(b_moved ? IDOK : IDCANCEL); }
