/*
 * Stores a year's waste sources and their waste rows as XML, and carries those wastes into the
 * rows of a reporting period. Reading drops a source or row whose own read fails and keeps the
 * rest. For the transfer, push_rows takes the mass of a quarter from an inventory row, then either
 * adds it to the matching target rows or appends the row to the target.
 */
#include "model/waste_inventory.h"

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace {

// Equal for the transfer into a period: code, current code, name, class, facility,
// its subject, the placement kind and the reduction coefficient.
bool SameWaste(const WasteRow& a, const WasteRow& b) {
  // K03 is compared exactly, so a row holding 0 does not match one holding 1.0.
  return a.F == b.F && a.F4 == b.F4 && a.SN == b.SN && a.O == b.O && a.PI == b.PI &&
         a.PS == b.PS && a.RS == b.RS && a.K03 == b.K03;
}

// With M1 to M4 of 1, 2, 3 and 4, quarter 2 gives 2 and quarter 0 gives 10.
double QuarterMass(const WasteRow& row, int16_t q) {
  switch (q) {
    case 1: return row.M1;
    case 2: return row.M2;
    case 3: return row.M3;
    case 4: return row.M4;
    default: return row.M4 + row.M3 + row.M2 + row.M1;
  }
}

}  // namespace

void WasteSourceRec::clear() {
  *this = WasteSourceRec();
}

void WasteSourceRec::write_IST(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node ist = parent->append_child("IST");
  XmlAddAttr(ist, "I", I);
  XmlAddAttr(ist, "N", N);
  XmlAddAttr(ist, "IM", IM);
  XmlAddAttr(ist, "IT", IT);
  XmlAddAttr(ist, "IY", IY);
  XmlAddAttr(ist, "IE", IE);
  const char* names[] = {"N1", "N2", "N3", "N4"};
  const double values[] = {N1, N2, N3, N4};
  for (int i = 0; i < 4; ++i)
    if (values[i] > 0.0) XmlAddDouble(ist, names[i], values[i]);
  // The zeros for locked and noPermit keep the frozen rate and the no-permit amounts out of the
  // inventory.
  for (const WasteRow& row : E_v) row.write_E(&ist, 0, 0);
}

bool WasteSourceRec::read_IST(const pugi::xml_node& element) {
  const XmlAttrIndex node(element);
  clear();
  if (node.empty()) return false;
  XmlAttrInt("I", &I, node);
  XmlAttrInt("IM", &IM, node);
  XmlAttrInt("IT", &IT, node);
  XmlAttrInt("IY", &IY, node);
  XmlAttrInt("IE", &IE, node);
  XmlAttrStr("N", &N, node);
  const char* names[] = {"N1", "N2", "N3", "N4"};
  double* values[] = {&N1, &N2, &N3, &N4};
  for (int i = 0; i < 4; ++i) XmlAttrDouble(names[i], values[i], node);
  for (pugi::xml_node e : node.children("E")) {
    WasteRow row;
    if (row.read_E(e, 0, 0)) E_v.push_back(std::move(row));
  }
  return true;
}

void WasteInventoryYear::write_INV_OTH(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node inv = parent->append_child("INV_OTH");
  XmlAddAttr(inv, "Y", Y);
  if (_B) XmlAddAttr(inv, "_B", _B);
  for (const WasteSourceRec& source : IST_v) source.write_IST(&inv);
}

bool WasteInventoryYear::read_INV_OTH(const pugi::xml_node& node) {
  clear();
  if (node.empty()) return false;
  Y = XmlAttrInt16("Y", node);
  _B = XmlAttrInt16("_B", node);
  for (pugi::xml_node ist : node.children("IST")) {
    WasteSourceRec source;
    if (source.read_IST(ist)) IST_v.push_back(std::move(source));
  }
  return true;
}

void WasteInventoryYear::push_rows(std::vector<WasteRow>& target, uint8_t noSum, int16_t q) {
  for (WasteSourceRec& source : IST_v) {
    for (WasteRow& row : source.E_v) {
      const double mass = QuarterMass(row, q);
      bool summed = false;
      // The search does not stop at the first match, so the mass goes into every equal row. Rows
      // appended earlier in this call are searched too: equal wastes of 2 and 3 and an empty
      // target end as one row with OS 5.
      if (!noSum) {
        for (WasteRow& t : target) {
          if (!SameWaste(t, row)) continue;
          if (row.PI) t.S_Z += mass;
          t.OS += mass;
          summed = true;
        }
      }
      if (summed) continue;
      // The row is copied into the target as a whole, so its masses have to be set before the
      // push.
      if (row.PI) row.S_Z = mass;
      row.OS = mass;
      if (row.OS > 0.0) target.push_back(row);
    }
  }
}
