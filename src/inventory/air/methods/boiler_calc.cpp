/*
 * Computes a boiler's quarterly emissions by multiplying fuel figures (M1 to M4 for g/s, K1 to K4
 * for t) by factors taken from the process inputs and the boiler tables. Calculate checks the
 * tables, empties the rows and, for gas, runs the three Calc methods, which append their rows in
 * that order. The factor methods hold no results between calls: they read the process and the
 * global tables each time. They can also change the process, since q3 and q4 reset I3 when the
 * furnace is unknown.
 */
#include "inventory/air/methods/boiler_calc.h"

#include <algorithm>
#include <cmath>

#include "inventory/air/methods/method_rows.h"

namespace boiler_calc {

const char kWrongFuelType[] = "Не верно указан тип топлива!";

}  // namespace boiler_calc

// The two early exits come before the rows are emptied, so a process keeps its previous substances
// when the tables are missing or the gas has QR 0. An unknown gas number gives no fuel and passes
// the check: Qr then warns and the rows are written as zeros. Types 2 and 3 end with an empty list
// and no message.
bool BoilerHouseCalc::Calculate() {
  if (!BoilerTablesLoaded()) return false;
  // A gas without its heat of combustion is a table not filled in: nothing is computed.
  if (const BoilerFuel* fuel = p_.I1 == 1 ? Fuel() : nullptr; fuel && fuel->QR == 0) {
    SayMethodWarning(asked_, kMethodTablesEmpty);
    return true;
  }
  p_.E_v.clear();
  if (p_.I1 == 1) {
    CalcNOx();
    CalcCO();
    CalcBenzpyrene();
  } else if (p_.I1 != 2 && p_.I1 != 3) {
    SayMethodWarning(asked_, boiler_calc::kWrongFuelType);
  }
  return true;
}

// The same I4 means a row of tgas_v for type 1 and of ttv_v for type 3; type 2 has no table and
// gives null, as an unknown number does. The pointer leads into the global vector, so it must not
// be kept across a change of that table.
const BoilerFuel* BoilerHouseCalc::Fuel() {
  int i = -1;
  if (p_.I1 == 1) {
    i = FindBoilerGasFuel(p_.I4);
    if (i >= 0) return &tgas_v[static_cast<size_t>(i)];
  } else if (p_.I1 == 3) {
    i = FindBoilerSolidFuel(p_.I4);
    if (i >= 0) return &ttv_v[static_cast<size_t>(i)];
  }
  return nullptr;
}

// A type outside 1 to 3 gives two messages, because Fuel then finds nothing either; type 2 gives
// just the second.
double BoilerHouseCalc::Qr() {
  if (p_.I1 < 1 || p_.I1 > 3) SayMethodWarning(asked_, boiler_calc::kWrongFuelType);
  const BoilerFuel* fuel = p_.I1 == 2 ? nullptr : Fuel();
  if (fuel) return fuel->QR;
  SayMethodWarning(asked_, "Ошибка определения: Qr - Низшая теплота сгорания");
  return 0;
}

// A nonzero I9 means the losses are typed in, D7 here and D6 in q3, and the furnace is not looked
// up. Otherwise an unknown furnace is marked in the process itself by setting I3 to -1.
double BoilerHouseCalc::q4() {
  if (p_.I9 != 0) return p_.D7;
  if (FindBoilerFurnace(p_.I3) < 0) {
    SayMethodWarning(asked_, "_q4: Не определен тип топки!");
    p_.I3 = -1;
  }
  return 0;
}

double BoilerHouseCalc::q3() {
  if (p_.I9 != 0) return p_.D6;
  const int i = FindBoilerFurnace(p_.I3);
  if (i >= 0) return topka_v[static_cast<size_t>(i)].Q3;
  SayMethodWarning(asked_, "_q3: Не определен тип топки!");
  p_.I3 = -1;
  return 0;
}

// I5 is also what ExcessAirFactor branches on, so a new burner type needs a case in both. The 0
// for an unknown type turns both nitrogen oxide rows to 0.
double BoilerHouseCalc::BurnerFactor() {
  switch (p_.I5) {
    case 1: return 1.0;
    case 2: return 1.6;
    case 3: return 0.7;
    default:
      SayMethodWarning(asked_, "Ошибка определения: коэффициент, учитывающий конструкцию горелки");
      return 0;
  }
}

// Both branches meet at 30, so the factor has no jump there; D4 = 130 gives 1 + 0.002 * 100 = 1.2.
double BoilerHouseCalc::AirTempFactor() { return p_.D4 < 30 ? 1.0 : 1 + 0.002 * (p_.D4 - 30); }

