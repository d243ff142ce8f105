#include "model/discharge_block.h"

#include <utility>

#include "common/xml_value.h"
#include "model/block_id.h"
#include "model/xml_attrs.h"

namespace {

// The coefficient the file leaves out: the ticked "Доп. коэф. Кво = 0,5". Any other
// value, 0 included, is written, so every value reads back as itself.
const double kOmittedKvo = 0.5;

void WritePermitValues(pugi::xml_node& e, const char* mName, double m, const char* pName, double p,
                       const char* vName, double v) {
  if (m) AddAttrDouble(e, mName, m);
  if (p) AddAttrDouble(e, pName, p);
  if (v) AddAttrDouble(e, vName, v);
}

void ReadPermitValues(const pugi::xml_node& e, const char* mName, double* m, const char* pName,
                      double* p, const char* vName, double* v) {
  XmlAttrDouble(mName, m, e);
  XmlAttrDouble(pName, p, e);
  XmlAttrDouble(vName, v, e);
}

}  // namespace

DischargeRow::DischargeRow() { color_m = color_v = color_pay = GetSysColor(COLOR_WINDOW); }

void DischargeRow::write_E(pugi::xml_node* parent, int16_t locked, int16_t R, int16_t R2,
                           int16_t R3) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  if (NV) AddAttrInt(e, "NV", NV);
  if (!NAMEV.IsEmpty()) AddAttrText(e, "NAMEV", NAMEV);
  AddAttrInt(e, "C", C);
  if (M) AddAttrDouble(e, "M", M);
  if (R) WritePermitValues(e, "M1", M1, "P", P, "V", V);
  if (R2) WritePermitValues(e, "M2", M2, "P2", P2, "V2", V2);
  if (R3) WritePermitValues(e, "M3", M3, "P3", P3, "V3", V3);
  if (KOR) AddAttrDouble(e, "KOR", KOR);
  if (H_P) {
    AddAttrInt(e, "H_P", H_P);
    AddAttrDouble(e, "S_P", S_P);
  }
  if (UC) {
    AddAttrInt(e, "UC", UC);
    if (UK) AddAttrDouble(e, "UK", UK);
    if (UF) AddAttrDouble(e, "UF", UF);
    if (UO) AddAttrDouble(e, "UO", UO);
  }
  if (UV) AddAttrDouble(e, "UV", UV);
  if (KVO != kOmittedKvo) AddAttrDouble(e, "KVO", KVO);
  if (locked) {
    if (_N) AddAttrDouble(e, "_N", _N);
    if (_Y) AddAttrInt(e, "_Y", _Y);
  }
}

bool DischargeRow::read_E(const pugi::xml_node& node, int16_t locked, int16_t R, int16_t R2,
                          int16_t R3) {
  clear();
  if (node.empty()) return false;
  XmlAttrInt("NV", &NV, node);
  XmlAttrStr("NAMEV", &NAMEV, node);
  XmlAttrInt("C", &C, node);
  XmlAttrDouble("M", &M, node);
  if (R) ReadPermitValues(node, "M1", &M1, "P", &P, "V", &V);
  if (R2) ReadPermitValues(node, "M2", &M2, "P2", &P2, "V2", &V2);
  if (R3) ReadPermitValues(node, "M3", &M3, "P3", &P3, "V3", &V3);
  XmlAttrDouble("KOR", &KOR, node);
  ReadAttrShort("H_P", &H_P, node);
  if (H_P) XmlAttrDouble("S_P", &S_P, node);
  ReadAttrShort("UC", &UC, node);
  XmlAttrDouble("UV", &UV, node);
  XmlAttrDouble("UK", &UK, node);
  XmlAttrDouble("UF", &UF, node);
  XmlAttrDouble("UO", &UO, node);
  if (node.attribute("KVO"))
    XmlAttrDouble("KVO", &KVO, node);
  else
    KVO = kOmittedKvo;
  if (locked) {
    XmlAttrDouble("_N", &_N, node);
    ReadAttrShort("_Y", &_Y, node);
  }
  return true;
}

void DischargeBlock::write_xml(pugi::xml_node* parent, int16_t locked, int kind) const {
  if (!parent) return;
  pugi::xml_node block = parent->append_child(kind == 0 ? "VD" : "LV");
  if (PEK) AddAttrInt(block, "PEK", PEK);
  if (R) {
    AddPermitAttrs(block, "R", R, "RN", RN, "RD", RD, "RS", RS, "RE", RE, "ID", ID);
    if (NER) AddAttrInt(block, "NER", NER);
  }
  if (R2) AddPermitAttrs(block, "R2", R2, "R2N", R2N, "R2D", R2D, "R2S", R2S, "R2E", R2E, "ID2", ID2);
  if (R3) AddPermitAttrs(block, "R3", R3, "R3N", R3N, "R3D", R3D, "R3S", R3S, "R3E", R3E, "ID3", ID3);
  if (SL > 0) AddAttrDouble(block, "SL", SL);
  if (SV > 0) AddAttrDouble(block, "SV", SV);
  if (SS > 0) AddAttrDouble(block, "SS", SS);
  for (const DischargeRow& row : rows) row.write_E(&block, locked, R, R2, R3);
}

bool DischargeBlock::read_xml(const pugi::xml_node& node, int16_t locked) {
  clear();
  if (node.empty()) return false;
  ReadAttrShort("PEK", &PEK, node);
  ReadAttrShort("R", &R, node);
  if (R) {
    ReadPermitAttrs(node, "RN", &RN, "RD", &RD, "RS", &RS, "RE", &RE, "ID", &ID);
    ReadAttrShort("NER", &NER, node);
  }
  ReadAttrShort("R2", &R2, node);
  if (R2) ReadPermitAttrs(node, "R2N", &R2N, "R2D", &R2D, "R2S", &R2S, "R2E", &R2E, "ID2", &ID2);
  ReadAttrShort("R3", &R3, node);
  if (R3) ReadPermitAttrs(node, "R3N", &R3N, "R3D", &R3D, "R3S", &R3S, "R3E", &R3E, "ID3", &ID3);
  XmlAttrDouble("SL", &SL, node);
  XmlAttrDouble("SV", &SV, node);
  XmlAttrDouble("SS", &SS, node);
  for (pugi::xml_node e : node.children("E")) {
    DischargeRow row;
    if (row.read_E(e, locked, R, R2, R3)) rows.push_back(std::move(row));
  }
  return true;
}

int DischargeBlock::make_ID() { return MakeBlockId(ID); }

int DischargeBlock::find_row(int32_t code, int32_t outlet) const {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].C == code && rows[i].NV == outlet) return static_cast<int>(i);
  return -1;
}

int DischargeBlock::select_rows(std::vector<DischargeRow>& out, int32_t outlet) const {
  out.clear();
  for (const DischargeRow& row : rows)
    if (row.NV == outlet) out.push_back(row);
  return static_cast<int>(out.size());
}
