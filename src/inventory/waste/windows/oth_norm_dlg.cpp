/*
 * Shows the norms table oth_norm_v as three linked lists, document, type and source, and edits the
 * chosen norm directly in that table. Each selection stores the row's index and number and fills
 * the list below, whose own selection carries on the chain, so FillDocs alone brings up the whole
 * window down to the norm's fields. The numbers carry the choice from one fill to the next, while
 * the indexes locate the record. Typed values and a newly picked waste are written to the table at
 * once and flagged in _edited.
 */
#include "inventory/waste/windows/oth_norm_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "inventory/typed_number.h"
#include "inventory/waste/oth_norms.h"
#include "model/waste_row.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/waste_catalog.h"
#include "ui/ref_book_host_dlg.h"

namespace oth_norm_dlg {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// Fields in this style only display the waste and the unit; the waste is changed through the
// button, not by typing.
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kValue = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_OTH_NORMS, "Нормативы образования", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 427,
    297, "MS Sans Serif", 8,
    {
        {IDC_ON_DOCS, "SysListView32", "", kList, 4, 4, 419, 47},
        {IDC_ON_TYPES, "SysListView32", "", kList, 4, 54, 419, 77},
        {IDC_ON_SOURCES, "SysListView32", "", kList, 4, 134, 419, 77},
        {IDC_ON_WASTE, "BUTTON", "Отход:", BS_PUSHBUTTON | WS_TABSTOP, 4, 215, 40, 14},
        {IDC_ON_NAME, "EDIT", "", kShown, 48, 216, 375, 12},
        {-1, "STATIC", "ФККО", SS_LEFT, 4, 234, 22, 8},
        {IDC_ON_CODE, "EDIT", "", kShown, 28, 232, 70, 12},
        {-1, "STATIC", "Кл. оп.", SS_LEFT, 104, 234, 26, 8},
        {IDC_ON_CLASS, "EDIT", "", kShown, 132, 232, 150, 12},
        {-1, "STATIC", "Расч. ед.:", SS_LEFT, 288, 234, 36, 8},
        {IDC_ON_UNIT, "EDIT", "", kShown, 326, 232, 97, 12},
        {-1, "STATIC", "с 2011 года", SS_CENTER, 64, 248, 70, 8},
        {-1, "STATIC", "до 2011 года", SS_CENTER, 140, 248, 70, 8},
        {-1, "STATIC", "масса, т", SS_LEFT, 4, 260, 56, 8},
        {IDC_ON_M, "EDIT", "", kValue, 64, 258, 70, 12},
        {IDC_ON_M1, "EDIT", "", kValue, 140, 258, 70, 12},
        {-1, "STATIC", "объем, м3", SS_LEFT, 4, 272, 56, 8},
        {IDC_ON_V, "EDIT", "", kValue, 64, 270, 70, 12},
        {IDC_ON_V1, "EDIT", "", kValue, 140, 270, 70, 12},
        {-1, "STATIC", "пл., т/м3", SS_LEFT, 4, 284, 56, 8},
        {IDC_ON_P, "EDIT", "", kValue | WS_DISABLED, 64, 282, 70, 12},
        {IDC_ON_P1, "EDIT", "", kValue, 140, 282, 70, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 300, 278, 56, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 367, 278, 56, 14},
    }});

// The row to select: the last whose number is the one chosen, else the first.
template <class List>
int RowOfNumber(const List& list, int32_t number) {
  // Starts at 0, so an unknown number falls back to the first row. For numbers 4 and 5, asking for
  // 5 gives row 1 and asking for 9 gives row 0.
  int row = 0;
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k].I == number) row = static_cast<int>(k);
  return row;
}

// Writes the position in the vector to column 0, the number to column 1 and the name to column 2.
// TakeRow reads the first two back, so the column order must match there.
template <class List>
void FillList(CSelListCtrl& list, const List& items, int32_t number) {
  for (size_t k = 0; k < items.size(); ++k) {
    CString text;
    text.Format("%d", static_cast<int>(k));
    list.InsertItem(static_cast<int>(k), text);
    text.Format("%ld", static_cast<long>(items[k].I));
    list.SetItemText(static_cast<int>(k), 1, text);
    list.SetItemText(static_cast<int>(k), 2, items[k].N);
  }
  // Selected only once all rows are in, because the notification fills the next list. With no
  // items nothing is selected and the chain stops here.
  if (!items.empty()) list.SelectItem(RowOfNumber(items, number));
}

