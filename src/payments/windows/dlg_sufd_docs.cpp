/*
 * Runs three jobs on treasury files from one window: importing a folder, sending requests about
 * notices to the workspace host, and archiving files dropped on the window. Import reads the one
 * chosen folder through Sync, which passes the payers found to the host. The request jobs pack the
 * controls into _NOTICE_REQ with FillNoticeRequest, and that must succeed before anything is sent.
 * A drop pumps messages while it runs, so m_bDropping blocks commands, closing and further drops
 * until it ends.
 */
#include "payments/windows/dlg_sufd_docs.h"

#include <cstdlib>
#include <memory>

#include "common/action_log.h"
#include "common/codes.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "documents/archive/dlg_doc_archive.h"
#include "documents/archive/treasury_drop.h"
#include "payments/registry/selection_operations.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "payments/treasury/treasury_text.h"
#include "payments/windows/dlg_pay_doc_info.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/podr_info.h"
#include "ui/folder_dialog.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"
#include "ui/report_folder.h"

namespace dlg_sufd_docs {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_NUMBER filters typing, but the box can still be empty; Number then reads it as 0.
const DWORD kDigits = kEdit | ES_NUMBER;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
const DWORD kTitle = SS_CENTER | SS_CENTERIMAGE;
// The folder buttons and the folders they show.
constexpr int kPickW = 130, kPathX = 141, kPathW = 241;

// Registered during static initialisation. Items whose last value is true start hidden; the date
// filter and the "Только Дополнение реквизитов" box are shown later by their toggles.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_SUFD_DOCS, "Документы СУФД", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 389, 423,
    "MS Sans Serif", 8,
    {
        {IDC_SUFD_TITLE_IMPORT, "STATIC", "Импорт данных", kTitle, 7, 5, 375, 14},
        {IDC_SUFD_BD_FOLDER, "BUTTON", "Расчетные документы (*.bd?)", kButton, 7, 24, kPickW, 14},
        {IDC_SUFD_BD_PATH, "EDIT", "", kShown, kPathX, 25, kPathW, 12},
        {IDC_SUFD_ZF_FOLDER, "BUTTON", "Запросы (*.zf?)", kButton, 7, 40, kPickW, 14},
        {IDC_SUFD_ZF_PATH, "EDIT", "", kShown, kPathX, 41, kPathW, 12},
        {IDC_SUFD_UF_FOLDER, "BUTTON", "Уведомления: (*.uf?)", kButton, 7, 56, kPickW, 14},
        {IDC_SUFD_UF_PATH, "EDIT", "", kShown, kPathX, 57, kPathW, 12},
        {IDC_SUFD_ZV_FOLDER, "BUTTON", "Возвраты: (*.zv?)", kButton, 7, 72, kPickW, 14},
        {IDC_SUFD_ZV_PATH, "EDIT", "", kShown, kPathX, 73, kPathW, 12},
        {IDC_SUFD_XML_FOLDER, "BUTTON", "Уведомления СУФД: (*.xml)", kButton, 7, 88, kPickW, 14},
        {IDC_SUFD_XML_PATH, "EDIT", "", kShown, kPathX, 89, kPathW, 12},
        // The statement row of an earlier check; nothing shows it.
        {IDC_SUFD_VT_FOLDER, "BUTTON", "Выписка: (*.vt?)", kButton, 7, 104, kPickW, 14, 0, true},
        {IDC_SUFD_VT_PATH, "EDIT", "", kShown, kPathX, 105, 150, 12, 0, true},
        {IDC_SUFD_VT_RESULT, "EDIT", "", kShown, 295, 105, 40, 12, 0, true},
        {IDC_SUFD_VT_CHECK, "BUTTON", "Проверить", kButton, 338, 104, 44, 14, 0, true},
        {IDC_SUFD_VT_APPLY, "BUTTON", "Внести изменения", kCheck, 7, 120, 90, 10, 0, true},
        {-1, "STATIC", "ИНН", SS_LEFT, 7, 112, 18, 8},
        {IDC_SUFD_INN, "EDIT", "", kDigits, 27, 110, 64, 12},
        {-1, "STATIC", "№ ПП", SS_LEFT, 99, 112, 22, 8},
        {IDC_SUFD_PN, "EDIT", "", kDigits, 123, 110, 44, 12},
        {IDC_SUFD_DATE_ON, "BUTTON", "от", kButton, 175, 109, 20, 14},
        {IDC_SUFD_DATE, "SysDateTimePick32", "", kDate, 199, 110, 66, 12, 0, true},
        {-1, "STATIC", "Файлов:", SS_LEFT, 7, 131, 30, 8},
        {IDC_SUFD_FILES, "EDIT", "0", kShown | ES_RIGHT, 39, 129, 52, 12},
        {IDC_SUFD_ADD_ONLY, "BUTTON", "Только Дополнение реквизитов", kCheck, 99, 130, 140, 10, 0, true},
        {IDC_SUFD_IMPORT, "BUTTON", "Импорт", kButton, 300, 126, 82, 18},
        {IDC_SUFD_SUBFOLDERS, "BUTTON", "включать вложенные папки", kCheck, 7, 152, 120, 10},
        {IDC_SUFD_DELETE_IMPORTED, "BUTTON", "удалять импортированные", kCheck, 7, 166, 120, 10},
        {IDC_SUFD_UBP_DOCS, "BUTTON", "Документы УБП", kButton, 7, 181, 120, 16},
        {IDC_SUFD_DROP_HINT, "STATIC",
         "\r\nДобавление группы файлов или папок\r\nможно выполнить путем перетаскивания\r\nих мышью из проводника "
         "на это окно",
         SS_CENTER, 141, 150, 241, 48},

        {IDC_SUFD_TITLE_REQUESTS, "STATIC", "Обработка запросов", kTitle, 7, 206, 375, 14},
        {-1, "STATIC", "Диапазон документов: c", SS_LEFT, 7, 228, 88, 8},
        {IDC_SUFD_RANGE_FROM, "SysDateTimePick32", "", kDate, 97, 226, 66, 12},
        {-1, "STATIC", "по", SS_LEFT, 168, 228, 12, 8},
        {IDC_SUFD_RANGE_TO, "SysDateTimePick32", "", kDate, 182, 226, 66, 12},
        {IDC_SUFD_AUTOCORRECT, "BUTTON", "1. Автокорректировка запросов", kButton, 7, 244, 180, 18},
        {IDC_SUFD_STATS, "BUTTON", "Статистика по запросам", kButton, 202, 244, 180, 18},
        {IDC_SUFD_DETAIL, "BUTTON", "уточнять ПНВОС до 2012 в ОТХОДЫ", kCheck, 7, 267, 180, 10},

        {IDC_SUFD_TITLE_NOTICES, "STATIC", "Обработка уведомлений", kTitle, 7, 284, 375, 14},
        {-1, "STATIC", "Дата уведомлений:", SS_LEFT, 7, 306, 70, 8},
        {IDC_SUFD_NOTICE_DATE, "SysDateTimePick32", "", kDate, 79, 304, 66, 12},
        {IDC_SUFD_PREPARE, "BUTTON", "2. Подготовка новых уведомлений", kButton, 7, 322, 180, 18},
        {-1, "STATIC", "нумерация с:", SS_LEFT, 202, 327, 50, 8},
        {IDC_SUFD_NUMBERING, "EDIT", "", kDigits, 254, 325, 50, 12},
        {IDC_SUFD_EXPORT_NEW, "BUTTON", "3. Выгрузить новые уведомления", kButton, 7, 346, 180, 18},
        {-1, "STATIC", "дата подписи:", SS_LEFT, 7, 371, 52, 8},
        {IDC_SUFD_SIGN_DATE, "SysDateTimePick32", "", kDate, 61, 369, 66, 12},
        {-1, "STATIC", "дата файла", SS_LEFT, 135, 371, 42, 8},
        {IDC_SUFD_FILE_DATE, "SysDateTimePick32", "", kDate, 179, 369, 66, 12},
        {-1, "STATIC", "блоков в файле", SS_LEFT, 254, 371, 58, 8},
        {IDC_SUFD_BLOCKS, "EDIT", "", kDigits, 314, 369, 40, 12},
        {IDC_SUFD_EXPORT_UNCONFIRMED, "BUTTON", "Выгрузить Неподтвержденные уведомления", kButton, 7, 386, 176, 16},
        {IDC_SUFD_SET_SIGN_DATE, "BUTTON", "Установить указанную дату подписи уведомления", kCheck, 187, 389, 195, 10},

        {IDC_SUFD_EXPORT_FOLDER, "BUTTON", "Папка выгрузки", kButton, 7, 406, 90, 14},
        {IDCANCEL, "BUTTON", "Выход", kButton, 302, 406, 80, 14},
    }});

