// The packet import's step for stationary sources: one STATOBJ_EMISS as an enterprise
// record with one period whose stationary block holds the air permits and a row per
// pollutant.

#include <string>
#include <utility>
#include <vector>

#include "common/xml_value.h"
#include "exchange/packet/packet_assembly.h"
#include "exchange/packet/ptk_import_frame.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"

namespace ptk_import_stationary {

using namespace ptk_frame;

// CheckPlace receives this as the count that bounds at.item, so it must measure the same vector
// that the import step later indexes.
size_t CountItems(const item_PTK_TOTAL_CALC& TC) { return TC._STATOBJ_EMISS_v.size(); }

// The object of negative impact on the position's territory, when the payment names none.
CString ObjectByTerritory(const _PTK_ORG_INFO& OI, const CString& okato) {
  CString id;
  int matches = 0;
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
    if (object.OKATO != okato) continue;
    // The first match supplies the identifier; later ones only raise the count. With three objects
    // on the territory the first one's ID_EO is returned and matches ends at 3, which gives one
    // trace line because the test stands after the loop.
    if (matches++ == 0) id = object.ID_EO;
  }
  if (matches >= 2) {
    CString text;
    text.Format("%s Стационарные, неоднозначность ОКАТО", OI.INN.GetString());
    Trace(text);
  }
  return id;
}

// Takes the first object whose identifier equals either objRef or ID_EO, so both must be set
// before the call. Name, address and OKATO come from the object, while KO and KT are filled only
// where the payment left them empty or 0. Without a match obj keeps what it had.
void MatchObject(EnterpriseData& obj, const _PTK_ORG_INFO& OI) {
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
    if (object.ID_EO != obj.objRef && object.ID_EO != obj.ID_EO) continue;
    obj.N = object.NAME_EO;
    obj.A = object.ADDR_EO;
    obj.O = object.OKATO;
    if (obj.ID_EO.IsEmpty()) obj.ID_EO = obj.objRef;
    if (obj.KO.IsEmpty()) obj.KO = object.OBJ_CODE;
    if (obj.KT == 0) obj.KT = object.OBJ_CATEGORY;
    obj.DV = ParseDateText(object.EXPL_DATE);
    return;
  }
}

// One body serves both permit slots: each conditional yields the field itself, so the assignment
// goes to the R2 set when second is true and to the R set otherwise. The identifier stored last is
// what MakeRow later compares with the parts of a fact.
void FillPermit(StationaryBlock& ST, const item_PTK_EMISSION_DOC& doc, bool second) {
  (second ? ST.R2 : ST.R) = 1;
  (second ? ST.R2N : ST.RN) = doc.NUM_DOC;
  (second ? ST.R2D : ST.RD) = ParseDateText(doc.DATE_DOC);
  (second ? ST.R2S : ST.RS) = ParseDateText(doc.DATE_BEGIN);
  (second ? ST.R2E : ST.RE) = ParseDateText(doc.DATE_END);
  (second ? ST.ID2 : ST.ID) = doc.ID_ED;
}

