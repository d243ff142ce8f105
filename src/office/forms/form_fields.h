#pragma once
// The forms' names of the declaration's fields. Of an accrual record: the groups of six
// slots (total, stationary sources, associated gas, discharges, waste, municipal solid
// waste) and the advance payments (the total, then per kind its year and quarters 1-3).
// Of a declaration line: Name name, Category KT, Amount total, BoxCode M, Code KO,
// PrintPage HVA and the five answers below.

#include "calc/declaration/decl_calc.h"
#include "model/accrual_rec.h"
#include "model/waste_row.h"

using AccrualAmount = double _ACCRUAL_REC::*;

namespace form_fields {

// Kind4A, Kind4B: the two parts of the municipal-solid-waste charge; Kind4Part: its
// declared amount.
inline constexpr AccrualAmount Kind4A = &_ACCRUAL_REC::tko_l;
inline constexpr AccrualAmount Kind4B = &_ACCRUAL_REC::tko_s;
inline constexpr AccrualAmount Kind4Part = &_ACCRUAL_REC::decl_tko;

inline constexpr AccrualAmount Deduction[6] = {&_ACCRUAL_REC::kor_copy, &_ACCRUAL_REC::kor_stac,
                                               &_ACCRUAL_REC::kor_png,  &_ACCRUAL_REC::kor,
                                               &_ACCRUAL_REC::kor_othod, &_ACCRUAL_REC::kor_tko};
inline constexpr AccrualAmount Due1[6] = {&_ACCRUAL_REC::due_total, &_ACCRUAL_REC::due_stac,
                                          &_ACCRUAL_REC::due_png,   &_ACCRUAL_REC::due_sbros,
                                          &_ACCRUAL_REC::due_othod, &_ACCRUAL_REC::due_tko};
inline constexpr AccrualAmount Due2[6] = {&_ACCRUAL_REC::due2_total, &_ACCRUAL_REC::due2_stac,
                                          &_ACCRUAL_REC::due2_png,   &_ACCRUAL_REC::due2_sbros,
                                          &_ACCRUAL_REC::due2_othod, &_ACCRUAL_REC::due2_tko};
inline constexpr AccrualAmount Advance[21] = {
    &_ACCRUAL_REC::paid_total,
    &_ACCRUAL_REC::paid_stac,  &_ACCRUAL_REC::paid_stac_q1,  &_ACCRUAL_REC::paid_stac_q2,  &_ACCRUAL_REC::paid_stac_q3,
    &_ACCRUAL_REC::paid_png,   &_ACCRUAL_REC::paid_png_q1,   &_ACCRUAL_REC::paid_png_q2,   &_ACCRUAL_REC::paid_png_q3,
    &_ACCRUAL_REC::paid_sbros, &_ACCRUAL_REC::paid_sbros_q1, &_ACCRUAL_REC::paid_sbros_q2, &_ACCRUAL_REC::paid_sbros_q3,
    &_ACCRUAL_REC::paid_othod, &_ACCRUAL_REC::paid_othod_q1, &_ACCRUAL_REC::paid_othod_q2, &_ACCRUAL_REC::paid_othod_q3,
    &_ACCRUAL_REC::paid_tko,   &_ACCRUAL_REC::paid_tko_q1,   &_ACCRUAL_REC::paid_tko_q2,   &_ACCRUAL_REC::paid_tko_q3,
};
inline constexpr AccrualAmount Surcharge[6] = {&_ACCRUAL_REC::under_total, &_ACCRUAL_REC::under_stac,
                                               &_ACCRUAL_REC::under_png,   &_ACCRUAL_REC::under_sbros,
                                               &_ACCRUAL_REC::under_othod, &_ACCRUAL_REC::under_tko};
inline constexpr AccrualAmount Overpaid[6] = {&_ACCRUAL_REC::over_total, &_ACCRUAL_REC::over_stac,
                                              &_ACCRUAL_REC::over_png,   &_ACCRUAL_REC::over_sbros,
                                              &_ACCRUAL_REC::over_othod, &_ACCRUAL_REC::over_tko};

using LineAnswer = int16_t _DECL_CALC_LINE::*;
inline constexpr LineAnswer Answers[5] = {&_DECL_CALC_LINE::AST, &_DECL_CALC_LINE::APNG, &_DECL_CALC_LINE::AVSB,
                                          &_DECL_CALC_LINE::AVOT, &_DECL_CALC_LINE::ATKO};

}  // namespace form_fields

// Of a waste row, the forms' names of its computed masses and payments.
using WasteAmount = double WasteRow::*;

namespace form_fields {

inline constexpr WasteAmount MassInLimit1 = &WasteRow::mass_lim1;
inline constexpr WasteAmount MassInLimit2 = &WasteRow::mass_lim2;
inline constexpr WasteAmount MassOverLimit = &WasteRow::mass_over;
inline constexpr WasteAmount UsedCalc = &WasteRow::mass_used;
inline constexpr WasteAmount NeutralisedOwnCalc = &WasteRow::mass_neutr;
inline constexpr WasteAmount NeutralisedOutCalc = &WasteRow::mass_neutr_out;
inline constexpr WasteAmount PlacedOutCalc = &WasteRow::mass_place_out;
inline constexpr WasteAmount PayInLimit1 = &WasteRow::pay_lim1;
inline constexpr WasteAmount PayInLimit2 = &WasteRow::pay_lim2;
inline constexpr WasteAmount PayOverLimit = &WasteRow::pay_over;

}  // namespace form_fields
