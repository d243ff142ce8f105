// The client payments window over two clients' files: the sum column, returns,
// distribution, the closing checks, the split and the assignment to the other client's
// invoice with its release.

#include <filesystem>

#include "common/file_lock.h"
#include "common/number_format.h"
#include "contract_windows_fixture.h"
#include "contracts/windows/dlg_client_payments.h"
#include "contracts/windows/dlg_client_split_payment.h"
#include "platform/sys/file_system.h"

namespace {

// Fixture for tests that run the whole round trip: the client's file is written to disk, the
// payments window is opened modally from that client's contract list, a callback acts on the live
// window, and the file is read again once everything has closed. Checks inside the callback see
// the window's working data; checks after it see what was really saved.
class ClientPaymentsWindowTest : public ContractWindowsTest {
 protected:
  // Payments of a test share one purpose text, so they differ by number, date and sum. The return,
  // split and assignment fields keep their defaults until a test sets them.
  static PaymentRecord Payment(double dp, CTime t, int32_t pn) {
    PaymentRecord pay;
    pay.DP = dp;
    pay.T = t;
    pay.PN = pn;
    pay.OS = "Оплата по счету";
    return pay;
  }
  // The client's file with its payments and one contract of type 1 with an unpaid invoice
  // of 2400,00 of 02.05.2023.
  void SaveClient(const char* client, std::vector<PaymentRecord> payments, std::vector<_DOG_REC> contracts = {}) {
    // The list is built in memory and saved over the client's file, so a call replaces earlier
    // contents. The ASSERT leaves only this helper when the save fails: the failure is recorded
    // and the calling test goes on.
    _DOG_LIST list;
    list.INN = client;
    list.file = ContractFilePath(client);
    list.dog_v = std::move(contracts);
    list.fp_v = std::move(payments);
    ASSERT_TRUE(list.SaveContracts());
  }
  // The invoice gets a sum but no payment marks, so it counts as unpaid until a test fills bn_pp,
  // nom_pp, data_pp, sum_bn and ei.
  static _DOG_REC ContractWithInvoice(int32_t nom, CTime date, double sum, CTime billDate, int32_t pc = 1) {
    _DOG_REC dog = Contract(nom, 1, date, pc);
    _PLATA_REC bill = PayDoc(1, 1, billDate);
    bill.sum = sum;
    dog.plata_v = {bill};
    return dog;
  }
  // The payments window of the client through "Оплачено" of its contract list.
  void RunPayments(const char* client, const std::function<void(CDlg_ClientPayments&)>& act) {
    // The handler has to be in place before RunList, because the click there opens the window and
    // does not return until it is closed. After the callback OK is pressed, so edits are saved by
    // default; if a closing check refuses OK, EndDialog ends the window so that the modal call can
    // return. A callback that closed the window itself skips both steps.
    driver.OnModal(IDD_CLIENT_PAYMENTS, [act](CDialog& shown) {
      act(static_cast<CDlg_ClientPayments&>(shown));
      if (!shown.IsEnded()) D::Click(&shown, IDOK);
      if (!shown.IsEnded()) shown.EndDialog(IDCANCEL);
    });
    RunList(client, [](CDlg_ContractList& w) { D::Click(&w, IDC_CL_PAID); });
  }
  // Columns as the tests read them: 0 sum, 1 payment date, 2 payment number, 3 INN the payment is
  // assigned to, 4 contract, 5 invoices, 6 invoice dates. Rows follow the order of fp_v.
  static CString Cell(CDlg_ClientPayments& w, int row, int column) {
    return static_cast<CListCtrl*>(w.GetDlgItem(IDC_CPM_LIST))->GetItemText(row, column);
  }
  // The control is used without a null check, here and in Enabled, so the id must belong to the
  // window's template.
  static bool Shown(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible() != FALSE; }
  static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
};

}  // namespace

