// The settlement documents: the four history collections of a reconciliation act for a
// payer of 5 sites over 10 years against the least that history must do (goal 3): the
// data folder listed and the payer's site files found among the sorted names, each
// parsed in place with every period's emitted masses charged into its quarter, the
// payer's file parsed in place with every payment's net amount added into its quarter,
// and the balance carried through the quarters of the range; and an older-form act of
// about 400 rows against the same document written directly as flat text, opened by the
// office once and saved as the document shown (goal 3). The history, of a tenth of a
// millisecond, takes kHistoryTurns turns of each, the act kTurns, the lowest time of each
// kept. After the turns the last call's result is checked: the whole range's payments as
// the floor sums them and its accruals as the incoming and the period's tables hold them,
// the shown act with as many table rows as the floor's.

#include <array>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "floor_io.h"
#include "floor_text.h"
#include "parse_floor.h"
#include "office_floor.h"
#include "workbook_check.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "documents/settlement/document_tags.h"
#include "payments/settlement/c_as2_history.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/older_form_act.h"
#include "documents/settlement/reconciliation_act.h"
#include "model/enterprise_file.h"
#include "office/word_cell_writers.h"
#include "office/word_session.h"
#include "payments/c_org.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"

namespace {

const char kKey[] = "005200000001";
const char kMobile[] = "04811201020016000120";

std::filesystem::path Root() { return BenchFolder("vorun_bench_settlement_documents"); }

PeriodData MobilePeriod(int16_t year, int16_t quarter) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  period.VK = 1.0;
  period.k_protected = period.k_air = period.k_air_mobile = period.k_water = period.k_waste = 1.0;
  period._I2003 = period._I2005 = 1.0;
  MobileSourceRow row;
  row.C = 1;
  row.M = 100;
  period.PRB.rows.push_back(row);
  return period;
}

PaymentRecord Payment(double amount, int16_t year, int16_t quarter, int32_t number) {
  PaymentRecord p;
  p.KB = kMobile;
  p.DP = amount;
  p.YR = year;
  p.KV = quarter;
  p.M = "22701000000";
  p.T = CTime(year, 2, 1, 0, 0, 0);
  p.PN = number;
  return p;
}

