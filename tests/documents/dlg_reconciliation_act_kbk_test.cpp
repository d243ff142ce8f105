// Driver tests of the reconciliation act by KBK window and its claim letter dialog: the
// defaults of a new document, the incoming balance, the period check, the keys, the
// pickers, the template buttons and the letter's paragraphs.

#include <gtest/gtest.h>

#include "documents/settlement/windows/dlg_claim_letter.h"
#include "documents/settlement/windows/dlg_reconciliation_act_kbk.h"
#include "documents/settlement_writers_test.h"
#include "platform/sys/file_system.h"
#include "platform/win/combo_box.h"
#include "platform/win/test_driver.h"
#include "refbooks/podr_info.h"
#include "ui/list_window.h"

namespace {

// Plays the user's part in the KBK reconciliation act dialog and its claim letter, then compares
// the document, the controls, the message texts and the shown forms. A test saves the payer's
// payments first, registers handlers for nested windows, and only then calls Run, because DoModal
// returns after the whole scenario has been played. The dialog object stays in the fixture after
// the window closes, so its document and changed flag are read afterwards. The letter tests extend
// the fixture and edit a caller's document through a pointer.
class KbkActWindow : public WriterTest {
 protected:
  // _PODRINFO is global, so the copy is taken before the signer fields are overwritten and the
  // destructor puts it back; otherwise the test signer would leak into later tests.
  KbkActWindow() : savedPodr_(_PODRINFO) {
    _PODRINFO.ubp_ruk_dol = "Руководитель";
    _PODRINFO.ubp_ruk = "Петров П.П.";
  }
  ~KbkActWindow() override { _PODRINFO = savedPodr_; }

  INT_PTR Run(EnterprisePaymentData doc, const std::function<void(CDlg_ReconciliationActKbk&)>& act,
              bool isNew = false) {
    // Each run replaces the previous dialog, so a test that loops must read its results before the
    // next Run.
    dialog_ = std::make_unique<CDlg_ReconciliationActKbk>();
    dialog_->m_doc = std::move(doc);
    // A new document starts out changed as well as new; an existing one starts with both flags
    // off.
    dialog_->m_bNewDoc = dialog_->m_bChanged = isNew;
    driver_.OnModal(IDD_RECONCILIATION_ACT_KBK, [&](CDialog& shown) {
      act(static_cast<CDlg_ReconciliationActKbk&>(shown));
      // The scenario may already have closed the window with OK or Cancel. Ending it only when it
      // is still open preserves that result and keeps DoModal from waiting forever.
      if (shown.GetSafeHwnd() && !shown.IsEnded()) shown.EndDialog(IDCANCEL);
    });
    return dialog_->DoModal();
  }
  // Only the key and T are set, so any period, name or signer found later was filled in by the
  // dialog.
  static EnterprisePaymentData NewDoc() {
    EnterprisePaymentData doc;
    doc.key = kPayerKey;
    doc.T = 21;
    return doc;
  }
  static EnterprisePaymentData Existing() {
    EnterprisePaymentData doc = Document(2019, 1, 2019, 4);
    doc.T = 21;
    return doc;
  }
  static bool Shown(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }

  WinTestDriver driver_;
  std::unique_ptr<CDlg_ReconciliationActKbk> dialog_;