// The sum cell is built from up to three parts: DP, then " - DS" when something is returned, then
// "(DPO)" when the payment is part of a split one. With 500, 100 and 800 the first row has all
// three, and the other two rows leave out one part each.
TEST_F(ClientPaymentsWindowTest, SumColumnAndReturns) {
  PaymentRecord both = Payment(500, Midnight(2024, 3, 1), 1), returned = Payment(500, Midnight(2024, 3, 2), 2),
                split = Payment(500, Midnight(2024, 3, 3), 3);
  both.DS = returned.DS = 100;
  both.DPO = split.DPO = 800;
  SaveClient(kClient, {both, returned, split});
  const CString m500 = FormatMoney(500), m100 = FormatMoney(100), m800 = FormatMoney(800);
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    EXPECT_EQ(Cell(w, 0, 0), m500 + " - " + m100 + " (" + m800 + ")");
    EXPECT_EQ(Cell(w, 1, 0), m500 + " - " + m100);
    EXPECT_EQ(Cell(w, 2, 0), m500 + " (" + m800 + ")");
    EXPECT_EQ(Cell(w, 2, 1), "03.03.2024");
    EXPECT_EQ(Cell(w, 2, 2), "3");
    // This payment has no return yet, so the box is clear and the sum field stays hidden until the
    // box is ticked.
    D::ClickListItem(&w, IDC_CPM_LIST, 2, 1);
    EXPECT_FALSE(w.IsDlgButtonChecked(IDC_CPM_RETURN));
    EXPECT_FALSE(Shown(w, IDC_CPM_RETURN_SUM));
    D::Click(&w, IDC_CPM_RETURN);
    // Corrected at once, said only when the value is used.
    const size_t said = messages.texts.size();
    // A return is kept between zero and the payment's own sum: -5 becomes 0, and 600 against a
    // payment of 500 becomes 500, which leaves a net of 0. No message may appear while typing.
    D::Retype(&w, IDC_CPM_RETURN_SUM, "-5");
    EXPECT_EQ(messages.texts.size(), said);
    EXPECT_DOUBLE_EQ(w.Payments().fp_v[2].DS, 0);
    D::Retype(&w, IDC_CPM_RETURN_SUM, "600");
    EXPECT_DOUBLE_EQ(w.Payments().fp_v[2].DS, 500);
    EXPECT_EQ(D::Text(&w, IDC_CPM_NET), FormatMoney(0));
    // The comma is read as the decimal separator, giving 120.5.
    D::Retype(&w, IDC_CPM_RETURN_SUM, "120,5");
    EXPECT_DOUBLE_EQ(w.Payments().fp_v[2].DS, 120.5);
    // A payment with DS of 100 shows its box ticked on selection. Clearing the box sets DS back to
    // zero rather than just hiding the field.
    D::ClickListItem(&w, IDC_CPM_LIST, 1, 1);
    EXPECT_TRUE(w.IsDlgButtonChecked(IDC_CPM_RETURN));
    D::Click(&w, IDC_CPM_RETURN);
    EXPECT_DOUBLE_EQ(w.Payments().fp_v[1].DS, 0);
    EXPECT_FALSE(Shown(w, IDC_CPM_RETURN_SUM));
    EXPECT_TRUE(w.b_changed);
  });
  // RunPayments has pressed OK by now, so both the cleared and the typed return must be in the
  // file.
  const _DOG_LIST saved = Read(kClient);
  EXPECT_DOUBLE_EQ(saved.fp_v[1].DS, 0);
  EXPECT_DOUBLE_EQ(saved.fp_v[2].DS, 120.5);
}

