// Driver tests of the reconciliation act window: the filters and their pick lists, the
// checks at opening and at saving, the defaults of a new act, the opening balance.

#include <gtest/gtest.h>

#include "documents/settlement/windows/dlg_reconciliation_act.h"
#include "documents/settlement_writers_test.h"
#include "platform/win/combo_box.h"
#include "platform/win/test_driver.h"
#include "ui/list_window.h"

namespace {

// Plays the user's part in the reconciliation act window and checks the filters, the period rules,
// the defaults of a new act and the closing question. Payments and accruals are saved to the
// test's base folder first, since the window computes its lists from them. Run then shows a fresh
// dialog under a fixed clock and ends it if the scenario has not. ChooseInList must be called
// before the click that opens a pick list, and it leaves the offered codes in a fixture member for
// later checks.
class ActWindow : public WriterTest {
 protected:
  // Runs the window on the document; act is the user's part. Returns the result.
  INT_PTR Run(EnterprisePaymentData doc, const std::function<void(CDlg_ReconciliationAct&)>& act,
              bool isNew = false) {
    dialog_ = std::make_unique<CDlg_ReconciliationAct>();
    dialog_->m_doc = std::move(doc);
    dialog_->m_bNewDoc = dialog_->m_bChanged = isNew;
    // The clock is fixed before DoModal so that a new act's end does not depend on the day of the
    // run: May is quarter (5-1)/3+1 = 2, giving 2024/2.
    dialog_->now = [] { return CTime(2024, 5, 20, 12, 0, 0); };
    driver_.OnModal(IDD_RECONCILIATION_ACT, [&](CDialog& shown) {
      act(static_cast<CDlg_ReconciliationAct&>(shown));
      if (shown.GetSafeHwnd() && !shown.IsEnded()) shown.EndDialog(IDCANCEL);
    });
    return dialog_->DoModal();
  }
  // The list window's next run chooses the row (-1: Cancel).
  void ChooseInList(int row) {
    // The row is captured by value because the handler runs after ChooseInList has returned.
    driver_.OnModal(IDD_LIST_WINDOW, [this, row](CDialog& list) {
      auto& window = static_cast<ListWindow&>(list);
      // Cleared so that the codes of an earlier list do not mix with this one's.
      picked_.clear();
      for (const _ID_NAME_ITEM& item : window.m_vItems) picked_.push_back(item.ni.GetString());
      window.m_nChosen = row;
      list.EndDialog(row >= 0 ? IDOK : IDCANCEL);
    });
  }
  static bool Shown(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }
  static int Selected(CWnd& w, int id) { return static_cast<CComboBox*>(w.GetDlgItem(id))->GetCurSel(); }
  static EnterprisePaymentData Act() { return Document(2019, 1, 2019, 4); }

  WinTestDriver driver_;
  std::unique_ptr<CDlg_ReconciliationAct> dialog_;
  std::vector<std::string> picked_;
};

TEST_F(ActWindow, OpensWithItsFilters) {
  PaymentRecord inside = Payment(kMobile, 100, 2019, 1), outside = Payment(kMobile, 40, 2019, 1, "22702000001");
  // Both payments share a KPP that fits the 5260 filter, so only the municipality can set them
  // apart.
  inside.K = "526001001";
  outside.K = "526001001";
  SavePayer({inside, outside});
  EnterprisePaymentData doc = Act();
  doc.M = "22701";
  doc.OKATO = "22401";
  doc.KPP = "5260";
  Run(doc, [](CDlg_ReconciliationAct& d) {
    // The payment of the other municipality is left out.
    ASSERT_EQ(d.m_Years.GetItemCount(), 1);
    EXPECT_EQ(d.m_Years.GetItemText(0, 3), FormatMoney(100));
    for (int box : {IDC_RA_OKTMO_ON, IDC_RA_OKATO_ON, IDC_RA_KPP_ON}) EXPECT_EQ(d.IsDlgButtonChecked(box), 1u);
    for (int id : {IDC_RA_OKTMO, IDC_RA_OKATO, IDC_RA_KPP, IDC_RA_OKTMO_PICK}) EXPECT_TRUE(Shown(d, id)) << id;
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_RA_OKTMO), "22701");
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_RA_OKATO), "22401");
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_RA_KPP), "5260");
  });
  // Filling the filter controls while opening must not count as a user's edit.
  EXPECT_FALSE(dialog_->m_bChanged);
}

