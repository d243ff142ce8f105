// The municipal solid waste page beside the periods page: its permit panel, its texts,
// the inputs it ignores, adding a waste and its lock.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/win/test_driver.h"
#include "ui/grid_edit.h"
#include "waste_page_fixture.h"
#include "workspace/othod_tko_dlg.h"

namespace {

using D = WinTestDriver;

// The fixture puts a live waste page into the base fixture's frame for the length of one callback.
// A test fills Period(kPeriod2021Q2).TKO first and then calls OnPage, since the refresh there is
// what brings the stored block onto the page.
class TkoPageTest : public WastePagesTest {
 protected:
  // The period index is set before UpdatePage, so the refresh works on that period, and the lock
  // is lifted last so that actions start on an editable page. The page is a local of the callback:
  // references taken from it end with it.
  void OnPage(const std::function<void(COthodTkoDlg&)>& actions) {
    OnFrame([&](CWnd& frame, CDlg_ReportPeriods&) {
      COthodTkoDlg page(&frame);
      page.Create(IDD_PAGE_TKO, &frame);
      page.ShowWindow(SW_SHOW);
      page.m_Grid.SetFocus();
      g_CurPeriodIndex = kPeriod2021Q2;
      page.UpdatePage();
      page.SetPageLock(false);
      actions(page);
    });
  }
  // Asks the page's own notification handler with a hand-filled record, so the text checked is
  // what the page supplies and not what the grid has painted.
  static CString CellText(COthodTkoDlg& page, int column, int row) {
    GridNotifyRecord record;
    record.mask = GRID_MASK_TEXT;
    record.column = column;
    record.row = row;
    LRESULT result = 0;
    page.OnGetCellText(&record.hdr, &result);
    return record.text;
  }
  // Goes through the page's m_pPeriod without a null check, so the page must have a current
  // period.
  static WasteBlock& Block(COthodTkoDlg& page) { return page.m_pPeriod->TKO; }
};

TEST_F(TkoPageTest, PermitPanelFollowsTheBlock) {
  WasteBlock& stored = Period(kPeriod2021Q2).TKO;
  stored.R = 1;
  stored.RS = CTime(2021, 4, 1, 0, 0, 0);
  stored.RN = "5";
  OnPage([&](COthodTkoDlg& page) {
    EXPECT_EQ(page.m_Permit.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(page.GetDlgItem(IDC_TKO_RN)->IsWindowVisible());
    EXPECT_EQ(Block(page).R, 1);
    EXPECT_EQ(Block(page).RS, CTime(2021, 4, 1, 0, 0, 0));
    CTime shown;
    ASSERT_EQ(page.m_RD.GetTime(shown), GDT_VALID);
    // RD was not stored above, so the expected date is read from the control and cut to midnight:
    // the block must hold the same day that the user sees.
    EXPECT_EQ(Block(page).RD, CTime(shown.GetYear(), shown.GetMonth(), shown.GetDay(), 0, 0, 0));
    EXPECT_EQ(D::Text(&page, IDC_TKO_RN), "5");

    Block(page).R = 0;
    page.UpdatePage();
    for (int id : {IDC_TKO_RN, IDC_TKO_RD, IDC_TKO_RS, IDC_TKO_RE, IDC_TKO_FROM})
      EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    // Neither showing the block nor hiding the panel may count as an edit.
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(TkoPageTest, NamesCodesAndIgnoredInputs) {
  // A 13-digit code: the page is expected to show it as the 11-digit 73310001724, with its name
  // between asterisks. The other row shows its own SN.
  WasteRow old = Row("9120040001004");
  WasteRow named = Row("73310001724");
  named.SN = "Своё";
  Period(kPeriod2021Q2).TKO.rows = {old, named};
  OnPage([&](COthodTkoDlg& page) {
    EXPECT_EQ(CellText(page, 1, 0), "**мусор от офисных помещений**");
    EXPECT_EQ(CellText(page, 2, 0), "73310001724");
    EXPECT_EQ(CellText(page, 1, 1), "Своё");
    EXPECT_EQ(CellText(page, 0, 1), "2");
    // Row 2 is one past the two stored rows and yields an empty text.
    EXPECT_EQ(CellText(page, 1, 2), "");

    const std::vector<WasteRow> before = Block(page).rows;
    // Cleared here so that the zero checked below speaks for the keys and clicks that follow.
    g_bDataChanged = 0;
    page.m_Grid.SetFocus();
    page.m_Grid.SetFocusCell(GridCell{0, 0});
    D::PressKey(&page, VK_F2);
    D::PressKey(&page, VK_RETURN);
    // The code cell does open an editor, and its button is pressed and released; the count of
    // modal templates below shows that no dialog came of it.
    page.m_Grid.SetFocusCell(GridCell{2, 1});
    D::PressKey(&page, VK_F2);
    ASSERT_TRUE(page.m_Grid.IsEditing());
    CGridButton& button = page.m_Grid.GetEdit()->Button();
    D::Mouse(&button, WM_LBUTTONDOWN, 3, 3);
    D::Mouse(&button, WM_LBUTTONUP, 3, 3);
    D::Click(&page, IDC_TKO_DELETE);
    ASSERT_EQ(Block(page).rows.size(), 2u);
    EXPECT_EQ(Block(page).rows[0].F, before[0].F);
    EXPECT_EQ(Block(page).rows[1].SN, before[1].SN);
    EXPECT_EQ(g_bDataChanged, 0);
    EXPECT_EQ(driver.modalTemplates.size(), 1u);  // the frame alone
    EXPECT_TRUE(boxes.texts.empty());
  });
}

TEST_F(TkoPageTest, AddingAWasteAsksAboutItsDuplicateAndALockedPeriodRefuses) {
  Period(kPeriod2021Q2).TKO.rows = {Row("40211001624"), Row("40211001624"), Row("73310001724")};
  OnPage([&](COthodTkoDlg& page) {
    // The picked code equals the one at index 2, which the question names as position 3. The pair
    // of equal codes already in the list is not mentioned.
    AnswerPicker([](WasteRow& row) { row.F4 = "73310001724"; });
    boxes.answers = {IDYES};
    D::Click(&page, IDC_TKO_ADD);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Такой отход уже имеется в списке!\n- позиция 3\n\nДобавить новую строку?");
    ASSERT_EQ(Block(page).rows.size(), 4u);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 4);
    EXPECT_EQ(g_bDataChanged, 1);

    page.SetPageLock(true);
    EXPECT_FALSE(page.GetDlgItem(IDC_TKO_ADD)->IsWindowVisible());
    EXPECT_FALSE(page.m_Permit.IsWindowEnabled());
    EXPECT_FALSE(page.m_Grid.GetAllowEdit());
    // The button is hidden by now, so the handler is called directly: it has to refuse by itself
    // and leave the four rows alone.
    page.OnAdd();
    EXPECT_EQ(boxes.texts.back(), "Период заблокирован.\nИзменение запрещено!");
    EXPECT_EQ(Block(page).rows.size(), 4u);
    EXPECT_EQ(driver.Leftovers(), "");
  });
}

}  // namespace
