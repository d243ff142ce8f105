// The tree page: adding, renumbering and deleting nodes, the grid of a node's
// substances, and the module page of a process.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "inventory/air/dlg_inv_node_props.h"
#include "inventory/air/methods/windows/dlg_welding.h"
#include "inventory_fixture.h"
#include "platform/win/dialog_template.h"

namespace {

using D = WinTestDriver;

// What the node dialog showed, and the number it was given.
struct Proposal {
  CString number, name, title;
  int editable = -1;
};

// The next node dialog shows its proposal; the user types the number (when given) and confirms.
void AnswerNodeDialog(WinTestDriver& driver, Proposal& seen, const char* number = nullptr) {
  // The handler runs later, while the dialog is open, and writes through the reference, so the
  // proposal has to outlive the click that opens the dialog.
  driver.OnModal(IDD_INV_NODE_PROPS, [&seen, number](CDialog& dialog) {
    auto& props = static_cast<CDlg_InvNodeProps&>(dialog);
    const int row = props.m_nKind - 1;
    seen.number = D::Text(&dialog, IDC_NODE_NUMBER + row);
    seen.name = D::Text(&dialog, IDC_NODE_NAME + row);
    seen.title = D::Text(&dialog, IDC_NODE_TITLE);
    seen.editable = row;
    // Without a number the proposal is confirmed as it stands.
    if (number) D::Retype(&dialog, IDC_NODE_NUMBER + row, number);
    D::Click(&dialog, IDOK);
  });
}

AirInventoryYear TreeYear() {
  AirInventoryYear year = YearWithWorkshops(2024, {2, 3, 7});
  AirInvCeh& second = year.CEH_v[1];
  // Workshop 3 gets the sites 2 and 5. The gap between them, and source number 4 in site 5,
  // separate "highest plus one" from "count plus one" in the tests below.
  second.UCH_v[0].I = 2;
  second.UCH_v.push_back(second.UCH_v[0]);
  second.UCH_v[1].I = 5;
  second.UCH_v[1].VBR_v[0].I = 4;  // the year's sources: 1, 1, 4, 1
  return year;
}

TEST(InventoryTree, AddingProposesTheNextNumberOfTheLevel) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // The proposal is the highest number plus one within the level's scope: workshops 2, 3, 7 give
  // 8; sites 2, 5 of workshop 3 give 6; sources count over the whole year, so workshop 2 gets 5
  // although its own source is 1. With a process selected, the new one is added beside it in the
  // same source.
  const struct {
    int kind;        // of the node selected before "+", 0 for "!"
    // A function and not a handle, because the tree items exist only once the window has been
    // built.
    uint32_t (*handle)(AirInventoryYear&);
    const char* number;
    const char* name;
    CString selected;  // the new node's item, selected afterwards
    size_t (*children)(const AirInventoryYear&);  // of the new node's parent
    size_t count;
  } cases[] = {
      {0, nullptr, "8", "цех", "[8] цех", [](const AirInventoryYear& y) { return y.CEH_v.size(); }, 4},
      {kInvWorkshop, [](AirInventoryYear& y) { return y.handle_CEH(3); }, "6", "участок", "[6] участок",
       [](const AirInventoryYear& y) { return y.CEH_v[1].UCH_v.size(); }, 3},
      {kInvSite, [](AirInventoryYear& y) { return y.handle_UCH(2, 1); }, "5", "источник", "[5] источник",
       [](const AirInventoryYear& y) { return y.CEH_v[0].UCH_v[0].VBR_v.size(); }, 2},
      {kInvSource, [](AirInventoryYear& y) { return y.handle_VBR(3, 5, 4); }, "2", "процесс", "[2] процесс",
       [](const AirInventoryYear& y) { return y.CEH_v[1].UCH_v[1].VBR_v[0].VID_v.size(); }, 2},
      {kInvProcess, [](AirInventoryYear& y) { return y.handle_VID(4, 1); }, "2", "процесс", "[2] процесс",
       [](const AirInventoryYear& y) { return y.CEH_v[1].UCH_v[1].VBR_v[0].VID_v.size(); }, 2},
  };
  for (const auto& c : cases) {
    Proposal seen;
    const InventoryRun run = RunInventory(driver, {TreeYear()}, false, [&](CDlg_InventoryStat& window) {
      CDlg_InvTree& tree = window.m_tree;
      // Has to be set up before the click, which opens the dialog and waits for it.
      AnswerNodeDialog(driver, seen);
      if (c.handle) SelectNode(tree, c.handle(*tree.m_pYear));
      D::Click(&tree, c.kind ? IDC_TREE_ADD_CHILD : IDC_TREE_ADD_WORKSHOP);
      EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetSelectedItem()), c.selected);
    });
    EXPECT_EQ(seen.number, c.number) << c.kind;
    EXPECT_EQ(seen.name, c.name) << c.kind;
    EXPECT_EQ(seen.title, "ДОБАВИТЬ");
    EXPECT_EQ(run.changed, 1);
    EXPECT_EQ(c.children(run.inventory[0]), c.count) << c.kind;
  }
  EXPECT_TRUE(boxes.texts.empty());
  // Checks that the driver has nothing left over once the windows are closed.
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(InventoryTree, AddedNodeTakesItsPlaceButRenumberingMovesNothing) {
  WinTestDriver driver;
  Proposal seen;
  const InventoryRun run = RunInventory(driver, {TreeYear()}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    // The typed 4 replaces the proposed 8 and belongs between 3 and 7.
    AnswerNodeDialog(driver, seen, "4");
    D::Click(&tree, IDC_TREE_ADD_WORKSHOP);
    std::vector<CString> order;
    // Workshops are the root items, so following the siblings gives their order on screen.
    for (HTREEITEM item = tree.m_tree.GetRootItem(); item; item = tree.m_tree.GetNextSiblingItem(item))
      order.push_back(tree.m_tree.GetItemText(item));
    EXPECT_EQ(order, (std::vector<CString>{"[2] цех", "[3] цех", "[4] цех", "[7] цех"}));
    EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetSelectedItem()), "[4] цех");

    // Workshop 3 becomes 9 but keeps its place before 4. Numbers are therefore not sorted after a
    // change, and code that searches for one cannot rely on their order.
    AnswerNodeDialog(driver, seen, "9");
    SelectNode(tree, tree.m_pYear->handle_CEH(3));
    D::Click(&tree, IDC_TREE_PROPERTIES);
    EXPECT_EQ(seen.title, "СВОЙСТВА");
    EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetSelectedItem()), "[9] цех");
    EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetNextSiblingItem(tree.m_tree.GetSelectedItem())), "[4] цех");
  });
  std::vector<int32_t> numbers;
  for (const AirInvCeh& ceh : run.inventory[0].CEH_v) numbers.push_back(ceh.I);
  // The stored list has the same order as the tree, with the renumbered workshop still second.
  EXPECT_EQ(numbers, (std::vector<int32_t>{2, 9, 4, 7}));
}

