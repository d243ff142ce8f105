// The reader of the payment-calculation file (root RASCH). Elements are found by name
// among their parent's children, so their order does not matter; unknown elements and
// attributes are passed over, missing attributes read as "", 0 or no date.

#include <strings.h>

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "exchange/calcxml/rasch_doc.h"

namespace rasch_read {

// The bytes come back as stored, blanks included; fields that must lose their padding go through
// Trimmed instead.
CString Text(pugi::xml_node node, const char* name) {
  CString value;
  XmlAttrStr(name, &value, node);
  return value;
}

CString Trimmed(pugi::xml_node node, const char* name) {
  CString value = Text(node, name);
  // Only blanks at the two ends go: "  A B " becomes "A B", and a tab at an end stays.
  value.Trim(' ');
  return value;
}

double Number(pugi::xml_node node, const char* name) {
  double value = 0;
  XmlAttrDouble(name, &value, node);
  return value;
}

CTime Date(pugi::xml_node node, const char* name) {
  CTime value;
  XmlAttrDate(name, &value, node);
  return value;
}

int16_t Int(pugi::xml_node node, const char* name) { return XmlAttrInt16(name, node); }

// Every child of that name, read in document order into a list.
template <typename Record>
void ReadAll(pugi::xml_node parent, const char* name, std::vector<Record>& list) {
  // Only direct children are walked, so a RAZR collects its own VESH rows and not a neighbour's.
  // Records are appended and the list is not emptied here: callers rely on their own clear()
  // beforehand, or a second read would double the rows.
  for (pugi::xml_node child : parent.children(name)) {
    // The handle kept in the record points into the document's tree, so it survives the move into
    // the list but not a reload of the document.
    Record record;
    record.read(child);
    list.push_back(std::move(record));
  }
}

// The permit heading of a block, common to the three kinds of RAZR.
template <typename Block>
void ReadPermit(pugi::xml_node node, Block& block) {
  // Must run after the caller's clear() and before the caller reads anything from its own node,
  // which is empty until this assignment.
  block.node = node;
  block.DATA = Date(node, "DATA");
  block.NOM = Text(node, "NOM");
  block.SROK = Date(node, "SROK");
  block.KOL_DAY = Date(node, "KOL_DAY");
  block.PO_DAY = Int(node, "PO_DAY");
}

}  // namespace rasch_read

using namespace rasch_read;

// The pattern of the section readers: clear first, so that a reused record keeps nothing of an
// earlier file, then look the element up. When it is missing, the record stays at zeros with an
// empty node.
bool _RASCH_SUML::read(pugi::xml_node parent) {
  clear();
  node = parent.child("SUML");
  if (!node) return false;
  SM_BL = Number(node, "SM_BL");
  SM_OHR = Number(node, "SM_OHR");
  SM_BUD = Number(node, "SM_BUD");
  SM_KNL = Number(node, "SM_KNL");
  SMVS = Number(node, "SMVS");
  KBK = Text(node, "KBK");
  return true;
}

void _RASCH_SATM_VESH::read(pugi::xml_node element) {
  clear();
  node = element;
  NPP = Int(node, "NPP");
  NAIM = Text(node, "NAIM");
  ED_IZ = Text(node, "ED_IZ");
  YST_PDV = Number(node, "YST_PDV");
  YST_VSV = Number(node, "YST_VSV");
  FACT = Number(node, "FACT");
  FPDV = Number(node, "FPDV");
  FVSV = Number(node, "FVSV");
  FSLM = Number(node, "FSLM");
  NM_PDV = Number(node, "NM_PDV");
  NM_VSV = Number(node, "NM_VSV");
  K_SLM = Number(node, "K_SLM");
  DK_2 = Number(node, "DK_2");
  DK_12 = Number(node, "DK_12");
  KINF = Number(node, "KINF");
  SPDV = Number(node, "SPDV");
  SVSV = Number(node, "SVSV");
  SSLM = Number(node, "SSLM");
  SVSG = Number(node, "SVSG");
  KOD_SPB = Int(node, "KOD_SPB");
  KOD_344 = Int(node, "KOD_344");
}

void _RASCH_SATM_RAZR::read(pugi::xml_node element) {
  clear();
  ReadPermit(element, *this);
  PO_TERR = Int(node, "PO_TERR");
  ReadAll(node, "VESH", VESH_v);
}

bool _RASCH_SATM::read(pugi::xml_node parent) {
  clear();
  node = parent.child("SATM");
  if (!node) return false;
  // The section's sums are taken from the file as they stand, not worked out from the rows.
  SM_PDV = Number(node, "SM_PDV");
  SM_VSV = Number(node, "SM_VSV");
  SM_SLM = Number(node, "SM_SLM");
  ReadAll(node, "RAZR", RAZR_v);
  return true;
}

void _RASCH_TOPL_VESH::read(pugi::xml_node element) {
  clear();
  node = element;
  NAIM = Text(node, "NAIM");
  FACT = Number(node, "FACT");
  ED_IZ = Text(node, "ED_IZ");
  NORM = Number(node, "NORM");
  DK_2 = Number(node, "DK_2");
  DK_12 = Number(node, "DK_12");
  KINF = Number(node, "KINF");
  SM = Number(node, "SM");
}

