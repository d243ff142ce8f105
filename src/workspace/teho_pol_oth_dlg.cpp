#include "workspace/teho_pol_oth_dlg.h"

#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "workspace/dlg_waste_supplier.h"

namespace teho_pol_oth_dlg {

const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_TEHO_POL_OTH, "Потребитель отхода", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 396,
    188, "MS Sans Serif", 8,
    {
        {IDC_POL_TREE, "SysTreeView32", "",
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 350, 150},
        {IDC_POL_ADD, "BUTTON", "+", BS_PUSHBUTTON | WS_TABSTOP, 364, 7, 25, 18},
        {IDC_POL_EDIT, "BUTTON", "!", BS_PUSHBUTTON | WS_TABSTOP, 364, 29, 25, 18},
        {IDC_POL_DELETE, "BUTTON", "-", BS_PUSHBUTTON | WS_TABSTOP, 364, 51, 25, 18},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 7, 165, 50, 16},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 339, 165, 50, 16},
    }});

// The party fields of one record into another; the level and the tree fields stay.
void TakeParty(_KONTR_REC& to, const _KONTR_REC& from) {
  to.INN = from.INN;
  to.N = from.N;
  to.A = from.A;
  to.DT = from.DT;
  to.DN = from.DN;
  to.OI = from.OI;
  to.OO = from.OO;
  to.OH = from.OH;
  to.OZ = from.OZ;
}

CString NodeText(const _KONTR_REC& rec) {
  CString text;
  text.Format("%s %s", rec.INN.GetString(), rec.N.GetString());
  return text;
}

// A position of the path within its list; the message names the failure.
template <class List>
bool InList(int pos, const List& list, const char* below, const char* beyond) {
  if (pos < 0) {
    AfxMessageBox(below, MB_OK);
    return false;
  }
  if (pos >= static_cast<int>(list.size())) {
    AfxMessageBox(beyond, MB_OK);
    return false;
  }
  return true;
}

// A new record of the level with the party's fields, appended to the list.
template <class List>
void AppendParty(List& list, const _KONTR_REC& party, int32_t level) {
  auto& rec = list.emplace_back();
  TakeParty(rec, party);
  rec.level = level;
}

}  // namespace teho_pol_oth_dlg

BEGIN_MESSAGE_MAP(CTehoPolOthDlg, CDialog)
  ON_BN_CLICKED(IDC_POL_ADD, &CTehoPolOthDlg::OnBtnAddLevel)
  ON_BN_CLICKED(IDC_POL_EDIT, &CTehoPolOthDlg::OnBtnEditParty)
  ON_BN_CLICKED(IDC_POL_DELETE, &CTehoPolOthDlg::OnBtnDelLevel)
END_MESSAGE_MAP()

CTehoPolOthDlg::CTehoPolOthDlg(CWnd* parent) : CDialog(IDD_TEHO_POL_OTH, parent) {}

void CTehoPolOthDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_POL_TREE, m_Tree);
  DDX_Control(dx, IDC_POL_ADD, m_btnAdd);
  DDX_Control(dx, IDC_POL_EDIT, m_btnEdit);
  DDX_Control(dx, IDC_POL_DELETE, m_btnDelete);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CTehoPolOthDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!p_GLOB_NORM) {
    AfxMessageBox("!CTehoPolOthDlg::p_GLOB_NORM", MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const struct {
    CThemeButton* button;
    UINT bitmap;
  } pictures[] = {{&m_btnAdd, 192}, {&m_btnEdit, 217}, {&m_btnDelete, 193}, {&m_btnOK, 205}, {&m_btnCancel, 279}};
  for (const auto& p : pictures) {
    p.button->SetLook(CThemeButton::lookBitmap);
    p.button->SetBitmap(p.bitmap, RGB(255, 255, 255));
  }
  if (m_bReadOnly)
    for (CThemeButton* button : {&m_btnAdd, &m_btnEdit, &m_btnDelete}) button->EnableWindow(FALSE);
  if (ConsumerEmpty() && !m_bReadOnly) {
    OnBtnAddLevel();
  } else {
    FillTree();
    m_Tree.SelectItem(m_Tree.GetRootItem());
  }
  return TRUE;
}

bool CTehoPolOthDlg::ConsumerEmpty() const {
  return m_Kontrag.INN.IsEmpty() && m_Kontrag.N.IsEmpty() && m_Kontrag.A.IsEmpty();
}

_KONTR_REC CTehoPolOthDlg::Enterprise() const {
  _KONTR_REC enterprise;
  enterprise.INN = p_GLOB_NORM->INN;
  enterprise.N = p_GLOB_NORM->N;
  return enterprise;
}

// ---- The tree ----

HTREEITEM CTehoPolOthDlg::AddNode(_KONTR_REC& rec, HTREEITEM parent) {
  HTREEITEM item = m_Tree.InsertItem(teho_pol_oth_dlg::NodeText(rec), parent, TVI_LAST);
  m_Tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&rec));
  rec.tree_item = reinterpret_cast<intptr_t>(item);
  return item;
}

