#pragma once
// The import wizard's import of marked objects: new sites become data files, linked
// objects bring their requisites and marked periods into their base file, every
// changed file is saved and registered, the sources are archived and, when asked,
// deleted once no unimported object still needs them.

#include <cstdint>
#include <vector>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/text/cstring.h"

class WizardProgress;

// The millisecond tick of the source copies' names; tests give their own.
using SourceCopyClock = uint32_t (*)();

struct WizardImportOptions {
  bool rpn = false;           // "Импорт в РПН": the periods go in as the regulator's
  bool copySources = true;    // "Копировать исходный"
  bool deleteLoaded = true;   // "Удалять загруженные"
  bool single = false;        // the single-object mode: a new site's sources are copied
  int32_t userId = 0;         // the logged-in user
  SourceCopyClock clock = nullptr;  // the tick of the copies' names; null: the system's
};

struct WizardImportResult {
  int objects = 0;  // files saved
  int reports = 0;  // marked periods in them
  bool summary = false;  // the run ended with its summary (not at once, not on a bad row)
  bool wasImported = false;
  std::vector<CString> loadedFiles;  // sources copied for the reports saved
};

// Imports the objects of the listed rows (object indices in list order); with an index
// of 0 or more only the row of that object. An object whose key cannot name a file, a
// new object whose file exists and a linked object without its base file stay marked
// and unimported, and so does an object whose file could not be saved: its base record
// and its source stay as they were. New sites enter the enterprise register once their
// file is saved.
WizardImportResult ImportObjects(_VORUN_XML_EXPORT& set, const std::vector<int>& rows, int index,
                                 const WizardImportOptions& options, WizardProgress* progress);

// The summary message of a run.
CString ImportSummaryText(const WizardImportResult& result);
