/*
 * Gives a declaration its three time stamps; both ways of setting them derive updated_at from
 * created_at, and a reset takes them from a new construction.
 */
#include "model/lk_decl_data.h"

#include <utility>

namespace {

// The service request is stamped as updated 1000 seconds after its creation.
const int32_t kUpdateDelay = 1000;

}  // namespace

LkDeclData::LkDeclData() {
  made_at = created_at = CTime::GetCurrentTime();
  updated_at = CTime(created_at.GetTime() + kUpdateDelay);
}

void LkDeclData::StampAt(CTime pickedDay, CTime clock) {
  created_at = CTime(pickedDay.GetYear(), pickedDay.GetMonth(), pickedDay.GetDay(), clock.GetHour(), clock.GetMinute(),
                     clock.GetSecond());
  updated_at = CTime(created_at.GetTime() + 1);
  made_at = CTime(created_at.GetTime() + 2);
}

void LkDeclData::clear() {
  LkDeclData fresh;
  // What must survive moves into the fresh object first, because the final assignment replaces
  // every member.
  fresh.version = std::move(version);
  fresh.program = std::move(program);
  fresh.inn_sel = std::move(inn_sel);
  fresh.total_v = std::move(total_v);
  *this = std::move(fresh);
}
