// The readers of the ONVOS layout's elements.

#include "exchange/packet/onvos/ptk_onvos.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "exchange/packet/ptk_packet.h"
#include "exchange/packet/ptk_xml.h"

namespace ptk_onvos {

// A free text, trimmed and taken from UTF-8; a code, trimmed and taken as it is. Each
// takes the element or its child index.
template <typename Node>
CString Text(const Node& node, const char* name) { return XmlChildText(node, name, 1); }
template <typename Node>
CString Code(const Node& node, const char* name) { return XmlChildText(node, name); }
template <typename Node>
int32_t Int(const Node& node, const char* name) { return XmlChildInt(node, name); }
template <typename Node>
int16_t Short(const Node& node, const char* name) { return static_cast<int16_t>(XmlChildInt(node, name)); }
template <typename Node>
double Real(const Node& node, const char* name) { return XmlChildDouble(node, name); }
template <typename Node>
CTime Date(const Node& node, const char* name) { return XmlChildIsoDate(node, name); }

// Every child of that name into a cleared record, read in place and kept when its
// reader takes it. The list is sized once: the records are large, and moving them on
// each growth cost more than counting the children.
template <typename Node, typename Item, typename Read>
void ReadEach(const Node& parent, const char* name, std::vector<Item>& list, Read read) {
  const pugi::xml_node first = parent.child(name);
  size_t count = 0;
  for (pugi::xml_node child = first; child; child = child.next_sibling(name)) ++count;
  list.reserve(list.size() + count);
  for (pugi::xml_node child = first; child; child = child.next_sibling(name))
    if (!read(list.emplace_back(), child)) list.pop_back();
}

}  // namespace ptk_onvos

using namespace ptk_onvos;

bool item_PTK_SOURCE_ONVOS::get_node(const pugi::xml_node& element, bool convertOktmo) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_SOURCE = Text(node, "ID_SOURCE");
  SOURCE_NUM = Int(node, "SOURCE_NUM");
  SOURCE_NAME = Text(node, "SOURCE_NAME");
  OKTMO = convertOktmo ? Text(node, "OKTMO") : Code(node, "OKTMO");
  RESERV_PRZ = Int(node, "RESERV_PRZ");
  ESP_PRZ = Int(node, "ESP_PRZ");
  KVO_PRZ = Int(node, "KVO_PRZ");
  return true;
}

bool item_PTK_WASTE_OBJECT_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WASTE_OBJ = Text(node, "ID_WASTE_OBJ");
  WASTE_OBJ_NAME = Text(node, "WASTE_OBJ_NAME");
  OKTMO = Code(node, "OKTMO");
  WASTE_OBJ_ADDR = Text(node, "WASTE_OBJ_ADDR");
  PRZ_GRORO = Int(node, "PRZ_GRORO");
  PRZ_NON_IMPACT = Int(node, "PRZ_NON_IMPACT");
  TERR_ORG_DES = Text(node, "TERR_ORG_DES");
  return true;
}

bool item_PTK_EMISSION_DOC_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_DOC = Text(node, "ID_DOC");
  ID_DOC_TYPE = Int(node, "ID_DOC_TYPE");
  NUM_DOC = Text(node, "NUM_DOC");
  DATE_DOC = Date(node, "DATE_DOC");
  DATE_BEGIN = Date(node, "DATE_BEGIN");
  DATE_END = Date(node, "DATE_END");
  ID_ONVOS = Text(node, "ID_ONVOS");
  ONVOS_CATEGORY = Int(node, "ONVOS_CATEGORY");
  return true;
}

bool item_PTK_WASTE_DOC_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_DOC = Text(node, "ID_DOC");
  NUM_DOC = Text(node, "NUM_DOC");
  DATE_DOC = Date(node, "DATE_DOC");
  DATE_BEGIN = Date(node, "DATE_BEGIN");
  DATE_END = Date(node, "DATE_END");
  DOC_EXT_BDATE = Date(node, "DOC_EXT_BDATE");
  DOC_EXT_EDATE = Date(node, "DOC_EXT_EDATE");
  DOC_STOP_DATE = Date(node, "DOC_STOP_DATE");
  // An OBJ_WASTE_DOC without ID_EO still covers an (empty) object.
  for (pugi::xml_node child = node.child("OBJ_WASTE_DOC"); child; child = child.next_sibling("OBJ_WASTE_DOC"))
    _ID_EO_v.push_back(Code(child, "ID_EO"));
  return true;
}

