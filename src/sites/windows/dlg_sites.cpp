/*
 * Builds the modal sites window over the shared g_SiteList and turns the user's choices into
 * members, globals and an end code. The template is registered at namespace scope, so IDD_SITES is
 * known before a window is built; OnInitDialog then attaches the controls, dresses them and fills
 * the list. The site number in a row's first column is the link back to its record: ticks, opening
 * and the commands look the record up by it. A tick lives both in the row's state image and in the
 * record's _bMark, and SetRowTick writes the two together. Refilling the list resets the ticks.
 */
#include "sites/windows/dlg_sites.h"

#include <cstdlib>

#include "calc/declaration/decl_calc.h"
#include "common/codes.h"
#include "common/legal_forms.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "sites/site_collection.h"
#include "sites/site_list.h"
#include "ui/command_button.h"
#include "workspace/workspace_host.h"

namespace dlg_sites {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_AUTORADIOBUTTON;
const DWORD kCaption = SS_LEFT | SS_CENTERIMAGE;

// The first year of the reports without quarters and splitting.
constexpr int kYearlyFrom = 2016;
// Width of the four fixed columns and the frame, left out of the name and address columns.
constexpr int kFixedColumns = 328;
// Ten blanks, as long as a date written with "%d %m %Y" (05 03 2015), so _dateText keeps one
// length with or without a date.
const char kNoDate[] = "          ";

const bool sitesRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SITES, "Промплощадки", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 656, 399,
    "MS Sans Serif", 8,
    {
        {IDC_SITES_TITLE, "STATIC", "Организация:", kCaption, 4, 4, 648, 14},
        // The payment report and its period.
        {IDC_SITES_PAYMENTS, "STATIC", "ПЛАТЕЖИ: Сводный отчет", kCaption, 4, 24, 322, 13},
        {-1, "STATIC", "Год:", SS_RIGHT, 4, 45, 18, 8},
        {IDC_SITES_YEAR, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 25, 43, 42, 200},
        {IDC_SITES_QUARTER, "STATIC", "Квартал:", SS_RIGHT, 72, 45, 32, 8},
        {IDC_SITES_Q1, "BUTTON", " I", kRadio | WS_GROUP | WS_TABSTOP, 107, 44, 24, 10},
        {IDC_SITES_Q1 + 1, "BUTTON", " II", kRadio, 132, 44, 26, 10},
        {IDC_SITES_Q1 + 2, "BUTTON", " III", kRadio, 159, 44, 28, 10},
        {IDC_SITES_Q4, "BUTTON", " IV", kRadio, 188, 44, 26, 10},
        {IDC_SITES_USE_DATE, "BUTTON", "дата", kCheck | WS_GROUP, 222, 44, 30, 10},
        {IDC_SITES_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 254, 42, 72, 13},
        {IDC_SITES_BY_SOURCES, "BUTTON", "делить по источникам", kCheck, 4, 62, 92, 10},
        {IDC_SITES_BY_KBK, "BUTTON", "деление по КБК", kCheck, 100, 62, 72, 10},
        {IDC_SITES_BY_OKTMO, "BUTTON", "суммировать по ОКТМО", kCheck, 176, 62, 96, 10},
        {IDC_SITES_NOTES, "BUTTON", "Примечания", kCheck, 262, 62, 64, 10, 0, true},
        {IDC_SITES_PAGE_COUNT, "BUTTON", "нумерация страниц", kCheck, 250, 76, 76, 10, 0, true},
        {-1, "STATIC", "Код субъекта, или", SS_RIGHT, 4, 80, 66, 8},
        {IDC_SITES_SUBJECT, "EDIT", "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 73, 78, 58, 12},
        {IDC_SITES_KPP, "BUTTON", "КПП ...", kButton, 134, 77, 36, 14},
        {IDC_SITES_WORD, "BUTTON", "Отчет MS Word", kButton, 4, 98, 84, 18},
        {IDC_SITES_LK, "BUTTON", "XML \"ЛК\"", kButton, 92, 98, 64, 18},
        {IDC_SITES_XML, "BUTTON", "XML", kButton, 160, 98, 50, 18},
        {IDC_SITES_XML_GROUP, "BUTTON", "XML Vorun Группа", kButton, 214, 98, 84, 18},
        {IDC_SITES_EXCEL_RPN, "BUTTON", "MS Excel (РПН)", kButton, 4, 120, 84, 18, 0, true},
        {IDC_SITES_XML_ZAR, "BUTTON", "XML (Заречград)", kButton, 92, 120, 84, 18, 0, true},
        // The further reports and the enterprise's commands.
        {IDC_SITES_EXTRA, "STATIC", "Дополнительные отчеты", kCaption, 332, 24, 320, 13},
        {IDC_SITES_BY_QUARTER, "BUTTON", "квартал", kCheck, 332, 44, 42, 10},
        {IDC_SITES_DETAILED, "BUTTON", "детально", kCheck, 376, 44, 48, 10},
        {IDC_SITES_WASTE_SHARP, "BUTTON", "#", kButton, 426, 42, 16, 14},
        {IDC_SITES_WASTE_ALL, "BUTTON", "Отходы предприятия", kButton, 446, 42, 100, 14},
        {IDC_SITES_WASTE_SITE, "BUTTON", "Отходы площадки", kButton, 550, 42, 102, 14},
        {IDC_SITES_CHARGES, "BUTTON", "Начисления", kButton, 332, 62, 76, 18},
        {IDC_SITES_EXEC, "BUTTON", "Исполнение", kButton, 412, 62, 76, 18},
        {IDC_SITES_INFO, "BUTTON", "Сведения", kButton, 492, 62, 76, 18},
        {IDC_SITES_REP_FOLDER, "BUTTON", "Папка отчетов", kButton, 572, 62, 80, 18},
        {IDC_SITES_NORM, "BUTTON", "Нормирование", kButton, 332, 84, 76, 18},
        {IDC_SITES_DOCS, "BUTTON", "Документы", kButton, 412, 84, 76, 18},
        {IDC_SITES_ARCHIVE, "BUTTON", "Архив", kButton, 492, 84, 76, 18},
        {IDC_SITES_CHECK_ID, "BUTTON", "Проверка ID", kButton, 572, 84, 80, 18, 0, true},
        // The list and its commands.
        {IDC_SITES_CAPTION, "STATIC", "Перечень промплощадок организации", kCaption, 2, 164, 652, 13},
        {IDC_SITES_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 2, 180, 652, 196},
        {IDC_SITES_OPEN, "BUTTON", "Открыть выбранную промплощадку", kButton | BS_DEFPUSHBUTTON, 2, 380, 150, 16},
        {IDC_SITES_NEW, "BUTTON", "Новая", kButton, 156, 380, 56, 16},
        {IDC_SITES_CHANGE, "BUTTON", "Изменить", kButton, 216, 380, 56, 16},
        {IDC_SITES_INVERT, "BUTTON", "x", kButton, 276, 380, 16, 16},
        {-1, "STATIC", "Поиск:", SS_RIGHT, 410, 384, 30, 8},
        {IDC_SITES_FILTER, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 443, 382, 140, 12},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 588, 380, 66, 16},
    }});