TEST_F(ActWindow, FilterBoxesEmptyOrPick) {
  SavePayer({Payment(kMobile, 100, 2019, 1, "22702000001"), Payment(kMobile, 50, 2019, 2, "22701000000")});
  EnterprisePaymentData doc = Act();
  doc.M = "22702000001";
  Run(doc, [this](CDlg_ReconciliationAct& d) {
    EXPECT_EQ(d.m_Years.GetItemText(0, 3), FormatMoney(100));
    // The box is ticked at opening because the document has a filter. This click empties it, and
    // the total grows from 100 to 100+50 = 150.
    WinTestDriver::Click(&d, IDC_RA_OKTMO_ON);
    EXPECT_TRUE(d.m_doc.M.IsEmpty());
    EXPECT_FALSE(Shown(d, IDC_RA_OKTMO));
    EXPECT_EQ(d.m_Years.GetItemText(0, 3), FormatMoney(150));
    // Ticking the box again opens the pick list, so the choice is prepared first; row 1 is the
    // second code, whose payment is 50.
    ChooseInList(1);
    WinTestDriver::Click(&d, IDC_RA_OKTMO_ON);
    // The codes come in the order of the payments, not sorted.
    EXPECT_EQ(picked_, (std::vector<std::string>{"22702000001", "22701000000"}));
    EXPECT_EQ(d.m_doc.M, "22701000000");
    EXPECT_EQ(d.m_Years.GetItemText(0, 3), FormatMoney(50));
  });
  EXPECT_TRUE(dialog_->m_bChanged);
}

TEST_F(ActWindow, NoCodesToPick) {
  // No payer is saved here, so there is no KPP to offer.
  Run(Act(), [](CDlg_ReconciliationAct& d) {
    WinTestDriver::Click(&d, IDC_RA_KPP_ON);
    EXPECT_TRUE(d.m_doc.KPP.IsEmpty());
  });
  ASSERT_FALSE(messages_.texts.empty());
  EXPECT_EQ(messages_.texts.back(), "Данные КПП отсутствуют!");
  // Only the act window itself ran modally; the pick list was not opened for an empty choice.
  EXPECT_TRUE(driver_.modalTemplates.size() == 1) << driver_.Leftovers();
}

TEST_F(ActWindow, KeyOfElevenCharactersCloses) {
  EnterprisePaymentData doc = Act();
  // A key eleven characters long is refused at opening with a single message, and DoModal returns
  // IDCANCEL.
  doc.key = "05200000001";
  bool shown = false;
  EXPECT_EQ(Run(doc, [&](CDlg_ReconciliationAct&) { shown = true; }), IDCANCEL);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Не верное значение ИНН!"}));
  EXPECT_EQ(dialog_->m_Years.GetItemCount(), 0);
}

TEST_F(ActWindow, SavingChecksThePeriod) {
  // With nothing changed, OK has nothing to save and the result is IDCANCEL.
  EXPECT_EQ(Run(Act(), [](CDlg_ReconciliationAct& d) { WinTestDriver::Click(&d, IDOK); }), IDCANCEL);
  // Both ends count towards a limit of 40 quarters: 2012/1 to 2021/4 is 9*4+3+1 = 40 and passes,
  // one quarter more fails. A single quarter is valid, while a reversed period or an unset start
  // is not.
  const struct {
    int16_t fromYear, fromQuarter, toYear, toQuarter;
    bool saved;
  } cases[] = {{2012, 1, 2021, 4, true}, {2012, 1, 2022, 1, false}, {2018, 4, 2018, 3, false},
               {2018, 3, 2018, 3, true}, {0, 0, 2018, 3, false}};
  for (const auto& c : cases) {
    messages_.texts.clear();
    const INT_PTR result = Run(Document(c.fromYear, c.fromQuarter, c.toYear, c.toQuarter), [](CDlg_ReconciliationAct& d) {
      d.m_bChanged = true;
      WinTestDriver::Click(&d, IDOK);
    });
    EXPECT_EQ(result, c.saved ? IDOK : IDCANCEL) << c.fromYear << "/" << c.fromQuarter << "-" << c.toYear;
    EXPECT_EQ(messages_.texts.empty(), c.saved);
    if (!c.saved && !messages_.texts.empty()) {
      EXPECT_EQ(messages_.texts[0], "Не корректный диапозон документа!");
    }
  }
}