TEST(InventoryTree, OnlyAnEmptyNodeIsDeletedAfterItsQuestion) {
  WinTestDriver driver;
  MessageRecorder boxes;
  const std::string refusal = "Для удаления выбранного элемента необходимо \nудалить все подчиненные элементы!";
  const std::string question =
      "Удалить Источник выделения № 1: процесс ?\n\n - Источник выброса № 4: источник\n - Участок № 5: участок\n - "
      "Цех № 3: цех";
  // The two answers to one question are used up in turn: No at the first press, Yes at the second.
  boxes.AnswerTo(question, IDNO);
  boxes.AnswerTo(question, IDYES);
  const InventoryRun run = RunInventory(driver, {TreeYear()}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    // Site 5 still has a source under it, so this press brings the refusal and no question.
    SelectNode(tree, tree.m_pYear->handle_UCH(3, 5));
    D::Click(&tree, IDC_TREE_DELETE);
    SelectNode(tree, tree.m_pYear->handle_VID(4, 1));
    D::Click(&tree, IDC_TREE_DELETE);
    // Neither the refusal nor the answer No marks the inventory as changed.
    EXPECT_EQ(window.m_bDataChanged, 0);
    D::Click(&tree, IDC_TREE_DELETE);
    // The source of the deleted process is not selected afterwards; the selection goes back to the
    // first workshop, and the page shown follows it.
    EXPECT_EQ(tree.m_tree.GetItemText(tree.m_tree.GetSelectedItem()), "[2] цех");
    EXPECT_EQ(tree.m_nKindShown, kInvWorkshop);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{refusal, question, question}));
  EXPECT_EQ(run.changed, 1);
  EXPECT_TRUE(run.inventory[0].CEH_v[1].UCH_v[1].VBR_v[0].VID_v.empty());
}