 private:
  PodrInfo savedPodr_;
};

TEST_F(KbkActWindow, NewDocumentDefaults) {
  // Each row pairs a registration date and the oldest payment with the expected incoming quarter.
  // In the second, November 2015 is quarter (11-1)/3+1 = 4 and precedes the 2016/1 payment, so
  // 2015/4 is expected. In the first, a 2013/3 payment precedes the August 2014 registration, and
  // in the third there is no date; both expect 2010/3.
  const struct {
    CTime registered;
    int16_t historyYear, historyQuarter;
    int16_t incomingYear, incomingQuarter;
  } cases[] = {{CTime(2014, 8, 10, 0, 0, 0), 2013, 3, 2010, 3},
               {CTime(2015, 11, 5, 0, 0, 0), 2016, 1, 2015, 4},
               {CTime(), 2014, 2, 2010, 3}};
  for (const auto& c : cases) {
    // The 2019/3 payment is the latest in every row and matches the expected end of the act's
    // period, whose start is the first quarter of that year.
    SavePayer({Payment(kStac, 10, c.historyYear, c.historyQuarter), Payment(kStac, 20, 2019, 3)}, "ООО Ромашка",
              c.registered);
    Run(NewDoc(), [](CDlg_ReconciliationActKbk&) {}, true);
    const EnterprisePaymentData& d = dialog_->m_doc;
    EXPECT_EQ(d.YSS, c.incomingYear) << c.historyYear;
    EXPECT_EQ(d.KSS, c.incomingQuarter) << c.historyYear;
    EXPECT_EQ(d.YBP, 2011);
    EXPECT_EQ(d.KBP, 4);
    EXPECT_EQ(d.S_AY, 2019);
    EXPECT_EQ(d.S_AK, 1);
    EXPECT_EQ(d.E_AY, 2019);
    EXPECT_EQ(d.E_AK, 3);
    EXPECT_EQ(d.N, "ООО Ромашка");
    // The signer's post and name are the ones the fixture's constructor put into _PODRINFO.
    EXPECT_EQ(d.N10, "Руководитель");
    EXPECT_EQ(d.N11, "Петров П.П.");
  }
}

TEST_F(KbkActWindow, IncomingBalanceBoxTakesTheRegistration) {
  // The same history and date give a new document 2010/3, but ticking the box takes the
  // registration itself: August is quarter (8-1)/3+1 = 3 of 2014.
  SavePayer({Payment(kStac, 10, 2013, 3)}, "ООО Ромашка", CTime(2014, 8, 10, 0, 0, 0));
  Run(Existing(), [](CDlg_ReconciliationActKbk& d) {
    EXPECT_FALSE(Shown(d, IDC_RK_INCOMING_YEAR));
    WinTestDriver::Click(&d, IDC_RK_INCOMING);
    EXPECT_TRUE(Shown(d, IDC_RK_INCOMING_YEAR));
    // The incoming balance ends one quarter before the act begins: a start of 2019/1 gives 2018/4.
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_RK_INCOMING_TO), "по 2018/4 кв.");
  });
  // The run ends with IDCANCEL, so these values show that the click writes to the document at once
  // rather than at saving.
  EXPECT_EQ(dialog_->m_doc.YSS, 2014);
  EXPECT_EQ(dialog_->m_doc.KSS, 3);
  EXPECT_TRUE(dialog_->m_bChanged);
}

TEST_F(KbkActWindow, SavingChecksThePeriod) {
  // The limit is 40 quarters with both ends counted. 2012/2 to 2022/2 is 10*4+0+1 = 41 and is
  // refused, while 2013/1 to 2022/4 is 9*4+3+1 = 40 and is saved. The middle row ends before it
  // starts.
  const struct {
    int16_t fromYear, fromQuarter, toYear, toQuarter;
    bool saved;
  } cases[] = {{2012, 2, 2022, 2, false}, {2021, 4, 2021, 3, false}, {2013, 1, 2022, 4, true}};
  for (const auto& c : cases) {
    // Messages pile up across runs, and the exact comparison below must see only this row's.
    messages_.texts.clear();
    EnterprisePaymentData doc = Document(c.fromYear, c.fromQuarter, c.toYear, c.toQuarter);
    doc.T = 21;
    const INT_PTR result = Run(doc, [](CDlg_ReconciliationActKbk& d) {
      // Run opens an existing document with the flag off; setting it gives OK a changed document
      // to save.
      d.m_bChanged = true;
      WinTestDriver::Click(&d, IDOK);
    });
    EXPECT_EQ(result, c.saved ? IDOK : IDCANCEL) << c.fromYear;
    EXPECT_EQ(messages_.texts,
              c.saved ? std::vector<std::string>{} : std::vector<std::string>{"Не корректный диапозон документа!"});
  }
}