// Bitmap 0 leaves the button without a picture, and push = false keeps the style it already has;
// the gradient is set in either case.
void Look(CThemeButton& button, UINT bitmap, COLORREF transparent, bool push) {
  if (bitmap) button.SetBitmap(bitmap, transparent);
  if (push) button.SetStyle(CThemeButton::stylePush);
  button.m_bGradient = 1;
}

// Plain digits without grouping, because RowSite, SelectedSite and the year handlers read such
// texts back with atoi.
CString NumberText(long number) {
  CString text;
  text.Format("%ld", number);
  return text;
}

}  // namespace dlg_sites

BEGIN_MESSAGE_MAP(CSitesListCtrl, CSelListCtrl)
  ON_NOTIFY_REFLECT(NM_CLICK, &CSitesListCtrl::OnSiteClick)
END_MESSAGE_MAP()

void CSitesListCtrl::OnSiteClick(NMHDR* header, LRESULT* result) {
  OnClick(header, result);
  LVHITTESTINFO hit;
  hit.pt = reinterpret_cast<const NMITEMACTIVATE*>(header)->ptAction;
  // The hit test fills iItem and iSubItem from the click point; a click below the last row gives
  // iItem -1 and is dropped, as is a click in another column.
  SubItemHitTest(&hit);
  if (hit.iItem < 0 || hit.iSubItem != 0) return;
  m_tick.row = hit.iItem;
  m_tick.column = 0;
  // Arrives in CDlg_Sites::OnTick, which toggles the box. This class changes no tick itself,
  // because the record's mark has to change along with the picture.
  NotifyParent(&m_tick.hdr, SLN_CELLACTION);
}

