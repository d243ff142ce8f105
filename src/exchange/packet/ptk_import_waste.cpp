// The packet import's step for waste placement: one WASTE_PAYMENT as an enterprise
// record with one period whose waste block holds up to two waste documents and a row
// per waste.

#include <algorithm>
#include <utility>
#include <vector>

#include "common/xml_value.h"
#include "exchange/packet/ptk_import_frame.h"
#include "refbooks/normalize_oktmo_okato.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"

namespace ptk_import_waste {

using namespace ptk_frame;

// Bounds at.item in CheckPlace, so it must count the same vector that ImportPtkWaste indexes.
size_t CountItems(const item_PTK_TOTAL_CALC& TC) { return TC._WASTE_PAYMENT_v.size(); }

// okato is taken by value because the normalising call works on its arguments; the caller's field
// stays as it was.
CString CompletedOktmo(CString okato) {
  CString oktmo;
  NormalizeOktmoOkato(okato, oktmo);
  return oktmo;
}

// ID_EO through the placement site, else through an object of the site's identifier,
// else the site's identifier itself.
void IdentifyObject(EnterpriseData& obj, PeriodData& period, const _PTK_ORG_INFO& OI,
                    const item_PTK_TOTAL_CALC& TC) {
  CString text;
  // The sites are searched only when neither the payment nor a stationary payment gave an ID_EO.
  // The loop has no break: the first non-empty ID_EO is kept, the name comes from the last
  // matching site, and each matching site with another OKATO adds an error 400.
  if (obj.ID_EO.IsEmpty()) {
    for (const item_PTK_WASTE_OBJECT& site : OI._WASTE_OBJECT_v) {
      if (!SameNoCase(site.ID_WSO, obj.ID_WSO)) continue;
      if (obj.ID_EO.IsEmpty()) obj.ID_EO = site.ID_EO;
      obj.N = site.NAME_WSO;
      if (site.OKATO != TC.OKATO) {
        text.Format("3. ОКАТО различаются!\n\nWSO: %s, TC: %s", site.OKATO.GetString(), TC.OKATO.GetString());
        Error(period, 400, text);
      }
    }
  }
  if (obj.ID_EO.IsEmpty()) {
    for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
      if (!SameNoCase(object.ID_EO, obj.ID_WSO)) continue;
      obj.ID_EO = object.ID_EO;
      obj.N = object.NAME_EO;
      // Both sides go through the same completion before they are compared, so OKATO values that
      // differ only in form do not raise the error.
      if (CompletedOktmo(object.OKATO) != CompletedOktmo(TC.OKATO)) {
        text.Format("4. ОКТМО отходы! WO: %s, TC: %s", object.OKATO.GetString(), TC.OKATO.GetString());
        Error(period, 400, text);
      }
      break;
    }
  }
  // The identifier moves rather than being copied: once it serves as ID_EO, ID_WSO is emptied so
  // that it does not stand in both fields.
  if (obj.ID_EO.IsEmpty() && !obj.ID_WSO.IsEmpty()) {
    obj.ID_EO = obj.ID_WSO;
    obj.ID_WSO.Empty();
  }
}

// Overwrites all six fields from the first object with this ID_EO, including the name that
// IdentifyObject may have taken from the site. Without a match they stay unchanged.
void MatchObject(EnterpriseData& obj, const _PTK_ORG_INFO& OI) {
  for (const item_PTK_EMISS_OBJECT& object : OI._EMISS_OBJ_v) {
    if (object.ID_EO != obj.ID_EO) continue;
    obj.N = object.NAME_EO;
    obj.A = object.ADDR_EO;
    obj.O = object.OKATO;
    obj.DV = ParseDateText(object.EXPL_DATE);
    obj.KT = object.OBJ_CATEGORY;
    obj.KO = object.OBJ_CODE;
    return;
  }
}

