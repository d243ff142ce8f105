/*
 * Turns a catchment's area, precipitation and washing data into yearly water volumes, and those
 * into pollutant rows. CalcStormRunoff corrects the catchment's inputs in place, then stores the
 * three volumes and their sum in it. The background masses are computed from these stored volumes,
 * so the volumes must be set first. Background rows come before the territory's pollutants, which
 * are matched to them by code.
 */
#include "calc/storm_runoff.h"

#include "platform/ui_services.h"

namespace storm_runoff {

const double kTiny = 0.000001;  // below it a volume counts as none; also g -> t

// The first row of the code, null when none.
DischargeRow* FindRow(std::vector<DischargeRow>& rows, int32_t code) {
  // The pointer goes stale once the vector grows, so callers finish with it before appending.
  for (DischargeRow& row : rows)
    if (row.C == code) return &row;
  return nullptr;
}

const LivnOtrasl* FindIndustry(const std::vector<LivnTerr>& livn, int32_t use, int32_t characteristic) {
  for (const LivnTerr& terr : livn) {
    if (terr.i != use) continue;
    for (const LivnOtrasl& industry : terr.otrasl_v)
      if (industry.i == characteristic) return &industry;
    // The first territory with this code decides; a later one with the same code is not searched.
    return nullptr;
  }
  return nullptr;
}

// The part that does not go to the sewer.
double OutsideSewer(const StormCatchment& c, double volume) { return c.UL != 0 ? volume * (1 - c.PL * 0.01) : volume; }

}  // namespace storm_runoff

bool CountsRunoffPollutant(const StormCatchment& c, const LivnKonc& konc) { return c.US != 0 || konc.s == 0; }

// 1 mg/l is 1 g/m3, so 20 mg/l in 5000 m3 is 100000 g, or 0.1 t.
double RunoffMass(double concentration, double volume) { return concentration * volume * storm_runoff::kTiny; }

double RunoffBackgroundMass(const LivnFon& f, const StormCatchment& c) {
  return (f.konc_p * c.washing_volume + f.konc_t * c.melt_volume + f.konc_d * c.rain_volume) * storm_runoff::kTiny;
}

std::vector<DischargeRow> QuarterRunoffRows(const std::vector<DischargeRow>& annual) {
  // The copy keeps code, concentration and colours; only the four amounts are scaled.
  std::vector<DischargeRow> quarter = annual;
  for (DischargeRow& row : quarter) {
    row.M *= 0.25;
    row.P *= 0.25;
    row.V = row.V < 0 ? 0 : row.V * 0.25;
    row.UV *= 0.25;
  }
  return quarter;
}

double CalcKvn(double S, double SN) {
  if (S <= 0 || S <= SN) return 2.2;
  return 0.2 + 2 * SN / S;
}

double CalcPvn(double S, double SN) {
  if (S <= 0) return 100;
  const double p = 100 * SN / S;
  return p <= 0 ? 100 : p;
}

void MergeDischargeRows(const std::vector<DischargeRow>& source, std::vector<DischargeRow>& target) {
  for (const DischargeRow& r : source) {
    // A code repeated within the source adds to the row appended for its first occurrence.
    if (DischargeRow* t = storm_runoff::FindRow(target, r.C)) {
      t->M += r.M;
      t->P += r.P;
      t->V += r.V;
      t->UV += r.UV;
    } else {
      target.push_back(r);
    }
  }
}

double RunoffConcentration(const LivnKonc& konc, int16_t choice) {
  // With k = 10 and km = 30 the choices 0, 1 and 2 give 10, 20 and 30; the result is never below
  // k.
  if (choice == 0) return konc.k;
  if (choice == 1) return konc.km > konc.k ? (konc.k + konc.km) * 0.5 : konc.k;
  return konc.km > konc.k ? konc.km : konc.k;
}

