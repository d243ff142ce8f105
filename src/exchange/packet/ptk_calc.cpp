// The declaration part of the packet: reports, calculation positions, and the payments
// and facts below them.

#include "exchange/packet/ptk_calc.h"

#include "exchange/packet/ptk_xml.h"

namespace ptk_calc {

// The owning payment's source number goes into each fact; its name only with a number.
template <typename Fact>
void TakeSource(std::vector<Fact>& facts, int32_t number, const CString& name) {
  for (Fact& fact : facts) {
    fact.OBJ_ORD_NUMB = number;
    fact.OBJ_NAME = number > 0 ? name : CString();
  }
}

}  // namespace ptk_calc

void item_PTK_PAYMENT_OBJ::get_PAYMENT_OBJ_fields(const XmlChildIndex& node) {
  using namespace ptk_xml;
  OBJ_ORD_NUMB = XmlChildInt(node, "OBJ_ORD_NUMB");
  OBJ_NAME = XmlChildText(node, "OBJ_NAME");
  OBJ_CATEGORY = XmlChildInt(node, "OBJ_CATEGORY");
  EO_OBJ_NAME = XmlChildText(node, "EO_OBJ_NAME");
  OBJ_CODE = XmlChildText(node, "OBJ_CODE");
  ID_EO_OBJ = XmlChildText(node, "ID_EO_OBJ");
}

// ---- Stationary sources ----

bool item_PTK_DOC_EMISS_FACT::put_DOC_EMISS_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("DOC_EMISS_FACT");
  AddDouble(node, "RSG1", "%.12f", RSG1);
  AddDouble(node, "RSG2", "%.12f", RSG2);
  AddText(node, "ID_ED", ID_ED);
  return true;
}

bool item_PTK_DOC_EMISS_FACT::get_DOC_EMISS_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  RSG1 = XmlChildDouble(node, "RSG1");
  RSG2 = XmlChildDouble(node, "RSG2");
  ID_ED = XmlChildText(node, "ID_ED");
  return true;
}

bool item_PTK_STATOBJ_EMISS_FACT::put_STATOBJ_EMISS_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("STATOBJ_EMISS_FACT");
  AddInt(node, "KDZV", KDZV);
  AddText(node, "EI", EI);
  AddDouble(node, "PDV", "%.12f", PDV);
  AddDouble(node, "VSV", "%.12f", VSV);
  AddDouble(node, "MOG", "%.12f", MOG);
  AddDouble(node, "RSG1", "%.12f", RSG1);
  AddDouble(node, "RSG2", "%.12f", RSG2);
  AddDouble(node, "LIMG", "%.12f", LIMG);
  AddMoney(node, "NPLATA_PDV", NPLATA_PDV);
  AddMoney(node, "NPLATA_VSV", NPLATA_VSV);
  AddMoney(node, "CF_SP", CF_SP);
  AddMoney(node, "CF_FB", CF_FB);
  AddMoney(node, "SUMRSG1", SUMRSG1);
  AddMoney(node, "SUMRSG2", SUMRSG2);
  AddMoney(node, "SUMLIMG", SUMLIMG);
  AddMoney(node, "S_EMISS", S_EMISS);
  AddText(node, "KDZV_REFNAME", KDZV_REFNAME);
  AddMoney(node, "CF_SR", CF_SR);
  WriteList(node, _DOC_EMISS_FACT_v, &item_PTK_DOC_EMISS_FACT::put_DOC_EMISS_FACT_node);
  return true;
}

