/*
 * Runs a modal editor for a technical waste report: a grid of waste rows on the left and, on the
 * right, the fields and party lists of the grid's current row. The grid asks for its cell text
 * through notifications, which are answered from p_CUR_TO. Edits go straight into p_CUR_TO->OOT_v
 * as they are made, and the _changed flag decides whether closing returns IDOK or IDCANCEL. The
 * grid's row count and the vector's size must agree before show_row draws or a right-part edit
 * stores. The caller has to set p_GLOB_NORM and p_CUR_TO before DoModal.
 */
#include "norms/windows/pnoolr_to_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "model/waste_row.h"
#include "norms/pnoolr_limits.h"
#include "norms/teho_grid.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/edit.h"
#include "platform/win/dialog_template.h"
#include "refbooks/region_old_ref.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/dlg_waste_supplier.h"
#include "workspace/teho_pol_oth_dlg.h"

namespace pnoolr_to_dlg {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Built on kEdit, so read-only fields stay in the tab order and their text can still be selected
// and copied.
const DWORD kRead = kEdit | ES_READONLY;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kCaption = SS_LEFT;
const COLORREF kFieldColour = RGB(255, 255, 223);
// Marks values the user can't type over: the party sums, and an object number taken from the
// facility reference.
const COLORREF kSumColour = RGB(240, 240, 240);

// The right part lays its fields out in six columns of 48 units with a label above each.
int ColumnX(int k) { return 412 + 48 * k; }

// Fixed controls come from the literal table, while label and edit pairs are generated from the
// fields table, which keeps a label and its edit aligned. Statics that are never addressed share
// the id -1.
std::vector<DialogItem> Controls() {
  std::vector<DialogItem> c = {
      {IDC_PTO_ID, "EDIT", "", kRead, 1, 305, 200, 12},
      {-1, "STATIC", "А. Строка:", SS_LEFT, 412, 4, 38, 8},
      {IDC_PTO_ROW, "EDIT", "", kRead, 452, 2, 24, 12},
      {IDC_PTO_CODE, "EDIT", "", kRead, 478, 2, 70, 12},
      {IDC_PTO_NAME, "EDIT", "", kRead, 550, 2, 150, 12},
      {IDC_PTO_CAPTION_POST, "STATIC", "Поступило от других организаций, для:", kCaption, 412, 17, 288, 11},
      {IDC_PTO_SUPPLIERS, "SysListView32", "", kList, 412, 30, 264, 44},
      {IDC_PTO_ADD_SUPPLIER, "BUTTON", "+", kButton, 679, 30, 21, 14},
      {IDC_PTO_EDIT_SUPPLIER, "BUTTON", "!", kButton, 679, 45, 21, 14},
      {IDC_PTO_DEL_SUPPLIER, "BUTTON", "-", kButton, 679, 60, 21, 14},
      {IDC_PTO_CAPTION_OWN, "STATIC", "Использовано/Обезврежено, т", kCaption, 412, 101, 288, 11},
      {IDC_PTO_CAPTION_POTR, "STATIC", "Передано другим организациям,  для:", kCaption, 412, 138, 288, 11},
      {IDC_PTO_CONSUMERS, "SysListView32", "", kList, 412, 151, 264, 44},
      {IDC_PTO_ADD_CONSUMER, "BUTTON", "+", kButton, 679, 151, 21, 14},
      {IDC_PTO_EDIT_CONSUMER, "BUTTON", "!", kButton, 679, 166, 21, 14},
      {IDC_PTO_DEL_CONSUMER, "BUTTON", "-", kButton, 679, 181, 21, 14},
      {IDC_PTO_CAPTION_PLACE, "STATIC", "Размещено на собственных объектах", kCaption, 412, 222, 288, 11},
      {IDC_PTO_PLACE_BTN, "BUTTON", "...", kButton, 460, 244, 16, 12},
      {IDC_PTO_PLACE_TEXT, "EDIT", "", kRead, 479, 244, 221, 12},
      {IDC_PTO_CAPTION_STORE, "STATIC", "Хранение на объектах  хранения ", kCaption, 412, 283, 288, 11},
      {IDOK, "BUTTON", "Сохранить", kButton, 1, 324, 62, 16},
      {IDC_PTO_ADD, "BUTTON", "Добавить", kButton, 68, 324, 62, 16},
      {IDC_PTO_DELETE, "BUTTON", "Удалить", kButton, 135, 324, 62, 16},
      {IDC_PTO_OPERATIONS, "BUTTON", "Операции", kButton, 202, 324, 62, 16},
      {IDC_PTO_LINE, "BUTTON", "Строка", kButton, 269, 324, 62, 16},
      {IDCANCEL, "BUTTON", "Выход", kButton, 638, 324, 62, 16},
  };
  // The labelled fields: row of labels, column, id, label, read-only.
  const struct {
    int y, column, id;
    const char* label;
    bool readOnly;
  } fields[] = {
      {77, 0, IDC_PTO_POST_TOTAL, "8. Всего:", true},      {77, 1, IDC_PTO_POST_USE, "9. Исп.", true},
      {77, 2, IDC_PTO_POST_NEUTRAL, "10. Обезв.", true},   {77, 3, IDC_PTO_POST_STORE, "11. Хранен.", true},
      {77, 4, IDC_PTO_POST_BURY, "12. Зах.", true},        {114, 0, IDC_PTO_OWN_OBJECT, "13. № объекта", false},
      {114, 1, IDC_PTO_OWN_USE, "14. Исп.", false},        {114, 2, IDC_PTO_OWN_NEUTRAL, "15. Обезв.", false},
      {198, 0, IDC_PTO_POTR_TOTAL, "16. Всего:", true},    {198, 1, IDC_PTO_POTR_USE, "17. Исп.", true},
      {198, 2, IDC_PTO_POTR_NEUTRAL, "18. Обезв.", true},  {198, 3, IDC_PTO_POTR_STORE, "19. Хранен.", true},
      {198, 4, IDC_PTO_POTR_BURY, "20. Зах.", true},       {198, 5, IDC_PTO_LIMIT, "21. Лимит", false},
      {235, 0, IDC_PTO_PLACE_OBJECT, "22. № объекта", false}, {259, 0, IDC_PTO_PLACE_YEAR, "23. За год", false},
      {259, 1, IDC_PTO_PLACE_LIMIT, "24. Лимит", false},   {259, 2, IDC_PTO_PLACE_TOTAL, "25. Всего", false},
      {296, 0, IDC_PTO_STORE_OBJECT, "26. № объекта", false}, {296, 1, IDC_PTO_STORE_YEAR, "27. За год", false},
      {296, 2, IDC_PTO_STORE_TOTAL, "28. Всего", false},   {296, 3, IDC_PTO_STORE_DEBIT, "29. Дебет", false},
  };
  for (const auto& f : fields) {
    // A row that starts with an object number gives that label a wider first column.
    const bool numbered = f.y == 114 || f.y == 235 || f.y == 296;
    // Columns after the first move right by 12 units to make room for the wide label. In the row
    // at y 114, column 1 starts at 412 + 48 + 12 = 472, just past the first label, which ends at
    // 412 + 59 = 471.
    const int x = ColumnX(f.column) + (numbered && f.column > 0 ? 12 : 0);
    const int labelWidth = numbered && f.column == 0 ? 59 : 47;
    c.push_back({-1, "STATIC", f.label, SS_LEFT, x, f.y, labelWidth, 8});
    // The edit sits 9 units below the top of its label, which is 8 units high, so the two don't
    // touch.
    c.push_back({f.id, "EDIT", "", (f.readOnly ? kRead : kEdit) | ES_RIGHT, x, f.y + 9, 45, 12});
  }
  return c;
}

// Registration is a side effect of initialising this constant, so it happens during static
// initialisation, ahead of the constructor that refers to IDD_PNOOLR_TO in normal program flow.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PNOOLR_TO, "Технический отчет: Объект.", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
    0, 703, 344, "MS Sans Serif", 8, Controls()});

