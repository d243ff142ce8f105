// The packet import's step for discharges: one WATER_PAYMENT as an enterprise record
// with one period whose discharge block holds up to three permits and a row per
// substance; discharges of norm masses without any permit become storm water.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/period_dates.h"
#include "common/xml_value.h"
#include "exchange/packet/packet_assembly.h"
#include "exchange/packet/ptk_import_frame.h"
#include "refbooks/coef_ref.h"
#include "refbooks/normalize_oktmo_okato.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"

namespace ptk_import_discharges {

using namespace ptk_frame;

// Turns one water payment into an enterprise entry for the organisation's working list. The
// object's identity is settled first; without one the step ends before the list is touched.
// Organisation fields come next and are partly replaced by those of the matching emission object.
// Permits must be in place before the rows, because MakeRow spreads limits and masses by comparing
// document identifiers with the permit slots. Numbered errors in the period record odd data
// without stopping the import.
size_t CountItems(const item_PTK_TOTAL_CALC& TC) { return TC._WATER_PAYMENT_v.size(); }

// The OKTMO code the directory completes for an OKATO code.
CString CompletedOktmo(CString okato) {
  CString oktmo;
  NormalizeOktmoOkato(okato, oktmo);
  return oktmo;
}

// ID_EO through the water body, else through an object of that identifier, else the
// body's identifier itself; false when there is nothing to go by.
bool IdentifyObject(EnterpriseData& obj, PeriodData& period, const _PTK_ORG_INFO& OI,
                    const item_PTK_TOTAL_CALC& TC) {
  CString text;
  if (obj.ID_EO.IsEmpty()) {
    for (const item_PTK_WATER_OBJECT& body : OI._WATER_OBJECT_v) {
      if (!SameNoCase(body.ID_WO, obj.ID_WO)) continue;
      obj.ID_EO = body.ID_EO;
      obj.N = body.NAME_WO;
      // The codes are compared as written, while the object branch below compares completed OKTMO
      // codes, so a difference in the text alone is enough here.
      if (body.OKATO != TC.OKATO) {
        text.Format("1. ОКАТО различаются! WO: %s, TC: %s", body.OKATO.GetString(), TC.OKATO.GetString());
        Error(period, 400, text);
      }
      break;
    }
  }
  if (obj.ID_EO.IsEmpty()) {
    for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
      if (!SameNoCase(object.ID_EO, obj.ID_WO)) continue;
      obj.ID_EO = object.ID_EO;
      if (CompletedOktmo(object.OKATO) != CompletedOktmo(TC.OKATO)) {
        text.Format("2. ОКТМО сбросы! WO: %s, TC: %s", object.OKATO.GetString(), TC.OKATO.GetString());
        Error(period, 400, text);
        Trace(text);
      }
      break;
    }
  }
  if (!obj.ID_EO.IsEmpty()) return true;
  if (obj.ID_WO.IsEmpty()) {
    text.Format("Exit! %s\nINN: %s О_WATER_OBJECT_v _newXOBJ.OBJ.ID_EO.IsEmpty() _EXIT!", OI.FNAME.GetString(),
                OI.INN.GetString());
    Trace(text);
    return false;
  }
  // The water body then stands as an object of its own, and further payments that end here with
  // the same ID_WO are merged by HandOver.
  obj.ID_EO = obj.ID_WO;
  return true;
}

// Must run after FillOrgFields, since N, A and O of the first matching object replace the values
// set there. KO, KT and DV are filled where still unset; a differing code or start date gives a
// message and the value already held stays.
void MatchObject(EnterpriseData& obj, const _PTK_ORG_INFO& OI) {
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
    if (object.ID_EO != obj.objRef && object.ID_EO != obj.ID_EO) continue;
    obj.N = object.NAME_EO;
    obj.A = object.ADDR_EO;
    obj.O = object.OKATO;
    if (obj.ID_EO.IsEmpty()) obj.ID_EO = obj.objRef;
    if (obj.KO.IsEmpty())
      obj.KO = object.OBJ_CODE;
    else if (!SameNoCase(obj.KO, object.OBJ_CODE))
      Tell("4.OBJ.KO != _OI._EMISS_OBJ_v.at(_n).OBJ_CODE");
    if (obj.KT == 0) obj.KT = object.OBJ_CATEGORY;
    const CTime start = ParseDateText(object.EXPL_DATE);
    if (obj.DV.GetTime() == 0)
      obj.DV = start;
    else if (!(obj.DV == start))
      Tell("OBJ.DV != _OI._EMISS_OBJ_v.at(_n).EXPL_DATE");
    return;
  }
}