bool item_PTK_STATOBJ_EMISS_FACT::get_STATOBJ_EMISS_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  using Fact = item_PTK_STATOBJ_EMISS_FACT;
  using F = FieldTable<Fact>;
  static const F fields({
      F::Int("KDZV", &Fact::KDZV),           F::Code("EI", &Fact::EI),
      F::Real("PDV", &Fact::PDV),            F::Real("VSV", &Fact::VSV),
      F::Real("MOG", &Fact::MOG),            F::Real("RSG1", &Fact::RSG1),
      F::Real("RSG2", &Fact::RSG2),          F::Real("LIMG", &Fact::LIMG),
      F::Real("NPLATA_PDV", &Fact::NPLATA_PDV), F::Real("NPLATA_VSV", &Fact::NPLATA_VSV),
      F::Real("CF_SP", &Fact::CF_SP),        F::Real("CF_FB", &Fact::CF_FB),
      F::Real("SUMRSG1", &Fact::SUMRSG1),    F::Real("SUMRSG2", &Fact::SUMRSG2),
      F::Real("SUMLIMG", &Fact::SUMLIMG),    F::Real("S_EMISS", &Fact::S_EMISS),
      F::Code("KDZV_REFNAME", &Fact::KDZV_REFNAME),
      F::List("DOC_EMISS_FACT", 0),
  });
  ChildRun parts[1];
  fields.Read(*this, element, parts);
  ReadList(parts[0], "DOC_EMISS_FACT", _DOC_EMISS_FACT_v, &item_PTK_DOC_EMISS_FACT::get_DOC_EMISS_FACT_node);
  return true;
}

bool item_PTK_STATOBJ_EMISS::put_STATOBJ_EMISS_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("STATOBJ_EMISS");
  AddText(node, "ID_EO", ID_EO);
  AddMoney(node, "CF_PA", CF_PA);
  AddMoney(node, "CF_UA", CF_UA);
  AddText(node, "ADDR_EO", ADDR_EO);
  AddMoney(node, "SUMRSG1", SUMRSG1);
  AddMoney(node, "SUMRSG2", SUMRSG2);
  AddMoney(node, "SUMLIMG", SUMLIMG);
  AddMoney(node, "S_EMISS", S_EMISS);
  AddTextIfSet(node, "OBJ_CODE", OBJ_CODE);
  WriteList(node, _STATOBJ_EMISS_FACT_v,
            &item_PTK_STATOBJ_EMISS_FACT::put_STATOBJ_EMISS_FACT_node);
  return true;
}

bool item_PTK_STATOBJ_EMISS::get_STATOBJ_EMISS_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  using Payment = item_PTK_STATOBJ_EMISS;
  using F = FieldTable<Payment>;
  static const F fields({
      F::Code("ID_EO", &Payment::ID_EO),         F::Real("CF_PA", &Payment::CF_PA),
      F::Real("CF_UA", &Payment::CF_UA),         F::Code("ADDR_EO", &Payment::ADDR_EO),
      F::Real("SUMRSG1", &Payment::SUMRSG1),     F::Real("SUMRSG2", &Payment::SUMRSG2),
      F::Real("SUMLIMG", &Payment::SUMLIMG),     F::Real("S_EMISS", &Payment::S_EMISS),
      F::Int("OBJ_ORD_NUMB", &Payment::OBJ_ORD_NUMB), F::Code("OBJ_NAME", &Payment::OBJ_NAME),
      F::Int("OBJ_CATEGORY", &Payment::OBJ_CATEGORY), F::Code("EO_OBJ_NAME", &Payment::EO_OBJ_NAME),
      F::Code("OBJ_CODE", &Payment::OBJ_CODE),   F::Code("ID_EO_OBJ", &Payment::ID_EO_OBJ),
      F::List("STATOBJ_EMISS_FACT", 0),
  });
  ChildRun facts[1];
  fields.Read(*this, element, facts);
  ReadList(facts[0], "STATOBJ_EMISS_FACT", _STATOBJ_EMISS_FACT_v,
           &item_PTK_STATOBJ_EMISS_FACT::get_STATOBJ_EMISS_FACT_node);
  ptk_calc::TakeSource(_STATOBJ_EMISS_FACT_v, OBJ_ORD_NUMB, OBJ_NAME);
  return true;
}

// ---- Mobile sources ----

