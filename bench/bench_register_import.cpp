// The state-register import over a folder of 20 generated extracts holding 100,000
// documents of the three current layouts (legal entities and entrepreneurs in cp1251,
// small businesses in UTF-8) of ten regions, as the tax service publishes them for the
// whole country: every file read and its entries filtered on the INN prefix of one
// region, whose entries become payer records, against the least an import of the same
// files must do (goal 2). Floor and figure are taken kTurns times each, in turn, and the
// lowest time of each kept; the last import must give a record of every document of the
// region that the filter takes, and no other.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "payments/state_register/register_import.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

#include "bench_floor.h"
#include "floor_text.h"
#include "parse_floor.h"

namespace fs = std::filesystem;

namespace {

const int kFiles = 20;
const int kDocuments = 100000;

fs::path Root() { return BenchFolder("vorun_bench_register_import"); }

// A valid ten-digit INN of one of the regions 50 to 59 from a running number.
std::string Inn(int n) {
  static const int w[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d%07d", 50 + n % 10, n % 10000000);
  int sum = 0;
  for (int i = 0; i < 9; ++i) sum += w[i] * (digits[i] - '0');
  return std::string(digits) + char('0' + sum % 11 % 10);
}

std::string LegalEntity(int n) {
  const std::string inn = Inn(n), number = std::to_string(n);
  return "<Документ ИдДок=\"" + number + "\"><СвЮЛ ОГРН=\"10252000" + number + "\" ИНН=\"" + inn +
         "\" КПП=\"520101001\" КодОПФ=\"12300\"><СвНаимЮЛ НаимЮЛПолн=\"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ "
         "ПРЕДПРИЯТИЕ " + number + "\" НаимЮЛСокр=\"ООО ПРЕДПРИЯТИЕ " + number +
         "\"/><СвАдресЮЛ><АдресРФ Индекс=\"603000\" КодРегион=\"52\" Дом=\"" + std::to_string(n % 90 + 1) +
         "\" Кварт=\"оф. 1\"><Регион ТипРегион=\"ОБЛАСТЬ\" НаимРегион=\"НИЖЕГОРОДСКАЯ\"/><Город ТипГород=\"ГОРОД\" "
         "НаимГород=\"НИЖНИЙ НОВГОРОД\"/><Улица ТипУлица=\"УЛИЦА\" НаимУлица=\"МИНИНА\"/></АдресРФ></СвАдресЮЛ>"
         "<СвОбрЮЛ ДатаОГРН=\"2002-07-21\"/><СвОКВЭД><СвОКВЭДОсн КодОКВЭД=\"38.11\"/><СвОКВЭДДоп "
         "КодОКВЭД=\"38.21\"/></СвОКВЭД>" +
         std::string(n % 7 == 0 ? "<СвПрекрЮЛ ДатаПрекрЮЛ=\"2021-09-01\"><СпПрекрЮЛ КодСпПрекрЮЛ=\"101\"/></СвПрекрЮЛ>"
                                : "") +
         "</СвЮЛ></Документ>\n";
}

std::string Entrepreneur(int n) {
  return "<Документ ИдДок=\"" + std::to_string(n) + "\"><СвИП ИННФЛ=\"00" + Inn(n) +
         "\"><СвФЛ><ФИОРус Фамилия=\"ПЕТРОВ\" Имя=\"ИВАН\" Отчество=\"ИВАНОВИЧ\"/></СвФЛ><СвАдрМЖ><АдресРФ "
         "КодРегион=\"52\"><Регион ТипРегион=\"ОБЛАСТЬ\" НаимРегион=\"НИЖЕГОРОДСКАЯ\"/><НаселПункт "
         "ТипНаселПункт=\"СЕЛО\" НаимНаселПункт=\"ВАД\"/></АдресРФ></СвАдрМЖ><СвРегИП ДатаОГРНИП=\"2010-01-15\"/>"
         "<СвОКВЭД><СвОКВЭДОсн КодОКВЭД=\"47.11\"/></СвОКВЭД></СвИП></Документ>\n";
}

std::string SmallBusiness(int n) {
  return "<Документ ИдДок=\"" + std::to_string(n) + "\" ВидСубМСП=\"1\" КатСубМСП=\"1\"><ОргВклМСП "
         "НаимОрг=\"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ДЕЛЬТА»\" НаимОргСокр=\"ООО «ДЕЛЬТА»\" ИННЮЛ=\"" +
         Inn(n) + "\"/><СведМН КодРегион=\"" + std::to_string(50 + n % 10) +
         "\"><Регион Тип=\"область\" Наим=\"Нижегородская\"/><Город Тип=\"г\" Наим=\"Нижний Новгород\"/></СведМН>"
         "<СвОКВЭД><СвОКВЭДОсн КодОКВЭД=\"38.11\"/><СвОКВЭДДоп КодОКВЭД=\"38.12\"/></СвОКВЭД></Документ>\n";
}

// The folder of extracts: files of the three layouts in turn, written once.
std::vector<CString>& Files() {
  static std::vector<CString> files;
  if (!files.empty()) return files;
  fs::create_directories(Root());
  const int perFile = kDocuments / kFiles;
  for (int f = 0; f < kFiles; ++f) {
    const int kind = f % 3;
    std::string text = kind == 0   ? "<Файл ТипИнф=\"ЕГРЮЛ_ОТКР_СВЕД\">\n"
                       : kind == 1 ? "<Файл ТипИнф=\"ЕГРИП_ОТКР_СВЕД\">\n"
                                   : "<Файл ТипИнф=\"РЕЕСТРМСП\">\n";
    for (int d = 0; d < perFile; ++d) {
      const int n = f * perFile + d;
      text += kind == 0 ? LegalEntity(n) : kind == 1 ? Entrepreneur(n) : SmallBusiness(n);
    }
    text += "</Файл>\n";
    if (kind == 2) text = cp1251::ToUtf8(text);
    const std::string path = (Root() / ("extract_" + std::to_string(f) + ".xml")).string();
    if (!WriteWholeFile(path.c_str(), text)) std::abort();
    files.push_back(path.c_str());
  }
  return files;
}

// The name of the INN attribute of each layout's subject, as its files spell it.
const char* InnName(int kind) {
  static const std::string smallBusiness = FloorUtf8("ИННЮЛ");
  return kind == 0 ? "ИНН" : kind == 1 ? "ИННФЛ" : smallBusiness.c_str();
}

// Whether the INN, without its leading zeros, begins with the prefix.
bool FloorInnPasses(const char* inn, std::string_view prefix) {
  while (*inn == '0') ++inn;
  return std::string_view(inn).substr(0, prefix.size()) == prefix;
}

// Every attribute value within the element copied out once, a UTF-8 one in cp1251.
size_t TakeValues(const pugi::xml_node& element, bool utf8, std::string& text) {
  size_t taken = 0;
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    if (utf8) FloorCp1251(attribute.value(), text);
    else text.assign(attribute.value());
    taken += text.size();
  }
  for (const pugi::xml_node& child : element.children()) taken += TakeValues(child, utf8, text);
  return taken;
}

// The least work of the import: each file's bytes parsed in place; of each document the
// INN of its subject (the first element within it); of a document whose INN has the
// region's prefix every value within it taken once, a small-business value converted
// from UTF-8, as a payer record holds cp1251 texts. Less than the import does: no other
// value chosen by its name, nothing composed, no record made.
void ParseAndTakeEntries() {
  thread_local FloorBytes bytes;
  thread_local std::string text;
  size_t taken = 0;
  for (size_t f = 0; f < Files().size(); ++f) {
    const int kind = static_cast<int>(f % 3);
    pugi::xml_document doc;
    FloorParse(Files()[f].str(), bytes, doc);
    for (const pugi::xml_node& document : doc.document_element().children()) {
      const pugi::xml_node subject = document.first_child();
      if (FloorInnPasses(subject.attribute(InnName(kind)).value(), "52"))
        taken += TakeValues(document, kind == 2, text);
    }
  }
  benchmark::DoNotOptimize(taken);
}

// The keys of the documents the region's import takes, as the extracts were written: of
// region 52 (every tenth running number), a legal entity only while it operates (every
// seventh has ended), each INN as its payer's key.
std::vector<std::string> TakenKeys() {
  std::vector<std::string> keys;
  const int perFile = kDocuments / kFiles;
  for (int n = 0; n < kDocuments; ++n) {
    if (n % 10 != 2 || (n / perFile % 3 == 0 && n % 7 == 0)) continue;
    const std::string inn = Inn(n);
    keys.push_back(std::string(12 - inn.size(), '0') + inn);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool TakenRecords(const std::vector<C_org>& records) {
  std::vector<std::string> keys;
  for (const C_org& record : records) keys.push_back(record.INN.str());
  std::sort(keys.begin(), keys.end());
  return !keys.empty() && keys == TakenKeys();
}

void RegisterImport(benchmark::State& state) {
  RegisterImportFilter filter;
  filter.subject = 52;
  filter.innPrefix = "52";
  std::vector<C_org> records;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(
        ParseAndTakeEntries,
        [&] {
          RegisterImportResult result = ReadRegisterFiles(Files(), filter, CTime(1700000000), nullptr);
          records.swap(result.records);
        },
        [&] { records = {}; });
    ReportAgainstFloor(state, floor, figure, 2.0);
  }
  state.counters["records"] = static_cast<double>(records.size());
  CheckDone(state, TakenRecords(records), "a record of every document of the region, of no other");
}
BENCHMARK(RegisterImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
