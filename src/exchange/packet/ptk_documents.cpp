// Permits, waste documents and objects of the declaration packet.

#include "exchange/packet/ptk_documents.h"

#include "exchange/packet/ptk_xml.h"

// ---- Air emission permits ----

bool item_PTK_EMISS_POLLUTANT::get_EMISS_POLLUTANT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  // The check has to stay ahead of the first assignment: below it the fields are overwritten one
  // after another, so only this early return can leave a record untouched.
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  // The number comes from KDZV here but from KZW in a water pollutant, while the name is
  // KZW_REFNAME in both, so neither reader can stand in for the other.
  KDZV = XmlChildInt(node, "KDZV");
  KZW_REFNAME = XmlChildText(node, "KZW_REFNAME");
  PDVGS = XmlChildDouble(node, "PDVGS");
  PDV = XmlChildDouble(node, "PDV");
  VSV = XmlChildDouble(node, "VSV");
  return true;
}

bool item_PTK_OBJ_EMISS_DOC::put_OBJ_EMISS_DOC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  // The element gets just one child, so the handle from append_child goes straight to AddText. An
  // empty ID_EO does not stop the element itself from being created.
  AddText(parent.append_child("OBJ_EMISS_DOC"), "ID_EO", ID_EO);
  return true;
}

bool item_PTK_OBJ_EMISS_DOC::get_OBJ_EMISS_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_EO = XmlChildText(node, "ID_EO");
  // The list takes a pointer to the record's own reader, so nesting needs no loop here. The
  // permit's reader passes the same pollutant reader for its direct children.
  ReadList(node, "EMISS_POLLUTANT", _EMISS_POLLUTANT_v,
           &item_PTK_EMISS_POLLUTANT::get_EMISS_POLLUTANT_node);
  return true;
}

namespace ptk_documents {

// The five texts every permit opens with.
void AddPermitHeader(pugi::xml_node node, const char* idName, const CString& id,
                            const CString& number, const CString& date, const CString& begin,
                            const CString& end) {
  // Only the identifier's element name varies: ID_ED, ID_WD or ID_WSD, depending on the permit.
  // The other four names are shared by all three.
  ptk_xml::AddText(node, idName, id);
  ptk_xml::AddText(node, "NUM_DOC", number);
  ptk_xml::AddText(node, "DATE_DOC", date);
  ptk_xml::AddText(node, "DATE_BEGIN", begin);
  ptk_xml::AddText(node, "DATE_END", end);
}

}  // namespace ptk_documents

// Writes the header, then a single covered object. The node parameter is a light pugixml handle,
// so passing it by value still changes the caller's document.
bool item_PTK_EMISSION_DOC::put_EMISSION_DOC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("EMISSION_DOC");
  // The five values are all CString, so the compiler accepts them in a wrong order; keep them as
  // identifier, number, document date, begin, end.
  ptk_documents::AddPermitHeader(node, "ID_ED", ID_ED, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END);
  // The object comes from the single _OBJ_EMISS_DOC, not from the vector that the reader fills. A
  // record that was read and is to be written again needs this member set separately. One element
  // is appended even when the member still has its defaults.
  _OBJ_EMISS_DOC.put_OBJ_EMISS_DOC_node(node);
  return true;
}

// Reads the header texts by the names AddPermitHeader writes, so a renamed element has to change
// in both places. The covered objects go to _OBJ_EMISS_DOC_v, and _OBJ_EMISS_DOC keeps its earlier
// value.
bool item_PTK_EMISSION_DOC::get_EMISSION_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_ED = XmlChildText(node, "ID_ED");
  NUM_DOC = XmlChildText(node, "NUM_DOC");
  DATE_DOC = XmlChildText(node, "DATE_DOC");
  DATE_BEGIN = XmlChildText(node, "DATE_BEGIN");
  DATE_END = XmlChildText(node, "DATE_END");
  // Pollutants may stand directly under the permit or under one of its objects, and the two levels
  // are not merged. With two direct pollutants and one object holding three, this vector gets two
  // and the object's own vector gets three.
  ReadList(node, "EMISS_POLLUTANT", _EMISS_POLLUTANT_v,
           &item_PTK_EMISS_POLLUTANT::get_EMISS_POLLUTANT_node);
  ReadList(node, "OBJ_EMISS_DOC", _OBJ_EMISS_DOC_v,
           &item_PTK_OBJ_EMISS_DOC::get_OBJ_EMISS_DOC_node);
  return true;
}

