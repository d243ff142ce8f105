/*
 * Lists the wastes of FKKO_SPR above their payment rates and keeps the two selections in step:
 * choosing a waste picks the rate of its class, and a rate the user picks is first tested by
 * RateRefusal. Hidden column 0 ties the rows to the data, with a position in fkko2017_v for a
 * waste and the rate kind for a rate. A confirmation posts WM_REF_CHOSEN, and OnRefChosen writes
 * the choice to p_row and ends the parent dialog; without a p_row nothing is written. The
 * administrator's double click and the workbook import change the shared catalogue itself and save
 * it.
 */
#include "refbooks/pages/sprav_othod_dlg.h"

#include <algorithm>
#include <cstdlib>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/workbook_texts.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/waste_catalog.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_othod_dlg {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kMemo = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL;
const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SPRAV_OTHOD, "", WS_CHILD | DS_SETFONT, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        {IDC_OTHOD_FIND, "EDIT", "", kEdit, 22, 2, 250, 12},
        {IDC_OTHOD_OLD_LABEL, "STATIC", "ФККО 2002", SS_RIGHT, 276, 4, 42, 8},
        {IDC_OTHOD_FIND_OLD, "EDIT", "", kEdit | ES_NUMBER, 320, 2, 80, 12},
        {IDC_OTHOD_ADMIN, "STATIC", "АДМИНИСТРАТОР", SS_RIGHT, 404, 1, 88, 13},
        {IDC_OTHOD_LIST, "SysListView32", "", kList, 22, 16, 470, 172},
        {IDC_OTHOD_TEXT, "EDIT", "", kMemo, 22, 191, 300, 30},
        {IDC_OTHOD_AGR, "EDIT", "", kMemo, 326, 191, 166, 30},
        {IDC_OTHOD_RATES, "SysListView32", "", kList, 22, 224, 470, 70},
        {IDC_OTHOD_USE_PROJECT, "BUTTON", "Использовать наименование отхода из проекта:", BS_AUTOCHECKBOX | WS_TABSTOP,
         22, 299, 192, 12},
        {IDC_OTHOD_PROJECT_NAME, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, 216, 297, 276, 16},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16},
        {IDC_OTHOD_IMPORT, "BUTTON", "1..", BS_PUSHBUTTON, 1, 40, 18, 14, 0, true},
    }});

// The cell text doubles as the flag: OnSelectRate compares the cell with this same constant, so
// both lists of rules rest on one spelling.
const char kTkoText[] = "ТКО";

// A blank cell reads as 0, which is how a waste without a class comes back from the list.
int ReadInt(const CString& text) { return std::atoi(text); }

struct RateRule {
  int first, last;
  const char* message;
};

// The rate kinds a waste may take, by its class and TKO flag: the message of a refusal,
// "" for a silent one, null when the kind may be chosen.
const char* RateRefusal(int kind, int hazardClass, bool tko) {
  // Kinds 1 to 4 must equal the class, unless the class is 0. Class 3 takes kind 3 and is refused
  // kind 2; class 5 is refused all four; class 0 may take any of them.
  if (kind >= 1 && kind <= 4)
    return hazardClass != 0 && kind != hazardClass
               ? "Изменять норматив платы возможно только для отходов\nс неопределенным классом опасности\nи для "
                 "отходов V класса, в зависимости от типа предприятия!"
               : nullptr;
  // Kinds 5 to 7 are closed to classes 1 to 4, so class 5 and class 0 may move freely among them.
  if (kind >= 5 && kind <= 7)
    return hazardClass >= 1 && hazardClass <= 4
               ? "Изменять норматив платы для отходов V класса\nможно только в зависимости от типа предприятия!"
               : nullptr;
  // Here the class plays no part: the TKO flag alone decides.
  if (kind == 8 || kind == 9) return tko ? nullptr : "Изменять норматив платы возможно только для отходов\nс признаком ТКО";
  return "";
}

}  // namespace sprav_othod_dlg

