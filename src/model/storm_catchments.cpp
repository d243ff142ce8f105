#include "model/storm_catchments.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

void StormCatchment::write_E(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node e = parent->append_child("E");
  AddAttrInt(e, "I", I);
  AddAttrInt(e, "IF", IF);
  AddAttrInt(e, "IH", IH);
  AddAttrInt(e, "IT", IT);
  AddAttrDouble(e, "S", S);
  AddAttrDouble(e, "SN", SN);
  AddAttrDouble(e, "V", V);
  if (VS != 0.0) AddAttrDouble(e, "VS", VS);
  if (SU != 0.0) AddAttrDouble(e, "SU", SU);
  if (RM != 0.0) AddAttrDouble(e, "RM", RM);
  if (NM != 0.0) AddAttrDouble(e, "NM", NM);
  if (UL) {
    AddAttrInt(e, "UL", UL);
    AddAttrDouble(e, "PL", PL);
  }
  if (US) AddAttrInt(e, "US", US);
  if (UP) AddAttrInt(e, "UP", UP);
  if (U) {
    AddAttrInt(e, "U", U);
    AddAttrDouble(e, "UKT", UKT);
    AddAttrDouble(e, "UKQ", UKQ);
    AddAttrDouble(e, "UHT", UHT);
    AddAttrDouble(e, "UHD", UHD);
  }
  if (UK) AddAttrInt(e, "UK", UK);
  if (UF) AddAttrInt(e, "UF", UF);
}

bool StormCatchment::read_E(const pugi::xml_node& node) {
  *this = StormCatchment();
  if (node.empty()) return false;
  const char* shortNames[] = {"I", "IF", "IH", "UL", "US", "UP", "U", "UK", "UF"};
  int16_t* shorts[] = {&I, &IF, &IH, &UL, &US, &UP, &U, &UK, &UF};
  for (int i = 0; i < 9; ++i) ReadAttrShort(shortNames[i], shorts[i], node);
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
