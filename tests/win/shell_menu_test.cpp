// Popup and system menus, the shell's open with its base-tree rule, dropped files and
// the file dialog as the driver answers it.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/win/file_dialog.h"
#include "platform/win/menu.h"
#include "platform/win/shell.h"
#include "platform/win/test_driver.h"
#include "platform/win/wnd.h"
#include "test_support.h"

namespace {

// Records what reaches it: command ids through OnCommand and file paths through the WM_DROPFILES
// handler.
class Owner : public CWnd {
 public:
  std::vector<UINT> commands;
  std::vector<CString> dropped;
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word carries the command id; the high word is for the notification code. Returning
    // TRUE reports the command as handled.
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  void OnDropFiles(HDROP drop) {
    // Index 0xFFFFFFFF asks for the number of files instead of a path.
    UINT n = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
      char path[260];
      DragQueryFile(drop, i, path, sizeof path);
      dropped.push_back(path);
    }
    // Ends the use of the drop handle, so the paths are copied into CStrings before it.
    DragFinish(drop);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_WM_DROPFILES()
END_MESSAGE_MAP()

// A top-level window that appends commands to its system menu and keeps the ones chosen.
class SystemMenuOwner : public CWnd {
 public:
  std::vector<UINT> commands;
  void OnSysCommand(UINT id, LPARAM lParam) {
    // Closing stays with the base class; recording it here as well would swallow it and leave the
    // window open.
    if (id == SC_CLOSE) return CWnd::OnSysCommand(id, lParam);
    commands.push_back(id);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SystemMenuOwner, CWnd)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

TEST(Menu, ChosenCommandIsReturnedOrPostedAndStatesAreKept) {
  WinTestDriver driver;
  Owner owner;
  owner.Create("Owner", "", 0, CRect(0, 0, 50, 50), nullptr, 0);
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 101, "Копировать");
  menu.AppendMenu(MF_SEPARATOR);
  CMenu sub;
  sub.CreatePopupMenu();
  sub.AppendMenu(MF_STRING, 201, "Вложенный");
  // Detach hands the handle over to the parent menu. Otherwise sub's destructor would destroy a
  // menu that the parent still shows.
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Ещё");
  menu.CheckMenuItem(101, MF_CHECKED);
  menu.EnableMenuItem(101, MF_GRAYED);
  // Checking and greying set separate bits, so the second call must leave the first one's result
  // in place.
  EXPECT_EQ(menu.GetMenuState(101, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);
  // The separator counts as an item, which puts the popup at position 2.
  EXPECT_EQ(menu.GetMenuItemCount(), 3);
  EXPECT_EQ(menu.GetSubMenu(2)->GetMenuItemID(0), 201u);

  // The choice is queued beforehand because TrackPopupMenu does not return until the menu has been
  // answered.
  driver.ChooseNextMenuCommand(201);
  // With TPM_RETURNCMD the id is the return value and the owner gets no command message, as the
  // next check confirms.
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 201);
  EXPECT_TRUE(owner.commands.empty());
  driver.ChooseNextMenuCommand(101);
  menu.TrackPopupMenu(0, 0, 0, &owner);
  // Without the flag the command is posted, so it reaches the owner only when the message queue is
  // pumped.
  WinTestDriver::Pump();
  EXPECT_EQ(owner.commands, std::vector<UINT>{101});
}

// A command kept in a submenu is found by its command, as the platform searches.
TEST(Menu, CommandsInSubmenusAreFoundByCommand) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 101, "Копировать");
  CMenu sub, inner;
  // The menus are filled and attached from the innermost outwards: after Detach the C++ object no
  // longer refers to its menu and could not be used to add items.
  inner.CreatePopupMenu();
  inner.AppendMenu(MF_STRING, 301, "Глубже");
  sub.CreatePopupMenu();
  sub.AppendMenu(MF_STRING, 201, "Вложенный");
  sub.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(inner.Detach()), "Ещё глубже");
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Ещё");
  for (UINT id : {201u, 301u}) {
    // Both calls return the item's previous state, so 0 means it was found enabled and unchecked.
    // An id that is not found would give 0xFFFFFFFF instead.
    EXPECT_EQ(menu.EnableMenuItem(id, MF_GRAYED), 0u) << id;
    EXPECT_EQ(menu.CheckMenuItem(id, MF_CHECKED), 0u) << id;
    EXPECT_EQ(menu.GetMenuState(id, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED) << id;
  }
  CString text;
  menu.GetMenuString(301, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "Глубже");
  // The same item addressed by position: 201 stands first in the submenu, which is at position 1
  // of the root.
  EXPECT_EQ(menu.GetSubMenu(1)->GetMenuState(0, MF_BYPOSITION), MF_CHECKED | MF_GRAYED);
  EXPECT_TRUE(menu.DeleteMenu(201, MF_BYCOMMAND));
  // Deleting through the root removed 201 from the submenu itself; the popup holding 301 remains.
  EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemCount(), 1);
  EXPECT_EQ(menu.GetMenuState(201, MF_BYCOMMAND), 0xFFFFFFFFu);
  // The root's own item was not touched by the changes made below it.
  EXPECT_EQ(menu.GetMenuState(101, MF_BYCOMMAND), 0u);
}

