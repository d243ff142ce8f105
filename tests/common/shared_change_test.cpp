// The record of a change of several files is data read from the shared tree: one this
// program never wrote (a name that leaves its data folder or passes a link, a set-aside
// name of another form, a record beside a file that it does not name, a copy that is no
// regular file) completes nothing and goes, said; names of copies and records planted in
// a folder are taken only as bare file names of it.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/shared_change.h"
#include "common/shared_file.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

const char kId[] = "0123456789abcdef0123456789abcdef";
// The SHA-256 of "site", as a record keeps the file it read.
const char kSiteDigest[] = "fbae041b02c41ed0fd8a4efb039bc780dd6af4a1f0c420f42561ae705dda43fe";

// The entries with the digests this program writes: of no file read and the copy's for a
// write, of the file read for one set aside.
std::string WithDigests(const std::string& entries) {
  std::string out;
  size_t from = 0;
  for (size_t end; (end = entries.find("/>", from)) != std::string::npos; from = end + 2) {
    const std::string entry = entries.substr(from, end - from);
    out += entry + (entry.find(" A=") != std::string::npos ? std::string(" R=\"") + kSiteDigest + "\"/>"
                                                            : std::string(" R=\"-\" W=\"") + kSiteDigest + "\"/>");
  }
  return out;
}

// Also one that can never complete (a file it names is a folder), one that names a file
// through a link in the tree to a folder outside it ("linked"), and one whose copy is a
// link to a file outside.
TEST(SharedChange, ARecordOfNoChangeOfThisProgramCompletesNothing) {
  const struct {
    const char* name;
    std::string entries;
    bool copyIsLink = false;
  } cases[] = {
      {"a name that leaves its folder",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\"/><F D=\"_base_patch\" N=\"..\\..\\victim.txt\"/>")},
      {"a folder of no key",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\"/><F D=\"\" N=\"/tmp/victim.txt\"/>")},
      {"a set-aside name elsewhere",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\" A=\"..\\victim.txt\"/>")},
      {"another file's record", WithDigests("<F D=\"_base_patch\" N=\"007707083893_0002.xml\"/>")},
      {"a backup name elsewhere",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\" A=\"_1700000000..\\victim.txt\"/>")},
      {"a lock that leaves its folder",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\" LD=\"_base_patch\" LN=\"..\\victim.txt\"/>")},
      {"a version that kept no digests", "<F D=\"_base_patch\" N=\"007707083893_0001.xml\"/>"},
      {"a folder named as a file of the change",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\"/><F D=\"_base_patch\" N=\"log\" "
                   "LD=\"_base_patch\" LN=\"007707083893_0001.xml\"/>")},
      {"a file written through a link",
       WithDigests("<F D=\"_base_patch\" N=\"007707083893_0001.xml\"/><F D=\"_base_patch\" N=\"linked\\victim.txt\" "
                   "LD=\"_base_patch\" LN=\"007707083893_0001.xml\"/>")},
      {"a file set aside through a link",
       WithDigests("<F D=\"_base_patch\" N=\"linked\\victim.txt\" A=\"victim.txt_1700000000\" LD=\"_base_patch\" "
                   "LN=\"007707083893_0001.xml\"/>")},
      {"a copy that is a link",
       std::string("<F D=\"_base_patch\" N=\"007707083893_0001.xml\" R=\"") + kSiteDigest + "\" W=\"" +
           std::string(64, 'a') + "\"/>",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateProgramFolders();
    MessageRecorder boxes;
    const std::string data = dir.path() + "base/Data/";
    const std::string victim = dir.file("victim.txt");
    WriteBytes(victim, "kept");
    WriteBytes(data + "007707083893_0001.xml", "site");
    WriteBytes(data + ".~vorun-change~007707083893_0001.xml.rec",
               std::string("<CHANGE ID=\"") + kId + "\">" + c.entries + "</CHANGE>");
    for (const std::string copy : {".~vorun-change~victim.txt.", ".~vorun-change~007707083893_0001.xml."})
      for (const char* entry : {"", "-1"}) WriteBytes(data + copy + kId + entry + ".new", "planted");
    ASSERT_EQ(symlink(dir.path().c_str(), (data + "linked").c_str()), 0);
    if (c.copyIsLink) {
      const std::string copy = data + ".~vorun-change~007707083893_0001.xml." + kId + ".new";
      std::remove(copy.c_str());
      ASSERT_EQ(symlink(victim.c_str(), copy.c_str()), 0);
    }
    FileLock lock;
    EXPECT_TRUE(LockSharedFile(lock, (data + "007707083893_0001.xml").c_str()));
    lock.Unlock();
    EXPECT_EQ(ReadBytes(victim), "kept");
    EXPECT_EQ(ReadBytes(data + "007707083893_0001.xml"), "site");
    EXPECT_FALSE(FileExists((data + ".~vorun-change~007707083893_0001.xml.rec").c_str()));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Запись изменения файлов не этой программы удалена:\n" +
                                  ShownPath((data + ".~vorun-change~007707083893_0001.xml.rec").c_str()).str());
  }
}


