/*
 * Shows the waste rows of the current period in a 40-column grid under a panel with two permits,
 * and recalculates the section when amounts, permits or placement change. UpdatePage looks up the
 * period and loads its block OT into the controls; from then on the handlers write straight into
 * OT through m_pPeriod and call RefreshRows, which recalculates, repaints and passes the totals to
 * the list of report periods. OnPermit1, OnPermit2 and OnUneven keep check boxes, block and column
 * layout in step; they run from clicks and from code alike and tell the two apart by keyboard
 * focus. WastePage adapts the dialog to the workspace.
 */
#include "workspace/grid_number.h"
#include "workspace/othod_dlg.h"

#include "calc/period_amounts.h"
#include "calc/period_coefficients.h"
#include "calc/permit_shares.h"
#include "calc/waste_calc.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/resources.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"
#include "ui/picked_day.h"
#include "ui/walk_menu.h"
#include "workspace/calculation_object_pick.h"
#include "workspace/card_rules.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/kst_coef_dlg.h"
#include "workspace/othod_xls_import.h"
#include "workspace/page_rules.h"
#include "workspace/period_cells.h"
#include "workspace/waste_code_choice.h"
#include "workspace/waste_page_rules.h"
#include "workspace/workspace_host.h"

namespace othod_dlg {

const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kPicker = WS_TABSTOP;
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// The detail fields are read-only and have no tab stop, so the Tab key passes them by.
const DWORD kDetail = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;

// The initializer runs during static initialization, so the template is registered before a page
// can be created from IDD_PAGE_WASTE. The grid has no entry here: SetUpGrid creates it once the
// window exists.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_WASTE, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_OT_PERMIT1, "BUTTON", "#1 Лимит №", kBox, 27, 2, 59, 12},
        {IDC_OT_RN, "EDIT", "", kNumber, 87, 2, 43, 12},
        {IDC_OT_FROM1, "STATIC", "от", SS_RIGHT | SS_CENTERIMAGE, 132, 2, 12, 12},
        {IDC_OT_RD, "SysDateTimePick32", "", kPicker, 145, 2, 56, 12},
        {IDC_OT_VALID1, "STATIC", "срок действия с", SS_RIGHT | SS_CENTERIMAGE, 203, 2, 65, 12},
        {IDC_OT_RS, "SysDateTimePick32", "", kPicker, 269, 2, 56, 12},
        {IDC_OT_TO1, "STATIC", "до", SS_RIGHT | SS_CENTERIMAGE, 327, 2, 12, 12},
        {IDC_OT_RE, "SysDateTimePick32", "", kPicker, 341, 2, 56, 12},
        {IDC_OT_UNEVEN, "BUTTON", "Не равномерно", kBox, 400, 2, 70, 12},
        {IDC_OT_MSP, "BUTTON", "МСП/ПЭК", kBox, 477, 2, 52, 12},
        {IDC_OT_PERMIT2, "BUTTON", "#2 Лимит  №", kBox, 27, 17, 59, 12},
        {IDC_OT_R2N, "EDIT", "", kNumber, 87, 17, 43, 12},
        {IDC_OT_FROM2, "STATIC", "от", SS_RIGHT | SS_CENTERIMAGE, 132, 17, 12, 12},
        {IDC_OT_R2D, "SysDateTimePick32", "", kPicker, 145, 17, 56, 12},
        {IDC_OT_VALID2, "STATIC", "срок действия с", SS_RIGHT | SS_CENTERIMAGE, 203, 18, 65, 12},
        {IDC_OT_R2S, "SysDateTimePick32", "", kPicker, 269, 17, 56, 12},
        {IDC_OT_TO2, "STATIC", "до", SS_RIGHT | SS_CENTERIMAGE, 327, 17, 12, 12},
        {IDC_OT_R2E, "SysDateTimePick32", "", kPicker, 341, 17, 56, 12},
        {IDC_OT_MOVE_PERMIT, "BUTTON", "перенести #2 в #1", BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, 400, 17, 70, 12},
        {IDC_OT_ACCUMULATION, "BUTTON", "Плата за накопление", kBox, 477, 17, 88, 12},
        {IDC_OT_ADD, "BUTTON", "", kPush, 0, 48, 24, 24},
        {IDC_OT_DELETE, "BUTTON", "", kPush, 0, 87, 24, 24},
        {IDC_OT_OPERATIONS, "BUTTON", "", kPush, 0, 114, 24, 24},
        {IDC_OT_ROW_MENU, "BUTTON", "", kPush, 0, 140, 24, 24},
        {IDC_OT_INVENTORY, "BUTTON", "", kPush, 0, 167, 24, 24},
        {1062, "BUTTON", ".", kPush, 5, 198, 13, 12, 0, true},
        {IDC_OT_SAVE, "BUTTON", "", kPush, 0, 214, 24, 24},
        {IDC_OT_OLD_CODE, "EDIT", "", kDetail, 27, 246, 66, 12},
        {IDC_OT_OLD_NAME, "EDIT", "", kDetail, 95, 246, 202, 12},
        {IDC_OT_SUMMARY, "EDIT", "", kDetail | ES_RIGHT, 331, 246, 355, 12},
    }});

// The grid's template place, in dialog units.
const int kGridX = 27, kGridY = 32, kGridWidth = 321, kGridHeight = 211;

// Each command id here reaches the dialog through an ON_COMMAND line of its message map, so a new
// item needs a line there as well.
const bool menusRegistered = RegisterMenuResource(
    IDR_OT_OPERATIONS, {MenuResourceItem("Операции", {
                                                        MenuResourceItem("Удалить все", ID_OT_DELETE_ALL),
                                                        MenuResourceItem::Separator(),
                                                        MenuResourceItem("Очистить значения", ID_OT_CLEAR_VALUES),
                                                        MenuResourceItem::Separator(),
                                                        MenuResourceItem("Восстановить сохраненные", ID_OT_RESTORE_SAVED),
                                                        MenuResourceItem::Separator(),
                                                        MenuResourceItem("Перенос остатков", ID_OT_CARRY_OVER),
                                                        MenuResourceItem::Separator(),
                                                        MenuResourceItem("Загрузить XLS КСВ", ID_OT_IMPORT_XLS),
                                                    })});

std::vector<MenuResourceItem> RowMenuItems() {
  return {
      MenuResourceItem("Указать место размещения отхода", ID_OT_CHOOSE_PLACE),
      MenuResourceItem("Указать договор на передачу отхода", ID_OT_CONTRACT),
      MenuResourceItem::Separator(),
      MenuResourceItem("Очистить сведения о месте размещения", ID_OT_CLEAR_PLACE),
      MenuResourceItem("Очистить сведения о договоре на передачу", ID_OT_CLEAR_CONTRACT),
      MenuResourceItem::Separator(),
      MenuResourceItem("Очистить строку", ID_OT_CLEAR_ROW),
  };
}

// Built on top of RowMenuItems, so an item added there appears in both row menus. OnRowMenu picks
// this longer one when the site's S is 52.
std::vector<MenuResourceItem> RegionalRowMenuItems() {
  std::vector<MenuResourceItem> items = RowMenuItems();
  items.push_back(MenuResourceItem::Separator());
  items.push_back(MenuResourceItem("Размещение - РОВНОДОЛЬСК", ID_OT_SITE_A));
  items.push_back(MenuResourceItem("Размещение - ВЕРХОЗЁРСК", ID_OT_SITE_B));
  items.push_back(MenuResourceItem("Размещение - НИЗОВЕЦК", ID_OT_SITE_C));
  return items;
}

