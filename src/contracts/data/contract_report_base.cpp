#include "contracts/data/contract_report_base.h"

#include "common/sort_moving_once.h"
#include "common/xml_file.h"
#include "common/xml_value.h"

namespace contract_report_base {

// The attributes of a client's payment (E) that the contract reports read: the date,
// number and amounts, the purpose and payer, and the attribution that links the payment
// to a contract.
enum ReportedPaymentAttr { kPayT, kPayPN, kPayDP, kPayDS, kPayOS, kPaySS, kPayEN, kPayOD, kPayOI, kPayEI,
                           kPayDNom, kPayDType, kPayDPs, kPayPNom, kPayPData };
const XmlAttrTable& ReportedPaymentAttrs() {
  static const XmlAttrTable table({"T", "PN", "DP", "DS", "OS", "SS", "EN", "OD", "OI", "EI", "d_nom", "d_type",
                                   "d_ps", "p_nom", "p_data"});
  return table;
}

// Fills a freshly made record as the payment record's reader fills those fields.
void ReadReportedPayment(const pugi::xml_node& node, ReportedPayment& payment) {
  using namespace xml_attr;
  const XmlAttrFields attrs(node, ReportedPaymentAttrs());
  payment.T = StrictDate(attrs.text(kPayT));
  payment.PN = Int(attrs.text(kPayPN));
  payment.DP = Double(attrs.text(kPayDP));
  payment.DS = Double(attrs.text(kPayDS));
  Str(attrs.text(kPayOS), &payment.OS);
  Str(attrs.text(kPaySS), &payment.SS);
  Str(attrs.text(kPayEN), &payment.EN);
  // The older attributes of the attribution, OI and EI, stand for OD 1 and 2.
  payment.OD = Int16(attrs.text(kPayOD));
  if (*attrs.text(kPayOI)) payment.OD = 1;
  else if (*attrs.text(kPayEI)) payment.OD = 2;
  if (payment.OD == 0) return;
  payment.d_nom = Int(attrs.text(kPayDNom));
  payment.d_type = Int(attrs.text(kPayDType));
  if (*attrs.text(kPayDPs)) payment.d_ps = attrs.text(kPayDPs);
  payment.p_nom = Int(attrs.text(kPayPNom));
  payment.p_data = StrictDate(attrs.text(kPayPData));
}

}  // namespace contract_report_base

void ContractReportBase::Clear() {
  dog_v.clear();
  fp_v.clear();
}

bool ContractReportBase::AppendContractText(std::string& text) {
  using namespace contract_report_base;
  pugi::xml_document doc;
  if (!LoadXmlBufferInPlace(doc, text)) return false;
  const pugi::xml_node list = ContractListOf(doc);
  if (!list) return false;
  CString inn;
  XmlAttrStr("INN", &inn, list);
  // The records are read where they are kept, never copied there.
  for (pugi::xml_node e = list.child("FP").child("E"); e; e = e.next_sibling("E")) {
    ReportedPayment& payment = fp_v.emplace_back();
    ReadReportedPayment(e, payment);
    payment.plat_inn = inn;
  }
  ReadContractsOf(list, inn, ContractFields::Reports, dog_v);
  return true;
}

void ContractReportBase::OrderByDate() {
  SortReportedContractsByDate(dog_v);
  SortPaymentsByDate(fp_v);
}

void SortPaymentsByDate(std::vector<ReportedPayment>& payments) { SortByTimeKeepingOrder(payments); }
