/*
 * Runs the enterprise search dialog: OnFind hands one of the typed criteria to the main window,
 * whose search fills g_SiteList, and FillList shows that list. Column 0 of every row holds the
 * record's index in g_SiteList, and OnWork reads it back as the result, so g_SiteList must not
 * change between filling and choosing. The INN field follows the selected row, and the buttons for
 * further windows act on that field, not on the row. Those windows are looked up by button id in a
 * table filled through SetEnterpriseWindow.
 */
#include "app/dlg_enterprise_search.h"

#include <cstdlib>
#include <map>

#include "app/vorun_dlg.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "model/enterprise_data.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_enterprise_search {

// Posted to itself when a line is chosen by double click or Enter.
constexpr UINT kChooseMessage = 0x68;
// Client width not shared out between the name and address columns: the fixed columns take 90 + 30
// + 45 = 165 pixels, and 18 stay free.
constexpr int kListMargin = 183;

const DWORD kDigits = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The registration runs while the program's static objects are initialised, so the template is
// known by the time a dialog is constructed with IDD_ENTERPRISE_SEARCH.
const bool searchRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_ENTERPRISE_SEARCH, "Поиск предприятия", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    600, 220, "MS Sans Serif", 8,
    {
        {IDC_SEARCH_REGISTRY, "BUTTON", "ИНН", kButton, 7, 7, 28, 14},
        {IDC_SEARCH_INN, "EDIT", "", kDigits, 38, 7, 62, 14},
        {-1, "STATIC", "Наименование", SS_RIGHT, 102, 10, 56, 8},
        {IDC_SEARCH_NAME, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 161, 7, 166, 14},
        {-1, "STATIC", "ПДВ", SS_RIGHT, 331, 10, 18, 8},
        {IDC_SEARCH_PDV, "EDIT", "", kDigits | WS_DISABLED, 352, 7, 40, 14},
        {-1, "STATIC", "ПНООЛР", SS_RIGHT, 396, 10, 30, 8},
        {IDC_SEARCH_PNOOLR, "EDIT", "", kDigits | WS_DISABLED, 429, 7, 40, 14},
        {-1, "STATIC", "Договор", SS_RIGHT, 473, 10, 30, 8},
        {IDC_SEARCH_CONTRACT, "EDIT", "", kDigits, 506, 7, 40, 14},
        {IDC_SEARCH_FIND, "BUTTON", "Найти", kButton | BS_DEFPUSHBUTTON, 551, 7, 42, 14},
        {IDC_SEARCH_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 7, 26, 586, 167},
        {IDC_SEARCH_WORK, "BUTTON", "Работать с выбранным предприятием (ИНН)", kButton, 7, 199, 160, 14},
        {IDC_SEARCH_CONTRACTS, "BUTTON", "Договоры", kButton, 173, 199, 56, 14},
        {IDC_SEARCH_DOCUMENTS, "BUTTON", "Документы", kButton, 233, 199, 56, 14},
        {IDC_SEARCH_CHARGES, "BUTTON", "Начисления", kButton, 293, 199, 56, 14},
        {IDC_SEARCH_ARCHIVE, "BUTTON", "Архив", kButton, 353, 199, 56, 14},
        {-1, "STATIC", "Найдено:", SS_RIGHT, 500, 202, 36, 8},
        {IDC_SEARCH_COUNT, "STATIC", "0", SS_LEFT, 539, 202, 54, 8},
    }});

// The map is a function-local static, built on the first call, so a window may be registered even
// from another file's static initialiser, whatever the order of initialisation.
std::map<int, EnterpriseWindow>& Windows() {
  static std::map<int, EnterpriseWindow> windows;
  return windows;
}

}  // namespace dlg_enterprise_search

// A second call for the same button replaces the first, and an empty function turns the button
// back into one that does nothing.
void SetEnterpriseWindow(int buttonId, EnterpriseWindow open) {
  dlg_enterprise_search::Windows()[buttonId] = std::move(open);
}

BEGIN_MESSAGE_MAP(CDlg_EnterpriseSearch, CDialog)
  ON_BN_CLICKED(IDC_SEARCH_FIND, &CDlg_EnterpriseSearch::OnFind)
  ON_BN_CLICKED(IDC_SEARCH_WORK, &CDlg_EnterpriseSearch::OnWork)
  ON_BN_CLICKED(IDC_SEARCH_REGISTRY, &CDlg_EnterpriseSearch::OnRegistry)
  ON_BN_CLICKED(IDC_SEARCH_CONTRACTS, &CDlg_EnterpriseSearch::OnContracts)
  ON_BN_CLICKED(IDC_SEARCH_DOCUMENTS, &CDlg_EnterpriseSearch::OnDocuments)
  ON_BN_CLICKED(IDC_SEARCH_CHARGES, &CDlg_EnterpriseSearch::OnCharges)
  ON_BN_CLICKED(IDC_SEARCH_ARCHIVE, &CDlg_EnterpriseSearch::OnArchive)
  ON_EN_CHANGE(IDC_SEARCH_NAME, &CDlg_EnterpriseSearch::OnNameChange)
  ON_EN_CHANGE(IDC_SEARCH_INN, &CDlg_EnterpriseSearch::OnInnChange)
  ON_EN_CHANGE(IDC_SEARCH_CONTRACT, &CDlg_EnterpriseSearch::OnContractChange)
  ON_NOTIFY(SLN_SELECT, IDC_SEARCH_LIST, &CDlg_EnterpriseSearch::OnSelect)
  ON_NOTIFY(SLN_CELLACTION, IDC_SEARCH_LIST, &CDlg_EnterpriseSearch::OnDoubleClick)
  ON_MESSAGE(dlg_enterprise_search::kChooseMessage, &CDlg_EnterpriseSearch::OnChoose)
