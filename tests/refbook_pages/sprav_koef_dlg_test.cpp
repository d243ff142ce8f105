// The coefficients page: the caller's codes preselect and mark their rows, each list
// keeps its own mark, confirming writes both codes; an unknown code keeps row 0.

#include "page_test_support.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/sprav_koef_dlg.h"

namespace {

class KoefTest : public PageTest {
 protected:
  KoefTest() {
    ec_reg_v = {{1, "Северный", 1.4, 1.4}, {3, "Центральный", 1.9, 1.6}, {4, "Волго-Вятский", 1.1, 1.5}};
    koef_v = {{11, "Балтийское", "Нева", "Ленинградская", 1.51}, {12, "Каспийское", "Волга", "Нижегородская", 1.12}};
  }
};

UINT Mark(CListCtrl& list, int row) { return list.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12; }

TEST_F(KoefTest, PreselectsTheCallersCodesAndConfirmsTheMarkedRows) {
  KoefDefault koef;
  koef.d_ecreg = 3;
  koef.d_bassein = 99;  // in no row: the basin list stays at row 0
  const int result = RunHost(REFBOOK_COEFFICIENTS, &koef, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravKoefDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_listEcReg.GetSelected(), 1);
    EXPECT_EQ(Mark(page.m_listEcReg, 1), 2u);
    EXPECT_EQ(Mark(page.m_listEcReg, 0), 1u);
    EXPECT_EQ(page.m_listBasin.GetSelected(), 0);
    EXPECT_EQ(Mark(page.m_listBasin, 0), 2u);
    EXPECT_EQ(page.m_listEcReg.GetItemText(1, 2), "1,9");
    D::ClickListItem(&page, IDC_KOEF_REGIONS, 2, 1);
    EXPECT_EQ(Mark(page.m_listEcReg, 2), 2u);
    EXPECT_EQ(Mark(page.m_listEcReg, 1), 1u);
    EXPECT_EQ(Mark(page.m_listBasin, 0), 2u);
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(koef.d_ecreg, 4);
  EXPECT_EQ(koef.d_bassein, 11);
}

TEST_F(KoefTest, EmptyTablesConfirmZeroes) {
  ec_reg_v.clear();
  koef_v.clear();
  KoefDefault koef;
  koef.d_ecreg = 3;
  koef.d_bassein = 5;
  RunHost(REFBOOK_COEFFICIENTS, &koef, [&](CRefBookHostDlg& host) { D::Click(host.GetPage(), IDOK); });
  EXPECT_EQ(koef.d_ecreg, 0);
  EXPECT_EQ(koef.d_bassein, 0);
}

}  // namespace
