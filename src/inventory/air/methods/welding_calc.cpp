/*
 * Computes the emission rows of a welding or cutting process from the welding tables. The process
 * number selects a formula group, and that group decides which fields of the process feed the four
 * g and four e values of each substance. The rows in E_v follow the order of the substances in the
 * table.
 */
#include "inventory/air/methods/welding_calc.h"

#include <algorithm>

#include "inventory/air/methods/method_rows.h"

namespace welding_calc {

const double kPerHour = 0.0002777777777777778;

bool In(int32_t x, int32_t from, int32_t to) { return x >= from && x <= to; }

}  // namespace welding_calc

// The ranges do not overlap, so the order of the tests does not matter. Number 31 and those
// outside 1 to 45 fall through to kNone, for which CalculateWelding still adds its rows, with g
// and e starting from zeros.
WeldingGroup WeldingGroupOf(int32_t pr) {
  using welding_calc::In;
  if (In(pr, 1, 13) || In(pr, 28, 30) || In(pr, 32, 35) || pr == 41) return WeldingGroup::kConsumption;
  if (pr == 38 || pr == 40) return WeldingGroup::kCutting;
  if (In(pr, 14, 27)) return WeldingGroup::kMetalCutting;
  if (pr == 36 || pr == 37 || pr == 39 || pr == 45) return WeldingGroup::kEquipmentTime;
  if (pr == 42) return WeldingGroup::kJoints;
  if (pr == 43 || pr == 44) return WeldingGroup::kPower;
  return WeldingGroup::kNone;
}

void WriteWeldingDefaults(AirInvVid& p) {
  p.NM = 1;
  p.PR = 1;
  p.MT = 84;
  p.M1 = p.M2 = p.M3 = p.M4 = 1.0;
}

bool CalculateWelding(AirInvVid& p, bool asked) {
  if (!SvarTablesLoaded()) return false;
  // The material is looked up in the first process of the number that holds it, and
  // taken from that same process.
  const SvarProcess* process = FindSvarProcessWithMaterial(p.PR, p.MT);
  if (FindSvarProcess(p.PR) < 0 || !process) {
    p.E_v.clear();
    SayMethodWarning(asked, "Ошибка позиционирования в векторе!");
    return true;
  }
  // FindSvarMaterial repeats the search that gave process, so its index belongs to this material_v
  // and cannot be -1 here.
  const SvarMaterial& material = process->material_v.at(static_cast<size_t>(FindSvarMaterial(p.PR, p.MT)));
  // A material whose factors are all 0 is a table not filled in: nothing is computed.
  if (std::none_of(material.subst_v.begin(), material.subst_v.end(), [](const SvarSubstance& s) { return s.C != 0; })) {
    SayMethodWarning(asked, kMethodTablesEmpty);
    return true;
  }
  p.E_v.clear();
  const WeldingGroup group = WeldingGroupOf(p.PR);
  const double k[] = {p.K1, p.K2, p.K3, p.K4};
  const double mx[] = {p.M1, p.M2, p.M3, p.M4};
  const double dt[] = {p.DT1, p.DT2, p.DT3, p.DT4};
  const int32_t n[] = {p.N1, p.N2, p.N3, p.N4};
  for (const SvarSubstance& s : material.subst_v) {
    int32_t code = s.I;
    const double x = s.C;
    double g[4] = {0, 0, 0, 0}, e[4] = {0, 0, 0, 0};
    // The metal's own code replaces 9002 only if I1 is found among the processed metals; otherwise
    // the row stays under 9002.
    if (group == WeldingGroup::kMetalCutting && code == 9002 && FindOmtMetal(p.I1) >= 0) code = p.I1;
    for (int q = 0; q < 4; ++q) switch (group) {
        case WeldingGroup::kConsumption:
        case WeldingGroup::kCutting:
        case WeldingGroup::kMetalCutting:
          // kPerHour is 1/3600: x = 10 with mx = 2 gives g = 0.00556, and x = 10 with k = 500
          // gives e = 0.005.
          g[q] = x * mx[q] * welding_calc::kPerHour;
          e[q] = x * k[q] * 1e-6;
          break;
        case WeldingGroup::kEquipmentTime:
          g[q] = n[q] * x * welding_calc::kPerHour;
          e[q] = x * dt[q] * 1e-6;
          break;
        case WeldingGroup::kJoints:
          g[q] = mx[q] * p.D2 * x * welding_calc::kPerHour;
          e[q] = k[q] * p.D2 * x * 1e-6;
          break;
        case WeldingGroup::kPower:
          // Both factors for code 123 are 1.5 times those of the other branch. D1 is one value for
          // the whole process, so the four g values are equal before ApplyAveragingPeriod.
          if (p.PR == 44 && code == 123) {
            g[q] = x * p.D1 * 5.555555555555556e-06;
            e[q] = x * dt[q] * p.D1 * 2e-08;
          } else {
            g[q] = x * p.D1 * 3.7037037037037037e-06;
            e[q] = x * dt[q] * p.D1 * 1.3333333333333334e-08;
          }
          break;
        case WeldingGroup::kNone:
          break;
      }
    ApplyAveragingPeriod(p, g);
    p.E_v.push_back(MethodRow(code, g, e));
  }
  return true;
}