BEGIN_MESSAGE_MAP(CDlg_Sites, CDialog)
  ON_BN_CLICKED(IDC_SITES_OPEN, &CDlg_Sites::OnBtnOpen)
  ON_BN_CLICKED(IDC_SITES_NEW, &CDlg_Sites::OnBtnNew)
  ON_BN_CLICKED(IDC_SITES_CHANGE, &CDlg_Sites::OnBtnChange)
  ON_BN_CLICKED(IDC_SITES_CHARGES, &CDlg_Sites::OnBtnCharges)
  ON_BN_CLICKED(IDC_SITES_INFO, &CDlg_Sites::OnBtnInfo)
  ON_BN_CLICKED(IDC_SITES_EXEC, &CDlg_Sites::OnBtnExec)
  ON_BN_CLICKED(IDC_SITES_INVERT, &CDlg_Sites::OnBtnInvert)
  ON_BN_CLICKED(IDC_SITES_KPP, &CDlg_Sites::OnBtnKpp)
  ON_BN_CLICKED(IDC_SITES_CHECK_ID, &CDlg_Sites::OnBtnCheckId)
  ON_BN_CLICKED(IDC_SITES_NORM, &CDlg_Sites::OnBtnNorm)
  ON_BN_CLICKED(IDC_SITES_ARCHIVE, &CDlg_Sites::OnBtnArchive)
  ON_BN_CLICKED(IDC_SITES_DOCS, &CDlg_Sites::OnBtnDocs)
  ON_BN_CLICKED(IDC_SITES_REP_FOLDER, &CDlg_Sites::OnBtnRepFolder)
  ON_BN_CLICKED(IDC_SITES_WORD, &CDlg_Sites::OnBtnWord)
  ON_BN_CLICKED(IDC_SITES_EXCEL_RPN, &CDlg_Sites::OnBtnExcelRpn)
  ON_BN_CLICKED(IDC_SITES_XML_ZAR, &CDlg_Sites::OnBtnXmlRegion)
  ON_BN_CLICKED(IDC_SITES_XML, &CDlg_Sites::OnBtnXml)
  ON_BN_CLICKED(IDC_SITES_LK, &CDlg_Sites::OnBtnXmlLk)
  ON_BN_CLICKED(IDC_SITES_XML_GROUP, &CDlg_Sites::OnBtnXmlGroup)
  ON_BN_CLICKED(IDC_SITES_WASTE_ALL, &CDlg_Sites::OnBtnWasteOrg)
  ON_BN_CLICKED(IDC_SITES_WASTE_SITE, &CDlg_Sites::OnBtnWasteSite)
  ON_BN_CLICKED(IDC_SITES_WASTE_SHARP, &CDlg_Sites::OnBtnList)
  ON_BN_CLICKED(IDC_SITES_USE_DATE, &CDlg_Sites::OnUseDate)
  ON_BN_CLICKED(IDC_SITES_BY_SOURCES, &CDlg_Sites::OnBySources)
  ON_BN_CLICKED(IDC_SITES_BY_KBK, &CDlg_Sites::OnByKbk)
  ON_EN_CHANGE(IDC_SITES_FILTER, &CDlg_Sites::OnFilterChange)
  ON_CBN_SELCHANGE(IDC_SITES_YEAR, &CDlg_Sites::OnYearChange)
  ON_NOTIFY(SLN_CELLACTION, IDC_SITES_LIST, &CDlg_Sites::OnTick)
END_MESSAGE_MAP()

CDlg_Sites::CDlg_Sites(CWnd* parent) : CDialog(IDD_SITES, parent) {}

// Runs whichever way the window ended, so the wait window and the shared run flags do not outlast
// it.
CDlg_Sites::~CDlg_Sites() {
  CloseWait();
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
  _bJobRunning = 0;
}

