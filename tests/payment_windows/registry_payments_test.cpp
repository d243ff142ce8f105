// The registry's operations on the chosen payment on fixture payer files, read back:
// the assignment to another payer and its removal, the documents added by hand, the
// properties, the split, the offset and a new payer.

#include "registry_test_support.h"

#include <filesystem>

#include "common/file_lock.h"
#include "common/number_format.h"
#include "payments/windows/dlg_paid_offset.h"
#include "payments/windows/dlg_payment_props.h"
#include "payments/windows/dlg_split_payment.h"
#include "refbooks/podr_info.h"
#include "workspace/dlg_enterprise_info.h"

namespace {

using D = WinTestDriver;

// Keys are twelve characters long, the ten-digit INN with "00" in front: 7707083893 has the key
// 007707083893. Lists and documents show the short form, while OPI and the stored files use the
// key, so the tests below must pick the right form for each comparison.
const char kAlpha[] = "007707083893";
const char kGamma[] = "007700000070";

int ListRows(CWnd& window, int id) { return static_cast<CListCtrl*>(window.GetDlgItem(id))->GetItemCount(); }

class RegistryPayments : public RegistryTest {
 protected:
  // The global is copied into own_ before the body changes it. The three values set here are the
  // ones the tests expect as the recipient of advances and write-offs.
  RegistryPayments() : own_(_PODRINFO) {
    _PODRINFO.inn_ubp = "5260000001";
    _PODRINFO.kpp_ubp = "526001001";
    _PODRINFO.ubp_name = "Управление";
  }
  // _PODRINFO outlives the fixture, so it is put back for whichever test runs next.
  ~RegistryPayments() override { _PODRINFO = own_; }
  // A new document of the properties window completed as the user types it, and kept.
  static void CompleteDocument(CDialog& shown, const char* number, const char* purpose, const char* amount) {
    // The cast is unchecked: callers must pass the payment properties window. M and KB are set
    // straight on the document behind it, the rest goes through the controls, and OK comes last so
    // that it sees both.
    auto& props = static_cast<CDlg_PaymentProps&>(shown);
    props.p_pl->M = "22701000";
    props.p_pl->KB = kAirKbk;
    D::Retype(&shown, IDC_PP_NUMBER, number);
    D::Type(&shown, IDC_PP_PURPOSE, purpose);
    D::Retype(&shown, IDC_PP_SUM, amount);
    D::Click(&shown, IDOK);
  }
  // Registry 0 with every payer found, the first chosen, and then its payment row.
  void Choose(CDlg_Registry& registry, int payment) {
    // A negative row stops after the search, for tests that need a payer but no payment. Otherwise
    // the search must come first, as it fills the list that is clicked.
    D::Click(&registry, IDC_REG_FIND);
    if (payment >= 0) D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, payment, 1);
  }
  static C_org Stored(const char* key) {
    C_org stored;
    // A failed load marks the test as failed but still returns an empty C_org, because the fatal
    // ASSERT form can't be used in a function that returns a value. Callers that index payments
    // rely on the load having worked.
    EXPECT_TRUE(stored.Load(key));
    return stored;
  }
  // The picker chooses the row's payer and confirms it.
  void PickRecipient(int row, const std::function<void()>& before = {}) {
    // This only queues the handler; the picker opens later, when the test clicks the assign
    // button. By then this function has returned, so row and before are captured by value.
    driver.OnModal(IDD_REGISTRY_WINDOW, [row, before](CDialog& picker) {
      CString caption;
      picker.GetWindowText(caption);
      EXPECT_EQ(caption, "Реестр предприятий №1 - выбор получателя платежа") << "not the main registry's";
      D::Click(&picker, IDC_REG_FIND);
      D::ClickListItem(&picker, IDC_REG_PAYER_LIST, row, 1);
      // The hook runs after the recipient is chosen and before it is confirmed, the moment at
      // which another window could take it.
      if (before) before();
      D::Click(&picker, IDC_REG_ASSIGN_OK);
    });
  }

 private:
  PodrInfo own_;
};