TEST_F(ClientPaymentsWindowTest, CancelLeavesTheListAsItWas) {
  SaveClient(kClient, {Payment(500, Midnight(2024, 3, 1), 1)});
  // The handler is registered directly instead of through RunPayments, since this test closes the
  // window by itself and then needs the contract list still open to look at its data.
  driver.OnModal(IDD_CLIENT_PAYMENTS, [this](CDialog& shown) {
    auto& w = static_cast<CDlg_ClientPayments&>(shown);
    D::Click(&w, IDC_CPM_RETURN);
    D::Retype(&w, IDC_CPM_RETURN_SUM, "100");
    D::Type(&w, IDC_CPM_NOTE, "вернуть");
    // Unsaved changes are dropped on the user's word only.
    messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения изменений?", IDNO);
    // Answering No to the question keeps the window open with its edits; only the second Cancel,
    // answered Yes, ends it.
    D::Click(&w, IDCANCEL);
    EXPECT_FALSE(w.IsEnded());
    messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения изменений?", IDYES);
    D::Click(&w, IDCANCEL);
    EXPECT_TRUE(w.IsEnded());
  });
  RunList(kClient, [&](CDlg_ContractList& w) {
    // The click returns after the payments window has closed, so the next lines see what the list
    // holds after a cancel. Edits that had leaked into dog_list would reach the file with the
    // list's next save.
    D::Click(&w, IDC_CL_PAID);
    EXPECT_DOUBLE_EQ(w.dog_list.fp_v[0].DS, 0);
    EXPECT_EQ(w.dog_list.fp_v[0].EN, "");
    // The next save of the list writes no cancelled change.
    ASSERT_TRUE(w.dog_list.SaveContracts());
  });
  const PaymentRecord saved = Read(kClient).fp_v.at(0);
  EXPECT_DOUBLE_EQ(saved.DS, 0);
  EXPECT_EQ(saved.EN, "");
}

TEST_F(ClientPaymentsWindowTest, DistributionAndOwnInvoices) {
  PaymentRecord paysOwn = Payment(2400, Midnight(2023, 5, 12), 8), open = Payment(999, Midnight(2023, 5, 12), 9);
  _DOG_REC dog = ContractWithInvoice(3, Midnight(2023, 5, 2), 2400, Midnight(2023, 5, 10));
  // These five fields tie an invoice to its payment: the paid mark, the payment's number and date,
  // the sum paid and the payer's key. Here they match payment 8, so the window takes it as
  // distributed, while payment 9 stays open.
  dog.plata_v[0].bn_pp = 1;
  dog.plata_v[0].nom_pp = 8;
  dog.plata_v[0].data_pp = paysOwn.T;
  dog.plata_v[0].sum_bn = 2400;
  dog.plata_v[0].ei = kClient;
  SaveClient(kClient, {paysOwn, open}, {dog});
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    D::ClickListItem(&w, IDC_CPM_LIST, 0, 1);
    EXPECT_EQ(Cell(w, 0, 4), w.Payments().fp_v[0].d_nom_str);
    EXPECT_FALSE(Cell(w, 0, 4).IsEmpty());
    // A distributed payment can be neither assigned to another client nor returned; the open one
    // in the next row can be both.
    EXPECT_FALSE(Shown(w, IDC_CPM_ASSIGNED));
    EXPECT_FALSE(Enabled(w, IDC_CPM_RETURN));
    D::ClickListItem(&w, IDC_CPM_LIST, 1, 1);
    EXPECT_TRUE(Shown(w, IDC_CPM_ASSIGNED));
    EXPECT_TRUE(Enabled(w, IDC_CPM_RETURN));
    // An empty gap and a gap of zero days are both refused.
    for (const char* days : {"", "0"}) {
      w.SetDlgItemText(IDC_CPM_DAYS, days);
      D::Click(&w, IDC_CPM_DISTRIBUTE);
      EXPECT_EQ(messages.texts.back(), "Не корректно указан промежутток между выставлением и оплатой счета!");
    }
    D::Retype(&w, IDC_CPM_DAYS, "1");
    D::PickDate(&w, IDC_CPM_FROM, 2023, 1, 1);
    // Payment 8 is already distributed and is not counted again. Payment 9 is the single one left
    // over: its 999 matches no invoice, as the only one is for 2400.
    D::Click(&w, IDC_CPM_DISTRIBUTE);
    EXPECT_EQ(messages.texts.back(),
              "Разнесено 0 платежей.\n\nНе разнесено платежей: 1\nп/п № 9 от 12.05.2023 на 999,00: нет счета на эту сумму");
    EXPECT_FALSE(w.b_changed);
  });
}