// ---- Discharge permits ----

bool item_PTK_WATER_POLLUTANT::get_WATER_POLLUTANT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  KZW = XmlChildInt(node, "KZW");
  KZW_REFNAME = XmlChildText(node, "KZW_REFNAME");
  CPDS = XmlChildDouble(node, "CPDS");
  MPDS = XmlChildDouble(node, "MPDS");
  MVSS = XmlChildDouble(node, "MVSS");
  return true;
}

bool item_PTK_OBJ_WATER_DOC::put_OBJ_WATER_DOC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("OBJ_WATER_DOC");
  AddText(node, "ID_WO", ID_WO);
  // These dates belong to the covered water body and are separate from the permit's DATE_BEGIN and
  // DATE_END one level up, though the element names are the same.
  AddText(node, "DATE_BEGIN", DATE_BEGIN);
  AddText(node, "DATE_END", DATE_END);
  // Each end of the extension is tested by itself, so a record with only the begin date set puts
  // out DOC_EXT_BDATE without DOC_EXT_EDATE.
  AddTextIfSet(node, "DOC_EXT_BDATE", DOC_EXT_BDATE);
  AddTextIfSet(node, "DOC_EXT_EDATE", DOC_EXT_EDATE);
  return true;
}

bool item_PTK_OBJ_WATER_DOC::get_OBJ_WATER_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WO = XmlChildText(node, "ID_WO");
  DATE_BEGIN = XmlChildText(node, "DATE_BEGIN");
  DATE_END = XmlChildText(node, "DATE_END");
  DOC_EXT_BDATE = XmlChildText(node, "DOC_EXT_BDATE");
  DOC_EXT_EDATE = XmlChildText(node, "DOC_EXT_EDATE");
  ReadList(node, "WATER_POLLUTANT", _WATER_POLLUTANT_v,
           &item_PTK_WATER_POLLUTANT::get_WATER_POLLUTANT_node);
  return true;
}

// Unlike an air permit, a discharge permit uses the same object vector for reading and writing, so
// objects that were read go out again, though without their pollutants.
bool item_PTK_WATER_DOC::put_WATER_DOC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WATER_DOC");
  ptk_documents::AddPermitHeader(node, "ID_WD", ID_WD, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END);
  WriteList(node, _OBJ_WATER_DOC_v, &item_PTK_OBJ_WATER_DOC::put_OBJ_WATER_DOC_node);
  return true;
}

bool item_PTK_WATER_DOC::get_WATER_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WD = XmlChildText(node, "ID_WD");
  NUM_DOC = XmlChildText(node, "NUM_DOC");
  DATE_DOC = XmlChildText(node, "DATE_DOC");
  DATE_BEGIN = XmlChildText(node, "DATE_BEGIN");
  DATE_END = XmlChildText(node, "DATE_END");
  ReadList(node, "WATER_POLLUTANT", _WATER_POLLUTANT_v,
           &item_PTK_WATER_POLLUTANT::get_WATER_POLLUTANT_node);
  // Each entry is filled by the object's own reader, which in turn collects the pollutants below
  // that object; the list above holds only those of the permit itself.
  ReadList(node, "OBJ_WATER_DOC", _OBJ_WATER_DOC_v,
           &item_PTK_OBJ_WATER_DOC::get_OBJ_WATER_DOC_node);
  return true;
}

