// The calculation information window through the test driver: the category buttons, the
// waste details shown and hidden, the rate details of the selected row, the last-change
// date and the object's fields.

#include <functional>

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "exchange/windows/dlg_calc_info.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/test_driver.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace calc_info_window_test {

using D = WinTestDriver;

// Stands both in the test catalogue and in the waste row, so the window can find the name by the
// code.
constexpr char kWasteCode[] = "73310001724";
constexpr char kWasteName[] = "мусор от офисных и бытовых помещений";
// The controls that appear for the waste category alone. The arrow carries no text to check, so
// the test of cleared texts lists the other five.
const int kWasteIds[] = {IDC_CI_OKTMO, IDC_CI_PLACE, IDC_CI_OLD_CODE, IDC_CI_NEW_NAME, IDC_CI_NEW_CODE,
                         IDC_CI_ARROW};

// Replaces the global waste catalogue with two known records and puts the saved copy back at the
// end, so the expected names do not depend on real reference data.
class CalcInfoWindow : public ::testing::Test {
 protected:
  CalcInfoWindow() : saved_(FKKO_SPR) {
    _FKKO_REC waste;
    waste.F4 = kWasteCode;
    waste.N = kWasteName;
    FKKO_SPR.fkko2017_v = {waste};
    _FKKO_REC old;
    // This record has a code but no name, so the name shown for a row with this old code can come
    // only from the new catalogue.
    old.F = "9120040001004";
    FKKO_SPR.fkko2002_v = {old};
  }
  ~CalcInfoWindow() override { FKKO_SPR = saved_; }

  // A period of 2019 with a stationary, a mobile and a waste row.
  static PeriodData Period() {
    PeriodData period;
    period.Y = 2019;
    // The coefficient for rates of 2005. The mobile row has no k_year of its own and shows this
    // 1.98, while the stationary row shows its own 1.04.
    period._I2005 = 1.98;
    StationaryEmissionRow air;
    air.C = 301;
    air._Y = 2005;
    air.k_year = 1.04;
    air.pay_norm = 10;
    air.S_P = 10;
    period.ST.rows = {air};
    MobileSourceRow mobile;
    mobile._Y = 2005;
    mobile.amount = 5;
    period.PRB.rows = {mobile};
    WasteRow waste;
    waste.F4 = kWasteCode;
    waste.place_oktmo = "22701000001";
    waste.place_name = "Полигон";
    period.OT.rows = {waste};
    return period;
  }

  // DoModal returns only after the dialog closes, so the actions are registered beforehand and run
  // while the window is open. Checks of controls belong inside act, since the window is gone when
  // Run returns. The cast holds because the dialog shown is info itself.
  void Run(CDlg_CalcInfo& info, const std::function<void(CDlg_CalcInfo&)>& act) {
    driver.OnModal(IDD_CALC_INFO, [&](CDialog& shown) {
      act(static_cast<CDlg_CalcInfo&>(shown));
      shown.EndDialog(IDOK);
    });
    info.DoModal();
  }
  // A category button pressed with the mouse, as its check follows the mouse.
  static void Choose(CDlg_CalcInfo& info, int category) {
    // Categories count from 1, the button array from 0: category 5 is m_Categories[4].
    CThemeButton& button = info.m_Categories[category - 1];
    D::Mouse(&button, WM_LBUTTONDOWN, 5, 5);
    D::Mouse(&button, WM_LBUTTONUP, 5, 5);
  }
  // IsWindowVisible also needs the parent to be visible, so this is meaningful only while the
  // dialog is on screen.
  static bool Visible(CDlg_CalcInfo& info, int id) { return info.GetDlgItem(id)->IsWindowVisible() != FALSE; }

  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  FkkoCatalog saved_;
};

}  // namespace calc_info_window_test

using namespace calc_info_window_test;

