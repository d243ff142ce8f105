/*
 * Carries one task to and from its TASK element, attribute by attribute. The dates pass through
 * unread_dates in both directions, so the same object must serve the reading and the later
 * writing.
 */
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
  unread_dates.Add(e, "DS", DS);
  unread_dates.AddIfSet(e, "DE", DE);
  unread_dates.AddIfSet(e, "DI", DI);
  AddTextIfSet(e, "N", N);
  // Only the time of day is written, as in "14.05.09"; a zero time leaves the attribute out.
  if (TI.GetTime() != 0) XmlAddAttr(e, "TI", TI.Format("%H.%M.%S").GetString());
  unread_dates.AddIfSet(e, "DA", DA);
}

bool TaskRecord::ReadXml(const pugi::xml_node& node) {
  Clear();
  // The task is already cleared here, so a failed read leaves defaults, not the previous task.
  if (node.empty()) return false;
  XmlAttrInt("II", &II, node);
  XmlAttrInt("I", &I, node);
  XmlAttrInt("IT", &IT, node);
  YT = XmlAttrInt16("YT", node);
  unread_dates.ReadStrict("DS", &DS, node);
  unread_dates.ReadStrict("DE", &DE, node);
  unread_dates.ReadStrict("DI", &DI, node);
  XmlAttrStr("N", &N, node);
  XmlAttrTime("TI", &TI, node);
  unread_dates.ReadStrict("DA", &DA, node);
  return true;
}
