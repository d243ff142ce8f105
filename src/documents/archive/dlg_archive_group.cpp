/*
 * Runs the modal window in which one group of archived documents is edited, filled with files and
 * checked. The window works on cur_GROUP, a copy of the group that StoredGroup finds in p_ARCH by
 * group_index, where -1 stands for a group not yet in the archive. Field handlers change the copy
 * and set _G_CHANGED, and StoreEdits writes the copy back and saves it. Adding, deleting and
 * checking documents act on the stored group, after which the copy is taken from it again and the
 * lists are refilled. Because of that refresh, adding and deleting call StoreEdits first, so that
 * pending edits are in the stored group before it is copied back.
 */
#include "documents/archive/dlg_archive_group.h"

#include <memory>
#include <string>
#include <utility>

#include <sys/stat.h>

#include "common/file_utils.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/archive_lists.h"
#include "documents/archive/statement_check.h"
#include "model/rep_filter.h"
#include "model/user_spr.h"
#include "payments/report_builder.h"
#include "payments/treasury/vipiska_data.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "platform/win/progress_ctrl.h"
#include "platform/win/shell.h"
#include "refbooks/classifiers.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"

// Set at the end of a successful OnInitDialog and cleared by the destructor of the window it
// points to.
CDlgArchiveGroup* p_ArchiveGroupDlg = nullptr;

namespace dlg_archive_group {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kTotal = ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT | WS_BORDER;
const DWORD kMemo = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kPicker = DTS_UPDOWN | DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                         LVS_EX_UNDERLINEHOT;
// A COLORREF keeps blue in the high byte, so this is red 255, green 255, blue 223: a pale yellow.
constexpr COLORREF kNoteColour = 0xDFFFFF;
// Both limits are passed only when exceeded: 100 files or 10 whole megabytes still import without
// the confirmation list in OnDropFiles.
constexpr uint64_t kManyFiles = 100;
constexpr uint64_t kManyMegabytes = 10;

std::vector<DialogItem> Controls() {
  std::vector<DialogItem> c = {
      {-1, "STATIC", "Название", SS_LEFT, 7, 9, 38, 8},
      {IDC_AG_NAME, "EDIT", "", kEdit, 48, 7, 250, 12},
      {-1, "STATIC", "Тип", SS_RIGHT, 302, 9, 18, 8},
      {IDC_AG_TYPE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 323, 7, 110, 120},
      {IDC_AG_FROM_BTN, "BUTTON", "Срок действия с", kButton | BS_FLAT, 7, 23, 70, 12},
      {IDC_AG_FROM, "SysDateTimePick32", "", kPicker, 80, 23, 56, 12},
      {IDC_AG_TO_BTN, "BUTTON", "по", kButton | BS_FLAT, 139, 23, 16, 12},
      {IDC_AG_TO, "SysDateTimePick32", "", kPicker, 158, 23, 56, 12},
      {-1, "STATIC", "№", SS_RIGHT, 217, 25, 10, 8},
      {IDC_AG_NOM, "EDIT", "", kEdit, 230, 23, 68, 12},
      {-1, "STATIC", "Примечание к группе документов:", SS_LEFT, 7, 40, 140, 8},
      {IDC_AG_NOTE, "EDIT", "", kMemo, 7, 50, 291, 36},
      {IDC_AG_USERS, "SysListView32", "", kList, 306, 23, 127, 47},
      {IDC_AG_ACCESS, "BUTTON", "Доступ", kButton, 306, 73, 60, 13},
      {IDC_AG_DEL_USER, "BUTTON", "Удалить", kButton, 373, 73, 60, 13},
      {IDC_AG_HEADING, "STATIC", "Импорт документов", SS_LEFT, 7, 92, 426, 13},
      {IDC_AG_DELETE_SOURCE, "BUTTON", "удалять импортированные", kCheck, 7, 109, 110, 10},
      {IDC_AG_SUBFOLDERS, "BUTTON", "включать вложенные папки", kCheck, 122, 109, 124, 10},
      {IDC_AG_NEW_DOC, "BUTTON", "Файл ...", kButton, 373, 108, 60, 14},
      {-1, "STATIC", "или перетащите сюда группу файлов или папок", SS_LEFT, 7, 123, 300, 8},
      {IDC_AG_DOCS, "SysListView32", "", kList, 7, 134, 360, 118},
      {IDC_AG_VIEW, "BUTTON", "Просмотр", kButton, 373, 134, 60, 14},
      {IDC_AG_ERRORS, "BUTTON", "Ошибки", kButton, 373, 152, 60, 14},
      {IDC_AG_DELETE, "BUTTON", "Удалить", kButton, 373, 238, 60, 14},
      {-1, "STATIC", "Примечание", SS_LEFT, 7, 256, 60, 8},
      {IDC_AG_DOC_NOTE, "EDIT", "", kMemo, 7, 266, 426, 26},
      {IDC_AG_ROW_START, "STATIC", "На начало дня", SS_LEFT, 7, 311, 56, 8},
      {IDC_AG_ROW_END, "STATIC", "На конец дня", SS_LEFT, 7, 325, 56, 8},
      {IDC_AG_RANGE_FROM_LABEL, "STATIC", "с", SS_RIGHT, 7, 346, 8, 8},
      {IDC_AG_RANGE_FROM, "SysDateTimePick32", "", kPicker, 18, 344, 58, 12},
      {IDC_AG_RANGE_TO_LABEL, "STATIC", "по", SS_RIGHT, 80, 346, 12, 8},
      {IDC_AG_RANGE_TO, "SysDateTimePick32", "", kPicker, 95, 344, 58, 12},
      {IDC_AG_CHECK_SOURCE, "BUTTON", "Проверить наличие исходных данных", kButton, 159, 343, 140, 14},
      {IDC_AG_LOAD, "BUTTON", "Загрузка", kButton, 305, 343, 60, 14},
      {IDC_AG_CHECK_BASE, "BUTTON", "Проверить наличие данных в базе", kButton, 159, 361, 140, 14},
      {IDOK, "BUTTON", "ОК", kButton | BS_DEFPUSHBUTTON, 317, 379, 55, 14},
      {IDC_AG_FOLDER, "EDIT", "", kEdit | ES_READONLY, 7, 379, 200, 12},
      {IDCANCEL, "BUTTON", "Выход", kButton, 378, 379, 55, 14},
  };
  // Five columns of totals, 74 units apart and 70 wide: the first starts at 66, the last at 362
  // and ends at 432, inside the template's width of 440.
  const char* heads[] = {"Поступления", "Возвраты", "Зачеты", "Не исп. возвраты", "Не исп. зачеты"};
  for (int i = 0; i < 5; ++i) {
    c.push_back({IDC_AG_HEAD_RECEIPTS + i, "STATIC", heads[i], SS_CENTER, 66 + 74 * i, 299, 70, 8});
    // Start of the day in the odd ids from 1591, end of the day in the even ones.
    c.push_back({IDC_AG_TOTAL_FIRST + 2 * i, "EDIT", "", kTotal, 66 + 74 * i, 309, 70, 12});
    // Each column takes two neighbouring ids, so column 2 uses offsets 4 and 5. TotalEdit and the
    // loop in DoDataExchange depend on this numbering.
    c.push_back({IDC_AG_TOTAL_FIRST + 2 * i + 1, "EDIT", "", kTotal, 66 + 74 * i, 323, 70, 12});
  }
  return c;
}

// The initialiser is run for its effect: the template is registered during static initialisation,
// ahead of a window being built from IDD_ARCHIVE_GROUP.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_ARCHIVE_GROUP, "Группа документов", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    440, 400, "MS Sans Serif", 8, Controls()});

// Ids of the controls that make sense for statement groups alone. ShowTypeControls shows or hides
// them together, so a new statement control has to be listed here as well.
const int kStatementIds[] = {1584, 1585, 1586, 1587, 1588, 1589, 1590, 1607, 1608, 1591, 1592, 1593, 1594, 1595,
                             1596, 1597, 1598, 1599, 1600, 1602, 1603, 1601, 1604, 1605, 1606};

// The edit of a statement total in the record's order.
int TotalEdit(int total) { return total < 5 ? 2 * total : 2 * (total - 5) + 1; }

// Cuts the picker's time of day to midnight, so that two pickers set to the same day compare as
// equal in StatementRange.
CTime DayOf(const CDateTimeCtrl& picker) {
  CTime t;
  picker.GetTime(t);
  return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
}

// Matches the marks anywhere in the path, in either separator style and with case respected.
// "C:\in\~$plan.doc" is left out, and so is everything below a folder whose name begins with "~$".
bool IsLeftOut(const CString& path) {
  const std::string p = path.GetString();
  for (const char* part : {"\\~$", "/~$", "\\Thumbs.db", "/Thumbs.db"})
    if (p.find(part) != std::string::npos) return true;
  return false;
}

// The limits are exclusive: 1024 bytes are still shown in bytes, 1536 become 1.5 Кб, and exactly
// 1048576 are shown as 1024 Кб.
CString SizeText(uint64_t size) {
  CString text;
  if (size > 1048576)
    text.Format("%s Мб", FormatMoney(static_cast<double>(size) / 1048576).GetString());
  else if (size > 1024)
    text.Format("%s Кб", FormatMoney(static_cast<double>(size) / 1024).GetString());
  else
    text.Format("%ld байт", static_cast<long>(size));
  return text;
}

// A file that is not found gives 0, the same as an empty one, and OnDropFiles skips both alike.
uint64_t FileSize(const CString& path) {
  const std::vector<FindEntry> found = FindFiles(path);
  return found.empty() ? 0 : static_cast<uint64_t>(found.front().size);
}

// The wait window of the drop and the checks: shown modeless over the group window.
class WaitWindow {
 public:
  WaitWindow(CWnd* parent, const char* title) {
    dlg.Create(IDD_WAIT, parent);
    dlg.m_Title.SetWindowText(title);
    dlg.ShowWindow(SW_SHOW);
  }
  // The window closes with the object, so leaving the scope or resetting the owning pointer is
  // enough to take it off the screen.
  ~WaitWindow() { dlg.DestroyWindow(); }
  CWaitDlg dlg;
};

// The statement check's progress in the wait window.
class WaitProgress : public StatementCheckProgress {
 public:
  explicit WaitProgress(CWaitDlg* wait) : wait_(wait) {}
  // The count becomes the upper end of the bar's range, so positions passed to Step are on the
  // scale 0 to count.
  void Begin(int count) override {
    CString text;
    text.Format("%d", count);
    wait_->m_Count.SetWindowText(text);
    wait_->m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, count));
  }
  void Step(const CString& text, int position) override {
    wait_->m_Detail.SetWindowText(text);
    wait_->m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(position));
  }

 private:
  // Not owned. It is null when ch_VIPISKA_data is called without a wait window, and then this
  // object is not handed to the check.
  CWaitDlg* wait_;
};

}  // namespace dlg_archive_group