BEGIN_MESSAGE_MAP(CSpravOthodDlg, CChildPageDlg)
  ON_NOTIFY(SLN_SELECT, IDC_OTHOD_LIST, &CSpravOthodDlg::OnSelectFkko)
  ON_NOTIFY(SLN_SELECT, IDC_OTHOD_RATES, &CSpravOthodDlg::OnSelectRate)
  ON_EN_CHANGE(IDC_OTHOD_FIND, &CSpravOthodDlg::OnChangeFind)
  ON_EN_CHANGE(IDC_OTHOD_FIND_OLD, &CSpravOthodDlg::OnChangeFindOld)
  ON_BN_CLICKED(IDC_OTHOD_USE_PROJECT, &CSpravOthodDlg::OnUseProjectName)
  ON_BN_CLICKED(IDC_OTHOD_IMPORT, &CSpravOthodDlg::ImportExcel)
  ON_MESSAGE(WM_REF_CHOSEN, &CSpravOthodDlg::OnRefChosen)
END_MESSAGE_MAP()

CSpravOthodDlg::CSpravOthodDlg() : CChildPageDlg(IDD_SPRAV_OTHOD, nullptr) {}

void CSpravOthodDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OTHOD_LIST, m_list);
  DDX_Control(dx, IDC_OTHOD_RATES, m_rates);
  DDX_Control(dx, IDOK, m_ok);
  DDX_Control(dx, IDC_OTHOD_ADMIN, m_adminLabel);
  DDX_Control(dx, IDC_OTHOD_USE_PROJECT, m_useProject);
  DDX_Control(dx, IDC_OTHOD_PROJECT_NAME, m_projectName);
}

BOOL CSpravOthodDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  // Column 0 is given no width in both lists; the handlers read it back to find the record behind
  // a row.
  for (CSelListCtrl* list : {&m_list, &m_rates}) {
    SetUpRefList(*list);
    list->InsertColumn(0, "#");
    list->SetColumnWidth(0, 0);
  }
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(1, "Код ФККО", LVCFMT_LEFT, 90);
  // The name takes the rest of the width: 179 is 90, 30 and 40 for the other columns plus 19
  // spare.
  m_list.InsertColumn(2, "Наименование отхода", LVCFMT_LEFT, client.Width() - 179);
  m_list.InsertColumn(3, "Кл.", LVCFMT_LEFT, 30);
  m_list.InsertColumn(4, "TKO", LVCFMT_LEFT, 40);
  // The class takes what the five number columns leave: its names ("I класс опасности")
  // are the longest texts of the list.
  CRect rates;
  m_rates.GetClientRect(&rates);
  const struct {
    const char* title;
    // The 320 is 300 for the five number columns and 20 spare. A list 500 wide gives the class
    // 180; one 380 wide would leave 60, so the minimum of 79 is used.
    int width;
  } rateColumns[] = {{"Класс", std::max(79, rates.Width() - 320)}, {"Плата, р/т", 65}, {"Год", 40},
                     {"В 2016 г", 65}, {"В 2017 г", 65}, {"В 2018 г", 65}};
  for (int i = 0; i < 6; ++i) m_rates.InsertColumn(1 + i, rateColumns[i].title, LVCFMT_LEFT, rateColumns[i].width);
  m_ok.SetStyle(CThemeButton::stylePush);
  m_ok.SetBitmap(205, RGB(255, 255, 255));
  m_adminLabel.SetBold(TRUE).SetUnderline(TRUE).SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  m_adminLabel.SetTextColour(RGB(180, 0, 0));
  // The controls that depend on a mode or on the caller's row start hidden; the block below shows
  // those a row needs.
  m_adminLabel.ShowWindow(SW_HIDE);
  m_projectName.ShowWindow(SW_HIDE);
  m_useProject.ShowWindow(SW_HIDE);
  if (p_row) {
    m_useProject.ShowWindow(SW_SHOW);
    if (!p_row->SN.IsEmpty()) m_projectName.ShowWindow(SW_SHOW);
  } else {
    m_ok.ShowWindow(SW_HIDE);
  }
  // Comes last because filling needs the columns, and it also sets the project name controls from
  // the row.
  FillLists();
  return TRUE;
}

