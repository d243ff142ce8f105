/*
 * Holds the calculations and row changes shared by the waste inventory's pages, working directly
 * on the model objects passed in. QuarterOf gives both ways of computing a mass the same view of a
 * quarter: RecalcQuarterMass for hand entry and RecalcNormRow for the norms. The remaining
 * functions prepare sources and rows, set or clear burial data, and find or create an inventory
 * year.
 */
#include "inventory/waste/waste_source_rules.h"

#include <cstdio>
#include <cstdlib>

#include "inventory/waste/oth_norms.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/waste_facilities.h"

WasteBurialSite g_WasteBurialSite;

namespace waste_source_rules {

const char kDefaultSourceName[] = "Источник образования отходов";

// Rounds through text: 0.12345678 is printed as 0.123457 and read back. Both calls use the C
// locale's decimal separator, so they agree with each other.
double RoundToSixDecimals(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", x);
  return std::atof(text);
}

}  // namespace waste_source_rules

// The result holds references into the row, so writing to it changes the row and it must not
// outlive it. A q outside 1 to 4 lands on quarter 4, so range checks belong to the caller.
WasteQuarter QuarterOf(WasteRow& row, int q) {
  switch (q) {
    case 1: return {row.C1, row.M1, row.P1, row.V1};
    case 2: return {row.C2, row.M2, row.P2, row.V2};
    case 3: return {row.C3, row.M3, row.P3, row.V3};
    default: return {row.C4, row.M4, row.P4, row.V4};
  }
}

bool RecalcQuarterMass(WasteRow& row, int q) {
  if (q < 1 || q > 4) return false;
  WasteQuarter quarter = QuarterOf(row, q);
  // With C at zero the typed mass is left alone and the call still succeeds. The product is not
  // rounded here, unlike in RecalcNormRow.
  if (quarter.C != 0) quarter.M = quarter.V * quarter.P;
  return true;
}

void RecalcNormRow(WasteRow& row, const WasteSourceRec& source, const OthNormRec& norm, int16_t year) {
  const double quantity[] = {source.N1, source.N2, source.N3, source.N4};
  for (int q = 1; q <= 4; ++q) {
    WasteQuarter quarter = QuarterOf(row, q);
    const double n = quantity[q - 1];
    if (q == 1 && year == 2011) {
      // The two weights add up to 1. With P1 = 1 and P = 2 the density is 0.4222 + 1.1556 =
      // 1.5778. Quarters 2 to 4 of 2011 fall through to the last branch.
      if (quarter.C == 0) quarter.P = norm.P1 * 0.4222 + norm.P * 0.5778;
      quarter.V = (norm.V1 * 0.4222 + norm.V * 0.5778) * n * 0.25;
    } else if (year < 2011) {
      if (quarter.C == 0) quarter.P = norm.P1;
      quarter.V = norm.V1 * 0.25 * n;
    } else {
      if (quarter.C == 0) quarter.P = norm.P;
      quarter.V = norm.V * 0.25 * n;
    }
    // Comes after both branches' assignments because it uses the new volume and whichever density,
    // typed or from the norm, now stands in the row.
    quarter.M = waste_source_rules::RoundToSixDecimals(quarter.V * quarter.P);
  }
}

void ResetSourceNorm(WasteSourceRec& source) {
  source.E_v.clear();
  source.IT = kFirstNormDoc;
  source.IY = kFirstNormType;
  source.IE = kFirstNormRec;
  // When the norm is not in the table the three numbers stay set and the source keeps its former
  // name.
  if (const OthNormRec* norm = OthNormAt(LocateOthNorm(source.IT, source.IY, source.IE))) source.N = norm->N;
}

void AddNormWaste(WasteSourceRec& source, const OthNormRec& norm) {
  WasteRow row;
  row.clear();
  row.F = norm.F;
  row.F4 = norm.F4;
  row.O = norm.O;
  source.E_v.push_back(row);
}

bool WasteChoiceChanged(const WasteRow& row, const WasteRow& chosen) {
  // Masses, volumes and burial fields are not compared, so a difference in those alone does not
  // count as a new choice.
  return chosen.F != row.F || chosen.F4 != row.F4 || chosen.fkko_name != row.fkko_name || chosen.SN != row.SN ||
         chosen.O != row.O;
}

bool CompleteCurrentCode(WasteRow& row) {
  if (!row.F4.IsEmpty()) return false;
  const _FKKO_REC entry = FindFkko(row.F, row.O);
  if (entry.find_ok != 1 || entry.of_L != 0) return false;
  row.F4 = entry.get_F4();
  return true;
}

void ClearWasteBurial(WasteRow& row) {
  // A zero PI is what the pages show as an unticked burial box.
  row.S_Z = 0;
  row.PI = 0;
  row.PS = 0;
  row.RS = 0;
}

void OfferBurialSite(WasteRow& row, const _WSO_REC& site, int16_t region) {
  row.PI = static_cast<int16_t>(site.i);
  row.PS = region;
  row._PS = static_cast<int16_t>(site.razm_spec);
  // K03 is written only for a site with this flag; otherwise the row's value stays.
  if (site.use_03coef != 0) row.K03 = 0.3;
  row.place_oktmo = site.M;
}

WasteBurialSite LoadWasteBurialSite(const char* programFolder) {
  WasteBurialSite site;
  const CString ini = CString(programFolder) + "vorun.ini";
  if (!FileExists(ini)) return site;
  const int region = GetPrivateProfileInt("WASTE", "burial_region", 0, ini);
  const int number = GetPrivateProfileInt("WASTE", "burial_site", 0, ini);
  // A value no region or landfill can have leaves the site unset.
  if (region <= 0 || region > 999 || number <= 0 || number > 32767) return site;
  // The range check above guarantees that both numbers fit into int16_t.
  site.region = static_cast<int16_t>(region);
  site.site = static_cast<int16_t>(number);
  return site;
}

WasteSourceRec NewWasteSource(const WasteInventoryYear& year) {
  // Starting from 0 means that sources 3 and 7 lead to 8, and an empty year or one with only
  // negative numbers leads to 1.
  int32_t largest = 0;
  for (const WasteSourceRec& source : year.IST_v)
    if (source.I > largest) largest = source.I;
  WasteSourceRec source;
  source.clear();
  source.I = largest + 1;
  source.N = waste_source_rules::kDefaultSourceName;
  return source;
}

int WasteInventoryYearIndex(std::vector<WasteInventoryYear>& inventory, int16_t year) {
  if (year == 0) return inventory.empty() ? -1 : 0;
  for (size_t k = 0; k < inventory.size(); ++k)
    if (inventory[k].Y == year) return static_cast<int>(k);
  WasteInventoryYear added;
  added.Y = year;
  // The year has no sources yet, so its first one gets number 1.
  added.IST_v.push_back(NewWasteSource(added));
  // Appending may move the vector's items, so pointers and references to years taken before the
  // call must be fetched again.
  inventory.push_back(added);
  return static_cast<int>(inventory.size()) - 1;
}
