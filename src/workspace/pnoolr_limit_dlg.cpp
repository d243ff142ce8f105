#include "workspace/pnoolr_limit_dlg.h"

#include "common/number_format.h"
#include "model/enterprise_file.h"
#include "model/orderings.h"
#include "norms/pnoolr_limits.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "ui/bmp_menu.h"
#include "ui/walk_menu.h"
#include "ui/ref_book_host_dlg.h"

namespace pnoolr_limit_dlg {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PNOOLR_LIMIT, "ПНООЛР", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 730, 319,
    "MS Sans Serif", 8,
    {
        {IDOK, "BUTTON", "Закрыть", kButton, 1, 302, 55, 16},
        {IDC_LIM_ADD, "BUTTON", "Добавить", kButton, 73, 302, 55, 16},
        {IDC_LIM_OPERATIONS, "BUTTON", "Операции", kButton, 199, 302, 55, 16},
        {IDC_LIM_ROW, "BUTTON", "Строка", kButton, 272, 302, 55, 16},
        {IDC_LIM_DELETE, "BUTTON", "Удалить", kButton, 400, 302, 55, 16},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 674, 302, 55, 16},
    }});

const bool menuRegistered = RegisterMenuResource(
    IDR_PNOOLR_LIMIT_MENU,
    {MenuResourceItem("limits", {
                                    MenuResourceItem("Заполнить: нормативы -> лимиты сторонние объекты", ID_LIM_FILL_THIRD),
                                    MenuResourceItem::Separator(),
                                    MenuResourceItem("Заполнить: нормативы -> лимиты собственные объекты", ID_LIM_FILL_OWN),
                                    MenuResourceItem::Separator(),
                                    MenuResourceItem("Сортировать: класс опасности", ID_LIM_SORT_CLASS),
                                    MenuResourceItem::Separator(),
                                    MenuResourceItem("Сортировать: ФККО", ID_LIM_SORT_CODE),
                                    MenuResourceItem::Separator(),
                                    MenuResourceItem("Очистить: лимиты сторонние объекты", ID_LIM_CLEAR_THIRD),
                                    MenuResourceItem::Separator(),
                                    MenuResourceItem("Очистить: лимиты собственные объекты", ID_LIM_CLEAR_OWN),
                                })});

const char kNoData[] = "Данные отсутствуют.";  // string 32788
const char kDuplicate[] = "Такой отход уже имеется в списке!\n- позиция %d\n\n%s";

struct Column {
  int width;
  bool readOnly;
  bool button;
};
const Column kColumns[LIM_COLUMNS] = {
    {26, true, false},  {170, true, false}, {100, true, true},  {26, true, false},  {70, false, false},
    {180, true, true},  {120, true, false}, {60, true, false},  {60, true, false},  {70, true, false},
    {70, false, false}, {70, false, false}, {70, false, false}, {70, false, false}, {70, false, false},
    {70, false, false}, {180, true, true},  {60, true, false},  {60, true, false},  {70, true, false},
    {70, false, false}, {70, false, false}, {70, false, false}, {70, false, false}, {70, false, false},
    {70, false, false},
};

bool Ask(const char* question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

// The picker of the reference-book host on a row: 2 the waste catalogue, 5 the sites.
int RunPicker(CWnd* parent, int mode, WasteRow& row) {
  CRefBookHostDlg host(parent);
  host.m_nMode = mode;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  return static_cast<int>(host.DoModal());
}

GridHeaderSection* AddLeaf(GridHeaderSection* parent, const char* caption) {
  GridHeaderSection* leaf = parent->AddSection();
  leaf->SetCaption(caption);
  leaf->SetAlignment(2);
  leaf->SetWordWrap(TRUE);
  return leaf;
}

}  // namespace pnoolr_limit_dlg

BEGIN_MESSAGE_MAP(C_Pnoolr_Limit_dlg, CDialog)
  ON_BN_CLICKED(IDC_LIM_ADD, &C_Pnoolr_Limit_dlg::OnBtnAdd)
  ON_BN_CLICKED(IDC_LIM_DELETE, &C_Pnoolr_Limit_dlg::OnBtnDelete)
  ON_BN_CLICKED(IDC_LIM_OPERATIONS, &C_Pnoolr_Limit_dlg::OnBtnOperations)
  ON_COMMAND(ID_LIM_FILL_THIRD, &C_Pnoolr_Limit_dlg::OnFillThird)
  ON_COMMAND(ID_LIM_FILL_OWN, &C_Pnoolr_Limit_dlg::OnFillOwn)
  ON_COMMAND(ID_LIM_CLEAR_THIRD, &C_Pnoolr_Limit_dlg::OnClearThird)
  ON_COMMAND(ID_LIM_CLEAR_OWN, &C_Pnoolr_Limit_dlg::OnClearOwn)
  ON_COMMAND(ID_LIM_SORT_CLASS, &C_Pnoolr_Limit_dlg::OnSortClass)
  ON_COMMAND(ID_LIM_SORT_CODE, &C_Pnoolr_Limit_dlg::OnSortCode)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_LIM_GRID, &C_Pnoolr_Limit_dlg::OnGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_LIM_GRID, &C_Pnoolr_Limit_dlg::OnSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_LIM_GRID, &C_Pnoolr_Limit_dlg::OnEditClosed)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_LIM_GRID, &C_Pnoolr_Limit_dlg::OnCellButton)
