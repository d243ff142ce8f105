// Every fixture that the program both reads and writes, loaded and saved by its own
// reader and writer, comes back byte for byte: the enterprise data files, the reference
// books and the regional files. A fixture the table does not name fails the test, so
// a new one is covered or said to be read-only.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::string& path) {
  std::string text;
  ReadWholeFile(path.c_str(), text);
  return text;
}

void ClearTables() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  vozduh_v.clear();
  voda_v.clear();
  FKKO_SPR = FkkoCatalog();
  OKTMO_SPR.clear();
  region_v.clear();
}

// The subject of a regional file name such as "p52.xml".
int16_t SubjectOf(const std::string& name) {
  return static_cast<int16_t>(std::stoi(name.substr(1)));
}

void SaveFacilities(const std::string& name) {
  const int16_t S = SubjectOf(name);
  ASSERT_TRUE(OKTMO_SPR._loadOktmoSpr(S));
  _SUBJ& subject = *OKTMO_SPR.GetSubject(S);
  if (name[0] == 'p')
    OKTMO_SPR.SavePolyhon(subject);
  else
    OKTMO_SPR.SaveTorg(subject);
}

void SaveRegion(const std::string& name) {
  LoadRegionFile(SubjectOf(name));
  SaveRegionFile(SubjectOf(name));
}

// What loads and saves each fixture in place, by folder and name. An empty action
// marks a file that the program only reads, or a file made for a reader's edge case
// and not in its writer's layout: tables named in another case (p33, t33, which the
// readers ignore), landfills before the districts and no OKTMO codes (p40, r40), a
// subject without a municipality file, whose landfills are never loaded (p7), a data file
// whose period is damaged after its header, which only a header load reads.
using RoundTrip = std::function<void(const std::string& folder, const std::string& name)>;

RoundTrip Book(void (*load)(), void (*save)()) {
  return [load, save](const std::string&, const std::string&) {
    load();
    save();
  };
}

const std::map<std::string, RoundTrip>& RoundTrips() {
  static const std::map<std::string, RoundTrip> trips = {
      {"model/header_damaged_period_0001.xml", nullptr},
      {"refbooks/sprav/coef.xml", Book(LoadKoef, SaveKoef)},
      {"refbooks/sprav/fcco2017.xml", Book(LoadFkko, SaveFkko)},
      {"refbooks/sprav/voda.xml", Book(LoadVoda, SaveVoda)},
      {"refbooks/sprav/vozduh.xml", Book(LoadVozduh, SaveVozduh)},
      {"refbooks/sprav/okved2.xml", nullptr},
      {"refbooks/sprav/othod.xml", nullptr},
      {"refbooks/sprav/topl.xml", nullptr},
      {"regional/subj_rf.xml", nullptr},
      {"regional/m33.xml", nullptr},
      {"regional/m40.xml", nullptr},
      {"regional/m52.xml", nullptr},
      {"regional/p7.xml", nullptr},
      {"regional/p33.xml", nullptr},
      {"regional/t33.xml", nullptr},
      {"regional/p40.xml", nullptr},
      {"regional/r40.xml", nullptr},
      {"regional/r52.xml", [](auto&, auto& name) { SaveRegion(name); }},
  };
  return trips;
}

RoundTrip RoundTripOf(const std::string& key) {
  const auto found = RoundTrips().find(key);
  if (found != RoundTrips().end()) return found->second ? found->second : RoundTrip();
  const std::string name = fs::path(key).filename().string();
  if (key.rfind("regional/", 0) == 0 && (name[0] == 'p' || name[0] == 't'))
    return [](auto&, auto& file) { SaveFacilities(file); };
  if (key.rfind("model/", 0) == 0)
    return [](const std::string& folder, const std::string& file) {
      EnterpriseFile data;
      ASSERT_TRUE(data.ReadEnterpriseXml((folder + file).c_str(), false));
      ASSERT_TRUE(data.SaveEnterpriseFile());
    };
  ADD_FAILURE() << key << ": no round trip named for this fixture";
  return RoundTrip();
}

}  // namespace

TEST(FixtureRoundTrip, EveryReadAndWrittenFixtureSavesBackByteForByte) {
  const CString savedSprav = _sprav_patch, savedBase = _base_patch, savedVersion = g_VersionText;
  g_VersionText = "5.02.36";
  for (const char* folder : {"model", "refbooks/sprav", "regional"}) {
    for (const auto& entry : fs::directory_iterator(FixturePath(folder))) {
      const std::string name = entry.path().filename().string();
      const std::string key = std::string(folder) + "/" + name;
      const RoundTrip trip = RoundTripOf(key);
      if (!trip) continue;
      SCOPED_TRACE(key);
      // A copy of the fixture's folder, so that the readers find the files beside it.
      TempDir dir;
      CopyTree(FixturePath(folder).c_str(), dir.path().c_str());
      _sprav_patch = dir.path().c_str();
      _base_patch = dir.path().c_str();
      ClearTables();
      MessageRecorder messages;
      const std::string copy = dir.file(name);
      const std::string before = Bytes(copy);
      trip(dir.path(), name);
      EXPECT_EQ(Bytes(copy), before);
      EXPECT_TRUE(messages.texts.empty());
    }
  }
  ClearTables();
  _sprav_patch = savedSprav;
  _base_patch = savedBase;
  g_VersionText = savedVersion;
}
