// The node dialog's checks and the emission-source page's fields.

#include <gtest/gtest.h>

#include <cmath>

#include "common/number_format.h"
#include "inventory/air/dlg_inv_node_props.h"
#include "inventory_fixture.h"

namespace {

using D = WinTestDriver;

// Runs the dialog for the node of the kind, types the number and presses OK; gives the result.
int ConfirmNumber(WinTestDriver& driver, CDlg_InvNodeProps& dialog, const char* number) {
  // The answer is set up beforehand because DoModal does not return until the dialog is closed.
  driver.OnModal(IDD_INV_NODE_PROPS, [number](CDialog& shown) {
    auto& props = static_cast<CDlg_InvNodeProps&>(shown);
    // The dialog has one row for each level, with consecutive control ids; kind minus one is the
    // offset of the row being edited.
    if (number) D::Retype(&shown, IDC_NODE_NUMBER + props.m_nKind - 1, number);
    D::Click(&shown, IDOK);
    // A refused number leaves the dialog open. It is closed here as cancelled, so for the caller
    // IDCANCEL means that OK was refused.
    if (!shown.IsEnded()) shown.EndDialog(IDCANCEL);
  });
  return static_cast<int>(dialog.DoModal());
}

TEST(InventoryNodeProps, NumbersAreCheckedAtTheirLevel) {
  WinTestDriver driver;
  MessageRecorder boxes;
  AirInventoryYear year = YearWithWorkshops(2024, {1, 2});
  AirInvCeh& first = year.CEH_v[0];
  // Workshop 1 now has the sites 1 and 2 with the sources 1 and 2, and workshop 2 has site 3 with
  // source 5. The cases show the scope of the check: a site number must be free within its
  // workshop, a source number within the whole year.
  first.UCH_v.push_back(first.UCH_v[0]);
  first.UCH_v[1].I = 2;
  first.UCH_v[1].VBR_v[0].I = 2;
  year.CEH_v[1].UCH_v[0].I = 3;
  year.CEH_v[1].UCH_v[0].VBR_v[0].I = 5;
  const struct {
    int kind;
    const char* number;
    int result;
  } cases[] = {
      {kInvSite, "2", IDCANCEL},    // another site of the same workshop
      {kInvSite, "3", IDOK},        // a site of another workshop
      {kInvSite, nullptr, IDOK},    // its own number
      {kInvSite, "0", IDCANCEL},
      {kInvSource, "5", IDCANCEL},  // a source of another workshop
      {kInvSource, "6", IDOK},
      {kInvProcess, "1", IDOK},
  };
  for (const auto& c : cases) {
    boxes.texts.clear();
    CDlg_InvNodeProps dialog;
    dialog.m_nKind = c.kind;
    // The path reaches down to the process in all the cases, although the kind under test may
    // stand higher.
    dialog.m_path = {&first, &first.UCH_v[0], &first.UCH_v[0].VBR_v[0], &first.UCH_v[0].VBR_v[0].VID_v[0]};
    dialog.m_pYear = &year;
    // The node's own number is 1, so confirming it unchanged must not count as a clash with
    // itself.
    dialog.m_nNumber = 1;
    dialog.m_strName = "участок";
    EXPECT_EQ(ConfirmNumber(driver, dialog, c.number), c.result) << c.kind << " " << (c.number ? c.number : "");
    EXPECT_EQ(boxes.texts, c.result == IDOK ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Не корректное значение."});
    // Typing alone sets the flag, even when the number is then refused.
    EXPECT_EQ(dialog.m_bChanged, c.number != nullptr);
  }
}

TEST(InventoryNodeProps, ShowsThePathAndEditsOnlyItsRow) {
  WinTestDriver driver;
  AirInventoryYear year = YearWithWorkshops(2024, {4});
  AirInvCeh& ceh = year.CEH_v[0];
  ceh.N = "Котельная";
  CDlg_InvNodeProps dialog;
  dialog.m_nKind = kInvSource;
  // The path ends at the source, so the row below it, the process, must stay empty.
  dialog.m_path = {&ceh, &ceh.UCH_v[0], &ceh.UCH_v[0].VBR_v[0]};
  dialog.m_pYear = &year;
  dialog.m_nNumber = 1;
  dialog.m_strName = "источник";
  driver.OnModal(IDD_INV_NODE_PROPS, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_NODE_TITLE), "СВОЙСТВА");
    EXPECT_EQ(D::Text(&shown, IDC_NODE_NUMBER), "4");
    EXPECT_EQ(D::Text(&shown, IDC_NODE_NAME), "Котельная");
    // Offset 2 is the source's row and shows the name given to the dialog, not one read from the
    // tree.
    EXPECT_EQ(D::Text(&shown, IDC_NODE_NAME + 2), "источник");
    EXPECT_EQ(D::Text(&shown, IDC_NODE_NUMBER + 3), "");
    D::Retype(&shown, IDC_NODE_NAME, "чужое");  // read-only: not taken
    D::Retype(&shown, IDC_NODE_NAME + 2, "Труба");
    D::PressKey(&shown, VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The typed name reaches the member even though the dialog was cancelled, so a caller must look
  // at the result before using it.
  EXPECT_EQ(dialog.m_strName, "Труба");
  EXPECT_EQ(ceh.N, "Котельная");
}

// The source page of the skeleton's emission source, with the source's type set.
void OnSourcePage(WinTestDriver& driver, int type, const std::function<void(CDlg_InvSourcePage&, AirInvVbr&)>& act) {
  // The type is set before the window opens, so the page starts out with it and no choice in the
  // list is needed.
  AirInventoryYear year = NewInventoryYear(2024);
  year.CEH_v[0].UCH_v[0].VBR_v[0].T = type;
  RunInventory(driver, {year}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_VBR(1, 1, 1));
    // Passes on the source that the window works on; the page's changes have to be looked for
    // there and not in the local year.
    act(tree.m_sourcePage, *tree.m_sourcePage.m_pSource);
    // Holds for each use of this helper, so the action passed in has to change something.
    EXPECT_EQ(window.m_bDataChanged, 1);
  });
}

