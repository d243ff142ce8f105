#pragma once
// The organisation sets of the XML data import window: payment-calculation files read
// into one exchange set per INN, the checks that block an organisation's transfer, the
// search over the sets and the list of one report's notes and errors.

#include <vector>

#include "common/bulk_progress.h"
#include "common/id_name_item.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/text/cstring.h"

// The reading checks the window's boxes switch; every other check stays on.
struct ImpZrXmlChecks {
  bool kbk = false;    // budget classification codes
  bool body = false;   // the territorial body
  bool egrul = false;  // check option 5
};

// The window's mark of a set: ticked sets are transferred.
inline uint8_t& OrgMark(_VORUN_XML_EXPORT& org) { return org.expOBJ_sel; }

// Check options 1, 2 and 5 from the boxes.
void ApplyImpZrXmlChecks(_VORUN_XML_EXPORT& set, const ImpZrXmlChecks& checks);

// The calculation files of a folder (a path without its closing backslash): its "*.xml",
// or with subfolders every ".xml" below it.
std::vector<CString> CalcXmlFolderFiles(const CString& folder, bool subfolders);

// Reads the files in order into one set, spreads its objects into `orgs` (emptied first)
// by INN and runs CheckCritical. The progress, when given, hears of each file and may
// cancel before the next one: then nothing read stays and false is returned.
bool LoadCalcXmlFiles(std::vector<_VORUN_XML_EXPORT>& orgs, const std::vector<CString>& paths,
                      const ImpZrXmlChecks& checks, BulkProgress* progress);

// The key under which two objects of an organisation are the same: the name upper-case
// without blanks, points, apostrophes and double quotes, then OKTMO, OKATO and KPP.
CString ObjectDuplicateKey(const EnterpriseData& object);

// Per organisation: two objects of one key with a report of the same year, quarter and
// number put note 14 on every report of it; otherwise a report with a note puts note 15
// on every report of it.
void CheckCritical(std::vector<_VORUN_XML_EXPORT>& orgs);

// True when the filter is empty or occurs in "<name>#<INN>", both upper-case.
bool OrgMatchesFilter(const _VORUN_XML_EXPORT& org, const CString& filter);

// Re-reads the object of the organisation's set from its source file, all checks on: its
// data replaced by the file's single object, the period at `period` keeping the path as
// its source, the set the file as read again. False, changing nothing, when the file does
// not hold exactly one object.
bool ReloadObjectFromFile(_VORUN_XML_EXPORT& org, _ZERA_ITEM& object, int period, const CString& path);

// The entries of "Ошибки": the notes as "ОШИБКА: <text>" numbered from 1, then the
// errors numbered from 1 again.
std::vector<_ID_NAME_ITEM> PeriodMessageEntries(const PeriodData& period);