template <class List>
void CTehoPolOthDlg::AddLevelItems(List& list, HTREEITEM parent) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto& rec = list[i];
    rec.position = static_cast<int32_t>(i);
    HTREEITEM item = AddNode(rec, parent);
    if constexpr (requires { rec._K2_v; }) AddLevelItems(rec._K2_v, item);
    if constexpr (requires { rec._K3_v; }) AddLevelItems(rec._K3_v, item);
    if constexpr (requires { rec._K4_v; }) AddLevelItems(rec._K4_v, item);
    if constexpr (requires { rec._K5_v; }) AddLevelItems(rec._K5_v, item);
    m_Tree.Expand(item, TVE_EXPAND);
  }
}

void CTehoPolOthDlg::FillTree() {
  m_Tree.DeleteAllItems();
  if (ConsumerEmpty()) return;
  m_Kontrag.position = 0;
  HTREEITEM root = AddNode(m_Kontrag, TVI_ROOT);
  m_Tree.SetItemState(root, TVIS_BOLD, TVIS_BOLD);
  AddLevelItems(m_Kontrag._K1_v, root);
  m_Tree.Expand(root, TVE_EXPAND);
}

_KONTR_REC* CTehoPolOthDlg::Selected() const {
  HTREEITEM item = m_Tree.GetSelectedItem();
  return item ? reinterpret_cast<_KONTR_REC*>(m_Tree.GetItemData(item)) : nullptr;
}

void CTehoPolOthDlg::Select(const _KONTR_REC& rec) {
  m_Tree.SelectItem(reinterpret_cast<HTREEITEM>(rec.tree_item));
}

bool CTehoPolOthDlg::FindPath(HTREEITEM item, Path& path) {
  using teho_pol_oth_dlg::InList;
  const auto* rec = reinterpret_cast<const _KONTR_REC*>(m_Tree.GetItemData(item));
  if (!rec) return false;
  path.level = rec->level;
  if (path.level < 0 || path.level > 5) {
    AfxMessageBox("определяем позиции Не определен уровень посредника!", MB_OK);
    return false;
  }
  for (int k = path.level; k >= 1; --k) {
    path.pos[k] = rec->position;
    item = m_Tree.GetParentItem(item);
    rec = item ? reinterpret_cast<const _KONTR_REC*>(m_Tree.GetItemData(item)) : nullptr;
    if (!rec) return false;
  }
  const int* p = path.pos;
  if (path.level >= 1) {
    if (!InList(p[1], m_Kontrag._K1_v, "pos_K1 < 0", "pos_K1 >= _KONTRAG._K1_v.size()")) return false;
    path.k1 = &m_Kontrag._K1_v[p[1]];
  }
  if (path.level >= 2) {
    if (!InList(p[2], path.k1->_K2_v, "pos_K2 < 0", "pos_K2 >= _K2_v.size()")) return false;
    path.k2 = &path.k1->_K2_v[p[2]];
  }
  if (path.level >= 3) {
    if (!InList(p[3], path.k2->_K3_v, "pos_K3 < 0", "pos_K3 >= _K3_v.size()")) return false;
    path.k3 = &path.k2->_K3_v[p[3]];
  }
  if (path.level >= 4) {
    if (!InList(p[4], path.k3->_K4_v, "pos_K4 < 0", "pos_K4 >= _K4_v.size()")) return false;
    path.k4 = &path.k3->_K4_v[p[4]];
  }
  if (path.level >= 5 && !InList(p[5], path.k4->_K5_v, "pos_K5 < 0", "pos_K5 >= _K5_v.size()")) return false;
  return true;
}

bool CTehoPolOthDlg::RunParty(_KONTR_REC& party, const _KONTR_REC& counterparty) {
  CDlg_WasteSupplier dialog(this);
  dialog.m_bConsumer = 1;
  dialog.m_bReadOnly = m_bReadOnly;
  dialog.m_Counterparty.INN = counterparty.INN;
  dialog.m_Counterparty.N = counterparty.N;
  teho_pol_oth_dlg::TakeParty(dialog.m_Party, party);
  if (dialog.DoModal() != IDOK) return false;
  teho_pol_oth_dlg::TakeParty(party, dialog.m_Party);
  return true;
}

// ---- Commands ----

