// Payments made on account of another payer: the list of one side with whether the
// other half exists (132), the repair of the pairs and their mirrors in the payers'
// files (133), and the attributions that one payer's purposes suggest (134).

#include "common/codes.h"
#include "office/output_name.h"
#include "office/report_sheet.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/settlement/payment_attribution.h"
#include "platform/ui_services.h"
#include "reports/sheet_header.h"

namespace payment_matching {

// Each collector here runs this first, so its counters, amounts and rows start from a cleared
// builder and the number and title set afterwards stand.
void Begin(CReportBuilder& b, const _REP_FILTER& request) {
  b.clear();
  b.number = request.req_no;
  b.title = request.title;
}

// Both workbooks: every cell of the sheet an empty text, then the count and rows 1 to 4.
void StartSheet(ReportSheet& sheet, CReportBuilder& b, long rows, int columns) {
  for (long row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column) sheet.Text(row, column, "");
  // counters[0] is the whole and counters[1] the part: 120 payments read with 8 listed give "8 из
  // 120".
  b.count_text.Format("%u из %u", static_cast<unsigned>(b.counters[1]), static_cast<unsigned>(b.counters[0]));
  sheet.Text(1, 1, b.title);
  sheet.Text(2, 1, "Сформирован:");
  sheet.Text(2, 3, CTime::GetCurrentTime().Format("%d.%m.%Y"));
  sheet.Text(3, 1, "Период:");
  sheet.Text(3, 3, "Все");
  sheet.Text(4, 1, "Выборка:");
  sheet.Text(4, 3, b.count_text);
}

// What the workbook holds: the report's title without its label "Отчет: ".
CString BookOf(const CString& title) {
  const CString label = "Отчет: ";
  // "Отчет: Платежи" gives "Платежи"; a title without the label comes back whole.
  return title.Left(label.GetLength()) == label ? title.Mid(label.GetLength()) : title;
}

// The year and quarter (YR, KV) are not compared, so records that differ just in them still count
// as the same one.
bool SameRecord(const PaymentRecord& a, const PaymentRecord& b) {
  return a.T == b.T && a.PN == b.PN && a.DP == b.DP && a.DS == b.DS && a.OD == b.OD && a.OPI == b.OPI &&
         a.GUID == b.GUID && a.GUID_FK == b.GUID_FK;
}

// Taking a payer can change its list, so an index found earlier proves nothing by itself. The
// bound is tested first because the list may have become shorter than j.
bool StillAt(const C_org& payer, size_t j, const PaymentRecord& record) {
  return j < payer.payments.size() && SameRecord(payer.payments[j], record);
}

// Phase 1 of 133 for one received payment: merged into its source when both payers
// can be taken and the source belongs to no third payer.
void MergeMirror(CReportBuilder& b, PayerFileChange& change, const PayerKeyIndex& index, int32_t i, size_t j) {
  // A copy, not a reference: it must outlive the taking of the payer's file, to be compared with
  // what then stands at j, and its period is still needed for the source.
  const PaymentRecord mirror = g_Payers[static_cast<size_t>(i)].payments[j];
  const int32_t r = index.Find(mirror.OPI);
  if (r < 0 || r == i) return;
  int32_t k = FindCounterpartIn(i, static_cast<int32_t>(j), r, 3);
  if (k < 0) return;
  const CString& key = g_Payers[static_cast<size_t>(i)].INN;
  const CString& owner = g_Payers[static_cast<size_t>(r)].payments[static_cast<size_t>(k)].OPI;
  // An empty OPI is accepted, as the source is then not yet assigned to anyone. A source assigned
  // to a third payer is reported and left alone before any file is taken.
  if (!owner.IsEmpty() && owner != key) {
    AfxMessageBox("_133_Fill_Rep_Data. ИНН РАЗНЫЕ!!!!!");
    return;
  }
  // Both halves or neither; the pair is found again in the files as read now.
  if (!change.Take(i)) return;
  if (!change.Take(r)) {
    // The first payer was already taken, so it has to be given up when the second cannot be.
    change.Drop(i);
    return;
  }
  C_org& payer = g_Payers[static_cast<size_t>(i)];
  // The earlier k may be stale for the list as it is now. The search is repeated if the mirror
  // still stands at j; otherwise k becomes -1 and both payers are dropped below.
  k = StillAt(payer, j, mirror) ? FindCounterpartIn(i, static_cast<int32_t>(j), r, 3) : -1;
  PaymentRecord* source = k < 0 ? nullptr : &g_Payers[static_cast<size_t>(r)].payments[static_cast<size_t>(k)];
  // The owner is tested a second time because this record comes from the list after the taking,
  // not from the one tested above.
  if (!source || (!source->OPI.IsEmpty() && source->OPI != key)) {
    change.Drop(r);
    change.Drop(i);
    return;
  }
  // A mirror without a year leaves the source's period as it is. With a year, both fields are
  // replaced together, so a year never ends up beside a quarter from the other half.
  if (mirror.YR != 0) {
    source->YR = mirror.YR;
    source->KV = mirror.KV;
  }
  source->OD = 1;
  source->OPI = key;
  // Records after j move down by one, which is why the caller walks each list from its end.
  payer.payments.erase(payer.payments.begin() + static_cast<std::ptrdiff_t>(j));
  change.MarkChanged(r);
  change.MarkChanged(i);
  // The source first: without it saved the mirror stays too.
  if (!change.Save(r)) {
    change.Drop(i);
    return;
  }
  // A pair counts as processed when both saves succeed.
  if (change.Save(i)) ++b.counters[2];
}

// Phase 2 of 133 for one source payment: a mirror appended to the recipient that holds
// none.
void Mirror(CReportBuilder& b, PayerFileChange& change, const PayerKeyIndex& index, int32_t i, size_t j) {
  // Every source payment is counted here, before the tests, so amounts[0] minus amounts[1] also
  // includes those whose mirror already exists.
  b.amounts[0] += 1;
  const PaymentRecord& source = g_Payers[static_cast<size_t>(i)].payments[j];
  const int32_t r = index.Find(source.OPI);
  if (r < 0 || r == i || FindCounterpartIn(i, static_cast<int32_t>(j), r, 0) >= 0) return;
  // The mirror keeps the source's sums, date and number; OD and OPI are then turned round to point
  // back at the payer that holds the source.
  PaymentRecord copy = source;
  copy.OD = 2;
  copy.OPI = g_Payers[static_cast<size_t>(i)].INN;
  // Taken before the append, so the mirror goes into the list as it stands after the taking and is
  // part of what is saved.
  if (!change.Take(r)) return;
  g_Payers[static_cast<size_t>(r)].payments.push_back(copy);
  change.MarkChanged(r);
  if (change.Save(r)) b.amounts[1] += 1;
}

}  // namespace payment_matching

