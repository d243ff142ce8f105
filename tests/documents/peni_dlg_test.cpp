// Driver tests of the penalties window: the defaults it opens with, the new document's
// defaults taken once, what each change recomputes, the small business switch, the
// keys, the closing question, the document and template buttons and the opener.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <pugixml.hpp>

#include "documents/settlement/doc_types.h"
#include "documents/settlement/windows/peni_dlg.h"
#include "documents/settlement_writers_test.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"

namespace {

// The clock Run gives the window. It carries a time of day, so a date taken from it must be cut to
// midnight to match the tests, and May puts the end of a new period in quarter 2.
CTime TestNow() { return CTime(2023, 5, 12, 15, 30, 0); }

// An amount as the window prints it, in kopecks.
double AsPrinted(double amount) {
  // Rounding goes through the printed text, since a quarter of 4875.98 is 1218.995, midway between
  // two kopecks, and its binary value comes out as 1218.99.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", amount);
  return std::atof(text);
}

// What the payer's file says was paid for the year's quarters: DP less DS of each record.
double NetPaidInFile(int year, int fromQuarter, int toQuarter) {
  // The expected sums come from the saved XML, not from the classes under test. A split needs no
  // special case: the part's DP equals what DS took off its parent, so the net adds up to the one
  // payment.
  pugi::xml_document file;
  EXPECT_TRUE(file.load_file(NativePath(_pl_fact_patch + kPayerKey + "_fpl.xml").c_str()));
  double paid = 0;
  for (pugi::xml_node e : file.document_element().children("E")) {
    const int quarter = e.attribute("KV").as_int();
    if (e.attribute("YR").as_int() == year && quarter >= fromQuarter && quarter <= toQuarter)
      paid += e.attribute("DP").as_double() - e.attribute("DS").as_double();
  }
  return paid;
}

class PenaltiesWindow : public WriterTest {
 protected:
  ~PenaltiesWindow() override { doc_type_v.clear(); }

  // Opens the window on doc, lets act play the user while it is shown and returns the code it
  // closed with. The window object stays in dialog_, so tests can read m_doc afterwards.
  INT_PTR Run(EnterprisePaymentData doc, const std::function<void(CPeniDlg&)>& act, bool isNew = false) {
    dialog_ = std::make_unique<CPeniDlg>();
    dialog_->m_doc = std::move(doc);
    dialog_->m_bNewDoc = dialog_->m_bChanged = isNew;
    dialog_->now = [] { return TestNow(); };
    driver_.OnModal(IDD_PENALTIES, [&](CDialog& shown) {
      act(static_cast<CPeniDlg&>(shown));
      // Ends the window when act has left it open. That clears m_bChanged, so a test of the flag
      // belongs inside act unless act closes the window itself.
      if (shown.GetSafeHwnd() && !shown.IsEnded()) {
        static_cast<CPeniDlg&>(shown).m_bChanged = false;
        shown.EndDialog(IDCANCEL);
      }
    });
    return dialog_->DoModal();
  }
  // All of 2022 with its rate and dates set, so the opening defaults have nothing to fill; a test
  // of a default empties the field first.
  static EnterprisePaymentData Existing() {
    EnterprisePaymentData doc = Document(2022, 1, 2022, 4);
    doc.T = 50;
    doc.ST_REF = 7.5;
    doc.DPS = CTime(2022, 1, 1, 0, 0, 0);
    doc.DPE = CTime(2022, 12, 31, 0, 0, 0);
    return doc;
  }
  // The payments of 2021 make three advances of 400.00 in 2022; one of 300.00 for the
  // first quarter of 2022 came on 10.05.2022.
  void SaveAdvancePayer() {
    std::vector<PaymentRecord> payments;
    // Four payments of 400.00 make 1600.00, a quarter of which is 400.00 again. The first advance
    // is due on 20.04.2022, so the late payment leaves 20 days of penalty behind it.
    for (int16_t q = 1; q <= 4; ++q) payments.push_back(Payment(kStac, 400, 2021, q));
    PaymentRecord late = Payment(kStac, 300, 2022, 1);
    late.T = CTime(2022, 5, 10, 0, 0, 0);
    payments.push_back(late);
    SavePayer(payments, "ООО Ромашка");
  }
  static bool Shown(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }

