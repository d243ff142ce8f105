#pragma once
// Report 515: per site, its permits and its ten largest air pollutants, fuels,
// discharged pollutants and wastes over the chosen periods, as two CSV files of the
// report folder: every site, and the sites that lead by one of four totals.

#include <cstdint>
#include <vector>

#include "model/discharge_block.h"
#include "model/mobile_block.h"
#include "model/stationary_block.h"
#include "model/waste_block.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct PeriodData;

// One site (one enterprise data file) with its rows merged by code over the periods added.
struct _REP515_SITE {
  CString name, address, inn, oktmo;
  StationaryBlock air;       // the air permit and one row per pollutant
  MobileBlock mobile;        // one row per fuel
  DischargeBlock discharge;  // the discharge permit and one row per pollutant, storm water included
  WasteBlock waste;          // the waste permit and one row per waste code
  CTime storm_start, storm_end;
  CString storm_number;
  double air_total = 0, fuel_total = 0, discharge_total = 0, waste_total = 0;
  int32_t index = 0;         // the position in the site list, set when the files are written
  int32_t site_number = -1;  // ___I of the data file
  std::vector<CString> lines;

  void clear() { *this = _REP515_SITE(); }
  // Takes over each kind's latest-starting permit and adds the period's rows into the
  // rows of their codes.
  void add_period(const PeriodData& period);
  // Largest first: air, fuel and discharge rows by M, wastes by generated plus received.
  void sort_rows();
  // The site's CSV lines from scratch, the k-th largest row of each list on line k;
  // returns their number (0 to 10).
  unsigned make_lines();
};

// The export in progress: the two file paths and the sites in collection order.
struct _REP515_CSV {
  CString path1, path2;
  std::vector<_REP515_SITE> sites;
  bool written1 = false, written2 = false;

  void clear() { *this = _REP515_CSV(); }
  // Builds both paths from the report clock and makes the report folder; false when the
  // folder cannot be had.
  bool open_files();
  // Writes the first file with every site and the second with the leaders, each whole
  // and only under a free name (a path another program took gets "_2" before ".csv",
  // and the path names the file written); written1 and written2 tell what was made.
  // The second is not tried when the first failed.
  void write_files();
  // The position of the first site with the index; 0 when there is none.
  unsigned find_site(int32_t index) const;
};

// One CSV line of nine texts: each between double quotes, doubled inside (field 1's
// quotes become apostrophes), one beginning with "=", "+", "-" or "@" (the lone "-"
// aside) after a "'", separated by ";", ending in CR LF.
CString Rep515Line(const CString (&fields)[9]);