// The && runs the second registration only if the first one returned true.
const bool rowMenusRegistered = RegisterMenuResource(IDR_OT_ROW, {MenuResourceItem("Строка", RowMenuItems())}) &&
                                RegisterMenuResource(IDR_OT_ROW_52, {MenuResourceItem("Строка", RegionalRowMenuItems())});

// The header groups of the 40 columns, with their leaves.
struct HeaderGroup {
  const char* caption;
  bool wrap;
  // Empty when the group is itself a single column; otherwise one grid column per leaf.
  std::vector<const char*> leaves;
  bool leavesWrap;
};
// The order fixes the column numbers used by the index tables below, counted over leaves and
// leafless groups. The first four groups are columns 0 to 3, the limit pair 4 and 5, then five
// single columns 6 to 10, permit #1 is 11 to 13 and permit #2 is 14 to 16; the last group ends at
// 39. Inserting a group or a leaf shifts every later number in kWidths, kReadOnlyColumns and
// kUnevenColumns.
const HeaderGroup kHeader[] = {
    {"#", false, {}, false},
    {"Наименование отхода", false, {}, false},
    {"Код ФККО", false, {}, false},
    {"Кл", false, {}, false},
    {"Лимит, т/год (кол.6,7)", true, {"захорон.", "хранение"}, false},
    {"Образо- валось за отчетный период (6)", true, {}, false},
    {"Хранение более 11 мес. (9)", true, {}, false},
    {"Хранение менее 11 мес. (10)", true, {}, false},
    {"Коэф. Кст (21)", true, {}, false},
    {"Вне действия разрешения", true, {}, false},
    {"По разрешению #1", false, {"Лимит, т", "Хранение", "Захоронение"}, true},
    {"По разрешению #2", false, {"Лимит, т", "Хранение", "Захоронение"}, true},
    {"Движение собственных отходов, т.", true, {"исполь- зовано", "обезв- режено", "захо- ронено", "разме- щено"}, true},
    {"Движение отходов с передачей права собственности, т. Передано для:",
     true,
     {"исполь- зования", "обезв- реживания", "захо- ронения", "хранения"},
     true},
    {"Сведения о размещении", true, {"место расположения", "*"}, true},
    {"Размещено в предыдущие периоды (нарастающим итогом с начала года)",
     true,
     {"всего", "остаток размещен.", "в пред. лимита", "сверх. лимита", "остаток лимита"},
     true},
    {"Размещено в отчетном периоде", true, {"всего", "в пред. лимита", "сверх. лимита", "врем. накопл."}, true},
    {"Сумма платы", true, {"в пред. лимита", "сверх. лимита", "всего", "ЗАЯВЛЕНО"}, true},
};
// One width in pixels per column. Columns 4 and 5, the yearly limit pair, have width 0 and stay
// hidden. Columns 11 to 16 start at 70, but OnPermit1 and OnPermit2 set them to 70 or 0 on each
// refresh.
const int kWidths[kWasteColumnCount] = {26, 170, 100, 26, 0,  0,  70, 70,  70, 45, 70, 70, 70, 70,
                                        70, 70,  70,  70, 70, 70, 70, 70,  70, 70, 70, 180, 30, 70,
                                        70, 70,  70,  70, 70, 70, 70, 70,  80, 80, 80, 80};
// Columns that are not typed into. Columns 12, 13, 15 and 16 are left out because OnUneven
// switches them at run time.
const int kReadOnlyColumns[] = {1, 2, 3, 4, 5, 9, 10, 20, 25, 26, 28, 29, 30, 31, 32, 33,
                                34, 35, 36, 37, 38, 39};
const int kButtonColumns[] = {kWasteColCode, kWasteColKst, kWasteColPlace};

// The controls of the lock.
const int kRowButtons[] = {IDC_OT_SAVE, IDC_OT_ADD, IDC_OT_DELETE, IDC_OT_OPERATIONS, IDC_OT_ROW_MENU,
                           IDC_OT_INVENTORY};
// Everything on the permit panel that takes input; SetPageLock enables or disables it as a whole.
const int kPanelControls[] = {IDC_OT_RD,  IDC_OT_RN,  IDC_OT_PERMIT1, IDC_OT_RS,  IDC_OT_RE,
                              IDC_OT_ACCUMULATION, IDC_OT_R2N, IDC_OT_PERMIT2, IDC_OT_R2D, IDC_OT_R2S,
                              IDC_OT_R2E, IDC_OT_MOVE_PERMIT, IDC_OT_UNEVEN, IDC_OT_MSP};
// Fields and captions of both permits, hidden by SetPageLock when there is no period to show.
const int kPermitFields[] = {IDC_OT_RN,  IDC_OT_RD,     IDC_OT_RS,    IDC_OT_RE,     IDC_OT_R2N,   IDC_OT_R2D,
                             IDC_OT_R2S, IDC_OT_R2E,    IDC_OT_MOVE_PERMIT, IDC_OT_FROM1, IDC_OT_TO1,
                             IDC_OT_VALID1, IDC_OT_FROM2, IDC_OT_TO2, IDC_OT_VALID2};
// Permit #1: what the МСП/ПЭК mode disables, and what its check box shows.
const int kPermit1Locked[] = {IDC_OT_RD, IDC_OT_PERMIT1, IDC_OT_RS, IDC_OT_RE, IDC_OT_RN, IDC_OT_UNEVEN};
// The check box of permit #2 and the uneven mode are in this list, so both are offered only while
// permit #1 is ticked.
const int kPermit1Shown[] = {IDC_OT_RD,    IDC_OT_RS,  IDC_OT_RE,     IDC_OT_RN,      IDC_OT_FROM1,
                             IDC_OT_TO1,   IDC_OT_VALID1, IDC_OT_PERMIT2, IDC_OT_UNEVEN};
const int kPermit2Shown[] = {IDC_OT_R2D, IDC_OT_R2S, IDC_OT_R2E, IDC_OT_MOVE_PERMIT, IDC_OT_R2N,
                             IDC_OT_FROM2, IDC_OT_TO2, IDC_OT_VALID2};
// The storage and burial columns of the two permits: 12 and 13 for #1, 15 and 16 for #2.
const int kUnevenColumns[] = {12, 15, 13, 16};

// Null until SetWasteInventoryWindow installs a function; while it is null OnInventoryData returns
// at once.
WasteInventoryWindow inventoryWindow = nullptr;

const char kDuplicateAdd[] = "Такой отход уже имеется в списке!\n- позиция %d\n\nДобавить новую строку?";

bool Ask(const char* text) { return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES; }

bool AskAboutRow(const char* format, int row, const CString& name) {
  CString text;
  text.Format(format, row + 1, name.GetString());
  return Ask(text);
}

// Separates an action by the user from a call by the page's own code. A click or typing leaves the
// focus on the control, whereas a refresh that sets the same control usually finds the focus
// elsewhere. The handlers of the permit panel use it to decide whether to write back and
// recalculate.
bool HasFocus(const CWnd& control) {
  const CWnd* focus = CWnd::GetFocus();
  return focus && focus->GetSafeHwnd() && focus->GetSafeHwnd() == control.GetSafeHwnd();
}