// Ties the members to their controls. Controls without a member here, such as the quarter buttons
// and the notes box, are reached by id instead.
void CDlg_Sites::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SITES_LIST, m_List);
  DDX_Control(dx, IDC_SITES_FILTER, m_Filter);
  DDX_Control(dx, IDC_SITES_SUBJECT, m_Subject);
  DDX_Control(dx, IDC_SITES_YEAR, m_Year);
  DDX_Control(dx, IDC_SITES_DATE, m_Date);
  DDX_Control(dx, IDC_SITES_USE_DATE, m_UseDate);
  DDX_Control(dx, IDC_SITES_BY_SOURCES, m_BySources);
  DDX_Control(dx, IDC_SITES_BY_KBK, m_ByKbk);
  DDX_Control(dx, IDC_SITES_TITLE, m_Title);
  DDX_Control(dx, IDC_SITES_CAPTION, m_Caption);
  DDX_Control(dx, IDC_SITES_PAYMENTS, m_Payments);
  DDX_Control(dx, IDC_SITES_EXTRA, m_Extra);
  DDX_Control(dx, IDC_SITES_OPEN, m_Open);
  DDX_Control(dx, IDC_SITES_NEW, m_New);
  DDX_Control(dx, IDCANCEL, m_Cancel);
  DDX_Control(dx, IDC_SITES_REP_FOLDER, m_RepFolder);
  DDX_Control(dx, IDC_SITES_XML_GROUP, m_XmlGroup);
  DDX_Control(dx, IDC_SITES_WORD, m_Word);
  DDX_Control(dx, IDC_SITES_LK, m_Lk);
  DDX_Control(dx, IDC_SITES_XML, m_Xml);
  DDX_Control(dx, IDC_SITES_EXCEL_RPN, m_ExcelRpn);
  DDX_Control(dx, IDC_SITES_XML_ZAR, m_XmlZar);
  DDX_Control(dx, IDC_SITES_INFO, m_Info);
  DDX_Control(dx, IDC_SITES_CHARGES, m_Charges);
  DDX_Control(dx, IDC_SITES_EXEC, m_Exec);
  DDX_Control(dx, IDC_SITES_CHANGE, m_Change);
  DDX_Control(dx, IDC_SITES_NORM, m_Norm);
  DDX_Control(dx, IDC_SITES_DOCS, m_Docs);
  DDX_Control(dx, IDC_SITES_ARCHIVE, m_Archive);
  DDX_Control(dx, IDC_SITES_WASTE_SHARP, m_WasteSharp);
}

BOOL CDlg_Sites::OnInitDialog() {
  // Must come first: the base call runs DoDataExchange, and until then the control members have no
  // window behind them.
  CDialog::OnInitDialog();
  _maxSiteNum = 0;
  m_UseDate.SetCheck(BST_CHECKED);
  CheckDlgButton(IDC_SITES_NOTES, BST_CHECKED);
  _bNotes = 1;
  CheckDlgButton(IDC_SITES_PAGE_COUNT, BST_CHECKED);
  _bPageCount = 1;
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_Date.SetRange(&low, &high);
  m_Date.SetTime(CTime::GetCurrentTime());
  _dateText = dlg_sites::kNoDate;
  SetButtonLooks();
  // split_by_kbk is shared state that outlives the window, so the box shows the previous choice,
  // while splitting by sources is switched on afresh below.
  m_ByKbk.SetCheck(split_by_kbk ? BST_CHECKED : BST_UNCHECKED);
  SetCaptions();
  SetColumns();
  FillYears();
  CheckRadioButton(IDC_SITES_Q1, IDC_SITES_Q4, IDC_SITES_Q1);
  DisableLaterCommands();
  // OnBtnNew counts on from this number.
  _maxSiteNum = LargestSiteNumber(g_SiteList);
  m_List.DeleteAllItems();
  // What follows reads the first site, and front() on an empty list is undefined.
  if (g_SiteList.empty()) return TRUE;
  const EnterpriseData& first = g_SiteList.front();
  CString text;
  text.Format("ОРГАНИЗАЦИЯ: %s, ИНН: %s", first.YN.GetString(), InnOfKey(first.INN).GetString());
  m_Title.SetWindowText(text);
  m_Subject.SetWindowText(SubjectFilterOf(first));
  _fillList(CString());
  CheckDlgButton(IDC_SITES_NOTES, BST_CHECKED);
  m_BySources.SetCheck(BST_CHECKED);
  _bBySources = 1;
  // Called by hand because SetCurSel sends no CBN_SELCHANGE. With the clock in 2020, FillYears has
  // chosen 2019, which is past kYearlyFrom, so the quarter controls get hidden here.
  OnYearChange();
  // The built commands show unless the installation hides them.
  for (CWnd* command : {static_cast<CWnd*>(&m_XmlGroup), static_cast<CWnd*>(&m_Archive), static_cast<CWnd*>(&m_Norm),
                        static_cast<CWnd*>(&m_Docs)})
    ShowCommandButton(*command);
  // TRUE lets the system put the focus on the first control of the tab order.
  return TRUE;
}