END_MESSAGE_MAP()

C_Pnoolr_Limit_dlg::C_Pnoolr_Limit_dlg(CWnd* parent) : CDialog(IDD_PNOOLR_LIMIT, parent) {}

void C_Pnoolr_Limit_dlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_btnClose);
  DDX_Control(dx, IDC_LIM_ADD, m_btnAdd);
  DDX_Control(dx, IDC_LIM_OPERATIONS, m_btnOperations);
  DDX_Control(dx, IDC_LIM_ROW, m_btnRow);
  DDX_Control(dx, IDC_LIM_DELETE, m_btnDelete);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL C_Pnoolr_Limit_dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_btnClose.SetBitmap(191, RGB(255, 0, 255));
  m_btnAdd.SetBitmap(192, RGB(255, 255, 255));
  m_btnOperations.SetBitmap(196, RGB(255, 0, 0));
  m_btnRow.SetBitmap(228, RGB(0, 0, 0));
  m_btnDelete.SetBitmap(193, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  SetupGrid();
  fill_grid();
  if (m_bReadOnly) {
    m_grid.SetAllowEdit(FALSE);
    for (CThemeButton* button : {&m_btnAdd, &m_btnOperations, &m_btnRow, &m_btnDelete}) button->EnableWindow(FALSE);
  }
  return TRUE;
}

void C_Pnoolr_Limit_dlg::SetupGrid() {
  const CRect area = DialogUnitsToPixels(GetDialogBaseUnits("MS Sans Serif", 8), 1, 1, 728, 281);
  m_grid.Create(area, this, IDC_LIM_GRID);
  for (const pnoolr_limit_dlg::Column& c : pnoolr_limit_dlg::kColumns) m_grid.AddColumn("", c.width, 0);
  for (int c = 0; c < LIM_COLUMNS; ++c) {
    const pnoolr_limit_dlg::Column& column = pnoolr_limit_dlg::kColumns[c];
    if (c == LIM_COL_NUMBER) m_grid.GetColumn(c)->SetAcceptCursor(FALSE);
    if (column.readOnly) m_grid.GetColumn(c)->SetReadOnly(TRUE);
    if (column.button) m_grid.GetColumn(c)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  }
  // Two lines a level: the period captions and the dates of a year wrap.
  m_grid.GetHeader()->SetSectionHeight(28);
  // The nine top sections; the sections the columns made beyond them go with the sync.
  const struct {
    const char* caption;
    std::vector<const char*> below;
  } groups[] = {
      {"#", {}},
      {"Наименование отхода", {}},
      {"Код ФККО", {}},
      {"Кл", {}},
      {"Норматив, т/год", {}},
      {"Сведения о размещении", {"Объект", "Экспл. организация", "ГРОРО", "Тип", "Всего, т"}},
      {"Лимиты на размещение отходов на сторонних объектах, по годам",
       {"1 год", "2 год", "3 год", "4 год", "5 год", "6 год"}},
      {"Сведения о размещении", {"Объект", "ГРОРО", "Тип", "Всего, т"}},
      {"Лимиты на размещение отходов на собственных объектах, по годам",
       {"1 год", "2 год", "3 год", "4 год", "5 год", "6 год"}},
  };
  GridSectionList& top = m_grid.GetHeader()->GetSections();
  int index = 0;
  for (const auto& group : groups) {
    GridHeaderSection* section = top.GetAt(index);
    section->SetCaption(group.caption);
    section->SetAlignment(2);
    if (index >= 4) section->SetWordWrap(TRUE);
    for (const char* caption : group.below) pnoolr_limit_dlg::AddLeaf(section, caption);
    ++index;
  }
  m_grid.GetHeader()->SynchronizeSections();
  m_grid.SetAllowEdit(TRUE);
  m_grid.SetFixedCount(2);
}

void C_Pnoolr_Limit_dlg::fill_grid() {
  m_grid.SetRowCount(0);
  m_grid.SetRowCount(RowCount());
  check_rows(-1);
  if (RowCount() > 0) m_grid.SetFocusCell(GridCell{LIM_COL_NAME, 0});
  m_bModified = 0;
  set_period_captions();
}

