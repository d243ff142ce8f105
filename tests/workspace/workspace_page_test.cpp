// The page table: tab order, what the protocol does with each page, and the switches of
// the optional pages from vorun.ini.

#include <gtest/gtest.h>

#include "test_support.h"
#include "workspace/workspace_page.h"

namespace {

TEST(WorkspacePages, TabOrderLockOrderAndSwitches) {
  int count = 0;
  const WorkspacePageEntry* pages = WorkspacePageTable(&count);
  std::vector<UINT> ids, refreshed, locked, fitted;
  for (int i = 0; i < count; ++i) {
    ids.push_back(pages[i].templateId);
    if (pages[i].refreshed) refreshed.push_back(pages[i].templateId);
    if (pages[i].locked) locked.push_back(pages[i].templateId);
    if (pages[i].fitted) fitted.push_back(pages[i].templateId);
  }
  EXPECT_EQ(ids, (std::vector<UINT>{136, 129, 130, 131, 132, 133, 206, 376, 383}));
  EXPECT_EQ(refreshed, (std::vector<UINT>{129, 130, 131, 132, 133, 206, 376, 383}));
  EXPECT_EQ(locked, (std::vector<UINT>{136, 129, 130, 131, 132, 133, 206, 376, 383}));
  EXPECT_EQ(fitted, (std::vector<UINT>{130, 131, 132, 133, 206, 376, 383}));
  const UINT* order = WorkspaceLockOrder(&count);
  EXPECT_EQ(std::vector<UINT>(order, order + count), (std::vector<UINT>{136, 129, 130, 133, 131, 132, 206, 376, 383}));

  TempDir folder;
  LoadPageSwitches(folder.path().c_str());
  EXPECT_FALSE(g_bMobilePage || g_bStormPage || g_b2TpPage || g_bTkoPage);
  WriteBytes(folder.file("vorun.ini"), "[PAGES]\nmobile=1\ntko=1\nstorm=0\n");
  LoadPageSwitches(folder.path().c_str());
  EXPECT_TRUE(g_bMobilePage);
  EXPECT_FALSE(g_bStormPage);
  EXPECT_FALSE(g_b2TpPage);
  EXPECT_TRUE(g_bTkoPage);
  g_bMobilePage = g_bTkoPage = false;
}

}  // namespace
