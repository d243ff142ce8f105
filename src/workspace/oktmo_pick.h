#pragma once
// The OKTMO picker of the reference-book host as the workspace's windows open it.

#include <optional>

#include "refbooks/oktmo_spr.h"
#include "ui/ref_book_host_dlg.h"

// Opens the picker on `preset`. False when the user cancelled (-1). Otherwise true, with
// `chosen` the municipality the picker handed back, or empty when it found none. The
// record the picker hands back is freed here.
bool PickOktmo(CRefBookHostDlg& host, const _OKTMO_REC& preset, std::optional<_OKTMO_REC>& chosen);
