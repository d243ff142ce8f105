#pragma once
// The reference pickers that the facility card and its dialogs open in the single-page
// host: a municipality (the OKTMO picker), a waste of the catalogue and a receiving
// organisation. Each returns true when the user confirmed a choice, which is then in
// the record passed.

#include "model/waste_row.h"
#include "refbooks/oktmo_spr.h"

class CWnd;

// The record goes in with the code and subject to start from and comes back as chosen.
bool PickMunicipality(CWnd* parent, _OKTMO_REC& rec);
bool PickWaste(CWnd* parent, WasteRow& row);
// The record holds the current organisation's inn, o, M and subj, and the chosen one's after.
bool PickReceiver(CWnd* parent, _WSO_REC& rec);
