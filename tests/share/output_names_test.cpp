// Output files that two workstations name alike in one moment: the other workstation's
// file appears just before this program puts its own in place, and stays; this program's
// takes the next name of its format.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/bulk/packet_export.h"
#include "exchange/declxml/decl_export_xml.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "share_refusals.h"
#include "test_support.h"

namespace {

constexpr char kOther[] = "другое рабочее место";

// While it lives, the first file put in place under a name holding `part` finds the
// other workstation's file made there just before.
class OtherWorkstationFirst {
 public:
  // The hook captures this, so the object must stay where it was built until the destructor clears
  // the hook.
  explicit OtherWorkstationFirst(std::string part) {
    g_refusals.madeFirst = [this, part](const char* target) {
      const std::string path = target;
      // A non-empty made turns the hook off after its first match, so the program's next attempt
      // at a name goes through. It is set before WriteBytes, so a rename made by that write would
      // return here at once. Names starting with .~vorun, such as the lock of new names, do not
      // count as output files.
      if (!made.empty() || path.find(part) == std::string::npos || path.find("/.~vorun") != std::string::npos) return;
      made = path;
      WriteBytes(path, kOther);
    };
  }
  // g_refusals outlives the test, and a hook left in it would write through a destroyed object.
  ~OtherWorkstationFirst() { g_refusals.madeFirst = nullptr; }
  std::string made;  // the other workstation's file
};

// The names of the files of a folder, sorted.
std::vector<std::string> Names(const CString& folder) {
  std::vector<std::string> names;
  for (const FindEntry& entry : FindFiles(folder + "*"))
    if (!entry.isDirectory) names.push_back(entry.name.GetString());
  return names;
}

class OutputNames : public ::testing::Test {
 protected:
  OutputNames() {
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateFolderTree(_base_patch + "Xml_rep\\");
  }
  CString Reports() const { return _base_patch + "Xml_rep\\"; }
  TempDir dir;
  MessageRecorder messages;
};

TEST_F(OutputNames, ExchangeFileOfTheSameNameGetsTheNextNumber) {
  OtherWorkstationFirst other("dog_list_007707083893_05.04.2024.xml");
  _VORUN_XML_EXPORT set;
  set.expDOG = 1;
  ASSERT_TRUE(set._export("dog_list_007707083893_05.04.2024", true));
  ASSERT_FALSE(other.made.empty());
  EXPECT_EQ(ReadBytes(other.made), kOther);
  EXPECT_EQ(Names(Reports()), (std::vector<std::string>{"dog_list_007707083893_05.04.2024.xml",
                                                        "dog_list_007707083893_05.04.2024_2.xml"}));
}

TEST_F(OutputNames, PacketOfTheSameSecondTakesTheNextSecond) {
  EnterpriseFile site;
  site.OBJ.INN = "007707083893";
  site.OBJ.___I = 1;
  site.OBJ.YN = "ООО \"Заря\"";
  site.OBJ.OTP_v.emplace_back();
  site.OBJ.OTP_v.back().Y = 2023;
  site.OBJ.OTP_v.back().K = 2;
  site.path = _base_patch + site.EnterpriseFileName();
  ASSERT_TRUE(site.SaveEnterpriseFile());
  time_t now = CTime(2024, 5, 6, 10, 0, 0).GetTime();
  BulkClock clock;
  // The clock moves only when the export waits: the first name is made at 10:00:00, the wait adds
  // one to now, and the second name gets 10:00:01 without real sleeping. Both lambdas hold now by
  // reference, so it must outlive their use.
  clock.now = [&now] { return CTime(now); };
  clock.waitNextSecond = [&now] { ++now; };
  OtherWorkstationFirst other("_2023_2_");
  BulkProgress progress;
  const PacketExportResult result = ExportPackets("", 2023, 2, progress, clock);
  EXPECT_EQ(result.exported, 1);
  ASSERT_FALSE(other.made.empty());
  EXPECT_EQ(ReadBytes(other.made), kOther);
  const std::vector<std::string> names = Names(result.folder);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NE(names[0].find("06-05-2024_10-00-00.xml"), std::string::npos) << names[0];
  EXPECT_NE(names[1].find("06-05-2024_10-00-01.xml"), std::string::npos) << names[1];
}

TEST_F(OutputNames, DeclarationOfTheSameSecondTakesALaterOne) {
  _DECL_CALC decl;
  decl.form_text_3 = Reports();
  _DECL_OBJ_CALC& item = decl.items.emplace_back();
  item.Y = 2020;
  item.K = 2;
  item.INN = "007701234567";
  g_bBatchMode = 1;
  OtherWorkstationFirst other("7701234567_");
  const bool written = write_rasch_xml(decl, CTime(2020, 7, 1, 0, 0, 0));
  // Reset before the assertions, since a failed ASSERT returns from the test and would leave batch
  // mode on for later tests.
  g_bBatchMode = 0;
  ASSERT_TRUE(written);
  ASSERT_FALSE(other.made.empty());
  EXPECT_EQ(ReadBytes(other.made), kOther);
  const std::vector<std::string> names = Names(Reports());
  ASSERT_EQ(names.size(), 2u);
  // The test does not assume which of the two names sorts first: ours is whichever is not the last
  // component of made.
  const std::string ours = names[0] == other.made.substr(other.made.rfind('/') + 1) ? names[1] : names[0];
  // The file must carry the name it finally got, not the first one tried; dropping 4 characters
  // removes .xml, so a_2.xml is looked up as FNAME="a_2".
  EXPECT_NE(ReadBytes(NativePath(Reports() + ours.c_str())).find("FNAME=\"" + ours.substr(0, ours.size() - 4) + "\""),
            std::string::npos);
}

}  // namespace
