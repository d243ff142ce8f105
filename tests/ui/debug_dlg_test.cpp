// The debug window, the folder dialog and the menu walk.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/menu.h"
#include "platform/win/test_driver.h"
#include "ui/debug_dlg.h"
#include "ui/folder_dialog.h"
#include "ui/walk_menu.h"

namespace {

using D = WinTestDriver;

// Checks three pieces of the interface, with a WinTestDriver created first in each test to play
// the user's part. The debug window is reached through the global p_DebugDlg, which must be null
// again once the window is destroyed. The folder dialog takes answers queued in the driver, one
// for each DoModal. The menu walk is judged by two traces it leaves: the IDs its target was asked
// about and the grayed state of the items.
TEST(DebugWindow, OneWindowListsTheTraceAndShowsAChosenEntryInFull) {
  WinTestDriver driver;
  DebugTrace("до окна", 0, 0);
  ShowDebugWindow();
  auto* window = dynamic_cast<CDebugDlg*>(p_DebugDlg);
  ASSERT_TRUE(window);
  ShowDebugWindow();  // the second "Отладка" shows the same window
  EXPECT_EQ(p_DebugDlg, window);
  EXPECT_EQ(driver.modelessTemplates, std::vector<UINT>{IDD_DEBUG});
  EXPECT_TRUE(window->IsWindowVisible());
  DebugTrace("Загрузка справочников", 5, 0);
  DebugTrace("Расчёт платы", 6, 0);
  // The entry traced before the window existed is not among the rows.
  ASSERT_EQ(window->m_list.GetItemCount(), 2);
  EXPECT_EQ(window->m_list.GetItemText(0, 0), "5");
  EXPECT_EQ(window->m_list.GetItemText(1, 3), "Расчёт платы");
  EXPECT_EQ(window->m_list.GetItemText(0, 4), "");
  D::ClickListItem(window, IDC_DEBUG_LIST, 1, 3);
  EXPECT_EQ(D::Text(window, IDC_DEBUG_TEXT), "Расчёт платы");
  D::Click(window, IDC_DEBUG_CLEAR);
  EXPECT_EQ(window->m_list.GetItemCount(), 0);
  EXPECT_TRUE(window->Entries().empty());
  window->DestroyWindow();  // frees the window
  EXPECT_EQ(p_DebugDlg, nullptr);
  DebugTrace("после окна", 0, 0);
}

TEST(FolderDialog, ResultsForChosenCancelledAndPathless) {
  WinTestDriver driver;
  struct Case {
    std::optional<CString> answer;
    INT_PTR result;
  };
  for (const Case& c : {Case{CString("/srv/base/Xml"), 1}, Case{std::nullopt, 2}, Case{CString(""), -1}}) {
    driver.AnswerNextFolderDialog(c.answer);
    CFolderDialog dialog("Выбор папки XML файлов", nullptr, nullptr, BIF_RETURNONLYFSDIRS);
    EXPECT_EQ(dialog.DoModal(), c.result);
    // The answer is dereferenced for result 1 only, so the cancelled case never reads its empty
    // optional.
    EXPECT_EQ(dialog.GetFolderPath(), c.result == 1 ? *c.answer : CString());
  }
}

// A window whose update handlers record what they were asked and disable their item.
class MenuTarget : public CWnd {
 public:
  void OnUpdate(CCmdUI* ui) {
    asked.push_back(ui->m_nID);
    ui->Enable(FALSE);
  }
  // Gives item 20 a command handler but no update handler; a walk that enabled items by their
  // command handler would ungray it.
  void OnCommand20() {}
  std::vector<UINT> asked;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuTarget, CWnd)
  ON_UPDATE_COMMAND_UI(10, &MenuTarget::OnUpdate)
  ON_UPDATE_COMMAND_UI(21, &MenuTarget::OnUpdate)
  ON_UPDATE_COMMAND_UI(31, &MenuTarget::OnUpdate)
  ON_COMMAND(20, &MenuTarget::OnCommand20)
END_MESSAGE_MAP()

TEST(WalkMenu, UpdatesCommandItemsAtEveryDepthAndLeavesTheRestAlone) {
  WinTestDriver driver;
  MenuTarget target;
  target.Create("Target", "", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 10, "Добавить");
  menu.AppendMenu(MF_SEPARATOR);
  auto* sub = new CMenu;
  sub->CreatePopupMenu();
  sub->AppendMenu(MF_STRING | MF_GRAYED, 20, "Без обработчика обновления");
  sub->AppendMenu(MF_STRING, 21, "Удалить");
  auto* deeper = new CMenu;
  deeper->CreatePopupMenu();
  deeper->AppendMenu(MF_STRING, 30, "Оставить");
  deeper->AppendMenu(MF_STRING, 31, "Печать");
  // Detach hands the menu handle over to the parent menu, so deleting the wrapper later leaves the
  // submenu alive.
  sub->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(deeper->Detach()), "Ещё");
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub->Detach()), "Операции");
  delete deeper;
  delete sub;
  WalkMenu(&target, &menu);
  // Items 20 and 30 have no update handler and the separator is no command, so none of them is
  // recorded.
  EXPECT_EQ(target.asked, (std::vector<UINT>{10, 21, 31}));
  auto grayed = [](CMenu* m, int position) { return (m->GetMenuState(position, MF_BYPOSITION) & MF_GRAYED) != 0; };
  // Positions count the separator: item 10 is 0, the separator 1, the submenu 2.
  CMenu* operations = menu.GetSubMenu(2);
  CMenu* more = operations->GetSubMenu(2);
  EXPECT_TRUE(grayed(&menu, 0));
  EXPECT_FALSE(grayed(&menu, 1));
  EXPECT_TRUE(grayed(operations, 0));  // no update handler: stays as the menu gave it
  EXPECT_TRUE(grayed(operations, 1));
  // Item 30 has no handler of either kind and must still stay enabled.
  EXPECT_FALSE(grayed(more, 0));
  EXPECT_TRUE(grayed(more, 1));
}

}  // namespace
