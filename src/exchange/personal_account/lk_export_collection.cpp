#include "exchange/personal_account/lk_export_collection.h"

#include <cstdlib>
#include <vector>

#include "calc/declaration/decl_calc.h"
#include "common/global_state.h"
#include "exchange/personal_account/lk_collection_common.h"
#include "model/enterprise_file.h"
#include "payments/c_org.h"
#include "platform/sys/ctime.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "refbooks/oktmo_spr.h"

CString g_LkPlaceholderEmail = "no-email@example.ru";

CString LkPlaceholderEmail() {
  const CString ini = g_ProgramFolder + "vorun.ini";
  const CString set = FileExists(ini) ? GetPrivateProfileString("EXPORT", "lk_email", "", ini) : CString();
  return set.IsEmpty() ? g_LkPlaceholderEmail : set;
}

namespace lk_export {

const char kProgramVersion[] = "5.02.36";

// The regulator's territorial body of a region; the full declaration and the applicant
// alone differ for regions 17 and 24.
CString TerritoryOrgCode(const CString& regionOktmo, bool fullDeclaration) {
  switch (std::atoi(regionOktmo.Left(2))) {
    case 17:
    case 24: return fullDeclaration ? "37" : "52";
    case 33: return "59";
    case 71: return "72";
    case 96: return "26";
    case 97: return "16";
    default: return "52";
  }
}

// The sites of the enterprise, ordered by site number, and its payer file (left empty
// when it cannot be loaded).
void LoadEnterprise(const CString& key, std::vector<EnterpriseData>& sites, C_org& payer) {
  LoadEnterpriseFile(key, sites);
  CreateFolder(_pl_fact_patch);
  payer.Load(key);
}

void SetProgram(LkDeclData& data) {
  data.version = "1.0";
  data.program.Format("Vorun ПЛАТЕЖИ %s", kProgramVersion);
}

// A filter selects a site whose KPP, or without one its subject code, begins with it.
bool SiteMatchesFilter(const EnterpriseData& site, const CString& filter) {
  CString key = site.K;
  if (key.IsEmpty()) key.Format("%d", OKTMO_SPR.SubjCodeFromCode(site.M));
  return key.Left(filter.GetLength()).CompareNoCase(filter) == 0;
}

}  // namespace lk_export

// One total row per accrual line: its advance payments and the fixed ways of payment.
void AddLkTotalRows(LkDeclData& data, const _DECL_OBJ_CALC& object) {
  for (const _ACCRUAL_REC& line : object.charges) {
    LkTotalRow row;
    row.onvos_oktmo_10 = line.M.Left(8);
    row.advance_payments_170 = line.paid_total;
    row.advance_payments_discharges_total_171 = line.paid_stac;
    row.advance_payments_discharges_total_1711 = line.paid_stac_q1;
    row.advance_payments_discharges_total_1712 = line.paid_stac_q2;
    row.advance_payments_discharges_total_1713 = line.paid_stac_q3;
    row.advance_payments_burnes_total_172 = line.paid_png;
    row.advance_payments_burnes_total_1721 = line.paid_png_q1;
    row.advance_payments_burnes_total_1722 = line.paid_png_q2;
    row.advance_payments_burnes_total_1723 = line.paid_png_q3;
    row.advance_payments_dumps_total_173 = line.paid_sbros;
    row.advance_payments_dumps_total_1731 = line.paid_sbros_q1;
    row.advance_payments_dumps_total_1732 = line.paid_sbros_q2;
    row.advance_payments_dumps_total_1733 = line.paid_sbros_q3;
    row.advance_payments_wastes_total_174 = line.paid_othod;
    row.advance_payments_wastes_total_1741 = line.paid_othod_q1;
    row.advance_payments_wastes_total_1742 = line.paid_othod_q2;
    row.advance_payments_wastes_total_1743 = line.paid_othod_q3;
    row.advance_payments_wastes_tko_total_175 = line.paid_tko;
    row.advance_payments_wastes_tko_total_1751 = line.paid_tko_q1;
    row.advance_payments_wastes_tko_total_1752 = line.paid_tko_q2;
    row.advance_payments_wastes_tko_total_1753 = line.paid_tko_q3;
    row.advance_payment_way_201_id = 1;
    row.advance_payment_way_202_id = 2;
    row.advance_payment_way_203_id = 3;
    row.advance_payment_way_204_id = 2;
    row.advance_payment_way_205_id = 1;
    data.total_v.push_back(row);
  }
}

