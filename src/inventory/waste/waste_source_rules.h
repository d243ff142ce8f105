#pragma once
// What the waste inventory does to its sources and waste rows, without windows: the
// quarterly masses of hand entry and of the generation norms, the norm a source takes,
// the burial site of a row, and the year and source numbers of the inventory window.

#include <cstdint>
#include <vector>

#include "model/waste_inventory.h"
#include "platform/text/cstring.h"

struct OthNormRec;
struct _WSO_REC;

// The fields of one quarter (1 to 4) of a waste row.
struct WasteQuarter {
  int16_t& C;  // non-zero: hand entry computes the mass; the norms keep a typed density
  double& M;
  double& P;
  double& V;
};
WasteQuarter QuarterOf(WasteRow& row, int q);

// Hand entry: with the quarter's "расчет" set, its mass becomes volume x density. False
// for a quarter outside 1 to 4.
bool RecalcQuarterMass(WasteRow& row, int q);

// The norms of the year: V and P from 2011 on, V1 and P1 before; quarter I of 2011 mixes
// both editions. A quarter's density follows the norm unless typed by hand (Cq set); its
// volume is a quarter of the yearly norm times the source's quantity; the mass is
// volume x density rounded to six decimals.
void RecalcNormRow(WasteRow& row, const WasteSourceRec& source, const OthNormRec& norm, int16_t year);

// The norm that a source switched to the norms takes first: document 1, type 2, source 4.
enum : int32_t { kFirstNormDoc = 1, kFirstNormType = 2, kFirstNormRec = 4 };
// Drops the source's wastes and sets the first norm; with the norm found the source
// takes its name.
void ResetSourceNorm(WasteSourceRec& source);
// A cleared waste row of the norm's waste, appended to the source.
void AddNormWaste(WasteSourceRec& source, const OthNormRec& norm);

// The waste row that the waste catalogue picker filled differs from the row: its code
// as entered, its current code, its name, its own name or its hazard class.
bool WasteChoiceChanged(const WasteRow& row, const WasteRow& chosen);
// A row whose current code is empty takes it from the catalogue when the catalogue holds
// its code as the current one; true when it did.
bool CompleteCurrentCode(WasteRow& row);

// "Захоронение" unticked: no landfill (the coefficient and the own site stay).
void ClearWasteBurial(WasteRow& row);
// The default burial site offered in a copy of the row before the landfill picker.
void OfferBurialSite(WasteRow& row, const _WSO_REC& site, int16_t region);

// The installation's default burial site: a landfill number in a region, section WASTE of
// vorun.ini (keys burial_region, burial_site). 0 where not set: no site is offered.
struct WasteBurialSite {
  int16_t region = 0;
  int16_t site = 0;
};
extern WasteBurialSite g_WasteBurialSite;
WasteBurialSite LoadWasteBurialSite(const char* programFolder);

// The new source of an inventory year: number one above the largest (negatives ignored),
// the default name, hand entry and no wastes.
WasteSourceRec NewWasteSource(const WasteInventoryYear& year);
// The index of the inventory item of the year; a year not held is appended with the
// default source. Year 0 means the first item.
int WasteInventoryYearIndex(std::vector<WasteInventoryYear>& inventory, int16_t year);