TEST(InventoryTree, AnEmptyYearOnlyTakesAWorkshop) {
  WinTestDriver driver;
  Proposal seen;
  const InventoryRun run = RunInventory(driver, {YearWithWorkshops(2024, {})}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    EXPECT_EQ(tree.m_tree.GetCount(), 0u);
    EXPECT_EQ(tree.m_grid.GetItemCount(), 0);
    // Without a selected node these three buttons must do nothing. No answer is set up for a
    // dialog yet, so one opened here would go unanswered.
    D::Click(&tree, IDC_TREE_ADD_CHILD);
    D::Click(&tree, IDC_TREE_PROPERTIES);
    D::Click(&tree, IDC_TREE_DELETE);
    AnswerNodeDialog(driver, seen);
    D::Click(&tree, IDC_TREE_ADD_WORKSHOP);
  });
  // With no workshops to count from, the numbering starts at 1.
  EXPECT_EQ(seen.number, "1");
  ASSERT_EQ(run.inventory[0].CEH_v.size(), 1u);
  EXPECT_EQ(run.inventory[0].CEH_v[0].I, 1);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(InventoryTree, UpperNodesListTheirProcessesTotals) {
  WinTestDriver driver;
  AirInventoryYear year = YearWithWorkshops(2024, {1});
  AirInvVbr& source = year.CEH_v[0].UCH_v[0].VBR_v[0];
  source.VID_v[0].E_v = {Substance(301, {0.1, 0, 0.2}, {1, 0, 0, 0.5}), Substance(337, {0.3}, {2})};
  // Copies the first process; its substances are replaced just below.
  source.VID_v.push_back(source.VID_v[0]);
  source.VID_v[1].I = 2;
  source.VID_v[1].E_v = {Substance(301, {0, 0.25}, {0, 1})};
  RunInventory(driver, {year}, false, [](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_UCH(1, 1));
    EXPECT_EQ(GridColumn(tree, 2), (std::vector<CString>{"301", "337"}));
    // The largest quarter for 301 is 0.25, from the second process. The peaks of the two
    // processes, 0.2 and 0.25, are not added, since they fall in different quarters.
    EXPECT_EQ(GridColumn(tree, 4), (std::vector<CString>{FormatNumber(0.25), FormatNumber(0.3)}));
    // Masses add up over quarters and processes: 1 + 0.5 + 1 = 2.5.
    EXPECT_EQ(GridColumn(tree, 5), (std::vector<CString>{FormatNumber(2.5), "2"}));
    // The mass of the second quarter: 0 + 1 for 301 and nothing for 337.
    EXPECT_EQ(GridColumn(tree, 7), (std::vector<CString>{"1", "0"}));
    EXPECT_EQ(GridColumn(tree, 1), (std::vector<CString>{"1", "2"}));
    // A process lists its own rows, so 337 from its neighbour is gone.
    SelectNode(tree, tree.m_pYear->handle_VID(1, 2));
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"301"});
  });
}

// A module page for method 2 that counts what the frame does with it.
struct ModuleLog {
  int made = 0, alive = 0, lists = 0;
  std::vector<bool> shown;
};
// Global because the tree creates and destroys the pages itself; the counts have to outlast them.
ModuleLog moduleLog;

enum : UINT { IDD_TEST_MODULE = 9270 };
// Registered while the program's globals are initialised, so the template is known before a test
// creates the page.
const bool testModuleTemplate = RegisterDialogTemplate(DialogTemplate{
    IDD_TEST_MODULE, "", WS_CHILD, 0, 0, 100, 40, "MS Sans Serif", 8,
    {{-1, "STATIC", "Модуль", SS_LEFT, 4, 4, 60, 8}}});

// Stands in for a real module: it logs its creation, filling and showing, and writes a substance
// of its own, so the grid tells whether the page's result reached the tree.
class TestModulePage : public CalcModulePage {
 public:
  TestModulePage() : CalcModulePage(IDD_TEST_MODULE, 2) {
    ++moduleLog.made;
    ++moduleLog.alive;
  }
  ~TestModulePage() override { --moduleLog.alive; }
  void InitLists() override { ++moduleLog.lists; }
  void ShowProcess(bool justChosen) override {
    moduleLog.shown.push_back(justChosen);
    // Writes straight into the shown process; the notification after it lets the tree refresh its
    // grid.
    m_params.process->E_v = {Substance(123, {1}, {2})};
    NotifyProcessChanged(-1);
  }
};

