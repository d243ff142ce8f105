/*
 * Runs the modal window in which the user edits a list of catchments that belongs to the caller.
 * Selecting a row leads through OnSelect to ShowPageOf, which picks one of four child pages by the
 * catchment's IF and, for the two calculation pages, loads the catchment. OnPayment and OnReport
 * drive the same two pages over the whole list through Compute. Edits go straight into the
 * caller's vector, and m_bChanged, shared with the calculation pages, records them.
 * RunLivnInventory sets the dialog up and copies the results out after it closes.
 */
#include "inventory/stormwater/windows/dlg_livn_inventory.h"

#include <cstdlib>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "inventory/stormwater/livn_report.h"
#include "inventory/stormwater/windows/livn_area_dlg.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"

namespace dlg_livn_inventory {

const DWORD kPicture = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// The initializer registers the template during static initialization, before a dialog can be
// opened by its id. IDC_LI_FRAME is an empty static whose rectangle marks the place of the child
// pages.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIVN_INVENTORY, "ИНВЕНТАРИЗАЦИЯ: Неорганизованный сброс вредных веществ в водные объекты.",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 500, 282, "MS Sans Serif", 8,
    {
        {IDC_LI_LIST, "SysListView32", "", kList, 2, 2, 476, 58},
        {IDC_LI_ADD, "BUTTON", "+", kPicture, 481, 2, 17, 16},
        {IDC_LI_PROPS, "BUTTON", "P", kPicture, 481, 21, 17, 16},
        {IDC_LI_DELETE, "BUTTON", "-", kPicture, 481, 40, 17, 16},
        {IDC_LI_FRAME, "STATIC", "", SS_LEFT, 1, 64, 498, 190},
        {IDOK, "BUTTON", "Закрыть", kPicture, 2, 260, 64, 18},
        {IDC_LI_PAY, "BUTTON", "Расчет платы", kPicture, 70, 260, 80, 18},
        {IDC_LI_REPORT, "BUTTON", "Отчет", kPicture, 434, 260, 64, 18},
    }});

const char kNoCatchment[] = "Водосборная территория отсутствует.";

// FillList writes the catchment numbers with this, and OnSelect and OnDelete read them back with
// atoi, so the text has to stay a bare number.
CString Number(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

}  // namespace dlg_livn_inventory

BEGIN_MESSAGE_MAP(CDlg_LivnInventory, CDialog)
  ON_BN_CLICKED(IDC_LI_ADD, &CDlg_LivnInventory::OnAdd)
  ON_BN_CLICKED(IDC_LI_PROPS, &CDlg_LivnInventory::OnProperties)
  ON_BN_CLICKED(IDC_LI_DELETE, &CDlg_LivnInventory::OnDelete)
  ON_BN_CLICKED(IDC_LI_PAY, &CDlg_LivnInventory::OnPayment)
  ON_BN_CLICKED(IDC_LI_REPORT, &CDlg_LivnInventory::OnReport)
  ON_NOTIFY(SLN_SELECT, IDC_LI_LIST, &CDlg_LivnInventory::OnSelect)
END_MESSAGE_MAP()

CDlg_LivnInventory::CDlg_LivnInventory(CWnd* parent) : CDialog(IDD_LIVN_INVENTORY, parent) {}

CDlg_LivnInventory::~CDlg_LivnInventory() = default;

void CDlg_LivnInventory::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LI_LIST, m_List);
  DDX_Control(dx, IDC_LI_ADD, m_Add);
  DDX_Control(dx, IDC_LI_PROPS, m_Props);
  DDX_Control(dx, IDC_LI_DELETE, m_Delete);
  DDX_Control(dx, IDOK, m_Close);
  DDX_Control(dx, IDC_LI_PAY, m_Pay);
  DDX_Control(dx, IDC_LI_REPORT, m_Report);
}

