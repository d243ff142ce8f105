// The sites window's payment report and its hidden collections through the test driver,
// over a periods page that records what it is asked and a print job that records what
// it would print.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "print_forms/shown_form.h"
#include "refbooks/oktmo_spr.h"
#include "sites/site_collection.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_sites.h"
#include "sites_test_support.h"
#include "workspace/dlg_report_periods.h"

namespace {

using D = WinTestDriver;

PeriodData ReportPeriod(int year, int quarter, int number, int locked = 0) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  period._B = static_cast<int16_t>(locked);
  return period;
}

// A page that records the sites and periods selected and locks like the periods page:
// the lock word set and the site saved, or refused.
class FakePeriodPage : public SitePeriodPage {
 public:
  FakePeriodPage() : previous_(SetSitePeriodPage(this)) {}
  ~FakePeriodPage() override { SetSitePeriodPage(previous_); }
  void SelectPeriod() override {
    const PeriodData& period = g_CurEnterpriseFile.OBJ.OTP_v.at(g_CurPeriodIndex);
    selected.push_back({g_CurEnterpriseFile.OBJ.___I, period.N});
    splitSeen.push_back(split_by_kbk);
    if (onSelect) onSelect();
  }
  bool SetPeriodLock(bool lock) override {
    locks.push_back(g_CurEnterpriseFile.OBJ.___I);
    g_CurEnterpriseFile.OBJ.OTP_v.at(g_CurPeriodIndex)._B = lock ? 1 : 0;
    return g_CurEnterpriseFile.SaveEnterpriseFile();
  }

  std::vector<std::pair<int, int>> selected;  // site, report number
  std::vector<int> splitSeen;
  std::vector<int> locks;
  std::function<void()> onSelect;

 private:
  SitePeriodPage* previous_;
};

// What the print job got.
struct PrintedJob {
  std::vector<std::pair<int, int>> items;  // site, report number
  std::vector<std::string> offices;        // the supervising office of each item
  int bySources = 0, notes = 0, pageCount = 0, withPayments = 0;
  std::string date;
  bool progress = false;
  bool separatorAfterPrintedOnly = false;
  int batch = 0, keepRunning = 0;
};
std::vector<PrintedJob> g_printed;

bool RecordPrint(_DECL_CALC& decl, bool separatorAfterPrintedOnly) {
  PrintedJob job;
  job.separatorAfterPrintedOnly = separatorAfterPrintedOnly;
  for (const _DECL_OBJ_CALC& item : decl.items) {
    job.items.push_back({item.site_no, item.N});
    job.offices.push_back(item.RN.GetString());
  }
  job.bySources = decl.form_flag_1;
  job.notes = decl.form_flag_2;
  job.pageCount = decl.form_flag_3;
  job.withPayments = decl.with_payments;
  job.date = decl.form_text_1.GetString();
  job.progress = decl.wait_window != nullptr;
  job.batch = g_bBatchMode;
  job.keepRunning = g_bKeepRunning;
  g_printed.push_back(job);
  return true;
}

std::vector<int> HistoryCodes(int site) {
  EnterpriseFile file;
  file.OBJ.INN = kSitesInn;
  file.OBJ.___I = site;
  file.load_log();
  std::vector<int> codes;
  for (const HistoryRecord& entry : file.history) codes.push_back(entry.C);
  return codes;
}

PeriodData StoredPeriod(SitesTree& tree, int site, size_t index) {
  EnterpriseFile file;
  CString name;
  name.Format("%s_%.4d.xml", kSitesInn, site);
  EXPECT_TRUE(file.ReadEnterpriseXml(tree.DataPath(name).c_str(), false));
  return file.OBJ.OTP_v.at(index);
}

// The names of the files in the report folder, as the file system has them.
std::vector<std::string> ReportFiles(SitesTree& tree) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(tree.dir.path() + "base/Data/Xml_rep/"))
    names.push_back(entry.path().filename().string());
  return names;
}

