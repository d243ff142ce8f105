/*
 * Computes machining emissions from a characteristic found by its path of numbers.
 * CalculateMetalMachining first writes a row per substance, then, with coolant, one for the
 * aerosol and possibly one for triethanolamine. All rows pass through Append, which corrects the
 * g/s and drops those without mass.
 */
#include "inventory/air/methods/obrmet_calc.h"

#include <algorithm>

#include "inventory/air/methods/method_rows.h"

namespace obrmet_calc {

void Refuse(bool asked) { SayMethodWarning(asked, "Ошибка позиционирования в векторе!"); }

// Appends the row when its year's mass is not 0, after the averaging-period correction.
void Append(AirInvVid& p, int32_t code, double (&g)[4], const double (&m)[4]) {
  // Overwrites the caller's g, so an array used again must be filled anew for the next row.
  ApplyAveragingPeriod(p, g);
  if (m[0] + m[1] + m[2] + m[3] != 0) p.E_v.push_back(MethodRow(code, g, m));
}

// The characteristic's specific emissions and, with coolant, the coolant type's rates
// are all 0: a table not filled in, which computes nothing.
bool TablesEmpty(const ObrMetCharacteristic& characteristic, bool coolant, int32_t coolantType) {
  const auto& substances = characteristic.substances;
  if (std::any_of(substances.begin(), substances.end(), [](const ObrMetSubstance& s) { return s.C != 0; }))
    return false;
  if (!coolant) return true;
  // An unknown coolant type does not count as an empty table, so the calculation goes on and
  // refuses it by its own message.
  const int t = FindSojType(coolantType);
  return t >= 0 && sojtype_v[static_cast<size_t>(t)].S == 0 && sojtype_v[static_cast<size_t>(t)].T == 0;
}

}  // namespace obrmet_calc

// I3 and D1 at 0 leave the coolant off; the working times DT1 to DT4 are not touched.
void WriteMachiningDefaults(AirInvVid& p) {
  p.PR = 1;
  p.MT = 1;
  p.I1 = 9;
  p.I2 = 5;
  p.I3 = 0;
  p.I4 = 123;
  p.I5 = 2;
  p.I6 = 0;
  p.D1 = 0.0;
  p.N1 = p.N2 = p.N3 = p.N4 = 1;
}

bool CalculateMetalMachining(AirInvVid& p, bool asked) {
  if (obrmet_v.empty()) return false;
  const ObrMetPath path = FindObrMetPath(4, p.PR, p.MT, p.I1, p.I2);
  // All four levels are asked for, so a characteristic that is found guarantees that
  // path.equipment is not null below. An unknown path empties the rows, whereas an unfilled table
  // keeps the previous ones.
  if (!path.characteristic) {
    p.E_v.clear();
    obrmet_calc::Refuse(asked);
    return true;
  }
  const bool coolant = p.I3 != 0 && p.D1 > 0;
  if (obrmet_calc::TablesEmpty(*path.characteristic, coolant, p.I5)) {
    SayMethodWarning(asked, kMethodTablesEmpty);
    return true;
  }
  p.E_v.clear();
  const bool grinder = path.equipment->S != 0;
  const double n[] = {static_cast<double>(p.N1), static_cast<double>(p.N2), static_cast<double>(p.N3),
                      static_cast<double>(p.N4)};
  const double dt[] = {p.DT1, p.DT2, p.DT3, p.DT4};
  for (const ObrMetSubstance& s : path.characteristic->substances) {
    double g[4] = {0, 0, 0, 0}, m[4] = {0, 0, 0, 0};
    if (p.PR >= 1 && p.PR <= 4)
      for (int k = 0; k < 4; ++k) {
        // Without coolant the full emission counts, and a grinder with coolant gives a tenth.
        // Other equipment with coolant matches neither branch: g and m stay 0, Append drops the
        // row and only the coolant rows remain.
        if (!coolant) {
          g[k] = n[k] * s.C;
          // 0.0036 is 3600 s per hour over 1e6 g per tonne: 0.1 g/s for 100 hours gives 0.036 t.
          // The number of units n enters only the g/s.
          m[k] = s.C * dt[k] * 0.0036000000000000003;
        } else if (grinder) {
          g[k] = n[k] * s.C * 0.1;
          m[k] = s.C * dt[k] * 0.0003600000000000001;
        }
      }
    // Code 10000 stands for the machined metal, whose own code is in I4.
    obrmet_calc::Append(p, s.I == 10000 ? p.I4 : s.I, g, m);
  }
  if (coolant) {
    const int t = FindSojType(p.I5);
    // The substance rows already added stay in the process.
    if (t < 0) {
      obrmet_calc::Refuse(asked);
      return true;
    }
    const SojType& type = sojtype_v[static_cast<size_t>(t)];
    const double r = grinder ? type.S : type.T;
    double g[4], m[4];
    for (int k = 0; k < 4; ++k) {
      // The rates are stored in 1e-5 g/s per kW. Two units of 10 kW at r = 5 give 2 * 10 * 5 *
      // 1e-5 = 0.001 g/s; the factor for m is the same 1e-5 times 0.0036.
      g[k] = n[k] * p.D1 * r * 1e-05;
      m[k] = dt[k] * p.D1 * r * 3.6000000000000005e-08;
    }
    obrmet_calc::Append(p, type.V, g, m);
    if (p.I6 != 0) {
      for (int k = 0; k < 4; ++k) {
        g[k] = n[k] * p.D1 * 8.333333333333334e-10;
        m[k] = dt[k] * p.D1 * 3e-12;
      }
      obrmet_calc::Append(p, 1864, g, m);
    }
  }
  return true;
}