// The five folder pickers.
struct Picker {
  TreasuryKind kind;
  const char* title;
  const char* log;
};
// Looked up by kind, so the order is free, but a kind passed to PickFolder must have a row here:
// the row found is used without a check.
const Picker kPickers[] = {
    {TreasuryKind::ZF, "Выбор папки ZF файлов", "Выбор папки: Запросы (*.zf?)"},
    {TreasuryKind::BD, "Выбор папки BD файлов", "Выбор папки: Расчетные документы (*.bd?)"},
    {TreasuryKind::UF, "Выбор папки UF файлов", "Выбор папки: Уведомления СЭД: (*.uf?)"},
    {TreasuryKind::UXML, "Выбор папки XML файлов", "Выбор папки: Уведомления СУФД: (*.xml)"},
    {TreasuryKind::ZV, "Выбор папки ZV файлов", "Выбор папки: Возвраты СЭД: (*.zv?)"},
};

// What "Импорт" asks before each kind's flow, in the order the folders decide.
const struct {
  // OnBtnImport takes the first row whose folder is set and stops there, so here the order is a
  // priority.
  TreasuryKind kind;
  const char* question;
} kImports[] = {
    {TreasuryKind::ZF, "Загрузить запросы (невыясненные поступления)?"},
    {TreasuryKind::BD, "Загрузить расчетные документы?"},
    {TreasuryKind::UF, "Загрузить уведомления (уточненные поступления)?"},
    {TreasuryKind::UXML, "Загрузить документы?"},
    {TreasuryKind::ZV, "Загрузить заявки на возврат?"},
};

