#include "workspace/grid_number.h"
#include "workspace/sbros_dlg.h"

#include "calc/discharge_calc.h"
#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "platform/ui_services.h"
#include "platform/win/control_factory.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "ui/walk_menu.h"
#include "calc/period_coefficients.h"
#include "model/enterprise_file.h"
#include "workspace/calculation_object_pick.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/page_rules.h"
#include "workspace/sbros_xls_import.h"
#include "workspace/period_cells.h"
#include "workspace/period_list_totals.h"
#include "workspace/workspace_host.h"
#include "workspace/grid_rows.h"

namespace sbros_dlg {

const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kPicture = BS_PUSHBUTTON | WS_TABSTOP;  // the bitmap is the face: no caption
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kPicker = DTS_UPDOWN | DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kIdent = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

// The controls of one permit row, top to bottom #1, #2, #3.
struct PermitControls {
  int check, number, date, from, to, ident;
  int captions[3];  // "от", "до", "срок действия с"
  int16_t DischargeBlock::*flag;
  CString DischargeBlock::*text;
  CTime DischargeBlock::*dated;
  CTime DischargeBlock::*start;
  CTime DischargeBlock::*end;
  CString DischargeBlock::*id;
  int firstColumn;  // its three grid columns
};
const PermitControls kPermits[3] = {
    {IDC_SB_PERMIT1, IDC_SB_NUMBER1, IDC_SB_DATE1, IDC_SB_FROM1, IDC_SB_TO1, IDC_SB_ID1, {1071, 1072, 1080},
     &DischargeBlock::R, &DischargeBlock::RN, &DischargeBlock::RD, &DischargeBlock::RS, &DischargeBlock::RE,
     &DischargeBlock::ID, kSbColP1},
    {IDC_SB_PERMIT2, IDC_SB_NUMBER2, IDC_SB_DATE2, IDC_SB_FROM2, IDC_SB_TO2, IDC_SB_ID2, {1074, 1075, 1081},
     &DischargeBlock::R2, &DischargeBlock::R2N, &DischargeBlock::R2D, &DischargeBlock::R2S, &DischargeBlock::R2E,
     &DischargeBlock::ID2, kSbColP2},
    {IDC_SB_PERMIT3, IDC_SB_NUMBER3, IDC_SB_DATE3, IDC_SB_FROM3, IDC_SB_TO3, IDC_SB_ID3, {1078, 1079, 1082},
     &DischargeBlock::R3, &DischargeBlock::R3N, &DischargeBlock::R3D, &DischargeBlock::R3S, &DischargeBlock::R3E,
     &DischargeBlock::ID3, kSbColP3},
};

std::vector<DialogItem> TemplateItems() {
  std::vector<DialogItem> items = {
      {IDC_SB_GRID, "CVirtualGridCtrl", "", WS_TABSTOP, 27, 50, 659, 190},
      {IDC_SB_ADD, "BUTTON", "", kPicture, 0, 48, 24, 24},
      {IDC_SB_DELETE, "BUTTON", "", kPicture, 0, 87, 24, 24},
      {IDC_SB_OPERATIONS, "BUTTON", "", kPicture, 0, 132, 24, 24},
      {IDC_SB_SAVE, "BUTTON", "", kPicture, 0, 214, 24, 24},
      {IDC_SB_WRITE, "BUTTON", "Зап", BS_PUSHBUTTON, 0, 242, 24, 12, 0, true},
      {IDC_SB_STATUS, "EDIT", "", ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 320, 244, 366, 13},
      {IDC_SB_UNEVEN, "BUTTON", "Не равномерно", kBox, 400, 2, 70, 12},
      {IDC_SB_PEK, "BUTTON", "Отчет ПЭК", kBox, 473, 2, 54, 12},
  };
  const char* checks[] = {"#1 разр. №", "#2 разр.  №", "#3 разр.  №"};
  for (int p = 0; p < 3; ++p) {
    const PermitControls& c = kPermits[p];
    const int y = 2 + 15 * p;
    items.push_back({c.check, "BUTTON", checks[p], kBox, 27, y, 59, 12});
    items.push_back({c.number, "EDIT", "", kNumber, 87, y, 43, 12});
    items.push_back({c.captions[0], "STATIC", "от", SS_LEFT, 132, y + 2, 12, 10});
    items.push_back({c.date, "SysDateTimePick32", "", kPicker, 145, y, 56, 12});
    items.push_back({c.captions[2], "STATIC", "срок действия с", SS_LEFT, 203, y + 2, 65, 10});
    items.push_back({c.from, "SysDateTimePick32", "", kPicker, 269, y, 56, 12});
    items.push_back({c.captions[1], "STATIC", "до", SS_LEFT, 327, y + 2, 12, 10});
    items.push_back({c.to, "SysDateTimePick32", "", kPicker, 341, y, 56, 12});
    items.push_back({c.ident, "EDIT", "", kIdent, 531, y, 152, 12});
  }
  return items;
}

const bool gridClassRegistered = (RegisterWindowClass("CVirtualGridCtrl"), true);
const bool pageRegistered = RegisterDialogTemplate(
    DialogTemplate{IDD_PAGE_DISCHARGE, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8, TemplateItems()});

const bool menuRegistered = RegisterMenuResource(
    IDR_SBROS_MENU, {MenuResourceItem("Операции", {
                                                      MenuResourceItem("Удалить все", ID_SB_DELETE_ALL),
                                                      MenuResourceItem::Separator(),
                                                      MenuResourceItem("Очистить значения", ID_SB_CLEAR_VALUES),
                                                      MenuResourceItem::Separator(),
                                                      MenuResourceItem("Восстановить сохраненные", ID_SB_RESTORE_SAVED),
                                                      MenuResourceItem::Separator(),
                                                      MenuResourceItem("Заполнить: из ПДС -> Всего", ID_SB_FILL_FROM_PDS),
                                                      MenuResourceItem::Separator(),
                                                      MenuResourceItem("Загрузить XLS КСВ", ID_SB_LOAD_XLS),
                                                  })});

const char kFillQuestion[] =
    "Копирование значений колонки \"ПДС\" в колонку \"Всего\".\n\nРазделить исходные значения на 4?\n\n\nДа - "
    "разделить\n\nНет - не делить\n\nОтмена - отменить опреацию\n\n\n* вещества с рассчитанными массами в операции "
    "не участвуют";

class SbrosPage : public WorkspacePage {
 public:
  explicit SbrosPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_DISCHARGE, parent); }
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.UpdatePage(); }
  void LockPage(int lock) override { dialog_.SetPageLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.ResizePage(area.left, area.top, area.right, area.bottom); }
  void RecalcRows() override { dialog_.RecalcRows(-1); }
  void EndGridEditing() override { dialog_.m_Grid.SetEditMode(FALSE); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }

 private:
  CSbrosDlg dialog_;
};

}  // namespace sbros_dlg

