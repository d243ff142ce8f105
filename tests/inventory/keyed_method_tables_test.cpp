// Two programs editing one method table in turn, each from the copy it read: the file
// keeps what both changed, found by the numbers at every level.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/global_state.h"
#include "inventory/air/methods/azs_tables.h"
#include "inventory/air/methods/boiler_tables.h"
#include "inventory/air/methods/obrmet_tables.h"
#include "inventory/waste/oth_norms.h"
#include "test_support.h"

namespace {

// A table: its file as the test lays it, its reader and writer, and the edit of the
// program numbered `who` (0 or 1): a change of its own row and a row of its own added.
struct MethodTableCase {
  const char* file;
  const char* text;
  // Plain function pointers: the lambdas in the table capture nothing and reach the rows through
  // the global tables.
  bool (*load)();
  bool (*save)();
  void (*edit)(int who);
  // Pieces of text looked for in the saved file; the rest of the file is not compared.
  std::vector<std::string> expected;
};

CString ChangedRowName(int who) { return who == 0 ? "Изменено здесь" : "Изменено там"; }

template <class Row>
void EditRows(std::vector<Row>& rows, int who) {
  // The program's number is also the row it renames: 0 changes the row with I = 1, 1 the row with
  // I = 2. The table edited therefore needs at least two rows.
  rows[static_cast<size_t>(who)].N = ChangedRowName(who);
  Row added;
  // The added rows get the numbers 100 and 101 but the same name, so a merge that matched rows by
  // name would lose one of them.
  added.I = 100 + who;
  added.N = "Новое";
  rows.push_back(added);
}

const std::vector<std::string> kBothRows = {"I=\"1\" N=\"Изменено здесь\"", "I=\"2\" N=\"Изменено там\"",
                                            "I=\"100\" N=\"Новое\"", "I=\"101\" N=\"Новое\""};

// The edited rows lie at different depths: directly in the table for st_4m.xml and st_1m.xml, two
// levels further down for oth_1m.xml and st_5m.xml.
const MethodTableCase kTables[] = {
    {"oth_1m.xml",
     "<SPRAV><TAB I=\"1\" N=\"Д\"><TYPE I=\"1\" N=\"Т\"><E I=\"1\" N=\"А\" /><E I=\"2\" N=\"Б\" /></TYPE></TAB></SPRAV>",
     [] { return LoadOthNorms("oth_1m.xml"); }, [] { return SaveOthNorms("oth_1m.xml"); },
     [](int who) { EditRows(oth_norm_v[0].TYPE_v[0].E_v, who); }, kBothRows},
    {"st_4m.xml",
     "<SPRAV><TAB NAME=\"AZS\"><TOPL I=\"1\" N=\"А\" J=\"1\"><CONC><E I=\"415\" C=\"1\" /></CONC></TOPL>"
     "<TOPL I=\"2\" N=\"Б\" J=\"2\"><CONC /></TOPL></TAB></SPRAV>",
     [] { return LoadAzsTables("st_4m.xml"); }, [] { return SaveAzsTables("st_4m.xml"); },
     [](int who) { EditRows(azs_topl_v, who); }, kBothRows},
    {"st_1m.xml",
     "<SPRAV><TAB NAME=\"TGAS\"><E I=\"1\" N=\"А\" QR=\"1\" /><E I=\"2\" N=\"Б\" QR=\"2\" /></TAB>"
     "<TAB NAME=\"TTV\"><E I=\"1\" N=\"Т\" QR=\"1\" /></TAB><TAB NAME=\"TOPKA\"><E I=\"1\" N=\"П\" /></TAB></SPRAV>",
     LoadBoilerTables, SaveBoilerTables, [](int who) { EditRows(tgas_v, who); }, kBothRows},
    {"st_5m.xml",
     "<SPRAV><TAB NAME=\"OBRMET\"><E I=\"1\" N=\"П\"><E I=\"1\" N=\"О\"><E I=\"1\" N=\"А\" S=\"0\" />"
     "<E I=\"2\" N=\"Б\" S=\"0\" /></E></E></TAB><TAB NAME=\"SOJTYPE\"><E I=\"1\" N=\"С\" /></TAB></SPRAV>",
     [] { return ReloadObrMetTables("st_5m.xml"); }, [] { return SaveObrMetTables("st_5m.xml"); },
     [](int who) { EditRows(obrmet_v[0].operations[0].equipment, who); }, kBothRows},
};

class KeyedMethodTablesTest : public ::testing::Test {
 protected:
  // The initializer list runs before the body, so the old folder is remembered before it is
  // replaced. The destructor puts it back while dir_ still exists.
  KeyedMethodTablesTest() : saved_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    ClearTables();
  }
  ~KeyedMethodTablesTest() override {
    ClearTables();
    _sprav_patch = saved_;
  }
  static void ClearTables() {
    oth_norm_v.clear();
    azs_topl_v.clear();
    tgas_v.clear();
    ttv_v.clear();
    topka_v.clear();
    obrmet_v.clear();
    sojtype_v.clear();
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

TEST_F(KeyedMethodTablesTest, TwoProgramsEditingOneTableKeepBothChanges) {
  for (const MethodTableCase& table : kTables) {
    WriteBytes(dir_.file(table.file), table.text);
    // The other program's callback does no load of its own, so the tables must be filled before it
    // is started.
    ASSERT_TRUE(table.load()) << table.file;
    {
      OtherProgram other([&table](int round) {
        // The callback is run repeatedly. Editing in round 0 alone keeps row 101 from being added
        // twice; later rounds only sleep.
        if (round == 0) {
          table.edit(1);
          EXPECT_TRUE(table.save());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      });
      // Makes sure the other program has saved before this one does, so the save below meets a
      // file that is newer than the copy in memory.
      ASSERT_TRUE(other.WaitForRounds(1)) << table.file;
    }
    table.edit(0);
    // Writing this copy out as it stands would drop "Изменено там" and row 101; the expected texts
    // catch that.
    EXPECT_TRUE(table.save()) << table.file;
    const std::string saved = ReadBytes(dir_.file(table.file));
    for (const std::string& text : table.expected)
      EXPECT_NE(saved.find(text), std::string::npos) << table.file << ": " << text << "\n" << saved;
    ClearTables();
  }
  // The merge is silent: neither program's change is put to the user as a conflict.
  EXPECT_TRUE(boxes_.texts.empty());
}

}  // namespace