bool item_PTK_VEHICLES_EMISS_FACT::put_VEHICLES_EMISS_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("VEHICLES_EMISS_FACT");
  AddText(node, "KOD", KOD);
  AddDouble(node, "RASX", "%.3f", RASX);
  AddText(node, "EI", EI);
  AddMoney(node, "NPLATA_FU", NPLATA_FU);
  AddMoney(node, "CF_PA", CF_PA);
  AddMoney(node, "CF_UA", CF_UA);
  AddMoney(node, "CF_FB", CF_FB);
  AddMoney(node, "S_VEMISS", S_VEMISS);
  return true;
}

bool item_PTK_VEHICLES_EMISS_FACT::get_VEHICLES_EMISS_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  KOD = XmlChildText(node, "KOD");
  RASX = XmlChildDouble(node, "RASX");
  EI = XmlChildText(node, "EI");
  NPLATA_FU = XmlChildDouble(node, "NPLATA_FU");
  CF_PA = XmlChildDouble(node, "CF_PA");
  CF_UA = XmlChildDouble(node, "CF_UA");
  CF_FB = XmlChildDouble(node, "CF_FB");
  S_VEMISS = XmlChildDouble(node, "S_VEMISS");
  return true;
}

bool item_PTK_VEHICLES_EMISS::put_VEHICLES_EMISS_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("VEHICLES_EMISS");
  AddTextIfSet(node, "ID_EO", ID_EO);
  AddMoney(node, "S_VEMISS", S_VEMISS);
  AddTextIfSet(node, "OBJ_CODE", OBJ_CODE);
  WriteList(node, _VEHICLES_EMISS_FACT_v,
            &item_PTK_VEHICLES_EMISS_FACT::put_VEHICLES_EMISS_FACT_node);
  return true;
}

bool item_PTK_VEHICLES_EMISS::get_VEHICLES_EMISS_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_EO = XmlChildText(node, "ID_EO");
  S_VEMISS = XmlChildDouble(node, "S_VEMISS");
  ReadList(node, "VEHICLES_EMISS_FACT", _VEHICLES_EMISS_FACT_v,
           &item_PTK_VEHICLES_EMISS_FACT::get_VEHICLES_EMISS_FACT_node);
  return true;
}

// ---- Discharges ----

bool item_PTK_DOC_WATER_FACT::put_DOC_WATER_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("DOC_WATER_FACT");
  AddDouble(node, "WTF_LIMG", "%.12f", WTF_LIMG);
  AddDouble(node, "PDSG", "%.12f", PDSG);
  AddText(node, "ID_WD", ID_WD);
  return true;
}

bool item_PTK_DOC_WATER_FACT::get_DOC_WATER_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  PDSG = XmlChildDouble(node, "PDSG");
  WTF_LIMG = XmlChildDouble(node, "WTF_LIMG");
  ID_WD = XmlChildText(node, "ID_WD");
  return true;
}

bool item_PTK_WATER_FACT::put_WATER_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WATER_FACT");
  AddInt(node, "KZW", KZW);
  AddDouble(node, "PDS", "%.12f", PDS);
  AddDouble(node, "VSS", "%.12f", VSS);
  AddDouble(node, "SBG", "%.12f", SBG);
  AddDouble(node, "PDSG", "%.12f", PDSG);
  AddDouble(node, "LIMG", "%.12f", LIMG);
  AddDouble(node, "SVLIMG", "%.12f", SVLIMG);
  AddMoney(node, "NPLATA_PDS", NPLATA_PDS);
  AddMoney(node, "NPLATA_VSS", NPLATA_VSS);
  AddMoney(node, "CF_SP", CF_SP);
  AddDouble(node, "CF_SS", "%.7f", CF_SS);
  AddMoney(node, "CF_FB", CF_FB);
  AddMoney(node, "SPDS", SPDS);
  AddMoney(node, "SLIM", SLIM);
  AddMoney(node, "SSVLIM", SSVLIM);
  AddMoney(node, "S_WATER", S_WATER);
  AddText(node, "KZW_REFNAME", KZW_REFNAME);
  WriteList(node, _DOC_WATER_FACT_v, &item_PTK_DOC_WATER_FACT::put_DOC_WATER_FACT_node);
  return true;
}

