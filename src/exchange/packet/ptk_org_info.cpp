// The ORG_INFO element: an organisation's requisites, its activity codes and its lists
// of permits, objects and declarations.

#include "exchange/packet/ptk_packet.h"
#include "exchange/packet/ptk_xml.h"

// The caller creates the enclosing OKVED element; a null one is refused and nothing is written.
bool put_OKVED_CODE_node(const CString& code, pugi::xml_node okved) {
  if (!okved) return false;
  ptk_xml::AddText(okved, "OKVED_CODE", code);
  return true;
}

// Returns false for a node that is not an element and leaves *code untouched, so the caller can
// skip it.
bool get_OKVED_CODE_node(CString* code, const pugi::xml_node& node) {
  if (!ptk_xml::IsElement(node)) return false;
  *code = node.text().get();
  return true;
}

// Appends one ORG_INFO element to parent and returns false only when parent is null. The fields
// that may be missing go through AddTextIfSet, the others through AddText. Every name written here
// must match the one get_ORG_INFO_node looks for, or the value is lost on reading.
bool _PTK_ORG_INFO::put_ORG_INFO_node(pugi::xml_node parent) const {
  using namespace ptk_xml;
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("ORG_INFO");
  AddText(node, "ID_ORG", ID_ORG);
  AddText(node, "FNAME", FNAME);
  AddText(node, "SNAME", SNAME);
  AddFlag(node, "FINDIVID", FINDIVID);
  AddText(node, "INN", INN);
  AddTextIfSet(node, "OGRN", OGRN);
  // A time of 0 marks an absent date; without the test it would be written as a day around the
  // start of 1970.
  if (REG_DATE.GetTime() != 0) AddText(node, "REG_DATE", REG_DATE.Format("%Y-%m-%d"));
  AddTextIfSet(node, "KPP", KPP);
  AddTextIfSet(node, "ADDJ_OKATO", ADDJ_OKATO);
  AddTextIfSet(node, "ADDJ_INDEX", ADDJ_INDEX);
  AddTextIfSet(node, "ADDR_JUR", ADDR_JUR);
  AddTextIfSet(node, "ADDJ_STREET", ADDJ_STREET);
  AddTextIfSet(node, "ADDF_OKATO", ADDF_OKATO);
  AddTextIfSet(node, "ADDF_INDEX", ADDF_INDEX);
  AddTextIfSet(node, "ADDR_FACT", ADDR_FACT);
  AddTextIfSet(node, "ADDF_STREET", ADDF_STREET);
  AddTextIfSet(node, "PHONE", PHONE);
  AddTextIfSet(node, "EMAIL", EMAIL);
  AddTextIfSet(node, "FAX", FAX);
  // Must stay the counterpart of the SizeOfCode call in the reader: both use 1 as the base
  // argument.
  AddText(node, "ORG_SCALE", SizeCode(ORG_SCALE, 1));  // categories 1 to 4
  AddTextIfSet(node, "CHIEF", CHIEF);
  AddTextIfSet(node, "CHIEF_POST", CHIEF_POST);
  AddTextIfSet(node, "PHONE_CHIEF", PHONE_CHIEF);
  AddTextIfSet(node, "ACNTG", ACNTG);
  AddTextIfSet(node, "PHONE_ACG", PHONE_ACG);
  AddTextIfSet(node, "CHSUB_DOC", CHSUB_DOC);
  AddTextIfSet(node, "ACSUB_DOC", ACSUB_DOC);
  AddTextIfSet(node, "CURR_ACC", CURR_ACC);
  AddTextIfSet(node, "BANK", BANK);
  AddTextIfSet(node, "BIC", BIC);
  AddTextIfSet(node, "KORR_ACC", KORR_ACC);
  AddTextIfSet(node, "OKPO", OKPO);
  AddTextIfSet(node, "ID_PORG", ID_PORG);
  AddFlag(node, "SEP_DIV", SEP_DIV);
  // Constants: no field stands behind these two elements, and the reader does not ask for them.
  AddText(node, "MANUFACTURER", "false");
  AddText(node, "IMPORTER", "false");
  // The wrapper is created only when there is a code to put in it, so an organisation without
  // codes has no OKVED element.
  if (!_OKVED_v.empty()) {
    pugi::xml_node okved = node.append_child("OKVED");
    for (const CString& code : _OKVED_v) put_OKVED_CODE_node(code, okved);
  }
  // Documents and objects are written ahead of the payments, whose facts refer to them by
  // identifiers such as ID_ED, ID_WSD and ID_EO.
  WriteList(node, _EMISSION_DOC_v, &item_PTK_EMISSION_DOC::put_EMISSION_DOC_node);
  WriteList(node, _WATER_DOC_v, &item_PTK_WATER_DOC::put_WATER_DOC_node);
  WriteList(node, _WASTE_DOC_v, &item_PTK_WASTE_DOC::put_WASTE_DOC_node);
  WriteList(node, _EMISS_OBJ_v, &item_PTK_EMISS_OBJECT::put_EMISS_OBJECT_node);
  WriteList(node, _WATER_OBJECT_v, &item_PTK_WATER_OBJECT::put_WATER_OBJECT_node);
  WriteList(node, _WASTE_OBJECT_v, &item_PTK_WASTE_OBJECT::put_WASTE_OBJECT_node);
  WriteList(node, _CALC_PAYMENT_v, &item_PTK_CALC_PAYMENT::put_CALC_PAYMENT_node);
  return true;
}

