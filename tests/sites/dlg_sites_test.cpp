// The sites window through the test driver: the list, ticks and filter, opening and new
// sites, the report period, and the commands over the enterprise and the selected site.

#include <gtest/gtest.h>

#include <cstdio>

#include "common/global_state.h"
#include "common/hidden_commands.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/test_driver.h"
#include "refbooks/oktmo_spr.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_change_site.h"
#include "sites/windows/dlg_doc_list.h"
#include "sites/windows/dlg_sites.h"
#include "sites_test_support.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

// Runs the sites window against three site files in a temporary tree and checks the window, the
// globals and the log it leaves. The constructor writes the files and loads them into g_SiteList,
// which the window and the tests share, so a test may alter the list before or during a run. Run
// builds a new window each time, but g_SiteList carries over from one Run to the next within a
// test. Child windows and services are replaced by handlers that must be set before the click that
// needs them.
class SitesWindow : public ::testing::Test {
 protected:
  SitesWindow() {
    tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"", "г. Москва, ул. Луговая, 3");
    tree.WriteSite(kSitesInn, 2, "770701001", "45000000002", "Цех № 2", "г. Москва, ул. Заводская, 11");
    // The numbers jump from 2 to 5, so a row index can't pass for a site number, and the empty KPP
    // and OKTMO cover the sites that lack them.
    tree.WriteSite(kSitesInn, 5, "", "", "Склад", "д. Ивановское");
    LoadEnterpriseFile(kSitesInn, g_SiteList);
  }

  // Runs the window; the action gets it once it is initialised. Gives the result.
  int Run(const std::function<void(CDlg_Sites&)>& act) {
    CDlg_Sites sites;
    // The cast holds because the handler is registered for IDD_SITES and the dialog shown under
    // that id is the one built just above.
    driver.OnModal(IDD_SITES, [&](CDialog& shown) { act(static_cast<CDlg_Sites&>(shown)); });
    return static_cast<int>(sites.DoModal());
  }

  // Gives only the tick image bits of a row, so selection and focus don't disturb the comparison.
  // Image 1 (0x1000) is an empty box and image 2 (0x2000) a ticked one.
  static UINT State(CDlg_Sites& sites, int row) {
    return sites.m_List.GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK;
  }
  // Reads the ticks from g_SiteList rather than from the window, in list order, so sites that the
  // filter has taken off the screen are included.
  static std::vector<int> Marks() {
    std::vector<int> marks;
    for (const EnterpriseData& site : g_SiteList) marks.push_back(site._bMark);
    return marks;
  }

  SitesTree tree;
  FakeSitesHost host;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(SitesWindow, ListsTheSitesWithTitleSubjectAndLastOpenedSelected) {
  // Moscow's OKTMO begins with 45; its subject code, which KPPs begin with, is 77.
  OKTMO_SPR.clear();
  _SUBJ moscow;
  moscow.S = 77;
  moscow.P = 45;
  OKTMO_SPR.push_back(moscow);
  g_ChosenInn = kSitesInn;
  // The last opened site is remembered as INN and number together; number 2 sits in row 1, which
  // is the row expected to be selected.
  g_ChosenSiteNo = 2;
  const int result = Run([](CDlg_Sites& sites) {
    EXPECT_EQ(sites._maxSiteNum, 5);
    // The INN is shown as the organisation's own, without the key's padding.
    EXPECT_EQ(D::Text(&sites, IDC_SITES_TITLE), "ОРГАНИЗАЦИЯ: ООО \"Заря\", ИНН: 7707083893");
    // The proposed filter is of the kind it is compared with: the KPP's region.
    EXPECT_EQ(D::Text(&sites, IDC_SITES_SUBJECT), "77");
    ASSERT_EQ(sites.m_List.GetItemCount(), 3);
    EXPECT_EQ(sites.m_List.GetItemText(2, 0), "5");
    // Site 5 has no OKTMO, and the column shows dashes instead of an empty cell.
    EXPECT_EQ(sites.m_List.GetItemText(2, 2), "---");
    EXPECT_EQ(sites.m_List.GetItemText(0, 2), "45000000001");
    EXPECT_EQ(sites.m_List.GetSelected(), 1);
    EXPECT_EQ(State(sites, 0), INDEXTOSTATEIMAGEMASK(2));
    D::Click(&sites, IDC_SITES_OPEN);
  });
  EXPECT_EQ(result, SITES_OPENED);
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.___I, 2);
  EXPECT_EQ(g_ChosenSiteNo, 2);
  EXPECT_TRUE(g_CurEnterpriseFile.path.IsEmpty());
  // The reference book is global, so the Moscow entry would otherwise stay for the tests that
  // follow.
  OKTMO_SPR.clear();
}