// h is the measured O2 concentration (blast and two-stage burners) or the furnace
// draught (injection burners) typed beside the data box.
double BoilerHouseCalc::ExcessAirFactor() {
  // I7 outranks the measurement: when it is set, neither I8 nor D5 matters. Without a measurement
  // (I8 is 0) the fixed 1.225 applies.
  if (p_.I7 != 0) return 1.0;
  if (p_.I8 == 0) return 1.225;
  const double h = p_.D5;
  if (p_.I5 == 2) {
    if (h < 0) {
      SayMethodWarning(asked_, "Отсутствуют данные о разрежении в топке!");
      return 0;
    }
    // A negative draught has been turned away above, as the root would be undefined; h = 4 gives
    // 0.577 * 2 = 1.154.
    return 0.577 * std::sqrt(h);
  }
  if (p_.I5 == 1 || p_.I5 == 3) {
    // Both must be above 0 because the load D1 / D2 is itself a divisor below.
    if (p_.D1 <= 0 || p_.D2 <= 0) {
      SayMethodWarning(asked_, "Отсутствуют данные о паропроизводительности или тепловой нагрузке!");
      return 0;
    }
    // The O2 reading is compared with 5 divided by the relative load. With D1 = 5, D2 = 10 and h =
    // 11: 5 / 0.5 = 10, y = 1 and v = 1 - 0.3 - 0.1 = 0.6.
    const double y = h - 5 / (p_.D1 / p_.D2);
    const double v = 1 - 0.3 * y - 0.1 * y * y;
    return v < 0 ? 1.0 : v;
  }
  // An unknown burner type is not announced here, since BurnerFactor says it in the same product.
  return 0;
}

// For I2 = 1 the boiler's output decides and b and qr are ignored: D2 = 25 gives 0.01 * 5 + 0.03 =
// 0.08, while average takes D1 instead. For I2 = 2 the heat actually burnt decides and average has
// no effect.
double BoilerHouseCalc::SpecificNOx(double b, double qr, bool average) {
  if (p_.I2 == 1) return 0.01 * std::sqrt(average ? p_.D1 : p_.D2) + 0.03;
  if (p_.I2 == 2) return 0.0113 * std::sqrt(b * qr * (1 - q4() / 100)) + 0.03;
  SayMethodWarning(asked_, "Не указан тип котла!");
  return 0;
}

double BoilerHouseCalc::FuelCOFactor() {
  switch (p_.I1) {
    case 1: return 0.5;
    case 2: return 0.65;
    case 3: return 1.0;
    default: return 0;
  }
}

// The polynomial gives about 2.6 at x = 0.5 and about 1.01 at full load, so the fallback equals
// the half-load value. Outside 0.5 to 1 it warns but still evaluates the polynomial at x, without
// clamping.
double BoilerHouseCalc::LoadFactor() {
  if (p_.D2 <= 0) {
    SayMethodWarning(asked_, "Ошибка! Не указана нагрузка котла!");
    return 2.6;
  }
  const double x = p_.D1 / p_.D2;
  if (x < 0.5 || x > 1.0)
    SayMethodWarning(asked_, "Относительная нагрузка котла меньше 0.5\n-коэффициент Кд определяется методом интерполяции.");
  return -10.41 * std::pow(x, 5) + 38.79 * std::pow(x, 4) - 57.75 * std::pow(x, 3) + 44.42 * std::pow(x, 2) -
         21.3 * x + 7.262;
}

// Vog, Vo and VoH2O warn for type 2, which has no table, but give 0 silently for an unknown fuel.
// Solid fuels give 0 too, because their volumes are not read from the file.
double BoilerHouseCalc::Vog() {
  if (p_.I1 == 2) SayMethodWarning(asked_, "_Vog() не определен");
  const BoilerFuel* fuel = p_.I1 == 2 ? nullptr : Fuel();
  return fuel ? fuel->VG : 0;
}

double BoilerHouseCalc::Vo() {
  if (p_.I1 == 2) SayMethodWarning(asked_, "_Vo() не определен");
  const BoilerFuel* fuel = p_.I1 == 2 ? nullptr : Fuel();
  return fuel ? fuel->VO : 0;
}

double BoilerHouseCalc::VoH2O() {
  if (p_.I1 == 2) SayMethodWarning(asked_, "_VoH2O() не определен");
  const BoilerFuel* fuel = p_.I1 == 2 ? nullptr : Fuel();
  return fuel ? fuel->VH : 0;
}

// Dry gas volume per unit of fuel: the products plus the surplus air, less the water vapour. VG =
// 11, VO = 9.5, VH = 2 and D3 = 1.2 give 11 + 0.2 * 9.5 - 2 = 10.9.
double BoilerHouseCalc::FlueGasVolume() { return Vog() + (p_.D3 - 1) * Vo() - VoH2O(); }

void BoilerHouseCalc::AddRow(int32_t code, const double (&g)[4], const double (&m)[4]) {
  p_.E_v.push_back(MethodRow(code, g, m));
}

