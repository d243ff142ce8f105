#pragma once
// Permits, waste documents and objects of an organisation in the declaration packet
// (DATA_PACKET_NI): one record per element, fields named after the element's children.
// The writers put out the permit headers and the objects; the pollutant, waste and limit
// lists below a permit are read from other producers' packets but never written.
//
// Writers append their element under the given parent and return false only when no
// parent is given. Readers fill the record from the element and return false for a
// missing or empty element, leaving the record as it was. Texts are taken unconverted;
// the packet reader converts the whole packet afterwards.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

class XmlChildIndex;

// ---- Air emission permits ----

struct item_PTK_EMISS_POLLUTANT {
  int32_t KDZV = 0;  // declaration code of the pollutant
  CString KZW_REFNAME;
  double PDVGS = 0, PDV = 0, VSV = 0;

  void clear() { *this = item_PTK_EMISS_POLLUTANT(); }
  bool operator==(const item_PTK_EMISS_POLLUTANT&) const = default;
  bool get_EMISS_POLLUTANT_node(const pugi::xml_node& node);
};

// An object that an air permit covers.
struct item_PTK_OBJ_EMISS_DOC {
  CString ID_EO;
  std::vector<item_PTK_EMISS_POLLUTANT> _EMISS_POLLUTANT_v;  // read only

  void clear() { *this = item_PTK_OBJ_EMISS_DOC(); }
  bool operator==(const item_PTK_OBJ_EMISS_DOC&) const = default;
  bool put_OBJ_EMISS_DOC_node(pugi::xml_node parent) const;
  bool get_OBJ_EMISS_DOC_node(const pugi::xml_node& node);
};

struct item_PTK_EMISSION_DOC {
  CString ID_ED, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END;
  std::vector<item_PTK_EMISS_POLLUTANT> _EMISS_POLLUTANT_v;  // read only
  std::vector<item_PTK_OBJ_EMISS_DOC> _OBJ_EMISS_DOC_v;     // the objects as read
  item_PTK_OBJ_EMISS_DOC _OBJ_EMISS_DOC;                    // the object as written

  void clear() { *this = item_PTK_EMISSION_DOC(); }
  bool operator==(const item_PTK_EMISSION_DOC&) const = default;
  bool put_EMISSION_DOC_node(pugi::xml_node parent) const;
  bool get_EMISSION_DOC_node(const pugi::xml_node& node);
};

// ---- Discharge permits ----

struct item_PTK_WATER_POLLUTANT {
  int32_t KZW = 0;  // declaration code of the substance
  CString KZW_REFNAME;
  double CPDS = 0, MPDS = 0, MVSS = 0;

  void clear() { *this = item_PTK_WATER_POLLUTANT(); }
  bool operator==(const item_PTK_WATER_POLLUTANT&) const = default;
  bool get_WATER_POLLUTANT_node(const pugi::xml_node& node);
};

// A water body that a discharge permit covers.
struct item_PTK_OBJ_WATER_DOC {
  CString ID_WO, DATE_BEGIN, DATE_END;
  CString DOC_EXT_BDATE, DOC_EXT_EDATE;  // an extension; written only when set
  std::vector<item_PTK_WATER_POLLUTANT> _WATER_POLLUTANT_v;  // read only

  void clear() { *this = item_PTK_OBJ_WATER_DOC(); }
  bool operator==(const item_PTK_OBJ_WATER_DOC&) const = default;
  bool put_OBJ_WATER_DOC_node(pugi::xml_node parent) const;
  bool get_OBJ_WATER_DOC_node(const pugi::xml_node& node);
};

struct item_PTK_WATER_DOC {
  CString ID_WD, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END;
  std::vector<item_PTK_OBJ_WATER_DOC> _OBJ_WATER_DOC_v;
  std::vector<item_PTK_WATER_POLLUTANT> _WATER_POLLUTANT_v;  // read only

  void clear() { *this = item_PTK_WATER_DOC(); }
  bool operator==(const item_PTK_WATER_DOC&) const = default;
  bool put_WATER_DOC_node(pugi::xml_node parent) const;
  bool get_WATER_DOC_node(const pugi::xml_node& node);
};

// ---- Waste documents (read in full, written as a header only) ----

struct item_PTK_OBJ_YLIMIT {
  CString ID_WSO;  // the placement object
  int16_t YEAR = 0;
  double LIMITSY = 0, LIMIT_SE = 0;

  void clear() { *this = item_PTK_OBJ_YLIMIT(); }
  bool operator==(const item_PTK_OBJ_YLIMIT&) const = default;
  bool get_OBJ_YLIMIT_node(const pugi::xml_node& node);
};

struct item_PTK_TRANSF_YLIMIT {
  CString ID_WSO, ID_ORG;  // the placement object and the receiving organisation
  int16_t YEAR = 0;
  double LIMIT_TR = 0;

