#include "payments/settlement/payment_attribution.h"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "payments/payer_list.h"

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

// Takes the payer for the holder when nobody holds it.
bool Take(C_org& payer, int32_t holder) {
  if (payer.holder >= 0) return false;
  payer.holder = holder;
  return true;
}

// Gives the payer back, saving it when changed, if this holder holds it. A payer whose
// file could not be written is read from it again, so the list holds what the file
// does; false then.
bool Release(C_org& payer, int32_t holder) {
  if (payer.holder != holder) return true;
  payer.holder = -1;
  if (!payer.modified || payer.Save()) return true;
  const CString key = payer.INN;
  payer.Load(key);
  payer.holder = -1;
  return false;
}

// The record leaves the pair: a received copy is removed, a source record unmarked.
void DropFromPair(C_org& payer, int32_t index) {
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
  if (source.YR == 0 && copy.YR != 0) {
    source.YR = copy.YR;
    source.KV = copy.KV;
  }
}

int Attribute(C_org& from, PaymentRecord& record, C_org& to) {
  if (record.OD != 0) return 9;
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

int Undo(int32_t holder, C_org& from, int32_t index, int32_t& recipient) {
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
  C_org& to = g_Payers[recipient];
  if (!Take(to, holder)) return 3;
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

int AttributePayment(int32_t holder, int32_t payer, int32_t payment, int32_t recipient, int16_t mode) {
  using namespace payment_attribution;
  assert(g_bPayersLoaded);
  if (!ValidPayer(payer)) return 1;
  int32_t taken = -1;  // the recipient this call holds or found
  int code = 0;
  if (mode == 1) {
    if (!ValidPayer(recipient)) return 2;
    taken = recipient;
    if (!Take(g_Payers[recipient], holder)) return 3;
  }
  C_org& from = g_Payers[payer];
  if (payment < 0 || static_cast<size_t>(payment) >= from.payments.size()) {
    code = 4;
  } else if (!Take(from, holder)) {
    code = 5;
  } else if (mode == 1) {
    code = Attribute(from, from.payments[payment], g_Payers[recipient]);
  } else {
    code = Undo(holder, from, payment, taken);
  }
  bool saved = Release(from, holder);
  if (taken >= 0 && taken != payer) saved = Release(g_Payers[taken], holder) && saved;
  return code == 0 && !saved ? 10 : code;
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
    case 10: return "Ошибка записи файла плательщика!";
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
    const bool marked = p.OD != 0 && p.OD != record.OD;
    if (marked && SameIdentifiers(p, record)) {
      if (p.T == record.T) last[0] = at;
      last[1] = at;
    }
    if (marked && WithinOneDay(p, record)) last[2] = at;
    if (record.OD == 2 && p.OD == 0 && WithinOneDay(p, record)) last[3] = at;
  }
  const int top = level < 0 ? 0 : (level > 3 ? 3 : level);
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
