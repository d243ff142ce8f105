/*
 * Edits the five-level machining tree in obrmet_v through five lists, one under another. Selecting
 * a row stores its number in m_nSelected and refills the lists below, so the numbers of the upper
 * levels form the address by which WithSiblings finds the vector to show or change. The buttons
 * act on the level whose list last had the focus. Edits go straight into the tree in memory and
 * set m_bChanged; closing then either saves the tree or reads the file again.
 */
#include "inventory/air/methods/windows/dlg_obr_met_editor.h"

#include <cstdlib>

#include "common/number_format.h"
#include "inventory/air/methods/obrmet_tables.h"
#include "inventory/air/methods/windows/dlg_metal_machining.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"

namespace dlg_obr_met_editor {

// Lists are 65 units high at a step of 68, so the tops run 4, 72, 140, 208, 276 and the last ends
// at 341, inside the height of 346. The places of the three action buttons are temporary:
// PlaceButtons moves them beside a list.
std::vector<DialogItem> Items() {
  std::vector<DialogItem> items;
  for (int level = 0; level < 5; ++level)
    items.push_back({IDC_OME_LIST + level, "SysListView32", "",
                     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 4, 4 + level * 68, 311,
                     65});
  items.push_back({IDC_OME_ADD, "BUTTON", "Добавить", BS_PUSHBUTTON | WS_TABSTOP, 320, 4, 59, 15});
  items.push_back({IDC_OME_PROPS, "BUTTON", "Свойства", BS_PUSHBUTTON | WS_TABSTOP, 320, 22, 59, 15});
  items.push_back({IDC_OME_DELETE, "BUTTON", "Удалить", BS_PUSHBUTTON | WS_TABSTOP, 320, 40, 59, 15});
  items.push_back({IDOK, "BUTTON", "Закрыть", BS_DEFPUSHBUTTON | WS_TABSTOP, 320, 326, 59, 16});
  return items;
}

// Kept for its side effect: the template is registered during static initialization, before a
// dialog can ask for it by id.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_OBR_MET_EDITOR, "Редактирование справочника", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0, 0, 383, 346, "MS Sans Serif", 8, Items()});

CString Number(int32_t n) {
  CString text;
  text.Format("%ld", static_cast<long>(n));
  return text;
}

// The texts of a row, by the element's kind.
std::vector<CString> RowTexts(const _SPR_ITEM& item) { return {Number(item.I), item.N}; }
// Column 0 must be the plain number in each overload, since OnSelectRow and SelectNumber read it
// back from the list with atoi.
std::vector<CString> RowTexts(const ObrMetEquipment& item) { return {Number(item.I), item.N, item.S != 0 ? "+" : ""}; }
std::vector<CString> RowTexts(const ObrMetSubstance& item) { return {Number(item.I), FormatNumber(item.C), item.N}; }

// Overloads let the generic lambda in DeleteItem ask for a child count without knowing the level;
// substances are the leaves.
size_t Children(const ObrMetProcess& item) { return item.operations.size(); }
size_t Children(const ObrMetOperation& item) { return item.equipment.size(); }
size_t Children(const ObrMetEquipment& item) { return item.characteristics.size(); }
size_t Children(const ObrMetCharacteristic& item) { return item.substances.size(); }
size_t Children(const ObrMetSubstance&) { return 0; }

// What the properties dialog shows and gives back beyond number and name.
void ToDialog(const _SPR_ITEM&, CDlg_ObrMetItemProps&) {}
void ToDialog(const ObrMetEquipment& item, CDlg_ObrMetItemProps& dialog) { dialog.m_nFlagS = item.S; }
// The value travels inside m_item as two integer words, so it must go in and come out through the
// SetSprItemValue and SprItemValue pair.
void ToDialog(const ObrMetSubstance& item, CDlg_ObrMetItemProps& dialog) { SetSprItemValue(dialog.m_item, item.C); }
void FromDialog(_SPR_ITEM&, const CDlg_ObrMetItemProps&) {}
void FromDialog(ObrMetEquipment& item, const CDlg_ObrMetItemProps& dialog) { item.S = dialog.m_nFlagS; }
void FromDialog(ObrMetSubstance& item, const CDlg_ObrMetItemProps& dialog) { item.C = SprItemValue(dialog.m_item); }

// Position by number, or -1: in siblings numbered 1, 4, 7 the number 4 gives 1. The first match
// wins.
template <class List>
int IndexOf(const List& list, int32_t number) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].I == number) return static_cast<int>(i);
  return -1;
}