void CDlg_Sites::SetButtonLooks() {
  using dlg_sites::Look;
  const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0);
  Look(m_Open, 205, white, false);
  Look(m_New, 192, white, false);
  Look(m_Cancel, 279, white, true);
  Look(m_RepFolder, 238, red, true);
  Look(m_XmlGroup, 318, white, true);
  for (CThemeButton* button : {&m_Word, &m_Lk, &m_Xml, &m_ExcelRpn, &m_XmlZar}) Look(*button, 194, red, true);
  for (CThemeButton* button : {&m_Info, &m_Charges, &m_Exec}) Look(*button, 196, red, true);
  // These four get no picture, just the gradient.
  for (CThemeButton* button : {&m_Change, &m_Norm, &m_Docs, &m_Archive}) Look(*button, 0, 0, false);
  m_WasteSharp.SetLook(CThemeButton::lookLeft);
}

void CDlg_Sites::SetCaptions() {
  for (LinkLabel* caption : {&m_Caption, &m_Extra, &m_Payments}) {
    caption->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE).SetTextColour(RGB(255, 255, 255));
    caption->SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  }
  m_Title.SetBold(TRUE).SetTextColour(RGB(0, 60, 150)).SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
}

void CDlg_Sites::SetColumns() {
  // The list refers to this image list while it draws, so it is a member and not a local, which
  // would destroy the images on return. State images count from 1: SetRowTick uses 1 for an empty
  // box and 2 for a ticked one.
  m_States.Create(151, 16, 0, RGB(255, 0, 0));
  m_List.SetImageList(&m_States, LVSIL_STATE);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
  CRect client;
  m_List.GetClientRect(&client);
  // The name and address columns share what is left. A client width of 978 gives (978 - 328) / 2 =
  // 325 each; with the fixed 50 + 70 + 80 + 110 = 310 the columns take 960 and leave 18 pixels
  // spare.
  const int half = (client.Width() - dlg_sites::kFixedColumns) / 2;
  const struct {
    const char* title;
    int width;
  } columns[] = {{"ПП №", 50}, {"КПП", 70}, {"ОКТМО", 80}, {"КОД", 110}, {"Объект", half}, {"Адрес", half}};
  int column = 0;
  // The order here fixes the column numbers that _fillList writes to. The site number has to stay
  // in column 0, where the row lookups read it and where OnSiteClick expects the click.
  for (const auto& c : columns) m_List.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
}

// Offers 2000 to 2050 and selects the year before the current one: in 2024 that is 2023, at index
// 23. If that year falls outside the range nothing is selected, and the readers of the box then
// get 0 from an empty text.
void CDlg_Sites::FillYears() {
  const int current = CTime::GetCurrentTime().GetYear();
  for (int year = 2000; year <= 2050; ++year) {
    const int index = m_Year.AddString(dlg_sites::NumberText(year));
    if (year == current - 1) m_Year.SetCurSel(index);
  }
}

// The commands whose windows are not part of the program yet stay disabled.
void CDlg_Sites::DisableLaterCommands() {
  // The services hold optional callbacks. OnBtnExec tests the same one again before calling it.
  if (!GetSitesServices().openRegistry) GetDlgItem(IDC_SITES_EXEC)->EnableWindow(FALSE);
}

