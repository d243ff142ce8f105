/*
 * Runs the page that edits the OT2TP rows of the current period in a virtual grid. Cell texts are
 * not stored in the grid: OnGetCellText produces them from the rows on request, and typed amounts
 * return through OnSetEditText and OnEditClosed. UpdatePage fetches m_pPeriod anew, and edits and
 * commands that change rows end in RefreshRows, which recalculates and marks the data changed.
 * When the list grows or shrinks, the grid's row count must be set from it before a cell is
 * focused. Waste2tpPage passes the host's page calls on to the dialog.
 */
#include "workspace/grid_number.h"
#include "workspace/othod2tp_dlg.h"

#include <vector>

#include "calc/waste_2tp_calc.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "model/enterprise_file.h"
#include "model/lk_decl_data.h"
#include "office/forms/waste_2tp_report.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "ui/wait_dlg.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/page_rules.h"
#include "workspace/waste_2tp_rules.h"
#include "workspace/waste_code_choice.h"
#include "workspace/waste_page_rules.h"
#include "workspace/workspace_host.h"

namespace othod2tp_dlg {

const DWORD k2tpPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD k2tpFlat = BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP;

// The grid has no entry here, because SetUpGrid creates it at run time.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_WASTE_2TP, "", WS_CHILD, 0, 0, 686, 259, "MS Sans Serif", 8,
    {
        {IDC_2TP_COPY, "BUTTON", "копировать отходы", k2tpFlat, 27, 1, 75, 12},
        {IDC_2TP_ORG_INFO, "BUTTON", "сведения об организации", k2tpFlat, 108, 1, 95, 12},
        {IDC_2TP_XML, "BUTTON", "XML", k2tpFlat, 209, 1, 30, 12},
        {IDC_2TP_ADD, "BUTTON", "", k2tpPush, 0, 48, 24, 24},
        {IDC_2TP_DELETE, "BUTTON", "", k2tpPush, 0, 87, 24, 24},
        {IDC_2TP_REPORT, "BUTTON", "", k2tpPush, 0, 150, 24, 24},
        {IDC_2TP_MARK, "BUTTON", "!", k2tpPush, 5, 190, 13, 12, 0, true},
        {IDC_2TP_SAVE, "BUTTON", "", k2tpPush, 0, 214, 24, 24},
    }});

// The grid's template place, in dialog units; the page's layout moves it.
const int k2tpGridX = 27, k2tpGridY = 16, k2tpGridWidth = 321, k2tpGridHeight = 211;

// A group without leaves stands over one column itself; otherwise each leaf stands over one
// column.
struct Tp2HeaderGroup {
  const char* caption;
  std::vector<const char*> leaves;
};
const char k2tpTransfer[] = "Передача отходов (за исключением ТКО) другим хозяйствующим субъектам для";
// Ten groups without leaves and 2 + 3 + 5 + 2 = 12 leaves make 22 columns, the number of widths
// below. A column added to one table has to be added to the other at the same position.
const Tp2HeaderGroup k2tpHeader[] = {
    {"#", {}},
    {"Наименование отхода", {}},
    {"Код ФККО", {}},
    {"Кл", {}},
    {"Отходов на начало периода", {}},
    {"Образо- валось за отчетный период", {}},
    {"Поступление отходов из других субъектов", {"всего", "из них по импорту"}},
    {"Обра- ботано отходов", {}},
    {"Утилизировано отходов", {"всего", "из них рециклинг", "из них обработ."}},
    {"Обезв- режено отходов", {}},
    {"Передано ТКО рег. опер.", {}},
    {k2tpTransfer, {"обработки", "утилизации", "обезвре- живания", "хранения", "захоро- нения"}},
    {"Размещение отходов на Собств. объектах за год", {"хранение", "захоро- нение"}},
    {"Отходов на конец периода", {}},
};
// The captions from this group on wrap their words.
const int k2tpFirstWrapped = 4;
const int k2tpWidths[k2tpColumnCount] = {26, 170, 100, 26, 70, 70, 70, 70, 70, 70, 70,
                                      70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70};
