// The declaration packet of one enterprise and period assembled from its site data
// files, its payer file and the declaration calculation of its sites.

#include "calc/declaration/decl_calc.h"
#include "calc/period_recalc.h"
#include "common/address_split.h"
#include "common/codes.h"
#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/legal_forms.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "exchange/packet/packet_assembly.h"
#include "exchange/packet/packet_assembly_org.h"
#include "model/enterprise_file.h"
#include "payments/payer_file_change.h"
#include "platform/sys/file_system.h"
#include "refbooks/classifiers.h"

namespace packet_assembly_org {

CString PacketInn(const CString& key) {
  CString inn = key;
  inn.TrimLeft('0');
  while (inn.GetLength() < 10) inn = "0" + inn;
  return inn;
}

void SetLegalAddress(_PTK_ORG_INFO& org, const C_org& payer, const CString& otherAddress) {
  ParsedAddress address;
  address.SplitAddress(payer.A);
  if (!address.LocalityLine().IsEmpty()) {
    org.ADDJ_INDEX = payer.IY.IsEmpty() ? address.index : payer.IY;
  } else {
    address.SplitAddress(otherAddress);
    org.ADDJ_INDEX = address.index;
  }
  org.ADDR_JUR = address.LocalityLine();
  org.ADDJ_STREET = address.StreetLine();
}

void SetNames(_PTK_ORG_INFO& org, const CString& name) {
  org.FNAME = FormSob_ToFull(name);
  org.SNAME = FormSob_ToShort(name);
}

void SetActivityCodes(_PTK_ORG_INFO& org, const C_org& payer) { SplitTextList(payer.OKVED2014, org._OKVED_v); }

}  // namespace packet_assembly_org