RunoffShown CalcStormRunoff(StormCatchment& c, const StormTables& tables, std::vector<DischargeRow>& rows) {
  using namespace storm_runoff;
  RunoffShown shown;
  if (c.S <= 0) {
    c.V = 0;
    rows.clear();
    return shown;
  }
  shown.computed = true;
  // Cut before both coefficients are taken, so the impervious share cannot exceed 100 per cent.
  if (c.SN > c.S) {
    c.SN = c.S;
    shown.sn_cut = true;
  }
  shown.kvn = CalcKvn(c.S, c.SN);
  shown.pvn = CalcPvn(c.S, c.SN);

  // Rain water.
  shown.rain_per_ha = 2.5 * c.UHD * c.UKQ * shown.kvn;
  double wdo = shown.rain_per_ha * c.S;
  if (wdo < 0) wdo = 0;
  shown.rain_whole = wdo;
  // Must precede OutsideSewer: a share outside 0 to 100 would give a negative or enlarged volume.
  // As 0 it leaves all the water outside the sewer.
  if (c.UL != 0 && (c.PL < 0 || c.PL > 100)) c.PL = 0;
  c.rain_volume = OutsideSewer(c, wdo);

  // Melt water; the snow carried off cannot exceed the melt water of the area.
  shown.vtr = c.UHT * c.UKT * 10 * c.S;
  if (c.VS > shown.vtr) {
    AfxMessageBox("Масса вывозимого снега превышает массу талых вод!", MB_OK);
    c.VS = shown.vtr;
    shown.snow_cut = true;
  }
  // Without melt water there is nothing to reduce: the factor is 0, not 0 / 0.
  c.coefficient = shown.vtr != 0 ? 10 * (1 - c.VS / shown.vtr) : 0;
  // With Vtr = 1000 m3 from 2 ha and 250 m3 of snow removed, the factor is 7.5 and the melt water
  // comes to 750 m3.
  shown.melt_per_ha = c.coefficient * c.UHT * c.UKT;
  // The negated comparison also turns NaN into 0.
  if (!(shown.melt_per_ha >= kTiny)) shown.melt_per_ha = 0;
  double wto = c.S * shown.melt_per_ha;
  if (wto < 0) wto = 0;
  shown.melt_whole = wto;
  c.melt_volume = OutsideSewer(c, wto);
  if (c.melt_volume < kTiny) c.melt_volume = 0;

  // Washing water.
  double wpo = c.NM * c.RM * c.SU * 5.0;
  if (wpo < 0) wpo = 0;
  shown.washing_whole = wpo;
  c.washing_volume = OutsideSewer(c, wpo);

  c.V = c.washing_volume + c.melt_volume + c.rain_volume;

  rows.clear();
  if (c.UF != 0) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    for (const LivnFon& f : tables.fon) {
      DischargeRow row;
      row.C = f.i;
      row.M = row.P = RunoffBackgroundMass(f, c);
      row.V = 0;
      row.UV = c.V;
      row.color_m = row.color_v = row.color_pay = window;
      rows.push_back(row);
    }
  }
  // An unknown territory or industry leaves just the background rows, if any.
  const LivnOtrasl* industry = FindIndustry(tables.livn, c.IF, c.IH);
  if (!industry) return shown;
  for (const LivnKonc& konc : industry->konc_v) {
    if (!CountsRunoffPollutant(c, konc)) continue;
    const double used = RunoffConcentration(konc, c.UK);
    const double m = RunoffMass(used, c.V);
    double p = 0, v = 0;
    if (c.UP != 0) {
      p = m;
    } else {
      for (const LivnFon& f : tables.fon)
        if (f.i == konc.i) {
          p = RunoffBackgroundMass(f, c);
          break;
        }
      // The whole mass is taken, not the excess over the norm: m = 5 and p = 3 give 5.
      v = m > p ? m : 0;
    }
    // The larger mass wins; the two are not added. A background row with M = P = 2 meeting m = 5
    // becomes M = 5, V = 5, P = 2, or P = 5, V = 0 when UP is set.
    if (DischargeRow* same = FindRow(rows, konc.i)) {
      if (same->M < m) {
        same->M = m;
        same->V = m;
        same->UK = used;
      }
      if (c.UP != 0) {
        same->P = same->M;
        same->V = 0;
      }
      continue;
    }
    DischargeRow row;
    row.C = konc.i;
    row.M = m;
    row.P = p;
    row.V = v;
    row.UV = c.V;
    row.UK = used;
    rows.push_back(row);
  }
  return shown;
}
