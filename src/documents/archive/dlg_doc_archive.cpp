#include "documents/archive/dlg_doc_archive.h"

#include "common/codes.h"
#include "common/text_utils.h"
#include "documents/archive/archive_lists.h"
#include "documents/archive/dlg_archive_group.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"

namespace dlg_doc_archive {

const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                         LVS_EX_UNDERLINEHOT;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_DOC_ARCHIVE, "Архив документов организации",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 420, 318, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "ИНН", SS_LEFT, 7, 9, 34, 8},
        {IDC_ARCH_INN, "EDIT", "", kEdit | ES_READONLY, 44, 7, 70, 12},
        {-1, "STATIC", "Название", SS_LEFT, 7, 24, 34, 8},
        {IDC_ARCH_NAME, "EDIT", "", kEdit, 44, 22, 369, 12},
        {-1, "STATIC", "Адрес", SS_LEFT, 7, 39, 34, 8},
        {IDC_ARCH_ADDR, "EDIT", "", kEdit, 44, 37, 369, 12},
        {IDC_ARCH_GROUPS, "SysListView32", "", kList, 7, 56, 346, 118},
        {IDC_ARCH_OPEN, "BUTTON", "Открыть", kButton, 359, 56, 54, 14},
        {IDC_ARCH_ADD, "BUTTON", "Добавить", kButton, 359, 74, 54, 14},
        {IDC_ARCH_DELETE, "BUTTON", "Удалить", kButton, 359, 160, 54, 14},
        {IDC_ARCH_DOCS, "SysListView32", "", kList, 7, 180, 406, 111},
        {IDOK, "BUTTON", "Сохранить и закрыть", kButton | BS_DEFPUSHBUTTON, 263, 297, 90, 14},
        {IDCANCEL, "BUTTON", "Выход", kButton, 359, 297, 54, 14},
    }});

}  // namespace dlg_doc_archive

using archive_lists::RowIndex;
using archive_lists::SelectRow;

BEGIN_MESSAGE_MAP(CDlg_DocArchive, CDialog)
  ON_EN_CHANGE(IDC_ARCH_NAME, &CDlg_DocArchive::OnChangeName)
  ON_EN_CHANGE(IDC_ARCH_ADDR, &CDlg_DocArchive::OnChangeAddress)
  ON_BN_CLICKED(IDC_ARCH_ADD, &CDlg_DocArchive::OnBtnAdd)
  ON_BN_CLICKED(IDC_ARCH_DELETE, &CDlg_DocArchive::OnBtnDelete)
  ON_BN_CLICKED(IDC_ARCH_OPEN, &CDlg_DocArchive::OnBtnOpen)
  ON_NOTIFY(SLN_SELECT, IDC_ARCH_GROUPS, &CDlg_DocArchive::OnSelectGroup)
  ON_NOTIFY(SLN_SELECT, IDC_ARCH_DOCS, &CDlg_DocArchive::OnSelectDoc)
END_MESSAGE_MAP()

CDlg_DocArchive::CDlg_DocArchive() : CDialog(IDD_DOC_ARCHIVE, nullptr) {}
CDlg_DocArchive::~CDlg_DocArchive() = default;

void CDlg_DocArchive::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ARCH_DELETE, m_Delete);
  DDX_Control(dx, IDC_ARCH_DOCS, m_Docs);
  DDX_Control(dx, IDC_ARCH_GROUPS, m_Groups);
  DDX_Control(dx, IDC_ARCH_ADDR, m_Addr);
  DDX_Control(dx, IDC_ARCH_NAME, m_Name);
  DDX_Control(dx, IDC_ARCH_INN, m_Inn);
}

BOOL CDlg_DocArchive::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Delete.ShowWindow(SW_HIDE);
  CRect client;
  m_Groups.GetClientRect(&client);
  const struct {
    const char* title;
    int width;
  } groupColumns[] = {{"#", 0}, {"N", 0}, {"Дата", 70}, {"Группа документов", client.Width() - 229},
                      {"Пр.", 70}, {"Статус", 70}};
  int column = 0;
  for (const auto& c : groupColumns) m_Groups.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_Docs.GetClientRect(&client);
  m_Docs.InsertColumn(0, "#", LVCFMT_LEFT, 40);
  m_Docs.InsertColumn(1, "Дата", LVCFMT_LEFT, 70);
  m_Docs.InsertColumn(2, "Название документа", LVCFMT_LEFT, client.Width() - 129);
  m_Groups.SetExtendedStyle(dlg_doc_archive::kListStyle);
  m_Docs.SetExtendedStyle(dlg_doc_archive::kListStyle);
  ARCH._load(org_INN, p_USER ? p_USER->id : 0);
  ShowOrgFields();
  return TRUE;
}

