/*
 * Turns worksheet cells into payments in two steps that share one list. The header step creates
 * the list with its control total; the row step appends payments and adds up their sum until a row
 * is refused. A blank row has no amount, so the end of the data stops the reading just as a faulty
 * row does and also leaves a stop text. Comparing the sum with the total is what tells a full
 * reading from one cut short.
 */
#include "workspace/advance_payments_import.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/xml_value.h"
#include "payments/kbk_codes.h"
#include "refbooks/oktmo_spr.h"

namespace advance_payments_import {

// The shown text without its blanks (character 32 only: any other separator ends a number).
CString Code(const SheetTable& table, const char* column, long row) {
  CString text = table.At(column, row).shown;
  text.Remove(' ');
  return text;
}

// The comma becomes a point because atof reads a point in the default C locale: "1 234,56" turns
// into "1234.56".
CString Decimal(const SheetTable& table, const char* column, long row) {
  CString text = Code(table, column, row);
  text.Replace(",", ".");
  return text;
}

// Amounts count in kopecks: the number written with two decimals and read back.
double Money(const SheetTable& table, const char* column, long row) {
  char text[64];
  // Rounding through text drops what is below a kopeck: 12.3456 is written as "12.35" and read
  // back as 12.35.
  std::snprintf(text, sizeof text, "%.2f", std::atof(Decimal(table, column, row)));
  return std::atof(text);
}

// Only the cell is lowered, so word has to be given in lower case.
bool HeaderIs(const SheetTable& table, const char* column, const char* word) {
  CString text = table.At(column, 1).shown;
  text.MakeLower();
  return text == word;
}

bool AcceptedKind(PaymentKind kind) { return kind == 1 || kind == 3 || kind == 4 || kind == 6; }

// The row's payment; false with the message of its last failed check.
bool ReadRow(const SheetTable& table, long r, CTime today, PaymentRecord& payment, CString& failure) {
  // A failed check does not end the function: the later fields are still filled, and a later
  // failure overwrites the message. For a blank row the text is therefore not the one about a zero
  // amount, since the year and the quarter fail after it.
  bool good = true;
  payment.PN = std::atoi(Code(table, "A", r));
  if (payment.PN == 0) payment.PN = 1;
  payment.T = ParseDateText(table.At("B", r).shown);
  if (payment.T.GetTime() == 0) payment.T = today;
  payment.T = CTime(payment.T.GetYear(), payment.T.GetMonth(), payment.T.GetDay(), 0, 0, 0);
  payment.DP = Money(table, "C", r);
  if (payment.DP <= 0) {
    failure.Format("Считывание прервано на строке %ld\n - нулевая сумма платежа", r);
    good = false;
  }
  // atoi stops at the point, so a cell shown as "2024,00" still gives 2024.
  payment.YR = static_cast<int16_t>(std::atoi(Decimal(table, "D", r)));
  if (payment.YR < 2016 || payment.YR > today.GetYear()) {
    failure.Format("Считывание прервано на строке %ld\n - не верно указан год: %d", r, int(payment.YR));
    good = false;
  }
  payment.KV = static_cast<int16_t>(std::atoi(Decimal(table, "E", r)));
  if (payment.KV < 1 || payment.KV > 4) {
    failure.Format("Считывание прервано на строке %ld\n - не верно указан квартал: %d", r, int(payment.KV));
    good = false;
  }
  payment.M = Code(table, "F", r);
  // The directory serves only as a check here; the payment keeps the code as the sheet has it.
  if (OKTMO_SPR.FindMunicipality(payment.M, true)._stat == 0) {
    failure.Format("Считывание прервано на строке %ld\n - код ОКТМО не корректен %s", r,
                   static_cast<const char*>(payment.M));
    good = false;
  }
  payment.KB = Code(table, "G", r);
  if (!AcceptedKind(KbkKindFromCode(payment.KB))) {
    failure.Format("Считывание прервано на строке %ld\n - код БК не корректен %s", r,
                   static_cast<const char*>(payment.KB));
    good = false;
  }
  payment.K = Code(table, "H", r);
  // An empty KPP is accepted; one that is filled in is checked for its length alone.
  if (!payment.K.IsEmpty() && payment.K.GetLength() != 9) {
    failure.Format("Считывание прервано на строке %ld\n - КПП не корректен %s", r, static_cast<const char*>(payment.K));
    good = false;
  }
  // The purpose stands in J, "Назначение" of the header; I holds an INN and is not read.
  payment.OS = table.At("J", r).shown;
  return good;
}

}  // namespace advance_payments_import

AdvancePaymentsList ReadAdvanceHeader(const SheetTable& table) {
  using advance_payments_import::HeaderIs;
  AdvancePaymentsList list;
  const struct {
    const char* column;
    const char* word;
  } header[] = {{"A", "пп №"}, {"C", "сумма"}, {"E", "квартал"}};
  for (const auto& cell : header)
    if (!HeaderIs(table, cell.column, cell.word)) list.badHeader.push_back(table.At(cell.column, 1).shown);
  list.total = advance_payments_import::Money(table, "K", 1);
  return list;
}

void ReadAdvanceRows(const SheetTable& table, const CString& inn, CTime today, AdvancePaymentsList& list,
                     const std::function<void(long)>& eachRow) {
  // There is no last row to count to: the loop ends only when ReadRow refuses a row. That row is
  // left out of both the sum and the payments, so the two stay in step.
  for (long r = 2;; ++r) {
    if (eachRow) eachRow(r);
    PaymentRecord payment;
    if (!advance_payments_import::ReadRow(table, r, today, payment, list.stop)) return;
    payment.U = 102;
    payment.UR = 1;
    payment.plat_inn = inn;
    list.sum += payment.DP;
    list.payments.push_back(payment);
  }
}

// The tolerance absorbs the binary error of adding doubles but stays under one kopeck: totals of
// 100.00 and 100.01 do not match.
bool AdvanceListComplete(const AdvancePaymentsList& list) { return std::fabs(list.sum - list.total) <= 0.009; }
