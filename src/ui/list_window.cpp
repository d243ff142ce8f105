/*
 * Shows a list of entries in a modal dialog, keeps track of the selected one and copies the list
 * into a new Excel workbook on request. The entries in m_vItems are the state everything shares: a
 * row carries its entry's index as text in column 0, and selecting the row turns that text back
 * into m_nChosen and fills the detail field. Entries and the preselected row must be set before
 * DoModal, because the list is filled once, while the dialog initialises. The choice follows the
 * selection and is not reset on cancel, so a caller goes by DoModal's result first.
 */
#include "ui/list_window.h"

#include <cstdlib>

#include "common/message_pump.h"
#include "office/excel_disp.h"
#include "office/output_name.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace {

// The variable exists for its initialiser, which registers the template during static
// initialisation, before a dialog asks for it by id. Positions and sizes are dialog units, not
// pixels.
const bool listWindowRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIST_WINDOW, "Перечень", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 320, 222,
    "MS Sans Serif", 8,
    {
        {IDOK, "BUTTON", "ОК", BS_PUSHBUTTON | WS_TABSTOP, 186, 200, 60, 16},
        {IDC_LIST_DETAIL, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER, 7, 166,
         306, 28},
        {IDC_LIST_ROWS, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 7, 7, 306, 155},
        {IDCANCEL, "BUTTON", "Выход", BS_PUSHBUTTON | WS_TABSTOP, 253, 200, 60, 16},
        {IDC_LIST_PRINT, "BUTTON", "Печать", BS_PUSHBUTTON | WS_TABSTOP, 7, 200, 60, 16},
    }});

void SetupButton(CThemeButton& button, UINT bitmap) {
  button.SetStyle(CThemeButton::stylePush);
  button.m_bGradient = 1;
  button.SetBitmap(bitmap, RGB(255, 255, 255));
  button.SetLook(CThemeButton::lookBitmap);
}

// One cell of the print: "A3" and the like, its value through Value2.
void PrintCell(ExcelDriver& sheet, char column, int row, const char* text) {
  // Column 'A' and row 3 give "A3". The column is a single character, so nothing beyond Z can be
  // named.
  CString name;
  name.Format("%c%ld", column, static_cast<long>(row));
  ExcelDriver cell(ExcelDispRange(sheet, name));
  ExcelDispValue(cell, text);
}

}  // namespace

BEGIN_MESSAGE_MAP(ListWindow, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_LIST_ROWS, &ListWindow::OnSelectRow)
  ON_BN_CLICKED(IDC_LIST_PRINT, &ListWindow::OnPrint)
END_MESSAGE_MAP()

ListWindow::ListWindow(CWnd* parent) : CDialog(IDD_LIST_WINDOW, parent) {}

void ListWindow::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LIST_PRINT, m_btnPrint);
  DDX_Control(dx, IDCANCEL, m_btnExit);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDC_LIST_ROWS, m_list);
  DDX_Control(dx, IDC_LIST_DETAIL, m_detail);
}

BOOL ListWindow::OnInitDialog() {
  // Must come first: the base call runs DoDataExchange, which ties m_list and the buttons to their
  // windows, and the lines below use them.
  CDialog::OnInitDialog();
  CRect client;
  m_list.GetClientRect(&client);
  // Of the 69 pixels held back, 50 go to the "#" column. A client width of 469 gives two columns
  // of 200 and leaves 19 free.
  int half = (client.Width() - 69) / 2;
  // Width 0 hides the column; it holds the entry's index for OnSelectRow.
  m_list.InsertColumn(0, "i", LVCFMT_LEFT, 0);
  m_list.InsertColumn(1, "#", LVCFMT_LEFT, 50);
  m_list.InsertColumn(2, "Список", LVCFMT_LEFT, half);
  m_list.InsertColumn(3, "Дополнение", LVCFMT_LEFT, half);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                          LVS_EX_UNDERLINEHOT);
  SetupButton(m_btnOK, 205);
  SetupButton(m_btnExit, 279);
  m_btnPrint.SetBitmap(194, RGB(255, 0, 0));
  m_btnPrint.SetLook(CThemeButton::lookLeft);
  FillList();
  return TRUE;
}

void ListWindow::FillList() {
  m_list.SendMessage(LVM_DELETEALLITEMS);
  CString text;
  for (size_t k = 0; k < m_vItems.size(); ++k) {
    const _ID_NAME_ITEM& item = m_vItems[k];
    int row = static_cast<int>(k);
    // The position in m_vItems, not the entry's own number item.i, which goes into column 1.
    text.Format("%ld", static_cast<long>(k));
    m_list.InsertItem(row, text);
    text.Format("%d", item.i);
    m_list.SetItemText(row, 1, text);
    m_list.SetItemText(row, 2, item.ni);
    m_list.SetItemText(row, 3, item.nr);
  }
  // An empty list selects nothing, and m_nChosen keeps its -1.
  if (m_list.GetItemCount() > 0) m_list.SelectItem(m_nPreselected != -1 ? m_nPreselected : 0);
}

