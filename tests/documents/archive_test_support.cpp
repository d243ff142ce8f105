/*
 * Points the program's global folder paths at a temporary tree for the lifetime of an
 * ArchiveFolder and puts the old paths back when it ends. The rest fills the global user list and
 * builds small treasury files as text. Each builder starts from the shared test header and adds
 * delimited lines by field number, so a GUID or payer key passed in lands in the field a test
 * wants read.
 */
#include "archive_test_support.h"

#include <cstdlib>

#include "common/global_state.h"
#include "model/user_spr.h"
#include "payments/treasury_test_support.h"
#include "platform/sys/file_system.h"

ArchiveFolder::ArchiveFolder(bool withFixtures)
    : savedArchive_(_archive_patch), savedTemp_(g_UserTempFolder), savedTempRoot_(g_TempFolder), savedLog_(g_LogFolder) {
  if (withFixtures) CopyTree(FixturePath("documents/archive").c_str(), archive().c_str());
  CreateFolderTree(archive().c_str());
  CreateFolderTree(temp().c_str());
  _archive_patch = archive().c_str();
  g_UserTempFolder = temp().c_str();
  // The parent of temp(), which ends in DTEMP/5/, so the user's folder lies inside the common one.
  g_TempFolder = dir.file("DTEMP/").c_str();
  CreateFolderTree(log().c_str());
  g_LogFolder = log().c_str();
  setenv("XDG_DATA_HOME", dir.file("share").c_str(), 1);
}

ArchiveFolder::~ArchiveFolder() {
  _archive_patch = savedArchive_;
  g_UserTempFolder = savedTemp_;
  g_TempFolder = savedTempRoot_;
  g_LogFolder = savedLog_;
  unsetenv("XDG_DATA_HOME");
}

void SetArchiveUsers() {
  // Clearing first makes a repeated call leave the same four users, with no duplicates.
  g_Users.users.clear();
  const struct {
    int32_t id;
    int16_t rol;
    const char* name;
  } users[] = {{1, 1, "Администратор"}, {3, 2, "Петрова А.А."}, {5, 3, "Сидоров С.С."}, {12, 3, "Иванов И.И."}};
  for (const auto& u : users) {
    _USER_REC user;
    user.id = u.id;
    user.rol = u.rol;
    user.name = u.name;
    g_Users.users.push_back(user);
  }
}

std::string StatementText(const std::string& day, std::initializer_list<std::string> guids, const std::string& totals) {
  std::string body = kTreasuryTestHeader + "VT|a|b|" + day + "|\r\n";
  // With empty totals the VTSUM line is left out altogether.
  if (!totals.empty()) body += "VTSUM|" + totals + "|\r\n";
  int n = 0;
  for (const std::string& guid : guids)
    body += LineWith("VTOPER", 17, {{1, guid}, {2, "PP"}, {3, std::to_string(++n)}, {8, "100,00"}});
  return body;
}

std::string SettlementDocsText(const std::string& day,
                               std::initializer_list<std::pair<std::string, std::string>> guidKeys) {
  std::string body = kTreasuryTestHeader + "BD|x|" + day + "|\r\n";
  for (const auto& [guid, key] : guidKeys)
    body += LineWith("BDPD", 49, {{1, "1"}, {2, day}, {11, key}, {12, "770101001"}, {46, guid}});
  return body;
}

std::string NoticesText(const std::string& day, std::initializer_list<std::pair<std::string, std::string>> guidKeys) {
  std::string body = kTreasuryTestHeader;
  // One counter numbers both lines of a pair: the second notice has 2 in its UF line and pp2 in
  // its UFPP line.
  int n = 0;
  for (const auto& [guid, key] : guidKeys) {
    body += LineWith("UF", 35, {{1, guid}, {2, std::to_string(++n)}, {3, day}, {20, key}, {21, "770102002"}, {35, day}});
    body += LineWith("UFPP", 18, {{2, "pp" + std::to_string(n)}});
    body += LineWith("UFPP_N", 12, {});
  }
  return body;
}