class SitesReports : public ::testing::Test {
 protected:
  SitesReports() : previousJob_(SetSitesPrintJob(RecordPrint)) {
    g_printed.clear();
    // Site 1: two reports of the second quarter of 2015, the greater one reported;
    // site 2: its report locked already; site 3: no periods; site 4: only on disk.
    tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"", "г. Москва",
                   {ReportPeriod(2015, 2, 0), ReportPeriod(2015, 2, 1), ReportPeriod(2016, 5, 0)});
    tree.WriteSite(kSitesInn, 2, "770701001", "45000000002", "Цех № 2", "г. Москва",
                   {ReportPeriod(2015, 2, 0, 1), ReportPeriod(2016, 5, 0, 1)});
    tree.WriteSite(kSitesInn, 3, "", "45000000003", "Склад", "д. Ивановское");
    LoadEnterpriseFile(kSitesInn, g_SiteList);
    tree.WriteSite(kSitesInn, 4, "", "45000000004", "Котельная", "", {ReportPeriod(2015, 2, 0)});
  }
  ~SitesReports() override {
    SetSitesPrintJob(previousJob_);
    split_by_kbk = 1;
  }

  // Runs the window on the year and, before 2016, the quarter; then the action.
  void Run(int year, int quarter, const std::function<void(CDlg_Sites&)>& act) {
    CDlg_Sites sites;
    driver.OnModal(IDD_SITES, [&](CDialog& shown) {
      auto& window = static_cast<CDlg_Sites&>(shown);
      CString text;
      text.Format("%d", year);
      D::Choose(&window, IDC_SITES_YEAR, window.m_Year.FindStringExact(-1, text));
      // Every site, whatever filter the window proposes.
      window.m_Subject.SetWindowText("");
      if (year < 2016) D::Click(&window, IDC_SITES_Q1 + quarter - 1);
      act(window);
      EXPECT_EQ(window._bJobRunning, 0);
      window.EndDialog(-1);
    });
    sites.DoModal();
    EXPECT_EQ(g_bBatchMode, 0);
    EXPECT_EQ(g_bKeepRunning, 0);
  }

  SitesTree tree;
  FakeSitesHost host;
  WinTestDriver driver;
  MessageRecorder boxes;
  FakePeriodPage page;

 private:
  SitesPrintJob previousJob_;
};

TEST_F(SitesReports, WordReportLocksTheGreaterReportAndPrintsTheTickedSites) {
  Run(2015, 2, [](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_BY_SOURCES);
    D::PickDate(&sites, IDC_SITES_DATE, 2024, 3, 7);
    D::Click(&sites, IDC_SITES_WORD);
  });
  // Said once the report is done: the period this run locked, not the one locked before.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отчет за 2 квартал 2015 года заблокирован.\n\nпп № 1, отчет № 1"});
  EXPECT_EQ(page.selected, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
  EXPECT_EQ(page.locks, std::vector<int>{1});
  EXPECT_EQ(StoredPeriod(tree, 1, 1)._B, 1);
  EXPECT_EQ(StoredPeriod(tree, 1, 0)._B, 0);
  EXPECT_EQ(HistoryCodes(1), std::vector<int>{5});
  EXPECT_TRUE(HistoryCodes(2).empty());
  ASSERT_EQ(g_printed.size(), 1u);
  const PrintedJob& job = g_printed[0];
  EXPECT_EQ(job.items, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
  EXPECT_EQ(job.bySources, 0);
  EXPECT_EQ(job.notes, 1);
  EXPECT_EQ(job.pageCount, 1);
  EXPECT_EQ(job.withPayments, 0);
  EXPECT_EQ(job.date, "07 03 2024");
  EXPECT_TRUE(job.progress);
  EXPECT_TRUE(job.separatorAfterPrintedOnly);
  EXPECT_EQ(job.batch, 1);
  // The current enterprise is the last ticked site that loaded, here without the period.
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.___I, 3);
  EXPECT_EQ(g_CurPeriodIndex, -1);
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";15;007707083893"), std::string::npos) << log;
}

