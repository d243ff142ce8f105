// The fuel page: a caller's choice preselects and computes, the confirmed amount comes
// from the vehicle norms, the manual amounts convert through the density, a count of 0
// is refused.

#include "page_test_support.h"
#include "refbooks/fuels.h"
#include "refbooks/pages/sprav_topl_dlg.h"

namespace {

class ToplTest : public PageTest {
 protected:
  ToplTest() {
    topl_v = {{1, "Бензин", "т", 0.75, 1.3, 2018}, {2, "Дизельное топливо", "т", 0.8, 2.5, 2018},
              {4, "Газ", "тыс. м3", 0, 0.7, 2018}};
    topl_ts_v = {{1, "Легковые", 1.2, 0, 0, 0, 0}, {3, "Грузовые", 4.5, 7.0, 0, 0, 0}};
  }
};

TEST_F(ToplTest, CalculatedChoiceIsPreselectedAndConfirmedFromTheNorms) {
  FuelChoice choice{2, 9.0, 4, 1, 3};
  const int result = RunHost(REFBOOK_FUEL, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravToplDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_fuels.GetSelected(), 1);
    EXPECT_EQ(page.m_vehicles.GetSelected(), 1);
    EXPECT_EQ(page.m_fuels.GetColumnWidth(0), 0);
    EXPECT_TRUE(page.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_EQ(page.m_calcBox.GetCheck(), BST_CHECKED);
    EXPECT_EQ(D::Text(&page, IDC_TOPL_COUNT), "4");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_PER_YEAR), "28");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_PER_QUARTER), "7");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_TONNES), "7");
    D::Retype(&page, IDC_TOPL_COUNT, "2");
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(choice.count, 2);
  EXPECT_EQ(choice.calculated, 1);
  EXPECT_DOUBLE_EQ(choice.amount, 7.0 * 2 * 0.25);
}

// In a yearly period the page shows and confirms the year's consumption.
TEST_F(ToplTest, AYearlyPeriodTakesTheYearsConsumption) {
  FuelChoice choice{2, 0.0, 3, 1, 3, 5};
  RunHost(REFBOOK_FUEL, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravToplDlg&>(*host.GetPage());
    EXPECT_EQ(D::Text(&page, IDC_TOPL_PER_YEAR), "21");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_TONNES), "21");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_UNIT), "т/год");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_LITRES_UNIT), "литров/год");
    D::Click(&page, IDOK);
  });
  EXPECT_DOUBLE_EQ(choice.amount, 21.0);
}

// The litres shown from the tonnes keep three decimals, so that the number fits its field.
TEST_F(ToplTest, LitresAreShownToThreeDecimals) {
  FuelChoice choice{1, 1.0, 1, 0, 1};
  RunHost(REFBOOK_FUEL, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravToplDlg&>(*host.GetPage());
    EXPECT_EQ(D::Text(&page, IDC_TOPL_LITRES), "1333,333");
    D::Click(&page, IDOK);
  });
  EXPECT_DOUBLE_EQ(choice.amount, 1.0);
}

TEST_F(ToplTest, EnteredAmountsConvertThroughTheDensity) {
  FuelChoice choice{1, 0.0, 1, 0, 1};
  RunHost(REFBOOK_FUEL, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravToplDlg&>(*host.GetPage());
    EXPECT_EQ(D::Text(&page, IDC_TOPL_UNIT), "т/кв");
    D::Retype(&page, IDC_TOPL_LITRES, "1000");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_TONNES), "0,75");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_LITRES), "1000");
    D::Retype(&page, IDC_TOPL_TONNES, "1,5");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_LITRES), "2000");
    // A count of 0 is kept as typed, without a box; taking the choice refuses it, and
    // the previous one comes back.
    D::Retype(&page, IDC_TOPL_COUNT, "10");
    D::Retype(&page, IDC_TOPL_COUNT, "0");
    EXPECT_EQ(D::Text(&page, IDC_TOPL_COUNT), "0");
    EXPECT_TRUE(boxes_.texts.empty());
    D::ClickListItem(&page, IDC_TOPL_FUELS, 2, 1);
    EXPECT_EQ(D::Text(&page, IDC_TOPL_UNIT), "тыс. м3/кв");
    EXPECT_FALSE(page.m_litres.IsWindowVisible());
    D::Click(&page, IDOK);
    D::Pump();
    EXPECT_EQ(D::Text(&page, IDC_TOPL_COUNT), "10");
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Неверное значение! Возвращается прежнее."}));
  EXPECT_EQ(choice.fuel, 4);
  EXPECT_EQ(choice.calculated, 0);
  EXPECT_DOUBLE_EQ(choice.amount, 1.5);
}

}  // namespace