bool _RASCH_TOPL::read(pugi::xml_node parent) {
  clear();
  node = parent.child("TOPL");
  if (!node) return false;
  SM_TPL = Number(node, "SM_TPL");
  // Fuel rows hang directly on TOPL, with no RAZR level between.
  ReadAll(node, "VESH", VESH_v);
  return true;
}

void _RASCH_VODA_VESH::read(pugi::xml_node element) {
  clear();
  node = element;
  NPP = Int(node, "NPP");
  NV = Int(node, "NV");
  NAIM = Text(node, "NAIM");
  YST_PDS = Number(node, "YST_PDS");
  YST_VSS = Number(node, "YST_VSS");
  FACT = Number(node, "FACT");
  FPDS = Number(node, "FPDS");
  FVSS = Number(node, "FVSS");
  FSLM = Number(node, "FSLM");
  NM_PDS = Number(node, "NM_PDS");
  NM_VSS = Number(node, "NM_VSS");
  K_SLM = Number(node, "K_SLM");
  KEZ = Number(node, "KEZ");
  DK_2 = Number(node, "DK_2");
  KVZV = Number(node, "KVZV");
  KINF = Number(node, "KINF");
  SPDS = Number(node, "SPDS");
  SVSS = Number(node, "SVSS");
  SSLM = Number(node, "SSLM");
  SVSG = Number(node, "SVSG");
  KOD = Int(node, "KOD");
}

void _RASCH_VODA_RAZR::read(pugi::xml_node element) {
  clear();
  ReadPermit(element, *this);
  PO_TERR = Int(node, "PO_TERR");
  ReadAll(node, "VESH", VESH_v);
}

bool _RASCH_VODA::read(pugi::xml_node parent) {
  clear();
  node = parent.child("VODA");
  if (!node) return false;
  SM_PDS = Number(node, "SM_PDS");
  SM_VSS = Number(node, "SM_VSS");
  SM_SLM = Number(node, "SM_SLM");
  ReadAll(node, "RAZR", RAZR_v);
  return true;
}

void _RASCH_POCH_VESH::read(pugi::xml_node element) {
  clear();
  node = element;
  NPP = Int(node, "NPP");
  NAIM = Text(node, "NAIM");
  KOD = Text(node, "KOD");
  // Blanks go from the whole code, not only from its ends: "1 23 456" is kept as "123456".
  // Anything compared with this field needs the same form.
  KOD.Remove(' ');
  ED_IZ = Text(node, "ED_IZ");
  CLASS = Int(node, "CLASS");
  LRAZM = Number(node, "LRAZM");
  MASS_LIM = Number(node, "MASS_LIM");
  MASS_SLM = Number(node, "MASS_SLM");
  OBRZP = Number(node, "OBRZP");
  POSTDR = Number(node, "POSTDR");
  ISP_SR = Number(node, "ISP_SR");
  OBEZ_SR = Number(node, "OBEZ_SR");
  PERED = Number(node, "PERED");
  PER_YTIL = Number(node, "PER_YTIL");
  FRAZM = Number(node, "FRAZM");
  FRAZML = Number(node, "FRAZML");
  FRAZMSL = Number(node, "FRAZMSL");
  MASS_3 = Number(node, "MASS_3");
  NORM = Number(node, "NORM");
  K_SLM = Number(node, "K_SLM");
  DK_2 = Number(node, "DK_2");
  KINF = Number(node, "KINF");
  KMEST = Number(node, "KMEST");
  SL = Number(node, "SL");
  SSLM = Number(node, "SSLM");
  SVSG = Number(node, "SVSG");
  VIDOT = Int(node, "VIDOT");
  YT_NAME = Text(node, "YT_NAME");
  OBJ_POLIG_NUM = Text(node, "OBJ_POLIG_NUM");
  OBJ_POLIG_OKATO = Text(node, "OBJ_POLIG_OKATO");
}

void _RASCH_POCH_RAZR::read(pugi::xml_node element) {
  clear();
  ReadPermit(element, *this);
  // Waste permits carry PROMZ and POLIG where the other two kinds have PO_TERR, so ReadPermit
  // leaves these fields to its callers.
  PROMZ = Int(node, "PROMZ");
  POLIG = Int(node, "POLIG");
  ReadAll(node, "VESH", VESH_v);
}

bool _RASCH_POCH::read(pugi::xml_node parent) {
  clear();
  node = parent.child("POCH");
  if (!node) return false;
  SM_LM = Number(node, "SM_LM");
  SM_SLM = Number(node, "SM_SLM");
  ReadAll(node, "RAZR", RAZR_v);
  return true;
}

bool _RASCH_LIVN0::read(pugi::xml_node parent) {
  clear();
  node = parent.child("LIVN0");
  if (!node) return false;
  L_KKT = Number(node, "L_KKT");
  L_KKQ = Number(node, "L_KKQ");
  L_SOH = Number(node, "L_SOH");
  L_SOT = Number(node, "L_SOT");
  L_OP = Number(node, "L_OP");
  L_PTP = Number(node, "L_PTP");
  return true;
}

