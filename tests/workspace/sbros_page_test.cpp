// The water-discharges page driven as a user would over the example site: the frame,
// the permits, the grid's edits and the substance card, and the commands.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "calc/permit_shares.h"
#include "kit_driver.h"
#include "workspace/page_rules.h"
#include "page_test_frame.h"
#include "refbooks/water_pollutants.h"
#include "office/sheet_table.h"
#include "ui/list_window.h"
#include "workspace/sbros_dlg.h"

namespace {

using D = WinTestDriver;

// The outlet's number and name are set apart from the pollutant's code; the pollutant's own name
// is looked up later from the references by that code.
DischargeRow PageRow(int32_t outlet, int32_t code, const char* name) {
  DischargeRow row;
  row.NV = outlet;
  row.C = code;
  row.NAMEV = name;
  return row;
}

class SbrosPageTest : public page_test_frame::SectionPageTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the rows added at the end of this method need its example
    // site and periods.
    SectionPageTest::SetUp();
    savedRefs = voda_v;
    voda_v.clear();
    // The references are replaced by these three pollutants, so a name can be found for codes 2, 7
    // and 9 only. Tests use 99 and an unlisted name to reach the unknown cases.
    for (const auto& [code, name] : {std::pair{2, "Азот аммонийный"}, std::pair{7, "Нефтепродукты"},
                                     std::pair{9, "Взвешенные вещества"}}) {
      WaterPollutantRef ref;
      ref.ind = code;
      ref.name = name;
      ref.pds = 1000;
      ref.vss = 5000;
      ref.use = 1;
      voda_v.push_back(ref);
    }
    // The rows are out of order on purpose. A refresh sorts them by outlet and then code into
    // (1,2), (1,9), (3,7), so what is rows[0] before the page opens becomes rows[2] once it is
    // shown.
    Period().VD.rows = {PageRow(3, 7, "Третий"), PageRow(1, 9, "Первый"), PageRow(1, 2, "Первый")};
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the references first, then the base fixture.
    voda_v = savedRefs;
    SectionPageTest::TearDown();
  }
  DischargeBlock& Block(int period = 1) { return Period(period).VD; }
  // Opens the page inside the frame, refreshes and unlocks it, then runs the actions. The page is
  // local to the handler, so references to it or its controls must not be kept beyond the actions.
  void OnSbros(const std::function<void(CSbrosDlg&, CListCtrl&)>& actions, bool listRows = true) {
    OnFrame(
        [&](CDialog& frame, CListCtrl& list) {
          CSbrosDlg page(&frame);
          page.Create(IDD_PAGE_DISCHARGE, &frame);
          page.ShowWindow(SW_SHOW);
          CRect client;
          frame.GetClientRect(&client);
          page.ResizePage(0, 0, client.right, client.bottom);
          // The shares of the permits within the period are worked out before the refresh, whose
          // calculation uses them. The index may point at no period, hence the check.
          if (PeriodData* period = CurrentPeriod(g_CurEnterpriseFile.OBJ, g_CurPeriodIndex)) PermitPeriodShares(*period);
          page.UpdatePage();
          page.SetPageLock(false);
          actions(page, list);
        },
        listRows);
  }
  // The card answers by changing the row it is shown on and ending with the result.
  void AnswerCard(std::function<int(DischargeRow&)> answer) {
    // The answer is captured by value because AnswerCard returns before the card opens. The return
    // value of answer becomes the dialog's result: a pollutant code for a choice, -1 for a card
    // closed without one.
    driver.OnModal(IDD_REF_BOOK_HOST, [answer](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_WATER);
      shown.EndDialog(answer(*reinterpret_cast<DischargeRow*>(host.transferStruct)));
    });
  }
  // Scrolls the cell into view before editing it. The result tells whether an editor could be
  // opened and finished, not whether the value was accepted: refused letters also give true.
  static bool Edit(CSbrosDlg& page, int column, int row, const char* text) {
    page.m_Grid.MakeCellVisible(GridCell{column, row});
    return kit_driver::EditGridCell(page.m_Grid, GridCell{column, row}, text);
  }
  static void PressCellButton(CSbrosDlg& page, int column, int row) {
    page.m_Grid.MakeCellVisible(GridCell{column, row});
    // Taken after the scrolling, because the rectangle depends on the scroll position. The click
    // lands 3 pixels inside the cell and moves the focus, F2 then opens the editor whose button is
    // pressed.
    const CRect r = page.m_Grid.GetCellRect(GridCell{column, row});
    D::Mouse(&page.m_Grid, WM_LBUTTONDOWN, r.left + 3, r.top + 3);
    D::Mouse(&page.m_Grid, WM_LBUTTONUP, r.left + 3, r.top + 3);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next statement.
    ASSERT_EQ(page.m_Grid.GetFocusCell(), (GridCell{column, row}));
    D::PressKey(&page.m_Grid, VK_F2);
    ASSERT_TRUE(page.m_Grid.GetEdit());
    page.m_Grid.GetEdit()->ButtonClicked();
  }
  static CString Caption(CSbrosDlg& page, int column) { return page.m_Grid.FindHeaderSection(column, 1)->caption; }
  static int Width(CSbrosDlg& page, int column) { return page.m_Grid.GetColumn(column)->width; }
  // Reads the control's own style bit, so the answer does not depend on whether its parents are
  // shown.
  static bool Visible(CSbrosDlg& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
  static bool Enabled(CSbrosDlg& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // The pairs of outlet and code in their present order, which shows sorting, additions and
  // deletions in one comparison.
  std::vector<std::pair<int, int>> Keys(int period = 1) {
    std::vector<std::pair<int, int>> keys;
    for (const DischargeRow& r : Block(period).rows) keys.emplace_back(r.NV, r.C);
    return keys;
  }
  // Marks the discharges cell of the periods list, so that a recalculation shows.
  static void MarkList(CListCtrl& list) { list.SetItemText(1, kColDischarge, "x"); }
  // Tells whether the cell was rewritten since MarkList. It means nothing without a preceding
  // mark, as any other text counts as recalculated.
  static bool Recalculated(CListCtrl& list) { return list.GetItemText(1, kColDischarge) != "x"; }

  std::vector<WaterPollutantRef> savedRefs;
};

TEST_F(SbrosPageTest, RefreshSortsCaptionsTheColumnAndKeepsTheMark) {
  // The mark is raised here and lowered for the second refresh below: sorting and recalculating on
  // display must neither clear it nor set it.
  g_bDataChanged = 1;
  OnSbros([&](CSbrosDlg& page, CListCtrl& list) {
    EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 9}, {3, 7}}));
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_EQ(Caption(page, kSbColVolume), "Сброс, м3/год");
    EXPECT_EQ(Block().rows[0].ref_name, "Азот аммонийный");
    // The refresh also writes the block's total into the periods list of the frame, which is the
    // cell that MarkList and Recalculated use in later tests.
    EXPECT_EQ(list.GetItemText(1, kColDischarge), FormatMoney(Block().SL + Block().SV + Block().SS));
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kSbColName, 0}));
    const CString status = D::Text(&page, IDC_SB_STATUS);
    EXPECT_EQ(status, DischargeStatusLine(Block(), 3, 0));
    EXPECT_EQ(status.Left(4), "p =0");

    // Moving to another period takes the index and then a refresh; the page does not follow the
    // index by itself. The volume caption changes with the period, and the status line is empty
    // here.
    g_CurPeriodIndex = 0;
    g_bDataChanged = 0;
    page.UpdatePage();
    EXPECT_EQ(Caption(page, kSbColVolume), "Сброс, м3/кв");
    EXPECT_EQ(D::Text(&page, IDC_SB_STATUS), "");
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(SbrosPageTest, LockHidesTheButtonsAndRefusesEveryEdit) {
  Block().PEK = 1;
  Block().R = 1;
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    page.SetPageLock(true);
    for (int id : {IDC_SB_SAVE, IDC_SB_ADD, IDC_SB_DELETE, IDC_SB_OPERATIONS}) EXPECT_FALSE(Visible(page, id));
    EXPECT_FALSE(Edit(page, kSbColMass, 0, "5"));
    // Commands that reach a locked page do nothing.
    page.OnDeleteAll();
    page.OnFillFromPds();
    page.OnAdd();
    EXPECT_EQ(Block().rows.size(), 3u);
    EXPECT_TRUE(boxes.texts.empty());
    page.SetPageLock(false);
    for (int id : {IDC_SB_SAVE, IDC_SB_ADD, IDC_SB_DELETE, IDC_SB_OPERATIONS}) EXPECT_TRUE(Visible(page, id));
    EXPECT_TRUE(Enabled(page, IDC_SB_PERMIT1));
    EXPECT_TRUE(Enabled(page, IDC_SB_NUMBER1));
    // The same edit that the lock refused now succeeds, so the refusal came from the lock and not
    // from the cell.
    ASSERT_TRUE(Edit(page, kSbColMass, 0, "5"));
    EXPECT_DOUBLE_EQ(Block().rows[0].M, 5);

    // Without a period the permit fields and captions go; the boxes stay.
    g_CurPeriodIndex = 7;
    page.UpdatePage();
    page.SetPageLock(true);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    for (int id : {int{IDC_SB_NUMBER1}, int{IDC_SB_DATE1}, int{IDC_SB_FROM1}, int{IDC_SB_TO1}, 1071, 1072, 1080,
                   int{IDC_SB_NUMBER3}, 1082, int{IDC_SB_UNEVEN}})
      EXPECT_FALSE(Visible(page, id)) << id;
    EXPECT_TRUE(Visible(page, IDC_SB_PERMIT1));
  });
  // Editing, locking and refreshing do not save by themselves.
  EXPECT_EQ(host.saves, 0);
}

