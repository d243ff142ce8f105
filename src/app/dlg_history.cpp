/*
 * Shows the open site's history through five filters and deletes entries from its log.
 * OnInitDialog re-reads the log, sets the filters, then fills the list; each later filter choice
 * goes through OnFilterChange, which refills it. Column 0 of a row, of zero width, holds the
 * entry's index in the full history, and both OnSelect and OnBtnDelete use it to get back to the
 * record. The list must therefore be refilled whenever the history changes.
 */
#include "app/dlg_history.h"

#include <cstdlib>

#include "app/main_commands.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "model/enterprise_file.h"
#include "platform/string_resources.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/classifiers.h"

namespace dlg_history {

// CBS_SORT must stay out: OnFilterChange turns an item's position into a user, year, quarter or
// number, and sorting would break that link.
const DWORD kFilter = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const bool historyRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_HISTORY, "История изменений", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 420, 262,
    "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Пользователь", SS_LEFT, 7, 6, 100, 8},
        {IDC_HISTORY_USER, "COMBOBOX", "", kFilter, 7, 16, 100, 150},
        {-1, "STATIC", "Год", SS_LEFT, 112, 6, 44, 8},
        {IDC_HISTORY_YEAR, "COMBOBOX", "", kFilter, 112, 16, 44, 150},
        {-1, "STATIC", "Квартал", SS_LEFT, 161, 6, 40, 8},
        {IDC_HISTORY_QUARTER, "COMBOBOX", "", kFilter, 161, 16, 40, 100},
        {-1, "STATIC", "№", SS_LEFT, 206, 6, 34, 8},
        {IDC_HISTORY_NUMBER, "COMBOBOX", "", kFilter, 206, 16, 34, 150},
        {-1, "STATIC", "Действие", SS_LEFT, 245, 6, 168, 8},
        {IDC_HISTORY_ACTION, "COMBOBOX", "", kFilter, 245, 16, 168, 150},
        {IDC_HISTORY_LIST, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
         7, 34, 406, 160},
        {IDC_HISTORY_TEXT, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER, 7, 198,
         406, 36},
        {IDC_HISTORY_DELETE, "BUTTON", "Удалить", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 299, 240, 54, 16, 0, true},
        {IDC_HISTORY_EXIT, "BUTTON", "Выйти", BS_PUSHBUTTON | WS_TABSTOP, 359, 240, 54, 16},
    }});

// Stands last in its drop-down and is recognised by position, not by this text. The action filter
// has an item of its own with the number 10000.
const char kAll[] = "- все -";

// A reference to the live history, not a copy, so it also shows what a later re-read of the log or
// a deletion has changed.
std::vector<HistoryRecord>& History() { return g_CurEnterpriseFile.history; }

// Null when the current index points at no period, which leaves the period filters open. The
// pointer is into OTP_v and holds only until that vector changes.
const PeriodData* CurrentPeriod() {
  const auto& periods = g_CurEnterpriseFile.OBJ.OTP_v;
  if (g_CurPeriodIndex < 0 || g_CurPeriodIndex >= static_cast<int32_t>(periods.size())) return nullptr;
  return &periods[g_CurPeriodIndex];
}

// A drop-down of the numbers first to last and "- все -", with the value selected when
// it is in range, else "- все -".
void FillNumbers(CComboBox& box, int first, int last, int value) {
  box.ResetContent();
  CString text;
  for (int n = first; n <= last; ++n) {
    text.Format("%d", n);
    box.AddString(text);
  }
  box.AddString(kAll);
  // For quarters 1 to 4, the value 3 selects item 2, while 5 or -1 selects item 4, "- все -".
  box.SetCurSel(value >= first && value <= last ? value - first : last - first + 1);
}

bool MayView(int16_t role) { return role == ROLE_ADMIN || role == ROLE_PNVOS; }

}  // namespace dlg_history

BEGIN_MESSAGE_MAP(CDlgHistory, CDialog)
  ON_BN_CLICKED(IDC_HISTORY_EXIT, &CDialog::OnCancel)
  ON_BN_CLICKED(IDC_HISTORY_DELETE, &CDlgHistory::OnBtnDelete)
  ON_CBN_SELCHANGE(IDC_HISTORY_USER, &CDlgHistory::OnUserChange)
  ON_CBN_SELCHANGE(IDC_HISTORY_YEAR, &CDlgHistory::OnYearChange)
  ON_CBN_SELCHANGE(IDC_HISTORY_QUARTER, &CDlgHistory::OnQuarterChange)
  ON_CBN_SELCHANGE(IDC_HISTORY_NUMBER, &CDlgHistory::OnNumberChange)
  ON_CBN_SELCHANGE(IDC_HISTORY_ACTION, &CDlgHistory::OnActionChange)
  ON_NOTIFY(SLN_SELECT, IDC_HISTORY_LIST, &CDlgHistory::OnSelect)
END_MESSAGE_MAP()

CDlgHistory::CDlgHistory(CWnd* parent, int16_t role) : CDialog(IDD_HISTORY, parent), m_Role(role) {}