using archive_lists::RowIndex;
using archive_lists::SelectRow;

BEGIN_MESSAGE_MAP(CDlgArchiveGroup, CDialog)
  ON_EN_CHANGE(IDC_AG_NAME, &CDlgArchiveGroup::OnChangeName)
  ON_CBN_SELCHANGE(IDC_AG_TYPE, &CDlgArchiveGroup::OnSelChangeType)
  ON_BN_CLICKED(IDC_AG_NEW_DOC, &CDlgArchiveGroup::OnBtnNewDoc)
  ON_BN_CLICKED(IDC_AG_VIEW, &CDlgArchiveGroup::OnBtnView)
  ON_NOTIFY(SLN_SELECT, IDC_AG_DOCS, &CDlgArchiveGroup::OnSelectDoc)
  ON_BN_CLICKED(IDC_AG_CHECK_SOURCE, &CDlgArchiveGroup::OnBtnCheckSource)
  ON_BN_CLICKED(IDC_AG_ERRORS, &CDlgArchiveGroup::OnBtnErrors)
  ON_BN_CLICKED(IDC_AG_LOAD, &CDlgArchiveGroup::OnBtnLoad)
  ON_BN_CLICKED(IDC_AG_CHECK_BASE, &CDlgArchiveGroup::OnBtnCheckBase)
  ON_EN_CHANGE(IDC_AG_DOC_NOTE, &CDlgArchiveGroup::OnChangeDocNote)
  ON_BN_CLICKED(IDC_AG_ACCESS, &CDlgArchiveGroup::OnBtnAccess)
  ON_BN_CLICKED(IDC_AG_DEL_USER, &CDlgArchiveGroup::OnBtnDelUser)
  ON_EN_CHANGE(IDC_AG_NOTE, &CDlgArchiveGroup::OnChangeGroupNote)
  ON_EN_CHANGE(IDC_AG_NOM, &CDlgArchiveGroup::OnChangeNom)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_AG_FROM, &CDlgArchiveGroup::OnDateFromChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_AG_TO, &CDlgArchiveGroup::OnDateToChange)
  ON_BN_CLICKED(IDC_AG_FROM_BTN, &CDlgArchiveGroup::OnBtnDateFrom)
  ON_BN_CLICKED(IDC_AG_TO_BTN, &CDlgArchiveGroup::OnBtnDateTo)
  ON_WM_DROPFILES()
  ON_BN_CLICKED(IDC_AG_DELETE, &CDlgArchiveGroup::OnBtnDeleteFile)
