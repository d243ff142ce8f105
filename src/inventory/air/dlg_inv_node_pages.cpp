/*
 * Defines the layouts of the three pages for the upper tree nodes and the behaviour of the
 * emission-source page. The tree sets m_pSource and m_hTree and then calls SetSource, which writes
 * the record into the controls and lets Layout pick the fields for its type. From then on typing
 * goes straight into the record through StoreSourceField, and the tree is told by message. The
 * handlers act when their own control has the focus, which separates the user's typing from text
 * the page writes itself.
 */
#include "inventory/air/dlg_inv_node_pages.h"

#include "common/number_format.h"
#include "inventory/air/calc_module_page.h"
#include "inventory/typed_number.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_inv_node_pages {

const DWORD kPage = WS_CHILD | DS_SETFONT;
const DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The constant exists for its initializer: the template is registered during static
// initialization, before a page with this id is created.
const bool workshopRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_WORKSHOP_PAGE, "", kPage, 0, 0, 285, 191, "MS Sans Serif", 8,
    {{-1, "STATIC", "ЦЕХ", SS_CENTER, 4, 4, 277, 10}}});

const bool siteRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_SITE_PAGE, "", kPage, 0, 0, 285, 191, "MS Sans Serif", 8,
    {{-1, "STATIC", "УЧАСТОК", SS_CENTER, 4, 4, 277, 10}}});

// A label and its field, at the label's place; the field follows at fieldX.
DialogItem Label(int fieldId, const char* text, int x, int y, int cx) {
  // The text is 8 units high and its field 12, so the shift of 2 centres the label on the field.
  // The id is the field's plus 20, for example 1205 and 1225 for the diameter, which is how Layout
  // finds the pair.
  return {fieldId + kSrcLabelOffset, "STATIC", text, SS_LEFT, x, y + 2, cx, 8};
}
DialogItem Field(int id, int x, int y, int cx) { return {id, "EDIT", "", kField, x, y, cx, 12}; }

// Two columns of label and field; D and L, S and PS share their places, since no type
// shows both of a pair.
const int kAx = 4, kAField = 90, kBx = 150, kBField = 228, kWidth = 54;

const bool sourceRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_INV_SOURCE_PAGE, "", kPage, 0, 0, 285, 191, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ХАРАКТЕРИСТИКА ИСТОЧНИК ВЫБРОСА", SS_CENTER, 4, 2, 277, 8},
        Label(IDC_SRC_TYPE, "Тип", kAx, 16, 22),
        {IDC_SRC_TYPE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 28, 16, 140, 100},
        Label(IDC_SRC_K, "Количество", kBx + 32, 16, 42),
        {IDC_SRC_K, "EDIT", "", kField | ES_NUMBER, kBField, 16, kWidth, 12},
        Label(IDC_SRC_H, "Высота, м", kAx, 31, 84),
        Field(IDC_SRC_H, kAField, 31, kWidth),
        Label(IDC_SRC_TC, "Температура ГВС, С", kBx, 31, 76),
        Field(IDC_SRC_TC, kBField, 31, kWidth),
        Label(IDC_SRC_R, "Коэффициент учета влияния рельефа", kAx, 46, 180),
        Field(IDC_SRC_R, kBField, 46, kWidth),
        {IDC_SRC_AVERAGED, "STATIC", "усредненные значения:", SS_LEFT, kAx, 64, 140, 8},
        Label(IDC_SRC_D, "Диаметр, м", kAx, 76, 84),
        Field(IDC_SRC_D, kAField, 76, kWidth),
        Label(IDC_SRC_L, "Длина, м", kAx, 76, 84),
        Field(IDC_SRC_L, kAField, 76, kWidth),
        Label(IDC_SRC_S, "Ширина, м", kBx, 76, 76),
        Field(IDC_SRC_S, kBField, 76, kWidth),
        Label(IDC_SRC_PS, "Ширина, м", kBx, 76, 76),
        Field(IDC_SRC_PS, kBField, 76, kWidth),
        {IDC_SRC_COORDS, "STATIC", "Координаты:", SS_LEFT, kAx, 96, 140, 8},
        Label(IDC_SRC_X1, "X1", kAx, 108, 16),
        Field(IDC_SRC_X1, 22, 108, 60),
        Label(IDC_SRC_Y1, "Y1", kBx, 108, 16),
        Field(IDC_SRC_Y1, 168, 108, 60),
        Label(IDC_SRC_X2, "X2", kAx, 123, 16),
        Field(IDC_SRC_X2, 22, 123, 60),
        Label(IDC_SRC_Y2, "Y2", kBx, 123, 16),
        Field(IDC_SRC_Y2, 168, 123, 60),
        Label(IDC_SRC_V, "скорость, м/с", kAx, 143, 84),
        Field(IDC_SRC_V, kAField, 143, kWidth),
        Label(IDC_SRC_W, "Объем ГВС, м3/с", kBx, 143, 76),
        Field(IDC_SRC_W, kBField, 143, kWidth),
    }});

