#include "platform/sys/name_below.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "test_support.h"

namespace {

// A data folder beside a folder outside it, with the ways out that data can plant: a link
// to the outside folder, a link to a file outside, and a file named with backslashes.
class NameBelowTree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"base", "base/Sub", "base/Sub/Deep", "outside", "outside/folder"})
      ASSERT_EQ(mkdir(dir.file(folder).c_str(), 0777), 0);
    Put("outside/victim.txt", "victim");
    Put("outside/folder/inner.txt", "inner outside");
    Put("base/plain.xml", "plain");
    Put("base/Sub/File.TXT", "inner");
    Put("base/Sub/Deep/last.xml", "deep");
    Put("base/..\\outside\\victim.txt", "planted");
    ASSERT_EQ(symlink("../outside", base("linked").c_str()), 0);
    ASSERT_EQ(symlink("../outside/victim.txt", base("last.txt").c_str()), 0);
  }
  void Put(const std::string& name, const std::string& text) { WriteBytes(dir.file(name), text); }
  std::string base(const std::string& name = "") const { return dir.file("base/" + name); }
  NameBelow Below(const char* path) const {
    const std::optional<NameBelow> name = NameBelow::Relative(base(), path);
    EXPECT_TRUE(name) << path;
    return name.value_or(*NameBelow::Bare(base(), "none"));
  }
  bool There(const std::string& name) const {
    struct stat st;
    return lstat(dir.file(name).c_str(), &st) == 0;
  }
  bool OutsideWhole() const {
    return There("outside/victim.txt") && There("outside/folder/inner.txt") && ReadText("outside/victim.txt") == "victim";
  }
  std::string ReadText(const std::string& name) const { return ReadBytes(dir.file(name)); }

  TempDir dir;
};

TEST(NameBelowCheck, TakesOnlyNamesThatStayBelowTheFolder) {
  for (const char* good : {"a.xml", "Счет 2.doc", "a..b", ".~vorun-change~x.rec", "a:b"})
    EXPECT_TRUE(NameBelow::Bare("base\\", good)) << good;
  for (const char* bad : {"", ".", "..", "a\\b", "..\\..\\outside\\victim.txt", "a/b", "/etc/passwd", "\\x"})
    EXPECT_FALSE(NameBelow::Bare("base\\", bad)) << bad;
  EXPECT_FALSE(NameBelow::Bare("base\\", CString(std::string("a\0b", 3))));

  for (const char* good : {"a.xml", "Sub\\File.TXT", "Sub/Deep/last.xml", "Папка\\ф.xml"})
    EXPECT_TRUE(NameBelow::Relative("base\\", good)) << good;
  for (const char* bad : {"", "\\a", "/a", "a\\..\\b", "..", "..\\x", ".\\a", "a\\.\\b", "a\\\\b", "a\\", "a/../b"})
    EXPECT_FALSE(NameBelow::Relative("base\\", bad)) << bad;

  const NameBelow sub = *NameBelow::Relative("base", "Sub/Deep");
  EXPECT_EQ(sub.FullPath(), "base\\Sub\\Deep");
  EXPECT_EQ(sub.Last(), "Deep");
  EXPECT_EQ(sub.Child("x.xml")->FullPath(), "base\\Sub\\Deep\\x.xml");
  EXPECT_FALSE(sub.Child("..\\x.xml"));
  EXPECT_FALSE(sub.Child(".."));
}

// A whole read takes a regular file below the folder, a name spelt in another case too,
// and never one through a link, on the way or as the name itself.
TEST_F(NameBelowTree, ReadsOnlyRegularFilesBelowWithoutLinks) {
  const struct {
    const char* name;
    const char* text;  // null: refused with the error
    int error;
  } cases[] = {
      {"plain.xml", "plain", 0},
      {"PLAIN.XML", "plain", 0},
      {"sub\\file.txt", "inner", 0},
      {"Sub/Deep/last.xml", "deep", 0},
      {"SUB\\deep\\LAST.xml", "deep", 0},
      {"linked\\victim.txt", nullptr, ELOOP},
      {"Linked\\folder\\inner.txt", nullptr, ELOOP},
      {"last.txt", nullptr, ELOOP},
      {"Sub", nullptr, EINVAL},
      {"missing.xml", nullptr, ENOENT},
      {"Sub\\missing\\x.xml", nullptr, ENOENT},
  };
  for (const auto& c : cases) {
    std::string text = "old";
    errno = 0;
    const bool read = ReadWholeFile(Below(c.name), text);
    EXPECT_EQ(read, c.text != nullptr) << c.name;
    EXPECT_EQ(text, c.text ? c.text : "") << c.name;
    if (!c.text) {
      EXPECT_EQ(errno, c.error) << c.name;
    }
  }
}

