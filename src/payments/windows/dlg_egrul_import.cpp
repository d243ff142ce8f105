#include "payments/windows/dlg_egrul_import.h"

#include <cstdlib>

#include "common/message_pump.h"
#include "payments/payer_list.h"
#include "payments/state_register/register_import.h"
#include "platform/ui_services.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "ui/folder_dialog.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace dlg_egrul_import {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kDigits = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const bool egrulRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_EGRUL_IMPORT, "Импорт сведений ЕГРЮЛ,ЕГРИП", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
    0, 300, 216, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Папка XML файлов:", SS_LEFT, 7, 7, 120, 8},
        {IDC_EGR_FOLDER, "EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 7, 18, 212, 13},
        {IDC_EGR_SEL_FOLDER, "BUTTON", "Выбрать папку", BS_PUSHBUTTON | WS_TABSTOP, 224, 17, 69, 15},
        {-1, "BUTTON", "Отбор", BS_GROUPBOX, 7, 37, 286, 60},
        {-1, "STATIC", "начало ИНН:", SS_RIGHT, 11, 51, 70, 8},
        {IDC_EGR_INN, "EDIT", "", kDigits, 84, 49, 62, 12},
        {-1, "STATIC", "начало индекса:", SS_RIGHT, 150, 51, 66, 8},
        {IDC_EGR_INDEX, "EDIT", "", kDigits, 220, 49, 66, 12},
        {-1, "STATIC", "фрагмент адреса:", SS_RIGHT, 11, 67, 70, 8},
        {IDC_EGR_ADDRESS, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 84, 65, 202, 12},
        {IDC_EGR_UL, "BUTTON", "Юр.Лица", kCheck, 84, 81, 60, 10},
        {IDC_EGR_IP, "BUTTON", "ИП", kCheck, 150, 81, 50, 10},
        {IDC_EGR_OPERATING, "BUTTON", "загружать только действующие предприятия", kCheck, 7, 103, 286, 10},
        {IDC_EGR_NO_NEW, "BUTTON", "только обновление существующих предприятий (без добавление новых)", kCheck, 7, 116,
         286, 10},
        {IDC_EGR_STAMP, "BUTTON", "Установить дату изменения", kCheck, 7, 129, 286, 10},
        {-1, "STATIC", "Субъект импорта", SS_LEFT, 7, 147, 62, 8},
        {IDC_EGR_SUBJECT, "EDIT", "", kDigits, 72, 145, 30, 12},
        {-1, "STATIC", "* для импорта данных реестра МСП", SS_LEFT, 108, 147, 185, 8},
        {-1, "STATIC", "Выгрузки реестра МСП публикует ФНС России среди открытых данных на своем сайте.",
         SS_LEFT, 7, 162, 286, 16},
        {IDC_EGR_LOAD, "BUTTON", "Загрузить в базу программы", BS_PUSHBUTTON | WS_TABSTOP, 7, 192, 120, 17},
        {IDOK, "BUTTON", "Выход", BS_DEFPUSHBUTTON | WS_TABSTOP, 233, 192, 60, 17},
    }});

// The wait window as the run's progress: the file's path, its number on the bar and in
// the count; "Отмена" clears the continue flag, which the run asks after each pump.
class RegisterProgress : public WaitProgress {
 public:
  explicit RegisterProgress(CWaitDlg& wait) : WaitProgress(wait) {}
  void Step(const CString& text, int count) override {
    PumpPendingMessages();
    CString number;
    number.Format("%d", count);
    Title(text);
    Position(count);
    Count(number);
  }
};

CString ItemText(const CWnd& window, int id) {
  CString text;
  window.GetDlgItemText(id, text);
  return text;
}

CTime TodayMidnight() {
  const CTime now = CTime::GetCurrentTime();
  return CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

}  // namespace dlg_egrul_import

BEGIN_MESSAGE_MAP(CDlg_EgrulImport, CDialog)
  ON_BN_CLICKED(IDC_EGR_SEL_FOLDER, &CDlg_EgrulImport::OnBtnSelFolder)
  ON_BN_CLICKED(IDC_EGR_LOAD, &CDlg_EgrulImport::OnBtnLoadBase)
END_MESSAGE_MAP()

