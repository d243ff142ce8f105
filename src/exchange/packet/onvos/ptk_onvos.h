#pragma once
// The ONVOS layout of the declaration packet: every organisation lists its objects of
// negative impact (ONVOS), each with its sources, placement objects, permit documents
// and calculations. The readers take the texts from UTF-8 into cp1251 where the layout
// holds free text; codes and identifiers of the regulator's numbering stay as read.
// Each reader fills a cleared record and returns false for a missing element.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// An emission source or a water outlet of an object.
struct item_PTK_SOURCE_ONVOS {
  CString ID_SOURCE;
  int32_t SOURCE_NUM = 0;
  CString SOURCE_NAME, OKTMO;
  int32_t RESERV_PRZ = 0, ESP_PRZ = 0, KVO_PRZ = 0;

  void clear() { *this = item_PTK_SOURCE_ONVOS(); }
  // The outlets' OKTMO is free text, the sources' a code.
  bool get_node(const pugi::xml_node& node, bool convertOktmo);
};
using item_PTK_EMISS_OBJECT_ONVOS = item_PTK_SOURCE_ONVOS;
using item_PTK_WATER_OBJECT_ONVOS = item_PTK_SOURCE_ONVOS;

struct item_PTK_WASTE_OBJECT_ONVOS {
  CString ID_WASTE_OBJ, WASTE_OBJ_NAME, OKTMO, WASTE_OBJ_ADDR;
  int32_t PRZ_GRORO = 0, PRZ_NON_IMPACT = 0;
  CString TERR_ORG_DES;