bool item_PTK_WATER_FACT::get_WATER_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  KZW = XmlChildInt(node, "KZW");
  PDS = XmlChildDouble(node, "PDS");
  VSS = XmlChildDouble(node, "VSS");
  SBG = XmlChildDouble(node, "SBG");
  PDSG = XmlChildDouble(node, "PDSG");
  LIMG = XmlChildDouble(node, "LIMG");
  SVLIMG = XmlChildDouble(node, "SVLIMG");
  NPLATA_PDS = XmlChildDouble(node, "NPLATA_PDS");
  NPLATA_VSS = XmlChildDouble(node, "NPLATA_VSS");
  CF_SP = XmlChildDouble(node, "CF_SP");
  CF_SS = XmlChildDouble(node, "CF_SS");
  CF_FB = XmlChildDouble(node, "CF_FB");
  SPDS = XmlChildDouble(node, "SPDS");
  SLIM = XmlChildDouble(node, "SLIM");
  SSVLIM = XmlChildDouble(node, "SSVLIM");
  S_WATER = XmlChildDouble(node, "S_WATER");
  KZW_REFNAME = XmlChildText(node, "KZW_REFNAME");
  ReadList(node, "DOC_WATER_FACT", _DOC_WATER_FACT_v,
           &item_PTK_DOC_WATER_FACT::get_DOC_WATER_FACT_node);
  return true;
}

bool item_PTK_WATER_PAYMENT::put_WATER_PAYMENT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WATER_PAYMENT");
  AddText(node, "ID_WO", ID_WO);
  AddMoney(node, "CF_ES_WT", CF_ES_WT);
  AddMoney(node, "CF_PA", CF_PA);
  AddMoney(node, "CF_PI", CF_PI);
  if (MG_FON > 0) AddDouble(node, "MG_FON", "%.7f", MG_FON);
  AddText(node, "ADDR_WO", ADDR_WO);
  AddMoney(node, "SPDS", SPDS);
  AddMoney(node, "SLIM", SLIM);
  AddMoney(node, "SSVLIM", SSVLIM);
  AddMoney(node, "S_WATER", S_WATER);
  AddTextIfSet(node, "OBJ_CODE", OBJ_CODE);
  WriteList(node, _WATER_FACT_v, &item_PTK_WATER_FACT::put_WATER_FACT_node);
  return true;
}

bool item_PTK_WATER_PAYMENT::get_WATER_PAYMENT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WO = XmlChildText(node, "ID_WO");
  CF_ES_WT = XmlChildDouble(node, "CF_ES_WT");
  CF_PA = XmlChildDouble(node, "CF_PA");
  CF_PI = XmlChildDouble(node, "CF_PI");
  MG_FON = XmlChildDouble(node, "MG_FON");
  ADDR_WO = XmlChildText(node, "ADDR_WO");
  SPDS = XmlChildDouble(node, "SPDS");
  SLIM = XmlChildDouble(node, "SLIM");
  SSVLIM = XmlChildDouble(node, "SSVLIM");
  S_WATER = XmlChildDouble(node, "S_WATER");
  get_PAYMENT_OBJ_fields(node);
  ReadList(node, "WATER_FACT", _WATER_FACT_v, &item_PTK_WATER_FACT::get_WATER_FACT_node);
  ptk_calc::TakeSource(_WATER_FACT_v, OBJ_ORD_NUMB, OBJ_NAME);
  return true;
}

// ---- Waste placement ----

bool item_PTK_DOC_WASTE_FACT::put_DOC_WASTE_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("DOC_WASTE_FACT");
  AddDouble(node, "RAZM_LIMIT", "%.12f", RAZM_LIMIT);
  AddText(node, "ID_WSD", ID_WSD);
  return true;
}