// Rebuilds the rows and the marks together, so boxes that the user emptied come back ticked after
// each refill.
void CDlg_Sites::_fillList(const CString& filter) {
  m_List.DeleteAllItems();
  const int n = static_cast<int>(g_SiteList.size());
  // Doubles as a flag: -1 means that the last opened site belongs to another enterprise, so an
  // equal site number must not be taken for it. 0 means the same enterprise, with the first row as
  // the fallback.
  int select = n > 0 && g_SiteList.front().INN == g_ChosenInn ? 0 : -1;
  int row = 0;
  for (EnterpriseData& site : g_SiteList) {
    // Cleared before the filter is applied, so a site that the filter hides does not stay marked.
    site._bMark = 0;
    if (!SiteMatchesFilter(site, filter)) continue;
    // Takes the row and not the position in g_SiteList, as the two part once the filter skips a
    // site: with sites 1, 2, 3 and a filter that passes 2 and 3, site 3 is in row 1.
    if (select >= 0 && site.___I == g_ChosenSiteNo) select = row;
    m_List.InsertItem(row, dlg_sites::NumberText(site.___I));
    m_List.SetItemText(row, 1, site.K);
    m_List.SetItemText(row, 2, site.M.IsEmpty() ? CString("---") : site.M);
    m_List.SetItemText(row, 3, site.KO);
    m_List.SetItemText(row, 4, FormSob_ToShort(site.N));
    m_List.SetItemText(row, 5, site.A);
    // The item must already exist here, since the tick is part of its state.
    SetRowTick(row, site, true);
    ++row;
  }
  if (select < 0) select = 0;
  // When the filter lets nothing through, the item count is 0 and no row gets selected.
  if (n > 0 && select < m_List.GetItemCount()) m_List.SelectItem(select);
}

// The only place where the box and _bMark change together; setting one without the other would
// make the list show a different choice from the one stored in the record.
void CDlg_Sites::SetRowTick(int row, EnterpriseData& site, bool ticked) {
  m_List.SetItemState(row, INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1), LVIS_STATEIMAGEMASK);
  site._bMark = ticked ? 1 : 0;
}

// Goes by number, because with a filter on the row index is not the position in g_SiteList. The
// pointer leads into that list and is void once the list is cleared or reloaded.
EnterpriseData* CDlg_Sites::RowSite(int row) {
  const int position = FindSitePosition(g_SiteList, std::atoi(m_List.GetItemText(row, 0)));
  return position < 0 ? nullptr : &g_SiteList[position];
}

EnterpriseData* CDlg_Sites::SelectedSite() {
  const int row = m_List.GetSelected();
  // Without a selected row the lookup runs with number 0 instead of reading the text of row -1.
  const int number = row < 0 ? 0 : std::atoi(m_List.GetItemText(row, 0));
  const int position = FindSitePosition(g_SiteList, number);
  return position < 0 ? nullptr : &g_SiteList[position];
}

// The cast relies on hdr being at the start of SelListNotify, as OnSiteClick sends the address of
// that member.
void CDlg_Sites::OnTick(NMHDR* header, LRESULT*) { ToggleRowTick(reinterpret_cast<SelListNotify*>(header)->row); }

void CDlg_Sites::ToggleRowTick(int row) {
  const UINT state = m_List.GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK;
  EnterpriseData* site = RowSite(row);
  // Leaves before touching the box, so a row without a record keeps its picture.
  if (!site) return;
  // A state that is neither 1 nor 2 falls through both tests and stays as it is.
  if (state == INDEXTOSTATEIMAGEMASK(1)) SetRowTick(row, *site, true);
  else if (state == INDEXTOSTATEIMAGEMASK(2)) SetRowTick(row, *site, false);
}

void CDlg_Sites::OnFilterChange() {
  // EN_CHANGE also comes when code sets the text; the focus test lets just the user's typing
  // refill the list and reset the ticks.
  if (CWnd::GetFocus() != &m_Filter) return;
  CString filter;
  m_Filter.GetWindowText(filter);
  _fillList(filter);
}

// The base version would end the window with IDOK, which is 1 and would read as the number of a
// new site.
void CDlg_Sites::OnOK() { OnBtnOpen(); }