  void clear() { *this = item_PTK_WASTE_OBJECT_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

// A permit for emissions or discharges.
struct item_PTK_EMISSION_DOC_ONVOS {
  CString ID_DOC;
  int32_t ID_DOC_TYPE = 0;
  CString NUM_DOC;
  CTime DATE_DOC, DATE_BEGIN, DATE_END;
  CString ID_ONVOS;
  int32_t ONVOS_CATEGORY = 0;

  void clear() { *this = item_PTK_EMISSION_DOC_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};
using item_PTK_WATER_DOC_ONVOS = item_PTK_EMISSION_DOC_ONVOS;

struct item_PTK_WASTE_DOC_ONVOS {
  CString ID_DOC, NUM_DOC;
  CTime DATE_DOC, DATE_BEGIN, DATE_END, DOC_EXT_BDATE, DOC_EXT_EDATE, DOC_STOP_DATE;
  std::vector<CString> _ID_EO_v;  // the objects covered

  void clear() { *this = item_PTK_WASTE_DOC_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

// A pollutant row of stationary sources (ID_POLLUTANT a text) or of discharges (a number).
struct item_PTK_POLLUTANT_ROW_ONVOS {
  CString KBK_CODE, ID_ONVOS, ID_DOC, DOC_TYPE, ID_SOURCE;
  CString ID_POLLUTANT;        // stationary rows
  int32_t ID_POLLUTANT_N = 0;  // discharge rows
  CString POLLUTANT_CODE, POLLUTANT_NAME;
  double NORM_DV = 0, NORM_VRV = 0, EMIS_FACT = 0, EMIS_FACT_ND = 0, EMIS_FACT_VR = 0, EMIS_FACT_PR = 0;
  double FEE_RATE = 0, COEF_ND = 0, COEF_VR = 0, COEF_PR = 0, COEF_OT = 0, COEF_KP = 0;
  double SUM_ND = 0, SUM_VR = 0, SUM_PR = 0, SUM_TOTAL = 0;

  void clear() { *this = item_PTK_POLLUTANT_ROW_ONVOS(); }
  bool get_node(const pugi::xml_node& node, bool water);
};
using item_PTK_STATOBJ_EMISS_ONVOS = item_PTK_POLLUTANT_ROW_ONVOS;
using item_PTK_WATER_PAYMENT_ONVOS = item_PTK_POLLUTANT_ROW_ONVOS;

struct item_PTK_WASTE_PAYMENT_ONVOS {
  CString KBK_CODE, ID_ONVOS, ID_DOC1;
  int32_t DOC_TYPE1 = 0;
  CString ID_DOC2;
  int32_t DOC_TYPE2 = 0;
  CString ID_WASTE_OBJ, FKKO_CODE, FKKO_NAME;
  int32_t FKKO_CLASS = 0;
  double NORM_DV = 0, VAL_FORMED = 0, VAL_UTIL = 0, VAL_NEUTR = 0, VAL_FACT_11 = 0, VAL_BALANCE = 0;
  double VAL_TRANSF_REGOP = 0, VAL_POSTED = 0, VAL_POSTED_NDV = 0, VAL_POSTED_PR = 0, VAL_WASTE = 0;
  double FEE_RATE = 0, COEF_ISP = 0, COEF_L = 0, COEF_SL = 0, COEF_OD = 0, COEF_PO = 0, COEF_ST = 0, COEF_OT = 0;
  double SUM_ND = 0, SUM_PR = 0, SUM_TOTAL = 0;

  void clear() { *this = item_PTK_WASTE_PAYMENT_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

struct item_PTK_TOTAL_CALC_ONVOS {
  CString OKATO;
  double CF_ES_WS = 0, CF_ES_EM = 0;
  CString KBK;
  double S_NOPRIV = 0, S_PAY = 0;
  std::vector<item_PTK_STATOBJ_EMISS_ONVOS> _STATOBJ_EMISS_v;
  std::vector<item_PTK_WATER_PAYMENT_ONVOS> _WATER_PAYMENT_v;
  std::vector<item_PTK_WASTE_PAYMENT_ONVOS> _WASTE_PAYMENT_v;

  void clear() { *this = item_PTK_TOTAL_CALC_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

struct item_PTK_CALC_PAYMENT_ONVOS {
  int16_t YEAR = 0, RPT_PERIOD = 0, TYPE_DOC = 0, NUMB_COR_RPT = 0;
  int32_t RPN_CODE = 0;
  CString ROSPRIR, FNAME, ADDR_STR;
  int32_t ORG_SCALE = 0;
  CString PHONE, CHIEF;
  CTime CHIEF_SDATE;
  CString ACNTG;
  CTime ACNTG_SDATE;
  double CF_ND = 0, CF_VR = 0, CF_L = 0;
  std::vector<item_PTK_TOTAL_CALC_ONVOS> _TOTAL_CALC_v;

  void clear() { *this = item_PTK_CALC_PAYMENT_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

struct item_PTK_ONVOS {
  CString ID_ONVOS, ONVOS_NUMBER;
  int32_t ONVOS_CATEGORY = 0;
  CString OKTMO;
  std::vector<item_PTK_EMISSION_DOC_ONVOS> _EMISSION_DOC_v;
  std::vector<item_PTK_WATER_DOC_ONVOS> _WATER_DOC_v;
  std::vector<item_PTK_WASTE_DOC_ONVOS> _WASTE_DOC_v;
  std::vector<item_PTK_EMISS_OBJECT_ONVOS> _EMISS_OBJ_v;
  std::vector<item_PTK_WASTE_OBJECT_ONVOS> _WASTE_OBJECT_v;
  std::vector<item_PTK_WATER_OBJECT_ONVOS> _WATER_OBJECT_v;
  std::vector<item_PTK_CALC_PAYMENT_ONVOS> _CALC_PAYMENT_v;

  void clear() { *this = item_PTK_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
};

struct _PTK_ORG_INFO_ONVOS {
  CString ID_ORG, FNAME, SNAME;
  int32_t FINDIVID = 0;
  CString INN, OGRN;
  CTime REG_DATE;
  CString KPP;
  CString ADDJ_OKTMO, ADDJ_INDEX, ADDR_JUR, ADDJ_STREET;
  CString ADDF_OKTMO, ADDF_INDEX, ADDR_FACT, ADDF_STREET;
  CString ADDP_OKTMO, ADDP_INDEX, ADDR_POST, ADDP_STREET;
  CString PHONE, EMAIL, FAX;
  int16_t ORG_SCALE = 0;
  CString CHIEF, CHIEF_POST, PHONE_CHIEF, ACNTG, PHONE_ACNTG, CHSUB_DOC, ACSUB_DOC;
  CString CURR_ACC, BANK, BIC, KORR_ACC, OKPO, ID_PORG;
  int16_t SEP_DIV = 0;
  std::vector<CString> _OKVED_v;
  std::vector<item_PTK_ONVOS> _ONVOS_v;

  void clear() { *this = _PTK_ORG_INFO_ONVOS(); }
  bool get_node(const pugi::xml_node& node);
  // The legal address as one text: index, address and street joined by ", ".
  CString JoinLegalAddress() const;
};