TEST_F(SbrosPageTest, PermitBoxesChainShowColumnsAndClearLaterPermits) {
  g_CurPeriodIndex = 2;  // the whole year of 2020, no permits yet
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    DischargeBlock& block = Block(2);
    EXPECT_FALSE(Visible(page, IDC_SB_PERMIT2));
    // A width of 0 is how a column is hidden: the columns of a permit stay in the grid and get 95
    // when its box is ticked.
    EXPECT_EQ(Width(page, kSbColP1), 0);
    D::Click(&page, IDC_SB_PERMIT1);
    EXPECT_EQ(block.R, 1);
    const CTime today = CTime::GetCurrentTime();
    // The dates of a newly ticked permit are today's with the time cut off, so the expected value
    // is built from the date parts alone.
    const CTime midnight(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0);
    EXPECT_EQ(block.RD, midnight);
    EXPECT_EQ(block.RS, midnight);
    EXPECT_EQ(block.RE, midnight);
    for (int c : {kSbColP1, kSbColV1, kSbColM1}) EXPECT_EQ(Width(page, c), 95);
    EXPECT_EQ(Width(page, kSbColP2), 0);
    EXPECT_TRUE(Visible(page, IDC_SB_PERMIT2));
    EXPECT_FALSE(Visible(page, IDC_SB_PERMIT3));
    D::Click(&page, IDC_SB_PERMIT2);
    EXPECT_TRUE(Visible(page, IDC_SB_PERMIT3));
    D::Click(&page, IDC_SB_PERMIT3);
    D::Click(&page, IDC_SB_UNEVEN);
    EXPECT_EQ(std::vector<int>({block.R2, block.R3, block.NER}), std::vector<int>({1, 1, 1}));
    // The loop counts from the first permit's norm to the third permit's mass and so relies on
    // these columns having consecutive numbers.
    for (int c = kSbColP1; c <= kSbColM3; ++c) EXPECT_EQ(Width(page, c), 95);
    // The masses of the permits can be typed only while the uneven box is ticked; once it is
    // cleared along with the first permit, they are read-only again.
    for (int c : {kSbColM1, kSbColM2, kSbColM3}) EXPECT_FALSE(page.m_Grid.GetColumn(c)->readOnly);
    // #2 off takes #3 with it; #1 off takes everything.
    D::Click(&page, IDC_SB_PERMIT2);
    EXPECT_FALSE(Visible(page, IDC_SB_PERMIT3));
    EXPECT_EQ(block.R3, 0);
    // Both later permits are ticked again, so that clearing the first has the whole chain to take
    // down, the uneven flag included.
    D::Click(&page, IDC_SB_PERMIT2);
    D::Click(&page, IDC_SB_PERMIT3);
    D::Click(&page, IDC_SB_PERMIT1);
    EXPECT_EQ(std::vector<int>({block.R, block.R2, block.R3, block.NER}), std::vector<int>({0, 0, 0, 0}));
    for (int c = kSbColP1; c <= kSbColM3; ++c) EXPECT_EQ(Width(page, c), 0);
    for (int c : {kSbColM1, kSbColM2, kSbColM3}) EXPECT_TRUE(page.m_Grid.GetColumn(c)->readOnly);
    EXPECT_FALSE(Visible(page, IDC_SB_PERMIT2));
    EXPECT_EQ(block.RS, midnight);  // the dates stay for the next time
  });
}