bool item_PTK_DOC_WASTE_FACT::get_DOC_WASTE_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  RAZM_LIMIT = XmlChildDouble(node, "RAZM_LIMIT");
  ID_WSD = XmlChildText(node, "ID_WSD");
  return true;
}

bool item_PTK_WASTE_FACT::put_WASTE_FACT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WASTE_FACT");
  AddTextIfSet(node, "NONE_FKKO", NONE_FKKO);
  AddTextIfSet(node, "ID_WASTE", ID_WASTE);
  AddText(node, "EI", EI);
  AddInt(node, "WTYPE", WTYPE);
  if (IND_TYPE != 0) AddInt(node, "IND_TYPE", IND_TYPE);
  const struct {
    const char* name;
    const char* format;
    double value;
  } values[] = {
      {"LIMIT", "%.6f", LIMIT},
      {"FRAZM_LIMIT", "%.6f", FRAZM_LIMIT},
      {"FRAZM_SVLIMIT", "%.6f", FRAZM_SVLIMIT},
      {"FORMING", "%.6f", FORMING},
      {"ARRIVAL", "%.6f", ARRIVAL},
      {"ISPOTX", "%.6f", ISPOTX},
      {"SOTX", "%.6f", SOTX},
      {"DRPRED", "%.6f", DRPRED},
      {"DRPREDRAZ", "%.6f", DRPREDRAZ},
      {"ACCUM_WASTE", "%.6f", ACCUM_WASTE},
      {"BP_ACCUM_WASTE", "%.6f", BP_ACCUM_WASTE},
      {"RAZM", "%.6f", RAZM},
      {"RAZM_LIMIT", "%.6f", RAZM_LIMIT},
      {"RAZM_SVLIMIT", "%.6f", RAZM_SVLIMIT},
      {"ACCUMUL_3Y", "%.6f", ACCUMUL_3Y},
      {"NPLATA_LIMIT", "%.2f", NPLATA_LIMIT},
      {"CF_SP", "%.2f", CF_SP},
      {"CF_FB", "%.2f", CF_FB},
      {"TOTALLCOST_LIM", "%.2f", TOTALLCOST_LIM},
      {"TOTALLCOST_SVLIM", "%.2f", TOTALLCOST_SVLIM},
      {"S_WASTE", "%.2f", S_WASTE},
      {"DRPRED_TKO", "%.6f", DRPRED_TKO},
      {"CF_WS2016", "%.6f", CF_WS2016},
  };
  for (const auto& v : values) AddDouble(node, v.name, v.format, v.value);
  WriteList(node, _DOC_WASTE_FACT_v, &item_PTK_DOC_WASTE_FACT::put_DOC_WASTE_FACT_node);
  return true;
}