// The order is part of the data: the list row is stored as the source's T, so "1." is type 0 and
// "6." is type 5. Moving an entry would change the meaning of stored sources and has to match the
// cases in TypeFields.
const char* const kTypes[] = {"1. точечный, круглый",
                              "2. точечный, прямоугольный",
                              "3. линейный",
                              "4. линейный, аппроксимация точечных",
                              "5. площадной, аппроксимация точечных",
                              "6. площадной, неорганизованный"};

struct FieldRole {
  int id;
  SourceField field;
};
// Ties each edit control to the record field it stores into. An edit added to the page needs a row
// here, or OnFieldChange would report a change without storing anything.
const FieldRole kFields[] = {
    {IDC_SRC_K, SourceField::K},   {IDC_SRC_H, SourceField::H},   {IDC_SRC_R, SourceField::R},
    {IDC_SRC_D, SourceField::D},   {IDC_SRC_L, SourceField::L},   {IDC_SRC_S, SourceField::S},
    {IDC_SRC_X1, SourceField::X1}, {IDC_SRC_Y1, SourceField::Y1}, {IDC_SRC_X2, SourceField::X2},
    {IDC_SRC_Y2, SourceField::Y2}, {IDC_SRC_PS, SourceField::PS}, {IDC_SRC_TC, SourceField::TC},
    {IDC_SRC_V, SourceField::V},   {IDC_SRC_W, SourceField::W},
};

// The fields each type shows besides type, count, height and relief coefficient.
std::vector<int> TypeFields(int type) {
  const std::vector<int> ends = {IDC_SRC_COORDS, IDC_SRC_X1, IDC_SRC_Y1, IDC_SRC_X2, IDC_SRC_Y2};
  const std::vector<int> flow = {IDC_SRC_TC, IDC_SRC_V, IDC_SRC_W};
  std::vector<int> shown;
  const auto add = [&shown](const std::vector<int>& ids) { shown.insert(shown.end(), ids.begin(), ids.end()); };
  // Types 0 and 1 have one coordinate pair, the others both ends. Type 5 has no temperature, speed
  // or volume. A type outside 0 to 5 adds nothing, so just the four common fields appear.
  switch (type) {
    case 0: add({IDC_SRC_D, IDC_SRC_COORDS, IDC_SRC_X1, IDC_SRC_Y1}); add(flow); break;
    case 1: add({IDC_SRC_L, IDC_SRC_S, IDC_SRC_COORDS, IDC_SRC_X1, IDC_SRC_Y1}); add(flow); break;
    case 2: add(ends); add(flow); break;
    case 3: add({IDC_SRC_AVERAGED, IDC_SRC_D}); add(ends); add(flow); break;
    case 4: add({IDC_SRC_AVERAGED, IDC_SRC_D, IDC_SRC_PS}); add(ends); add(flow); break;
    case 5: add(ends); add({IDC_SRC_PS}); break;
    default: break;
  }
  return shown;
}

}  // namespace dlg_inv_node_pages

BEGIN_MESSAGE_MAP(CDlg_InvSourcePage, CChildPageDlg)
  ON_CBN_SELCHANGE(IDC_SRC_TYPE, &CDlg_InvSourcePage::OnTypeChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SRC_K, IDC_SRC_W, &CDlg_InvSourcePage::OnFieldChange)
END_MESSAGE_MAP()

CDlg_InvSourcePage::CDlg_InvSourcePage() : CChildPageDlg(IDD_INV_SOURCE_PAGE, nullptr) {}

void CDlg_InvSourcePage::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_SRC_TYPE, m_type); }

BOOL CDlg_InvSourcePage::OnInitDialog() {
  // The base call comes first because its data exchange attaches m_type to the combo box, which
  // the next line fills.
  CChildPageDlg::OnInitDialog();
  for (const char* type : dlg_inv_node_pages::kTypes) m_type.AddString(type);
  return TRUE;
}