void CDlg_DocArchive::ShowOrgFields() {
  m_Inn.SetWindowText(InnOfKey(ARCH._INN));
  m_Name.SetWindowText(ARCH._NAME);
  m_Addr.SetWindowText(ARCH._ADDR);
  FillGroupList(-1);
}

void CDlg_DocArchive::FillGroupList(int selection) {
  m_Groups.DeleteAllItems();
  CString text;
  for (size_t i = 0; i < ARCH._GROUP_v.size(); ++i) {
    const C_ARCH_GROUP& g = ARCH._GROUP_v[i];
    const int row = static_cast<int>(i);
    text.Format("%d", row);
    m_Groups.InsertItem(row, text);
    text.Format("%ld", static_cast<long>(g._G_ID));
    m_Groups.SetItemText(row, 1, text);
    m_Groups.SetItemText(row, 2, g._G_CREATED.Format("%d.%m.%Y"));
    m_Groups.SetItemText(row, 3, g._G_NAME);
    text.Format("%d", static_cast<int>(g._G_DOC_v.size()));
    m_Groups.SetItemText(row, 4, text);
    m_Groups.SetItemText(row, 5, "");
  }
  if (ARCH._GROUP_v.empty()) {
    group_index = -1;
    FillDocList(-1);
  }
  SelectRow(m_Groups, selection);
}

void CDlg_DocArchive::FillDocList(int selection) {
  m_Docs.DeleteAllItems();
  if (group_index < 0 || group_index >= static_cast<int>(ARCH._GROUP_v.size())) return;
  const C_ARCH_GROUP& g = ARCH._GROUP_v[static_cast<size_t>(group_index)];
  CString text;
  for (size_t j = 0; j < g._G_DOC_v.size(); ++j) {
    const C_ARCH_DOC& d = g._G_DOC_v[j];
    const int row = static_cast<int>(j);
    text.Format("%d", row);
    m_Docs.InsertItem(row, text);
    m_Docs.SetItemText(row, 1, d.DateText());
    m_Docs.SetItemText(row, 2, d._D_NAME);
  }
  SelectRow(m_Docs, selection);
}

void CDlg_DocArchive::OnSelectGroup(NMHDR* header, LRESULT*) {
  doc_index = -1;
  group_index = RowIndex(m_Groups, reinterpret_cast<SelListNotify*>(header)->newRow);
  FillDocList(-1);
}

void CDlg_DocArchive::OnSelectDoc(NMHDR* header, LRESULT*) {
  doc_index = RowIndex(m_Docs, reinterpret_cast<SelListNotify*>(header)->newRow);
}

void CDlg_DocArchive::OnChangeName() {
  if (CWnd::GetFocus() != &m_Name) return;
  CString text;
  m_Name.GetWindowText(text);
  ARCH._NAME = TrimSpaces(text);
  ARCH._CHANGED = true;
}

void CDlg_DocArchive::OnChangeAddress() {
  if (CWnd::GetFocus() != &m_Addr) return;
  CString text;
  m_Addr.GetWindowText(text);
  ARCH._ADDR = TrimSpaces(text);
  ARCH._CHANGED = true;
}

bool CDlg_DocArchive::RunGroupWindow(int index) {
  CDlgArchiveGroup group;
  group.p_ARCH = &ARCH;
  group.p_USER = p_USER;
  group.group_index = index;
  group.DoModal();
  return group.refresh_needed;
}

void CDlg_DocArchive::OnBtnAdd() {
  if (RunGroupWindow(-1)) FillGroupList(-1);
}

void CDlg_DocArchive::OnBtnOpen() {
  if (m_Groups.GetItemCount() == 0) return;
  const int row = m_Groups.GetSelected();
  const int i = row < 0 ? 0 : RowIndex(m_Groups, row);
  if (i < 0 || i >= static_cast<int>(ARCH._GROUP_v.size())) return;
  if (RunGroupWindow(i)) FillGroupList(row);
}