TEST_F(SbrosPageTest, PekModeByYear) {
  const struct {
    int16_t year;
    CTime from, to;
  } cases[] = {
      {2021, CTime(2021, 1, 1, 0, 0, 0), CTime(2021, 12, 31, 0, 0, 0)},
      {2017, CTime(2017, 4, 1, 0, 0, 0), CTime(2017, 6, 30, 0, 0, 0)},
  };
  // Without rows: with them, the calculation's production-control rule then writes its
  // own permit over the period.
  Block().rows.clear();
  for (const auto& c : cases) {
    Period().Y = c.year;
    DischargeBlock& block = Block();
    // Set anew for each year, because the click of the previous round has changed the block. All
    // three permits are on, so that the mode can be seen switching off the later two.
    block.R = block.R2 = block.R3 = 1;
    block.RD = block.RS = CTime(c.year, 4, 1, 0, 0, 0);
    block.RE = block.R2S = block.R2E = block.R3S = block.R3E = CTime(c.year, 6, 30, 0, 0, 0);
    block.PEK = 0;
    OnSbros([&](CSbrosDlg& page, CListCtrl&) {
      D::Click(&page, IDC_SB_PEK);
      EXPECT_EQ(block.PEK, 1);
      EXPECT_EQ(block.RN, "ПЭК");
      EXPECT_EQ(block.RS, c.from) << c.year;
      EXPECT_EQ(block.RE, c.to) << c.year;
      // In 2021 the date moves from 1 April to 1 January with the start of the period; in 2017 it
      // stays at 1 April.
      EXPECT_EQ(block.RD, c.year >= 2019 ? c.from : CTime(c.year, 4, 1, 0, 0, 0));
      EXPECT_EQ(block.R2, 0);
      EXPECT_EQ(block.R3, 0);
      EXPECT_EQ(D::Text(&page, IDC_SB_NUMBER1), "ПЭК");
      for (int id : {IDC_SB_PERMIT1, IDC_SB_NUMBER1, IDC_SB_DATE1, IDC_SB_FROM1, IDC_SB_TO1, IDC_SB_UNEVEN})
        EXPECT_FALSE(Enabled(page, id)) << id;
      // Switching the mode off gives the fields back to the user but does not bring back what the
      // mode has overwritten: the number stays.
      D::Click(&page, IDC_SB_PEK);
      EXPECT_EQ(block.PEK, 0);
      EXPECT_EQ(block.RN, "ПЭК");
      EXPECT_TRUE(Enabled(page, IDC_SB_PERMIT1));
    });
  }
}

