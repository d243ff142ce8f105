/*
 * Copies one calculated declaration item into the object record of the payment document. The
 * item's charges are totalled first, then the air, fuel, water and waste sections are filled in
 * turn, each line built by a small helper from a row whose masses and payments are already
 * computed. The item's factors are shared by the line helpers, while the inflation factor depends
 * on the base year of each row. Totals are added to and blocks appended, so the record must start
 * out cleared.
 */
#include "exchange/declxml/decl_rasch_obj.h"

#include "common/global_state.h"
#include "platform/ui_services.h"
#include "refbooks/classifiers.h"
#include "refbooks/ref_lookups.h"

namespace {

// The line factors of the item: protected territory, town, inflation of the rate's
// base year 2003 or 2005 (0 for any other year).
double ProtectedFactor(const _DECL_OBJ_CALC& item) { return item.UO != 0 ? item._O : 1; }
double TownFactor(const _DECL_OBJ_CALC& item) { return item.UG != 0 ? item._G : 1; }
double InflationFactor(const _DECL_OBJ_CALC& item, int16_t baseYear) {
  if (baseYear == 2003) return item._I2003;
  if (baseYear == 2005) return item._I2005;
  return 0;
}

// The first permit of a section heads its block while the section has one.
template <typename Razr, typename Block>
void SetPermit(Razr& razr, const Block& block) {
  // With R at 0 the permit fields keep the values they were constructed with.
  if (block.R == 0) return;
  razr.DATA = block.RS;
  razr.NOM = block.RN;
  razr.SROK = block.RE;
}

_RASCH_SATM_VESH AirLine(const _DECL_OBJ_CALC& item, const StationaryEmissionRow& row,
                         const SinhrItem& entry, int16_t npp) {
  _RASCH_SATM_VESH v;
  v.NPP = npp;
  v.NAIM = entry.n;
  v.ED_IZ = "т";
  v.YST_PDV = row.P;
  v.YST_VSV = row.V;
  v.FACT = row.M;
  v.FPDV = row.mass_norm;
  v.FVSV = row.mass_temp;
  v.FSLM = row.mass_over;
  v.NM_PDV = row._N;
  // The rate above the norm is five times the row's own: a _N of 35 gives 175. The factor 5 is
  // fixed here and does not come from the item.
  v.NM_VSV = 5 * row._N;
  v.K_SLM = 5;
  v.DK_2 = ProtectedFactor(item);
  v.DK_12 = TownFactor(item);
  v.KINF = InflationFactor(item, row._Y);
  v.SPDV = row.pay_norm;
  v.SVSV = row.pay_temp;
  v.SSLM = row.pay_over;
  // The line total is the plain sum of the three payments above, so it agrees with them.
  v.SVSG = row.pay_norm + row.pay_temp + row.pay_over;
  v.KOD_SPB = static_cast<int16_t>(row.C);
  v.KOD_344 = entry.i344;
  return v;
}

// Fuel rows need no table lookup and carry no line number, so none of them can be dropped.
_RASCH_TOPL_VESH FuelLine(const _DECL_OBJ_CALC& item, const MobileSourceRow& row) {
  _RASCH_TOPL_VESH v;
  v.NAIM = row.fuel_name;
  v.FACT = row.M;
  v.ED_IZ = row.fuel_unit;
  v.NORM = row._N;
  v.DK_2 = ProtectedFactor(item);
  v.DK_12 = TownFactor(item);
  v.KINF = InflationFactor(item, row._Y);
  v.SM = row.amount;
  return v;
}

// Discharge rows are named by their own reference name, storm-water rows by the entry.
_RASCH_VODA_VESH WaterLine(const _DECL_OBJ_CALC& item, const DischargeRow& row,
                           const SinhrItem& entry, bool storm, int16_t npp) {
  _RASCH_VODA_VESH v;
  v.NPP = npp;
  v.NAIM = storm ? entry.n : row.ref_name;
  v.YST_PDS = row.P;
  v.YST_VSS = row.V;
  v.FACT = row.M;
  v.FPDS = row.mass_norm;
  v.FVSS = row.mass_temp;
  v.FSLM = row.mass_over;
  v.NM_PDS = row._N;
  v.NM_VSS = 5 * row._N;
  v.K_SLM = 5;
  v.KEZ = item._V;
  v.DK_2 = ProtectedFactor(item);
  // Only substance code 1 takes the item's VK; the other codes get the neutral factor 1.
  v.KVZV = row.C == 1 ? item.VK : 1;
  v.KINF = InflationFactor(item, row._Y);
  v.SPDS = row.pay_norm;
  v.SVSS = row.pay_temp;
  v.SSLM = row.pay_over;
  // A storm-water total comes from the row's own amount, a discharge total from its three
  // payments.
  v.SVSG = storm ? row.amount(0) : row.pay_norm + row.pay_temp + row.pay_over;
  v.KOD = entry.i344;
  return v;
}

_RASCH_VODA_RAZR WaterBlock(const _DECL_OBJ_CALC& item, const DischargeBlock& block, bool storm) {
  _RASCH_VODA_RAZR razr;
  SetPermit(razr, block);
  razr.PO_DAY = 1;
  razr.PO_TERR = storm ? 1 : 0;
  for (const DischargeRow& row : block.rows) {
    SinhrItem entry;
    // Skipping before the number is taken keeps the numbering without gaps: if the second of three
    // rows has no entry, the others become 1 and 2.
    if (!FindSyncWaterCode(row.C, entry)) continue;
    const int16_t npp = static_cast<int16_t>(razr.VESH_v.size() + 1);
    razr.VESH_v.push_back(WaterLine(item, row, entry, storm, npp));
  }
  return razr;
}

// Categories 1 to 4 are their own class; 5 and above are class 5, whose kind tells
// category 5 (2) and 7 (1) from the others (0).
_RASCH_POCH_VESH WasteLine(const _DECL_OBJ_CALC& item, const WasteRow& row, int16_t npp) {
  _RASCH_POCH_VESH v;
  v.NPP = npp;
  v.NAIM = row.fkko_name;
  v.KOD = row.F;
  v.ED_IZ = "т";
  // Class 3 stays 3, while 6 becomes 5; the original class is still needed below for VIDOT.
  v.CLASS = row.O < 5 ? row.O : 5;
  v.LRAZM = row.LR;
  // The MASS fields include what was carried over from before, the FRAZM fields only the new
  // masses. With prev_in_lim 2, mass_lim1 3 and mass_lim2 1, MASS_LIM is 6 and FRAZML is 4.
  v.MASS_LIM = row.prev_in_lim + row.mass_lim2 + row.mass_lim1;
  v.MASS_SLM = row.prev_over_lim + row.mass_over;
  v.OBRZP = row.OS;
  v.POSTDR = row.OP;
  v.ISP_SR = row.S_I;
  v.OBEZ_SR = row.S_O;
  v.PERED = row.P_O + row.P_I;
  v.PER_YTIL = row.P_Z + row.P_H;
  v.FRAZM = row.mass_over + row.mass_lim2 + row.mass_lim1;
  v.FRAZML = row.mass_lim2 + row.mass_lim1;
  v.FRAZMSL = row.mass_over;
  v.MASS_3 = row.H3Y;
  v.NORM = row._N;
  v.K_SLM = 5;
  v.DK_2 = ProtectedFactor(item);
  v.KINF = InflationFactor(item, row._Y);
  v.KMEST = row.K03;
  v.SL = row.pay_lim2 + row.pay_lim1;
  v.SSLM = row.pay_over;
  v.SVSG = row.amount(false);
  // VIDOT is set for class 5 alone; on the other classes it keeps its initial value.
  if (v.CLASS == 5) v.VIDOT = row.O == 5 ? 2 : row.O == 7 ? 1 : 0;
  v.YT_NAME = row.SN;
  return v;
}

}  // namespace