// Names of copies and records planted in a data folder whose inner name is no bare file
// name of it (a backslash is a plain character of a name on Linux): neither the start nor
// a save of two files takes a lock, reads or deletes outside the folder through them.
TEST(SharedChange, PlantedNamesOfCopiesAndRecordsStayInTheirFolder) {
  TempDir dir;
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateProgramFolders();
  MessageRecorder boxes;
  const std::string data = dir.path() + "base/Data/", outside = dir.file("outside/");
  const std::string kept[] = {outside + "other.txt_lock", outside + ".~vorun-change~victim.txt.rec",
                              outside + "victim.new"};
  for (const std::string& file : kept) WriteBytes(file, "kept");
  WriteBytes(data + ".~vorun-change~..\\..\\outside\\other.txt." + kId + ".new", "planted");
  WriteBytes(data + ".~vorun-change~..\\..\\outside\\victim.txt.rec", "planted");
  ASSERT_EQ(mkdir((data + ".~vorun-change~007707083893_0001.xml.x").c_str(), 0777), 0);
  WriteBytes(data + ".~vorun-change~007707083893_0001.xml.x\\..\\..\\..\\outside\\victim.new", "planted");
  for (const char* site : {"007707083893_0001.xml", "007707083893_0002.xml"}) WriteBytes(data + site, "site");
  FileStamp one = StampNow(_base_patch + "007707083893_0001.xml"), two = StampNow(_base_patch + "007707083893_0002.xml");
  EXPECT_EQ(SaveSharedFilesTogether({{_base_patch + "007707083893_0001.xml", "site 1", &one},
                                     {_base_patch + "007707083893_0002.xml", "site 2", &two}})
                .result,
            SharedSave::kSaved);
  EXPECT_EQ(ReadBytes(outside + "victim.new"), "kept") << "deleted by the save";
  CompleteLeftChanges();
  for (const std::string& file : kept) EXPECT_EQ(ReadBytes(file), "kept") << file;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
}

// A set-aside cut short between the link of the new name and the unlink of the old one
// leaves the file under both: the change left is completed with it under its new name
// only, where a later write of the change puts no new file in its place.
TEST(SharedChange, ASetAsideCutShortInItsMoveEndsUnderTheNewNameOnly) {
  TempDir dir;
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateProgramFolders();
  MessageRecorder boxes;
  const std::string data = dir.path() + "base/Data/";
  const std::string site = data + "007707083893_0002.xml", aside = site + "_1700000000";
  WriteBytes(site, "site");
  WriteBytes(aside, "site");
  WriteBytes(data + ".~vorun-change~007707083893_0002.xml.rec",
             std::string("<CHANGE ID=\"") + kId +
                 "\"><F D=\"_base_patch\" N=\"007707083893_0002.xml\" A=\"007707083893_0002.xml_1700000000\" R=\"" +
                 kSiteDigest + "\"/></CHANGE>");
  CompleteLeftChanges();
  EXPECT_FALSE(FileExists(site.c_str()));
  EXPECT_EQ(ReadBytes(aside), "site");
  EXPECT_FALSE(FileExists((data + ".~vorun-change~007707083893_0002.xml.rec").c_str()));
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Прерванное изменение файлов завершено:", 0), 0u) << boxes.texts[0];
}

}  // namespace
