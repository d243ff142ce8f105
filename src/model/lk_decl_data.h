#pragma once
// LkDeclData: one enterprise's declaration for one year in the regulator's
// personal-account format, in memory: the file header, the applicant's requisites, the
// section switches and the section rows. Filled from the data files or from a
// personal-account file, and written as one.

#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// A calculation row of one pollutant of section r10.
struct LkDeclCalcA {
  int32_t code = 0;
  CString name;
  double established_em_pvd = 0, established_em_vsv = 0;
  double actual_em = 0, actual_em_pvd = 0, actual_em_vsv = 0, actual_overlimit = 0;
  double cost = 0;
  double ratio_knd = 0, ratio_kvr = 0, ratio_overlimit = 0, ratio_kot = 0, ratio_kind = 0;
  double sum_pvd = 0, sum_vsv = 0, sum_overlimit = 0, sum_all = 0;
};

// A calculation row of one pollutant of section r20.
struct LkDeclCalcB {
  int32_t code = 0;
  CString name;
  double established_em_nds = 0, established_em_vrs = 0;
  double actual_em = 0, actual_em_nds = 0, actual_em_vrs = 0, actual_overlimit = 0;
  double cost = 0;
  double ratio_knd = 0, ratio_kvr = 0, ratio_overlimit = 0, ratio_kp = 0, ratio_kot = 0,
         ratio_kvo = 0, ratio_kind = 0;
  double sum_nds = 0, sum_vrs = 0, sum_overlimit = 0, sum_all = 0;
};

// A calculation row of one waste of section r30.
struct LkDeclCalcC {
  CString code;  // waste code of the catalogue
  int32_t waste_hazard_class = 0;
  double established_limit = 0, all = 0, utilized = 0, neutralized = 0, actual_prev_period = 0,
         actual_balance = 0, transferred = 0, underlimit = 0, overlimit = 0, place_in_period = 0;
  double cost = 0;
  double ratio_kisp = 0, ratio_kl = 0, ratio_ksl = 0, ratio_kod = 0, ratio_kpo = 0,
         ratio_kst = 0, ratio_kot = 0, ratio_kind = 0;
  double sum_underlimit = 0, sum_overlimit = 0, sum_all = 0;
};

// A source of emissions (r10) or a discharge outlet (r20) under a document.
struct LkDeclSourceA {
  int32_t number = 0;
  CString name;
  CString iski;  // read only, never written
  CString oktmo;
  std::vector<LkDeclCalcA> calcs;
};

struct LkDeclSourceB {
  int32_t number = 0;
  CString name;
  CString iski;
  CString oktmo;
  std::vector<LkDeclCalcB> calcs;
};

// A permit or other document of an object.
struct LkDeclDocA {
  uint16_t permit_marker = 0;  // never written
  int32_t root_id = 0;         // kind of permitting document
  CTime date;
  CString number;
  CString alloted_by;
  CTime period_start, period_finish;
  std::vector<LkDeclSourceA> sources;
};

struct LkDeclDocB {
  int32_t root_id = 0;
  uint16_t permit_marker = 0;
  CTime date;
  CString number;
  CString alloted_by;
  CTime period_start, period_finish;
  std::vector<LkDeclSourceB> sources;
};

struct LkDeclDocC {
  uint16_t permit_marker = 0;
  int32_t root_id = 0;
  CTime date;
  CString number;
  CString alloted_by;
  CTime period_start, period_finish;
  std::vector<LkDeclCalcC> calcs;
};

// An object of negative impact of section r10 (A) or r20 (B); category 0 is none.
struct LkDeclBlockA {
  CString number, name, address, oktmo;
  int32_t category = 0;
  std::vector<LkDeclDocA> documents;
};

struct LkDeclBlockB {
  CString number, name, address, oktmo;
  int32_t category = 0;
  std::vector<LkDeclDocB> documents;
};

// The waste disposal object an r30 row uses.
struct LkDeclOro {
  CString name, number, address, oktmo;
  int32_t is_include = 0;
  int32_t is_clear = 0;
  CString solution_details;
};