std::unique_ptr<WorkspacePage> MakeSbrosPage(CWnd* parent) { return std::make_unique<sbros_dlg::SbrosPage>(parent); }

BEGIN_MESSAGE_MAP(CSbrosDlg, CChildPageDlg)
  ON_BN_CLICKED(IDC_SB_ADD, &CSbrosDlg::OnAdd)
  ON_BN_CLICKED(IDC_SB_DELETE, &CSbrosDlg::OnDelete)
  ON_BN_CLICKED(IDC_SB_OPERATIONS, &CSbrosDlg::OnOperations)
  ON_BN_CLICKED(IDC_SB_SAVE, &CSbrosDlg::OnSave)
  ON_COMMAND(ID_SB_DELETE_ALL, &CSbrosDlg::OnDeleteAll)
  ON_COMMAND(ID_SB_CLEAR_VALUES, &CSbrosDlg::OnClearValues)
  ON_COMMAND(ID_SB_RESTORE_SAVED, &CSbrosDlg::OnRestoreSaved)
  ON_COMMAND(ID_SB_FILL_FROM_PDS, &CSbrosDlg::OnFillFromPds)
  ON_COMMAND(ID_SB_LOAD_XLS, &CSbrosDlg::OnLoadXlsKsv)
  // The three permit boxes and "Не равномерно" (1076) lie in one range.
  ON_COMMAND_RANGE(IDC_SB_PERMIT1, IDC_SB_PERMIT3, &CSbrosDlg::OnClickPermit)
  ON_BN_CLICKED(IDC_SB_PEK, &CSbrosDlg::OnClickPek)
  ON_EN_CHANGE(IDC_SB_NUMBER1, &CSbrosDlg::OnNumber1)
  ON_EN_CHANGE(IDC_SB_NUMBER2, &CSbrosDlg::OnNumber2)
  ON_EN_CHANGE(IDC_SB_NUMBER3, &CSbrosDlg::OnNumber3)
  ON_NOTIFY_RANGE(DTN_DATETIMECHANGE, IDC_SB_TO1, IDC_SB_DATE3, &CSbrosDlg::OnPermitDate)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_SB_GRID, &CSbrosDlg::OnGridGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_SB_GRID, &CSbrosDlg::OnGridSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_SB_GRID, &CSbrosDlg::OnGridEditClosed)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_SB_GRID, &CSbrosDlg::OnGridCellButton)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_SB_GRID, &CSbrosDlg::OnGridFocusChanged)