TEST_F(RegistryPayments, AssignmentAndItsRemovalSaveBothFiles) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 0);
    ASSERT_TRUE(registry.GetDlgItem(IDC_REG_ASSIGN)->IsWindowVisible());
    PickRecipient(2);
    D::Click(&registry, IDC_REG_ASSIGN);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 10), "к --> 7700000070");
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_UNASSIGN)->IsWindowVisible());
    // Both files are read while the registry is still open, which proves that the click itself
    // saves them and not the closing of the window.
    const C_org payer = Stored(kAlpha), recipient = Stored(kGamma);
    // OD is 1 on the payer's side, 2 on the recipient's copy and 0 when there is no assignment.
    // OPI holds the key of the other side, so the two records point at each other.
    EXPECT_EQ(payer.payments[0].OD, 1);
    EXPECT_EQ(payer.payments[0].OPI, kGamma);
    ASSERT_EQ(recipient.payments.size(), 1u);
    EXPECT_EQ(recipient.payments[0].OD, 2);
    EXPECT_EQ(recipient.payments[0].OPI, kAlpha);
    // The recipient's copy shows where it came from.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 2, 1);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 10), "от <-- 7707083893");
    // The recipient is selected at this point, so the payer and then its payment have to be chosen
    // again before the removal.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1);
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1);
    boxes.AnswerTo("Удалить отнесение платежа?", IDYES);
    D::Click(&registry, IDC_REG_UNASSIGN);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 0, 10), "");
  });
  // A single text also proves that the assignment itself went through without any message.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить отнесение платежа?"}));
  EXPECT_EQ(Stored(kAlpha).payments[0].OD, 0);
  EXPECT_EQ(Stored(kAlpha).payments[0].OPI, "");
  EXPECT_TRUE(Stored(kGamma).payments.empty());
  // A holder of -1 means that no window holds the payer. Both sides have to be released after a
  // two-sided operation.
  EXPECT_EQ(g_Payers[0].holder, -1);
  EXPECT_EQ(g_Payers[2].holder, -1);
}

TEST_F(RegistryPayments, BusyRecipientChangesNothing) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 0);
    // Another window takes the recipient while the picker is open.
    PickRecipient(2, [] { g_Payers[2].holder = DistanceMark(0); });
    D::Click(&registry, IDC_REG_ASSIGN);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Данные ПОЛУЧАТЕЛЯ блокированы!"}));
  // The refusal must leave memory and file alike, and the payer's own hold has to be given back
  // even though the operation stopped halfway.
  EXPECT_EQ(g_Payers[0].payments[0].OD, 0);
  EXPECT_TRUE(g_Payers[2].payments.empty());
  EXPECT_EQ(g_Payers[0].holder, -1);
  EXPECT_EQ(Stored(kAlpha).payments[0].OD, 0);
}

// A removal whose other side is gone or was changed clears the payer's side, saves it
// and names what was missing.
TEST_F(RegistryPayments, RemovalWithoutItsCounterpart) {
  // In the first case the key is right but the recipient's copy carries 999, so it no longer
  // matches the payment. In the second the amount is 100 but OPI lacks the leading "00", so it is
  // not the key of any payer and the recipient can't be found by it.
  const struct {
    const char* opi;
    double copyAmount;
    const char* message;
  } cases[] = {
      {kGamma, 999, "Платеж получателя не найден!"},
      {"7700000070", 100, "Ошибка указания ИНН"},
  };
  for (const auto& c : cases) {
    // The previous pass cleared and saved this side, so the assignment is built anew each time.
    g_Payers[0].payments[0].OD = 1;
    g_Payers[0].payments[0].OPI = c.opi;
    PaymentRecord copy = g_Payers[0].payments[0];
    copy.OD = 2;
    copy.OPI = kAlpha;
    copy.DP = c.copyAmount;
    g_Payers[2].payments = {copy};
    // Selecting a payer shows what its file holds, so records changed only in memory would not
    // reach the window.
    ASSERT_TRUE(g_Payers[0].Save());
    ASSERT_TRUE(g_Payers[2].Save());
    boxes.texts.clear();
    RunRegistry([&](CDlg_Registry& registry) {
      Choose(registry, 0);
      boxes.AnswerTo("Удалить отнесение платежа?", IDYES);
      D::Click(&registry, IDC_REG_UNASSIGN);
    });
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить отнесение платежа?", c.message}));
    EXPECT_EQ(Stored(kAlpha).payments[0].OD, 0) << c.message;
    EXPECT_EQ(Stored(kAlpha).payments[0].OPI, "") << c.message;
    // The copy that did not match is left with the recipient: only the payer's side is cleared.
    EXPECT_EQ(Stored(kGamma).payments.size(), 1u) << c.message;
  }
}

