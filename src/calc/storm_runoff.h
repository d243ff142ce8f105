#pragma once
// The runoff of one storm-water catchment over a year: rain, melt and washing water by
// the surface-runoff method, and the pollutant rows (annual masses, norms and limits)
// from the background concentrations and the concentrations of the territory.

#include <vector>

#include "model/discharge_block.h"
#include "model/storm_catchments.h"
#include "refbooks/storm_water_refs.h"

// Квн, the runoff coefficient of the impervious surface: 2.2 when S <= 0 or S <= Sн.
double CalcKvn(double S, double SN);
// Пвн, the impervious share in per cent: 100 when S <= 0 or the share is not positive.
double CalcPvn(double S, double SN);
// Adds every source row into the first target row of its code (M, P, V, UV), or
// appends a copy of it.
void MergeDischargeRows(const std::vector<DischargeRow>& source, std::vector<DischargeRow>& target);

// What the runoff pages show besides the catchment's own fields.
struct RunoffShown {
  bool computed = false;  // false: no area, only V = 0 and the rows emptied
  double kvn = 0, pvn = 0;
  double rain_per_ha = 0;  // Wд, m3/ha
  double vtr = 0;          // the melt water of the snow, m3
  double melt_per_ha = 0;  // Wт, m3/ha
  // The rain, melt and washing water before the sewer's share (Wдо, Wто, Wпо), m3.
  double rain_whole = 0, melt_whole = 0, washing_whole = 0;
  bool sn_cut = false;     // Sн was above S and became S
  bool snow_cut = false;   // Mc was above Vtr and became Vtr
};

// The tables of voda_livn.xml that the calculation reads.
struct StormTables {
  const std::vector<LivnFon>& fon;
  const std::vector<LivnTerr>& livn;
};

// Runs the calculation on the catchment: its V, volumes and coefficient, the corrected
// Sн, Mc and PL, and its rows rebuilt. Too much snow removed is said before Mc is cut.
RunoffShown CalcStormRunoff(StormCatchment& c, const StormTables& tables, std::vector<DischargeRow>& rows);

// Whether the calculation counts the pollutant of the territory: a specific substance
// only when the catchment counts them.
bool CountsRunoffPollutant(const StormCatchment& c, const LivnKonc& konc);
// The mass of a concentration (mg/l) in a volume (m3), t.
double RunoffMass(double concentration, double volume);
// The background mass of the catchment's computed rain, melt and washing water, t.
double RunoffBackgroundMass(const LivnFon& f, const StormCatchment& c);
// The quarter's part of the annual rows, as a section takes them: M, P, V and UV a
// quarter each, V never below 0.
std::vector<DischargeRow> QuarterRunoffRows(const std::vector<DischargeRow>& annual);

// The concentration used by the choice UK: 0 k, 1 the mean when km is larger, else the
// larger of k and km.
double RunoffConcentration(const LivnKonc& konc, int16_t choice);