// The code column is closed to typing here but gets an ellipsis button in SetUpGrid, so a code is
// picked through OnCellButton.
const int k2tpReadOnly[] = {k2tpColNumber, k2tpColName, k2tpColCode, k2tpColClass, k2tpColEnd};
// What a locked period hides; "Сформировать" and "сведения об организации" stay.
const int k2tpLockedButtons[] = {IDC_2TP_ADD, IDC_2TP_DELETE, IDC_2TP_COPY, IDC_2TP_SAVE, IDC_2TP_XML};

bool Ask2tp(const CString& question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

GridNotifyRecord* Record2tp(NMHDR* header) { return reinterpret_cast<GridNotifyRecord*>(header); }

// Owns the dialog and creates its window at once as a child of parent, so the host deals only with
// the WorkspacePage interface.
class Waste2tpPage : public WorkspacePage {
 public:
  explicit Waste2tpPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_WASTE_2TP, parent); }
  // Gives null when the window was not created or is already destroyed, so the host gets no dead
  // window.
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.UpdatePage(); }
  void LockPage(int lock) override { dialog_.SetPageLock(lock != 0); }
  void FitPage(const CRect& area) override { dialog_.MovePage(area.left, area.top, area.right, area.bottom); }
  void EndGridEditing() override { dialog_.EndGridEditing(); }
  void ForgetPeriod() override { dialog_.ForgetPeriod(); }
  // Row -1 stands for the whole list, as in the other calls of RefreshRows that follow a change to
  // more than one row.
  void RecalcRows() override { dialog_.RefreshRows(-1); }

 private:
  COthod2tpDlg dialog_;
};

// The wait window of the report: shown while it runs, gone with the flags reset however
// the report ends.
class ReportWait {
 public:
  explicit ReportWait(CWnd* parent) : wait_(parent) {
    g_bKeepRunning = 1;
    g_bBatchMode = 0;
    wait_.Create(IDD_WAIT, parent);
    wait_.m_Title.SetWindowText("Формирование отчета");
    wait_.ShowWindow(SW_SHOW);
    wait_.UpdateWindow();
  }
  ~ReportWait() {
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
    if (wait_.GetSafeHwnd()) wait_.DestroyWindow();
  }

 private:
  CWaitDlg wait_;
};

}  // namespace othod2tp_dlg

using namespace othod2tp_dlg;

std::unique_ptr<WorkspacePage> MakeWaste2tpPage(CWnd* parent) { return std::make_unique<Waste2tpPage>(parent); }

BEGIN_MESSAGE_MAP(COthod2tpDlg, CChildPageDlg)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_2TP_GRID, &COthod2tpDlg::OnGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_2TP_GRID, &COthod2tpDlg::OnSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_2TP_GRID, &COthod2tpDlg::OnEditClosed)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_2TP_GRID, &COthod2tpDlg::OnCellButton)
  ON_BN_CLICKED(IDC_2TP_ADD, &COthod2tpDlg::OnAdd)
  ON_BN_CLICKED(IDC_2TP_DELETE, &COthod2tpDlg::OnDelete)
  ON_BN_CLICKED(IDC_2TP_SAVE, &COthod2tpDlg::OnSave)
  ON_BN_CLICKED(IDC_2TP_COPY, &COthod2tpDlg::OnCopyFromWastes)
  ON_BN_CLICKED(IDC_2TP_REPORT, &COthod2tpDlg::OnMakeReport)
  ON_BN_CLICKED(IDC_2TP_ORG_INFO, &COthod2tpDlg::OnBtnOrgInfo)
  ON_BN_CLICKED(IDC_2TP_XML, &COthod2tpDlg::OnBtnXmlYear)
END_MESSAGE_MAP()

COthod2tpDlg::COthod2tpDlg(CWnd* parent) : CChildPageDlg(IDD_PAGE_WASTE_2TP, parent), m_RefBook(nullptr) {}

