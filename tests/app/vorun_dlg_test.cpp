// The main window: start-up, login, the exit questions and the keys that must not close it.

#include <gtest/gtest.h>

#include "app/main_commands.h"
#include "app_test_support.h"
#include "common/hidden_commands.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/menu.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "workspace/workspace_page.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/water_pollutants.h"
#include "ui/child_page_dlg.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

// Each test builds its own program folder, writes the settings or users it needs, and only then
// starts the main window, because start-up reads them. RunMainWindow keeps the window up while the
// callback checks it; what is checked afterwards is what start-up and closing leave in the
// globals. The driver records the windows opened and the recorder the message boxes, so a silent
// start can be proved by their lists.
TEST(MainWindowStartUp, FreshTreeLoadsTheBooksBehindTheWaitWindowAndWaitsCollapsed) {
  AppTree tree;  // the default books, no param.xml, no podr_info.xml
  ASSERT_TRUE(CopyTree((FixturePath("") + "../../data/base/sprav").c_str(), _sprav_patch));
  WinTestDriver driver;
  MessageRecorder boxes;
  // The pages that have makers and whose switches are on are built at start-up, one tab
  // each, behind the placeholder.
  std::vector<UINT> pages;
  int count = 0;
  const WorkspacePageEntry* table = WorkspacePageTable(&count);
  // A page is expected if it has a maker and is not switched off. A null switch means that the
  // page cannot be turned off, so the pointer is tested before it is read.
  for (int i = 0; i < count; ++i)
    if (FindWorkspacePageMaker(table[i].templateId) && (!table[i].enabled || *table[i].enabled))
      pages.push_back(table[i].templateId);
  RunMainWindow(driver, [&](CVorunDlg& main) {
    EXPECT_EQ(p_MainDlg, &main);
    EXPECT_EQ(g_VersionText, "5.02.36");
    // The tabs are already built at this point but stay hidden, and the window keeps its low
    // height, because nobody has logged in.
    EXPECT_FALSE(main.m_Pages.IsWindowVisible());
    EXPECT_EQ(main.m_Pages.GetItemCount(), static_cast<int>(pages.size()));
    CRect window;
    main.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), g_CollapsedHeight);
    EXPECT_LT(g_CollapsedHeight, g_FullHeight);
    EXPECT_EQ(D::Text(&main, IDC_INN), "");
    EXPECT_EQ(main.m_UserList.GetCount(), 0);  // the built-in user, who cannot log in, is not offered
    EXPECT_FALSE(main.m_Sites.IsWindowEnabled());
    EXPECT_FALSE(main.m_Search.IsWindowEnabled());
    EXPECT_TRUE(main.m_Search.IsWindowVisible());
    CMenu* system = main.GetSystemMenu(FALSE);
    ASSERT_TRUE(system);
    const int count = system->GetMenuItemCount();
    ASSERT_GE(count, 8);
    const UINT ids[] = {IDM_ABOUTBOX, IDM_ADMIN, IDM_GROUP, IDM_IMPORT_XML};
    for (int i = 0; i < 4; ++i) {
      // The four commands are the last eight entries, each behind a separator. In a menu of
      // exactly eight, the separators stand at 0, 2, 4 and 6 and the commands at 1, 3, 5 and 7.
      // The state holds other bits too, hence the mask.
      EXPECT_EQ(system->GetMenuState(count - 8 + 2 * i, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
      EXPECT_EQ(system->GetMenuItemID(count - 7 + 2 * i), ids[i]);
    }
  });
  // The placeholder page, the pages, then the wait windows of the books and of the register.
  std::vector<UINT> windows{IDD_EMPTY_PAGE};
  windows.insert(windows.end(), pages.begin(), pages.end());
  windows.insert(windows.end(), {IDD_WAIT, IDD_WAIT});
  // Comparing the whole list fixes the order as well: a page created after the books had begun to
  // load would fail here.
  EXPECT_EQ(driver.modelessTemplates, windows);
  EXPECT_TRUE(boxes.texts.empty());  // a missing param.xml is silent
  EXPECT_FALSE(OKTMO_SPR.empty());
  EXPECT_FALSE(ec_reg_v.empty());
  EXPECT_FALSE(vozduh_v.empty());
  EXPECT_FALSE(topl_v.empty());
  EXPECT_FALSE(voda_v.empty());
  EXPECT_FALSE(okved2_v.empty());
  // Both wait windows are gone by the end, and the global pointer to the main window is cleared
  // with it.
  EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
  EXPECT_EQ(p_MainDlg, nullptr);
}