// Cutting the time makes comparisons work by day: 14:00 and 09:00 on the same date both become the
// start of that day and count as equal.
CTime PickedDay(const CDateTimeCtrl& picker) {
  CTime time;
  picker.GetTime(time);
  return DayStart(time);
}

// atoi yields 0 for empty text and stops at the first character that isn't a digit, so "12a" reads
// as 12. Callers have to treat 0 as a possible result.
int Number(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  return std::atoi(text.GetString());
}

// The wait window of a flow: the file read and the progress; "Отмена" stops the run.
class SyncWait : public TreasurySyncProgress {
 public:
  // Closes the window however the run ends, since the object is a local of Sync.
  ~SyncWait() override {
    if (wait_.GetSafeHwnd()) wait_.DestroyWindow();
  }
  // A second call reuses the window that is already open and just resets the range.
  void Start(int files) override {
    if (!wait_.GetSafeHwnd()) wait_.Create(IDD_WAIT, nullptr);
    range_ = TreasuryProgressRange(static_cast<size_t>(files));
    wait_.m_Progress.SetStep(1);
    wait_.m_Progress.SetRange32(0, range_);
    wait_.ShowWindow(SW_SHOW);
    wait_.UpdateWindow();
  }
  // Messages are pumped first so that a click on "Отмена" is handled before the flag is read
  // below. The pump may also close the window, so its handle is tested afterwards. Returning false
  // asks for the run to stop.
  bool Step(const CString& path, int number) override {
    PumpPendingMessages();
    if (wait_.GetSafeHwnd()) {
      CString text;
      text.Format("Чтение данных:\r\n%s", ShownPath(path).GetString());
      wait_.m_Title.SetWindowText(text);
      // The position is held to the range: with a range of 100, file 120 still sets 100.
      wait_.m_Progress.SetPos(std::min(number, range_));
    }
    return g_bKeepRunning != 0;
  }
  // The bar is hidden because this stage reports no steps. UpdateWindow paints the new text at
  // once instead of waiting for the next pumped message.
  void Merging() override {
    if (!wait_.GetSafeHwnd()) return;
    wait_.m_Title.SetWindowText("Синхронизация данных ...");
    wait_.m_Progress.ShowWindow(SW_HIDE);
    wait_.Invalidate();
    wait_.UpdateWindow();
  }

 private:
  CWaitDlg wait_;
  int range_ = 0;
};

// The wait window of a drop: it names the file being archived and cannot cancel.
class DropWait : public TreasuryDropProgress {
 public:
  // The cancel button is hidden because Step returns nothing, so a drop has no way to be told to
  // stop.
  DropWait() {
    wait_.Create(IDD_WAIT, nullptr);
    wait_.m_Title.SetWindowText("Поиск файлов...");
    wait_.m_Cancel.ShowWindow(SW_HIDE);
    wait_.m_Progress.ShowWindow(SW_HIDE);
    wait_.ShowWindow(SW_SHOW);
    wait_.UpdateWindow();
  }
  ~DropWait() override { Close(); }
  // The pump keeps the window painted during a long archive run. It also delivers clicks meant for
  // the dialog, which is why the drop is marked busy.
  void Step(const CString& path) override {
    if (wait_.GetSafeHwnd()) {
      CString text;
      text.Format("Добавление в архив:\r\n%s", ShownPath(path).GetString());
      wait_.m_Title.SetWindowText(text);
    }
    PumpPendingMessages();
  }
  // Can be called twice: OnDropFiles closes the window before its summary, and the destructor then
  // finds no handle.
  void Close() {
    if (wait_.GetSafeHwnd()) wait_.DestroyWindow();
  }

 private:
  CWaitDlg wait_;
};