void CDlg_InvSourcePage::SetSource() {
  if (!m_pSource) return;
  const AirInvVbr& s = *m_pSource;
  m_type.SetCurSel(s.T);
  CString count;
  count.Format("%d", static_cast<int>(s.K));
  SetDlgItemText(IDC_SRC_K, count);
  // The numbers are copied out before the first control is written, so the loop works from one
  // consistent set of values.
  const std::pair<int, double> values[] = {
      {IDC_SRC_H, s.H},   {IDC_SRC_R, s.R},   {IDC_SRC_D, s.D},   {IDC_SRC_L, s.L},   {IDC_SRC_S, s.S},
      {IDC_SRC_X1, s.X1}, {IDC_SRC_Y1, s.Y1}, {IDC_SRC_X2, s.X2}, {IDC_SRC_Y2, s.Y2}, {IDC_SRC_PS, s.PS},
      {IDC_SRC_TC, s.TC}, {IDC_SRC_V, s.V},   {IDC_SRC_W, s.W}};
  // Each SetDlgItemText raises EN_CHANGE and so calls OnFieldChange; the focus test there keeps
  // these formatted, possibly shortened texts from being stored back into the record.
  for (const auto& [id, value] : values) SetDlgItemText(id, FormatNumber(value));
  Layout();
}

void CDlg_InvSourcePage::Layout() {
  // Everything is hidden first and the type's own fields are shown afterwards, because fields that
  // share a place must not be visible together. The loop needs the ids from IDC_SRC_TYPE to
  // IDC_SRC_W to stay consecutive.
  for (int id = IDC_SRC_TYPE; id <= IDC_SRC_W; ++id) {
    if (CWnd* field = GetDlgItem(id)) field->ShowWindow(SW_HIDE);
    if (CWnd* label = GetDlgItem(id + kSrcLabelOffset)) label->ShowWindow(SW_HIDE);
  }
  // These two headings have ids 1240 and 1241, outside the range of the loop above.
  for (int id : {int(IDC_SRC_COORDS), int(IDC_SRC_AVERAGED)})
    if (CWnd* label = GetDlgItem(id)) label->ShowWindow(SW_HIDE);
  if (!m_pSource) return;
  std::vector<int> shown = {IDC_SRC_TYPE, IDC_SRC_K, IDC_SRC_H, IDC_SRC_R};
  for (int id : dlg_inv_node_pages::TypeFields(m_pSource->T)) shown.push_back(id);
  for (int id : shown) {
    if (CWnd* field = GetDlgItem(id)) field->ShowWindow(SW_SHOW);
    // The headings are labels themselves and have no partner at id + 20, so the label lookup is
    // limited to the fields.
    if (id >= IDC_SRC_TYPE && id <= IDC_SRC_W)
      if (CWnd* label = GetDlgItem(id + kSrcLabelOffset)) label->ShowWindow(SW_SHOW);
  }
  Invalidate();
}

void CDlg_InvSourcePage::NotifyChanged() {
  // The source was edited in place, so the message carries no new values; the tree's handler
  // merely marks the data as changed.
  if (m_hTree) m_hTree->SendMessage(WM_INV_NODE_CHANGED, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_pSource));
}

void CDlg_InvSourcePage::OnTypeChange() {
  if (!m_pSource || CWnd::GetFocus() != &m_type) return;
  // Only the type changes here. Values of fields that Layout now hides stay in the record and in
  // their controls, so they are back when the user returns to the earlier type.
  m_pSource->T = m_type.GetCurSel();
  Layout();
  NotifyChanged();
}

void CDlg_InvSourcePage::OnFieldChange(UINT id) {
  CWnd* field = GetDlgItem(static_cast<int>(id));
  // Besides the texts set by SetSource, this stops the echo of the speed and volume rewritten
  // below: their EN_CHANGE arrives while the focus is still in the field being typed in, so the
  // two do not keep recomputing each other.
  if (!m_pSource || !field || CWnd::GetFocus() != field) return;
  CString text;
  field->GetWindowText(text);
  for (const auto& role : dlg_inv_node_pages::kFields) {
    if (role.id != static_cast<int>(id)) continue;
    const double value = role.field == SourceField::K ? ReadTypedInteger(text) : ReadTypedNumber(text);
    const SourceTwin twin = StoreSourceField(*m_pSource, role.field, value);
    // StoreSourceField says which of the two values it recomputed, and just that control is
    // refreshed. A change of the mouth, for instance, can alter one of them without the user
    // touching it.
    if (twin == SourceTwin::Speed) SetDlgItemText(IDC_SRC_V, FormatNumber(m_pSource->V));
    if (twin == SourceTwin::Volume) SetDlgItemText(IDC_SRC_W, FormatNumber(m_pSource->W));
  }
  NotifyChanged();
}