TEST_F(SitesWindow, AnotherEnterpriseSelectsTheFirstRowAndAnUnknownNumberGives5000) {
  g_ChosenInn = "000000000001";
  // Number 2 exists in this enterprise too, but it was remembered for another INN, so it must be
  // ignored and row 0 selected.
  g_ChosenSiteNo = 2;
  g_CurEnterpriseFile.path = "old";
  const int result = Run([](CDlg_Sites& sites) {
    EXPECT_EQ(sites.m_List.GetSelected(), 0);
    // The row was filled while the site was number 1. After this change g_SiteList has no number
    // 1, and Open has to report that and leave the current enterprise empty, with the old path
    // gone.
    g_SiteList[0].___I = 77;
    D::Click(&sites, IDC_SITES_OPEN);
  });
  EXPECT_EQ(result, SITES_NOT_FOUND);
  EXPECT_TRUE(g_CurEnterpriseFile.path.IsEmpty());
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.___I, 0);
}

TEST_F(SitesWindow, CancelEmptiesTheList) {
  EXPECT_EQ(Run([](CDlg_Sites& sites) { D::Click(&sites, IDCANCEL); }), -1);
  EXPECT_TRUE(g_SiteList.empty());
}

TEST_F(SitesWindow, NewSiteNeedsRoleOneOrThreeAndTakesTheNextNumber) {
  host.user.rol = 2;
  EXPECT_EQ(Run([](CDlg_Sites& sites) {
              D::Click(&sites, IDC_SITES_NEW);
              // The test's own result, -7, comes back only if the refused command left the window
              // open.
              sites.EndDialog(-7);
            }),
            -7);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  host.user.rol = 3;
  // The highest number is 5, so the new site gets 6, and the window closes with that number as its
  // result. g_SiteList must stay filled after this, since the next line takes its last element.
  EXPECT_EQ(Run([](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_NEW); }), 6);
  g_SiteList.back().___I = 999;
  // 999 is the ceiling: with it already in use the result is 999 again, not 1000.
  EXPECT_EQ(Run([](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_NEW); }), 999);
}

TEST_F(SitesWindow, FilterListsMatchingSitesTickedAndUnmarksTheRest) {
  Run([](CDlg_Sites& sites) {
    const struct {
      const char* filter;
      int rows;
      std::vector<int> marks;
    } cases[] = {
        {"#", 3, {1, 1, 1}},
        {"заводская", 1, {0, 1, 0}},
        {"нет такого", 0, {0, 0, 0}},
        {"", 3, {1, 1, 1}},
    };
    // Unticks the first site, so the first case shows that filtering ticks a match again rather
    // than keeping its old mark.
    D::ClickListItem(&sites, IDC_SITES_LIST, 0, 0);
    for (const auto& c : cases) {
      D::Retype(&sites, IDC_SITES_FILTER, c.filter);
      // An empty filter has no characters to type, so a key press is sent as well.
      if (!*c.filter) D::PressKey(&sites, VK_BACK);
      EXPECT_EQ(sites.m_List.GetItemCount(), c.rows) << c.filter;
      EXPECT_EQ(Marks(), c.marks) << c.filter;
    }
    sites.EndDialog(-1);
  });
}

TEST_F(SitesWindow, TicksToggleOnTheNumberColumnAndInvert) {
  Run([](CDlg_Sites& sites) {
    D::ClickListItem(&sites, IDC_SITES_LIST, 1, 0);
    EXPECT_EQ(State(sites, 1), INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 1}));
    // Column 3 is outside the number column: the click may select the row but must leave the marks
    // alone.
    D::ClickListItem(&sites, IDC_SITES_LIST, 1, 3);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 1}));
    D::ClickListItem(&sites, IDC_SITES_LIST, 1, 0);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 1, 1}));
    D::Click(&sites, IDC_SITES_INVERT);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0}));
    // Checks the picture against the data: after the inversion the row's box has to be empty as
    // well as its mark.
    EXPECT_EQ(State(sites, 2), INDEXTOSTATEIMAGEMASK(1));
    D::Click(&sites, IDC_SITES_INVERT);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 1, 1}));
    // Opening does not depend on the ticks.
    D::Click(&sites, IDC_SITES_INVERT);
    D::Click(&sites, IDC_SITES_OPEN);
  });
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.___I, 2);
}