// The drop's flags and its busy mark are cleared at every way out of it.
class DropScope {
 public:
  // Marks the drop busy before any message is pumped, so nothing can slip in between.
  explicit DropScope(bool& busy) : busy_(busy) {
    busy_ = true;
    g_bKeepRunning = 1;
    g_bBatchMode = 1;
  }
  ~DropScope() { End(); }
  // Sets the flags to 0 rather than to their earlier values. A repeated call changes nothing
  // further, so the explicit call in OnDropFiles and the destructor don't conflict.
  void End() {
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
    busy_ = false;
  }

 private:
  // Refers to the dialog's own m_bDropping, so the dialog must outlive this object.
  bool& busy_;
};

}  // namespace dlg_sufd_docs

// WM_DROPFILES arrives through its own entry. "Выход" has none, since IDCANCEL goes to the
// overridden OnCancel.
BEGIN_MESSAGE_MAP(CDlg_SufdDocs, CDialog)
  ON_BN_CLICKED(IDC_SUFD_ZF_FOLDER, &CDlg_SufdDocs::OnBtnZfFolder)
  ON_BN_CLICKED(IDC_SUFD_IMPORT, &CDlg_SufdDocs::OnBtnImport)
  ON_BN_CLICKED(IDC_SUFD_BD_FOLDER, &CDlg_SufdDocs::OnBtnBdFolder)
  ON_BN_CLICKED(IDC_SUFD_UF_FOLDER, &CDlg_SufdDocs::OnBtnUfFolder)
  ON_BN_CLICKED(IDC_SUFD_EXPORT_NEW, &CDlg_SufdDocs::OnBtnExportNew)
  ON_BN_CLICKED(IDC_SUFD_EXPORT_FOLDER, &CDlg_SufdDocs::OnBtnExportFolder)
  ON_BN_CLICKED(IDC_SUFD_AUTOCORRECT, &CDlg_SufdDocs::OnBtnAutoCorrect)
  ON_BN_CLICKED(IDC_SUFD_PREPARE, &CDlg_SufdDocs::OnBtnPrepareNotices)
  ON_BN_CLICKED(IDC_SUFD_EXPORT_UNCONFIRMED, &CDlg_SufdDocs::OnBtnExportUnconfirmed)
  ON_BN_CLICKED(IDC_SUFD_STATS, &CDlg_SufdDocs::OnBtnRequestStats)
  ON_BN_CLICKED(IDC_SUFD_XML_FOLDER, &CDlg_SufdDocs::OnBtnXmlFolder)
  ON_BN_CLICKED(IDC_SUFD_ZV_FOLDER, &CDlg_SufdDocs::OnBtnZvFolder)
  ON_BN_CLICKED(IDC_SUFD_UBP_DOCS, &CDlg_SufdDocs::OnBtnUbpDocs)
  ON_WM_DROPFILES()
  ON_BN_CLICKED(IDC_SUFD_DATE_ON, &CDlg_SufdDocs::OnBtnDateFilter)
END_MESSAGE_MAP()

CDlg_SufdDocs::CDlg_SufdDocs(CWnd* parent) : CDialog(IDD_SUFD_DOCS, parent) {}

// Attaches the members to their controls; OnInitDialog sets them up right after its base call.
void CDlg_SufdDocs::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_SUFD_SUBFOLDERS, m_Subfolders);
  DDX_Control(dx, IDC_SUFD_DELETE_IMPORTED, m_DeleteImported);
  DDX_Control(dx, IDC_SUFD_ADD_ONLY, m_AddOnly);
  DDX_Control(dx, IDC_SUFD_DETAIL, m_Detail);
  DDX_Control(dx, IDC_SUFD_SET_SIGN_DATE, m_SetSignDate);
  DDX_Control(dx, IDC_SUFD_INN, m_Inn);
  DDX_Control(dx, IDC_SUFD_PN, m_Pn);
  DDX_Control(dx, IDC_SUFD_FILES, m_Files);
  DDX_Control(dx, IDC_SUFD_NUMBERING, m_Numbering);
  DDX_Control(dx, IDC_SUFD_BLOCKS, m_Blocks);
  DDX_Control(dx, IDC_SUFD_ZF_PATH, m_ZfPath);
  DDX_Control(dx, IDC_SUFD_BD_PATH, m_BdPath);
  DDX_Control(dx, IDC_SUFD_UF_PATH, m_UfPath);
  DDX_Control(dx, IDC_SUFD_ZV_PATH, m_ZvPath);
  DDX_Control(dx, IDC_SUFD_XML_PATH, m_XmlPath);
  DDX_Control(dx, IDC_SUFD_DATE, m_Date);
  DDX_Control(dx, IDC_SUFD_RANGE_FROM, m_RangeFrom);
  DDX_Control(dx, IDC_SUFD_RANGE_TO, m_RangeTo);
  DDX_Control(dx, IDC_SUFD_NOTICE_DATE, m_NoticeDate);
  DDX_Control(dx, IDC_SUFD_SIGN_DATE, m_SignDate);
  DDX_Control(dx, IDC_SUFD_FILE_DATE, m_FileDate);
  DDX_Control(dx, IDC_SUFD_IMPORT, m_btnImport);
  DDX_Control(dx, IDC_SUFD_EXPORT_NEW, m_btnExportNew);
  DDX_Control(dx, IDC_SUFD_PREPARE, m_btnPrepare);
  DDX_Control(dx, IDC_SUFD_AUTOCORRECT, m_btnAutoCorrect);
  DDX_Control(dx, IDC_SUFD_EXPORT_FOLDER, m_btnExportFolder);
  DDX_Control(dx, IDCANCEL, m_btnExit);
  DDX_Control(dx, IDC_SUFD_TITLE_IMPORT, m_TitleImport);
  DDX_Control(dx, IDC_SUFD_TITLE_REQUESTS, m_TitleRequests);
  DDX_Control(dx, IDC_SUFD_TITLE_NOTICES, m_TitleNotices);
  DDX_Control(dx, IDC_SUFD_DROP_HINT, m_DropHint);
}

