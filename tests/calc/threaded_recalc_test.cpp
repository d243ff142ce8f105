// The calculation on a walk's threads: each site file recalculated on the thread that read
// it gives what one thread gives, while the subject of the landfills and the old waste
// catalogue are read on demand during the walk and the checks' messages are held for the
// caller's thread. Run under the thread sanitizer too.

#include <cstdio>
#include <string>
#include <vector>

#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "reference_books.h"
#include "refbooks/oktmo_spr.h"
#include "sample_periods.h"

namespace {

class ThreadedRecalcTest : public ::testing::Test {
 protected:
  ThreadedRecalcTest() {
    SetDefaultFolders(program_.path().c_str());
    CreateFolderTree(_sprav_patch);
    CreateFolderTree(_base_patch);
    CopyTree(VORUN_SHIPPED_BOOKS, _sprav_patch);
    ClearCalculationBooks();
    LoadCalculationBooks();
    for (int i = 0; i < 48; ++i) {
      EnterpriseFile file;
      file.OBJ.INN.Format("%012d", 5200000 + i);
      file.OBJ.___I = 1;
      file.OBJ.S = 52;
      file.OBJ.M = "22701000001";
      AddSamplePeriods(file.OBJ, i);
      // Every third site's first quarter without the year's factors: its message is held.
      if (i % 3 == 0) file.OBJ.OTP_v[0].Y = 2001;
      file.path = _base_patch + file.EnterpriseFileName();
      EXPECT_TRUE(file.SaveEnterpriseFile()) << file.path.GetString();
      paths_.push_back(file.path);
    }
  }
  ~ThreadedRecalcTest() override {
    ClearCalculationBooks();
    OKTMO_SPR.clear();
  }

  // The charges of every row of every file, recalculated on the walk's threads, and the
  // messages said; the directories start unread, as in a fresh program.
  std::string Walk() {
    OKTMO_SPR.clear();
    FKKO_SPR.fkko2002_v.clear();
    ResetCoefficientWarnings();
    messages_.texts.clear();
    ReadyRecalcForThreads();
    std::vector<CoefficientMessages> held(paths_.size());
    std::string text;
    ForEachFileLoaded(
        paths_, nullptr,
        [&](size_t i, EnterpriseFile& file, bool read) {
          EXPECT_TRUE(read);
          held[i].Say();
          for (const PeriodData& p : file.OBJ.OTP_v) Append(text, p);
          return true;
        },
        nullptr,
        [&](size_t i, EnterpriseFile& file) {
          const HeldCoefficientMessages holding(held[i]);
          for (PeriodData& p : file.OBJ.OTP_v) RecalcPeriod(p, file.OBJ.M, file.OBJ.S);
        });
    for (const std::string& box : messages_.texts) text += "\nbox " + box;
    return text;
  }

  static void Append(std::string& text, const PeriodData& p) {
    char line[200];
    std::snprintf(line, sizeof line, "\n%d/%d/%d %.17g", p.Y, p.K, p.N, p.k_air);
    text += line;
    for (const StationaryEmissionRow& r : p.ST.rows) Add(text, r.pay_norm, r.pay_temp, r.pay_over);
    for (const DischargeBlock* block : {&p.VD, &p.LV})
      for (const DischargeRow& r : block->rows) Add(text, r.pay_norm, r.pay_temp, r.pay_over);
    for (const WasteRow& r : p.OT.rows) {
      Add(text, r.pay_lim1, r.pay_lim2, r.pay_over);
      text += r.place_name.str() + r.place_oktmo.str();
    }
    for (const MobileSourceRow& r : p.PRB.rows) Add(text, r.amount, 0, 0);
  }
  static void Add(std::string& text, double a, double b, double c) {
    char line[100];
    std::snprintf(line, sizeof line, " %.17g %.17g %.17g", a, b, c);
    text += line;
  }

  TempDir program_;
  MessageRecorder messages_;
  std::vector<CString> paths_;
};

TEST_F(ThreadedRecalcTest, TheWalksThreadsCalculateAsOneThreadDoes) {
  const std::string threaded = Walk();
  std::string single;
  OnOneProcessor([&] { single = Walk(); });
  EXPECT_EQ(threaded, single);
  // The landfills of the region were found, and the year without factors said once.
  EXPECT_NE(threaded.find("22607101001"), std::string::npos);
  EXPECT_EQ(messages_.texts.size(), 1u);
}

}  // namespace