// Needs period.Y, so the period header must be filled first. IV is set for any year, but the
// comparison with the default basin ends with 2015: 1.20 against a regional 1.10 gives error 305
// in 2015 and nothing in 2016.
void CheckBasin(PeriodData& period, double coef) {
  period.IV = static_cast<int16_t>(WaterBasinByCoefficient(coef));
  const int home = IndexOfWaterBasin(static_cast<uint16_t>(_KOEF_DEFAULT.d_bassein));
  if (home < 0 || period.Y >= 2016) return;
  const double regional = koef_v[static_cast<size_t>(home)].koef;
  if (regional == coef) return;
  CString text;
  text.Format("Коэф. Экологических факторов (сбросы): %.2f отличается от регионального %.2f", coef, regional);
  Error(period, 305, text);
}

struct WaterSlot {
  CString ID_WD, NUM_DOC, DATE_BEGIN, DATE_END;
};

// permit must be 0, 1 or 2, as it indexes the tables below. Setting R to 1 also keeps
// ImportPtkDischarges from treating the payment as storm water.
void FillPermit(DischargeBlock& VD, const WaterSlot& slot, int permit) {
  int16_t* R[] = {&VD.R, &VD.R2, &VD.R3};
  CString* RN[] = {&VD.RN, &VD.R2N, &VD.R3N};
  CTime* RS[] = {&VD.RS, &VD.R2S, &VD.R3S};
  CTime* RE[] = {&VD.RE, &VD.R2E, &VD.R3E};
  CString* ID[] = {&VD.ID, &VD.ID2, &VD.ID3};
  *R[permit] = 1;
  *RN[permit] = slot.NUM_DOC;
  *RS[permit] = ParseDateText(slot.DATE_BEGIN);
  *RE[permit] = ParseDateText(slot.DATE_END);
  *ID[permit] = slot.ID_WD;
}

// Up to three permits of the payment's facts; only identifiers that name a document
// count, so no permit without number and dates is made.
void SetPermits(DischargeBlock& VD, const _PTK_ORG_INFO& OI, const item_PTK_WATER_PAYMENT& W) {
  std::vector<CString> ids;
  for (const item_PTK_WATER_FACT& fact : W._WATER_FACT_v)
    for (const item_PTK_DOC_WATER_FACT& part : fact._DOC_WATER_FACT_v)
      if (std::find(ids.begin(), ids.end(), part.ID_WD) == ids.end()) ids.push_back(part.ID_WD);
  std::array<WaterSlot, 3> slots;
  auto take = [&](const item_PTK_WATER_DOC& doc, const CString& begin, const CString& end) {
    for (size_t i = 0; i < slots.size(); ++i) {
      const bool free = i == 0 ? slots[i].DATE_BEGIN.IsEmpty() : slots[i].ID_WD.IsEmpty();
      if (!free) continue;
      slots[i] = {doc.ID_WD, doc.NUM_DOC, begin, end};
      return;
    }
    CString text;
    text.Format("ЧЕТЫРЕ?!!! РАЗРЕШЕНИЯ?!!! ИНН: %s", OI.INN.GetString());
    Tell(text);
  };
  size_t named = 0;
  for (const CString& id : ids) {
    bool found = false;
    for (const item_PTK_WATER_DOC& doc : OI._WATER_DOC_v) {
      if (!SameNoCase(doc.ID_WD, id)) continue;
      found = true;
      if (!doc.DATE_BEGIN.IsEmpty()) {
        take(doc, doc.DATE_BEGIN, doc.DATE_END);
        continue;
      }
      // Without dates of its own a permit runs by the dates of its water bodies.
      for (const item_PTK_OBJ_WATER_DOC& body : doc._OBJ_WATER_DOC_v)
        if (body.ID_WO == W.ID_WO) take(doc, body.DATE_BEGIN, body.DATE_END);
    }
    if (found) ++named;
  }
  // With more than three documents no permit is filled at all, not even the first three, so norm
  // masses can still go on to storm water.
  if (named < 1 || named > 3) return;
  // By start date, earlier first; of equal dates the later slot first.
  std::vector<size_t> order;
  // Slots go in backwards and the stable sort keeps that order for ties. Slots 0, 1 and 2 starting
  // on 1 March 2015, 1 May 2013 and 1 March 2015 enter as 2, 1, 0 and leave as 1, 2, 0.
  for (size_t i = named; i-- > 0;) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return ParseDateText(slots[a].DATE_BEGIN) < ParseDateText(slots[b].DATE_BEGIN);
  });
  for (size_t p = 0; p < order.size(); ++p) FillPermit(VD, slots[order[p]], static_cast<int>(p));
}

