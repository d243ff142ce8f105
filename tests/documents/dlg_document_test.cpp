// Driver tests of the document card: the claim list and its editing, the reporting
// period, and the imports of claims and of sums by OKTMO from the sites' periods.

#include <gtest/gtest.h>

#include "documents/settlement/doc_types.h"
#include "documents/settlement/windows/dlg_document.h"
#include "documents/settlement_writers_test.h"
#include "platform/win/combo_box.h"
#include "platform/win/test_driver.h"
#include "ui/dlg_text.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

// Shows the document card for a document built in the test and drives it like a user. Claim builds
// the document, Run puts it into a new dialog and passes the shown card to the test's lambda, and
// the dialog outlives Run in dialog_, so the stored document can be checked after closing. A
// window opened from the card needs its handler registered before the click that opens it. Run
// ends a card that the lambda leaves open.
class DocumentCard : public WriterTest {
 protected:
  // The previous list is copied in the initialiser, before the body overwrites the global. The one
  // type left has code 2, which is the T that Claim sets, so the type box shows row 0.
  DocumentCard() : savedTypes_(doc_type_v) { doc_type_v = {DocType{2, 2, "Требование старое", "", "rpn_t2.dot", {}}}; }
  ~DocumentCard() override { doc_type_v = savedTypes_; }

  INT_PTR Run(EnterprisePaymentData doc, const std::function<void(CDlg_Document&)>& act) {
    dialog_ = std::make_unique<CDlg_Document>();
    dialog_->m_doc = std::move(doc);
    driver_.OnModal(IDD_DOCUMENT, [&](CDialog& shown) {
      act(static_cast<CDlg_Document&>(shown));
      if (shown.GetSafeHwnd() && !shown.IsEnded()) {
        // Clears the changed flag on a card left open, so m_bChanged has to be checked inside the
        // lambda. After Run it tells something just when the lambda itself ended the card.
        static_cast<CDlg_Document&>(shown).m_bChanged = false;
        shown.EndDialog(IDCANCEL);
      }
    });
    return dialog_->DoModal();
  }
  // A quarter of 0 stands for none chosen: the quarter box then has no selection, and the imports
  // answer with a message.
  static EnterprisePaymentData Claim(int16_t year, int16_t quarter, const std::vector<const char*>& claims = {}) {
    EnterprisePaymentData doc;
    doc.key = kPayerKey;
    doc.T = 2;
    doc.Y = year;
    doc.K = quarter;
    for (const char* text : claims) doc.claims.push_back(ClaimEntry{text});
    return doc;
  }
  // Reads the texts as the list shows them, while Claims reads them as the document stores them;
  // the two differ for a claim with line breaks.
  static std::vector<std::string> Column(CListCtrl& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column).str());
    return texts;
  }
  static std::vector<std::string> Claims(const EnterprisePaymentData& doc) {
    std::vector<std::string> texts;
    for (const ClaimEntry& claim : doc.claims) texts.push_back(claim.N.str());
    return texts;
  }
  // The text window's next showing: the text retyped and OK.
  void AnswerText(const char* text) {
    // The handler runs at a later click, after this method has returned, so it holds the pointer
    // by value; the callers pass literals, which live on.
    driver_.OnModal(IDD_TEXT, [text](CDialog& shown) {
      D::Retype(&shown, IDC_TEXT_EDIT, text);
      if (*text == '\0') D::PressKey(&shown, VK_BACK);  // the selected text deleted
      D::Click(&shown, IDOK);
    });
  }
  static PeriodData WithErrors(PeriodData period, const std::vector<const char*>& errors) {
    for (const char* text : errors) {
      PeriodError error;
      error.N = text;
      period.PARAM.ERR.push_back(error);
    }
    return period;
  }

  WinTestDriver driver_;
  std::unique_ptr<CDlg_Document> dialog_;

 private:
  std::vector<DocType> savedTypes_;
};