END_MESSAGE_MAP()

CSbrosDlg::CSbrosDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_DISCHARGE, parent), m_Card(this) {}

void CSbrosDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SB_GRID, m_Grid);
  DDX_Control(dx, IDC_SB_STATUS, m_Status);
  DDX_Control(dx, IDC_SB_ADD, m_Add);
  DDX_Control(dx, IDC_SB_DELETE, m_Delete);
  DDX_Control(dx, IDC_SB_OPERATIONS, m_Operations);
  DDX_Control(dx, IDC_SB_SAVE, m_Save);
  for (int p = 0; p < 3; ++p) {
    const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[p];
    DDX_Control(dx, c.date, m_Dates[p * 3]);
    DDX_Control(dx, c.from, m_Dates[p * 3 + 1]);
    DDX_Control(dx, c.to, m_Dates[p * 3 + 2]);
  }
}

BOOL CSbrosDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  const struct {
    CThemeButton& button;
    UINT bitmap;
    COLORREF transparent;
  } pictures[] = {{m_Delete, 193, RGB(255, 255, 255)},
                  {m_Add, 192, RGB(255, 255, 255)},
                  {m_Save, 191, RGB(255, 0, 255)},
                  {m_Operations, 196, RGB(255, 0, 0)}};
  for (const auto& p : pictures) {
    p.button.SetBitmap(p.bitmap, p.transparent);
    p.button.SetLook(CThemeButton::lookBitmap);
  }
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl& picker : m_Dates) picker.SetRange(&low, &high);
  BuildGrid();
  return TRUE;
}

void CSbrosDlg::BuildGrid() {
  const int widths[kSbColumnCount] = {26, 170, 45, 90, 70, 70, 70, 70, 95, 95, 95, 95,
                                      95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95};
  for (int w : widths) m_Grid.AddColumn("", w, 0);
  m_Grid.GetHeader()->SetSectionHeight(32);
  for (int c : {kSbColName, kSbColOutlet, kSbColOutletName}) {
    m_Grid.GetColumn(c)->SetEditStyle(GRID_EDIT_ELLIPSIS);
    m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  }
  // "заявлено" shows the amount entered by hand; nothing typed there is stored.
  for (int c : {kSbColVolume, kSbColConc, kSbColBackground, kSbColPurification, kSbColMassRest, kSbColPay,
                kSbColDeclared, kSbColPayable})
    m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  m_Grid.GetColumn(kSbColIndex)->SetReadOnly(TRUE);

  GridSectionList& top = m_Grid.GetHeader()->GetSections();
  const auto section = [](GridHeaderSection* s, const char* caption, bool wrap) {
    s->SetCaption(caption);
    s->SetAlignment(2);
    s->SetWordWrap(wrap);
    return s;
  };
  const auto group = [&](int index, const char* caption, std::initializer_list<const char*> children) {
    GridHeaderSection* parent = section(top.GetAt(index), caption, true);
    for (const char* child : children) section(parent->AddSection(), child, true);
  };
  // The header starts with one section per column; groups take their first column's
  // section and the sections of the further columns go.
  section(top.GetAt(0), "#", false);
  section(top.GetAt(1), "Наименование вещества", true);
  group(2, "Выпуск", {"№", "наименование"});
  group(3, "Расчет массы сбрасываемого вещества, т", {"Сброс, м3/кв", "Конц., мг/дм3", "Фон, мг/дм3", "Очистка, %"});
  section(top.GetAt(4), "Фактический\nсброс, т", true);
  section(top.GetAt(5), "Cброс\nвне действия\nразрешения", true);
  group(6, "По разрешению #1", {"установлен\nПДС", "установлен\nВСС", "сброс, т"});
  group(7, "По разрешению #2", {"установлен\nПДС", "установлен\nВСС", "сброс, т"});
  group(8, "По разрешению #3", {"установлен\nПДС", "установлен\nВСС", "сброс, т"});
  group(9, "Начисление платы", {"расчет", "заявлено"});
  group(10, "ИТОГ", {"корректировка", "к оплате"});
  m_Grid.GetHeader()->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(1);
}

