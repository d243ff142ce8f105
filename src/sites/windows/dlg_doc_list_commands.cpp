// The objects window's commands over the objects and their calculations.

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/shared_file.h"
#include "platform/sys/file_system.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"
#include "platform/win/progress_ctrl.h"
#include "sites/site_list.h"
#include "sites/site_objects.h"
#include "sites/windows/dlg_doc_list.h"
#include "sites/windows/dlg_move_calc.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"

namespace dlg_doc_list_commands {

// Falls back to 0 when there is no workspace host or no current user, so the log calls need no
// check of their own.
int32_t UserId() {
  const _USER_REC* user = g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr;
  return user ? user->id : 0;
}

// Shows the refusal itself, so a command only has to return on false. Without a workspace host a
// null user goes to HasSiteRights, which then decides.
bool CheckRights() {
  if (HasSiteRights(g_WorkspaceHost ? g_WorkspaceHost->CurrentUser() : nullptr)) return true;
  AfxMessageBox("Отсутствуют необходимые права.");
  return false;
}

bool Confirmed(const CString& question) { return AfxMessageBox(question, MB_YESNO) == IDYES; }

void Log(const CString& text) { WriteActionLog(UserId(), g_HostName, 23, text); }

// The wait window of the bulk commands, open while it lives.
class BulkWait {
 public:
  // Needs the step count up front. MAKELPARAM carries it in 16 bits, so the bar can show at most
  // 65535 steps. The shared g_bKeepRunning is raised here, and Step stops the work once it finds
  // the flag at zero.
  explicit BulkWait(int steps) {
    wait_.Create(IDD_WAIT, nullptr);
    wait_.ShowWindow(SW_SHOW);
    wait_.m_Title.SetWindowText("Удаление пустых объектов.");
    wait_.m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, steps));
    g_bKeepRunning = 1;
  }
  // Runs on every way out of the caller's block, including a break, so neither the window nor the
  // raised flag outlives the loop.
  ~BulkWait() {
    if (wait_.GetSafeHwnd()) wait_.DestroyWindow();
    g_bKeepRunning = 0;
  }
  // Shows the step; false once "Отмена" has stopped the work.
  bool Step(const CString& count, int position) {
    wait_.m_Count.SetWindowText(count);
    wait_.m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(position));
    wait_.UpdateWindow();
    // The flag is read before messages are pumped. A cancel handled in the pump below is therefore
    // seen at the next Step, and the item just announced is still processed.
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    Sleep(10);
    return true;
  }

 private:
  CWaitDlg wait_;
};

// Why "Удалить объект" kept the object (or found it gone); empty when it went or the
// refusal was said already.
CString ObjectKeptText(SiteAside result, const CString& path) {
  switch (result) {
    case SiteAside::refused: return ChangedElsewhereText("Файл предприятия", path) + "\nОбъект не удален.";
    case SiteAside::gone: return "Файл предприятия удален на другом рабочем месте: " + ShownPath(path);
    case SiteAside::unreadable: return "Файл не прочитан: " + ShownPath(path) + "\nОбъект не удален.";
    default: return CString();
  }
}

// The line of "Удалить объекты без расчетов" for an empty object that did not go.
CString SparedText(SiteAside result, int32_t site) {
  // The starting text serves every result not picked out below, such as moveFailed. The caller
  // counts done separately and does not ask for a line about it.
  const char* why = "файл не перемещен, объект оставлен.";
  if (result == SiteAside::refused) why = "расчеты добавлены на другом рабочем месте, объект оставлен.";
  else if (result == SiteAside::gone) why = "файл удален на другом рабочем месте.";
  else if (result == SiteAside::unreadable) why = "файл не прочитан, объект оставлен.";
  CString text;
  text.Format("Площадка № %ld: %s", static_cast<long>(site), why);
  return text;
}

}  // namespace dlg_doc_list_commands

using dlg_doc_list_commands::CheckRights;
using dlg_doc_list_commands::Confirmed;

// Works by row number, not by object: after a refill the same row may hold another object, and a
// row past the new end is left alone.
void CDlg_Doc_list::ReselectObject() {
  if (_sel_Obj_row >= 0 && _sel_Obj_row < m_Objects.GetItemCount()) m_Objects.SelectItem(_sel_Obj_row);
}