// ---- Waste documents ----

bool item_PTK_OBJ_YLIMIT::get_OBJ_YLIMIT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WSO = XmlChildText(node, "ID_WSO");
  // An entry stands for one site in one year, so a waste with limits for two sites over five years
  // takes ten entries.
  YEAR = ReadShort(node, "YEAR");
  LIMITSY = XmlChildDouble(node, "LIMITSY");
  LIMIT_SE = XmlChildDouble(node, "LIMIT_SE");
  return true;
}

// Differs from the placement limit above by the receiving organisation: entries with the same
// ID_WSO and YEAR can still be distinct through ID_ORG.
bool item_PTK_TRANSF_YLIMIT::get_TRANSF_YLIMIT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WSO = XmlChildText(node, "ID_WSO");
  ID_ORG = XmlChildText(node, "ID_ORG");
  YEAR = ReadShort(node, "YEAR");
  LIMIT_TR = XmlChildDouble(node, "LIMIT_TR");
  return true;
}

bool item_PTK_WASTE_POLLUTANT::get_WASTE_POLLUTANT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  // The name and the catalogue code are read independently; neither is filled in from the other.
  NONE_FKKO = XmlChildText(node, "NONE_FKKO");
  ID_WASTE = XmlChildText(node, "ID_WASTE");
  WTYPE = ReadShort(node, "WTYPE");
  IND_TYPE = ReadShort(node, "IND_TYPE");
  WSNORMY = XmlChildDouble(node, "WSNORMY");
  // Both limit lists hang on this waste, not on the document. The deepest path is therefore four
  // elements: WASTE_DOC, OBJ_WASTE_DOC, WASTE_POLLUTANT, then a yearly limit.
  ReadList(node, "OBJ_YLIMIT", _OBJ_YLIMIT_v, &item_PTK_OBJ_YLIMIT::get_OBJ_YLIMIT_node);
  ReadList(node, "TRANSF_YLIMIT", _TRANSF_YLIMIT_v,
           &item_PTK_TRANSF_YLIMIT::get_TRANSF_YLIMIT_node);
  return true;
}

bool item_PTK_OBJ_WASTE_DOC::get_OBJ_WASTE_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_EO = XmlChildText(node, "ID_EO");
  ReadList(node, "WASTE_POLLUTANT", _WASTE_POLLUTANT_v,
           &item_PTK_WASTE_POLLUTANT::get_WASTE_POLLUTANT_node);
  return true;
}

// A waste document is written as its header only; its dates of extension and stop,
// objects and wastes are not part of what this system declares.
bool item_PTK_WASTE_DOC::put_WASTE_DOC_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WASTE_DOC");
  ptk_documents::AddPermitHeader(node, "ID_WSD", ID_WSD, NUM_DOC, DATE_DOC, DATE_BEGIN, DATE_END);
  return true;
}

// Fills much more than the writer puts out, so writing a record that was read does not reproduce
// the element it came from.
bool item_PTK_WASTE_DOC::get_WASTE_DOC_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WSD = XmlChildText(node, "ID_WSD");
  NUM_DOC = XmlChildText(node, "NUM_DOC");
  DATE_DOC = XmlChildText(node, "DATE_DOC");
  DATE_BEGIN = XmlChildText(node, "DATE_BEGIN");
  DATE_END = XmlChildText(node, "DATE_END");
  // A waste document carries its extension dates itself, whereas in a discharge permit they sit on
  // each covered water body.
  DOC_EXT_BDATE = XmlChildText(node, "DOC_EXT_BDATE");
  DOC_EXT_EDATE = XmlChildText(node, "DOC_EXT_EDATE");
  DOC_STOP_DATE = XmlChildText(node, "DOC_STOP_DATE");
  ReadList(node, "OBJ_WASTE_DOC", _OBJ_WASTE_DOC_v,
           &item_PTK_OBJ_WASTE_DOC::get_OBJ_WASTE_DOC_node);
  get_WASTE_POLLUTANT_list(node);
  return true;
}