END_MESSAGE_MAP()

CDlgArchiveGroup::CDlgArchiveGroup() : CDialog(IDD_ARCHIVE_GROUP, nullptr) {}

namespace dlg_archive_group {

// Hands report 18's builder to the window's display.
class SyncReceiver : public ReportReceiver {
 public:
  explicit SyncReceiver(CDlgArchiveGroup& window) : window_(window) {}
  void ReceiveReport(CReportBuilder builder) override { window_.ShowSyncResult(std::move(builder)); }

 private:
  // The window owns the receiver through sync_receiver, so the reference stays good for the
  // receiver's whole life.
  CDlgArchiveGroup& window_;
};

}  // namespace dlg_archive_group

// Each global is cleared only if it still points here, so a window that has registered itself
// since keeps its own registration. The body runs before sync_receiver is destroyed, so
// g_pDocGroupWnd is not left pointing at a dead receiver.
CDlgArchiveGroup::~CDlgArchiveGroup() {
  if (p_ArchiveGroupDlg == this) p_ArchiveGroupDlg = nullptr;
  if (sync_receiver && g_pDocGroupWnd == sync_receiver.get()) g_pDocGroupWnd = nullptr;
}

// Ties the members to their controls and moves no values; texts and dates are set and read by hand
// elsewhere. Members can be used once CDialog::OnInitDialog has run this.
void CDlgArchiveGroup::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_AG_DELETE, m_Delete);
  DDX_Control(dx, IDC_AG_NOM, m_Nom);
  DDX_Control(dx, IDC_AG_TO, m_DateTo);
  DDX_Control(dx, IDC_AG_FROM, m_DateFrom);
  DDX_Control(dx, IDC_AG_NOTE, m_Note);
  DDX_Control(dx, IDC_AG_USERS, m_Users);
  DDX_Control(dx, IDC_AG_HEADING, m_Heading);
  DDX_Control(dx, IDC_AG_DOC_NOTE, m_DocNote);
  DDX_Control(dx, IDC_AG_RANGE_TO_LABEL, m_RangeToLabel);
  DDX_Control(dx, IDC_AG_RANGE_FROM_LABEL, m_RangeFromLabel);
  DDX_Control(dx, IDC_AG_CHECK_BASE, m_CheckBase);
  DDX_Control(dx, IDC_AG_ERRORS, m_Errors);
  DDX_Control(dx, IDC_AG_LOAD, m_Load);
  DDX_Control(dx, IDC_AG_RANGE_TO, m_RangeTo);
  DDX_Control(dx, IDC_AG_RANGE_FROM, m_RangeFrom);
  DDX_Control(dx, IDC_AG_CHECK_SOURCE, m_CheckSource);
  // Relies on consecutive ids: m_Totals[i] is the edit with id IDC_AG_TOTAL_FIRST + i, which is
  // the index TotalEdit returns.
  for (int i = 9; i >= 0; --i) DDX_Control(dx, IDC_AG_TOTAL_FIRST + i, m_Totals[i]);
  // The seven captions of the totals table also need ids without gaps, counted from
  // IDC_AG_ROW_START.
  for (int i = 6; i >= 0; --i) DDX_Control(dx, IDC_AG_ROW_START + i, m_Heads[i]);
  DDX_Control(dx, IDC_AG_DELETE_SOURCE, m_DeleteSource);
  DDX_Control(dx, IDC_AG_SUBFOLDERS, m_Subfolders);
  DDX_Control(dx, IDC_AG_DOCS, m_Docs);
  DDX_Control(dx, IDC_AG_TYPE, m_Type);
  DDX_Control(dx, IDC_AG_FOLDER, m_Folder);
  DDX_Control(dx, IDC_AG_NAME, m_Name);
}