// Escape goes past the dialog's keyboard handling: it never closes the window.
BOOL CDlg_LivnInventory::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CDlg_LivnInventory::OnInitDialog() {
  // The base call runs the data exchange that attaches m_List and the buttons, so it precedes
  // their first use.
  CDialog::OnInitDialog();
  if (!LoadVodaLivn()) {
    AfxMessageBox("Ошибка загрузки справочников неорганизованных сбросов", MB_OK);
    // Without the reference tables the dialog ends before any page is created, and
    // RunLivnInventory returns 0.
    EndDialog(0);
    return TRUE;
  }
  CRect client;
  m_List.GetClientRect(&client);
  // The fixed columns take 20 + 60 + 80 = 160, and 18 more are left free. A client width of 778
  // gives the two text columns 300 each.
  const int half = (client.Width() - 178) / 2;
  m_List.InsertColumn(0, "№", LVCFMT_LEFT, 20);
  m_List.InsertColumn(1, "Функциональное использование", LVCFMT_LEFT, half);
  m_List.InsertColumn(2, "Характеристика территории", LVCFMT_LEFT, half);
  m_List.InsertColumn(3, "S, га", LVCFMT_LEFT, 60);
  m_List.InsertColumn(4, "V, м3/год", LVCFMT_LEFT, 80);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                          LVS_EX_UNDERLINEHOT);
  const COLORREF white = RGB(255, 255, 255);
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
    int style;
    int look;
  } pictures[] = {
      {m_Add, 192, white, CThemeButton::styleFlat, CThemeButton::lookBitmap},
      {m_Props, 199, white, CThemeButton::styleFlat, CThemeButton::lookBitmap},
      {m_Delete, 193, white, CThemeButton::styleFlat, CThemeButton::lookBitmap},
      {m_Close, 205, white, CThemeButton::stylePush, CThemeButton::lookLeft},
      {m_Pay, 170, RGB(192, 192, 192), CThemeButton::styleFlat, CThemeButton::lookLeft},
      {m_Report, 194, RGB(255, 0, 0), CThemeButton::styleFlat, CThemeButton::lookLeft}};
  for (const auto& p : pictures) {
    p.button.SetStyle(p.style);
    p.button.SetBitmap(p.bitmap, p.transparent);
    p.button.SetLook(p.look);
  }
  // m_bPayment is read only here, so it has to be set before DoModal.
  m_Pay.ShowWindow(m_bPayment ? SW_SHOW : SW_HIDE);

  CRect frame;
  GetDlgItem(IDC_LI_FRAME)->GetWindowRect(&frame);
  // GetWindowRect gives screen coordinates, while MoveWindow places a child page in the client
  // coordinates of this dialog.
  ScreenToClient(&frame);
  CLivnCalcPage* calc[2] = {&m_Page1, &m_Page2};
  for (CLivnCalcPage* page : calc) {
    // The pages get the list, the change flag and the host list before Create, so these are in
    // place when their windows come up.
    page->m_pList = m_pList;
    page->m_pChanged = &m_bChanged;
    page->m_pHostList = &m_List;
  }
  const struct {
    CDialog& page;
    UINT id;
  } pages[] = {{m_Page1, IDD_LIVN_CALC1}, {m_Page2, IDD_LIVN_CALC2}, {m_Lands, IDD_LIVN_LANDS},
               {m_Empty, IDD_LIVN_EMPTY}};
  // All four pages lie on the same rectangle and start hidden. They must exist before FillList,
  // which selects a row or hides the pages.
  for (const auto& p : pages) {
    p.page.Create(p.id, this);
    p.page.MoveWindow(frame.left, frame.top, frame.Width(), frame.Height());
    p.page.ShowWindow(SW_HIDE);
  }
  FillList();
  return TRUE;
}

void CDlg_LivnInventory::FillList() {
  m_List.DeleteAllItems();
  if (!m_pList) return;
  for (const StormCatchment& c : *m_pList) {
    // The first column holds the catchment's own number I, not its position: the handlers find the
    // catchment by it, and numbers may have gaps.
    const int row = m_List.InsertItem(m_List.GetItemCount(), dlg_livn_inventory::Number(c.I));
    const int terr = IndexOfLivnTerritory(c.IF);
    // livn_v[terr] is read below only for a found industry, which relies on FindLivnIndustry being
    // negative whenever the territory is unknown.
    const int industry = FindLivnIndustry(c.IF, c.IH);
    const CString wrong = "Ошибка структуры данных";
    m_List.SetItemText(row, 1, terr < 0 ? wrong : livn_v[static_cast<size_t>(terr)].n);
    m_List.SetItemText(
        row, 2,
        industry < 0 ? wrong : livn_v[static_cast<size_t>(terr)].otrasl_v[static_cast<size_t>(industry)].n);
    m_List.SetItemText(row, 3, FormatNumber(c.S));
    m_List.SetItemText(row, 4, FormatNumber(c.V));
  }
  if (m_List.GetItemCount() > 0) {
    m_List.SelectItem(0);
    return;
  }
  // With no rows nothing gets selected, so the page of the last catchment has to be hidden here.
  for (CDialog* page : {static_cast<CDialog*>(&m_Page1), static_cast<CDialog*>(&m_Page2),
                        static_cast<CDialog*>(&m_Lands), static_cast<CDialog*>(&m_Empty)})
    page->ShowWindow(SW_HIDE);
}