// These five buttons get member objects. SetPageLock reaches its buttons by identifier and so
// needs no member for XML.
void COthod2tpDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_2TP_REPORT, m_Report);
  DDX_Control(dx, IDC_2TP_SAVE, m_Save);
  DDX_Control(dx, IDC_2TP_DELETE, m_Delete);
  DDX_Control(dx, IDC_2TP_ADD, m_Add);
  DDX_Control(dx, IDC_2TP_COPY, m_Copy);
}

BOOL COthod2tpDlg::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  m_pPeriod = nullptr;
  // The third value is the bitmap colour to treat as transparent. A COLORREF is stored as
  // 0x00BBGGRR, so 0xFF00FF is magenta and 0x0000FF is red, not blue.
  const struct {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
  } buttons[] = {{&m_Add, 192, 0xFFFFFF}, {&m_Delete, 193, 0xFFFFFF}, {&m_Save, 191, 0xFF00FF},
                 {&m_Report, 194, 0x0000FF}};
  for (const auto& b : buttons) {
    b.button->SetStyle(CThemeButton::stylePush);
    b.button->SetBitmap(b.bitmap, b.transparent);
    b.button->SetLook(CThemeButton::lookBitmap);
  }
  SetUpGrid();
  return TRUE;
}

void COthod2tpDlg::SetUpGrid() {
  // The grid's place is given in dialog units like the template's controls, so it is converted
  // with the same font, MS Sans Serif 8.
  const DialogBaseUnits units = GetDialogBaseUnits("MS Sans Serif", 8);
  m_Grid.Create(DialogUnitsToPixels(units, k2tpGridX, k2tpGridY, k2tpGridWidth, k2tpGridHeight), this, IDC_2TP_GRID);
  for (int width : k2tpWidths) m_Grid.AddColumn("", width, 0);
  GridHeader* header = m_Grid.GetHeader();
  header->SetSectionHeight(32);
  for (int c : k2tpReadOnly) m_Grid.GetColumn(c)->SetReadOnly(TRUE);
  m_Grid.GetColumn(k2tpColCode)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  GridSectionList& top = header->GetSections();
  // The two loops below bring the top level to exactly one section per group, however many
  // sections are there already, so that GetAt(g) is valid for every group.
  const int groups = static_cast<int>(std::size(k2tpHeader));
  while (top.GetCount() > groups) top.Delete(top.GetCount() - 1);
  while (top.GetCount() < groups) top.Add();
  for (int g = 0; g < groups; ++g) {
    GridHeaderSection* section = top.GetAt(g);
    section->SetCaption(k2tpHeader[g].caption);
    section->SetAlignment(2);
    section->SetWordWrap(g >= k2tpFirstWrapped);
    for (const char* leaf : k2tpHeader[g].leaves) {
      GridHeaderSection* child = section->AddSection();
      child->SetCaption(leaf);
      child->SetAlignment(2);
      child->SetWordWrap(true);
    }
  }
  // Called once the groups and their leaves are complete, so the header works from the finished
  // tree.
  header->SynchronizeSections();
  m_Grid.SetAllowEdit(TRUE);
  m_Grid.SetFixedCount(2);
}

// ---- The page protocol ----

void COthod2tpDlg::UpdatePage() {
  // The guard has to live until the call below returns, since RefreshRows sets g_bDataChanged to 1
  // on the way.
  const KeepDataChangedFlag unchanged;  // a refresh is no change by the user
  UpdatePageContents();
}

void COthod2tpDlg::UpdatePageContents() {
  // The grid is emptied before the period changes, so it does not ask for rows of the old one.
  // Without a current period it stays empty.
  m_Grid.SetRowCount(0);
  m_pPeriod = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!m_pPeriod) return;
  const std::vector<WasteRow>& rows = m_pPeriod->OT2TP.rows;
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  RefreshRows(-1);
  // GridCell takes the column first: this is the name column of row 0, which exists only in a list
  // that is not empty.
  if (!rows.empty()) m_Grid.SetFocusCell(GridCell{1, 0});
}