// Indexed by level - 1; each text takes exactly one %s, the element's name.
const char* const kDeleteQuestions[] = {"Удалить процесс: %s?", "Удалить операцию: %s?", "Удалить оборудование: %s?",
                                        "Удалить характеристику: %s?", "Удалить вещество: %s?"};

}  // namespace dlg_obr_met_editor

BEGIN_MESSAGE_MAP(CDlg_ObrMetEditor, CDialog)
  ON_NOTIFY_RANGE(SLN_SELECT, IDC_OME_LIST, IDC_OME_LIST + 4, &CDlg_ObrMetEditor::OnSelectRow)
  ON_NOTIFY_RANGE(NM_SETFOCUS, IDC_OME_LIST, IDC_OME_LIST + 4, &CDlg_ObrMetEditor::OnListFocus)
  ON_BN_CLICKED(IDC_OME_ADD, &CDlg_ObrMetEditor::OnBtnAdd)
  ON_BN_CLICKED(IDC_OME_PROPS, &CDlg_ObrMetEditor::OnBtnProps)
  ON_BN_CLICKED(IDC_OME_DELETE, &CDlg_ObrMetEditor::OnBtnDelete)
END_MESSAGE_MAP()

CDlg_ObrMetEditor::CDlg_ObrMetEditor(CWnd* parent) : CDialog(IDD_OBR_MET_EDITOR, parent) {}

void CDlg_ObrMetEditor::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_btnClose);
  DDX_Control(dx, IDC_OME_PROPS, m_btnProps);
  DDX_Control(dx, IDC_OME_ADD, m_btnAdd);
  DDX_Control(dx, IDC_OME_DELETE, m_btnDelete);
  for (int level = 0; level < 5; ++level) DDX_Control(dx, IDC_OME_LIST + level, m_lists[level]);
}

// The children of the selected parents at the level, given to act; false when a parent
// is missing.
template <class F>
bool CDlg_ObrMetEditor::WithSiblings(int level, F&& act) {
  // The lookup needs just the levels above: for level 3 it goes two deep with s[0] and s[1], and
  // act gets the equipment of that operation. Level 1 has no parent and takes the root list. The
  // vector type differs by level, so act must be a generic lambda; it receives the live vector,
  // and what it changes is changed in the tree.
  const int32_t* s = m_nSelected;
  const ObrMetPath path = FindObrMetPath(level - 1, s[0], s[1], s[2], s[3]);
  switch (level) {
    case 1: act(obrmet_v); return true;
    case 2: if (!path.process) return false; act(path.process->operations); return true;
    case 3: if (!path.operation) return false; act(path.operation->equipment); return true;
    case 4: if (!path.equipment) return false; act(path.equipment->characteristics); return true;
    case 5: if (!path.characteristic) return false; act(path.characteristic->substances); return true;
    default: return false;
  }
}

BOOL CDlg_ObrMetEditor::OnInitDialog() {
  CDialog::OnInitDialog();
  struct Column {
    const char* title;
    int width;  // below 0: the client width less it
  };
  // The widths of each list add up to the client width less 18: 25 + (W - 43), 25 + (W - 68) + 25,
  // and 40 + 60 + (W - 118). A changed or added fixed column needs the negative width adjusted by
  // the same amount.
  const std::vector<Column> columns[] = {
      {{"#", 25}, {"Процесс", -43}},
      {{"#", 25}, {"Операция", -43}},
      {{"#", 25}, {"Оборудование", -68}, {"Ш", 25}},
      {{"#", 25}, {"Характеристика", -43}},
      {{"Код", 40}, {"г/с", 60}, {"Наименование вещества", -118}},
  };
  for (int level = 0; level < 5; ++level) {
    CRect client;
    m_lists[level].GetClientRect(&client);
    for (size_t c = 0; c < columns[level].size(); ++c) {
      const Column& column = columns[level][c];
      m_lists[level].InsertColumn(static_cast<int>(c), column.title, LVCFMT_LEFT,
                                  column.width < 0 ? client.Width() + column.width : column.width);
    }
    m_lists[level].SetExtendedStyle(0x961);
  }
  m_btnClose.SetStyle(CThemeButton::stylePush);
  m_btnClose.SetBitmap(205, RGB(255, 255, 255));
  const std::pair<CThemeButton*, UINT> actions[] = {{&m_btnAdd, 192}, {&m_btnProps, 199}, {&m_btnDelete, 193}};
  for (const auto& [button, bitmap] : actions) {
    button->SetStyle(CThemeButton::styleFlat);
    button->SetBitmap(bitmap, RGB(255, 255, 255));
  }
  FillList(1);
  m_lists[0].SetFocus();
  PlaceButtons(1);
  return TRUE;
}