// A payment split over two invoices of its order names both of them in the list.
TEST_F(ClientPaymentsWindowTest, SplitPaymentShowsEveryInvoiceItPays) {
  // The two invoices of 1000 and 1400 add up to the payment's 2400, and both carry its number,
  // date and payer key.
  PaymentRecord pay = Payment(2400, Midnight(2023, 5, 12), 8);
  _DOG_REC dog = ContractWithInvoice(3, Midnight(2023, 5, 2), 1000, Midnight(2023, 5, 10));
  dog.plata_v.push_back(PayDoc(1, 2, Midnight(2023, 5, 11)));
  dog.plata_v[1].sum = 1400;
  for (_PLATA_REC& bill : dog.plata_v) {
    bill.bn_pp = 1;
    bill.nom_pp = 8;
    bill.data_pp = pay.T;
    bill.sum_bn = bill.sum;
    bill.ei = kClient;
  }
  SaveClient(kClient, {pay}, {dog});
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    // Only the leading contract number is fixed here. Whatever follows it is taken from the cell
    // and expected again after each invoice number, so the check does not depend on the form of
    // that ending.
    const CString contract = Cell(w, 0, 4);
    ASSERT_EQ(contract.Left(1), "3");
    const CString suffix = contract.Mid(1);
    EXPECT_EQ(Cell(w, 0, 5), "3/1" + suffix + ", 3/2" + suffix);
    EXPECT_EQ(Cell(w, 0, 6), "10.05.23, 11.05.23");
  });
}

TEST_F(ClientPaymentsWindowTest, ClosingChecksOnOkAndCancel) {
  // Both payments are marked as assigned with OD of 2, each with a different flaw: the first has a
  // ten-digit key without the leading "00", the second a well-formed key but a contract number
  // left at 0.
  PaymentRecord wrongKey = Payment(100, Midnight(2024, 3, 1), 1), noContract = Payment(100, Midnight(2024, 3, 2), 2);
  wrongKey.OD = noContract.OD = 2;
  wrongKey.OPI = "7702222222";
  wrongKey.d_nom = 1;
  noContract.OPI = kOther;
  SaveClient(kClient, {wrongKey});
  // OK stays, Cancel and Escape warn and leave.
  for (UINT key : {0u, static_cast<UINT>(VK_ESCAPE)})
    RunPayments(kClient, [&](CDlg_ClientPayments& w) {
      // The same message comes up for OK and for leaving, but only OK is held back. The texts are
      // cleared in between, so the later comparison proves that leaving warns exactly once.
      D::Click(&w, IDOK);
      EXPECT_FALSE(w.IsEnded());
      EXPECT_EQ(messages.texts.back(), "Платеж № 1 от 01.03.2024\nотнесен к не верному ИНН: 7702222222");
      messages.texts.clear();
      if (key) D::PressKey(&w, key);
      else D::Click(&w, IDCANCEL);
      EXPECT_TRUE(w.IsEnded()) << key;
      EXPECT_EQ(messages.texts, std::vector<std::string>{"Платеж № 1 от 01.03.2024\nотнесен к не верному ИНН: 7702222222"});
    });
  // An invoice issued later on the day of the payment is no later invoice.
  PaymentRecord sameDay = Payment(100, Midnight(2024, 3, 1), 3);
  sameDay.OD = 2;
  sameDay.OPI = kOther;
  sameDay.d_nom = 1;
  // The payment is dated midnight and the invoice 15:42:07 of that day. Comparing full times would
  // make the invoice the later one and block OK; the check has to go by the day.
  sameDay.p_data = CTime(2024, 3, 1, 15, 42, 7);
  SaveClient(kClient, {sameDay});
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    messages.texts.clear();
    D::Click(&w, IDOK);
    EXPECT_TRUE(w.IsEnded());
    EXPECT_TRUE(messages.texts.empty());
  });
  SaveClient(kClient, {noContract});
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    D::Click(&w, IDOK);
    EXPECT_FALSE(w.IsEnded());
    D::Click(&w, IDCANCEL);
    EXPECT_TRUE(w.IsEnded());
    EXPECT_EQ(messages.texts.back(), "Не указан номер договора!\n\nИНН: 007702222222\n\nНомер договора: 0");
    // Closing checks that fail must not mark the data as changed.
    EXPECT_FALSE(w.b_changed);
  });
}