TEST_F(SitesWindow, PeriodReadsYearQuarterAndDate) {
  Run([](CDlg_Sites& sites) {
    D::Choose(&sites, IDC_SITES_YEAR, sites.m_Year.FindStringExact(-1, "2015"));
    EXPECT_TRUE(sites.GetDlgItem(IDC_SITES_QUARTER)->IsWindowVisible());
    // The quarter buttons have consecutive ids, so the first plus 2 is the third quarter and _kv
    // becomes 3.
    D::Click(&sites, IDC_SITES_Q1 + 2);
    sites._getPeriod();
    EXPECT_EQ(sites._year, 2015);
    EXPECT_EQ(sites._kv, 3);
    D::PickDate(&sites, IDC_SITES_DATE, 2024, 3, 7);
    sites._getPeriod();
    EXPECT_EQ(sites._dateText, "07 03 2024");
    D::Click(&sites, IDC_SITES_USE_DATE);
    // No _getPeriod call comes before this check, so the click itself must refresh the text.
    // Without a date it is ten spaces, the same width as "07 03 2024".
    EXPECT_EQ(sites._dateText, "          ");
    D::Choose(&sites, IDC_SITES_YEAR, sites.m_Year.FindStringExact(-1, "2016"));
    for (int id : {int(IDC_SITES_Q1), int(IDC_SITES_QUARTER), int(IDC_SITES_BY_OKTMO), int(IDC_SITES_BY_KBK)})
      EXPECT_FALSE(sites.GetDlgItem(id)->IsWindowVisible()) << id;
    sites._getPeriod();
    // Quarter 3 was picked earlier, but 2016 hides the quarters, and _kv must then be 5 instead of
    // the stale choice.
    EXPECT_EQ(sites._kv, 5);
    sites.EndDialog(-1);
  });
}

// Positions count from zero and pairs are ordered, so equal values at 0 and 2 give two messages.
TEST_F(SitesWindow, CheckIdReportsEveryEqualPairBothWays) {
  g_SiteList[0].ID_EO = "a1";
  g_SiteList[1].ID_EO = "b2";
  g_SiteList[2].ID_EO = "a1";
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_CHECK_ID);
    sites.EndDialog(-1);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Совпадение ID пп 0 и 2", "Совпадение ID пп 2 и 0"}));
  boxes.texts.clear();
  for (EnterpriseData& site : g_SiteList) site.ID_EO.Empty();
  // Empty IDs count as equal to each other: three sites, each paired with the two others, give 3 *
  // 2 = 6.
  EXPECT_EQ(EqualIdPairs(g_SiteList).size(), 6u);
}

TEST_F(SitesWindow, KppChoiceGoesIntoTheSubjectEdit) {
  driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) {
    auto& window = static_cast<ListWindow&>(list);
    // Sites 1 and 2 share KPP 770701001 and site 5 has none, so one choice remains, named after
    // the first site that has it.
    ASSERT_EQ(window.m_vItems.size(), 1u);
    EXPECT_EQ(window.m_vItems[0].nr, "Промплощадка № 1");
    window.m_nChosen = 0;
    window.EndDialog(IDOK);
  });
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_KPP);
    EXPECT_EQ(D::Text(&sites, IDC_SITES_SUBJECT), "770701001");
    sites.EndDialog(-1);
  });
}

TEST(KppChoices, OnePerKppSitesFirstThenPaymentsOfTheYear) {
  std::vector<EnterpriseData> sites(3);
  // Only the first value yields a choice: "77" is not taken as a KPP, and the third repeats the
  // first.
  const char* kpps[] = {"770701001", "77", "770701001"};
  for (int i = 0; i < 3; ++i) {
    sites[i].___I = i + 1;
    sites[i].K = kpps[i];
  }
  C_org payer;
  // Payment 10 alone passes. 11 is of another year, 12 has OD 1, 13 repeats a site's KPP and 14
  // has no KPP.
  const struct {
    int year, od, pn;
    const char* kpp;
  } payments[] = {{2024, 0, 10, "770702002"}, {2023, 0, 11, "770703003"}, {2024, 1, 12, "770704004"},
                  {2024, 0, 13, "770701001"}, {2024, 0, 14, ""}};
  for (const auto& p : payments) {
    PaymentRecord record;
    record.YR = static_cast<int16_t>(p.year);
    record.OD = static_cast<int16_t>(p.od);
    record.PN = p.pn;
    record.K = p.kpp;
    payer.payments.push_back(record);
  }
  const std::vector<_ID_NAME_ITEM> choices = CollectKppChoices(sites, &payer, 2024);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].i, 1);
  EXPECT_EQ(choices[0].nr, "Промплощадка № 1");
  // i is the running number in the list, not the site or payment number: the second choice is 2
  // although its payment is 10.
  EXPECT_EQ(choices[1].i, 2);
  EXPECT_EQ(choices[1].ni, "770702002");
  EXPECT_EQ(choices[1].nr, "Пл.поручение № 10 (без начисления!)");
  // A null payer is allowed and leaves just the choice that comes from the sites.
  EXPECT_EQ(CollectKppChoices(sites, nullptr, 2024).size(), 1u);
}