  void clear() { *this = item_PTK_TRANSF_YLIMIT(); }
  bool operator==(const item_PTK_TRANSF_YLIMIT&) const = default;
  bool get_TRANSF_YLIMIT_node(const pugi::xml_node& node);
};

struct item_PTK_WASTE_POLLUTANT {
  CString NONE_FKKO;  // the waste's name when it has no catalogue code
  CString ID_WASTE;   // the waste catalogue code
  int16_t WTYPE = 0, IND_TYPE = 0;
  double WSNORMY = 0;  // yearly norm
  std::vector<item_PTK_OBJ_YLIMIT> _OBJ_YLIMIT_v;
  std::vector<item_PTK_TRANSF_YLIMIT> _TRANSF_YLIMIT_v;

  void clear() { *this = item_PTK_WASTE_POLLUTANT(); }
  bool operator==(const item_PTK_WASTE_POLLUTANT&) const = default;
  bool get_WASTE_POLLUTANT_node(const pugi::xml_node& node);
};

struct item_PTK_OBJ_WASTE_DOC {
  CString ID_EO;
  std::vector<item_PTK_WASTE_POLLUTANT> _WASTE_POLLUTANT_v;

  void clear() { *this = item_PTK_OBJ_WASTE_DOC(); }
  bool operator==(const item_PTK_OBJ_WASTE_DOC&) const = default;
  bool get_OBJ_WASTE_DOC_node(const pugi::xml_node& node);
};

struct item_PTK_WASTE_DOC {
  CString ID_WSD, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END;
  CString DOC_EXT_BDATE, DOC_EXT_EDATE, DOC_STOP_DATE;  // read only
  std::vector<item_PTK_OBJ_WASTE_DOC> _OBJ_WASTE_DOC_v;      // read only
  std::vector<item_PTK_WASTE_POLLUTANT> _WASTE_POLLUTANT_v;  // read only

  void clear() { *this = item_PTK_WASTE_DOC(); }
  bool operator==(const item_PTK_WASTE_DOC&) const = default;
  bool put_WASTE_DOC_node(pugi::xml_node parent) const;
  bool get_WASTE_DOC_node(const pugi::xml_node& node);
  // The WASTE_POLLUTANT children directly under the document.
  void get_WASTE_POLLUTANT_list(const XmlChildIndex& node);
};

// ---- Objects ----

// An object of negative impact.
struct item_PTK_EMISS_OBJECT {
  CString ID_EO, NAME_EO, OKATO, ADDR_EO;
  int16_t OBJ_EXPLOITATION = 0;
  int16_t URBAN_AIR = 0;  // flag
  int16_t WM_POOL = 0, AREA_INFO = 0;
  int16_t POPUL_LOC = 0, DRINK_WTS = 0;  // flags
  double MG_FON = 0;
  CString EXPL_DATE;         // start of operation, as a text
  int16_t OBJ_CATEGORY = 0;  // element OBJ_DECL_CATEGORY
  CString OBJ_CODE;          // registration code
  CString NOT_REG_OBJ;       // "true" or "false"

  void clear() { *this = item_PTK_EMISS_OBJECT(); }
  bool operator==(const item_PTK_EMISS_OBJECT&) const = default;
  bool put_EMISS_OBJECT_node(pugi::xml_node parent) const;
  bool get_EMISS_OBJECT_node(const pugi::xml_node& node);
};

// A water body that receives discharges.
struct item_PTK_WATER_OBJECT {
  CString ID_WO, NAME_WO, OKATO, ADDR_WO;
  int16_t OBJ_EXPLOITATION = 0;
  int16_t URBAN_AIR = 0;  // flag
  int16_t WM_POOL = 0, AREA_INFO = 0;
  int16_t POPUL_LOC = 0, DRINK_WTS = 0;  // flags
  double MG_FON = 0;
  CString ID_EO;

  void clear() { *this = item_PTK_WATER_OBJECT(); }
  bool operator==(const item_PTK_WATER_OBJECT&) const = default;
  bool put_WATER_OBJECT_node(pugi::xml_node parent) const;
  bool get_WATER_OBJECT_node(const pugi::xml_node& node);
};

// A waste placement site.
struct item_PTK_WASTE_OBJECT {
  CString ID_WSO, NAME_WSO, OKATO, ADDR_WSO;
  int16_t OBJ_EXPLOITATION = 0;
  int16_t URBAN_AIR = 0;  // flag
  int16_t AREA_INFO = 0;
  int16_t POPUL_LOC = 0, DRINK_WTS = 0, IND_ZONE = 0, IND_SPEC = 0;  // flags
  CString REGNUM_WSO;  // number in the state register
  CString ID_EO;       // the object of negative impact it belongs to

  void clear() { *this = item_PTK_WASTE_OBJECT(); }
  bool operator==(const item_PTK_WASTE_OBJECT&) const = default;
  bool put_WASTE_OBJECT_node(pugi::xml_node parent) const;
  bool get_WASTE_OBJECT_node(const pugi::xml_node& node);
};