// The base call comes first because it attaches the controls used below. Without an archive the
// window ends at once, before either global pointer is set.
BOOL CDlgArchiveGroup::OnInitDialog() {
  using namespace dlg_archive_group;
  CDialog::OnInitDialog();
  if (!p_ARCH) {
    AfxMessageBox("Отсутствует указатель на архив!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // Hidden for everybody at the start; F12 brings it up for an administrator through
  // ToggleDeleteButton.
  m_Delete.ShowWindow(SW_HIDE);
  m_Folder.ShowWindow(SW_HIDE);
  const CTime today = CTime::GetCurrentTime();
  // The statement range starts at 1990 and the group's validity dates at 1980. Year 1980 in a
  // validity date serves as "no date", see ShowGroup.
  const CTime low1990(1990, 1, 1, 0, 0, 0), low1980(1980, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* range : {&m_RangeFrom, &m_RangeTo}) {
    range->SetRange(&low1990, &high);
    range->SetTime(today);
  }
  m_DateFrom.SetRange(&low1980, &high);
  m_DateTo.SetRange(&low1980, &high);
  // The list of types is shared and is loaded just once, by whoever finds it empty.
  if (arh_gdoc_v.empty()) LoadArhGdoc();
  CString text;
  // Types are added in vector order and the combo box has no sorting style, so a combo position is
  // also an index into arh_gdoc_v. OnSelChangeType and FindArhGdocIndex's callers depend on that.
  for (const _SPR_ITEM& type : arh_gdoc_v) {
    text.Format("%ld. %s", static_cast<long>(type.I), type.N.GetString());
    m_Type.AddString(text);
  }
  CRect client;
  m_Docs.GetClientRect(&client);
  // The fixed columns take 40 + 70 + 70 + 70 = 250 pixels and the name column the rest less 19,
  // which stay free at the right edge. The user list keeps the same 19: 59 is 40 + 19.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 40}, {"Дата", 70}, {"Название документа", client.Width() - 269}, {"Ст. 1", 70}, {"Ст. 2", 70}};
  int column = 0;
  for (const auto& c : columns) m_Docs.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_Users.GetClientRect(&client);
  m_Users.InsertColumn(0, "#", LVCFMT_LEFT, 40);
  m_Users.InsertColumn(1, "Имя пользователя", LVCFMT_LEFT, client.Width() - 59);
  m_Docs.SetExtendedStyle(kListStyle);
  m_Users.SetExtendedStyle(kListStyle);
  m_Subfolders.SetCheck(BST_CHECKED);
  m_DocNote.SetBkColor(kNoteColour);
  m_Heading.SetEmbossed(TRUE, 1);
  m_Heading.SetBackground(0xF09664, 0x963C00, TRUE);
  m_Heading.SetFaceName("System", 204);
  m_Heading.SetPointSize(12);
  // Must precede ShowTypeControls, which decides by the type that ShowGroup puts into cur_GROUP.
  ShowGroup();
  ShowTypeControls();
  DragAcceptFiles(TRUE);
  p_ArchiveGroupDlg = this;
  // The receiver has to exist before its address is published as the target for the result of the
  // database check.
  sync_receiver = std::make_unique<dlg_archive_group::SyncReceiver>(*this);
  g_pDocGroupWnd = sync_receiver.get();
  return TRUE;
}

// Gives null for a new group, for an index out of range and without an archive. The pointer leads
// into the _GROUP_v vector, so it must be fetched again after a group has been added.
C_ARCH_GROUP* CDlgArchiveGroup::StoredGroup() {
  if (!p_ARCH || group_index < 0 || group_index >= static_cast<int>(p_ARCH->_GROUP_v.size())) return nullptr;
  return &p_ARCH->_GROUP_v[static_cast<size_t>(group_index)];
}

// Fills the working copy and then the controls from it. A new group gets a placeholder name and
// type 0.
void CDlgArchiveGroup::ShowGroup() {
  if (C_ARCH_GROUP* stored = StoredGroup()) {
    cur_GROUP = *stored;
  } else {
    cur_GROUP._G_NAME = "название группы документов";
    cur_GROUP._G_TYPE = 0;
  }
  m_Folder.SetWindowText(cur_GROUP._G_FOLDER);
  m_Name.SetWindowText(cur_GROUP._G_NAME);
  m_Note.SetWindowText(cur_GROUP._G_NOTE);
  // An unknown type gives a negative index, which clears the combo selection and is reported; the
  // rest of the group is still shown.
  const int type = FindArhGdocIndex(cur_GROUP._G_TYPE);
  m_Type.SetCurSel(type);
  if (type < 0) AfxMessageBox("Не определен тип Архива документов!");
  // A date counts as set from 1981 on. Zero is tested first, so an unset time is not asked for its
  // year. A date of 1980 hides its picker, which is how a user removes it.
  const bool from = cur_GROUP._G_DATE_FROM.GetTime() != 0 && cur_GROUP._G_DATE_FROM.GetYear() > 1980;
  const bool to = cur_GROUP._G_DATE_TO.GetTime() != 0 && cur_GROUP._G_DATE_TO.GetYear() > 1980;
  if (from) m_DateFrom.SetTime(cur_GROUP._G_DATE_FROM);
  if (to) m_DateTo.SetTime(cur_GROUP._G_DATE_TO);
  m_DateFrom.ShowWindow(from ? SW_SHOW : SW_HIDE);
  m_DateTo.ShowWindow(to ? SW_SHOW : SW_HIDE);
  m_Nom.SetWindowText(cur_GROUP._G_NOM);
  FillUserList(-1);
  FillDocList(-1);
}

// Must be called after cur_GROUP has its type. The combo is locked for types from
// ARCH_TYPE_STATEMENTS to ARCH_TYPE_NOTICES, both included, so such a group cannot be turned into
// another kind by hand.
void CDlgArchiveGroup::ShowTypeControls() {
  const bool statements = cur_GROUP._G_TYPE == ARCH_TYPE_STATEMENTS;
  m_Type.EnableWindow(cur_GROUP._G_TYPE < ARCH_TYPE_STATEMENTS || cur_GROUP._G_TYPE > ARCH_TYPE_NOTICES);
  for (int id : dlg_archive_group::kStatementIds) {
    CWnd* control = GetDlgItem(id);
    if (!control) continue;
    control->ShowWindow(statements ? SW_SHOW : SW_HIDE);
    control->RedrawWindow();
  }
  m_Type.RedrawWindow();
}

// Rebuilds the list from the working copy, one row per document in vector order; the "#" column
// holds the vector index, counted from 0.
void CDlgArchiveGroup::FillDocList(int selection) {
  using namespace dlg_archive_group;
  m_Docs.DeleteAllItems();
  CString text;
  for (size_t j = 0; j < cur_GROUP._G_DOC_v.size(); ++j) {
    const C_ARCH_DOC& d = cur_GROUP._G_DOC_v[j];
    const int row = static_cast<int>(j);
    text.Format("%d", row);
    m_Docs.InsertItem(row, text);
    m_Docs.SetItemText(row, 1, d.DateText());
    // The note stands in for the name when there is one.
    m_Docs.SetItemText(row, 2, d._D_NOTE.IsEmpty() ? d._D_NAME : d._D_NOTE);
    // Recorded payment errors outrank the mark: a document with _D_ST1 of 1 and one error shows
    // "Ошибка!", not "Проверено".
    m_Docs.SetItemText(row, 3, !d._D_ERR_PAY_v.empty() ? "Ошибка!" : d._D_ST1 > 0 ? "Проверено" : "");
    m_Docs.SetItemText(row, 4, d._D_ST2 > 0 ? "Проверено" : "");
  }
  SelectRow(m_Docs, selection);
}

// The access list is kept as text in _G_USERS and parsed anew on each fill. Column 0 carries the
// user's id, which OnBtnDelUser reads back to know whom to remove.
void CDlgArchiveGroup::FillUserList(int selection) {
  m_Users.DeleteAllItems();
  std::vector<_USER_REC> listed;
  TextToUserList(cur_GROUP._G_USERS, listed);
  CString text;
  for (size_t i = 0; i < listed.size(); ++i) {
    const int row = static_cast<int>(i);
    text.Format("%ld", static_cast<long>(listed[i].id));
    m_Users.InsertItem(row, text);
    m_Users.SetItemText(row, 1, listed[i].name);
  }
  SelectRow(m_Users, selection);
}

// ---- attribute edits, each only while its control has the focus ----

void CDlgArchiveGroup::OnChangeName() {
  // Setting the text from ShowGroup raises the same notification. Without the focus test, merely
  // opening a group would mark it as changed.
  if (CWnd::GetFocus() != &m_Name) return;
  CString text;
  m_Name.GetWindowText(text);
  cur_GROUP._G_NAME = TrimSpaces(text);
  cur_GROUP._G_CHANGED = refresh_needed = true;
}

void CDlgArchiveGroup::OnChangeGroupNote() {
  if (CWnd::GetFocus() != &m_Note) return;
  CString text;
  m_Note.GetWindowText(text);
  cur_GROUP._G_NOTE = TrimSpaces(text);
  cur_GROUP._G_CHANGED = refresh_needed = true;
}

void CDlgArchiveGroup::OnChangeNom() {
  if (CWnd::GetFocus() != &m_Nom) return;
  CString text;
  m_Nom.GetWindowText(text);
  cur_GROUP._G_NOM = TrimSpaces(text);
  cur_GROUP._G_CHANGED = refresh_needed = true;
}

void CDlgArchiveGroup::OnSelChangeType() {
  const int p = m_Type.GetCurSel();
  if (p < 0 || p >= static_cast<int>(arh_gdoc_v.size())) return;
  const int32_t number = arh_gdoc_v[static_cast<size_t>(p)].I;
  // Types from ARCH_TYPE_STATEMENTS up cannot be chosen by hand. The combo goes back to the
  // group's present type; SetCurSel sends no selection notice, so this handler is not entered
  // again.
  if (number >= ARCH_TYPE_STATEMENTS) {
    AfxMessageBox("Ручной ввод документов данной группы запрещен!");
    m_Type.SetCurSel(FindArhGdocIndex(cur_GROUP._G_TYPE));
    return;
  }
  cur_GROUP._G_TYPE = number;
  cur_GROUP._G_CHANGED = refresh_needed = true;
}

// Moving the date down to 1980 removes it: the picker disappears and the 1980 value stays in the
// group, where ShowGroup reads it as absent. The focus moves to the number field because a hidden
// control should not keep it.
void CDlgArchiveGroup::OnDateFromChange(NMHDR*, LRESULT*) {
  m_DateFrom.GetTime(cur_GROUP._G_DATE_FROM);
  cur_GROUP._G_CHANGED = refresh_needed = true;
  if (cur_GROUP._G_DATE_FROM.GetYear() <= 1980) {
    m_DateFrom.ShowWindow(SW_HIDE);
    m_Nom.SetFocus();
  }
}

void CDlgArchiveGroup::OnDateToChange(NMHDR*, LRESULT*) {
  m_DateTo.GetTime(cur_GROUP._G_DATE_TO);
  cur_GROUP._G_CHANGED = refresh_needed = true;
  if (cur_GROUP._G_DATE_TO.GetYear() <= 1980) {
    m_DateTo.ShowWindow(SW_HIDE);
    m_Nom.SetFocus();
  }
}

// Brings back the picker that ShowGroup or OnDateFromChange has hidden, starting from the current
// time.
void CDlgArchiveGroup::OnBtnDateFrom() {
  m_DateFrom.ShowWindow(SW_SHOW);
  cur_GROUP._G_DATE_FROM = CTime::GetCurrentTime();
  m_DateFrom.SetTime(cur_GROUP._G_DATE_FROM);
}

void CDlgArchiveGroup::OnBtnDateTo() {
  m_DateTo.ShowWindow(SW_SHOW);
  cur_GROUP._G_DATE_TO = CTime::GetCurrentTime();
  m_DateTo.SetTime(cur_GROUP._G_DATE_TO);
}

// ---- documents ----

void CDlgArchiveGroup::OnSelectDoc(NMHDR* header, LRESULT*) {
  // The index is kept even if it fails the test below, so StatementRange and OnBtnErrors test it
  // again before use.
  doc_index = RowIndex(m_Docs, reinterpret_cast<SelListNotify*>(header)->newRow);
  if (doc_index < 0 || doc_index >= static_cast<int>(cur_GROUP._G_DOC_v.size())) return;
  const C_ARCH_DOC& d = cur_GROUP._G_DOC_v[static_cast<size_t>(doc_index)];
  // Both ends of the range get the document's own day, so a check started right away covers that
  // day alone. Dates up to the end of 1990 leave the pickers as they were.
  if (d._D_DATE.GetTime() != 0 && d._D_DATE.GetYear() > 1990) {
    m_RangeFrom.SetTime(d._D_DATE);
    m_RangeTo.SetTime(d._D_DATE);
  }
  m_DocNote.SetWindowText(d._D_NOTE);
  if (cur_GROUP._G_TYPE == ARCH_TYPE_STATEMENTS) ShowStatementTotals(d);
}

// Reads the statement file again at each selection; the totals are not kept in the document. After
// a failed read the message appears and the edits are still rewritten from data, replacing the
// previous document's figures.
void CDlgArchiveGroup::ShowStatementTotals(const C_ARCH_DOC& doc) {
  VipiskaData data;
  const CString path = cur_GROUP.DocPath(doc);
  if (path.IsEmpty() || !data.ReadTreasuryVtFile(path, 1)) AfxMessageBox("!");
  for (int t = 0; t < 10; ++t) m_Totals[dlg_archive_group::TotalEdit(t)].SetWindowText(FormatMoney(data.totals[t]));
}

// Returns the index of the chosen document in the stored group, or -1 after telling the user why
// there is none. The index is checked against the stored list, so callers that go on to use
// cur_GROUP must check it against that list too.
int CDlgArchiveGroup::CheckedDocument() {
  const char* refusal = nullptr;
  const C_ARCH_GROUP* stored = StoredGroup();
  int v_pos = -1;
  if (m_Docs.GetItemCount() == 0) {
    refusal = "Файлы отсутствуют!";
  } else if (!p_ARCH) {
    refusal = "1. !p_ARCH";
  } else if (!stored) {
    refusal = "2. !p_ARCH";
  } else if (stored->_G_DOC_v.empty()) {
    refusal = "Файлы отсутствуют! (!dCnt)";
  } else {
    const int row = m_Docs.GetSelected();
    // With no row selected the first document is taken.
    v_pos = row < 0 ? 0 : RowIndex(m_Docs, row);
    if (v_pos < 0 || v_pos >= static_cast<int>(stored->_G_DOC_v.size())) refusal = "v_pos >= dCnt";
  }
  if (refusal) {
    AfxMessageBox(refusal);
    return -1;
  }
  return v_pos;
}

void CDlgArchiveGroup::OnBtnView() {
  const int v_pos = CheckedDocument();
  if (v_pos < 0) return;
  C_ARCH_GROUP* stored = StoredGroup();
  // The current user is noted in the group before viewing; without one the earlier id stays.
  stored->_G_USER_ID = p_USER ? p_USER->id : stored->_G_USER_ID;
  stored->view_DOC(v_pos);
}

// Loading takes the same path as viewing: view_DOC receives the index and nothing that tells the
// two buttons apart.
void CDlgArchiveGroup::OnBtnLoad() { OnBtnView(); }

void CDlgArchiveGroup::OnChangeDocNote() {
  const int v_pos = CheckedDocument();
  if (v_pos < 0 || CWnd::GetFocus() != &m_DocNote) return;
  // CheckedDocument has vouched for the stored list, whose length may differ from the copy's.
  if (v_pos >= static_cast<int>(cur_GROUP._G_DOC_v.size())) return;
  CString text;
  m_DocNote.GetWindowText(text);
  // Kept as typed, without the trimming that the group's own fields get.
  cur_GROUP._G_DOC_v[static_cast<size_t>(v_pos)]._D_NOTE = text;
  cur_GROUP._G_CHANGED = refresh_needed = true;
}

// Makes sure that the group is in the archive before documents are put into it. The caller must
// have checked p_ARCH. The number before the prefix tells the failures apart: "1." is adding the
// group, "2." an index that leads nowhere.
bool CDlgArchiveGroup::StoreNewGroup(const char* prefix) {
  if (group_index == -1) {
    group_index = p_ARCH->add_GROUP(cur_GROUP);
    if (!StoredGroup()) {
      AfxMessageBox(CString("1. ") + prefix);
      // Back to -1, so that the next attempt adds the group anew instead of using a bad index.
      group_index = -1;
      return false;
    }
    // From here on the copy and the stored group agree, including whatever add_GROUP has set.
    cur_GROUP = *StoredGroup();
    refresh_needed = true;
  }
  if (!StoredGroup()) {
    AfxMessageBox(CString("2. ") + prefix);
    return false;
  }
  return true;
}

// Does nothing without pending edits. With them a stored group must exist, since the pointer is
// used untested; the callers establish that through StoreNewGroup, CheckedDocument or StoredGroup.
void CDlgArchiveGroup::StoreEdits() {
  if (!cur_GROUP._G_CHANGED) return;
  // Cleared before the copy, so the group is stored and saved as unchanged. A failed save sets the
  // flag again in the working copy, which is what OnOK looks at to keep the window open.
  cur_GROUP._G_CHANGED = false;
  C_ARCH_GROUP* stored = StoredGroup();
  *stored = cur_GROUP;
  // The documents other workstations added meanwhile stay in the index.
  if (!stored->ChangeDocs([&] { return stored->_save(); })) cur_GROUP._G_CHANGED = true;
  refresh_needed = true;
}

// Without a current user the right is judged by the user id held in the group.
bool CDlgArchiveGroup::MayChangeDocuments() {
  const int32_t user = p_USER ? p_USER->id : cur_GROUP._G_USER_ID;
  if (cur_GROUP.MayUse(user)) return true;
  AfxMessageBox("Отсутствуют необходимые права.");
  return false;
}

// The stored group must exist and hold the pending edits, because cur_GROUP is overwritten from it
// afterwards. Each new record carries just its source path into add_DOCS.
void CDlgArchiveGroup::AddDocuments(const std::vector<CString>& paths, const std::function<bool(size_t)>& step) {
  std::vector<C_ARCH_DOC> docs(paths.size());
  for (size_t k = 0; k < paths.size(); ++k) {
    docs[k].Clear();
    docs[k]._D_SRC_PATH = paths[k];
  }
  StoredGroup()->add_DOCS(docs, m_DeleteSource.GetCheck() == BST_CHECKED, true, step);
  cur_GROUP = *StoredGroup();
  FillDocList(-1);
  refresh_needed = true;
}

void CDlgArchiveGroup::OnBtnNewDoc() {
  if (!p_ARCH) {
    AfxMessageBox("CDlgArchiveGroup::OnBtnNewDoc() !p_ARCH");
    return;
  }
  // The right is tested before a new group is added, so a refused user leaves no empty group
  // behind. Cancelling the file choice below happens later, when the group is already in the
  // archive.
  if (!MayChangeDocuments() || !StoreNewGroup("CDlgArchiveGroup::OnBtnNewDoc() !p_ARCH")) return;
  // The filter names no pattern of its own: every file may be chosen.
  CFileDialog picker(TRUE, "Документы", "*.*", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Документы|*.*||", this);
  if (picker.DoModal() != IDOK) return;
  StoreEdits();
  AddDocuments({picker.GetPathName()});
}

// Works in two passes: first the dropped names are collected, filtered and measured, then the
// files with content are added under a second wait window.
void CDlgArchiveGroup::OnDropFiles(HDROP drop) {
  using namespace dlg_archive_group;
  auto wait = std::make_unique<WaitWindow>(this, "Поиск файлов...");
  g_bKeepRunning = 1;
  g_bBatchMode = 1;
  std::vector<CString> files;
  char path[4096];
  // The index 0xFFFFFFFF asks for the number of dropped items instead of a name.
  const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    DragQueryFile(drop, i, path, sizeof path);
    struct stat st {};
    // An item that cannot be examined is reported and passed over; the others are still processed.
    if (stat(NativePath(path).c_str(), &st) != 0) {
      CString text;
      text.Format("Ошибка обработки файла: %s", ShownPath(path).GetString());
      AfxMessageBox(text);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      // With the box cleared a dropped folder contributes nothing, not even the files directly
      // inside it.
      if (m_Subfolders.GetCheck() == BST_CHECKED) CollectFilesRecursive(CString(path) + "\\", files);
    } else {
      files.push_back(path);
    }
  }
  // Filtering after collection covers files dropped singly and those found in folders.
  std::erase_if(files, IsLeftOut);
  std::vector<_ID_NAME_ITEM> entries;
  bool go = false;
  if (files.empty()) {
    AfxMessageBox("Файлы отсутствуют!");
  } else if (!p_ARCH) {
    AfxMessageBox("OnDropFiles !p_ARCH");
  } else if (MayChangeDocuments() && StoreNewGroup("OnDropFiles !p_ARCH")) {
    StoreEdits();
    uint64_t total = 0;
    for (size_t k = 0; k < files.size(); ++k) {
      const uint64_t size = FileSize(files[k]);
      total += size;
      // Empty and missing files are not imported, though they still count in files.size() for the
      // limit below.
      if (size == 0) continue;
      _ID_NAME_ITEM item;
      // The number is the place among the collected files, so skipped ones leave gaps: if the
      // second of three is empty, the entries are 1 and 3.
      item.i = static_cast<int32_t>(k + 1);
      item.ni = files[k];
      item.nr = SizeText(size);
      entries.push_back(item);
    }
    // The wait window goes before the questions that follow, so that it does not stand over them.
    wait.reset();
    go = true;
    // The shift counts whole megabytes: 10.9 gives 10 and passes without a question, 11 asks. The
    // file count alone is enough too, from 101 on.
    if (files.size() > kManyFiles || (total >> 20) > kManyMegabytes) {
      CString text;
      text.Format("Большое количество импортируемых данных:\n\n- Файлов: %d\n- Общий размер: %ld Мб\n\nПодтвердите операцию.",
                  static_cast<int>(files.size()), static_cast<long>(total >> 20));
      AfxMessageBox(text);
      ListWindow list;
      list.m_vItems = entries;
      // The list shows what would be imported, and only its OK lets the import go on.
      go = list.DoModal() == IDOK;
    }
    if (go && entries.empty()) {
      AfxMessageBox("Файлы отсутствуют!");
      go = false;
    }
  }
  if (go) {
    g_bKeepRunning = 1;
    g_bBatchMode = 1;
    wait = std::make_unique<WaitWindow>(this, "Добавление файлов в архив...");
    std::vector<CString> paths;
    for (const _ID_NAME_ITEM& entry : entries) paths.push_back(entry.ni);
    CString text;
    AddDocuments(paths, [&](size_t k) {
      // Messages are handled before the flag is read, so a stop requested during this call takes
      // effect at once and not one file later.
      PumpPendingMessages();
      if (!g_bKeepRunning) return false;
      text.Format("%d / %d", static_cast<int>(k), static_cast<int>(entries.size()));
      wait->dlg.m_Count.SetWindowText(text);
      return true;
    });
  }
  // Reached on every branch above, so the window is closed and both flags are back at zero whether
  // or not anything was imported.
  wait.reset();
  g_bKeepRunning = 0;
  g_bBatchMode = 0;
}

void CDlgArchiveGroup::OnBtnDeleteFile() {
  const int v_pos = CheckedDocument();
  if (v_pos < 0) return;
  // The right is the operation's own: the button is only hidden from others.
  if (!p_USER || p_USER->rol != ROLE_ADMIN) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return;
  }
  if (v_pos >= static_cast<int>(cur_GROUP._G_DOC_v.size())) return;
  // The document goes as the window shows it.
  const C_ARCH_DOC shown = cur_GROUP._G_DOC_v[static_cast<size_t>(v_pos)];
  CString text;
  text.Format("Удалить файл? \n\n%s", shown._D_NAME.GetString());
  if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The window's unsaved edits are stored first, as before adding.
  C_ARCH_GROUP* stored = StoredGroup();
  // Assigns into the stored group in place, so the pointer taken above remains usable.
  StoreEdits();
  stored->del_DOC(shown);
  // Still set only if StoreEdits could not save. It is carried over the refresh, so OK will try
  // the save again and Cancel will warn.
  const bool edits = cur_GROUP._G_CHANGED;
  cur_GROUP = *stored;
  cur_GROUP._G_CHANGED = edits;
  // A refused delete shows the group as read again too: the document as stored.
  FillDocList(-1);
  refresh_needed = true;
}

// Does nothing for users who are not administrators. Showing the button grants no right by itself,
// since OnBtnDeleteFile tests the role again.
void CDlgArchiveGroup::ToggleDeleteButton() {
  if (!p_USER || p_USER->rol != ROLE_ADMIN) return;
  del_visible = !del_visible;
  m_Delete.ShowWindow(del_visible ? SW_SHOW : SW_HIDE);
  m_Delete.RedrawWindow();
}

// ---- access list ----

void CDlgArchiveGroup::OnBtnAccess() {
  ListWindow list;
  for (const _USER_REC& user : g_Users.users) {
    _ID_NAME_ITEM item;
    item.i = user.id;
    item.ni = user.name;
    list.m_vItems.push_back(item);
  }
  // The choice is an index into m_vItems, so it is bounds-checked before the user's id is taken
  // from there.
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(list.m_vItems.size())) return;
  // If add_USER declines, the group is not marked as changed and the list stays as it is.
  if (!cur_GROUP.add_USER(list.m_vItems[static_cast<size_t>(list.m_nChosen)].i)) return;
  cur_GROUP._G_CHANGED = refresh_needed = true;
  FillUserList(-1);
}

