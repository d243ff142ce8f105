#include "exchange/windows/dlg_calc_info.h"

#include "common/number_format.h"
#include "exchange/wizard/calc_info_table.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/waste_catalog.h"

namespace dlg_calc_info {

const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
const DWORD kDate = DTS_SHORTDATEFORMAT | DTS_UPDOWN | WS_DISABLED;
const DWORD kCategory = BS_PUSHBUTTON | WS_TABSTOP;

const bool calcInfoRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CALC_INFO, "Информация о расчете", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 600,
    334, "MS Sans Serif", 8,
    {
        {IDC_CI_STATIONARY, "BUTTON", "Стационарные", kCategory, 4, 4, 74, 16},
        {IDC_CI_MOBILE, "BUTTON", "Передвижные", kCategory, 80, 4, 74, 16},
        {IDC_CI_DISCHARGE, "BUTTON", "Сбросы", kCategory, 156, 4, 74, 16},
        {IDC_CI_STORM, "BUTTON", "Ливневка", kCategory, 232, 4, 74, 16},
        {IDC_CI_WASTE, "BUTTON", "Отходы", kCategory, 308, 4, 74, 16},
        {-1, "STATIC", "Итого, р:", SS_RIGHT, 470, 8, 50, 8},
        {IDC_CI_TOTAL, "EDIT", "", kShown | ES_RIGHT, 524, 6, 72, 12},
        {IDC_CI_LIST, "SysListView32", "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 4, 24, 592, 170},
        // The rate and the coefficient of the selected row.
        {-1, "STATIC", "Расчет", SS_CENTER, 80, 202, 66, 8},
        {-1, "STATIC", "Отчет", SS_CENTER, 150, 202, 66, 8},
        {-1, "STATIC", "Норматив платы", SS_LEFT, 4, 216, 74, 8},
        {IDC_CI_RATE, "EDIT", "", kShown | ES_RIGHT, 80, 214, 66, 12},
        {IDC_CI_REPORT_RATE, "EDIT", "", kShown | ES_RIGHT, 150, 214, 66, 12},
        {-1, "STATIC", "Коэф. инфляции", SS_LEFT, 4, 232, 74, 8},
        {IDC_CI_KINF, "EDIT", "", kShown | ES_RIGHT, 80, 230, 66, 12},
        {IDC_CI_REPORT_KINF, "EDIT", "", kShown | ES_RIGHT, 150, 230, 66, 12},
        // The waste row's facility and codes.
        {-1, "STATIC", "ОКТМО", SS_LEFT, 4, 252, 74, 8},
        {IDC_CI_OKTMO, "EDIT", "", kShown, 80, 250, 136, 12},
        {IDC_CI_PLACE, "EDIT", "", kShown, 4, 266, 212, 12},
        {IDC_CI_OLD_CODE, "EDIT", "", kShown, 4, 282, 94, 12},
        {IDC_CI_ARROW, "STATIC", "->", SS_CENTER, 100, 284, 14, 8},
        {IDC_CI_NEW_CODE, "EDIT", "", kShown, 116, 282, 100, 12},
        {IDC_CI_NEW_NAME, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, 4, 298, 212, 30},
        // The permits of the section.
        {-1, "STATIC", "Номер", SS_CENTER, 290, 202, 80, 8},
        {-1, "STATIC", "Идентификатор", SS_CENTER, 372, 202, 90, 8},
        {-1, "STATIC", "Действует с", SS_CENTER, 464, 202, 64, 8},
        {-1, "STATIC", "по", SS_CENTER, 530, 202, 64, 8},
        {-1, "STATIC", "Разрешение 1", SS_LEFT, 232, 216, 56, 8},
        {IDC_CI_PERMIT1, "EDIT", "", kShown, 290, 214, 80, 12},
        {IDC_CI_PERMIT1_ID, "EDIT", "", kShown, 372, 214, 90, 12},
        {IDC_CI_PERMIT1_START, "SysDateTimePick32", "", kDate, 464, 214, 64, 12},
        {IDC_CI_PERMIT1_END, "SysDateTimePick32", "", kDate, 530, 214, 64, 12},
        {-1, "STATIC", "Разрешение 2", SS_LEFT, 232, 232, 56, 8},
        {IDC_CI_PERMIT2, "EDIT", "", kShown, 290, 230, 80, 12},
        {IDC_CI_PERMIT2_ID, "EDIT", "", kShown, 372, 230, 90, 12},
        {IDC_CI_PERMIT2_START, "SysDateTimePick32", "", kDate, 464, 230, 64, 12},
        {IDC_CI_PERMIT2_END, "SysDateTimePick32", "", kDate, 530, 230, 64, 12},
        {-1, "STATIC", "Разрешение 3", SS_LEFT, 232, 248, 56, 8},
        {IDC_CI_PERMIT3, "EDIT", "", kShown, 290, 246, 80, 12},
        {IDC_CI_PERMIT3_ID, "EDIT", "", kShown, 372, 246, 90, 12},
        {IDC_CI_PERMIT3_START, "SysDateTimePick32", "", kDate, 464, 246, 64, 12},
        {IDC_CI_PERMIT3_END, "SysDateTimePick32", "", kDate, 530, 246, 64, 12},
        // The period and the object.
        {-1, "STATIC", "Последнее изменение", SS_LEFT, 232, 268, 90, 8},
        {IDC_CI_LAST_CHANGE, "SysDateTimePick32", "", kDate, 324, 266, 64, 12},
        {-1, "STATIC", "ID_EO", SS_LEFT, 232, 284, 36, 8},
        {IDC_CI_ID_EO, "EDIT", "", kShown, 270, 282, 170, 12},
        {-1, "STATIC", "ID_WO", SS_LEFT, 232, 300, 36, 8},
        {IDC_CI_ID_WO, "EDIT", "", kShown, 270, 298, 170, 12},
        {-1, "STATIC", "ID_WSO", SS_LEFT, 232, 316, 36, 8},
        {IDC_CI_ID_WSO, "EDIT", "", kShown, 270, 314, 170, 12},
        {-1, "STATIC", "Код", SS_LEFT, 448, 268, 22, 8},
        {IDC_CI_CODE, "EDIT", "", kShown, 474, 266, 122, 12},
        {-1, "STATIC", "Категория", SS_LEFT, 448, 284, 40, 8},
        {IDC_CI_CATEGORY, "EDIT", "", kShown, 492, 282, 30, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 474, 312, 58, 16},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 538, 312, 58, 16},
    }});