// Sets the looks, the limits and the starting values, loads the reference data and, as the last
// step, opens the window to drops.
BOOL CDlg_SufdDocs::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Subfolders.SetCheck(BST_CHECKED);
  for (CThemeButton* button : {&m_btnImport, &m_btnExportNew, &m_btnPrepare, &m_btnAutoCorrect}) {
    button->SetBitmap(194, RGB(255, 0, 0));
    button->SetStyle(CThemeButton::stylePush);
  }
  m_btnExportFolder.SetBitmap(238, RGB(255, 0, 0));
  m_btnExportFolder.SetStyle(CThemeButton::stylePush);
  m_btnExit.SetStyle(CThemeButton::stylePush);
  m_btnExit.SetBitmap(279, RGB(255, 255, 255));
  for (LinkLabel* title : {&m_TitleImport, &m_TitleRequests, &m_TitleNotices}) {
    title->SetEmbossed(1, 1);
    title->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), 1);
    title->SetFaceName("System", 204);
    title->SetPointSize(12);
  }
  // The upper limit also protects FillNoticeRequest, which stores dates as 32-bit seconds: those
  // run out on 19 January 2038, after this limit.
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Date, &m_RangeFrom, &m_RangeTo, &m_SignDate, &m_NoticeDate, &m_FileDate})
    picker->SetRange(&low, &high);
  // Starting values that pass the checks: 500 lies within the 1 to 1000 blocks that
  // FillNoticeRequest accepts.
  m_Blocks.SetWindowText("500");
  m_Files.SetWindowText("0");
  m_Numbering.SetWindowText("1");
  m_DropHint.SetEmbossed(1, 1);
  m_DropHint.SetBackground(RGB(100, 150, 240), RGB(100, 150, 240), 0);
  m_DropHint.SetFaceName("System", 204);
  g_StuffReference.LoadStuffReference();
  // Without this call the window gets no WM_DROPFILES at all.
  DragAcceptFiles(TRUE);
  return TRUE;
}

// F12 is caught here because the key message goes to the control with the focus, not to the
// dialog. The message is still passed on to the base.
BOOL CDlg_SufdDocs::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) ToggleAddOnlyCheck();
  return CDialog::PreTranslateMessage(msg);
}

// DropWait pumps messages, so button clicks reach the dialog in the middle of a drop. TRUE reports
// them as handled, and they are lost rather than queued.
BOOL CDlg_SufdDocs::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_bDropping) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

// OnDropFiles is still on the stack during a drop and refers to members of this dialog, so it must
// not end then. This covers ways to cancel that don't pass through OnCommand.
void CDlg_SufdDocs::OnCancel() {
  if (!m_bDropping) CDialog::OnCancel();
}

// Hiding the box doesn't uncheck it: OnBtnImport reads its state whether it is visible or not.
void CDlg_SufdDocs::ToggleAddOnlyCheck() {
  _ADD_ONLY_SHOWN = !_ADD_ONLY_SHOWN;
  m_AddOnly.ShowWindow(_ADD_ONLY_SHOWN ? SW_SHOW : SW_HIDE);
  m_AddOnly.Invalidate();
}

void CDlg_SufdDocs::Log(const char* text) const { WriteActionLog(HostUserId(), g_HostName, 37, text); }

// Returns a reference so that PickFolder can write the same string that the import later reads. ZV
// leaves the switch by break, which gives the function a return after it for any value.
CString& CDlg_SufdDocs::FolderOf(TreasuryKind kind) {
  switch (kind) {
    case TreasuryKind::ZF: return _ZF_FOLDER;
    case TreasuryKind::BD: return _BD_FOLDER;
    case TreasuryKind::UF: return _UF_FOLDER;
    case TreasuryKind::UXML: return _XML_FOLDER;
    case TreasuryKind::ZV: break;
  }
  return _ZV_FOLDER;
}