TEST_F(SbrosPageTest, NumbersAreTrimmedAndOnlyValidityDatesRecalculate) {
  DischargeBlock& block = Block();
  block.R = block.R2 = block.R3 = 1;
  block.RD = block.RS = block.R2D = block.R2S = block.R3D = block.R3S = CTime(2020, 1, 1, 0, 0, 0);
  block.RE = block.R2E = block.R3E = CTime(2020, 12, 31, 0, 0, 0);
  OnSbros([&](CSbrosDlg& page, CListCtrl& list) {
    const struct {
      int id;
      CString DischargeBlock::*field;
    } numbers[] = {{IDC_SB_NUMBER1, &DischargeBlock::RN}, {IDC_SB_NUMBER2, &DischargeBlock::R2N},
                   {IDC_SB_NUMBER3, &DischargeBlock::R3N}};
    // Each control is paired with the field it must write through a member pointer, so a number
    // that lands in another permit's field fails.
    for (const auto& n : numbers) {
      g_bDataChanged = 0;
      D::Retype(&page, n.id, "  52-01  ");
      EXPECT_EQ(block.*n.field, "52-01");
      EXPECT_EQ(g_bDataChanged, 1);
    }
    // "от" marks the change only.
    MarkList(list);
    g_bDataChanged = 0;
    // This date belongs to the second permit but is not one of its validity dates, so no share
    // depends on it and the totals are left alone.
    D::PickDate(&page, IDC_SB_DATE2, 2019, 12, 5);
    EXPECT_EQ(block.R2D, CTime(2019, 12, 5, 0, 0, 0));
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_FALSE(Recalculated(list));
    // A validity date gives new shares and a recalculation.
    EXPECT_EQ(block.share_r3, 1.0);
    // Until now the third permit covered the whole year and its share of the period was 1. With
    // the end moved to 15 May part of the period is no longer covered, so the share falls below 1.
    D::PickDate(&page, IDC_SB_TO3, 2020, 5, 15);
    EXPECT_EQ(block.R3E, CTime(2020, 5, 15, 0, 0, 0));
    EXPECT_TRUE(Recalculated(list));
    EXPECT_LT(block.share_r3, 1.0);
  });
}