// Returns the address of the field inside the record, so the caller writes straight into the
// table. IDC_ON_P has no case: its edit is disabled in the template and its value is only shown.
double* FieldOf(OthNormRec& rec, UINT id) {
  switch (id) {
    case IDC_ON_M1: return &rec.M1;
    case IDC_ON_M: return &rec.M;
    case IDC_ON_V1: return &rec.V1;
    case IDC_ON_V: return &rec.V;
    case IDC_ON_P1: return &rec.P1;
    default: return nullptr;
  }
}

}  // namespace oth_norm_dlg

// The ranges depend on the numeric ids: 260 to 262 covers V, V1 and P1, and 1362 to 1363 covers M1
// and M. Renumbering a field can silently take it out of its range.
BEGIN_MESSAGE_MAP(COthNormDlg, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_ON_DOCS, &COthNormDlg::OnDocSelected)
  ON_NOTIFY(SLN_SELECT, IDC_ON_TYPES, &COthNormDlg::OnTypeSelected)
  ON_NOTIFY(SLN_SELECT, IDC_ON_SOURCES, &COthNormDlg::OnSourceSelected)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ON_V, IDC_ON_P1, &COthNormDlg::OnChangeValue)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ON_M1, IDC_ON_M, &COthNormDlg::OnChangeValue)
  ON_BN_CLICKED(IDC_ON_WASTE, &COthNormDlg::OnBtnWaste)
END_MESSAGE_MAP()

COthNormDlg::COthNormDlg(CWnd* parent) : CDialog(IDD_OTH_NORMS, parent) {}

// Only the lists have members; the edits are reached by id.
void COthNormDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ON_DOCS, m_docs);
  DDX_Control(dx, IDC_ON_TYPES, m_types);
  DDX_Control(dx, IDC_ON_SOURCES, m_sources);
}

BOOL COthNormDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const char* titles[] = {"Документ", "Тип источника образования отхода", "Источника образования отхода"};
  CSelListCtrl* lists[] = {&m_docs, &m_types, &m_sources};
  for (int k = 0; k < 3; ++k) {
    CRect client;
    lists[k]->GetClientRect(&client);
    // Zero width hides the column that holds the index.
    lists[k]->InsertColumn(0, "*", LVCFMT_LEFT, 0);
    lists[k]->InsertColumn(1, "№", LVCFMT_LEFT, 20);
    lists[k]->InsertColumn(2, titles[k], LVCFMT_LEFT, client.Width() - 38);
    lists[k]->SetExtendedStyle(0x961);
  }
  // The columns must exist first, as filling writes to columns 1 and 2, and this call sets off the
  // whole chain of selections.
  FillDocs();
  return TRUE;
}

// Parses the texts that FillList wrote. The number is overwritten too, so a number that was not
// found is replaced by that of the row selected instead.
void COthNormDlg::TakeRow(CSelListCtrl& list, int row, int32_t& index, int32_t& number) {
  index = std::atoi(list.GetItemText(row, 0));
  number = std::atoi(list.GetItemText(row, 1));
}

// The lower lists are cleared as well, so that they do not keep rows of an earlier choice when no
// document gets selected.
void COthNormDlg::FillDocs() {
  m_docs.DeleteAllItems();
  m_types.DeleteAllItems();
  m_sources.DeleteAllItems();
  oth_norm_dlg::FillList(m_docs, oth_norm_v, _doc);
}

void COthNormDlg::FillTypes() {
  m_types.DeleteAllItems();
  m_sources.DeleteAllItems();
  // Works from _doc_idx, which OnDocSelected must have set by now; an index outside the table
  // leaves both lists empty.
  if (_doc_idx < 0 || _doc_idx >= static_cast<int>(oth_norm_v.size())) return;
  oth_norm_dlg::FillList(m_types, oth_norm_v[static_cast<size_t>(_doc_idx)].TYPE_v, _type);
}

