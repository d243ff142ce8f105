// Code-page conversion of the packet's free texts. Identifiers, codes, dates and
// numbers hold only digits and Latin letters and are left alone (but for the register
// numbers and object codes, which carry a Cyrillic letter), as are the pollutant lists
// and names that only other producers' packets fill and no import takes over.

#include "common/xml_value.h"
#include "exchange/packet/ptk_packet.h"

namespace ptk_text_convert {

class Converter {
 public:
  Converter(unsigned from, unsigned to)
      : from_(from), to_(to), known_((from == CP_1251 || from == CP_UTF8) && (to == CP_1251 || to == CP_UTF8)) {}

  // A text of ASCII characters alone is the same in both code pages: it is left as it is.
  void operator()(CString& text) const {
    if (!text.IsEmpty() && !(known_ && IsAscii(text))) text = ConvertCodePage(text, from_, to_);
  }
  template <typename... Texts>
  void All(Texts&... texts) const {
    ((*this)(texts), ...);
  }

 private:
  static bool IsAscii(const CString& text) {
    // A NUL ends the text that is converted, so a text holding one is converted too.
    for (const char c : text.str())
      if (static_cast<unsigned char>(c) - 1u >= 0x7Fu) return false;
    return true;
  }

  unsigned from_, to_;
  bool known_;
};

void ConvertTotalCalc(item_PTK_TOTAL_CALC& calc, const Converter& convert) {
  // The source and outlet names of other producers' packets become the names of the
  // imported rows, so they are converted with the texts this system writes.
  for (item_PTK_STATOBJ_EMISS& object : calc._STATOBJ_EMISS_v) {
    convert.All(object.ADDR_EO, object.OBJ_CODE, object.OBJ_NAME);
    for (item_PTK_STATOBJ_EMISS_FACT& fact : object._STATOBJ_EMISS_FACT_v)
      convert.All(fact.EI, fact.KDZV_REFNAME, fact.OBJ_NAME);
  }
  for (item_PTK_VEHICLES_EMISS& object : calc._VEHICLES_EMISS_v) {
    convert(object.OBJ_CODE);
    for (item_PTK_VEHICLES_EMISS_FACT& fuel : object._VEHICLES_EMISS_FACT_v)
      convert.All(fuel.KOD, fuel.EI);
  }
  for (item_PTK_WATER_PAYMENT& payment : calc._WATER_PAYMENT_v) {
    convert.All(payment.ADDR_WO, payment.OBJ_CODE, payment.OBJ_NAME);
    for (item_PTK_WATER_FACT& fact : payment._WATER_FACT_v)
      convert.All(fact.KZW_REFNAME, fact.OBJ_NAME);
  }
  for (item_PTK_WASTE_PAYMENT& payment : calc._WASTE_PAYMENT_v) {
    convert.All(payment.SNAME_ORG, payment.NAME_WSO, payment.REGNUM_WSO, payment.ADDR_WSO,
                payment.EO_OBJ_NAME, payment.EO_LOC_ADDR, payment.OBJ_CODE);
    for (item_PTK_WASTE_FACT& fact : payment._WASTE_FACT_v) convert.All(fact.NONE_FKKO, fact.EI);
  }
}

void ConvertDocuments(_PTK_ORG_INFO& org, const Converter& convert) {
  for (item_PTK_EMISSION_DOC& doc : org._EMISSION_DOC_v) {
    convert(doc.NUM_DOC);
    for (item_PTK_EMISS_POLLUTANT& p : doc._OBJ_EMISS_DOC._EMISS_POLLUTANT_v)
      convert(p.KZW_REFNAME);
  }
  for (item_PTK_WATER_DOC& doc : org._WATER_DOC_v) {
    convert(doc.NUM_DOC);
    for (item_PTK_OBJ_WATER_DOC& object : doc._OBJ_WATER_DOC_v)
      for (item_PTK_WATER_POLLUTANT& p : object._WATER_POLLUTANT_v) convert(p.KZW_REFNAME);
  }
  for (item_PTK_WASTE_DOC& doc : org._WASTE_DOC_v) {
    convert(doc.NUM_DOC);
    for (item_PTK_OBJ_WASTE_DOC& object : doc._OBJ_WASTE_DOC_v)
      for (item_PTK_WASTE_POLLUTANT& p : object._WASTE_POLLUTANT_v) convert(p.NONE_FKKO);
  }
}

void ConvertOrgInfo(_PTK_ORG_INFO& org, const Converter& convert) {
  convert.All(org.FNAME, org.SNAME, org.ADDR_JUR, org.ADDJ_STREET, org.ADDR_FACT,
              org.ADDF_STREET, org.PHONE, org.EMAIL, org.FAX, org.CHIEF, org.CHIEF_POST,
              org.PHONE_CHIEF, org.ACNTG, org.PHONE_ACG, org.CHSUB_DOC, org.ACSUB_DOC,
              org.CURR_ACC, org.BANK);
  ConvertDocuments(org, convert);
  for (item_PTK_EMISS_OBJECT& object : org._EMISS_OBJ_v)
    convert.All(object.NAME_EO, object.ADDR_EO, object.OBJ_CODE);
  for (item_PTK_WATER_OBJECT& object : org._WATER_OBJECT_v)
    convert.All(object.NAME_WO, object.ADDR_WO);
  // A state-register number carries a Cyrillic letter, unlike the other codes.
  for (item_PTK_WASTE_OBJECT& object : org._WASTE_OBJECT_v)
    convert.All(object.NAME_WSO, object.ADDR_WSO, object.REGNUM_WSO);
  for (item_PTK_CALC_PAYMENT& report : org._CALC_PAYMENT_v) {
    convert.All(report.ROSPRIR, report.FNAME, report.ADDR_STR, report.PHONE, report.CHIEF,
                report.ACNTG);
    for (item_PTK_TOTAL_CALC& calc : report._TOTAL_CALC_v) ConvertTotalCalc(calc, convert);
  }
}

}  // namespace ptk_text_convert

void ConvertPtkOrgInfoText(std::vector<_PTK_ORG_INFO>& list, unsigned fromCodePage,
                           unsigned toCodePage) {
  const ptk_text_convert::Converter convert(fromCodePage, toCodePage);
  for (_PTK_ORG_INFO& org : list) ptk_text_convert::ConvertOrgInfo(org, convert);
}

void ConvertPtkOrgText(_PTK_ORG_INFO& org, unsigned fromCodePage, unsigned toCodePage) {
  ptk_text_convert::ConvertOrgInfo(org, ptk_text_convert::Converter(fromCodePage, toCodePage));
}

void _PTK_PACKET::ConvertPtkPacketText(unsigned fromCodePage, unsigned toCodePage) {
  const ptk_text_convert::Converter convert(fromCodePage, toCodePage);
  convert.All(Version, Program);
  ConvertPtkOrgInfoText(_ORG_INFO_v, fromCodePage, toCodePage);
  ConvertPtkOrgInfoText(_ADD_ORG_INFO_v, fromCodePage, toCodePage);
}
