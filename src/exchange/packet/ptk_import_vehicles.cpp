// The packet import's step for mobile sources: one VEHICLES_EMISS as an enterprise
// record with one period whose mobile block holds a row per recognised fuel.

#include <utility>

#include "common/xml_value.h"
#include "exchange/packet/ptk_import_frame.h"

namespace ptk_import_vehicles {

using namespace ptk_frame;

size_t CountItems(const item_PTK_TOTAL_CALC& TC) { return TC._VEHICLES_EMISS_v.size(); }

// The fuel kind of a packet code, by the first of the export's codes that occurs in it
// (lower case, blanks trimmed); 0 when none does.
int16_t FuelKind(CString code) {
  code.MakeLower();
  code.Trim(" ");
  const char* const codes[] = {"бн", "дт", "к", "спг", "сжг"};
  for (int16_t i = 0; i < 5; ++i)
    if (code.Find(codes[i]) >= 0) return static_cast<int16_t>(i + 1);
  return 0;
}

// The object: of the first stationary payment, else the one on the position's territory.
CString ObjectOf(const _PTK_ORG_INFO& OI, const item_PTK_TOTAL_CALC& TC) {
  if (!TC._STATOBJ_EMISS_v.empty() && !TC._STATOBJ_EMISS_v.front().ID_EO.IsEmpty())
    return TC._STATOBJ_EMISS_v.front().ID_EO;
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v)
    if (object.OKATO == TC.OKATO) return object.ID_EO;
  return CString();
}

void MatchObject(EnterpriseData& obj, const _PTK_ORG_INFO& OI) {
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
    if (object.ID_EO != obj.ID_EO) continue;
    obj.N = object.NAME_EO;
    obj.A = object.ADDR_EO;
    obj.O = object.OKATO;
    obj.KO = object.OBJ_CODE;
    obj.KT = object.OBJ_CATEGORY;
    obj.DV = ParseDateText(object.EXPL_DATE);
    return;
  }
}

}  // namespace ptk_import_vehicles

bool ImportPtkVehicles(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString&,
                       const CString& fileName, CTime expDate) {
  using namespace ptk_import_vehicles;
  const LookupMemo memo;
  const item_PTK_TOTAL_CALC* TC = CheckPlace(
      OI, at,
      {"Ошибка позиции _CALC_PAYMENT_v 7!", "Ошибка позиции _TOTAL_CALC_v 8!", "Ошибка позиции _VEHICLES_EMISS_v 9!"},
      CountItems);
  if (!TC) return false;
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  const item_PTK_VEHICLES_EMISS& payment = TC->_VEHICLES_EMISS_v[static_cast<size_t>(at.item)];
  EnterpriseFile entry = NewEntry();
  EnterpriseData& obj = entry.OBJ;
  obj.ID_EO = ObjectOf(OI, *TC);
  if (obj.ID_EO.IsEmpty()) obj.ID_EO = OI.ID_ORG;
  FillOrgFields(obj, OI, CP, TC->OKATO, false);
  MatchObject(obj, OI);
  CompleteSiteCodes(obj);

  PeriodData& period = entry.OBJ.OTP_v.emplace_back();
  FillPeriodHeader(period, CP, fileName, expDate);
  SetEconomicDistrict(period, *TC, false);
  period.PARAM.SI += payment.S_VEMISS;
  for (const item_PTK_VEHICLES_EMISS_FACT& fact : payment._VEHICLES_EMISS_FACT_v) {
    MobileSourceRow row;
    row.C = FuelKind(fact.KOD);
    if (row.C == 0) {
      CString text;
      text.Format("Топливо не определено: %s\n ИНН: %s", fact.KOD.GetString(), obj.INN.GetString());
      Tell(text);
      continue;
    }
    row.M = fact.RASX;
    if (fact.CF_UA == 1.2) period.UG = 1;
    CheckProtected(period, fact.CF_PA);
    row.H_P = 1;
    row.S_P = fact.S_VEMISS;
    row.FormRate = fact.NPLATA_FU;
    row.FormKinf = fact.CF_FB;
    period.PRB.rows.push_back(row);
  }
  HandOver(list, entry);
  return true;
}