// A date field shown in its picker; an empty field leaves the picker as it is.
void ShowDate(CDateTimeCtrl& picker, const CTime& date) {
  if (date.GetTime() != 0) picker.SetTime(date);
}

// A validity field shown in its picker; an empty one shows the period's own day, which
// ticking the permit then takes.
void ShowValidity(CDateTimeCtrl& picker, const CTime& date, const CTime& periodDay) {
  picker.SetTime(date.GetTime() != 0 ? date : periodDay);
}

void SetPickerRange(CDateTimeCtrl& picker) {
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  picker.SetRange(&low, &high);
}

// Adapter between the workspace's page interface and the dialog, which it owns by value.
// RefreshPage reloads the controls from the current period, while RecalcRows keeps the controls
// and only recalculates the rows already loaded.
class WastePage : public WorkspacePage {
 public:
  // The window is created together with the page. If Create fails, the dialog has no handle and
  // PageWindow returns null.
  explicit WastePage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_WASTE, parent); }
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.UpdatePage(); }
  void LockPage(int lock) override { dialog_.SetPageLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.MovePage(area.left, area.top, area.right, area.bottom); }
  void EndGridEditing() override { dialog_.EndGridEditing(); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }
  void RecalcRows() override { dialog_.RefreshRows(-1); }

 private:
  COthodDlg dialog_;
};

}  // namespace othod_dlg

using namespace othod_dlg;

void SetWasteInventoryWindow(WasteInventoryWindow window) { othod_dlg::inventoryWindow = window; }

// The caller owns the page; destroying it destroys the dialog inside it.
std::unique_ptr<WorkspacePage> MakeWastePage(CWnd* parent) { return std::make_unique<WastePage>(parent); }

BEGIN_MESSAGE_MAP(COthodDlg, CChildPageDlg)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_OT_GRID, &COthodDlg::OnGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_OT_GRID, &COthodDlg::OnSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_OT_GRID, &COthodDlg::OnEditClosed)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_OT_GRID, &COthodDlg::OnCellButton)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_OT_GRID, &COthodDlg::OnFocusCellChanged)
  ON_BN_CLICKED(IDC_OT_SAVE, &COthodDlg::OnSave)
  ON_BN_CLICKED(IDC_OT_ADD, &COthodDlg::OnAdd)
  ON_BN_CLICKED(IDC_OT_DELETE, &COthodDlg::OnDelete)
  ON_BN_CLICKED(IDC_OT_OPERATIONS, &COthodDlg::OnOperations)
  ON_BN_CLICKED(IDC_OT_ROW_MENU, &COthodDlg::OnRowMenu)
  ON_BN_CLICKED(IDC_OT_INVENTORY, &COthodDlg::OnInventoryData)
  ON_COMMAND(ID_OT_DELETE_ALL, &COthodDlg::OnDeleteAll)
  ON_COMMAND(ID_OT_CLEAR_VALUES, &COthodDlg::OnClearValues)
  ON_COMMAND(ID_OT_RESTORE_SAVED, &COthodDlg::OnRestoreSaved)
  ON_COMMAND(ID_OT_CARRY_OVER, &COthodDlg::OnCarryOver)
  ON_COMMAND(ID_OT_CLEAR_ROW, &COthodDlg::OnClearRow)
  ON_COMMAND(ID_OT_IMPORT_XLS, &COthodDlg::OnLoadXlsKsv)
  ON_COMMAND(ID_OT_CLEAR_PLACE, &COthodDlg::OnClearPlacement)
  ON_COMMAND(ID_OT_CHOOSE_PLACE, &COthodDlg::OnChoosePlacement)
  ON_COMMAND(ID_OT_SITE_A, &COthodDlg::OnRegionalSiteA)
  ON_COMMAND(ID_OT_SITE_B, &COthodDlg::OnRegionalSiteB)
  ON_COMMAND(ID_OT_SITE_C, &COthodDlg::OnRegionalSiteC)
  ON_BN_CLICKED(IDC_OT_PERMIT1, &COthodDlg::OnPermit1)
  ON_BN_CLICKED(IDC_OT_PERMIT2, &COthodDlg::OnPermit2)
  ON_BN_CLICKED(IDC_OT_UNEVEN, &COthodDlg::OnUneven)
  ON_BN_CLICKED(IDC_OT_MSP, &COthodDlg::OnMspPek)
  ON_BN_CLICKED(IDC_OT_ACCUMULATION, &COthodDlg::OnAccumulationFee)
  ON_BN_CLICKED(IDC_OT_MOVE_PERMIT, &COthodDlg::OnMovePermit2To1)
  ON_EN_CHANGE(IDC_OT_RN, &COthodDlg::OnChangeRn)
  ON_EN_CHANGE(IDC_OT_R2N, &COthodDlg::OnChangeR2n)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_RD, &COthodDlg::OnChangeRd)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_RS, &COthodDlg::OnChangeRs)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_RE, &COthodDlg::OnChangeRe)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_R2D, &COthodDlg::OnChangeR2d)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_R2S, &COthodDlg::OnChangeR2s)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_OT_R2E, &COthodDlg::OnChangeR2e)
END_MESSAGE_MAP()

COthodDlg::COthodDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_WASTE, parent), m_RefBook(nullptr) {}

// Binds the members to the template's controls. It runs from the base OnInitDialog, so the members
// have no window before that call returns. m_Grid is not among them because the template has no
// such control.
void COthodDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OT_MOVE_PERMIT, m_MovePermit);
  DDX_Control(dx, IDC_OT_R2D, m_R2D);
  DDX_Control(dx, IDC_OT_RD, m_RD);
  DDX_Control(dx, IDC_OT_R2N, m_R2N);
  DDX_Control(dx, IDC_OT_R2S, m_R2S);
  DDX_Control(dx, IDC_OT_R2E, m_R2E);
  DDX_Control(dx, IDC_OT_PERMIT2, m_Permit2);
  DDX_Control(dx, IDC_OT_UNEVEN, m_Uneven);
  DDX_Control(dx, IDC_OT_SUMMARY, m_Summary);
  DDX_Control(dx, IDC_OT_OLD_NAME, m_OldName);
  DDX_Control(dx, IDC_OT_OLD_CODE, m_OldCode);
  DDX_Control(dx, IDC_OT_MSP, m_Msp);
  DDX_Control(dx, IDC_OT_INVENTORY, m_Inventory);
  DDX_Control(dx, IDC_OT_ACCUMULATION, m_Accumulation);
  DDX_Control(dx, IDC_OT_ROW_MENU, m_RowMenu);
  DDX_Control(dx, IDC_OT_OPERATIONS, m_Operations);
  DDX_Control(dx, IDC_OT_RS, m_RS);
  DDX_Control(dx, IDC_OT_RE, m_RE);
  DDX_Control(dx, IDC_OT_RN, m_RN);
  DDX_Control(dx, IDC_OT_PERMIT1, m_Permit1);
  DDX_Control(dx, IDC_OT_DELETE, m_Delete);
  DDX_Control(dx, IDC_OT_ADD, m_Add);
  DDX_Control(dx, IDC_OT_SAVE, m_Save);
}