  // Declared before dialog_, so it outlives the window: members are destroyed in reverse order.
  WinTestDriver driver_;
  std::unique_ptr<CPeniDlg> dialog_;
};

}  // namespace

TEST_F(PenaltiesWindow, OpensWithTheDefaultsAndReadsTheTypedRate) {
  EnterprisePaymentData doc = Existing();
  // The zero rate and the empty dates are what make the window put in its defaults: 8.25, today,
  // and a period that ends today rather than with the 2022 range.
  doc.ST_REF = 0;
  doc.D = doc.DPS = doc.DPE = CTime();
  Run(doc, [](CPeniDlg& d) {
    EXPECT_EQ(WinTestDriver::Text(&d, IDC_PN_RATE), FormatNumber(8.25));
    const struct {
      const char* text;
      // The order matters: the last text is refused, so it leaves the 7.5 of the one before.
      double rate;
    } typed[] = {{"6,25", 6.25}, {"-7,5", 7.5}, {"нет", 7.5}};
    for (const auto& t : typed) {
      WinTestDriver::Retype(&d, IDC_PN_RATE, t.text);
      EXPECT_DOUBLE_EQ(d.m_doc.ST_REF, t.rate) << t.text;
    }
    EXPECT_TRUE(d.m_bChanged);
  });
  const EnterprisePaymentData& d = dialog_->m_doc;
  EXPECT_EQ(d.D.GetTime(), CTime(2023, 5, 12, 0, 0, 0).GetTime());
  EXPECT_EQ(d.DPS.GetTime(), CTime(2022, 1, 1, 0, 0, 0).GetTime());
  EXPECT_EQ(d.DPE.GetTime(), CTime(2023, 5, 12, 0, 0, 0).GetTime());
  EXPECT_EQ(d.AFD, 0);  // only a new document follows the declaration
}

TEST_F(PenaltiesWindow, AKeyOfAnotherLengthClosesAtOnce) {
  EnterprisePaymentData doc = Existing();
  doc.key = "52000001";
  // Run would end an untouched window with IDCANCEL too, so it is the message that shows the key
  // was refused.
  EXPECT_EQ(Run(doc, [](CPeniDlg&) {}), IDCANCEL);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Не верное значение ИНН!"}));
}

TEST_F(PenaltiesWindow, NewDocumentTakesItsDefaultsOnce) {
  // The accruals start in 2013/2, before the payments of 2014/1, so the range starts from them and
  // is raised to 2016/2. The spaces around the saved name must be gone from N.
  SaveSite(1, "22701000000", {Period(2013, 2)});
  SavePayer({Payment(kStac, 10, 2014, 1)}, "  ООО Ромашка ");
  EnterprisePaymentData doc;
  doc.key = kPayerKey;
  doc.T = 50;
  Run(
      doc,
      [](CPeniDlg& d) {
        EXPECT_EQ(d.m_doc.N, "ООО Ромашка");
        EXPECT_EQ(d.m_doc.S_AY, 2016);  // accruals from 2013, payments from 2014
        EXPECT_EQ(d.m_doc.S_AK, 2);
        EXPECT_EQ(d.m_doc.E_AY, 2023);
        EXPECT_EQ(d.m_doc.E_AK, 2);
        EXPECT_EQ(d.m_doc.AFD, 1);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_PN_BY_DECLARATION), BST_CHECKED);
        // What the user sets stays through the refresh of a switch.
        WinTestDriver::Retype(&d, IDC_PN_ORG, "ИП Петров");
        d.m_doc.S_AY = 2019;
        WinTestDriver::Click(&d, IDC_PN_MSP);
        EXPECT_EQ(WinTestDriver::Text(&d, IDC_PN_ORG), "ИП Петров");
      },
      true);
  EXPECT_EQ(dialog_->m_doc.N, "ИП Петров");
  EXPECT_EQ(dialog_->m_doc.S_AY, 2019);
  EXPECT_EQ(dialog_->m_doc.MSP, 1);
}

