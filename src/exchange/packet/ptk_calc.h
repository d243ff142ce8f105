#pragma once
// The calculated declaration in the packet: a report header (CALC_PAYMENT) with one
// calculation position (TOTAL_CALC) per territory and budget classification code, and
// below each position the payments per object for stationary sources, mobile sources,
// discharges and waste placement, with their facts per pollutant, fuel or waste and the
// permit documents each fact is charged under.
//
// Writers append their element under the given parent and return false only when no
// parent is given. Readers fill the record from the element and return false for a
// missing or empty element. Texts are taken unconverted.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

class XmlChildIndex;

// The object of negative impact a stationary or discharge payment belongs to: read
// with the payment; of it only OBJ_CODE is written, when set.
struct item_PTK_PAYMENT_OBJ {
  int32_t OBJ_ORD_NUMB = 0;
  CString OBJ_NAME;
  int32_t OBJ_CATEGORY = 0;
  CString EO_OBJ_NAME;
  CString OBJ_CODE;
  CString ID_EO_OBJ;

  bool operator==(const item_PTK_PAYMENT_OBJ&) const = default;
  void get_PAYMENT_OBJ_fields(const XmlChildIndex& node);
};

// ---- Stationary sources ----

// The part of a pollutant's amounts under one air permit.
struct item_PTK_DOC_EMISS_FACT {
  double RSG1 = 0, RSG2 = 0;
  CString ID_ED;  // the permit

  void clear() { *this = item_PTK_DOC_EMISS_FACT(); }
  bool operator==(const item_PTK_DOC_EMISS_FACT&) const = default;
  bool put_DOC_EMISS_FACT_node(pugi::xml_node parent) const;
  bool get_DOC_EMISS_FACT_node(const pugi::xml_node& node);
};

// One pollutant of an object.
struct item_PTK_STATOBJ_EMISS_FACT {
  int32_t KDZV = 0;  // declaration code
  CString EI = "T";  // unit
  double PDV = 0, VSV = 0, MOG = 0, RSG1 = 0, RSG2 = 0, LIMG = 0;  // amounts
  double NPLATA_PDV = 0, NPLATA_VSV = 0, CF_SP = 0, CF_FB = 0;
  double SUMRSG1 = 0, SUMRSG2 = 0, SUMLIMG = 0, S_EMISS = 0;
  CString KDZV_REFNAME;
  double CF_SR = 0;  // written, not read
  std::vector<item_PTK_DOC_EMISS_FACT> _DOC_EMISS_FACT_v;
  // Not in the file: the owning object's source number and name, set by the reader.
  int32_t OBJ_ORD_NUMB = 0;
  CString OBJ_NAME;

  void clear() { *this = item_PTK_STATOBJ_EMISS_FACT(); }
  bool operator==(const item_PTK_STATOBJ_EMISS_FACT&) const = default;
  bool put_STATOBJ_EMISS_FACT_node(pugi::xml_node parent) const;
  bool get_STATOBJ_EMISS_FACT_node(const pugi::xml_node& node);
};

// Stationary-source payment of one object of negative impact.
struct item_PTK_STATOBJ_EMISS : item_PTK_PAYMENT_OBJ {
  CString ID_EO;
  double CF_PA = 0, CF_UA = 0;
  CString ADDR_EO;
  double SUMRSG1 = 0, SUMRSG2 = 0, SUMLIMG = 0, S_EMISS = 0;
  std::vector<item_PTK_STATOBJ_EMISS_FACT> _STATOBJ_EMISS_FACT_v;

  void clear() { *this = item_PTK_STATOBJ_EMISS(); }
  bool operator==(const item_PTK_STATOBJ_EMISS&) const = default;
  bool put_STATOBJ_EMISS_node(pugi::xml_node parent) const;
  bool get_STATOBJ_EMISS_node(const pugi::xml_node& node);
};

// ---- Mobile sources ----

// One fuel burnt.
struct item_PTK_VEHICLES_EMISS_FACT {
  CString KOD;      // fuel code or name
  double RASX = 0;  // consumption
  CString EI;
  double NPLATA_FU = 0, CF_PA = 0, CF_UA = 0, CF_FB = 0, S_VEMISS = 0;

  void clear() { *this = item_PTK_VEHICLES_EMISS_FACT(); }
  bool operator==(const item_PTK_VEHICLES_EMISS_FACT&) const = default;
  bool put_VEHICLES_EMISS_FACT_node(pugi::xml_node parent) const;
  bool get_VEHICLES_EMISS_FACT_node(const pugi::xml_node& node);
};