TEST_F(RegistryPayments, DeclinedRemovalAndTheRecipientPicker) {
  g_Payers[0].payments[0].OD = 1;
  g_Payers[0].payments[0].OPI = kGamma;
  ASSERT_TRUE(g_Payers[0].Save());  // a selected payer is shown as its file holds it
  // Declining gives the same result in both registries, because the question is asked before the
  // registry number is checked.
  for (uint16_t mode : {0, 1}) {
    RunRegistry(
        [&](CDlg_Registry& registry) {
          Choose(registry, 0);
          boxes.AnswerTo("Удалить отнесение платежа?", IDNO);
          D::Click(&registry, IDC_REG_UNASSIGN);
        },
        mode);
    EXPECT_EQ(g_Payers[0].payments[0].OD, 1) << mode;
  }
  EXPECT_EQ(boxes.texts, (std::vector<std::string>(2, "Удалить отнесение платежа?")));
  boxes.texts.clear();
  RunRegistry(
      [&](CDlg_Registry& registry) {
        // In registry 1 the assignment is refused at once, while the removal first asks and is
        // refused only after "Yes". The chosen row is not the payment marked as assigned above,
        // and that one must keep its mark.
        Choose(registry, 1);
        D::Click(&registry, IDC_REG_ASSIGN);
        boxes.AnswerTo("Удалить отнесение платежа?", IDYES);
        D::Click(&registry, IDC_REG_UNASSIGN);
      },
      1);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Отнесение только из реестра №0", "Удалить отнесение платежа?",
                                                   "Только из реестра №0"}));
  EXPECT_EQ(g_Payers[0].payments[0].OD, 1);
  boxes.texts.clear();
  // For role 4 the rights are checked before anything else: two rights texts and no question about
  // removal.
  host.user.rol = 4;
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 1);
    D::Click(&registry, IDC_REG_ASSIGN);
    D::Click(&registry, IDC_REG_UNASSIGN);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>(2, kRightsText)));
}

