// The maintenance commands of the group-processing window driven as a user would: the
// waste-code check, the landfills in use and the pruning of the region's landfill list,
// the removal of spaces from waste codes, and the site categories into the payer files.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "group_fixture.h"
#include "model/enterprise_file.h"
#include "model/user_spr.h"
#include "platform/win/test_driver.h"
#include "refbooks/coef_ref.h"
#include "refbooks/waste_catalog.h"
#include "common/bulk_progress.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/group_maintenance.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"

namespace group_maintenance_test {

using D = WinTestDriver;

const char kRights[] = "Отсутствуют необходимые права.";
const char kKeyA[] = "007707083893";
const char kKeyB[] = "005260000001";
const char kKeyC[] = "000000000034";

// The main window's side: the logged-in user and the payer records handed to it.
class MaintenanceHost : public IdleWorkspaceHost {
 public:
  MaintenanceHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~MaintenanceHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return user; }
  void ImportPayerRecords(std::vector<C_org> payers, int32_t a, int32_t b, int32_t c, int32_t d) override {
    imported = std::move(payers);
    options = {a, b, c, d};
    ++imports;
  }
  _USER_REC* user = nullptr;
  std::vector<C_org> imported;
  std::vector<int32_t> options;
  int imports = 0;

 private:
  WorkspaceHost* previous_;
};

// Answers the boxes and presses "Отмена" of the wait window at its n-th pump.
class CancellingRecorder : public MessageRecorder {
 public:
  void PumpMessages() override {
    MessageRecorder::PumpMessages();
    CDialog* wait = driver ? driver->Modeless(IDD_WAIT) : nullptr;
    if (wait && cancelAt > 0 && --cancelAt == 0) D::Click(wait, IDC_WAIT_CANCEL);
  }
  WinTestDriver* driver = nullptr;
  int cancelAt = 0;
};

struct Listed {
  CString title;
  std::vector<_ID_NAME_ITEM> items;
};

std::string FileText(const CString& path) {
  CString name = path;
  name.Replace("\\", "/");
  return ReadBytes(name.str());
}

CString SitePath(const char* key, int site) {
  CString path;
  path.Format("%s%s_%.4d.xml", _base_patch.GetString(), key, site);
  return path;
}

class Maintenance : public GroupTest {
 protected:
  Maintenance() : region_(_KOEF_DEFAULT.d_okato_reg) {
    _KOEF_DEFAULT.d_okato_reg = 52;
    g_Users.users.clear();
    for (const auto& [id, rol, name] : {std::tuple{7, 1, "Иванов"}, {8, 2, "Петров"}}) {
      _USER_REC user;
      user.id = id;
      user.rol = static_cast<int16_t>(rol);
      user.name = name;
      g_Users.users.push_back(user);
    }
    host.user = &g_Users.users[0];
    boxes.driver = &driver;
  }
  ~Maintenance() override {
    _KOEF_DEFAULT.d_okato_reg = region_;
    g_Users.users.clear();
    g_bKeepRunning = 0;
    g_bBatchMode = 0;
  }

