/*
 * Saves and loads a period's waste sections as XML elements, leaving each row's own attributes to
 * WasteRow, and answers totals from sums held in the block. A read fills the permit fields first
 * and the rows last, because the rows need the block's NER. The write hands the rows the same NER
 * and locked flag, so both directions agree on which row amounts take part. The OT2TP list has no
 * permits and passes 0 for NER.
 */
#include "model/waste_block.h"

#include "common/xml_value.h"
#include "model/block_id.h"
#include "model/xml_attrs.h"

void WasteBlock::write_xml(pugi::xml_node* parent, int16_t locked, int kind) const {
  if (!parent) return;
  pugi::xml_node block = parent->append_child(kind == 0 ? "OT" : "TKO");
  if (R) {
    AddPermitAttrs(block, "R", R, "RN", RN, "RD", RD, "RS", RS, "RE", RE, "ID", ID, unread_dates);
    if (MSP) XmlAddAttr(block, "MSP", MSP);
    if (NER) XmlAddAttr(block, "NER", NER);
  }
  if (R2)
    AddPermitAttrs(block, "R2", R2, "R2N", R2N, "R2D", R2D, "R2S", R2S, "R2E", R2E, "ID2", ID2,
                   unread_dates);
  if (P > 0) XmlAddAttr(block, "P", P);
  for (const WasteRow& row : rows) row.write_E(&block, locked, NER);
}

bool WasteBlock::read_xml(const pugi::xml_node& element, int16_t locked) {
  // Clearing comes before the check for an empty element, so a failed read leaves a blank block.
  clear();
  return read_new_xml(element, locked);
}

bool WasteBlock::read_new_xml(const pugi::xml_node& element, int16_t locked) {
  if (element.empty()) return false;
  const XmlAttrIndex node(element);
  R = XmlAttrInt16("R", node);
  if (R) {
    ReadPermitAttrs(node, "RN", &RN, "RD", &RD, "RS", &RS, "RE", &RE, "ID", &ID, &unread_dates);
    MSP = XmlAttrInt16("MSP", node);
    NER = XmlAttrInt16("NER", node);
  }
  R2 = XmlAttrInt16("R2", node);
  if (R2)
    ReadPermitAttrs(node, "R2N", &R2N, "R2D", &R2D, "R2S", &R2S, "R2E", &R2E, "ID2", &ID2,
                    &unread_dates);
  P = XmlAttrInt16("P", node);
  ReadChildRows(node, "E", rows, [&](WasteRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked, NER); });
  return true;
}

int WasteBlock::make_ID() { return MakeBlockId(ID); }

// With sums a to f of 5, 3, 2, 4, 1 and 1, mode 1 gives 6 for kind 41, 4 for kind 42 and 10 for
// both; mode 2 gives 2, 1 and 3; other modes give 13.
double WasteBlock::line_sum(int32_t kind, int32_t mode) const {
  if (mode == 1) {
    const double first = sum_a + sum_b - sum_c;
    const double second = sum_d + sum_e - sum_f;
    if (kind == 41) return first;
    if (kind == 42) return second;
    return first + second;
  }
  if (mode == 2) {
    if (kind == 41) return sum_c;
    if (kind == 42) return sum_f;
    return sum_c + sum_f;
  }
  return sum_a + sum_b + sum_d + sum_e;
}

void Waste2tpBlock::write_OT2TP(pugi::xml_node* parent, int16_t locked) const {
  if (!parent) return;
  pugi::xml_node block = parent->append_child("OT2TP");
  for (const WasteRow& row : rows) row.write_E(&block, locked, 0);
}

bool Waste2tpBlock::read_OT2TP(const pugi::xml_node& node, int16_t locked) {
  rows.clear();
  if (node.empty()) return false;
  ReadChildRows(node, "E", rows, [&](WasteRow& row, const pugi::xml_node& e) { return row.read_new_E(e, locked, 0); });
  return true;
}