// The index must be valid, as it is not checked here. After done or gone the element is erased, so
// references into site_files_v from that index on no longer hold and later objects move down by
// one. Callers copy what they still need before the call.
SiteAside CDlg_Doc_list::RemoveObject(int index, const SiteAsideCheck& may) {
  EnterpriseFile& object = site_files_v[static_cast<size_t>(index)];
  const SitesServices& services = GetSitesServices();
  if (!services.removeSiteFile) return SiteAside::moveFailed;
  EnterpriseFile kept;
  // The check runs on the freshly read file. When it refuses, that reading is copied to kept,
  // because it is needed after the callback has returned.
  const SiteAside result =
      services.removeSiteFile(object.OBJ.INN, object.OBJ.___I, [&may, &kept](const EnterpriseFile& fresh) {
        if (may(fresh)) return true;
        kept = fresh;
        return false;
      });
  // Only done and gone shorten the list. A refusal puts the fresh reading in place of the stale
  // object, while unreadable and moveFailed leave the element as it was.
  if (result == SiteAside::done || result == SiteAside::gone) site_files_v.erase(site_files_v.begin() + index);
  else if (result == SiteAside::refused) object = std::move(kept);
  return result;
}

void CDlg_Doc_list::OnBtnDelCalc() {
  if (!CheckRights() || m_Calcs.GetItemCount() == 0) return;
  // Only j is tested afterwards, so SelectedCalc has to answer a negative object index with a
  // negative result.
  const int i = SelectedObject(), j = SelectedCalc(i);
  if (j < 0) return;
  EnterpriseFile& file = site_files_v[static_cast<size_t>(i)];
  const PeriodData& period = file.OBJ.OTP_v[static_cast<size_t>(j)];
  CString text;
  text.Format("Удалить расчет платы?\n\nПлощадка № %ld\nГод %d\nКвартал %d", static_cast<long>(file.OBJ.___I), period.Y,
              period.K);
  if (!Confirmed(text)) return;
  // The log line is built before the erase: period refers to an element of OTP_v, and erasing at j
  // would leave the reference on the next calculation or past the end.
  text.Format("удаление расчета %s ПП %ld Год %d Кв %d № %d", file.OBJ.INN.GetString(), static_cast<long>(file.OBJ.___I),
              period.Y, period.K, period.N);
  // A copy, not a reference, so that a failed save can put the calculation back at the same
  // position j and the window again agrees with its state before the command.
  const PeriodData removed = period;
  file.OBJ.OTP_v.erase(file.OBJ.OTP_v.begin() + j);
  if (!file.SaveEnterpriseFile()) {
    file.OBJ.OTP_v.insert(file.OBJ.OTP_v.begin() + j, removed);
    AfxMessageBox(file.SaveFailureText("Ошибка записи файла! Расчет не удален.\n\n" + file.path));
    return;
  }
  // Logged only after the save has succeeded, so a refused write leaves no record of a deletion.
  dlg_doc_list_commands::Log(text);
  fill_obj_list();
  ReselectObject();
}

void CDlg_Doc_list::OnBtnDelObj() {
  if (!CheckRights() || m_Objects.GetItemCount() == 0) return;
  const int i = SelectedObject();
  if (i < 0) return;
  const EnterpriseData& object = site_files_v[static_cast<size_t>(i)].OBJ;
  CString text;
  text.Format("Удалить объект?\n\nПлощадка № %ld\nРег № %ld\nОКТМО %s\nНазвание %s", static_cast<long>(object.___I),
              static_cast<long>(object.RG), object.M.GetString(), object.N.GetString());
  if (!Confirmed(text)) return;
  text.Format("удаление %s ПП %ld", object.INN.GetString(), static_cast<long>(object.___I));
  // The path and the log text are copied now because RemoveObject may erase the element that
  // object refers to.
  const CString path = site_files_v[static_cast<size_t>(i)].path;
  // The object as the window shows it goes, not a file another workstation changed since.
  const SiteAside result = RemoveObject(i, UnchangedSince(object.stamp));
  if (result == SiteAside::done) dlg_doc_list_commands::Log(text);
  // The list is refilled whatever the result, since a refusal may also have replaced the object's
  // data with what was read from disk.
  fill_obj_list();
  const CString refusal = dlg_doc_list_commands::ObjectKeptText(result, path);
  if (!refusal.IsEmpty()) AfxMessageBox(refusal);
}

