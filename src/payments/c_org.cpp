#include "payments/c_org.h"

#include "common/codes.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "refbooks/oktmo_spr.h"

bool C_org::Load(const CString& key) {
  *this = C_org();
  INN = key;
  const CString padded = PadInnLeft(key);
  if (!IsSafePathKey(padded, 12)) return false;
  CString path;
  path.Format("%s%s_fpl.xml", _pl_fact_patch.GetString(), padded.GetString());
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  const pugi::xml_node root = doc.child("FP");
  if (!root) return false;
  for (pugi::xml_node e : root.children("E")) {
    PaymentRecord payment;
    if (payment.ReadXml(e)) payments.push_back(payment);
  }
  return true;
}