void CDlg_DocArchive::OnBtnDelete() {
  // The right is checked here, not only by the hidden button.
  if (!p_USER || p_USER->rol != ROLE_ADMIN || m_Groups.GetItemCount() == 0) return;
  const int row = m_Groups.GetSelected();
  if (row < 0) return;
  const int i = RowIndex(m_Groups, row);
  if (AfxMessageBox("Удалить Папку документов?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  ARCH.del_GROUP(i);
  FillGroupList(-1);
}

void CDlg_DocArchive::ToggleDeleteButton() {
  del_visible = !del_visible;
  m_Delete.ShowWindow(del_visible ? SW_SHOW : SW_HIDE);
  m_Delete.RedrawWindow();
}

void CDlg_DocArchive::ViewDoc(int group, int doc) {
  if (group < 0 || group >= static_cast<int>(ARCH._GROUP_v.size())) return;
  C_ARCH_GROUP& g = ARCH._GROUP_v[static_cast<size_t>(group)];
  if (doc < 0 || doc >= static_cast<int>(g._G_DOC_v.size())) return;
  g.view_DOC(doc);
}

BOOL CDlg_DocArchive::PreTranslateMessage(MSG* msg) {
  const bool group = IsRowOpening(msg, m_Groups), doc = IsRowOpening(msg, m_Docs);
  if (group) OnBtnOpen();
  if (doc) ViewDoc(group_index, doc_index);
  if ((group || doc) && msg->message == WM_KEYDOWN) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return FALSE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) ToggleDeleteButton();
  return CDialog::PreTranslateMessage(msg);
}

void CDlg_DocArchive::OnOK() {
  // A failed save keeps the window open with what the user typed.
  if (ARCH._CHANGED && !ARCH._save()) {
    CString text;
    text.Format("Ошибка сохранения данных о документах предприятия ИНН:\n%s", InnOfKey(ARCH._INN).GetString());
    AfxMessageBox(text);
    return;
  }
  EndDialog(IDOK);
}

void CDlg_DocArchive::OnCancel() {
  if (ARCH._CHANGED && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  EndDialog(IDCANCEL);
}

void RunDocArchive(const CString& key, _USER_REC* user, const CString& name, const CString& address) {
  CDlg_DocArchive dialog;
  dialog.org_INN = key;
  dialog.p_USER = user;
  dialog.ARCH._NAME = name;
  dialog.ARCH._ADDR = address;
  dialog.DoModal();
}

namespace dlg_doc_archive {

// An organisation with three groups, the first selected with its documents.
void TakeArchive(ScreenShot& shot) {
  CDlg_DocArchive dialog;
  dialog.org_INN = "007707083893";
  dialog.ARCH._NAME = "ПАО \"Зарница\"";
  dialog.ARCH._ADDR = "г. Москва, ул. Вавилова, 19";
  shot.TakeModal(dialog, [](CDialog& shown) {
    auto& d = static_cast<CDlg_DocArchive&>(shown);
    const char* groups[] = {"Учредительные документы", "Выписки 2021", "Переписка с администрацией"};
    const int counts[] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
      C_ARCH_GROUP g;
      g._G_ID = i + 1;
      g._G_CREATED = CTime(2021, 3 + i, 2, 10, 0, 0);
      g._G_NAME = groups[i];
      g._G_DOC_v.resize(static_cast<size_t>(counts[i]));
      d.ARCH._GROUP_v.push_back(g);
    }
    const char* docs[] = {"Устав.doc", "Свидетельство о регистрации.pdf", "Выписка ЕГРЮЛ от 04.03.2021.pdf"};
    for (int j = 0; j < 3; ++j) {
      C_ARCH_DOC& doc = d.ARCH._GROUP_v[0]._G_DOC_v[static_cast<size_t>(j)];
      doc._D_NAME = docs[j];
      doc._D_ADDED = CTime(2021, 3, 2 + j, 10, 0, 0);  // every document is added on a day
      if (j == 2) doc._D_DATE = CTime(2021, 3, 4, 0, 0, 0);
    }
    d.ShowOrgFields();
    d.FillGroupList(0);
  });
}

}  // namespace dlg_doc_archive

REGISTER_SCREEN("doc_archive_364", dlg_doc_archive::TakeArchive);