// A site of a subject that a regional office serves is declared under that office, as
// the general page shows it, though its file holds none; another keeps its own.
TEST_F(SitesReports, TheDeclarationNamesTheOfficeAsTheGeneralPageDoes) {
  for (int site : {1, 2}) {
    EnterpriseFile file;
    CString name;
    name.Format("%s_%.4d.xml", kSitesInn, site);
    ASSERT_TRUE(file.ReadEnterpriseXml(tree.DataPath(name).c_str(), false));
    file.OBJ.S = site == 1 ? 52 : 77;
    file.OBJ.RN = site == 1 ? "" : "Управление по г. Москве";
    file.path = tree.DataPath(name).c_str();
    ASSERT_TRUE(file.SaveEnterpriseFile());
  }
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WORD); });
  ASSERT_EQ(g_printed.size(), 1u);
  EXPECT_EQ(g_printed[0].offices, (std::vector<std::string>{"Волжско-Окское межрегиональное управление Росприроднадзора",
                                                           "Управление по г. Москве"}));
}

TEST_F(SitesReports, AnnualStepForTheWholeYearOrWhenSummedByOktmo) {
  const struct {
    int year, quarter;
    bool byOktmo;
    int withPayments;
  } cases[] = {{2015, 2, false, 0}, {2015, 2, true, 1}, {2016, 2, false, 1}};
  for (const auto& c : cases) {
    g_printed.clear();
    Run(c.year, c.quarter, [&](CDlg_Sites& sites) {
      if (c.byOktmo) D::Click(&sites, IDC_SITES_BY_OKTMO);
      D::Click(&sites, IDC_SITES_WORD);
    });
    ASSERT_EQ(g_printed.size(), 1u) << c.year;
    EXPECT_EQ(g_printed[0].withPayments, c.withPayments) << c.year << c.byOktmo;
    EXPECT_EQ(g_printed[0].items.size(), 2u);
  }
}

TEST_F(SitesReports, NothingGatheredSaysSoAndPrintsNothing) {
  Run(2015, 3, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WORD); });
  Run(2015, 2, [](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_INVERT);
    D::Click(&sites, IDC_SITES_WORD);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют.", "Данные отсутствуют."}));
  EXPECT_TRUE(g_printed.empty());
}

TEST_F(SitesReports, CancelStopsBeforeTheNextSiteAndPrintsNothing) {
  Run(2015, 2, [&](CDlg_Sites& sites) {
    page.onSelect = [&] { D::Click(sites.m_pWait.get(), IDC_WAIT_CANCEL); };
    D::Click(&sites, IDC_SITES_WORD);
  });
  EXPECT_EQ(page.selected.size(), 1u);
  EXPECT_TRUE(g_printed.empty());
  // The period locked before the stop stays locked, and the user hears of it.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отчет за 2 квартал 2015 года заблокирован.\n\nпп № 1, отчет № 1"});
}

// The filter takes the KPP, or without one the subject code of the OKTMO.
TEST_F(SitesReports, FilterOnKppOrSubjectCode) {
  OKTMO_SPR.clear();
  _SUBJ subject;
  subject.S = 23;
  subject.P = 3;
  OKTMO_SPR.push_back(subject);
  std::vector<EnterpriseData> sites(3);
  const char* kpps[] = {"230101001", "", "770101001"};
  for (int i = 0; i < 3; ++i) {
    sites[i].INN = kSitesInn;
    sites[i].___I = i + 1;
    sites[i].K = kpps[i];
    sites[i].M = "03000000001";
    tree.WriteSite(kSitesInn, i + 1, kpps[i], "03000000001", "", "", {ReportPeriod(2015, 2, 0, 1)});
    sites[i]._bMark = 1;
  }
  const struct {
    const char* filter;
    std::vector<std::pair<int, int>> selected;
  } cases[] = {{"23", {{1, 0}, {2, 0}}}, {"2", {{1, 0}, {2, 0}, {3, 0}}}, {"7701", {{3, 0}}}, {"230", {{1, 0}}}};
  for (const auto& c : cases) {
    page.selected.clear();
    SiteCollectRequest request;
    request.year = 2015;
    request.quarter = 2;
    request.filter = c.filter;
    _DECL_CALC decl;
    const SiteCollectResult result = CollectSiteDeclarations(
        sites, request, page, decl, [] { return true; }, [](int) {});
    EXPECT_EQ(page.selected, c.selected) << c.filter;
    EXPECT_EQ(result.reported, static_cast<int>(c.selected.size())) << c.filter;
  }
  OKTMO_SPR.clear();
}

