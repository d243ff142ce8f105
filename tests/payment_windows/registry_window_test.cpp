// The payer registry window on fixture payers: opening, the search, the payers and
// their payments, the INN list, the subject and district, and the operations.

#include "registry_test_support.h"

#include "exchange/windows/dlg_exchange_xml.h"
#include "payments/payer_file_change.h"
#include "payments/windows/dlg_selection_attributes.h"
#include "ui/list_window.h"
#include "workspace/dlg_enterprise_info.h"

namespace {

using D = WinTestDriver;

// A registry whose mode was never set refuses to open: DoModal returns at once with a message, and
// neither mode's pointer is taken.
TEST_F(RegistryTest, ModeMustBeSetBeforeOpening) {
  CDlg_Registry registry;
  EXPECT_EQ(registry.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не определен источник данных!"}));
  EXPECT_EQ(g_pRegistryWnd[0], nullptr);
  EXPECT_EQ(g_pRegistryWnd[1], nullptr);
}

TEST_F(RegistryTest, PresetInnSearchesAtOnceAndServesThatPayerAlone) {
  RunRegistry(
      [&](CDlg_Registry& registry) {
        EXPECT_EQ(g_pRegistryWnd[0], static_cast<PayerRegistryView*>(&registry));
        // The search ran while the window was opening, without a click. ASSERT guards the access
        // to searches[0].
        ASSERT_EQ(host.searches.size(), 1u);
        EXPECT_EQ(host.searches[0].inn, "007707083893");
        EXPECT_EQ(host.searches[0].list_no, 0);
        EXPECT_EQ(host.searches[0].req_no, 0);
        // The registry is bound to the preset payer, so no other search can be started.
        EXPECT_FALSE(registry.GetDlgItem(IDC_REG_FIND)->IsWindowEnabled());
        EXPECT_EQ(D::Text(&registry, IDC_REG_FOUND), "1");
        EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 1), "7707083893") << "the INN, not the key";
        // The total counts all three payers of the fixture, while the number found is only the
        // preset one.
        EXPECT_EQ(D::Text(&registry, IDC_REG_TOTAL), "3");
        EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 8);
        // All eight rows count, but the sum leaves one out: 100 to 800 add up to 3600, and without
        // the notice of 300 they give 3300.
        EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "8");
        // The unconfirmed notice (300.00) repeats a payment: listed, not in the sum.
        EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_SUM), "3300.00");
        // The last row is chosen: the advance, whose purpose shows below the list.
        EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_PURPOSE), "Назначение 7");
        // Column 8 names the kind. The last payment has kind 0, and its UR flag turns the label
        // into "АРВ".
        EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 7, 8), "АРВ");
        // Enter leaves it open; Escape closes it, as "Выход" does.
        D::PressKey(&registry, VK_RETURN);
        EXPECT_FALSE(registry.IsEnded());
        D::PressKey(&registry, VK_ESCAPE);
        EXPECT_TRUE(registry.IsEnded());
      },
      0, "007707083893");
  // Checked after RunRegistry has returned, when the registry object itself is gone.
  EXPECT_EQ(g_pRegistryWnd[0], nullptr);
}

TEST_F(RegistryTest, F12TogglesTheExtraButtons) {
  RunRegistry([&](CDlg_Registry& registry) {
    // A choice of the controls that F12 shows and hides. A new window starts without them, and the
    // second press has to restore that state.
    const int extras[] = {IDC_REG_WRITE_OFF, IDC_REG_REP133, IDC_REG_ATTRIBUTES, IDC_REG_FOO2, IDC_REG_AUTO_ASSIGN};
    for (int id : extras) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible()) << id;
    D::PressKey(&registry, VK_F12);
    for (int id : extras) EXPECT_TRUE(registry.GetDlgItem(id)->IsWindowVisible()) << id;
    D::PressKey(&registry, VK_F12);
    for (int id : extras) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible()) << id;
  });
}