// Gives 0 without an error for a version that has no column, such as 1.0 or 1.9, and 0 with error
// 304 when the lookups find nothing; the row is kept in both cases. The 913 code is a last resort
// that version 1.2 does not get.
int32_t SubstanceCode(PeriodData& period, const CString& version, const item_PTK_WATER_FACT& fact) {
  const char* column = LookupColumn(version, false);
  if (!column) return 0;
  WaterPollutantRef found;
  if (version == "1.1") {
    found = FindWaterSubstanceBy344(fact.KZW);
  } else {
    found = FindWaterSubstanceByPnv(fact.KZW);
    if (found.ind == 0) found = FindWaterSubstanceByName(fact.KZW_REFNAME, fact.NPLATA_PDS);
    if (found.ind == 0 && version != "1.2") found = FindWaterSubstanceBy913(fact.KZW);
  }
  if (found.ind == 0) {
    CString text;
    text.Format("V %s: Сбросы. ЗВ не определено. (%ld) %s", column, static_cast<long>(fact.KZW),
                fact.KZW_REFNAME.GetString());
    Error(period, 304, text);
  }
  return found.ind;
}

DischargeRow MakeRow(PeriodData& period, const EnterpriseData& obj, const _PTK_ORG_INFO& OI,
                     const item_PTK_WATER_PAYMENT& W, const item_PTK_WATER_FACT& fact, const CString& version) {
  DischargeRow row;
  row.C = SubstanceCode(period, version, fact);
  row.M = fact.SBG;
  row.NV = fact.OBJ_ORD_NUMB;
  row.NAMEV = fact.OBJ_NAME;
  if (fact._DOC_WATER_FACT_v.empty()) {
    row.P = fact.PDS;
    row.V = fact.VSS;
  }
  const DischargeBlock& VD = period.VD;
  const CString* ids[] = {&VD.ID, &VD.ID2, &VD.ID3};
  double* P[] = {&row.P, &row.P2, &row.P3};
  double* V[] = {&row.V, &row.V2, &row.V3};
  double* M[] = {&row.M1, &row.M2, &row.M3};
  for (const item_PTK_DOC_WATER_FACT& part : fact._DOC_WATER_FACT_v)
    for (int k = 0; k < 3; ++k) {
      if (!SameNoCase(*ids[k], part.ID_WD)) continue;
      FindWaterLimits(OI, part.ID_WD, W.ID_WO, fact.KZW, *P[k], *V[k]);
      *M[k] = part.PDSG + part.WTF_LIMG;
    }
  // No slot got a mass, so the whole mass of the fact goes to the first one: with LIMG 2, PDSG 3
  // and no matching permit, M1 becomes 5.
  if (row.M1 + row.M2 + row.M3 == 0) row.M1 = fact.LIMG + fact.PDSG;
  if (row.P <= 0 && row.P2 <= 0 && fact.PDSG > 0) row.P = fact.PDS;
  if (row.V <= 0 && row.V2 <= 0 && row.V3 <= 0 && fact.LIMG > 0) row.V = fact.VSS + fact.PDS;
  row.H_P = 1;
  row.S_P = fact.S_WATER;
  row.FormRate = fact.NPLATA_PDS;
  row.FormKinf = fact.CF_FB;
  row.FormNormMass = fact.PDSG;
  row.FormLimitMass = fact.LIMG;
  if (fact.S_WATER < 0) {
    CString text;
    text.Format("Отрицательное начисление: %.2f р. Сбросы: (%d) %s ИНН: %s, %d г. %d кв.", fact.S_WATER,
                static_cast<int>(row.C), fact.KZW_REFNAME.GetString(), obj.INN.GetString(), period.Y, period.K);
    Error(period, 302, text);
  }
  // VK belongs to the period, not the row: the last fact with a positive factor other than 1
  // decides it.
  if (fact.CF_SS > 0 && fact.CF_SS != 1.0) period.VK = fact.CF_SS;
  return row;
}