END_MESSAGE_MAP()

CDlg_EnterpriseSearch::CDlg_EnterpriseSearch(CWnd* parent) : CDialog(IDD_ENTERPRISE_SEARCH, parent) {}

void CDlg_EnterpriseSearch::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SEARCH_INN, m_Inn);
  DDX_Control(dx, IDC_SEARCH_NAME, m_Name);
  DDX_Control(dx, IDC_SEARCH_PDV, m_Pdv);
  DDX_Control(dx, IDC_SEARCH_PNOOLR, m_Pnoolr);
  DDX_Control(dx, IDC_SEARCH_CONTRACT, m_Contract);
  DDX_Control(dx, IDC_SEARCH_LIST, m_List);
  DDX_Control(dx, IDC_SEARCH_COUNT, m_Count);
}

BOOL CDlg_EnterpriseSearch::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  m_List.GetClientRect(&client);
  // With a client width of 883, name and address get (883 - 183) / 2 = 350 pixels each.
  const int half = (client.Width() - dlg_enterprise_search::kListMargin) / 2;
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0}, {"ИНН", 90}, {"пп", 30}, {"ПДВ", 45}, {"Наименование", half}, {"Адрес", half}};
  int column = 0;
  for (const auto& c : columns) m_List.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
  // A double click on any cell chooses the line.
  m_List.m_bCellActions = 1;
  m_List.m_pfnColumnAction = [](int) { return 1; };
  // Clears the result of an earlier run, so that a dialog closed without a choice does not report
  // an old one.
  m_strChosenInn.Empty();
  m_nChosenPosition = -1;
  // A small register is searched at once: with 49 entries the dialog opens after a search with
  // empty fields, with 50 it waits for the user.
  if (g_EnterpriseRegister.size() < 50) OnFind();
  return TRUE;
}

// Enter chooses the selected line, or searches while the list is empty.
BOOL CDlg_EnterpriseSearch::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    CWnd* focus = CWnd::GetFocus();
    // Only the search fields and the list take Enter over. With the focus on a button, for
    // instance, the key goes on to the base class.
    if (focus == &m_Inn || focus == &m_Name || focus == &m_Contract || focus == &m_List) {
      if (m_List.GetItemCount() > 0)
        PostMessage(dlg_enterprise_search::kChooseMessage);
      else
        OnFind();
      // TRUE marks the key as handled, so the dialog does not also treat it as a press of the
      // default button.
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

// Exactly one criterion is used, in the order INN, contract, name: with "7701" as INN and "15" as
// contract, only the INN is searched. The old results go first, so the list is empty even when
// there is no main window to search.
void CDlg_EnterpriseSearch::OnFind() {
  g_SiteList.clear();
  m_List.DeleteAllItems();
  CString inn, name, contract;
  m_Inn.GetWindowText(inn);
  m_Name.GetWindowText(name);
  m_Contract.GetWindowText(contract);
  inn.Trim();
  name.Trim();
  if (!p_MainDlg) return;
  if (!inn.IsEmpty()) {
    p_MainDlg->_FindByInn(inn);
  } else if (!contract.IsEmpty()) {
    p_MainDlg->_FindByContract(static_cast<int32_t>(std::atol(contract)));
  } else {
    // The name search is also the fallback when all fields are empty; it then gets an empty
    // string.
    name.MakeUpper();
    p_MainDlg->_FindByName(name);
  }
}

// Row number and index in g_SiteList are equal here, and column 0, which has zero width, keeps the
// index as text for OnWork. With no records the INN field keeps what the user typed.
void CDlg_EnterpriseSearch::FillList() {
  m_List.DeleteAllItems();
  CString text;
  for (size_t i = 0; i < g_SiteList.size(); ++i) {
    const EnterpriseData& record = g_SiteList[i];
    const int row = static_cast<int>(i);
    text.Format("%d", row);
    m_List.InsertItem(row, text);
    m_List.SetItemText(row, 1, InnOfKey(record.INN));
    text.Format("%d", record.___I);
    m_List.SetItemText(row, 2, text);
    m_List.SetItemText(row, 3, "");
    m_List.SetItemText(row, 4, FormSob_ToShort(record.N));
    m_List.SetItemText(row, 5, record.A);
  }
  if (!g_SiteList.empty()) {
    m_List.SelectItem(0);
    m_Inn.SetWindowText(InnOfKey(g_SiteList.front().INN));
  }
  text.Format("%d", static_cast<int>(g_SiteList.size()));
  m_Count.SetWindowText(text);
}

// The list shows the INN; the enterprise key behind it is that INN padded to 12 characters.
CString CDlg_EnterpriseSearch::RowInn(int row) { return PadInnLeft(m_List.GetItemText(row, 1)); }

// OnFind prefers the INN and the contract to the name, so leftovers in those fields would win over
// the name being typed; they are emptied here. Setting a field's text raises its change
// notification too. The focus test in each of the three handlers stops that echo: without it,
// emptying the INN here would run OnInnChange, which would wipe the name under the user's hands.
void CDlg_EnterpriseSearch::OnNameChange() {
  if (CWnd::GetFocus() != &m_Name) return;
  m_Inn.SetWindowText("");
  m_Contract.SetWindowText("");
  m_Pdv.SetWindowText("");
}

void CDlg_EnterpriseSearch::OnInnChange() {
  if (CWnd::GetFocus() != &m_Inn) return;
  m_Name.SetWindowText("");
  m_Contract.SetWindowText("");
}

void CDlg_EnterpriseSearch::OnContractChange() {
  if (CWnd::GetFocus() != &m_Contract) return;
  m_Inn.SetWindowText("");
  m_Name.SetWindowText("");
}

// Copies the selected row's INN into the field that OpenEnterpriseWindow reads. The range test
// covers a notification that carries no valid row.
void CDlg_EnterpriseSearch::OnSelect(NMHDR* header, LRESULT*) {
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row >= 0 && row < m_List.GetItemCount()) m_Inn.SetWindowText(m_List.GetItemText(row, 1));
}

