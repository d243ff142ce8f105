/*
 * Moves a payment between two payers by keeping a pair of records, one on each side, that name
 * each other through OPI. AttributePayment takes the payers, finds the chosen payment again, hands
 * it to Attribute or Undo and saves what they changed. The halves hold no index of each other, so
 * the undo and the counterpart search match them by number, net sum, identifiers and time.
 * Attribute and Undo change the payers in memory and set modified; a failed save leaves its file
 * name for AttributionMessage.
 */
#include "payments/settlement/payment_attribution.h"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "platform/sys/file_system.h"

namespace payment_attribution {

bool ValidPayer(int32_t index) { return index >= 0 && static_cast<size_t>(index) < g_Payers.size(); }

double Net(const PaymentRecord& p) { return p.DP - p.DS; }

bool SameDocument(const PaymentRecord& a, const PaymentRecord& b) {
  return a.PN == b.PN && Net(a) == Net(b);
}

bool SameIdentifiers(const PaymentRecord& a, const PaymentRecord& b) {
  return a.GUID == b.GUID && a.GUID_FK == b.GUID_FK;
}

bool WithinOneDay(const PaymentRecord& a, const PaymentRecord& b) {
  return std::llabs(static_cast<long long>(a.T.GetTime()) - b.T.GetTime()) <= 86400;
}

// The payer file that the last attribution could not save.
CString g_notSaved;

// Where the payment chosen before the take is in the payer its take read again; -1 when
// it is there no more.
int32_t FindChosen(const C_org& payer, int32_t index, const PaymentRecord& chosen) {
  // OD and OPI are compared, so a payment attributed or undone in the file since it was chosen is
  // not found and AttributePayment answers 4. YR and KV are not, so a changed period alone does
  // not lose it.
  auto same = [&](const PaymentRecord& p) {
    return p.U == chosen.U && p.T == chosen.T && p.PN == chosen.PN && p.GUID == chosen.GUID &&
           p.GUID_FK == chosen.GUID_FK && p.OD == chosen.OD && p.OPI == chosen.OPI && Net(p) == Net(chosen);
  };
  const std::vector<PaymentRecord>& list = payer.payments;
  // The old index is tried first, so that of several equal payments the chosen one is kept while
  // the list has not shifted.
  if (static_cast<size_t>(index) < list.size() && same(list[index])) return index;
  for (size_t i = 0; i < list.size(); ++i)
    if (same(list[i])) return static_cast<int32_t>(i);
  return -1;
}

// Marks the taken payers that the attribution changed.
void MarkChanged(PayerFileChange& change, int32_t index) {
  if (index >= 0 && g_Payers[index].modified) change.MarkChanged(index);
}

// The record leaves the pair: a received copy is removed, a source record unmarked.
void DropFromPair(C_org& payer, int32_t index) {
  // Serves the undo when the other half cannot be found: this half is settled alone, although Undo
  // then returns 6, 7 or 8.
  std::vector<PaymentRecord>& list = payer.payments;
  if (list[index].OD == 2) {
    list.erase(list.begin() + index);
  } else {
    list[index].OD = 0;
    list[index].OPI.Empty();
  }
  payer.modified = 1;
}

// The source record takes the copy's period when it has none.
void TakePeriod(PaymentRecord& source, const PaymentRecord& copy) {
  // YR 0 stands for no period; a period already in the source wins over the copy's.
  if (source.YR == 0 && copy.YR != 0) {
    source.YR = copy.YR;
    source.KV = copy.KV;
  }
}

int Attribute(C_org& from, PaymentRecord& record, C_org& to) {
  if (record.OD != 0) return 9;
  // Copied before the marks are set, so both halves start from the same data. The record refers
  // into from.payments, which the push_back leaves alone because AttributePayment refuses a
  // recipient equal to the payer.
  PaymentRecord copy = record;
  from.modified = 1;
  record.OD = 1;
  record.OPI = to.INN;
  to.modified = 1;
  copy.OD = 2;
  copy.OPI = from.INN;
  to.payments.push_back(copy);
  return 0;
}

int Undo(PayerFileChange& change, C_org& from, int32_t index, int32_t& recipient) {
  const PaymentRecord record = from.payments[index];
  if (record.OPI.GetLength() != 12) {
    DropFromPair(from, index);
    return 6;
  }
  recipient = FindPayerByKey(record.OPI);
  if (recipient < 0) {
    DropFromPair(from, index);
    return 7;
  }
  if (!change.Take(recipient)) return 3;
  C_org& to = g_Payers[recipient];
  int32_t other = -1;
  for (size_t i = 0; i < to.payments.size(); ++i) {
    const PaymentRecord& p = to.payments[i];
    if (p.OD != 0 && p.OPI == from.INN && p.T == record.T && SameDocument(p, record) && SameIdentifiers(p, record)) {
      other = static_cast<int32_t>(i);
      break;
    }
  }
  if (other < 0) {
    DropFromPair(from, index);
    return 8;
  }
  // Either half may be undone: with OD 2 the chosen record is the copy and the source lies with
  // the other payer, otherwise the reverse. In the second branch the period must be taken before
  // the erase, which removes the copy it is read from.
  if (record.OD == 2) {
    PaymentRecord& source = to.payments[other];
    source.OD = 0;
    source.OPI.Empty();
    TakePeriod(source, record);
    from.payments.erase(from.payments.begin() + index);
  } else {
    PaymentRecord& source = from.payments[index];
    source.OD = 0;
    source.OPI.Empty();
    TakePeriod(source, to.payments[other]);
    to.payments.erase(to.payments.begin() + other);
  }
  from.modified = 1;
  to.modified = 1;
  return 0;
}

}  // namespace payment_attribution

