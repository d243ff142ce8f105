/*
 * Lends the picker a local copy of the preset through transferStruct and takes over the record
 * that comes back in its place.
 */
#include "workspace/oktmo_pick.h"

#include <memory>

bool PickOktmo(CRefBookHostDlg& host, const _OKTMO_REC& preset, std::optional<_OKTMO_REC>& chosen) {
  _OKTMO_REC start = preset;
  host.m_nMode = REFBOOK_OKTMO;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&start);
  const INT_PTR result = host.DoModal();
  auto* handed = reinterpret_cast<_OKTMO_REC*>(host.transferStruct);
  // start lives on the stack, so only a different pointer is owned; it is freed on cancel too.
  const std::unique_ptr<_OKTMO_REC> owned(handed != &start ? handed : nullptr);
  host.transferStruct = 0;
  chosen.reset();
  if (result == -1) return false;
  if (handed) chosen = *handed;
  return true;
}