  // Opens the window, presses the button and closes the window.
  void Press(int id, const std::function<void(CGroupWKdlg&)>& before = nullptr) {
    CGroupWKdlg window;
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& shown) {
      auto& w = static_cast<CGroupWKdlg&>(shown);
      if (before) before(w);
      w.SendMessage(WM_COMMAND, static_cast<WPARAM>(id));
      EXPECT_EQ(w.running, 0);
      EXPECT_EQ(g_bKeepRunning, 0);
      EXPECT_EQ(g_bBatchMode, 0);
      if (shown.GetSafeHwnd()) shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // The next list window's title and entries.
  void CatchList(Listed& listed) {
    driver.OnModal(IDD_LIST_WINDOW, [&listed](CDialog& shown) {
      auto& list = static_cast<ListWindow&>(shown);
      listed.title = list.m_strTitle;
      listed.items = list.m_vItems;
      shown.EndDialog(IDOK);
    });
  }
  static std::string Row(const char* attributes) { return std::string("<E ") + attributes + " />"; }
  static std::string Period(int year, int quarter, const std::string& wasteRows, const std::string& more = "") {
    return "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) + "\" N=\"0\"><OT>" + wasteRows +
           "</OT>" + more + "</OTP>";
  }

  WinTestDriver driver;
  CancellingRecorder boxes;
  MaintenanceHost host;

 private:
  int16_t region_;
};

// 518: rows without a current code, by the kind of their entered code.
TEST_F(Maintenance, WasteCodeCheckListsBothKinds) {
  const char kUnmapped[] = "1710010101004";
  CString former = _sprav_patch + "othod.xml";
  former.Replace("\\", "/");
  WriteBytes(former.str(),
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB NAME=\"fkko\">"
             "<E cod=\"1710010101004\" name=\"отходы пробки\" /></TAB></SPRAV>");
  FKKO_SPR.fkko2002_v.clear();
  AddSite(kKeyA, 1,
          Period(2024, 1,
                 Row("F=\"1710010101004\"") + Row("F=\"1710010101004\" F4=\"\"") +
                     Row("F=\"1710010101004\" F4=\"40211001624\"") + Row("F=\"1410020001004\"") +
                     Row("F=\"40211001624\"") + Row("F=\"40211001624\" F4=\"40211001624\"")));
  AddSite(kKeyA, 2, Period(2023, 4, Row("F=\"171 001 01 01 004\"")));
  AddSite(kKeyB, 1, Period(2024, 2, Row("F=\"1710010101004\"") + Row("")));
  Listed listed;
  CatchList(listed);
  Press(IDC_GW_CHECK_FKKO);
  EXPECT_EQ(listed.title, "518. Проверка ФККО");
  std::vector<std::tuple<int, std::string, std::string>> items;
  for (const _ID_NAME_ITEM& item : listed.items) items.emplace_back(item.i, item.ni.str(), item.nr.str());
  const std::vector<std::tuple<int, std::string, std::string>> expected = {
      {0, "НЕ ФККО: \"40211001624\"", "ИНН 7707083893 ПП 1 2024/1"},
      {0, "НЕ ФККО: \"171 001 01 01 004\"", "ИНН 7707083893 ПП 2 2023/4"},
      {0, "НЕ ФККО: \"\"", "ИНН 5260000001 ПП 1 2024/2"},
      {0, std::string(kUnmapped) + " Нет в ФККО 2014", "отходы пробки"},
  };
  // The keys come in the order of the listing.
  std::vector<std::tuple<int, std::string, std::string>> sorted = items, wanted = expected;
  std::sort(sorted.begin(), sorted.end() - 1);
  std::sort(wanted.begin(), wanted.end() - 1);
  EXPECT_EQ(sorted, wanted);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(std::get<1>(items.back()), std::string(kUnmapped) + " Нет в ФККО 2014");

  // Stopped at the second enterprise: the first one's entries are listed.
  boxes.cancelAt = 2;
  CatchList(listed);
  Press(IDC_GW_CHECK_FKKO);
  EXPECT_LT(listed.items.size(), 4u);
  EXPECT_FALSE(listed.items.empty());

  // An empty base shows no list.
  for (const char* key : {kKeyA, kKeyB})
    for (int site : {1, 2}) DeleteFileAt(SitePath(key, site));
  const size_t modals = driver.modalTemplates.size();
  Press(IDC_GW_CHECK_FKKO);
  EXPECT_EQ(driver.modalTemplates.size(), modals + 1) << "only the group window";
}

// 518 over many enterprises of several sites, one file cut: the walk's threads give the
// entries one thread gives, in the same order, and the cut file is named.
TEST_F(Maintenance, WasteCodeCheckThreadedAsOnOneThread) {
  FKKO_SPR.fkko2002_v.clear();
  for (int k = 0; k < 40; ++k) {
    CString key;
    key.Format("%012ld", 5260000000L + k);
    for (int site = 1 + k % 3; site >= 1; --site) {
      CString code;
      code.Format("F=\"%d\"", 40000000 + k * 10 + site);
      AddSite(key, site, Period(2023, 4, Row(code)) + Period(2024, 1, Row("F=\"1710010101004\"") + Row("")));
    }
  }
  // The reader's rules on the sections: a period's first OT block counts, in whatever
  // place among its sections; a locked period's rows read as any other's.
  AddSite("005260000003", 4,
          "<PR /><OTP Y=\"2022\" K=\"2\" _B=\"1\"><ST><E M=\"1\" /></ST><OT><E F=\"7\" _N=\"2\" /></OT>"
          "<OT><E F=\"8\" /></OT></OTP><OTP Y=\"2022\" K=\"3\"><VD /></OTP><OTP K=\"4\"><OT><E F=\"9\" "
          "F4=\"40211001624\" /><E F=\"10\" F4=\"402\" /></OT></OTP>");
  std::string cut = SitePath("005260000007", 2).str();
  std::replace(cut.begin(), cut.end(), '\\', '/');
  WriteBytes(cut, ReadBytes(cut).substr(0, 40));
  const auto check = [] {
    uint8_t running = 0;
    BulkProgress progress;
    std::vector<CString> files, keys, unread;
    std::vector<std::tuple<int, std::string, std::string>> items;
    {
      GroupJob job(running, progress, "", 0);
      CollectEnterpriseFiles({}, files, keys);
      for (const _ID_NAME_ITEM& item : CheckWasteCodes(files, keys, job))
        items.emplace_back(item.i, item.ni.str(), item.nr.str());
      unread = job.Unread();
      job.Unread().clear();
    }
    return std::pair{items, unread};
  };
  const auto threaded = check();
  std::remove_const_t<decltype(threaded)> single;
  OnOneProcessor([&] { single = check(); });
  EXPECT_EQ(threaded, single);
  // The entries of the second kind are those of the sites read in full, in site order.
  std::vector<CString> files, keys;
  CollectEnterpriseFiles({}, files, keys);
  const std::vector<std::vector<CString>> titles = TitlesOfKeys(files, keys);
  std::vector<std::string> expected;
  for (size_t k = 0; k < keys.size(); ++k)
    for (const EnterpriseFile& site : ReadSitesOfTitles(titles[k]))
      for (const PeriodData& period : site.OBJ.OTP_v)
        for (const WasteRow& row : period.OT.rows) {
          if (row.F4.GetLength() == 11 || row.F == "1710010101004") continue;
          CString place;
          place.Format("%s %ld %d/%d", row.F.GetString(), static_cast<long>(site.OBJ.___I), period.Y, period.K);
          expected.push_back(InnOfKey(keys[k]).str() + " " + place.str());
        }
  std::vector<std::string> listed;
  for (size_t i = 0; i + 1 < threaded.first.size(); ++i) {
    const auto& [id, code, place] = threaded.first[i];
    const std::string name = code.substr(std::string("НЕ ФККО: \"").size());
    CString site;
    site.Format("%s", place.substr(std::string("ИНН ").size()).c_str());
    site.Replace(" ПП ", " " + CString(name.substr(0, name.size() - 1).c_str()) + " ");
    listed.push_back(site.str());
  }
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(threaded.first.size(), 2u * 78 + 2 + 1);  // two rows of each site that reads, two more, one former code
  ASSERT_EQ(threaded.second.size(), 1u);
  EXPECT_NE(threaded.second[0].Find("005260000007_0002.xml"), -1);
}

// The landfills in use, and the pruning after a walk over the whole base.
TEST_F(Maintenance, LandfillCodesAndPruning) {
  const CString landfills = _sprav_patch + "p52.xml";
  const std::string before = FileText(landfills);
  AddSite(kKeyA, 1, Period(2024, 1, Row("PI=\"55\"") + Row("PI=\"0\"") + Row("PI=\"55\"")));
  AddSite(kKeyB, 1, Period(2024, 2, Row("PI=\"44\"") + Row("PI=\"86\"")));
  Listed listed;

  // Role 2 is refused before anything is read.
  host.user = &g_Users.users[1];
  Press(IDC_GW_LANDFILL_CODES);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kRights});
  host.user = &g_Users.users[0];

  // An INN list, an unreadable file and a stop leave the landfill list as it is.
  const char kPartial[] = "Полигоны не удалены: проверены не все файлы базы.";
  boxes.texts.clear();
  CatchList(listed);
  Press(IDC_GW_LANDFILL_CODES, [](CGroupWKdlg& w) { w.inn_v = {kKeyA}; });
  ASSERT_EQ(listed.items.size(), 1u);
  EXPECT_EQ(listed.items[0].i, 55);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kPartial});

  CString broken = SitePath(kKeyC, 1);
  broken.Replace("\\", "/");
  WriteBytes(broken.str(), "<VORUN><OBJ");
  boxes.texts.clear();
  CatchList(listed);
  Press(IDC_GW_LANDFILL_CODES);
  EXPECT_EQ(listed.items.size(), 3u);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kPartial});
  DeleteFileAt(broken);

  boxes.texts.clear();
  boxes.cancelAt = 2;
  const size_t modals = driver.modalTemplates.size();
  Press(IDC_GW_LANDFILL_CODES);
  EXPECT_EQ(driver.modalTemplates.size(), modals + 1) << "no list after a stop";
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kPartial});
  EXPECT_EQ(FileText(landfills), before);

  // The whole base, No: nothing deleted.
  boxes.texts.clear();
  boxes.answers = {IDNO};
  CatchList(listed);
  Press(IDC_GW_LANDFILL_CODES);
  EXPECT_EQ(FileText(landfills), before);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Удалить неиспользуемые полигоны?"}) << "no box for 86";

  // Yes: the region's unused landfill 323 goes, the file is written.
  boxes.texts.clear();
  boxes.answers = {IDYES};
  CatchList(listed);
  Press(IDC_GW_LANDFILL_CODES);
  std::vector<int> numbers;
  for (const _ID_NAME_ITEM& item : listed.items) numbers.push_back(item.i);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{44, 55, 86}));
  EXPECT_EQ(listed.title, "");
  const _SUBJ* subject = OKTMO_SPR.GetSubject(52);
  ASSERT_NE(subject, nullptr);
  std::vector<int> kept;
  for (const _WSO_REC& landfill : subject->polyhon_v) kept.push_back(landfill.i);
  EXPECT_EQ(kept, (std::vector<int>{44, 44, 55}));
  const std::string after = FileText(landfills);
  EXPECT_EQ(after.find("i=\"323\""), std::string::npos);
  EXPECT_NE(after.find("i=\"55\""), std::string::npos);
  EXPECT_NE(after, before);
}

