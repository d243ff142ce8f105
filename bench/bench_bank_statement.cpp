// The bank statement work against floors of the same run, none of which calls the
// program: the client-bank text of 20,000 documents read by its keys against reading its
// bytes and cutting its lines at "=", each value taken out (goal 2); those payments
// written into the contract files of their 2,000 payers against the least any program
// must do for it (goal 1.5, against a floor that takes each file's lock as a shared file
// needs): the files listed by readdir, on the walk's threads each under its least lock
// parsed in place, its statement payments not yet filed appended as the writer writes
// them, written one element a line into a temporary file beside it, then flushed and
// renamed on as many threads as the program's commit, the folder flushed once and the
// locks let go; 8,000
// payments of one payer written into its file of 8,000 against the same for that file
// (goal 1.5, the same floor with its lock); the contract base read from 5,000 contract
// files against listing the folder (readdir), parsing them in place on the walk's threads,
// taking every value and ordering the contracts and payments by date (goal 1.5). Floor and
// figure are taken kTurns times each (the text reader's, of a few tens of milliseconds,
// kShortTurns), in turn, and the lowest time of each kept. After the turns, what the
// last timed call gave or wrote is checked: the statement's documents, the payments of
// its day in the files, the base's contracts and payments.

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "floor_io.h"
#include "floor_text.h"
#include "parse_floor.h"
#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "contract_reports/bank_statement.h"
#include "contract_reports/contract_base.h"
#include "contract_reports/contract_folder.h"
#include "contract_reports/statement_transfer.h"
#include "contracts/data/dog_list.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kPayers = 2000;
constexpr int kContractFiles = 5000;
constexpr int kOnePayerDocuments = 8000;

// A folder of this run's own: two runs at once must not remove each other's files.
std::filesystem::path Root() {
  static const std::filesystem::path root =
      BenchFolder("vorun_bench_bank_statement");
  return root;
}

// The i-th payer's INN: ten digits with their check digit.
CString PayerInn(int i) {
  static const int weights[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  CString digits;
  digits.Format("77%07d", i + 1);
  int sum = 0;
  for (int k = 0; k < 9; ++k) sum += (digits[k] - '0') * weights[k];
  digits.AppendFormat("%d", sum % 11 % 10);
  return digits;
}

// A statement of the documents, each payer paying in turn, dated from the day on.
std::string StatementText(int day, int documents = kDocuments, int payers = kPayers) {
  std::string text = "1CClientBankExchange\r\nВерсияФормата=1.03\r\nКодировка=Windows\r\n";
  for (int i = 0; i < documents; ++i) {
    CString document;
    document.Format(
        "СекцияДокумент=Платежное поручение\r\nНомер=%d\r\nДата=%02d.03.2024\r\nСумма=%d.50\r\n"
        "ПлательщикСчет=40702810000000001234\r\nПлательщикИНН=%s\r\nПлательщик1=ООО \"Плательщик %d\"\r\n"
        "ПлательщикБИК=042202603\r\nПолучательИНН=5260000001\r\nДатаПоступило=%02d.03.2024\r\n"
        "НазначениеПлатежа=Оплата по счету %d за расчет платы за негативное воздействие, в т.ч. НДС\r\n"
        "КонецДокумента\r\n",
        i + 1, day, 1000 + i, PayerInn(i % payers).GetString(), i % payers, day, i);
    text += document.str();
  }
  return text + "КонецФайла\r\n";
}

// The least a reader of the statement's documents must do: its bytes cut into lines at
// "=", and of each document the values the statement gives a payment taken out: the
// number, amount and day read, the payer's INN and name and the purpose kept as texts.
struct FloorDocument {
  int number = 0;
  double amount = 0;
  int64_t day = 0;
  std::string inn, payer, purpose;
};

size_t ReadDocuments(const std::string& path) {
  FloorBytes bytes;
  if (!FloorRead(path, bytes)) std::abort();
  const std::string_view text = bytes.view();
  std::vector<FloorDocument> documents;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "СекцияДокумент") {
      documents.emplace_back();
      continue;
    }
    if (documents.empty()) continue;
    FloorDocument& document = documents.back();
    if (key == "Номер") std::from_chars(value.data(), value.data() + value.size(), document.number);
    else if (key == "Сумма") std::from_chars(value.data(), value.data() + value.size(), document.amount);
    else if (key == "ПлательщикИНН") document.inn.assign(value);
    else if (key == "Плательщик1") document.payer.assign(value);
    else if (key == "НазначениеПлатежа") document.purpose.assign(value);
    else if (key == "ДатаПоступило") document.day = FloorDayOfText(value);
  }
  return documents.size();
}