// A second window of a mode takes its pointer and gives it back when it closes; the
// first window's destructor no longer touches it.
TEST_F(RegistryTest, SecondWindowOfAModeGivesThePointerBack) {
  RunRegistry([&](CDlg_Registry& first) {
    // Created while the first window is still open, with that window as its parent, so two
    // registries of mode 0 exist at the same time.
    CDlg_Registry second(&first);
    second.m_nMode = 0;
    driver.OnModal(IDD_REGISTRY_WINDOW, [&](CDialog& shown) {
      EXPECT_EQ(g_pRegistryWnd[0], static_cast<PayerRegistryView*>(&static_cast<CDlg_Registry&>(shown)));
      shown.EndDialog(IDCANCEL);
    });
    second.DoModal();
    // The end of DoModal does not release the pointer: it still names the second registry here,
    // and it is empty once both objects are gone.
    EXPECT_EQ(g_pRegistryWnd[0], static_cast<PayerRegistryView*>(&second));
  });
  EXPECT_EQ(g_pRegistryWnd[0], nullptr);
}

TEST_F(RegistryTest, SearchRequestAndItsChecks) {
  RunRegistry([&](CDlg_Registry& registry) {
    // Leading zeros of a short entry are dropped, "000123" being sent as "123". An entry of twelve
    // characters is a full key and is sent with its zeros.
    const struct {
      const char* typed;
      const char* sent;
    } prefixes[] = {{"000123", "123"}, {"000000000123", "000000000123"}};
    for (const auto& p : prefixes) {
      D::Retype(&registry, IDC_REG_INN, p.typed);
      D::Click(&registry, IDC_REG_FIND);
      EXPECT_EQ(host.searches.back().inn, p.sent);
    }
    // Both refused searches below must leave this number as it is.
    const size_t searched = host.searches.size();
    // Thirteen digits, one more than a key can have.
    D::Retype(&registry, IDC_REG_INN, "1234567890123");
    D::Click(&registry, IDC_REG_FIND);
    registry.SetDlgItemText(IDC_REG_INN, "");
    // Both boxes start ticked, so these clicks clear them and leave no sort of payer to look for.
    D::Click(&registry, IDC_REG_UL);
    D::Click(&registry, IDC_REG_IP);
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(host.searches.size(), searched);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Слишком длинная строка поиска по ИНН",
                                                     "Не верные параметры поиска!\n\nЮр.Лица, ИП"}));
    // "ИП" alone finds the individual; "б/кат." under "Контроль:" alone asks for
    // regional control too.
    D::Click(&registry, IDC_REG_IP);
    // Clears federal and regional control, leaving only "б/кат."; the request still carries
    // ctrl_reg 1, as that choice brings it back.
    D::Click(&registry, IDC_REG_CTRL_FED);
    D::Click(&registry, IDC_REG_CTRL_REG);
    D::Click(&registry, IDC_REG_FIND);
    // Stops here if nothing was sent, since back() would otherwise return one of the earlier
    // requests.
    ASSERT_EQ(host.searches.size(), searched + 1);
    const _REP_FILTER& sent = host.searches.back();
    EXPECT_EQ(sent.ctrl_fed, 0);
    EXPECT_EQ(sent.ctrl_none, 1);
    EXPECT_EQ(sent.ctrl_reg, 1);
    EXPECT_EQ(sent.title, "Примечание");
    // The hidden controls feed the request: the whole year from 2016 on.
    EXPECT_EQ(sent.kv, CTime::GetCurrentTime().GetYear() >= 2016 ? 5 : 1);
    EXPECT_EQ(sent.kv2, 1);
    // The year comes from the clock, so the expected value is computed and not written out.
    EXPECT_EQ(sent.year, CTime::GetCurrentTime().GetYear());
    EXPECT_EQ(D::Text(&registry, IDC_REG_FOUND), "1");
    // This payer is held with DistanceMark(1), which names no known user, hence the status "Не
    // определен!".
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 1), "500100732259");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 2), "ИП Бета");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "Не определен!");
  });
}

