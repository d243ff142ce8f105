#include "workspace/period_list_totals.h"

#include "calc/period_amounts.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "platform/win/list_ctrl.h"
#include "workspace/period_cells.h"
#include "workspace/workspace_host.h"

namespace period_list_totals {

CListCtrl* List() { return g_WorkspaceHost ? g_WorkspaceHost->PeriodList() : nullptr; }

}  // namespace period_list_totals

bool PeriodListHasRows() {
  CListCtrl* list = period_list_totals::List();
  return list && list->GetItemCount() > 0;
}

void ShowPeriodTotals(int sectionColumn, const CString& sectionText, const PeriodData& period) {
  CListCtrl* list = period_list_totals::List();
  if (!list || g_CurPeriodIndex < 0 || g_CurPeriodIndex >= list->GetItemCount()) return;
  const int row = g_CurPeriodIndex;
  list->SetItemText(row, sectionColumn, sectionText);
  list->SetItemText(row, kColTotal, FormatMoney(PeriodLineAmount(period, false, 0, 0)));
  list->SetItemText(row, kColCorrection, FormatMoney(PeriodLineAmount(period, false, 0, 2)));
  list->SetItemText(row, kColPayable, FormatMoney(PeriodLineAmount(period, false, 0, 1)));
}