// ---- the page protocol -------------------------------------------------------------

void CSbrosDlg::UpdatePage() {
  m_Grid.SetRowCount(0);
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) return;
  // A refresh is no change by the user: the mark of unsaved edits stays as it was.
  const KeepDataChangedFlag unchanged;
  FillPermits();
  OnPermit1();
  if (GridHeaderSection* volume = m_Grid.FindHeaderSection(kSbColVolume, 1)) {
    volume->SetCaption(DischargeVolumeCaption(m_pPeriod->Y));
    m_Grid.InvalidateHeader();
  }
  m_Grid.SetRowCount(static_cast<int>(m_pPeriod->VD.rows.size()));
  RecalcRows(-1);
  if (!m_pPeriod->VD.rows.empty()) m_Grid.SetFocusCell(GridCell{kSbColName, 0});
}

void CSbrosDlg::ForgetPeriod() {
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
  ShowSumLine();
}

void CSbrosDlg::RecalcRows(int row) {
  DischargeBlock* block = Block();
  if (!block) return;
  const int count = static_cast<int>(block->rows.size());
  if (row != -1 && (row < 0 || row >= count)) return;
  int32_t outlet = 0, code = 0;
  if (row != -1) {
    outlet = block->rows[static_cast<size_t>(row)].NV;
    code = block->rows[static_cast<size_t>(row)].C;
  }
  RecalcDischargeBlock(*m_pPeriod, *block, 0, row);
  if (!PeriodListHasRows()) return;
  ShowSumLine();
  ShowPeriodTotals(kColDischarge, FormatMoney(block->SL + block->SV + block->SS), *m_pPeriod);
  g_bDataChanged = 1;
  SortDischargeRows(*block);
  m_Grid.SetEditMode(FALSE);
  m_Grid.InvalidateGrid();
  if (row == -1) return;
  const int moved = block->find_row(code, outlet);
  if (moved >= 0) m_Grid.SetCurRowValue(moved);
}

void CSbrosDlg::ShowSumLine() {
  const DischargeBlock* block = Block();
  m_Status.SetWindowText(block ? DischargeStatusLine(*block, m_Grid.GetRowCount(), m_Grid.GetCurRow()) : CString());
}

void CSbrosDlg::SetPageLock(bool locked) {
  m_bLocked = locked;
  for (CThemeButton* button : {&m_Save, &m_Add, &m_Delete, &m_Operations})
    button->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(!locked);
  for (const sbros_dlg::PermitControls& c : sbros_dlg::kPermits)
    for (int id : {c.check, c.number, c.date, c.from, c.to}) GetDlgItem(id)->EnableWindow(!locked);
  for (int id : {IDC_SB_UNEVEN, IDC_SB_PEK}) GetDlgItem(id)->EnableWindow(!locked);
  if (m_pPeriod) return;
  for (const sbros_dlg::PermitControls& c : sbros_dlg::kPermits) {
    for (int id : {c.number, c.date, c.from, c.to, c.captions[0], c.captions[1], c.captions[2]}) Show(id, false);
  }
  Show(IDC_SB_UNEVEN, false);
}

void CSbrosDlg::ResizePage(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  m_Grid.MoveWindow(40, 75, w - 40, h - 100);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
  m_Status.MoveWindow(w - 550, h - 22, 550, 22);
  for (const sbros_dlg::PermitControls& permit : sbros_dlg::kPermits) StretchToRightEdge(permit.ident);
}

// ---- the permits panel -------------------------------------------------------------