// The right-part edits, with the field each stores.
enum class Kind { Integer, Number };
// Ties an edit control to a member of whichever row is current. Kind says which of the two member
// pointers is set; the other is null and must not be applied to a row.
struct EditField {
  int id;
  Kind kind;
  int32_t _OOT_REC::*integer;
  double _OOT_REC::*number;
};
// OnChangeEdit looks up the target member here, and OnInitDialog uses the same table to lock the
// edits in read-only mode. A new typed field needs an entry, or its text is dropped without a
// message. The sum fields are absent because they are calculated from the party lists.
const EditField kEdits[] = {
    {IDC_PTO_OWN_OBJECT, Kind::Integer, &_OOT_REC::ON2, nullptr},
    {IDC_PTO_OWN_USE, Kind::Number, nullptr, &_OOT_REC::OSI},
    {IDC_PTO_OWN_NEUTRAL, Kind::Number, nullptr, &_OOT_REC::OSO},
    {IDC_PTO_LIMIT, Kind::Number, nullptr, &_OOT_REC::ODL},
    {IDC_PTO_PLACE_OBJECT, Kind::Integer, &_OOT_REC::ON3, nullptr},
    {IDC_PTO_PLACE_YEAR, Kind::Number, nullptr, &_OOT_REC::OSR},
    {IDC_PTO_PLACE_LIMIT, Kind::Number, nullptr, &_OOT_REC::OSL},
    {IDC_PTO_PLACE_TOTAL, Kind::Number, nullptr, &_OOT_REC::OSK},
    {IDC_PTO_STORE_OBJECT, Kind::Integer, &_OOT_REC::ON4, nullptr},
    {IDC_PTO_STORE_YEAR, Kind::Number, nullptr, &_OOT_REC::ONP},
    {IDC_PTO_STORE_TOTAL, Kind::Number, nullptr, &_OOT_REC::ONV},
    {IDC_PTO_STORE_DEBIT, Kind::Number, nullptr, &_OOT_REC::ONL},
};

bool IsKey(const MSG* msg, WPARAM key) { return msg->message == WM_KEYDOWN && msg->wParam == key; }

bool Ask(const CString& question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

// Takes a one-based row position and then the closing question, in that order.
const char kDuplicate[] = "Такой отход уже имеется в списке!\n- позиция %d\n\n%s";

// The address of row travels to the host dialog as an integer, so row must stay alive until
// DoModal returns. The choice comes back through the same object, which is why callers fill it
// beforehand when the picker should start from existing values.
int RunPicker(CWnd* parent, int mode, WasteRow& row) {
  CRefBookHostDlg host(parent);
  host.m_nMode = mode;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  return static_cast<int>(host.DoModal());
}

void SetupPartyList(CSelListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  // This zero-width column holds the party's index in its vector, which ListEntry reads back.
  list.InsertColumn(0, "#", LVCFMT_LEFT, 0);
  list.InsertColumn(1, "И", LVCFMT_LEFT, 50);
  list.InsertColumn(2, "О", LVCFMT_LEFT, 50);
  list.InsertColumn(3, "Х", LVCFMT_LEFT, 50);
  list.InsertColumn(4, "З", LVCFMT_LEFT, 50);
  // Takes the width left after four columns of 50 pixels and a further 19. A client width of 400
  // gives 400 - 219 = 181.
  list.InsertColumn(5, "Организация", LVCFMT_LEFT, client.Width() - 219);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                        LVS_EX_UNDERLINEHOT);
}