void ListWindow::OnSelectRow(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* notify = reinterpret_cast<const SelListNotify*>(header);
  // Read back from the hidden column, so the entry is found by what the row says and not by where
  // it stands.
  m_nChosen = std::atoi(m_list.GetItemText(notify->newRow, 0));
  // An index outside m_vItems counts as no choice, which keeps both the lookup below and the
  // caller's within the vector.
  if (m_nChosen < 0 || m_nChosen >= static_cast<int>(m_vItems.size())) {
    m_nChosen = -1;
    return;
  }
  const _ID_NAME_ITEM& item = m_vItems[static_cast<size_t>(m_nChosen)];
  CString detail;
  // n3 and n4 have no column in the list and are seen only here. GetString is needed because
  // Format takes plain character pointers.
  detail.Format("%s  %s  %s %s", item.ni.GetString(), item.nr.GetString(), item.n3.GetString(), item.n4.GetString());
  m_detail.SetWindowText(detail);
}

BOOL ListWindow::PreTranslateMessage(MSG* msg) {
  if (IsRowOpening(msg, m_list)) {
    OnOK();
    // A key that opened the row is used up here; passed on, the dialog's own keyboard handling
    // could act on it again. A mouse message still goes to the base class.
    if (msg->message == WM_KEYDOWN) return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void ListWindow::OnPrint() {
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    g_bKeepRunning = 0;
    return;
  }
  // A call the spreadsheet refuses ends the print with its message; the window stays.
  try {
    // Excel stays hidden while the cells are filled one by one; ShowWorkbook comes after the last
    // of them.
    ExcelDispVisible(application, FALSE);
    {
      // The inner block destroys the drivers of the workbook, the sheet and the cells before
      // ShowWorkbook is called; only the application's outlives it.
      ExcelDriver workbooks(ExcelDispWorkbooks(application));
      ExcelDriver workbook(ExcelDispAddWorkbook(workbooks));
      ExcelDriver worksheets(ExcelDispWorksheets(workbook));
      ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
      PrintCell(sheet, 'A', 1, m_strTitle);
      CString last;
      // Five entries fill rows 3 to 7, and the range then runs from A2 to C8.
      last.Format("C%ld", static_cast<long>(m_vItems.size() + 3));
      ExcelDriver textBlock(ExcelDispRange(sheet, "A2", last));
      // "@" is Excel's text format. It is set before the values are written, because a text such
      // as "0301" would otherwise turn into the number 301.
      ExcelDispNumberFormat(textBlock, "@");
      for (size_t k = 0; k < m_vItems.size(); ++k) {
        const _ID_NAME_ITEM& item = m_vItems[k];
        // Entry 0 goes to row 3, below the title in row 1 and an empty row 2.
        int row = static_cast<int>(k) + 3;
        CString name;
        name.Format("A%ld", static_cast<long>(row));
        ExcelDriver number(ExcelDispRange(sheet, name));
        // Passed as a LONG, while the other cells get texts through PrintCell.
        ExcelDispValue(number, static_cast<LONG>(item.i));
        PrintCell(sheet, 'B', row, item.ni);
        PrintCell(sheet, 'C', row, item.nr);
        PrintCell(sheet, 'D', row, item.n3);
        PrintCell(sheet, 'E', row, item.n4);
      }
    }
    ShowWorkbook(application, OutputName(m_strTitle.IsEmpty() ? "Список" : m_strTitle.GetString(), "", "",
                                         CTime::GetCurrentTime()));
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription);
  }
}

void ShowTextList(CWnd* parent, const std::vector<CString>& texts) {
  if (texts.empty()) return;
  ListWindow window(parent);
  for (const CString& text : texts) {
    _ID_NAME_ITEM item;
    // The text goes into the last column; the choice made in the window is not handed back.
    item.nr = text;
    window.m_vItems.push_back(item);
  }
  window.DoModal();
}

namespace list_window_screen {

void TakeListWindow(ScreenShot& shot) {
  ListWindow dialog;
  const char* names[] = {"Арзамасский район", "Балахнинский муниципальный округ", "Богородский муниципальный округ",
                         "Городецкий район", "Кстовский муниципальный округ"};
  for (int k = 0; k < 5; ++k) {
    _ID_NAME_ITEM item;
    item.i = 201 + k;
    item.ni = names[k];
    item.nr = "Нижегородская область";
    dialog.m_vItems.push_back(item);
  }
  // Index 1 is the second entry, the one numbered 202.
  dialog.m_nPreselected = 1;
  shot.TakeModal(dialog);
}

}  // namespace list_window_screen

REGISTER_SCREEN("list_window", list_window_screen::TakeListWindow);