// Whether the statement read holds the i-th document of StatementText's as the i-th
// payment, its number, amount and payer, and no other.
bool StatementAsWritten(const std::vector<PaymentRecord>& statement, int documents = kDocuments,
                        int payers = kPayers) {
  if (statement.size() != static_cast<size_t>(documents)) return false;
  for (int i = 0; i < documents; ++i) {
    const PaymentRecord& p = statement[static_cast<size_t>(i)];
    if (p.PN != i + 1 || p.DP != 1000.5 + i || p.plat_inn != PadInnLeft(PayerInn(i % payers))) return false;
  }
  return true;
}

void TextReader(benchmark::State& state) {
  std::filesystem::create_directories(Root());
  const std::string path = (Root() / "statement.txt").string();
  if (!WriteWholeFile(path.c_str(), StatementText(4))) std::abort();
  const std::vector<CString> own;
  std::vector<PaymentRecord> read;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure([&] { if (ReadDocuments(path) != kDocuments) std::abort(); },
                                       [&] {
                                         CString version;
                                         std::vector<PaymentRecord> statement;
                                         ReadBankStatement1C(path, own, version, statement);
                                         read.swap(statement);
                                       },
                                       [&] { read = {}; }, kShortTurns);
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 2.0);
  CheckDone(state, StatementAsWritten(read), "the statement's documents");
}