// The flag second selects the R2 set of fields or the R set. The stored ID_WSD is what MakeRow
// uses to tell whose limit a part of a fact refers to.
void FillPermit(WasteBlock& OT, const item_PTK_WASTE_DOC& doc, bool second) {
  (second ? OT.R2 : OT.R) = 1;
  (second ? OT.R2N : OT.RN) = doc.NUM_DOC;
  (second ? OT.R2S : OT.RS) = ParseDateText(doc.DATE_BEGIN);
  (second ? OT.R2E : OT.RE) = ParseDateText(doc.DATE_END);
  (second ? OT.ID2 : OT.ID) = doc.ID_WSD;
}

// Up to two waste documents of the payment's facts, ordered by end date; only
// identifiers that name a document count.
void SetPermits(WasteBlock& OT, const _PTK_ORG_INFO& OI, const item_PTK_WASTE_PAYMENT& WP) {
  // Each identifier is listed once, in order of first appearance, so a document shared by many
  // wastes counts once.
  std::vector<CString> ids;
  for (const item_PTK_WASTE_FACT& fact : WP._WASTE_FACT_v)
    for (const item_PTK_DOC_WASTE_FACT& part : fact._DOC_WASTE_FACT_v)
      if (std::find(ids.begin(), ids.end(), part.ID_WSD) == ids.end()) ids.push_back(part.ID_WSD);
  item_PTK_WASTE_DOC slot1, slot2;
  size_t named = 0;
  for (const CString& id : ids) {
    bool found = false;
    for (const item_PTK_WASTE_DOC& doc : OI._WASTE_DOC_v) {
      if (!SameNoCase(doc.ID_WSD, id)) continue;
      found = true;
      if (slot1.DATE_BEGIN.IsEmpty()) {
        slot1 = doc;
      } else if (slot2.ID_WSD.IsEmpty()) {
        slot2 = doc;
      } else {
        // Both slots are taken, so a further document is only traced and changes neither of them.
        CString text;
        text.Format("Одновременно ТРИ РАЗРЕШЕНИЯ по отходам?!!! ИНН: %s", OI.INN.GetString());
        Trace(text);
      }
    }
    if (found) ++named;
  }
  // One named identifier fills the first set, two fill both. With more than two no permit is
  // stored, which leaves OT.R unset and lets PermitOfLimitCost run later.
  if (named == 1) {
    FillPermit(OT, slot1, false);
  } else if (named == 2) {
    const bool swap = SecondFirst(ParseDateText(slot1.DATE_END), ParseDateText(slot2.DATE_END));
    FillPermit(OT, swap ? slot2 : slot1, false);
    FillPermit(OT, swap ? slot1 : slot2, true);
  }
}

// Any one of the three identifiers is enough. MakeRow takes the placed amount and looks for the
// landfill only when this holds.
bool SiteNamed(const item_PTK_WASTE_PAYMENT& WP) {
  return !WP.ID_ORG.IsEmpty() || !WP.ID_WSO.IsEmpty() || !WP.REGNUM_WSO.IsEmpty();
}

// Versions 1.4 to 1.8 carry the current catalogue's codes beside the old ones.
bool NewCatalogue(const CString& version) {
  const int minor = MinorVersion(version);
  return minor >= 4 && minor <= 8;
}

// The fact's waste code: with the current catalogue's codes an empty one is the old code.
const CString& WasteCode(const item_PTK_WASTE_FACT& F, const CString& version) {
  // Both branches are fields of F, so the returned reference lives as long as the fact. Under
  // version 1.6 an empty ID_WASTE gives OLD_ID_WASTE; under 1.3 it stays empty.
  return NewCatalogue(version) && F.ID_WASTE.IsEmpty() ? F.OLD_ID_WASTE : F.ID_WASTE;
}