// One line of a party list.
void AddPartyLine(CSelListCtrl& list, int index, const _KONTR_REC& party) {
  CString text;
  // Goes into the hidden first column and has to equal the party's position in the vector, since
  // editing and deleting find the party through it.
  text.Format("%d", index);
  list.InsertItem(index, text);
  list.SetItemText(index, 1, FormatNumber(party.OI));
  list.SetItemText(index, 2, FormatNumber(party.OO));
  list.SetItemText(index, 3, FormatNumber(party.OH));
  list.SetItemText(index, 4, FormatNumber(party.OZ));
  list.SetItemText(index, 5, party.N);
}

// A negative select means the last line, which is where a newly added party appears. An index past
// the end leaves the selection alone. The fill methods call this after adding at least one line,
// so count - 1 is a valid index there.
void SelectLine(CSelListCtrl& list, int select) {
  const int count = list.GetItemCount();
  if (select < 0) {
    list.SelectItem(count - 1);
  } else if (select < count) {
    list.SelectItem(select);
  }
}

}  // namespace pnoolr_to_dlg

using pnoolr_to_dlg::kFieldColour;
using pnoolr_to_dlg::kSumColour;

// The two EN_CHANGE ranges depend on the resource ids being numbered consecutively. An id that
// falls inside a range but isn't in kEdits does no harm, because OnChangeEdit finds no entry for
// it.
BEGIN_MESSAGE_MAP(CPnoolrToDlg, CDialog)
  ON_BN_CLICKED(IDC_PTO_ADD, &CPnoolrToDlg::OnBtnAdd)
  ON_BN_CLICKED(IDC_PTO_DELETE, &CPnoolrToDlg::OnBtnDel)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PTO_OWN_OBJECT, IDC_PTO_OWN_NEUTRAL, &CPnoolrToDlg::OnChangeEdit)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_PTO_LIMIT, IDC_PTO_STORE_DEBIT, &CPnoolrToDlg::OnChangeEdit)
  ON_BN_CLICKED(IDC_PTO_PLACE_BTN, &CPnoolrToDlg::OnBtnPlace)
  ON_BN_CLICKED(IDC_PTO_ADD_SUPPLIER, &CPnoolrToDlg::OnBtnAddSupplier)
  ON_BN_CLICKED(IDC_PTO_EDIT_SUPPLIER, &CPnoolrToDlg::OnBtnEditSupplier)
  ON_BN_CLICKED(IDC_PTO_DEL_SUPPLIER, &CPnoolrToDlg::OnBtnDelSupplier)
  ON_BN_CLICKED(IDC_PTO_ADD_CONSUMER, &CPnoolrToDlg::OnBtnAddConsumer)
  ON_BN_CLICKED(IDC_PTO_EDIT_CONSUMER, &CPnoolrToDlg::OnBtnEditConsumer)
  ON_BN_CLICKED(IDC_PTO_DEL_CONSUMER, &CPnoolrToDlg::OnBtnDelConsumer)
  ON_NOTIFY(GRID_GETCELLTEXT, IDC_PTO_GRID, &CPnoolrToDlg::OnGridGetCellText)
  ON_NOTIFY(GRID_SETEDITTEXT, IDC_PTO_GRID, &CPnoolrToDlg::OnGridSetEditText)
  ON_NOTIFY(GRID_EDITCLOSEUP, IDC_PTO_GRID, &CPnoolrToDlg::OnGridEditClose)
  ON_NOTIFY(GRID_EDITBUTTONCLICK, IDC_PTO_GRID, &CPnoolrToDlg::OnGridEditButton)
  ON_NOTIFY(GRID_FOCUSCELLCHANGED, IDC_PTO_GRID, &CPnoolrToDlg::OnGridFocusChanged)
END_MESSAGE_MAP()

CPnoolrToDlg::CPnoolrToDlg(CWnd* parent) : CDialog(IDD_PNOOLR_TO, parent) {}

void CPnoolrToDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PTO_ID, m_Id);
  DDX_Control(dx, IDC_PTO_ROW, m_Row);
  DDX_Control(dx, IDC_PTO_CODE, m_Code);
  DDX_Control(dx, IDC_PTO_NAME, m_Name);
  // Needs every id from IDC_PTO_POST_TOTAL to IDC_PTO_STORE_DEBIT to exist in the template and to
  // be known to Field, so inserting an unrelated id in this span breaks the loop.
  for (int id = IDC_PTO_POST_TOTAL; id <= IDC_PTO_STORE_DEBIT; ++id) DDX_Control(dx, id, Field(id));
  DDX_Control(dx, IDC_PTO_PLACE_TEXT, m_PlaceText);
  for (int k = 0; k < 5; ++k) DDX_Control(dx, IDC_PTO_CAPTION_POST + k, m_Captions[k]);
  DDX_Control(dx, IDC_PTO_SUPPLIERS, m_Suppliers);
  DDX_Control(dx, IDC_PTO_CONSUMERS, m_Consumers);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDC_PTO_ADD, m_btnAdd);
  DDX_Control(dx, IDC_PTO_DELETE, m_btnDelete);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDC_PTO_OPERATIONS, m_btnOperations);
  DDX_Control(dx, IDC_PTO_LINE, m_btnLine);
  DDX_Control(dx, IDC_PTO_PLACE_BTN, m_btnPlace);
  // The ids of the add, edit and delete buttons must be consecutive and in that order. Index 0 is
  // therefore add, 1 is edit and 2 is delete wherever these arrays are used.
  for (int k = 0; k < 3; ++k) {
    DDX_Control(dx, IDC_PTO_ADD_SUPPLIER + k, m_btnSupplier[k]);
    DDX_Control(dx, IDC_PTO_ADD_CONSUMER + k, m_btnConsumer[k]);
  }
}