// The advance of any role: last year's first quarter, kept as a hand-entered payment.
TEST_F(RegistryPayments, AdvanceOfRoleThreeButNoRefund) {
  host.user.rol = 3;
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, -1);
    D::Click(&registry, IDC_REG_REFUND);
    // Checked before the advance is opened, so the text can only come from the refund.
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
    driver.OnModal(IDD_PAYMENT_PROPS, [](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_PP_RCPT_INN), "5260000001");
      EXPECT_EQ(shown.IsDlgButtonChecked(IDC_PP_FIXED), BST_CHECKED);
      // The amount is typed with a decimal comma and must be stored as 1500.5, a value a double
      // holds exactly, so the plain comparison below is enough.
      CompleteDocument(shown, "17", "Аванс", "1500,50");
    });
    D::Click(&registry, IDC_REG_ADVANCE);
    // The fixture payer has 8 payments, so the advance makes 9 and takes the last row, index 8.
    EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 9);
    EXPECT_EQ(Cell(registry, IDC_REG_PAYMENT_LIST, 8, 8), "АРВ");
    EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "");
  });
  const C_org stored = Stored(kAlpha);
  ASSERT_EQ(stored.payments.size(), 9u);
  const PaymentRecord& advance = stored.payments.back();
  EXPECT_EQ(advance.U, 0);
  EXPECT_EQ(advance.UR, 1);
  EXPECT_EQ(advance.KV, 1);
  // The expected year is taken from the clock, as the advance is dated relative to the current
  // year.
  EXPECT_EQ(advance.YR, CTime::GetCurrentTime().GetYear() - 1);
  EXPECT_EQ(advance.DP, 1500.5);
  EXPECT_EQ(advance.PN, 17);
  EXPECT_EQ(advance.OS, "Аванс");
  EXPECT_EQ(g_Payers[0].holder, -1);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryPayments, RecipientsOfRefundAndWriteOffAndACancelledDocument) {
  // A refund goes back to the payer and so names the payer's INN, while the write-off and the RTN
  // payment name the office set up by the fixture.
  const struct {
    int button;
    const char* caption;
    const char* inn;
    const char* name;
  } cases[] = {
      {IDC_REG_REFUND, "Свойства платежа: ВОЗВРАТ", "7707083893", "ООО Альфа"},
      {IDC_REG_WRITE_OFF, "Свойства платежа: СПИСАНИЕ", "5260000001", "Управление"},
      {IDC_REG_RTN, "Свойства платежа: Оплата в РТН", "5260000001", "Управление"},
  };
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, -1);
    for (const auto& c : cases) {
      driver.OnModal(IDD_PAYMENT_PROPS, [&](CDialog& shown) {
        CString caption;
        shown.GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        const PaymentRecord& document = *static_cast<CDlg_PaymentProps&>(shown).p_pl;
        EXPECT_EQ(document.IP, c.inn);
        EXPECT_EQ(D::Text(&shown, IDC_PP_RCPT_INN), c.inn);
        EXPECT_EQ(document.NP, c.name);
        // The payer is held for as long as its document window is open; the check after the click
        // shows that the hold ends with it.
        EXPECT_EQ(g_Payers[0].holder, DistanceMark(0));
        // OK is pressed without the fields that CompleteDocument fills in. No document is added:
        // the list stays at 8 rows.
        D::Click(&shown, IDOK);
      });
      D::Click(&registry, c.button);
      EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 8);
      EXPECT_EQ(g_Payers[0].holder, -1);
      EXPECT_EQ(Cell(registry, IDC_REG_PAYER_LIST, 0, 3), "");
    }
    // A payer held by another window opens no document.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 1, 1);
    // No handler is queued for a properties window here. The refusal is the only message of the
    // whole run, so the three documents before it raised none.
    D::Click(&registry, IDC_REG_ADVANCE);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"4. Блокировано!"}));
  EXPECT_EQ(Stored(kAlpha).payments.size(), 8u);
  EXPECT_EQ(driver.Leftovers(), "");
}

// The refund names its recipient, the payer, by the INN every other document holds: so
// it is shown and stored.
TEST_F(RegistryPayments, ARefundStoredWithThePayersInn) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, -1);
    driver.OnModal(IDD_PAYMENT_PROPS, [](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_PP_RCPT_INN), "7707083893");
      CompleteDocument(shown, "18", "Возврат переплаты", "300");
    });
    D::Click(&registry, IDC_REG_REFUND);
  });
  const C_org stored = Stored(kAlpha);
  ASSERT_EQ(stored.payments.size(), 9u);
  const PaymentRecord& refund = stored.payments.back();
  // A refund is stored with U 4 and its amount in DS, unlike the advance, which has U 0 and its
  // amount in DP.
  EXPECT_EQ(refund.U, 4);
  EXPECT_EQ(refund.DS, 300);
  EXPECT_EQ(refund.IP, "7707083893");
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryPayments, PropertiesOfAPaymentStoredAfterOk) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 0);
    driver.OnModal(IDD_PAYMENT_PROPS, [](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_PP_INN), "7707083893");  // the INN, not the key
      D::Type(&shown, IDC_PP_NOTE, "Сверено");
      D::Click(&shown, IDOK);
    });
    // The last argument makes it a double click, which opens the properties of the row.
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);
    EXPECT_EQ(g_Payers[0].holder, -1);
  });
  EXPECT_EQ(Stored(kAlpha).payments[0].NOTE, "Сверено");
  EXPECT_EQ(driver.Leftovers(), "");
}

