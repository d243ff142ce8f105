#pragma once
// The operations with which _PTK_PACKET::BuildPtkPacket assembles a declaration packet
// from enterprise data: permit and waste documents, the organisation's objects, the
// organisations of other operators' waste-placement sites, and the calculation tree
// of a CALC_PAYMENT from the declaration calculation.

#include <cstdint>

#include "calc/declaration/decl_calc.h"
#include "exchange/packet/ptk_packet.h"
#include "model/discharge_block.h"
#include "model/stationary_block.h"
#include "model/waste_block.h"

// An EMISSION_DOC of the stationary block's permit covering the object ID_EO, with the
// pollutants that have a permitted amount. Each call appends one document.
void push_EMISSION_DOC(_PTK_ORG_INFO& org, const StationaryBlock& block, const CString& ID_EO);
// A WATER_DOC of a discharge block's permit (storm water or discharges) covering ID_WO.
void push_WATER_DOC(_PTK_ORG_INFO& org, const DischargeBlock& block, const CString& ID_WO);
// The permitted amounts (PDV, VSV / MPDS, MVSS) of a pollutant by declaration code in a
// permit's own list, else in that of its object; false with both 0.0 when none.
bool FindEmissLimits(const _PTK_ORG_INFO& org, const CString& ID_ED, const CString& ID_EO, int32_t code,
                     double& first, double& second);
bool FindWaterLimits(const _PTK_ORG_INFO& org, const CString& ID_WD, const CString& ID_WO, int32_t code,
                     double& first, double& second);

// A WASTE_DOC of the waste block's permit: its header only.
void push_WASTE_DOC(_PTK_ORG_INFO& org, const WasteBlock& block);
// Appends the object unless its key (ID_WO, ID_WSO) is empty or already listed.
void push_WATER_OBJECT(_PTK_ORG_INFO& org, item_PTK_WATER_OBJECT item);
void push_WASTE_OBJECT(_PTK_ORG_INFO& org, item_PTK_WASTE_OBJECT item);
// The organisation that receives a waste row placed at another operator's site joins
// _ADD_ORG_INFO_v once, with that site as its WASTE_OBJECT.
void AddWasteSiteOrg(_PTK_PACKET& packet, WasteRow row);

// Appends one TOTAL_CALC per territory code with the payments and facts of every
// calculated object and works out the sums of every TOTAL_CALC; false, with the item
// unchanged, without a calculation or calculated objects. Empty waste codes F4 of the
// calculation's rows are completed from the catalogue.
bool push_TOTAL_CALC(item_PTK_CALC_PAYMENT& item, _DECL_CALC* calc);
