// The installation's region: what vorun.ini's section REGION gives the INN search of the
// payment purposes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_region.h"
#include "common/codes.h"
#include "test_support.h"

namespace {

// The INN search's settings as they were before a test, put back after it.
class BuildRegionTest : public testing::Test {
 protected:
  BuildRegionTest() : prefix_(InnSearchPrefix), ignored_(InnSearchIgnoredInns) {}
  ~BuildRegionTest() override {
    InnSearchPrefix = prefix_;
    InnSearchIgnoredInns = ignored_;
  }

 private:
  CString prefix_;
  std::vector<CString> ignored_;
};

TEST_F(BuildRegionTest, TheInnSearchTakesTheRegionsPrefixAndPayees) {
  struct Case {
    const char* section;
    const char* prefix;
    std::vector<CString> payees;
  } cases[] = {
      {"code=52\ninn_prefix=77\npayee_inns=7702235133; 7703000001\n", "77", {"7702235133", "7703000001"}},
      // Without its own key the prefix is the region's code.
      {"code=7\n", "07", {}},
      // A setting that is no prefix or no INN is passed over, and the search finds nothing.
      {"code=52\ninn_prefix=5\npayee_inns=12345;526000000X;526000000012\n", "", {"526000000012"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    TempDir folder;
    WriteBytes(folder.file("vorun.ini"), std::string("[REGION]\n") + c.section);
    InnSearchPrefix = "99";
    ApplyBuildRegion(LoadBuildRegion((folder.path() + "/").c_str()));
    EXPECT_EQ(InnSearchPrefix, c.prefix) << c.section;
    EXPECT_EQ(InnSearchIgnoredInns, c.payees) << c.section;
  }
}

// The default data tree's settings find a demonstration payer named in a purpose after the
// payee, whose INN comes first.
TEST_F(BuildRegionTest, TheDefaultTreeFindsAPayerNamedAfterThePayee) {
  ApplyBuildRegion(LoadBuildRegion(VORUN_DATA_TREE));
  CString inn;
  EXPECT_TRUE(FindInnInText("Получатель ИНН 5260000000. Плата за НВОС за ООО Автобаза, ИНН 5260000026", inn));
  EXPECT_EQ(inn, "5260000026");
}

}  // namespace