void CDlg_Doc_list::OnBtnMoveCalc() {
  if (!CheckRights() || m_Calcs.GetItemCount() == 0) return;
  const int i = SelectedObject(), j = SelectedCalc(i);
  if (j < 0) return;
  if (site_files_v.size() < 2) {
    AfxMessageBox("Одна площадка. Перенос расчета невозможен!");
    return;
  }
  CDlg_MoveCalc move(this);
  // The move window works on its own copy, so leaving it without IDOK changes nothing here. Both
  // source positions must be set before DoModal, as its start checks them.
  move.site_files_v = site_files_v;
  move.src_pos = i;
  move.src_otp_pos = j;
  if (move.DoModal() != IDOK || move.dst_pos < 0 || move.dst_pos >= static_cast<int>(move.site_files_v.size()))
    return;
  // The edited copy keeps the order of the objects, so i and dst_pos still index the source and
  // the receiver when both are saved.
  site_files_v = move.site_files_v;
  CString failure;
  const bool saved = SaveTransfer(site_files_v, move.dst_pos, i, failure);
  // A move refused leaves what is on disk, which the window shows again.
  if (!saved) LoadEnterpriseFiles(_INN, site_files_v);
  fill_obj_list();
  ReselectObject();
  if (!saved) AfxMessageBox(failure + "\n\nОбъекты перечитаны с диска.");
}

void CDlg_Doc_list::OnBtnDelEmptyObj() {
  if (!CheckRights()) return;
  const int n = static_cast<int>(site_files_v.size());
  if (!Confirmed("Удалить объекты для которых отсутствуют расчеты платы?\n\n*единственная площадка удалена не будет. "))
    return;
  int removed = 0;
  CString spared;
  {
    dlg_doc_list_commands::BulkWait wait(n);
    CString count;
    // Goes from the last object to the first, so an erase at k shifts only objects already
    // visited. The bar position n - k runs from 1 up to n.
    for (int k = n - 1; k >= 0; --k) {
      count.Format("удалено %d из %d", removed, n);
      if (!wait.Step(count, n - k)) break;
      const EnterpriseData& object = site_files_v[static_cast<size_t>(k)].OBJ;
      // The size is read again at each step, which keeps one object even when all are empty: of
      // three empty ones, indexes 2 and 1 can go, then the size is 1 and index 0 stays.
      if (site_files_v.size() < 2 || !object.OTP_v.empty()) continue;
      // Copied because object may refer to an erased element once RemoveObject returns, and the
      // line for a spared object still needs the number.
      const int32_t number = object.___I;
      // Judged again on the file as it is now: calculations added elsewhere keep it.
      const SiteAside result = RemoveObject(k, WithoutCalculations());
      // A file already gone also leaves the list, but it is reported in the spared lines and not
      // counted as removed here.
      if (result == SiteAside::done) ++removed;
      else spared += "\n" + dlg_doc_list_commands::SparedText(result, number);
    }
    fill_obj_list();
  }
  CString text;
  text.Format("Удалено %d объектов", removed);
  if (!spared.IsEmpty()) text += "\n" + spared;
  AfxMessageBox(text);
}

void CDlg_Doc_list::OnBtnDelPeriodCalc() {
  if (!CheckRights() || m_Calcs.GetItemCount() == 0) return;
  const int i = SelectedObject(), j = SelectedCalc(i);
  if (j < 0) return;
  const PeriodData& chosen = site_files_v[static_cast<size_t>(i)].OBJ.OTP_v[static_cast<size_t>(j)];
  // Year and quarter are copied before the loop, because chosen refers into a list from which
  // RemovePeriods takes calculations.
  const int16_t year = chosen.Y, quarter = chosen.K;
  CString text;
  text.Format("Удалить расчеты выбранного периода во всех объектах: \n\nГод %d\nКвартал %d", year, quarter);
  if (!Confirmed(text)) return;
  int removed = 0;
  {
    dlg_doc_list_commands::BulkWait wait(static_cast<int>(site_files_v.size()));
    for (size_t o = 0; o < site_files_v.size(); ++o) {
      text.Format("удалено %d в %d площадках", removed, static_cast<int>(o));
      if (!wait.Step(text, static_cast<int>(o) + 1)) break;
      // Only year and quarter are passed, not the report number. Stopping the loop does not undo
      // objects already handled, and their count still appears in the final message.
      removed += RemovePeriods(site_files_v[o], year, quarter);
    }
    fill_obj_list();
    ReselectObject();
  }
  text.Format("Удалено %d расчетов", removed);
  AfxMessageBox(text);
}