// The base call comes first because it binds the buttons and pickers used below. The page starts
// without a period and stays empty until UpdatePage is called.
BOOL COthodDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  const struct {
    CThemeButton* button;
    UINT bitmap;
    // A COLORREF is written 0xBBGGRR, so 0x0000FF is red, not blue, and 0xFF00FF is magenta.
    COLORREF transparent;
  } buttons[] = {{&m_Delete, 193, 0xFFFFFF},    {&m_Add, 192, 0xFFFFFF},       {&m_Operations, 196, 0x0000FF},
                 {&m_RowMenu, 228, 0x000000}, {&m_Inventory, 216, 0xFFFFFF}, {&m_Save, 191, 0xFF00FF}};
  for (const auto& b : buttons) {
    b.button->SetStyle(CThemeButton::stylePush);
    b.button->SetBitmap(b.bitmap, b.transparent);
    b.button->SetLook(CThemeButton::lookBitmap);
  }
  CDateTimeCtrl* pickers[] = {&m_RS, &m_RE, &m_RD, &m_R2S, &m_R2E, &m_R2D};
  for (CDateTimeCtrl* picker : pickers) SetPickerRange(*picker);
  SetUpGrid();
  return TRUE;
}

// Columns come first, because the read-only flags and button styles address them by number. The
// header is then built as a two-level tree from kHeader and synchronized once, when all groups and
// leaves are in place.
void COthodDlg::SetUpGrid() {
  const DialogBaseUnits units = GetDialogBaseUnits("MS Sans Serif", 8);
  m_Grid.Create(DialogUnitsToPixels(units, kGridX, kGridY, kGridWidth, kGridHeight), this, IDC_OT_GRID);
  for (int width : kWidths) m_Grid.AddColumn("", width, 0);
  GridHeader* header = m_Grid.GetHeader();
  header->SetSectionHeight(32);
  for (int c : kReadOnlyColumns) m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  for (int c : kButtonColumns) m_Grid.GetColumn(c)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  GridSectionList& top = header->GetSections();
  // The list may already hold sections here, so it is cut from the end or extended until it has
  // one section per entry of kHeader. That is 18 top sections for 40 columns, the difference being
  // made up by the leaves.
  const int groups = static_cast<int>(std::size(kHeader));
  while (top.GetCount() > groups) top.Delete(top.GetCount() - 1);
  while (top.GetCount() < groups) top.Add();
  for (int g = 0; g < groups; ++g) {
    GridHeaderSection* section = top.GetAt(g);
    section->SetCaption(kHeader[g].caption);
    section->SetAlignment(2);
    section->SetWordWrap(kHeader[g].wrap);
    for (const char* leaf : kHeader[g].leaves) {
      GridHeaderSection* child = section->AddSection();
      child->SetCaption(leaf);
      child->SetAlignment(2);
      child->SetWordWrap(kHeader[g].leavesWrap);
    }
  }
  header->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(2);
}

// ---- Refresh, lock and layout ----

void COthodDlg::UpdatePage() {
  const KeepDataChangedFlag unchanged;  // a refresh is no change by the user
  UpdatePageContents();
}

// Also drops the old state when there is no period: the grid is emptied before the pointer is
// looked up again, so it does not go on showing rows of a block that may be gone.
void COthodDlg::UpdatePageContents() {
  m_Grid.SetRowCount(0);
  // Looked up afresh on each refresh, because the pointer leads into the enterprise object and may
  // no longer be right after a load or a change of the current period.
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) return;
  const WasteBlock& block = m_pPeriod->OT;
  m_Accumulation.SetCheck(block.P ? 1 : 0);
  m_Permit1.SetCheck(block.R ? 1 : 0);
  CTime first, last;
  PeriodBounds(m_pPeriod->Y, m_pPeriod->K, first, last);
  ShowDate(m_RD, block.RD);
  ShowValidity(m_RS, block.RS, first);
  ShowValidity(m_RE, block.RE, last);
  m_RN.SetWindowText(block.RN);
  m_Permit2.SetCheck(block.R2 ? 1 : 0);
  ShowDate(m_R2D, block.R2D);
  ShowValidity(m_R2S, block.R2S, first);
  ShowValidity(m_R2E, block.R2E, last);
  m_R2N.SetWindowText(block.R2N);
  m_Msp.SetCheck(block.MSP ? 1 : 0);
  // Must follow the loading of both check boxes and all pickers, because OnPermit1 reads the
  // controls and writes to the block. Run with a stale, unticked box for permit #1 it would zero
  // R, R2 and NER of the period just opened. It runs OnUneven and OnPermit2 itself, so neither is
  // called here.
  OnPermit1();
  ShowPermitCaptions(m_pPeriod->Y);
  // The row count must match the block before RefreshRows, since ShowRowSummary leaves its fields
  // blank while the two differ.
  m_Grid.SetRowCount(static_cast<int>(block.rows.size()));
  RefreshRows(-1);
  // GridCell takes the column first and the row second, so this is column 1 of the first row.
  if (!m_pPeriod->OT.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
}

// The captions of columns 7 and 8 depend on the year: 2015 still gets the older pair, 2016 the
// later one. They replace the texts kHeader gave these columns, so a new wording has to be entered
// here too.
void COthodDlg::ShowPermitCaptions(int16_t year) {
  const bool later = year > 2015;
  m_Grid.FindHeaderSection(7, 0)->SetCaption(later ? "Хранение более 11 мес. (поступило)" : "Поступило (10)");
  m_Grid.FindHeaderSection(8, 0)->SetCaption(later ? "Хранение менее 11 мес. (10)" : "Хранение менее 11 мес. (18)");
  m_Grid.InvalidateHeader();
}

// Row buttons are hidden, the panel is greyed and the grid stops accepting edits. The flag is
// stored as well, because CanChange tests it for the commands that come from menus and cell
// buttons.
void COthodDlg::SetPageLock(bool locked) {
  m_bLocked = locked;
  ShowControls(kRowButtons, static_cast<int>(std::size(kRowButtons)), !locked);
  m_Grid.SetAllowEdit(!locked);
  EnableControls(kPanelControls, static_cast<int>(std::size(kPanelControls)), !locked);
  // With a period loaded, OnPermit1 and OnPermit2 decide which permit fields are visible, so they
  // are left alone here.
  if (m_pPeriod) return;
  ShowControls(kPermitFields, static_cast<int>(std::size(kPermitFields)), false);
  m_Uneven.EnableWindow(FALSE);
}

// Takes the edges of the area, not its size, in pixels of the parent. A column of 40 pixels is
// left for the buttons, 50 at the top for the permit panel and 25 at the bottom for the detail
// fields. With a client height of 400 the grid runs from 50 to 375 and the fields from 378 to 400.
void COthodDlg::MovePage(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  m_Grid.MoveWindow(40, 50, w - 40, h - 75);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
  m_OldCode.MoveWindow(40, h - 22, 87, 22);
  m_OldName.MoveWindow(130, h - 22, 350, 22);
  m_Summary.MoveWindow(w - 500, h - 22, 500, 22);
  Invalidate();
}

void COthodDlg::EndGridEditing() {
  if (!m_Grid.IsEditing()) return;
  m_Grid.ApplyEdit();
  m_Grid.HideEdit();
}

// To be called before the period goes away, since m_pPeriod would otherwise be left pointing at
// it. The pointer is cleared first, so a notification raised by SetRowCount finds no period. The
// handlers then return early until the next UpdatePage.
void COthodDlg::ForgetPeriod() {
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
}