// Keeps at most one folder set: choosing one empties the other four, and that is how the import
// knows which kind to load. Choosing BD after ZF clears the ZF folder and its box.
void CDlg_SufdDocs::PickFolder(TreasuryKind kind) {
  const dlg_sufd_docs::Picker* picker = nullptr;
  for (const auto& one : dlg_sufd_docs::kPickers)
    if (one.kind == kind) picker = &one;
  Log(picker->log);
  CString& folder = FolderOf(kind);
  CFolderDialog dialog(picker->title, folder, this, 1);
  // The old count is dropped before the dialog opens, so it isn't shown next to a folder still
  // being chosen.
  m_Files.SetWindowText("0");
  if (dialog.DoModal() == IDOK) {
    const CString chosen = dialog.GetFolderPath();
    // The path is copied out first because folder refers to one of the strings emptied here.
    for (CString* other : {&_ZV_FOLDER, &_ZF_FOLDER, &_UF_FOLDER, &_BD_FOLDER, &_XML_FOLDER}) other->Empty();
    folder = chosen;
    m_ZvPath.SetWindowText(_ZV_FOLDER);
    m_ZfPath.SetWindowText(_ZF_FOLDER);
    m_BdPath.SetWindowText(_BD_FOLDER);
    m_UfPath.SetWindowText(_UF_FOLDER);
    m_XmlPath.SetWindowText(_XML_FOLDER);
  }
  CString count;
  // Runs after a cancelled choice too, which restores the count of the folder kept.
  count.Format("%d", static_cast<int>(ListTreasuryFiles(folder, kind).size()));
  m_Files.SetWindowText(count);
}

void CDlg_SufdDocs::OnBtnZfFolder() { PickFolder(TreasuryKind::ZF); }
void CDlg_SufdDocs::OnBtnBdFolder() { PickFolder(TreasuryKind::BD); }
void CDlg_SufdDocs::OnBtnUfFolder() { PickFolder(TreasuryKind::UF); }
void CDlg_SufdDocs::OnBtnXmlFolder() { PickFolder(TreasuryKind::UXML); }
void CDlg_SufdDocs::OnBtnZvFolder() { PickFolder(TreasuryKind::ZV); }

// Checks the filters, then runs the flow of the first kind whose folder is set. One press imports
// one kind at most.
void CDlg_SufdDocs::OnBtnImport() {
  Log("Кнопка: Импорт");
  CReportBuilder rep;
  CString inn;
  m_Inn.GetWindowText(inn);
  // An empty INN means no filter on it. A filled one must pass CheckInn and is then padded, so the
  // flows get it in a single form.
  if (!inn.IsEmpty()) {
    if (!CheckInn(inn)) {
      AfxMessageBox("В фильтре указан не корректный ИНН.\n\nОперация прервана.");
      return;
    }
    inn = PadInnLeft(inn);
  }
  // An empty box gives 0 here, and a switched-off date filter gives a zero CTime below.
  const int32_t number = dlg_sufd_docs::Number(m_Pn);
  const CTime date = _DATE_FILTER_ON ? dlg_sufd_docs::PickedDay(m_Date) : CTime();
  // Both folders are created before the first question, so they exist even if the user then
  // answers No.
  CreateFolderTree(_pl_fact_patch);
  CreateFolderTree(_kazn_src);
  const bool addOnly = m_AddOnly.GetCheck() == BST_CHECKED;
  for (const auto& import : dlg_sufd_docs::kImports) {
    if (FolderOf(import.kind).IsEmpty()) continue;
    // No ends the whole import instead of moving on to the next kind.
    if (AfxMessageBox(import.question, MB_YESNO) != IDYES) return;
    // ZF and ZV take none of the filters; the add-only flag goes to BD alone.
    switch (import.kind) {
      case TreasuryKind::ZF: SyncZf(&rep); break;
      case TreasuryKind::BD: SyncBd(&rep, addOnly, inn, number, date); break;
      case TreasuryKind::UF: SyncUf(&rep, inn, number, date); break;
      case TreasuryKind::UXML: SyncUxml(&rep, inn, number, date); break;
      case TreasuryKind::ZV: SyncZv(&rep); break;
    }
    return;
  }
  // Reached just when all five folders are empty, because a folder that is set returns from inside
  // the loop.
  AfxMessageBox("Не выбраны документы для загрузки!");
}

