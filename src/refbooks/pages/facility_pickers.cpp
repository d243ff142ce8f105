#include "refbooks/pages/facility_pickers.h"

#include <memory>

#include "ui/ref_book_host_dlg.h"

namespace facility_pickers {

// Runs the host on the record; true when its page confirmed (ended it with 1).
bool RunHost(CWnd* parent, int mode, DWORD_PTR& record) {
  CRefBookHostDlg host(parent);
  host.m_nMode = mode;
  host.transferStruct = record;
  const bool chosen = host.DoModal() == 1;
  record = host.transferStruct;
  return chosen;
}

}  // namespace facility_pickers

bool PickMunicipality(CWnd* parent, _OKTMO_REC& rec) {
  DWORD_PTR record = reinterpret_cast<DWORD_PTR>(&rec);
  if (!facility_pickers::RunHost(parent, REFBOOK_OKTMO, record)) return false;
  // The picker may hand back a record of its own in place of the one it was given; that
  // one is ours to free.
  const auto* chosen = reinterpret_cast<const _OKTMO_REC*>(record);
  const std::unique_ptr<const _OKTMO_REC> owned(chosen != &rec ? chosen : nullptr);
  if (owned) rec = *owned;
  return true;
}

bool PickWaste(CWnd* parent, WasteRow& row) {
  DWORD_PTR record = reinterpret_cast<DWORD_PTR>(&row);
  return facility_pickers::RunHost(parent, REFBOOK_WASTE, record);
}

bool PickReceiver(CWnd* parent, _WSO_REC& rec) {
  DWORD_PTR record = reinterpret_cast<DWORD_PTR>(&rec);
  return facility_pickers::RunHost(parent, REFBOOK_RECEIVERS, record);
}
