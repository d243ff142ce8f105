// Hand entry of a process's substances and the substance dialog.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "inventory/air/dlg_substance_emission.h"
#include "inventory/air/dlg_substance_props.h"
#include "inventory_fixture.h"
#include "refbooks/air_pollutants.h"
#include "ui/ref_book_host_dlg.h"

namespace {

using D = WinTestDriver;

// A test queues its answers to the modal windows first and then calls OnPage, which runs the whole
// inventory window and hands act the page. The driver matches a queued handler by dialog template
// and takes those of one template in the order queued, so they must be queued in the order the
// clicks will open the windows. The reference book vozduh_v is a global: the constructor sets it
// to one pollutant and the destructor empties it.
class HandEntry : public ::testing::Test {
 protected:
  HandEntry() {
    PollutantRef nitrogen;
    nitrogen.cod = 301;
    // Two names joined by a semicolon: the dialog and the page are expected to show just the
    // first, "Азота диоксид".
    nitrogen.name = "Азота диоксид;Двуокись азота";
    vozduh_v = {nitrogen};
  }
  ~HandEntry() override { vozduh_v.clear(); }

  // The hand entry page of the only process, which holds the substances given.
  InventoryRun OnPage(std::vector<AirInvSubst> substances,
                      const std::function<void(CDlg_InvTree&, CDlg_SubstanceEmission&)>& act) {
    AirInventoryYear year = NewInventoryYear(2024);
    year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v = std::move(substances);
    // The process's note, which the dialog of a new substance starts with and hands back on OK.
    year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].TXT = "замеры";
    return RunInventory(driver, {year}, false, [&act](CDlg_InventoryStat& window) {
      CDlg_InvTree& tree = window.m_tree;
      // The node has to be selected first, since the page is taken from whatever module the tree
      // has active.
      SelectNode(tree, tree.m_pYear->handle_VID(1, 1));
      auto* page = dynamic_cast<CDlg_SubstanceEmission*>(tree.ActiveModulePage());
      // ASSERT_NE returns from this lambda alone: act is skipped, while the window run and the
      // test go on after it.
      ASSERT_NE(page, nullptr);
      act(tree, *page);
    });
  }
  // The reference book picks the pollutant (-1: closed without a choice).
  void PickPollutant(int code) {
    driver.OnModal(IDD_REF_BOOK_HOST, [code](CDialog& host) {
      EXPECT_EQ(static_cast<CRefBookHostDlg&>(host).m_nMode, REFBOOK_AIR);
      host.EndDialog(code);
    });
  }

  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(HandEntry, WithoutSubstancesOnlyAddingWorks) {
  OnPage({}, [](CDlg_InvTree&, CDlg_SubstanceEmission& page) {
    EXPECT_EQ(D::Text(&page, IDC_EMIS_NAME), "");
    // The note is empty although OnPage gave the process "замеры": without a substance the page
    // does not show the process's text.
    EXPECT_EQ(D::Text(&page, IDC_EMIS_NOTE), "");
    D::Click(&page, IDC_EMIS_EDIT);
    D::Click(&page, IDC_EMIS_DELETE);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют.", "Данные отсутствуют."}));
}

TEST_F(HandEntry, AListedPollutantIsRefusedBeforeTheDialog) {
  PickPollutant(301);
  const InventoryRun run = OnPage({Substance(301, {0.1}, {1})}, [](CDlg_InvTree&, CDlg_SubstanceEmission& page) {
    D::Click(&page, IDC_EMIS_ADD);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Вещество имеется в списке!"});
  // The opened templates do not include IDD_SUBSTANCE_PROPS, which shows that the refusal comes
  // before the dialog and not on its OK.
  EXPECT_EQ(driver.modalTemplates, (std::vector<UINT>{IDD_INVENTORY_STAT, IDD_REF_BOOK_HOST}));
  EXPECT_EQ(run.changed, 0);
}

TEST_F(HandEntry, ANewSubstanceIsAddedOnOkAndTheGridRefreshedEitherWay) {
  // Three clicks on Add take these in turn: -1 opens no properties dialog, 337 meets the handler
  // that cancels and 301 the one that types and confirms.
  PickPollutant(-1);
  PickPollutant(337);
  driver.OnModal(IDD_SUBSTANCE_PROPS, [](CDialog& dialog) { D::Click(&dialog, IDCANCEL); });
  PickPollutant(301);
  driver.OnModal(IDD_SUBSTANCE_PROPS, [](CDialog& dialog) {
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_NAME), "Азота диоксид");
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_NOTE), "замеры");
    // A year of 12 is spread as 12 / 4 = 3 over the four boxes, and the page shows that 3
    // afterwards.
    D::Retype(&dialog, IDC_SUBST_ANNUAL, "12");
    D::Retype(&dialog, IDC_SUBST_NOTE, "расчет");
    D::Click(&dialog, IDOK);
  });
  const InventoryRun run = OnPage({Substance(302, {0.1}, {1})}, [](CDlg_InvTree& tree, CDlg_SubstanceEmission& page) {
    D::Click(&page, IDC_EMIS_ADD);  // closed without a choice: nothing at all
    EXPECT_EQ(tree.m_pWindow->m_bDataChanged, 0);
    ASSERT_EQ(tree.m_grid.GetItemCount(), 1);
    D::Click(&page, IDC_EMIS_ADD);  // cancelled: the grid is refreshed all the same
    EXPECT_EQ(tree.m_pWindow->m_bDataChanged, 1);
    EXPECT_EQ(tree.m_grid.GetItemCount(), 1);
    D::Click(&page, IDC_EMIS_ADD);
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"302", "301"}));
    // The new row goes to the end, index 1, and the selection moves to it; the grid and the page's
    // m_nRow must agree.
    EXPECT_EQ(tree.m_grid.GetSelected(), 1);
    EXPECT_EQ(page.m_nRow, 1);
    EXPECT_EQ(D::Text(&page, IDC_EMIS_NAME), "Азота диоксид");
    EXPECT_EQ(D::Text(&page, IDC_EMIS_M1 + 2), "3");
    EXPECT_EQ(D::Text(&page, IDC_EMIS_NOTE), "расчет");
  });
  const AirInvVid& process = run.inventory[0].CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0];
  ASSERT_EQ(process.E_v.size(), 2u);
  EXPECT_EQ(process.E_v[1].N, "");  // the reference's name is shown, not stored
  EXPECT_DOUBLE_EQ(process.E_v[1].sum_M(), 12);
  EXPECT_EQ(process.TXT, "расчет");
}