void CSpravOthodDlg::FillLists() {
  // The rates come before the wastes: OnSelectFkko picks no rate while the rate list is empty.
  FillRateList();
  FillFkkoList("", false);
  if (!p_row) return;
  const _FKKO_REC found = FindFkko(p_row->F4, p_row->O);
  if (!p_row->SN.IsEmpty()) {
    m_useProject.SetCheck(BST_CHECKED);
    m_projectName.ShowWindow(SW_SHOW);
    m_projectName.SetWindowText(p_row->SN);
  } else {
    m_projectName.ShowWindow(SW_HIDE);
  }
  // The found position serves as a row number because the list has just been filled without a
  // filter, so row and position agree.
  if (found.fkko_i != -1) m_list.SelectItem(found.fkko_i);
  // Selected after the waste, since OnSelectFkko moves the rate to the one of the waste's class.
  // The kind kept in the row may differ from it and has to be the last choice made.
  if (found.pl_i != -1) m_rates.SelectItem(found.pl_i);
}

void CSpravOthodDlg::FillRateList() {
  m_rates.DeleteAllItems();
  for (const _FKKO_P& rate : FKKO_SPR.othod_p_v) {
    const int row = m_rates.InsertItem(m_rates.GetItemCount(), IntText(rate.ind));
    m_rates.SetItemText(row, 1, rate.name);
    m_rates.SetItemText(row, 2, FormatNumber(rate.n_pl));
    m_rates.SetItemText(row, 3, rate.ind == 7 ? CString("2003*") : IntText(rate.year));
    m_rates.SetItemText(row, 4, FormatNumber(rate.n_16pl));
    m_rates.SetItemText(row, 5, FormatNumber(rate.n_17pl));
    m_rates.SetItemText(row, 6, FormatNumber(rate.n_18pl));
  }
}

// With oldCode the filter is matched against the former codes in of_v, otherwise against the
// current name and code. An empty filter lists everything in either mode, and the first row is
// selected if there is one.
void CSpravOthodDlg::FillFkkoList(const CString& filter, bool oldCode) {
  m_list.DeleteAllItems();
  CString key = filter;
  key.MakeLower();
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  for (size_t i = 0; i < wastes.size(); ++i) {
    const _FKKO_REC& waste = wastes[i];
    bool listed = filter.IsEmpty();
    if (!listed && oldCode) {
      // One former code that begins with the filter is enough. Letter case needs no care here,
      // because the field for old codes takes digits only.
      for (const _FKKO_OF& old : waste.of_v) listed = listed || old.F.Find(filter) == 0;
    } else if (!listed) {
      CString name = waste.N, code = waste.F4;
      name.MakeLower();
      code.MakeLower();
      // The name may hold the key anywhere, but the code must begin with it, so typing digits
      // narrows the list from the left of the code.
      listed = name.Find(key) >= 0 || code.Find(key) == 0;
    }
    if (!listed) continue;
    // The position in the catalogue is stored, not the row: if a filter leaves wastes 4 and 9,
    // rows 0 and 1 hold "4" and "9".
    const int row = m_list.InsertItem(m_list.GetItemCount(), IntText(static_cast<long>(i)));
    m_list.SetItemText(row, 1, waste.F4);
    m_list.SetItemText(row, 2, waste.N);
    // Class 0 is shown as a blank cell, which ReadInt turns back into 0.
    m_list.SetItemText(row, 3, waste.O != 0 ? IntText(waste.O) : CString());
    m_list.SetItemText(row, 4, waste.TKO != 0 ? sprav_othod_dlg::kTkoText : "");
  }
  if (m_list.GetItemCount() > 0) m_list.SelectItem(0);
}