// Discharges of norm masses without a permit are storm water of the reporting period.
void MoveToStormWater(PeriodData& period) {
  // The block is copied before it is cleared, so the rows end up in LV alone and do not stand in
  // both blocks.
  period.LV = period.VD;
  period.VD.clear();
  period.LV.R = 1;
  // Quarter 2 runs from month 4 to month 6, so 1 April to 30 June; a K above 4, such as the 5 that
  // FillPeriodHeader sets when no quarter is given, covers January to December.
  const int first = period.K > 4 ? 1 : 3 * period.K - 2;
  const int last = period.K > 4 ? 12 : 3 * period.K;
  period.LV.RS = CTime(period.Y, first, 1, 0, 0, 0);
  period.LV.RE = CTime(period.Y, last, DaysInMonth(last, period.Y), 0, 0, 0);
}

}  // namespace ptk_import_discharges

bool ImportPtkDischarges(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                         const CString& fileName, CTime expDate) {
  using namespace ptk_import_discharges;
  // Must be open before CompleteSiteCodes and KnownMunicipality, which use the thread's memo
  // without testing for one.
  const LookupMemo memo;
  const item_PTK_TOTAL_CALC* TC = CheckPlace(OI, at,
                                             {"Ошибка позиции _CALC_PAYMENT_v 10!", "Ошибка позиции _TOTAL_CALC_v 11!",
                                              "Ошибка позиции _WATER_PAYMENT_v 12!"},
                                             CountItems);
  if (!TC) return false;
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  const item_PTK_WATER_PAYMENT& W = TC->_WATER_PAYMENT_v[static_cast<size_t>(at.item)];
  EnterpriseFile entry = NewEntry();
  EnterpriseData& obj = entry.OBJ;
  obj.ID_WO = W.ID_WO;
  // A reference into OTP_v: adding another period before the hand-over could leave it dangling.
  PeriodData& period = entry.OBJ.OTP_v.emplace_back();
  if (!IdentifyObject(obj, period, OI, *TC)) return false;
  FillOrgFields(obj, OI, CP, TC->OKATO, true);
  obj.objRef = W.ID_EO_OBJ;
  MatchObject(obj, OI);
  CompleteSiteCodes(obj);

  FillPeriodHeader(period, CP, fileName, expDate);
  CheckBasin(period, W.CF_ES_WT);
  CheckProtected(period, W.CF_PA);
  CompleteSiteCodes(obj);
  if (!KnownMunicipality(obj.M)) {
    CString text;
    text.Format("ОКАТО/ОКТМО сб. ошибочный: %s/%s", obj.O.GetString(), obj.M.GetString());
    Error(period, 301, text);
  }
  SetPermits(period.VD, OI, W);
  period.PARAM.SI += W.S_WATER;
  bool normMass = false;
  period.VD.rows.reserve(W._WATER_FACT_v.size());
  for (const item_PTK_WATER_FACT& fact : W._WATER_FACT_v) {
    period.VD.rows.push_back(MakeRow(period, obj, OI, W, fact, version));
    if (fact.PDSG > 0) normMass = true;
    period.VD.NER = 1;
  }
  // Decided after the loop, once all facts are in the block: one fact with a norm mass and no
  // permit moves the whole block, rows without a norm mass included.
  if (normMass && period.VD.R == 0) MoveToStormWater(period);
  // Moves the entry's contents into the list, so obj and period must not be used after it.
  HandOver(list, entry);
  return true;
}