// Takes the index the caller has already built, so there is no element check here; the index must
// come from an element that passed one.
void item_PTK_WASTE_DOC::get_WASTE_POLLUTANT_list(const XmlChildIndex& node) {
  using namespace ptk_xml;
  ReadList(node, "WASTE_POLLUTANT", _WASTE_POLLUTANT_v,
           &item_PTK_WASTE_POLLUTANT::get_WASTE_POLLUTANT_node);
}

// ---- Objects ----

bool item_PTK_EMISS_OBJECT::put_EMISS_OBJECT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("EMISS_OBJECT");
  AddText(node, "ID_EO", ID_EO);
  AddText(node, "NAME_EO", NAME_EO);
  AddText(node, "OKATO", OKATO);
  AddText(node, "ADDR_EO", ADDR_EO);
  AddInt(node, "OBJ_EXPLOITATION", OBJ_EXPLOITATION);
  AddFlag(node, "URBAN_AIR", URBAN_AIR);
  // Zero counts as not given here and the element is left out; the water object's writer puts out
  // WM_POOL even when it is zero.
  if (WM_POOL != 0) AddInt(node, "WM_POOL", WM_POOL);
  AddInt(node, "AREA_INFO", AREA_INFO);
  AddFlag(node, "POPUL_LOC", POPUL_LOC);
  AddFlag(node, "DRINK_WTS", DRINK_WTS);
  // Zero, negative and NaN values all fail this test and leave the element out. Others are rounded
  // to seven decimals: 0.12345678 goes out as 0.1234568.
  if (MG_FON > 0) AddDouble(node, "MG_FON", "%.7f", MG_FON);
  AddTextIfSet(node, "EXPL_DATE", EXPL_DATE);
  // Field and element names differ; the reader looks for OBJ_DECL_CATEGORY too, so the two must be
  // changed together.
  AddInt(node, "OBJ_DECL_CATEGORY", OBJ_CATEGORY);
  AddTextIfSet(node, "OBJ_CODE", OBJ_CODE);
  // The field holds the word itself, so it goes out as a text and not through AddFlag like the
  // numeric flags.
  AddText(node, "NOT_REG_OBJ", NOT_REG_OBJ);
  return true;
}

bool item_PTK_EMISS_OBJECT::get_EMISS_OBJECT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_EO = XmlChildText(node, "ID_EO");
  NAME_EO = XmlChildText(node, "NAME_EO");
  OKATO = XmlChildText(node, "OKATO");
  ADDR_EO = XmlChildText(node, "ADDR_EO");
  OBJ_EXPLOITATION = ReadShort(node, "OBJ_EXPLOITATION");
  URBAN_AIR = ReadFlag(node, "URBAN_AIR");
  WM_POOL = ReadShort(node, "WM_POOL");
  AREA_INFO = ReadShort(node, "AREA_INFO");
  POPUL_LOC = ReadFlag(node, "POPUL_LOC");
  DRINK_WTS = ReadFlag(node, "DRINK_WTS");
  // No sign test on reading: a negative value is kept in the record and only dropped when the
  // object is written.
  MG_FON = XmlChildDouble(node, "MG_FON");
  EXPL_DATE = XmlChildText(node, "EXPL_DATE");
  OBJ_CATEGORY = ReadShort(node, "OBJ_DECL_CATEGORY");
  OBJ_CODE = XmlChildText(node, "OBJ_CODE");
  return true;
}

