// The collectors of the payments by district (120 to 122) and by code and month (131)
// over a few payers held in memory.

#include <functional>
#include <tuple>

#include "payments/report_builder.h"
#include "reports_fixture.h"

namespace {

// Three payers: two in the district 22607, one in 22637 with a payment of a foreign code
// under a four-character OKTMO.
class PaymentCollectors : public ReportsTest {
 protected:
  // The requests cover 2019. The first district gets 100 + (50 - 10) + 20 = 160 from three
  // payments of two payers. The two payments of 1000 must stay out, one for its OD and the other
  // for its date; the latter comes in when a request has no end date.
  PaymentCollectors() {
    C_org& a = AddPayer("005260000001", "Завод");
    PaymentRecord& first = Pay(a, kStationary, "22607101001", 100, Midnight(2019, 3, 1));
    first.YR = 2019;
    first.KV = 1;
    Pay(a, kWaste, "22607000121", 50, Midnight(2019, 12, 31)).DS = 10;  // on the last day
    Pay(a, kStationary, "22607101001", 1000, Midnight(2019, 4, 1)).OD = 1;
    Pay(a, kStationary, "22607101001", 1000, Midnight(2020, 1, 10));
    C_org& b = AddPayer("005260000002", "Фабрика");
    Pay(b, kStationary, "22637101001", 30, Midnight(2019, 5, 15));
    Pay(b, kForeign, "2260", 7, Midnight(2019, 2, 1));
    C_org& c = AddPayer("005260000003", "Мастерская");
    Pay(c, kWaste, "22607101001", 20, Midnight(2019, 2, 10));
  }