void CDlgHistory::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_HISTORY_TEXT, m_Text);
  DDX_Control(dx, IDC_HISTORY_EXIT, m_Exit);
  DDX_Control(dx, IDC_HISTORY_DELETE, m_Delete);
  DDX_Control(dx, IDC_HISTORY_USER, m_User);
  DDX_Control(dx, IDC_HISTORY_YEAR, m_Year);
  DDX_Control(dx, IDC_HISTORY_QUARTER, m_Quarter);
  DDX_Control(dx, IDC_HISTORY_NUMBER, m_Number);
  DDX_Control(dx, IDC_HISTORY_ACTION, m_Action);
  DDX_Control(dx, IDC_HISTORY_LIST, m_List);
}

BOOL CDlgHistory::OnInitDialog() {
  CDialog::OnInitDialog();
  // Repeats the check of ShowHistoryWindow for a dialog constructed directly. It comes before the
  // log is read, so a refused user's window gets no entries.
  if (!dlg_history::MayView(m_Role)) {
    AfxMessageBox(IDS_NO_RIGHTS);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect client;
  m_List.GetClientRect(&client);
  // The fixed widths add up to 430, and the action column takes the rest of the client area less
  // 18 pixels. The "#" column is hidden by its zero width but must stay first, as its text is the
  // entry's index.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0},   {"Дата", 90},      {"Пользователь", 90}, {"Год", 40},
                 {"Кв.", 35}, {"№", 35},        {"Сумма до", 70},     {"после", 70},
                 {"Действие", client.Width() - 448}};
  int column = 0;
  for (const auto& c : columns) m_List.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  LoadHistory();
  // The log as it is now, with what other workstations wrote since the site was opened.
  EnterpriseFile& site = g_CurEnterpriseFile;
  // A failed read is reported only when the log file exists; a site that has no log file yet opens
  // without a warning.
  if (site.bLog && !site.read_log() && FileExists(site.log_path))
    AfxMessageBox("История изменений не прочитана:\n" + ShownPath(site.log_path), MB_OK | MB_ICONWARNING);
  // FillList compares entries with the m_Filter fields, so FillFilters has to set them first.
  FillFilters();
  FillList();
  return TRUE;
}

// Every filter starts open; with a current period its year, quarter and number are
// taken (a whole-year period shows "- все -" in the quarter but keeps filtering by 5).
void CDlgHistory::FillFilters() {
  using namespace dlg_history;
  const PeriodData* period = CurrentPeriod();
  m_FilterUser = -1;
  m_FilterAction = 10000;
  m_FilterYear = period ? period->Y : -1;
  m_FilterQuarter = period ? period->K : -1;
  m_FilterNumber = period ? period->N : -1;
  m_User.ResetContent();
  // Users are added in the order of g_Users.users, so an item's position is the index by which
  // OnFilterChange finds the user's id.
  for (const _USER_REC& user : g_Users.users) m_User.AddString(user.name);
  m_User.AddString(kAll);
  m_User.SetCurSel(m_User.GetCount() - 1);
  // The ranges here are tied to OnFilterChange: 50 years, 4 quarters and 30 numbers put "- все -"
  // at positions 50, 4 and 30, which are tested there. Changing a range means changing both
  // places.
  FillNumbers(m_Year, 2000, 2049, period ? period->Y : -1);
  FillNumbers(m_Quarter, 1, 4, period ? period->K : -1);
  FillNumbers(m_Number, 0, 29, period ? period->N : -1);
  m_Action.ResetContent();
  CString text;
  for (const _SPR_ITEM& kind : history_v) {
    // The number leads the text because OnFilterChange reads it back with atol, which stops at the
    // dot: "33. ..." gives 33. The item for all actions gives 10000 in the same way.
    text.Format("%ld. %s", static_cast<long>(kind.I), kind.N.GetString());
    m_Action.AddString(text);
  }
  m_Action.AddString("10000. - все -");
  m_Action.SetCurSel(m_Action.GetCount() - 1);
}

// An entry is listed only if it passes all five filters. If entries 0, 4 and 7 pass, rows 0, 1 and
// 2 carry "0", "4" and "7" in column 0. The last row is selected at the end.
void CDlgHistory::FillList() {
  m_List.DeleteAllItems();
  m_Text.SetWindowText("");
  auto& history = dlg_history::History();
  int row = 0;
  CString text;
  for (size_t i = 0; i < history.size(); ++i) {
    HistoryRecord& entry = history[i];
    if ((m_FilterUser != -1 && entry.U != m_FilterUser) || (m_FilterYear != -1 && entry.Y != m_FilterYear) ||
        (m_FilterQuarter != -1 && entry.K != m_FilterQuarter) ||
        (m_FilterNumber != -1 && entry.N != m_FilterNumber) || (m_FilterAction != 10000 && entry.C != m_FilterAction))
      continue;
    text.Format("%d", static_cast<int>(i));
    m_List.InsertItem(row, text);
    m_List.SetItemText(row, 1, entry.T.Format("%d.%m.%y/%H:%M"));
    m_List.SetItemText(row, 2, entry.user_text());
    text.Format("%d", entry.Y);
    m_List.SetItemText(row, 3, text);
    text.Format("%d", entry.K);
    m_List.SetItemText(row, 4, text);
    text.Format("%d", entry.N);
    m_List.SetItemText(row, 5, text);
    m_List.SetItemText(row, 6, FormatMoney(entry.P));
    m_List.SetItemText(row, 7, FormatMoney(entry.S));
    m_List.SetItemText(row, 8, entry.action_text());
    ++row;
  }
  if (row > 0) m_List.SelectItem(row - 1);
}

