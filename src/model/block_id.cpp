/*
 * Gives a section its identifier once and keeps one already set.
 */
#include "model/block_id.h"

#include "common/codes.h"

int MakeBlockId(CString& id) {
  if (!id.IsEmpty()) return 1;
  id = _ret_GUID(false);
  return id.IsEmpty() ? 0 : 2;
}
