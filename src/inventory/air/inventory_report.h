#pragma once
// The inventory calculation report of the stationary-source inventory: the wait window,
// the keep-running and batch flags and the Word document on "vorun.dot" around the
// printing of the chosen part of a year, which the printed forms provide.

#include <cstdint>

class CWnd;
class WordSession;
#include "platform/text/cstring.h"

struct AirInventoryYear;

struct InventoryReportRequest {
  int quarter = 0;  // 1 to 4, 0 for the year
  AirInventoryYear* year = nullptr;
  // The numbers of the chosen node's path; 0 for the levels below it.
  int32_t ceh = 0, uch = 0, vbr = 0, vid = 0;
  CString payerKey;  // the enterprise's: its INN names the document
};

// Prints the request into the open document.
using InventoryReportPrinter = void (*)(WordSession& word, const InventoryReportRequest& request);
void SetInventoryReportPrinter(InventoryReportPrinter printer);

// Runs the report over the owner: the wait window "Инвентаризация: СТАЦИОНАРНЫЕ" while it
// prints; when Word cannot be started the printing is skipped. Word is shown and let go,
// the document named after the form, the year (and quarter) and the enterprise's INN.
void RunInventoryReport(CWnd* owner, const InventoryReportRequest& request);
