// The main window's page protocol: the pages of the open site, their refresh, the
// read-only rule, the save, the two captions, the tab notifications and the resizing.

#include <algorithm>

#include "app/vorun_dlg.h"
#include "common/global_state.h"
#include "common/shared_file.h"
#include "platform/ui_services.h"
#include "platform/win/dc.h"
#include "platform/win/gdi_objects.h"
#include "ui/child_page_dlg.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/page_rules.h"
#include "workspace/workspace_page.h"

// The placeholder keeps the tab control's page area laid out while the pages are added.
void CVorunDlg::CreatePages() {
  LoadPageSwitches(g_ProgramFolder);
  m_Pages.AddPageTemplate("Администрирование", 0, IDD_EMPTY_PAGE);
  m_PageCount = 0;
  int count = 0;
  const WorkspacePageEntry* table = WorkspacePageTable(&count);
  for (int i = 0; i < count; ++i) {
    const WorkspacePageEntry& entry = table[i];
    if (entry.enabled && !*entry.enabled) continue;
    const WorkspacePageMaker maker = FindWorkspacePageMaker(entry.templateId);
    std::unique_ptr<WorkspacePage> page = maker ? maker(this) : nullptr;
    if (!page || !page->PageWindow()) continue;
    m_Pages.AddPage(entry.title, static_cast<DWORD>(m_PageCount++), page->PageWindow());
    m_WorkspacePages.push_back({&entry, std::move(page)});
  }
  m_Pages.DeletePage(0);
  m_Pages.ShowWindow(SW_HIDE);
}

WorkspacePage* CVorunDlg::FindPage(UINT templateId) const {
  for (const PageSlot& slot : m_WorkspacePages)
    if (slot.entry->templateId == templateId) return slot.page.get();
  return nullptr;
}

void CVorunDlg::_UpdatePages() {
  for (const PageSlot& slot : m_WorkspacePages)
    if (slot.entry->refreshed) slot.page->RefreshPage();
  _SetPagesLock();
  if (PeriodData* period = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex)) period->total = PeriodTotal(*period);
}

void CVorunDlg::_SetPagesLock() {
  const PageLockRule rule = ComputePageLock(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex, p_USER);
  if (rule.setsControls)
    for (const PageSlot& slot : m_WorkspacePages) slot.page->EnableRoleControls(rule.edit, rule.lockBoxes);
  int count = 0;
  const UINT* order = WorkspaceLockOrder(&count);
  for (int i = 0; i < count; ++i)
    if (WorkspacePage* page = FindPage(order[i])) page->LockPage(rule.lock);
}

namespace vorun_dlg_pages {

const char kAskSaveWithoutName[] = "Не указано наименование предприятия.\n\nСохранить данные без наименования?";

}  // namespace vorun_dlg_pages