BOOL CPnoolrToDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members, so it has to come
  // before any use of them.
  CDialog::OnInitDialog();
  // Both pointers are used without further checks by many of the handlers, so the dialog closes at
  // once with IDCANCEL if either is null.
  const char* missing = !p_GLOB_NORM ? "!CPnoolrToDlg::p_GLOB_NORM" : !p_CUR_TO ? "!CPnoolrToDlg::p_CUR_TO" : nullptr;
  if (missing) {
    AfxMessageBox(missing, MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetupLists();
  m_Id.SetWindowText(p_CUR_TO->ID);
  SetupButtons();
  for (LinkLabel& caption : m_Captions) {
    caption.SetFaceName("System", 204);
    caption.SetPointSize(12);
    caption.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), 1);
  }
  SetupGrid();
  fill_grid();
  // fill_grid refreshes the rows through row_changed(-1), which doesn't draw the right part, so
  // the first row is shown explicitly.
  if (m_grid.GetRowCount() > 0) show_row(0);
  // Comes after SetupGrid, which turns editing on. The two party edit buttons, index 1, stay
  // enabled on purpose of viewing: their handlers open the party dialog in read-only mode and
  // discard its result.
  if (m_bReadOnly) {
    m_grid.SetAllowEdit(FALSE);
    for (CWnd* control : std::initializer_list<CWnd*>{&m_btnAdd, &m_btnDelete, &m_btnPlace, &m_btnSupplier[0],
                                                      &m_btnSupplier[2], &m_btnConsumer[0], &m_btnConsumer[2]})
      control->EnableWindow(FALSE);
    for (const auto& edit : pnoolr_to_dlg::kEdits) Field(edit.id).SetReadOnly(TRUE);
  }
  return TRUE;
}

void CPnoolrToDlg::SetupButtons() {
  const struct {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
  } buttons[] = {
      {&m_btnDelete, 193, RGB(255, 255, 255)},     {&m_btnAdd, 192, RGB(255, 255, 255)},
      {&m_btnOK, 191, RGB(255, 0, 255)},           {&m_btnCancel, 279, RGB(255, 255, 255)},
      {&m_btnOperations, 196, RGB(255, 0, 0)},     {&m_btnLine, 228, RGB(0, 0, 0)},
      {&m_btnSupplier[0], 192, RGB(255, 255, 255)}, {&m_btnSupplier[1], 199, RGB(255, 255, 255)},
      {&m_btnSupplier[2], 193, RGB(255, 255, 255)}, {&m_btnConsumer[0], 192, RGB(255, 255, 255)},
      {&m_btnConsumer[1], 199, RGB(255, 255, 255)}, {&m_btnConsumer[2], 193, RGB(255, 255, 255)},
  };
  for (const auto& b : buttons) b.button->SetBitmap(b.bitmap, b.transparent);
  for (CThemeButton* button : {&m_btnSupplier[0], &m_btnSupplier[1], &m_btnSupplier[2], &m_btnConsumer[0],
                               &m_btnConsumer[1], &m_btnConsumer[2]})
    button->SetLook(CThemeButton::lookBitmap);
  m_btnOperations.ShowWindow(SW_HIDE);
  m_btnLine.ShowWindow(SW_HIDE);
}

// Has to run before show_row, because filling the party lists sets text in columns 1 to 5.
void CPnoolrToDlg::SetupLists() {
  pnoolr_to_dlg::SetupPartyList(m_Suppliers);
  pnoolr_to_dlg::SetupPartyList(m_Consumers);
}

void CPnoolrToDlg::SetupGrid() {
  // The grid isn't part of the template, so its rectangle is converted from dialog units here to
  // line up with the template's controls. It ends left of 412, where the right part starts.
  const CRect area = DialogUnitsToPixels(GetDialogBaseUnits("MS Sans Serif", 8), 1, 1, 405, 300);
  m_grid.Create(area, this, IDC_PTO_GRID);
  const int widths[TO_COLUMNS] = {26, 170, 100, 26, 70, 70, 70, 70};
  for (int width : widths) m_grid.AddColumn("", width, 0);
  for (int c = TO_COL_NUMBER; c <= TO_COL_CLASS; ++c) m_grid.GetColumn(c)->SetReadOnly(TRUE);
  m_grid.GetColumn(TO_COL_NUMBER)->SetAcceptCursor(FALSE);
  // The code is chosen rather than typed: the ellipsis button leads to OnGridEditButton.
  m_grid.GetColumn(TO_COL_CODE)->SetEditStyle(GRID_EDIT_ELLIPSIS);
  // Two lines a level: the placement caption and its columns wrap.
  m_grid.GetHeader()->SetSectionHeight(28);
  // The captions must match the columns added above. Six groups without children stand for one
  // column apiece and the placement group splits into two, which gives the eight columns in
  // widths.
  const struct {
    const char* caption;
    std::vector<const char*> below;
    bool wrap;
  } groups[] = {
      {"#", {}, false},
      {"Наименование отхода", {}, false},
      {"Код ФККО", {}, false},
      {"Кл", {}, false},
      {"Размещено на начало года", {"№ объекта", "масса, т"}, true},
      {"Образова-\nлось, т", {}, true},
      {"Норматив, т/год", {}, true},
  };
  GridSectionList& top = m_grid.GetHeader()->GetSections();
  int index = 0;
  for (const auto& group : groups) {
    GridHeaderSection* section = top.GetAt(index++);
    section->SetCaption(group.caption);
    section->SetAlignment(2);
    section->SetWordWrap(group.wrap ? TRUE : FALSE);
    for (const char* caption : group.below) {
      GridHeaderSection* leaf = section->AddSection();
      leaf->SetCaption(caption);
      leaf->SetAlignment(2);
      leaf->SetWordWrap(TRUE);
    }
  }
  // Called once the nested sections exist, so that the header's final layout is the one matched to
  // the columns.
  m_grid.GetHeader()->SynchronizeSections();
  m_grid.SetAllowEdit(TRUE);
  m_grid.SetFixedCount(2);
}