TEST_F(ActWindow, NewActTakesItsPeriodFromTheHistory) {
  // The start is the earlier of the first accrual, 2016/3 where present, and the first payment. A
  // 2015/4 payment wins over the accrual, a 2017/1 payment loses to it, and with neither the start
  // stays 0/0.
  const struct {
    bool accruals;
    int16_t payYear, payQuarter;
    int16_t startYear, startQuarter;
  } cases[] = {{true, 2015, 4, 2015, 4}, {true, 2017, 1, 2016, 3}, {false, 2017, 2, 2017, 2}, {false, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    // The folder is emptied for each row; otherwise a site saved for an earlier row would supply
    // accruals to the rows that expect none.
    std::filesystem::remove_all(program_.file("base/Data"));
    std::filesystem::create_directories(program_.file("base/Data"));
    if (c.accruals) SaveSite(1, "22701000000", {Period(2016, 3)});
    std::vector<PaymentRecord> payments;
    // Year 0 means no payments. The payer is still saved, so the name can be filled in.
    if (c.payYear != 0) payments.push_back(Payment(kMobile, 10, c.payYear, c.payQuarter));
    SavePayer(payments);
    EnterprisePaymentData doc;
    doc.key = kPayerKey;
    messages_.texts.clear();
    const INT_PTR result = Run(doc, [](CDlg_ReconciliationAct& d) { WinTestDriver::Click(&d, IDOK); }, true);
    EXPECT_EQ(dialog_->m_doc.S_AY, c.startYear) << c.payYear;
    EXPECT_EQ(dialog_->m_doc.S_AK, c.startQuarter) << c.payYear;
    EXPECT_EQ(dialog_->m_doc.E_AY, 2024);
    EXPECT_EQ(dialog_->m_doc.E_AK, 2);
    EXPECT_EQ(dialog_->m_doc.N, "ООО Ромашка");
    // OK needs no edit here because a new act starts out changed. Only the row without history
    // fails, since its 0/0 start does not pass the period check.
    EXPECT_EQ(result, c.startYear != 0 ? IDOK : IDCANCEL);
  }
}

TEST_F(ActWindow, NewActKeepsAChosenStartAfterAFilterChange) {
  SavePayer({Payment(kMobile, 10, 2017, 2, "22701000000")});
  EnterprisePaymentData doc;
  doc.key = kPayerKey;
  Run(
      doc,
      [this](CDlg_ReconciliationAct& d) {
        // The combo begins at the year 2000, so the index is the year less 2000: 18 for 2018.
        WinTestDriver::Choose(&d, IDC_RA_FROM_YEAR, 2018 - 2000);
        WinTestDriver::Retype(&d, IDC_RA_ORG, "ООО Лютик");
        ChooseInList(0);
        WinTestDriver::Click(&d, IDC_RA_OKTMO_ON);
        EXPECT_EQ(d.m_doc.M, "22701000000");
        // The only payment is in 2017/2, so a default start would be 2017. The chosen year and the
        // typed name must both outlast the recomputation that the filter triggers.
        EXPECT_EQ(d.m_doc.S_AY, 2018);
        EXPECT_EQ(Selected(d, IDC_RA_FROM_YEAR), 18);
        EXPECT_EQ(d.m_doc.N, "ООО Лютик");
      },
      true);
  EXPECT_EQ(dialog_->m_doc.S_AY, 2018);
}

TEST_F(ActWindow, OpeningBalanceAndLevel) {
  EnterprisePaymentData doc = Act();
  Run(doc, [](CDlg_ReconciliationAct& d) {
    EXPECT_EQ(Selected(d, IDC_RA_LEVEL), 1);
    EXPECT_FALSE(Shown(d, IDC_RA_DEBIT));
    WinTestDriver::Click(&d, IDC_RA_OPENING);
    EXPECT_TRUE(Shown(d, IDC_RA_DEBIT));
    WinTestDriver::Retype(&d, IDC_RA_DEBIT, "987,25");
    WinTestDriver::Retype(&d, IDC_RA_CREDIT, "abc");
    // LEV is the combo index plus one: index 2 is stored as 3.
    WinTestDriver::Choose(&d, IDC_RA_LEVEL, 2);
  });
  EXPECT_EQ(dialog_->m_doc.HS, 1);
  // The comma is read as the decimal separator, while text that is not a number gives 0. Both are
  // already in the document although the window was cancelled.
  EXPECT_DOUBLE_EQ(dialog_->m_doc.SSD, 987.25);
  EXPECT_DOUBLE_EQ(dialog_->m_doc.SSK, 0);
  EXPECT_EQ(dialog_->m_doc.LEV, 3);
}

TEST_F(ActWindow, ClosingAsksWhenChanged) {
  // The answers are used in order: the first refuses to leave and keeps the window open, the
  // second lets the next Cancel close it.
  messages_.answers = {IDNO, IDYES};
  const INT_PTR result = Run(Act(), [](CDlg_ReconciliationAct& d) {
    WinTestDriver::Click(&d, IDC_RA_DETAIL);
    WinTestDriver::Click(&d, IDCANCEL);
    EXPECT_FALSE(d.IsEnded());
    WinTestDriver::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(messages_.texts.size(), 2u);
  EXPECT_EQ(messages_.texts[0], "Данные изменены!\n\nВыйти без сохранения изменений?");
  // Agreeing to leave without saving also clears the flag.
  EXPECT_FALSE(dialog_->m_bChanged);
}

}  // namespace