struct item_PTK_VEHICLES_EMISS {
  CString ID_EO;
  double S_VEMISS = 0;
  CString OBJ_CODE;  // written when set, not read
  std::vector<item_PTK_VEHICLES_EMISS_FACT> _VEHICLES_EMISS_FACT_v;

  void clear() { *this = item_PTK_VEHICLES_EMISS(); }
  bool operator==(const item_PTK_VEHICLES_EMISS&) const = default;
  bool put_VEHICLES_EMISS_node(pugi::xml_node parent) const;
  bool get_VEHICLES_EMISS_node(const pugi::xml_node& node);
};

// ---- Discharges ----

// The part of a substance's amounts under one discharge permit.
struct item_PTK_DOC_WATER_FACT {
  double PDSG = 0, WTF_LIMG = 0;
  CString ID_WD;  // the permit

  void clear() { *this = item_PTK_DOC_WATER_FACT(); }
  bool operator==(const item_PTK_DOC_WATER_FACT&) const = default;
  bool put_DOC_WATER_FACT_node(pugi::xml_node parent) const;
  bool get_DOC_WATER_FACT_node(const pugi::xml_node& node);
};

// One discharged substance.
struct item_PTK_WATER_FACT {
  int32_t KZW = 0;  // declaration code
  double PDS = 0, VSS = 0, SBG = 0, PDSG = 0, LIMG = 0, SVLIMG = 0;  // amounts
  double NPLATA_PDS = 0, NPLATA_VSS = 0, CF_SP = 0, CF_SS = 0, CF_FB = 0;
  double SPDS = 0, SLIM = 0, SSVLIM = 0, S_WATER = 0;
  CString KZW_REFNAME;
  std::vector<item_PTK_DOC_WATER_FACT> _DOC_WATER_FACT_v;
  // Not in the file: the owning payment's outlet number and name, set by the reader.
  int32_t OBJ_ORD_NUMB = 0;
  CString OBJ_NAME;

  void clear() { *this = item_PTK_WATER_FACT(); }
  bool operator==(const item_PTK_WATER_FACT&) const = default;
  bool put_WATER_FACT_node(pugi::xml_node parent) const;
  bool get_WATER_FACT_node(const pugi::xml_node& node);
};

// Discharge payment into one water body.
struct item_PTK_WATER_PAYMENT : item_PTK_PAYMENT_OBJ {
  CString ID_WO;
  double CF_ES_WT = 0, CF_PA = 0, CF_PI = 0;
  double MG_FON = 0;  // written when above 0
  CString ADDR_WO;
  double SPDS = 0, SLIM = 0, SSVLIM = 0, S_WATER = 0;
  std::vector<item_PTK_WATER_FACT> _WATER_FACT_v;

  void clear() { *this = item_PTK_WATER_PAYMENT(); }
  bool operator==(const item_PTK_WATER_PAYMENT&) const = default;
  bool put_WATER_PAYMENT_node(pugi::xml_node parent) const;
  bool get_WATER_PAYMENT_node(const pugi::xml_node& node);
};

// ---- Waste placement ----

// The part of a waste placed within one waste document's limit.
struct item_PTK_DOC_WASTE_FACT {
  double RAZM_LIMIT = 0;
  CString ID_WSD;  // the waste document

  void clear() { *this = item_PTK_DOC_WASTE_FACT(); }
  bool operator==(const item_PTK_DOC_WASTE_FACT&) const = default;
  bool put_DOC_WASTE_FACT_node(pugi::xml_node parent) const;
  bool get_DOC_WASTE_FACT_node(const pugi::xml_node& node);
};

// One waste placed at a site.
struct item_PTK_WASTE_FACT {
  CString NONE_FKKO;  // the waste's name when it has no catalogue code
  CString ID_WASTE;   // catalogue code, held without spaces
  CString OLD_ID_WASTE, OLD_NONE_FKKO;  // read only
  CString EI;
  int16_t WTYPE = 0, IND_TYPE = 0;
  double LIMIT = 0, FRAZM_LIMIT = 0, FRAZM_SVLIMIT = 0, FORMING = 0, ARRIVAL = 0;
  double ISPOTX = 0, SOTX = 0, DRPRED = 0, DRPREDRAZ = 0, ACCUM_WASTE = 0;
  double BP_ACCUM_WASTE = 0;
  double ACCUM_WASTE_11 = 0;  // read only
  double RAZM = 0, RAZM_LIMIT = 0, RAZM_SVLIMIT = 0, ACCUMUL_3Y = 0;
  double NPLATA_LIMIT = 0, CF_SP = 0, CF_FB = 0;
  double TOTALLCOST_LIM = 0, TOTALLCOST_SVLIM = 0, S_WASTE = 0;
  double DRPRED_TKO = 0, CF_WS2016 = 0;
  std::vector<item_PTK_DOC_WASTE_FACT> _DOC_WASTE_FACT_v;