// Without the periods page the rule of the user's role holds: a refused user hears it
// once and gets the report with the periods unlocked.
TEST_F(SitesReports, LockFollowsTheRoleRuleWithOneRefusal) {
  SetSitePeriodPage(nullptr);
  tree.WriteSite(kSitesInn, 2, "770701001", "45000000002", "Цех № 2", "г. Москва", {ReportPeriod(2015, 2, 0)});
  host.user.rol = 2;
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WORD); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  ASSERT_EQ(g_printed.size(), 1u);
  EXPECT_EQ(g_printed[0].items.size(), 2u);
  EXPECT_EQ(StoredPeriod(tree, 1, 1)._B, 0);
  EXPECT_EQ(StoredPeriod(tree, 2, 0)._B, 0);
  EXPECT_TRUE(HistoryCodes(1).empty());

  boxes.texts.clear();
  host.user.rol = 3;
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WORD); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отчет за 2 квартал 2015 года заблокирован.\n\n"
                                                  "пп № 1, отчет № 1\nпп № 2, отчет № 0"});
  const PeriodData locked = StoredPeriod(tree, 2, 0);
  EXPECT_EQ(locked._B, 1);
  EXPECT_EQ(locked._UID, 11);
  EXPECT_EQ(HistoryCodes(2), std::vector<int>{5});
  SetSitePeriodPage(&page);
}

TEST_F(SitesReports, HiddenCollectionsWriteHistoryForEverySiteAndRestoreTheSplit) {
  split_by_kbk = 1;
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_EXCEL_RPN); });
  EXPECT_EQ(split_by_kbk, 1);
  EXPECT_EQ(page.splitSeen, (std::vector<int>{0, 0}));
  EXPECT_EQ(page.locks, std::vector<int>{1});
  EXPECT_EQ(HistoryCodes(1), std::vector<int>{19});
  EXPECT_EQ(HistoryCodes(2), std::vector<int>{19});
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"Выгрузка MS Excel завершена.\n\n Отчет за 2 квартал заблокирован."});
  EXPECT_TRUE(g_printed.empty());
}

TEST_F(SitesReports, HiddenCollectionsReportCompletionOnlyAfterALockOrAFile) {
  Run(2015, 3, [](CDlg_Sites& sites) {
    D::Click(&sites, IDC_SITES_EXCEL_RPN);
    D::Click(&sites, IDC_SITES_XML_ZAR);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют.", "Данные отсутствуют."}));
  boxes.texts.clear();
  // Refused locks leave the periods unlocked: nothing to call locked.
  SetSitePeriodPage(nullptr);
  host.user.rol = 2;
  tree.WriteSite(kSitesInn, 2, "770701001", "45000000002", "Цех № 2", "г. Москва", {ReportPeriod(2015, 2, 0)});
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_EXCEL_RPN); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  SetSitePeriodPage(&page);
  boxes.texts.clear();
  // Stopped by "Отмена": no file, no completion.
  Run(2015, 2, [&](CDlg_Sites& sites) {
    page.onSelect = [&] { D::Click(sites.m_pWait.get(), IDC_WAIT_CANCEL); };
    D::Click(&sites, IDC_SITES_XML_ZAR);
  });
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_FALSE(DirectoryExists(_base_patch + "Xml_rep\\"));
}

TEST_F(SitesReports, RegionXmlWritesTheDeclarationFile) {
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_XML_ZAR); });
  EXPECT_EQ(HistoryCodes(1), std::vector<int>{18});
  EXPECT_EQ(HistoryCodes(2), std::vector<int>{18});
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back(), "Выгрузка XML завершена.\n\n Отчет за 2 квартал заблокирован.");
  const std::vector<std::string> written = ReportFiles(tree);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].rfind(kSitesInn, 0), 0u) << written[0];
}