// The permits of the payment's facts: only identifiers that name a document count, so
// an identifier without one gives no permit without number or dates.
void SetPermits(StationaryBlock& ST, const _PTK_ORG_INFO& OI, const item_PTK_STATOBJ_EMISS& payment) {
  // Distinct identifiers in order of first appearance; several facts usually share a permit, and a
  // repeated one must not count twice in named.
  std::vector<CString> ids;
  for (const item_PTK_STATOBJ_EMISS_FACT& fact : payment._STATOBJ_EMISS_FACT_v)
    for (const item_PTK_DOC_EMISS_FACT& part : fact._DOC_EMISS_FACT_v) {
      bool listed = false;
      for (const CString& id : ids) listed = listed || id == part.ID_ED;
      if (!listed) ids.push_back(part.ID_ED);
    }
  item_PTK_EMISSION_DOC slot1, slot2;
  // Counts identifiers that matched a document, not the documents, and decides below which slots
  // are used.
  size_t named = 0;
  for (const CString& id : ids) {
    bool found = false;
    for (const item_PTK_EMISSION_DOC& doc : OI._EMISSION_DOC_v) {
      if (!SameNoCase(doc.ID_ED, id)) continue;
      found = true;
      if (slot1.DATE_BEGIN.IsEmpty()) {
        slot1 = doc;
      } else if (slot2.ID_ED.IsEmpty()) {
        slot2 = doc;
      } else {
        CString text;
        text.Format("ТРИ РАЗРЕШЕНИЯ?!!! ИНН: %s", OI.INN.GetString());
        Trace(text);
      }
    }
    if (found) ++named;
  }
  // One named identifier fills the first permit only and two fill both. With none, or with more
  // than two, neither branch runs and the block gets no permit, so the rows take their amounts
  // from the fact itself.
  if (named == 1) {
    FillPermit(ST, slot1, false);
  } else if (named == 2) {
    // SecondFirst decides from the two end dates which document becomes the first permit, so the
    // order of the facts in the packet does not.
    const bool swap = SecondFirst(ParseDateText(slot1.DATE_END), ParseDateText(slot2.DATE_END));
    FillPermit(ST, swap ? slot2 : slot1, false);
    FillPermit(ST, swap ? slot1 : slot2, true);
  }
}

// Gives 0 in two cases: silently when the version has no lookup column, and with error 304 on the
// period when the column exists but the pollutant is not found. The caller keeps the row either
// way, with 0 as its code.
int32_t PollutantCode(PeriodData& period, const CString& version, const item_PTK_STATOBJ_EMISS_FACT& fact) {
  const char* column = LookupColumn(version, true);
  if (!column) return 0;
  const int32_t found = FactPollutantCode(version, fact.KDZV, fact.KDZV_REFNAME, fact.NPLATA_PDV);
  if (found == 0) {
    // Joined, not formatted: a packet of codes the book does not know has it on every row.
    CString text("V ");
    text += column;
    text += ": Воздух. ЗВ не определено. (";
    text += std::to_string(static_cast<long>(fact.KDZV)).c_str();
    text += ") ";
    text += fact.KDZV_REFNAME;
    Error(period, 304, text);
  }
  return found;
}

// The permitted amounts of the fact under one permit and its mass there.
void TakePermitPart(const _PTK_ORG_INFO& OI, const item_PTK_STATOBJ_EMISS& payment,
                    const item_PTK_STATOBJ_EMISS_FACT& fact, const item_PTK_DOC_EMISS_FACT& part, double& P,
                    double& V, double& M) {
  // The limits are looked up by permit, object and pollutant; P and V refer straight to fields of
  // the row.
  FindEmissLimits(OI, part.ID_ED, payment.ID_EO, fact.KDZV, P, V);
  M = part.RSG1 + part.RSG2;
  // A limit below the RSG1 part is raised to it, so P never ends under RSG1. With P = 1, RSG1 = 3
  // and RSG2 = 2 the result is P = 3, V = 5 and M = 5.
  if (P < part.RSG1) {
    P = part.RSG1;
    V = part.RSG1 + part.RSG2;
  }
}