TEST_F(ClientPaymentsWindowTest, SplittingAPayment) {
  PaymentRecord pay = Payment(800, Midnight(2024, 3, 1), 5), distributed = Payment(2400, Midnight(2023, 5, 12), 8);
  _DOG_REC dog = ContractWithInvoice(3, Midnight(2023, 5, 2), 2400, Midnight(2023, 5, 10));
  dog.plata_v[0].bn_pp = 1;
  dog.plata_v[0].nom_pp = 8;
  dog.plata_v[0].data_pp = distributed.T;
  dog.plata_v[0].sum_bn = 2400;
  dog.plata_v[0].ei = kClient;
  SaveClient(kClient, {distributed, pay}, {dog});
  // Prepares the next split window and must be called before the click that opens it. A null
  // amount leaves the field as the window filled it. The check runs after OK was pressed, when a
  // refused window is still open and an accepted one has ended.
  const auto split = [&](const char* amount, const std::function<void(CDlg_ClientSplitPayment&)>& check) {
    driver.OnModal(IDD_CLIENT_SPLIT_PAYMENT, [this, amount, check](CDialog& shown) {
      auto& s = static_cast<CDlg_ClientSplitPayment&>(shown);
      if (amount) D::Type(&s, IDC_CSP_AMOUNT, amount);
      messages.answers = {IDYES};
      D::Click(&s, IDOK);
      check(s);
      if (!s.IsEnded()) s.EndDialog(IDCANCEL);
    });
  };
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    // A distributed payment is refused before any split window opens, so no handler is prepared
    // for this click.
    D::ClickListItem(&w, IDC_CPM_LIST, 0, 1);
    D::Click(&w, IDC_CPM_SPLIT);
    EXPECT_EQ(messages.texts.back(), "Платеж разнесен! Изменения запрещены!");
    D::ClickListItem(&w, IDC_CPM_LIST, 1, 1);
    split(nullptr, [](CDlg_ClientSplitPayment& s) { EXPECT_TRUE(s.IsEnded()); });
    D::Click(&w, IDC_CPM_SPLIT);
    split("800", [&](CDlg_ClientSplitPayment& s) {
      EXPECT_FALSE(s.IsEnded());
      EXPECT_EQ(messages.texts.back(), "Выделяемая сумма должна быть меньше суммы документа!");
    });
    D::Click(&w, IDC_CPM_SPLIT);
    // Neither the untouched amount nor 800, which equals the whole payment, has added a row. The
    // amount must be strictly less than the sum.
    EXPECT_EQ(w.Payments().fp_v.size(), 2u);
    split("300", [&](CDlg_ClientSplitPayment& s) {
      EXPECT_EQ(D::Text(&s, IDC_CSP_PRIMARY), FormatMoney(800));
      EXPECT_EQ(messages.texts.back(), "Выполнить выделение суммы: " + std::string(FormatMoney(300)) +
                                           "\n\nкак отдельный платеж?");
    });
    D::Click(&w, IDC_CPM_SPLIT);
    // The split lowers the payment to 500 and adds a new one of 300. Both keep the first sum of
    // 800 in DPO, which is the figure in brackets.
    EXPECT_EQ(Cell(w, 1, 0), FormatMoney(500) + " (" + FormatMoney(800) + ")");
    EXPECT_EQ(Cell(w, 2, 0), FormatMoney(300) + " (" + FormatMoney(800) + ")");
    D::ClickListItem(&w, IDC_CPM_LIST, 1, 1);
    // A space between thousands and a decimal comma are accepted, so the text reads as 1200.25.
    // That exceeds the selected 500, so no payment is split off.
    split("1 200,25", [](CDlg_ClientSplitPayment& s) { EXPECT_DOUBLE_EQ(s.sum_sel, 1200.25); });
    D::Click(&w, IDC_CPM_SPLIT);
    split("100", [](CDlg_ClientSplitPayment&) {});
    D::Click(&w, IDC_CPM_SPLIT);
    w.EndDialog(IDCANCEL);
  });
  // Written at each split, whatever the window's end.
  const _DOG_LIST saved = Read(kClient);
  // The distributed 2400 plus three parts of payment 5: two splits went through, of 300 and of
  // 100. The parts must still add up to 800, and a part split again keeps 800 as its first sum,
  // not 500.
  ASSERT_EQ(saved.fp_v.size(), 4u);
  double total = 0;
  for (const PaymentRecord& p : saved.fp_v) {
    if (p.PN != 5) continue;
    total += p.DP;
    EXPECT_DOUBLE_EQ(p.DPO, 800);
  }
  EXPECT_DOUBLE_EQ(total, 800);
}