TEST_F(DocumentCard, ClaimsShowInOneLineAndAreEditedAddedAndDeleted) {
  Run(Claim(2022, 2, {"первая", "вторая\r\nстрока", "третья", "четвертая"}), [&](CDlg_Document& d) {
    // Carriage return and line feed each turn into one space, hence the two spaces in the second
    // row.
    EXPECT_EQ(Column(d.m_Claims, 1), (std::vector<std::string>{"первая", "вторая  строка", "третья", "четвертая"}));
    EXPECT_EQ(d.m_Claims.GetSelected(), 3);
    EXPECT_FALSE(d.GetDlgItem(IDC_DC_TYPE)->IsWindowEnabled());
    EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_DC_TYPE))->GetCurSel(), 0);
    // Emptying the last claim removes it; the new last row is selected.
    AnswerText("");
    D::Click(&d, IDC_DC_CHANGE);
    EXPECT_EQ(d.m_Claims.GetSelected(), 2);
    // Deleting the first selects the last.
    D::ClickListItem(&d, IDC_DC_CLAIMS, 0, 1);
    D::Click(&d, IDC_DC_DELETE);
    EXPECT_EQ(Column(d.m_Claims, 1), (std::vector<std::string>{"вторая  строка", "третья"}));
    EXPECT_EQ(d.m_Claims.GetSelected(), 1);
    D::ClickListItem(&d, IDC_DC_CLAIMS, 0, 1);
    AnswerText("вторая исправлена");
    D::Click(&d, IDC_DC_CHANGE);
    EXPECT_EQ(d.m_Claims.GetSelected(), 0);
    AnswerText("пятая");
    D::Click(&d, IDC_DC_ADD);
    // Of the four claims, the last was emptied away and the first deleted; of the two left, row 0
    // was reworded, then one was added at the end.
    EXPECT_EQ(Claims(d.m_doc), (std::vector<std::string>{"вторая исправлена", "третья", "пятая"}));
    EXPECT_EQ(d.m_Claims.GetSelected(), 2);
    D::Click(&d, IDC_DC_DELETE_ALL);
    EXPECT_EQ(d.m_Claims.GetItemCount(), 0);
    EXPECT_TRUE(d.m_bChanged);
    // A changed card asks before it closes; "No" keeps it open.
    messages_.answers = {IDNO};
    D::Click(&d, IDCANCEL);
    EXPECT_FALSE(d.IsEnded());
    messages_.answers = {IDYES};
    D::Click(&d, IDCANCEL);
    EXPECT_TRUE(d.IsEnded());
  });
  // The card cleared the flag itself on Yes: Run skips its own clearing for a card that has ended.
  EXPECT_FALSE(dialog_->m_bChanged);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>(2, "Данные изменены.\n\nВыйти без сохранения?")));
}

TEST_F(DocumentCard, LineBreaksStayInTheStoredClaim) {
  Run(Claim(2022, 2, {"вторая\r\nстрока"}), [](CDlg_Document& d) { D::Click(&d, IDOK); });
  EXPECT_EQ(Claims(dialog_->m_doc), std::vector<std::string>{"вторая\r\nстрока"});
  EXPECT_TRUE(messages_.texts.empty()) << "an unchanged card closes without a question";
}

TEST_F(DocumentCard, TheYearListShowsOnlyListedYearsAndSetsTheChosenOne) {
  const struct {
    int16_t year;
    int selected;
  } cases[] = {{1999, -1}, {2000, 0}, {2050, 50}, {2051, -1}};
  // The list runs from 2000 to 2050, so the row is the year minus 2000: 2050 is row 50, while 1999
  // and 2051 have no row and give -1.
  for (const auto& c : cases) {
    Run(Claim(c.year, 0), [&](CDlg_Document& d) {
      auto* years = static_cast<CComboBox*>(d.GetDlgItem(IDC_DC_YEAR));
      EXPECT_EQ(years->GetCurSel(), c.selected) << c.year;
      EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_DC_QUARTER))->GetCurSel(), -1);
      EXPECT_FALSE(d.m_bChanged) << "filling the card changes nothing";
      // Row 21 is 2021; quarters start at 1, so row 2 is quarter 3.
      D::Choose(&d, IDC_DC_YEAR, 21);
      D::Choose(&d, IDC_DC_QUARTER, 2);
      EXPECT_EQ(d.m_doc.Y, 2021);
      EXPECT_EQ(d.m_doc.K, 3);
      EXPECT_TRUE(d.m_bChanged);
    });
  }
}

