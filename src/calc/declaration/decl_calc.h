#pragma once
// The payment declaration of one payer for one period: one item per site and period
// with copies of the period's sections and its waste rows grouped by disposal place,
// the charges of each item by municipality and budget classification code, the
// declared amounts spread over them, the annual settlement against the payer's
// payments, and the items split off for the landfills of other operators.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/accrual_rec.h"
#include "model/enterprise_data.h"
#include "model/period_data.h"
#include "model/vesh_block.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "refbooks/waste_facilities.h"

// Charges split by payment kind; set at start-up, changed by the check boxes "Деление
// по КБК" and "деление по КБК" and, for their own run, by a few operations.
extern uint8_t split_by_kbk;

// Whether two OKTMO codes name one municipality for the declared amounts: their first
// nine characters agree (a shorter code whole).
bool SameDeclaredOktmo(const CString& a, const CString& b);

class MunicipalityLookups;

// A connection object of the printed forms, which alone know its type.
using DispatchHandle = void*;

// The summary line of one site.
struct _DECL_CALC_LINE {
  CString name;
  int16_t KT = 0;
  double total = 0;  // the object's payment, net of corrections, rounded (from 2019 no mobile sources)
  CString M;
  CString KO;
  int16_t HVA = 0, AST = 0, APNG = 0, AVSB = 0, AVOT = 0, ATKO = 0;
};

// The waste rows of one disposal place, under the permit header of the period's OT.
struct WasteGroup {
  WasteBlock block;
  _WSO_REC place;  // key: subj, i, razm_spec
};

// A waste group by reference: its disposal place and the indexes of its rows in the
// period's OT.
struct WasteGroupRows {
  _WSO_REC place;
  std::vector<uint32_t> rows;
};

// The group's rows copied under the permit header of OT.
WasteGroup CopiedGroup(const WasteBlock& ot, const WasteGroupRows& rows);
// The enterprise's registration number as "%ld" writes it; empty when it has none.
CString RegistrationText(const EnterpriseData& ent);

// What the charges by KBK of one site in one period are made of, by reference: the
// site's codes and names as its item holds them, and the period's rows and declared
// amounts.
struct ChargeSource {
  const CString& M;  // the item's: padded with "0" to 11 characters (cut to 8 by the settlement)
  const CString& ent_K;
  const CString& RG;
  int32_t site_no;
  const CString& name;
  const CString& INN;
  const std::vector<StationaryEmissionRow>& stationary;
  const std::vector<MobileSourceRow>& mobile;
  const std::vector<DischargeRow>& discharge;
  const std::vector<DischargeRow>& storm;
  const std::vector<WasteGroup>& waste;     // categories other than 8 and 9
  const std::vector<WasteGroup>& waste_89;  // municipal solid waste
  const std::vector<_ACCRUAL_REC>& declared;
};

// The charges of the source by municipality and KBK, with the period's declared amounts
// spread over them, in place of what charges held; returns their number (at least 1).
int ChargesByKbk(const ChargeSource& source, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges);
// The charges of the source undivided by KBK: the site's own and one for each other
// municipality its waste is buried in (a zero one when it charges nothing), in place of
// what charges held; returns their number.
int ChargesOneKbk(const ChargeSource& source, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges);
// Replaces the declared amounts of the split charges by the source's declared list.
void SpreadDeclared(const ChargeSource& source, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges);

// One site in one period.
struct _DECL_OBJ_CALC {
  uint8_t is_landfill_item = 0;  // split off for one landfill of another operator
  int kind_arg = 0;
  std::vector<_ACCRUAL_REC> charges;
  int16_t Y = 0, K = 0, N = 0, KT = 0;
  CString KO, ent_K, INN, YN, YA, YR, YRD, YB, text_h;
  int32_t site_no = 0;
  CString name, address, R, B, T, own_name, own_address, ID_EO, ID_WSO, ID_WO;
  int16_t S = 0;
  CString RG, O;
  CString M;  // the site's OKTMO code padded with "0" to 11 characters
  CString RN;
  double _V = 0, _A = 0, _P = 0, _G = 0, _O = 0;
  int16_t UG = 0, UO = 0;
  double VK = 0, _I2003 = 0, _I2005 = 0;
  CTime lock_date;
  PeriodParams PARAM;
  StationaryBlock ST;
  MobileBlock PR;
  DischargeBlock VD, LV;
  std::vector<WasteGroup> waste_groups;     // categories other than 8 and 9
  std::vector<WasteGroup> waste_groups_89;  // municipal solid waste
  _VESH_BLOCK vesh;
  std::vector<_VESH_LINE> vesh_lines_1, vesh_lines_2;