TEST(InventoryTree, AProcessShowsThePageOfItsModule) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // The log keeps its counts between runs, so it starts from zero here.
  moduleLog = {};
  RegisterCalcModulePage(2, [] { return std::unique_ptr<CalcModulePage>(new TestModulePage); });
  AirInventoryYear year = YearWithWorkshops(2024, {1});
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v = {Substance(301, {0.1}, {1})};
  const InventoryRun run = RunInventory(driver, {year}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_VID(1, 1));
    EXPECT_TRUE(tree.m_module.IsWindowVisible());
    EXPECT_EQ(tree.m_module.GetCurSel(), 0);
    EXPECT_EQ(tree.m_module.GetCount(), 6);
    ASSERT_NE(tree.ActiveModulePage(), nullptr);
    EXPECT_EQ(tree.ActiveModulePage()->m_params.name, "Ввод данных");
    D::Choose(&tree, IDC_TREE_MODULE, 0);  // the method it has: nothing happens
    EXPECT_EQ(window.m_bDataChanged, 0);
    D::Choose(&tree, IDC_TREE_MODULE, 2);
    EXPECT_EQ(tree.m_pYear->CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].IM, 2);
    EXPECT_EQ(window.m_bDataChanged, 1);
    EXPECT_EQ(tree.FindActiveModule(), 2);
    EXPECT_TRUE(tree.ActiveModulePage()->IsWindowVisible());
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"123"});
    SelectNode(tree, tree.m_pYear->handle_CEH(1));
    // Leaving the process destroys its page; coming back makes a new one, hence two made and none
    // left alive at the end.
    EXPECT_EQ(moduleLog.alive, 0);
    EXPECT_FALSE(tree.m_module.IsWindowVisible());
    EXPECT_EQ(tree.FindActiveModule(), -1);
    SelectNode(tree, tree.m_pYear->handle_VID(1, 1));
    EXPECT_EQ(moduleLog.alive, 1);
  });
  EXPECT_EQ(moduleLog.made, 2);
  EXPECT_EQ(moduleLog.alive, 0);
  EXPECT_EQ(moduleLog.lists, 2);
  // True when the user has just chosen the method, false when a process that already has it is
  // selected again. A page can tell by this whether to write its defaults.
  EXPECT_EQ(moduleLog.shown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(run.inventory[0].CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].IM, 2);
  RegisterCalcModulePage(2, &MakeWeldingPage);  // the welding page back for the other tests
}

TEST(InventoryTree, AMethodWithoutModuleOpensNoPage) {
  WinTestDriver driver;
  MessageRecorder boxes;
  AirInventoryYear year = YearWithWorkshops(2024, {1});
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v = {Substance(301, {0.1}, {1})};
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v.push_back(year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0]);
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[1].I = 2;
  // The list holds entries 0 to 5, so method 7 matches none of them.
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[1].IM = 7;
  RunInventory(driver, {year}, false, [&](CDlg_InventoryStat& window) {
    CDlg_InvTree& tree = window.m_tree;
    SelectNode(tree, tree.m_pYear->handle_VID(1, 1));
    // Setting the selection from code sends no change notice, so the first process keeps its
    // method.
    tree.m_module.SetCurSel(3);  // the box keeps what it showed before
    SelectNode(tree, tree.m_pYear->handle_VID(1, 2));
    EXPECT_EQ(tree.FindActiveModule(), -1);
    EXPECT_EQ(tree.m_module.GetCurSel(), 3);
    EXPECT_EQ(GridColumn(tree, 2), std::vector<CString>{"301"});
    // A module's refresh leaves the inventory unchanged; any other row marks it.
    const auto process = reinterpret_cast<LPARAM>(tree.NodeOf(tree.m_tree.GetSelectedItem()));
    // The second parameter carries the process's node, the first either a row or the refresh mark.
    // Both messages go to the same process, so the flag can differ through the first parameter
    // alone.
    tree.SendMessage(WM_INV_PROCESS_CHANGED, kInvRefreshOnly, process);
    EXPECT_EQ(window.m_bDataChanged, 0);
    EXPECT_EQ(tree.m_grid.GetItemCount(), 1);
    tree.SendMessage(WM_INV_PROCESS_CHANGED, 0, process);
    EXPECT_EQ(window.m_bDataChanged, 1);
  });
  // The missing module is reported once, on selection; the two refreshes afterwards do not repeat
  // it.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Необходимый расчетный модуль отсутствует!"});
}

}  // namespace