void CDlg_ObrMetEditor::FillList(int level) {
  // The lower lists are emptied too, because an empty list at this level selects nothing and would
  // otherwise leave the children of the former parent on view.
  for (int below = level; below <= 5; ++below) m_lists[below - 1].DeleteAllItems();
  CSelListCtrl& list = m_lists[level - 1];
  WithSiblings(level, [&list](const auto& items) {
    for (size_t k = 0; k < items.size(); ++k) {
      const std::vector<CString> texts = dlg_obr_met_editor::RowTexts(items[k]);
      const int row = static_cast<int>(k);
      list.InsertItem(row, texts[0]);
      for (size_t c = 1; c < texts.size(); ++c) list.SetItemText(row, static_cast<int>(c), texts[c]);
    }
  });
  // Selecting the first row leads through OnSelectRow to the next level, so one call fills the
  // tree downward until a list is empty. For an empty list m_nSelected keeps its old number.
  if (list.GetItemCount() > 0) list.SelectItem(0);
}

void CDlg_ObrMetEditor::OnSelectRow(UINT id, NMHDR* header, LRESULT* result) {
  *result = 0;
  const int level = static_cast<int>(id) - IDC_OME_LIST + 1;
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  CSelListCtrl& list = m_lists[level - 1];
  // Notifications without a real row leave the stored number and the lower lists alone.
  if (row < 0 || row >= list.GetItemCount()) return;
  m_nSelected[level - 1] = std::atoi(list.GetItemText(row, 0));
  // The number must be stored before this call, since the level below is looked up by it.
  if (level < 5) FillList(level + 1);
}

void CDlg_ObrMetEditor::OnListFocus(UINT id, NMHDR*, LRESULT* result) {
  *result = 0;
  // A click on a button moves the focus away from the list, but the level stays remembered, so the
  // button still knows what to act on.
  m_nCurrentLevel = static_cast<int>(id) - IDC_OME_LIST + 1;
  PlaceButtons(m_nCurrentLevel);
}

void CDlg_ObrMetEditor::PlaceButtons(int level) {
  CRect rect, client;
  m_lists[level - 1].GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates while MoveWindow of a child takes client ones. With the
  // list's top at 100, the buttons land at 100, 129 and 158, each 24 high with a gap of 5.
  ScreenToClient(&rect);
  GetClientRect(&client);
  const int left = rect.right + 5;
  const int width = client.Width() - 2 - left;
  m_btnAdd.MoveWindow(left, rect.top, width, 24);
  m_btnProps.MoveWindow(left, rect.top + 29, width, 24);
  m_btnDelete.MoveWindow(left, rect.top + 58, width, 24);
}

void CDlg_ObrMetEditor::OnBtnAdd() {
  // Set before the dialog opens, because AcceptItemCode reads it while the dialog is still
  // running.
  m_bAddMode = 1;
  EditItem(m_nCurrentLevel);
}

void CDlg_ObrMetEditor::OnBtnProps() {
  m_bAddMode = 0;
  EditItem(m_nCurrentLevel);
}

void CDlg_ObrMetEditor::OnBtnDelete() { DeleteItem(m_nCurrentLevel); }