TEST_F(SitesReports, OwnExchangeFileTakesEverySiteFileWithThePeriod) {
  Run(2015, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_XML); });
  const std::vector<std::string> written = ReportFiles(tree);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_NE(cp1251::FromUtf8(written[0]).find("_рсч_007707083893_2015_2_квартал_"), std::string::npos);
  const std::string bytes = ReadBytes(tree.dir.path() + "base/Data/Xml_rep/" + written[0]);
  EXPECT_NE(bytes.find("Котельная"), std::string::npos);
  EXPECT_EQ(bytes.find("Склад"), std::string::npos);
  boxes.texts.clear();
  std::filesystem::remove_all(tree.dir.path() + "base/Data/Xml_rep/");
  Run(2015, 3, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_XML); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют!"});
  EXPECT_FALSE(DirectoryExists(_base_patch + "Xml_rep\\"));
}

// The real print job over the two sites of a whole year: one document made from the
// base template, with the title page of the first site and its pages counted, and the
// amounts in kopecks.
TEST_F(SitesReports, WordReportPrintsOneDocumentFromTheBaseTemplate) {
  PeriodData year = ReportPeriod(2016, 5, 0);
  StationaryEmissionRow emission;
  emission.NI = 1;
  emission.NAMEI = "Котельная";
  emission.ref_name = "Азота диоксид";
  emission.M = emission.mass_norm1 = 2;
  year.ST.rows = {emission};
  tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"", "г. Москва",
                 {ReportPeriod(2015, 2, 0), ReportPeriod(2015, 2, 1), year});
  // The page's recalculation gives the row its payment.
  page.onSelect = [] {
    for (StationaryEmissionRow& row : g_CurEnterpriseFile.OBJ.OTP_v.at(g_CurPeriodIndex).ST.rows)
      row.pay_norm = row.pay_norm1 = 67929;
  };
  SetSitesPrintJob(nullptr);
  _template_patch = VORUN_FORM_TEMPLATES;
  ShownForms shown;
  Run(2016, 1, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_WORD); });
  SetSitesPrintJob(RecordPrint);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отчет за 2016 год заблокирован.\n\nпп № 1, отчет № 0"});
  ASSERT_EQ(g_shownForms.size(), 1u);
  ShownForm doc(g_shownForms[0]);
  EXPECT_EQ(doc.Cell(1, 0, 1, 3), "2016");
  EXPECT_EQ(doc.Boxes(2, 9, 1, 4, 1), std::to_string(doc.Pages()));
  EXPECT_TRUE(doc.LandscapeAtEnd());
  // The calculation page's boxes (the form up to 2018), then the stationary form's line
  // and total.
  ASSERT_EQ(doc.Tables(), 8);
  for (int nested : {2, 3, 9, 10})
    EXPECT_EQ(doc.Boxes(3, nested, 1, 1, 12), "    67929.00") << nested;
  EXPECT_EQ(doc.Boxes(3, 5, 1, 1, 12), "        0.00");
  // Split by sources: the source's heading, its line, its subtotal and the total.
  ASSERT_EQ(doc.Rows(8, 0), 5);
  EXPECT_EQ(doc.Cell(8, 0, 3, 14) + "|" + doc.Cell(8, 0, 4, 14) + "|" + doc.Cell(8, 0, 5, 14) + "|" +
                doc.Cell(8, 0, 5, 17),
            "67929,00|67929,00|67929,00|67929,00");
}

enum : UINT { IDD_SITES_PAGE_FRAME = 9361 };

const bool pageFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SITES_PAGE_FRAME, "Отчеты", WS_POPUP | WS_CAPTION, 0, 0, 486, 294, "MS Sans Serif", 8, {}});