TEST_F(RegistryTest, InnListReportsTheListedInnsNotFound) {
  // A heading and four numbers, the last of which is rejected. It differs from the one before only
  // in the final digit, the check digit of an INN: 7*2 + 7*4 + 7*8 = 98, the remainder by 11 is
  // 10, which counts as 0. So ...70 fits and ...71 does not.
  WriteBytes(dir.file("list.txt"), "ИНН\r\n7707083893\r\n500100732259\r\n7700000070\r\n7700000071\r\n");
  RunRegistry([&](CDlg_Registry& registry) {
    // The answer has to be ready before the click, because ticking the box opens the file dialog
    // at once.
    driver.AnswerNextFileDialog(CString(dir.file("list.txt").c_str()));
    D::Click(&registry, IDC_REG_INN_LIST);
    EXPECT_EQ(D::Text(&registry, IDC_REG_INN_PATH), dir.file("list.txt").c_str());
    // Three numbers taken, one rejected.
    EXPECT_EQ(D::Text(&registry, IDC_REG_INN_COUNT), "3/1");
    ASSERT_EQ(registry.ListedInns().inns.size(), 3u);
    // Only the first payer is found by its INN: the other two listed INNs are missing.
    std::vector<_ID_NAME_ITEM> missing;
    // The search itself opens this window when listed numbers were not found, so the handler is
    // registered before the click. The items are copied because the window does not outlive the
    // search.
    driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
      missing = static_cast<ListWindow&>(shown).m_vItems;
      shown.EndDialog(IDCANCEL);
    });
    D::Retype(&registry, IDC_REG_INN, "7707083893");
    D::Click(&registry, IDC_REG_FIND);
    // The request carries the whole list along with the typed INN; what is missing is worked out
    // from the result.
    EXPECT_EQ(host.searches.back().list_v, registry.ListedInns().inns);
    ASSERT_EQ(missing.size(), 2u);
    // The number is the place in the list counted from 1, so the found first entry leaves 2 and 3.
    EXPECT_EQ(missing[0].i, 2);
    EXPECT_EQ(missing[0].ni, "500100732259");
    EXPECT_EQ(missing[0].nr, "Отсутствует в выборке");
    EXPECT_EQ(missing[1].i, 3);
    // The company's INN is listed as a key, with its two leading zeros.
    EXPECT_EQ(missing[1].ni, "007700000070");
    // Unticking empties the lists and both labels.
    D::Click(&registry, IDC_REG_INN_LIST);
    EXPECT_TRUE(registry.ListedInns().inns.empty());
    EXPECT_TRUE(registry.ListedInns().rejected.empty());
    EXPECT_EQ(D::Text(&registry, IDC_REG_INN_PATH), "");
    EXPECT_EQ(D::Text(&registry, IDC_REG_INN_COUNT), "");
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryTest, PaymentFiltersOfThePanel) {
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(D::Text(&registry, IDC_REG_FOUND), "3");
    // Row 2 is the payer without payments: the list is emptied, and the count and sum show zeros
    // instead of the last payer's values.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 2, 1);
    EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 0);
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "0");
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_SUM), "0.00");
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1);
    // "от" alone lists everything from it up.
    registry.SetDlgItemText(IDC_REG_PAY_FROM, "500");
    // Text set from code starts no refill, so the list is filled by this call. From 500 up there
    // are the payments of 500, 600, 700 and 800.
    registry.ShowPayment(-1);
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "4");
    registry.SetDlgItemText(IDC_REG_PAY_FROM, "");
    // Typed through the driver, the text does refill the list. Among the amounts from 100 to 800
    // only 100 contains the digit 1.
    D::Type(&registry, IDC_REG_PAY_AMOUNT, "1");
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_AMOUNT), "1");
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "1");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 4).Left(3), "100");
    // Typing nothing only puts the focus on the field; the key press after it deletes the "1" and
    // refills the list.
    D::Type(&registry, IDC_REG_PAY_AMOUNT, "");
    D::PressKey(&registry, VK_BACK);
    // Number 3 is the payment with i = 2 in the fixture, whose kind 2 is labelled "УН".
    D::Type(&registry, IDC_REG_PAY_NUMBER, "3");
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "1");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 8), "УН");
    // Text set from code while the focus is elsewhere refills nothing.
    D::Type(&registry, IDC_REG_NAME, "");
    // The field is empty now, but the list still shows the one row of the old filter.
    registry.SetDlgItemText(IDC_REG_PAY_NUMBER, "");
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "1");
    // The number is typed again so that deleting it is a change made by the user, which brings all
    // eight rows back.
    D::Type(&registry, IDC_REG_PAY_NUMBER, "3");
    D::PressKey(&registry, VK_BACK);
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_COUNT), "8");
    // A payment the filters hide selects the last row.
    D::Type(&registry, IDC_REG_PAY_NUMBER, "2");
    // Payment 5 has the number 6 and is hidden by the filter "2". The one row left is the payment
    // at index 1, so its purpose appears.
    registry.ShowPayment(5);
    EXPECT_EQ(D::Text(&registry, IDC_REG_PAY_PURPOSE), "Назначение 1");
  });
}