int AttributePayment(int32_t, int32_t payer, int32_t payment, int32_t recipient, int16_t mode) {
  using namespace payment_attribution;
  assert(g_bPayersLoaded);
  g_notSaved.Empty();
  if (!ValidPayer(payer)) return 1;
  if (mode == 1 && !ValidPayer(recipient)) return 2;
  // Both payers change under their file locks, read again; the payment is found again
  // in what its payer's file holds now.
  PayerFileChange change;
  if (mode == 1 && !change.Take(recipient)) return 3;
  C_org& from = g_Payers[payer];
  if (payment < 0 || static_cast<size_t>(payment) >= from.payments.size()) return 4;
  // Held by value, since Take reads the payer again and the index may then point at another
  // payment.
  const PaymentRecord chosen = from.payments[payment];
  if (mode == 1 && recipient == payer) return 5;
  if (!change.Take(payer)) return 5;
  payment = FindChosen(from, payment, chosen);
  if (payment < 0) return 4;
  // Undo learns the other payer only from OPI and sets this itself; -1 means that no second payer
  // was found.
  int32_t taken = mode == 1 ? recipient : -1;
  const int code = mode == 1 ? Attribute(from, from.payments[payment], g_Payers[recipient])
                             : Undo(change, from, payment, taken);
  MarkChanged(change, taken);
  MarkChanged(change, payer);
  std::vector<int32_t> together{payer};
  if (taken >= 0 && taken != payer) together.push_back(taken);
  // Reached for codes 6 to 8 too, because settling a lone half has changed the payer; a failed
  // save replaces the code with 10.
  if (!change.SaveTogether(together)) {
    const bool payerFailed = change.Failed().front() == from.INN || together.size() == 1;
    g_notSaved = NativePath(g_Payers[payerFailed ? payer : taken].GetFileName()).c_str();
    return 10;
  }
  return code;
}

CString AttributionMessage(int code) {
  switch (code) {
    case 0: return "";
    case 1: return "Ошибка индекса ПЛАТЕЛЬЩИКА!";
    case 2: return "Ошибка индекса ПОЛУЧАТЕЛЯ!";
    case 3: return "Данные ПОЛУЧАТЕЛЯ блокированы!";
    case 4: return "Ошибка индекса ПЛАТЕЖА!";
    case 5: return "Данные ПЛАТЕЛЬЩИКА блокированы!";
    case 6: return "Ошибка указания ИНН";
    case 7: return "Получатель не найден!";
    case 8: return "Платеж получателя не найден!";
    case 9: return "Платеж уже отнесен!";
    case 10: return "Файл плательщика не записан: " + payment_attribution::g_notSaved;
    default: return "Не определенная Ошибка!";
  }
}

bool FindAttributionCounterpart(int32_t payer, int32_t payment, int32_t& recipient, int32_t& counterpart,
                                int16_t level) {
  using namespace payment_attribution;
  assert(g_bPayersLoaded);
  recipient = counterpart = -1;
  if (!ValidPayer(payer)) return false;
  const C_org& from = g_Payers[payer];
  if (payment < 0 || static_cast<size_t>(payment) >= from.payments.size()) return false;
  recipient = FindPayerByKey(from.payments[payment].OPI);
  if (recipient < 0) return false;
  counterpart = FindCounterpartIn(payer, payment, recipient, level);
  return counterpart != -1;
}

int32_t FindCounterpartIn(int32_t payer, int32_t payment, int32_t recipient, int16_t level) {
  using namespace payment_attribution;
  if (!ValidPayer(payer) || !ValidPayer(recipient)) return -1;
  const C_org& from = g_Payers[payer];
  if (payment < 0 || static_cast<size_t>(payment) >= from.payments.size()) return -1;
  const PaymentRecord& record = from.payments[payment];
  const std::vector<PaymentRecord>& list = g_Payers[recipient].payments;
  // One walk for every pass: the last match of each, and the strictest pass that
  // found one gives way to any more relaxed pass run after it that found one too.
  int32_t last[4] = {-1, -1, -1, -1};
  for (size_t i = 0; i < list.size(); ++i) {
    const PaymentRecord& p = list[i];
    if (!SameDocument(p, record)) continue;
    const int32_t at = static_cast<int32_t>(i);
    // A record with OD 1 looks for OD 2 and the reverse; for an unmarked record either mark
    // passes.
    const bool marked = p.OD != 0 && p.OD != record.OD;
    // Passes 0 and 1 need equal identifiers, with and without the same time; pass 2 gives up the
    // identifiers for a limit of one day, and pass 3 lets a copy find a source that bears no mark.
    if (marked && SameIdentifiers(p, record)) {
      if (p.T == record.T) last[0] = at;
      last[1] = at;
    }
    if (marked && WithinOneDay(p, record)) last[2] = at;
    if (record.OD == 2 && p.OD == 0 && WithinOneDay(p, record)) last[3] = at;
  }
  const int top = level < 0 ? 0 : (level > 3 ? 3 : level);
  // With last = {4, -1, 7, -1}, level 1 returns 4 and level 2 returns 7.
  for (int pass = top; pass >= 0; --pass)
    if (last[pass] != -1) return last[pass];
  return -1;
}

int32_t FindPayerByKey(CString key) {
  assert(g_bPayersLoaded);
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    if (g_Payers[i].INN == key) return static_cast<int32_t>(i);
  }
  return -1;
}