// The common last step of the changes on this page. A row number is passed when one row changed;
// -1 is passed when the change touches the section as a whole, such as a deleted row or a permit
// date.
void COthodDlg::RefreshRows(int row) {
  if (!m_pPeriod) return;
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  RecalcWasteSection(*m_pPeriod, site.M, site.S, row);
  CDlg_ReportPeriods* periods = OpenReportPeriodsPage();
  // The results are already in the period at this point. Without an open periods page, or with an
  // empty list on it, the repainting, the totals and the changed flag below are skipped.
  if (!periods || !periods->m_List.GetSafeHwnd() || periods->m_List.GetItemCount() == 0) return;
  ShowRowSummary();
  m_Grid.InvalidateGrid();
  WritePeriodTotals();
  // Set even when the call comes from a refresh; UpdatePage holds a KeepDataChangedFlag around its
  // work for that reason.
  g_bDataChanged = 1;
  m_Grid.Invalidate();
}

// Expects the periods page to be open, which RefreshRows has checked; the pointer is not tested
// again here.
void COthodDlg::WritePeriodTotals() {
  CListCtrl& list = OpenReportPeriodsPage()->m_List;
  // A line outside the list is not there to be written.
  if (g_CurPeriodIndex < 0 || g_CurPeriodIndex >= list.GetItemCount()) return;
  const PeriodData& period = *m_pPeriod;
  // The first cell is the sum of the waste section alone, the other three belong to the whole
  // period. The last argument of PeriodLineAmount selects which one: 0 for the total, 2 for the
  // correction, 1 for the amount payable.
  list.SetItemText(g_CurPeriodIndex, kColWaste, FormatMoney(period.OT.line_sum(0, 0)));
  list.SetItemText(g_CurPeriodIndex, kColTotal, FormatMoney(PeriodLineAmount(period, false, 0, 0)));
  list.SetItemText(g_CurPeriodIndex, kColCorrection, FormatMoney(PeriodLineAmount(period, false, 0, 2)));
  list.SetItemText(g_CurPeriodIndex, kColPayable, FormatMoney(PeriodLineAmount(period, false, 0, 1)));
}

// Ids that have no control in the dialog are skipped, here and in EnableControls.
void COthodDlg::ShowControls(const int* ids, int count, bool show) {
  for (int i = 0; i < count; ++i)
    if (CWnd* control = GetDlgItem(ids[i])) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void COthodDlg::EnableControls(const int* ids, int count, bool enable) {
  for (int i = 0; i < count; ++i)
    if (CWnd* control = GetDlgItem(ids[i])) control->EnableWindow(enable);
}

// Returns -1 when there is no period or the grid's current row is not a row of the block. Callers
// test for a negative result before indexing.
int COthodDlg::FocusedRow() const {
  if (!m_pPeriod) return -1;
  const int r = m_Grid.GetCurRow();
  return r >= 0 && r < static_cast<int>(m_pPeriod->OT.rows.size()) ? r : -1;
}

// The row commands ask this first, so a menu item or a cell button has no effect on a locked page
// or without a period.
bool COthodDlg::CanChange() const { return m_pPeriod && !m_bLocked; }

// ---- The grid ----

void COthodDlg::OnGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The notification header is the first part of the grid's larger record, hence the cast. The row
  // is checked against the block because the grid keeps its own row count, which can briefly
  // differ from it.
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!m_pPeriod || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  const WasteBlock& block = m_pPeriod->OT;
  if (record->mask & GRID_MASK_TEXT) record->text = WasteCellText(block, record->row, record->column);
  COLORREF colour = 0;
  // The colour is set only when the grid asks for colours and supplies a device context, and only
  // for cells to which WasteCellBackground gives a colour of their own.
  if ((record->mask & GRID_MASK_COLORS) && record->dc &&
      WasteCellBackground(block, block.rows[static_cast<size_t>(record->row)], record->column, &colour))
    record->dc->SetBkColor(colour);
}

// Puts the typed number into the row at once but does not recalculate; that waits for
// OnEditClosed. Text that is not an amount, or a column without a typed field, leaves the row as
// it was.
void COthodDlg::OnSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (!m_pPeriod || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  double* field = WasteTypedField(m_pPeriod->OT.rows[static_cast<size_t>(record->row)], record->column);
  double typed = 0;
  if (!field || !ReadGridAmount(record->text, typed)) return;
  m_bEdited = true;
  m_EditCell = GridCell{record->column, record->row};
  // Saved before the field is overwritten, so that OnEditClosed can see whether the value changed.
  // Typing 7 over 5 keeps 5 here and recalculates on closing; typing 5 over 5 does not.
  m_EditOldValue = *field;
  *field = typed;
}

void COthodDlg::OnEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // Counts only if the cell being closed is the one last typed into. The flag is cleared straight
  // after, before the early return, so an old edit cannot be credited to another cell.
  const bool edited = m_bEdited && m_EditCell == GridCell{record->column, record->row};
  m_bEdited = false;
  if (!edited || !m_pPeriod || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  const double* field = WasteTypedField(m_pPeriod->OT.rows[static_cast<size_t>(record->row)], record->column);
  if (field && *field != m_EditOldValue) RefreshRows(record->row);
}

// The editor is hidden before a dialog opens over the grid. Placement and Kst work on the focused
// row, while the code choice works on the row named in the notification.
void COthodDlg::OnCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const int column = record->column, r = record->row;
  m_Grid.HideEdit();
  if (!CanChange() || r < 0 || r >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  if (column == kWasteColPlace) {
    OnChoosePlacement();
    return;
  }
  if (column == kWasteColKst) {
    OnEditKst();
    return;
  }
  if (column != kWasteColCode) return;
  if (ChooseWasteCode(m_RefBook, m_pPeriod->OT.rows, r)) RefreshRows(r);
}

void COthodDlg::OnEditKst() {
  const int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  CKstCoefDlg dialog(this);
  dialog.m_dKst = m_pPeriod->OT.rows[static_cast<size_t>(r)].KST;
  // Period and row are tested again because a modal dialog runs its own message loop, during which
  // the page may be refreshed. The reference to the row is taken only afterwards for the same
  // reason.
  if (dialog.DoModal() != IDOK || !m_pPeriod || r >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  WasteRow& row = m_pPeriod->OT.rows[static_cast<size_t>(r)];
  if (dialog.m_dKst == row.KST) return;
  row.KST = dialog.m_dKst;
  RefreshRows(-1);
}

void COthodDlg::OnFocusCellChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowRowSummary();
}

// ---- Row commands ----

void COthodDlg::OnSave() {
  // A failed save has said so and leaves the page marked changed.
  if (g_WorkspaceHost) (void)g_WorkspaceHost->SaveData();
}

// The reference book writes its choice into a local row through transferStruct, so cancelling
// leaves the section untouched. m_RefBook is shared with OnChoosePlacement, so mode and pointer
// must be set before each DoModal; the pointer is good only until this method returns.
void COthodDlg::OnAdd() {
  if (!CanChange()) return;
  WasteRow row;
  m_RefBook.m_nMode = REFBOOK_WASTE;
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  if (m_RefBook.DoModal() != 1 || !m_pPeriod) return;
  std::vector<WasteRow>& rows = m_pPeriod->OT.rows;
  // A repeated code is allowed but has to be confirmed. The index found counts from 0 and is shown
  // from 1.
  const int same = FindWasteCode(rows, row.F4);
  if (same >= 0) {
    CString question;
    question.Format(kDuplicateAdd, same + 1);
    if (!Ask(question)) return;
  }
  rows.push_back(row);
  const int n = static_cast<int>(rows.size());
  // The grid grows before the focus moves, since the new row does not exist in it until then. With
  // three rows before, n is 4 and the focus goes to row 3.
  m_Grid.SetRowCount(n);
  m_Grid.SetFocusCell(GridCell{1, n - 1});
  RefreshRows(n - 1);
}

