// The years page: creating a year (kept as a change), refusing one already there and
// deleting the current year.

#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace {

using D = WinTestDriver;

// Keeps the stored order, so a single comparison checks both which years exist and how they are
// sorted.
std::vector<int> Years(const std::vector<AirInventoryYear>& inventory) {
  std::vector<int> years;
  for (const AirInventoryYear& year : inventory) years.push_back(year.Y);
  return years;
}

// Reads column 0 of the list control rather than m_inventory, so a list left stale after an add or
// a delete shows up.
std::vector<CString> ListedYears(CDlg_InvYears& page) {
  std::vector<CString> rows;
  for (int row = 0; row < page.m_list.GetItemCount(); ++row) rows.push_back(page.m_list.GetItemText(row, 0));
  return rows;
}

TEST(InventoryYears, AddedYearTakesItsPlaceBecomesCurrentAndIsHandedBack) {
  WinTestDriver driver;
  MessageRecorder boxes;
  boxes.AnswerTo("Создать инвентаризацию для 2022 года?", IDYES);
  const InventoryRun run =
      RunInventory(driver, {YearWithWorkshops(2019, {1}), YearWithWorkshops(2024, {1})}, false,
                   [](CDlg_InventoryStat& window) {
                     window.m_tabs.SelectPage(0);
                     // The number chosen is the year less 2000: 22 leads to the question about
                     // 2022, as 24 and 30 do for 2024 and 2030 in the next test.
                     D::Choose(&window.m_years, IDC_YEARS_YEAR, 22);
                     D::Click(&window.m_years, IDC_YEARS_ADD);
                     EXPECT_EQ(ListedYears(window.m_years), (std::vector<CString>{"2019", "2022", "2024"}));
                     EXPECT_EQ(window.m_years.m_nSelected, 1);
                     EXPECT_EQ(window.m_nYear, 2022);
                     // The year is inserted in the middle of a vector, which moves the elements
                     // behind it and may reallocate them all. The tree's pointer therefore has to
                     // be taken anew and must be the address of element 1.
                     EXPECT_EQ(window.m_tree.m_pYear, &window.m_inventory[1]);
                     D::Click(&window.m_years, IDC_YEARS_CLOSE);
                   });
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.changed, 1);
  EXPECT_EQ(Years(run.inventory), (std::vector<int>{2019, 2022, 2024}));
  // The added year arrives with one node at each level. Reading with at() turns a missing level
  // into a thrown exception, not an invalid access.
  EXPECT_EQ(run.inventory[1].CEH_v.at(0).UCH_v.at(0).VBR_v.at(0).VID_v.at(0).N, "процесс");
}

TEST(InventoryYears, AYearAlreadyThereOrTheAnswerNoChangesNothing) {
  WinTestDriver driver;
  MessageRecorder boxes;
  boxes.AnswerTo("Создать инвентаризацию для 2024 года?", IDYES);
  boxes.AnswerTo("Создать инвентаризацию для 2030 года?", IDNO);
  const InventoryRun run = RunInventory(driver, {YearWithWorkshops(2024, {1})}, false, [](CDlg_InventoryStat& window) {
    D::Choose(&window.m_years, IDC_YEARS_YEAR, 24);
    D::Click(&window.m_years, IDC_YEARS_ADD);
    D::Choose(&window.m_years, IDC_YEARS_YEAR, 30);
    D::Click(&window.m_years, IDC_YEARS_ADD);
    EXPECT_EQ(window.m_years.m_list.GetItemCount(), 1);
  });
  // The order matters: the question about 2024 comes before the refusal, so the duplicate is
  // looked for only after the answer Yes.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Создать инвентаризацию для 2024 года?",
                                                   "Инвентаризация для выбранного года уже существует!",
                                                   "Создать инвентаризацию для 2030 года?"}));
  EXPECT_EQ(run.changed, 0);
  EXPECT_EQ(Years(run.inventory), std::vector<int>{2024});
}

TEST(InventoryYears, DeletingTheCurrentYearSelectsTheLast) {
  WinTestDriver driver;
  MessageRecorder boxes;
  boxes.AnswerTo("Удалить данные инвентаризации?\n\n 2019 год", IDYES);
  boxes.AnswerTo("Удалить данные инвентаризации?\n\n 2024 год", IDYES);
  const InventoryRun run = RunInventory(
      driver, {YearWithWorkshops(2019, {1}), YearWithWorkshops(2022, {2}), YearWithWorkshops(2024, {3})}, false,
      [](CDlg_InventoryStat& window) {
        window.m_tabs.SelectPage(0);
        // The window opens on the last year, so 2019 has to be made current first; otherwise the
        // delete would hit 2024.
        D::ClickListItem(&window.m_years, IDC_YEARS_LIST, 0);
        EXPECT_EQ(window.m_nYear, 2019);
        D::Click(&window.m_years, IDC_YEARS_DELETE);
        EXPECT_EQ(ListedYears(window.m_years), (std::vector<CString>{"2022", "2024"}));
        // Row 1 of the two left is 2024. Keeping the old index 0 would have selected 2022 instead.
        EXPECT_EQ(window.m_years.m_nSelected, 1);
        EXPECT_EQ(window.m_nYear, 2024);
        // Each year has its own workshop number, so "[3]" proves that the tree was rebuilt from
        // 2024.
        EXPECT_EQ(window.m_tree.m_tree.GetItemText(window.m_tree.m_tree.GetRootItem()), "[3] цех");
        EXPECT_EQ(window.m_bDataChanged, 1);
      });
  EXPECT_EQ(Years(run.inventory), (std::vector<int>{2022, 2024}));

  // The only year gone, the tree shows none (it kept the deleted year's nodes before).
  RunInventory(driver, {YearWithWorkshops(2024, {3})}, false, [](CDlg_InventoryStat& window) {
    // Selecting the process first gives the tree a selected node and a module page, both of which
    // the delete has to drop.
    SelectNode(window.m_tree, window.m_tree.m_pYear->handle_VID(1, 1));
    D::Click(&window.m_years, IDC_YEARS_DELETE);
    EXPECT_TRUE(window.m_inventory.empty());
    EXPECT_EQ(window.m_tree.m_pYear, nullptr);
    EXPECT_EQ(window.m_tree.m_tree.GetCount(), 0u);
    EXPECT_EQ(window.m_tree.FindActiveModule(), -1);
    D::Click(&window.m_tree, IDC_TREE_ADD_WORKSHOP);
    D::Click(&window.m_years, IDC_YEARS_DELETE);  // nothing left to delete: no question
  });
  // One question for 2019 in the first run and one for 2024 in the second.
  EXPECT_EQ(boxes.texts.size(), 2u);
}

}  // namespace
