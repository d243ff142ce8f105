/*
 * Turns quarterly arrays into a substance row, corrects short emissions for averaging, and shows
 * or withholds a module's warnings.
 */
#include "inventory/air/methods/method_rows.h"

#include "platform/ui_services.h"

#include <cmath>

namespace method_rows {

double Finite(double x) { return std::isfinite(x) ? x : 0; }

}  // namespace method_rows

AirInvSubst MethodRow(int32_t code, const double (&g)[4], const double (&m)[4]) {
  AirInvSubst row;
  row.I = code;
  // Pointers let one loop fill the separately named quarter fields; their order must stay that of
  // the quarters.
  double* gs[] = {&row.G1, &row.G2, &row.G3, &row.G4};
  double* ms[] = {&row.M1, &row.M2, &row.M3, &row.M4};
  for (int q = 0; q < 4; ++q) {
    *gs[q] = method_rows::Finite(g[q]);
    *ms[q] = method_rows::Finite(m[q]);
  }
  return row;
}

// Changes g in place: T = 600 turns 2 g/s into 600 * 2 / 1200 = 1. Tonnes are unaffected.
void ApplyAveragingPeriod(const AirInvVid& process, double (&g)[4]) {
  const int32_t t[] = {process.T1, process.T2, process.T3, process.T4};
  for (int q = 0; q < 4; ++q)
    if (t[q] > 0 && t[q] < 1200) g[q] = t[q] * g[q] * 0.0008333333333333334;
}

const char kMethodTablesEmpty[] = "Таблицы методики не заполнены";

void SayMethodWarning(bool asked, const char* text) {
  if (asked) AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}