// list_no selects the side by its OD value: 1 lists the payments passed on, with the holder as
// payer; for any other value the holder is shown as recipient. Nothing is changed in the payers'
// lists.
void CReportBuilder::_132_Fill_Rep_Data(_REP_FILTER request) {
  payment_matching::Begin(*this, request);
  const PayerKeyIndex index;
  // A first pass counts the matches so that the rows are reserved once.
  size_t listed = 0;
  for (const C_org& payer : g_Payers)
    for (const PaymentRecord& p : payer.payments) listed += p.OD == request.list_no;
  rows.reserve(listed);
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const C_org& payer = g_Payers[i];
    for (size_t j = 0; j < payer.payments.size(); ++j) {
      const PaymentRecord& p = payer.payments[j];
      ++counters[0];
      if (p.OD != request.list_no) continue;
      ++counters[1];
      ReportRow row;
      // For list 1 the holder's INN goes into the payer column and OPI into the recipient column;
      // otherwise they swap, so the columns mean the same on both lists.
      row.text[0] = request.list_no == 1 ? payer.INN : p.OPI;
      row.text[1] = request.list_no == 1 ? p.OPI : payer.INN;
      row.text[3] = p.T.Format("%d.%m.%Y");
      row.num[1] = p.PN;
      // What the attribution moves: what the record counts for, a split record's rest.
      row.amount[0] = p.NetAmount();
      const int32_t r = index.Find(p.OPI);
      // An OPI that matches no known payer is shown as "НЕТ" and counted among the unmatched, just
      // like a missing counterpart.
      const bool found = r >= 0 && FindCounterpartIn(static_cast<int32_t>(i), static_cast<int32_t>(j), r, 3) >= 0;
      row.text[2] = found ? "да" : "НЕТ";
      if (!found) ++counters[2];
      rows.push_back(std::move(row));
    }
  }
}

void CReportBuilder::_132_Make_Rep() {
  const long n = static_cast<long>(rows.size());
  // Headings stand in row 10 and data starts in row 11, so 3 rows fill 11 to 13 and the sheet
  // needs n + 10.
  ReportSheet sheet(n + 10, 6);
  sheet.MoneyColumns(3);
  payment_matching::StartSheet(sheet, *this, n + 10, 6);
  sheet.Text(5, 1, "Не сопоставлено:");
  sheet.Integer(5, 3, counters[2]);
  sheet.Texts(10, 1, {"ИНН плательщика", "ИНН получателя", "Сумма", "№ ПП", "Дата ПП", "Сопоставлен"});
  for (long i = 0; i < n; ++i) {
    const ReportRow& r = rows[static_cast<size_t>(i)];
    sheet.Text(11 + i, 1, ShownInn(r.text[0]));
    sheet.Text(11 + i, 2, ShownInn(r.text[1]));
    sheet.Number(11 + i, 3, r.amount[0]);
    sheet.Integer(11 + i, 4, r.num[1]);
    sheet.Text(11 + i, 5, r.text[3]);
    sheet.Text(11 + i, 6, r.text[2]);
  }
  sheet.TextFormat(10, 1, n + 1, 2);
  sheet.Colour(10, 1, 1, 6, 37);
  sheet.Show(ReportBookName(payment_matching::BookOf(title)));
}

