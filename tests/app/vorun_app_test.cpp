// The application object: folders at start-up, and an exit while the payer files are
// still being read, which must stop and join the loader (run under the sanitizers too).

#include <gtest/gtest.h>

#include "app/vorun_app.h"
#include "app_test_support.h"
#include "payments/payer_list.h"
#include "platform/sys/file_system.h"

namespace {

TEST(Application, ClosingWhileThePayerLoaderRunsEndsCleanly) {
  TempDir dir;
  const int payers = 3000;
  for (int i = 1; i <= payers; ++i) {
    CString key;
    key.Format("0052%08d", i);
    WriteBytes(dir.path() + "base/FactPl/" + key.GetString() + "_fpl.xml",
               std::string("<FP INN=\"") + key.GetString() + "\" N=\"Плательщик\" />");
  }
  WinTestDriver driver;
  MessageRecorder boxes;
  boxes.AnswerTo("Выйти из программы?", IDYES);
  // The window closes at once, as a rule long before the loader has read every file.
  driver.OnModal(IDD_VORUN_DIALOG, [&](CDialog& main) {
    main.SendMessage(WM_CLOSE);
    EXPECT_TRUE(main.IsEnded());
  });
  CVorunApp application(dir.path().c_str());
  EXPECT_FALSE(application.InitInstance());
  EXPECT_EQ(driver.modalTemplates, std::vector<UINT>{IDD_VORUN_DIALOG});
  EXPECT_LE(PayersLoadedSoFar(), payers);
  EXPECT_EQ(g_bPayersLoaded.load(), 0);
  EXPECT_TRUE(DirectoryExists((dir.path() + "log").c_str()));
  EXPECT_TRUE(DirectoryExists((dir.path() + "DTEMP").c_str()));
  EXPECT_EQ(_base_patch, CString(dir.path().c_str()) + "base\\Data\\");
  EXPECT_FALSE(g_HostName.IsEmpty());
}

}  // namespace