bool item_PTK_WATER_OBJECT::put_WATER_OBJECT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WATER_OBJECT");
  AddText(node, "ID_WO", ID_WO);
  AddText(node, "NAME_WO", NAME_WO);
  AddText(node, "OKATO", OKATO);
  AddText(node, "ADDR_WO", ADDR_WO);
  AddInt(node, "OBJ_EXPLOITATION", OBJ_EXPLOITATION);
  AddFlag(node, "URBAN_AIR", URBAN_AIR);
  AddInt(node, "WM_POOL", WM_POOL);
  AddInt(node, "AREA_INFO", AREA_INFO);
  AddFlag(node, "POPUL_LOC", POPUL_LOC);
  AddFlag(node, "DRINK_WTS", DRINK_WTS);
  if (MG_FON > 0) AddDouble(node, "MG_FON", "%.7f", MG_FON);
  // The link to the object of negative impact is put out without a test here, while a waste site
  // writes its ID_EO only when it is set.
  AddText(node, "ID_EO", ID_EO);
  return true;
}

// The flags of a water object are read as integers, as peers may send them as digits.
bool item_PTK_WATER_OBJECT::get_WATER_OBJECT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WO = XmlChildText(node, "ID_WO");
  NAME_WO = XmlChildText(node, "NAME_WO");
  OKATO = XmlChildText(node, "OKATO");
  ADDR_WO = XmlChildText(node, "ADDR_WO");
  OBJ_EXPLOITATION = ReadShort(node, "OBJ_EXPLOITATION");
  URBAN_AIR = ReadShort(node, "URBAN_AIR");
  WM_POOL = ReadShort(node, "WM_POOL");
  AREA_INFO = ReadShort(node, "AREA_INFO");
  POPUL_LOC = ReadShort(node, "POPUL_LOC");
  DRINK_WTS = ReadShort(node, "DRINK_WTS");
  MG_FON = XmlChildDouble(node, "MG_FON");
  ID_EO = XmlChildText(node, "ID_EO");
  return true;
}

bool item_PTK_WASTE_OBJECT::put_WASTE_OBJECT_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("WASTE_OBJECT");
  AddText(node, "ID_WSO", ID_WSO);
  AddText(node, "NAME_WSO", NAME_WSO);
  AddText(node, "OKATO", OKATO);
  AddText(node, "ADDR_WSO", ADDR_WSO);
  AddInt(node, "OBJ_EXPLOITATION", OBJ_EXPLOITATION);
  AddFlag(node, "URBAN_AIR", URBAN_AIR);
  AddInt(node, "AREA_INFO", AREA_INFO);
  AddFlag(node, "POPUL_LOC", POPUL_LOC);
  AddFlag(node, "DRINK_WTS", DRINK_WTS);
  AddFlag(node, "IND_ZONE", IND_ZONE);
  AddFlag(node, "IND_SPEC", IND_SPEC);
  // The register number and the link below are optional and tested separately, so a site may go
  // out with either, both or neither.
  AddTextIfSet(node, "REGNUM_WSO", REGNUM_WSO);
  AddTextIfSet(node, "ID_EO", ID_EO);
  return true;
}

bool item_PTK_WASTE_OBJECT::get_WASTE_OBJECT_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_WSO = XmlChildText(node, "ID_WSO");
  NAME_WSO = XmlChildText(node, "NAME_WSO");
  OKATO = XmlChildText(node, "OKATO");
  ADDR_WSO = XmlChildText(node, "ADDR_WSO");
  OBJ_EXPLOITATION = ReadShort(node, "OBJ_EXPLOITATION");
  URBAN_AIR = ReadShort(node, "URBAN_AIR");
  AREA_INFO = ReadShort(node, "AREA_INFO");
  POPUL_LOC = ReadFlag(node, "POPUL_LOC");
  DRINK_WTS = ReadFlag(node, "DRINK_WTS");
  IND_ZONE = ReadFlag(node, "IND_ZONE");
  IND_SPEC = ReadFlag(node, "IND_SPEC");
  // The optional texts are read like the required ones; the record does not note whether the
  // element was present.
  REGNUM_WSO = XmlChildText(node, "REGNUM_WSO");
  ID_EO = XmlChildText(node, "ID_EO");
  return true;
}