// Pads the number with leading zeros to 12 characters: "1234567890" becomes "001234567890", and a
// missing INN becomes twelve zeros. A longer text is not cut. Code that compares an INN with one
// read from a packet has to expect this form.
CString PacketOrgInn(const pugi::xml_node& element) {
  CString inn = XmlChildText(element, "INN");
  while (inn.GetLength() < 12) inn.Insert(0, '0');
  return inn;
}

// Replaces the scalar fields and the lists of this object with those of the element; the order of
// the children in the file does not matter because each is found by name. Returns false, changing
// nothing, when the node is not an element.
bool _PTK_ORG_INFO::get_ORG_INFO_node(const pugi::xml_node& element) {
  using namespace ptk_xml;
  if (!IsElement(element)) return false;
  const XmlChildIndex node(element);
  ID_ORG = XmlChildText(node, "ID_ORG");
  FNAME = XmlChildText(node, "FNAME");
  SNAME = XmlChildText(node, "SNAME");
  FINDIVID = XmlChildInt(node, "FINDIVID");
  // Goes through PacketOrgInn, so an organisation that is read and written again carries the
  // padded number.
  INN = PacketOrgInn(element);
  OGRN = XmlChildText(node, "OGRN");
  REG_DATE = XmlChildDate(node, "REG_DATE");
  KPP = XmlChildText(node, "KPP");
  ADDJ_OKATO = XmlChildText(node, "ADDJ_OKATO");
  ADDJ_INDEX = XmlChildText(node, "ADDJ_INDEX");
  ADDR_JUR = XmlChildText(node, "ADDR_JUR");
  ADDJ_STREET = XmlChildText(node, "ADDJ_STREET");
  ADDF_OKATO = XmlChildText(node, "ADDF_OKATO");
  ADDF_INDEX = XmlChildText(node, "ADDF_INDEX");
  ADDR_FACT = XmlChildText(node, "ADDR_FACT");
  ADDF_STREET = XmlChildText(node, "ADDF_STREET");
  PHONE = XmlChildText(node, "PHONE");
  EMAIL = XmlChildText(node, "EMAIL");
  FAX = XmlChildText(node, "FAX");
  ORG_SCALE = SizeOfCode(XmlChildInt(node, "ORG_SCALE"), 1, 0);
  CHIEF = XmlChildText(node, "CHIEF");
  CHIEF_POST = XmlChildText(node, "CHIEF_POST");
  PHONE_CHIEF = XmlChildText(node, "PHONE_CHIEF");
  ACNTG = XmlChildText(node, "ACNTG");
  PHONE_ACG = XmlChildText(node, "PHONE_ACG");
  CHSUB_DOC = XmlChildText(node, "CHSUB_DOC");
  ACSUB_DOC = XmlChildText(node, "ACSUB_DOC");
  CURR_ACC = XmlChildText(node, "CURR_ACC");
  BANK = XmlChildText(node, "BANK");
  BIC = XmlChildText(node, "BIC");
  KORR_ACC = XmlChildText(node, "KORR_ACC");
  OKPO = XmlChildText(node, "OKPO");
  ID_PORG = XmlChildText(node, "ID_PORG");
  SEP_DIV = XmlChildInt(node, "SEP_DIV");

  // Emptied first, so that reading into a used object does not add to its old codes.
  _OKVED_v.clear();
  // Without an OKVED element this is a null node; pugixml then returns a null child and the loop
  // does not run.
  const pugi::xml_node okved = node.child("OKVED");
  for (pugi::xml_node child = okved.child("OKVED_CODE"); child;
       child = child.next_sibling("OKVED_CODE")) {
    CString code;
    if (get_OKVED_CODE_node(&code, child)) _OKVED_v.push_back(code);
  }

  ReadList(node, "EMISSION_DOC", _EMISSION_DOC_v, &item_PTK_EMISSION_DOC::get_EMISSION_DOC_node);
  ReadList(node, "WATER_DOC", _WATER_DOC_v, &item_PTK_WATER_DOC::get_WATER_DOC_node);
  ReadList(node, "WASTE_DOC", _WASTE_DOC_v, &item_PTK_WASTE_DOC::get_WASTE_DOC_node);
  // An object read from a packet is taken as registered nowhere: the file's own
  // NOT_REG_OBJ is not read.
  _EMISS_OBJ_v.clear();
  // One object is reused for all children, which is why each pass has to start with clear(): a
  // field absent from one child would otherwise keep the value of the child before.
  item_PTK_EMISS_OBJECT object;
  for (pugi::xml_node child = node.child("EMISS_OBJECT"); child;
       child = child.next_sibling("EMISS_OBJECT")) {
    object.clear();
    // Set after clear(), so that it is not wiped, and before the element is read.
    object.NOT_REG_OBJ = "true";
    // The vector stores a copy, so clearing the object on the next pass does not touch it.
    if (object.get_EMISS_OBJECT_node(child)) _EMISS_OBJ_v.push_back(object);
  }
  ReadList(node, "WATER_OBJECT", _WATER_OBJECT_v, &item_PTK_WATER_OBJECT::get_WATER_OBJECT_node);
  ReadList(node, "WASTE_OBJECT", _WASTE_OBJECT_v, &item_PTK_WASTE_OBJECT::get_WASTE_OBJECT_node);
  // The payments keep the packet's order, and the import steps address them by position in this
  // vector through at.calc.
  ReadList(node, "CALC_PAYMENT", _CALC_PAYMENT_v, &item_PTK_CALC_PAYMENT::get_CALC_PAYMENT_node);
  return true;
}
