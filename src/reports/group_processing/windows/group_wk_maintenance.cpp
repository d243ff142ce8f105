// The form report and the maintenance commands of the group-processing window: the
// waste-code check, the landfills in use with the pruning of the region's landfill list,
// the removal of spaces from waste codes and the categories into the payer files.

#include <utility>

#include "common/global_state.h"
#include "common/period_dates.h"
#include "common/unread_files.h"
#include "model/user_spr.h"
#include "office/output_name.h"
#include "platform/ui_services.h"
#include "platform/win/file_dialog.h"
#include "refbooks/coef_ref.h"
#include "refbooks/facility_edits.h"
#include "refbooks/oktmo_spr.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/form_report_516.h"
#include "reports/group_processing/group_maintenance.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "ui/list_window.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace group_wk_maintenance {

const char kNoRights[] = "Отсутствуют необходимые права.";
const char kNotWholeBase[] = "Полигоны не удалены: проверены не все файлы базы.";
const char kCleanupQuestion[] =
    "Удалить пробелы из кодов отходов в файлах предприятий?\n\nИзмененные файлы будут перезаписаны.";
const char kCategoriesQuestion[] = "Установить категории объектов в файлах плательщиков?";

// The entries are taken by value so that a caller may give them up or keep them. OnBtnCheckFkko
// moves its list in; OnBtnLandfillCodes passes a copy, because it needs the codes again for the
// pruning. The call returns only when the modal window is closed.
void ShowEntries(CWnd* parent, std::vector<_ID_NAME_ITEM> entries, const CString& title) {
  ListWindow list(parent);
  list.m_strTitle = title;
  list.m_vItems = std::move(entries);
  list.DoModal();
}

}  // namespace group_wk_maintenance

void CGroupWKdlg::OnBtnRep516() {
  // Emptied before anything can fail, so that the test at the end is not answered by errors left
  // from an earlier command.
  errors_v.clear();
  CFileDialog choice(TRUE, "xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Форма (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", this);
  if (choice.DoModal() != IDOK) return;
  RunGroupReport(-1, 516);
  PeriodRange periods;
  // The periods are built from req after RunGroupReport has returned, and the same req gives the
  // caption in the question and in the workbook's name. Zero periods end the command before the
  // question is asked.
  if (periods.BuildPeriodList(static_cast<int16_t>(req.year), static_cast<int16_t>(req.kv),
                              static_cast<int16_t>(req.year2), static_cast<int16_t>(req.kv2)) == 0) {
    AfxMessageBox("Периоды отсутствуют!");
    return;
  }
  if (AfxMessageBox("Заполнить отчет?\nПериод: " + PeriodCaption(req), MB_YESNO) != IDYES) return;
  {
    // The block closes the progress window before the error list is opened.
    WaitProgress wait;
    FillForm516(choice.GetPathName(), periods,
                OutputName("Отчет 516 " + PeriodCaption(req), "", "", CTime::GetCurrentTime()), wait, errors_v);
  }
  // The window has no control for the error list: a run that met problems shows it.
  if (!errors_v.empty()) OnShowErrors();
}

// Shows the refusal itself, so callers just return on false. A missing user record is refused in
// the same way as a role other than 1.
bool CGroupWKdlg::CheckAdministrator() {
  const _USER_REC* user = HostUser();
  if (user && user->rol == 1) return true;
  AfxMessageBox(group_wk_maintenance::kNoRights);
  return false;
}

// The entries outlive the inner block, so the job and the progress window are gone before the
// modal list opens.
void CGroupWKdlg::OnBtnCheckFkko() {
  std::vector<_ID_NAME_ITEM> entries;
  {
    WaitProgress wait;
    GroupJob job(running, wait, "Сбор данных", HostUserId());
    if (!CollectEnterpriseFiles()) return;
    entries = CheckWasteCodes(files_v, keys_v, job);
  }
  group_wk_maintenance::ShowEntries(this, std::move(entries), "518. Проверка ФККО");
}