TEST_F(SbrosPageTest, TypedValuesAskBeforeLeavingTheCalculatedMass) {
  DischargeBlock& block = Block();
  block.R = block.R2 = block.R3 = 1;
  block.RS = block.R2S = block.R3S = CTime(2020, 1, 1, 0, 0, 0);
  block.RE = block.R2E = block.R3E = CTime(2020, 12, 31, 0, 0, 0);
  block.NER = 1;
  // Use this reference only before the page opens: the refresh sorts the rows, after which it
  // refers to whichever row is first, while the calculated one is rows[2].
  DischargeRow& calc = block.rows[0];  // outlet 3, sorted last
  calc.UC = 1;
  calc.UV = 2000, calc.UK = 3, calc.UF = 1, calc.UO = 20;
  OnSbros([&](CSbrosDlg& page, CListCtrl& list) {
    // The result agrees with 2000 × (3 − 1) × (1 − 20 / 100) / 1 000 000 = 0.0032, from the four
    // values set above.
    EXPECT_DOUBLE_EQ(block.rows[2].M, 0.0032);
    // A manual row: "1,5" is stored and recalculated, the same value again is not.
    MarkList(list);
    ASSERT_TRUE(Edit(page, kSbColMass, 0, "1,5"));
    EXPECT_DOUBLE_EQ(block.rows[0].M, 1.5);
    EXPECT_TRUE(Recalculated(list));
    MarkList(list);
    g_bDataChanged = 0;
    // A point is accepted as well as a comma. Both spellings give 1.5, so the second edit finds no
    // change and neither marks nor recalculates.
    ASSERT_TRUE(Edit(page, kSbColMass, 0, "1.5"));
    EXPECT_FALSE(Recalculated(list));
    EXPECT_EQ(g_bDataChanged, 0);
    // Letters are refused with a message, the value kept; a negative correction is taken.
    const double p1 = block.rows[0].P;
    // The edit itself completes, hence ASSERT_TRUE; the refusal shows in the message and in the
    // value that stayed.
    ASSERT_TRUE(Edit(page, kSbColP1, 0, "много"));
    EXPECT_EQ(block.rows[0].P, p1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Недопустимое значение: \"много\".\nВведите число от 0 до 1 000 000 000 000.");
    boxes.texts.clear();
    // The correction column takes a number below 0, which the range in the message above excludes
    // for the norm.
    ASSERT_TRUE(Edit(page, kSbColKor, 0, "-150"));
    EXPECT_DOUBLE_EQ(block.rows[0].KOR, -150);
    // The third permit's columns as the others.
    const struct {
      int column;
      double DischargeRow::*field;
    } third[] = {{kSbColP3, &DischargeRow::P3}, {kSbColV3, &DischargeRow::V3}, {kSbColM3, &DischargeRow::M3}};
    for (const auto& t : third) {
      MarkList(list);
      // The mass of the third permit can be edited only because the uneven flag was set before the
      // page opened.
      ASSERT_TRUE(Edit(page, t.column, 1, "2,25")) << t.column;
      EXPECT_DOUBLE_EQ(block.rows[1].*t.field, 2.25);
      EXPECT_TRUE(Recalculated(list));
    }
    // The calculated row: "Нет" keeps mass and mode, "Да" takes the typed mass.
    const char question[] = "Используются расчетные значения.\nПерейти в режим ручного ввода данных?";
    boxes.AnswerTo(question, IDNO);
    ASSERT_TRUE(Edit(page, kSbColMass, 2, "7"));
    EXPECT_DOUBLE_EQ(block.rows[2].M, 0.0032);
    EXPECT_EQ(block.rows[2].UC, 1);
    // The answer is tied to the question's text, so a different question would not be answered by
    // it. Once the row is manual, its mode flag is 0 and the typed 7 replaces the calculated
    // 0.0032.
    boxes.AnswerTo(question, IDYES);
    ASSERT_TRUE(Edit(page, kSbColMass, 2, "7"));
    EXPECT_DOUBLE_EQ(block.rows[2].M, 7);
    EXPECT_EQ(block.rows[2].UC, 0);
    EXPECT_EQ(boxes.texts.size(), 2u);
  });
}

