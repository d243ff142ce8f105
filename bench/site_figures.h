#pragma once
// What a reader of site data must give back, for the benches' checks of a timed read:
// the periods of the sites, the rows of every section and the sum of their masses.

#include <cstddef>
#include <vector>

#include "bench_floor.h"
#include "model/enterprise_data.h"

struct SiteFigures {
  size_t periods = 0, rows = 0;
  double masses = 0;

  void Add(const EnterpriseData& site) {
    for (const PeriodData& period : site.OTP_v) {
      ++periods;
      for (const auto& row : period.ST.rows) masses += row.M;
      for (const auto& row : period.PRB.rows) masses += row.M;
      for (const auto& row : period.VD.rows) masses += row.M;
      for (const auto& row : period.LV.rows) masses += row.M;
      for (const auto& row : period.OT.rows) masses += row.OS;
      rows += period.ST.rows.size() + period.PRB.rows.size() + period.VD.rows.size() + period.LV.rows.size() +
              period.OT.rows.size();
    }
  }
  // The figures of the site taken `times` times.
  SiteFigures Times(size_t times) const { return {periods * times, rows * times, masses * static_cast<double>(times)}; }
  bool Same(const SiteFigures& other) const {
    return periods == other.periods && rows == other.rows && SameSum(masses, other.masses);
  }
};

inline SiteFigures FiguresOf(const EnterpriseData& site) {
  SiteFigures figures;
  figures.Add(site);
  return figures;
}

template <typename Files>
SiteFigures FiguresOfFiles(const Files& files) {
  SiteFigures figures;
  for (const auto& file : files) figures.Add(file.OBJ);
  return figures;
}
