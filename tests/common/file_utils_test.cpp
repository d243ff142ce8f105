/*
 * Runs the folder walk, the CSV writer and the shell-style file operations on real files in a
 * fresh TempDir, then looks at the disk for the result. dir.path() ends with a separator, so names
 * are appended to it directly. Literals hold Windows-1251 text while names on disk are UTF-8,
 * hence cp1251::ToUtf8 wherever a test itself touches a Cyrillic name. Two tests redirect
 * process-wide state, g_LogFolder and XDG_DATA_HOME, and put it back.
 */
#include "common/file_utils.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Adds no separator, so folder must already end with one.
std::vector<CString> Paths(const std::string& folder, std::initializer_list<const char*> names) {
  std::vector<CString> paths;
  for (const char* name : names) paths.push_back(CString(folder) + name);
  return paths;
}

}  // namespace

TEST(FileUtils, WalksFoldersDepthFirst) {
  TempDir dir;
  for (const char* name : {"a.xml", "DATA.XML", "b.xmlx", "noext", "sub/b.xml",
                           "sub/deep/index_group.xml", "sub/index_group.xml", "sub/Лес.xml",
                           ".hidden/c.xml", "z/.d.xml", "z/z.xml"})
    WriteBytes(dir.file(cp1251::ToUtf8(name)), "x");
  const std::string root = dir.path();

  std::vector<CString> found;
  // The match is case-sensitive and covers the end of the name, so DATA.XML and b.xmlx drop out,
  // as do names starting with a dot. Files and folders share one name order, which puts sub\deep
  // between sub\b.xml and sub\index_group.xml.
  WalkDirectory(root.c_str(), ".xml", found, false);
  EXPECT_EQ(found, Paths(root, {"a.xml", "sub\\b.xml", "sub\\deep\\index_group.xml",
                                "sub\\index_group.xml", "sub\\Лес.xml", "z\\z.xml"}));
  found.clear();
  WalkDirectory(root.c_str(), "index_group.xml", found, true);
  EXPECT_EQ(found, Paths(root, {"sub\\deep\\index_group.xml", "sub\\index_group.xml"}));
  // The seeded entry shows that results are appended to the list; it is removed before the rest is
  // compared.
  found = {"kept"};
  CollectFilesRecursive(root.c_str(), found);
  EXPECT_EQ(found.front(), "kept");
  found.erase(found.begin());
  EXPECT_EQ(found, Paths(root, {"a.xml", "b.xmlx", "DATA.XML", "noext", "sub\\b.xml",
                                "sub\\deep\\index_group.xml", "sub\\index_group.xml", "sub\\Лес.xml",
                                "z\\z.xml"}));
  found.clear();
  WalkDirectory((root + "missing\\").c_str(), ".xml", found, false);
  EXPECT_TRUE(found.empty());

  DeleteTree((root + "sub").c_str());
  EXPECT_FALSE(fs::exists(root + "sub"));
  EXPECT_TRUE(fs::exists(root + "a.xml"));
}

// The walk stays in its folder: no link is taken (a folder link could lead above it, a
// file link anywhere), nor a name that a path would read as leading out ("..\\x.xml" on a
// disk where a name can hold a backslash); folders deeper than the old 260-character paths
// are walked whole.
TEST(FileUtils, WalkStaysInItsFolderAndHasNoPathLimit) {
  TempDir dir;
  WriteBytes(dir.file("a.xml"), "x");
  // Leads back to the walked folder, so following it would meet a.xml again under loop.
  fs::create_directory_symlink(dir.path(), dir.file("loop"));
  fs::create_symlink(dir.file("a.xml"), dir.file("b.xml"));
  // On a Linux disk the backslashes belong to a single folder name inside "in"; read as
  // separators, they would climb out of the tree.
  fs::create_directories(dir.file("in/..\\..\\out"));
  WriteBytes(dir.file("in/..\\..\\out/c.xml"), "x");
  WriteBytes(dir.file("in/..\\a.xml"), "x");
  // Each pass adds 41 characters, so the whole path reaches 300 while each single name stays short
  // enough for the disk.
  std::string deep = "d";
  while (dir.file(deep).size() < 300) deep += "/" + std::string(40, 'd');
  fs::create_directories(dir.file(deep));
  WriteBytes(dir.file(deep + "/c.xml"), "x");
  std::vector<CString> found;
  CollectFilesRecursive(dir.path().c_str(), found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], CString((dir.path() + "a.xml").c_str()));
  EXPECT_GT(found[1].GetLength(), 300);
  EXPECT_EQ(found[1].Right(5), "c.xml");
}

// The number is padded to at least four digits and never cut: 7 gives 0007, 12345 stays as it is.
TEST(FileUtils, NumberedXmlNames) {
  EXPECT_EQ(MakeNumberedXmlName("7707083893", 7), "7707083893_0007.xml");
  EXPECT_EQ(MakeNumberedXmlName("7707083893", 0), "7707083893_0000.xml");
  EXPECT_EQ(MakeNumberedXmlName("7707083893", 12345), "7707083893_12345.xml");
}

