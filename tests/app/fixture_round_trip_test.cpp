// Every fixture that the program both reads and writes, loaded and saved by its own
// reader and writer, comes back byte for byte: the enterprise data files, the reference
// books, the regional files, the norm, payer and contract files and the archive indexes
// (among them files with dates after 2038 and damaged dates). A fixture the table does
// not name fails the test, so a new one is covered or said to be read-only.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_list.h"
#include "documents/archive/c_arch.h"
#include "model/enterprise_file.h"
#include "norms/norm_store.h"
#include "payments/c_org.h"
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
  DeleteFileAt((_sprav_patch + name.c_str()).GetString());
  EXPECT_TRUE(name[0] == 'p' ? OKTMO_SPR.SavePolyhon(subject) : OKTMO_SPR.SaveTorg(subject)) << name;
}

void SaveRegion(const std::string& name) {
  LoadRegionFile(SubjectOf(name));
  DeleteFileAt((_sprav_patch + name.c_str()).GetString());
  SaveRegionFile(SubjectOf(name));
}

// The twelve-digit key that starts a file name such as "005200000001_fpl.xml".
CString KeyOf(const std::string& name) { return name.substr(0, 12).c_str(); }

void SavePayer(const std::string& name) {
  C_org payer;
  ASSERT_TRUE(payer.Load(KeyOf(name)));
  ASSERT_TRUE(payer.Save());
}

void SaveNormFile(const std::string& name) {
  _NORM_STORE store;
  ASSERT_TRUE(store.LoadNorms(KeyOf(name)));
  ASSERT_TRUE(store.SaveNorms());
}

void SaveContractFile(const std::string& path) {
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts(path.c_str()));
  ASSERT_TRUE(list.SaveContracts());
}

// An organisation index by its folder's key, or a group index by its path.
void SaveArchiveIndex(const std::string& folder, const std::string& name) {
  const fs::path relative(name);
  if (relative.filename() == "index_arh.xml") {
    C_ARCH archive;
    ASSERT_TRUE(archive._load(relative.parent_path().string().c_str(), 1));
    ASSERT_TRUE(archive._save());
    return;
  }
  C_ARCH_GROUP group;
  ASSERT_TRUE(group._load((folder + name).c_str()));
  ASSERT_TRUE(group._save());
}

// What loads and saves each fixture in place, by folder and name. An empty action
// marks a file that the program only reads, or a file made for a reader's edge case
// and not in its writer's layout: tables named in another case (p33, t33, which the
// readers ignore), landfills before the districts and no OKTMO codes (p40, r40), a
// subject without a municipality file, whose landfills are never loaded (p7), a data file
// whose period is damaged after its header, which only a header load reads.
using RoundTrip = std::function<void(const std::string& folder, const std::string& name)>;

// A book saves only what changed since it was read: with its file gone it writes all it
// holds, which is what the writer's layout is checked by.
RoundTrip Book(void (*load)(), bool (*save)()) {
  return [load, save](const std::string& folder, const std::string& name) {
    load();
    DeleteFileAt((folder + name).c_str());
    EXPECT_TRUE(save()) << name;
  };
}

const std::map<std::string, RoundTrip>& RoundTrips() {
  static const std::map<std::string, RoundTrip> trips = {
      {"model/header_damaged_period_0001.xml", nullptr},
      // The older forms of the payer file, and the form they are saved in.
      {"payments/005200000001_fpl.xml", nullptr},
      {"payments/005200000001_fpl_saved.xml",
       [](const std::string& folder, const std::string& name) {
         CopyFileTo((folder + name).c_str(), (folder + "005200000001_fpl.xml").c_str(), false);
         SavePayer("005200000001_fpl.xml");
         CopyFileTo((folder + "005200000001_fpl.xml").c_str(), (folder + name).c_str(), false);
       }},
      {"payments/notice_change_log.csv", nullptr},
      // A group without its GUID, which its first save gives it.
      {"documents/archive/007707083893/7_1620000000/index_group.xml", nullptr},
      {"contracts/dogtype.xml", nullptr},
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
  // Outputs recorded for the comparisons of the bulk runs: what the program wrote, not a
  // file it reads and saves back.
  if (key.find("/recorded/") != std::string::npos) return RoundTrip();
  const auto found = RoundTrips().find(key);
  if (found != RoundTrips().end()) return found->second ? found->second : RoundTrip();
  const std::string name = fs::path(key).filename().string();
  if (key.rfind("regional/", 0) == 0 && (name[0] == 'p' || name[0] == 't'))
    return [](auto&, auto& file) { SaveFacilities(file); };
  if (key.rfind("payments/", 0) == 0) return [](auto&, auto& file) { SavePayer(file); };
  if (key.rfind("norms/", 0) == 0) return [](auto&, auto& file) { SaveNormFile(file); };
  if (key.rfind("contracts/", 0) == 0)
    return [](const std::string& folder, const std::string& file) { SaveContractFile(folder + file); };
  if (key.rfind("documents/archive/", 0) == 0) return SaveArchiveIndex;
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
  const CString savedNorms = _norm_patch, savedPayers = _pl_fact_patch, savedArchive = _archive_patch;
  g_VersionText = "5.02.36";
  for (const char* folder :
       {"model", "refbooks/sprav", "regional", "norms", "payments", "contracts", "documents/archive"}) {
    for (const auto& entry : fs::recursive_directory_iterator(FixturePath(folder))) {
      if (!entry.is_regular_file()) continue;
      const std::string name = fs::relative(entry.path(), FixturePath(folder)).string();
      const std::string key = std::string(folder) + "/" + name;
      const RoundTrip trip = RoundTripOf(key);
      if (!trip) continue;
      SCOPED_TRACE(key);
      // A copy of the fixture's folder, so that the readers find the files beside it.
      TempDir dir;
      CopyTree(FixturePath(folder).c_str(), dir.path().c_str());
      _sprav_patch = _base_patch = _norm_patch = _pl_fact_patch = _archive_patch = dir.path().c_str();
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
  _norm_patch = savedNorms;
  _pl_fact_patch = savedPayers;
  _archive_patch = savedArchive;
  g_VersionText = savedVersion;
}