// The system menu's commands open with a right click on the window's background, a
// label or a group box (the mouse passes through them); a right click on an edit does
// not open them, nor does one on a window without such commands.
TEST(Menu, SystemMenuOpensFromTheWindowBackground) {
  WinTestDriver driver;
  SystemMenuOwner owner;
  owner.Create("Owner", "", WS_VISIBLE | WS_SYSMENU, CRect(0, 0, 300, 120), nullptr, 0);
  CWnd label, frame, edit, bare;
  label.Create("STATIC", "Подпись", WS_CHILD | WS_VISIBLE, CRect(5, 5, 95, 25), &owner, 11);
  frame.Create("BUTTON", "Группа", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(100, 5, 200, 60), &owner, 12);
  edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 70, 95, 90), &owner, 13);
  // FALSE asks for the window's own copy of the system menu, which can be changed; TRUE would
  // reset it to the default.
  CMenu* menu = owner.GetSystemMenu(FALSE);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, 201, "О программе");
  const struct {
    int id;  // 0: the background
    bool opens;
  } cases[] = {{0, true}, {11, true}, {12, true}, {13, false}};
  for (const auto& c : cases) {
    owner.commands.clear();
    driver.menusShown.clear();
    // A choice is queued only where a menu should open, so the edit's case leaves no unused answer
    // behind.
    if (c.opens) driver.ChooseNextMenuCommand(201);
    WinTestDriver::RightClick(&owner, c.id, 5, 5);
    EXPECT_EQ(owner.commands, c.opens ? std::vector<UINT>{201} : std::vector<UINT>{}) << c.id;
    EXPECT_EQ(driver.menusShown.size(), c.opens ? 1u : 0u) << c.id;
  }
  // This window has neither WS_SYSMENU nor appended commands.
  bare.Create("Bare", "", WS_VISIBLE, CRect(0, 0, 100, 50), nullptr, 0);
  driver.menusShown.clear();
  WinTestDriver::RightClick(&bare, 0);
  EXPECT_TRUE(driver.menusShown.empty());
}

TEST(Shell, OpensOnlyFilesInsideTheBaseTree) {
  WinTestDriver driver;
  TempDir dir;
  std::string base = dir.file("base/");
  std::filesystem::create_directories(base + "Data");
  std::ofstream(base + "Data/report.xls") << "x";
  std::ofstream(dir.file("outside.xls")) << "x";
  // With an empty root even an existing file is refused, so the root must be set before local
  // files can be opened.
  SetShellOpenRoot("");
  EXPECT_EQ(ShellExecute(nullptr, "open", (base + "Data/report.xls").c_str(), nullptr, nullptr, SW_SHOW),
            SE_ERR_ACCESSDENIED);
  SetShellOpenRoot(base.c_str());
  // A backslash works as a separator too. Results above 32 mean success; lower ones are error
  // codes.
  EXPECT_GT(ShellExecute(nullptr, "open", (base + "Data\\report.xls").c_str(), nullptr, nullptr, SW_SHOW), 32);
  // The path starts inside the base but climbs out: Data, then base, then the folder above. The
  // file there exists, so the refusal comes from the rule and not from a missing file.
  EXPECT_EQ(ShellExecute(nullptr, "open", (base + "Data/../../outside.xls").c_str(), nullptr, nullptr, SW_SHOW),
            SE_ERR_ACCESSDENIED);
  EXPECT_EQ(ShellExecute(nullptr, "open", (base + "missing.xls").c_str(), nullptr, nullptr, SW_SHOW), SE_ERR_FNF);
  // A mail address is no file path and is not held to the base tree.
  EXPECT_GT(ShellExecute(nullptr, nullptr, "mailto:eco@example.ru", nullptr, nullptr, SW_SHOW), 32);
  ASSERT_EQ(driver.shellOpened.size(), 2u);
  // The path given with a backslash is recorded with forward slashes; refused and missing files
  // leave no record.
  EXPECT_EQ(driver.shellOpened[0], CString((std::filesystem::path(base) / "Data/report.xls").string()));
  EXPECT_EQ(driver.shellOpened[1], "mailto:eco@example.ru");
  // The root outlives this test, so it is put back to empty for whatever runs next in the process.
  SetShellOpenRoot("");
}

