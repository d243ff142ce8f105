// The calculation tree of a packet's CALC_PAYMENT from the declaration calculation:
// one TOTAL_CALC per territory code with the payments of every calculated object, the
// frame with the stationary and mobile sections, and the sums.

#include "common/action_log.h"
#include "common/global_state.h"
#include "exchange/packet/packet_fact_sections.h"
#include "exchange/packet/packet_row_values.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"

namespace packet_facts {

// Assigning a new record drops the payments and coefficients of the object before, since
// push_TOTAL_CALC reuses one record for all objects.
void ResetTerritory(item_PTK_TOTAL_CALC& territory, const _DECL_OBJ_CALC& obj, const CString& oktmo) {
  territory = item_PTK_TOTAL_CALC();
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(oktmo, true);
  // A code the directory does not know is cut directly, so "12345678901" gives "12345678". This
  // value is the key by which payments are later merged.
  territory.OKATO = found._stat != 0 ? found.head_M.Left(8) : oktmo.Left(8);
  territory.CF_ES_EM = obj._A;
  territory.CF_ES_WS = obj._P;
  territory.KBK = g_KbkGeneral;
}

double ProtectedCoefficient(const _DECL_OBJ_CALC& obj) { return obj.UO != 0 ? obj._O : 1.0; }

double UrbanCoefficient(const _DECL_OBJ_CALC& obj) { return obj.UG != 0 ? obj._G : 1.0; }

// Unlike the two coefficients above, the fallback is 0.0 and not 1.0. It only fills CF_FB; the
// charges come ready from the rows and are not multiplied by it here.
double InflationCoefficient(const _DECL_OBJ_CALC& obj, int16_t rateYear) {
  if (rateYear == 2003) return obj._I2003;
  if (rateYear == 2005) return obj._I2005;
  return 0.0;
}

}  // namespace packet_facts

namespace packet_facts_frame {

using namespace packet_facts;

item_PTK_DOC_EMISS_FACT EmissPart(const CString& permit, PermitMasses masses) {
  item_PTK_DOC_EMISS_FACT part;
  part.ID_ED = permit;
  part.RSG1 = masses.norm;
  part.RSG2 = masses.temp;
  return part;
}

// Turns the stationary rows into one payment with a fact per pollutant. The payment's sums grow in
// the same loop as the facts, so they cover exactly the rows that were exported.
void AddStationaryPayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory) {
  const StationaryBlock& block = obj.ST;
  if (block.rows.empty()) return;
  item_PTK_STATOBJ_EMISS payment;
  payment.ID_EO = obj.ID_EO;
  payment.CF_PA = ProtectedCoefficient(obj);
  payment.CF_UA = UrbanCoefficient(obj);
  payment.ADDR_EO = obj.address;
  payment.OBJ_CODE = obj.KO;
  for (const StationaryEmissionRow& row : block.rows) {
    const PollutantRef ref = FindAirPollutant(row.C);
    // A pollutant without a declaration code is traced and left out of the facts and the sums
    // alike.
    if (ref.cod_pnv == 0) {
      CString text;
      text.Format("VOZD cod_pnv = 0 for cod %ld", static_cast<long>(ref.cod));
      DebugTrace(text, 0, 0);
      continue;
    }
    item_PTK_STATOBJ_EMISS_FACT fact;
    fact.KDZV = ref.cod_pnv;
    fact.EI = "Т";
    if (block.R != 0) {
      fact.PDV = row.P + row.P2;
      fact.VSV = row.V + row.V2;
      fact._DOC_EMISS_FACT_v.push_back(EmissPart(block.ID, MassesUnderPermit(row, 1)));
    }
    // This part depends on the second permit alone, so a fact can carry no part, either one or
    // both.
    if (block.R2 != 0) fact._DOC_EMISS_FACT_v.push_back(EmissPart(block.ID2, MassesUnderPermit(row, 2)));
    fact.MOG = row.M;
    fact.RSG1 = row.mass_norm;
    fact.RSG2 = row.mass_temp;
    fact.LIMG = row.mass_over;
    fact.NPLATA_PDV = row._N;
    // The rate for the temporary amount is five times the row's rate, matching CF_SP: a rate of 2
    // gives 10 here.
    fact.NPLATA_VSV = 5 * row._N;
    fact.CF_SP = 5.0;
    fact.CF_SR = 25.0;
    fact.CF_FB = InflationCoefficient(obj, row._Y);
    fact.SUMRSG1 = row.pay_norm;
    fact.SUMRSG2 = row.pay_temp;
    fact.SUMLIMG = row.pay_over;
    // Charges of 100 within the standard, 50 within the temporary amount and 25 above the limit
    // give 175.
    fact.S_EMISS = fact.SUMRSG1 + fact.SUMRSG2 + fact.SUMLIMG;
    payment.SUMRSG1 += fact.SUMRSG1;
    payment.SUMRSG2 += fact.SUMRSG2;
    payment.SUMLIMG += fact.SUMLIMG;
    payment.S_EMISS += fact.S_EMISS;
    fact.KDZV_REFNAME = ref.name_pnv;
    payment._STATOBJ_EMISS_FACT_v.push_back(fact);
  }
  // Reached even when every row was skipped; the payment then has no facts and adds nothing to the
  // sums.
  territory._STATOBJ_EMISS_v.push_back(payment);
}

struct FuelKind {
  const char* code;
  const char* unit;
};