// Only a choice the user makes in the drop-down counts, not the filling of it.
void CDlgHistory::OnFilterChange(UINT id) {
  CWnd* box = GetDlgItem(static_cast<int>(id));
  if (!box || CWnd::GetFocus() != box) return;
  const int position = static_cast<CComboBox*>(box)->GetCurSel();
  switch (id) {
    case IDC_HISTORY_USER: {
      // The item after the last user means all users, and so does a position of -1, which a
      // drop-down returns when nothing is selected.
      const bool all = position < 0 || position >= static_cast<int>(g_Users.users.size());
      m_FilterUser = all ? -1 : g_Users.users[position].id;
      break;
    }
    case IDC_HISTORY_YEAR:
      // Position 24 is the year 2024; position 50 lies past 2049 and opens the filter.
      m_FilterYear = position < 0 || position == 50 ? -1 : static_cast<int16_t>(2000 + position);
      break;
    case IDC_HISTORY_QUARTER:
      m_FilterQuarter = position < 0 || position == 4 ? -1 : static_cast<int16_t>(position + 1);
      break;
    case IDC_HISTORY_NUMBER:
      m_FilterNumber = position < 0 || position == 30 ? -1 : static_cast<int16_t>(position);
      break;
    case IDC_HISTORY_ACTION: {
      CString text;
      if (position >= 0) m_Action.GetLBText(position, text);
      m_FilterAction = position < 0 ? 10000 : static_cast<int32_t>(std::atol(text));
      break;
    }
  }
  FillList();
}

void CDlgHistory::OnSelect(NMHDR* header, LRESULT*) {
  const auto* notify = reinterpret_cast<const SelListNotify*>(header);
  auto& history = dlg_history::History();
  if (notify->newRow < 0 || notify->newRow >= m_List.GetItemCount()) return;
  // The row number would be wrong here as soon as a filter hides an entry, so the index comes from
  // column 0 and is checked against the history's present size.
  const long position = std::atol(m_List.GetItemText(notify->newRow, 0));
  if (position >= 0 && position < static_cast<long>(history.size())) m_Text.SetWindowText(history[position].PR);
}

void CDlgHistory::OnBtnDelete() {
  if (m_Role != ROLE_ADMIN) {
    AfxMessageBox("Недостаточно прав для выполнения действия");
    return;
  }
  const int rows = m_List.GetItemCount();
  const int selected = m_List.GetSelected();
  // Without a selected row nothing is deleted, not even the whole listing.
  if (rows == 0 || selected < 0) return;
  const int answer = AfxMessageBox(
      "Удалить истории действий?\n\n\"ДА\" - только выбранное событие\n\n\"НЕТ\" - всю выборку истории", MB_YESNOCANCEL);
  if (answer == IDCANCEL) return;
  // The entries shown are deleted from the log as it is now, found by their fields: what
  // another workstation wrote or deleted meanwhile stays so.
  const auto& history = dlg_history::History();
  // Holds copies of the records, so the list passed to the deletion does not depend on the history
  // vector it may change.
  std::vector<HistoryRecord> chosen;
  auto take = [&](int row) {
    const long position = std::atol(m_List.GetItemText(row, 0));
    if (position >= 0 && position < static_cast<long>(history.size())) chosen.push_back(history[position]);
  };
  if (answer == IDYES) {
    take(selected);
  } else {
    // "No" takes the rows listed under the present filters, not the whole history.
    for (int row = 0; row < rows; ++row) take(row);
  }
  size_t missing = 0;
  g_CurEnterpriseFile.delete_log_entries(chosen, &missing);
  if (missing == 1) AfxMessageBox("Запись истории удалена или изменена на другом рабочем месте.");
  if (missing > 1) AfxMessageBox("Записи истории удалены или изменены на другом рабочем месте.");
  // The indexes in column 0 date from before the deletion, so the list is rebuilt even when some
  // entries were not found.
  FillList();
}

void ShowHistoryWindow(const _USER_REC* user, CWnd* parent) {
  // Logged before the rights are checked, so refused attempts are recorded too, with user 0 when
  // nobody is logged in.
  WriteActionLog(user ? user->id : 0, g_HostName, 33, g_CurEnterpriseFile.OBJ.INN);
  if (!user || !dlg_history::MayView(user->rol)) {
    AfxMessageBox(IDS_NO_RIGHTS);
    return;
  }
  CDlgHistory dialog(parent, user->rol);
  dialog.DoModal();
}
