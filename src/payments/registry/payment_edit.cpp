#include "payments/registry/payment_edit.h"

#include <cmath>
#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "payments/c_org.h"
#include "payments/stuff_reference.h"
#include "refbooks/podr_info.h"

namespace payment_edit {

const char kNoAmount[] = "Необходимо указать сумму!";

// Amounts of one document compared within a tenth of a kopeck.
bool Above(double amount, double limit) { return amount - limit > 0.001; }

}  // namespace payment_edit

bool ReadAmountText(const CString& text, double& value) { return ReadMoneyText(text, value, true); }

namespace payment_edit {

// The kinds without a sign take the amount typed with one as its size.
void ReadUnsignedAmount(const CString& text, double& value) {
  double typed = 0;
  if (ReadAmountText(text, typed)) value = std::fabs(typed);
}

}  // namespace payment_edit

bool ApplyTypedAmount(PaymentRecord& payment, const CString& text) {
  using payment_edit::ReadUnsignedAmount;
  switch (payment.U) {
    case 0:
      if (payment.UR != 0) ReadAmountText(text, payment.DP);
      return true;
    case 1:
    case 2:
    case 3:
    case 102:
      ReadUnsignedAmount(text, payment.DP);
      return true;
    case 4:
      ReadUnsignedAmount(text, payment.DS);
      return true;
    case 6:
    case 101:
      ReadAmountText(text, payment.DP);
      return true;
    default:
      return false;
  }
}

_OKTMO_REC ResolveMunicipality(CString& oktmo, const CString& okato) {
  if (!oktmo.IsEmpty()) return OKTMO_SPR.FindMunicipality(oktmo, true);
  if (okato.IsEmpty()) return _OKTMO_REC();
  _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(okato, true);
  oktmo = found._stat != 0 ? found.M : CString();
  return found;
}

CString MunicipalityName(const _OKTMO_REC& found) { return found._stat == 0 ? CString("НЕ ОПРЕДЕЛЕНО!") : found.N; }

bool IsOktmoCode(const CString& code) {
  return (code.GetLength() == 8 || code.GetLength() == 11) && IsAllDigits(code);
}

CString CheckPaymentProps(const PaymentRecord& p, bool& unknownKind) {
  using namespace payment_edit;
  unknownKind = false;
  if (!p.bNewDoc) {
    const bool sameGroup = p.U_KB.Left(3) == p.KB.Left(3) && std::atoi(p.U_KB.Left(3)) != 100;
    if (sameGroup && p.O == p.U_O && p.KB == p.U_KB && p.NetAmount() == p.U_DP)
      return "Преобразование документа в запрос.\n\nНеобходимо изменить реквизиты!";
    return "";
  }
  // The municipality is chosen by its OKTMO; a new document may lack the older OKATO.
  if (!IsOktmoCode(p.M)) return "Необходимо указать ОКТМО!";
  if (p.KB.IsEmpty()) return "Необходимо указать КБК!";
  if (p.PN <= 0) return "Необходимо указать Номер документа!";
  if (p.OS.IsEmpty()) return "Необходимо указать основание!";
  switch (p.U) {
    case 0:
      if (p.DP > 0) return "";
      // A signed amount typed below zero is a sum typed, and refused as such.
      return p.UR != 0 && p.DP < 0 ? "Сумма должна быть больше нуля!" : kNoAmount;
    case 1:
    case 2:
    case 3:
      return p.DP > 0 ? "" : kNoAmount;
    case 4:
      return p.DS > 0 ? "" : kNoAmount;
    case 6:
    case 102:
      if (p.DP == 0) return "6. Необходимо указать сумму!";
      return p.KbkPaymentKind() != 0 ? "" : "КБК должен быть ПНВОС!";
    case 101:
      return p.DP != 0 ? "" : kNoAmount;
    default:
      unknownKind = true;
      return "";
  }
}

void ConvertNoticeToRequest(PaymentRecord& p) {
  p.U = 1;
  p.NU.Empty();
  p.DU = CTime();
  p.PU = CTime();
}

void PrepareTreasuryRefund(PaymentRecord& p) {
  p.U_LS.Empty();
  p.U_KB = p.KB;
  p.U_O = p.O;
  p.U_M = p.M;
  // The recipient's INN as the treasury reads it, not the payer key.
  p.U_IP = p.IP.IsEmpty() ? p.IP : InnOfKey(p.IP);
  p.U_KP = p.KP;
  p.U_NP = p.NP;
  // What the payment counts for goes back: a split record keeps its parts' amounts.
  p.U_DP = p.NetAmount();
}

void CopyPrimaryImage(PaymentRecord& p) {
  p._O = p.O;
  p._M = p.M;
  p._KB = p.KB;
  p._OS = p.OS;
  p._IP = p.IP;
  p._KP = p.KP;
  p._NP = p.NP;
  p._DP = p.DP;
}

double ConfirmedAmount(const PaymentRecord& p) {
  return p.DS > 0 && p.U_DP != p.DP ? p.U_DP + p.DS : p.U_DP;
}

