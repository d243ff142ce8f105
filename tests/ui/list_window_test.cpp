// The list window: the preselected row and its detail line, an empty list, the choice by
// double click, and "Печать" read back from the workbook it leaves open.

#include <gtest/gtest.h>

#include "office_cells.h"
#include "platform/office/document_viewer.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

// The last two texts default to empty. The fields are set by name, so the order in which the
// record declares them does not matter here.
_ID_NAME_ITEM Item(int i, const char* ni, const char* nr, const char* n3 = "", const char* n4 = "") {
  _ID_NAME_ITEM item;
  item.i = i;
  item.ni = ni;
  item.nr = nr;
  item.n3 = n3;
  item.n4 = n4;
  return item;
}

// Row k gets the number 220 + k, so row 3 is "Выкса" with 223, the values the detail line test
// expects. Rows are appended, which keeps index and number in step only on a list that starts
// empty.
void FillFive(ListWindow& list) {
  const char* names[] = {"Арзамас", "Балахна", "Богородск", "Выкса", "Городец"};
  for (int k = 0; k < 5; ++k) list.m_vItems.push_back(Item(220 + k, names[k], "район", "52", "ОКТМО"));
}

TEST(ListWindow, OpensOnThePreselectedRowWithItsDetailLine) {
  WinTestDriver driver;
  ListWindow list;
  FillFive(list);
  list.m_nPreselected = 3;
  // The callback is registered before DoModal because DoModal returns only once the window has
  // ended. It has to end the window itself, here with OK.
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    EXPECT_EQ(list.m_list.GetSelected(), 3);
    EXPECT_EQ(list.m_list.GetItemText(3, 1), "223");
    // Two spaces part the first three texts, but only one stands between n3 and n4.
    EXPECT_EQ(D::Text(&shown, IDC_LIST_DETAIL), "Выкса  район  52 ОКТМО");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(list.DoModal(), IDOK);
  EXPECT_EQ(list.m_nChosen, 3);
}

TEST(ListWindow, AnEmptyListChoosesNothing) {
  WinTestDriver driver;
  ListWindow list;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    EXPECT_EQ(list.m_list.GetItemCount(), 0);
    D::Click(&shown, IDOK);
  });
  // OK on an empty list still returns IDOK, so a caller has to look at m_nChosen for -1 before
  // using it as an index.
  EXPECT_EQ(list.DoModal(), IDOK);
  EXPECT_EQ(list.m_nChosen, -1);
}

TEST(ListWindow, ADoubleClickChoosesTheRow) {
  WinTestDriver driver;
  ListWindow list;
  FillFive(list);
  // Nothing here presses OK: the double click on row 1 has to end the window by itself, which the
  // zero in unendedModals confirms.
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) { D::ClickListItem(&shown, IDC_LIST_ROWS, 1, 2, true); });
  EXPECT_EQ(list.DoModal(), IDOK);
  EXPECT_EQ(list.m_nChosen, 1);
  EXPECT_EQ(driver.unendedModals, 0);
}

// The viewer callback receives only a path, so it leaves it here for the test. The test empties it
// before printing, so that a path left from earlier cannot pass for a new one.
std::string g_shown;
void RecordShown(const char* path) { g_shown = path; }

TEST(ListWindow, PrintWritesTheTitleAndOneRowPerEntryFromRowThree) {
  TempDir dir;
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder(dir.path().c_str());
  g_shown.clear();
  WinTestDriver driver;
  ListWindow list;
  list.m_strTitle = "Перечень районов";
  // These texts would change if the sheet interpreted them: "00123" and "007" would lose their
  // zeros and "=1+2" would become 3.
  list.m_vItems = {Item(7, "Арзамас", "район", "52", "00123"), Item(8, "Балахна", "", "", ""),
                   Item(9, "=1+2", "007", "", "e")};
  driver.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) {
    D::Click(&shown, IDC_LIST_PRINT);
    EXPECT_FALSE(shown.IsEnded());
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(list.DoModal(), IDCANCEL);
  // The former viewer is put back before the first ASSERT, which would otherwise leave the test
  // early with the recorder still installed.
  SetDocumentViewer(previous);
  ASSERT_FALSE(g_shown.empty());

  ShownWorkbook shownBook(g_shown);
  COleDispatchDriver& sheet = shownBook.sheet;
  EXPECT_EQ(CellOf(sheet, "A1"), "Перечень районов");
  // Row 2 stays blank under the title, the three entries fill rows 3 to 5, so A6 is past the end,
  // and F3 is right of the five columns.
  for (const char* empty : {"A2", "B2", "E2", "A6", "F3"}) EXPECT_EQ(CellOf(sheet, empty), "") << empty;
  const char* expected[3][5] = {{"7", "Арзамас", "район", "52", "00123"},
                                {"8", "Балахна", "", "", ""},
                                {"9", "=1+2", "007", "", "e"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) {
      char name[16];
      // For example, r = 2 and c = 1 give "B5", the cell that must hold "=1+2" as text.
      snprintf(name, sizeof name, "%c%d", 'A' + c, r + 3);
      EXPECT_EQ(CellOf(sheet, name), expected[r][c]) << name;
    }
}

}  // namespace