TEST_F(PenaltiesWindow, SmallBusinessHidesTheAdvancesFromTheDebitListOnly) {
  SaveAdvancePayer();
  Run(Existing(), [](CPeniDlg& d) {
    ASSERT_EQ(d.m_Debit.GetItemCount(), 3);
    EXPECT_EQ(d.m_Debit.GetItemText(0, 4), "Аванс за 1 кв 2022 года");
    EXPECT_EQ(d.m_Credit.GetItemCount(), 1);
    ASSERT_EQ(d.m_Rows.GetItemCount(), 1);
    EXPECT_NE(d.m_Rows.GetItemText(0, 5), FormatMoney(0));
    EXPECT_EQ(d.m_Detail.GetItemCount(), 5);  // three advances, the payment, the closing line
    // The years list selects its last year, whose quarters then show.
    EXPECT_EQ(d.m_Years.GetSelected(), d.m_Years.GetItemCount() - 1);
    EXPECT_EQ(d.m_Quarters.GetItemText(0, 0), "2022/1");

    // The advances leave the calculation too: five detail lines less three are the payment and the
    // closing line, and with nothing due the penalty is 0.00.
    WinTestDriver::Click(&d, IDC_PN_MSP);
    EXPECT_EQ(d.m_Debit.GetItemCount(), 0);
    EXPECT_EQ(d.m_Credit.GetItemCount(), 1);
    ASSERT_EQ(d.m_Rows.GetItemCount(), 1);
    EXPECT_EQ(d.m_Rows.GetItemText(0, 5), FormatMoney(0));
    EXPECT_EQ(d.m_Detail.GetItemCount(), 2);
  });
  EXPECT_EQ(dialog_->m_doc.MSP, 1);
}