void BoilerHouseCalc::CalcNOx() {
  const double qr = Qr();
  // The part common to all quarters; one factor of 0 makes both rows 0.
  const double f = (1 - q4() / 100) * ExcessAirFactor() * BurnerFactor() * AirTempFactor() * qr;
  const double bmax[] = {p_.M1, p_.M2, p_.M3, p_.M4};
  const double b[] = {p_.K1, p_.K2, p_.K3, p_.K4};
  double g301[4], m301[4], g304[4], m304[4];
  for (int q = 0; q < 4; ++q) {
    const double gx = SpecificNOx(bmax[q], qr, false) * bmax[q] * f;
    // The specific emission is still taken at the rate bmax[q], and only the multiplier becomes
    // the quarter's amount b[q].
    const double mx = SpecificNOx(bmax[q], qr, true) * b[q] * f * 0.001;
    // Two rows come from one total: gx = 10 gives 8 for code 301 and 1.3 for 304. The shares are
    // not meant to add up to 1.
    g301[q] = 0.8 * gx;
    m301[q] = 0.8 * mx;
    g304[q] = 0.13 * gx;
    m304[q] = 0.13 * mx;
  }
  AddRow(301, g301, m301);
  AddRow(304, g304, m304);
}

void BoilerHouseCalc::CalcCO() {
  // One coefficient serves all quarters. q4 = 0, q3 = 0.2 and Qr = 35 give 0.2 * 35 * 0.5 = 3.5
  // for gas, so bmax = 0.1 gives 0.35 g/s and b = 1000 gives 3.5 t.
  const double c = (1 - q4() / 100) * q3() * Qr() * FuelCOFactor();
  const double bmax[] = {p_.M1, p_.M2, p_.M3, p_.M4};
  const double b[] = {p_.K1, p_.K2, p_.K3, p_.K4};
  double g[4], m[4];
  for (int q = 0; q < 4; ++q) {
    g[q] = c * bmax[q];
    m[q] = c * 0.001 * b[q];
  }
  AddRow(337, g, m);
}

void BoilerHouseCalc::CalcBenzpyrene() {
  const double bmax[] = {p_.M1, p_.M2, p_.M3, p_.M4};
  const double b[] = {p_.K1, p_.K2, p_.K3, p_.K4};
  double g[4] = {0, 0, 0, 0}, m[4] = {0, 0, 0, 0};
  // The volume matters only when the heat release rate is computed; with I6 set, the typed D8 is
  // used. A row of zeros is still added, so a gas calculation keeps its four rows.
  if (p_.I6 == 0 && p_.D9 <= 0) {
    // Without the furnace volume the heat release rate is unbounded: no benzo(a)pyrene.
    SayMethodWarning(asked_, "Не указан объем топочной камеры! Выброс бенз(а)пирена не рассчитан.");
    AddRow(703, g, m);
    return;
  }
  double qv = p_.D8;
  if (p_.I6 == 0) {
    const double qr = Qr();
    // The 1000 turns MW into kW: 35 MJ/m3 * 0.1 m3/s * 1000 / 10 m3 = 350 kW/m3. The highest of
    // the four quarters then serves for all of them.
    qv = qr * bmax[0] * 1000 / p_.D9;
    for (int q = 1; q < 4; ++q) qv = std::max(qv, qr * bmax[q] * 1000 / p_.D9);
  }
  const double alpha = p_.D3;
  const double kd = LoadFactor();
  // Equals alpha / 1.4, so alpha = 1.12 gives 0.8.
  const double share = alpha * 0.7142857142857143;
  double c = 0;
  // Every I2 other than 1 takes the second set of formulas. In both sets alpha = 1.25 belongs to
  // the first formula, and the range warnings neither stop the calculation nor limit the values.
  if (p_.I2 == 1) {
    if (alpha < 1.08)
      SayMethodWarning(asked_, "Коэффициент избытка воздуха в продуктах сгорания на выходе из топки < 1.08\n\n"
          "Не предусмотрено методикой расчета!");
    c = alpha <= 1.25 ? (0.059 + 7.9e-5 * qv) * kd * share / (1000 * std::exp(3.8 * (alpha - 1)))
                      : (0.032 + 4.3e-5 * qv) * kd * share / (1000 * std::exp(1.14 * (alpha - 1)));
  } else {
    if (qv < 250 || qv > 500) {
      CString text;
      text.Format("Методикой расчета предусматривается теплонапряжение\nтопочного объема в диапазоне: "
                  "250-500 кВт/м3\n\nДанные для расчета: %f кВт/м3",
                  qv);
      SayMethodWarning(asked_, text.GetString());
    }
    if (alpha < 1.05)
      SayMethodWarning(asked_, "Коэффициент избытка воздуха в продуктах сгорания на выходе из топки < 1.05\n\n"
          "Не предусмотрено методикой расчета!");
    c = alpha <= 1.25 ? (0.11 * qv - 7.0) * kd * share / (1e6 * std::exp(3.5 * (alpha - 1)))
                      : (0.13 * qv - 5.0) * kd * share / (1.3e6 * std::exp(3.5 * (alpha - 1)));
  }
  const double loss = 1 - q4() / 100;
  const double vg = FlueGasVolume();
  for (int q = 0; q < 4; ++q) {
    g[q] = loss * vg * bmax[q] * c * 0.0010008;
    m[q] = loss * vg * b[q] * c * 1e-6;
  }
  AddRow(703, g, m);
}
