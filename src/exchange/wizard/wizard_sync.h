#pragma once
// The import wizard's links between imported objects and the base: the synchronisation
// of every object, the checks and question of a link made by hand, new sites, and the
// marks of single periods. The matching rules of the source kinds are the exchange
// set's; these operations decide what the window passes to them.

#include <cstdint>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/text/cstring.h"

struct WizardSyncOptions {
  bool byId = true;          // "Синхронизация по ID"
  bool onlyNew = false;      // "Только новые периоды"
  bool generalInfo = false;  // "Общие сведения"
};

// Removes every link, then links or makes new each object by its source kind and marks
// its periods; a linked object that brings no period is flagged imported. With the
// general-information option, imported objects whose identifiers differ are marked again.
void SyncAllObjects(_VORUN_XML_EXPORT& set, const WizardSyncOptions& options);

// The question before a link by hand, empty when there is none to ask: a differing OKTMO
// and differing (non-empty) ID_EO, each on its line, then "Продолжить?".
CString LinkWarning(const EnterpriseData& item, const EnterpriseData& base);

// Links object i to base record j, marks its periods and has the base record saved by
// the next import.
void LinkByHand(_VORUN_XML_EXPORT& set, int i, int j, bool onlyNew);

// One more than the greatest site number of the INN among the base records and the
// site numbers imported objects of the INN are to get; 0 when there is none.
int32_t NextNewSiteNumber(const _VORUN_XML_EXPORT& set, const CString& inn);
// Object i becomes a new site under that number, every period marked.
void MakeNewSite(_VORUN_XML_EXPORT& set, int i);

// Marks a period for import, locking it when it is not locked.
void MarkPeriod(PeriodData& period);
