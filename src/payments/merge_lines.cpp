/*
 * Builds text for the merges' change log and compares codes without regard to Latin case. CsvText
 * blanks the separators first and leaves the formula check to FormulaSafeText, and
 * RefusedCorrectionLine passes the payer key through both. No function here keeps state.
 */
#include "payments/merge_lines.h"

namespace merge_lines {

char LatinLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace merge_lines

CString CsvText(const CString& text) {
  CString safe = text;
  safe.Replace(';', ' ');
  safe.Replace('\r', ' ');
  safe.Replace('\n', ' ');
  return FormulaSafeText(safe);
}

CString FormulaSafeText(const CString& text) {
  // A spreadsheet passes over leading blanks and control characters (the non-breaking
  // space of 1251 too) before it looks for a formula.
  int at = 0;
  while (at < text.GetLength()) {
    // Read as unsigned: where char is signed, the 1251 Cyrillic letters (0xC0 and up) would be
    // negative, compare below the blank and be passed over with it.
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c > ' ' && c != 0x7F && c != 0xA0) break;
    ++at;
  }
  // Empty or nothing but blanks: there is no first character to look at.
  if (at == text.GetLength()) return text;
  const char first = text[at];
  if (first == '=' || first == '+' || first == '-' || first == '@') return "'" + text;
  return text;
}

CString DateText(CTime date) { return date.Format("%d.%m.%Y"); }

bool SameLatinNoCase(const CString& a, const CString& b) {
  if (a.GetLength() != b.GetLength()) return false;
  for (int i = 0; i < a.GetLength(); ++i)
    if (merge_lines::LatinLower(a[i]) != merge_lines::LatinLower(b[i])) return false;
  return true;
}

CString RefusedCorrectionLine(const char* kind, const CString& key, const PaymentRecord& d, double stored) {
  CString line;
  line.Format("Отмена корректировки %s: %.2f--%.2f; ИНН: %s; пп № %ld; от: %s \n", kind, d.DP, stored,
              CsvText(key).GetString(), static_cast<long>(d.PN), DateText(d.T).GetString());
  return line;
}

CString KeptCorrectionLine(double amount) {
  CString line;
  line.Format("   ПРИНИМАЕТСЯ КОРРЕКТИРОВКА = %f\n", amount);
  return line;
}