bool CVorunDlg::_SaveData() {
  EnterpriseData& record = g_CurEnterpriseFile.OBJ;
  const struct {
    CString& name;
    const CString& legal;
  } fills[] = {{record.N, record.YN}, {record.A, record.YA}, {record.R, record.YR}, {record.B, record.YB}};
  for (const auto& fill : fills) {
    if (fill.name.IsEmpty() && !fill.legal.IsEmpty()) {
      fill.name = fill.legal;
      g_bDataChanged = 1;
      g_bHeaderChanged = 1;
    }
  }
  if (!g_bDataChanged) return true;
  // A name the file holds is removed only on the user's word.
  const bool nameRemoved = (!m_SavedLegalName.IsEmpty() && record.YN.IsEmpty()) ||
                           (!m_SavedName.IsEmpty() && record.N.IsEmpty());
  if (nameRemoved && AfxMessageBox(vorun_dlg_pages::kAskSaveWithoutName, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  PeriodData* period = CurrentPeriod(record, g_CurPeriodIndex);
  if (period && period->_B == 0) period->DI = CTime::GetCurrentTime();
  if (!g_CurEnterpriseFile.SaveEnterpriseFile()) {
    AfxMessageBox(
        g_CurEnterpriseFile.SaveFailureText(NamedFailureText("Ошибка записи файла!", g_CurEnterpriseFile.path)));
    return false;
  }
  g_bDataChanged = 0;
  m_SavedLegalName = record.YN;
  m_SavedName = record.N;
  if (period) {
    g_CurEnterpriseFile.log_action(2, p_USER ? p_USER->id : 0, period, "");
    period->total = PeriodTotal(*period);
  }
  if (g_bHeaderChanged) {
    g_bHeaderChanged = 0;
    _UpdateRegisterRecord();
    if (WorkspacePage* card = FindPage(IDD_PAGE_GENERAL))
      if (auto* page = dynamic_cast<CDlg_EnterpriseCard*>(card->PageWindow())) page->FindRegionalOffice();
  }
  _UpdateCaption();
  return true;
}

void CVorunDlg::FormatPeriodText() {
  m_PeriodCaption.SetWindowText(FormatPeriodCaption(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex));
  PlacePeriodCaption();
  m_PeriodCaption.Invalidate();
}

void CVorunDlg::PlacePeriodCaption() {
  if (!m_Pages.GetSafeHwnd() || !m_PeriodCaption.GetSafeHwnd()) return;
  CRect tabs, caption;
  m_Pages.GetWindowRect(&tabs);
  ScreenToClient(&tabs);
  m_PeriodCaption.GetWindowRect(&caption);
  CString text;
  m_PeriodCaption.GetWindowText(text);
  CFont font;
  font.CreateFontIndirect(&m_PeriodCaption.FontDescription());
  CDC measure;
  measure.SelectObject(&font);
  const CSize extent = measure.GetTextExtent(text);
  const int width = std::min<int>(extent.cx + 8, tabs.Width() / 2);
  // As tall as a line of its font, so that no part of the text is cut off below.
  const int height = std::max<int>(caption.Height(), extent.cy);
  m_PeriodCaption.MoveWindow(tabs.right - width - 2, tabs.top, width, height);
  m_Pages.SetRowReserve(width + 6);
}

void CVorunDlg::_UpdateCaption() {
  m_EnterpriseCaption.ShowWindow(SW_HIDE);
  m_EnterpriseCaption.SetWindowText(FormatEnterpriseCaption(g_CurEnterpriseFile.OBJ));
  m_EnterpriseCaption.ShowWindow(SW_SHOW);
  m_EnterpriseCaption.Invalidate();
  FormatPeriodText();
}

// Leaving a declaration page ends the editing in its grids, so what was typed is kept.
void CVorunDlg::OnTabLeave(NMHDR*, LRESULT*) {
  if (m_Pages.GetCurSel() <= 1) return;
  for (const PageSlot& slot : m_WorkspacePages)
    if (slot.entry->fitted) slot.page->EndGridEditing();
}

void CVorunDlg::OnTabShown(NMHDR*, LRESULT*) {
  const int shown = m_Pages.GetCurSel();
  if (shown < 2 || shown > 6 || !_OtherSubdivision()) return;
  m_Pages.SelectPage(1);
  AfxMessageBox("Данные другого подразделения закрыты для просмотра");
}

void CVorunDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_Pages.GetSafeHwnd()) return;
  m_Pages.MoveWindow(0, g_TabTop, cx, cy > g_TabTop ? cy - g_TabTop : 0);
  CRect caption;
  m_EnterpriseCaption.GetWindowRect(&caption);
  ScreenToClient(&caption);
  // Up to the window's right edge, so that the caption is centred on what is seen of it.
  m_EnterpriseCaption.MoveWindow(caption.left, caption.top, std::max(cx - static_cast<int>(caption.left), 0), caption.Height());
  _UpdateCaption();
  if (cy <= 200) return;
  // The rectangle the tab control gives its pages, so that a page's controls are laid
  // out for the size its window has.
  const CRect area = m_Pages.PageRect();
  for (const PageSlot& slot : m_WorkspacePages)
    if (slot.entry->fitted) slot.page->FitPage(area);
}