namespace {

// Adds a second client whose invoice the payer's payment can cover. An assignment changes two
// files, the payer's payment and the other client's invoice, so the tests compare both sides after
// each success, refusal or failure.
class AssignmentTest : public ClientPaymentsWindowTest {
 protected:
  // The payer pays 2400,00 on 12.05.2023; the other client has contract 3 of 02.05.2023
  // with an invoice of that sum of 10.05.2023.
  void SetUp() override {
    ClientPaymentsWindowTest::SetUp();
    SaveClient(kClient, {Payment(2400, Midnight(2023, 5, 12), 8)});
    SaveClient(kOther, {}, {ContractWithInvoice(3, Midnight(2023, 5, 2), 2400, Midnight(2023, 5, 10))});
  }
  // Ticks "Отнесен к:", types the key and chooses; the other client's list takes its
  // first invoice, after which `then` may act on it.
  void Assign(CDlg_ClientPayments& w, const char* key,
              const std::function<void(CDlg_ContractList&)>& then = {}) {
    D::ClickListItem(&w, IDC_CPM_LIST, 0, 1);
    // The box is ticked only when clear, because a click on a ticked box would release the
    // payment.
    if (!w.IsDlgButtonChecked(IDC_CPM_ASSIGNED)) D::Click(&w, IDC_CPM_ASSIGNED);
    D::Retype(&w, IDC_CPM_INN, key);
    // Registered while the payer's own contract list is already open, so it serves the second list
    // that the Choose button brings up. `then` runs after the invoice is chosen but before the
    // payments window acts on the choice, which lets a test spoil the choice in between.
    driver.OnModal(IDD_CONTRACT_LIST, [then](CDialog& shown) {
      auto& other = static_cast<CDlg_ContractList&>(shown);
      D::ClickListItem(&other, IDC_CL_PAYDOCS, 0, 0);
      D::Click(&other, IDC_CL_CHOOSE_PAYMENT);
      if (then) then(other);
    });
    D::Click(&w, IDC_CPM_CHOOSE);
  }
  // The reference points into the list passed in. With a temporary, as in Invoice(Read(kOther)),
  // the result must be copied or used within the same expression. A missing contract or invoice
  // throws from at().
  const _PLATA_REC& Invoice(const _DOG_LIST& list) { return list.dog_v.at(0).plata_v.at(0); }
};

}  // namespace