void CDlgArchiveGroup::OnBtnDelUser() {
  if (m_Users.GetItemCount() == 0) {
    AfxMessageBox("Список пуст!");
    return;
  }
  int row = m_Users.GetSelected();
  // With nothing selected the first row is meant; the question below names the user before
  // anything is removed.
  if (row < 0) row = 0;
  const int32_t number = static_cast<int32_t>(std::atol(m_Users.GetItemText(row, 0)));
  CString text;
  text.Format("Удалить права пользователя на доступ к документам?\n\n%s", m_Users.GetItemText(row, 1).GetString());
  if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  cur_GROUP.del_USER(number);
  cur_GROUP._G_CHANGED = refresh_needed = true;
  // The selection moves to the row above: after removing row 3 it is row 2, after removing row 0
  // it stays at 0.
  FillUserList(row == 0 ? 0 : row - 1);
}

// ---- statement functions ----

bool CDlgArchiveGroup::StatementRange(CTime& from, CTime& to) {
  if (m_Docs.GetItemCount() == 0) {
    AfxMessageBox("Файлы отсутствуют!");
    return false;
  }
  if (doc_index < 0 || doc_index >= static_cast<int>(cur_GROUP._G_DOC_v.size())) return false;
  from = dlg_archive_group::DayOf(m_RangeFrom);
  to = dlg_archive_group::DayOf(m_RangeTo);
  if (from > to) {
    AfxMessageBox("Не верный диапазон дат документов!");
    return false;
  }
  return true;
}

