#include "payments/task_record.h"

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/payer_xml.h"

void TaskRecord::WriteXml(pugi::xml_node parent) const {
  pugi::xml_node e = parent.append_child("TASK");
  XmlAddAttr(e, "II", II);
  XmlAddAttr(e, "I", I);
  XmlAddAttr(e, "IT", IT);
  XmlAddAttr(e, "YT", YT);
  XmlAddDate(e, "DS", DS);
  AddDateIfSet(e, "DE", DE);
  AddDateIfSet(e, "DI", DI);
  AddTextIfSet(e, "N", N);
  if (TI.GetTime() != 0) XmlAddAttr(e, "TI", TI.Format("%H.%M.%S").GetString());
  AddDateIfSet(e, "DA", DA);
}

bool TaskRecord::ReadXml(const pugi::xml_node& node) {
  Clear();
  if (node.empty()) return false;
  XmlAttrInt("II", &II, node);
  XmlAttrInt("I", &I, node);
  XmlAttrInt("IT", &IT, node);
  YT = XmlAttrInt16("YT", node);
  XmlAttrDateStrict("DS", &DS, node);
  XmlAttrDateStrict("DE", &DE, node);
  XmlAttrDateStrict("DI", &DI, node);
  XmlAttrStr("N", &N, node);
  XmlAttrTime("TI", &TI, node);
  XmlAttrDateStrict("DA", &DA, node);
  return true;
}
