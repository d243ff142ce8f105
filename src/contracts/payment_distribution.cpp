#include "contracts/payment_distribution.h"

#include <map>
#include <tuple>

#include "contracts/data/dog_list.h"
#include "contracts/document_text.h"

namespace {

// A payment order as an invoice names it: number, date, payer's key.
using OrderKey = std::tuple<int32_t, int32_t, std::string>;

void SetLinkTexts(PaymentRecord& payment, int32_t type, int32_t contract, const CString& ps, int32_t invoice,
                  CTime invoiceDate) {
  payment.d_nom_str = FormatDocNumber(type, contract, ps);
  payment.p_nom_str.Format("%ld/%ld%s", static_cast<long>(contract), static_cast<long>(invoice),
                           FormatDocSuffix(type, ps).GetString());
  payment.p_data_str = invoiceDate.Format("%d.%m.%y");
}

}  // namespace

void FillPaymentLinkTexts(_DOG_LIST& list) {
  if (list.fp_v.empty()) return;
  // Unlinked payments by their order, in list order, so that each paid line finds its
  // candidates at once however many payments the list holds.
  std::multimap<OrderKey, size_t> orders;
  for (size_t i = 0; i < list.fp_v.size(); ++i) {
    const PaymentRecord& payment = list.fp_v[i];
    if (payment.OD == 0) orders.emplace(OrderKey(payment.PN, payment.T.GetTime(), payment.plat_inn.GetString()), i);
  }
  for (const _DOG_REC& dog : list.dog_v) {
    for (const _PLATA_REC& line : dog.plata_v) {
      if (line.bn == 0 || line.bn_pp == 0) continue;
      const auto range = orders.equal_range(OrderKey(line.nom_pp, line.data_pp.GetTime(), line.d_inn.GetString()));
      for (auto it = range.first; it != range.second; ++it) {
        PaymentRecord& payment = list.fp_v[it->second];
        if (payment.DP - payment.DS == line.sum_bn) SetLinkTexts(payment, dog.type, dog.nom, dog.ps, line.nom, line.data);
      }
    }
  }
  for (PaymentRecord& payment : list.fp_v) {
    if (payment.OD != 0) SetLinkTexts(payment, payment.d_type, payment.d_nom, payment.d_ps, payment.p_nom, payment.p_data);
  }
  SortPaymentsByDate(list.fp_v);
}

void ClearPaymentLinkTexts(_DOG_LIST& list) {
  for (PaymentRecord& payment : list.fp_v) {
    payment.d_nom_str.Empty();
    payment.p_nom_str.Empty();
    payment.p_data_str.Empty();
  }
}

bool FindPaymentLine(const _DOG_LIST& list, CTime T, int32_t PN, double DP) {
  for (const _DOG_REC& dog : list.dog_v) {
    for (const _PLATA_REC& line : dog.plata_v) {
      if (line.bn != 0 && line.data == T && line.nom_pp == PN && line.sum == DP) return true;
    }
  }
  return false;
}

namespace {

// Whether the payment may pay the unpaid invoice.
bool PaysInvoice(const _DOG_LIST& list, const PaymentRecord& payment, const _PLATA_REC& invoice, CTime fromDay,
                 double maxDays) {
  if (!payment.d_nom_str.IsEmpty()) return false;
  if (invoice.data > payment.T) return false;
  if (payment.DP - payment.DS != invoice.sum) return false;
  if (invoice.data < fromDay) return false;
  const int64_t days = (static_cast<int64_t>(payment.T.GetTime()) - invoice.data.GetTime()) / 86400;
  if (static_cast<double>(days) > maxDays) return false;
  return !FindPaymentLine(list, payment.T, payment.PN, payment.DP);
}

}  // namespace

int DistributePayments(_DOG_LIST& list, CTime fromDay, double maxDays) {
  if (list.fp_v.empty()) return 0;
  FillPaymentLinkTexts(list);
  int count = 0;
  for (_DOG_REC& dog : list.dog_v) {
    for (_PLATA_REC& invoice : dog.plata_v) {
      if (invoice.bn == 0 || invoice.bn_pp != 0) continue;
      for (const PaymentRecord& payment : list.fp_v) {
        if (!PaysInvoice(list, payment, invoice, fromDay, maxDays)) continue;
        invoice.bn_pp = 1;
        invoice.nom_pp = payment.PN;
        invoice.sum_bn = payment.DP - payment.DS;
        invoice.data_pp = payment.T;
        // The payment now has its texts and is out of the rest of the run.
        FillPaymentLinkTexts(list);
        ++count;
        break;
      }
    }
  }
  return count;
}

void CapitalizeCharterBasis(_DOG_LIST& list) {
  for (_DOG_REC& dog : list.dog_v) dog.org_ruk_osn.Replace("устава", "Устава");
}