int CollectLkDeclaration(LkDeclData& data, CString siteFilter, int siteNumber) {
  std::vector<EnterpriseData> sites;
  C_org payer;
  lk_export::LoadEnterprise(data.inn_sel, sites, payer);
  if (sites.empty()) return 0;
  lk_export::SetProgram(data);
  FillLkApplicant(data, sites.front(), payer, true);

  _DECL_CALC calc;
  calc.clear();
  const bool filtered = siteFilter.GetLength() > 1;
  if (filtered) calc.payer_K_filter = siteFilter;
  for (EnterpriseData& site : sites) {
    if (siteNumber > -1 && site.___I != siteNumber) continue;
    if (filtered && !lk_export::SiteMatchesFilter(site, siteFilter)) continue;
    // A region the caller left open is the site's, padded to the eight characters of
    // an OKTMO code.
    CString digits = data.region_oktmo;
    digits.Remove('0');
    if (digits.IsEmpty()) {
      data.region_oktmo = site.M.Left(2);
      while (data.region_oktmo.GetLength() < 8) data.region_oktmo += "0";
    }
    calc.CalcDeclaration(site, data.report_year, 5, -1, 0, true);
  }
  data.territory_org = lk_export::TerritoryOrgCode(data.region_oktmo, true);
  for (_DECL_OBJ_CALC& object : calc.items) object.calc_charges(false);
  calc.CalcDeclarationAnnual();

  // Mobile sources and storm water are not exported.
  data.r10_on = calc.n_stationary;
  data.r20_on = calc.n_discharge;
  data.r30_on = calc.n_waste_groups;
  data.r11_on = data.r12_on = data.r31_on = 0;
  data.corr_no = static_cast<uint16_t>(calc.max_N > 0 ? calc.max_N : 0);
  data.spare_w = calc.max_N > 0 ? 2 : 1;

  // A code typed as the placeholder itself is no code of the object either.
  for (const _DECL_OBJ_CALC& object : calc.items)
    if (object.KO.IsEmpty() || object.KO == lk_collect::kNoObjectNumber) AddLkMessage(data, "Не указан код объекта НВОС, выгружается код " +
                                                    CString(lk_collect::kNoObjectNumber), object.name);
  for (const _DECL_OBJ_CALC& object : calc.items) AddLkAirRecord(data, object);
  for (const _DECL_OBJ_CALC& object : calc.items) AddLkWaterRecord(data, object);
  for (const _DECL_OBJ_CALC& object : calc.items) AddLkWasteRecords(data, object);
  for (const _DECL_OBJ_CALC& object : calc.items) AddLkTotalRows(data, object);
  return static_cast<int>(calc.items.size());
}

int CollectLkApplicant(LkDeclData& data) {
  std::vector<EnterpriseData> sites;
  C_org payer;
  lk_export::LoadEnterprise(data.inn_sel, sites, payer);
  if (sites.empty()) return 0;
  lk_export::SetProgram(data);
  data.territory_org = lk_export::TerritoryOrgCode(data.region_oktmo, false);
  FillLkApplicant(data, sites.front(), payer, false);
  return 1;
}

void AddLkMessage(LkDeclData& data, const char* text, const char* detail) {
  CString message;
  message.Format("%s: %s", text, detail);
  data.msg_v.push_back(message);
}

CString LkExportFileName(const LkDeclData& data) {
  CString name;
  name.Format("%s_%s_%d_%s.xml", data.region_oktmo.Left(2).GetString(), data.inn_sel.GetString(),
              data.report_year, CTime::GetCurrentTime().Format("%Y%m%d").GetString());
  return name;
}

CString FormatFkkoCode(const CString& code) {
  CString digits = code;
  digits.Replace(" ", "");
  if (digits.GetLength() != 11) return CString();
  CString grouped;
  grouped.Format("%s %s %s %s %s %s", digits.Left(1).GetString(), digits.Mid(1, 2).GetString(),
                 digits.Mid(3, 3).GetString(), digits.Mid(6, 2).GetString(),
                 digits.Mid(8, 2).GetString(), digits.Mid(10, 1).GetString());
  return grouped;
}
