#pragma once
// What the archive tests share: an archive folder of their own (a copy of the fixture
// archives, or empty), the users, and small treasury files.

#include <string>

#include "platform/text/cstring.h"
#include "test_support.h"

// While it lives, the archive folder is a fresh folder of its own, optionally filled
// with the fixture archives; the temporary folder with the user's own in it, the log
// folder and the trash lie beside it.
class ArchiveFolder {
 public:
  explicit ArchiveFolder(bool withFixtures = false);
  ~ArchiveFolder();
  std::string archive() const { return dir.file("archive/"); }
  std::string temp() const { return dir.file("DTEMP/5/"); }
  std::string log() const { return dir.file("log/"); }
  TempDir dir;

 private:
  CString savedArchive_, savedTemp_, savedTempRoot_, savedLog_;
};

// The installation's users: 1 administrator, 3 and 5 ordinary users, 12 another.
void SetArchiveUsers();

// A statement of the day with one operation per GUID; a settlement-documents file and a
// notice file naming payers for GUIDs.
std::string StatementText(const std::string& day, std::initializer_list<std::string> guids,
                          const std::string& totals = "");
std::string SettlementDocsText(const std::string& day, std::initializer_list<std::pair<std::string, std::string>> guidKeys);
std::string NoticesText(const std::string& day, std::initializer_list<std::pair<std::string, std::string>> guidKeys);
