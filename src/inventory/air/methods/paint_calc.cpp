/*
 * Computes the emission rows of a painting process from the loaded paint tables. PR and MT pick a
 * method and a material, their percentages become fractions, and each row in E_v gets four g
 * values derived from M1 to M4 and four e values derived from K1 to K4. The aerosol row, when
 * there is one, stands before the rows of the volatile components. A failed lookup empties E_v,
 * while a pair without usable factors leaves it as it was.
 */
#include "inventory/air/methods/paint_calc.h"

#include <algorithm>

#include "inventory/air/methods/method_rows.h"

void WritePaintDefaults(AirInvVid& p) {
  p.IM = 3;
  p.PR = 1;
  p.MT = 62;
  p.I3 = 1;
  p.I4 = 1;
  p.M1 = p.M2 = p.M3 = p.M4 = 1.0;
}

namespace paint_calc {

// The pair's table values release nothing: no aerosol of a dry part and no volatile
// component given off.
bool TablesEmpty(const LkmMaterial& material, const LkmMethod& method) {
  const bool aerosol = method.A != 0 && material.L != 100;
  const bool volatiles =
      material.L != 0 && (method.O != 0 || method.S != 0) &&
      std::any_of(material.subst_v.begin(), material.subst_v.end(), [](const LkmSubstance& s) { return s.C != 0; });
  return !aerosol && !volatiles;
}

}  // namespace paint_calc

bool CalculatePaintCoating(AirInvVid& p, bool asked) {
  if (!LkmTablesLoaded()) return false;
  const int k = FindLkmMethod(p.PR);
  const int j = FindLkmMaterial(p.MT);
  if (k < 0 || j < 0) {
    p.E_v.clear();
    SayMethodWarning(asked, "Ошибка позиционирования в векторе!");
    return true;
  }
  const LkmMaterial& material = lkm_v[static_cast<size_t>(j)];
  const LkmMethod& method = lkmproc_v[static_cast<size_t>(k)];
  // A table not filled in computes nothing, rather than emissions of 0.
  if (paint_calc::TablesEmpty(material, method)) {
    SayMethodWarning(asked, kMethodTablesEmpty);
    return true;
  }
  p.E_v.clear();
  const double f = material.L * 0.01;
  // With L = 45 and A = 30, f is 0.45 and a is 0.55 * 0.3 = 0.165, the aerosol share of the whole
  // material.
  const double a = (1.0 - f) * method.A * 0.01;
  double o = method.O * 0.01;
  double s = method.S * 0.01;
  const double kq[] = {p.K1, p.K2, p.K3, p.K4};
  const double mq[] = {p.M1, p.M2, p.M3, p.M4};
  double g[4], e[4];
  if (a > 0 && p.I3 != 0) {
    for (int q = 0; q < 4; ++q) {
      g[q] = a * mq[q] * 0.2777777777777778;
      e[q] = a * kq[q] * 0.001;
    }
    ApplyAveragingPeriod(p, g);
    p.E_v.push_back(MethodRow(9001, g, e));
  }
  if (p.I3 == 0) o = 0;
  if (p.I4 == 0) s = 0;
  // The g values take the larger of the two stages, while the e values add both: with o = 0.25 and
  // s = 0.75, m is 0.75 and s + o is 1. A stage switched off by I3 or I4 has been set to 0 before
  // this and counts in neither.
  const double m = o > s ? o : s;
  for (const LkmSubstance& component : material.subst_v) {
    const double v = component.C * 0.01;
    for (int q = 0; q < 4; ++q) {
      e[q] = (s + o) * kq[q] * v * f * 0.001;
      g[q] = v * mq[q] * m * f * 0.2777777777777778;
    }
    ApplyAveragingPeriod(p, g);
    p.E_v.push_back(MethodRow(component.I, g, e));
  }
  return true;
}