void CSpravOthodDlg::OnChangeFind() {
  if (!HasFocus(*this, IDC_OTHOD_FIND)) return;
  // The two searches do not combine. Clearing the other field does not refill the list, because
  // its handler returns when that field lacks the focus.
  SetDlgItemText(IDC_OTHOD_FIND_OLD, "");
  CString text;
  GetDlgItemText(IDC_OTHOD_FIND, text);
  FillFkkoList(text, false);
}

void CSpravOthodDlg::OnChangeFindOld() {
  if (!HasFocus(*this, IDC_OTHOD_FIND_OLD)) return;
  SetDlgItemText(IDC_OTHOD_FIND, "");
  CString text;
  GetDlgItemText(IDC_OTHOD_FIND_OLD, text);
  FillFkkoList(text, true);
}

// Shows the texts of the newly selected waste and moves the rate list to its class. The row comes
// from the notification, and the catalogue entry from hidden column 0, since a filtered row number
// says nothing about the position.
void CSpravOthodDlg::OnSelectFkko(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (row < 0 || row >= m_list.GetItemCount()) return;
  const int i = sprav_othod_dlg::ReadInt(m_list.GetItemText(row, 0));
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  if (i >= 0 && i < static_cast<int>(wastes.size())) {
    const _FKKO_REC found = FindFkko(wastes[static_cast<size_t>(i)].F4, 0);
    CString text;
    text.Format("%s: %s", found.find_code.GetString(), found.find_text.GetString());
    SetDlgItemText(IDC_OTHOD_TEXT, text);
    SetDlgItemText(IDC_OTHOD_AGR, GetAgrText(wastes[static_cast<size_t>(i)].agr_code));
  }
  const int hazardClass = sprav_othod_dlg::ReadInt(m_list.GetItemText(row, 3));
  if (m_rates.GetItemCount() == 0) return;
  // A waste without a class starts at the first rate; RateRefusal then lets the user choose
  // another.
  if (hazardClass == 0) {
    m_rates.SelectItem(0);
    return;
  }
  for (int r = 0; r < m_rates.GetItemCount(); ++r) {
    // The class is looked for among the rate kinds: class 3 selects the rate whose hidden number
    // is 3. If none matches, the rate selection stays as it was.
    if (sprav_othod_dlg::ReadInt(m_rates.GetItemText(r, 0)) == hazardClass) {
      m_rates.SelectItem(r);
      return;
    }
  }
}

// Vets a rate picked by the user. The focus test lets selections made by OnSelectFkko and
// FillLists pass, as they follow the waste or the caller's row and not a user's choice.
void CSpravOthodDlg::OnSelectRate(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* notify = reinterpret_cast<SelListNotify*>(header);
  const int waste = m_list.GetSelected();
  if (GetFocus() != &m_rates || m_list.GetItemCount() == 0 || waste < 0 || notify->newRow < 0) return;
  const int hazardClass = sprav_othod_dlg::ReadInt(m_list.GetItemText(waste, 3));
  const bool tko = m_list.GetItemText(waste, 4).CompareNoCase(sprav_othod_dlg::kTkoText) == 0;
  const int kind = sprav_othod_dlg::ReadInt(m_rates.GetItemText(notify->newRow, 0));
  const char* refusal = sprav_othod_dlg::RateRefusal(kind, hazardClass, tko);
  if (!refusal) return;
  // The old row is written back into the notification to refuse the change. For a class 2 waste, a
  // move from kind 2 to kind 3 ends on kind 2 again, with the message shown.
  notify->newRow = notify->oldRow;
  if (*refusal) AfxMessageBox(refusal, MB_OK);
}