// Returning FALSE without calling the base keeps the key away from the standard dialog handling,
// so Escape doesn't cancel the dialog and lose the user's place.
BOOL CPnoolrToDlg::PreTranslateMessage(MSG* msg) {
  // Enter in an edit presses the default button; elsewhere Enter and Escape are the controls'.
  if ((pnoolr_to_dlg::IsKey(msg, VK_RETURN) && !IsEnterInEdit(msg)) || pnoolr_to_dlg::IsKey(msg, VK_ESCAPE)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

// ---- Grid ----

void CPnoolrToDlg::fill_grid() {
  m_grid.SetRowCount(0);
  m_grid.SetRowCount(RowCount());
  row_changed(-1);
  if (RowCount() > 0) m_grid.SetFocusCell(GridCell{TO_COL_NAME, 0});
  // row_changed calls MarkChanged, so the flag is cleared last. Otherwise merely opening the
  // report would count as an edit and closing it would ask about saving.
  p_CUR_TO->_changed = 0;
}

void CPnoolrToDlg::refresh_row(int row) {
  // Out-of-range rows are ignored, so callers may pass a row number without checking it first.
  if (row < 0 || row >= RowCount()) return;
  RefreshTehoRow(p_CUR_TO->OOT_v[row]);
  m_grid.InvalidateGrid();
}

// A row of -1 refreshes all rows but leaves the right part alone, so a caller that needs it
// redrawn calls show_row itself. A real row number refreshes that row and shows it. Both paths
// mark the report as changed.
void CPnoolrToDlg::row_changed(int row) {
  if (row == -1) {
    for (int r = 0; r < RowCount(); ++r) refresh_row(r);
  } else {
    refresh_row(row);
    show_row(row);
  }
  MarkChanged();
}

void CPnoolrToDlg::OnGridGetCellText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  // The range test matters while rows are being added or removed, when the grid's count and the
  // vector's size can differ for a moment.
  if (!(record->mask & GRID_MASK_TEXT) || record->row < 0 || record->row >= RowCount()) return;
  record->text = TehoCellText(*p_CUR_TO, record->row, record->column);
}

void CPnoolrToDlg::OnGridSetEditText(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (m_bReadOnly || record->row < 0 || record->row >= RowCount()) return;
  // A refused value leaves m_EditCell as it was, so OnGridEditClose won't take this cell for an
  // edited one.
  if (!StoreTehoCell(p_CUR_TO->OOT_v[record->row], record->column, record->text, m_dBefore)) return;
  m_EditCell = GridCell{record->column, record->row};
}

void CPnoolrToDlg::OnGridEditClose(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  const GridCell cell{record->column, record->row};
  // Acts only on the cell that OnGridSetEditText recorded, so opening and closing an editor
  // without storing anything has no effect.
  if (record->row < 0 || record->row >= RowCount() || !(cell == m_EditCell)) return;
  // Forgetting the cell before the refresh keeps a repeated close notification from handling the
  // same edit twice.
  m_EditCell = GridCell();
  // A value equal to m_dBefore isn't treated as a change, so the report isn't marked for it.
  if (TehoCellValue(p_CUR_TO->OOT_v[record->row], record->column) != m_dBefore) row_changed(record->row);
}

void CPnoolrToDlg::OnGridEditButton(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* record = reinterpret_cast<GridNotifyRecord*>(header);
  if (record->row < 0 || record->row >= RowCount()) return;
  // The in-place editor is closed before the picker opens and before the row is copied, so no cell
  // edit is still pending while the row's waste is replaced.
  m_grid.SetEditMode(FALSE);
  if (m_bReadOnly || record->column != TO_COL_CODE) return;
  const int row = record->row;
  _OOT_REC& current = p_CUR_TO->OOT_v[row];
  // A full copy, needed to put the row back if the user declines a duplicate further down.
  const _OOT_REC kept = current;
  WasteRow waste;
  waste.F = current.F;
  waste.F4 = current.F4;
  waste.O = current.O;
  waste.SN = current.SN;
  pnoolr_to_dlg::RunPicker(this, REFBOOK_WASTE, waste);
  // The picker's return value isn't consulted: if these four fields come back as they went in,
  // there is nothing to store and the report stays unmarked.
  if (waste.F == current.F && waste.F4 == current.F4 && waste.O == current.O && waste.SN == current.SN) return;
  current.F = waste.F;
  current.F4 = waste.F4;
  current.O = waste.O;
  current.SN = waste.SN;
  // The new waste is already in the row, so the row itself is skipped. Another row is a duplicate
  // when all four fields match, and the user is asked about the first one found: a match at index
  // 2 is reported as position 3.
  for (int j = 0; j < RowCount(); ++j) {
    const _OOT_REC& other = p_CUR_TO->OOT_v[j];
    if (j == row || other.F != current.F || other.F4 != current.F4 || other.O != current.O || other.SN != current.SN)
      continue;
    CString question;
    question.Format(pnoolr_to_dlg::kDuplicate, j + 1, "Продолжить?");
    if (!pnoolr_to_dlg::Ask(question)) {
      p_CUR_TO->OOT_v[row] = kept;
      return;
    }
    break;
  }
  row_changed(row);
}

void CPnoolrToDlg::OnGridFocusChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  // An invalid row needs no check here, since show_row records it and returns without drawing.
  show_row(reinterpret_cast<GridNotifyRecord*>(header)->row);
}

void CPnoolrToDlg::OnBtnAdd() {
  if (m_bReadOnly) return;
  WasteRow waste;
  if (pnoolr_to_dlg::RunPicker(this, REFBOOK_WASTE, waste) == -1) return;
  for (int i = 0; i < RowCount(); ++i) {
    if (p_CUR_TO->OOT_v[i].F4 != waste.F4) continue;
    CString question;
    question.Format(pnoolr_to_dlg::kDuplicate, i + 1, "Добавить новую строку?");
    if (!pnoolr_to_dlg::Ask(question)) return;
    break;
  }
  _OOT_REC row;
  row.F4 = waste.F4;
  row.O = waste.O;
  row.SN = waste.SN;
  p_CUR_TO->OOT_v.push_back(row);
  // The vector grows first and the grid follows, because show_row refuses to draw while their
  // counts differ.
  m_grid.SetRowCount(RowCount());
  // The focus moves before row_changed, since the party lists are filled from the grid's current
  // row and not from the row number passed along.
  m_grid.SetFocusCell(GridCell{TO_COL_NAME, RowCount() - 1});
  row_changed(RowCount() - 1);
}