CDlg_EgrulImport::CDlg_EgrulImport(CWnd* parent) : CDialog(IDD_EGRUL_IMPORT, parent) {}

BOOL CDlg_EgrulImport::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strFolder.Empty();
  SetDlgItemText(IDC_EGR_FOLDER, m_strFolder);
  for (int id : {IDC_EGR_UL, IDC_EGR_IP, IDC_EGR_STAMP, IDC_EGR_OPERATING}) CheckDlgButton(id, BST_CHECKED);
  return TRUE;
}

void CDlg_EgrulImport::OnBtnSelFolder() {
  CFolderDialog picker("Выбор папки XML файлов", m_strFolder, this, BIF_RETURNONLYFSDIRS);
  if (picker.DoModal() != 1) return;
  m_strFolder = picker.GetFolderPath();
  SetDlgItemText(IDC_EGR_FOLDER, m_strFolder);
}

void CDlg_EgrulImport::OnBtnLoadBase() {
  using namespace dlg_egrul_import;
  RegisterImportFilter filter;
  filter.subject = static_cast<int16_t>(std::atoi(ItemText(*this, IDC_EGR_SUBJECT)));
  filter.takeUl = IsDlgButtonChecked(IDC_EGR_UL) == BST_CHECKED;
  filter.takeIp = IsDlgButtonChecked(IDC_EGR_IP) == BST_CHECKED;
  if (!TakeInnPrefix(ItemText(*this, IDC_EGR_INN), filter.innPrefix)) {
    AfxMessageBox("Слишком длинная строка поиска по ИНН!");
    return;
  }
  filter.indexPrefix = ItemText(*this, IDC_EGR_INDEX);
  filter.addressFragment = ItemText(*this, IDC_EGR_ADDRESS);
  filter.addressFragment.MakeUpper();
  if (m_strFolder.IsEmpty()) {
    AfxMessageBox("Укажите путь к файлам!");
    return;
  }
  filter.onlyOperating = IsDlgButtonChecked(IDC_EGR_OPERATING) == BST_CHECKED;
  const int32_t noNew = IsDlgButtonChecked(IDC_EGR_NO_NEW) == BST_CHECKED ? 1 : 0;
  filter.stampChangeDate = IsDlgButtonChecked(IDC_EGR_STAMP) == BST_CHECKED;
  // The records are merged into the payer list: refused, before any file is read, while
  // the loader still fills it.
  if (!CheckPayersLoaded()) return;
  const std::vector<CString> files = RegisterFiles(m_strFolder);
  if (files.empty()) return;
  CWaitDlg wait(nullptr);
  wait.Create(IDD_WAIT, nullptr);
  wait.m_Progress.SetRange32(0, static_cast<int>(files.size()));
  wait.m_Progress.SetStep(1);
  wait.ShowWindow(SW_SHOW);
  RegisterImportResult result;
  {
    RegisterProgress progress(wait);
    result = ReadRegisterFiles(files, filter, TodayMidnight(), &progress);
  }
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
  if (result.end == RegisterImportEnd::NoSubject) AfxMessageBox("Не указан номер субъекта для импорта!");
  if (result.end != RegisterImportEnd::Done) return;
  if (g_WorkspaceHost) g_WorkspaceHost->ImportPayerRecords(std::move(result.records), noNew, 1, 0, result.marker);
}

void RunEgrulImport(CWnd* parent) {
  CDlg_EgrulImport dialog(parent);
  dialog.DoModal();
}

namespace dlg_egrul_import_screen {

void TakeEgrulImport(ScreenShot& shot) {
  CDlg_EgrulImport dialog;
  shot.TakeModal(dialog, [](CDialog& shown) {
    auto& window = static_cast<CDlg_EgrulImport&>(shown);
    window.m_strFolder = "/srv/vorun/Выгрузки ЕГРЮЛ/2024-03";
    window.SetDlgItemText(IDC_EGR_FOLDER, window.m_strFolder);
    window.SetDlgItemText(IDC_EGR_SUBJECT, "52");
  });
}

}  // namespace dlg_egrul_import_screen

REGISTER_SCREEN("egrul_import", dlg_egrul_import_screen::TakeEgrulImport);
