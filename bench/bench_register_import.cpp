// The state-register import over a folder of 20 generated extracts holding 100,000
// documents of the three current layouts (legal entities and entrepreneurs in cp1251,
// small businesses in UTF-8) of ten regions, as the tax service publishes them for the
// whole country: every file read and its entries filtered on the INN prefix of one
// region, whose entries become payer records, against a bare pugixml parse of the same
// files (goal 2). Floor and figure are taken kTurns times each, in turn, and the lowest
// time of each kept.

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

void ParseBare() {
  for (const CString& file : Files()) BareParse(file.str());
}

void RegisterImport(benchmark::State& state) {
  RegisterImportFilter filter;
  filter.subject = 52;
  filter.innPrefix = "52";
  size_t records = 0;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(ParseBare, [&] {
      const RegisterImportResult result = ReadRegisterFiles(Files(), filter, CTime(1700000000), nullptr);
      records = result.records.size();
    });
    ReportAgainstFloor(state, floor, figure, 2.0);
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(RegisterImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