bool CSbrosDlg::Focused(int id) const {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

void CSbrosDlg::Show(int id, bool show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CSbrosDlg::ShowPermitRow(int permit, bool show) {
  const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[permit];
  for (int id : {c.number, c.date, c.from, c.to, c.captions[0], c.captions[1], c.captions[2]}) Show(id, show);
}

void CSbrosDlg::SetPermitColumns(int permit, int width) {
  for (int c = 0; c < 3; ++c) m_Grid.GetColumn(sbros_dlg::kPermits[permit].firstColumn + c)->SetWidth(width);
}

void CSbrosDlg::FillPermits() {
  const DischargeBlock& block = *Block();
  for (int p = 0; p < 3; ++p) {
    const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[p];
    Check(c.check, block.*c.flag != 0);
    if ((block.*c.start).GetTime() != 0) m_Dates[p * 3 + 1].SetTime(block.*c.start);
    if ((block.*c.end).GetTime() != 0) m_Dates[p * 3 + 2].SetTime(block.*c.end);
    SetDlgItemText(c.number, block.*c.text);
    SetDlgItemText(c.ident, block.*c.id);
  }
  Check(IDC_SB_PEK, block.PEK != 0);
}

void CSbrosDlg::TakePickerDates(int permit) {
  DischargeBlock& block = *Block();
  const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[permit];
  CTime DischargeBlock::*dates[3] = {c.dated, c.start, c.end};
  for (int i = 0; i < 3; ++i) {
    CDateTimeCtrl& picker = m_Dates[permit * 3 + i];
    CTime& date = block.*dates[i];
    if (date.GetTime() == 0) {
      CTime shown = CTime::GetCurrentTime();
      picker.GetTime(shown);
      date = DayOf(shown);
    }
    picker.SetTime(date);
  }
  SetDlgItemText(c.number, block.*c.text);
}

void CSbrosDlg::RepaintBand() {
  CRect client;
  GetClientRect(&client);
  CRect band(0, 0, client.Width(), 75);
  InvalidateRect(&band);
}

void CSbrosDlg::RecalcShares() {
  PermitPeriodShares(*m_pPeriod);
  RecalcRows(-1);
}

void CSbrosDlg::OnPermit1() {
  DischargeBlock* block = Block();
  if (!block) return;
  const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[0];
  for (int id : {c.check, c.number, c.date, c.from, c.to, static_cast<int>(IDC_SB_UNEVEN)})
    GetDlgItem(id)->EnableWindow(block->PEK == 0);
  if (Checked(c.check)) {
    ShowPermitRow(0, true);
    Show(IDC_SB_PERMIT2, true);
    Show(IDC_SB_UNEVEN, true);
    Check(IDC_SB_UNEVEN, block->NER != 0);
    block->R = 1;
    TakePickerDates(0);
    SetPermitColumns(0, 95);
  } else {
    ShowPermitRow(0, false);
    Show(IDC_SB_PERMIT2, false);
    Show(IDC_SB_PERMIT3, false);
    Show(IDC_SB_UNEVEN, false);
    for (int p = 0; p < 3; ++p) SetPermitColumns(p, 0);
    block->R = block->R2 = block->R3 = block->NER = 0;
    for (int id : {IDC_SB_UNEVEN, IDC_SB_PERMIT2, IDC_SB_PERMIT3}) Check(id, false);
  }
  RepaintBand();
  OnUneven();
  OnPermit2();
  if (Focused(c.check) && Editable()) RecalcShares();
}

void CSbrosDlg::OnPermit2() {
  DischargeBlock* block = Block();
  if (!block) return;
  GetDlgItem(IDC_SB_PERMIT2)->EnableWindow(block->PEK == 0);
  if (Checked(IDC_SB_PERMIT2)) {
    ShowPermitRow(1, true);
    Show(IDC_SB_PERMIT3, true);
    block->R2 = 1;
    SetPermitColumns(1, 95);
    TakePickerDates(1);
  } else {
    ShowPermitRow(1, false);
    Show(IDC_SB_PERMIT3, false);
    SetPermitColumns(1, 0);
    block->R2 = block->R3 = 0;
    Check(IDC_SB_PERMIT3, false);
  }
  OnPermit3();
  RepaintBand();
  if (Focused(IDC_SB_PERMIT2) && Editable()) RecalcShares();
}

void CSbrosDlg::OnPermit3() {
  DischargeBlock* block = Block();
  if (!block) return;
  if (Checked(IDC_SB_PERMIT3)) {
    ShowPermitRow(2, true);
    block->R3 = 1;
    SetPermitColumns(2, 95);
    TakePickerDates(2);
  } else {
    ShowPermitRow(2, false);
    SetPermitColumns(2, 0);
    block->R3 = 0;
  }
  RepaintBand();
  if (Focused(IDC_SB_PERMIT3) && Editable()) RecalcShares();
}

void CSbrosDlg::OnUneven() {
  DischargeBlock* block = Block();
  if (!block) return;
  if (Focused(IDC_SB_UNEVEN) && Editable()) {
    block->NER = Checked(IDC_SB_UNEVEN) ? 1 : 0;
    RecalcShares();
  }
  for (int column : {kSbColM1, kSbColM2, kSbColM3}) m_Grid.GetColumn(column)->SetReadOnly(block->NER == 0);
  m_Grid.InvalidateGrid();
}

void CSbrosDlg::OnPekReport() {
  if (!Block()) return;

  if (Focused(IDC_SB_PEK) && Editable()) {
    set_Pek(Checked(IDC_SB_PEK));
    return;
  }
  OnPermit1();
  OnPermit2();
}

void CSbrosDlg::set_Pek(bool on) {
  DischargeBlock* block = Block();
  if (!block) return;
  if (on) {
    ApplyPekMode(*block, m_pPeriod->Y);
    Check(IDC_SB_PEK, true);
    Check(IDC_SB_PERMIT1, true);
    Check(IDC_SB_PERMIT2, false);
  } else {
    Check(IDC_SB_PEK, false);
    block->PEK = 0;
  }
  OnPermit1();
  OnPermit2();
  RecalcShares();
}

// A click reaches a routine only on an editable page; a locked page shows the block's
// flags again.
void CSbrosDlg::OnClickPermit(UINT id) {

  DischargeBlock* block = Block();
  if (!block) return;
  if (m_bLocked) {
    FillPermits();
    Check(IDC_SB_UNEVEN, block->NER != 0);
    return;
  }
  switch (id) {
    case IDC_SB_PERMIT1: OnPermit1(); break;
    case IDC_SB_PERMIT2: OnPermit2(); break;
    case IDC_SB_PERMIT3: OnPermit3(); break;
    case IDC_SB_UNEVEN: OnUneven(); break;
    case IDC_SB_PEK: OnPekReport(); break;
    default: break;
  }
}

void CSbrosDlg::OnPermitNumber(int permit) {
  const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[permit];
  if (!Focused(c.number) || !Editable()) return;
  CString text;
  GetDlgItemText(c.number, text);
  Block()->*c.text = TrimSpaces(text);
  g_bDataChanged = 1;
}

void CSbrosDlg::OnPermitDate(UINT id, NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Focused(static_cast<int>(id)) || !Editable()) return;
  for (int p = 0; p < 3; ++p) {
    const sbros_dlg::PermitControls& c = sbros_dlg::kPermits[p];
    CTime DischargeBlock::*dates[3] = {c.dated, c.start, c.end};
    const int ids[3] = {c.date, c.from, c.to};
    for (int i = 0; i < 3; ++i) {
      if (ids[i] != static_cast<int>(id)) continue;
      CDateTimeCtrl& picker = m_Dates[p * 3 + i];
      CTime picked;
      if (picker.GetTime(picked) != GDT_VALID) return;
      Block()->*dates[i] = DayOf(picked);
      if (i == 0) {
        g_bDataChanged = 1;
        return;
      }
      RecalcShares();
      picker.SetFocus();
      return;
    }
  }
}

// ---- the grid ------------------------------------------------------------------------

void CSbrosDlg::OnGridGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const DischargeBlock* block = Block();
  if (!block || record->row < 0 || record->row >= static_cast<int>(block->rows.size())) return;
  const DischargeRow& row = block->rows[static_cast<size_t>(record->row)];
  if (record->mask & GRID_MASK_TEXT) record->text = DischargeCellText(row, record->row, record->column);
  COLORREF color = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc && DischargeCellColor(*block, row, record->column, &color))
    record->dc->SetBkColor(color);
}