bool item_PTK_WASTE_FACT::get_WASTE_FACT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  using Fact = item_PTK_WASTE_FACT;
  using F = FieldTable<Fact>;
  static const F fields({
      F::Code("NONE_FKKO", &Fact::NONE_FKKO),
      F::Code("ID_WASTE", &Fact::ID_WASTE),
      F::Code("OLD_ID_WASTE", &Fact::OLD_ID_WASTE),
      F::Code("OLD_NONE_FKKO", &Fact::OLD_NONE_FKKO),
      F::Code("EI", &Fact::EI),
      F::Short("WTYPE", &Fact::WTYPE),
      F::Short("IND_TYPE", &Fact::IND_TYPE),
      F::Real("LIMIT", &Fact::LIMIT),
      F::Real("FRAZM_LIMIT", &Fact::FRAZM_LIMIT),
      F::Real("FRAZM_SVLIMIT", &Fact::FRAZM_SVLIMIT),
      F::Real("FORMING", &Fact::FORMING),
      F::Real("ARRIVAL", &Fact::ARRIVAL),
      F::Real("ISPOTX", &Fact::ISPOTX),
      F::Real("SOTX", &Fact::SOTX),
      F::Real("DRPRED", &Fact::DRPRED),
      F::Real("DRPREDRAZ", &Fact::DRPREDRAZ),
      F::Real("ACCUM_WASTE", &Fact::ACCUM_WASTE),
      F::Real("BP_ACCUM_WASTE", &Fact::BP_ACCUM_WASTE),
      F::Real("ACCUM_WASTE_11", &Fact::ACCUM_WASTE_11),
      F::Real("RAZM", &Fact::RAZM),
      F::Real("RAZM_LIMIT", &Fact::RAZM_LIMIT),
      F::Real("RAZM_SVLIMIT", &Fact::RAZM_SVLIMIT),
      F::Real("ACCUMUL_3Y", &Fact::ACCUMUL_3Y),
      F::Real("NPLATA_LIMIT", &Fact::NPLATA_LIMIT),
      F::Real("CF_SP", &Fact::CF_SP),
      F::Real("CF_FB", &Fact::CF_FB),
      F::Real("TOTALLCOST_LIM", &Fact::TOTALLCOST_LIM),
      F::Real("TOTALLCOST_SVLIM", &Fact::TOTALLCOST_SVLIM),
      F::Real("S_WASTE", &Fact::S_WASTE),
      F::Real("DRPRED_TKO", &Fact::DRPRED_TKO),
      F::Real("CF_WS2016", &Fact::CF_WS2016),
      F::List("DOC_WASTE_FACT", 0),
  });
  ChildRun parts[1];
  fields.Read(*this, element, parts);
  ID_WASTE.Remove(' ');  // codes come with blanks between their digit groups
  ReadList(parts[0], "DOC_WASTE_FACT", _DOC_WASTE_FACT_v, &item_PTK_DOC_WASTE_FACT::get_DOC_WASTE_FACT_node);
  return true;
}

bool item_PTK_WASTE_PAYMENT::put_WASTE_PAYMENT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WASTE_PAYMENT");
  AddTextIfSet(node, "ID_WSO", ID_WSO);
  AddText(node, "ID_EO", ID_EO);
  AddTextIfSet(node, "ID_ORG", ID_ORG);
  AddMoney(node, "CF_PA", CF_PA);
  AddMoney(node, "CF_WF", CF_WF);
  AddText(node, "SNAME_ORG", SNAME_ORG);
  AddTextIfSet(node, "NAME_WSO", NAME_WSO);
  AddTextIfSet(node, "REGNUM_WSO", REGNUM_WSO);
  AddText(node, "ADDR_WSO", ADDR_WSO);
  AddFlag(node, "IND_ZONE", IND_ZONE);
  AddFlag(node, "IND_SPEC", IND_SPEC);
  AddInt(node, "FROF", FROF);
  AddTextIfSet(node, "EO_OBJ_NAME", EO_OBJ_NAME);
  AddTextIfSet(node, "EO_LOC_ADDR", EO_LOC_ADDR);
  AddMoney(node, "TOTALLCOST_LIM", TOTALLCOST_LIM);
  AddMoney(node, "TOTALLCOST_SVLIM", TOTALLCOST_SVLIM);
  AddMoney(node, "S_WASTE", S_WASTE);
  AddTextIfSet(node, "OBJ_CODE", OBJ_CODE);
  WriteList(node, _WASTE_FACT_v, &item_PTK_WASTE_FACT::put_WASTE_FACT_node);
  return true;
}