  // Calls the collector directly and hands it a new builder, so nothing is left from an earlier
  // run. The variants 121 and 122 also start as 120: the collector sets the final number itself.
  static CReportBuilder Collect(const _REP_FILTER& request) {
    CReportBuilder builder;
    if (request.req_no == 131)
      builder._131_Fill_Rep_Data(request);
    else
      builder._120_Fill_Rep_Data(request);
    return builder;
  }
  // Key, name, count, payers and sum of every district table.
  using District = std::tuple<std::string, std::string, uint32_t, uint32_t, double>;
  // Plain tuples can be compared as a whole, and their order is checked too: 2260 comes last,
  // although it would sort first as text.
  static std::vector<District> Districts(const CReportBuilder& b) {
    std::vector<District> districts;
    for (const KbkGroupTable& t : b.groups)
      districts.emplace_back(t.oktmo.GetString(), t.text2.GetString(), t.word1, t.word2, t.amount1);
    return districts;
  }
};

TEST_F(PaymentCollectors, DistrictsByTheFiltersOfTheRequest) {
  struct Case {
    const char* what;
    std::function<void(_REP_FILTER&)> set;
    const char* filter;
    std::vector<District> districts;
    double total, count, payers;
    // The default suits the cases whose code filter leaves nobody out; the others give their own
    // text.
    const char* selected = "3 из 3";  // the payer selection reads the code filter too
  };
  const Case cases[] = {
      {"every code; the payment of the last day counts, a four-character OKTMO is its own district",
       [](_REP_FILTER&) {}, "Все КБК",
       {{"22607", "Богородский район", 3, 2, 160}, {"22637", "Кстовский район", 1, 1, 30}, {"2260", "", 1, 1, 7}},
       197, 5, 3},
      {"a short filter keeps only the codes stuff.xml lacks", [](_REP_FILTER& r) { r.kbk = "7"; },
       "КБК вне списка", {{"2260", "", 1, 1, 7}}, 7, 1, 1, "1 из 3"},
      {"one code", [](_REP_FILTER& r) { r.kbk = kWaste; }, kWaste, {{"22607", "Богородский район", 2, 2, 60}},
       60, 2, 2, "2 из 3"},
      {"payers left out by the OKTMO alone still count as payers", [](_REP_FILTER& r) { r.oktmo = "22637"; },
       "Все КБК", {{"22637", "Кстовский район", 1, 1, 30}}, 30, 1, 3},
      {"no end date: every payment from the start date on", [](_REP_FILTER& r) { r.post_to = CTime(); },
       "Все КБК",
       {{"22607", "Богородский район", 4, 2, 1160}, {"22637", "Кстовский район", 1, 1, 30}, {"2260", "", 1, 1, 7}},
       1197, 6, 3},
      {"the payments for negative impact leave out a foreign code", [](_REP_FILTER& r) { r.amount1 = 1.0; },
       "Все КБК. ПНВОС", {{"22607", "Богородский район", 3, 2, 160}, {"22637", "Кстовский район", 1, 1, 30}},
       190, 4, 3},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the filter of one case does not carry over into the next.
    _REP_FILTER request = Request(120);
    c.set(request);
    const CReportBuilder b = Collect(request);
    EXPECT_EQ(b.filter_text, c.filter) << c.what;
    EXPECT_EQ(b.title, "2019 год") << c.what;
    EXPECT_EQ(b.count_text, c.selected) << c.what;
    // Stays 3 even where the code filter selects one payer: it is not the first number of the
    // count text.
    EXPECT_EQ(b.counters[0], 3) << c.what;
    EXPECT_EQ(Districts(b), c.districts) << c.what;
    // The three totals share one array of doubles: the sum, the number of payments and the number
    // of payers. The last can exceed the payers of the districts shown, as with the OKTMO filter:
    // 3 against 1.
    EXPECT_DOUBLE_EQ(b.amounts[0], c.total) << c.what;
    EXPECT_DOUBLE_EQ(b.amounts[1], c.count) << c.what;
    EXPECT_DOUBLE_EQ(b.amounts[2], c.payers) << c.what;
  }
}

TEST_F(PaymentCollectors, NumberPaymentsAndKindGroupsFollowTheVariant) {
  struct Case {
    uint16_t detail;
    double pnvos;
    int16_t number;
    size_t kept;  // payments kept in the first district
  };
  // A positive amount1 makes the number 122 whatever the detail is; without it the detail chooses
  // between 120 and 121. Whether payments are kept in the district depends on the detail alone.
  for (const Case c : {Case{0, 0, 120, 0}, Case{1, 0, 121, 3}, Case{0, 1.0, 122, 0}, Case{1, 1.0, 122, 3}}) {
    _REP_FILTER request = Request(120);
    request.detail = c.detail;
    request.amount1 = c.pnvos;
    const CReportBuilder b = Collect(request);
    EXPECT_EQ(b.number, c.number);
    // The run for negative impact loses the district 2260, whose single payment has the foreign
    // code.
    ASSERT_EQ(b.groups.size(), c.pnvos > 0 ? 2u : 3u);
    const KbkGroupTable& district = b.groups[0];
    EXPECT_EQ(district.payments.size(), c.kept) << c.number;
    // Only the run for negative impact files its payments into the kinds.
    EXPECT_DOUBLE_EQ(district.groups[kGroupStationary].PaymentsTotal(), c.pnvos > 0 ? 100 : 0) << c.number;
    // The waste payments of the first district are 50 - 10 = 40 and 20.
    EXPECT_DOUBLE_EQ(district.groups[kGroupWaste].PaymentsTotal(), c.pnvos > 0 ? 60 : 0) << c.number;
  }
}

TEST_F(PaymentCollectors, PayersAreCountedByTheKeyOfTheirPayments) {
  // A payment of the third payer's file that names the first payer, after the second's.
  g_Payers[2].payments[0].plat_inn = g_Payers[0].INN;
  const CReportBuilder b = Collect(Request(120));
  ASSERT_EQ(b.groups.size(), 3u);
  EXPECT_EQ(b.groups[0].word2, 1u);
  EXPECT_EQ(b.groups[0].word1, 3u);
  EXPECT_DOUBLE_EQ(b.amounts[2], 2);
}

// The new payer adds two payments to 22637, separated by one to 22607. Counting a payer at each
// change of district would give 22637 three payers instead of two. The sums become 30 + 1 + 4 = 35
// and 160 + 2 = 162.
TEST_F(PaymentCollectors, APayerGoingBackAndForthBetweenDistrictsCountsOnceInEach) {
  C_org& d = AddPayer("005260000004", "Склад");
  Pay(d, kStationary, "22637101001", 1, Midnight(2019, 6, 1));
  Pay(d, kStationary, "22607101001", 2, Midnight(2019, 6, 2));
  Pay(d, kStationary, "22637101001", 4, Midnight(2019, 6, 3));
  const CReportBuilder b = Collect(Request(120));
  EXPECT_EQ(Districts(b), (std::vector<District>{{"22607", "Богородский район", 4, 3, 162},
                                                 {"22637", "Кстовский район", 3, 2, 35},
                                                 {"2260", "", 1, 1, 7}}));
  EXPECT_DOUBLE_EQ(b.amounts[2], 4);
}

TEST_F(PaymentCollectors, TheDetailNamesEachPaymentsPeriod) {
  _REP_FILTER request = Request(120);
  request.detail = 1;
  CReportBuilder b = Collect(request);
  ASSERT_EQ(b.groups[0].payments.size(), 3u);
  EXPECT_EQ(b.groups[0].payments[0].SS, "2019 / 1");
  EXPECT_EQ(b.groups[0].payments[1].SS, "не определен");
  EXPECT_EQ(b.groups[2].payments[0].SS, "") << "a payment of no kind keeps its text";
  request.guess_period = 1;
  // The same payment that had no period above: the first two of this payer pass the filters, so
  // its index is 1 both here and in the district.
  g_Payers[0].payments[1].OS = "Плата за НВОС за 3 квартал 2019 г.";
  // The period text is written while collecting, so the changed purpose shows after a new run
  // only.
  b = Collect(request);
  EXPECT_NE(b.groups[0].payments[1].SS, "не определен");
}

TEST_F(PaymentCollectors, NoPayerSelectedLeavesTheBuilderCleared) {
  _REP_FILTER request = Request(120);
  request.inn = "7700";
  CReportBuilder b;
  // Old contents put in on purpose, to show that the collector clears the builder before it finds
  // nobody. The filter text is set all the same.
  b.groups.emplace_back();
  b.count_text = "old";
  b._120_Fill_Rep_Data(request);
  EXPECT_TRUE(b.groups.empty());
  EXPECT_EQ(b.count_text, "");
  EXPECT_EQ(b.filter_text, "Все КБК");
  EXPECT_EQ(b.counters[0], 0);
}

TEST_F(PaymentCollectors, CodesByMonthOfOneYear) {
  Pay(g_Payers[1], kStationary, "22637101001", 5, Midnight(2019, 2, 28));
  // Another year: if the year were ignored, this 1 would appear under December, where 0 is
  // expected.
  Pay(g_Payers[1], kStationary, "22637101001", 1, Midnight(2018, 12, 31));
  CReportBuilder b = Collect(Request(131));
  EXPECT_EQ(b.number, 131);
  EXPECT_EQ(b.count_text, "3 из 3");
  ASSERT_EQ(b.rows.size(), 3u);
  const ReportRow& stationary = b.rows[0];
  EXPECT_EQ(stationary.text[4], kStationary);
  EXPECT_EQ(stationary.text[1], "Плата за выбросы стационарными объектами");
  // Index 0 is January. February has the 5 added here, March the 100 and May the 30. January and
  // April stay 0, because the two payments of 1000 do not count.
  const double months[12] = {0, 5, 100, 0, 30, 0, 0, 0, 0, 0, 0, 0};
  for (int m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(stationary.amount[m], months[m]) << m + 1;
  EXPECT_EQ(b.rows[1].text[4], kWaste);
  // The December payment less its DS: 50 - 10 = 40.
  EXPECT_DOUBLE_EQ(b.rows[1].amount[11], 40);
  EXPECT_DOUBLE_EQ(b.rows[1].amount[1], 20);
  EXPECT_EQ(b.rows[2].text[4], kForeign);
  EXPECT_EQ(b.rows[2].text[1], "");

  _REP_FILTER none = Request(131);
  // Without a year no row is made, but the second counter still reaches 3.
  none.year = 0;
  b = Collect(none);
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(b.counters[1], 3);
}

TEST_F(PaymentCollectors, ACopyOutlivesItsOriginal) {
  _REP_FILTER request = Request(120);
  request.detail = 1;
  CReportBuilder original = Collect(request);
  // The row and the text are added by hand, so that the copy has something to keep in these lists
  // as well.
  original.rows.emplace_back();
  original.texts_a = {"строка\n"};
  const CReportBuilder copy = original;
  // Clearing the original after the copy was made shows whether the two share any contents: the
  // districts with their payments, the rows and the texts must survive in the copy.
  original.clear();
  EXPECT_EQ(original.number, 0);
  EXPECT_TRUE(original.groups.empty());
  EXPECT_EQ(copy.number, 121);
  ASSERT_EQ(copy.groups.size(), 3u);
  EXPECT_EQ(copy.groups[0].payments.size(), 3u);
  EXPECT_EQ(copy.rows.size(), 1u);
  EXPECT_EQ(copy.texts_a, std::vector<CString>{"строка\n"});
  EXPECT_EQ(copy.filter_text, "Все КБК");
}

}  // namespace