// The order of the landfills as first met, and the pruning by number alone.
TEST_F(Maintenance, LandfillEntriesInTheOrderFirstMet) {
  AddSite(kKeyA, 1, Period(2024, 1, Row("PI=\"5\"") + Row("PI=\"5\"") + Row("PI=\"9\"") + Row("PI=\"0\"")));
  Listed listed;
  CatchList(listed);
  boxes.answers = {IDNO};
  Press(IDC_GW_LANDFILL_CODES);
  ASSERT_EQ(listed.items.size(), 2u);
  EXPECT_EQ(listed.items[0].i, 5);
  EXPECT_EQ(listed.items[1].i, 9);
  _SUBJ subject;
  for (uint16_t i : {9, 3, 5, 3}) {
    _WSO_REC landfill;
    landfill.i = i;
    subject.polyhon_v.push_back(landfill);
  }
  EXPECT_EQ(PruneLandfills(subject, listed.items), 2);
  ASSERT_EQ(subject.polyhon_v.size(), 2u);
  EXPECT_EQ(subject.polyhon_v[0].i, 9);
  EXPECT_EQ(subject.polyhon_v[1].i, 5);
}

TEST_F(Maintenance, SpacesRemovedFromWasteCodesOnly) {
  const std::tuple<const char*, const char*, bool> cases[] = {{"402 110 01 62 4", "40211001624", true},
                                                               {" 40.2\t1 5 ", "40.2\t15", true},
                                                               {"40.211\t001624", "40.211\t001624", false},
                                                               {"", "", false}};
  for (const auto& [text, expected, changed] : cases) {
    CString code = text;
    EXPECT_EQ(RemoveSpaces(code), changed) << text;
    EXPECT_EQ(code, expected) << text;
  }
}