// Fills the new row, made in place at the end of the period's list.
void MakeRow(StationaryEmissionRow& row, PeriodData& period, const EnterpriseData& obj, const _PTK_ORG_INFO& OI,
             const item_PTK_STATOBJ_EMISS& payment, const item_PTK_STATOBJ_EMISS_FACT& fact,
             const CString& version) {
  row.C = PollutantCode(period, version, fact);
  row.M = fact.MOG;
  row.NI = fact.OBJ_ORD_NUMB;
  row.NAMEI = fact.OBJ_NAME;
  // SetPermits must have run by now: the parts are sorted into the first or second set of columns
  // by the identifiers it stored here.
  const StationaryBlock& ST = period.ST;
  for (const item_PTK_DOC_EMISS_FACT& part : fact._DOC_EMISS_FACT_v) {
    if (SameNoCase(part.ID_ED, ST.ID))
      TakePermitPart(OI, payment, fact, part, row.P, row.V, row.M1);
    else if (SameNoCase(part.ID_ED, ST.ID2))
      TakePermitPart(OI, payment, fact, part, row.P2, row.V2, row.M2);
  }
  // Fallbacks for a fact whose parts gave nothing under the first permit: the mass comes from the
  // fact's RSG1, the two limits from its PDV and VSV. The second permit's columns have no such
  // fallback.
  if (fact.RSG1 > 0 && row.M1 == 0) row.M1 = fact.RSG1;
  if (row.P <= 0) row.P = fact.PDV;
  if (row.V <= 0) row.V = fact.VSV;
  row.H_P = 1;
  row.S_P = fact.S_EMISS;
  row.FormRate = fact.NPLATA_PDV;
  row.FormKinf = fact.CF_FB;
  // A negative charge is reported as error 302 but stays in S_P as it came.
  if (fact.S_EMISS < 0) {
    CString text;
    text.Format("Отрицательное начисление: %.2f р. Стационарные: (%d) %s ИНН: %s, %d г. %d кв.", fact.S_EMISS,
                static_cast<int>(row.C), fact.KDZV_REFNAME.GetString(), obj.INN.GetString(), period.Y, period.K);
    Error(period, 302, text);
  }
}

}  // namespace ptk_import_stationary

// Returns false only when the place is not valid; errors found in the data are recorded on the
// period and the record is still handed over. A payment without facts gives a period with no rows.
bool ImportPtkStationary(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                         const CString& fileName, CTime expDate) {
  using namespace ptk_import_stationary;
  const LookupMemo memo;
  const item_PTK_TOTAL_CALC* TC = CheckPlace(
      OI, at,
      {"Ошибка позиции _CALC_PAYMENT_v 4!", "Ошибка позиции _TOTAL_CALC_v 5!", "Ошибка позиции _STATOBJ_EMISS_v 6!"},
      CountItems);
  // The three indexes in at may be used only after this check.
  if (!TC) return false;
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  const item_PTK_STATOBJ_EMISS& payment = TC->_STATOBJ_EMISS_v[static_cast<size_t>(at.item)];
  EnterpriseFile entry = NewEntry();
  EnterpriseData& obj = entry.OBJ;
  obj.ID_EO = payment.ID_EO;
  obj.KO = payment.OBJ_CODE;
  obj.KT = static_cast<int16_t>(payment.OBJ_CATEGORY);
  // The identifier falls back in steps: the payment's own, then the object on the territory, then
  // the organisation's ID_ORG.
  if (obj.ID_EO.IsEmpty()) obj.ID_EO = ObjectByTerritory(OI, TC->OKATO);
  if (obj.ID_EO.IsEmpty()) obj.ID_EO = OI.ID_ORG;
  FillOrgFields(obj, OI, CP, TC->OKATO, false);
  // Set before MatchObject, which accepts an object by this reference as well as by ID_EO.
  obj.objRef = payment.ID_EO_OBJ;
  MatchObject(obj, OI);
  CompleteSiteCodes(obj);

  PeriodData& period = entry.OBJ.OTP_v.emplace_back();
  FillPeriodHeader(period, CP, fileName, expDate);
  SetEconomicDistrict(period, *TC, true);
  // An exact comparison: it holds for a coefficient read as 1.2, not for one that arithmetic
  // brought close to it.
  if (payment.CF_UA == 1.2) period.UG = 1;
  CheckProtected(period, payment.CF_PA);
  if (!KnownMunicipality(obj.M)) {
    CString text;
    text.Format("ОКАТО/ОКТМО ст. ошибочный: %s/%s", obj.O.GetString(), obj.M.GetString());
    Error(period, 301, text);
  }
  // Has to precede the rows, since MakeRow reads the permit identifiers from the block.
  SetPermits(period.ST, OI, payment);
  period.PARAM.SI += payment.S_EMISS;
  period.ST.rows.reserve(payment._STATOBJ_EMISS_FACT_v.size());
  for (const item_PTK_STATOBJ_EMISS_FACT& fact : payment._STATOBJ_EMISS_FACT_v)
    MakeRow(period.ST.rows.emplace_back(), period, obj, OI, payment, fact, version);
  period.ST.NER = 1;
  HandOver(list, entry);
  return true;
}