void CSbrosDlg::OnGridSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  DischargeBlock* block = Block();
  m_Applied = GridCell{};
  if (!Editable() || record->row < 0 || record->row >= static_cast<int>(block->rows.size())) return;
  double* field = DischargeEditField(block->rows[static_cast<size_t>(record->row)], record->column);
  // A correction of the payment may lower it; every other cell holds a quantity.
  double typed = 0;
  if (!field || !ReadGridAmount(record->text, typed, record->column == kSbColKor)) return;
  m_dBefore[record->column] = *field;
  m_dApplied = typed;
  *field = m_dApplied;
  m_Applied = GridCell{record->column, record->row};
}

void CSbrosDlg::OnGridEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  // Only the cell whose text was just applied; an editor closed otherwise stores nothing.
  if (!(cell == m_Applied)) return;
  m_Applied = GridCell{};
  DischargeBlock* block = Block();
  if (!Editable() || cell.row >= static_cast<int>(block->rows.size())) return;
  DischargeRow& row = block->rows[static_cast<size_t>(cell.row)];
  double* field = DischargeEditField(row, cell.column);
  const double before = m_dBefore[cell.column];
  if (cell.column == kSbColMass && row.UC != 0) {
    if (AfxMessageBox("Используются расчетные значения.\nПерейти в режим ручного ввода данных?", MB_YESNO) != IDYES) {
      row.M = before;
      m_Grid.InvalidateGrid();
      return;
    }
    row.UC = 0;
  }
  *field = m_dApplied;
  if (m_dApplied != before) RecalcRows(cell.row);
}

