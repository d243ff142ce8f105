/*
 * Exercises the global folder paths through their life: SetDefaultFolders derives them from a
 * program folder, LoadFolderSettings lays the [PATCH] keys of vorun.ini over them, and
 * CreateProgramFolders makes them on disk. The calls depend on that order, since
 * LoadFolderSettings takes no argument and finds the ini through the program folder already set.
 * ClearTempFiles is tried separately, on g_UserTempFolder. The paths are process-wide, so each
 * test starts by setting the defaults for its own TempDir.
 */
#include "common/global_state.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/file_system.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// One ini text and its effect; a folder is identified by the address of its global, not by its
// value.
struct FolderCase {
  const char* ini;  // contents of vorun.ini; nullptr for no file
  // The folders the ini changes, with their new values; every other keeps its default.
  std::vector<std::pair<CString*, const char*>> changed;
};

}  // namespace

TEST(GlobalState, DefaultFoldersLieUnderProgramFolder) {
  TempDir dir;
  SetDefaultFolders(dir.path().c_str());
  const CString base(dir.path());
  EXPECT_EQ(g_ProgramFolder, base);
  EXPECT_EQ(g_LogFolder, base + "log\\");
  EXPECT_EQ(g_TempFolder, base + "DTEMP\\");
  EXPECT_EQ(_base_patch, base + "base\\Data\\");
  EXPECT_EQ(_template_patch, base + "base\\tmpl\\");
  EXPECT_EQ(_sprav_patch, base + "base\\sprav\\");
  EXPECT_EQ(_dog_patch, base + "base\\Dogovor\\");
  EXPECT_EQ(_pl_fact_patch, base + "base\\FactPl\\");
  EXPECT_EQ(g_UserDataFolder, base + "base\\Data\\UserData\\");
  EXPECT_EQ(_ex_data_patch, base + "base\\Ext\\");
  EXPECT_EQ(_norm_patch, base + "base\\norm\\");
  EXPECT_EQ(_doc_patch, base + "base\\doc\\");
  EXPECT_EQ(_task_patch, base + "base\\task\\");
  EXPECT_EQ(_kazn_src, base + "base\\kaznsrc\\");
  EXPECT_EQ(_archive_patch, base + "base\\archive\\");
  // These two exist although CreateProgramFolders was not called: SetDefaultFolders makes them
  // itself.
  EXPECT_TRUE(fs::is_directory(dir.file("log")));
  EXPECT_TRUE(fs::is_directory(dir.file("DTEMP")));
}

TEST(GlobalState, PatchKeysOverrideFolders) {
  // A value gets a closing backslash, so /srv/kazn becomes /srv/kazn\. Section and key names match
  // in any case, and an empty value leaves the default.
  const std::vector<FolderCase> cases = {
      {nullptr, {}},
      {"[PATCH]\n", {}},
      {"[PATCH]\n_kazn_src=/srv/kazn\n", {{&_kazn_src, "/srv/kazn\\"}}},
      {"[PATCH]\n_task_patch=/srv/task\n", {{&_task_patch, "/srv/task\\"}}},
      // Two characters and the backslash are three: not applied; three characters are.
      {"[PATCH]\n_base_patch=D:\n_sprav_patch=D:x\n", {{&_sprav_patch, "D:x\\"}}},
      // The user data folder stays under the default data folder.
      {"[patch]\n_BASE_PATCH=/srv/data\n_archive_patch=\n",
       {{&_base_patch, "/srv/data\\"}}},
      {"[PATCH]\n_template_patch=/t1\n_dog_patch=/d1\n_pl_fact_patch=/p1\n"
       "_ex_data_patch=/e1\n_norm_patch=/n1\n_doc_patch=/o1\n_archive_patch=/a1\n",
       {{&_template_patch, "/t1\\"}, {&_dog_patch, "/d1\\"}, {&_pl_fact_patch, "/p1\\"},
        {&_ex_data_patch, "/e1\\"}, {&_norm_patch, "/n1\\"}, {&_doc_patch, "/o1\\"},
        {&_archive_patch, "/a1\\"}}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "no ini file");
    TempDir dir;
    // Also drops the overrides of the previous case, which would otherwise remain in the globals.
    SetDefaultFolders(dir.path().c_str());
    CString* folders[] = {&_base_patch, &_sprav_patch, &_template_patch, &_dog_patch,
                          &_pl_fact_patch, &_ex_data_patch, &_norm_patch, &_doc_patch,
                          &_task_patch, &_kazn_src, &_archive_patch, &g_UserDataFolder,
                          &g_LogFolder, &g_TempFolder};
    std::vector<CString> expected;
    // Taken between the defaults and the ini, so a folder that the case does not list must come
    // out unchanged.
    for (CString* folder : folders) expected.push_back(*folder);
    for (const auto& [folder, value] : c.changed)
      for (size_t i = 0; i < std::size(folders); ++i)
        if (folders[i] == folder) expected[i] = value;
    if (c.ini) WriteBytes(dir.file("vorun.ini"), c.ini);
    LoadFolderSettings();
    for (size_t i = 0; i < std::size(folders); ++i) EXPECT_EQ(*folders[i], expected[i]) << i;
  }
}