void COthNormDlg::FillSources() {
  m_sources.DeleteAllItems();
  if (_doc_idx < 0 || _doc_idx >= static_cast<int>(oth_norm_v.size())) return;
  const OthNormDoc& doc = oth_norm_v[static_cast<size_t>(_doc_idx)];
  if (_type_idx < 0 || _type_idx >= static_cast<int>(doc.TYPE_v.size())) return;
  oth_norm_dlg::FillList(m_sources, doc.TYPE_v[static_cast<size_t>(_type_idx)].E_v, _source);
}

void COthNormDlg::OnDocSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  TakeRow(m_docs, reinterpret_cast<SelListNotify*>(header)->newRow, _doc_idx, _doc);
  // _type still holds the number chosen under the former document. If the new one has a type of
  // that number it is selected again, otherwise the first is.
  FillTypes();
}

void COthNormDlg::OnTypeSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  TakeRow(m_types, reinterpret_cast<SelListNotify*>(header)->newRow, _type_idx, _type);
  FillSources();
}

void COthNormDlg::OnSourceSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  TakeRow(m_sources, reinterpret_cast<SelListNotify*>(header)->newRow, _source_idx, _source);
  ShowSource();
}

// Looks the record up afresh from the three indexes on each call; callers must allow for null.
OthNormRec* COthNormDlg::Selected() { return OthNormAt(OthNormIndex{_doc_idx, _type_idx, _source_idx}); }

void COthNormDlg::ShowSource() {
  // The waste's fields are emptied first, so the former waste does not stay on show when no norm
  // is found.
  for (int id : {IDC_ON_CODE, IDC_ON_CLASS, IDC_ON_NAME}) SetDlgItemText(id, "");
  OthNormRec* rec = Selected();
  if (!rec) return;
  const _FKKO_REC entry = FindFkko(rec->F4.IsEmpty() ? rec->F : rec->F4, rec->O);
  // Completes a missing F4 code in the table itself from the catalog entry. _edited is not set,
  // since the user changed nothing.
  if (rec->F4.IsEmpty() && entry.find_ok == 1 && entry.of_L == 0) rec->F4 = entry.get_F4();
  SetDlgItemText(IDC_ON_CODE, entry.find_code);
  SetDlgItemText(IDC_ON_CLASS, entry.kl);
  SetDlgItemText(IDC_ON_NAME, entry.find_text);
  SetDlgItemText(IDC_ON_M1, FormatNumber(rec->M1));
  SetDlgItemText(IDC_ON_V1, FormatNumber(rec->V1));
  SetDlgItemText(IDC_ON_P1, FormatNumber(rec->P1));
  SetDlgItemText(IDC_ON_M, FormatNumber(rec->M));
  SetDlgItemText(IDC_ON_V, FormatNumber(rec->V));
  SetDlgItemText(IDC_ON_P, FormatNumber(rec->P));
  SetDlgItemText(IDC_ON_UNIT, rec->R);
}

// A typed norm value goes into the selected source at once.
void COthNormDlg::OnChangeValue(UINT id) {
  OthNormRec* rec = Selected();
  CWnd* edit = GetDlgItem(static_cast<int>(id));
  double* field = rec ? oth_norm_dlg::FieldOf(*rec, id) : nullptr;
  // ShowSource sets these edits too, and that also raises EN_CHANGE. Without the focus test,
  // merely showing a norm would write the displayed text back and set _edited.
  if (!field || !edit || CWnd::GetFocus() != edit) return;
  CString text;
  GetDlgItemText(static_cast<int>(id), text);
  *field = ReadTypedNumber(text);
  _edited = 1;
}

void COthNormDlg::OnBtnWaste() {
  OthNormRec* rec = Selected();
  if (!rec) return;
  // The reference book works on this temporary row, passed by address, so the row has to live
  // until DoModal returns. The table is written only afterwards.
  WasteRow row;
  row.clear();
  row.F = rec->F;
  row.F4 = rec->F4;
  row.O = rec->O;
  CRefBookHostDlg host(this);
  host.m_nMode = REFBOOK_WASTE;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  host.DoModal();
  rec = Selected();
  // The norm is looked up again after the modal window, and a row that comes back with the same F,
  // F4 and O counts as no change.
  if (!rec || (row.F == rec->F && row.F4 == rec->F4 && row.O == rec->O)) return;
  rec->F = row.F;
  rec->F4 = row.F4;
  rec->O = row.O;
  ShowSource();
  _edited = 1;
}
