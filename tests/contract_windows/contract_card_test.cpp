// The contract card: numbering through the number service, OK and Cancel, sums, the
// date of an existing contract, the powers of attorney, length limits and F12.

#include "common/global_state.h"
#include "contracts/document_text.h"
#include "contract_windows_fixture.h"
#include "platform/sys/file_system.h"

namespace {

// Drives the card without the list window. The tests hand it a _DOG_REC by pointer and then check
// the record as well as the controls, because the card writes typed values into the record while
// it is still open.
class ContractCardTest : public ContractWindowsTest {
 protected:
  // Runs the card on the record; the result.
  int RunCard(_DOG_REC& dog, bool isNew, const std::function<void(CDlg_Contract&)>& act) {
    CDlg_Contract card;
    card.p_USER = &user;
    card.p_DOG = &dog;
    card.b_new = isNew ? 1 : 0;
    card.m_strInn = kClient;
    // DoModal runs this handler in place of a user, so it is registered first. A card that act
    // leaves open, as after a refused OK, ends with IDABORT, which cannot be mistaken for IDOK or
    // IDCANCEL.
    driver.OnModal(IDD_CONTRACT, [&](CDialog& shown) {
      act(static_cast<CDlg_Contract&>(shown));
      if (!shown.IsEnded()) shown.EndDialog(IDABORT);
    });
    return card.DoModal();
  }
  // A new contract of the client, year and subdivision, OK answered Yes; its number.
  int32_t NewNumber(const char* client, int year, int32_t pc, const char* typed = nullptr) {
    // The record starts with number 0 and the card supplies the real one. The client goes into the
    // record's inn here, while RunCard gives the card's m_strInn the same kClient whatever the
    // argument.
    _DOG_REC dog = Contract(0, 1, Midnight(year, 5, 1), pc);
    dog.inn = client;
    int32_t number = -1;
    const int result = RunCard(dog, true, [&](CDlg_Contract& card) {
      if (typed) D::Retype(&card, IDC_DC_NOM, typed);
      messages.AnswerTo("Записать сведения о договоре?", IDYES);
      D::Click(&card, IDOK);
    });
    // A result other than IDOK leaves -1, so a refused number is told apart from an assigned one.
    if (result == IDOK) number = dog.nom;
    return number;
  }
};

}  // namespace

// The calls depend on each other, since each accepted OK takes a number. In 2024, subdivision 1,
// the two clients share one series and get 1 and 2; the year 2023 and subdivision 2 each begin
// again at 1.
TEST_F(ContractCardTest, NewContractsAreNumberedPerGroupYearAndSubdivision) {
  EXPECT_EQ(NewNumber(kClient, 2024, 1), 1);
  EXPECT_EQ(NewNumber(kOther, 2024, 1), 2);
  EXPECT_EQ(NewNumber(kOther, 2023, 1), 1);
  EXPECT_EQ(NewNumber(kOther, 2024, 2), 1);
  // A taken number is refused and the card stays open; elsewhere it is free.
  EXPECT_EQ(NewNumber(kOther, 2024, 1, "2"), -1);
  // rfind with position 0 compares the beginning of the message and leaves the text after the INN
  // open.
  EXPECT_EQ(std::string(messages.texts.back()).rfind("Договор с таким номером уже существует!\n\nИНН: " +
                                                         std::string(kOther), 0),
            0u);
  // Number 2 is accepted here although no number 1 exists in that year, so a typed number may
  // leave a gap.
  EXPECT_EQ(NewNumber(kOther, 2022, 1, "2"), 2);
  EXPECT_EQ(NewNumber(kOther, 2024, 3, "2"), 2);
  EXPECT_FALSE(FileExists((ContractFolder() + "dog_index_lock").c_str()));
}

// The three runs share one record, so what one run leaves in it is the starting state of the next.
TEST_F(ContractCardTest, UnchangedOkEndsAsCancelButAStageButtonLeavesItsSum) {
  _DOG_REC dog = Contract(4, 2, Midnight(2024, 3, 1));  // scheme 2: the stage-1 sums
  dog.s1a = 300;
  EXPECT_EQ(RunCard(dog, false, [](CDlg_Contract& card) { D::Click(&card, IDOK); }), IDCANCEL);
  EXPECT_EQ(RunCard(dog, false,
                    [&](CDlg_Contract& card) {
                      EXPECT_TRUE(card.GetDlgItem(IDC_DC_BTN_S1A)->IsWindowVisible());
                      EXPECT_FALSE(card.GetDlgItem(IDC_DC_BTN_S1)->IsWindowVisible());
                      messages.answers = {IDYES};
                      D::Click(&card, IDC_DC_BTN_S1A);
                    }),
            IDCANCEL);
  // The 300 comes from s1a through the button. It stays in pay_sum although the card ended with
  // IDCANCEL, so the result alone does not tell whether a sum was chosen.
  EXPECT_EQ(dog.pay_sum, 300.0);
  // Cancel of a changed card asks, and leaves no sum.
  RunCard(dog, false, [&](CDlg_Contract& card) {
    D::Retype(&card, IDC_DC_S1A, "7,25");
    EXPECT_EQ(dog.s1a, 7.25);
    // A negative sum is refused at OK, the sum as it was put back.
    D::Retype(&card, IDC_DC_S1R, "40");
    // The record keeps 40 while the field holds -500, so the total is 7.25 + 40 = 47.25. OK then
    // restores the field and leaves the card open.
    D::Retype(&card, IDC_DC_S1R, "-500");
    EXPECT_EQ(dog.s1r, 40.0);
    EXPECT_EQ(D::Text(&card, IDC_DC_TOTAL), "47,25");
    D::Click(&card, IDOK);
    EXPECT_EQ(messages.texts.back(), "Сумма не может быть отрицательной! Возвращается прежнее.");
    EXPECT_EQ(D::Text(&card, IDC_DC_S1R), "40,00");
    messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
    D::Click(&card, IDCANCEL);
  });
  // The second run left 300 here, so the zero proves that this run cleared it.
  EXPECT_EQ(dog.pay_sum, 0.0);
}

