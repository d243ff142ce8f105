#pragma once
// The emissions of a gas-fired boiler house from the boiler data of its process and the
// boiler method tables: nitrogen dioxide (301), nitrogen oxide (304), carbon monoxide
// (337) and benzo(a)pyrene (703), per quarter in g/s and t. A factor that cannot be
// determined shows its message and counts as 0 (the load factor as 2.6).

#include "inventory/air/methods/boiler_tables.h"
#include "model/air_inventory.h"

class BoilerHouseCalc {
 public:
  // Asked for by the user, the calculation says its warnings; run again at a change, not.
  explicit BoilerHouseCalc(AirInvVid& process, bool asked = true) : p_(process), asked_(asked) {}

  // Empties the substances and, for gas, writes the four rows. False (the process
  // untouched) while the method tables are not loaded.
  bool Calculate();

  // The factors, evaluated anew at each call.
  double Qr();
  double q4();
  double q3();
  double BurnerFactor();
  double AirTempFactor();
  double ExcessAirFactor();
  double SpecificNOx(double b, double qr, bool average);
  double FuelCOFactor();
  double LoadFactor();
  double Vog();
  double Vo();
  double VoH2O();
  double FlueGasVolume();

  void CalcNOx();
  void CalcCO();
  void CalcBenzpyrene();

 private:
  // Appends a row of the code with the quarterly g/s and t.
  void AddRow(int32_t code, const double (&g)[4], const double (&m)[4]);
  const BoilerFuel* Fuel();

  AirInvVid& p_;
  bool asked_;
};