TEST_F(RegistryTest, TwoKindsHideTheKindPeriod) {
  RunRegistry([&](CDlg_Registry& registry) {
    const int period[] = {IDC_REG_KIND_PERIOD, IDC_REG_PER_FROM, IDC_REG_PER_TO, IDC_REG_PER_TO_LABEL};
    for (int id : period) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
    // The three clicks untick their kinds, and the period appears with its label for the kind that
    // remains.
    for (int id : {IDC_REG_KIND_RASCH, IDC_REG_KIND_UVED, IDC_REG_KIND_UTOCH}) D::Click(&registry, id);
    for (int id : period) EXPECT_TRUE(registry.GetDlgItem(id)->IsWindowVisible());
    EXPECT_EQ(D::Text(&registry, IDC_REG_KIND_PERIOD), "диапазон З");
    // The period is switched on before a second kind returns, so the controls have to vanish even
    // while they are in use.
    D::Click(&registry, IDC_REG_KIND_PERIOD);
    D::Click(&registry, IDC_REG_KIND_UTOCH);
    for (int id : period) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
    // Ticked from code, the box runs nothing.
    registry.CheckDlgButton(IDC_REG_KIND_UTOCH, BST_UNCHECKED);
    // The same change made by a click would bring the period back; no handler ran, so it stays
    // hidden.
    for (int id : period) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
  });
}

// The boxes open one another: non-payers shows the year box, the year box shows the quarter box,
// and that shows the quarter itself.
TEST_F(RegistryTest, NonPayerLevels) {
  RunRegistry([&](CDlg_Registry& registry) {
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_NP_YEAR_ON)->IsWindowVisible());
    D::Click(&registry, IDC_REG_NONPAYERS);
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_NP_YEAR_ON)->IsWindowVisible());
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_NP_KV_ON)->IsWindowVisible());
    D::Click(&registry, IDC_REG_NP_YEAR_ON);
    D::Click(&registry, IDC_REG_NP_KV_ON);
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_NP_KV)->IsWindowVisible());
    D::Click(&registry, IDC_REG_PAYERS);
    D::Click(&registry, IDC_REG_FIND);
    // Nothing was chosen in the two lists, so their starting values are sent: the current year and
    // quarter 1.
    EXPECT_EQ(host.searches.back().np_year, CTime::GetCurrentTime().GetYear());
    EXPECT_EQ(host.searches.back().np_kv, 1);
    // The year and quarter boxes are still ticked, yet clearing the top box hides all the levels
    // below it.
    D::Click(&registry, IDC_REG_NONPAYERS);
    for (int id : {IDC_REG_NP_YEAR_ON, IDC_REG_NP_YEAR, IDC_REG_NP_KV_ON, IDC_REG_NP_KV})
      EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
  });
}

// The payer card: a copy, saved back for the roles that keep payers.
TEST_F(RegistryTest, PayerCardSavesForRolesOneToThree) {
  // Role 4 comes first because its refusal is proved by the old name, which the successful save of
  // role 3 then replaces.
  for (int16_t role : {4, 3}) {
    host.user.rol = role;
    RunRegistry([&](CDlg_Registry& registry) {
      D::Click(&registry, IDC_REG_FIND);
      driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
        D::Retype(&shown, IDC_EI_NAME, "Альфа новая");
        D::Click(&shown, IDOK);
      });
      // The last argument makes this the click that opens the card; without it a click only
      // selects the row.
      D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1, true);
      // A holder of -1 means free. Both the payer in the list and the working copy have to be
      // released, whether the card was saved or refused.
      EXPECT_EQ(g_Payers[0].holder, -1);
      EXPECT_EQ(g_FpWork[0].holder, -1);
    });
    C_org stored;
    // Loaded from the file, so the check does not depend on what is in memory.
    ASSERT_TRUE(stored.Load("007707083893"));
    EXPECT_EQ(stored.N, role == 3 ? "Альфа новая" : "ООО Альфа") << role;
  }
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
}