void COthod2tpDlg::RefreshRows(int row) {
  if (!m_pPeriod) return;
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  // Runs before the checks on the periods page, so the figures are brought up to date even when
  // that page is absent or empty. In that case the method returns without a redraw and without
  // marking the data changed.
  Recalc2tpWasteSection(*m_pPeriod, site.M, site.S, row);
  CDlg_ReportPeriods* periods = OpenReportPeriodsPage();
  if (!periods || !periods->m_List.GetSafeHwnd() || periods->m_List.GetItemCount() == 0) return;
  m_Grid.InvalidateGrid();
  g_bDataChanged = 1;
  m_Grid.Invalidate();
}

void COthod2tpDlg::MovePage(int left, int top, int right, int bottom) {
  if (!GetSafeHwnd()) return;
  MoveWindow(left, top, right - left, bottom - top);
  CRect client;
  GetClientRect(&client);
  // Leaves 40 pixels on the left for the buttons and 25 above and below. A client area of 800 by
  // 400 gives a grid of 760 by 350 that reaches the right edge.
  m_Grid.MoveWindow(40, 25, client.Width() - 40, client.Height() - 50);
  m_Grid.UpdateScrollRange();
  m_Grid.UpdateVisibleArea();
}

void COthod2tpDlg::SetPageLock(bool locked) {
  // Stored as well as shown, because OnAdd and OnSave test the flag themselves and do not rely on
  // their buttons being hidden.
  m_bLocked = locked;
  for (int id : k2tpLockedButtons)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(locked ? SW_HIDE : SW_SHOW);
  m_Grid.SetAllowEdit(!locked);
}

void COthod2tpDlg::EndGridEditing() {
  if (!m_Grid.IsEditing()) return;
  // Applied while the edit is still open and hidden afterwards, so that the typed text is not
  // dropped.
  m_Grid.ApplyEdit();
  m_Grid.HideEdit();
}

void COthod2tpDlg::ForgetPeriod() {
  // The pointer leads into the enterprise's data. With it cleared, cell requests are answered with
  // nothing until UpdatePage fetches a period again.
  m_pPeriod = nullptr;
  m_Grid.SetRowCount(0);
}

// ---- The grid ----

void COthod2tpDlg::OnGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  GridNotifyRecord* record = Record2tp(header);
  // The grid's row count is set separately from the vector and can briefly exceed it, as between
  // erase and SetRowCount in OnDelete.
  if (!m_pPeriod || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT2TP.rows.size())) return;
  // The mask tells what the grid wants this time, so text and colour are supplied independently.
  if (record->mask & GRID_MASK_TEXT) record->text = Waste2tpCellText(m_pPeriod->OT2TP, record->row, record->column);
  COLORREF colour = 0;
  if ((record->mask & GRID_MASK_COLORS) && record->dc &&
      Waste2tpCellBackground(m_pPeriod->OT2TP.rows[static_cast<size_t>(record->row)], record->column, &colour))
    record->dc->SetBkColor(colour);
}

void COthod2tpDlg::OnSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  GridNotifyRecord* record = Record2tp(header);
  // The code below uses m_pPeriod without a test of its own and relies on CanChange to refuse a
  // missing period.
  if (!CanChange() || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT2TP.rows.size())) return;
  // Points straight at the amount inside the row, or is null for a column that takes no typed
  // amount.
  double* field = Waste2tpTypedField(m_pPeriod->OT2TP.rows[static_cast<size_t>(record->row)], record->column);
  double typed = 0;
  // The null test comes first, so text in such a column raises no warning about numbers. A refused
  // text leaves the amount as it was.
  if (!field || !ReadGridAmount(record->text, typed)) return;
  // The old amount is kept per column for OnEditClosed. The index starts at k2tpColFirstAmount, so
  // columns with a typed field must not lie before it.
  m_dPrevValue[record->column - k2tpColFirstAmount] = *field;
  *field = typed;
  RefreshRows(record->row);
}

