// The declaration packet import against its floor, the least any import of the same
// bytes must do (goal 4): a generated packet of each layout (several MB: 200
// organisations, each with objects, payments and facts) and a folder of 500 small packets
// imported into one set.
// The reference books are the test fixtures' (pollutants, catalogue, coefficients and
// the regional directory). Floor and figure are taken kTurns times each (the folder's, of
// a few milliseconds, kShortTurns), in turn, and the lowest time of each kept; the last import's set must hold the objects of the packets
// with their emissions and waste.

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/packet/ptk_import.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

#include "bench_floor.h"
#include "floor_io.h"

namespace fs = std::filesystem;

namespace {

const int kOrganisations = 200;
const int kPayments = 10;
const int kFacts = 10;
const int kSmallPackets = 500;

fs::path Root() { return BenchFolder("vorun_bench_packet_import"); }

// A valid ten-digit INN for each i: nine digits and their check digit.
std::string Inn(int i) {
  static const int weights[] = {2, 4, 10, 3, 5, 9, 4, 6, 8};
  char digits[16];
  std::snprintf(digits, sizeof digits, "52%07d", i);
  int sum = 0;
  for (int k = 0; k < 9; ++k) sum += (digits[k] - '0') * weights[k];
  return std::string(digits) + static_cast<char>('0' + sum % 11 % 10);
}

std::string Classic(int organisations, int payments, int facts) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATA_PACKET_NI Version=\"1.8\" ExpDate=\"2021-03-05\">\n";
  for (int o = 0; o < organisations; ++o) {
    text += "<ORG_INFO><ID_ORG>org-" + std::to_string(o) + "</ID_ORG><FNAME>Общество №" + std::to_string(o) +
            "</FNAME><INN>" + Inn(o) + "</INN><KPP>520001001</KPP>\n<CALC_PAYMENT><YEAR>2020</YEAR><RPT_PERIOD>2"
            "</RPT_PERIOD><FNAME>Цех</FNAME><TOTAL_CALC><OKATO>22203501000</OKATO>\n";
    for (int p = 0; p < payments; ++p) {
      text += "<STATOBJ_EMISS><ID_EO>eo-" + std::to_string(p) + "</ID_EO><S_EMISS>10</S_EMISS>\n";
      for (int f = 0; f < facts; ++f)
        text += "<STATOBJ_EMISS_FACT><KDZV>" + std::to_string(f) +
                "</KDZV><MOG>1.5</MOG><PDV>2</PDV><VSV>3</VSV><NPLATA_PDV>138.8</NPLATA_PDV><S_EMISS>1</S_EMISS>"
                "<KDZV_REFNAME>Вещество</KDZV_REFNAME></STATOBJ_EMISS_FACT>\n";
      text += "</STATOBJ_EMISS>\n<WASTE_PAYMENT><ID_EO>eo-" + std::to_string(p) + "</ID_EO>\n";
      for (int f = 0; f < facts; ++f)
        text += "<WASTE_FACT><ID_WASTE>7331000172" + std::to_string(f) +
                "</ID_WASTE><WTYPE>4</WTYPE><FORMING>1</FORMING><RAZM>1</RAZM><S_WASTE>5</S_WASTE></WASTE_FACT>\n";
      text += "</WASTE_PAYMENT>\n";
    }
    text += "</TOTAL_CALC></CALC_PAYMENT></ORG_INFO>\n";
  }
  return text + "</DATA_PACKET_NI>\n";
}

std::string Onvos(int organisations, int objects, int rows) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATA_PACKET_NI Version=\"1.0\" ExpDate=\"2020-03-05\">\n";
  for (int o = 0; o < organisations; ++o) {
    text += "<ORG_INFO><ID_ORG>org-" + std::to_string(o) + "</ID_ORG><FNAME>Общество №" + std::to_string(o) +
            "</FNAME><INN>" + Inn(o) + "</INN>\n";
    for (int b = 0; b < objects; ++b) {
      text += "<ONVOS><ID_ONVOS>on-" + std::to_string(b) + "</ID_ONVOS><OKTMO>22603101001</OKTMO>"
              "<EMISS_OBJECT><ID_SOURCE>s-1</ID_SOURCE><SOURCE_NUM>1</SOURCE_NUM></EMISS_OBJECT>\n"
              "<CALC_PAYMENT><YEAR>2019</YEAR><RPT_PERIOD>0</RPT_PERIOD><FNAME>Цех</FNAME><TOTAL_CALC>\n";
      for (int r = 0; r < rows; ++r)
        text += "<STATOBJ_EMISS><ID_ONVOS>on-1</ID_ONVOS><ID_SOURCE>s-1</ID_SOURCE><ID_POLLUTANT>" +
                std::to_string(r) + "</ID_POLLUTANT><EMIS_FACT>1,5</EMIS_FACT><FEE_RATE>138.8</FEE_RATE>"
                "<SUM_TOTAL>10</SUM_TOTAL></STATOBJ_EMISS>\n<WASTE_PAYMENT><FKKO_CODE>7331000172" +
                std::to_string(r % 10) + "</FKKO_CODE><FKKO_CLASS>4</FKKO_CLASS><VAL_WASTE>1</VAL_WASTE>"
                "<SUM_TOTAL>5</SUM_TOTAL></WASTE_PAYMENT>\n";
      text += "</TOTAL_CALC></CALC_PAYMENT></ONVOS>\n";
    }
    text += "</ORG_INFO>\n";
  }
  return text + "</DATA_PACKET_NI>\n";
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void Prepare() {
  static bool made = false;
  if (made) return;
  made = true;
  fs::remove_all(Root());
  fs::create_directories(Root() / "small");
  g_bBatchMode = 1;  // findings never wait for an answer
  const std::string sprav = (Root() / "sprav").string() + "/";
  CopyTree(VORUN_FIXTURES "refbooks/sprav", sprav.c_str());
  CopyTree(VORUN_FIXTURES "regional", sprav.c_str());
  _sprav_patch = sprav.c_str();
  LoadVozduh();
  LoadVoda();
  LoadFkko();
  LoadKoef();
  Write(Root() / "classic.xml", Classic(kOrganisations, kPayments, kFacts));
  Write(Root() / "onvos.xml", Onvos(kOrganisations, kPayments, 2 * kFacts));
  for (int i = 0; i < kSmallPackets; ++i)
    Write(Root() / "small" / (std::to_string(i) + ".xml"), Classic(1, 1, 3));
}