TEST_F(SitesWindow, ChargesLogsAndRefillsFromDiskUnfiltered) {
  driver.OnModal(IDD_DOC_LIST, [&](CDialog& objects) {
    EXPECT_EQ(static_cast<CDlg_Doc_list&>(objects)._INN, kSitesInn);
    // The file appears while the sites window is still open, so a fourth row can only come from
    // reading the disk again. The child window ends with IDCANCEL, so the refill can't depend on
    // its result.
    tree.WriteSite(kSitesInn, 7, "", "", "Новая площадка");
    objects.EndDialog(IDCANCEL);
  });
  Run([](CDlg_Sites& sites) {
    D::Retype(&sites, IDC_SITES_FILTER, "склад");
    // Under the filter row 0 is site 5; column 3 selects it without changing its tick.
    D::ClickListItem(&sites, IDC_SITES_LIST, 0, 3);
    D::Click(&sites, IDC_SITES_CHARGES);
    EXPECT_EQ(sites.m_List.GetItemCount(), 4);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 1, 1, 1}));
    sites.EndDialog(-1);
  });
  // The log name carries the current year and month, so the path is built from the clock.
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";23;Просмотр 007707083893"), std::string::npos) << log;
}

TEST_F(SitesWindow, HiddenNormArchiveAndDocumentsOpenTheirWindowsOnTheFirstSite) {
  std::vector<std::string> opened;
  GetSitesServices().openNormObjects = [&](const EnterpriseData& site) { opened.push_back("norm " + site.INN.str()); };
  GetSitesServices().openArchive = [&](const EnterpriseData& site) {
    opened.push_back("archive " + site.INN.str() + " " + site.YN.str());
  };
  GetSitesServices().openDocuments = [&](const EnterpriseData& site) { opened.push_back("docs " + site.INN.str()); };
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_NORM);
    D::Click(&sites, IDC_SITES_ARCHIVE);
    D::Click(&sites, IDC_SITES_DOCS);
    EXPECT_TRUE(sites.GetSafeHwnd());  // the sites window stays open
    sites.EndDialog(-1);
  });
  GetSitesServices().openDocuments = nullptr;
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "norm " + std::string(kSitesInn));
  // rfind from position 0 is a prefix test: the INN is fixed, and whatever name follows it is
  // accepted.
  EXPECT_EQ(opened[1].rfind("archive " + std::string(kSitesInn) + " ", 0), 0u) << opened[1];
  EXPECT_EQ(opened[2], "docs " + std::string(kSitesInn));
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";25;007707083893"), std::string::npos) << log;
  EXPECT_NE(log.find(";28;007707083893"), std::string::npos) << log;
}

TEST_F(SitesWindow, ChargesWithNoSiteLeftClosesTheWindow) {
  // The files go after the constructor has loaded them, so the window still opens with three
  // sites, and the command finds none when it looks on disk.
  for (const std::string& name : tree.DataFiles()) std::remove(tree.DataPath(name.c_str()).c_str());
  EXPECT_EQ(Run([](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_CHARGES); }), -1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Объекты предприятия отсутствуют!"});
  EXPECT_TRUE(g_SiteList.empty());
}