// Fills the row's codes from the catalogue by the packet's version; the record found.
const _FKKO_REC& TakeCodes(WasteRow& row, PeriodData& period, const item_PTK_WASTE_FACT& F, const CString& code,
                           const CString& version) {
  // A record comes back even for an unknown code, so find_ok has to be tested before its F4 is
  // used.
  const _FKKO_REC& found = WasteByCode(code);
  if (NewCatalogue(version)) {
    if (found.find_ok)
      row.F4 = found.get_F4();
    else
      UnknownWaste(period, code);
    // F holds the old code where the packet has one, otherwise the code that was looked up.
    row.F = F.OLD_ID_WASTE.IsEmpty() ? code : F.OLD_ID_WASTE;
  } else {
    if (code.GetLength() == 13) row.F = code;
    // Under the other versions a found record with a non-zero of_L is treated like a missing one:
    // it is reported and F4 is not filled.
    if (found.find_ok && found.of_L == 0)
      row.F4 = found.get_F4();
    else
      UnknownWaste(period, code);
  }
  return found;
}

// Fills the new row, made in place at the end of the period's list.
void MakeRow(WasteRow& row, PeriodData& period, const EnterpriseData& obj, const _PTK_ORG_INFO& OI,
             const item_PTK_TOTAL_CALC& TC, const item_PTK_WASTE_PAYMENT& WP, const item_PTK_WASTE_FACT& F,
             const CString& version, bool& limitCost) {
  CString text;
  const CString& code = WasteCode(F, version);
  row.K03 = WP.CF_WF;
  const _FKKO_REC& found = TakeCodes(row, period, F, code, version);
  if (row.K03 == 0.3) {
    text.Format("Использован коэф. 0.3 при размещении отхода: %s", found.get_F4().GetString());
    Error(period, 601, text);
  }
  // Stands after TakeCodes so that the fixed code replaces whatever it left in F4; the waste is
  // then told apart by the text in SN.
  if (code.IsEmpty()) {
    row.F4 = "1000000000000";
    row.SN = F.NONE_FKKO;
  }
  // Classes below 5 pass unchanged. From 5 up IND_TYPE decides: 1 gives 6, 2 gives 7, anything
  // else gives 5.
  row.O = F.WTYPE < 5 ? F.WTYPE : (F.IND_TYPE == 1 ? 6 : (F.IND_TYPE == 2 ? 7 : 5));
  row.OS = F.FORMING;
  row.OP = F.ARRIVAL;
  row.S_I = F.ISPOTX;
  row.S_O = F.SOTX;
  row.H3Y = F.ACCUMUL_3Y + F.ACCUM_WASTE_11;
  // Only a surplus is added: 10 against 4 adds 6, while 4 against 10 adds nothing instead of
  // lowering H3Y.
  if (F.ACCUM_WASTE - F.BP_ACCUM_WASTE > 0) row.H3Y += F.ACCUM_WASTE - F.BP_ACCUM_WASTE;
  row.KST = F.CF_WS2016;
  const bool atSite = SiteNamed(WP);
  if (atSite) row.S_Z = F.RAZM;
  // Formed and received waste together must cover what was placed, so the shortfall is booked as
  // formed. With OP = 3, OS = 2 and S_Z = 8, OS becomes 5.
  if (row.OP + row.OS < row.S_Z) row.OS = row.S_Z - row.OP;
  row.P_I = F.DRPRED;
  // A value equal to RAZM counts as 0, so P_Z holds it only when the two differ; DRPRED_TKO is
  // then added on top.
  row.P_Z = F.DRPREDRAZ == F.RAZM ? 0 : F.DRPREDRAZ;
  if (F.DRPRED_TKO > 0) {
    row.P_Z += F.DRPRED_TKO;
    period.NKK = 1;
  }
  if (F.RAZM > 0 && F.S_WASTE == 0) period.NKK = 1;
  // Reaches payments that name no site: S_Z was not filled from RAZM there, so the correction
  // above could not bring the placed amount into OS.
  if (row.OP + row.OS == 0 && F.RAZM > 0) row.OS = F.RAZM;
  // The year has the last word on NKK: 0 for 2016 and 2017, 1 for later years. What the lines
  // above set survives only for years before 2016, where one row is enough to raise the flag for
  // the whole period.
  if (period.Y == 2016 || period.Y == 2017) {
    if (F.S_WASTE == 0 && found.TKO) row.P_Z += row.S_Z;
    period.NKK = 0;
  } else if (period.Y > 2017) {
    period.NKK = 1;
  }
  // The parts fill LR or L2R according to the permit they name, so SetPermits must already have
  // stored both identifiers.
  for (const item_PTK_DOC_WASTE_FACT& D : F._DOC_WASTE_FACT_v) {
    if (SameNoCase(D.ID_WSD, period.OT.ID))
      FindWasteLimit(OI, D.ID_WSD, WP.ID_EO, code, F.OLD_ID_WASTE, row.LR);
    else if (SameNoCase(D.ID_WSD, period.OT.ID2))
      FindWasteLimit(OI, D.ID_WSD, WP.ID_EO, code, F.OLD_ID_WASTE, row.L2R);
  }
  // Runs after the permit lookup, which leaves 0 when it finds nothing. With no limit found, LIMIT
  // = 4 and RAZM_LIMIT = 6, LR becomes 4 and is then raised to 6.
  if (row.LR <= 0) row.LR = F.LIMIT;
  if (row.LR < F.RAZM_LIMIT) row.LR = F.RAZM_LIMIT;
  // Cut off at zero: 3 + 5 - 6 gives 2, while 3 + 1 - 6 gives 0.
  row.RP = std::max(0.0, F.FRAZM_SVLIMIT + F.FRAZM_LIMIT - F.RAZM);
  if (atSite) {
    uint16_t number = 0, subject = 0, mark = 0;
    double coef = 0;
    if (OKTMO_SPR.FindPolyhonParams(TC.OKATO, WP.ID_WSO, WP.REGNUM_WSO, number, subject, mark, coef)) {
      row.PI = static_cast<int16_t>(number);
      row.RS = static_cast<int16_t>(mark);
    } else {
      text.Format("Полигон не определен: ФККО: %s ИНН: %s, %d г. %d кв.", row.F.GetString(), obj.INN.GetString(),
                  period.Y, period.K);
      Error(period, 303, text);
    }
    row.PS = static_cast<int16_t>(subject);
    if (TC.OKATO.Left(5) == "22421" && row.PS == 52) {
      row.PI = period.Y < 2012 ? 12 : (period.K >= 3 ? 339 : 12);
      row.RS = 1;
    }
  }
  if (F.S_WASTE < 0) {
    text.Format("Отрицательное начисление: %.2f р. для ФККО: %s ИНН: %s, %d г. %d кв.", F.S_WASTE,
                row.F.GetString(), obj.INN.GetString(), period.Y, period.K);
    Error(period, 302, text);
  }
  row.H_P = 1;
  row.S_P = F.S_WASTE;
  row.FormRate = F.NPLATA_LIMIT;
  row.FormKinf = F.CF_FB;
  // Shared by all rows of the payment: one fact is enough to set it and no row clears it.
  if (F.TOTALLCOST_LIM > 0) limitCost = true;
  // Recodes the class for such a payment: 4 becomes 8 and 5 to 7 become 9, while 1 to 3 stay. The
  // first result lies outside the second range, so a row is never recoded twice. It comes after
  // the limits are settled because LR may be raised here to the received amount.
  if (WP.WSP_TKO != 0) {
    if (row.O == 4) row.O = 8;
    if (row.O >= 5 && row.O <= 7) row.O = 9;
    if (row.LR < row.OP) {
      row.LR = row.OP;
      row.RS = 1;
    }
  }
}