// Common path of the five flows. The wait window is a local, so it lasts exactly as long as the
// run.
void CDlg_SufdDocs::Sync(TreasuryKind kind, CReportBuilder* rep, const TreasuryFilters& filters) {
  dlg_sufd_docs::SyncWait wait;
  SyncTreasuryFolder(kind, FolderOf(kind), rep, filters, wait,
                     [](std::vector<C_org> payers, const PayerImportOptions& o) {
                       // The payers arrive by value and are moved on, which avoids copying the
                       // list. Without a host they are discarded.
                       if (g_WorkspaceHost)
                         g_WorkspaceHost->ImportPayerRecords(std::move(payers), o.knownOnly, o.requisites,
                                                             o.payments, o.mode);
                     });
}

// Empty braces leave all the filters at their defaults.
void CDlg_SufdDocs::SyncZf(CReportBuilder* rep) { Sync(TreasuryKind::ZF, rep, {}); }

void CDlg_SufdDocs::SyncBd(CReportBuilder* rep, bool addOnly, const CString& inn, int32_t number, CTime date) {
  // The values are matched by position: add-only, INN, number, date.
  Sync(TreasuryKind::BD, rep, {addOnly, inn, number, date});
}

void CDlg_SufdDocs::SyncUf(CReportBuilder* rep, const CString& inn, int32_t number, CTime date) {
  // The leading false switches add-only off: the checkbox has no effect on this kind or on UXML.
  Sync(TreasuryKind::UF, rep, {false, inn, number, date});
}

void CDlg_SufdDocs::SyncUxml(CReportBuilder* rep, const CString& inn, int32_t number, CTime date) {
  Sync(TreasuryKind::UXML, rep, {false, inn, number, date});
}

void CDlg_SufdDocs::SyncZv(CReportBuilder* rep) { Sync(TreasuryKind::ZV, rep, {}); }

// The flag, not the visibility of the picker, is what the import consults, so the two must change
// together.
void CDlg_SufdDocs::OnBtnDateFilter() {
  _DATE_FILTER_ON = !_DATE_FILTER_ON;
  m_Date.ShowWindow(_DATE_FILTER_ON ? SW_SHOW : SW_HIDE);
  m_Date.Invalidate();
}

void CDlg_SufdDocs::OnBtnExportFolder() { OpenReportFolder(); }

void CDlg_SufdDocs::OnBtnUbpDocs() {
  Log("Просмотр: Документы УБП");
  RunDocArchive(_PODRINFO.inn_ubp, HostUser());
}

// Packs the window's settings into _NOTICE_REQ, using some general fields for its own values:
// no_errors holds the blocks per file, n_spare2 the signature date, n_spare3 the file date and
// subst_code the first number. The checks come last, so after false the request is filled but must
// not be sent.
bool CDlg_SufdDocs::FillNoticeRequest(uint16_t number) {
  using dlg_sufd_docs::PickedDay;
  _REP_FILTER& r = _NOTICE_REQ;
  // Clears what the previous press left, since the same request object is used again.
  r.clear();
  // The field is signed: 10 to 13 fit as they are, while the 65535 passed for the statistics
  // becomes -1.
  r.req_no = static_cast<int16_t>(number);
  r.title = "Примечание";
  r.per_from = PickedDay(m_RangeFrom);
  r.per_to = PickedDay(m_RangeTo);
  r.detail = m_Detail.GetCheck() == BST_CHECKED ? 1 : 0;
  r.post_from = PickedDay(m_NoticeDate);
  r.subst_code = dlg_sufd_docs::Number(m_Numbering);
  const int blocks = dlg_sufd_docs::Number(m_Blocks);
  r.no_errors = static_cast<uint16_t>(blocks);
  r.n_spare2 = static_cast<int32_t>(PickedDay(m_SignDate).GetTime());
  r.n_spare3 = static_cast<int32_t>(PickedDay(m_FileDate).GetTime());
  r.in_base = m_SetSignDate.GetCheck() == BST_CHECKED ? 1 : 0;
  // Both ends are starts of days, so a range of a single day is accepted.
  if (r.per_from > r.per_to) {
    AfxMessageBox("Не верный диапазон документов!");
    return false;
  }
  // Tests the int, not the 16-bit copy stored above: 65537 would be stored as 1 but is refused
  // here. An empty box reads as 0 and is refused too.
  if (blocks > 1000 || blocks < 1) {
    AfxMessageBox("Укажите количество блоков в файле от 1 до 1000!");
    return false;
  }
  return true;
}