void COthod2tpDlg::OnEditClosed(NMHDR* header, LRESULT* result) {
  *result = 0;
  GridNotifyRecord* record = Record2tp(header);
  if (!CanChange() || record->row < 0 || record->row >= static_cast<int>(m_pPeriod->OT2TP.rows.size())) return;
  double* field = Waste2tpTypedField(m_pPeriod->OT2TP.rows[static_cast<size_t>(record->row)], record->column);
  // Goes on only when the amount differs from the one saved before the edit. If 2.5 replaced 1,
  // the saved 1 differs from 2.5, so the text is read again and the row recalculated.
  if (!field || m_dPrevValue[record->column - k2tpColFirstAmount] == *field) return;
  // Calls ReadTypedAmount directly, without the warning box that ReadGridAmount adds, so closing
  // an edit does not repeat the message.
  ReadTypedAmount(record->text, *field);
  RefreshRows(record->row);
}

void COthod2tpDlg::OnCellButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  GridNotifyRecord* record = Record2tp(header);
  // The open edit is hidden before the picker appears, whichever column's button was pressed.
  m_Grid.HideEdit();
  if (record->column != k2tpColCode || !CanChange()) return;
  if (ChooseWasteCode(m_RefBook, m_pPeriod->OT2TP.rows, record->row)) RefreshRows(record->row);
}

// ---- The commands ----

void COthod2tpDlg::OnAdd() {
  // Tested before the lock, so a user without a period is told what to do first, while a locked
  // page just ignores the command.
  if (!m_pPeriod) {
    AfxMessageBox("Сначала создайте отчетный период на закладке Отчеты!");
    return;
  }
  if (m_bLocked) return;
  WasteRow row;
  row.clear();
  m_RefBook.m_nMode = REFBOOK_WASTE;
  // The picker receives the address of the local row and fills it, so the row must exist until
  // DoModal returns.
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  // Only a choice adds a row: a picker closed without one ends with another code.
  if (m_RefBook.DoModal() != 1 || !m_pPeriod) return;
  // Taken after the modal picker and the second test of m_pPeriod, since the period may have been
  // forgotten while the picker was open.
  std::vector<WasteRow>& rows = m_pPeriod->OT2TP.rows;
  // A negative result means the code is new. A duplicate is allowed after a Yes; the question
  // counts from 1, so index 0 is shown as position 1.
  const int same = FindWasteCode(rows, row.F4);
  if (same >= 0) {
    CString question;
    question.Format("Такой отход уже имеется в списке!\n- позиция %d\n\nДобавить новую строку?", same + 1);
    if (!Ask2tp(question)) return;
  }
  rows.push_back(row);
  const int n = static_cast<int>(rows.size());
  // The count grows before the focus moves, because row n - 1 does not exist in the grid until
  // then.
  m_Grid.SetRowCount(n);
  m_Grid.SetFocusCell(GridCell{1, n - 1});
  RefreshRows(n - 1);
}

void COthod2tpDlg::OnDelete() {
  if (!CanChange() || m_pPeriod->OT2TP.rows.empty()) return;
  std::vector<WasteRow>& rows = m_pPeriod->OT2TP.rows;
  // The current row can be missing or out of range even when the list has rows, so it is checked
  // before the question quotes its code.
  const int r = m_Grid.GetCurRow();
  if (r < 0 || r >= static_cast<int>(rows.size())) return;
  CString question;
  question.Format("Удалить?\n\n Строка: %d\n Отход: %s", r + 1, rows[static_cast<size_t>(r)].F4.GetString());
  if (!Ask2tp(question)) return;
  rows.erase(rows.begin() + r);
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  // Moves to the row before the deleted one: index 3 gives 2, while deleting index 0 stays at 0.
  m_Grid.SetCurRowValue(r > 0 ? r - 1 : 0);
  RefreshRows(-1);
}

void COthod2tpDlg::OnSave() {
  // Without a host there is nobody to save through, so the command does nothing.
  if (m_bLocked || !g_WorkspaceHost) return;
  // A failed save has said so and leaves the page marked changed.
  (void)g_WorkspaceHost->SaveData();
}