namespace {

using PollutantRow = item_PTK_POLLUTANT_ROW_ONVOS;
using PollutantFields = ptk_xml::FieldTable<PollutantRow>;

// The fields of a stationary or a discharge row: a discharge row's pollutant is a number.
PollutantFields MakePollutantFields(bool water) {
  using F = PollutantFields;
  std::vector<F::Field> fields = {
      F::Text("KBK_CODE", &PollutantRow::KBK_CODE), F::Text("ID_ONVOS", &PollutantRow::ID_ONVOS),
      F::Text("ID_DOC", &PollutantRow::ID_DOC),     F::Text("DOC_TYPE", &PollutantRow::DOC_TYPE),
      F::Text("ID_SOURCE", &PollutantRow::ID_SOURCE),
  };
  if (water) {
    fields.push_back(F::Int("ID_POLLUTANT", &PollutantRow::ID_POLLUTANT_N));
  } else {
    fields.push_back(F::Text("ID_POLLUTANT", &PollutantRow::ID_POLLUTANT));
    fields.push_back(F::Text("POLLUTANT_CODE", &PollutantRow::POLLUTANT_CODE));
  }
  fields.push_back(F::Text("POLLUTANT_NAME", &PollutantRow::POLLUTANT_NAME));
  for (const auto& [name, field] : std::initializer_list<std::pair<const char*, double PollutantRow::*>>{
           {"NORM_DV", &PollutantRow::NORM_DV},         {"NORM_VRV", &PollutantRow::NORM_VRV},
           {"EMIS_FACT", &PollutantRow::EMIS_FACT},     {"EMIS_FACT_ND", &PollutantRow::EMIS_FACT_ND},
           {"EMIS_FACT_VR", &PollutantRow::EMIS_FACT_VR}, {"EMIS_FACT_PR", &PollutantRow::EMIS_FACT_PR},
           {"FEE_RATE", &PollutantRow::FEE_RATE},       {"COEF_ND", &PollutantRow::COEF_ND},
           {"COEF_VR", &PollutantRow::COEF_VR},         {"COEF_PR", &PollutantRow::COEF_PR},
           {"COEF_OT", &PollutantRow::COEF_OT},         {"COEF_KP", &PollutantRow::COEF_KP},
           {"SUM_ND", &PollutantRow::SUM_ND},           {"SUM_VR", &PollutantRow::SUM_VR},
           {"SUM_PR", &PollutantRow::SUM_PR},           {"SUM_TOTAL", &PollutantRow::SUM_TOTAL},
       })
    fields.push_back(F::Real(name, field));
  return PollutantFields(std::move(fields));
}

using WasteRowItem = item_PTK_WASTE_PAYMENT_ONVOS;
using WasteFields = ptk_xml::FieldTable<WasteRowItem>;

WasteFields MakeWasteFields() {
  using F = WasteFields;
  std::vector<F::Field> fields = {
      F::Code("KBK_CODE", &WasteRowItem::KBK_CODE),   F::Text("ID_ONVOS", &WasteRowItem::ID_ONVOS),
      F::Text("ID_DOC1", &WasteRowItem::ID_DOC1),     F::Int("DOC_TYPE1", &WasteRowItem::DOC_TYPE1),
      F::Text("ID_DOC2", &WasteRowItem::ID_DOC2),     F::Int("DOC_TYPE2", &WasteRowItem::DOC_TYPE2),
      F::Text("ID_WASTE_OBJ", &WasteRowItem::ID_WASTE_OBJ), F::Code("FKKO_CODE", &WasteRowItem::FKKO_CODE),
      F::Text("FKKO_NAME", &WasteRowItem::FKKO_NAME), F::Int("FKKO_CLASS", &WasteRowItem::FKKO_CLASS),
  };
  for (const auto& [name, field] : std::initializer_list<std::pair<const char*, double WasteRowItem::*>>{
           {"NORM_DV", &WasteRowItem::NORM_DV},
           {"VAL_FORMED", &WasteRowItem::VAL_FORMED},
           {"VAL_UTIL", &WasteRowItem::VAL_UTIL},
           {"VAL_NEUTR", &WasteRowItem::VAL_NEUTR},
           {"VAL_FACT_11", &WasteRowItem::VAL_FACT_11},
           {"VAL_BALANCE", &WasteRowItem::VAL_BALANCE},
           {"VAL_TRANSF_REGOP", &WasteRowItem::VAL_TRANSF_REGOP},
           {"VAL_POSTED", &WasteRowItem::VAL_POSTED},
           {"VAL_POSTED_NDV", &WasteRowItem::VAL_POSTED_NDV},
           {"VAL_POSTED_PR", &WasteRowItem::VAL_POSTED_PR},
           {"VAL_WASTE", &WasteRowItem::VAL_WASTE},
           {"FEE_RATE", &WasteRowItem::FEE_RATE},
           {"COEF_ISP", &WasteRowItem::COEF_ISP},
           {"COEF_L", &WasteRowItem::COEF_L},
           {"COEF_SL", &WasteRowItem::COEF_SL},
           {"COEF_OD", &WasteRowItem::COEF_OD},
           {"COEF_PO", &WasteRowItem::COEF_PO},
           {"COEF_ST", &WasteRowItem::COEF_ST},
           {"COEF_OT", &WasteRowItem::COEF_OT},
           {"SUM_ND", &WasteRowItem::SUM_ND},
           {"SUM_PR", &WasteRowItem::SUM_PR},
           {"SUM_TOTAL", &WasteRowItem::SUM_TOTAL},
       })
    fields.push_back(F::Real(name, field));
  return WasteFields(std::move(fields));
}

}  // namespace