const int kCategoryIds[] = {IDC_CI_STATIONARY, IDC_CI_MOBILE, IDC_CI_DISCHARGE, IDC_CI_STORM, IDC_CI_WASTE};
const int kPermitDateIds[] = {IDC_CI_PERMIT1_START, IDC_CI_PERMIT1_END, IDC_CI_PERMIT2_START,
                              IDC_CI_PERMIT2_END,   IDC_CI_PERMIT3_START, IDC_CI_PERMIT3_END};
const int kPermitNumberIds[] = {IDC_CI_PERMIT1, IDC_CI_PERMIT2, IDC_CI_PERMIT3};
const int kPermitIdIds[] = {IDC_CI_PERMIT1_ID, IDC_CI_PERMIT2_ID, IDC_CI_PERMIT3_ID};
// The waste details, shown for category 5 only.
const int kWasteIds[] = {IDC_CI_OKTMO, IDC_CI_PLACE, IDC_CI_OLD_CODE, IDC_CI_NEW_NAME, IDC_CI_NEW_CODE, IDC_CI_ARROW};
const int kRateIds[] = {IDC_CI_REPORT_KINF, IDC_CI_KINF, IDC_CI_REPORT_RATE, IDC_CI_RATE};

void Show(CWnd& window, int id, bool shown) {
  if (CWnd* item = window.GetDlgItem(id)) item->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

}  // namespace dlg_calc_info