void COthodDlg::OnDelete() {
  const int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  std::vector<WasteRow>& rows = m_pPeriod->OT.rows;
  if (!AskAboutRow("Удалить?\n\n Строка: %d\n Отход: %s", r, rows[static_cast<size_t>(r)].F4)) return;
  rows.erase(rows.begin() + r);
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  // The row above the deleted one becomes current: deleting row 3 selects row 2, and deleting row
  // 0 stays at 0. The whole section is then refreshed because the later rows have moved up.
  m_Grid.SetCurRowValue(r > 0 ? r - 1 : 0);
  RefreshRows(-1);
}

void COthodDlg::OnOperations() {
  TrackMenuAtButton(this, IDR_OT_OPERATIONS, IDC_OT_OPERATIONS);
}

void COthodDlg::OnRowMenu() {
  TrackMenuAtButton(this, g_CurEnterpriseFile.OBJ.S == 52 ? IDR_OT_ROW_52 : IDR_OT_ROW, IDC_OT_ROW_MENU);
}

void COthodDlg::OnDeleteAll() {
  if (!CanChange() || !Ask("Удалить все данные?")) return;
  m_pPeriod->OT.rows.clear();
  m_Grid.SetRowCount(0);
  RefreshRows(-1);
}

void COthodDlg::OnClearValues() {
  if (!CanChange() || !Ask("Удалить введенные значения?")) return;
  for (WasteRow& row : m_pPeriod->OT.rows) ClearWasteMovementValues(row);
  RefreshRows(-1);
}

void COthodDlg::OnClearRow() {
  const int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  WasteRow& row = m_pPeriod->OT.rows[static_cast<size_t>(r)];
  if (!AskAboutRow("Очистить строку?\n\n Строка: %d\n Отход: %s", r, row.fkko_name)) return;
  ClearWasteMovementValues(row);
  RefreshRows(r);
}

void COthodDlg::OnRestoreSaved() {
  if (!CanChange()) return;
  // Covers both the load and the refresh, so reverting to stored data does not count as an edit.
  const KeepDataChangedFlag unchanged;
  if (Ask("Восстановить сохраненные данные ?"))
    g_CurEnterpriseFile.OBJ.LoadEnterprisePeriod(m_pPeriod->Y, m_pPeriod->K, m_pPeriod->N, 5);
  // Runs after either answer. After a load it is required, as it looks up m_pPeriod again and
  // reloads the controls.
  UpdatePage();
}

void COthodDlg::OnCarryOver() {
  if (!CanChange() ||
      !Ask("Перенос остатков!\n\nБудут выполнены операции переноса остатков\nаналогичные переносу при копировании "
           "периода,\nно с использованием данных текущего отчета.\nВы уверены?"))
    return;
  CarryOverRemainders();
  RefreshRows(-1);
}

// The carry-over alone, without question or refresh. A caller has to call RefreshRows afterwards,
// as OnCarryOver does.
void COthodDlg::CarryOverRemainders() {
  if (m_pPeriod) CarryOverWasteRemainders(*m_pPeriod);
}

void COthodDlg::OnInventoryData() {
  if (!CanChange() || !othod_dlg::inventoryWindow) return;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  WasteInventoryCall call;
  // The window edits the period's year: a copy with that year, seeded when it has none.
  call.years = site.INV_OTH;
  SeedWasteInventoryYear(call.years, m_pPeriod->Y);
  call.fromWastePage = true;
  call.year = m_pPeriod->Y;
  // Results 1 and 3000 both keep the edited years, and 3000 goes on to fill the section from the
  // selected year. Any other result drops the copy, so the site's data stay as they were.
  const int result = othod_dlg::inventoryWindow(call);
  if (result != 1 && result != 3000) return;
  if (call.changed) {
    // Stored before the selected index is checked below, because that index is applied to the
    // site's own list, which may have just gained a year.
    site.INV_OTH = call.years;
    g_bDataChanged = 1;
  }
  if (result == 1 || call.selected < 0 || call.selected >= static_cast<int>(site.INV_OTH.size())) return;
  std::vector<WasteRow>& rows = m_pPeriod->OT.rows;
  // A refusal stops only the replacement of the rows; inventory data stored above remain stored.
  if (!rows.empty() && !Ask("В разделе имеются данные.\nЗаменить их данными инвентаризации?")) return;
  rows.clear();
  WasteInventoryYear year = site.INV_OTH[static_cast<size_t>(call.selected)];
  year.push_rows(rows, call.noSum ? 1 : 0, m_pPeriod->K);
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  m_Grid.SetCurRowValue(0);
  RefreshRows(-1);
}