// "test TASK": the waste codes without spaces, each changed file saved once.
TEST_F(Maintenance, WasteCodeCleanupSavesChangedFiles) {
  AddSite(kKeyA, 1,
          Period(2024, 1, Row("F=\"402 110 01 62 4\" OS=\"1\"") + Row("F4=\"4021 1001624\" F=\"40.21\""),
                 "<TKO><E F=\"7 33\" /></TKO>") +
              "<OTP Y=\"2023\" K=\"4\" N=\"0\"><ST><E C=\"301\" M=\"1\" /></ST></OTP>");
  AddSite(kKeyB, 1, Period(2024, 1, Row("F=\"40211001624\"")));
  AddSite(kKeyB, 2, Period(2024, 1, Row("F4=\"40211001624\"")));
  const std::string untouchedB1 = FileText(SitePath(kKeyB, 1)), untouchedB2 = FileText(SitePath(kKeyB, 2));
  g_CurEnterpriseFile.Clear();
  g_CurEnterpriseFile.path = "open.xml";
  g_CurEnterpriseFile.OBJ.INN = "001234567890";

  // Role 2 is refused; No writes nothing.
  const std::string beforeA = FileText(SitePath(kKeyA, 1));
  host.user = &g_Users.users[1];
  Press(IDC_GW_TEST_TASK);
  host.user = &g_Users.users[0];
  boxes.answers = {IDNO};
  Press(IDC_GW_TEST_TASK);
  EXPECT_EQ(FileText(SitePath(kKeyA, 1)), beforeA);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], kRights);

  boxes.texts.clear();
  boxes.answers = {IDYES};
  Press(IDC_GW_TEST_TASK);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "Коррекция 1 объектов");
  EnterpriseFile saved;
  ASSERT_TRUE(saved.ReadEnterpriseXml(SitePath(kKeyA, 1), false));
  ASSERT_EQ(saved.OBJ.OTP_v.size(), 2u);
  const PeriodData& period = saved.OBJ.OTP_v[saved.OBJ.OTP_v[0].Y == 2024 ? 0 : 1];
  ASSERT_EQ(period.OT.rows.size(), 2u);
  EXPECT_EQ(period.OT.rows[0].F, "40211001624");
  EXPECT_EQ(period.OT.rows[1].F4, "40211001624");
  EXPECT_EQ(period.OT.rows[1].F, "40.21");
  ASSERT_EQ(period.TKO.rows.size(), 1u);
  EXPECT_EQ(period.TKO.rows[0].F, "7 33") << "other blocks are not looked at";
  EXPECT_EQ(FileText(SitePath(kKeyB, 1)), untouchedB1);
  EXPECT_EQ(FileText(SitePath(kKeyB, 2)), untouchedB2);
  EXPECT_EQ(g_CurEnterpriseFile.path, "open.xml");
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INN, "001234567890");
  EXPECT_TRUE(g_CurEnterpriseFile.OBJ.OTP_v.empty());
  g_CurEnterpriseFile.Clear();

  // A file that cannot be written is named, not counted.
  std::string target = SitePath(kKeyC, 9).str();
  std::replace(target.begin(), target.end(), '\\', '/');
  const std::string real = target + ".real";
  WriteBytes(real, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN><OBJ INN=\"000000000034\">" +
                       Period(2024, 1, Row("F=\"4 0\"")) + "</OBJ></VORUN>\n");
  std::filesystem::create_symlink(real, target);
  boxes.texts.clear();
  boxes.answers = {IDYES};
  std::vector<CString> errors;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) errors.push_back(item.ni);
    shown.EndDialog(IDOK);
  });
  Press(IDC_GW_TEST_TASK);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "Коррекция 0 объектов");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].Find("000000000034_0009.xml"), -1) << errors[0].GetString();
  EXPECT_NE(ReadBytes(real).find("F=\"4 0\""), std::string::npos);
}