// The message is posted, not sent, so the dialog ends only after the list has finished handling
// the click.
void CDlg_EnterpriseSearch::OnDoubleClick(NMHDR*, LRESULT*) { PostMessage(dlg_enterprise_search::kChooseMessage); }

// An empty list closes the dialog as cancelled. Otherwise the INN of the selected row, or of the
// first row if none is selected, is kept as a 12-character key before OnWork sets the position and
// ends the dialog.
LRESULT CDlg_EnterpriseSearch::OnChoose(WPARAM, LPARAM) {
  if (m_List.GetItemCount() == 0) {
    EndDialog(IDCANCEL);
    return 0;
  }
  const int selected = m_List.GetSelected();
  m_strChosenInn = RowInn(selected < 0 ? 0 : selected);
  OnWork();
  return 0;
}

// The position is an index into g_SiteList. With an empty list it is -1 while the dialog still
// ends with SEARCH_CHOSEN, so the caller has to check the position as well as the dialog's result.
void CDlg_EnterpriseSearch::OnWork() {
  if (m_List.GetItemCount() == 0) {
    m_nChosenPosition = -1;
  } else {
    const int selected = m_List.GetSelected();
    m_nChosenPosition = std::atoi(m_List.GetItemText(selected < 0 ? 0 : selected, 0));
  }
  EndDialog(SEARCH_CHOSEN);
}

void CDlg_EnterpriseSearch::OpenEnterpriseWindow(int buttonId) {
  CString inn;
  m_Inn.GetWindowText(inn);
  inn.Trim();
  // The length is tested before padding, since afterwards a short entry could no longer be told
  // from a full one: 8 characters are refused, 10 are padded to 12.
  if (inn.GetLength() < 9 || inn.GetLength() > 12) {
    AfxMessageBox("ИНН не верный!");
    return;
  }
  inn = PadInnLeft(inn);
  // A failed check only warns; the window still opens for that INN.
  if (!CheckInn(inn)) AfxMessageBox("ИНН не корректный!");
  const auto found = dlg_enterprise_search::Windows().find(buttonId);
  if (found != dlg_enterprise_search::Windows().end() && found->second) found->second(inn);
}

void CDlg_EnterpriseSearch::OnRegistry() { OpenEnterpriseWindow(IDC_SEARCH_REGISTRY); }
void CDlg_EnterpriseSearch::OnContracts() { OpenEnterpriseWindow(IDC_SEARCH_CONTRACTS); }
void CDlg_EnterpriseSearch::OnDocuments() { OpenEnterpriseWindow(IDC_SEARCH_DOCUMENTS); }
void CDlg_EnterpriseSearch::OnCharges() { OpenEnterpriseWindow(IDC_SEARCH_CHARGES); }
void CDlg_EnterpriseSearch::OnArchive() { OpenEnterpriseWindow(IDC_SEARCH_ARCHIVE); }