void fill_rasch_obj(const _DECL_OBJ_CALC& item, _RASCH_OBJ& obj) {
  double mobile = 0, withinLimits = 0, overLimits = 0;
  // Mobile and waste sums run over all charges, whereas the air and water sums below are taken
  // from the first charge only.
  for (const _ACCRUAL_REC& r : item.charges) {
    obj.SUML.SM_BL += r.total;
    obj.SUML.SMVS += r.payable;
    mobile += r.P;
    withinLimits += r.OL;
    overLimits += r.OS;
  }
  obj.SUML.KBK = g_KbkGeneral;
  obj.NAIM = item.name;
  obj.ADR = item.address;
  obj.OKATO = item.O;
  obj.REGN = item.RG;
  // The message does not stop the filling: fuel and waste rows need no lookup and are still
  // written.
  if (sinhr_vz_v.empty()) AfxMessageBox("Справочник пуст!", MB_OK);
  // An item without charges gets an empty record here, so its air and water sums come from that
  // instead of from an element that does not exist.
  const _ACCRUAL_REC first = item.charges.empty() ? _ACCRUAL_REC() : item.charges[0];

  obj.SATM.SM_PDV = first.VP;
  obj.SATM.SM_VSV = first.VV;
  obj.SATM.SM_SLM = first.VS;
  _RASCH_SATM_RAZR air;
  SetPermit(air, item.ST);
  for (const StationaryEmissionRow& row : item.ST.rows) {
    SinhrItem entry;
    if (!FindSyncAirCode(row.C, entry)) continue;
    air.VESH_v.push_back(AirLine(item, row, entry, static_cast<int16_t>(air.VESH_v.size() + 1)));
  }
  // The air block is added even without rows; the other sections are filled only when the item has
  // data for them.
  obj.SATM.RAZR_v.push_back(air);

  if (!item.PR.rows.empty()) {
    obj.TOPL.SM_TPL = mobile;
    for (const MobileSourceRow& row : item.PR.rows) obj.TOPL.VESH_v.push_back(FuelLine(item, row));
  }

  // The water sums cover both blocks together, so they are set once if either has rows; the
  // discharge block comes before storm water.
  if (!item.VD.rows.empty() || !item.LV.rows.empty()) {
    obj.VODA.SM_PDS = first.SP;
    obj.VODA.SM_VSS = first.SV;
    obj.VODA.SM_SLM = first.SS;
    if (!item.VD.rows.empty()) obj.VODA.RAZR_v.push_back(WaterBlock(item, item.VD, false));
    if (!item.LV.rows.empty()) obj.VODA.RAZR_v.push_back(WaterBlock(item, item.LV, true));
  }

  if (!item.waste_groups.empty()) {
    obj.POCH.SM_LM = withinLimits;
    obj.POCH.SM_SLM = overLimits;
    for (const WasteGroup& group : item.waste_groups)
      fill_rasch_waste_group(item, obj, group, group.place.i == 0, group.place.razm_spec != 0);
  }
}

// Each group becomes a block of its own, with line numbers starting again at 1.
void fill_rasch_waste_group(const _DECL_OBJ_CALC& item, _RASCH_OBJ& obj, const WasteGroup& group,
                            bool ownTerritory, bool specialSite) {
  _RASCH_POCH_RAZR razr;
  SetPermit(razr, group.block);
  razr.PROMZ = ownTerritory ? 1 : 0;
  razr.POLIG = specialSite ? 1 : 0;
  for (const WasteRow& row : group.block.rows)
    razr.VESH_v.push_back(WasteLine(item, row, static_cast<int16_t>(razr.VESH_v.size() + 1)));
  obj.POCH.RAZR_v.push_back(razr);
}