// A delete through a link reaches nothing outside; a link named itself is removed as a link.
TEST_F(NameBelowTree, DeletesNothingOutsideTheFolder) {
  EXPECT_FALSE(DeleteFileAt(Below("linked\\victim.txt")));
  EXPECT_FALSE(DeleteFolderTree(Below("linked\\folder")));
  EXPECT_FALSE(DeleteFolderTree(Below("linked")));
  EXPECT_TRUE(There("base/linked"));
  EXPECT_TRUE(DeleteFileAt(Below("last.txt")));
  EXPECT_FALSE(There("base/last.txt"));
  EXPECT_TRUE(OutsideWhole());

  EXPECT_FALSE(DeleteFileAt(Below("Sub")));
  EXPECT_TRUE(DeleteFileAt(Below("sub\\deep\\last.xml")));
  EXPECT_FALSE(There("base/Sub/Deep/last.xml"));
  ASSERT_EQ(symlink("../../outside", base("Sub/out").c_str()), 0);
  EXPECT_TRUE(DeleteFolderTree(Below("SUB")));
  EXPECT_FALSE(There("base/Sub"));
  EXPECT_TRUE(OutsideWhole());
  EXPECT_EQ(ReadText("base/..\\outside\\victim.txt"), "planted");
}

TEST_F(NameBelowTree, RenamesOnlyBelowTheFolder) {
  EXPECT_FALSE(MoveFileNoReplace(Below("plain.xml"), Below("Sub\\File.txt")));
  EXPECT_EQ(ReadText("base/Sub/File.TXT"), "inner");
  EXPECT_FALSE(MoveFileNoReplace(Below("plain.xml"), Below("linked\\moved.xml")));
  EXPECT_FALSE(MoveFileTo(Below("plain.xml"), Below("linked\\victim.txt")));
  EXPECT_FALSE(MoveFileNoReplace(Below("last.txt"), Below("moved.txt")));
  EXPECT_FALSE(There("outside/moved.xml"));
  EXPECT_TRUE(OutsideWhole());

  EXPECT_TRUE(MoveFileNoReplace(Below("Plain.xml"), Below("sub\\deep\\moved.xml")));
  EXPECT_EQ(ReadText("base/Sub/Deep/moved.xml"), "plain");
  EXPECT_FALSE(There("base/plain.xml"));
  EXPECT_TRUE(MoveFileTo(Below("Sub\\Deep\\moved.xml"), Below("SUB\\file.txt")));
  EXPECT_EQ(ReadText("base/Sub/File.TXT"), "plain");
}

// A write through a link reaches nothing outside, and a link at the name stays; a new file
// takes only a free name; a file below is written whole, its name found in any case.
TEST_F(NameBelowTree, WritesOnlyBelowTheFolder) {
  EXPECT_FALSE(WriteWholeFile(Below("linked\\victim.txt"), "written"));
  EXPECT_FALSE(WriteNewFile(Below("linked\\new.txt"), "written"));
  EXPECT_FALSE(WriteWholeFile(Below("last.txt"), "written"));
  EXPECT_FALSE(WriteNewFile(Below("last.txt"), "written"));
  EXPECT_FALSE(There("outside/new.txt"));
  EXPECT_TRUE(OutsideWhole());
  EXPECT_FALSE(ResolvesBelow(Below("linked\\new.txt")));
  EXPECT_TRUE(ResolvesBelow(Below("sub\\deep\\new.txt")));

  EXPECT_FALSE(WriteNewFile(Below("PLAIN.xml"), "written"));
  EXPECT_EQ(ReadText("base/plain.xml"), "plain");
  EXPECT_TRUE(WriteWholeFile(Below("PLAIN.xml"), "written"));
  EXPECT_EQ(ReadText("base/plain.xml"), "written");
  EXPECT_TRUE(WriteNewFile(Below("sub\\deep\\new.xml"), "new"));
  EXPECT_EQ(ReadText("base/Sub/Deep/new.xml"), "new");
  EXPECT_FALSE(WriteWholeFile(Below("Sub"), "written"));
}

// The listing of a folder below names what it holds as it is, links unfollowed; a folder
// reached through a link gives none.
TEST_F(NameBelowTree, ListsAFolderBelowWithoutFollowingLinks) {
  bool listed = false;
  std::vector<std::string> names;
  const std::string root = dir.path().substr(0, dir.path().size() - 1);
  const NameBelow whole = *NameBelow::Bare(root.substr(0, root.rfind('/')), root.substr(root.rfind('/') + 1));
  for (const FindEntry& entry : FindNames(*whole.Child("base"), "*", &listed)) {
    names.push_back(entry.name.str());
    const bool link = entry.name == "linked" || entry.name == "last.txt";
    EXPECT_EQ(entry.isLink, link) << entry.name.str();
    EXPECT_EQ(entry.isDirectory, entry.name == "Sub") << entry.name.str();
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(names, (std::vector<std::string>{"..\\outside\\victim.txt", "last.txt", "linked", "plain.xml", "Sub"}));
  EXPECT_EQ(FindNames(Below("Sub"), "*.txt").size(), 1u);
  EXPECT_TRUE(FindNames(Below("linked"), "*", &listed).empty());
  EXPECT_FALSE(listed);
}

}  // namespace