TEST_F(KbkActWindow, NewDocumentCancelsSilentlyAndKeepsEscape) {
  EXPECT_EQ(Run(NewDoc(),
                [](CDlg_ReconciliationActKbk& d) {
                  // A dialog normally treats Escape as Cancel; this window must stay open on it
                  // and close only on the button.
                  WinTestDriver::PressKey(&d, VK_ESCAPE);
                  EXPECT_FALSE(d.IsEnded());
                  WinTestDriver::Click(&d, IDCANCEL);
                  EXPECT_TRUE(d.IsEnded());
                },
                true),
            IDCANCEL);
  // The flag was on from the start, yet cancelling a new document asks nothing and leaves the flag
  // off.
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_FALSE(dialog_->m_bChanged);
}

TEST_F(KbkActWindow, F12ShowsTheTemplateButtonsWhichOpenTheTemplates) {
  const int buttons[] = {IDC_RK_ACT_TEMPLATE, IDC_RK_LETTER_TEMPLATE, IDC_RK_DEMAND1_TEMPLATE,
                         IDC_RK_DEMAND2_TEMPLATE};
  Run(Existing(), [&](CDlg_ReconciliationActKbk& d) {
    for (int id : buttons) EXPECT_FALSE(Shown(d, id));
    // F12 is a toggle: the first press shows all four buttons, the second hides them again.
    WinTestDriver::PressKey(&d, VK_F12);
    for (int id : buttons) EXPECT_TRUE(Shown(d, id));
    WinTestDriver::Click(&d, IDC_RK_DEMAND2_TEMPLATE);
    WinTestDriver::PressKey(&d, VK_F12);
    for (int id : buttons) EXPECT_FALSE(Shown(d, id));
  });
  ASSERT_EQ(g_shownForms.size(), 1u);
  EXPECT_EQ(g_shownForms[0], NativePath(_template_patch + "rpn_t41.dot"));
  EXPECT_FALSE(dialog_->m_bChanged);

  // With the template folder moved to one that lacks the file, the click must report it. The
  // messages are not cleared between the runs, so the single entry also proves that the first run
  // raised none.
  _template_patch = program_.file("").c_str();
  Run(Existing(), [](CDlg_ReconciliationActKbk& d) { WinTestDriver::Click(&d, IDC_RK_ACT_TEMPLATE); });
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Шаблон не найден!"}));
}

TEST_F(KbkActWindow, WritersNeedTheDocumentType) {
  Run(Existing(), [](CDlg_ReconciliationActKbk& d) {
    WinTestDriver::Click(&d, IDC_RK_ACT);
    WinTestDriver::Click(&d, IDC_RK_DEMAND1);
  });
  // One message for each click: the first failure leaves the window usable for the second button.
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"Ошибка позиционирования в векторе!", "Ошибка позиционирования в векторе!"}));
  EXPECT_TRUE(g_shownForms.empty());
}