BEGIN_MESSAGE_MAP(CDlg_CalcInfo, CDialog)
  ON_BN_CLICKED(IDC_CI_STATIONARY, &CDlg_CalcInfo::OnStationary)
  ON_BN_CLICKED(IDC_CI_MOBILE, &CDlg_CalcInfo::OnMobile)
  ON_BN_CLICKED(IDC_CI_DISCHARGE, &CDlg_CalcInfo::OnDischarge)
  ON_BN_CLICKED(IDC_CI_STORM, &CDlg_CalcInfo::OnStorm)
  ON_BN_CLICKED(IDC_CI_WASTE, &CDlg_CalcInfo::OnWaste)
  ON_NOTIFY(SLN_SELECT, IDC_CI_LIST, &CDlg_CalcInfo::OnSelectRow)
END_MESSAGE_MAP()

CDlg_CalcInfo::CDlg_CalcInfo(CWnd* parent) : CDialog(IDD_CALC_INFO, parent) { m_Period.clear(); }

void CDlg_CalcInfo::DoDataExchange(CDataExchange* dx) {
  using namespace dlg_calc_info;
  DDX_Control(dx, IDC_CI_LIST, m_List);
  for (int i = 0; i < 5; ++i) DDX_Control(dx, kCategoryIds[i], m_Categories[i]);
  for (int i = 0; i < 6; ++i) DDX_Control(dx, kPermitDateIds[i], m_PermitDates[i]);
  DDX_Control(dx, IDC_CI_LAST_CHANGE, m_LastChange);
}

BOOL CDlg_CalcInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  m_States.Create(151, 16, 1, RGB(255, 0, 0));
  m_List.SetImageList(&m_States, LVSIL_STATE);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
  CRect client;
  m_List.GetClientRect(&client);
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 50},        {"Код", 100},      {"Наименование", client.Width() - 689},
                 {"Всего, т", 90}, {"Норм., т", 90},  {"Вр.Согл., т", 90},
                 {"Св.Норм., т", 90}, {"Сумма, р", 80}, {"Отчет, р", 80}};
  for (int c = 0; c < kCalcInfoColumns; ++c) m_List.InsertColumn(c, columns[c].title, LVCFMT_LEFT, columns[c].width);
  for (CThemeButton& button : m_Categories) {
    button.SetBitmap(205, RGB(255, 255, 255));
    button.SetLook(CThemeButton::lookLeft);
  }
  for (CThemeButton& button : m_Categories) {
    button.SetStyle(CThemeButton::styleToggle);
    button.SetGroup("1");
  }
  m_Categories[0].SetCheck(1);
  FillTable(1);
  if (m_Period.DI.GetTime() != 0)
    m_LastChange.SetTime(&m_Period.DI);
  else
    m_LastChange.ShowWindow(SW_HIDE);
  SetDlgItemText(IDC_CI_ID_EO, m_strIdEo);
  SetDlgItemText(IDC_CI_ID_WO, m_strIdWo);
  SetDlgItemText(IDC_CI_ID_WSO, m_strIdWso);
  SetDlgItemText(IDC_CI_CODE, m_strObjectCode);
  CString category;
  category.Format("%d", m_nCategory);
  SetDlgItemText(IDC_CI_CATEGORY, category);
  return TRUE;
}

