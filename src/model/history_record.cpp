#include "model/history_record.h"

#include "refbooks/classifiers.h"

CString HistoryRecord::action_text() {
  if (!actionText.IsEmpty()) return actionText;
  actionText.Format("%ld. ===", static_cast<long>(C));
  for (const _SPR_ITEM& kind : history_v) {
    if (kind.I == C) {
      actionText.Format("%ld. %s", static_cast<long>(C), kind.N.GetString());
      break;
    }
  }
  return actionText;
}
