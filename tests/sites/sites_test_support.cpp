#include "sites_test_support.h"

#include <algorithm>
#include <filesystem>

#include "common/file_utils.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "sites/site_list.h"

FakeSitesHost::FakeSitesHost() : previous_(g_WorkspaceHost) {
  user.id = 11;
  user.rol = 1;
  g_WorkspaceHost = this;
}

FakeSitesHost::~FakeSitesHost() { g_WorkspaceHost = previous_; }

SitesTree::SitesTree() {
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateFolderTree(_base_patch + "log\\");
  CreateFolderTree(_dog_patch);
}

SitesTree::~SitesTree() {
  g_SiteList.clear();
  g_ChosenInn.Empty();
  g_ChosenSiteNo = 0;
  g_CurEnterpriseFile.Clear();
  GetSitesServices() = SitesServices();
}

void SitesTree::WriteSite(const char* inn, int number, const char* kpp, const char* oktmo, const char* name,
                          const char* address, const std::vector<PeriodData>& periods) {
  EnterpriseFile file;
  file.OBJ.INN = inn;
  file.OBJ.___I = number;
  file.OBJ.YN = "ООО \"Заря\"";
  file.OBJ.K = kpp;
  file.OBJ.M = oktmo;
  file.OBJ.N = name;
  file.OBJ.A = address;
  file.OBJ.OTP_v = periods;
  file.path = _base_patch + file.EnterpriseFileName();
  DeleteFileAt(file.path);  // the set-up's own file, made anew
  EXPECT_TRUE(file.SaveEnterpriseFile());
}

void SitesTree::ChangeElsewhere(const char* inn, int number, const std::function<void(EnterpriseData&)>& change) {
  EnterpriseFile other;
  ASSERT_TRUE(other.ReadEnterpriseXml(_base_patch + MakeNumberedXmlName(inn, number), false));
  change(other.OBJ);
  // Written as another program writes it: no change of this thread collects it.
  std::string bytes;
  EXPECT_TRUE(other.EnterpriseFileBytes(bytes) && WriteWholeFile(other.path, bytes));
}

namespace {

std::vector<std::string> FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> SitesTree::DataFiles() const { return FileNamesIn(dir.path() + "base/Data/"); }

std::vector<std::string> SitesTree::LogFiles() const { return FileNamesIn(dir.path() + "base/Data/log/"); }

void SitesTree::WriteHistory(const char* inn, int number, const std::vector<int>& moments) {
  CreateFolderTree(_base_patch + "log\\");
  std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<LOG>\r\n";
  for (int moment : moments) text += "<E T=\"" + std::to_string(moment) + "\" U=\"1\" Y=\"0\" K=\"0\" N=\"0\" C=\"5\"/>\r\n";
  WriteBytes(NativePath(HistoryPathOf(inn, number)), text + "</LOG>\r\n");
}

std::vector<int> SitesTree::History(const char* inn, int number) {
  EnterpriseFile site;
  site.OBJ.INN = inn;
  site.OBJ.___I = number;
  site.load_log();
  std::vector<int> moments;
  for (const HistoryRecord& entry : site.history) moments.push_back(static_cast<int>(entry.T.GetTime()));
  return moments;
}