void C_Pnoolr_Limit_dlg::set_period_captions() {
  GridSectionList& top = m_grid.GetHeader()->GetSections();
  if (top.GetCount() < 9) return;
  top.GetAt(5)->SetCaption(ThirdPeriodCaption(m_PNOOLR_OBJ));
  top.GetAt(7)->SetCaption(OwnPeriodCaption(m_PNOOLR_OBJ));
  for (int k = 0; k < 6; ++k) {
    const CString caption = YearCaption(m_PNOOLR_OBJ, k);
    top.GetAt(6)->Sections().GetAt(k)->SetCaption(caption);
    top.GetAt(8)->Sections().GetAt(k)->SetCaption(caption);
  }
  m_grid.InvalidateHeader();
}

void C_Pnoolr_Limit_dlg::check_row(int row) {
  CheckLimitRow(m_PNOOLR_OBJ, row, g_CurEnterpriseFile.OBJ.S);
  m_grid.InvalidateGrid();
}

void C_Pnoolr_Limit_dlg::check_rows(int row) {
  if (row == -1)
    for (int r = 0; r < RowCount(); ++r) check_row(r);
  else
    check_row(row);
  m_bModified = 1;
}

void C_Pnoolr_Limit_dlg::OnOK() {
  if (m_bModified && !m_bReadOnly)
    CDialog::OnOK();
  else
    EndDialog(IDCANCEL);
}

void C_Pnoolr_Limit_dlg::OnCancel() {
  if (m_bModified && !m_bReadOnly) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      CDialog::OnOK();
      return;
    }
  }
  EndDialog(IDCANCEL);
}

// ---- The grid ----

void C_Pnoolr_Limit_dlg::OnGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (record->row < 0 || record->row >= RowCount()) return;
  if (record->mask & GRID_MASK_TEXT) record->text = LimitCellText(m_PNOOLR_OBJ, record->row, record->column);
  COLORREF colour = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc &&
      LimitCellColour(m_PNOOLR_OBJ, record->row, record->column, GetSysColor(COLOR_WINDOW), colour))
    record->dc->SetBkColor(colour);
}

void C_Pnoolr_Limit_dlg::OnSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (m_bReadOnly || record->row < 0 || record->row >= RowCount()) return;
  double* field = LimitTypedField(m_PNOOLR_OBJ.rows[record->row], record->column);
  if (!field) return;
  m_EditCell = GridCell{record->column, record->row};
  m_dBefore = *field;
  *field = ParseNumber(record->text);
}

void C_Pnoolr_Limit_dlg::OnEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  if (record->row < 0 || record->row >= RowCount() || !(cell == m_EditCell)) return;
  m_EditCell = GridCell();
  const double* field = LimitTypedField(m_PNOOLR_OBJ.rows[record->row], record->column);
  if (field && *field != m_dBefore) check_rows(record->row);
}

void C_Pnoolr_Limit_dlg::OnCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (m_bReadOnly || record->row < 0 || record->row >= RowCount()) return;
  m_grid.SetEditMode(FALSE);
  if (record->column == LIM_COL_CODE)
    pick_waste(record->row, result);
  else if (record->column == LIM_COL_THIRD_SITE)
    pick_site_third();
  else if (record->column == LIM_COL_OWN_SITE)
    pick_site_own();
}

void C_Pnoolr_Limit_dlg::pick_waste(int row, LRESULT* result) {
  const WasteRow& current = m_PNOOLR_OBJ.rows[row];
  WasteRow w = current;
  if (w.F4.IsEmpty()) w.F4 = FindLimitRowEntry(current).code;
  if (pnoolr_limit_dlg::RunPicker(this, REFBOOK_WASTE, w) != 1) {
    *result = 0;
    return;
  }
  if (w.SN == current.SN && w.O == current.O && w.F4 == current.F4) return;
  for (int i = 0; i < RowCount(); ++i) {
    const WasteRow& other = m_PNOOLR_OBJ.rows[i];
    if (i == row || other.F4 != w.F4 || other.O != w.O || other.SN != w.SN) continue;
    CString question;
    question.Format(pnoolr_limit_dlg::kDuplicate, i + 1, "Продолжить?");
    if (!pnoolr_limit_dlg::Ask(question)) return;
    break;
  }
  if (!w.F4.IsEmpty()) w.F.Empty();
  m_PNOOLR_OBJ.rows[row] = w;
  check_rows(row);
}