// Confirms from the button. When the project name is in use it is taken from the field into the
// row here, and an empty one keeps the dialog open.
void CSpravOthodDlg::OnOK() {
  if (m_list.GetItemCount() == 0) {
    AfxMessageBox(IDS_NO_POSITION);
    return;
  }
  if (p_row) {
    if (m_useProject.GetCheck() == BST_CHECKED) {
      m_projectName.GetWindowText(p_row->SN);
      if (p_row->SN.IsEmpty()) {
        AfxMessageBox("Выделен параметр: наименование из ПНООЛР,\nно наименование не введено!");
        return;
      }
    } else {
      // An empty SN means that the project name is not in use; FillLists sets the check box by the
      // same rule.
      p_row->SN.Empty();
    }
  }
  PostMessage(WM_REF_CHOSEN, 0, 0);
}

bool CSpravOthodDlg::ConfirmFromList() {
  if (m_list.GetItemCount() == 0) {
    AfxMessageBox(IDS_NO_POSITION);
    return false;
  }
  if (p_row && m_useProject.GetCheck() == BST_CHECKED && p_row->SN.IsEmpty()) {
    AfxMessageBox(IDS_ENTER_PROJECT_NAME);
    return false;
  }
  PostMessage(WM_REF_CHOSEN, 0, 0);
  return true;
}

BOOL CSpravOthodDlg::PreTranslateMessage(MSG* msg) {
  if (IsKey(msg, VK_F12_KEY)) {
    ToggleAdmin();
    return TRUE;
  }
  const bool onList = IsDoubleClickOn(msg, m_list) || IsDoubleClickOn(msg, m_rates);
  // For an administrator's double click the mouse position is in the list's own coordinates, as
  // the message was sent to that list.
  if (onList && _admin && msg->hwnd == &m_list) OnDblClkFkko(CPoint(msg->lParam));
  const bool enter = IsKeyIn(msg, VK_RETURN, m_list) || IsKeyIn(msg, VK_RETURN, m_rates);
  // In the administrator's mode a double click changes data, so it must not confirm as well; Enter
  // confirms in both modes.
  if ((onList && !_admin) || enter) {
    if (!ConfirmFromList()) return TRUE;
    // Enter has confirmed: the dialog's own Enter would confirm a second time.
    if (enter) return TRUE;
  }
  return CChildPageDlg::PreTranslateMessage(msg);
}

// Only an administrator may switch the mode in which the catalogue is changed.
void CSpravOthodDlg::ToggleAdmin() {
  // The right is asked for only on the way in; leaving the mode needs none.
  if (!_admin && !CheckRefBookAdmin()) return;
  _admin = _admin ? 0 : 1;
  m_adminLabel.ShowWindow(_admin ? SW_SHOW : SW_HIDE);
  m_adminLabel.Invalidate();
}

// Flips the TKO flag of the waste under the mouse. The mode and the administrator's right are both
// tested again before the catalogue is touched.
void CSpravOthodDlg::OnDblClkFkko(CPoint point) {
  if (!_admin || !IsRefBookAdmin()) return;
  LVHITTESTINFO hit;
  hit.pt = point;
  m_list.SubItemHitTest(&hit);
  // Only the TKO column reacts, so a double click on a code or a name changes nothing.
  if (hit.iItem < 0 || hit.iSubItem != 4) return;
  const int i = sprav_othod_dlg::ReadInt(m_list.GetItemText(hit.iItem, 0));
  std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  if (i < 0 || i >= static_cast<int>(wastes.size())) return;
  _FKKO_REC& waste = wastes[static_cast<size_t>(i)];
  waste.TKO = waste.TKO ? 0 : 1;
  // The cell has to follow the flag at once, because OnSelectRate reads the cell and not the
  // catalogue.
  m_list.SetItemText(hit.iItem, 4, waste.TKO ? sprav_othod_dlg::kTkoText : "");
  SaveFkko();
}