TEST_F(AssignmentTest, KeysThatCannotBeUsed) {
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    D::ClickListItem(&w, IDC_CPM_LIST, 0, 1);
    D::Click(&w, IDC_CPM_ASSIGNED);
    EXPECT_TRUE(Shown(w, IDC_CPM_INN));
    // One key lacks the leading "00", the other has twelve characters but ends in a letter.
    for (const char* key : {"7702222222", "00770222222x"}) {
      D::Retype(&w, IDC_CPM_INN, key);
      D::Click(&w, IDC_CPM_CHOOSE);
      EXPECT_EQ(messages.texts.back(), "Не верный инн!");
    }
    // The payer's own key is well formed but refused, and the assignment is undone in the window:
    // the field is emptied and the box cleared.
    D::Retype(&w, IDC_CPM_INN, kClient);
    D::Click(&w, IDC_CPM_CHOOSE);
    EXPECT_EQ(messages.texts.back(), "Нельзя относить к себе!");
    EXPECT_EQ(D::Text(&w, IDC_CPM_INN), "");
    EXPECT_FALSE(w.IsDlgButtonChecked(IDC_CPM_ASSIGNED));
  });
  // The two windows are the payer's contract list and the payments window.
  EXPECT_EQ(driver.modalTemplates.size(), 2u);  // no other list opened
}

TEST_F(AssignmentTest, AssignAndRelease) {
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    Assign(w, kOther);
    const PaymentRecord& pay = w.Payments().fp_v[0];
    EXPECT_EQ(pay.OD, 2);
    EXPECT_EQ(pay.OPI, kOther);
    EXPECT_EQ(pay.d_nom, 3);
    EXPECT_EQ(pay.p_data, Midnight(2023, 5, 10));
    EXPECT_EQ(Cell(w, 0, 3), kOther);
    EXPECT_FALSE(Cell(w, 0, 4).IsEmpty());
    // An assigned payment cannot be given another invoice until it is released.
    EXPECT_FALSE(Enabled(w, IDC_CPM_CHOOSE));
    // Both files are written at once.
    EXPECT_EQ(Read(kClient).fp_v[0].OD, 2);
    const _PLATA_REC paid = Invoice(Read(kOther));
    EXPECT_EQ(paid.bn_pp, 1);
    EXPECT_EQ(paid.nom_pp, 8);
    EXPECT_EQ(paid.data_pp, Midnight(2023, 5, 12));
    EXPECT_DOUBLE_EQ(paid.sum_bn, 2400);
    EXPECT_EQ(paid.ei, kClient);
    // Clearing the box releases both sides at once and writes them, so ending with Cancel below
    // loses nothing.
    D::Click(&w, IDC_CPM_ASSIGNED);
    EXPECT_EQ(w.Payments().fp_v[0].OD, 0);
    EXPECT_TRUE(w.Payments().fp_v[0].d_nom_str.IsEmpty());
    w.EndDialog(IDCANCEL);
  });
  const _PLATA_REC released = Invoice(Read(kOther));
  EXPECT_EQ(released.bn_pp, 0);
  EXPECT_DOUBLE_EQ(released.sum_bn, 0);
  EXPECT_EQ(released.ei, "");
  const PaymentRecord cleared = Read(kClient).fp_v[0];
  EXPECT_EQ(cleared.OD, 0);
  EXPECT_EQ(cleared.OPI, "");
  EXPECT_EQ(cleared.d_nom, 0);
}