// The regulator's day from the keyboard: Enter in "по началу ИНН" searches, Enter on the
// chosen payment opens its properties and on the chosen payer its card, as double clicks do.
TEST_F(RegistryPayments, EnterSearchesAndOpensThePaymentAndThePayer) {
  RunRegistry([&](CDlg_Registry& registry) {
    // The beginning of an INN is typed without the key's zeros. 77070 fits 7707083893 but not
    // 7700000070, so one payer is left.
    D::Type(&registry, IDC_REG_INN, "77070");
    D::PressKey(&registry, VK_RETURN);
    ASSERT_EQ(ListRows(registry, IDC_REG_PAYER_LIST), 1);
    driver.OnModal(IDD_PAYMENT_PROPS, [](CDialog& shown) {
      D::Type(&shown, IDC_PP_NOTE, "Сверено");
      D::Click(&shown, IDOK);
    });
    // What Enter does depends on where the user was last, so the payment row is clicked just
    // before the key is pressed, and the payer row likewise below.
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1);
    D::PressKey(&registry, VK_RETURN);
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) { D::Click(&shown, IDCANCEL); });
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1);
    D::PressKey(&registry, VK_RETURN);
    EXPECT_EQ(g_Payers[0].holder, -1);
  });
  EXPECT_EQ(Stored(kAlpha).payments[0].NOTE, "Сверено");
  // The exact list of windows shows that the first Enter only searched and that each later one
  // opened a single window of the right kind.
  EXPECT_EQ(driver.modalTemplates, (std::vector<UINT>{IDD_REGISTRY_WINDOW, IDD_PAYMENT_PROPS, IDD_ENTERPRISE_INFO}));
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryPayments, SplitThroughTheRegistry) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 0);
    // The handlers for the amount window are queued from inside the split window's handler, each
    // just before the click that opens it.
    driver.OnModal(IDD_SPLIT_PAYMENT, [&](CDialog& split) {
      EXPECT_EQ(ListRows(split, IDC_SP_PARTS), 0);
      driver.OnModal(IDD_SPLIT_AMOUNT, [](CDialog& amount) {
        EXPECT_EQ(D::Text(&amount, IDC_SA_PARENT), FormatMoney(100));
        D::Type(&amount, IDC_SA_AMOUNT, "30");
        D::Click(&amount, IDOK);
      });
      D::Click(&split, IDC_SP_SEPARATE);
      EXPECT_EQ(D::Text(&split, IDC_SP_SUM), FormatMoney(70));
      // OK with nothing typed adds no part and says "Изменения не внесены", so the rest is still
      // 70 for the next attempt.
      driver.OnModal(IDD_SPLIT_AMOUNT, [](CDialog& amount) { D::Click(&amount, IDOK); });
      D::Click(&split, IDC_SP_SEPARATE);
      // More than the rest is refused and the amount window stays open.
      driver.OnModal(IDD_SPLIT_AMOUNT, [](CDialog& amount) {
        // The rest is 100 - 30 = 70. So 80 is too much, -5 is not above zero, and "7 0,00" must be
        // read as 70, not 7, which uses up the rest exactly.
        D::Type(&amount, IDC_SA_AMOUNT, "80");
        D::Click(&amount, IDOK);
        EXPECT_TRUE(amount.GetSafeHwnd());
        D::Retype(&amount, IDC_SA_AMOUNT, "-5");
        D::Click(&amount, IDOK);
        // Blanks between the digit groups read as OK reads them: not the first digits.
        D::Retype(&amount, IDC_SA_AMOUNT, "7 0,00");
        D::Click(&amount, IDOK);
      });
      D::Click(&split, IDC_SP_SEPARATE);
      EXPECT_EQ(ListRows(split, IDC_SP_PARTS), 2);
      // The second part is shown with the number 9, the same as its index among the stored
      // payments below.
      EXPECT_EQ(static_cast<CListCtrl*>(split.GetDlgItem(IDC_SP_PARTS))->GetItemText(1, 0), "9");
      // A save that fails is said and keeps the window open with its parts.
      {
        // The limit lasts only to the end of this block: the first OK fails to write, and the one
        // after the checks succeeds with the same parts.
        FileSizeLimit full(200);
        D::Click(&split, IDOK);
      }
      EXPECT_FALSE(split.IsEnded());
      EXPECT_EQ(ListRows(split, IDC_SP_PARTS), 2);
      EXPECT_EQ(Stored(kAlpha).payments.size(), 8u);
      D::Click(&split, IDOK);
    });
    D::Click(&registry, IDC_REG_SPLIT);
    // 8 payments and 2 parts.
    EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), 10);
  });
  const std::string refused = "Сумма должна быть больше 0 и не больше " + std::string(FormatMoney(70).GetString());
  // In order: the amount window confirmed empty, 80, -5, and the save that failed.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Изменения не внесены", refused, refused,
                                                   "Файл плательщика не записан: " +
                                                       NativePath(g_Payers[0].GetFileName())}));
  const C_org stored = Stored(kAlpha);
  ASSERT_EQ(stored.payments.size(), 10u);
  // The split payment stays in the file with its whole amount in DS. The parts are appended, point
  // to it through PID and carry their amounts in DP: 30 + 70 = 100.
  EXPECT_EQ(stored.payments[0].DS, 100);
  EXPECT_EQ(stored.payments[8].PID, stored.payments[0].ID);
  EXPECT_EQ(stored.payments[8].DP, 30);
  EXPECT_EQ(stored.payments[9].DP, 70);
  EXPECT_EQ(g_Payers[0].holder, -1);
}