// Logs the press, fills the request, asks a question that repeats the chosen dates and sends the
// request on Yes.
void CDlg_SufdDocs::RunNoticeReport(uint16_t number) {
  const char* logs[] = {"Кнопка: 1. Автокорректировка запросов", "Кнопка: 2. Подготовка новых уведомлений",
                        "Кнопка: 3. Выгрузить новые уведомления", "Выгрузить Неподтвержденные уведомления"};
  // The number must be from 10 to 13: 10 picks the first text and 13 the fourth. Logging before
  // the checks records a press even when the settings are then refused.
  Log(logs[number - 10]);
  if (!FillNoticeRequest(number)) return;
  const _REP_FILTER& r = _NOTICE_REQ;
  const CString from = r.per_from.Format("%d.%m.%Y"), to = r.per_to.Format("%d.%m.%Y");
  const CString notice = r.post_from.Format("%d.%m.%y");
  // Turns the packed seconds back into dates, so the question shows exactly what will be sent.
  const CString sign = CTime(r.n_spare2).Format("%d.%m.%y"), file = CTime(r.n_spare3).Format("%d.%m.%y");
  CString question;
  switch (number) {
    case 10:
      question.Format("Произвести Автокорректировку реквизитов платежей?\n\nдиапазон запросов: с %s по %s",
                      from.GetString(), to.GetString());
      break;
    case 11:
      question.Format("Подготовить уведомления?\n\nдата: %s\n\nзапросы с %s по %s",
                      r.post_from.Format("%d.%m.%Y").GetString(), from.GetString(), to.GetString());
      break;
    case 12:
      question.Format("Выгрузить новые уведомления на дату: %s?\n\nДата подписи: %s\n\n- дата файла: %s",
                      notice.GetString(), sign.GetString(), file.GetString());
      break;
    default:
      // Operation 13. The signature date is named just when the request will set it, so the user
      // isn't asked to confirm a date that plays no part.
      if (r.in_base)
        question.Format(
            "Выгрузить Неподтвержденные уведомления на дату: %s?\n\nДата подписи БУДЕТ установлена: %s\n\n- дата "
            "файла: %s",
            notice.GetString(), sign.GetString(), file.GetString());
      else
        question.Format("Выгрузить Неподтвержденные уведомления на дату: %s?\n\n- дата файла: %s", notice.GetString(),
                        file.GetString());
  }
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  // The request is kept in the member; without a host nothing is sent and no message appears.
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(_NOTICE_REQ);
}

void CDlg_SufdDocs::OnBtnRequestStats() {
  Log("Кнопка: Статистика по запросам");
  // Used here to read and check the date range. The block count is checked along with it, so a bad
  // count stops the statistics as well.
  if (!FillNoticeRequest(65535)) return;
  CDlgPayDocInfo info(nullptr);
  info.m_FirstDay = _NOTICE_REQ.per_from;
  info.m_LastDay = _NOTICE_REQ.per_to;
  info.DoModal();
}

// Gathers the dropped files, sorts them into treasury kinds and archives those recognised. The
// boxes are read once at the start, so they can't change halfway.
void CDlg_SufdDocs::OnDropFiles(HDROP drop) {
  using namespace dlg_sufd_docs;
  // A drop that arrives while one is archived is ignored, as are the buttons.
  if (m_bDropping) return;
  const bool subfolders = m_Subfolders.GetCheck() == BST_CHECKED;
  const bool deleteSources = m_DeleteImported.GetCheck() == BST_CHECKED;
  // The index 0xFFFFFFFF asks for the number of dropped items instead of a name.
  const UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
  // Declared before the wait window, so on an early return that window is destroyed first and the
  // busy mark is lifted last.
  DropScope scope(m_bDropping);
  DropWait wait;
  std::vector<CString> files;
  for (UINT i = 0; i < count; ++i) {
    // Paths are taken whole, however long.
    std::string path(DragQueryFile(drop, i, nullptr, 0), '\0');
    // The first call returned the length without the terminator, so one more is allowed for it: a
    // path of 10 characters needs 11. The extra place is the string's own terminator.
    DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
    const CString item(path.c_str());
    if (DirectoryExists(item)) {
      // With the box unchecked a dropped folder adds nothing and gives no message.
      if (subfolders) CollectFilesRecursive(item + "\\", files);
    } else if (FileExists(item)) {
      files.push_back(item);
    } else {
      // A bad item is reported and skipped; the rest of the drop goes on.
      CString text;
      text.Format("Ошибка обработки файла: %s", item.GetString());
      AfxMessageBox(text);
    }
  }
  const TreasuryDropLists lists = SortTreasuryFiles(files);
  // Nothing recognised: the destructors of wait and scope do the clearing up.
  if (lists.Empty()) {
    AfxMessageBox("Добавлено 0 файлов!");
    return;
  }
  const TreasuryDropCounts counts = ArchiveTreasuryFiles(lists, _PODRINFO.inn_ubp, HostUserId(), deleteSources, wait);
  // The window is closed and the busy mark lifted before the summary, because the message box
  // doesn't return until the user answers it.
  wait.Close();
  scope.End();
  AfxMessageBox(TreasuryDropSummary(counts));
}