bool ConfirmNotice(PaymentRecord& p, const PodrInfo& own) {
  const bool missing = p._DP == 0 || p._IP.IsEmpty();
  if (missing) CopyPrimaryImage(p);
  if (!p.U_O.IsEmpty()) {
    p.O = p.U_O;
    p.M = p.U_M;
  }
  p.KB = p.U_KB;
  p.OS = p.U_OS;
  p.IP = own.inn_ubp;
  p.KP = own.kpp_ubp;
  p.NP = own.ubp_name;
  p.DP = ConfirmedAmount(p);
  const CString account = p.U_LS;
  ClearRefinement(p);
  p.U_OS.Empty();
  p.U_LS = account;
  p.DO = p.DU;
  p.U = 3;
  return missing;
}

CString ConvertToRequest(PaymentRecord& p, const PodrInfo& own, const CTime& today) {
  CopyPrimaryImage(p);
  p.U_O = p.O;
  p.U_M = p.M;
  p.U_KB = p.KB;
  CString replaced;
  if (p.KB == "04811201040016000120") {
    replaced = "Произведена замена КБК:\n\n04811201040016000120 (Отходы) на\n04811201041016000120 (Отходы производства)";
    p.U_KB = "04811201041016000120";
  } else if (p.KB == "04811201020016000120") {
    replaced =
        "Произведена замена КБК:\n\n04811201020016000120 (Передвижные) на\n04811201010016000120 (Стационарные)";
    p.U_KB = "04811201010016000120";
  }
  p.U_OS = p.OS;
  p.U_IP = p.IP;
  p.U_KP = p.KP;
  p.U_NP.Empty();
  // What the payment counts for is requested: a split record keeps its parts' amounts.
  p.U_DP = p.NetAmount();
  p.U = 1;
  p.NP = own.ubp_name;
  p.DZ = CTime(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0);
  p.NU.Empty();
  p.DU = CTime();
  p.PU = CTime();
  p.DO = CTime();
  return replaced;
}

void ClearRefinement(PaymentRecord& p) {
  p.U_LS.Empty();
  p.U_KB.Empty();
  p.U_O.Empty();
  p.U_M.Empty();
  p.U_IP.Empty();
  p.U_KP.Empty();
  p.U_NP.Empty();
  p.U_DP = 0;
}

void FillRefinement(PaymentRecord& p, const PodrInfo& own) {
  if (own.USE_ORG == 1)
    p.AutoClarifyFines(1);
  else
    p.AutoClarify(1, 1);
}

CString RefinementAccount(const CString& kbk, const PodrInfo& own) {
  const CString account = g_StuffReference.FindStuffKbk(kbk).ls;
  return account.IsEmpty() ? own.ubp_ls : account;
}

void ChangeAmount(double& current, double& previous, double newAmount) {
  if (previous == 0) previous = current;
  current = newAmount;
  if (newAmount == previous) previous = 0;
}

double SplitLimit(const PaymentRecord& parent) { return parent.DP - parent.DS; }

bool SplitOffPart(PaymentRecord& parent, double amount, PaymentRecord& part) {
  if (amount <= 0 || payment_edit::Above(amount, SplitLimit(parent))) return false;
  part = parent;
  part.DP = amount;
  part.DS = 0;
  if (parent.ID.IsEmpty()) parent.ID = _ret_GUID(false);
  parent.DS += amount;
  part.PID = parent.ID;
  part.ID = _ret_GUID(false);
  return true;
}

std::vector<size_t> PartsOf(const std::vector<PaymentRecord>& payments, size_t payment) {
  std::vector<size_t> parts;
  if (payment >= payments.size() || payments[payment].ID.IsEmpty()) return parts;
  for (size_t i = 0; i < payments.size(); ++i)
    if (payments[i].PID == payments[payment].ID) parts.push_back(i);
  return parts;
}

PaymentRecord NewPaymentDocument(uint16_t kind, const C_org& payer, const PodrInfo& own, const CTime& now) {
  PaymentRecord p;
  p.U = static_cast<int16_t>(kind);
  p.bNewDoc = 1;
  if (kind != 4 && kind != 6 && kind != 101 && kind != 102) return p;
  if (kind == 102) {
    p.U = 0;
    p.UR = 1;
    p.KV = 1;
    p.YR = static_cast<int16_t>(now.GetYear() - 1);
  }
  p.N = payer.N;
  p.K = payer.KPP;
  p.plat_inn = payer.INN;
  const bool refund = kind == 4;
  // A refund's recipient is the payer, by its INN as every document names it, not its key.
  p.IP = refund ? ShownInn(payer.INN) : own.inn_ubp;
  p.KP = refund ? payer.KPP : own.kpp_ubp;
  p.NP = refund ? payer.N : own.ubp_name;
  return p;
}

bool MayAddPaymentDocument(uint16_t kind, int16_t role) { return kind == 102 || role == 1 || role == 2; }

CString OffsetKindsAvailable(const std::array<size_t, 8>& entries) {
  const int rows[] = {1, 2, 3, 4, 5, 7};
  CString text = "Доступно:";
  for (int item = 1; item <= 6; ++item) {
    if (entries[static_cast<size_t>(rows[item - 1])] == 0) continue;
    CString number;
    number.Format(" %d", item);
    text += number;
  }
  return text;
}