TEST_F(DocumentCard, ClaimImportsTakeTheErrorsOfEachSitesLatestPeriod) {
  // Two periods of site 1 are for quarter 2; the one made with 3 as its last argument wins over
  // the one with 0, so "старая" never appears. The period with 5 carries a larger number still but
  // belongs to quarter 1.
  SaveSite(1, "22701000000",
           {WithErrors(Period(2022, 2, 100, 0), {"старая"}), WithErrors(Period(2022, 2, 100, 3), {"первая", "вторая"}),
            WithErrors(Period(2022, 1, 100, 5), {"другой квартал"})});
  SaveSite(2, "22702000001", {WithErrors(Period(2022, 2), {"вторая площадка"})});
  // Cancel on the replace question changes nothing; No adds.
  Run(Claim(2022, 2, {"своя"}), [&](CDlg_Document& d) {
    messages_.answers = {IDCANCEL};
    D::Click(&d, IDC_DC_IMPORT_ALL);
    EXPECT_EQ(Claims(d.m_doc), std::vector<std::string>{"своя"});
    EXPECT_FALSE(d.m_bChanged);
    messages_.answers = {IDNO};
    D::Click(&d, IDC_DC_IMPORT_ALL);
    // One own claim plus two from site 1 and one from site 2; the last added row is selected.
    EXPECT_EQ(Claims(d.m_doc), (std::vector<std::string>{"своя", "первая", "вторая", "вторая площадка"}));
    EXPECT_EQ(d.m_Claims.GetSelected(), 3);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_DC_IMPORT_ALL);
    EXPECT_EQ(Claims(d.m_doc), (std::vector<std::string>{"первая", "вторая", "вторая площадка"}));
  });
  // One chosen text is added; the window cancelled adds nothing but marks the card changed.
  Run(Claim(2022, 2), [&](CDlg_Document& d) {
    driver_.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) {
      D::ClickListItem(&shown, IDC_LIST_ROWS, 2, 1);
      D::Click(&shown, IDOK);
    });
    D::Click(&d, IDC_DC_IMPORT_ONE);
    EXPECT_EQ(Claims(d.m_doc), std::vector<std::string>{"вторая площадка"});
    // The flag is reset so that the last check sees what the cancelled window does to it.
    d.m_bChanged = false;
    driver_.OnModal(IDD_LIST_WINDOW, [](CDialog& shown) { shown.EndDialog(IDCANCEL); });
    D::Click(&d, IDC_DC_IMPORT_ONE);
    EXPECT_EQ(Claims(d.m_doc), std::vector<std::string>{"вторая площадка"});
    EXPECT_TRUE(d.m_bChanged);
  });
  // Without a quarter no period is found.
  Run(Claim(2022, 0), [&](CDlg_Document& d) { D::Click(&d, IDC_DC_IMPORT_ALL); });
  EXPECT_EQ(messages_.texts.back(), "Данные отсутствуют.");
}

TEST_F(DocumentCard, SumsImportMergesTheSitesByOktmo) {
  // Site 1 declares nothing and SI + SI1 is 0: no declared row, its calculation still counts.
  SaveSite(1, "22702000001", {Period(2019, 1)});
  PeriodData declared = Period(2019, 1);
  _ACCRUAL_REC accrual;
  accrual.M = "22701000000";
  accrual.P = 50;
  declared.PARAM.OP.push_back(accrual);
  SaveSite(2, "22701000000", {declared});
  // Site 3 has no rows to calculate, only its declared totals.
  PeriodData totalsOnly = Period(2019, 1, 0);
  totalsOnly.PARAM.SI = 20;
  totalsOnly.PARAM.SI1 = 10;
  SaveSite(3, "22701000000", {totalsOnly});
  EnterprisePaymentData doc = Claim(2019, 1);
  // A document that already has a table makes the import ask first; No leaves that table alone.
  KbkGroupTable old;
  old.oktmo = "45301000000";
  doc.tables.push_back(old);
  Run(doc, [&](CDlg_Document& d) {
    messages_.answers = {IDNO};
    D::Click(&d, IDC_DC_IMPORT_SUMS);
    EXPECT_EQ(Column(d.m_Oktmo, 1), std::vector<std::string>{"45301000000"});
    EXPECT_FALSE(d.m_bChanged);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_DC_IMPORT_SUMS);
    // The old table is replaced, and the rows come in OKTMO order although site 1 has the larger
    // code.
    EXPECT_EQ(Column(d.m_Oktmo, 1), (std::vector<std::string>{"22701000000", "22702000001"}));
    EXPECT_EQ(Column(d.m_Oktmo, 2), (std::vector<std::string>{"Город", "Район"}));
    // For 22701000000 the declared sum is 50 from site 2 plus 20 + 10 from site 3, which makes 80;
    // for 22702000001 nothing is declared.
    EXPECT_EQ(Column(d.m_Oktmo, 4), (std::vector<std::string>{Money(80), Money(0)}));
    EXPECT_EQ(Column(d.m_Oktmo, 5), (std::vector<std::string>{Money(120), Money(120)}));
    // 120 - 80 gives 40. The other row, without a declared sum, stays blank instead of showing
    // 120.
    EXPECT_EQ(Column(d.m_Oktmo, 6), (std::vector<std::string>{Money(40), ""}));
    EXPECT_EQ(d.m_Oktmo.GetSelected(), 1);
    EXPECT_TRUE(d.m_bChanged);
  });
  EXPECT_EQ(messages_.texts.front(),
            "Уже имеются данные и платежах.\n\nПроцедура импорта зименит их новыми сведениями.\n\nПродолжить?");
}

TEST_F(DocumentCard, SumsImportNeedsAPeriod) {
  SaveSite(1, "22701000000", {Period(2019, 1)});
  Run(Claim(2019, 0), [](CDlg_Document& d) {
    D::Click(&d, IDC_DC_IMPORT_SUMS);
    // The refusal comes before the document is touched, so neither the tables nor the flag change.
    EXPECT_TRUE(d.m_doc.tables.empty());
    EXPECT_FALSE(d.m_bChanged);
  });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Укажите период!"});
}

}  // namespace