TEST_F(AssignmentTest, ReleaseFindsTheContractByYearAndSubdivision) {
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    Assign(w, kOther);
    // Dated anew within its year, and another contract of its number in another subdivision.
    _DOG_LIST other = Read(kOther);
    other.dog_v[0].data = Midnight(2023, 9, 1);
    // The copy carries the same number and the same payment marks, and it is placed first, so a
    // search by number alone would release the wrong contract. Only pc tells the two apart. The
    // original moved from May to September 2023, so matching the full date would miss it.
    _DOG_REC twin = other.dog_v[0];
    twin.pc = 2;
    twin.data = Midnight(2023, 1, 5);
    other.dog_v.insert(other.dog_v.begin(), twin);
    ASSERT_TRUE(other.SaveContracts());
    D::Click(&w, IDC_CPM_ASSIGNED);
  });
  const _DOG_LIST other = Read(kOther);
  ASSERT_EQ(other.dog_v.size(), 2u);
  // The twin with pc of 2 keeps its paid mark; the contract that was really assigned loses it.
  for (const _DOG_REC& dog : other.dog_v) EXPECT_EQ(dog.plata_v[0].bn_pp, dog.pc == 2 ? 1 : 0) << dog.pc;
}

TEST_F(AssignmentTest, ReleaseOfARenumberedContractOrAHeldFile) {
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    Assign(w, kOther);
    FileLock held;
    // While the other client's file is held, its invoice cannot be released, so the payer's side
    // must not change either: the box stays ticked and both files stay the same byte for byte.
    ASSERT_TRUE(held.Lock(ContractFilePath(kOther), "Петров"));
    const std::string client = ReadBytes(FilePath(kClient)), other = ReadBytes(FilePath(kOther));
    D::Click(&w, IDC_CPM_ASSIGNED);
    EXPECT_EQ(messages.texts.back(), "Занят: Петров");
    EXPECT_TRUE(w.IsDlgButtonChecked(IDC_CPM_ASSIGNED));
    EXPECT_EQ(w.Payments().fp_v[0].OD, 2);
    EXPECT_EQ(ReadBytes(FilePath(kClient)), client);
    EXPECT_EQ(ReadBytes(FilePath(kOther)), other);
    held.Unlock();
    _DOG_LIST renumbered = Read(kOther);
    // With contract 3 now numbered 4, the release finds nothing to clear in the other file. It
    // says so and still frees the payment, so the invoice keeps its paid mark, as the last check
    // shows.
    renumbered.dog_v[0].nom = 4;
    ASSERT_TRUE(renumbered.SaveContracts());
    D::Click(&w, IDC_CPM_ASSIGNED);
    EXPECT_EQ(messages.texts.back(), "Указанный договор отсутствует!");
    EXPECT_EQ(w.Payments().fp_v[0].OD, 0);
  });
  EXPECT_EQ(Read(kClient).fp_v[0].OD, 0);
  EXPECT_EQ(Invoice(Read(kOther)).bn_pp, 1);
}

TEST_F(AssignmentTest, ChoiceNotFoundAgainOrNotWrittenAssignsNothing) {
  const std::string client = ReadBytes(FilePath(kClient)), other = ReadBytes(FilePath(kOther));
  RunPayments(kClient, [&](CDlg_ClientPayments& w) {
    // The other list holds one invoice, so index 5 points past its end. The choice is rejected and
    // the payment keeps neither the mark nor a contract number.
    Assign(w, kOther, [](CDlg_ContractList& list) { list.cur_plata = 5; });
    EXPECT_EQ(messages.texts.back(), "Ошибка позиционирования в векторе!");
    EXPECT_EQ(w.Payments().fp_v[0].OD, 0);
    EXPECT_EQ(w.Payments().fp_v[0].d_nom, 0);
    // The other client's file cannot be written.
    Assign(w, kOther, [&](CDlg_ContractList& list) {
      // The folder in this path does not exist, so saving the other client's list fails. The
      // payment must then stay unassigned in the window and in its own file.
      list.dog_list.file = (program.path() + "missing/" + kOther + "_dog.xml").c_str();
    });
    EXPECT_EQ(w.Payments().fp_v[0].OD, 0);
    EXPECT_EQ(w.Payments().fp_v[0].OPI, "");
    w.EndDialog(IDOK);
  });
  EXPECT_EQ(Read(kClient).fp_v[0].OD, 0);
  EXPECT_EQ(ReadBytes(FilePath(kOther)), other);
}
