/*
 * Turns the filled records of one object's sections into XML elements. A write appends a new
 * element to the parent it is given, keeps the handle in node, adds the attributes and then passes
 * node down as the parent of the nested records, so control runs from section to permit block to
 * row, except that fuel has rows directly under its section. Elements land in the order of the
 * calls and of the lists. Nothing is replaced: a second write into the same parent adds a second
 * element and leaves node on the newer one.
 */
#include "exchange/calcxml/rasch_sections.h"

#include "exchange/calcxml/rasch_attrs.h"

namespace {

// The permit heading of a block, common to the three kinds of RAZR.
void AddPermit(pugi::xml_node node, CTime DATA, const CString& NOM, CTime SROK, CTime KOL_DAY,
               int16_t PO_DAY) {
  // Expects the RAZR element to exist already. KOL_DAY is held as a date, like SROK, while PO_DAY
  // is a number.
  RaschAddDate(node, "DATA", DATA);
  RaschAddText(node, "NOM", NOM);
  RaschAddDate(node, "SROK", SROK);
  RaschAddDate(node, "KOL_DAY", KOL_DAY);
  RaschAddInt(node, "PO_DAY", PO_DAY);
}

// The list is not const because write stores the new element's handle in the record itself. List
// order becomes file order, and an empty list adds no element.
template <typename Record>
void WriteAll(std::vector<Record>& list, pugi::xml_node parent) {
  for (Record& record : list) record.write(parent);
}

}  // namespace

// The element is appended whatever the sums are, so a record of zeros still yields a SUML. The
// parent must be a live element: pugixml creates no child under an empty handle.
void _RASCH_SUML::write(pugi::xml_node parent) {
  node = parent.append_child("SUML");
  RaschAddMoney(node, "SM_BL", SM_BL);
  RaschAddMoney(node, "SM_OHR", SM_OHR);
  RaschAddMoney(node, "SM_BUD", SM_BUD);
  RaschAddMoney(node, "SM_KNL", SM_KNL);
  RaschAddMoney(node, "SMVS", SMVS);
  RaschAddText(node, "KBK", KBK);
}

void _RASCH_SATM_VESH::write(pugi::xml_node parent) {
  node = parent.append_child("VESH");
  RaschAddInt(node, "NPP", NPP);
  RaschAddText(node, "NAIM", NAIM);
  RaschAddText(node, "ED_IZ", ED_IZ);
  RaschAddPositiveNumber(node, "YST_PDV", YST_PDV);
  RaschAddPositiveNumber(node, "YST_VSV", YST_VSV);
  RaschAddPositiveNumber(node, "FACT", FACT);
  RaschAddPositiveNumber(node, "FPDV", FPDV);
  RaschAddPositiveNumber(node, "FVSV", FVSV);
  RaschAddPositiveNumber(node, "FSLM", FSLM);
  RaschAddMoney(node, "NM_PDV", NM_PDV);
  RaschAddMoney(node, "NM_VSV", NM_VSV);
  RaschAddNumber(node, "K_SLM", K_SLM);
  RaschAddNumber(node, "DK_2", DK_2);
  RaschAddNumber(node, "DK_12", DK_12);
  RaschAddNumber(node, "KINF", KINF);
  // The last argument differs by section: "0" for these four, "" for SSLM and SVSG of a waste row,
  // so the calls cannot be copied from one to the other unchanged.
  RaschAddPositiveMoney(node, "SPDV", SPDV, "0");
  RaschAddPositiveMoney(node, "SVSV", SVSV, "0");
  RaschAddPositiveMoney(node, "SSLM", SSLM, "0");
  RaschAddPositiveMoney(node, "SVSG", SVSG, "0");
  RaschAddInt(node, "KOD_SPB", KOD_SPB);
  RaschAddPositiveInt(node, "KOD_344", KOD_344);
}

void _RASCH_SATM_RAZR::write(pugi::xml_node parent) {
  node = parent.append_child("RAZR");
  AddPermit(node, DATA, NOM, SROK, KOL_DAY, PO_DAY);
  RaschAddInt(node, "PO_TERR", PO_TERR);
  WriteAll(VESH_v, node);
}

void _RASCH_SATM::write(pugi::xml_node parent) {
  node = parent.append_child("SATM");
  RaschAddMoney(node, "SM_PDV", SM_PDV);
  RaschAddMoney(node, "SM_VSV", SM_VSV);
  RaschAddMoney(node, "SM_SLM", SM_SLM);
  WriteAll(RAZR_v, node);
}

void _RASCH_TOPL_VESH::write(pugi::xml_node parent) {
  node = parent.append_child("VESH");
  RaschAddText(node, "NAIM", NAIM);
  // FACT goes through the plain number helper here, while the air and water rows use the positive
  // one.
  RaschAddNumber(node, "FACT", FACT);
  RaschAddText(node, "ED_IZ", ED_IZ);
  RaschAddMoney(node, "NORM", NORM);
  RaschAddNumber(node, "DK_2", DK_2);
  RaschAddNumber(node, "DK_12", DK_12);
  RaschAddNumber(node, "KINF", KINF);
  RaschAddMoney(node, "SM", SM);
}

void _RASCH_TOPL::write(pugi::xml_node parent) {
  node = parent.append_child("TOPL");
  RaschAddMoney(node, "SM_TPL", SM_TPL);
  WriteAll(VESH_v, node);
}