void CDlg_ObrMetEditor::EditItem(int level) {
  const bool adding = m_bAddMode != 0;
  const int32_t selected = m_nSelected[level - 1];
  int32_t number = 0;
  bool applied = false;
  WithSiblings(level, [&](auto& items) {
    using Item = typename std::decay_t<decltype(items)>::value_type;
    const int index = dlg_obr_met_editor::IndexOf(items, selected);
    // Editing with no matching element, as in an empty list, ends without opening the dialog.
    if (!adding && index < 0) return;
    CDlg_ObrMetItemProps dialog(this);
    // As owner, the editor is asked through AcceptItemCode before the dialog accepts a number.
    dialog.m_pOwner = this;
    dialog.m_item.kind = level;
    dialog.m_bAddMode = adding ? 1 : 0;
    if (!adding) {
      const Item& item = items[static_cast<size_t>(index)];
      dialog.m_item.I = item.I;
      dialog.m_item.N = item.N;
      dlg_obr_met_editor::ToDialog(item, dialog);
    }
    if (dialog.DoModal() != IDOK) return;
    // The new element is appended after OK, so a cancelled addition leaves nothing in the tree.
    // Until then the dialog works on its own copy.
    Item& item = adding ? items.emplace_back() : items[static_cast<size_t>(index)];
    item.I = dialog.m_item.I;
    item.N = dialog.m_item.N;
    dlg_obr_met_editor::FromDialog(item, dialog);
    number = item.I;
    applied = true;
  });
  if (!applied) return;
  m_bChanged = 1;
  // FillList selects the first row; SelectNumber then moves to the edited element by its new
  // number, which may differ from the one selected before. This also refills the lower lists for
  // it.
  FillList(level);
  SelectNumber(level, number);
}

void CDlg_ObrMetEditor::SelectNumber(int level, int32_t number) {
  CSelListCtrl& list = m_lists[level - 1];
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (std::atoi(list.GetItemText(row, 0)) == number) {
      list.SelectItem(row);
      return;
    }
}

void CDlg_ObrMetEditor::DeleteItem(int level) {
  // With no rows, m_nSelected may still hold the number of an element shown earlier, so it can't
  // be relied on here.
  if (m_lists[level - 1].GetItemCount() == 0) return;
  const int32_t selected = m_nSelected[level - 1];
  bool removed = false;
  WithSiblings(level, [&](auto& items) {
    const int index = dlg_obr_met_editor::IndexOf(items, selected);
    if (index < 0) return;
    const auto& item = items[static_cast<size_t>(index)];
    // Elements are deleted from the leaves up: an operation with two pieces of equipment is
    // refused until both are gone.
    if (dlg_obr_met_editor::Children(item) > 0) {
      AfxMessageBox("Удаление запрещено. Предварительно удалите подчиненные элементы!", MB_OK | MB_ICONWARNING);
      return;
    }
    CString question;
    // The name is copied into the question while the element exists; the reference is dead after
    // the erase.
    question.Format(dlg_obr_met_editor::kDeleteQuestions[level - 1], item.N.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    items.erase(items.begin() + index);
    removed = true;
  });
  if (!removed) return;
  m_bChanged = 1;
  // The deleted number is no longer a valid address; refilling selects the first remaining row and
  // rebuilds the levels below.
  FillList(level);
}

// Uniqueness holds among siblings, so another parent may use the same number. With siblings 1, 2,
// 3 and 2 being edited, 2 is accepted as its own and 3 is refused; when adding, both are refused.
// A missing parent gives false without a message.
bool CDlg_ObrMetEditor::AcceptItemCode(int level, int32_t number) {
  bool free = true;
  const bool adding = m_bAddMode != 0;
  const int32_t selected = m_nSelected[level - 1];
  if (!WithSiblings(level, [&](const auto& items) {
        for (const auto& item : items)
          if (item.I == number && (adding || selected != number)) free = false;
      }))
    return false;
  if (!free) AfxMessageBox("Такой код уже существует!", MB_OK | MB_ICONWARNING);
  return free;
}

void CDlg_ObrMetEditor::DiscardEdits() {
  // The page is never shown; it is created to supply the name of the method file.
  CDlg_MetalMachining page;
  ReloadObrMetTables(page.m_params.methodFile);
}

void CDlg_ObrMetEditor::OnOK() {
  // The edits are already in obrmet_v, so answering No has to reload the tables, or the
  // calculation would go on with the rejected values. The dialog closes after either answer.
  if (m_bChanged) {
    if (AfxMessageBox("Сохранить изменения?", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      CDlg_MetalMachining page;
      (void)page.SaveObrMetTables();  // a failure is said by the save
    } else {
      DiscardEdits();
    }
  }
  EndDialog(IDOK);
}

void CDlg_ObrMetEditor::OnCancel() {
  if (m_bChanged) {
    // Declining keeps the dialog open with the edits intact; agreeing drops them by reloading.
    if (AfxMessageBox("Данные изменены!\n\nВыйти без схранения?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    DiscardEdits();
  }
  EndDialog(IDCANCEL);
}