void CPnoolrToDlg::OnBtnDel() {
  // Asks nothing when there is no row to delete, and the next check covers a grid without a valid
  // current row.
  if (m_bReadOnly || RowCount() == 0) return;
  const int r = m_grid.GetCurRow();
  if (r < 0 || r >= RowCount()) return;
  CString question;
  question.Format("Удалить?\n\n Строка: %d\n Отход: %s", r + 1, p_CUR_TO->OOT_v[r].F.GetString());
  if (!pnoolr_to_dlg::Ask(question)) return;
  p_CUR_TO->OOT_v.erase(p_CUR_TO->OOT_v.begin() + r);
  m_grid.SetRowCount(RowCount());
  // Moves to the row above the deleted one: deleting index 3 leaves index 2 current, and deleting
  // index 0 stays at 0, where the next row has moved up.
  m_grid.SetCurRowValue(r > 0 ? r - 1 : 0);
  row_changed(-1);
  // row_changed(-1) doesn't redraw the right part, which would otherwise go on showing the deleted
  // row.
  if (RowCount() > 0) show_row(m_grid.GetCurRow());
}

// ---- The right part ----

_OOT_REC* CPnoolrToDlg::CurrentRow() {
  // The result points into OOT_v, so it is valid only until a row is added or removed. It is null
  // when the grid has no valid current row, and callers must test for that.
  const int row = m_grid.GetCurRow();
  if (!HasRows() || row < 0 || row >= RowCount()) return nullptr;
  return &p_CUR_TO->OOT_v[row];
}

void CPnoolrToDlg::show_row(int row) {
  // Recorded even if the row turns out to be invalid, because MayStoreEdit compares it with the
  // grid's current row before it accepts typed text.
  m_nShownRow = row;
  if (m_grid.GetRowCount() != RowCount() || RowCount() == 0 || row < 0 || row >= RowCount()) return;
  const _OOT_REC& r = p_CUR_TO->OOT_v[row];
  CString text;
  text.Format("%d", row + 1);
  m_Row.SetWindowText(text);
  m_Code.SetWindowText(r.F);
  m_Name.SetWindowText(r.fkko_name);
  CColorEdit::SetLong(&Field(IDC_PTO_OWN_OBJECT), r.ON2, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_OWN_USE), r.OSI, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_OWN_NEUTRAL), r.OSO, kFieldColour);
  // Reads the grid's current row through CurrentRow, so the party lists match the fields only if
  // row is that current row.
  fill_consumers(-1);
  CColorEdit::SetNumber(&Field(IDC_PTO_LIMIT), r.ODL, kFieldColour);
  CColorEdit& number = Field(IDC_PTO_PLACE_OBJECT);
  show_place(r.PI3, r.PS3, r.ON3, m_PlaceText, number);
  if (r.PI3 != 0) {
    const _WSO_REC facility = FindPolyhonR(static_cast<uint16_t>(r.PS3), r.PI3);
    // For a facility that is found, the number field stays as show_place left it, possibly locked
    // with the facility's own number. Otherwise the row's ON3 is shown as editable content and the
    // place is given as the enterprise's own territory.
    if (facility.found == 2) {
      m_PlaceText.SetWindowText(facility.n);
    } else {
      CColorEdit::SetLong(&number, r.ON3, kFieldColour);
      m_PlaceText.SetWindowText(kEnterpriseTerritory);
    }
  } else {
    CColorEdit::SetLong(&number, r.ON3, kFieldColour);
  }
  CColorEdit::SetNumber(&Field(IDC_PTO_PLACE_YEAR), r.OSR, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_PLACE_LIMIT), r.OSL, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_PLACE_TOTAL), r.OSK, kFieldColour);
  CColorEdit::SetLong(&Field(IDC_PTO_STORE_OBJECT), r.ON4, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_STORE_YEAR), r.ONP, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_STORE_TOTAL), r.ONV, kFieldColour);
  CColorEdit::SetNumber(&Field(IDC_PTO_STORE_DEBIT), r.ONL, kFieldColour);
  fill_suppliers(-1);
}

// Settles who supplies the object number. Without a facility, with one that isn't found, or with
// one whose GRORO is empty, the number is the row's ON3. A non-empty GRORO replaces it on screen
// and locks the field. Nothing is written to the row.
void CPnoolrToDlg::show_place(int16_t PI3, int16_t PS3, int32_t ON3, CColorEdit& description, CColorEdit& number) {
  description.SetWindowText("");
  number.SetWindowText("");
  // The previous row may have left the field locked and grey, so its state is reset before any of
  // the early returns.
  number.SetReadOnly(m_bReadOnly);
  number.SetBkColor(kFieldColour);
  CString text;
  // Zero stands for no number and is shown as an empty field; 305 is shown as 305.
  if (ON3 != 0) text.Format("%ld", static_cast<long>(ON3));
  if (PI3 == 0) {
    number.SetWindowText(text);
    description.SetWindowText("ОБЪЕКТ НЕ УКАЗАН");
    return;
  }
  const _WSO_REC facility = FindPolyhonR(static_cast<uint16_t>(PS3), PI3);
  if (facility.found != 2) {
    number.SetWindowText(text);
    return;
  }
  description.SetWindowText(facility.n);
  if (facility.GRORO.IsEmpty()) {
    number.SetWindowText(text);
    return;
  }
  number.SetReadOnly(TRUE);
  number.SetBkColor(kSumColour);
  number.SetWindowText(facility.GRORO);
}