void COthod2tpDlg::OnCopyFromWastes() {
  if (!CanChange()) return;
  // The source OT.rows and the target OT2TP.rows are separate lists, so clearing the target below
  // leaves the source whole.
  const std::vector<WasteRow>& wastes = m_pPeriod->OT.rows;
  if (wastes.empty()) {
    AfxMessageBox("Данные в разделе отходы отсутствуют!");
    return;
  }
  std::vector<WasteRow>& rows = m_pPeriod->OT2TP.rows;
  // Asks only when there are rows to lose; an empty table is filled at once.
  if (!rows.empty() &&
      !Ask2tp("Введенные данные будут удалены\nи заменены сведениями из раздела 4.Отходы\n\nПродолжить?"))
    return;
  rows.clear();
  for (const WasteRow& waste : wastes) rows.push_back(Waste2tpRowFromWaste(waste));
  m_Grid.SetRowCount(static_cast<int>(rows.size()));
  // Row 0 exists here, because an empty source has already ended the method.
  m_Grid.SetFocusCell(GridCell{1, 0});
  RefreshRows(-1);
}

void COthod2tpDlg::OnMakeReport() {
  if (!m_pPeriod || m_pPeriod->OT2TP.rows.empty()) return;
  CString name;
  name.Format("%s%s", _template_patch.GetString(), kWaste2tpTemplate);
  // Open can fail in two ways, by returning false or by throwing COleDispatchException. Both end
  // in the same message, while other exceptions pass on to the caller.
  bool opened = false;
  try {
    opened = m_Word.Open(name);
  } catch (const COleDispatchException&) {
    opened = false;
  }
  if (!opened) {
    // Word is closed before the message box, so it is not left waiting behind the message.
    m_Word.Close("", true);
    CString text;
    text.Format("Невозможно создать документ по шаблону %s", kWaste2tpTemplate);
    AfxMessageBox(text);
    return;
  }
  // Declared outside the block so that it survives the wait window: the block's end removes that
  // window before the message below appears.
  CString missing;
  {
    ReportWait wait(this);
    // Gives the name of the table the template lacks, or an empty string when the report was
    // filled.
    missing = FillWaste2tpReport(m_Word, m_pPeriod->OT2TP, m_pPeriod->Y, g_CurEnterpriseFile.OBJ);
  }
  if (missing.IsEmpty()) return;
  CString text;
  text.Format("В шаблоне %s не найдена таблица %s!", kWaste2tpTemplate, missing.GetString());
  AfxMessageBox(text);
}

void COthod2tpDlg::OnBtnOrgInfo() {
  const CString& inn = g_CurEnterpriseFile.OBJ.INN;
  // Logged before the host is tested, so the request is recorded even when there is no host to
  // carry it out.
  WriteActionLog(HostUserId(), g_HostName, 22, inn);
  if (g_WorkspaceHost) g_WorkspaceHost->_findFP_ByINN(PayerSearchRequest(inn));
}

void COthod2tpDlg::OnBtnXmlYear() {
  if (!CanChange() || m_pPeriod->OT2TP.rows.empty()) return;
  const PeriodData* current = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex);
  if (!current) return;
  // Copied out before SaveData, so the export below does not depend on the period pointer after
  // the save.
  const uint16_t year = static_cast<uint16_t>(current->Y);
  if (g_WorkspaceHost) g_WorkspaceHost->SaveData();
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  LkDeclData data;
  data.inn_sel = site.INN;
  data.report_year = year;
  // Keeps the first two characters and pads with zeros to eight in the loop below: "45380000"
  // becomes "45" and then "45000000".
  data.region_oktmo = site.M.Left(2);
  while (data.region_oktmo.GetLength() < 8) data.region_oktmo += "0";
  // The key names the files read and written: only a plain key goes on.
  const CString text =
      IsSafePathKey(data.inn_sel) ? LkExportOutcome(data, CollectLkApplicant(data)) : CString("Ошибка сохранения файла!");
  if (!text.IsEmpty()) AfxMessageBox(text, MB_OK);
}
