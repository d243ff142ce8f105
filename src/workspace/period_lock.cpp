#include "workspace/period_lock.h"

bool MayLockPeriod(const _USER_REC* user) { return user && (user->rol == ROLE_ADMIN || user->rol == ROLE_PNVOS); }

bool MayUnlockPeriod(const _USER_REC* user, const PeriodData& period) {
  if (!user) return false;
  if (user->rol == ROLE_ADMIN) return true;
  return user->rol == ROLE_PNVOS && (period._UID <= 1 || period._UID == user->id);
}

bool MaySetPeriodLock(const _USER_REC* user, const PeriodData& period, bool lock) {
  return lock ? MayLockPeriod(user) : MayUnlockPeriod(user, period);
}

void ApplyPeriodLock(PeriodData& period, bool lock, int32_t userId, CTime now) {
  if (lock) {
    period._B = 1;
    period._D = now;
    period._UID = userId;
  } else {
    period._B = 0;
    period._UID = 0;
  }
}

bool MayEditPeriods(const _USER_REC* user) { return MayLockPeriod(user); }