bool CDlgArchiveGroup::ch_VIPISKA_data(VipiskaData& statement, C_ARCH_DOC& doc, CWaitDlg* wait) {
  dlg_archive_group::WaitProgress progress(wait);
  return CheckStatementInArchive(p_ARCH, statement, doc, wait ? &progress : nullptr);
}

// Compares each statement of the period with the archive's data and keeps the resulting marks. It
// walks the stored documents, not the copy, because those are what ChangeDocs and _save write.
void CDlgArchiveGroup::OnBtnCheckSource() {
  CTime from, to;
  if (!StatementRange(from, to)) return;
  dlg_archive_group::WaitWindow wait(this, "Сбор данных");
  g_bKeepRunning = 1;
  g_bBatchMode = 1;
  C_ARCH_GROUP* stored = StoredGroup();
  if (stored && cur_GROUP._G_TYPE == ARCH_TYPE_STATEMENTS) {
    bool changed = false;
    for (C_ARCH_DOC& doc : stored->_G_DOC_v) {
      // Both ends belong to the range: a document dated exactly from or exactly to is checked.
      if (doc._D_DATE < from || doc._D_DATE > to) continue;
      VipiskaData statement;
      const CString path = stored->DocPath(doc);
      // A statement without a path or with an unreadable file is passed over and keeps its earlier
      // marks.
      if (path.IsEmpty() || !statement.ReadTreasuryVtFile(path, 1)) continue;
      // The check follows the conversion because it is given the statement with its payments
      // already built.
      statement.ConvertToPayments();
      if (ch_VIPISKA_data(statement, doc, &wait.dlg)) changed = true;
      // Tested after the document is finished, so stopping loses nothing: marks made up to here
      // are still saved below.
      if (!g_bKeepRunning) break;
    }
    // The marks go to the index as it is now; a failed save has said so, and the group
    // stays marked as changed.
    if (changed && !stored->ChangeDocs([&] { return stored->_save(); })) stored->_G_CHANGED = true;
    // Brings the new marks into the copy so that FillDocList can show them.
    cur_GROUP = *stored;
    FillDocList(-1);
  }
  g_bBatchMode = 0;
}