// The least work of an import of the file: its bytes parsed in place, each value held in
// its element (a packet is mostly value elements, and no reader needs a text node of its
// own), and every value taken once, a number read into a double and any other text
// copied out, as an import must take the values into its records. Less than any import
// does: no value's name is looked at, no text converted from UTF-8.
void ParseAndTakeValues(const std::string& path) {
  thread_local FloorBytes bytes;
  thread_local std::string text;
  pugi::xml_document doc;
  if (!FloorRead(path, bytes) ||
      !doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_embed_pcdata,
                               pugi::encoding_utf8))
    std::abort();
  double sum = 0;
  size_t copied = 0;
  for (pugi::xml_node node = doc.first_child(); node;) {
    const char* value = node.child_value();
    if (*value) {
      const char* end = value + std::strlen(value);
      double number;
      const auto read = std::from_chars(value, end, number);
      if (read.ec == std::errc() && read.ptr == end) {
        sum += number;
      } else {
        text.assign(value, end);
        copied += text.size();
      }
    }
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      continue;
    }
    while (node && !node.next_sibling()) node = node.parent();
    if (node) node = node.next_sibling();
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(copied);
}

std::vector<std::string> Files(const char* name) {
  if (fs::is_regular_file(Root() / name)) return {(Root() / name).string()};
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(Root() / name)) files.push_back(entry.path().string());
  return files;
}

// What an import of the packets must give: its objects, each a period, and of them the
// stationary rows with their masses and the waste rows with the waste formed.
struct PacketFigures {
  size_t items = 0, stationary = 0, waste = 0;
  double emitted = 0, formed = 0;
};

PacketFigures FiguresOfSet(const _VORUN_XML_EXPORT& set) {
  PacketFigures figures;
  figures.items = set.zERA_v.size();
  for (const _ZERA_ITEM& item : set.zERA_v)
    for (const PeriodData& period : item.OBJ.OTP_v) {
      figures.stationary += period.ST.rows.size();
      figures.waste += period.OT.rows.size();
      for (const StationaryEmissionRow& row : period.ST.rows) figures.emitted += row.M;
      for (const WasteRow& row : period.OT.rows) figures.formed += row.OS;
    }
  return figures;
}

// The packets as written: objects of `facts` emissions of 1.5 t and of as many waste
// rows, each of 1 t formed where the layout states it.
PacketFigures Written(size_t objects, size_t facts, double formedEach) {
  return {objects, objects * facts, objects * facts, 1.5 * objects * facts, formedEach * objects * facts};
}

bool SameFigures(const PacketFigures& a, const PacketFigures& b) {
  return a.items == b.items && a.stationary == b.stationary && a.waste == b.waste && SameSum(a.emitted, b.emitted) &&
         SameSum(a.formed, b.formed);
}

void ImportAgainstFloor(benchmark::State& state, const char* name, const PacketFigures& written) {
  Prepare();
  const std::vector<std::string> files = Files(name);
  std::optional<_VORUN_XML_EXPORT> imported;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure([&] { for (const std::string& file : files) ParseAndTakeValues(file); },
                                          [&] {
                                            imported.emplace();
                                            for (const std::string& file : files)
                                              ImportPtkPackets(*imported, file.c_str());
                                          },
                                          [&] { imported.reset(); }, files.size() > 1 ? kShortTurns : kTurns);
    ReportAgainstFloor(state, floor, figure, 4);
    state.counters["items"] = imported ? static_cast<double>(imported->zERA_v.size()) : 0;
  }
  CheckDone(state, imported && SameFigures(FiguresOfSet(*imported), written),
            "the packets' objects with their emissions and waste");
}

void BM_ClassicPacket(benchmark::State& state) {
  ImportAgainstFloor(state, "classic.xml", Written(kOrganisations * kPayments, kFacts, 1));
}
void BM_OnvosPacket(benchmark::State& state) {
  ImportAgainstFloor(state, "onvos.xml", Written(kOrganisations * kPayments, 2 * kFacts, 0));
}
void BM_FolderOfSmallPackets(benchmark::State& state) {
  ImportAgainstFloor(state, "small", Written(kSmallPackets, 3, 1));
}

}  // namespace

BENCHMARK(BM_ClassicPacket)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnvosPacket)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderOfSmallPackets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksIn(argc, argv, Root()); }