bool item_PTK_POLLUTANT_ROW_ONVOS::get_node(const pugi::xml_node& element, bool water) {
  if (!ptk_xml::IsElement(element)) return false;
  static const PollutantFields air = MakePollutantFields(false), discharge = MakePollutantFields(true);
  (water ? discharge : air).Read(*this, element);
  return true;
}

bool item_PTK_WASTE_PAYMENT_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  static const WasteFields fields = MakeWasteFields();
  fields.Read(*this, element);
  return true;
}

bool item_PTK_TOTAL_CALC_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  using Total = item_PTK_TOTAL_CALC_ONVOS;
  using F = ptk_xml::FieldTable<Total>;
  static const F fields({
      F::Code("OKATO", &Total::OKATO),       F::Real("CF_ES_WS", &Total::CF_ES_WS),
      F::Real("CF_ES_EM", &Total::CF_ES_EM), F::Code("KBK", &Total::KBK),
      F::Real("S_NOPRIV", &Total::S_NOPRIV), F::Real("S_PAY", &Total::S_PAY),
      F::List("STATOBJ_EMISS", 0),           F::List("WATER_PAYMENT", 1),
      F::List("WASTE_PAYMENT", 2),
  });
  ptk_xml::ChildRun rows[3];
  fields.Read(*this, element, rows);
  ptk_xml::AppendRun(rows[0], "STATOBJ_EMISS", _STATOBJ_EMISS_v,
                     [](item_PTK_STATOBJ_EMISS_ONVOS& row, const pugi::xml_node& child) { return row.get_node(child, false); });
  ptk_xml::AppendRun(rows[1], "WATER_PAYMENT", _WATER_PAYMENT_v,
                     [](item_PTK_WATER_PAYMENT_ONVOS& row, const pugi::xml_node& child) { return row.get_node(child, true); });
  ptk_xml::AppendRun(rows[2], "WASTE_PAYMENT", _WASTE_PAYMENT_v,
                     [](item_PTK_WASTE_PAYMENT_ONVOS& row, const pugi::xml_node& child) { return row.get_node(child); });
  return true;
}

bool item_PTK_CALC_PAYMENT_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  YEAR = Short(node, "YEAR");
  RPT_PERIOD = Short(node, "RPT_PERIOD");
  TYPE_DOC = Short(node, "TYPE_DOC");
  NUMB_COR_RPT = Short(node, "NUMB_COR_RPT");
  RPN_CODE = Int(node, "RPN_CODE");
  ROSPRIR = Text(node, "ROSPRIR");
  FNAME = Text(node, "FNAME");
  ADDR_STR = Text(node, "ADDR_STR");
  ORG_SCALE = Int(node, "ORG_SCALE");
  PHONE = Text(node, "PHONE");
  CHIEF = Text(node, "CHIEF");
  CHIEF_SDATE = Date(node, "CHIEF_SDATE");
  ACNTG = Text(node, "ACNTG");
  ACNTG_SDATE = Date(node, "ACNTG_SDATE");
  CF_ND = Real(node, "CF_ND");
  CF_VR = Real(node, "CF_VR");
  CF_L = Real(node, "CF_L");
  ReadEach(node, "TOTAL_CALC", _TOTAL_CALC_v,
           [](item_PTK_TOTAL_CALC_ONVOS& total, const pugi::xml_node& child) { return total.get_node(child); });
  return true;
}