TEST_F(HandEntry, DeletingTheFirstRowSelectsTheNewFirst) {
  boxes.AnswerTo("Удалить запись? ", IDYES);
  const std::vector<AirInvSubst> two = {Substance(301, {0.1}, {1}), Substance(337, {0.2}, {2})};
  const InventoryRun run = OnPage(two, [](CDlg_InvTree& tree, CDlg_SubstanceEmission& page) {
        // Row 1 is visited before row 0 to see that the page follows the selection both ways.
        D::ClickListItem(&tree, IDC_TREE_GRID, 1, 2);
        EXPECT_EQ(page.m_nRow, 1);
        D::ClickListItem(&tree, IDC_TREE_GRID, 0, 2);
        EXPECT_EQ(D::Text(&page, IDC_EMIS_MAX), FormatNumber(0.1));
        D::Click(&page, IDC_EMIS_DELETE);
        EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"337"});
        // With 301 gone, 337 moves from index 1 to 0. The selected index is the same as before the
        // deletion, so the page has to be refilled even though the number did not change: its
        // maximum goes from 0.1 to 0.2.
        EXPECT_EQ(tree.m_grid.GetSelected(), 0);
        EXPECT_EQ(page.m_nRow, 0);
        EXPECT_EQ(D::Text(&page, IDC_EMIS_MAX), FormatNumber(0.2));
      });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Удалить запись? "});
  EXPECT_EQ(run.changed, 1);
}

TEST_F(HandEntry, AChangedRowComesBackOnOk) {
  driver.OnModal(IDD_SUBSTANCE_PROPS, [](CDialog& dialog) {
    // The second box gets 4 beside the 1 already in the first, so the annual mass becomes 5 in the
    // grid and on the page.
    D::Retype(&dialog, IDC_SUBST_M1 + 1, "4");
    D::Click(&dialog, IDOK);
  });
  driver.OnModal(IDD_SUBSTANCE_PROPS, [](CDialog& dialog) { D::Click(&dialog, IDOK); });
  const InventoryRun run = OnPage({Substance(301, {0.1}, {1})}, [](CDlg_InvTree& tree, CDlg_SubstanceEmission& page) {
    D::Click(&page, IDC_EMIS_EDIT);
    EXPECT_EQ(GridColumn(tree, 5), std::vector<CString>{"5"});
    EXPECT_EQ(D::Text(&page, IDC_EMIS_ANNUAL), "5");
    EXPECT_EQ(tree.m_pWindow->m_bDataChanged, 1);
    // Cleared by hand so that the second OK can be judged by itself.
    tree.m_pWindow->m_bDataChanged = 0;
    D::Click(&page, IDC_EMIS_EDIT);  // nothing typed: nothing to report
    EXPECT_EQ(tree.m_pWindow->m_bDataChanged, 0);
  });
  EXPECT_DOUBLE_EQ(run.inventory[0].CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v.at(0).M2, 4);
}

