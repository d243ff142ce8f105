#pragma once
// Where the import wizard takes its imported objects from: the source files of a folder
// by kind, their import into the exchange set, the merge of objects that name the same
// object of negative impact, one object read again from its file, and the objects made
// ready for another import.

#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/text/cstring.h"

class WizardProgress;

// The kinds a folder run reads, and whether it walks the subfolders.
struct WizardSourceKinds {
  bool nested = false;
  bool workbooks = false;  // ".xls", ".ods", ".xlsx"
  bool ownXml = true;      // the own exchange XML
  bool calcXml = false;    // the payment-calculation XML
  bool packets = true;     // the declaration packets
};

// The files of the folder (ending with a backslash) that the kinds ask for: the
// workbooks by extension in the order ".xls", ".ods", ".xlsx", then ".xml" when any XML
// kind is asked for; each extension's files in name order.
std::vector<CString> ListWizardSources(const CString& folder, const WizardSourceKinds& kinds);

// Imports every listed file of the folder quietly into the set, then merges the objects
// of one ID_EO. "Отмена" skips the remaining files and the merge.
void LoadWizardFolder(_VORUN_XML_EXPORT& set, const CString& folder, const WizardSourceKinds& kinds,
                      WizardProgress* progress);

// Objects whose ID_EO is equal ignoring case become the first of them: it takes every
// period of the later ones that it lacks (same year, quarter and number), the later one
// of two equal periods first, and the later objects leave the list. Objects without
// ID_EO stay as they are.
void MergeSameObjects(_VORUN_XML_EXPORT& set, WizardProgress* progress);

// Reads object i again from the file (every kind, with messages): its links and marks
// are removed first; with exactly one object in the file the record is replaced by it.
// Otherwise the record stays and `refusal` gets the message to show.
bool ReloadObject(_VORUN_XML_EXPORT& set, int i, const CString& path, CString& refusal);

// Every listed object flagged imported is marked for import again with all its periods.
// False when a row names no object (the objects before it are changed).
bool MarkImportedAgain(_VORUN_XML_EXPORT& set, const std::vector<int>& rows);
