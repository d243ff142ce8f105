// The registry's report buttons: what each sends, and who may press it.

#include "registry_test_support.h"

namespace {

using D = WinTestDriver;

// Presses the buttons of the table in turn and compares each request with its row. Some of them,
// such as IDC_REG_REP133 and IDC_REG_FOO2, are hidden until F12 is pressed; the driver's click
// reaches them all the same.
TEST_F(RegistryTest, EachReportButtonSendsItsReport) {
  // The key1 of a row is the list_no expected in the request. It tells apart the two buttons that
  // share report 132, as 1 and 2. New rows belong at the end, because the checks after the run
  // find their reports by position.
  const struct {
    int button;
    int16_t number;
    int16_t key1;
  } buttons[] = {{IDC_REG_REP131, 131, -1},     {IDC_REG_REP132_FROM, 132, 1}, {IDC_REG_REP132_TO, 132, 2},
                 {IDC_REG_REP133, 133, -1},     {IDC_REG_REP134, 134, 0},      {IDC_REG_REP135, 135, -1},
                 {IDC_REG_REP136, 136, -1},     {IDC_REG_REP140, 140, -1},     {IDC_REG_REP142, 142, -1},
                 {IDC_REG_REP145, 145, -1},     {IDC_REG_REP146, 146, -1},     {IDC_REG_REP147, 147, -1},
                 {IDC_REG_REP148, 148, -1},     {IDC_REG_REP528, 528, -1},     {IDC_REG_REP533, 533, -1},
                 {IDC_REG_REP538, 538, -1},     {IDC_REG_REP540, 540, -1},     {IDC_REG_REP541, 541, -1},
                 {IDC_REG_REP220, 220, -1},     {IDC_REG_FOO2, 534, -1}};
  // One yes for each of the two reports that ask first, 133 and 534. The parentheses matter: they
  // make two elements of IDYES, while braces would make the elements 2 and IDYES.
  boxes.answers = std::deque<int>(2, IDYES);
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_FIND);
    // Different years for the comparisons, a start of receipts the penalties accept.
    D::Choose(&registry, IDC_REG_YEAR, 23);
    // The lists of years begin at 2000, so entry 23 is 2023, the year that each request must
    // carry, and entry 24 is 2024.
    D::Choose(&registry, IDC_REG_YEAR2, 24);
    D::PickDate(&registry, IDC_REG_POST_FROM, 2023, 1, 1);
    for (const auto& b : buttons) {
      const size_t sent = host.reports.size();
      D::Click(&registry, b.button);
      // Stops the lambda when a button sent nothing, before back() could return the report of the
      // button pressed earlier.
      ASSERT_EQ(host.reports.size(), sent + 1) << b.number;
      const _REP_FILTER& report = host.reports.back();
      EXPECT_EQ(report.req_no, b.number);
      EXPECT_EQ(report.list_no, b.key1) << b.number;
      EXPECT_EQ(report.year, 2023);
    }
  });
  // The positions follow the table: 4 is report 134, 2 is the second 132, 17 is 541, 9 is 145 and
  // 19 is 534.
  EXPECT_EQ(host.reports[4].inn, "007707083893");
  EXPECT_EQ(host.reports[2].title, "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (Сопоставление получателя - плательщику)");
  // The title names three years that end with the chosen one, 2023.
  EXPECT_EQ(host.reports[17].title, "2021, 2022, 2023 годы. ПНВОС, поступления ФК по ОКТМО");
  EXPECT_EQ(host.reports[9].kv, 1);
  EXPECT_EQ(host.reports[9].kv2, 4);
  EXPECT_EQ(host.reports[19].title,
            "Переуточнение в выбранных предприятиях платежей за отходы отходов 2018 на новый КБК");
  // The full list is compared, so it also proves that the other eighteen buttons showed no
  // message.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "Корректировка отнесения платежей!\n\nПродолжть?",
                             "Переуточнение в выбранных предприятиях платежей за отходы отходов 2018 на новый "
                             "КБК!\n\nПродолжть?"}));
}

// Role 2 meets each kind of refusal in one window. The refused clicks come first, so that a single
// check for an empty list of reports covers them all.
TEST_F(RegistryTest, ReportChecksAndRefusals) {
  host.user.rol = 2;
  RunRegistry([&](CDlg_Registry& registry) {
    // Equal years by default: the comparisons refuse.
    D::Click(&registry, IDC_REG_REP145);
    // Entries 20 and 19 are 2020 and 2019. The years now differ, so the refusal is about their
    // order: the first is later than the second.
    D::Choose(&registry, IDC_REG_YEAR, 20);
    D::Choose(&registry, IDC_REG_YEAR2, 19);
    D::Click(&registry, IDC_REG_REP147);
    // The last day before 2016, the first year for which penalties are charged.
    D::PickDate(&registry, IDC_REG_POST_FROM, 2015, 12, 31);
    D::Click(&registry, IDC_REG_REP533);
    // These three reports need rights that role 2 lacks, and each click adds its own message.
    for (int id : {IDC_REG_REP132_FROM, IDC_REG_REP132_TO, IDC_REG_REP133}) D::Click(&registry, id);
    EXPECT_TRUE(host.reports.empty());
    // Report 131 has no such limit, and its title is just the chosen year.
    D::Click(&registry, IDC_REG_REP131);
    EXPECT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports.back().title, "2020");
    D::Click(&registry, IDC_REG_AUTO_ASSIGN);
  });
  // The messages stand in the order of the clicks above; the last comes from the automatic
  // assignment, which sends no report.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Сравниваемые годы должны различаться!",
                                                   "Не верно указаны годы периода!",
                                                   "Начисление Пеней начинается с 2016-го года!", kRightsText,
                                                   kRightsText, kRightsText, "В разработке!"}));
}

TEST_F(RegistryTest, AssignmentReportsComeFromRegistryZeroAndAnsweredNoSendNothing) {
  boxes.answers = {IDNO};
  // Role 1 from the fixture passes the check of rights, so the question appears and the answer
  // IDNO ends the matter.
  RunRegistry([&](CDlg_Registry& registry) { D::Click(&registry, IDC_REG_REP133); });
  // The last argument opens the registry in mode 1, where report 134 is refused.
  RunRegistry([&](CDlg_Registry& registry) { D::Click(&registry, IDC_REG_REP134); }, 1);
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Корректировка отнесения платежей!\n\nПродолжть?",
                                                   "Отнесение только из реестра №0"}));
}

}  // namespace