TEST_F(RegistryPayments, CancelledSplitAndTheRightsOfSplitAndOffset) {
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 1);
    driver.OnModal(IDD_SPLIT_PAYMENT, [&](CDialog& split) {
      // Two parts are really made before the cancel, so the test shows that finished parts are
      // dropped and not merely that an untouched window stores nothing.
      for (const char* amount : {"50", "20"}) {
        driver.OnModal(IDD_SPLIT_AMOUNT, [amount](CDialog& shown) {
          D::Type(&shown, IDC_SA_AMOUNT, amount);
          D::Click(&shown, IDOK);
        });
        D::Click(&split, IDC_SP_SEPARATE);
      }
      D::Click(&split, IDCANCEL);
    });
    D::Click(&registry, IDC_REG_SPLIT);
    EXPECT_EQ(g_Payers[0].holder, -1);
    // The offset is opened on the chosen payer's key and stores nothing.
    driver.OnModal(IDD_PAID_OFFSET, [](CDialog& shown) {
      EXPECT_EQ(static_cast<CDlg_PaidOffset&>(shown).m_Data.key, kAlpha);
      EXPECT_EQ(static_cast<CDlg_PaidOffset&>(shown).m_Data.N, "ООО Альфа");
      D::Click(&shown, IDOK);
    });
    D::Click(&registry, IDC_REG_OFFSET);
    // The role is changed while the registry is open, so the rights must be read at each click and
    // not once when the window opens.
    host.user.rol = 3;
    D::Click(&registry, IDC_REG_SPLIT);
    D::Click(&registry, IDC_REG_OFFSET);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>(2, kRightsText)));
  EXPECT_EQ(Stored(kAlpha).payments.size(), 8u);
  // After a saved split the parent's DS holds its whole amount, as in the test above; a cancelled
  // one has to leave it at 0.
  EXPECT_EQ(Stored(kAlpha).payments[1].DS, 0);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryPayments, NewPayerAfterAVainSearch) {
  RunRegistry([&](CDlg_Registry& registry) {
    D::Retype(&registry, IDC_REG_INN, "5262000001");
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(D::Text(&registry, IDC_REG_FOUND), "0");
    driver.OnModal(IDD_ENTERPRISE_INFO, [](CDialog& shown) {
      auto& details = static_cast<CDlg_EnterpriseInfo&>(shown);
      // The card opens with the INN that was searched for in vain, so the user needn't type it
      // again.
      EXPECT_EQ(details.m_Org.INN, "5262000001");
      details.m_Org.INN = "005262000001";
      details.m_Org.N = "ООО Новое";
      // The dialog is ended directly, without pressing OK, so the window's own handling of that
      // button does not run. The test is about what the registry does with an accepted card.
      shown.EndDialog(IDOK);
    });
    D::Click(&registry, IDC_REG_ADD);
    // The card returned the INN with its leading zeros; the search field shows the ten digits.
    EXPECT_EQ(D::Text(&registry, IDC_REG_INN), "5262000001");
    host.user.rol = 4;
    D::Click(&registry, IDC_REG_ADD);
  });
  // The second click, made under role 4, must not import anything, so the count stays at one.
  ASSERT_EQ(host.imported.size(), 1u);
  EXPECT_EQ(host.imported[0].N, "ООО Новое");
  EXPECT_EQ(host.importOptions, (std::vector<int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
  EXPECT_EQ(driver.Leftovers(), "");
}

}  // namespace

// Another program on the same tree adds a payment to the payer after this one loaded
// it: the edit and the deletion here keep it, and a save that fails is said and
// changes nothing.
TEST_F(RegistryPayments, EditsAndDeletionsKeepWhatAnotherProgramStored) {
  // A separate object loaded from the file plays the other program. Saving it leaves g_Payers[0]
  // with the older list, which is the state the edit has to cope with.
  C_org other = Stored(kAlpha);
  PaymentRecord added = other.payments[0];
  added.PN = 77;
  added.T = CTime(2023, 6, 1, 0, 0, 0);
  added.GUID = "other-program";
  other.payments.push_back(added);
  ASSERT_TRUE(other.Save());
  // Counts rather than looks for the foreign payment: 0 would mean it was overwritten, 2 that
  // merging added it twice.
  auto held = [](const C_org& payer) {
    int count = 0;
    for (const PaymentRecord& payment : payer.payments) count += payment.GUID == "other-program";
    return count;
  };
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, 0);
    driver.OnModal(IDD_PAYMENT_PROPS, [](CDialog& shown) {
      D::Type(&shown, IDC_PP_NOTE, "Сверено");
      D::Click(&shown, IDOK);
    });
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);
    EXPECT_EQ(held(Stored(kAlpha)), 1);
    EXPECT_EQ(Stored(kAlpha).payments[0].NOTE, "Сверено");
    EXPECT_EQ(held(g_Payers[0]), 1) << "the list holds what was stored";
    // The advance, the eighth of the payments this program loaded and the only one whose
    // row offers "Удалить", is deleted.
    for (int row = 0; row < Rows(registry, IDC_REG_PAYMENT_LIST); ++row) {
      D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, row, 1);
      if (registry.GetDlgItem(IDC_REG_DELETE)->IsWindowVisible()) break;
    }
    boxes.AnswerTo("Удалить платеж?\n\n- дата: 08.02.2023\n\n- сумма: 800.00", IDYES);
    D::Click(&registry, IDC_REG_DELETE);
    const C_org stored = Stored(kAlpha);
    // 8 loaded, plus 1 from the other program, minus the deleted advance.
    EXPECT_EQ(stored.payments.size(), 8u);
    EXPECT_EQ(held(stored), 1);
    // UR 1 marks an advance, so its absence shows that the right payment was removed and not just
    // any one.
    for (const PaymentRecord& payment : stored.payments) EXPECT_NE(payment.UR, 1);
    EXPECT_FALSE(FileExists(g_Payers[0].GetLockFileName()));

    // A save that fails (the disk full) is said and keeps the window open with what was
    // typed; the next OK stores it.
    boxes.texts.clear();
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1);
    driver.OnModal(IDD_PAYMENT_PROPS, [&](CDialog& shown) {
      D::Retype(&shown, IDC_PP_NOTE, "Сверено дважды");
      {
        FileSizeLimit full(200);
        D::Click(&shown, IDOK);
      }
      EXPECT_FALSE(shown.IsEnded());
      EXPECT_EQ(D::Text(&shown, IDC_PP_NOTE), "Сверено дважды");
      // After the failed save the file and the payer in memory both keep the earlier note. The new
      // text lives only in the window until an OK succeeds.
      EXPECT_EQ(Stored(kAlpha).payments[0].NOTE, "Сверено");
      EXPECT_EQ(g_Payers[0].payments[0].NOTE, "Сверено");
      D::Click(&shown, IDOK);
    });
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Файл плательщика не записан: " +
                                                     NativePath(g_Payers[0].GetFileName())}));
    EXPECT_EQ(Stored(kAlpha).payments[0].NOTE, "Сверено дважды");
    EXPECT_EQ(g_Payers[0].holder, -1);
    EXPECT_FALSE(FileExists(g_Payers[0].GetLockFileName()));
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

