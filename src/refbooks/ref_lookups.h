#pragma once
// Lookups over the reference books by code, by index and by name. Each is a scan in
// table order that changes no table (only the synchronisation lookups load their
// still-empty file); a miss gives a cleared record, -1, 0, 0.0, a stated default or
// false, never a message.

#include <cstdint>

#include "platform/text/cstring.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/classifiers.h"
#include "refbooks/water_pollutants.h"

// Copies of the first record with that code (FindAirPollutantBy913: the last); code 0
// gives the cleared record without searching.
WaterPollutantRef FindWaterSubstance(int32_t code);
WaterPollutantRef FindWaterSubstanceByPnv(int32_t code);
WaterPollutantRef FindWaterSubstanceBy344(int32_t code);
WaterPollutantRef FindWaterSubstanceBy913(int32_t code);
PollutantRef FindAirPollutant(int32_t code);
PollutantRef FindAirPollutantByPnv(int32_t code);
PollutantRef FindAirPollutantBy344(int32_t code);
PollutantRef FindAirPollutantBy913(int32_t code);

// Positions of the first record with that key, -1 when none.
int IndexOfWaterSubstance(int32_t ind);
int IndexOfFuel(int32_t ind);
int IndexOfVehicleType(int32_t ind);
int IndexOfWaterBasin(uint16_t ind);
int IndexOfEcoRegion(int16_t ind);
int FindVodaLivnRec(int32_t code);      // fon_v
int IndexOfLivnClimate(int32_t code);   // klimat_v
int IndexOfLivnTerritory(int32_t code); // livn_v
// The position of the industry within its territory's list; -1 also without the territory.
int FindLivnIndustry(int32_t territory, int32_t industry);
int IndexOfOkved2(const CString& code);  // exact, letter case counts

// Annual consumption n_k (k 1 to 5) of one vehicle of that kind; 0.0 when the kind is
// not found, k is outside 1 to 5 or either fuel table is empty.
double VehicleTypeNorm(int k, int32_t vehicleType);
// Fuel k burnt by count vehicles of that kind over a reporting period: a year's
// consumption for the whole-year period (quarter above 4), a quarter's otherwise.
double VehicleFuelForPeriod(int k, int32_t vehicleType, int count, int quarter);
// ind of the fuel of that name (case and blanks not counted); otherwise 1 for a name
// holding "бензин", 2 for "дизель", else -1.
int FuelIndByName(const CString& name);
// ind of the first economic region / basin with exactly those coefficients; the
// region defaults' d_ecreg / d_bassein when none.
uint16_t EcoRegionByCoefficients(double airCoef, double wasteCoef);
uint16_t WaterBasinByCoefficient(double coef);

// Name lookups of the imports: a prepared key (the name's start, lower case, without
// blanks) searched in the prepared names of each record, with the rate to confirm.
WaterPollutantRef FindWaterSubstanceByName(const CString& name, double rate);
PollutantRef FindAirPollutantByName(const CString& name, double rate);
WaterPollutantRef FindWaterSubstanceFor2tp(int32_t code2tp, const CString& name, double rate);

// Synchronisation entries of sinhr_v.xml by outside code, and of sinhr_xc.xml by name;
// out is first set to {-1, -1, ""}; an empty table is loaded first.
bool FindSyncAirCode(int32_t i, SinhrItem& out);
bool FindSyncWaterCode(int32_t i, SinhrItem& out);
bool FindSyncAirByName(const CString& name, SinhrItem& out);
bool FindSyncWaterByName(const CString& name, SinhrItem& out);
// i of the first water entry of sinhr_v.xml with that 344 code, 0 when none; no loading.
uint16_t SyncWaterCodeFrom344(int32_t i344);