  void clear() { *this = _DECL_OBJ_CALC(); }
  // The header of another item, without its lists and blocks.
  void copy_header(const _DECL_OBJ_CALC& source);
  // A yearly item without force gets one code per municipality; otherwise split_by_kbk
  // chooses. Returns the number of charge records (at least 1).
  int calc_charges(bool force);
  // The same through a run's lookups of the municipalities.
  int calc_charges(bool force, MunicipalityLookups& places);
  int calc_charges_one_kbk();
  // The same through a run's lookups of the municipalities.
  int calc_charges_one_kbk(MunicipalityLookups& places);
  int calc_charges_by_kbk();
  int calc_charges_by_kbk(MunicipalityLookups& places);
  // The item's codes, names, rows and declared amounts.
  ChargeSource charge_source() const;
};

struct _DECL_CALC {
  std::vector<_DECL_CALC_LINE> lines;
  uint8_t form_flag_1 = 0, form_flag_2 = 0;
  CString form_text_1, form_text_2;
  uint8_t form_flag_3 = 0;
  uint8_t with_payments = 0;
  CString payer_K_filter;
  CString form_text_3;
  DispatchHandle wait_window = nullptr;
  std::vector<_DECL_OBJ_CALC> items;
  int n_stationary = 0, n_mobile = 0, n_discharge = 0, n_storm = 0;
  int n_waste_groups = 0, n_waste_groups_89 = 0;
  int max_N = 0;
  int int_a = 1, int_b = 0;
  CString payer_name;
  int int_c = 0, int_d = 0;
  uint8_t flag_e = 0;
  CString text_f, text_g;
  // The word processor of the printed forms; cleared without release.
  DispatchHandle word_app = nullptr, word_documents = nullptr, word_document = nullptr,
                 word_selection = nullptr;
  // Its options object, released with the declaration by the deleter of its owner.
  std::shared_ptr<void> word_options;
  int saved_opt_1 = 1, saved_opt_2 = 1;

  // Everything but text_g and word_options.
  void clear();
  // Appends the item and the line of the period (number below 0: the highest); false
  // when the enterprise has no such period. An empty M of the enterprise is filled
  // from its OKATO code.
  bool CalcDeclaration(EnterpriseData& ent, uint16_t year, uint16_t quarter, int16_t number,
                       int kind_arg, bool recalc);
  // The waste groups alone of the item CalcDeclaration (without recalculation) would
  // append, by reference into the period they are of, which is returned (null when the
  // enterprise has no such period): those of categories other than 8 and 9 appended to
  // `groups`, theirs to `groups_89`. An empty M of the enterprise is filled as there.
  // The charges by KBK of the item CalcDeclaration (without recalculation) would append
  // for the period of the enterprise, made from the period's sections where they are:
  // the history of a payer reads only the charges. An empty M of the enterprise is
  // filled as there. They take the place of what charges held.
  static void PeriodCharges(EnterpriseData& ent, const PeriodData& period, MunicipalityLookups& places,
                            std::vector<_ACCRUAL_REC>& charges);
  static const PeriodData* WasteGroupsOf(EnterpriseData& ent, uint16_t year, uint16_t quarter, int16_t number,
                                         std::vector<WasteGroupRows>& groups, std::vector<WasteGroupRows>& groups_89);
  void calc_charges(bool force);
  void calc_charges(bool force, MunicipalityLookups& places);
  // Merges the charges of all items into the first by code and municipality and sets
  // the payer's payments of the year against them. Runs once per declaration: later
  // calls change nothing until the declaration is cleared.
  void CalcDeclarationAnnual();
  void SettleAnnualPayments(std::vector<_ACCRUAL_REC>& charges, const CString& inn, uint16_t year);
  // Each waste group of another operator's landfill becomes an item of its own.
  void split_landfill_items();

 private:
  bool annual_done_ = false;
};