void CSbrosDlg::OnGridCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const int column = record->column, index = record->row;
  if (column != kSbColName && column != kSbColOutlet && column != kSbColOutletName) return;
  DischargeBlock* block = Block();
  if (!Editable() || index < 0 || index >= static_cast<int>(block->rows.size())) return;
  m_Grid.SetEditMode(FALSE);
  DischargeRow& row = block->rows[static_cast<size_t>(index)];
  row.period_k = m_pPeriod->K;
  const DischargeRow before = row;
  ShowCard(row);
  if (!DischargeCardChanged(before, row)) return;
  for (size_t i = 0; i < block->rows.size(); ++i) {
    if (static_cast<int>(i) == index || block->rows[i].C != row.C || block->rows[i].NV != row.NV) continue;
    row.C = before.C;
    AfxMessageBox("Вещество уже имеется в списке!");
    m_Grid.SetFocusCell(GridCell{kSbColName, static_cast<int>(i)});
    return;
  }
  RecalcRows(index);
}

INT_PTR CSbrosDlg::ShowCard(DischargeRow& row) {
  m_Card.m_nMode = REFBOOK_WATER;
  m_Card.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  const INT_PTR result = m_Card.DoModal();
  m_Card.transferStruct = 0;
  return result;
}

void CSbrosDlg::OnGridFocusChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowSumLine();
}

// ---- the commands --------------------------------------------------------------------

void CSbrosDlg::OnAdd() {
  DischargeBlock* block = Block();
  if (!Editable()) return;
  DischargeRow row;
  row.clear();
  row.C = -1;
  row.period_k = m_pPeriod->K;
  const INT_PTR chosen = ShowCard(row);
  // A card closed without a choice adds nothing.
  if (chosen == -1 || row.C == -1) return;
  const int found = block->find_row(row.C, row.NV);
  if (found >= 0) {
    AfxMessageBox("Вещество уже имеется в перечне!");
    m_Grid.SetFocusCell(GridCell{kSbColName, found});
    m_Grid.SetFocus();
    return;
  }
  block->rows.push_back(row);
  SyncOutletName(*block, row.NV, row.NAMEV);
  const int last = static_cast<int>(block->rows.size()) - 1;
  m_Grid.SetRowCount(last + 1);
  m_Grid.SetFocusCell(GridCell{kSbColName, last});
  RecalcRows(last);
}

void CSbrosDlg::OnDelete() {
  if (!Editable()) return;
  if (EraseCurrentGridRow(m_Grid, Block()->rows, DischargeDeleteQuestion)) RecalcRows(-1);
}

void CSbrosDlg::OnOperations() {
  if (!Editable()) return;
  TrackMenuAtButton(this, IDR_SBROS_MENU, IDC_SB_OPERATIONS);
}