bool item_PTK_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_ONVOS = Text(node, "ID_ONVOS");
  ONVOS_NUMBER = Text(node, "ONVOS_NUMBER");
  ONVOS_CATEGORY = Int(node, "ONVOS_CATEGORY");
  OKTMO = Code(node, "OKTMO");
  ReadEach(node, "EMISS_OBJECT", _EMISS_OBJ_v,
           [](item_PTK_EMISS_OBJECT_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child, false); });
  ReadEach(node, "WASTE_OBJECT", _WASTE_OBJECT_v,
           [](item_PTK_WASTE_OBJECT_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  ReadEach(node, "WATER_OBJECT", _WATER_OBJECT_v,
           [](item_PTK_WATER_OBJECT_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child, true); });
  ReadEach(node, "EMISSION_DOC", _EMISSION_DOC_v,
           [](item_PTK_EMISSION_DOC_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  ReadEach(node, "WATER_DOC", _WATER_DOC_v,
           [](item_PTK_WATER_DOC_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  ReadEach(node, "WASTE_DOC", _WASTE_DOC_v,
           [](item_PTK_WASTE_DOC_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  ReadEach(node, "CALC_PAYMENT", _CALC_PAYMENT_v,
           [](item_PTK_CALC_PAYMENT_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  return true;
}

bool _PTK_ORG_INFO_ONVOS::get_node(const pugi::xml_node& element) {
  if (!ptk_xml::IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_ORG = Code(node, "ID_ORG");
  FNAME = Text(node, "FNAME");
  SNAME = Text(node, "SNAME");
  FINDIVID = Int(node, "FINDIVID");
  INN = Text(node, "INN");
  OGRN = Text(node, "OGRN");
  REG_DATE = Date(node, "REG_DATE");
  struct {
    const char* name;
    CString* field;
  } const texts[] = {
      {"KPP", &KPP},           {"ADDJ_OKTMO", &ADDJ_OKTMO}, {"ADDJ_INDEX", &ADDJ_INDEX},
      {"ADDR_JUR", &ADDR_JUR}, {"ADDJ_STREET", &ADDJ_STREET}, {"ADDF_OKTMO", &ADDF_OKTMO},
      {"ADDF_INDEX", &ADDF_INDEX}, {"ADDR_FACT", &ADDR_FACT}, {"ADDF_STREET", &ADDF_STREET},
      {"ADDP_OKTMO", &ADDP_OKTMO}, {"ADDP_INDEX", &ADDP_INDEX}, {"ADDR_POST", &ADDR_POST},
      {"ADDP_STREET", &ADDP_STREET}, {"PHONE", &PHONE},      {"EMAIL", &EMAIL},
      {"FAX", &FAX},
  };
  for (const auto& text : texts) *text.field = Text(node, text.name);
  ORG_SCALE = Short(node, "ORG_SCALE");
  struct {
    const char* name;
    CString* field;
  } const people[] = {
      {"CHIEF", &CHIEF},     {"CHIEF_POST", &CHIEF_POST}, {"PHONE_CHIEF", &PHONE_CHIEF},
      {"ACNTG", &ACNTG},     {"PHONE_ACNTG", &PHONE_ACNTG}, {"CHSUB_DOC", &CHSUB_DOC},
      {"ACSUB_DOC", &ACSUB_DOC}, {"CURR_ACC", &CURR_ACC},   {"BANK", &BANK},
      {"BIC", &BIC},         {"KORR_ACC", &KORR_ACC},     {"OKPO", &OKPO},
      {"ID_PORG", &ID_PORG},
  };
  for (const auto& text : people) *text.field = Text(node, text.name);
  SEP_DIV = Short(node, "SEP_DIV");
  _OKVED_v.clear();
  const pugi::xml_node okved = node.child("OKVED");
  for (pugi::xml_node child = okved.child("OKVED_CODE"); child; child = child.next_sibling("OKVED_CODE")) {
    CString code;
    if (get_OKVED_CODE_node(&code, child)) _OKVED_v.push_back(code);
  }
  ReadEach(node, "ONVOS", _ONVOS_v,
           [](item_PTK_ONVOS& item, const pugi::xml_node& child) { return item.get_node(child); });
  return true;
}

CString _PTK_ORG_INFO_ONVOS::JoinLegalAddress() const { return ::JoinLegalAddress(ADDJ_INDEX, ADDR_JUR, ADDJ_STREET); }
