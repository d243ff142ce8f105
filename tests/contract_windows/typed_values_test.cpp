// The edits of the contract windows that refuse a typed text: typed key by key, the
// text stays whole and no box comes up meanwhile (a box would take the keys typed after
// it); OK then says the refusal, gives the edit back the value read last before it and
// leaves the window open.

#include <functional>

#include "common/number_format.h"
#include "contract_windows_fixture.h"
#include "contracts/windows/dlg_client_payments.h"
#include "contracts/windows/dlg_client_split_payment.h"

namespace {

class TypedValuesTest : public ContractWindowsTest {};

constexpr char kRefused[] = "Неверное значение! Возвращается прежнее.";

}  // namespace

TEST_F(TypedValuesTest, ARefusedTextIsSaidAtOkNotWhileItIsTyped) {
  _DOG_REC dog = Contract(12, 1, Midnight(2024, 3, 1));
  _PLATA_REC doc = PayDoc(1, 0, CTime::GetCurrentTime());
  PaymentRecord pay;
  pay.DP = 500;
  pay.T = Midnight(2024, 3, 4);
  pay.PN = 7;
  _DOG_LIST list;
  list.INN = kClient;
  list.file = ContractFilePath(kClient);
  list.fp_v = {pay};
  ASSERT_TRUE(list.SaveContracts());

  const std::function<void()> card = [&] {
    CDlg_Contract w;
    w.p_USER = &user;
    w.p_DOG = &dog;
    w.m_strInn = kClient;
    w.DoModal();
  };
  const std::function<void()> invoice = [&] {
    CDlg_ContractPayment w;
    w.p_USER = &user;
    w.p_PLATA = &doc;
    w.dog = dog;
    w.b_new = true;
    w.DoModal();
  };
  const std::function<void()> split = [&] {
    CDlg_ClientSplitPayment w;
    w.pay_v = list.fp_v;
    w.cur_pay = 0;
    w.DoModal();
  };
  const std::function<void()> payments = [&] {
    CDlg_ClientPayments w;
    w.p_USER = &user;
    w.p_DOG_LIST = &list;
    w.DoModal();
  };
  const struct {
    UINT window;
    const std::function<void()>& run;
    int before;  // a button pressed first, or 0
    int edit;
    const char* typed;
    const char* message;
    CString kept;  // the value read last before the refused text
  } cases[] = {
      {IDD_CONTRACT, card, 0, IDC_DC_S1, "12о50", kRefused, FormatMoney(12)},
      {IDD_CONTRACT_PAYMENT, invoice, 0, IDC_CP_SUM, "15о0", kRefused, FormatMoney(15)},
      {IDD_CLIENT_SPLIT_PAYMENT, split, 0, IDC_CSP_AMOUNT, "3о0", kRefused, FormatMoney(3)},
      {IDD_CLIENT_PAYMENTS, payments, IDC_CPM_RETURN, IDC_CPM_RETURN_SUM, "600", "Не корректное значение.",
       FormatMoney(500)},
  };
  for (const auto& c : cases) {
    driver.OnModal(c.window, [&](CDialog& w) {
      if (c.before) D::Click(&w, c.before);
      messages.texts.clear();
      D::Retype(&w, c.edit, c.typed);
      EXPECT_TRUE(messages.texts.empty()) << c.typed;
      EXPECT_EQ(D::Text(&w, c.edit), c.typed);
      D::Click(&w, IDOK);
      EXPECT_FALSE(w.IsEnded()) << c.typed;
      EXPECT_EQ(messages.texts, std::vector<std::string>{c.message}) << c.typed;
      EXPECT_EQ(D::Text(&w, c.edit), c.kept) << c.typed;
      EXPECT_EQ(CWnd::GetFocus(), w.GetDlgItem(c.edit)) << c.typed;
      w.EndDialog(IDCANCEL);
    });
    c.run();
  }
  EXPECT_EQ(driver.Leftovers(), "");
}