// A payment of 1000,50 split into 0,10 and 1000,40 and a refund of 300 credit what the
// file says was paid; the advances are lines in kopecks, and the arrears add them up.
TEST_F(PenaltiesWindow, SplitsAndRefundsCreditWhatWasPaid) {
  PaymentRecord paid = Payment(kStac, 1000.50, 2022, 1);
  paid.T = CTime(2022, 4, 15, 0, 0, 0);
  paid.ID = "{A1}";
  // DS is what was taken off the record: 1000.50 less 1000.40 leaves 0.10 here, and the part that
  // points back through PID holds the rest.
  paid.DS = 1000.40;
  PaymentRecord part = paid;
  part.DP = 1000.40;
  part.DS = 0;
  part.PID = paid.ID;
  part.ID = "{A2}";
  // A refund pays nothing in and takes 300.00 off, so it credits -300.00 and raises the debt on
  // its date.
  PaymentRecord refund = Payment(kStac, 0, 2022, 1);
  refund.U = 4;
  refund.DS = 300;
  refund.T = CTime(2022, 6, 1, 0, 0, 0);
  // The payments of 2021 are the basis of the advances of 2022: a quarter of 4875,98.
  SavePayer({Payment(kStac, 4875.98, 2021, 1), paid, part, refund});
  const double advance = AsPrinted(NetPaidInFile(2021, 1, 4) / 4);
  const double credited = NetPaidInFile(2022, 1, 3);
  Run(Existing(), [&](CPeniDlg& d) {
    ASSERT_EQ(d.m_Debit.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.m_Debit.GetItemText(i, 3), FormatMoney(advance)) << i;
    std::vector<std::string> credits;
    double creditSum = 0;
    for (int i = 0; i < d.m_Credit.GetItemCount(); ++i) credits.push_back(d.m_Credit.GetItemText(i, 3).str());
    for (const _HIST_ITEM& line : d.m_doc.credit_lines) creditSum += line.amount;
    std::sort(credits.begin(), credits.end());
    std::vector<std::string> expected = {Money(-300), Money(0.10), Money(1000.40)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(credits, expected);
    EXPECT_NEAR(creditSum, credited, 1e-9);
    EXPECT_EQ(d.m_Years.GetItemText(d.m_Years.GetItemCount() - 1, 3), FormatMoney(credited));
    ASSERT_EQ(d.m_Rows.GetItemCount(), 1);
    // 3 * 1218.99 less the 700.50 credited is 2956.47.
    EXPECT_EQ(d.m_Rows.GetItemText(0, 6), FormatMoney(3 * advance - credited));
    // At 7,5 %: 42 days on 218,49 from 20.04, 49 on 518,49 after the refund, 92 on
    // 1737,48 and 72 on 2956,47 to the end of the year; nothing before the first advance.
    EXPECT_EQ(d.m_Rows.GetItemText(0, 5), FormatMoney(2.29 + 6.35 + 39.96 + 53.22));
  });
}

TEST_F(PenaltiesWindow, OnlyThePeriodAndTheRateRecompute) {
  SaveAdvancePayer();
  Run(Existing(), [](CPeniDlg& d) {
    // Rows emptied by hand show whether a change recomputes: they stay empty after the document
    // date and come back after the end of the period.
    d.m_doc.penalty_rows.clear();
    WinTestDriver::PickDate(&d, IDC_PN_DATE, 2023, 2, 3);
    EXPECT_EQ(d.m_doc.D.GetTime(), CTime(2023, 2, 3, 0, 0, 0).GetTime());
    EXPECT_TRUE(d.m_doc.penalty_rows.empty());
    EXPECT_TRUE(d.m_bChanged);

    WinTestDriver::PickDate(&d, IDC_PN_TO, 2022, 6, 30);
    EXPECT_EQ(d.m_doc.DPE.GetTime(), CTime(2022, 6, 30, 0, 0, 0).GetTime());
    EXPECT_EQ(d.m_doc.penalty_rows.size(), 1u);
    EXPECT_EQ(d.m_Debit.GetItemCount(), 1);  // the later advances fall after the period
    WinTestDriver::PickDate(&d, IDC_PN_FROM, 2022, 5, 1);
    EXPECT_EQ(d.m_Debit.GetItemCount(), 0);
  });
}

TEST_F(PenaltiesWindow, EscapeStaysAndCancelAsksAfterAChange) {
  // The answers are used up in order, one for each click on Cancel. Escape takes none, so only two
  // questions are recorded.
  messages_.answers = {IDNO, IDYES};
  EXPECT_EQ(Run(Existing(),
                [](CPeniDlg& d) {
                  WinTestDriver::PressKey(&d, VK_ESCAPE);
                  EXPECT_FALSE(d.IsEnded());
                  WinTestDriver::Retype(&d, IDC_PN_NUMBER, "7/2023");
                  WinTestDriver::Click(&d, IDCANCEL);
                  EXPECT_FALSE(d.IsEnded());
                  WinTestDriver::Click(&d, IDCANCEL);
                  EXPECT_TRUE(d.IsEnded());
                }),
            IDCANCEL);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>(2, "Данные изменены!\n\nВыйти без сохранения изменений?")));
  // Leaving without saving clears the flag but keeps the typed number in m_doc; it is the opener
  // that withholds it from the caller.
  EXPECT_FALSE(dialog_->m_bChanged);
  EXPECT_EQ(dialog_->m_doc.EI, "7/2023");
}

TEST_F(PenaltiesWindow, TheDocumentNeedsItsTypeWithATemplate) {
  Run(Existing(), [](CPeniDlg& d) {
    // The type is looked up at each click: first no type 50 is known, then it is known but its F
    // is empty. Either way no document is made.
    WinTestDriver::Click(&d, IDC_PN_MAKE);
    DocType type;
    type.T = 50;
    type.N = "Пени";
    doc_type_v.push_back(type);
    WinTestDriver::Click(&d, IDC_PN_MAKE);
  });
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Ошибка позиционирования в векторе!",
                                                       "Для выбранного типа документа не указано имя файла-шаблона"}));
  EXPECT_TRUE(g_shownForms.empty());
}

