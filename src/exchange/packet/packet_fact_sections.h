#pragma once
// The sections of item_PTK_CALC_PAYMENT::push_TOTAL_CALC, shared by its two files: the
// territory record of a calculated object, the coefficient rules and the water and
// waste sections.

#include "calc/declaration/decl_calc.h"
#include "exchange/packet/packet_assembly.h"

namespace packet_facts {

// Resets the territory record and fills it for an OKTMO code: OKATO is the first eight
// characters of the code's group municipality when the directory knows the code, else
// of the code itself.
void ResetTerritory(item_PTK_TOTAL_CALC& territory, const _DECL_OBJ_CALC& obj, const CString& oktmo);

// CF_PA: the protected-territory coefficient when its switch is set, else 1.0.
double ProtectedCoefficient(const _DECL_OBJ_CALC& obj);
// CF_UA: the urban-air coefficient when its switch is set, else 1.0.
double UrbanCoefficient(const _DECL_OBJ_CALC& obj);
// CF_FB: the inflation coefficient of the row's rate year (2003 or 2005), else 0.0.
double InflationCoefficient(const _DECL_OBJ_CALC& obj, int16_t rateYear);

// Storm water and discharges: one WATER_PAYMENT each into the territory record, only
// when the block has rows.
void AddStormWaterPayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory);
void AddDischargePayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory);
// One WASTE_PAYMENT per placement site, each merged by the territory of its site. An
// empty F4 of a row is completed from the catalogue.
void AddWastePayments(_DECL_OBJ_CALC& obj, std::vector<item_PTK_TOTAL_CALC>& totals);

}  // namespace packet_facts
