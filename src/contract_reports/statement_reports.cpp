#include "contract_reports/statement_reports.h"

#include <algorithm>

#include "common/bulk_progress.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "contract_reports/contract_report_filter.h"
#include "contracts/payment_distribution.h"
#include "office/report_sheet.h"
#include "platform/ui_services.h"

namespace {

PaymentRecord PaidInvoice(const _DOG_REC& dog, const _PLATA_REC& line) {
  PaymentRecord payment;
  payment.plat_inn = dog.inn;
  payment.PN = line.nom_pp;
  payment.T = line.data_pp;
  payment.DP = line.sum_bn;
  payment.OS = line.osn;
  return payment;
}

void WriteRow(ReportSheet& sheet, long row, const PaymentRecord& payment, bool withLinks) {
  sheet.Text(row, 1, payment.plat_inn);
  sheet.Integer(row, 2, payment.PN);
  sheet.Text(row, 3, payment.T.Format("%d.%m.%Y"));
  sheet.Text(row, 4, FormatMoney(payment.DP - payment.DS));
  sheet.Text(row, 5, payment.OS);
  if (!withLinks) return;
  sheet.Text(row, 6, payment.d_nom_str);
  sheet.Text(row, 7, payment.p_nom_str);
  sheet.Text(row, 8, payment.EN);
}

}  // namespace

bool StatementDays(StatementList list, CTime first, CTime second, bool rangeShown, CTime& from, CTime& to) {
  from = DayOf(first);
  to = rangeShown ? DayOf(second) : from;
  if (list != StatementList::Statement && to < from) {
    AfxMessageBox("Не корректное значение.");
    return false;
  }
  return true;
}

std::vector<PaymentRecord> SelectStatementPayments(_DOG_LIST& base, StatementList list, CTime from, CTime to) {
  ContractReportFilter days;
  days.from = from;
  days.to = to;
  std::vector<PaymentRecord> payments;
  if (list == StatementList::ByContracts) {
    for (const _DOG_REC& dog : base.dog_v)
      for (const _PLATA_REC& line : dog.plata_v)
        if (line.bn != 0 && line.bn_pp != 0 && days.HoldsDay(line.data_pp)) payments.push_back(PaidInvoice(dog, line));
  } else {
    if (list != StatementList::Statement) FillPaymentLinkTexts(base);
    for (const PaymentRecord& payment : base.fp_v) {
      if (!days.HoldsDay(payment.T)) continue;
      const bool distributed = !payment.d_nom_str.IsEmpty();
      if ((list == StatementList::NotDistributed && distributed) || (list == StatementList::Distributed && !distributed))
        continue;
      payments.push_back(payment);
    }
  }
  std::stable_sort(payments.begin(), payments.end(),
                   [](const PaymentRecord& a, const PaymentRecord& b) { return a.T < b.T; });
  return payments;
}

void StatementPaymentsReport(_DOG_LIST& base, StatementList list, CTime first, CTime second, bool rangeShown,
                             BulkProgress& progress) {
  CTime from, to;
  if (!StatementDays(list, first, second, rangeShown, from, to)) return;
  progress.Open("Обработка договоров");
  const std::vector<PaymentRecord> payments = SelectStatementPayments(base, list, from, to);
  if (payments.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    progress.Close();
    return;
  }
  const bool withLinks = list == StatementList::Distributed;
  ReportSheet sheet(static_cast<long>(payments.size()), withLinks ? 8 : 5);
  sheet.TextFormat(1, 1, 65000, 3);
  for (size_t i = 0; i < payments.size(); ++i) WriteRow(sheet, static_cast<long>(i) + 1, payments[i], withLinks);
  sheet.Show();
  progress.Close();
}
