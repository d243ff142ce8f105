#pragma once
// The declaration-packet export of many enterprises: one packet per enterprise for one
// reporting period, into a new run folder "Xml_rep\PTK_<time>_<year>_<quarter>\".

#include <vector>

#include "exchange/bulk/bulk_run.h"

struct PacketExportResult {
  CString folder;    // the run folder, with its closing "\"
  int exported = 0;  // packets written
  int tried = 0;     // enterprises tried
};

// The packets of the enterprise `inn`, or of every enterprise of the base when it is
// empty, for the year and quarter (5: the whole year), the latest correction of each
// site. Each packet takes its name by being made: two that would bear one name (same
// short name within one second, on one workstation or two) do not replace each other,
// the later waits for the next second and is named anew.
PacketExportResult ExportPackets(const CString& inn, int16_t year, int16_t quarter, BulkProgress& progress,
                                 const BulkClock& clock = {});