// A data file cut in half is left byte for byte by the clean-up, which names it.
TEST_F(Maintenance, WasteCodeCleanupLeavesACutFileAndNamesIt) {
  AddSite(kKeyA, 1, Period(2024, 1, Row("F=\"402 110 01 62 4\"") + Row("F=\"4 0\"")));
  std::string path = SitePath(kKeyA, 1).str();
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::string cut = ReadBytes(path).substr(0, ReadBytes(path).size() / 2);
  WriteBytes(path, cut);
  boxes.answers = {IDYES};
  Press(IDC_GW_TEST_TASK);
  EXPECT_EQ(ReadBytes(path), cut);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1].rfind("Коррекция 0 объектов\n\nНе прочитаны и не изменены файлы: 1 (", 0), 0u);
  EXPECT_NE(boxes.texts[1].find("007707083893_0001.xml)"), std::string::npos) << boxes.texts[1];

  // The walk of the categories passes it over and names it once it has ended.
  AddSite(kKeyB, 1, "", "KT=\"2\"");
  boxes.texts.clear();
  boxes.answers = {IDYES};
  Press(IDC_GW_SET_CATEGORIES);
  EXPECT_EQ(ReadBytes(path), cut);
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[1], "Объектов 1");
  EXPECT_EQ(boxes.texts[2].rfind("Файлы, которые не удалось прочитать, пропущены.\n\n"
                                 "Не прочитаны и не изменены файлы: 1 (",
                                 0),
            0u)
      << boxes.texts[2];
  EXPECT_NE(boxes.texts[2].find("007707083893_0001.xml)"), std::string::npos) << boxes.texts[2];
}

