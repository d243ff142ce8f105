// The bank statement work against floors of the same run: the client-bank text of
// 20,000 documents read by its keys against reading its lines and splitting them at "="
// (limit 2); those payments written into the contract files of their 2,000 payers
// against loading and saving those files bare with one flush for the run (limit 1.5);
// 8,000 payments of one payer written into its file of 8,000 against loading it,
// appending them and saving it bare (limit 1.5); the contract base read from 5,000
// contract files against listing the folder (readdir and a sort) and parsing them bare
// (limit 1.5). Floor and figure are taken kTurns times each, in turn, and the lowest
// time of each kept.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "common/xml_file.h"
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

void SplitLines(const std::string& path) {
  std::string text;
  ReadWholeFile(path.c_str(), text);
  CString key, value;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    SplitKeyValue(CString(std::string_view(text).substr(start, end - start)), key, value);
    benchmark::DoNotOptimize(value.GetLength());
    start = end + 1;
  }
}

void TextReader(benchmark::State& state) {
  std::filesystem::create_directories(Root());
  const std::string path = (Root() / "statement.txt").string();
  if (!WriteWholeFile(path.c_str(), StatementText(4))) std::abort();
  const std::vector<CString> own;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure([&] { SplitLines(path); },
                                       [&] {
                                         CString version;
                                         std::vector<PaymentRecord> statement;
                                         ReadBankStatement1C(path.c_str(), own, version, statement);
                                         if (statement.size() != kDocuments) state.SkipWithError("wrong count");
                                       });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations());
  state.counters["limit"] = 2.0;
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

// Every file loaded and saved, put in place with one flush for the run.
void LoadAndSaveBare() {
  BulkCommit flush;
  for (const CString& path : ListContractFiles()) {
    _DOG_LIST list;
    list.LoadContracts(path);
    if (!list.SaveContracts()) std::abort();
  }
  if (!flush.Commit()) std::abort();
}

// The statement of the day as the text reader gives it.
std::vector<PaymentRecord> Statement(int day, int documents = kDocuments, int payers = kPayers) {
  const std::string path = (Root() / "statement.txt").string();
  if (!WriteWholeFile(path.c_str(), StatementText(day, documents, payers))) std::abort();
  CString version;
  std::vector<PaymentRecord> statement;
  ReadBankStatement1C(path.c_str(), {}, version, statement);
  return statement;
}

void Transfer(benchmark::State& state) {
  GeneratePayers();
  int day = 1;
  double floor = 0, figure = 0;
  for (auto _ : state) {
    // Statements of new days, so that every file takes payments and is written.
    std::vector<std::vector<PaymentRecord>> statements;
    for (int turn = 0; turn < kTurns; ++turn) statements.push_back(Statement(++day));
    size_t next = 0;
    const auto [f, g] = FloorAndFigure(LoadAndSaveBare, [&] {
      BulkProgress progress;
      if (LoadStatementToContracts(statements[next++], progress) != kDocuments) state.SkipWithError("wrong count");
    });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations());
  state.counters["limit"] = 1.5;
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
      floor = std::min(floor, Seconds([&] {
                         _DOG_LIST list;
                         list.LoadContracts(path);
                         list.fp_v.insert(list.fp_v.end(), statement.begin(), statement.end());
                         if (!list.SaveContracts()) std::abort();
                       }));
      restore();
      figure = std::min(figure, Seconds([&] {
                          BulkProgress progress;
                          if (LoadStatementToContracts(statement, progress) != kOnePayerDocuments)
                            state.SkipWithError("wrong count");
                        }));
    }
  }
  ReportAgainstFloor(state, floor, figure);
  state.counters["limit"] = 1.5;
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
    PaymentRecord payment;
    payment.T = CTime(2024, 3, 4, 0, 0, 0);
    payment.DP = 1500;
    payment.OS = "Оплата по счету";
    list.fp_v.assign(3, payment);
    if (!list.SaveContracts()) std::abort();
  }
}

// The floor: the folder's names by readdir and a sort, and each contract file among them
// read and parsed bare.
void ParseBare() {
  const std::string folder = (Root() / "base" / "Dogovor").string() + "/";
  for (const std::string& name : ListedNames(folder))
    if (name.size() == 20 && name.ends_with("_dog.xml")) BareParse(folder + name);
}

void ContractBase(benchmark::State& state) {
  GenerateContracts();
  double floor = 0, figure = 0;
  for (auto _ : state) {
    const auto [f, g] = FloorAndFigure(ParseBare, [&] {
      ContractReportBase base;
      BulkProgress progress;
      ReadAllContracts(base, progress);
      std::vector<_USER_REC> persons;
      std::vector<ContractType> types;
      ListPersonsAndTypes(base, persons, types);
      if (base.dog_v.size() != 3u * kContractFiles) state.SkipWithError("wrong count");
    });
    floor += f;
    figure += g;
  }
  ReportAgainstFloor(state, floor / state.iterations(), figure / state.iterations());
  state.counters["limit"] = 1.5;
}

}  // namespace

BENCHMARK(TextReader)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Transfer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OnePayer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ContractBase)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
