// The payment documents information window: its counts come back from report 14 while
// it is open; its list buttons request report 15 by state.

#include "treasury_window_support.h"

namespace {

using D = WinTestDriver;

// Stubs report 14, so the window's counts are known numbers when a test reads them back.
class PayDocInfoTest : public TreasuryWindowTest {
 protected:
  PayDocInfoTest() {
    // Report 14's counts: states 1, 11, 2, a count never shown, and 3.
    RegisterReportSteps(
        14,
        [](CReportBuilder& b, _REP_FILTER) {
          // The window shows whole numbers, so 2.4 appears as 2. The total expected in the first
          // test is 10, made from 3, 1, 2.4 and 4; the 99 in slot 3 would push it past 100 if it
          // were counted.
          const double counts[] = {3, 1, 2.4, 99, 4};
          for (int i = 0; i < 5; ++i) b.amounts[i] = counts[i];
        },
        nullptr);
  }
  // Null steps take the stub's place, so its registration does not outlast the fixture.
  ~PayDocInfoTest() override { RegisterReportSteps(14, nullptr, nullptr); }
  void RunInfo(CTime first, CTime last, const std::function<void(CDlgPayDocInfo&)>& act) {
    {
      // The inner block destroys the window before g_pPayDocsWnd is checked, so the check sees the
      // state after the destructor has run.
      CDlgPayDocInfo window;
      window.m_FirstDay = first;
      window.m_LastDay = last;
      driver.OnModal(IDD_PAY_DOC_INFO, [&](CDialog& shown) {
        act(static_cast<CDlgPayDocInfo&>(shown));
        // act may have closed the window itself, in which case there is no handle left to end.
        if (shown.GetSafeHwnd()) shown.EndDialog(IDOK);
      });
      window.DoModal();
    }
    // Closed, it takes no more counts.
    EXPECT_EQ(g_pPayDocsWnd, nullptr);
  }
};

TEST_F(PayDocInfoTest, OpeningShowsTheCountsOfTheRange) {
  const CTime day(2024, 3, 5, 0, 0, 0);
  RunInfo(day, day, [&](CDlgPayDocInfo& w) {
    EXPECT_EQ(g_pPayDocsWnd, static_cast<ReportReceiver*>(&w));
    EXPECT_EQ(D::Text(&w, IDC_PDI_OPEN_PLAIN), "3");
    EXPECT_EQ(D::Text(&w, IDC_PDI_OPEN_REFINED), "1");
    EXPECT_EQ(D::Text(&w, IDC_PDI_UNCONFIRMED), "2");
    EXPECT_EQ(D::Text(&w, IDC_PDI_CONFIRMED), "4");
    EXPECT_EQ(D::Text(&w, IDC_PDI_TOTAL), "10");
    for (int id : {IDC_PDI_SUBJECT, IDC_PDI_SUBJECT_PICK, IDC_PDI_BY_DISTRICT, IDC_PDI_DISTRICT, IDC_PDI_DISTRICT_PICK})
      EXPECT_FALSE(w.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_FALSE(w.GetDlgItem(IDC_PDI_BY_SUBJECT)->IsWindowEnabled());
  });
  // The test clicks no button: the single request comes from opening the window.
  ASSERT_EQ(host.reports.size(), 1u);
  const _REP_FILTER& r = host.reports[0];
  EXPECT_EQ(r.req_no, 14);
  EXPECT_EQ(r.list_no, -1);
  EXPECT_EQ(r.per_from, day);
  EXPECT_EQ(r.per_to, day);
  EXPECT_EQ(r.title, "Диапазон запросов: с 05.03.2024 по 05.03.2024");
  EXPECT_EQ(r.subj, 0);
  EXPECT_EQ(r.raion, "");
  EXPECT_EQ(r.only_sel, 0);
}

TEST_F(PayDocInfoTest, ListsOfOneState) {
  const struct {
    int button;
    uint16_t state;
    const char* note;
  } cases[] = {
      {IDC_PDI_LIST_OPEN_REFINED, 11, "Запросы с 01.02.2024 по 29.02.2024: без уведомления, с уточнением"},
      {IDC_PDI_LIST_OPEN_PLAIN, 1, "Запросы с 01.02.2024 по 29.02.2024: без уведомления, без уточнения"},
      {IDC_PDI_LIST_UNCONFIRMED, 2, "Запросы с 01.02.2024 по 29.02.2024: уведомление не подтверждено"},
      {IDC_PDI_LIST_CONFIRMED, 3, "Запросы с 01.02.2024 по 29.02.2024: уведомление подтверждено"},
  };
  RunInfo(CTime(2024, 2, 1, 0, 0, 0), CTime(2024, 2, 29, 0, 0, 0), [&](CDlgPayDocInfo& w) {
    for (const auto& c : cases) D::Click(&w, c.button);
    // The previous-year button asks first. The first click is answered No and requests nothing,
    // the second Yes, so there are two questions but one report.
    boxes.answers = {IDNO, IDYES};
    D::Click(&w, IDC_PDI_PREV_YEAR);
    D::Click(&w, IDC_PDI_PREV_YEAR);
  });
  // One request from opening, four from the list buttons and one confirmed previous-year request
  // make six.
  ASSERT_EQ(host.reports.size(), 6u);
  // Index 0 is the opening's report 14, so case i is matched with report i + 1.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(host.reports[i + 1].req_no, 15);
    EXPECT_EQ(host.reports[i + 1].only_sel, cases[i].state);
    EXPECT_EQ(host.reports[i + 1].title, cases[i].note);
  }
  // The year named is the one before the range's: 2024 gives 2023.
  const char kNote[] = "Уточнения с 01.02.2024 по 29.02.2024 поступлений 2023 года";
  EXPECT_EQ(boxes.texts, (std::vector<std::string>(2, std::string("Сформировать отчет?\n\n") + kNote)));
  EXPECT_EQ(host.reports[5].only_sel, 4);
  EXPECT_EQ(host.reports[5].title, kNote);
}

// A first day after the last requests nothing from any button; the counts keep their text.
TEST_F(PayDocInfoTest, ReversedRangeRequestsNothing) {
  RunInfo(CTime(2024, 3, 2, 0, 0, 0), CTime(2024, 3, 1, 0, 0, 0), [&](CDlgPayDocInfo& w) {
    for (int button : {IDC_PDI_REQUEST, IDC_PDI_LIST_CONFIRMED, IDC_PDI_PREV_YEAR}) D::Click(&w, button);
    EXPECT_EQ(D::Text(&w, IDC_PDI_TOTAL), "");
  });
  // Opening the window requests too, so it is refused like the buttons: one box from opening and
  // one from each of the three clicks make four.
  EXPECT_EQ(boxes.texts, std::vector<std::string>(4, "Не верный диапазон документов"));
  EXPECT_TRUE(host.reports.empty());
}

}  // namespace