void CDlg_Sites::OnBtnOpen() {
  if (m_List.GetItemCount() == 0) return;
  const EnterpriseData* site = SelectedSite();
  // Emptied before the lookup result is used, so SITES_NOT_FOUND leaves no earlier enterprise in
  // g_CurEnterpriseFile.
  g_CurEnterpriseFile.Clear();
  if (!site) {
    EndDialog(SITES_NOT_FOUND);
    return;
  }
  g_CurEnterpriseFile.OBJ = *site;
  // _fillList uses this pair to select the same site when the window is next opened for this
  // enterprise.
  g_ChosenInn = site->INN;
  g_ChosenSiteNo = site->___I;
  EndDialog(SITES_OPENED);
}

void CDlg_Sites::OnBtnNew() {
  // Without a workspace the check gets a null user.
  if (!HasSiteRights(g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr)) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  // The end code is the new number itself: 41 as the largest gives 42, and 998 gives 999. The cap
  // at 999 keeps it clear of the codes 3000 and 5000.
  if (_maxSiteNum < 999) {
    ++_maxSiteNum;
    EndDialog(_maxSiteNum);
    return;
  }
  EndDialog(999);
}

// The list is emptied too, so after -1 the caller finds no sites left in g_SiteList.
void CDlg_Sites::OnCancel() {
  g_SiteList.clear();
  EndDialog(-1);
}

// The ending for commands after which the loaded records no longer hold. Pointers from
// SelectedSite or RowSite are void after this call.
void CDlg_Sites::CloseEmptied() {
  g_SiteList.clear();
  EndDialog(-1);
}

void CDlg_Sites::ShowQuarterControls(bool show) {
  for (int id : {int(IDC_SITES_Q1), IDC_SITES_Q1 + 1, IDC_SITES_Q1 + 2, int(IDC_SITES_Q4), int(IDC_SITES_QUARTER),
                 int(IDC_SITES_BY_OKTMO), int(IDC_SITES_BY_KBK)}) {
    CWnd* control = GetDlgItem(id);
    control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    CRect area;
    control->GetWindowRect(&area);
    // GetWindowRect gives screen coordinates, while InvalidateRect wants those of this window. The
    // repaint clears the place where a hidden control stood.
    ScreenToClient(&area);
    InvalidateRect(&area);
  }
}

void CDlg_Sites::OnYearChange() {
  CString text;
  const int index = m_Year.GetCurSel();
  if (index >= 0) m_Year.GetLBText(index, text);
  // An empty text gives 0, which counts as an early year, so the quarter controls show.
  ShowQuarterControls(std::atoi(text) < dlg_sites::kYearlyFrom);
}

void CDlg_Sites::_getPeriod() {
  CString text;
  const int index = m_Year.GetCurSel();
  if (index >= 0) m_Year.GetLBText(index, text);
  _year = static_cast<uint16_t>(std::atoi(text));
  if (_year < dlg_sites::kYearlyFrom) {
    // The id gives the quarter: III has id 1029, and 1029 - 1027 + 1 = 3. OnInitDialog checks
    // quarter I, so one button of the group is set.
    for (int id = IDC_SITES_Q1; id <= IDC_SITES_Q4; ++id)
      if (IsDlgButtonChecked(id) == BST_CHECKED) _kv = static_cast<uint16_t>(id - IDC_SITES_Q1 + 1);
  } else {
    // Lies outside the quarters 1 to 4; a choice left in the hidden buttons is ignored.
    _kv = 5;
  }
  // Picking another day in the date control has no handler in the message map, so the date is read
  // again here.
  OnUseDate();
}

void CDlg_Sites::OnUseDate() {
  CTime day;
  // The date counts only when the box is ticked and the control reports a valid one; otherwise the
  // text goes back to blanks.
  if (m_UseDate.GetCheck() == BST_CHECKED && m_Date.GetTime(day) == GDT_VALID)
    _dateText = day.Format("%d %m %Y");
  else
    _dateText = dlg_sites::kNoDate;
}

void CDlg_Sites::OnBySources() { _bBySources = m_BySources.GetCheck() == BST_CHECKED ? 1 : 0; }

void CDlg_Sites::OnByKbk() {
  if (CWnd::GetFocus() != &m_ByKbk) return;
  // Written straight to the shared setting, which the next sites window reads when it opens.
  split_by_kbk = m_ByKbk.GetCheck() == BST_CHECKED ? 1 : 0;
}
