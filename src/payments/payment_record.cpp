#include "payments/payment_record.h"

#include <cstring>

#include "common/xml_value.h"

namespace {

struct KbkKind {
  const char* code;
  int kind;
};

const KbkKind kKinds[] = {
    {"04811201000010000120", 100}, {"04811201010016000120", 1}, {"04811201010010000120", 1},
    {"04811201020016000120", 2},   {"04811201020010000120", 2}, {"04811201030016000120", 3},
    {"04811201030010000120", 3},   {"04811201041016000120", 4}, {"04811201040016000120", 4},
    {"04811201040010000120", 4},   {"04811201050016000120", 5}, {"04811201050010000120", 5},
    {"04811201070016000120", 6},   {"04811201042016000120", 7},
};

int16_t ShortAttr(const char* name, const pugi::xml_node& node) {
  uint16_t value = 0;
  XmlAttrShort(name, &value, node);
  return static_cast<int16_t>(value);
}

}  // namespace

bool PaymentRecord::ReadXml(const pugi::xml_node& node) {
  *this = PaymentRecord();
  if (node.empty()) return false;
  XmlAttrDouble("DP", &DP, node);
  XmlAttrStr("K", &K, node);
  XmlAttrStr("M", &M, node);
  XmlAttrStr("KB", &KB, node);
  U = ShortAttr("U", node);
  KV = ShortAttr("KV", node);
  YR = ShortAttr("YR", node);
  OD = ShortAttr("OD", node);
  return true;
}

int PaymentRecord::KbkPaymentKind() const {
  if (U == 2) return 0;
  for (const KbkKind& k : kKinds)
    if (KB == k.code) return k.kind;
  return 0;
}