// Only a walk that read every file of the whole base tells which landfills nobody uses.
void CGroupWKdlg::OnBtnLandfillCodes() {
  using namespace group_wk_maintenance;
  if (!CheckAdministrator()) return;
  WaitProgress wait;
  GroupJob job(running, wait, "XML: сбор данных", HostUserId(), GroupJobFlags::KeepRunningOnly);
  if (!CollectEnterpriseFiles()) return;
  const LandfillCodes codes = CollectLandfillCodes(files_v, job);
  // The list is shown even when some files did not read, since it is still of use for viewing;
  // only a cancelled walk hides it. The stricter conditions below guard the deletion alone.
  if (!codes.cancelled) ShowEntries(this, codes.entries, "");
  // Any one of the three blocks the pruning. If a single file was not read, a landfill named only
  // in that file would look unused and be deleted. A non-empty inn_v blocks it too, even when all
  // the files walked were read.
  if (codes.cancelled || !codes.allRead || !inn_v.empty()) {
    AfxMessageBox(kNotWholeBase);
    return;
  }
  if (AfxMessageBox("Удалить неиспользуемые полигоны?", MB_YESNO) != IDYES) return;
  _SUBJ* subject = OKTMO_SPR.GetSubject(_KOEF_DEFAULT.d_okato_reg);
  if (!subject) return;
  // This has to be a copy made before the pruning: PruneLandfills works on the subject itself, and
  // SaveSubjectLandfills is given both the old list and the changed subject. A reference would
  // show the pruned list on both sides.
  const std::vector<_WSO_REC> before = subject->polyhon_v;
  PruneLandfills(*subject, codes.entries);
  SaveSubjectLandfills(*subject, before);
}

void CGroupWKdlg::OnBtnTestTask() {
  using namespace group_wk_maintenance;
  // The rights are tested first, so a user without them sees the refusal and is never asked the
  // question.
  if (!CheckAdministrator() || AfxMessageBox(kCleanupQuestion, MB_YESNO) != IDYES) return;
  errors_v.clear();
  WasteCodeCleanup cleanup;
  {
    WaitProgress wait;
    GroupJob job(running, wait, "XML: сбор данных", HostUserId(), GroupJobFlags::KeepRunningOnly);
    if (!CollectEnterpriseFiles()) return;
    cleanup = CleanWasteCodes(files_v, job);
  }
  // Files that could not be written are listed after a cancelled run as well, because files may
  // already have been rewritten before the stop. Only the total of corrections is withheld in that
  // case.
  for (const CString& path : cleanup.failed) errors_v.push_back("Файл не записан: " + path);
  if (!cleanup.cancelled) {
    CString text;
    text.Format("Коррекция %ld объектов", cleanup.corrected);
    AfxMessageBox(text + UnreadFilesNote(cleanup.unread));
  }
  if (!errors_v.empty()) OnShowErrors();
}

void CGroupWKdlg::OnBtnSetCategories() {
  using namespace group_wk_maintenance;
  if (!CheckAdministrator() || AfxMessageBox(kCategoriesQuestion, MB_YESNO) != IDYES) return;
  WaitProgress wait;
  GroupJob job(running, wait, "Сбор данных", HostUserId());
  CollectEnterpriseFiles();
  // Collecting and importing are separate steps: the payer files are handed to the host in one
  // call after the walk, so a cancelled walk imports nothing. A missing host skips the import too.
  const CategoryRecords records = CollectCategoryRecords(files_v, keys_v, job);
  // A stopped run hands nothing on.
  if (!records.cancelled && !records.payers.empty() && g_WorkspaceHost)
    g_WorkspaceHost->ImportPayerRecords(records.payers, 0, 1, 0, 0);
  CString text;
  // This is the number of payer records collected, not a result reported by the import.
  text.Format("Объектов %d", static_cast<int>(records.payers.size()));
  AfxMessageBox(text);
}