// Computed masses show the six decimals the forms print, in the grid and on the page.
TEST_F(HandEntry, MassesShowSixDecimals) {
  // 0.123456789012 + 2 = 2.123456789012, which rounds at the sixth decimal to 2,123457. Trailing
  // zeros are not padded, so a mass of 2 shows as "2".
  OnPage({Substance(301, {0.5}, {0.123456789012, 2})}, [](CDlg_InvTree& tree, CDlg_SubstanceEmission& page) {
    EXPECT_EQ(GridColumn(tree, 5), std::vector<CString>{"2,123457"});
    EXPECT_EQ(GridColumn(tree, 6), std::vector<CString>{"0,123457"});
    EXPECT_EQ(GridColumn(tree, 7), std::vector<CString>{"2"});
    EXPECT_EQ(D::Text(&page, IDC_EMIS_ANNUAL), "2,123457");
    EXPECT_EQ(D::Text(&page, IDC_EMIS_M1), "0,123457");
  });
}

// The dialog on a substance; act types into it and closes it.
int RunProps(WinTestDriver& driver, AirInvSubst& substance, const std::function<void(CDialog&)>& act) {
  CDlg_SubstanceProps dialog;
  // The dialog reaches the substance through this pointer, so it is set before DoModal, and the
  // caller's substance must outlive the call.
  dialog.m_pSubst = &substance;
  driver.OnModal(IDD_SUBSTANCE_PROPS, act);
  return static_cast<int>(dialog.DoModal());
}

TEST(SubstanceProps, RowsSpreadCopyAndTakeAbsoluteValues) {
  WinTestDriver driver;
  AirInvSubst substance = Substance(301, {0.1, 0.4, 0.2, 0.3}, {});
  const int result = RunProps(driver, substance, [](CDialog& dialog) {
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_MAX), FormatNumber(0.4));
    D::Retype(&dialog, IDC_SUBST_ANNUAL, "12");
    for (int q = 0; q < 4; ++q) EXPECT_EQ(D::Text(&dialog, IDC_SUBST_M1 + q), "3");
    // The sign is dropped as the number is taken in, and the year is summed anew: 3 + 3 + 5 + 3 =
    // 14.
    D::Retype(&dialog, IDC_SUBST_M1 + 2, "-5");
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_M1 + 2), "5");
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_ANNUAL), "14");
    D::Retype(&dialog, IDC_SUBST_MAX, "0,5");
    for (int q = 0; q < 4; ++q) EXPECT_EQ(D::Text(&dialog, IDC_SUBST_G1 + q), FormatNumber(0.5));
    // One box above the others becomes the maximum, while the others keep 0,5, as G1 shows after
    // OK.
    D::Retype(&dialog, IDC_SUBST_G1 + 1, "0,75");
    EXPECT_EQ(D::Text(&dialog, IDC_SUBST_MAX), FormatNumber(0.75));
    D::Click(&dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_DOUBLE_EQ(substance.M3, 5);
  EXPECT_DOUBLE_EQ(substance.sum_M(), 14);
  EXPECT_DOUBLE_EQ(substance.G1, 0.5);
  EXPECT_DOUBLE_EQ(substance.max_G(), 0.75);
}

TEST(SubstanceProps, CancelLeavesTheSubstanceAsItWas) {
  WinTestDriver driver;
  AirInvSubst substance = Substance(301, {0.1}, {1, 2});
  const int result = RunProps(driver, substance, [](CDialog& dialog) {
    // If accepted, these would put 2 in each mass and 3 in each maximum. M1 still 1, G1 still 0.1
    // and G2 still 0 show that typed values stay in the dialog until OK, though m_bChanged is
    // already set.
    D::Retype(&dialog, IDC_SUBST_ANNUAL, "8");
    D::Retype(&dialog, IDC_SUBST_MAX, "3");
    EXPECT_TRUE(static_cast<CDlg_SubstanceProps&>(dialog).m_bChanged);
    D::Click(&dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_DOUBLE_EQ(substance.M1, 1);
  EXPECT_DOUBLE_EQ(substance.M2, 2);
  EXPECT_DOUBLE_EQ(substance.G1, 0.1);
  EXPECT_DOUBLE_EQ(substance.G2, 0);
}

}  // namespace