// One object's lines of the waste calculation workbook replace or follow the section's
// rows; all is read and asked first, then the period and the site change in one step.
void COthodDlg::OnLoadXlsKsv() {
  if (!CanChange()) return;
  CFileDialog dialog(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Перечень (*.xls)|*.xls||", this);
  if (dialog.DoModal() != IDOK) return;
  SheetTable table;
  // Reading has separate outcomes: no Excel gets its own message, while an unreadable sheet and
  // one that fails the workbook check share the wrong-format message. Nothing in the period has
  // changed by then.
  const SheetReadResult read = ReadFirstSheet(dialog.GetPathName(), table, kWasteWorkbookLimits);
  if (read == SheetReadResult::kNoOffice) {
    AfxMessageBox("Ошибка запуска: Excel.");
    return;
  }
  if (read != SheetReadResult::kRead || !IsWasteCalculationWorkbook(table)) {
    AfxMessageBox("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nНеобходим файл\n\nФайл должен содержать Ячейку H3: Не осуществляется "
                  "вывоз на ОРО");
    return;
  }
  SayIfClipped(table, kWasteWorkbookLimits);
  const std::optional<PickedObject> picked =
      PickCalculationObject(this, CollectWasteObjects(table), "отличается от импортируемых");
  // Empty when no object was picked. The period is tested again because a dialog was open
  // meanwhile.
  if (!picked || !m_pPeriod) return;
  bool append = false;
  if (!m_pPeriod->OT.rows.empty()) {
    const int answer = AfxMessageBox(
        "В разделе имеются данные!\n\nВыберите действие:\n\nДа - заменить\nНет - добавить\nОтмена - отменить операцию",
        MB_YESNOCANCEL);
    if (answer != IDYES && answer != IDNO) return;
    append = answer == IDNO;
  }
  WasteCalculationImport imported = ReadWasteObject(table, picked->code, m_pPeriod->OT);
  TakePickedObject(*picked, imported.name);
  // Existing rows go in front of the imported ones: two rows in the section and three from the
  // workbook give five, with the old ones first. This has to happen before the assignment below,
  // which replaces the whole block and its rows.
  if (append) {
    std::vector<WasteRow>& rows = imported.block.rows;
    rows.insert(rows.begin(), m_pPeriod->OT.rows.begin(), m_pPeriod->OT.rows.end());
  }
  // Only the block is moved out; KT, the flags and the error list of the import are still read
  // further down.
  m_pPeriod->OT = std::move(imported.block);
  m_pPeriod->KT = imported.KT;
  // The import can set UO but never clears it.
  if (imported.protectedTerritory) m_pPeriod->UO = 1;
  CheckPeriodCoefficients(*m_pPeriod);
  UpdatePage();
  if (imported.msp) set_Msp(true);
  if (CDlg_EnterpriseCard* card = OpenEnterpriseCardPage())
    card->m_Protected.SetCheck(m_pPeriod->UO != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (CDlg_ReportPeriods* periods = OpenReportPeriodsPage()) {
    // KT counts from 1 and the list from 0, so KT 1 selects the first entry.
    periods->m_Category.SetCurSel(m_pPeriod->KT - 1);
    periods->RefreshAfterImport();
  }
  RefreshRows(-1);
  // Set explicitly, because UpdatePage preserves the former flag and RefreshRows can return before
  // setting it.
  g_bDataChanged = 1;
  if (CDlg_EnterpriseCard* card = OpenEnterpriseCardPage()) card->FindRegionalOffice();
  if (g_WorkspaceHost) g_WorkspaceHost->FormatPeriodText();
  if (!m_pPeriod->OT.rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
  ShowImportErrors(this, imported.errors);
}

// ---- Placement ----

void COthodDlg::OnChoosePlacement() {
  const int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  // The reference book edits a copy. The row is replaced only after confirmation and only if the
  // placement differs, so an unchanged choice causes no recalculation.
  WasteRow copy = m_pPeriod->OT.rows[static_cast<size_t>(r)];
  m_RefBook.m_nMode = REFBOOK_LANDFILLS;
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&copy);
  if (m_RefBook.DoModal() != 1 || !m_pPeriod || r >= static_cast<int>(m_pPeriod->OT.rows.size())) return;
  WasteRow& row = m_pPeriod->OT.rows[static_cast<size_t>(r)];
  if (!WastePlacementChanged(row, copy)) return;
  row = copy;
  RefreshRows(r);
}

void COthodDlg::OnClearPlacement() {
  const int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  WasteRow& row = m_pPeriod->OT.rows[static_cast<size_t>(r)];
  if (!AskAboutRow("Очистить место размещения отхода?\n\n Строка: %d\n Отход: %s", r, row.fkko_name)) return;
  ClearWastePlacement(row, g_CurEnterpriseFile.OBJ.S);
  RefreshRows(r);
}

void COthodDlg::OnRegionalSiteA() {
  PlaceAtRegionalSite(339, "Установить место захоронения отхода - РОВНОДОЛЬСК?\n\n Строка: %d\n Отход: %s");
}

void COthodDlg::OnRegionalSiteB() {
  PlaceAtRegionalSite(23, "Установить место захоронения отхода - ВЕРХОЗЁРСК?\n\n Строка: %d\n Отход: %s");
}

void COthodDlg::OnRegionalSiteC() {
  PlaceAtRegionalSite(3, "Установить место захоронения отхода - НИЗОВЕЦК?\n\n Строка: %d\n Отход: %s");
}

// Shared by the three regional commands, which differ in the facility number and the question. The
// number is looked up under 52, the same value of S for which OnRowMenu offers these items.
void COthodDlg::PlaceAtRegionalSite(uint16_t number, const char* question) {
  int r = FocusedRow();
  if (!CanChange() || r < 0) return;
  if (!AskAboutRow(question, r, m_pPeriod->OT.rows[static_cast<size_t>(r)].fkko_name)) return;
  // Read again because the message box lets other messages through while it is open, and the row
  // may have changed.
  r = FocusedRow();
  if (r < 0) return;
  int16_t facilityNumber = static_cast<int16_t>(number);
  const _WSO_REC facility = OKTMO_SPR.FindPolyhon(52, facilityNumber);
  // Any result other than 2 is reported as an undetermined site and leaves the row unchanged.
  if (facility.found != 2) {
    AfxMessageBox("Полигон не определен!");
    return;
  }
  ApplyWasteFacility(m_pPeriod->OT.rows[static_cast<size_t>(r)], facility);
  RefreshRows(r);
}

// ---- The permit panel ----

void COthodDlg::SetColumnWidths(int first, int width) {
  // Works on the three neighbouring columns of one permit: limit, storage and burial. Width 0
  // hides them without shifting the column numbers.
  for (int c = first; c < first + 3; ++c) m_Grid.GetColumn(c)->SetWidth(width);
}

// The 50 pixels match the top of the grid in MovePage; if that offset changes, this one has to
// follow.
void COthodDlg::RepaintPanel() {
  CRect client;
  GetClientRect(&client);
  client.bottom = client.top + 50;
  InvalidateRect(&client);
}

// Carries the state of the check box into the block, the visible fields and the columns. It works
// the same for a click and for a call from code; only the recalculation at the end is kept for a
// click.
void COthodDlg::OnPermit1() {
  if (!m_pPeriod) return;
  WasteBlock& block = m_pPeriod->OT;
  EnableControls(kPermit1Locked, static_cast<int>(std::size(kPermit1Locked)), block.MSP == 0);
  const bool on = m_Permit1.GetCheck() == BST_CHECKED;
  ShowControls(kPermit1Shown, static_cast<int>(std::size(kPermit1Shown)), on);
  if (on) {
    block.R = 1;
    // Fills only empty dates from the pickers, so stored dates survive. The fields are then shown
    // again, so block and pickers agree.
    TakePickedDayIfEmpty(m_RD, block.RD);
    TakePickedDayIfEmpty(m_RS, block.RS);
    TakePickedDayIfEmpty(m_RE, block.RE);
    ShowDate(m_RD, block.RD);
    ShowDate(m_RS, block.RS);
    ShowDate(m_RE, block.RE);
    m_RN.SetWindowText(block.RN);
    m_Uneven.SetCheck(block.NER ? 1 : 0);
  } else {
    // Without permit #1 there is neither a second permit nor an uneven split. Both boxes and all
    // three flags are cleared before OnUneven and OnPermit2 run below, because OnPermit2 reads its
    // box and OnUneven reads NER.
    m_Uneven.SetCheck(0);
    m_Permit2.SetCheck(0);
    block.R = block.R2 = block.NER = 0;
  }
  SetColumnWidths(kWasteColLimit1, on ? 70 : 0);
  RepaintPanel();
  OnUneven();
  OnPermit2();
  // Other callers, such as set_Msp and UpdatePageContents, refresh by themselves after this
  // returns, so recalculating here would do the work twice.
  if (!HasFocus(m_Permit1)) return;
  PermitPeriodShares(*m_pPeriod);
  RefreshRows(-1);
}

void COthodDlg::OnPermit2() {
  if (!m_pPeriod) return;
  WasteBlock& block = m_pPeriod->OT;
  m_Permit2.EnableWindow(block.MSP == 0);
  const bool on = m_Permit2.GetCheck() == BST_CHECKED;
  ShowControls(kPermit2Shown, static_cast<int>(std::size(kPermit2Shown)), on);
  SetColumnWidths(kWasteColLimit2, on ? 70 : 0);
  if (on) {
    block.R2 = 1;
    TakePickedDayIfEmpty(m_R2D, block.R2D);
    TakePickedDayIfEmpty(m_R2S, block.R2S);
    TakePickedDayIfEmpty(m_R2E, block.R2E);
    ShowDate(m_R2D, block.R2D);
    ShowDate(m_R2S, block.R2S);
    ShowDate(m_R2E, block.R2E);
    m_R2N.SetWindowText(block.R2N);
  } else {
    // Only the flag is dropped. Number and dates of permit #2 stay in the block and come back when
    // the box is ticked again.
    block.R2 = 0;
  }
  RepaintPanel();
  if (!HasFocus(m_Permit2)) return;
  PermitPeriodShares(*m_pPeriod);
  RefreshRows(-1);
}

void COthodDlg::OnUneven() {
  if (!m_pPeriod) return;
  WasteBlock& block = m_pPeriod->OT;
  // When called from OnPermit1 the focus is elsewhere, so NER is taken from the block as it is and
  // only the columns are updated.
  if (HasFocus(m_Uneven)) {
    block.NER = m_Uneven.GetCheck() == BST_CHECKED ? 1 : 0;
    PermitPeriodShares(*m_pPeriod);
    RefreshRows(-1);
  }
  // With NER at 0 the four columns are read-only; with NER at 1 the storage and burial shares of
  // both permits can be typed.
  for (int c : kUnevenColumns) m_Grid.GetColumn(c)->SetReadOnly(block.NER == 0);
}

// Writes to the block only for the user's own click, as the box is also set from the block on each
// refresh.
void COthodDlg::OnAccumulationFee() {
  if (!m_pPeriod || !HasFocus(m_Accumulation)) return;
  m_pPeriod->OT.P = m_Accumulation.GetCheck() == BST_CHECKED ? 1 : 0;
  RefreshRows(-1);
}

void COthodDlg::OnMspPek() {
  if (!m_pPeriod) return;
  if (HasFocus(m_Msp)) {
    set_Msp(m_Msp.GetCheck() == BST_CHECKED);
    return;
  }
  OnPermit1();
  OnPermit2();
}

// Switches the mode for the check box and for the workbook import. The boxes and MSP are set
// first, because OnPermit1 and OnPermit2 read them to decide what is ticked and enabled. Switching
// off unticks permit #1, which makes OnPermit1 clear R, R2 and NER.
void COthodDlg::set_Msp(bool on) {
  DebugTrace("COthodDlg::set_Msp", 0, 0);
  if (!m_pPeriod) return;
  WasteBlock& block = m_pPeriod->OT;
  if (on) {
    SetMspPermit(block, m_pPeriod->Y, m_pPeriod->K);
    m_Msp.SetCheck(1);
    m_Permit1.SetCheck(1);
    m_Permit2.SetCheck(0);
  } else {
    m_Msp.SetCheck(0);
    m_Permit1.SetCheck(0);
    m_Permit2.SetCheck(0);
    block.MSP = 0;
  }
  OnPermit1();
  OnPermit2();
  // The shares are worked out before the rows are refreshed, the same order as after a click on a
  // permit or a new validity date.
  PermitPeriodShares(*m_pPeriod);
  RefreshRows(-1);
}

void COthodDlg::OnMovePermit2To1() {
  if (!CanChange() || !Ask("Перенести данные ПНООЛР #2 в #1?")) return;
  MovePermit2To1(m_pPeriod->OT);
  // Must be unticked before OnPermit1, which runs OnPermit2: a box still ticked would set R2 to 1
  // again and fill empty dates of #2 from its pickers.
  m_Permit2.SetCheck(0);
  OnPermit1();
  RefreshRows(-1);
}

void COthodDlg::OnChangeRn() {
  // Setting the text of an edit control from code also raises EN_CHANGE. Without the focus test,
  // loading a period would write the text back and mark the data as changed.
  if (!m_pPeriod || !HasFocus(m_RN)) return;
  CString text;
  m_RN.GetWindowText(text);
  text.Trim();
  m_pPeriod->OT.RN = text;
  g_bDataChanged = 1;
}

void COthodDlg::OnChangeR2n() {
  if (!m_pPeriod || !HasFocus(m_R2N)) return;
  CString text;
  m_R2N.GetWindowText(text);
  text.Trim();
  m_pPeriod->OT.R2N = text;
  g_bDataChanged = 1;
}

// Returns true only when the user changed the picker and it holds a valid date; otherwise the
// field keeps its value.
bool COthodDlg::TakePickerDate(CDateTimeCtrl& picker, CTime& field) {
  if (!m_pPeriod || !HasFocus(picker)) return false;
  CTime shown;
  if (picker.GetTime(shown) != GDT_VALID) return false;
  field = DayOf(shown);
  return true;
}

// A new validity date changes how the period is divided between the permits, so the shares are
// recalculated before the rows.
void COthodDlg::OnValidityChanged(CDateTimeCtrl& picker, CTime& field) {
  if (!TakePickerDate(picker, field)) return;
  PermitPeriodShares(*m_pPeriod);
  RefreshRows(-1);
  // The focus is returned because TakePickerDate accepts the next change only while the picker has
  // it.
  picker.SetFocus();
}

void COthodDlg::OnChangeRd(NMHDR*, LRESULT* result) {
  *result = 0;
  // The pointer is tested here although TakePickerDate tests it too, because passing the field
  // already follows it. The permit's own date goes in without a recalculation, so the changed flag
  // is set directly.
  if (m_pPeriod && TakePickerDate(m_RD, m_pPeriod->OT.RD)) g_bDataChanged = 1;
}

void COthodDlg::OnChangeR2d(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_pPeriod && TakePickerDate(m_R2D, m_pPeriod->OT.R2D)) g_bDataChanged = 1;
}

void COthodDlg::OnChangeRs(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_pPeriod) OnValidityChanged(m_RS, m_pPeriod->OT.RS);
}