TEST(MainWindowStartUp, VersionTextCarriesTheSubdivisionNameAndTheTitleTheRegion) {
  struct Case {
    const char* name;
    const char* version;
  };
  // Without a subdivision name the version stands alone; with one it is joined by " ## ". The
  // title repeats the result after the region's name, so both cases check the title as well.
  for (const Case& c : {Case{"", "5.02.36"}, Case{"Отдел Север", "5.02.36 ## Отдел Север"}}) {
    AppTree tree;
    tree.WritePodrInfo(c.name);
    // The region's name goes into the title, while code and oktmo become the default coefficients
    // checked below.
    WriteBytes(tree.dir.file("vorun.ini"), "[REGION]\nname=Нижегородская область\ncode=77\noktmo=45000000\n");
    WinTestDriver driver;
    MessageRecorder boxes;
    RunMainWindow(driver, [&](CVorunDlg& main) {
      EXPECT_EQ(g_VersionText, c.version);
      CString title;
      main.GetWindowText(title);
      EXPECT_EQ(title, CString("Vorun ПЛАТЕЖИ Нижегородская область v.") + c.version);
      EXPECT_EQ(_KOEF_DEFAULT.d_okato_reg, 77);
      EXPECT_EQ(_KOEF_DEFAULT.d_oktmo, "45000000");
    });
  }
}

TEST(MainWindowStartUp, TheInnFieldShowsTheRegistersFirstEnterprise) {
  AppTree tree;
  tree.WriteSite("005200000001", 1, "Первое");
  WinTestDriver driver;
  MessageRecorder boxes;
  // The INN, not the padded key of its files.
  RunMainWindow(driver, [](CVorunDlg& main) { EXPECT_EQ(D::Text(&main, IDC_INN), "5200000001"); });
  // The register is global and would carry this enterprise into the next test.
  g_EnterpriseRegister.clear();
}

TEST(MainWindowLogin, EmptyWrongAndRightPasswordsAndNoBuiltInUser) {
  struct Case {
    const char* user;
    const char* password;
    const char* message;  // "" for a login
    bool enter;  // Enter in the password field, else a click on "ВХОД"
  };
  // The first three cases stop at the password, the wrong password and the missing user. The last
  // two are the same login, once by Enter and once by the button, so both ways must behave alike.
  const Case cases[] = {
      {"Роль 3", "", "Введите пароль!", true},
      {"Роль 3", "пароль 2", "Введите правильный пароль.", false},
      {"", "пароль 3", "Выберите пользователя!\nВозможно список пользователей изменен и необходимо перезапустить программу.", true},
      {"Роль 3", "пароль 3", "", true},
      {"Роль 3", "пароль 3", "", false},
  };
  for (const Case& c : cases) {
    AppTree tree;
    tree.WritePodrInfo("", "Кузнецов", 5);
    tree.WriteUsers();
    WinTestDriver driver;
    MessageRecorder boxes;
    RunMainWindow(driver, [&](CVorunDlg& main) {
      // WriteUsers supplies the five names. The user named in podr_info.xml is not among them, so
      // the search for him gives -1.
      EXPECT_EQ(main.m_UserList.GetCount(), 5);
      EXPECT_EQ(main.m_UserList.FindStringExact(-1, "Кузнецов"), -1);  // the built-in user
      // An empty name means that nothing is chosen in the list, which leads to the third message.
      if (*c.user) D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, c.user));
      D::Type(&main, IDC_PASSWORD, c.password);
      if (c.enter) D::PressKey(&main, VK_RETURN);
      else D::Click(&main, IDC_LOGIN);
      // An empty message marks a successful login. The checks that follow compare with this one
      // value, so a failed attempt must leave everything as it was: no user, disabled buttons, a
      // read-only INN field and no user folder.
      const bool in = !*c.message;
      EXPECT_EQ(boxes.texts, in ? std::vector<std::string>{} : std::vector<std::string>{c.message}) << c.user;
      EXPECT_EQ(main.p_USER != nullptr, in);
      EXPECT_EQ(main.m_ProductLabel.IsWindowVisible(), in);
      EXPECT_EQ(main.m_LoginGroup.IsWindowVisible(), !in);
      EXPECT_EQ(main.m_Sites.IsWindowEnabled(), in);
      EXPECT_EQ((main.m_Inn.GetStyle() & ES_READONLY) == 0, in);
      EXPECT_EQ(DirectoryExists(g_TempFolder + "13\\"), in);
      if (in) {
        EXPECT_EQ(main.p_USER->id, 13);
        EXPECT_EQ(main.p_USER->logged_in, 1);
        // The user's temporary folder is named after his id, here 13, and exists only after the
        // login.
        EXPECT_EQ(g_UserTempFolder, g_TempFolder + "13\\");
        EXPECT_EQ(D::Text(&main, IDC_PASSWORD), "");
      }
    });
  }
}

