// The storm-water, discharge and waste-placement payments of a calculated object with
// their facts per substance and per waste and the parts of each under the permits.

#include "common/action_log.h"
#include "common/legal_forms.h"
#include "exchange/packet/packet_fact_sections.h"
#include "exchange/packet/packet_row_values.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

namespace packet_water_waste_facts {

using namespace packet_facts;

// The own code of a substance that has no declaration code and needs no trace line.
constexpr int32_t kSilentSubstance = 11;

// Sets what storm water and discharges have in common; the sums and facts are added by
// AddWaterPayment.
item_PTK_WATER_PAYMENT WaterPaymentOf(const _DECL_OBJ_CALC& obj, const CString& waterId) {
  item_PTK_WATER_PAYMENT payment;
  payment.OBJ_CODE = obj.KO;
  payment.ID_WO = waterId;
  payment.CF_ES_WT = obj._V;
  payment.CF_PA = ProtectedCoefficient(obj);
  payment.ADDR_WO = obj.address;
  return payment;
}

item_PTK_DOC_WATER_FACT WaterPart(const CString& permit, PermitMasses masses) {
  item_PTK_DOC_WATER_FACT part;
  part.ID_WD = permit;
  part.PDSG = masses.norm;
  part.WTF_LIMG = masses.temp;
  return part;
}

// The permit parts of a discharge fact: the first only for a row with a permitted
// amount, the second and the third whenever their permits are present.
void AddDischargeParts(const DischargeBlock& block, const DischargeRow& row, item_PTK_WATER_FACT& fact) {
  // The same test guards PDS and VSS in AddWaterPayment, so the first part and the fact's
  // permitted amounts appear together.
  if (block.R != 0 && (row.P > 0 || row.V > 0))
    fact._DOC_WATER_FACT_v.push_back(WaterPart(block.ID, MassesUnderPermit(row, 1)));
  if (block.R2 != 0) fact._DOC_WATER_FACT_v.push_back(WaterPart(block.ID2, MassesUnderPermit(row, 2)));
  if (block.R3 != 0) fact._DOC_WATER_FACT_v.push_back(WaterPart(block.ID3, MassesUnderPermit(row, 3)));
}

// One WATER_PAYMENT of a discharge block; storm water carries no permit parts and
// takes CF_SS 1.0, discharges take the object's VK for substance 13.
void AddWaterPayment(const _DECL_OBJ_CALC& obj, const DischargeBlock& block, bool storm,
                     item_PTK_TOTAL_CALC& territory) {
  // Without this return a block with no rows would still leave an empty payment in the territory.
  if (block.rows.empty()) return;
  // Storm water is identified by the object's ID_EO, discharges by its ID_WO.
  item_PTK_WATER_PAYMENT payment = WaterPaymentOf(obj, storm ? obj.ID_EO : obj.ID_WO);
  for (const DischargeRow& row : block.rows) {
    const WaterPollutantRef ref = FindWaterSubstance(row.C);
    // A substance without a declaration code adds neither a fact nor a charge, even when its row
    // has one. Only the trace depends on the silent code.
    if (ref.cod_pnv == 0) {
      if (ref.ind != kSilentSubstance) {
        CString text;
        text.Format(storm ? "LIVN cod_pnv = 0 for cod %d" : "OSBROS cod_pnv = 0 for cod %d", ref.ind);
        DebugTrace(text, 0, 0);
      }
      continue;
    }
    item_PTK_WATER_FACT fact;
    fact.KZW = ref.cod_pnv;
    if (block.R != 0 && (row.P > 0 || row.V > 0)) {
      fact.PDS = row.P;
      fact.VSS = row.V;
      DebugTrace(storm ? "LIVN: PDS, VSS по разрешению 1" : "OSBROS: PDS, VSS по разрешению 1", 0, 0);
    }
    if (!storm) AddDischargeParts(block, row, fact);
    fact.SBG = row.M;
    fact.PDSG = row.mass_norm;
    fact.LIMG = row.mass_temp;
    fact.SVLIMG = row.mass_over;
    fact.NPLATA_PDS = row._N;
    fact.NPLATA_VSS = 5 * row._N;
    fact.CF_SP = 5.0;
    // The test uses the declaration code, not the row's own code. With VK 1.5, a discharge fact
    // with KZW 13 gets 1.5, and the same substance in storm water gets 1.0.
    fact.CF_SS = !storm && fact.KZW == 13 ? obj.VK : 1.0;
    fact.CF_FB = InflationCoefficient(obj, row._Y);
    fact.SPDS = row.pay_norm;
    fact.SLIM = row.pay_temp;
    fact.SSVLIM = row.pay_over;
    fact.S_WATER = fact.SPDS + fact.SLIM + fact.SSVLIM;
    // Summed after the skip above, so the payment totals always agree with the facts listed under
    // it.
    payment.SPDS += fact.SPDS;
    payment.SLIM += fact.SLIM;
    payment.SSVLIM += fact.SSVLIM;
    payment.S_WATER += fact.S_WATER;
    fact.KZW_REFNAME = ref.name_pnv;
    payment._WATER_FACT_v.push_back(fact);
  }
  territory._WATER_PAYMENT_v.push_back(payment);
}

// WTYPE and IND_TYPE of a hazard class.
void SetWasteType(int16_t hazard, item_PTK_WASTE_FACT& fact) {
  // Classes 5, 6 and 7 all become WTYPE 5 and are told apart by IND_TYPE: hazard 6 gives WTYPE 5
  // with IND_TYPE 1, while hazard 3 gives 3 with 0.
  fact.WTYPE = hazard < 5 ? hazard : 5;
  switch (hazard) {
    case 5: fact.IND_TYPE = 3; break;
    case 6: fact.IND_TYPE = 1; break;
    case 7: fact.IND_TYPE = 2; break;
    default: fact.IND_TYPE = 0; break;
  }
}

// The code the fact carries: F4, or F when F4 is empty. An empty F4 is completed from
// the catalogue entry found by F.
CString WasteCode(WasteRow& row) {
  if (!row.F4.IsEmpty()) return row.F4;
  const _FKKO_REC found = FindFkko(row.F, 0);
  // The completion changes the calculation's own row, which is why the row is passed by reference
  // without const. This call still returns F; a later call for the same row returns the completed
  // F4.
  if (found.find_ok != 0 && found.of_L == 0) row.F4 = found.get_F4();
  return row.F;
}

item_PTK_DOC_WASTE_FACT WastePart(const CString& document, double amount) {
  item_PTK_DOC_WASTE_FACT part;
  part.ID_WSD = document;
  part.RAZM_LIMIT = amount;
  return part;
}

// Collects the row's movement, placement and charges into one fact. WasteCode may write F4 to the
// row on the way.
item_PTK_WASTE_FACT WasteFactOf(const _DECL_OBJ_CALC& obj, const WasteBlock& block, WasteRow& row) {
  item_PTK_WASTE_FACT fact;
  fact.ID_WASTE = WasteCode(row);
  fact.EI = "Т";
  SetWasteType(row.O, fact);
  // The first permit counts only with a positive limit on the row. Its part is the sum of two
  // masses: 3 and 2 give 5.
  if (block.R != 0 && row.LR > 0) {
    fact.LIMIT = row.LR;
    fact._DOC_WASTE_FACT_v.push_back(WastePart(block.ID, row._MZ1 + row._MH1));
  }
  if (block.R2 != 0) fact._DOC_WASTE_FACT_v.push_back(WastePart(block.ID2, row._MZ2 + row._MH2));
  // The FRAZM values include earlier placements, the RAZM values do not. With 4 within the limit
  // and 1 above it now, and 6 and 2 earlier, FRAZM_LIMIT is 10, FRAZM_SVLIMIT is 3 and RAZM is 5.
  fact.FRAZM_LIMIT = row.get_RAZM_LIMIT() + row.prev_in_lim;
  fact.FRAZM_SVLIMIT = row.prev_over_lim + row.mass_over;
  fact.FORMING = row.OS;
  fact.ARRIVAL = row.OP;
  fact.ISPOTX = row.S_I;
  fact.SOTX = row.S_O;
  fact.DRPRED = row.P_I + row.P_O;
  fact.DRPREDRAZ = row.P_H + row.P_Z;
  fact.RAZM = row.get_RAZM_LIMIT() + row.mass_over;
  fact.RAZM_LIMIT = row.get_RAZM_LIMIT();
  fact.RAZM_SVLIMIT = row.mass_over;
  fact.ACCUMUL_3Y = row.H3Y;
  fact.NPLATA_LIMIT = row._N;
  fact.CF_SP = 5.0;
  fact.CF_FB = InflationCoefficient(obj, row._Y);
  fact.TOTALLCOST_LIM = row.get_TOTALLCOST_LIM();
  fact.TOTALLCOST_SVLIM = row.pay_over;
  fact.S_WASTE = row.amount(false);
  return fact;
}

// The register number of a placement site: that of its last regulatory document, else
// its own.
CString RegisterNumber(const _WSO_REC& place) {
  // The check for an empty list has to come first, since back() on an empty vector is undefined.
  return place.goro_v.empty() ? place.GRORO : place.goro_v.back().GN;
}

// For a landfill item the payment describes the site and the organisation that receives the waste;
// otherwise it describes the object itself, and ID_WSO, ID_ORG and REGNUM_WSO keep their initial
// values.
item_PTK_WASTE_PAYMENT WastePaymentOf(const _DECL_OBJ_CALC& obj, const WasteGroup& site,
                                      const _WSO_REC& receiver) {
  item_PTK_WASTE_PAYMENT payment;
  payment.OBJ_CODE = obj.KO;
  if (obj.is_landfill_item != 0) {
    payment.ID_WSO = site.place.ID_WSO;
    payment.ID_ORG = receiver.ID_ORG;
    payment.SNAME_ORG = FormSob_ToShort(receiver.n);
    payment.REGNUM_WSO = RegisterNumber(site.place);
    payment.NAME_WSO = site.place.n;
    payment.ADDR_WSO = site.place.a;
    payment.FROF = 2;
    payment.IND_ZONE = 0;
  } else {
    payment.SNAME_ORG = FormSob_ToShort(obj.YN);
    payment.NAME_WSO = obj.name;
    payment.ADDR_WSO = obj.address;
    payment.FROF = 1;
    payment.IND_ZONE = 1;
  }
  payment.ID_EO = obj.ID_EO;
  payment.CF_PA = ProtectedCoefficient(obj);
  payment.CF_WF = 1.0;
  // Taken from the site in both cases, unlike the names and addresses above.
  payment.IND_SPEC = site.place.razm_spec != 0 ? 1 : 0;
  payment.EO_OBJ_NAME = obj.own_name;
  payment.EO_LOC_ADDR = obj.own_address;
  return payment;
}

void AddWastePayment(_DECL_OBJ_CALC& obj, WasteGroup& site, std::vector<item_PTK_TOTAL_CALC>& totals) {
  item_PTK_TOTAL_CALC territory;
  // The territory comes from the site's code, not the object's, so waste can fall under another
  // TOTAL_CALC than the object's emissions.
  ResetTerritory(territory, obj, site.place.M);
  const _WSO_REC receiver = OKTMO_SPR.FindTorg(site.place.RC, site.place.IC, site.place.MC);
  item_PTK_WASTE_PAYMENT payment = WastePaymentOf(obj, site, receiver);
  for (WasteRow& row : site.block.rows) {
    // One such row sets the coefficient for the whole payment, and later rows do not set it back.
    // The comparison is exact, so a nearly equal value leaves 1.0.
    if (row.K03 == 0.3) payment.CF_WF = 0.3;
    item_PTK_WASTE_FACT fact = WasteFactOf(obj, site.block, row);
    payment.TOTALLCOST_LIM += fact.TOTALLCOST_LIM;
    payment.TOTALLCOST_SVLIM += fact.TOTALLCOST_SVLIM;
    // The payment total is built from the two charges of each fact, not from the fact's own
    // S_WASTE, which comes from the row's amount.
    payment.S_WASTE += fact.TOTALLCOST_LIM + fact.TOTALLCOST_SVLIM;
    payment._WASTE_FACT_v.push_back(fact);
  }
  // The record needs the payment before it can become a TOTAL_CALC below; when a territory
  // matches, the record is discarded and only the payment is copied.
  territory._WASTE_PAYMENT_v.push_back(payment);
  bool matched = false;
  for (item_PTK_TOTAL_CALC& total : totals) {
    if (total.OKATO != territory.OKATO) continue;
    total._WASTE_PAYMENT_v.push_back(payment);
    matched = true;
  }
  // The new entry is visible to the next site, so a second site of the same territory joins it
  // instead of adding another.
  if (!matched) totals.push_back(territory);
}

}  // namespace packet_water_waste_facts

namespace packet_facts {

// The flag selects the trace texts, the identifier, CF_SS 1.0 and the omission of permit parts.
void AddStormWaterPayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory) {
  packet_water_waste_facts::AddWaterPayment(obj, obj.LV, true, territory);
}

void AddDischargePayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory) {
  packet_water_waste_facts::AddWaterPayment(obj, obj.VD, false, territory);
}

// Both lists of groups are treated alike, one payment per group. A group without rows still yields
// a payment, with zero sums, as there is no check for empty rows as in the water sections.
void AddWastePayments(_DECL_OBJ_CALC& obj, std::vector<item_PTK_TOTAL_CALC>& totals) {
  for (WasteGroup& site : obj.waste_groups) packet_water_waste_facts::AddWastePayment(obj, site, totals);
  for (WasteGroup& site : obj.waste_groups_89) packet_water_waste_facts::AddWastePayment(obj, site, totals);
}

}  // namespace packet_facts