void CDlg_Doc_list::OnBtnAddToObj() {
  if (!p_IMP_OBJ || m_Imported.GetItemCount() == 0 || m_Objects.GetItemCount() == 0) return;
  const int i = SelectedObject();
  if (i < 0) return;
  EnterpriseFile& file = site_files_v[static_cast<size_t>(i)];
  EnterpriseData& object = file.OBJ;
  CString text;
  text.Format("Импортировать расчет в объект?\n\nПлощадка № %ld\nРег № %ld\nОКТМО %s\nНазвание %s",
              static_cast<long>(object.___I), static_cast<long>(object.RG), object.M.GetString(), object.N.GetString());
  if (!Confirmed(text)) return;
  std::vector<PeriodData>& imported = p_IMP_OBJ->OBJ.OTP_v;
  // The code below takes only the first calculation, so an import with none or with several is
  // turned away.
  if (imported.size() != 1) {
    AfxMessageBox("Количество отчетов больше 1\n\nНе обрабатывается!");
    return;
  }
  if (object.M != p_IMP_OBJ->OBJ.M && !Confirmed("ОКТМО объектов различны!\n\nПродолжить?")) return;
  PeriodData& period = imported.front();
  // A negative index means the object has no calculation for this period. Otherwise it is the
  // position to replace, and the user must agree to that first.
  const int same = FindSamePeriod(object, period);
  if (same >= 0 &&
      !Confirmed("В выбранном объекте имеется отчет за данный период.\nБудет произведена замена расчета!\n\nПродолжить?"))
    return;
  period.PARAM._notes.clear();
  // The whole list is kept because AddCalculation may either add or replace, and restoring the
  // list undoes both.
  const std::vector<PeriodData> before = object.OTP_v;
  AddCalculation(object, period, same);
  if (!file.SaveEnterpriseFile()) {
    object.OTP_v = before;
    AfxMessageBox(file.SaveFailureText(NamedFailureText("Ошибка записи файла! Расчет в объект не добавлен.", file.path)));
    return;
  }
  // A non-empty mark makes OnBtnImpNewObj refuse this calculation as already imported, so it is
  // set only after the file is written.
  period.PARAM._loadMark = file.path;
  EndDialog(IDOK);
}

void CDlg_Doc_list::OnBtnImpNewObj() {
  if (!p_IMP_OBJ || m_Imported.GetItemCount() == 0) return;
  for (PeriodData& period : p_IMP_OBJ->OBJ.OTP_v) {
    if (!period.PARAM._loadMark.IsEmpty()) {
      AfxMessageBox("Уже импортирован!");
      return;
    }
    NotesToErrors(period);
  }
  std::vector<EnterpriseData> objects;
  for (const EnterpriseFile& file : site_files_v) objects.push_back(file.OBJ);
  // One above the largest number in the window: with sites 1, 2 and 5 listed, the new object
  // becomes 6.
  p_IMP_OBJ->OBJ.___I = LargestSiteNumber(objects) + 1;
  const SitesServices& services = GetSitesServices();
  if (services.mergeSite && services.mergeSite(p_IMP_OBJ->OBJ)) EndDialog(IDOK);
}

void CDlg_Doc_list::OnBtnNorm() {
  if (site_files_v.empty() || m_Objects.GetItemCount() == 0) return;
  const int i = SelectedObject();
  const SitesServices& services = GetSitesServices();
  if (i < 0 || !services.registerObject) return;
  EnterpriseFile& file = site_files_v[static_cast<size_t>(i)];
  // Starts as the site number, and after the call it is taken as the registration number. Result
  // 3000 stores it if no other site holds it, 2000 stores -1 instead, and any other result changes
  // nothing.
  int32_t number = file.OBJ.___I;
  const int result = services.registerObject(file.OBJ, number);
  if (result == 3000) {
    for (const EnterpriseFile& other : site_files_v) {
      // The object itself is passed over, so giving it the number it already has does not count as
      // a duplicate.
      if (other.OBJ.___I == file.OBJ.___I || other.OBJ.RG != number) continue;
      CString text;
      text.Format("Регистрационный № %ld\nуже присвоен площадке № %ld", static_cast<long>(number),
                  static_cast<long>(other.OBJ.___I));
      AfxMessageBox(text);
      return;
    }
  } else if (result != 2000) {
    return;
  }
  // Kept so that a failed save restores the number the window showed before.
  const int32_t before = file.OBJ.RG;
  file.OBJ.RG = result == 2000 ? -1 : number;
  if (!file.SaveEnterpriseFile()) {
    file.OBJ.RG = before;
    AfxMessageBox(file.SaveFailureText("Ошибка записи файла! Регистрационный номер не записан.\n\n" + file.path));
    return;
  }
  fill_obj_list();
  ReselectObject();
}