// What one workstation sees of another: a payer selected shows its file as it is now; a
// payer whose file another moved away is not taken ("не найден") and not written back;
// the lock of a payer taken names the user and the workstation.
TEST_F(RegistryPayments, ASelectedPayerIsShownAsItsFileIsNow) {
  // These globals are restored after the run. A failed ASSERT inside the lambda leaves only the
  // lambda, so the lines that restore them are still reached.
  const CString savedUser = g_UserName, savedHost = g_HostName;
  g_UserName = "Иванова";
  g_HostName = "vm";
  RunRegistry([&](CDlg_Registry& registry) {
    Choose(registry, -1);
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1);
    const int before = Rows(registry, IDC_REG_PAYMENT_LIST);
    ASSERT_GT(before, 0);
    C_org other = Stored(kAlpha);
    other.payments.push_back(other.payments[0]);
    other.payments.back().GUID = "other-program";
    ASSERT_TRUE(other.Save());
    // Going to another payer and back selects the first one afresh, which is what makes the window
    // read its file again.
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 2, 1);
    D::ClickListItem(&registry, IDC_REG_PAYER_LIST, 0, 1);
    EXPECT_EQ(Rows(registry, IDC_REG_PAYMENT_LIST), before + 1);

    driver.OnModal(IDD_PAYMENT_PROPS, [&](CDialog& shown) {
      // The lock file exists while the properties are open and names its holder as user and
      // workstation in brackets, built from the two globals set above.
      EXPECT_EQ(HolderInLockFile(NativePath(g_Payers[0].GetLockFileName())), "Иванова (vm)");
      D::Click(&shown, IDCANCEL);
    });
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);

    // The path is kept before the file is moved, as it is needed for the move, the expected
    // message and the last check.
    const std::string file = NativePath(g_Payers[0].GetFileName());
    ASSERT_TRUE(CreateFolderTree(_pl_fact_patch + "LIKV"));
    std::filesystem::rename(file, NativePath(_pl_fact_patch + "LIKV") + "/007707083893_fpl.xml");
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Файл плательщика не найден: " + file}));
    // Writing the payer back from memory would create the file again in its old place and leave
    // the payer in two folders.
    EXPECT_FALSE(FileExists(file.c_str()));
    EXPECT_EQ(g_Payers[0].holder, -1);
  });
  g_UserName = savedUser;
  g_HostName = savedHost;
  EXPECT_EQ(driver.Leftovers(), "");
}

// A payer whose file lock another program holds opens for viewing only.
TEST_F(RegistryPayments, APayerLockedByAnotherProgramIsNotTaken) {
  FileLock other;
  // The name given to the lock is what the refusal shows after "Занят: ", so the user learns who
  // holds the payer.
  ASSERT_TRUE(other.TryLockNamed(g_Payers[0].GetLockFileName(), "Рабочее место 2"));
  RunRegistry([&](CDlg_Registry& registry) {
    // Finding and selecting the payer still works under a foreign lock; only the double click that
    // follows tries to take it and is refused.
    Choose(registry, 0);
    D::ClickListItem(&registry, IDC_REG_PAYMENT_LIST, 0, 1, true);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Занят: Рабочее место 2"}));
    EXPECT_EQ(g_Payers[0].holder, -1);
  });
  // The lock is held until the registry has closed, so it covers the whole run.
  other.Unlock();
  EXPECT_EQ(driver.Leftovers(), "");
}