void CPnoolrToDlg::OnBtnPlace() {
  _OOT_REC* row = CurrentRow();
  if (m_bReadOnly || !row) return;
  WasteRow waste;
  waste.PI = row->PI3;
  waste.PS = row->PS3;
  if (pnoolr_to_dlg::RunPicker(this, REFBOOK_LANDFILLS, waste) != IDOK) return;
  // Choosing the same place again isn't a change, so the report isn't marked.
  if (waste.PI == row->PI3 && waste.PS == row->PS3) return;
  // Only the display may switch to the facility's number. ON3 stays in the row and shows again if
  // a facility without a number is chosen later.
  show_place(waste.PI, waste.PS, row->ON3, m_PlaceText, Field(IDC_PTO_PLACE_OBJECT));
  row->PI3 = waste.PI;
  row->PS3 = waste.PS;
  MarkChanged();
}

// Setting an edit's text from code also raises EN_CHANGE, so filling the fields in show_row would
// write back into the row. Requiring the keyboard focus to be in this very edit limits storing to
// what the user types.
bool CPnoolrToDlg::MayStoreEdit(int id) const {
  CWnd* focus = CWnd::GetFocus();
  if (m_bReadOnly || !focus || focus != GetDlgItem(id)) return false;
  // Text is accepted only while the right part shows the grid's current row. If row 2 is shown but
  // the grid is already on row 3, the text would land in the wrong row, so it is refused.
  return m_grid.GetRowCount() > 0 && m_grid.GetRowCount() == RowCount() && m_grid.GetCurRow() == m_nShownRow &&
         m_nShownRow >= 0 && m_nShownRow < RowCount();
}

void CPnoolrToDlg::edit_to_double(int id, double& field) {
  if (!MayStoreEdit(id)) return;
  CString text;
  GetDlgItemText(id, text);
  // Runs on every keystroke. The text isn't formatted back into the field, which would disturb the
  // caret while the user is typing.
  field = ReadTehoNumber(text);
  MarkChanged();
}

void CPnoolrToDlg::edit_to_long(int id, int32_t& field) {
  if (!MayStoreEdit(id)) return;
  CString text;
  GetDlgItemText(id, text);
  // atol reads leading digits and stops at the first other character: "12a" stores 12, and an
  // empty or non-numeric text stores 0.
  field = static_cast<int32_t>(std::atol(TrimSpaces(text)));
  MarkChanged();
}

void CPnoolrToDlg::OnChangeEdit(UINT id) {
  _OOT_REC* row = CurrentRow();
  if (!row) return;
  for (const auto& edit : pnoolr_to_dlg::kEdits) {
    if (edit.id != static_cast<int>(id)) continue;
    // Kind picks the member pointer that is set, and applying it to the row yields the field to be
    // written.
    if (edit.kind == pnoolr_to_dlg::Kind::Integer)
      edit_to_long(edit.id, row->*edit.integer);
    else
      edit_to_double(edit.id, row->*edit.number);
    return;
  }
}

// ---- Suppliers and consumers ----

void CPnoolrToDlg::fill_suppliers(int select) {
  if (m_grid.GetRowCount() == 0) return;
  // Cleared before the row is looked up, so the list doesn't keep another row's parties when there
  // is no current row.
  m_Suppliers.DeleteAllItems();
  _OOT_REC* row = CurrentRow();
  if (!row) return;
  const int sums[] = {IDC_PTO_POST_TOTAL, IDC_PTO_POST_USE, IDC_PTO_POST_NEUTRAL, IDC_PTO_POST_STORE,
                      IDC_PTO_POST_BURY};
  // A row without suppliers shows blank white sums rather than zeros, which separates no data from
  // a total of 0.
  if (row->OPOST_v.empty()) {
    for (int id : sums) CColorEdit::SetTextBk(&Field(id), "", RGB(255, 255, 255));
    return;
  }
  for (size_t i = 0; i < row->OPOST_v.size(); ++i)
    pnoolr_to_dlg::AddPartyLine(m_Suppliers, static_cast<int>(i), row->OPOST_v[i]);
  pnoolr_to_dlg::SelectLine(m_Suppliers, select);
  // The sums are taken from the row afresh on each fill, so any change to OPOST_v has to be
  // followed by a call to this method.
  const double values[] = {row->_sumPost(), row->_sumPostI(), row->_sumPostO(), row->_sumPostH(), row->_sumPostZ()};
  for (int k = 0; k < 5; ++k) CColorEdit::SetNumber(&Field(sums[k]), values[k], kSumColour);
}

// Works like fill_suppliers, with OPOTR_v and its own sum fields, so a change to the rules of one
// usually belongs in the other too.
void CPnoolrToDlg::fill_consumers(int select) {
  if (m_grid.GetRowCount() == 0) return;
  m_Consumers.DeleteAllItems();
  _OOT_REC* row = CurrentRow();
  if (!row) return;
  const int sums[] = {IDC_PTO_POTR_TOTAL, IDC_PTO_POTR_USE, IDC_PTO_POTR_NEUTRAL, IDC_PTO_POTR_STORE,
                      IDC_PTO_POTR_BURY};
  if (row->OPOTR_v.empty()) {
    for (int id : sums) CColorEdit::SetTextBk(&Field(id), "", RGB(255, 255, 255));
    return;
  }
  for (size_t i = 0; i < row->OPOTR_v.size(); ++i)
    pnoolr_to_dlg::AddPartyLine(m_Consumers, static_cast<int>(i), row->OPOTR_v[i]);
  pnoolr_to_dlg::SelectLine(m_Consumers, select);
  const double values[] = {row->_sumPotr(), row->_sumPotrI(), row->_sumPotrO(), row->_sumPotrH(), row->_sumPotrZ()};
  for (int k = 0; k < 5; ++k) CColorEdit::SetNumber(&Field(sums[k]), values[k], kSumColour);
}