void CSpravOthodDlg::OnUseProjectName() {
  if (GetFocus() != &m_useProject || !p_row) return;
  if (m_useProject.GetCheck() == BST_CHECKED) {
    m_projectName.ShowWindow(SW_SHOW);
    m_projectName.SetWindowText(p_row->SN);
  } else {
    m_projectName.ShowWindow(SW_HIDE);
    // Unticking drops the stored name, so ticking the box again starts with an empty field.
    p_row->SN.Empty();
  }
  m_projectName.Invalidate();
}

// Without a selected waste the row keeps its old code and name.
LRESULT CSpravOthodDlg::OnRefChosen(WPARAM, LPARAM) {
  if (p_row) {
    const int waste = m_list.GetSelected(), rate = m_rates.GetSelected();
    if (waste >= 0) {
      p_row->F4 = m_list.GetItemText(waste, 1);
      p_row->fkko_name = m_list.GetItemText(waste, 2);
    }
    // The row takes the kind of the selected rate, not the class of the waste: a class 5 waste
    // with rate kind 6 stores 6. FillLists later passes this number to FindFkko to find the rate
    // again. No selected rate gives 0.
    p_row->O = static_cast<int16_t>(rate >= 0 ? sprav_othod_dlg::ReadInt(m_rates.GetItemText(rate, 0)) : 0);
  }
  EndParentDialog(*this, IDOK);
  return 0;
}

// Adds the wastes of a workbook's first sheet (code in column A, name in column B) that
// the catalogue lacks; the workbook is read through the office, read-only, macros off.
void CSpravOthodDlg::ImportExcel() {
  if (!CheckRefBookAdmin()) return;
  CFileDialog dialog(TRUE, "Перечень", "*.xls?", OFN_FILEMUSTEXIST, "Перечень", this);
  if (dialog.DoModal() != IDOK) return;
  std::unique_ptr<WorkbookTexts> book = OpenWorkbookTexts(dialog.GetPathName());
  if (!book) {
    AfxMessageBox("Ошибка запуска: Excel.");
    g_bKeepRunning = 0;
    return;
  }
  long row = 1;
  int added = 0;
  try {
    for (;; ++row) {
      CString cell;
      cell.Format("A%ld", row);
      CString code = book->Text(1, cell);
      code.Remove(' ');
      // Codes are often written in groups, and the gaps may be non-breaking spaces. "7 33 100 01
      // 72 4" becomes the 11 characters "73310001724".
      code.Remove('\xA0');
      // The first cell that does not hold 11 characters ends the reading, so the codes must start
      // in row 1 and run without gaps; a heading in row 1 would stop it at once.
      if (code.GetLength() != 11) break;
      cell.Format("B%ld", row);
      CString name = book->Text(1, cell);
      name.Trim();
      // Only the code and the name come from the workbook; the other fields keep the defaults of
      // the record.
      _FKKO_REC waste;
      waste.F4 = code;
      waste.N = name;
      if (FindFkko(code, 0).find_ok) continue;
      FKKO_SPR.fkko2017_v.push_back(waste);
      ++added;
    }
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
    return;
  }
  // New wastes were appended at the end, so the catalogue is put in code order before it is
  // written.
  SortFkkoByCode();
  SaveFkko();
  CString text;
  text.Format("Прочитано строк: = %ld\nДобавлено: %d", row, added);
  AfxMessageBox(text);
}

std::unique_ptr<CChildPageDlg> MakeSpravOthodPage(const CRefBookHostDlg* host) {
  auto page = std::make_unique<CSpravOthodDlg>();
  // The host's transferStruct must hold the address of a WasteRow that outlives the page; the cast
  // does not check it. Without a host the page is a tab, and p_row stays null.
  if (host) {
    page->p_row = reinterpret_cast<WasteRow*>(host->transferStruct);
    page->_picker = 1;
  }
  return page;
}