// "Установить категории": one payer record per INN and category.
TEST_F(Maintenance, CategoriesIntoThePayerFiles) {
  AddSite(kKeyA, 1, "", "KT=\"2\"");
  AddSite(kKeyA, 2, "", "KT=\"2\"");
  AddSite(kKeyB, 1, "", "KT=\"1\"");
  AddSite(kKeyB, 2, "", "KT=\"3\"");
  AddSite(kKeyC, 1, "", "KT=\"0\"");
  AddSite(kKeyC, 2, "", "KT=\"5\"");

  // Role 2 is refused, No hands nothing on.
  host.user = &g_Users.users[1];
  Press(IDC_GW_SET_CATEGORIES);
  host.user = &g_Users.users[0];
  boxes.answers = {IDNO};
  Press(IDC_GW_SET_CATEGORIES);
  EXPECT_EQ(host.imports, 0);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], kRights);
  EXPECT_EQ(boxes.texts[1], "Установить категории объектов в файлах плательщиков?");

  boxes.texts.clear();
  boxes.answers = {IDYES};
  Press(IDC_GW_SET_CATEGORIES);
  EXPECT_EQ(host.imports, 1);
  EXPECT_EQ(host.options, (std::vector<int32_t>{0, 1, 0, 0}));
  std::vector<std::tuple<std::string, int, int, int, int>> records;
  for (const C_org& record : host.imported) records.emplace_back(record.INN.str(), record.K1, record.K2, record.K3, record.K4);
  std::sort(records.begin(), records.end());
  EXPECT_EQ(records, (std::vector<std::tuple<std::string, int, int, int, int>>{
                         {kKeyB, 0, 0, 3, 0}, {kKeyB, 1, 0, 0, 0}, {kKeyA, 0, 2, 0, 0}}));
  EXPECT_EQ(boxes.texts.back(), "Объектов 3");

  // A stop hands nothing on and counts what was gathered.
  host.imports = 0;
  boxes.texts.clear();
  boxes.answers = {IDYES};
  boxes.cancelAt = 1;
  Press(IDC_GW_SET_CATEGORIES);
  EXPECT_EQ(host.imports, 0);
  EXPECT_EQ(boxes.texts.back(), "Объектов 0");
}

// Another workstation saves a file after the clean-up read it and before its batch is put
// in place: the clean-up reads it again and cleans what the other saved.
TEST_F(Maintenance, WasteCodeCleanupCleansAFileSavedElsewhereMeanwhile) {
  AddSite(kKeyA, 1, Period(2024, 1, Row("F=\"402 110 01 62 4\"")));
  AddSite(kKeyB, 1, Period(2024, 1, Row("F=\"4 0\"")));
  class SavingElsewhere : public BulkProgress {
    void Count(const CString& text) override {
      if (text != "1 из 2") return;
      // Another program's save, outside the clean-up's thread.
      std::thread([] {
        EnterpriseFile other;
        ASSERT_TRUE(other.ReadEnterpriseXml(SitePath(kKeyA, 1), false));
        other.OBJ.A = "saved elsewhere";
        ASSERT_TRUE(other.SaveEnterpriseFile());
      }).join();
    }
  } progress;
  uint8_t running = 0;
  GroupJob job(running, progress, "", 7);
  CString a, b;
  a.Format("%s_0001", kKeyA);
  b.Format("%s_0001", kKeyB);
  const WasteCodeCleanup cleanup = CleanWasteCodes({a, b}, job);
  EXPECT_EQ(cleanup.corrected, 2);
  EXPECT_TRUE(cleanup.failed.empty());
  EnterpriseFile saved;
  ASSERT_TRUE(saved.ReadEnterpriseXml(SitePath(kKeyA, 1), false));
  EXPECT_EQ(saved.OBJ.A, "saved elsewhere");
  ASSERT_EQ(saved.OBJ.OTP_v.size(), 1u);
  EXPECT_EQ(saved.OBJ.OTP_v[0].OT.rows[0].F, "40211001624");
}

}  // namespace group_maintenance_test