// Gives each test a user folder DTEMP/3 inside the program folder, and a second tree, outside,
// whose keep.txt must survive whatever is cleared.
class ClearTempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    // Needs g_TempFolder, so it follows SetDefaultFolders.
    g_UserTempFolder = g_TempFolder + "3\\";
    user = program.file("DTEMP/3/");
    fs::create_directories(user);
    WriteBytes(outside.file("keep.txt"), "x");
  }
  TempDir program;
  TempDir outside;
  std::string user;
  MessageRecorder messages;
};

TEST_F(ClearTempFolderTest, DeletesTheNamedPlainFilesOnlyAndNeverFollowsLinks) {
  WriteBytes(user + "a.tmp", "1");
  WriteBytes(NativePath((user + "Акт.doc").c_str()), "2");
  WriteBytes(user + "kept.doc", "3");
  fs::create_directory(user + "sub");
  WriteBytes(user + "sub/inner.txt", "4");
  fs::create_symlink(outside.file("keep.txt"), user + "file_link");

  // Just the first two names are deleted. A folder, a link, a name with a path in it and a missing
  // file are passed over, and the call still returns true without a message. "../3/kept.doc" leads
  // back to the real kept.doc, so joining it to the folder unchecked would delete that file.
  EXPECT_TRUE(ClearTempFiles({"a.tmp", "Акт.doc", "sub", "file_link", "../3/kept.doc", "missing"}));
  EXPECT_FALSE(fs::exists(user + "a.tmp"));
  EXPECT_FALSE(fs::exists(NativePath((user + "Акт.doc").c_str())));
  EXPECT_TRUE(fs::exists(user + "kept.doc")) << "a file not named stays";
  EXPECT_TRUE(fs::exists(user + "sub/inner.txt"));
  EXPECT_TRUE(fs::is_symlink(user + "file_link"));
  EXPECT_TRUE(fs::exists(outside.file("keep.txt")));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ClearTempFolderTest, RefusesFolderOutsideTemporaryFolder) {
  const std::string refused = "Путь к папке временных файлов не корректен!\n\n";
  // Not a DTEMP path at all.
  g_UserTempFolder = CString(outside.path());
  // The list is empty, so the refusal comes from the folder alone, before any name matters.
  EXPECT_FALSE(ClearTempFiles({}));
  // A DTEMP path whose user folder is a link to elsewhere.
  fs::create_directory_symlink(outside.path(), program.file("DTEMP/4"));
  // As text this path lies under DTEMP; only resolving the link shows that it ends in the outside
  // folder.
  g_UserTempFolder = g_TempFolder + "4\\";
  EXPECT_FALSE(ClearTempFiles({}));

  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], refused + outside.path());
  EXPECT_EQ(messages.texts[1], refused + ShownPath(g_TempFolder + "4\\").str());
  EXPECT_TRUE(fs::exists(outside.file("keep.txt")));
}

// A fresh tree gets every data folder of the settings and the history folder, so that
// the history of a site is kept from the first start.
TEST(GlobalState, ProgramFoldersAreCreatedWhereTheSettingsPutThem) {
  TempDir dir;
  SetDefaultFolders(dir.path().c_str());
  // The parent folder "elsewhere" does not exist either, so creating the archive folder has to
  // make the whole path.
  WriteBytes(dir.file("vorun.ini"), "[PATCH]\n_archive_patch=" + dir.file("elsewhere/arch") + "\n");
  LoadFolderSettings();
  CreateProgramFolders();
  for (const char* folder : {"base/Data/log", "base/sprav", "base/tmpl", "base/Dogovor", "base/FactPl", "base/Ext",
                             "base/norm", "base/doc", "base/task", "base/kaznsrc", "elsewhere/arch"})
    EXPECT_TRUE(fs::is_directory(dir.file(folder))) << folder;
  // The override replaces the default place; no empty folder is left there.
  EXPECT_FALSE(fs::exists(dir.file("base/archive")));
  // Takes the archive override out of the globals before later tests run.
  SetDefaultFolders(dir.path().c_str());
}