// An unknown kind yields placeholder texts instead of dropping the row, so its charge still counts
// in the payment.
FuelKind FuelOf(int16_t kind) {
  switch (kind) {
    case 1: return {"БН", "Т"};
    case 2: return {"ДТ", "Т"};
    case 3: return {"К", "Т"};
    case 4: return {"СПГ", "ТЫС М3"};
    case 5: return {"СЖГ", "Т"};
    default: return {"топливо НЕ описано", "единица не описана"};
  }
}

// No row is skipped here, and each charge is taken whole from the row's amount without a split by
// limits.
void AddMobilePayment(const _DECL_OBJ_CALC& obj, item_PTK_TOTAL_CALC& territory) {
  if (obj.PR.rows.empty()) return;
  item_PTK_VEHICLES_EMISS payment;
  payment.OBJ_CODE = obj.KO;
  for (const MobileSourceRow& row : obj.PR.rows) {
    item_PTK_VEHICLES_EMISS_FACT fact;
    const FuelKind fuel = FuelOf(row.C);
    fact.KOD = fuel.code;
    fact.EI = fuel.unit;
    fact.RASX = row.M;
    fact.NPLATA_FU = row._N;
    fact.CF_PA = ProtectedCoefficient(obj);
    fact.CF_UA = UrbanCoefficient(obj);
    fact.CF_FB = InflationCoefficient(obj, row._Y);
    fact.S_VEMISS = row.amount;
    payment.S_VEMISS += fact.S_VEMISS;
    payment._VEHICLES_EMISS_FACT_v.push_back(fact);
  }
  territory._VEHICLES_EMISS_v.push_back(payment);
}

// Both lists must be different vectors, because inserting a vector's own range into itself is
// undefined.
template <class T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// The stationary, mobile and water payments go to every TOTAL_CALC of the territory,
// or the territory record becomes a TOTAL_CALC of its own.
void MergeByTerritory(std::vector<item_PTK_TOTAL_CALC>& totals, item_PTK_TOTAL_CALC& territory) {
  // The loop does not stop at the first match. Only three lists are carried over; waste payments
  // reach the totals through AddWastePayments instead.
  bool matched = false;
  for (item_PTK_TOTAL_CALC& total : totals) {
    if (total.OKATO != territory.OKATO) continue;
    AppendAll(total._STATOBJ_EMISS_v, territory._STATOBJ_EMISS_v);
    AppendAll(total._VEHICLES_EMISS_v, territory._VEHICLES_EMISS_v);
    AppendAll(total._WATER_PAYMENT_v, territory._WATER_PAYMENT_v);
    matched = true;
  }
  // The record is copied before its lists are cleared below; clearing first would lose the
  // payments. It is added even when it has no payments, and its coefficients then stand for later
  // objects of the same territory.
  if (!matched) totals.push_back(territory);
  territory._STATOBJ_EMISS_v.clear();
  territory._VEHICLES_EMISS_v.clear();
  territory._WATER_PAYMENT_v.clear();
}

// The amounts are added to what the record already holds, so a record must pass through here once,
// after its last payment has arrived.
void AddSums(item_PTK_TOTAL_CALC& total) {
  for (const item_PTK_STATOBJ_EMISS& p : total._STATOBJ_EMISS_v) {
    total.S_AIRPDV += p.SUMRSG1;
    total.S_AIRVSV += p.SUMRSG2;
    total.S_AIRLIM += p.SUMLIMG;
    total.S_NOPRIV += p.S_EMISS;
  }
  for (const item_PTK_VEHICLES_EMISS& p : total._VEHICLES_EMISS_v) {
    total.S_TRANSP += p.S_VEMISS;
    total.S_NOPRIV += p.S_VEMISS;
  }
  for (const item_PTK_WATER_PAYMENT& p : total._WATER_PAYMENT_v) {
    total.S_WTPDS += p.SPDS;
    total.S_WTVSS += p.SLIM;
    total.S_WTLIM += p.SSVLIM;
    total.S_NOPRIV += p.S_WATER;
  }
  for (const item_PTK_WASTE_PAYMENT& p : total._WASTE_PAYMENT_v) {
    total.S_WSINLIM += p.TOTALLCOST_LIM;
    total.S_WSNOLIM += p.TOTALLCOST_SVLIM;
    total.S_NOPRIV += p.S_WASTE;
  }
  // No deduction is applied: the amount to pay equals the total of the four sections.
  total.S_PAY = total.S_NOPRIV;
}

}  // namespace packet_facts_frame

bool push_TOTAL_CALC(item_PTK_CALC_PAYMENT& item, _DECL_CALC* calc) {
  using namespace packet_facts;
  using namespace packet_facts_frame;
  if (calc == nullptr || calc->items.empty()) return false;
  item_PTK_TOTAL_CALC territory;
  for (_DECL_OBJ_CALC& obj : calc->items) {
    ResetTerritory(territory, obj, obj.M);
    AddStationaryPayment(obj, territory);
    AddMobilePayment(obj, territory);
    AddStormWaterPayment(obj, territory);
    AddDischargePayment(obj, territory);
    // The merge must follow the four sections that fill the record. Waste bypasses the record
    // because a site's territory can differ from the object's.
    MergeByTerritory(item._TOTAL_CALC_v, territory);
    AddWastePayments(obj, item._TOTAL_CALC_v);
  }
  // The sums wait until all objects are done, since a later object may still add payments to an
  // earlier territory.
  for (item_PTK_TOTAL_CALC& total : item._TOTAL_CALC_v) AddSums(total);
  return true;
}