  void clear() { *this = item_PTK_WASTE_FACT(); }
  bool operator==(const item_PTK_WASTE_FACT&) const = default;
  bool put_WASTE_FACT_node(pugi::xml_node parent) const;
  bool get_WASTE_FACT_node(const pugi::xml_node& node);
};

// Waste placement payment at one site.
struct item_PTK_WASTE_PAYMENT {
  CString ID_WSO;  // the placement site; written when set
  CString ID_EO;
  CString ID_ORG;  // the site's operator; written when set
  double CF_PA = 0, CF_WF = 0;
  CString SNAME_ORG, NAME_WSO, REGNUM_WSO, ADDR_WSO;
  int16_t IND_ZONE = 0, IND_SPEC = 0;  // flags
  int16_t FROF = 0;
  CString EO_OBJ_NAME, EO_LOC_ADDR;
  double TOTALLCOST_LIM = 0, TOTALLCOST_SVLIM = 0, S_WASTE = 0;
  CString OBJ_CODE;  // written when set, not read
  // Read only.
  CString MSP_ID, RPT_REGNUM;
  int16_t WSP_TKO = 0;
  std::vector<item_PTK_WASTE_FACT> _WASTE_FACT_v;

  void clear() { *this = item_PTK_WASTE_PAYMENT(); }
  bool operator==(const item_PTK_WASTE_PAYMENT&) const = default;
  bool put_WASTE_PAYMENT_node(pugi::xml_node parent) const;
  bool get_WASTE_PAYMENT_node(const pugi::xml_node& node);
};

// ---- Positions and reports ----

// One calculation position: a territory and a budget classification code.
struct item_PTK_TOTAL_CALC {
  CString OKATO;
  double CF_ES_EM = 0, CF_ES_WS = 0;
  CString KBK;
  double S_NOPRIV = 0, S_AIRPDV = 0, S_AIRVSV = 0, S_AIRLIM = 0, S_TRANSP = 0;
  double S_WTPDS = 0, S_WTVSS = 0, S_WTLIM = 0, S_WSINLIM = 0, S_WSNOLIM = 0, S_PAY = 0;
  double S_ACTION = 0, S_SOCIAL = 0, S_SEWAGE = 0;  // written, not read
  std::vector<item_PTK_STATOBJ_EMISS> _STATOBJ_EMISS_v;
  std::vector<item_PTK_VEHICLES_EMISS> _VEHICLES_EMISS_v;
  std::vector<item_PTK_WATER_PAYMENT> _WATER_PAYMENT_v;
  std::vector<item_PTK_WASTE_PAYMENT> _WASTE_PAYMENT_v;

  void clear() { *this = item_PTK_TOTAL_CALC(); }
  bool operator==(const item_PTK_TOTAL_CALC&) const = default;
  bool put_TOTAL_CALC_node(pugi::xml_node parent) const;
  bool get_TOTAL_CALC_node(const pugi::xml_node& node);
};

// One declaration: its report period, kind and the organisation's signatories.
struct item_PTK_CALC_PAYMENT {
  int16_t YEAR = 0, RPT_PERIOD = 0;
  int16_t TYPE_DOC = 0;      // the correction number is written only above 1
  int16_t NUMB_COR_RPT = 0;
  CString ROSPRIR;  // the regulator's office
  CString FNAME, ADDR_STR;
  int16_t ORG_SCALE = 0;  // size category 0 to 3, written as the code 3 to 6
  CString PHONE, CHIEF, ACNTG;
  std::vector<item_PTK_TOTAL_CALC> _TOTAL_CALC_v;

  void clear() { *this = item_PTK_CALC_PAYMENT(); }
  bool operator==(const item_PTK_CALC_PAYMENT&) const = default;
  bool put_CALC_PAYMENT_node(pugi::xml_node parent) const;
  bool get_CALC_PAYMENT_node(const pugi::xml_node& node);
};