TEST_F(SbrosPageTest, SubstanceCardCalculatesMovesAndRefusesADuplicate) {
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    // The card switches row 0 (outlet 1, pollutant 2) to a mass from volume and
    // concentrations at outlet 5: it sorts last and stays current.
    AnswerCard([](DischargeRow& row) {
      // The page fills this in before the card opens, so the card knows which period it calculates
      // for.
      EXPECT_EQ(row.period_k, 2);
      row.NV = 5;
      row.UC = 1;
      row.UV = 2000, row.UK = 3, row.UF = 1, row.UO = 20;
      return row.C;
    });
    PressCellButton(page, kSbColName, 0);
    EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 9}, {3, 7}, {5, 2}}));
    EXPECT_DOUBLE_EQ(Block().rows[2].M, 0.0032);
    // The edited row moved from 0 to 2 in the sort. The selection has to follow the row and not
    // the index, or the next command would hit another substance.
    EXPECT_EQ(page.m_Grid.GetCurRow(), 2);
    // Pollutant 9 at outlet 1 is row 0's: the code goes back, the row found is focused.
    AnswerCard([](DischargeRow& row) {
      row.C = 9;
      row.NV = 1;
      row.NAMEV = "Первый";
      return row.C;
    });
    PressCellButton(page, kSbColOutlet, 1);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Вещество уже имеется в списке!"}));
    // The row was (3,7) and the card asked for (1,9), which exists. The code returns to 7 while
    // the outlet stays at the 1 entered, and the row keeps its place as (1,7).
    EXPECT_EQ(Block().rows[1].C, 7);
    EXPECT_EQ(Block().rows[1].NV, 1);
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kSbColName, 0}));
  });
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

TEST_F(SbrosPageTest, AddRefusesADuplicateTakesTheOutletNameAndNeedsAChoice) {
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    AnswerCard([](DischargeRow&) { return -1; });  // closed without a choice
    D::Click(&page, IDC_SB_ADD);
    EXPECT_EQ(Block().rows.size(), 3u);
    AnswerCard([](DischargeRow& row) {
      // A new row starts with the code -1, meaning no pollutant chosen yet.
      EXPECT_EQ(row.C, -1);
      row.C = 9;
      row.NV = 1;
      return 9;
    });
    D::Click(&page, IDC_SB_ADD);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Вещество уже имеется в перечне!"}));
    // The duplicate is looked for by outlet and code together: (1,9) is in row 1, so nothing is
    // added and the focus goes to that row.
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{kSbColName, 1}));
    EXPECT_EQ(Block().rows.size(), 3u);
    // The same pollutant at outlet 3 is taken, with the outlet's name.
    AnswerCard([](DischargeRow& row) {
      row.C = 9;
      row.NV = 3;
      return 9;
    });
    D::Click(&page, IDC_SB_ADD);
    EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 9}, {3, 7}, {3, 9}}));
    // The card left the outlet's name empty, so it was taken from the existing row at outlet 3.
    // The new row then sorts after (3,7) and becomes current.
    EXPECT_EQ(Block().rows[3].NAMEV, "Третий");
    EXPECT_EQ(page.m_Grid.GetCurRow(), 3);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 4);
  });
}

TEST_F(SbrosPageTest, DeleteAskedByRowAndName) {
  // Code 99 is not among the references, so the question has no name to show and prints two
  // dashes. Outlet 4 puts the row last, at index 3, which the message counts as 4.
  Block().rows.push_back(PageRow(4, 99, ""));
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    page.m_Grid.SetFocusCell(GridCell{kSbColName, 3});
    boxes.answers = {IDNO};
    D::Click(&page, IDC_SB_DELETE);
    EXPECT_EQ(Block().rows.size(), 4u);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_SB_DELETE);
    EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 9}, {3, 7}}));
    // After the last row is deleted the row above becomes current; further down, deleting row 0
    // leaves the index at 0, where the next row has moved up.
    EXPECT_EQ(page.m_Grid.GetCurRow(), 2);
    page.m_Grid.SetFocusCell(GridCell{kSbColName, 0});
    boxes.answers = {IDYES};
    D::Click(&page, IDC_SB_DELETE);
    EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 9}, {3, 7}}));
    EXPECT_EQ(page.m_Grid.GetCurRow(), 0);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    // Without a current row nothing is asked.
    page.m_Grid.SetCurRowValue(5);
    D::Click(&page, IDC_SB_DELETE);
    EXPECT_EQ(Block().rows.size(), 2u);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить вещество?\n\n Строка: 4\n Вещество: --",
                                                    "Удалить вещество?\n\n Строка: 4\n Вещество: --",
                                                    "Удалить вещество?\n\n Строка: 1\n Вещество: Азот аммонийный"}));
}