// True means that both pages let the action go on; OnOK, OnPayment and OnReport stop on false.
// When the first page returns false the second is not asked.
bool CDlg_LivnInventory::SayRefused() { return m_Page1.SayRefused() && m_Page2.SayRefused(); }

void CDlg_LivnInventory::OnSelect(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The result is not used, so the selection moves on either way. The call comes before m_nCurrent
  // changes, while the pages still belong to the previous row.
  SayRefused();
  m_nListRow = reinterpret_cast<const SelListNotify*>(header)->newRow;
  if (!m_pList) return;
  const int number = std::atoi(m_List.GetItemText(m_nListRow, 0));
  m_nCurrent = StormCatchments::find_number(*m_pList, static_cast<int16_t>(number));
  // A number not in the list leaves m_nCurrent at -1, which OnProperties answers with its message,
  // and the visible page stays as it was.
  if (m_nCurrent < 0) return;
  ShowPageOf(m_nCurrent);
}

void CDlg_LivnInventory::ShowPageOf(int index) {
  const int16_t use = (*m_pList)[static_cast<size_t>(index)].IF;
  CDialog* pages[4] = {&m_Page1, &m_Page2, &m_Lands, &m_Empty};
  // IF counts from 1: 3 shows m_Lands, and a value outside 1 to 4 hides all four pages. Only uses
  // 1 and 2 have something to load.
  for (int i = 0; i < 4; ++i) pages[i]->ShowWindow(use == i + 1 ? SW_SHOW : SW_HIDE);
  if (use == 1) m_Page1.LoadCatchment(index);
  if (use == 2) m_Page2.LoadCatchment(index);
}

// Loads the catchment into its calculation page without showing that page, and returns null for
// the other uses. Catchments of the same use share one page, so the caller must take what it needs
// from the page before the next call.
CLivnCalcPage* CDlg_LivnInventory::Compute(int index) {
  const int16_t use = (*m_pList)[static_cast<size_t>(index)].IF;
  CLivnCalcPage* page = use == 1 ? static_cast<CLivnCalcPage*>(&m_Page1)
                        : use == 2 ? static_cast<CLivnCalcPage*>(&m_Page2)
                                   : nullptr;
  if (page) page->LoadCatchment(index);
  return page;
}

void CDlg_LivnInventory::OnAdd() {
  if (!m_pList) return;
  StormCatchment added;
  CLivnAreaDlg area(this);
  area.m_purpose = 1;
  area.m_characteristic = 12;
  if (area.DoModal() != IDOK) return;
  added.IF = static_cast<int16_t>(area.m_purpose);
  added.IH = static_cast<int16_t>(area.m_characteristic);
  // One above the largest number in use: after 1, 2, 5 comes 6. Gaps are not filled, so the number
  // stays unique for the lookups.
  added.I = static_cast<int16_t>(StormCatchments::max_number(*m_pList) + 1);
  m_pList->push_back(added);
  FillList();
  // FillList selects the first row; the new catchment was appended, so its row is the last.
  m_List.SelectItem(m_List.GetItemCount() - 1);
  m_bChanged = 1;
}

void CDlg_LivnInventory::OnProperties() {
  if (!m_pList) return;
  if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_pList->size())) {
    AfxMessageBox(dlg_livn_inventory::kNoCatchment, MB_OK);
    return;
  }
  StormCatchment& c = (*m_pList)[static_cast<size_t>(m_nCurrent)];
  CLivnAreaDlg area(this);
  area.m_purpose = c.IF;
  area.m_characteristic = c.IH;
  // Confirming the same pair again counts as no edit, and the change flag stays as it was.
  if (area.DoModal() != IDOK || (area.m_purpose == c.IF && area.m_characteristic == c.IH)) return;
  c.IF = static_cast<int16_t>(area.m_purpose);
  c.IH = static_cast<int16_t>(area.m_characteristic);
  // The row is saved first because FillList selects row 0, and OnSelect then overwrites
  // m_nListRow.
  const int row = m_nListRow;
  FillList();
  if (m_List.GetItemCount() > 0) m_List.SelectItem(row);
  m_bChanged = 1;
}

