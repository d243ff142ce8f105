/*
 * Builds the two display texts of a history entry on first request and keeps them in the record,
 * so a later change of C or U does not show until the cached text is emptied.
 */
#include "model/history_record.h"

#include "model/user_spr.h"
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

CString HistoryRecord::user_text() {
  if (!userText.IsEmpty()) return userText;
  userText.Format("%ld. ===", static_cast<long>(U));
  const int user = g_Users.FindUserById(U);
  if (user >= 0) userText.Format("%ld. %s", static_cast<long>(U), g_Users.users[user].name.GetString());
  return userText;
}