TEST_F(KbkActWindow, OktmoPickerReplacesTheFilter) {
  SavePayer({Payment(kStac, 10, 2019, 1, "22701000000"), Payment(kStac, 20, 2019, 2, "22702000001")});
  EnterprisePaymentData doc = Existing();
  // The filter holds several prefixes parted by semicolons, and both payments match, so the total
  // starts at 10+20 = 30.
  doc.M = "22701;22702";
  std::vector<std::string> offered, names;
  driver_.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    auto& list = static_cast<ListWindow&>(shown);
    for (const _ID_NAME_ITEM& item : list.m_vItems) {
      offered.push_back(item.ni.GetString());
      names.push_back(item.nr.GetString());
    }
    // Rows count from zero, so this picks the second entry, 22702.
    list.m_nChosen = 1;
    shown.EndDialog(IDOK);
  });
  Run(doc, [](CDlg_ReconciliationActKbk& d) {
    EXPECT_EQ(d.m_Kinds.GetItemText(0, 4), FormatMoney(30));
    WinTestDriver::Click(&d, IDC_RK_OKTMO_PICK);
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_RK_OKTMO), "22702");
    EXPECT_EQ(d.m_Kinds.GetItemText(0, 4), FormatMoney(20));
  });
  // The picker offers five-digit prefixes, not the payments' eleven-digit codes.
  EXPECT_EQ(offered, (std::vector<std::string>{"22701", "22702"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Город", "Район"}));  // each prefix names its district
  EXPECT_EQ(dialog_->m_doc.M, "22702");
  EXPECT_TRUE(dialog_->m_bChanged);
}

TEST_F(KbkActWindow, TypingInTheKppEditRecomputes) {
  PaymentRecord a = Payment(kStac, 10, 2019, 1), b = Payment(kStac, 20, 2019, 2);
  a.K = "526001001";
  b.K = "526002001";
  SavePayer({a, b});
  Run(Existing(), [](CDlg_ReconciliationActKbk& d) {
    // Part of a code is enough: 526002 keeps the payment with 526002001 and drops the one with
    // 526001001, taking the total from 30 to 20 with no button pressed.
    WinTestDriver::Type(&d, IDC_RK_KPP, "526002");
    EXPECT_EQ(d.m_Kinds.GetItemText(0, 4), FormatMoney(20));
    // ASSERT guards the row read below. Inside a lambda it leaves only the lambda, so Run still
    // closes the window.
    ASSERT_EQ(d.m_Kpps.GetItemCount(), 1);
    EXPECT_EQ(d.m_Kpps.GetItemText(0, 1), "526002001");
    EXPECT_EQ(d.m_Payments.GetItemCount(), 1);
  });
  EXPECT_EQ(dialog_->m_doc.KPP, "526002");
}

TEST_F(KbkActWindow, SelectingAKindFillsItsTree) {
  SavePayer({Payment(kStac, 10, 2019, 1), Payment(kWasteKbk, 20, 2019, 2, "22702000001")});
  Run(Existing(), [](CDlg_ReconciliationActKbk& d) {
    EXPECT_EQ(d.m_Municipalities.GetItemCount(), 1);
    // The kind number is not the list position: the click at 2 selects kind 4.
    WinTestDriver::ClickListItem(&d, IDC_RK_KINDS, 2, 1);
    EXPECT_EQ(d.m_nKind, 4);
    ASSERT_EQ(d.m_Municipalities.GetItemCount(), 1);
    // The tree shows the first eight digits of the payment's 22702000001.
    EXPECT_EQ(d.m_Municipalities.GetItemText(0, 1), "22702000");
    EXPECT_EQ(d.m_Payments.GetItemCount(), 1);
    EXPECT_EQ(d.m_Payments.GetItemText(0, 3), FormatMoney(20));
  });
}

// ---- The claim letter ----

TEST_F(KbkActWindow, NewDocumentKeepsAnEditedParagraphAfterAPeriodChange) {
  SavePayer({Payment(kStac, 10, 2019, 1)});
  // Registered before Run because the letter opens inside the act's own modal loop, when the edit
  // button is clicked.
  driver_.OnModal(IDD_CLAIM_LETTER, [](CDialog& letter) {
    WinTestDriver::Retype(&letter, ClaimParagraphEdit(3), "Свой абзац");
    WinTestDriver::Click(&letter, ClaimParagraphBox(3));
    WinTestDriver::Click(&letter, IDOK);
  });
  Run(
      NewDoc(),
      [](CDlg_ReconciliationActKbk& d) {
        EXPECT_EQ(d.m_doc.uN3, 1);  // paid above a kopeck
        WinTestDriver::Click(&d, IDC_RK_EDIT_LETTER);
        // The combo index counts from zero, so 1 is the second quarter and S_AK becomes 2.
        WinTestDriver::Choose(&d, IDC_RK_FROM_QUARTER, 1);
        WinTestDriver::Click(&d, IDC_RK_MERGE);
        EXPECT_EQ(d.m_doc.S_AK, 2);
      },
      true);
  // The user's text and the cleared box must outlive the period change; recomputing the defaults
  // over them would lose the edit.
  EXPECT_EQ(dialog_->m_doc.N3, "Свой абзац");
  EXPECT_EQ(dialog_->m_doc.uN3, 0);
  EXPECT_EQ(dialog_->m_doc.N2, "-");  // stuff.xml is missing
}

// Runs the letter alone on the caller's document, which must outlive the run because the letter
// holds a pointer to it. The base's Run remains available for opening the letter from the act.
class ClaimLetter : public KbkActWindow {
 protected:
  INT_PTR RunLetter(EnterprisePaymentData* doc, const std::function<void(CDlg_ClaimLetter&)>& act) {
    letter_ = std::make_unique<CDlg_ClaimLetter>();
    letter_->p_doc = doc;
    driver_.OnModal(IDD_CLAIM_LETTER, [&](CDialog& shown) {
      act(static_cast<CDlg_ClaimLetter&>(shown));
      if (shown.GetSafeHwnd() && !shown.IsEnded()) shown.EndDialog(IDCANCEL);
    });
    return letter_->DoModal();
  }
  // Paragraph 1 has text but no mark, paragraph 3 has both, so text and mark can be checked apart.
  static EnterprisePaymentData Letter() {
    EnterprisePaymentData doc = Existing();
    doc.N1 = "Первый";
    doc.N3 = "Третий";
    doc.uN3 = 1;
    return doc;
  }
  std::unique_ptr<CDlg_ClaimLetter> letter_;
};

TEST_F(ClaimLetter, UntouchedClosesWithoutQuestion) {
  EnterprisePaymentData doc = Letter();
  EXPECT_EQ(RunLetter(&doc,
                      [](CDlg_ClaimLetter& d) {
                        EXPECT_EQ(WinTestDriver::Text(&d, ClaimParagraphEdit(3)), "Третий");
                        EXPECT_EQ(d.IsDlgButtonChecked(ClaimParagraphBox(3)), 1u);
                        WinTestDriver::Click(&d, IDCANCEL);
                      }),
            IDCANCEL);
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_FALSE(letter_->m_bChanged);
}

TEST_F(ClaimLetter, ClearedParagraphMarksTheActChanged) {
  driver_.OnModal(IDD_CLAIM_LETTER, [](CDialog& letter) {
    WinTestDriver::Click(&letter, ClaimParagraphBox(3));
    WinTestDriver::Click(&letter, IDOK);
  });
  EnterprisePaymentData doc = Letter();
  Run(doc, [](CDlg_ReconciliationActKbk& d) {
    EXPECT_FALSE(d.m_bChanged);
    WinTestDriver::Click(&d, IDC_RK_EDIT_LETTER);
    // The act's flag turns on once the nested letter has closed with OK.
    EXPECT_TRUE(d.m_bChanged);
  });
  // Clearing the box resets only the mark; the paragraph's text stays in the document.
  EXPECT_EQ(dialog_->m_doc.uN3, 0);
  EXPECT_EQ(dialog_->m_doc.N3, "Третий");
}

TEST_F(ClaimLetter, EditLeftWithoutSavingChangesNothing) {
  EnterprisePaymentData doc = Letter();
  messages_.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
  RunLetter(&doc, [](CDlg_ClaimLetter& d) {
    WinTestDriver::Retype(&d, ClaimParagraphEdit(1), "Другой");
    WinTestDriver::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(doc.N1, "Первый");
  EXPECT_FALSE(letter_->m_bChanged);
  // The prepared answer was used up, which proves that the question was asked.
  EXPECT_TRUE(messages_.byText.empty());
}

TEST_F(ClaimLetter, WrittenLetterKeepsTheText) {
  EnterprisePaymentData doc = Letter();
  // Should the question come, yes lets the letter close. The text must survive even so, because
  // writing has already put it into the document.
  messages_.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
  RunLetter(&doc, [](CDlg_ClaimLetter& d) {
    WinTestDriver::Retype(&d, ClaimParagraphEdit(1), "Другой");
    WinTestDriver::Click(&d, IDC_CL_WRITE);
    // Writing leaves the letter open, so the scenario has to close it itself.
    EXPECT_FALSE(d.IsEnded());
    WinTestDriver::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(doc.N1, "Другой");
  EXPECT_FALSE(letter_->m_bChanged);
  EXPECT_EQ(g_shownForms.size(), 1u);
}

TEST_F(ClaimLetter, NoDocument) {
  EXPECT_EQ(RunLetter(nullptr, [](CDlg_ClaimLetter&) {}), IDCANCEL);
  // IDCANCEL alone would prove little, as RunLetter ends an open window with it too; the message
  // shows that the null document was noticed.
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"!p_doc"}));
}

}  // namespace
