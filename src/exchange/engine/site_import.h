#pragma once
// The import of one industrial site read from an exchange file into the enterprise's
// data files: a new enterprise, a new site of a known one, or its periods merged into
// the matching site. Refusals that concern a period are notes of that imported period
// (16 mixed sources, 17 a period that exists, 9 an INN that cannot name a file, 18 a
// write failed or refused: a site file of the enterprise that did not read, one that
// another workstation changed meanwhile); questions on differing requisites are message boxes.

#include <cstdint>
#include <vector>

#include "model/enterprise_data.h"

class SiteImport {
 public:
  // The whole import of the site; IDOK after a save and after the refusal of an
  // existing period, IDCANCEL when nothing could or may be written.
  int Run(EnterpriseData& imported);

  // Finds the matching existing site and writes the result.
  int MergeSite(EnterpriseData& imported);
  // Asks about the OKTMO, name and address that differ; false when the user stops.
  bool CheckSiteDiff(EnterpriseData* existing, EnterpriseData* imported);
  // Merges the imported periods, storm-water catchments and empty requisites into the
  // site; every period taken over is marked with the file path. Always true.
  bool MergePeriods(EnterpriseData* site, EnterpriseData* imported, const CString& path);

  int32_t _pos = -1;  // the matching site in OBJ_v
  std::vector<EnterpriseData> OBJ_v;  // the existing sites of the INN
  uint8_t _byName = 0;     // match sites by name and codes
  uint8_t _noReplace = 0;  // refuse mixed sources and periods that exist

 private:
  bool MixesSources(EnterpriseData& imported) const;
  int Save(EnterpriseData& site, EnterpriseData& imported, bool sort, bool newSite);
};