void GeneratePayers() {
  std::filesystem::remove_all(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  CreateFolderTree(_dog_patch);
  CreateFolderTree(_base_patch);
  for (int i = 0; i < kPayers; ++i) {
    const CString key = PadInnLeft(PayerInn(i));
    _DOG_LIST list;
    list.INN = key;
    list.file = ContractFilePath(key);
    list.dog_v.resize(2);
    if (!list.SaveContracts()) std::abort();
    // No placeholder is made.
    if (!WriteWholeFile(_base_patch + key + "_0000.xml", "<VORUN/>")) std::abort();
  }
}

// The least a transfer of statement payments into contract files must do, in pugixml and
// POSIX calls alone: the payments grouped by payer; on the walk's threads each contract
// file of the folder locked as any program must lock a shared file (FloorLock), parsed in
// place, the payments of its payer that it does not hold yet (by date and number)
// appended as the writer writes a statement's payment (T, DP, PN, OS, SS), the file
// written one element a line into a temporary file beside it; then the files flushed and
// renamed on as many threads as the program's commit, the folder flushed, and the locks
// let go.
namespace transfer_floor {

// The text of a date and number, as the file holds them.
std::string Filed(std::string_view date, std::string_view number) {
  std::string key(date);
  key += ' ';
  key += number;
  return key;
}

void AppendNewPayments(pugi::xml_node list, const std::vector<PaymentRecord>& statement,
                       const std::vector<uint32_t>& places) {
  pugi::xml_node fp = list.child("FP");
  if (!fp) fp = list.append_child("FP");
  std::unordered_set<std::string> filed;
  for (const pugi::xml_node e : fp.children("E"))
    filed.insert(Filed(e.attribute("T").value(), e.attribute("PN").value()));
  char date[11] = {}, number[16], amount[32];
  for (const uint32_t i : places) {
    const PaymentRecord& p = statement[i];
    FloorDateText(p.T.GetTime(), date);
    *std::to_chars(number, number + sizeof number - 1, p.PN).ptr = '\0';
    if (!filed.insert(Filed(date, p.PN > 0 ? number : "")).second) continue;
    *std::to_chars(amount, amount + sizeof amount - 1, p.DP, std::chars_format::general, 14).ptr = '\0';
    pugi::xml_node e = fp.append_child("E");
    e.append_attribute("T").set_value(date);
    e.append_attribute("DP").set_value(amount);
    if (p.PN > 0) e.append_attribute("PN").set_value(number);
    if (!p.OS.IsEmpty()) e.append_attribute("OS").set_value(p.OS.GetString());
    if (!p.SS.IsEmpty()) e.append_attribute("SS").set_value(p.SS.GetString());
  }
}

void Transfer(const std::vector<PaymentRecord>& statement, size_t flushThreads) {
  std::unordered_map<std::string_view, std::vector<uint32_t>> payers;
  for (size_t i = 0; i < statement.size(); ++i) payers[statement[i].plat_inn.str()].push_back(static_cast<uint32_t>(i));
  const std::string folder = (Root() / "base" / "Dogovor").string() + "/";
  std::vector<std::string> written;
  std::vector<const std::vector<uint32_t>*> taking;
  for (const std::string& name : FolderNames(folder)) {
    if (name.size() != 20 || !name.ends_with("_dog.xml")) continue;
    const auto payer = payers.find(std::string_view(name).substr(0, 12));
    if (payer == payers.end()) continue;
    written.push_back(folder + name);
    taking.push_back(&payer->second);
  }
  FloorOnThreads(
      written.size(),
      [&](size_t i) {
        thread_local FloorBytes bytes;
        thread_local std::string saved;
        FloorLock(written[i]);
        pugi::xml_document doc;
        FloorParse(written[i], bytes, doc);
        AppendNewPayments(doc.child("DOG_LIST"), statement, *taking[i]);
        FloorXmlText(doc, saved);
        FloorWriteBeside(written[i], saved);
      },
      FloorWalkThreads());
  FloorPutInPlace(written, folder, flushThreads);
  FloorUnlockAll(written, flushThreads);
}

}  // namespace transfer_floor

// The statement of the day as the text reader gives it.
std::vector<PaymentRecord> Statement(int day, int documents = kDocuments, int payers = kPayers) {
  const std::string path = (Root() / "statement.txt").string();
  if (!WriteWholeFile(path.c_str(), StatementText(day, documents, payers))) std::abort();
  CString version;
  std::vector<PaymentRecord> statement;
  ReadBankStatement1C(path.c_str(), {}, version, statement);
  return statement;
}

// The payments of the statement's day that the contract files of the folder hold, and
// the sum of their amounts.
struct DayFiled {
  size_t payments = 0;
  double amount = 0;
};
DayFiled FiledOnDayOf(const std::vector<PaymentRecord>& statement) {
  const std::string folder = (Root() / "base" / "Dogovor").string() + "/";
  char date[11] = {};
  FloorDateText(statement.front().T.GetTime(), date);
  DayFiled filed;
  FloorBytes bytes;
  for (const std::string& name : FolderNames(folder)) {
    if (!name.ends_with("_dog.xml")) continue;
    pugi::xml_document doc;
    FloorParse(folder + name, bytes, doc);
    for (const pugi::xml_node e : doc.child("DOG_LIST").child("FP").children("E"))
      if (std::string_view(e.attribute("T").value()) == date) {
        ++filed.payments;
        filed.amount += e.attribute("DP").as_double();
      }
  }
  return filed;
}

// Whether the files hold every payment of the statement on its day, and no more.
bool StatementFiled(const std::vector<PaymentRecord>& statement) {
  double amount = 0;
  for (const PaymentRecord& p : statement) amount += p.DP;
  const DayFiled filed = FiledOnDayOf(statement);
  return filed.payments == statement.size() && SameSum(filed.amount, amount);
}

void Transfer(benchmark::State& state) {
  GeneratePayers();
  int day = 1;
  double floor = 0, figure = 0;
  std::vector<std::vector<PaymentRecord>> statements;
  for (auto _ : state) {
    // Statements of new days for floor and figure alike, so that every file takes
    // payments and is written, and both meet files of the same size.
    statements.clear();
    for (int turn = 0; turn < 2 * kTurns; ++turn) statements.push_back(Statement(++day));
    size_t next = 0;
    const auto [f, g] = FloorAndFigure(
        [&] { transfer_floor::Transfer(statements[next++], BulkCommit::kFlushThreads); },
        [&] {
          BulkProgress progress;
          LoadStatementToContracts(statements[next++], progress);
        });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 1.5);
  // The last figure took the last statement.
  CheckDone(state, StatementFiled(statements.back()), "the last statement's payments in the contract files");
}

// The payer's file holding the payments of one statement, ready to take another.
void OnePayer(benchmark::State& state) {
  std::filesystem::remove_all(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  CreateFolderTree(_dog_patch);
  CreateFolderTree(_base_patch);
  const CString key = PadInnLeft(PayerInn(0));
  if (!WriteWholeFile(_base_patch + key + "_0000.xml", "<VORUN/>")) std::abort();
  BulkProgress quiet;
  LoadStatementToContracts(Statement(1, kOnePayerDocuments, 1), quiet);
  const CString path = ContractFilePath(key);
  std::string filed;
  ReadWholeFile(path, filed);
  const std::vector<PaymentRecord> statement = Statement(2, kOnePayerDocuments, 1);
  const auto restore = [&] {
    if (!WriteWholeFile(path, filed)) std::abort();
  };
  double floor = 1e9, figure = 1e9;
  for (auto _ : state) {
    for (int turn = 0; turn < kTurns; ++turn) {
      restore();
      floor = std::min(floor, Seconds([&] { transfer_floor::Transfer(statement, 1); }));
      restore();
      figure = std::min(figure, Seconds([&] {
                          BulkProgress progress;
                          LoadStatementToContracts(statement, progress);
                        }));
    }
  }
  ReportAgainstFloor(state, floor, figure, 1.5);
  CheckDone(state, StatementFiled(statement), "the statement's payments in the payer's file");
}

void GenerateContracts() {
  std::filesystem::remove_all(Root());
  SetDefaultFolders((Root().string() + "/").c_str());
  CreateFolderTree(_dog_patch);
  CreateFolderTree(_sprav_patch);
  // The contract types of an installation, which every contract's group is looked up in.
  if (!WriteWholeFile((Root() / "base/sprav/dogtype.xml").c_str(),
                      "<SPRAV><DOGTYPE><TAB i=\"1\" group=\"1\" n=\"Расчет\"/><TAB i=\"2\" group=\"1\" "
                      "n=\"Проект\"/><TAB i=\"3\" group=\"2\" n=\"Инвентаризация\"/></DOGTYPE></SPRAV>"))
    std::abort();
  for (int i = 0; i < kContractFiles; ++i) {
    _DOG_LIST list;
    list.INN = Key(i);
    list.file = _dog_patch + Key(i) + "_dog.xml";
    for (int c = 0; c < 3; ++c) {
      _DOG_REC contract;
      contract.nom = i * 3 + c + 1;
      contract.type = 1 + c;
      contract.iotv = c;
      contract.otv = "Исполнитель";
      contract.data = CTime(2024, 1 + c, 10, 0, 0, 0);
      contract.org_name = "ООО \"Предприятие\"";
      _PLATA_REC line;
      line.bn = 1;
      line.nom = 1;
      line.sum = 1500;
      contract.plata_v.assign(2, line);
      list.dog_v.push_back(contract);
    }
    // Payments over the year, file after file in no order of their dates, as the base's
    // read must order them.
    for (int k = 0; k < 3; ++k) {
      PaymentRecord payment;
      payment.T = CTime(2024, 1 + (i + 4 * k) % 12, 1 + (7 * i + k) % 28, 0, 0, 0);
      payment.DP = 1500;
      payment.OS = "Оплата по счету";
      list.fp_v.push_back(payment);
    }
    if (!list.SaveContracts()) std::abort();
  }
}

// The least work of reading the contract base: the folder's names by readdir; each
// contract file among them, on the walk's threads, parsed in place and every value the
// base holds taken once (a payment's and a payment document's every attribute, a contract's own that its
// record holds), a number into a double, a date into its day and any other text copied
// out, an empty value left as the record makes it; then the contracts and the payments
// put in date order by an index of their days.
namespace base_floor {

struct Dated {
  int64_t day;
  uint32_t place;
  bool operator<(const Dated& other) const { return day != other.day ? day < other.day : place < other.place; }
};

struct Taken {
  std::vector<Dated> contracts, payments;
  double sum = 0;
  size_t copied = 0;
};

// The attributes of a contract that its record in the base holds; a contract's other
// attributes are not read into the base.
bool ReportedOfContract(std::string_view name) {
  static const std::unordered_set<std::string_view> names = {
      "nom", "type", "data", "cpl", "pc", "ps", "pps", "otv", "iotv", "org_name",
      "s1", "s1a", "s1r", "s2a", "s2r", "s3a", "s3r"};
  return names.contains(name);
}

// The attributes of the element taken, every one or those `held` names; the day of the
// one named `dated`, if any.
int64_t TakeAttributes(const pugi::xml_node& element, const char* dated, Taken& taken, std::string& text,
                       bool (*held)(std::string_view) = nullptr) {
  int64_t day = -1;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    if (value.empty()) continue;  // a record's field as made
    if (held && !held(attribute.name())) continue;
    double number;
    const auto read = std::from_chars(value.data(), value.data() + value.size(), number);
    if (read.ec == std::errc() && read.ptr == value.data() + value.size()) {
      taken.sum += number;
      continue;
    }
    const int64_t valueDay = FloorDayOfText(value);
    if (valueDay >= 0) {
      taken.sum += static_cast<double>(valueDay);
      if (std::strcmp(attribute.name(), dated) == 0) day = valueDay;
      continue;
    }
    text.assign(value);
    taken.copied += text.size();
  }
  return day;
}

// Every value of the element and the elements below it taken.
void TakeTree(const pugi::xml_node& element, Taken& taken, std::string& text) {
  TakeAttributes(element, "", taken, text);
  for (const pugi::xml_node child : element.children()) TakeTree(child, taken, text);
}

// The values of one contract file taken into what its thread took.
void TakeFile(const std::string& path, FloorBytes& bytes, std::string& text, Taken& taken) {
  pugi::xml_document doc;
  FloorParse(path, bytes, doc);
  const pugi::xml_node list = doc.child("DOG_LIST");
  TakeAttributes(list, "", taken, text);
  for (const pugi::xml_node e : list.child("FP").children("E")) {
    const uint32_t place = static_cast<uint32_t>(taken.payments.size());
    taken.payments.push_back({TakeAttributes(e, "T", taken, text), place});
  }
  for (const pugi::xml_node contract : list.children("DOG")) {
    const uint32_t place = static_cast<uint32_t>(taken.contracts.size());
    taken.contracts.push_back({TakeAttributes(contract, "data", taken, text, ReportedOfContract), place});
    for (const pugi::xml_node child : contract.children()) TakeTree(child, taken, text);
  }
}

// The files read on the walk's threads, each a run of them in the listing's order; the
// runs' records then joined in that order and put in date order.
void ReadBase() {
  const std::string folder = (Root() / "base" / "Dogovor").string() + "/";
  std::vector<std::string> names;
  for (std::string& name : FolderNames(folder))
    if (name.size() == 20 && name.ends_with("_dog.xml")) names.push_back(std::move(name));
  const size_t threads = FloorWalkThreads();
  std::vector<Taken> runs(threads);
  FloorOnThreads(
      threads,
      [&](size_t run) {
        FloorBytes bytes;
        std::string text;
        for (size_t i = names.size() * run / threads; i < names.size() * (run + 1) / threads; ++i)
          TakeFile(folder + names[i], bytes, text, runs[run]);
      },
      threads);
  Taken taken;
  for (const Taken& run : runs) {
    for (const auto& [list, from] : {std::pair{&taken.payments, &run.payments}, std::pair{&taken.contracts, &run.contracts}}) {
      const uint32_t offset = static_cast<uint32_t>(list->size());
      for (const Dated& dated : *from) list->push_back({dated.day, dated.place + offset});
    }
    taken.sum += run.sum;
    taken.copied += run.copied;
  }
  std::sort(taken.payments.begin(), taken.payments.end());
  std::sort(taken.contracts.begin(), taken.contracts.end());
  benchmark::DoNotOptimize(taken);
}

}  // namespace base_floor

// Whether the base holds the contracts and payments GenerateContracts wrote, the payments
// in date order.
bool BaseAsWritten(const ContractReportBase& base) {
  if (base.dog_v.size() != 3u * kContractFiles || base.fp_v.size() != 3u * kContractFiles) return false;
  double amount = 0;
  for (size_t i = 0; i < base.fp_v.size(); ++i) {
    amount += base.fp_v[i].DP;
    if (i > 0 && base.fp_v[i].T < base.fp_v[i - 1].T) return false;
  }
  return SameSum(amount, 1500.0 * 3 * kContractFiles);
}

void ContractBase(benchmark::State& state) {
  GenerateContracts();
  ContractReportBase read;
  std::vector<ContractType> readTypes;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure(base_floor::ReadBase, [&] {
      ContractReportBase base;
      BulkProgress progress;
      ReadAllContracts(base, progress);
      std::vector<_USER_REC> persons;
      std::vector<ContractType> types;
      ListPersonsAndTypes(base, persons, types);
      std::swap(read, base);
      readTypes.swap(types);
    }, [&] {
      read = ContractReportBase();
      readTypes.clear();
    });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations(), 1.5);
  CheckDone(state, BaseAsWritten(read) && readTypes.size() == 3, "the contracts, payments and types of the base");
}

}  // namespace

BENCHMARK(TextReader)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Transfer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OnePayer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ContractBase)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