void CDlg_LivnInventory::OnDelete() {
  if (!m_pList) return;
  if (m_List.GetItemCount() == 0) {
    AfxMessageBox(dlg_livn_inventory::kNoCatchment, MB_OK);
    return;
  }
  const int number = std::atoi(m_List.GetItemText(m_nListRow, 0));
  // atoi gives 0 for an empty or non-numeric cell, so this also catches a row that is not there.
  if (number < 1) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK);
    return;
  }
  CString question;
  question.Format("Удалить водосборную площадь? \n\nномер: %d", number);
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  const int index = StormCatchments::find_number(*m_pList, static_cast<int16_t>(number));
  if (index < 0) return;
  // The remaining catchments keep their numbers: deleting 2 from 1, 2, 3 leaves 1 and 3.
  // m_nCurrent is reset only for an empty list, since otherwise FillList selects a row again.
  m_pList->erase(m_pList->begin() + index);
  if (m_pList->empty()) m_nCurrent = -1;
  FillList();
  m_bChanged = 1;
}

void CDlg_LivnInventory::OnOK() {
  if (SayRefused()) CDialog::OnOK();
}

void CDlg_LivnInventory::OnCancel() {
  if (m_bChanged && AfxMessageBox("Данные изменены. Выйти без сохранения?", MB_YESNO) != IDYES) return;
  // Cleared before the dialog ends, because RunLivnInventory passes the flag on after DoModal.
  // Only the flag is reset: the list is not restored here.
  m_bChanged = 0;
  EndDialog(2);
}

void CDlg_LivnInventory::OnPayment() {
  if (!m_pList || !SayRefused()) return;
  // Emptied first, so the merge starts from nothing and no row is counted twice.
  m_rows.clear();
  for (size_t i = 0; i < m_pList->size(); ++i)
    if (CLivnCalcPage* page = Compute(static_cast<int>(i))) MergeDischargeRows(page->m_rows, m_rows);
  EndDialog(kLivnPaymentResult);
}

void CDlg_LivnInventory::OnReport() {
  if (!m_pList || !SayRefused()) return;
  if (m_pList->empty()) {
    AfxMessageBox("Отсутствуют водосборные площади", MB_OK);
    return;
  }
  // The window is created before its texts are set, as m_Title and m_Count need their controls.
  // UpdateWindow paints it at once, before the long work starts.
  if (!m_Wait.GetSafeHwnd()) {
    m_Wait.Create(IDD_WAIT, this);
    m_Wait.ShowWindow(SW_SHOW);
    m_Wait.m_Title.SetWindowText("Детальный расчет неорганизованного сброса.");
    m_Wait.m_Count.SetWindowText(dlg_livn_inventory::Number(static_cast<int>(m_pList->size())));
    m_Wait.UpdateWindow();
  }
  // Has to be set before printing, since PrintLivnReport stops at the first catchment that finds
  // it cleared.
  g_bKeepRunning = 1;
  g_bBatchMode = 0;
  PrintLivnReport(*m_pList, g_CurEnterpriseFile.OBJ, [this](int index) { Compute(index); });
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
  // Compute has loaded other catchments into the pages, so a row is selected again to bring list
  // and page back together.
  if (m_List.GetItemCount() > 0) m_List.SelectItem(0);
  if (m_Wait.GetSafeHwnd()) m_Wait.DestroyWindow();
}

// Edits act on the caller's list directly. The return value tells how the window closed:
// kLivnPaymentResult after the payment button, 2 after leaving by cancel, 0 when the reference
// tables failed to load. changed and rows may be null; rows is replaced, not appended to, and is
// filled only by the payment path.
int RunLivnInventory(CWnd* parent, std::vector<StormCatchment>& list, bool payment, uint8_t* changed,
                     std::vector<DischargeRow>* rows) {
  CDlg_LivnInventory dialog(parent);
  // The list must be set before DoModal, because OnInitDialog hands the pointer on to the pages.
  dialog.m_pList = &list;
  dialog.m_bPayment = payment ? 1 : 0;
  const int result = static_cast<int>(dialog.DoModal());
  if (changed) *changed = dialog.m_bChanged;
  if (rows) *rows = dialog.m_rows;
  return result;
}