// A payment charged within a limit but naming no document takes the organisation's last.
void PermitOfLimitCost(PeriodData& period, const _PTK_ORG_INFO& OI, const item_PTK_WASTE_PAYMENT& WP,
                       bool limitCost) {
  WasteBlock& OT = period.OT;
  if (limitCost) {
    // Each pass overwrites the one before, so the last document in the packet's list remains.
    for (const item_PTK_WASTE_DOC& doc : OI._WASTE_DOC_v) {
      OT.R = 1;
      OT.RN = doc.NUM_DOC;
      OT.RS = ParseDateText(doc.DATE_BEGIN);
      OT.RE = ParseDateText(doc.DATE_END);
      OT.ID = doc.ID_WSD;
    }
    if (OI._WASTE_DOC_v.empty()) Error(period, 302, "Не удалось найти сведения о лимите!");
  }
  // Considered only while no permit is present; a document taken by the loop above has set R to 1
  // and rules it out.
  if (OT.R == 0 && (!WP.MSP_ID.IsEmpty() || !WP.RPT_REGNUM.IsEmpty() || WP.WSP_TKO != 0)) OT.MSP = 1;
}

}  // namespace ptk_import_waste

// Searches document, object and waste in turn, all without regard to case, and stops at the first
// waste that carries either code. limit is zeroed first, so after a false result the caller sees 0
// and not an older value.
bool FindWasteLimit(const _PTK_ORG_INFO& org, const CString& ID_WSD, const CString& ID_EO, const CString& code,
                    const CString& oldCode, double& limit) {
  limit = 0;
  for (const item_PTK_WASTE_DOC& doc : org._WASTE_DOC_v) {
    if (doc.ID_WSD.CompareNoCase(ID_WSD) != 0) continue;
    for (const item_PTK_OBJ_WASTE_DOC& object : doc._OBJ_WASTE_DOC_v) {
      if (object.ID_EO.CompareNoCase(ID_EO) != 0) continue;
      for (const item_PTK_WASTE_POLLUTANT& waste : object._WASTE_POLLUTANT_v) {
        if (waste.ID_WASTE.CompareNoCase(code) != 0 && waste.ID_WASTE.CompareNoCase(oldCode) != 0) continue;
        limit = waste.WSNORMY;
        return true;
      }
    }
  }
  return false;
}