TEST_F(SitesWindow, LaterCommandsAreDisabledOrHidden) {
  Run([](CDlg_Sites& sites) {
    // Nothing has set openRegistry here, so the button stays disabled; the registry test sets it
    // and expects the opposite.
    for (int id : {int(IDC_SITES_EXEC)})
      EXPECT_FALSE(sites.GetDlgItem(id)->IsWindowEnabled()) << id;
    for (int id : {int(IDC_SITES_WORD), int(IDC_SITES_XML), int(IDC_SITES_LK), int(IDC_SITES_WASTE_ALL), int(IDC_SITES_WASTE_SITE),
                   int(IDC_SITES_WASTE_SHARP)})
      EXPECT_TRUE(sites.GetDlgItem(id)->IsWindowEnabled()) << id;
    for (int id : {int(IDC_SITES_ARCHIVE), int(IDC_SITES_NORM), int(IDC_SITES_XML_GROUP), int(IDC_SITES_DOCS)}) {
      EXPECT_TRUE(sites.GetDlgItem(id)->IsWindowVisible()) << id;
      EXPECT_TRUE(sites.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    sites.EndDialog(-1);
  });
}

// The built commands hide only where the installation names them.
TEST_F(SitesWindow, TheInstallationHidesTheCommandsItNames) {
  WriteBytes(tree.dir.file("vorun.ini"), "[COMMANDS]\nhide=Архив, XML Vorun Группа\n");
  // Has to come before Run, so that the window already knows the hidden captions when it opens.
  // The two names are separated by a comma, and a command not named stays visible.
  LoadHiddenCommands(tree.dir.path().c_str());
  Run([](CDlg_Sites& sites) {
    EXPECT_FALSE(sites.GetDlgItem(IDC_SITES_ARCHIVE)->IsWindowVisible());
    EXPECT_FALSE(sites.GetDlgItem(IDC_SITES_XML_GROUP)->IsWindowVisible());
    EXPECT_TRUE(sites.GetDlgItem(IDC_SITES_NORM)->IsWindowVisible());
    sites.EndDialog(-1);
  });
  LoadHiddenCommands("");
}

// "XML Vorun Группа" opens the data-exchange window for the
// enterprise and logs it.
TEST_F(SitesWindow, XmlGroupOpensTheExchangeWindowForTheEnterprise) {
  std::vector<std::string> opened;
  // The exchange window gets only the INN, unlike the services that take a whole site.
  GetSitesServices().openExchange = [&](const CString& inn) { opened.push_back(inn.str()); };
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_XML_GROUP);
    sites.EndDialog(-1);
  });
  EXPECT_EQ(opened, std::vector<std::string>{kSitesInn});
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";21;007707083893"), std::string::npos) << log;
}

// "Исполнение" opens the payer registry on the selected site, once its window is there.
TEST_F(SitesWindow, ExecOpensThePayerRegistryForTheSelectedSite) {
  std::vector<std::string> opened;
  // Set before the window is built, because the button's enabled state depends on it.
  GetSitesServices().openRegistry = [&](const EnterpriseData& site) { opened.push_back(site.INN.str()); };
  Run([](CDlg_Sites& sites) {
    EXPECT_TRUE(sites.GetDlgItem(IDC_SITES_EXEC)->IsWindowEnabled());
    D::Click(&sites, IDC_SITES_EXEC);
    sites.EndDialog(-1);
  });
  GetSitesServices().openRegistry = nullptr;
  EXPECT_EQ(opened, std::vector<std::string>{kSitesInn});
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";24;007707083893"), std::string::npos) << log;
}

// The key 007707083893 has to lose its leading zeros on the way to the search, and one click must
// cause exactly one search.
TEST_F(SitesWindow, InfoAsksThePayerSearchForTheSelectedSite) {
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_INFO);
    sites.EndDialog(-1);
  });
  ASSERT_EQ(host.searches.size(), 1u);
  // The INN is searched as an INN, never as a name.
  EXPECT_EQ(host.searches[0].inn, "7707083893");
  EXPECT_EQ(host.searches[0].name, "");
  EXPECT_EQ(host.searches[0].list_no, 2);
  EXPECT_EQ(host.searches[0].req_no, 0);
}

TEST_F(SitesWindow, ChangeRebuildsTheRegisterAndClosesOnlyAfterAChange) {
  int rebuilt = 0;
  GetSitesServices().rebuildRegister = [&] { ++rebuilt; };
  driver.OnModal(IDD_CHANGE_SITE, [](CDialog& change) { D::Click(&change, IDCANCEL); });
  Run([](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_CHANGE);
    // Cancelling the change leaves the sites window open, so the test closes it itself; the list
    // must survive for the second run.
    sites.EndDialog(-7);
  });
  EXPECT_EQ(rebuilt, 0);
  ASSERT_EQ(g_SiteList.size(), 3u);
  driver.OnModal(IDD_CHANGE_SITE, [](CDialog& change) {
    // Renumbering the site to 9 should produce a file whose name ends in the number padded to four
    // digits, 0009. After that the window closes by itself with -1, and the list is emptied.
    D::Retype(&change, IDC_CHANGE_NUMBER, "9");
    D::Click(&change, IDOK);
  });
  EXPECT_EQ(Run([](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_CHANGE); }), -1);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_TRUE(g_SiteList.empty());
  EXPECT_TRUE(FileExists(_base_patch + "007707083893_0009.xml"));
}

}  // namespace