bool _RASCH_HEADER::read(pugi::xml_node parent) {
  clear();
  node = parent.child("HEADER");
  if (!node) return false;
  FNAME = Text(node, "FNAME");
  DATA = Date(node, "DATA");
  VERS = Text(node, "VERS");
  EXP_PR = Text(node, "EXP_PR");
  SRSS = Text(node, "SRSS");
  return true;
}

bool _RASCH_KEZ::read(pugi::xml_node parent) {
  clear();
  node = parent.child("KEZ");
  if (!node) return false;
  KEZ_VOZ = Number(node, "KEZ_VOZ");
  KEZ_OTH = Number(node, "KEZ_OTH");
  return true;
}

// An object is never refused: its missing sections stay clear.
bool _RASCH_OBJ::read(pugi::xml_node element) {
  clear();
  node = element;
  NAIM = Text(node, "NAIM");
  ADR = Text(node, "ADR");
  OKATO = Text(node, "OKATO");
  REGN = Text(node, "REGN");
  // A missing and an empty REGN both become "-1", so code that looks for an object read without
  // one must test for "-1", not for an empty string.
  if (REGN.IsEmpty()) REGN = "-1";
  // The results are dropped because a missing section is no error; afterwards an empty node in the
  // section tells "absent" from "present with zeros".
  SUML.read(node);
  SATM.read(node);
  TOPL.read(node);
  VODA.read(node);
  POCH.read(node);
  LIVN0.read(node);
  return true;
}

bool _RASCH_PPOLZ::read(pugi::xml_node parent) {
  clear();
  node = parent.child("PPOLZ");
  if (!node) return false;
  NAIM = Trimmed(node, "NAIM");
  FIOIN = Trimmed(node, "FIOIN");
  ADR = Trimmed(node, "ADR");
  TEL = Trimmed(node, "TEL");
  INN = Text(node, "INN");
  KPP = Text(node, "KPP");
  RYK = Trimmed(node, "RYK");
  DATA_R = Date(node, "DATA_R");
  RPODR = Trimmed(node, "RPODR");
  DATA_RPODR = Date(node, "DATA_RPODR");
  GLBUH = Trimmed(node, "GLBUH");
  DATA_GBUH = Date(node, "DATA_GBUH");
  BUHPODR = Trimmed(node, "BUHPODR");
  DATA_BPODR = Date(node, "DATA_BPODR");
  INLIC = Text(node, "INLIC");
  DATA_ILIC = Date(node, "DATA_ILIC");
  // A payer without KEZ is refused before its objects are looked at: its own fields are already
  // filled, but OBJ_v is empty and the totals are 0.
  if (!KEZ.read(node)) return false;
  for (pugi::xml_node child : node.children("OBJ")) {
    _RASCH_OBJ obj;
    obj.read(child);
    // The totals start at 0 from clear(). Two objects with SM_BL 100 and 50 give total_bl 150; one
    // with SM_KNL 1, SM_BUD 2 and SM_OHR 3 adds 6 to total_other. An object without SUML adds 0.
    total_bl += obj.SUML.SM_BL;
    total_other += obj.SUML.SM_KNL + obj.SUML.SM_BUD + obj.SUML.SM_OHR;
    total_vs += obj.SUML.SMVS;
    OBJ_v.push_back(std::move(obj));
  }
  return true;
}

bool _RASCH_TL::read(pugi::xml_node parent) {
  clear();
  node = parent.child("TL");
  if (!node) return false;
  KV = Int(node, "KV");
  GOD = Int(node, "GOD");
  VID = Int(node, "VID");
  NKOR = Int(node, "NKOR");
  RNADZ = Trimmed(node, "RNADZ");
  KSTR = Int(node, "KSTR");
  KPRIL = Int(node, "KPRIL");
  // Depends on both attributes, so it follows their reads. GOD 2016 with KV 0 or missing gives 5;
  // GOD 2015 with KV 0 stays 0, and a nonzero KV is untouched.
  if (GOD >= 2016 && KV == 0) KV = 5;
  return PPOLZ.read(node);
}

bool _RASCH_DOC::load(const CString& filePath) {
  // The records are emptied before the tree is loaded again, because their handles point into the
  // old tree. An early false then also leaves no path, header or payer of the previous file
  // behind.
  path.Empty();
  HEADER.clear();
  TL.clear();
  root = pugi::xml_node();
  if (!LoadXmlFile(doc, filePath)) return false;
  // Root names compare ignoring case, as the import's dispatch does.
  root = doc.document_element();
  if (!root || strcasecmp(root.name(), "RASCH") != 0) {
    root = pugi::xml_node();
    return false;
  }
  path = filePath;
  NPR = Text(root, "NPR");
  // From here on a false leaves path, root and NPR set and the records possibly part filled, so
  // callers must go by the result.
  if (!HEADER.read(root)) return false;
  return TL.read(root);
}