TEST(FileUtils, CsvFileInTheLogFolder) {
  TempDir dir;
  CString savedLog = g_LogFolder;
  g_LogFolder = dir.path().c_str();
  // With no lines no file is made, so the one file counted below comes from the second call.
  WriteCsvFile("report", 42, {});
  EXPECT_TRUE(fs::is_empty(dir.path()));
  WriteCsvFile("report", 42, {"a;b\n", "Лес;2\r\n"});
  // Restored ahead of the ASSERT, which leaves the test at once on failure and would let later
  // tests log into a deleted folder.
  g_LogFolder = savedLog;

  std::vector<fs::path> files(fs::directory_iterator(dir.path()), fs::directory_iterator());
  ASSERT_EQ(files.size(), 1u);
  // Date, then the hour without a leading zero, minutes, seconds, milliseconds.
  EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                               std::regex("report_0042_20[0-9]{6}_[1-2]?[0-9]{5}_[0-9]{4}\\.csv")))
      << files[0];
  // Lines go out byte for byte: each brings its own line end, and Cyrillic stays in Windows-1251.
  EXPECT_EQ(ReadBytes(files[0]), "a;b\n\xCB\xE5\xF1;2\r\n");
}

TEST(FileUtils, ShellCopyMoveAndDelete) {
  TempDir dir;
  const std::string root = dir.path();
  WriteBytes(root + "a.txt", "A");
  WriteBytes(root + "b.txt", "B");
  WriteBytes(root + "tree/x/y.txt", "Y");
  ShellFileOp op;
  // Zero means success, and an existing target file is overwritten.
  EXPECT_EQ(op.Copy((root + "a.txt").c_str(), (root + "b.txt").c_str()), 0);
  EXPECT_EQ(ReadBytes(root + "b.txt"), "A");
  // The target does not exist yet, so it becomes the copied tree itself: copy/x/y.txt, not
  // copy/tree/x/y.txt.
  EXPECT_EQ(op.Copy((root + "tree").c_str(), (root + "copy").c_str()), 0);
  EXPECT_EQ(ReadBytes(root + "copy/x/y.txt"), "Y");
  EXPECT_EQ(op.Move((root + "b.txt").c_str(), (root + "c.txt").c_str()), 0);
  EXPECT_FALSE(fs::exists(root + "b.txt"));
  EXPECT_NE(op.Copy((root + "b.txt").c_str(), (root + "d.txt").c_str()), 0);
  EXPECT_NE(op.Move((root + "b.txt").c_str(), (root + "d.txt").c_str()), 0);

  EXPECT_EQ(op.Delete((root + "c.txt").c_str(), true), 0);
  EXPECT_EQ(op.Delete((root + "copy").c_str(), true), 0);
  EXPECT_FALSE(fs::exists(root + "c.txt"));
  EXPECT_FALSE(fs::exists(root + "copy"));
  EXPECT_NE(op.Delete((root + "c.txt").c_str(), true), 0);
}

TEST(FileUtils, DeleteToTheTrash) {
  TempDir dir;
  const std::string root = dir.path();
  const char* saved = getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards saved
  // only tells whether the variable was set.
  std::string savedValue = saved ? saved : "";
  setenv("XDG_DATA_HOME", (root + "share").c_str(), 1);
  WriteBytes(root + "work/a b%.txt", "1");
  WriteBytes(root + "work/tree/x.txt", "X");
  ShellFileOp op;
  EXPECT_EQ(op.Delete((root + "work\\a b%.txt").c_str(), false), 0);
  // A second file of the same name must not replace the first in the trash; it and its info file
  // get the suffix .2.
  WriteBytes(root + "work/a b%.txt", "2");
  EXPECT_EQ(op.Delete((root + "work/a b%.txt").c_str(), false), 0);
  EXPECT_EQ(op.Delete((root + "work/tree").c_str(), false), 0);
  WriteBytes(root + cp1251::ToUtf8("work/Лес.txt"), "3");
  EXPECT_EQ(op.Delete((root + "work/Лес.txt").c_str(), false), 0);
  EXPECT_NE(op.Delete((root + "work/missing").c_str(), false), 0);
  if (saved) setenv("XDG_DATA_HOME", savedValue.c_str(), 1); else unsetenv("XDG_DATA_HOME");

  const std::string trash = root + "share/Trash/";
  EXPECT_FALSE(fs::exists(root + "work/a b%.txt"));
  EXPECT_EQ(ReadBytes(trash + "files/a b%.txt"), "1");
  EXPECT_EQ(ReadBytes(trash + "files/a b%.txt.2"), "2");
  EXPECT_EQ(ReadBytes(trash + "files/tree/x.txt"), "X");
  EXPECT_EQ(ReadBytes(trash + cp1251::ToUtf8("files/Лес.txt")), "3");
  // The former place as a file URL's path of the name's UTF-8 bytes.
  std::string cyrillicInfo = ReadBytes(trash + cp1251::ToUtf8("info/Лес.txt.trashinfo"));
  // 13 is the length of "[Trash Info]" plus its line feed, so Path= must open the second line.
  EXPECT_EQ(cyrillicInfo.find("Path=" + root + "work/%D0%9B%D0%B5%D1%81.txt\n"), 13u);
  std::string info = ReadBytes(trash + "info/a b%.txt.2.trashinfo");
  EXPECT_TRUE(std::regex_match(
      info, std::regex("\\[Trash Info\\]\nPath=" + root + "work/a%20b%25\\.txt\n"
                       "DeletionDate=20[0-9]{2}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n")))
      << info;
  // Four deletes succeeded, so there are four info files; the failed one for "missing" leaves
  // none.
  EXPECT_EQ(std::distance(fs::directory_iterator(trash + "info"), fs::directory_iterator()), 4);
}