void CSbrosDlg::OnSave() {
  // A failed save has said so and leaves the page marked changed.
  if (g_WorkspaceHost) (void)g_WorkspaceHost->SaveData();
}

void CSbrosDlg::OnDeleteAll() {
  DischargeBlock* block = Block();
  if (!Editable() || block->rows.empty()) return;
  if (AfxMessageBox("Удалить все данные?", MB_YESNO) == IDYES) {
    block->rows.clear();
    m_Grid.SetRowCount(0);
  }
  RecalcRows(-1);
}

void CSbrosDlg::OnClearValues() {
  if (!Editable()) return;
  if (AfxMessageBox("Удалить введенные значения?", MB_YESNO) != IDYES) return;
  ClearDischargeValues(*Block());
  RecalcRows(-1);
}

void CSbrosDlg::OnRestoreSaved() {
  if (!Editable()) return;
  RestoreSavedSection(*m_pPeriod, 3, [this] { UpdatePage(); });
}

void CSbrosDlg::OnFillFromPds() {
  DischargeBlock* block = Block();
  if (!Editable()) return;
  if (block->rows.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  const int answer = AfxMessageBox(sbros_dlg::kFillQuestion, MB_YESNOCANCEL);
  if (answer != IDYES && answer != IDNO) return;
  FillMassFromPds(*block, answer == IDYES);
  RecalcRows(-1);
}

// One object's lines of the discharge calculation workbook replace the section; all is
// read and asked first, then the period and the site change in one step.
void CSbrosDlg::OnLoadXlsKsv() {
  if (!Editable()) return;
  CFileDialog dialog(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||", this);
  if (dialog.DoModal() != IDOK) return;
  SheetTable table;
  const SheetReadResult read = ReadFirstSheet(dialog.GetPathName(), table, kDischargeWorkbookLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  if (read != SheetReadResult::kRead || !IsDischargeCalculationWorkbook(table)) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nНеобходим файл\n\nФайл должен содержать Ячейку S3: Установленные "
                  "сбросы (тонн), ВРС");
    return;
  }
  SayIfClipped(table, kDischargeWorkbookLimits);
  const std::optional<PickedObject> picked = PickCalculationObject(this, table, "отличается от импортируемых");
  if (!picked) return;
  DischargeCalculationImport imported = ReadDischargeObject(table, picked->code);
  for (const CString& name : imported.unknown) {
    CString text;
    text.Format("Вещество: %s \nне определено.\nПередайте файл разработчикую", static_cast<const char*>(name));
    AfxMessageBox(text, MB_OK);
  }
  TakePickedObject(*picked, imported.name);
  DischargeBlock& block = m_pPeriod->VD;
  block.R = imported.permit ? 1 : 0;
  block.PEK = 0;
  block.NER = 1;
  block.R2 = 0;
  block.R3 = 0;
  if (!imported.RN.IsEmpty()) block.RN = imported.RN;
  block.RD = imported.RD;
  block.RS = imported.RS;
  block.RE = imported.RE;
  block.rows = std::move(imported.rows);
  m_pPeriod->UO = imported.UO;
  m_pPeriod->KT = imported.KT;
  if (imported.SRP) m_pPeriod->SRP = 1;
  if (imported.VK) m_pPeriod->VK = *imported.VK;
  if (imported.permit) Check(IDC_SB_PERMIT1, true);
  m_Grid.SetRowCount(static_cast<int>(block.rows.size()));
  OnPermit1();
  CheckPeriodCoefficients(*m_pPeriod);
  UpdatePage();
  if (CDlg_ReportPeriods* periods = OpenReportPeriodsPage()) {
    if (imported.SRP) periods->CheckDlgButton(IDC_RP_PROGRAM_PERIOD, BST_CHECKED);
    if (imported.VK) periods->SetDlgItemText(IDC_RP_FACTOR, FormatNumber(m_pPeriod->VK));
    periods->m_Category.SetCurSel(m_pPeriod->KT - 1);
    periods->RefreshAfterImport();
  }
  RecalcRows(-1);
  g_bDataChanged = 1;
  if (g_WorkspaceHost) g_WorkspaceHost->FormatPeriodText();
  if (!block.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
  RepaintBand();
  ShowImportErrors(this, imported.errors);
}