TEST(InventorySourcePage, SpeedAndVolumeFollowTheTypedFields) {
  WinTestDriver driver;
  OnSourcePage(driver, 0, [](CDlg_InvSourcePage& page, AirInvVbr& source) {
    D::Retype(&page, IDC_SRC_W, "1");
    D::Retype(&page, IDC_SRC_D, "2");
    // For a round source the speed is the volume over the area: 1 / (3.1416 * 2 * 2 / 4), about
    // 0.318.
    EXPECT_DOUBLE_EQ(source.V, 1 / (4 * 0.7853981633974483));
    EXPECT_EQ(D::Text(&page, IDC_SRC_V), FormatNumber(source.V));
    // A zero diameter gives speed 0 instead of a division by zero.
    D::Retype(&page, IDC_SRC_D, "0");
    EXPECT_EQ(source.V, 0.0);
    EXPECT_EQ(D::Text(&page, IDC_SRC_V), "0");
  });
  OnSourcePage(driver, 1, [](CDlg_InvSourcePage& page, AirInvVbr& source) {
    // A source of type 1 has the area L * S = 4 * 0.25 = 1, so the typed speed of 0.03 gives the
    // same volume. Here the calculation runs the other way, from speed to volume.
    D::Retype(&page, IDC_SRC_L, "4");
    D::Retype(&page, IDC_SRC_S, "0,25");
    D::Retype(&page, IDC_SRC_V, "3е-2");
    EXPECT_DOUBLE_EQ(source.S, 0.25);
    EXPECT_DOUBLE_EQ(source.V, 0.03);
    EXPECT_DOUBLE_EQ(source.W, 0.03);
    EXPECT_EQ(D::Text(&page, IDC_SRC_W), FormatNumber(0.03));
  });
  OnSourcePage(driver, 2, [](CDlg_InvSourcePage& page, AirInvVbr& source) {
    // For type 2 the two fields are independent: typing the speed leaves the volume at 2.
    D::Retype(&page, IDC_SRC_W, "2");
    D::Retype(&page, IDC_SRC_V, "5");
    EXPECT_EQ(source.W, 2.0);
    EXPECT_EQ(source.V, 5.0);
    D::Retype(&page, IDC_SRC_K, "3");
    EXPECT_EQ(source.K, 3);
  });
}

TEST(InventorySourcePage, TheTypeDecidesTheFieldsButRecomputesNothing) {
  WinTestDriver driver;
  OnSourcePage(driver, 0, [](CDlg_InvSourcePage& page, AirInvVbr& source) {
    // These two values do not fit each other for any diameter set here, so a recalculation on a
    // change of type would show in the last two checks.
    source.W = 2;
    source.V = 9;
    const auto shown = [&page](int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; };
    const struct {
      int type;
      std::vector<int> visible, hidden;
    } cases[] = {
        {0,
         {IDC_SRC_D, IDC_SRC_X1, IDC_SRC_TC, IDC_SRC_V, IDC_SRC_W},
         {IDC_SRC_L, IDC_SRC_X2, IDC_SRC_PS, IDC_SRC_AVERAGED}},
        {1, {IDC_SRC_L, IDC_SRC_S, IDC_SRC_Y1}, {IDC_SRC_D, IDC_SRC_Y2}},
        {2, {IDC_SRC_X2, IDC_SRC_Y2, IDC_SRC_W}, {IDC_SRC_D, IDC_SRC_L}},
        {3, {IDC_SRC_AVERAGED, IDC_SRC_D, IDC_SRC_Y2}, {IDC_SRC_PS}},
        {4, {IDC_SRC_AVERAGED, IDC_SRC_D, IDC_SRC_PS, IDC_SRC_PS + kSrcLabelOffset}, {IDC_SRC_S}},
        {5, {IDC_SRC_PS, IDC_SRC_X2, IDC_SRC_K, IDC_SRC_R}, {IDC_SRC_TC, IDC_SRC_V, IDC_SRC_W, IDC_SRC_D}},
    };
    for (const auto& c : cases) {
      // The position in the list is the type's number, and the cases run on one page, so fields
      // hidden by one type must come back for a later one.
      D::Choose(&page, IDC_SRC_TYPE, c.type);
      EXPECT_EQ(source.T, c.type);
      for (int id : c.visible) EXPECT_TRUE(shown(id)) << c.type << " " << id;
      for (int id : c.hidden) EXPECT_FALSE(shown(id)) << c.type << " " << id;
    }
    EXPECT_EQ(source.W, 2.0);
    EXPECT_EQ(source.V, 9.0);
  });
}

}  // namespace