void CDlgArchiveGroup::OnBtnErrors() {
  if (m_Docs.GetItemCount() == 0) {
    AfxMessageBox("Файлы отсутствуют!");
    return;
  }
  C_ARCH_GROUP* stored = StoredGroup();
  // doc_index was set from the copy's list but the errors are read from the stored one, so it has
  // to fit both.
  if (!stored || doc_index < 0 || doc_index >= static_cast<int>(cur_GROUP._G_DOC_v.size()) ||
      doc_index >= static_cast<int>(stored->_G_DOC_v.size()))
    return;
  const C_ARCH_DOC& d = stored->_G_DOC_v[static_cast<size_t>(doc_index)];
  if (d._D_ERR_PAY_v.empty()) {
    AfxMessageBox("Данные о ошибках отсутствуют.");
    return;
  }
  // The recorded error payments go out as a single group table in report 19, headed by the
  // document's date.
  CReportBuilder builder;
  KbkGroupTable table;
  table.payments = d._D_ERR_PAY_v;
  builder.groups.push_back(table);
  builder.number = 19;
  builder.count_text = d._D_DATE.Format("%d.%m.%Y");
  WriteArchiveReport(builder);
}

// Sends the question as request 18 and returns without a result. The answer arrives through
// SyncReceiver, which passes it to ShowSyncResult.
void CDlgArchiveGroup::OnBtnCheckBase() {
  CTime from, to;
  if (!StatementRange(from, to)) return;
  _REP_FILTER request;
  request.clear();
  request.req_no = 18;
  request.inn = cur_GROUP._G_INN;
  request.zapros = cur_GROUP._G_GUID;
  request.np_year = static_cast<uint16_t>(cur_GROUP._G_YEAR);
  request.post_from = from;
  request.post_to = to;
  request.subst_code = cur_GROUP._G_TYPE;   // the group's type
  request.t_id = cur_GROUP._G_USER_ID;    // the user the archive was opened for
  RequestArchiveReport(request);
}