struct LkDeclBlockC {
  CString number, name, address, oktmo;
  int32_t category = 0;
  LkDeclOro oro;
  std::vector<LkDeclDocC> documents;
};

// A row of the report total (section r31), named as its elements.
struct LkTotalRow {
  CString onvos_oktmo_10;
  double previous_payments_total_160 = 0, previous_payments_disharges_161 = 0,
         previous_payments_disharges_png_162 = 0, previous_payments_dumps_163 = 0,
         previous_payments_wates_164 = 0, previous_payments_wates_tko_165 = 0;
  double advance_payments_170 = 0;
  double advance_payments_discharges_total_171 = 0, advance_payments_discharges_total_1711 = 0,
         advance_payments_discharges_total_1712 = 0, advance_payments_discharges_total_1713 = 0;
  double advance_payments_burnes_total_172 = 0, advance_payments_burnes_total_1721 = 0,
         advance_payments_burnes_total_1722 = 0, advance_payments_burnes_total_1723 = 0;
  double advance_payments_dumps_total_173 = 0, advance_payments_dumps_total_1731 = 0,
         advance_payments_dumps_total_1732 = 0, advance_payments_dumps_total_1733 = 0;
  double advance_payments_wastes_total_174 = 0, advance_payments_wastes_total_1741 = 0,
         advance_payments_wastes_total_1742 = 0, advance_payments_wastes_total_1743 = 0;
  double advance_payments_wastes_tko_total_175 = 0, advance_payments_wastes_tko_total_1751 = 0,
         advance_payments_wastes_tko_total_1752 = 0, advance_payments_wastes_tko_total_1753 = 0;
  double advance_payment_way_201_id = 0, advance_payment_way_202_id = 0,
         advance_payment_way_203_id = 0, advance_payment_way_204_id = 0,
         advance_payment_way_205_id = 0;
};

struct LkDeclData {
  CString version;  // the filler puts "1.0"
  CString program;  // name and version of the writing program
  CTime made_at;    // time of construction, the export time
  CTime created_at, updated_at;  // of the service request
  CString territory_org;  // code of the regulator's territorial body
  CString spare_t1;
  CString region_oktmo;  // eight digits
  CString spare_t2;
  CString inn_sel;  // the enterprise whose data are collected; names the file
  uint16_t report_year = 0;
  uint16_t spare_w = 0;
  uint16_t corr_no = 0;  // 0 primary, else the number of the correction
  CString full_name, short_name;
  CString legal_street, legal_post, legal_oktmo, legal_mun_text;
  CString post_street, post_post, post_oktmo, post_mun_text;
  CString inn, ogrn, kpp;
  int32_t is_separate = 0;
  CString branch_name, branch_kpp;
  CString okpo, okved;
  CString ceo_full_name, ceo_position;
  CString acc_surname, acc_name, acc_patronymic, acc_position;
  CString rep_name, rep_surname, rep_patronymic, rep_position;  // who files it
  CString is_ceo;
  CString phone, email;
  CString is_non_resident;
  CString register_date, egrul_date;  // yyyy-mm-dd
  CString attorney;
  int32_t r10_on = 0, r11_on = 0, r12_on = 0, r20_on = 0, r30_on = 0, r31_on = 0;
  std::vector<LkDeclBlockA> r10_v;
  std::vector<LkDeclBlockB> r20_v;
  std::vector<LkDeclBlockC> r30_v;  // a read file's r31 objects too
  std::vector<LkTotalRow> total_v;
  std::vector<CString> msg_v;  // messages of the filler's checks, "%s: %s"

  LkDeclData();
  // Back to a fresh data set's state, keeping the version, the program, the enterprise
  // and the total rows.
  void clear();
  // The stamps of an export dated by the user: the request made on the picked day at the
  // clock's time of day (the picker's own time is that of its setting, not of the
  // export), updated a second and exported two seconds after it.
  void StampAt(CTime pickedDay, CTime clock);
};
