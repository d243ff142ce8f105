#pragma once
// Locking and unlocking a reporting period, and who may do it: role 1 any period;
// role 3 locks any period and unlocks one it locked itself or one locked by a user
// with an id of 1 or less; every other role (and nobody logged in) neither.

#include "model/period_data.h"
#include "model/user_spr.h"
#include "platform/sys/ctime.h"

bool MayLockPeriod(const _USER_REC* user);
bool MayUnlockPeriod(const _USER_REC* user, const PeriodData& period);
// Whether the user may bring the period into the lock state asked for.
bool MaySetPeriodLock(const _USER_REC* user, const PeriodData& period, bool lock);
// Lock: _B 1, _D now, _UID the user. Unlock: _B 0 and _UID 0; _D stays as it was,
// as the file carries it only while the period is locked.
void ApplyPeriodLock(PeriodData& period, bool lock, int32_t userId, CTime now);

// Creating, deleting and editing periods: roles 1 and 3.
bool MayEditPeriods(const _USER_REC* user);