TEST_F(SbrosPageTest, OperationsMenu) {
  DischargeBlock& block = Block();
  for (DischargeRow& row : block.rows) {
    // The first two norms differ, 6 and 8. Filling the total has to give 6 or a quarter of it,
    // because only the first permit is switched on.
    row.P = 6, row.P2 = 8, row.M1 = 1, row.KOR = 2, row.M = 3;
  }
  block.R = 1;
  block.RS = CTime(2020, 1, 1, 0, 0, 0);
  block.RE = CTime(2020, 12, 31, 0, 0, 0);
  block.NER = 1;  // the per-permit masses are the user's
  block.rows[0].UC = 1;  // outlet 3: sorted last
  block.rows[0].UV = 2000, block.rows[0].UK = 3, block.rows[0].UF = 1, block.rows[0].UO = 20;
  const auto choose = [&](CSbrosDlg& page, UINT command) {
    // The choice is queued before the click, because the menu opens while the click is handled.
    // Pump then lets a command still in the queue run before the caller checks its effect.
    driver.ChooseNextMenuCommand(command);
    D::Click(&page, IDC_SB_OPERATIONS);
    D::Pump();
  };
  OnSbros([&](CSbrosDlg& page, CListCtrl& list) {
    EXPECT_EQ(driver.menusShown.size(), 0u);
    // "Заполнить" divides by 4 on "Да", copies on "Нет", does nothing on "Отмена";
    // the calculated row keeps its mass.
    for (const auto& [answer, mass] : {std::pair{IDCANCEL, 3.0}, std::pair{IDYES, 1.5}, std::pair{IDNO, 6.0}}) {
      boxes.answers = {answer};
      choose(page, ID_SB_FILL_FROM_PDS);
      EXPECT_DOUBLE_EQ(block.rows[0].M, mass);
      EXPECT_DOUBLE_EQ(block.rows[2].M, 0.0032);
    }
    EXPECT_EQ(driver.menusShown[0],
              (std::vector<CString>{"Удалить все", "", "Очистить значения", "", "Восстановить сохраненные", "",
                                    "Заполнить: из ПДС -> Всего", "", "Загрузить XLS КСВ"}));
    // "Очистить значения" keeps the later permits' norms, their masses and the correction.
    boxes.answers = {IDYES};
    choose(page, ID_SB_CLEAR_VALUES);
    for (const DischargeRow& row : block.rows) {
      // The calculation flag is cleared with the values it works on, so the formerly calculated
      // row becomes a manual one with mass 0.
      EXPECT_EQ(std::vector<double>({row.M, row.P, row.UV, static_cast<double>(row.UC)}), std::vector<double>(4, 0));
      EXPECT_EQ(std::vector<double>({row.P2, row.M1, row.KOR}), std::vector<double>({8, 1, 2}));
    }
    // "Удалить все" answered "Нет" still recalculates.
    MarkList(list);
    boxes.answers = {IDNO};
    choose(page, ID_SB_DELETE_ALL);
    EXPECT_EQ(block.rows.size(), 3u);
    EXPECT_TRUE(Recalculated(list));
    boxes.answers = {IDYES};
    choose(page, ID_SB_DELETE_ALL);
    EXPECT_TRUE(block.rows.empty());
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    // With no rows left, only the notice about missing data may appear. The earlier messages are
    // dropped so that the comparison covers this command alone.
    boxes.texts.clear();
    choose(page, ID_SB_FILL_FROM_PDS);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют."}));
  });
}

TEST_F(SbrosPageTest, RestoreSavedKeepsTheMarkAndAMissingPeriodChangesNothing) {
  // The saved file is what the restore reads, so it must hold the three rows before the test
  // removes them from memory.
  SaveFile();
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    const char question[] = "Восстановить сохраненные данные ?";
    for (BYTE mark : {0, 1}) {
      Block().rows.clear();
      g_bDataChanged = mark;
      boxes.AnswerTo(question, IDYES);
      page.OnRestoreSaved();
      // The file holds the rows in the unsorted order of SetUp, so the order expected here shows
      // that the restore sorts them again.
      EXPECT_EQ(Keys(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 9}, {3, 7}}));
      EXPECT_EQ(page.m_Grid.GetRowCount(), 3);
      // Checked from both starting values: a restore neither counts as a change nor hides other
      // unsaved changes.
      EXPECT_EQ(g_bDataChanged, mark);
    }
    // "Нет" keeps the rows.
    Block().rows.pop_back();
    boxes.AnswerTo(question, IDNO);
    page.OnRestoreSaved();
    EXPECT_EQ(Block().rows.size(), 2u);
    // A period that the file does not hold stays as it is.
    Period().N = 4;
    boxes.AnswerTo(question, IDYES);
    page.OnRestoreSaved();
    EXPECT_EQ(Block().rows.size(), 2u);
  });
}