TEST_F(PenaltiesWindow, F12ShowsTheTemplateButtons) {
  Run(Existing(), [](CPeniDlg& d) {
    for (int id : {IDC_PN_TITLE_TEMPLATE, IDC_PN_TABLE_TEMPLATE}) EXPECT_FALSE(Shown(d, id));
    WinTestDriver::PressKey(&d, VK_F12);
    for (int id : {IDC_PN_TITLE_TEMPLATE, IDC_PN_TABLE_TEMPLATE}) EXPECT_TRUE(Shown(d, id));
    WinTestDriver::Click(&d, IDC_PN_TABLE_TEMPLATE);
    WinTestDriver::PressKey(&d, VK_F12);
    EXPECT_FALSE(Shown(d, IDC_PN_TITLE_TEMPLATE));
  });
  EXPECT_EQ(g_shownForms, (std::vector<std::string>{NativePath(_template_patch + "rpn_t501.dot")}));
}

TEST_F(PenaltiesWindow, TheOpenerHandsBackOnlyASavedChange) {
  EnterprisePaymentData doc = Existing();
  // OpenPenaltyWindow makes its own window, so the handler is set directly instead of through Run
  // and has to close the window itself. Each later OnModal takes the place of the one before.
  driver_.OnModal(IDD_PENALTIES, [](CDialog& shown) {
    WinTestDriver::Retype(&shown, IDC_PN_NUMBER, "12/2023");
    WinTestDriver::Click(&shown, IDOK);
  });
  EXPECT_TRUE(OpenPenaltyWindow(doc, false));
  EXPECT_EQ(doc.EI, "12/2023");

  messages_.answers = {IDYES};
  driver_.OnModal(IDD_PENALTIES, [](CDialog& shown) {
    WinTestDriver::Retype(&shown, IDC_PN_NUMBER, "13/2023");
    WinTestDriver::Click(&shown, IDCANCEL);
  });
  EXPECT_FALSE(OpenPenaltyWindow(doc, true));
  // The number typed before the cancel went into the window's copy only.
  EXPECT_EQ(doc.EI, "12/2023");

  driver_.OnModal(IDD_PENALTIES, [](CDialog& shown) { WinTestDriver::Click(&shown, IDOK); });
  EXPECT_FALSE(OpenPenaltyWindow(doc, false));  // nothing changed
}

// A rate that is no number is never taken: the rate stays, and neither OK nor the
// document button goes on; the message names the field.
TEST_F(PenaltiesWindow, ARateThatIsNoNumberIsRefused) {
  EnterprisePaymentData doc = Existing();
  driver_.OnModal(IDD_PENALTIES, [](CDialog& shown) {
    // The refused text stays in the field while ST_REF stays 7.5, so both buttons meet it again
    // and each gives its message.
    WinTestDriver::Retype(&shown, IDC_PN_RATE, "abc");
    EXPECT_DOUBLE_EQ(static_cast<CPeniDlg&>(shown).m_doc.ST_REF, 7.5);
    WinTestDriver::Click(&shown, IDC_PN_MAKE);
    WinTestDriver::Click(&shown, IDOK);
    EXPECT_FALSE(shown.IsEnded());
    // Without this, Cancel could ask about unsaved changes and add a third message.
    static_cast<CPeniDlg&>(shown).m_bChanged = false;
    WinTestDriver::Click(&shown, IDCANCEL);
  });
  EXPECT_FALSE(OpenPenaltyWindow(doc, false));
  EXPECT_DOUBLE_EQ(doc.ST_REF, 7.5);
  EXPECT_EQ(messages_.texts, (std::vector<std::string>(2, "Ставка ЦБ: \"abc\" - не число.\n\nВведите число.")));
  EXPECT_TRUE(g_shownForms.empty());
}