// A payer held by an open card cannot lose a payment; once the card is cancelled the
// working copy is free again and the deletion goes through.
TEST_F(RegistryTest, DeleteWhileTheCardIsOpenAndAfterItWasCancelled) {
  host.user.rol = 3;
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_FIND);
    // The handler runs inside the click that opens the card, so the delete button is pressed while
    // the payer is still held.
    driver.OnModal(IDD_ENTERPRISE_INFO, [&](CDialog& shown) {
      D::Click(&registry, IDC_REG_DELETE);
      D::Click(&shown, IDCANCEL);
    });
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1, true);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"1. Блокировано!"}));
    // The texts are cleared between steps, so that each comparison sees only the messages of its
    // own step.
    boxes.texts.clear();
    // The advance (the last row) may be deleted by any role.
    boxes.AnswerTo("Удалить платеж?\n\n- дата: 08.02.2023\n\n- сумма: 800.00", IDYES);
    D::Click(&registry, IDC_REG_DELETE);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить платеж?\n\n- дата: 08.02.2023\n\n- сумма: 800.00"}));
    // The payment has left both the payer in memory and the list on screen.
    EXPECT_EQ(g_Payers[0].payments.size(), 7u);
    EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 7);
    // An ordinary payment only by the administrator.
    boxes.texts.clear();
    // Row 0 is a plain payment of kind 0. Role 3 gets the refusal straight away, without being
    // asked.
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1);
    D::Click(&registry, IDC_REG_DELETE);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
    host.user.rol = 1;
    // The administrator does get the question, and the answer no keeps the seven payments.
    boxes.AnswerTo("Удалить платеж?\n\n- дата: 01.02.2023\n\n- сумма: 100.00", IDNO);
    D::Click(&registry, IDC_REG_DELETE);
    EXPECT_EQ(g_Payers[0].payments.size(), 7u);
  });
  C_org stored;
  // The file agrees: the confirmed deletion was saved and the declined one changed nothing.
  ASSERT_TRUE(stored.Load("007707083893"));
  EXPECT_EQ(stored.payments.size(), 7u);
}

TEST_F(RegistryTest, AssignedPaymentAndHeldPayer) {
  // These two fields make the payment an assigned one, with the third payer as its recipient.
  g_Payers[0].payments[0].OD = 1;
  g_Payers[0].payments[0].OPI = "007700000070";
  ASSERT_TRUE(g_Payers[0].Save());  // a selected payer is shown as its file holds it
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_FIND);
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1);
    // The recipient's key "007700000070" is shown as an INN, without its two leading zeros.
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 10), "к --> 7700000070");
    // Only one of the two buttons is shown, depending on whether the chosen payment is assigned.
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_UNASSIGN)->IsWindowVisible());
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_ASSIGN)->IsWindowVisible());
    // Even the administrator is refused here, and before any question: the assignment has to be
    // undone first.
    D::Click(&registry, IDC_REG_DELETE);
    EXPECT_EQ(boxes.texts.back(), "Нельзя удалить отнесенный платеж!");
    // The held payer opens for viewing only.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 1, 1);
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) { D::Click(&shown, IDCANCEL); });
    // The message about the held payer does not stop the card from opening, so a handler for it is
    // registered.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 1, 1, true);
    EXPECT_EQ(boxes.texts.back(), "4. Блокировано!");
    // Closing the card must leave the mark of the other window in place.
    EXPECT_EQ(g_Payers[1].holder, DistanceMark(1));
  });
}

// "Статус" names the user whose index is the busy mark: a window's take is 0, the
// attribution 1; a mark past the user list reads "Не определен!".
TEST_F(RegistryTest, StatusNamesTheUserOfTheBusyMark) {
  // The users are a global that the fixture does not look after, so the test keeps a copy and puts
  // it back at the end.
  const std::vector<_USER_REC> savedUsers = g_Users.users;
  g_Users.users.assign(2, _USER_REC());
  g_Users.users[0].name = "Иванов";
  g_Users.users[1].name = "Петров";
  // Mark 1 is the index of "Петров" in the two users above, while the mark set on the next payer
  // lies outside that list.
  g_Payers[1].holder = 1;
  g_Payers[2].holder = kReportHolder;
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_FIND);
    ASSERT_EQ(Rows(registry, IDC_REG_PAYER_LIST), 3);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 1, 3), "Петров");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 2, 3), "Не определен!");
    driver.OnModal(IDD_ENTERPRISE_INFO, [&](CDialog& shown) {
      // While the card is open the payer is held with mark 0, the index of "Иванов"; the status is
      // redrawn at once and emptied again after the card closes.
      EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "Иванов");
      D::Click(&shown, IDCANCEL);
    });
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1, true);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "");
  });
  g_Users.users = savedUsers;
}