// A program folder with the payer's sites and payer file.
void Generate(int sites, int firstYear, int years, int paymentsPerQuarter) {
  std::filesystem::remove_all(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  for (const char* folder : {"base/Data", "base/FactPl", "base/sprav", "base/Ext", "log"})
    std::filesystem::create_directories(Root() / folder);
  // The subjects and the municipalities of the payer's region and the legal forms that
  // shorten the payer's name, as the default base has them.
  for (const char* book : {"subj_rf.xml", "m52.xml", "dogtype.xml"})
    std::filesystem::copy_file(std::string(VORUN_DEFAULT_BASE) + "sprav/" + book, Root() / "base/sprav" / book);
  g_bBatchMode = 1;
  topl_v = {{.ind = 1, .name = "Бензин", .ed_izm = "т", .p = 0.74, .norm_pl = 1.2, .year = 2003}};
  ec_reg_v = {{0, "Центральный", 10.0, 10.0}};
  koef_v.assign(1, BasinCoef());
  C_org org;
  org.INN = kKey;
  org.N = "ООО Ромашка";
  int32_t number = 1;
  for (int s = 1; s <= sites; ++s) {
    EnterpriseFile file;
    file.OBJ.INN = kKey;
    file.OBJ.___I = s;
    file.OBJ.M = "22701000000";
    file.OBJ.S = 52;
    file.OBJ.N = file.OBJ.YN = "Завод";
    for (int y = firstYear; y < firstYear + years; ++y)
      for (int16_t q = 1; q <= 4; ++q) file.OBJ.OTP_v.push_back(MobilePeriod(static_cast<int16_t>(y), q));
    file.path = _base_patch + file.EnterpriseFileName();
    if (!file.SaveEnterpriseFile()) std::abort();
  }
  for (int y = firstYear; y < firstYear + years; ++y)
    for (int16_t q = 1; q <= 4; ++q)
      for (int i = 0; i < paymentsPerQuarter; ++i) org.payments.push_back(Payment(100, static_cast<int16_t>(y), q, number++));
  if (!org.Save()) std::abort();
}

EnterprisePaymentData Act(int16_t fromYear, int16_t toYear) {
  EnterprisePaymentData doc;
  doc.key = kKey;
  doc.N = "ООО Ромашка";
  doc.D = CTime(2022, 1, 20, 0, 0, 0);
  doc.S_AY = fromYear;
  doc.S_AK = 1;
  doc.E_AY = toYear;
  doc.E_AK = 4;
  return doc;
}

// The least work of the act's history: the key's site files found in the listed data
// folder and each period's masses charged at the fuel's rate into its quarter, the
// payer's payments into theirs, then the balance carried from quarter to quarter.
struct HistoryTotals {
  double charged = 0, paid = 0, balance = 0;
};
HistoryTotals HistoryFloor(const std::string& data, const std::string& payerFile, int sites, int firstYear, int years) {
  const double rate = topl_v.front().norm_pl * ec_reg_v.front().k_vozd;
  std::vector<std::array<double, 2>> quarters(static_cast<size_t>(4 * years));  // charged, paid
  const auto quarterOf = [&](int year, int quarter) -> std::array<double, 2>* {
    const int at = 4 * (year - firstYear) + quarter - 1;
    return year >= firstYear && quarter >= 1 && quarter <= 4 && at < 4 * years ? &quarters[static_cast<size_t>(at)]
                                                                               : nullptr;
  };
  thread_local FloorBytes bytes;
  const std::vector<std::string> files = NamesStartingWith(ListedNames(data), std::string(kKey) + "_");
  if (files.size() != static_cast<size_t>(sites)) std::abort();
  for (const std::string& name : files) {
    pugi::xml_document doc;
    FloorParse(data + name, bytes, doc);
    for (const pugi::xml_node period : doc.child("VORUN").child("OBJ").children("OTP")) {
      std::array<double, 2>* quarter = quarterOf(period.attribute("Y").as_int(), period.attribute("K").as_int());
      if (!quarter) continue;
      for (const pugi::xml_node block : period.children())
        for (const pugi::xml_node row : block.children("E")) (*quarter)[0] += row.attribute("M").as_double() * rate;
    }
  }
  pugi::xml_document doc;
  FloorParse(payerFile, bytes, doc);
  for (const pugi::xml_node payment : doc.child("FP").children("E"))
    if (std::array<double, 2>* quarter = quarterOf(payment.attribute("YR").as_int(), payment.attribute("KV").as_int()))
      (*quarter)[1] += payment.attribute("DP").as_double() - payment.attribute("DS").as_double();
  HistoryTotals totals;
  for (const std::array<double, 2>& quarter : quarters) {
    totals.charged += quarter[0];
    totals.paid += quarter[1];
    totals.balance += quarter[1] - quarter[0];
  }
  return totals;
}

// The accruals and the payments of one of the document's history tables.
HistoryTotals TableTotals(const EnterprisePaymentData& doc, int table) {
  HistoryTotals totals;
  for (const _HIST_KBK& group : doc.settlement.hist_tables[table].groups)
    for (const _HIST_OKTMO& node : group.nodes) {
      totals.charged += node.nach_total;
      totals.paid += node.pl_total;
    }
  return totals;
}

// Whether the whole range's table holds the payments the floor summed, and the accruals
// of the incoming and the period's tables together, above the floor's charges: the
// accruals follow each year's rules, the advances of the quarters from 2016 on besides.
bool SameHistory(const EnterprisePaymentData& doc, const HistoryTotals& floor) {
  const HistoryTotals incoming = TableTotals(doc, 0), period = TableTotals(doc, 1), whole = TableTotals(doc, 2);
  return floor.paid > 0 && SameSum(whole.paid, floor.paid) && SameSum(incoming.paid + period.paid, floor.paid) &&
         SameSum(whole.charged, incoming.charged + period.charged) && whole.charged >= floor.charged;
}

// The history collections take a tenth of a millisecond: the lowest of a few turns would
// be one of a run's quiet moments or not.
constexpr int kHistoryTurns = 500;

void ActCollections(benchmark::State& state) {
  Generate(5, 2010, 10, 2);
  const std::string data = FloorPath(_base_patch.str()), payerFile = FloorPath((_pl_fact_patch + kKey + "_fpl.xml").str());
  HistoryTotals least;
  EnterprisePaymentData collected;
  for (auto _ : state) {
    const auto [floor, figure] = FloorAndFigure(
        [&] { least = HistoryFloor(data, payerFile, 5, 2010, 10); },
        [&] {
          collected = Act(2015, 2019);
          collected.YSS = 2010;
          collected.KSS = 1;
          CollectDocumentHistory(collected, nullptr, true);
        },
        [&] { collected = EnterprisePaymentData(); }, kHistoryTurns);
    ReportAgainstFloor(state, floor, figure, 3);
  }
  CheckDone(state, SameHistory(collected, least), "the whole range's payments as the floor sums them, its accruals as the other tables'");
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The template's table ends in the empty row that the act's lines copy: its text, or
// empty when the template has none.
std::string EmptyRow(const std::string& text) {
  const size_t end = text.find("</table:table>");
  const size_t start = text.rfind("<table:table-row>", end);
  if (end == std::string::npos || start == std::string::npos) return std::string();
  return text.substr(start, end - start);
}

// The row with one text in each cell's empty paragraph, in order.
std::string FilledRow(std::string row, std::initializer_list<std::string> texts) {
  size_t at = 0;
  for (const std::string& t : texts) {
    at = row.find("></text:p>", at);
    if (at == std::string::npos) break;
    row.insert(at + 1, t);
    at += t.size() + 1;
  }
  return row;
}

// The act's rows and tags written straight into the template's text, which the office
// opens once and saves as the shown document; false when the template has no row to copy.
bool WriteDocumentDirectly(int rows) {
  std::string text = ReadAll(std::string(VORUN_DEFAULT_BASE) + "tmpl/rpn_t20.fodt");
  const std::string emptyRow = EmptyRow(text);
  if (emptyRow.empty()) return false;
  const std::string line = FloorUtf8("Исполнено ПП №1 от 01.02.2019");
  const std::string amount = FloorUtf8("100,00");
  std::string table;
  for (int r = 1; r <= rows; ++r) table += FilledRow(emptyRow, {std::to_string(r), line, "", amount});
  ReplaceAll(text, emptyRow, table + emptyRow);
  for (const char* tag : {"#INNSTR#", "#PERIOD#", "#PER_ST#", "#PER_END#", "#ORGNAME_P#", "#ORGNAME#", "#ORGADR#",
                          "#DOCDATA#", "#SALDO_NOTE#", "#NOTE_1#", "#NOTE_2#", "#ISPNAME#"})
    ReplaceAll(text, tag, FloorUtf8("ООО Ромашка"));
  const std::filesystem::path flat = Root() / "direct.fodt";
  std::ofstream(flat, std::ios::binary) << text;
  const auto document = FloorLoadHidden(flat.string(), true, false);
  FloorStore(document, (Root() / "direct.doc").string(), "MS Word 97");
  FloorClose(document);
  return true;
}

void OlderActRows(benchmark::State& state) {
  // 4 quarters of 97 payments and a charge, with their balances, the turnover and the
  // closing balance: 398 lines.
  Generate(1, 2019, 1, 97);
  if (!OfficeProcess::Get().Start()) return state.SkipWithError("no office");
  const ShownDocuments shown;
  SetShownDocumentFolder((Root().string() + "/").c_str());
  _template_patch = VORUN_FORM_TEMPLATES;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    bool written = true;
    const auto [f, g] = FloorAndFigure([&written] { written = WriteDocumentDirectly(398) && written; },
                                       [] {
                                         EnterprisePaymentData doc = Act(2019, 2019);
                                         doc.LEV = 1;
                                         WriteOlderFormAct(doc, _template_patch + "rpn_t20.dot", "", false);
                                       },
                                       [] { ShownDocuments::Take(); });
    if (!written) return state.SkipWithError("the template's table has no row for the lines");
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 3.0);
  const std::vector<std::string> acts = ShownDocuments::Take();
  CheckDone(state, acts.size() == 1 && FloorTableRows(acts[0]) == FloorTableRows((Root() / "direct.doc").string()),
            "the act shown with the floor's rows");
}

}  // namespace

BENCHMARK(ActCollections)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OlderActRows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