void CDlg_CalcInfo::FillTable(int category) {
  using namespace dlg_calc_info;
  m_List.DeleteAllItems();
  for (int id : kRateIds) SetDlgItemText(id, "");
  for (int id : kWasteIds)
    if (id != IDC_CI_ARROW) SetDlgItemText(id, "");
  for (int id : kWasteIds) Show(*this, id, false);
  for (CDateTimeCtrl& date : m_PermitDates) date.ShowWindow(SW_HIDE);
  for (int i = 0; i < 3; ++i) {
    SetDlgItemText(kPermitNumberIds[i], "НЕТ");
    SetDlgItemText(kPermitIdIds[i], "");
  }
  SetDlgItemText(IDC_CI_TOTAL, "-");
  if (category == 5)
    for (int id : kWasteIds) Show(*this, id, true);
  const CalcInfoTable table = CalcInfoOf(m_Period, category);
  for (int i = 0; i < 3; ++i) {
    const CalcInfoPermit& permit = table.permits[i];
    if (!permit.present) continue;
    SetDlgItemText(kPermitNumberIds[i], permit.number);
    SetDlgItemText(kPermitIdIds[i], permit.id);
    m_PermitDates[2 * i].SetTime(&permit.start);
    m_PermitDates[2 * i + 1].SetTime(&permit.end);
    m_PermitDates[2 * i].ShowWindow(SW_SHOW);
    m_PermitDates[2 * i + 1].ShowWindow(SW_SHOW);
  }
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const CalcInfoRow& row = table.rows[i];
    const int item = m_List.InsertItem(static_cast<int>(i), row.cells[0]);
    m_List.SetItemState(item, INDEXTOSTATEIMAGEMASK(row.ticked ? 2 : 1), LVIS_STATEIMAGEMASK);
    for (int c = 1; c < kCalcInfoColumns; ++c) m_List.SetItemText(item, c, row.cells[c]);
  }
  if (!table.rows.empty()) m_List.SelectItem(0);
  SetDlgItemText(IDC_CI_TOTAL, FormatMoney(table.total));
  RepaintDetails();
}

int CDlg_CalcInfo::CheckedCategory() const {
  int category = 0;
  for (int i = 0; i < 5; ++i)
    if (m_Categories[i].GetCheck()) category = i + 1;
  return category;
}

void CDlg_CalcInfo::OnSelectRow(NMHDR* header, LRESULT* result) {
  using namespace dlg_calc_info;
  *result = 0;
  m_nSelected = reinterpret_cast<const SelListNotify*>(header)->newRow;
  for (int id : kRateIds) SetDlgItemText(id, "");
  const int category = CheckedCategory();
  if (category == 0) return;
  if (m_nSelected < 0 || static_cast<size_t>(m_nSelected) >= CalcInfoRowCount(m_Period, category)) {
    AfxMessageBox("Err pos!");
    return;
  }
  ShowDetails(category, static_cast<size_t>(m_nSelected));
}

void CDlg_CalcInfo::ShowDetails(int category, size_t row) {
  const CalcInfoDetails details = CalcInfoRowDetails(m_Period, category, row);
  SetDlgItemText(IDC_CI_REPORT_KINF, details.reportKinf);
  SetDlgItemText(IDC_CI_KINF, details.kinf);
  SetDlgItemText(IDC_CI_REPORT_RATE, details.reportRate);
  SetDlgItemText(IDC_CI_RATE, details.rate);
  if (category != 5) return;
  SetDlgItemText(IDC_CI_OKTMO, details.oktmo);
  SetDlgItemText(IDC_CI_PLACE, details.place);
  SetDlgItemText(IDC_CI_OLD_CODE, details.oldCode);
  if (details.oldCode.IsEmpty()) SetDlgItemText(IDC_CI_NEW_NAME, "");
  SetDlgItemText(IDC_CI_NEW_CODE, details.newCode);
  SetDlgItemText(IDC_CI_NEW_NAME, details.newName);
}

// Controls hidden or shown by a build are redrawn at once, leaving no stale picture.
void CDlg_CalcInfo::RepaintDetails() {
  using namespace dlg_calc_info;
  auto repaint = [this](int id) {
    CWnd* item = GetDlgItem(id);
    if (!item) return;
    CRect rect;
    item->GetWindowRect(&rect);
    ScreenToClient(&rect);
    InvalidateRect(&rect, TRUE);
  };
  for (int id : kWasteIds) repaint(id);
  for (int id : kPermitDateIds) repaint(id);
}