void C_Pnoolr_Limit_dlg::pick_site_third() {
  const int row = m_grid.GetCurRow();
  if (row < 0 || row >= RowCount()) return;
  WasteRow w = m_PNOOLR_OBJ.rows[row];
  if (pnoolr_limit_dlg::RunPicker(this, REFBOOK_LANDFILLS, w) != 1) return;
  const WasteRow& current = m_PNOOLR_OBJ.rows[row];
  if (w.PS == current.PS && w.RS == current.RS && w.PI == current.PI) return;
  m_PNOOLR_OBJ.rows[row] = w;
  check_rows(row);
}

void C_Pnoolr_Limit_dlg::pick_site_own() {
  const int row = m_grid.GetCurRow();
  if (row < 0 || row >= RowCount()) return;
  WasteRow& current = m_PNOOLR_OBJ.rows[row];
  WasteRow w;
  w.PI = current._PI;
  w.PS = current._PS;
  w.RS = current._RS;
  if (pnoolr_limit_dlg::RunPicker(this, REFBOOK_LANDFILLS, w) != 1) return;
  if (w.PI == current._PI && w.PS == current._PS && w.RS == current._RS) return;
  current._PI = w.PI;
  current._PS = w.PS;
  current._RS = w.RS;
  check_rows(row);
}

// ---- Row commands ----

void C_Pnoolr_Limit_dlg::OnBtnAdd() {
  if (m_bReadOnly) return;
  WasteRow w;
  if (pnoolr_limit_dlg::RunPicker(this, REFBOOK_WASTE, w) == -1) return;
  for (int i = 0; i < RowCount(); ++i) {
    if (m_PNOOLR_OBJ.rows[i].F4 != w.F4) continue;
    CString question;
    question.Format(pnoolr_limit_dlg::kDuplicate, i + 1, "Добавить новую строку?");
    if (!pnoolr_limit_dlg::Ask(question)) return;
    break;
  }
  m_PNOOLR_OBJ.rows.push_back(w);
  m_grid.SetRowCount(RowCount());
  m_grid.SetFocusCell(GridCell{LIM_COL_NAME, RowCount() - 1});
  check_rows(RowCount() - 1);
}

void C_Pnoolr_Limit_dlg::OnBtnDelete() {
  const int row = m_grid.GetCurRow();
  if (m_bReadOnly || RowCount() == 0 || row < 0 || row >= RowCount()) return;
  if (!pnoolr_limit_dlg::Ask("Удалить отход?")) return;
  m_PNOOLR_OBJ.rows.erase(m_PNOOLR_OBJ.rows.begin() + row);
  m_grid.SetRowCount(RowCount());
  m_grid.SetCurRowValue(row > 0 ? row - 1 : 0);
  m_bModified = 1;
  m_grid.InvalidateGrid();
}

void C_Pnoolr_Limit_dlg::OnBtnOperations() {
  if (m_bReadOnly) return;
  UpdateData(TRUE);
  CMenu menu;
  if (!menu.LoadMenu(IDR_PNOOLR_LIMIT_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  CBmpMenu bmp(0, FALSE, nullptr, TRUE);
  bmp.Attach(popup->Detach());
  const POINT point = MenuPointOf(this, IDC_LIM_OPERATIONS);
  bmp.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void C_Pnoolr_Limit_dlg::FillSide(bool own) {
  if (m_bReadOnly) return;
  if (RowCount() == 0) {
    AfxMessageBox(pnoolr_limit_dlg::kNoData, MB_OK);
    return;
  }
  if (!pnoolr_limit_dlg::Ask(own ? "Заполнить лимиты размещения на собственных объектах?  "
                                 : "Заполнить лимиты размещения на сторонних объектах?  "))
    return;
  FillLimits(m_PNOOLR_OBJ, own);
  check_rows(-1);
}

void C_Pnoolr_Limit_dlg::ClearSide(bool own) {
  if (m_bReadOnly) return;
  if (RowCount() == 0) {
    AfxMessageBox(pnoolr_limit_dlg::kNoData, MB_OK);
    return;
  }
  if (!pnoolr_limit_dlg::Ask(own ? "Очистить: лимиты собственные объекты?" : "Очистить: лимиты сторонние объекты?"))
    return;
  ClearLimits(m_PNOOLR_OBJ, own);
  check_rows(-1);
}

void C_Pnoolr_Limit_dlg::SortRows(bool byClass) {
  if (m_bReadOnly) return;
  if (!pnoolr_limit_dlg::Ask(byClass ? "Сортировать отходы по классу опасности?" : "Сортировать отходы по коду ФККО?"))
    return;
  if (byClass)
    SortWasteRowsByClass(m_PNOOLR_OBJ.rows);
  else
    SortWasteRowsByCode(m_PNOOLR_OBJ.rows);
  check_rows(-1);
}