TEST_F(ContractCardTest, TheDateOfAnExistingContractStaysInItsYear) {
  _DOG_REC dog = Contract(4, 1, Midnight(2024, 3, 1));
  const int result = RunCard(dog, false, [&](CDlg_Contract& card) {
    EXPECT_EQ(D::Text(&card, IDC_DC_INN), "7701234567") << "the client's INN, not its key";
    EXPECT_FALSE(card.GetDlgItem(IDC_DC_DATE)->IsWindowEnabled());
    // The date is disabled when the card opens, so F12 comes before the dates are picked.
    D::PressKey(&card, VK_F12);
    EXPECT_TRUE(card.GetDlgItem(IDC_DC_ADMIN)->IsWindowVisible());
    D::PickDate(&card, IDC_DC_DATE, 2023, 12, 30);
    D::Click(&card, IDOK);
    EXPECT_EQ(messages.texts.back(),
              "Год договора можно изменять только при вводе нового договора!\n\nВозвращяется прежнее значение даты "
              "заключения договора!");
    // The refused OK has put the old date back into the record, and the card is still open for a
    // second pick, this time within 2024.
    EXPECT_EQ(dog.data, Midnight(2024, 3, 1));
    D::PickDate(&card, IDC_DC_DATE, 2024, 11, 30);
    messages.AnswerTo("Записать сведения о договоре?", IDYES);
    D::Click(&card, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dog.data, Midnight(2024, 11, 30));
  EXPECT_EQ(dog.nom, 4);
}

TEST_F(ContractCardTest, F12IsTheAdministratorsOnly) {
  // The card holds a pointer to user, so the role is changed before the card opens.
  user.rol = ROLE_ACCOUNTANT;
  _DOG_REC dog = Contract(4, 1, Midnight(2024, 3, 1));
  RunCard(dog, false, [&](CDlg_Contract& card) {
    D::PressKey(&card, VK_F12);
    EXPECT_FALSE(card.GetDlgItem(IDC_DC_ADMIN)->IsWindowVisible());
    EXPECT_FALSE(card.GetDlgItem(IDC_DC_DATE)->IsWindowEnabled());
    EXPECT_EQ(card.b_admin, 0);
  });
}

TEST_F(ContractCardTest, PowersOfAttorneyAndLengthLimits) {
  _DOG_REC dog = Contract(12, 1, Midnight(2024, 3, 1));
  dog.ps = "НН";
  dog.kpp = "526001001";
  RunCard(dog, false, [&](CDlg_Contract& card) {
    D::Click(&card, IDC_DC_ECP);
    EXPECT_EQ(dog.ed, 1);
    EXPECT_EQ(dog.edn, FormatDocNumber(1, 12, "НН") + "-ЭЦП");
    // The date of the power of attorney is today at midnight, without the time of day.
    EXPECT_EQ(dog.edd.GetTime(), Midnight(CTime::GetCurrentTime().GetYear(), CTime::GetCurrentTime().GetMonth(),
                                          CTime::GetCurrentTime().GetDay())
                                     .GetTime());
    EXPECT_TRUE(card.GetDlgItem(IDC_DC_ECP_NO)->IsWindowVisible());
    // The limits stop typing, without a message.
    messages.texts.clear();
    // The KPP already has its nine digits, so a tenth changes neither the field nor the record.
    D::Type(&card, IDC_DC_KPP, "7");
    EXPECT_EQ(dog.kpp, "526001001");
    EXPECT_EQ(D::Text(&card, IDC_DC_KPP), "526001001");
    // 21 digits are typed and the first 20 are kept.
    D::Type(&card, IDC_DC_RSH, "407028109000000000011");
    EXPECT_EQ(dog.org_rsh, "40702810900000000001");
    EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
  });
  // A stored text longer than its limit is shown whole.
  dog.org_bik = "0422026031";
  RunCard(dog, false, [&](CDlg_Contract& card) { EXPECT_EQ(D::Text(&card, IDC_DC_BIK), "0422026031"); });
  _DOG_REC fresh = Contract(0, 1, Midnight(2024, 3, 1));
  RunCard(fresh, true, [&](CDlg_Contract& card) {
    D::Click(&card, IDC_DC_ECP);
    EXPECT_EQ(messages.texts.back(), "Сохраните договор, а затем вводите доверенность.");
    // The refusal also clears the check box, so the card does not show a power of attorney that
    // the record lacks.
    EXPECT_EQ(card.IsDlgButtonChecked(IDC_DC_ECP), 0u);
    EXPECT_EQ(fresh.ed, 0);
  });
}

TEST_F(ContractCardTest, ProgramSetTextsAreNotWrittenBack) {
  _DOG_REC dog = Contract(4, 1, Midnight(2024, 3, 1));
  dog.org_name = "ООО \"Заря\"";
  RunCard(dog, false, [&](CDlg_Contract& card) {
    // Texts set by the program must neither reach the record nor mark the card as changed;
    // otherwise filling the controls would look like the user's editing.
    card.SetDlgItemText(IDC_DC_ORG, "другое");
    card.SetDlgItemText(IDC_DC_S1, "999");
    EXPECT_EQ(dog.org_name, "ООО \"Заря\"");
    EXPECT_EQ(dog.s1, 0.0);
    EXPECT_EQ(card.b_changed, 0);
  });
}
