#include "model/storm_catchments.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

void StormCatchment::write_E(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  XmlAddAttr(e, "I", I);
  XmlAddAttr(e, "IF", IF);
  XmlAddAttr(e, "IH", IH);
  XmlAddAttr(e, "IT", IT);
  XmlAddDouble(e, "S", S);
  XmlAddDouble(e, "SN", SN);
  XmlAddDouble(e, "V", V);
  if (VS != 0.0) XmlAddDouble(e, "VS", VS);
  if (SU != 0.0) XmlAddDouble(e, "SU", SU);
  if (RM != 0.0) XmlAddDouble(e, "RM", RM);
  if (NM != 0.0) XmlAddDouble(e, "NM", NM);
  if (UL) {
    XmlAddAttr(e, "UL", UL);
    XmlAddDouble(e, "PL", PL);
  }
  if (US) XmlAddAttr(e, "US", US);
  if (UP) XmlAddAttr(e, "UP", UP);
  if (U) {
    XmlAddAttr(e, "U", U);
    XmlAddDouble(e, "UKT", UKT);
    XmlAddDouble(e, "UKQ", UKQ);
    XmlAddDouble(e, "UHT", UHT);
    XmlAddDouble(e, "UHD", UHD);
  }
  if (UK) XmlAddAttr(e, "UK", UK);
  if (UF) XmlAddAttr(e, "UF", UF);
}

bool StormCatchment::read_E(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  *this = StormCatchment();
  if (node.empty()) return false;
  const char* shortNames[] = {"I", "IF", "IH", "UL", "US", "UP", "U", "UK", "UF"};
  int16_t* shorts[] = {&I, &IF, &IH, &UL, &US, &UP, &U, &UK, &UF};
  for (int i = 0; i < 9; ++i) *shorts[i] = XmlAttrInt16(shortNames[i], node);
  XmlAttrInt("IT", &IT, node);
  const char* doubleNames[] = {"S", "SN", "V", "VS", "SU", "RM", "NM", "PL", "UKT", "UKQ", "UHT", "UHD"};
  double* doubles[] = {&S, &SN, &V, &VS, &SU, &RM, &NM, &PL, &UKT, &UKQ, &UHT, &UHD};
  for (int i = 0; i < 12; ++i) XmlAttrDouble(doubleNames[i], doubles[i], node);
  return true;
}

namespace StormCatchments {

void write_LIVN(const std::vector<StormCatchment>& list, pugi::xml_node* parent) {
  if (!parent) return;
  pugi::xml_node livn = parent->append_child("LIVN");
  for (const StormCatchment& c : list) c.write_E(&livn);
}

bool read_LIVN(std::vector<StormCatchment>& list, const pugi::xml_node& node) {
  list.clear();
  if (node.empty()) return false;
  for (pugi::xml_node e : node.children("E")) {
    StormCatchment c;
    if (c.read_E(e)) list.push_back(std::move(c));
  }
  return true;
}

int16_t max_number(const std::vector<StormCatchment>& list) {
  int16_t highest = 0;
  for (const StormCatchment& c : list)
    if (c.I > highest) highest = c.I;
  return highest;
}

int find_number(const std::vector<StormCatchment>& list, int16_t number) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].I == number) return static_cast<int>(i);
  return -1;
}

}  // namespace StormCatchments
