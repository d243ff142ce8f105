/*
 * Stores an item's number and first two texts as attributes of an element E; n3 and n4 are not
 * written, and a reading leaves them empty.
 */
#include "common/id_name_item.h"

#include "common/xml_file.h"
#include "common/xml_value.h"

bool _ID_NAME_ITEM::ReadXml(const pugi::xml_node& node) {
  clear();
  if (node.empty()) return false;
  XmlAttrInt("i", &i, node);
  XmlAttrStr("ni", &ni, node);
  XmlAttrStr("nr", &nr, node);
  return true;
}

void _ID_NAME_ITEM::WriteXml(pugi::xml_node parent) const {
  if (!parent) return;
  pugi::xml_node e = parent.append_child("E");
  XmlAddAttr(e, "i", i);
  if (!ni.IsEmpty()) XmlAddAttr(e, "ni", ni.GetString());
  if (!nr.IsEmpty()) XmlAddAttr(e, "nr", nr.GetString());
}