// The main window's periods page lists the site just loaded, selects the collected
// period rather than its last row, and locks it.
TEST_F(SitesReports, MainPeriodsPageSelectsAndLocksTheCollectedPeriod) {
  SetSitePeriodPage(nullptr);
  CDialog frame(IDD_SITES_PAGE_FRAME, nullptr);
  driver.OnModal(IDD_SITES_PAGE_FRAME, [&](CDialog& shown) {
    CDlg_ReportPeriods periods(&shown);
    periods.Create(IDD_PAGE_PERIODS, &shown);
    Run(2015, 2, [](CDlg_Sites& sites) {
      D::Click(&sites, IDC_SITES_INVERT);
      D::ClickListItem(&sites, IDC_SITES_LIST, 0, 0);
      D::Click(&sites, IDC_SITES_WORD);
    });
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.___I, 1);
    EXPECT_EQ(g_CurPeriodIndex, 1);
    EXPECT_EQ(periods.m_List.GetItemCount(), 3);
    EXPECT_EQ(periods.m_List.GetSelected(), 1);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[1]._B, 1);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.OTP_v[0]._B, 0);
    EXPECT_EQ(periods.m_Lock.GetCheck(), BST_CHECKED);
    shown.EndDialog(IDCANCEL);
  });
  frame.DoModal();
  SetSitePeriodPage(&page);
  ASSERT_EQ(g_printed.size(), 1u);
  EXPECT_EQ(g_printed[0].items, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(HistoryCodes(1), std::vector<int>{5});
}

}  // namespace

TEST_F(SitesReports, PersonalAccountDeclarationOfTheYear) {
  // Every question, the one over the collection's remarks too, is answered "Да".
  boxes.answers.assign(20, IDYES);
  const time_t before = CTime::GetCurrentTime().GetTime();
  Run(2016, 0, [](CDlg_Sites& sites) {
    ASSERT_EQ(sites.m_UseDate.GetCheck(), BST_CHECKED);  // "дата" is on when the window opens
    sites.m_Date.SetTime(CTime(2020, 3, 15, 10, 0, 0));
    D::Click(&sites, IDC_SITES_LK);
  });
  const time_t after = CTime::GetCurrentTime().GetTime();
  const std::vector<std::string> written = ReportFiles(tree);
  ASSERT_EQ(written.size(), 1u) << (boxes.texts.empty() ? "" : boxes.texts[0]);
  EXPECT_NE(written[0].find("_" + std::string(kSitesInn) + "_2016_"), std::string::npos) << written[0];
  // The calculation's own warnings on the fixture and the export's remarks come first;
  // the export's message ends the run.
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back().rfind("Экспорт 2016 года завершен.\nВыгружено: ", 0), 0u) << boxes.texts.back();
  EXPECT_TRUE(std::any_of(boxes.texts.begin(), boxes.texts.end() - 1,
                          [](const std::string& text) { return text.rfind("Замечания к выгрузке:", 0) == 0; }));
  const std::string bytes = ReadBytes(tree.dir.path() + "base/Data/Xml_rep/" + written[0]);
  // The picked day at the clock's time of the export, not the picker's 10:00; the update
  // a second and the export two seconds after it.
  bool stamped = false;
  for (time_t t = before; t <= after && !stamped; ++t) {
    const CTime clock(static_cast<int32_t>(t));
    const CTime made(2020, 3, 15, clock.GetHour(), clock.GetMinute(), clock.GetSecond());
    const auto stamp = [&](const char* name, int32_t plus) {
      return std::string(name) + "=\"" + CTime(made.GetTime() + plus).Format("%Y-%m-%d %H:%M:%S").GetString() + "\"";
    };
    stamped = bytes.find(stamp("created_at", 0)) != std::string::npos &&
              bytes.find(stamp("updated_at", 1)) != std::string::npos &&
              bytes.find(stamp("ExpDate", 2)) != std::string::npos;
  }
  EXPECT_TRUE(stamped) << bytes.substr(0, 400);

  boxes.texts.clear();
  Run(2014, 2, [](CDlg_Sites& sites) { D::Click(&sites, IDC_SITES_LK); });
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back(), "Данные за 2014 год отсутствуют!");
}