// IND_ZONE and IND_SPEC are read as integers, as peers may send them as digits.
bool item_PTK_WASTE_PAYMENT::get_WASTE_PAYMENT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  using Payment = item_PTK_WASTE_PAYMENT;
  using F = FieldTable<Payment>;
  static const F fields({
      F::Code("ID_WSO", &Payment::ID_WSO),         F::Code("ID_EO", &Payment::ID_EO),
      F::Code("ID_ORG", &Payment::ID_ORG),         F::Real("CF_PA", &Payment::CF_PA),
      F::Real("CF_WF", &Payment::CF_WF),           F::Code("SNAME_ORG", &Payment::SNAME_ORG),
      F::Code("NAME_WSO", &Payment::NAME_WSO),     F::Code("REGNUM_WSO", &Payment::REGNUM_WSO),
      F::Code("ADDR_WSO", &Payment::ADDR_WSO),     F::Short("IND_ZONE", &Payment::IND_ZONE),
      F::Short("IND_SPEC", &Payment::IND_SPEC),    F::Short("FROF", &Payment::FROF),
      F::Code("EO_OBJ_NAME", &Payment::EO_OBJ_NAME), F::Code("EO_LOC_ADDR", &Payment::EO_LOC_ADDR),
      F::Real("TOTALLCOST_LIM", &Payment::TOTALLCOST_LIM),
      F::Real("TOTALLCOST_SVLIM", &Payment::TOTALLCOST_SVLIM),
      F::Real("S_WASTE", &Payment::S_WASTE),       F::Code("MSP_ID", &Payment::MSP_ID),
      F::Code("RPT_REGNUM", &Payment::RPT_REGNUM), F::Short("WSP_TKO", &Payment::WSP_TKO),
      F::List("WASTE_FACT", 0),
  });
  ChildRun facts[1];
  fields.Read(*this, element, facts);
  ReadList(facts[0], "WASTE_FACT", _WASTE_FACT_v, &item_PTK_WASTE_FACT::get_WASTE_FACT_node);
  return true;
}

// ---- Positions and reports ----

bool item_PTK_TOTAL_CALC::put_TOTAL_CALC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("TOTAL_CALC");
  AddText(node, "OKATO", OKATO);
  AddMoney(node, "CF_ES_EM", CF_ES_EM);
  AddMoney(node, "CF_ES_WS", CF_ES_WS);
  AddText(node, "KBK", KBK);
  const struct {
    const char* name;
    double value;
  } sums[] = {
      {"S_NOPRIV", S_NOPRIV}, {"S_AIRPDV", S_AIRPDV},   {"S_AIRVSV", S_AIRVSV},
      {"S_AIRLIM", S_AIRLIM}, {"S_TRANSP", S_TRANSP},   {"S_WTPDS", S_WTPDS},
      {"S_WTVSS", S_WTVSS},   {"S_WTLIM", S_WTLIM},     {"S_WSINLIM", S_WSINLIM},
      {"S_WSNOLIM", S_WSNOLIM}, {"S_PAY", S_PAY},       {"S_ACTION", S_ACTION},
      {"S_SOCIAL", S_SOCIAL}, {"S_SEWAGE", S_SEWAGE},
  };
  for (const auto& sum : sums) AddMoney(node, sum.name, sum.value);
  WriteList(node, _STATOBJ_EMISS_v, &item_PTK_STATOBJ_EMISS::put_STATOBJ_EMISS_node);
  WriteList(node, _VEHICLES_EMISS_v, &item_PTK_VEHICLES_EMISS::put_VEHICLES_EMISS_node);
  WriteList(node, _WATER_PAYMENT_v, &item_PTK_WATER_PAYMENT::put_WATER_PAYMENT_node);
  WriteList(node, _WASTE_PAYMENT_v, &item_PTK_WASTE_PAYMENT::put_WASTE_PAYMENT_node);
  return true;
}