// Turns the selected line into an index into the party vector by reading the hidden first column.
// With three parties, a line holding 2 gives 2, and no selection gives 0, so callers then act on
// the first party. It returns -1 when the index doesn't fit count, as with an empty vector.
int CPnoolrToDlg::ListEntry(const CSelListCtrl& list, size_t count) const {
  const int row = list.GetSelected();
  const int entry = row >= 0 && row < list.GetItemCount() ? std::atoi(list.GetItemText(row, 0)) : 0;
  return entry >= 0 && entry < static_cast<int>(count) ? entry : -1;
}

void CPnoolrToDlg::OnBtnAddSupplier() {
  _OOT_REC* row = CurrentRow();
  if (m_bReadOnly || !row) return;
  CDlg_WasteSupplier party(this);
  // The party dialog receives the enterprise's own INN and name as the counterparty, and the
  // supplier itself comes back in m_Party.
  party.m_Counterparty.INN = p_GLOB_NORM->INN;
  party.m_Counterparty.N = p_GLOB_NORM->N;
  if (party.DoModal() != IDOK) return;
  row->OPOST_v.push_back(party.m_Party);
  MarkChanged();
  fill_suppliers(-1);
}

// There is no early exit for read-only mode, because the party can still be opened for viewing.
void CPnoolrToDlg::OnBtnEditSupplier() {
  _OOT_REC* row = CurrentRow();
  if (!row || row->OPOST_v.empty()) return;
  const int entry = ListEntry(m_Suppliers, row->OPOST_v.size());
  if (entry < 0) return;
  // The list line is kept apart from the vector index, since refilling the list drops the
  // selection and this line is selected again afterwards.
  const int line = m_Suppliers.GetSelected();
  CDlg_WasteSupplier party(this);
  // The dialog works on a copy, so cancelling leaves the stored party untouched.
  party.m_Party = row->OPOST_v[entry];
  party.m_Counterparty.INN = p_GLOB_NORM->INN;
  party.m_Counterparty.N = p_GLOB_NORM->N;
  party.m_bReadOnly = m_bReadOnly;
  // In read-only mode the result is dropped even after OK.
  if (party.DoModal() != IDOK || m_bReadOnly) return;
  row->OPOST_v[entry] = party.m_Party;
  fill_suppliers(line);
  MarkChanged();
}

void CPnoolrToDlg::OnBtnDelSupplier() {
  _OOT_REC* row = CurrentRow();
  if (m_bReadOnly || !row || row->OPOST_v.empty()) return;
  const int entry = ListEntry(m_Suppliers, row->OPOST_v.size());
  if (entry < 0) return;
  CString question;
  question.Format("Удалить Поставщика отходов?\n\n%s", row->OPOST_v[entry].N.GetString());
  if (!pnoolr_to_dlg::Ask(question)) return;
  row->OPOST_v.erase(row->OPOST_v.begin() + entry);
  // Later parties have moved down by one, so the list must be rebuilt to renew its hidden indexes.
  // After deleting entry 0 of two, the remaining line would still hold 1, which no longer exists.
  fill_suppliers(-1);
  MarkChanged();
}

void CPnoolrToDlg::OnBtnAddConsumer() {
  _OOT_REC* row = CurrentRow();
  if (m_bReadOnly || !row) return;
  CTehoPolOthDlg consumer(this);
  // The consumer dialog is given the pointer itself, so the object behind p_GLOB_NORM must outlive
  // the call.
  consumer.p_GLOB_NORM = p_GLOB_NORM;
  if (consumer.DoModal() != IDOK) return;
  row->OPOTR_v.push_back(consumer.m_Kontrag);
  MarkChanged();
  fill_consumers(-1);
}

// Follows OnBtnEditSupplier: a copy is edited, viewing works in read-only mode, and the same line
// is selected again after storing.
void CPnoolrToDlg::OnBtnEditConsumer() {
  _OOT_REC* row = CurrentRow();
  if (!row || row->OPOTR_v.empty()) return;
  const int entry = ListEntry(m_Consumers, row->OPOTR_v.size());
  if (entry < 0) return;
  const int line = m_Consumers.GetSelected();
  CTehoPolOthDlg consumer(this);
  consumer.p_GLOB_NORM = p_GLOB_NORM;
  consumer.m_Kontrag = row->OPOTR_v[entry];
  consumer.m_bReadOnly = m_bReadOnly;
  if (consumer.DoModal() != IDOK || m_bReadOnly) return;
  row->OPOTR_v[entry] = consumer.m_Kontrag;
  fill_consumers(line);
  MarkChanged();
}

// The refill after erasing matters here as it does for suppliers, because the hidden indexes would
// otherwise be out of step with OPOTR_v.
void CPnoolrToDlg::OnBtnDelConsumer() {
  _OOT_REC* row = CurrentRow();
  if (m_bReadOnly || !row || row->OPOTR_v.empty()) return;
  const int entry = ListEntry(m_Consumers, row->OPOTR_v.size());
  if (entry < 0) return;
  CString question;
  question.Format("Удалить Потребителя отхода?\n\n%s", row->OPOTR_v[entry].N.GetString());
  if (!pnoolr_to_dlg::Ask(question)) return;
  row->OPOTR_v.erase(row->OPOTR_v.begin() + entry);
  fill_consumers(-1);
  MarkChanged();
}

// ---- Closing ----

void CPnoolrToDlg::OnOK() { EndDialog(!m_bReadOnly && p_CUR_TO && p_CUR_TO->_changed ? IDOK : IDCANCEL); }

// Answering yes returns IDOK, the same result as the save button gives for a changed report; no
// returns IDCANCEL, and cancel keeps the dialog open. The edits are already in p_CUR_TO and aren't
// undone here, so the result tells the caller whether to keep them.
void CPnoolrToDlg::OnCancel() {
  if (!m_bReadOnly && p_CUR_TO && p_CUR_TO->_changed) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    EndDialog(answer == IDYES ? IDOK : IDCANCEL);
    return;
  }
  EndDialog(IDCANCEL);
}