TEST(Shell, OpensTheProgramsOwnCopiesOnlyInsideTheirFolder) {
  WinTestDriver driver;
  TempDir dir;
  const std::string temp = dir.file("DTEMP/5/");
  std::filesystem::create_directories(temp);
  std::ofstream(temp + "copy.doc") << "x";
  std::ofstream(dir.file("outside.doc")) << "x";
  // The link's name lies inside the folder while its target does not. The refusal expected below
  // shows that a plain comparison of path prefixes would not be enough.
  std::filesystem::create_symlink(dir.file("outside.doc"), temp + "link.doc");
  EXPECT_GT(ShellOpenInside(temp.c_str(), (temp + "copy.doc").c_str()), 32);
  EXPECT_EQ(ShellOpenInside(temp.c_str(), (temp + "../../outside.doc").c_str()), SE_ERR_ACCESSDENIED);
  EXPECT_EQ(ShellOpenInside(temp.c_str(), (temp + "link.doc").c_str()), SE_ERR_ACCESSDENIED);
  EXPECT_EQ(ShellOpenInside(temp.c_str(), (temp + "missing.doc").c_str()), SE_ERR_FNF);
  // An empty folder name reports "not found" rather than "access denied", although the file
  // exists.
  EXPECT_EQ(ShellOpenInside("", (temp + "copy.doc").c_str()), SE_ERR_FNF);
  EXPECT_EQ(driver.shellOpened, std::vector<CString>{CString((temp + "copy.doc").c_str())});
}

TEST(Shell, DroppedFilesReachWmDropFiles) {
  WinTestDriver driver;
  Owner owner;
  owner.Create("Owner", "", 0, CRect(0, 0, 50, 50), nullptr, 0);
  owner.DragAcceptFiles();
  EXPECT_TRUE(owner.GetExStyle() & WS_EX_ACCEPTFILES);
  DropFiles drop;
  drop.files = {"/tmp/a.xml", "/tmp/б.xml"};
  // The address of the drop travels as the HDROP. SendMessage returns only after the handler has
  // finished, so a local object lives long enough.
  owner.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  EXPECT_EQ((std::vector<CString>{"/tmp/a.xml", "/tmp/б.xml"}), owner.dropped);
}

TEST(FileDialog, FilterConversionAndScriptedAnswers) {
  // The input alternates labels and patterns separated by bars; the output is Qt's form, with
  // patterns in parentheses and filters joined by ";;". Patterns already written in the label are
  // replaced, not repeated, and their commas go, because Qt separates patterns by blanks.
  EXPECT_EQ(ConvertFileFilter("Перечень (*.xls)|*.xls||"), "Перечень (*.xls)");
  EXPECT_EQ(ConvertFileFilter("Форма|*.xls;*.xlsx|Все|*.*||"), "Форма (*.xls *.xlsx);;Все (*.*)");
  EXPECT_EQ(ConvertFileFilter("Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|"),
            "Список ИНН (*.xls *.xlsx *.ods)");
  // What the toolkit's own dialog lists under each filter.
  const struct {
    const char* filter;
    const char* name;
    // A name counts as listed if one of the filters admits it, so "a.txt" passes through "*.*". A
    // label without a pattern admits it as well.
    bool listed;
  } listings[] = {{"Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", "a.xls", true},
                  {"Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", "a.xlsx", true},
                  {"Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", "a.ods", true},
                  {"Список ИНН (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", "a.xml", false},
                  {"Уведомление (*.uf?)|*.uf?||", "n.uf1", true},
                  {"Форма|*.xls;*.xlsx|Все|*.*||", "a.txt", true},
                  {"Форма", "a.txt", true}};
  for (const auto& l : listings) EXPECT_EQ(FileFilterLists(l.filter, l.name), l.listed) << l.filter << " " << l.name;
  WinTestDriver driver;
  // Answers are used in the order queued: the path goes to the open dialog, the empty optional
  // cancels the save dialog.
  driver.AnswerNextFileDialog(CString("/data/Перечень.xls"));
  driver.AnswerNextFileDialog(std::nullopt);
  CFileDialog open(TRUE, "*.xls", "*.xls", OFN_FILEMUSTEXIST, "Перечень (*.xls)|*.xls||");
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), "/data/Перечень.xls");
  EXPECT_EQ(open.GetFileName(), "Перечень.xls");
  EXPECT_EQ(open.GetFileTitle(), "Перечень");
  EXPECT_EQ(open.GetFileExt(), "xls");
  CFileDialog save(FALSE);
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  ASSERT_EQ(driver.fileDialogs.size(), 2u);
  // The driver keeps the filter as the caller wrote it, before conversion.
  EXPECT_EQ(driver.fileDialogs[0].filter, "Перечень (*.xls)|*.xls||");
  EXPECT_FALSE(driver.fileDialogs[1].open);
}

TEST(Screenshot, PngOfAWindowIsWritten) {
  WinTestDriver driver;
  TempDir dir;
  CWnd label;
  label.Create("STATIC", "Промплощадки", WS_VISIBLE, CRect(0, 0, 120, 20), nullptr, 0);
  std::string path = dir.file("label.png");
  // ASSERT rather than EXPECT, because file_size throws if the file was not written.
  ASSERT_TRUE(WinTestDriver::SavePng(&label, path.c_str()));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

}  // namespace