TEST_F(SbrosPageTest, WithoutListRowsTheBlockIsRecalculatedOnly) {
  OnSbros(
      [&](CSbrosDlg& page, CListCtrl&) {
        EXPECT_EQ(Block().rows[0].ref_name, "Нефтепродукты");  // calculated, not sorted
        EXPECT_EQ(D::Text(&page, IDC_SB_STATUS), "");
        g_bDataChanged = 0;
        // Row 0 exists and is recalculated, while 3 and -7 lie outside the indexes 0 to 2 and are
        // ignored. Neither case raises the mark.
        page.RecalcRows(0);
        page.RecalcRows(3);  // outside the block: nothing
        page.RecalcRows(-7);
        EXPECT_EQ(g_bDataChanged, 0);
      },
      false);
}

}  // namespace

namespace {

// Kept at namespace scope because SetSheetReader is given a plain function, which cannot capture a
// test's local variables.
SheetTable g_sbrosSheet;
SheetLimits g_sbrosLimits;

// Stands in for reading a workbook: the file name is ignored, the prepared table is copied out and
// the limits asked for are kept for the test to check.
SheetReadResult ReadSbrosSheet(const CString&, SheetTable& table, const SheetLimits& limits) {
  table = g_sbrosSheet;
  g_sbrosLimits = limits;
  return SheetReadResult::kRead;
}

}  // namespace

TEST_F(SbrosPageTest, CalculationWorkbookTakesTheChosenObjectOnly) {
  SheetTable& table = g_sbrosSheet;
  // The table outlives a test run, so it is emptied before being filled.
  table = SheetTable();
  table.SetText("S", 3, "установленные сбросы (тонн), врс");
  // Sheet rows 5 and 7 belong to the first object and row 6 to the second. The number in column T
  // equals the sheet row, so an imported mass tells which row it came from.
  for (long r : {5L, 6L, 7L}) {
    table.SetText("B", r, "расчет");
    table.SetText("C", r, r == 6 ? "52-0152-000002-П" : "52-0152-000001-П");
    table.SetText("N", r, r == 7 ? "4" : "2");
    table.SetText("P", r, "0");
    table.SetText("Q", r, r == 7 ? "Фенол" : "Нефтепродукты");
    table.SetNumber("T", r, double(r), "");
  }
  table.SetText("B", 8, "итого");
  // The workbook went beyond the form: the import reads the form's part and says so.
  table.SetClipped();
  // Reset to zero, so the 65536 rows and 35 columns checked below can only come from the call made
  // by the import.
  g_sbrosLimits = SheetLimits{0, 0};
  const SheetReader previous = SetSheetReader(&ReadSbrosSheet);
  OnSbros([&](CSbrosDlg& page, CListCtrl&) {
    driver.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) {
      auto& list = static_cast<ListWindow&>(shown);
      ASSERT_EQ(list.m_vItems.size(), 2u);
      // The item of the second object carries 6, the sheet row on which that object first appears.
      EXPECT_EQ(list.m_vItems[1].i, 6);
      list.m_nChosen = 0;
      shown.EndDialog(IDOK);
    });
    // Three boxes are answered in turn: the notice about the clipped sheet, a question that needs
    // Yes, and the notice about the unknown substance.
    boxes.answers = {IDOK, IDYES, IDOK};
    driver.AnswerNextFileDialog(CString("calc.xls"));
    driver.ChooseNextMenuCommand(ID_SB_LOAD_XLS);
    D::Click(&page, IDC_SB_OPERATIONS);
    D::Pump();
    EXPECT_EQ(g_sbrosLimits.rows, 65536);
    EXPECT_EQ(g_sbrosLimits.columns, 35);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts[0], "Лист больше формы: прочитаны только первые 65536 строк и 35 столбцов.");
    ASSERT_EQ(Block().rows.size(), 2u);
    EXPECT_EQ(Block().rows[0].C, 7);
    // The 5 comes from sheet row 5. The row of the other object, with its 6, was left out, and the
    // closing row at 8 was not imported.
    EXPECT_EQ(Block().rows[0].M, 5);
    // "Фенол" is not among the three references of the fixture. Its row is still imported, with
    // code 0, and the user is told its name.
    EXPECT_EQ(Block().rows[1].C, 0);
    EXPECT_EQ(boxes.texts.back(), "Вещество: Фенол \nне определено.\nПередайте файл разработчикую");
    // The chosen object's code is also stored in the open enterprise, outside the block of
    // discharges.
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.KO, "52-0152-000001-П");
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
  });
  // A failed ASSERT inside the actions ends only that lambda, so this line is still reached and
  // later tests get the real reader back.
  SetSheetReader(previous);
}