// The message does not follow the counters' order: total is counter 0, rejected is 2, to be
// processed is 1 and read errors are 3.
void CDlgArchiveGroup::ShowSyncResult(CReportBuilder builder) {
  CString text;
  text.Format(
      "Синхронизация данных по выписке.\n\n- всего: %ld\n- отклонено: %ld\n- к обработке: %ld\n- ошибка чтения данных: %ld",
      static_cast<long>(builder.counters[0]), static_cast<long>(builder.counters[2]),
      static_cast<long>(builder.counters[1]), static_cast<long>(builder.counters[3]));
  AfxMessageBox(text);
}

// ---- keys, OK and Cancel ----

BOOL CDlgArchiveGroup::PreTranslateMessage(MSG* msg) {
  if (IsRowOpening(msg, m_Docs)) {
    OnBtnView();
    // The key press ends here, so that opening a row does not also press the default OK button.
    // Other opening messages continue to the list.
    if (msg->message == WM_KEYDOWN) return TRUE;
  }
  // Escape bypasses the base class, which would otherwise turn it into Cancel and close the
  // window.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return FALSE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) ToggleDeleteButton();
  return CDialog::PreTranslateMessage(msg);
}

void CDlgArchiveGroup::OnOK() {
  if (!p_ARCH) {
    EndDialog(IDCANCEL);
    return;
  }
  if (group_index == -1) {
    // Cleared first, so that the group enters the archive unmarked. StoreEdits is not needed here
    // because add_GROUP receives the whole copy.
    cur_GROUP._G_CHANGED = false;
    p_ARCH->add_GROUP(cur_GROUP);
    refresh_needed = true;
  } else if (cur_GROUP._G_CHANGED && StoredGroup()) {
    // A save that failed has said so; the window stays with the edits.
    StoreEdits();
    if (cur_GROUP._G_CHANGED) return;
  }
  EndDialog(IDOK);
}

// Asks only when edits are pending; any answer but Yes keeps the window open. Documents already
// added or deleted are in the stored group and are not undone by leaving.
void CDlgArchiveGroup::OnCancel() {
  if (cur_GROUP._G_CHANGED && AfxMessageBox("Данные изменены!\n\nВыйти без сохранения?", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  EndDialog(IDCANCEL);
}
