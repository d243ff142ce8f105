/*
 * Builds the RASCH tree from the records and saves it or gives it as text. Each record appends its
 * own element, keeps the handle in node and passes it to its children as their parent, so elements
 * and attributes stand in the order of the calls. A missing OBJ list is the one failure found
 * while building; it travels up as false through PPOLZ and TL to Build, with a message at each
 * level.
 */
#include "exchange/calcxml/rasch_doc.h"

#include "common/xml_file.h"
#include "exchange/calcxml/rasch_attrs.h"
#include "platform/ui_services.h"

void _RASCH_HEADER::write(pugi::xml_node parent) {
  node = parent.append_child("HEADER");
  RaschAddText(node, "FNAME", FNAME);
  // An unset date leaves the attribute out altogether; RaschAddDate alone would write it empty, as
  // it does for the dates of PPOLZ.
  if (DATA.GetTime() > 0) RaschAddDate(node, "DATA", DATA);
  RaschAddText(node, "VERS", VERS);
  RaschAddText(node, "EXP_PR", EXP_PR);
  if (!SRSS.IsEmpty()) RaschAddText(node, "SRSS", SRSS);
}

void _RASCH_KEZ::write(pugi::xml_node parent) {
  node = parent.append_child("KEZ");
  RaschAddNumber(node, "KEZ_VOZ", KEZ_VOZ);
  RaschAddNumber(node, "KEZ_OTH", KEZ_OTH);
}

void _RASCH_OBJ::write(pugi::xml_node parent) {
  node = parent.append_child("OBJ");
  RaschAddText(node, "NAIM", NAIM);
  RaschAddText(node, "ADR", ADR);
  RaschAddText(node, "OKATO", OKATO);
  RaschAddText(node, "REGN", REGN);
  SUML.write(node);
  SATM.write(node);
  TOPL.write(node);
  VODA.write(node);
  POCH.write(node);
}

bool _RASCH_PPOLZ::write(pugi::xml_node parent) {
  node = parent.append_child("PPOLZ");
  RaschAddText(node, "NAIM", NAIM);
  RaschAddText(node, "FIOIN", FIOIN);
  RaschAddText(node, "ADR", ADR);
  RaschAddText(node, "TEL", TEL);
  RaschAddText(node, "INN", INN);
  RaschAddText(node, "KPP", KPP);
  RaschAddText(node, "RYK", RYK);
  RaschAddDate(node, "DATA_R", DATA_R);
  RaschAddText(node, "RPODR", RPODR);
  RaschAddDate(node, "DATA_RPODR", DATA_RPODR);
  RaschAddText(node, "GLBUH", GLBUH);
  RaschAddDate(node, "DATA_GBUH", DATA_GBUH);
  RaschAddText(node, "BUHPODR", BUHPODR);
  RaschAddDate(node, "DATA_BPODR", DATA_BPODR);
  RaschAddText(node, "INLIC", INLIC);
  RaschAddDate(node, "DATA_ILIC", DATA_ILIC);
  KEZ.write(node);
  if (OBJ_v.empty()) {
    AfxMessageBox("Отсутствуют узлы OBJ!!", MB_OK);
    return false;
  }
  for (_RASCH_OBJ& obj : OBJ_v) obj.write(node);
  return true;
}

bool _RASCH_TL::write(pugi::xml_node parent) {
  node = parent.append_child("TL");
  RaschAddInt(node, "KV", KV);
  RaschAddInt(node, "GOD", GOD);
  RaschAddInt(node, "VID", VID);
  // With VID 0 the number is written even when it is 0; with any other VID it stays empty,
  // whatever NKOR holds.
  if (VID == 0)
    RaschAddInt(node, "NKOR", NKOR);
  else
    RaschAddText(node, "NKOR", "");
  RaschAddText(node, "RNADZ", RNADZ);
  RaschAddIntOrEmpty(node, "KSTR", KSTR);
  RaschAddIntOrEmpty(node, "KPRIL", KPRIL);
  if (PPOLZ.write(node)) return true;
  AfxMessageBox("Ошибка выгрузки узла PPOLZ", MB_OK);
  return false;
}

void _RASCH_DOC::clear() {
  doc.reset();
  // The handle points into the tree that the reset frees, so it is emptied too.
  root = pugi::xml_node();
  NPR.Empty();
  path.Empty();
  HEADER.clear();
  TL.clear();
}

bool _RASCH_DOC::save() {
  if (path.IsEmpty()) {
    AfxMessageBox("ОШИБКА СОХРАНЕНИЯ ФАЙЛА!", MB_OK);
    return false;
  }
  // The file is written only after a complete build; a failed one leaves whatever is at the path
  // as it was.
  return Build() && SaveXmlFile(doc, path, "", XmlLineEnd::CrLf);
}

bool _RASCH_DOC::Build() {
  // Starting from an empty document keeps a repeated build from adding a second root.
  doc.reset();
  root = doc.append_child("RASCH");
  RaschAddText(root, "NPR", NPR);
  HEADER.write(root);
  if (TL.write(root)) return true;
  AfxMessageBox("Ошибка выгрузки узла TL", MB_OK);
  return false;
}

// Gives the tree as it stands and builds nothing, so Build has to come first.
std::string _RASCH_DOC::FileText() const { return XmlFileText(doc, "", XmlLineEnd::CrLf); }