void CTehoPolOthDlg::OnBtnAddLevel() {
  if (m_bReadOnly) return;
  HTREEITEM item = m_Tree.GetSelectedItem();
  _KONTR_REC* selected = Selected();
  if (!item || !selected) {
    if (!ConsumerEmpty()) {
      AfxMessageBox("Выберите контрагента!", MB_OK);
      return;
    }
    _KONTR_REC party;
    if (!RunParty(party, Enterprise())) return;
    teho_pol_oth_dlg::TakeParty(m_Kontrag, party);
    FillTree();
    m_Tree.SelectItem(m_Tree.GetRootItem());
    m_bChanged = 1;
    return;
  }
  if (selected->level >= 5) {
    AfxMessageBox("Больше посредников не предусмотрено!\n\nПри необходимости обратитесь к разработчику.", MB_OK);
    return;
  }
  _KONTR_REC party;
  if (!RunParty(party, *selected)) return;
  Path path;
  if (!FindPath(item, path)) return;
  const _KONTR_REC* added = nullptr;
  switch (path.level) {
    case 0: teho_pol_oth_dlg::AppendParty(m_Kontrag._K1_v, party, 1); break;
    case 1: teho_pol_oth_dlg::AppendParty(path.k1->_K2_v, party, 2); break;
    case 2: teho_pol_oth_dlg::AppendParty(path.k2->_K3_v, party, 3); break;
    case 3: teho_pol_oth_dlg::AppendParty(path.k3->_K4_v, party, 4); break;
    default: teho_pol_oth_dlg::AppendParty(path.k4->_K5_v, party, 5); break;
  }
  FillTree();
  switch (path.level) {
    case 0: added = &m_Kontrag._K1_v.back(); break;
    case 1: added = &path.k1->_K2_v.back(); break;
    case 2: added = &path.k2->_K3_v.back(); break;
    case 3: added = &path.k3->_K4_v.back(); break;
    default: added = &path.k4->_K5_v.back(); break;
  }
  Select(*added);
  m_bChanged = 1;
}

void CTehoPolOthDlg::OnBtnEditParty() {
  if (m_bReadOnly) return;
  HTREEITEM item = m_Tree.GetSelectedItem();
  _KONTR_REC* selected = Selected();
  if (!item || !selected) return;
  HTREEITEM parent = m_Tree.GetParentItem(item);
  const auto* above = parent ? reinterpret_cast<const _KONTR_REC*>(m_Tree.GetItemData(parent)) : nullptr;
  if (!RunParty(*selected, above ? *above : Enterprise())) return;
  m_Tree.SetItemText(item, teho_pol_oth_dlg::NodeText(*selected));
  m_bChanged = 1;
}

void CTehoPolOthDlg::OnBtnDelLevel() {
  if (m_bReadOnly) return;
  HTREEITEM item = m_Tree.GetSelectedItem();
  _KONTR_REC* selected = Selected();
  if (!item || !selected) {
    AfxMessageBox(ConsumerEmpty() ? "Контрагенты отсутствуют!" : "Выберите контрагента!", MB_OK);
    return;
  }
  CString question;
  question.Format("Удалить контрагента?\n\nИНН: %s\n%s", selected->INN.GetString(), selected->N.GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  Path path;
  if (!FindPath(item, path)) return;
  const int* p = path.pos;
  const _KONTR_REC* parent = nullptr;
  switch (path.level) {
    case 0: m_Kontrag.clear(); break;
    case 1: m_Kontrag._K1_v.erase(m_Kontrag._K1_v.begin() + p[1]); parent = &m_Kontrag; break;
    case 2: path.k1->_K2_v.erase(path.k1->_K2_v.begin() + p[2]); parent = path.k1; break;
    case 3: path.k2->_K3_v.erase(path.k2->_K3_v.begin() + p[3]); parent = path.k2; break;
    case 4: path.k3->_K4_v.erase(path.k3->_K4_v.begin() + p[4]); parent = path.k3; break;
    default: path.k4->_K5_v.erase(path.k4->_K5_v.begin() + p[5]); parent = path.k4; break;
  }
  FillTree();
  if (parent) Select(*parent);
  m_bChanged = 1;
}

void CTehoPolOthDlg::CheckAndClose() { EndDialog(m_bChanged && !m_bReadOnly ? IDOK : IDCANCEL); }

void CTehoPolOthDlg::OnCancel() {
  if (m_bChanged && !m_bReadOnly) {
    const int answer = AfxMessageBox("Данные изменены, сохранить?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      EndDialog(IDOK);
      return;
    }
    m_bChanged = 0;
  }
  EndDialog(IDCANCEL);
}