// The phases must run in this order. Merging moves the mirror's period into the source and removes
// the mirror; the second phase then copies the updated source back to a recipient in which no
// counterpart is found.
void CReportBuilder::_133_Fill_Rep_Data(_REP_FILTER request) {
  payment_matching::Begin(*this, request);
  const PayerKeyIndex index;
  PayerFileChange change;
  // Going down from the end keeps the indexes still to be visited valid when MergeMirror erases
  // record j.
  for (size_t i = 0; i < g_Payers.size(); ++i)
    for (size_t j = g_Payers[i].payments.size(); j-- > 0;) {
      if (j >= g_Payers[i].payments.size()) continue;  // the payer's file held fewer when taken
      ++counters[0];
      if (g_Payers[i].payments[j].OD != 2) continue;
      ++counters[1];
      payment_matching::MergeMirror(*this, change, index, static_cast<int32_t>(i), j);
    }
  // Mirrors appended during this loop carry OD 2, so the test for OD 1 passes over them when their
  // payer's turn comes.
  for (size_t i = 0; i < g_Payers.size(); ++i)
    for (size_t j = 0; j < g_Payers[i].payments.size(); ++j)
      if (g_Payers[i].payments[j].OD == 1) payment_matching::Mirror(*this, change, index, static_cast<int32_t>(i), j);
  // Read last, so that it covers the files of both phases.
  note_text = change.ProblemText();
}

// The result is a message, not a workbook. The last two figures are counts kept in doubles, hence
// printed without decimals.
void CReportBuilder::_133_Make_Rep() {
  CString text;
  text.Format(
      "Общее количество платежей: %ld \nКоличество платежей получателя: %ld \nОбработано платежей получателя: %ld "
      "\nКоличество относимых платежей: %.0f \nКоличество отнесенных платежей: %.0f \n",
      static_cast<long>(counters[0]), static_cast<long>(counters[1]), static_cast<long>(counters[2]), amounts[0],
      amounts[1]);
  text += note_text;
  AfxMessageBox(text);
}

// Suggests attributions without making them: each row pairs an unattributed payment of the one
// payer with another known payer whose INN appears in its purpose text.
void CReportBuilder::_134_Fill_Rep_Data(_REP_FILTER request) {
  payment_matching::Begin(*this, request);
  const PayerKeyIndex index;
  filter_text = request.inn;  // the payer the workbook is named after
  const int32_t examined = index.Find(request.inn);
  // An unknown payer leaves no rows and zero counters, but the name for the workbook is already
  // set.
  if (examined < 0) return;
  for (const PaymentRecord& p : g_Payers[static_cast<size_t>(examined)].payments) {
    ++counters[0];
    CString inn;
    // A payment with OD other than 0 already belongs to a pair, so its text is not searched.
    if (p.OD != 0 || !FindInnInText(p.OS, inn)) continue;
    // The INN found is padded to the form of the payer keys; unpadded, a shorter one could miss
    // both the comparison and the lookup.
    const CString key = PadInnLeft(inn);
    if (key == request.inn) continue;
    const int32_t other = index.Find(key);
    if (other < 0) continue;
    ReportRow row;
    row.text[0] = request.inn;
    row.text[1] = key;
    row.text[3] = p.T.Format("%d.%m.%Y");
    row.text[4] = g_Payers[static_cast<size_t>(other)].N;
    row.text[6] = p.OS;
    row.num[1] = p.PN;
    row.amount[0] = p.NetAmount();  // what attributing it would move
    ++counters[1];
    rows.push_back(std::move(row));
  }
}

void CReportBuilder::_134_Make_Rep() {
  const long n = static_cast<long>(rows.size());
  // Headings are in row 6 and data starts in row 7, so n rows end at n + 6.
  ReportSheet sheet(n + 6, 7);
  sheet.MoneyColumns(2);
  payment_matching::StartSheet(sheet, *this, n + 6, 7);
  sheet.Texts(6, 1, {"ИНН плательщика", "Сумма", "№ ПП", "Дата ПП", "ИНН получателя", "Название получателя",
                     "Основание"});
  for (long i = 0; i < n; ++i) {
    const ReportRow& r = rows[static_cast<size_t>(i)];
    sheet.Text(7 + i, 1, ShownInn(r.text[0]));
    sheet.Number(7 + i, 2, r.amount[0]);
    sheet.Integer(7 + i, 3, r.num[1]);
    sheet.Text(7 + i, 4, r.text[3]);
    sheet.Text(7 + i, 5, ShownInn(r.text[1]));
    sheet.Text(7 + i, 6, r.text[4]);
    sheet.Text(7 + i, 7, r.text[6]);
  }
  // Without rows there is no range to format.
  if (n > 0) {
    sheet.TextFormat(7, 1, n, 1);
    sheet.TextFormat(7, 5, n, 1);
  }
  sheet.Colour(6, 1, 1, 7, 37);
  sheet.Show(OutputName(payment_matching::BookOf(title), filter_text, "", ReportNow()));
}