namespace dlg_calc_info_screen {

// A period of 2022 with two stationary rows (one agreeing with the report) and two
// permits, and a waste row with its facility.
PeriodData SamplePeriod() {
  PeriodData period;
  period.Y = 2022;
  period.K = 2;
  period.DI = CTime(2022, 7, 14, 0, 0, 0);
  period.ST.R = 1;
  period.ST.RN = "52-ВР-0153-2021";
  period.ST.ID = "НВОС-52-00123";
  period.ST.RS = CTime(2021, 3, 1, 0, 0, 0);
  period.ST.RE = CTime(2028, 2, 28, 0, 0, 0);
  period.ST.R2 = 1;
  period.ST.R2N = "52-ВСВ-0027-2022";
  period.ST.R2S = CTime(2022, 1, 10, 0, 0, 0);
  period.ST.R2E = CTime(2023, 1, 9, 0, 0, 0);
  StationaryEmissionRow dust;
  dust.C = 2902;
  dust.ref_name = "Взвешенные вещества";
  dust.M = 1.254;
  dust.mass_norm = 1.1;
  dust.mass_over = 0.154;
  dust.pay_norm = 40.26;
  dust.pay_over = 140.91;
  dust.S_P = 181.17;
  dust._N = 36.6;
  dust.k_year = 1.19;
  dust.FormRate = 36.6;
  dust.FormKinf = 1.19;
  StationaryEmissionRow oxide = dust;
  oxide.C = 301;
  oxide.ref_name = "Азота диоксид (Двуокись азота; пероксид азота)";
  oxide.M = 0.5;
  oxide.pay_norm = 69.3;
  oxide.pay_over = 0;
  oxide.S_P = 60;
  period.ST.rows = {dust, oxide};
  WasteRow waste;
  waste.F4 = "73310001724";
  waste.SN = "Мусор от офисных и бытовых помещений организаций несортированный";
  waste.place_oktmo = "22701000001";
  waste.place_name = "Полигон ТБО г. Дзержинск";
  waste.OP = 12.5;
  waste.mass_lim1 = 12.5;
  waste.pay_lim1 = 1137.5;
  waste.S_P = 1137.5;
  waste._N = 95;
  waste.k_index = 1.26;
  waste.FormRate = 95;
  waste.FormKinf = 1.26;
  period.OT.rows = {waste};
  return period;
}

void Fill(CDlg_CalcInfo& dialog) {
  dialog.m_strIdEo = "{5F1C2A7E-93B4-4E0D-A1C6-2B8F7D3E9A10}";
  dialog.m_strIdWo = "{0C4E8B21-6D3A-4F95-B7E2-91A5C3D8F406}";
  dialog.m_strIdWso = "{7A90D4E2-15C3-4B8F-9E61-3D2C8B7A5F04}";
  dialog.m_nCategory = 2;
  dialog.m_strObjectCode = "22-0152-001234-П";
  dialog.m_Period = SamplePeriod();
}

void TakeCalcInfo(ScreenShot& shot) {
  CDlg_CalcInfo dialog;
  Fill(dialog);
  shot.TakeModal(dialog);
}

// The waste row's code as the catalogue names it, the catalogue given back afterwards.
void TakeCalcInfoWaste(ScreenShot& shot) {
  const FkkoCatalog saved = FKKO_SPR;
  _FKKO_REC waste;
  waste.F4 = "73310001724";
  waste.N = "Мусор от офисных и бытовых помещений организаций несортированный (исключая крупногабаритный)";
  FKKO_SPR.fkko2017_v = {waste};
  CDlg_CalcInfo dialog;
  Fill(dialog);
  shot.TakeModal(dialog, [](CDialog& shown) {
    auto& info = static_cast<CDlg_CalcInfo&>(shown);
    info.m_Categories[4].SetCheck(1);
    info.FillTable(5);
  });
  FKKO_SPR = saved;
}

}  // namespace dlg_calc_info_screen

REGISTER_SCREEN("calc_info", dlg_calc_info_screen::TakeCalcInfo);
REGISTER_SCREEN("calc_info_waste", dlg_calc_info_screen::TakeCalcInfoWaste);