// Every command button shows, each with the tip of its command, unless the installation
// names it in COMMANDS/hide.
TEST(MainWindowStartUp, CommandButtonsShowUnlessTheInstallationHidesThem) {
  struct Case {
    const char* ini;
    // The order must match that of the buttons array below, as the two are compared by index.
    std::vector<bool> shown;  // P, X, R, m, I
  };
  // The third case shows how loosely the line is read: the section and key may be in either case,
  // blanks and empty entries between commas are skipped, and a name that belongs to none of the
  // five buttons is kept in the list.
  const Case cases[] = {
      {"", {true, true, true, true, true}},
      {"[COMMANDS]\nhide=P, X\n", {false, false, true, true, true}},
      {"[commands]\nHIDE= I ,,Архив\n", {true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    AppTree tree;
    WriteBytes(tree.dir.file("vorun.ini"), c.ini);
    // The list is read before the window starts, since the buttons are shown or hidden during
    // start-up.
    LoadHiddenCommands(tree.folder().c_str());
    WinTestDriver driver;
    MessageRecorder boxes;
    RunMainWindow(driver, [&](CVorunDlg& main) {
      const CThemeButton* buttons[] = {&main.m_BtnRefBooks, &main.m_BtnExchange, &main.m_BtnRegistry,
                                       &main.m_BtnMenu, &main.m_BtnImport};
      for (size_t i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->IsWindowVisible(), c.shown[i]) << c.ini << i;
      // The tips are checked in every case, so a hidden button carries its tip too.
      EXPECT_EQ(main.m_BtnRefBooks.GetToolTipText(), "Справочники");
      EXPECT_EQ(main.m_BtnExchange.GetToolTipText(), "Обмен данными XML");
      EXPECT_EQ(main.m_BtnImport.GetToolTipText(), "Импорт расчетов");
    });
    EXPECT_EQ(IsCommandHidden("Архив"), std::string(c.ini).find("Архив") != std::string::npos);
  }
  // The list of hidden commands is global, so it is loaded anew to keep this test's last entries
  // from hiding buttons elsewhere.
  LoadHiddenCommands("");
}

// Closing: the close box and Alt+F4 come as WM_CLOSE; Enter and Escape never close.
TEST(MainWindowExit, QuestionsWithAndWithoutChangesAndAFailedSave) {
  struct Case {
    bool changed;
    bool saveFails;
    int answer;
    const char* question;
    bool ends;
  };
  const char* plain = "Выйти из программы?";
  const char* changes = "Данные изменены.\n\nСохранить изменения?";
  // Without changes only Yes closes the window. With changes, Cancel stays, No closes without
  // saving, and Yes closes only if the file could be written.
  const Case cases[] = {
      {false, false, IDNO, plain, false},      {false, false, IDYES, plain, true},
      {true, false, IDCANCEL, changes, false}, {true, false, IDNO, changes, true},
      {true, true, IDYES, changes, false},     {true, false, IDYES, changes, true},
  };
  for (const Case& c : cases) {
    AppTree tree;
    WinTestDriver driver;
    MessageRecorder boxes;
    RunMainWindow(driver, [&](CVorunDlg& main) {
      D::PressKey(&main, VK_ESCAPE);
      D::PressKey(&main, VK_RETURN);
      EXPECT_FALSE(main.IsEnded());
      EXPECT_TRUE(boxes.texts.empty());
      g_CurEnterpriseFile.OBJ.INN = "005200000001";
      // The folder "missing" is not there, so writing into it fails; this is how the save error is
      // produced.
      const std::string path = tree.dir.file(c.saveFails ? "missing/005200000001_0001.xml" : "005200000001_0001.xml");
      g_CurEnterpriseFile.path = path.c_str();
      g_bDataChanged = c.changed;
      // The answer is set before WM_CLOSE because the question is asked while that message is
      // being handled.
      boxes.AnswerTo(c.question, c.answer);
      main.SendMessage(WM_CLOSE);
      EXPECT_EQ(main.IsEnded(), c.ends);
      std::vector<std::string> shown{c.question};
      if (c.saveFails) shown.push_back("Ошибка записи файла!\n\n" + ShownPath(path.c_str()).str());
      EXPECT_EQ(boxes.texts, shown);
      const bool saved = c.changed && c.answer == IDYES && !c.saveFails;
      // The good path is checked in every case, so a file written after No or Cancel would be
      // noticed.
      EXPECT_EQ(FileExists(tree.dir.file("005200000001_0001.xml").c_str()), saved);
      // The change mark survives as long as the window stays open, also after a failed save. Once
      // the window closes it is cleared, even when the answer was No and nothing was saved.
      EXPECT_EQ(g_bDataChanged != 0, c.changed && !c.ends);
    });
  }
}

}  // namespace

namespace {

// The two settings files are copied from the program's own data folder, so an edit there that
// removes this user or his administrator role fails here.
TEST(MainWindowLogin, TheDefaultTreesDemonstrationUserLogsIn) {
  AppTree tree;
  const std::string data = FixturePath("") + "../../data/";
  WriteBytes(tree.dir.file("param.xml"), ReadBytes(data + "param.xml"));
  WriteBytes(tree.dir.file("podr_info.xml"), ReadBytes(data + "podr_info.xml"));
  WinTestDriver driver;
  MessageRecorder boxes;
  RunMainWindow(driver, [&](CVorunDlg& main) {
    D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, "Демо Администратор"));
    D::Type(&main, IDC_PASSWORD, "demo");
    D::Click(&main, IDC_LOGIN);
    EXPECT_TRUE(boxes.texts.empty());
    // The pointer is asserted before it is read, since a failed login leaves it null.
    ASSERT_TRUE(main.p_USER);
    EXPECT_EQ(main.p_USER->rol, ROLE_ADMIN);
  });
}

}  // namespace