namespace packet_assembly {

using namespace packet_assembly_org;

constexpr char kPayerLockHolder[] = "Сведения о предприятии";

// Gives the payer file an identifier under its lock: the file is read again, and one
// that another program gave meanwhile is kept; a payer without a file yet is stored with
// what the caller filled in. A busy file is asked again as long as the user answers
// "Да"; "Нет", or a batch run where nobody is asked, gives false, and so does a file that
// does not read or was not written (said where a user acts). payer becomes what is
// stored.
bool SavePayerUnderLock(C_org& payer, const CString& key) {
  const CString guid = _ret_GUID(false);
  for (;;) {
    const PayerChange result = ChangePayerFile(
        key,
        [&](C_org& stored) {
          if (!stored.ID_ORG.IsEmpty()) return false;
          stored.ID_ORG = guid;
          return true;
        },
        kPayerLockHolder, g_bBatchMode == 0, &payer);
    if (result == PayerChange::kSaved || result == PayerChange::kUnchanged) return true;
    if (g_bBatchMode != 0) return false;
    if (result != PayerChange::kBusy) {
      AfxMessageBox(result == PayerChange::kNotSaved ? PayerNotSavedText(payer) : PayerNotReadText(payer));
      return false;
    }
    CString question;
    question.Format(
        "Предприятие: %s\n\nОткрыто другим пользователем.\n\nДля продолжения его необходимо закрыть.\n\n"
        "Повторить попытку?",
        key.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  }
}

// The declarant from the payer file and the first site.
_PTK_ORG_INFO Declarant(const C_org& payer, const EnterpriseData& site, bool hasSite, const CString& key) {
  _PTK_ORG_INFO org;
  org.ID_ORG = payer.ID_ORG;
  if (!payer.N.IsEmpty())
    SetNames(org, payer.N);
  else if (hasSite)
    SetNames(org, site.YN);
  org.FINDIVID = 0;
  org.INN = PacketInn(key);
  org.OGRN = payer.OGRN;
  if (payer.RD != CTime(0))
    org.REG_DATE = payer.RD;
  else if (!site.OTP_v.empty())
    org.REG_DATE = site.OTP_v[0].DS;
  else
    org.REG_DATE = CTime::GetCurrentTime();
  org.KPP = payer.KPP.IsEmpty() ? site.K : payer.KPP;
  org.ADDJ_OKATO = (payer.M.IsEmpty() ? site.M : payer.M).Left(8);

  SetLegalAddress(org, payer, site.A);
  ParsedAddress actual;
  actual.SplitAddress(site.YA);
  if (org.ADDR_JUR.IsEmpty()) {
    org.ADDJ_INDEX = actual.index;
    org.ADDR_JUR = actual.LocalityLine();
    if (org.ADDJ_STREET.IsEmpty()) org.ADDJ_STREET = actual.StreetLine();
  }
  org.ADDF_OKATO = site.M.Left(8);
  org.ADDF_INDEX = actual.index;
  org.ADDR_FACT = actual.LocalityLine();
  org.ADDF_STREET = actual.StreetLine();

  CString phone = payer.T;
  phone.Trim(' ');
  CString sitePhone = site.T;
  sitePhone.Trim(' ');
  org.PHONE = sitePhone.IsEmpty() ? phone : sitePhone;
  org.EMAIL = payer.EM;
  org.FAX = site.T;
  org.ORG_SCALE = payer.PS;
  org.CHIEF = site.R;
  org.PHONE_CHIEF = site.T;
  org.ACNTG = site.B;
  org.PHONE_ACG = site.T;
  org.SEP_DIV = 0;
  org.OKPO = payer.OKPO.IsEmpty() ? CString("0") : payer.OKPO;
  SetActivityCodes(org, payer);
  return org;
}

item_PTK_EMISS_OBJECT EmissObject(const EnterpriseData& site) {
  item_PTK_EMISS_OBJECT object;
  object.ID_EO = site.ID_EO;
  object.NAME_EO = site.N;
  object.OKATO = site.M.Left(8);
  object.ADDR_EO = site.A;
  object.OBJ_EXPLOITATION = 1;
  object.URBAN_AIR = 0;
  for (const PeriodData& period : site.OTP_v)
    if (period.UG != 0) object.URBAN_AIR = 1;
  object.WM_POOL = 15;
  object.AREA_INFO = 0;
  object.DRINK_WTS = 0;
  object.POPUL_LOC = 1;
  object.MG_FON = 0.0;
  if (!site.KO.IsEmpty()) {
    if (site.DV != CTime(0)) object.EXPL_DATE = site.DV.Format("%Y-%m-%d");
    object.OBJ_CATEGORY = site.KT;
    object.OBJ_CODE = site.KO;
  }
  object.NOT_REG_OBJ = site.KO.IsEmpty() ? "true" : "false";
  return object;
}

item_PTK_WATER_OBJECT WaterObject(const EnterpriseData& site) {
  item_PTK_WATER_OBJECT object;
  object.ID_WO = site.ID_WO;
  object.NAME_WO = site.N;
  object.OKATO = site.O;
  object.ADDR_WO = site.A;
  object.OBJ_EXPLOITATION = 1;
  object.WM_POOL = 15;
  return object;
}

item_PTK_WASTE_OBJECT WasteObject(const EnterpriseData& site, bool permit) {
  item_PTK_WASTE_OBJECT object;
  object.ID_WSO = site.ID_WSO;
  object.NAME_WSO = site.N;
  object.OKATO = site.O;
  object.ADDR_WSO = site.A;
  object.OBJ_EXPLOITATION = 1;
  object.IND_ZONE = 1;
  object.IND_SPEC = permit ? 1 : 0;
  if (site.RG >= 0) object.REGNUM_WSO.Format("%ld", static_cast<long>(site.RG));
  return object;
}

// The date of the lock (or of DI) with the time of day of now; now without a date.
CTime ExportTime(const PeriodData& period) {
  const CTime date = period._B != 0 ? period._D : period.DI;
  const CTime now = CTime::GetCurrentTime();
  if (date == CTime(0)) return now;
  return CTime(date.GetYear(), date.GetMonth(), date.GetDay(), now.GetHour(), now.GetMinute(), now.GetSecond());
}

bool Matches(const PeriodData& period, int16_t year, int16_t quarter) {
  return period.Y == year && period.K == quarter;
}

// Block identifiers made for a permit mark the site changed.
template <class Block>
void MakeBlockId(Block& block, bool& changed) {
  if (block.make_ID() == 2) changed = true;
}

// Recalculates the period of the site as loaded from its data file and adds it to the
// declaration; a site that was completed with identifiers is saved first. False when
// that save failed (the error files name it): the packet would carry identifiers the
// base does not keep.
bool AddSiteDeclaration(const EnterpriseData& site, bool changed, int16_t year, int16_t quarter, int16_t number,
                        _DECL_CALC& calc) {
  EnterpriseFile file;
  file.OBJ = site;
  const CString name = file.EnterpriseFileName();
  if (name.IsEmpty()) return true;
  file.path = _base_patch + name;
  if (changed && !file.SaveEnterpriseFile()) return false;
  const int32_t index = file.OBJ.find_OTP(year, quarter, static_cast<uint16_t>(number));
  if (index < 0) return true;
  RecalcPeriod(file.OBJ.OTP_v[index], file.OBJ.M, file.OBJ.S);
  calc.CalcDeclaration(file.OBJ, year, quarter, number, 0, false);
  return true;
}

}  // namespace packet_assembly

bool _PTK_PACKET::BuildPtkPacket(CString key, int16_t year, int16_t quarter, int16_t number, int32_t site) {
  using namespace packet_assembly;
  YEAR = year;
  RPT_PERIOD = quarter;
  if (!IsSafePathKey(key)) return false;

  std::vector<EnterpriseData> sites;
  LoadEnterpriseFile(key, sites);
  CreateFolder(_pl_fact_patch);
  C_org payer;
  if (!payer.Load(key) && !sites.empty()) {
    payer.N = sites[0].YN;
    payer.A = sites[0].YA;
    payer._T = sites[0].T;
  }
  if (payer.ID_ORG.IsEmpty() && !SavePayerUnderLock(payer, key)) return false;

  const EnterpriseData first = sites.empty() ? EnterpriseData() : sites[0];
  _PTK_ORG_INFO org = Declarant(payer, first, !sites.empty(), key);
  INN = org.INN;
  OGRN = org.OGRN;
  KPP = org.KPP;

  _DECL_CALC calc;
  for (EnterpriseData& s : sites) {
    if (site != -1 && s.___I != site) continue;
    bool changed = s.make_IDs();
    for (PeriodData& period : s.OTP_v) {
      if (!Matches(period, year, quarter)) continue;
      if (period.N > 0) {
        CALC_TYPE = "2";
        NUMB_COR_RPT.Format("%d", period.N);
      } else {
        CALC_TYPE = "1";
        NUMB_COR_RPT.Empty();
      }
      ExpDate = ExportTime(period);
      if (period.ST.R != 0) {
        MakeBlockId(period.ST, changed);
        push_EMISSION_DOC(org, period.ST, s.ID_EO);
      }
      if (period.LV.R != 0) {
        MakeBlockId(period.LV, changed);
        push_WATER_DOC(org, period.LV, s.ID_EO);
      }
      if (period.VD.R != 0) {
        MakeBlockId(period.VD, changed);
        push_WATER_DOC(org, period.VD, s.ID_EO);
      }
      if (period.OT.R != 0) {
        MakeBlockId(period.OT, changed);
        push_WASTE_DOC(org, period.OT);
      }
    }
    for (const PeriodData& period : s.OTP_v)
      if (Matches(period, year, quarter) && !period.VD.rows.empty()) push_WATER_OBJECT(org, WaterObject(s));
    bool ownPlacement = false, ownPermit = false;
    for (const PeriodData& period : s.OTP_v) {
      if (!Matches(period, year, quarter)) continue;
      for (const WasteRow& row : period.OT.rows) {
        if (row.PI != 0) {
          AddWasteSiteOrg(*this, row);
          continue;
        }
        ownPlacement = true;
        if (period.OT.R != 0) ownPermit = true;
      }
    }
    if (ownPlacement) push_WASTE_OBJECT(org, WasteObject(s, ownPermit));
    org._EMISS_OBJ_v.push_back(EmissObject(s));
    if (!AddSiteDeclaration(s, changed, year, quarter, number, calc)) return false;
  }
  if (calc.items.empty()) return false;

  // Waste placed at the sites of other operators becomes objects of its own.
  calc.split_landfill_items();
  const _DECL_OBJ_CALC& head = calc.items[0];
  item_PTK_CALC_PAYMENT payment;
  payment.YEAR = head.Y;
  payment.RPT_PERIOD = head.K == 5 ? 0 : head.K;
  payment.TYPE_DOC = calc.max_N > 0 ? 2 : 1;
  payment.NUMB_COR_RPT = calc.max_N > 0 ? calc.max_N : 0;
  payment.ROSPRIR = head.RN;
  payment.ADDR_STR = head.YA;
  payment.FNAME = org.FNAME;
  payment.ORG_SCALE = org.ORG_SCALE;
  payment.PHONE = org.PHONE;
  payment.CHIEF = org.CHIEF;
  payment.ACNTG = org.ACNTG;
  push_TOTAL_CALC(payment, &calc);
  org._CALC_PAYMENT_v.push_back(std::move(payment));
  _ORG_INFO_v.push_back(std::move(org));
  return true;
}