// Builds one record from the payment and returns false only when the place is not valid. Problems
// in the data are kept as errors on the period.
bool ImportPtkWaste(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                    const CString& fileName, CTime expDate) {
  using namespace ptk_import_waste;
  const LookupMemo memo;
  const item_PTK_TOTAL_CALC* TC = CheckPlace(
      OI, at,
      {"Ошибка позиции _CALC_PAYMENT_v 1!", "Ошибка позиции _TOTAL_CALC_v! 2", "Ошибка позиции _WASTE_PAYMENT_v 3!"},
      CountItems);
  if (!TC) return false;
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  const item_PTK_WASTE_PAYMENT& WP = TC->_WASTE_PAYMENT_v[static_cast<size_t>(at.item)];
  EnterpriseFile entry = NewEntry();
  EnterpriseData& obj = entry.OBJ;
  obj.ID_EO = WP.ID_EO;
  // A payment without an object borrows the one of the first stationary payment in the same
  // calculation, before the site is consulted.
  if (obj.ID_EO.IsEmpty() && !TC->_STATOBJ_EMISS_v.empty()) obj.ID_EO = TC->_STATOBJ_EMISS_v.front().ID_EO;
  obj.ID_WSO = WP.ID_WSO;
  // Created this early because IdentifyObject records its errors on the period. No second period
  // is added, so the reference stays valid.
  PeriodData& period = entry.OBJ.OTP_v.emplace_back();
  IdentifyObject(obj, period, OI, *TC);
  FillOrgFields(obj, OI, CP, TC->OKATO, true);
  MatchObject(obj, OI);
  CompleteSiteCodes(obj);

  FillPeriodHeader(period, CP, fileName, expDate);
  SetEconomicDistrict(period, *TC, true);
  CheckProtected(period, WP.CF_PA);
  period.PARAM.SI += WP.S_WASTE;
  // Comes before the rows, which sort their limits by these identifiers.
  SetPermits(period.OT, OI, WP);
  bool limitCost = false;
  period.OT.rows.reserve(WP._WASTE_FACT_v.size());
  for (const item_PTK_WASTE_FACT& fact : WP._WASTE_FACT_v)
    MakeRow(period.OT.rows.emplace_back(), period, obj, OI, *TC, WP, fact, version, limitCost);
  // Has to follow the rows, since limitCost is complete only after the last of them.
  if (period.OT.R == 0) PermitOfLimitCost(period, OI, WP, limitCost);
  HandOver(list, entry);
  return true;
}