void _RASCH_VODA_VESH::write(pugi::xml_node parent) {
  node = parent.append_child("VESH");
  RaschAddInt(node, "NPP", NPP);
  RaschAddText(node, "NAIM", NAIM);
  RaschAddPositiveNumber(node, "YST_PDS", YST_PDS);
  RaschAddPositiveNumber(node, "YST_VSS", YST_VSS);
  RaschAddPositiveNumber(node, "FACT", FACT);
  RaschAddPositiveNumber(node, "FPDS", FPDS);
  RaschAddPositiveNumber(node, "FVSS", FVSS);
  RaschAddPositiveNumber(node, "FSLM", FSLM);
  RaschAddMoney(node, "NM_PDS", NM_PDS);
  RaschAddMoney(node, "NM_VSS", NM_VSS);
  RaschAddNumber(node, "K_SLM", K_SLM);
  RaschAddNumber(node, "KEZ", KEZ);
  RaschAddNumber(node, "DK_2", DK_2);
  RaschAddNumber(node, "KVZV", KVZV);
  RaschAddNumber(node, "KINF", KINF);
  RaschAddMoney(node, "SPDS", SPDS);
  RaschAddMoney(node, "SVSS", SVSS);
  RaschAddMoney(node, "SSLM", SSLM);
  RaschAddMoney(node, "SVSG", SVSG);
  // A number in a water row, whereas KOD of a waste row is text.
  RaschAddPositiveInt(node, "KOD", KOD);
}

void _RASCH_VODA_RAZR::write(pugi::xml_node parent) {
  node = parent.append_child("RAZR");
  AddPermit(node, DATA, NOM, SROK, KOL_DAY, PO_DAY);
  RaschAddInt(node, "PO_TERR", PO_TERR);
  WriteAll(VESH_v, node);
}

void _RASCH_VODA::write(pugi::xml_node parent) {
  node = parent.append_child("VODA");
  RaschAddMoney(node, "SM_PDS", SM_PDS);
  RaschAddMoney(node, "SM_VSS", SM_VSS);
  RaschAddMoney(node, "SM_SLM", SM_SLM);
  WriteAll(RAZR_v, node);
}

void _RASCH_POCH_VESH::write(pugi::xml_node parent) {
  node = parent.append_child("VESH");
  RaschAddInt(node, "NPP", NPP);
  RaschAddText(node, "NAIM", NAIM);
  RaschAddText(node, "KOD", KOD);
  RaschAddText(node, "ED_IZ", ED_IZ);
  RaschAddInt(node, "CLASS", CLASS);
  RaschAddPositiveNumber(node, "LRAZM", LRAZM);
  RaschAddPositiveNumber(node, "MASS_LIM", MASS_LIM);
  RaschAddPositiveNumber(node, "MASS_SLM", MASS_SLM);
  RaschAddPositiveNumber(node, "OBRZP", OBRZP);
  RaschAddPositiveNumber(node, "POSTDR", POSTDR);
  RaschAddPositiveNumber(node, "ISP_SR", ISP_SR);
  RaschAddPositiveNumber(node, "OBEZ_SR", OBEZ_SR);
  RaschAddPositiveNumber(node, "PERED", PERED);
  RaschAddPositiveNumber(node, "PER_YTIL", PER_YTIL);
  RaschAddPositiveNumber(node, "FRAZM", FRAZM);
  RaschAddPositiveNumber(node, "FRAZML", FRAZML);
  RaschAddPositiveNumber(node, "FRAZMSL", FRAZMSL);
  RaschAddPositiveNumber(node, "MASS_3", MASS_3);
  RaschAddMoney(node, "NORM", NORM);
  RaschAddNumber(node, "K_SLM", K_SLM);
  RaschAddNumber(node, "DK_2", DK_2);
  RaschAddNumber(node, "KINF", KINF);
  RaschAddNumber(node, "KMEST", KMEST);
  RaschAddMoney(node, "SL", SL);
  RaschAddPositiveMoney(node, "SSLM", SSLM, "");
  RaschAddPositiveMoney(node, "SVSG", SVSG, "");
  // Only class 5 puts out its number; for other classes the value in the record is dropped and the
  // attribute gets an empty text. With VIDOT 2, a CLASS 5 row passes on 2 and a CLASS 4 row passes
  // "".
  if (CLASS == 5)
    RaschAddInt(node, "VIDOT", VIDOT);
  else
    RaschAddText(node, "VIDOT", "");
  RaschAddText(node, "YT_NAME", YT_NAME);
  // Skipped altogether when empty, unlike YT_NAME above, which is passed on even then. The reader
  // gives "" for a missing attribute, so the field comes back the same.
  if (!OBJ_POLIG_NUM.IsEmpty()) RaschAddText(node, "OBJ_POLIG_NUM", OBJ_POLIG_NUM);
}

void _RASCH_POCH_RAZR::write(pugi::xml_node parent) {
  node = parent.append_child("RAZR");
  AddPermit(node, DATA, NOM, SROK, KOL_DAY, PO_DAY);
  RaschAddInt(node, "PROMZ", PROMZ);
  RaschAddInt(node, "POLIG", POLIG);
  WriteAll(VESH_v, node);
}

void _RASCH_POCH::write(pugi::xml_node parent) {
  node = parent.append_child("POCH");
  RaschAddMoney(node, "SM_LM", SM_LM);
  RaschAddMoney(node, "SM_SLM", SM_SLM);
  WriteAll(RAZR_v, node);
}