void COthodDlg::OnChangeRe(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_pPeriod) OnValidityChanged(m_RE, m_pPeriod->OT.RE);
}

void COthodDlg::OnChangeR2s(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_pPeriod) OnValidityChanged(m_R2S, m_pPeriod->OT.R2S);
}

void COthodDlg::OnChangeR2e(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_pPeriod) OnValidityChanged(m_R2E, m_pPeriod->OT.R2E);
}

// The three fields are cleared first, so each early return below leaves them blank instead of
// showing the previous row.
void COthodDlg::ShowRowSummary() {
  m_OldCode.SetWindowText("");
  m_OldName.SetWindowText("");
  m_Summary.SetWindowText("");
  if (!m_pPeriod) return;
  const WasteBlock& block = m_pPeriod->OT;
  const int n = static_cast<int>(block.rows.size());
  const int r = m_Grid.GetCurRow();
  // The counts differ while rows are being added or removed. In OnAdd, after the push, the block
  // has four rows and the grid still three, so a focus notification at that moment shows nothing.
  if (n == 0 || m_Grid.GetRowCount() != n || r < 0 || r >= n) return;
  const WasteRow& row = block.rows[static_cast<size_t>(r)];
  // A row without F has no old code to look up, and both old fields stay blank while the summary
  // is still shown.
  if (!row.F.IsEmpty()) {
    const _FKKO_REC old = FindFkkoOld(row.F);
    m_OldCode.SetWindowText(old.find_code);
    m_OldName.SetWindowText(old.find_text);
  }
  m_Summary.SetWindowText(WasteRowSummary(block, row));
}