TEST_F(RegistryTest, SelectionWindowsNeedPayersAndTheAdministrator) {
  host.user.rol = 1;
  RunRegistry([&](CDlg_Registry& registry) {
    // Nothing has been searched yet, so both buttons answer with their messages, and no handlers
    // are needed.
    D::Click(&registry, IDC_REG_EXCHANGE);
    D::Click(&registry, IDC_REG_ATTRIBUTES);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные отсутствуют.", "Список пуст!"}));
    D::Click(&registry, IDC_REG_FIND);
    std::vector<CString> exchanged, attributed;
    driver.OnModal(IDD_EXCHANGE_XML, [&](CDialog& shown) {
      exchanged = static_cast<CDlg_ExchangeXml&>(shown)._innReg_v;
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&registry, IDC_REG_EXCHANGE);
    driver.OnModal(IDD_SELECTION_ATTRIBUTES, [&](CDialog& shown) {
      attributed = static_cast<CDlg_SelectionAttributes&>(shown).m_Request.list_v;
      EXPECT_EQ(D::Text(&shown, IDC_SA_COUNT), "3");
      shown.EndDialog(IDOK);
    });
    D::Click(&registry, IDC_REG_ATTRIBUTES);
    // Both windows get the full keys in the order of the list, including the payer that another
    // window holds.
    const std::vector<CString> keys{"007707083893", "500100732259", "007700000070"};
    EXPECT_EQ(exchanged, keys);
    EXPECT_EQ(attributed, keys);
    host.user.rol = 2;
    boxes.texts.clear();
    // Role 2 is refused although the list now has payers, so the messages are about rights and not
    // about an empty selection.
    for (int id : {IDC_REG_EXCHANGE, IDC_REG_ATTRIBUTES, IDC_REG_FOO2}) D::Click(&registry, id);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>(3, kRightsText)));
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryTest, RecipientPickerEndsWithTheChosenRecipient) {
  // The picker gets a pointer to this copy, which lives as long as the test and so longer than
  // either picker.
  PaymentRecord payment = g_Payers[0].payments[0];
  for (int16_t role : {4, 2}) {
    host.user.rol = role;
    // A new picker for each role, since the result of the first run must not carry over.
    CDlg_Registry picker;
    picker.m_nMode = 1;
    picker.m_pPayment = &payment;
    driver.OnModal(IDD_REGISTRY_WINDOW, [&](CDialog& shown) {
      // Mode 1 has its own pointer, so a picker does not displace the registry of mode 0.
      EXPECT_EQ(g_pRegistryWnd[1], static_cast<PayerRegistryView*>(&picker));
      D::Click(&shown, IDC_REG_FIND);
      // The payer itself is no recipient; the free third payer is.
      EXPECT_FALSE(shown.GetDlgItem(IDC_REG_ASSIGN_OK)->IsWindowVisible());
      // Row 2 is neither the payer of the payment nor held by another window, so the button
      // appears.
      D::ClickListItem(&shown, IDC_REG_PAYER_LIST, 2, 1);
      EXPECT_TRUE(shown.GetDlgItem(IDC_REG_ASSIGN_OK)->IsWindowVisible());
      D::Click(&shown, IDC_REG_ASSIGN_OK);
    });
    // Role 2 ends the dialog with REGISTRY_ASSIGN, which tells the caller to assign. Role 4 sees
    // the button too, but pressing it brings only the message about rights, and the result is that
    // of a cancelled window.
    EXPECT_EQ(picker.DoModal(), role == 2 ? int(REGISTRY_ASSIGN) : int(IDCANCEL));
  }
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
}

}  // namespace
