#pragma once
// The transfer of the XML data import window: the objects of the marked organisations
// handed to the site merge, the pass after it over every report the merge wrote into
// the base (the base report locked, its amount compared, the source file copied beside
// the enterprise's external data) and the removal of what reached the base.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/bulk_progress.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/user_spr.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct ImpZrXmlServices {
  // The site merge ("Импорт промплощадки") by name and without replacing reports: writes
  // the object's reports into the matching site's data file, leaving that file in
  // _baseFile of each report written and a note on each report refused. The program
  // installs it; without it nothing can be transferred.
  std::function<void(_ZERA_ITEM& object)> mergeSite;
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };
  // Milliseconds since the system started: the last part of a copy's name.
  std::function<long()> tick;
};
ImpZrXmlServices& GetImpZrXmlServices();

// Loading, transferring and reporting imported calculations: roles 1 and 3.
bool MayImportCalcXml(const _USER_REC* user);

// Every report of the object gets the user and the time of its transfer.
void StampTransfer(EnterpriseData& object, int32_t userId, CTime now);

// Hands each object of each marked organisation, in order, to the site merge; an object
// with a note on any report is kept back. The progress hears of each organisation and may
// cancel before the next: false then.
bool TransferMarkedOrgs(std::vector<_VORUN_XML_EXPORT>& orgs, int32_t userId, BulkProgress* progress);

// Reports placed by hand carry their file in _loadMark: it becomes their _baseFile.
void TakeLoadMarks(EnterpriseData& object);

// For each report without notes that the merge wrote into the base: the base file is
// loaded as the current enterprise file, its latest report of the year and quarter is
// locked by the user, an amount differing by more than 1.00 from the base (when the base
// report never took an import) is an error of the report that the base report takes
// over, and the source file is copied under the INN in the external-data folder, the
// copy named in LF (the first) or LF1. A base file that could not be written gives the
// report the note "Ошибка записи файла %s" in place of its base file, which keeps it. With `remove`, RemoveImported follows. The
// progress may cancel between organisations: false then, nothing removed.
bool PostImport(std::vector<_VORUN_XML_EXPORT>& orgs, bool remove, int32_t userId, BulkProgress* progress);

// Drops the reports that reached the base (their base file still loads) and the objects
// and organisations left empty, then deletes the source files that no report left in
// the window still carries, each only while it is the file read (one another
// workstation put in its place is kept and said); an organisation with a noted report
// keeps its files.
void RemoveImported(std::vector<_VORUN_XML_EXPORT>& orgs);