TEST_F(CalcInfoWindow, CategoriesSwitchTheTableAndTheWasteDetails) {
  CDlg_CalcInfo info;
  info.m_Period = Period();
  info.m_strIdEo = "EO-1";
  // This is the object's category, shown as text in IDC_CI_CATEGORY. It does not choose the table:
  // the window still opens with the first button checked.
  info.m_nCategory = 2;
  info.m_strObjectCode = "22-0152-001234-П";
  Run(info, [&](CDlg_CalcInfo& shown) {
    EXPECT_TRUE(shown.m_Categories[0].GetCheck());
    EXPECT_EQ(shown.m_List.GetItemCount(), 1);
    EXPECT_EQ(shown.m_List.GetItemText(0, 1), "301");
    // State image 2 is the ticked box of a list view, 1 the empty one.
    EXPECT_EQ(shown.m_List.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));  // ticked
    EXPECT_EQ(D::Text(&shown, IDC_CI_TOTAL), FormatMoney(10));
    EXPECT_EQ(D::Text(&shown, IDC_CI_KINF), FormatNumber(1.04));  // the applied coefficient
    EXPECT_EQ(D::Text(&shown, IDC_CI_PERMIT1), "НЕТ");
    EXPECT_EQ(D::Text(&shown, IDC_CI_ID_EO), "EO-1");
    EXPECT_EQ(D::Text(&shown, IDC_CI_CATEGORY), "2");
    EXPECT_EQ(D::Text(&shown, IDC_CI_CODE), "22-0152-001234-П");
    for (int id : kWasteIds) EXPECT_FALSE(Visible(shown, id)) << id;

    Choose(shown, 2);
    EXPECT_FALSE(shown.m_Categories[0].GetCheck());
    EXPECT_EQ(D::Text(&shown, IDC_CI_KINF), FormatNumber(1.98));  // the rate year's coefficient

    Choose(shown, 5);
    for (int id : kWasteIds) EXPECT_TRUE(Visible(shown, id)) << id;
    EXPECT_EQ(D::Text(&shown, IDC_CI_OKTMO), "22701000001");
    EXPECT_EQ(D::Text(&shown, IDC_CI_PLACE), "Полигон");
    EXPECT_EQ(D::Text(&shown, IDC_CI_OLD_CODE), "");  // no old code
    EXPECT_EQ(D::Text(&shown, IDC_CI_NEW_CODE), kWasteCode);
    EXPECT_EQ(D::Text(&shown, IDC_CI_NEW_NAME), kWasteName);

    Choose(shown, 1);
    // Leaving the waste category must both hide the details and clear their texts, so that no
    // values of the old row remain in the hidden controls.
    for (int id : kWasteIds) EXPECT_FALSE(Visible(shown, id)) << id;
    for (int id : {IDC_CI_OKTMO, IDC_CI_PLACE, IDC_CI_OLD_CODE, IDC_CI_NEW_NAME, IDC_CI_NEW_CODE})
      EXPECT_EQ(D::Text(&shown, id), "") << id;

    // An empty section: no rows, no details, a zero total.
    Choose(shown, 3);
    EXPECT_EQ(shown.m_List.GetItemCount(), 0);
    EXPECT_EQ(D::Text(&shown, IDC_CI_TOTAL), FormatMoney(0));
    EXPECT_EQ(D::Text(&shown, IDC_CI_RATE), "");
  });
  // Switching between filled and empty categories must not raise any message box.
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(CalcInfoWindow, PermitDatesAndTheLastChange) {
  CDlg_CalcInfo info;
  info.m_Period = Period();
  info.m_Period.DI = Midnight(2020, 4, 1);
  // R and RN give the stationary section its first permit: its number replaces "НЕТ" and its two
  // date pickers appear. The second permit is left unset, so its start date stays hidden.
  info.m_Period.ST.R = 1;
  info.m_Period.ST.RN = "52-ВР-1";
  Run(info, [&](CDlg_CalcInfo& shown) {
    EXPECT_TRUE(Visible(shown, IDC_CI_LAST_CHANGE));
    EXPECT_EQ(D::Text(&shown, IDC_CI_PERMIT1), "52-ВР-1");
    EXPECT_TRUE(Visible(shown, IDC_CI_PERMIT1_START));
    EXPECT_TRUE(Visible(shown, IDC_CI_PERMIT1_END));
    EXPECT_FALSE(Visible(shown, IDC_CI_PERMIT2_START));
    // The permit belongs to the chosen category. The mobile section has none, so the dates
    // disappear and "НЕТ" returns.
    Choose(shown, 2);
    EXPECT_FALSE(Visible(shown, IDC_CI_PERMIT1_START));
    EXPECT_EQ(D::Text(&shown, IDC_CI_PERMIT1), "НЕТ");
  });

  // Without a last change the picker is hidden; without a category "0" and no code.
  CDlg_CalcInfo bare;
  Run(bare, [&](CDlg_CalcInfo& shown) {
    EXPECT_FALSE(Visible(shown, IDC_CI_LAST_CHANGE));
    EXPECT_EQ(D::Text(&shown, IDC_CI_CATEGORY), "0");
    EXPECT_EQ(D::Text(&shown, IDC_CI_CODE), "");
    // With no rows in the table nothing is selected, and -1 stands for that.
    EXPECT_EQ(shown.m_nSelected, -1);
  });
}

TEST_F(CalcInfoWindow, WasteRowWithAnOldCode) {
  CDlg_CalcInfo info;
  info.m_Period = Period();
  // Now the row has both codes. The old one is shown, but the new name still comes from F4.
  info.m_Period.OT.rows[0].F = "9120040001004";
  Run(info, [&](CDlg_CalcInfo& shown) {
    Choose(shown, 5);
    EXPECT_EQ(D::Text(&shown, IDC_CI_OLD_CODE), "9120040001004");
    EXPECT_EQ(D::Text(&shown, IDC_CI_NEW_NAME), kWasteName);
  });
  // Showing the details leaves the new code in the caller's period as it was.
  EXPECT_EQ(info.m_Period.OT.rows[0].F4, kWasteCode);
}