// S_ACTION, S_SOCIAL and S_SEWAGE are not read: they keep the record's values.
bool item_PTK_TOTAL_CALC::get_TOTAL_CALC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  using Total = item_PTK_TOTAL_CALC;
  using F = FieldTable<Total>;
  static const F fields({
      F::Code("OKATO", &Total::OKATO),         F::Real("CF_ES_EM", &Total::CF_ES_EM),
      F::Real("CF_ES_WS", &Total::CF_ES_WS),   F::Code("KBK", &Total::KBK),
      F::Real("S_NOPRIV", &Total::S_NOPRIV),   F::Real("S_AIRPDV", &Total::S_AIRPDV),
      F::Real("S_AIRVSV", &Total::S_AIRVSV),   F::Real("S_AIRLIM", &Total::S_AIRLIM),
      F::Real("S_TRANSP", &Total::S_TRANSP),   F::Real("S_WTPDS", &Total::S_WTPDS),
      F::Real("S_WTVSS", &Total::S_WTVSS),     F::Real("S_WTLIM", &Total::S_WTLIM),
      F::Real("S_WSINLIM", &Total::S_WSINLIM), F::Real("S_WSNOLIM", &Total::S_WSNOLIM),
      F::Real("S_PAY", &Total::S_PAY),         F::List("STATOBJ_EMISS", 0),
      F::List("VEHICLES_EMISS", 1),            F::List("WATER_PAYMENT", 2),
      F::List("WASTE_PAYMENT", 3),
  });
  ChildRun payments[4];
  fields.Read(*this, element, payments);
  ReadList(payments[0], "STATOBJ_EMISS", _STATOBJ_EMISS_v, &item_PTK_STATOBJ_EMISS::get_STATOBJ_EMISS_node);
  ReadList(payments[1], "VEHICLES_EMISS", _VEHICLES_EMISS_v, &item_PTK_VEHICLES_EMISS::get_VEHICLES_EMISS_node);
  ReadList(payments[2], "WATER_PAYMENT", _WATER_PAYMENT_v, &item_PTK_WATER_PAYMENT::get_WATER_PAYMENT_node);
  ReadList(payments[3], "WASTE_PAYMENT", _WASTE_PAYMENT_v, &item_PTK_WASTE_PAYMENT::get_WASTE_PAYMENT_node);
  return true;
}

bool item_PTK_CALC_PAYMENT::put_CALC_PAYMENT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("CALC_PAYMENT");
  AddInt(node, "YEAR", YEAR);
  AddInt(node, "RPT_PERIOD", RPT_PERIOD);
  AddInt(node, "TYPE_DOC", TYPE_DOC);
  if (TYPE_DOC > 1) AddInt(node, "NUMB_COR_RPT", NUMB_COR_RPT);
  AddText(node, "RPN_CODE", "5");
  AddText(node, "ROSPRIR", ROSPRIR);
  AddText(node, "FNAME", FNAME);
  AddText(node, "ADDR_STR", ADDR_STR);
  AddText(node, "ORG_SCALE", SizeCode(ORG_SCALE, 0));  // categories 0 to 3
  AddTextIfSet(node, "PHONE", PHONE);
  AddText(node, "CHIEF", CHIEF);
  AddTextIfSet(node, "ACNTG", ACNTG);
  WriteList(node, _TOTAL_CALC_v, &item_PTK_TOTAL_CALC::put_TOTAL_CALC_node);
  return true;
}

bool item_PTK_CALC_PAYMENT::get_CALC_PAYMENT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  YEAR = ReadShort(node, "YEAR");
  RPT_PERIOD = ReadShort(node, "RPT_PERIOD");
  TYPE_DOC = ReadShort(node, "TYPE_DOC");
  NUMB_COR_RPT = ReadShort(node, "NUMB_COR_RPT");
  ROSPRIR = XmlChildText(node, "ROSPRIR");
  FNAME = XmlChildText(node, "FNAME");
  ADDR_STR = XmlChildText(node, "ADDR_STR");
  ORG_SCALE = static_cast<int16_t>(SizeOfCode(ReadShort(node, "ORG_SCALE"), 0, -1));
  PHONE = XmlChildText(node, "PHONE");
  CHIEF = XmlChildText(node, "CHIEF");
  ACNTG = XmlChildText(node, "ACNTG");
  ReadList(node, "TOTAL_CALC", _TOTAL_CALC_v, &item_PTK_TOTAL_CALC::get_TOTAL_CALC_node);
  return true;
}
