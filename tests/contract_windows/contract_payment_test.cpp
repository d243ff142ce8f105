// The payment document window: numbering, its number prefix and suffix, dates, locks,
// the rights to the payment order, and the release of another client's payment.

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contract_windows_fixture.h"
#include "contracts/data/contract_types.h"

namespace {

// Fixture for the payment window opened on its own, without the contract list. RunPayment ties a
// window to the caller's record and runs the test's steps while it is shown; NewDoc and Fresh
// build on it for the usual new document. Tests read the outcome from three places: the returned
// dialog code, the record, and the message texts.
class ContractPaymentTest : public ContractWindowsTest {
 protected:
  // Runs the window on the document of the contract; the result.
  int RunPayment(_PLATA_REC& doc, const _DOG_REC& contract, bool isNew,
                 const std::function<void(CDlg_ContractPayment&)>& act) {
    // The window gets the address of doc, so whatever it stores is visible to the test at once,
    // even inside act while the window is still open. All fields have to be set before DoModal.
    CDlg_ContractPayment window;
    window.p_USER = &user;
    window.p_PLATA = &doc;
    window.dog = contract;
    window.b_new = isNew;
    // Registered before DoModal, because the test regains control only through this callback. It
    // captures act by reference, which holds because DoModal returns before RunPayment does.
    driver.OnModal(IDD_CONTRACT_PAYMENT, [&](CDialog& shown) {
      act(static_cast<CDlg_ContractPayment&>(shown));
      // Closes a window that the steps left open, so DoModal can return. IDABORT thus means that
      // OK was refused, distinct from IDOK and IDCANCEL.
      if (!shown.IsEnded()) shown.EndDialog(IDABORT);
    });
    return window.DoModal();
  }
  // A new document with the typed number (nullptr: left at "-") and a typed sum, OK Yes.
  int NewDoc(_PLATA_REC& doc, const _DOG_REC& contract, const char* typed) {
    // The sum is typed with a decimal comma and arrives in the record as 1500.5. Typing it also
    // makes the document a changed one, without which OK would end as Cancel.
    return RunPayment(doc, contract, true, [&](CDlg_ContractPayment& w) {
      D::Retype(&w, IDC_CP_SUM, "1500,5");
      if (typed) D::Retype(&w, IDC_CP_NOM, typed);
      // Set before the click, since the question comes up while the click is being handled.
      messages.AnswerTo("Записать сведения о платеже?", IDYES);
      D::Click(&w, IDOK);
    });
  }
  // Sets only the kind (1 is bank transfer, 0 cash) and today's date; the number and sum keep the
  // record's own defaults.
  static _PLATA_REC Fresh(int bn) {
    _PLATA_REC doc;
    doc.bn = bn;
    doc.data = CTime::GetCurrentTime();
    return doc;
  }
};

}  // namespace

TEST_F(ContractPaymentTest, BankTransferDocumentsTakeTheirNumberInTheContract) {
  _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  // Bank transfer numbers here are 2, 3 and 7; the 9 belongs to a cash document. The next number
  // is therefore 7 + 1 = 8, and an answer of 10 would mean that both kinds were counted together.
  contract.plata_v = {PayDoc(1, 2, Midnight(2024, 2, 2)), PayDoc(1, 3, Midnight(2024, 2, 3)),
                      PayDoc(0, 9, Midnight(2024, 2, 4)), PayDoc(1, 7, Midnight(2024, 2, 5))};
  _PLATA_REC doc = Fresh(1);
  EXPECT_EQ(NewDoc(doc, contract, nullptr), IDOK);
  EXPECT_EQ(doc.nom, 8);
  EXPECT_EQ(doc.sum, 1500.5);
  doc = Fresh(1);
  // 3 is taken by another bank transfer, so OK is refused, the window stays open and RunPayment
  // reports IDABORT.
  EXPECT_EQ(NewDoc(doc, contract, "3"), IDABORT);
  EXPECT_EQ(messages.texts.back(), "Такой номер уже существует! (ПлПор)");
  doc = Fresh(1);
  // 4 lies in the gap between 3 and 7. A typed number has to be free, not higher than the others.
  EXPECT_EQ(NewDoc(doc, contract, "4"), IDOK);
  EXPECT_EQ(doc.nom, 4);
  // Unchanged, OK ends as Cancel.
  doc = Fresh(1);
  EXPECT_EQ(RunPayment(doc, contract, true, [](CDlg_ContractPayment& w) { D::Click(&w, IDOK); }), IDCANCEL);
}

// A negative sum is refused at OK and the sum typed before it is put back; the document
// then stores that sum.
TEST_F(ContractPaymentTest, ANegativeSumIsRefused) {
  _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  _PLATA_REC doc = Fresh(1);
  EXPECT_EQ(RunPayment(doc, contract, true,
                       [&](CDlg_ContractPayment& w) {
                         // Two entries in a row, so that there is an accepted sum to go back to
                         // when the negative one is refused.
                         D::Retype(&w, IDC_CP_SUM, "1500,5");
                         D::Retype(&w, IDC_CP_SUM, "-300");
                         D::Click(&w, IDOK);
                         EXPECT_EQ(messages.texts.back(), "Сумма не может быть отрицательной! Возвращается прежнее.");
                         // The restored sum is formatted again with two decimals, so the text is
                         // "1500,50" and not the "1500,5" that was typed.
                         EXPECT_EQ(D::Text(&w, IDC_CP_SUM), "1500,50");
                         // Queued only for the second OK; the first one stops at the sum, as the
                         // last message shows.
                         messages.AnswerTo("Записать сведения о платеже?", IDYES);
                         D::Click(&w, IDOK);
                       }),
            IDOK);
  EXPECT_EQ(doc.sum, 1500.5);
}

// Enter in an edit presses OK; in the basis it makes a new line and the window stays.
TEST_F(ContractPaymentTest, EnterInAnEditConfirmsAndInTheBasisMakesANewLine) {
  _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  _PLATA_REC doc = Fresh(1);
  const int result = RunPayment(doc, contract, true, [&](CDlg_ContractPayment& w) {
    // Typing leaves the basis as the control that receives the next key, so this Enter goes there.
    // The later Retype moves to the sum, and the same key then confirms.
    D::Type(&w, IDC_CP_BASIS, "Услуги");
    D::PressKey(&w, VK_RETURN);
    EXPECT_FALSE(w.IsEnded());
    D::Retype(&w, IDC_CP_SUM, "1500,5");
    messages.AnswerTo("Записать сведения о платеже?", IDYES);
    D::PressKey(&w, VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(doc.sum, 1500.5);
  EXPECT_EQ(doc.osn.Find("Услуги"), 0);
  EXPECT_GT(doc.osn.GetLength(), 6);
}

TEST_F(ContractPaymentTest, CashReceiptsAreNumberedByTheService) {
  _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  // A bank transfer numbered 2 is present on purpose: counting within the contract would give 3,
  // while the expected 6 can only follow the 5 in dog_index.
  contract.plata_v = {PayDoc(1, 2, Midnight(2024, 2, 2))};
  // The year comes from the clock, as does the document's date in Fresh, so the two agree in
  // whatever year the test runs.
  dog_index.pko_v = {{5, static_cast<uint16_t>(CTime::GetCurrentTime().GetYear()), 3, 1, 2, 2024}};
  dog_index.NoteContractFiles();
  _PLATA_REC doc = Fresh(1);
  EXPECT_EQ(RunPayment(doc, contract, true,
                       [&](CDlg_ContractPayment& w) {
                         // Fresh(1) starts as a bank transfer; this click turns it into cash, and
                         // doc.bn becomes 0. The contract prefix disappears because the number no
                         // longer belongs to the contract.
                         D::Click(&w, IDC_CP_KIND);
                         EXPECT_EQ(D::Text(&w, IDC_CP_KIND), "касса");
                         EXPECT_FALSE(w.GetDlgItem(IDC_CP_PREFIX)->IsWindowVisible());
                         messages.AnswerTo("Записать сведения о платеже?", IDYES);
                         D::Click(&w, IDOK);
                       }),
            IDOK);
  EXPECT_EQ(doc.bn, 0);
  EXPECT_EQ(doc.nom, 6);
  // The index grows from one entry to two: OK enters the new receipt there as well as numbering
  // the document.
  EXPECT_EQ(dog_index.pko_v.size(), 2u);
}

TEST_F(ContractPaymentTest, NumberPrefixAndSuffix) {
  const struct {
    int32_t type;
    const char* suffix;
  } cases[] = {{1, "-"}, {3, ""}, {99, "--"}};
  for (const auto& c : cases) {
    const _DOG_REC contract = Contract(17, c.type, Midnight(2024, 2, 1));
    const int k = FindContractType(c.type);
    // k is used as an index for type 1 alone. For the other types the expected text comes from the
    // table, so the result of the search for 99 never reaches the vector.
    const CString expected = c.type == 1 ? "-" + dogovor_type_v[static_cast<size_t>(k)].s : CString(c.suffix);
    _PLATA_REC doc = Fresh(1);
    RunPayment(doc, contract, true, [&](CDlg_ContractPayment& w) {
      EXPECT_EQ(D::Text(&w, IDC_CP_PREFIX), "17 / ");
      EXPECT_EQ(D::Text(&w, IDC_CP_SUFFIX), expected) << c.type;
      // A new document shows "-" until OK gives it a number, so nothing is reserved by merely
      // opening the window.
      EXPECT_EQ(D::Text(&w, IDC_CP_NOM), "-");
    });
  }
}

TEST_F(ContractPaymentTest, DatesOutsideTheWindowNeedTheAdministratorMode) {
  const _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  _PLATA_REC doc = Fresh(1);
  const CTime stored = doc.data;
  // Eight days back, 8 * 86400 = 691200 seconds, which is further than an ordinary user may go.
  const CTime back(CTime::GetCurrentTime().GetTime() - 8 * 86400);
  RunPayment(doc, contract, true, [&](CDlg_ContractPayment& w) {
    D::PickDate(&w, IDC_CP_DATE, back.GetYear(), back.GetMonth(), back.GetDay());
    // The refused date must not reach the record, not even for a moment before OK.
    EXPECT_EQ(doc.data, stored);
    D::PressKey(&w, VK_F12);
    EXPECT_TRUE(w.GetDlgItem(IDC_CP_ADMIN)->IsWindowVisible());
    // The same pick again, now in administrator mode. It is stored as midnight of that day,
    // without the time of day that Fresh had put there.
    D::PickDate(&w, IDC_CP_DATE, back.GetYear(), back.GetMonth(), back.GetDay());
    EXPECT_EQ(doc.data, Midnight(back.GetYear(), back.GetMonth(), back.GetDay()));
    // A paid document needs its payment order's number.
    D::Click(&w, IDC_CP_PAID);
    // Ticking "paid" sets the flag and copies the document's sum into sum_bn; the order number
    // stays for the user to enter, which is why the OK below is refused.
    EXPECT_EQ(doc.bn_pp, 1);
    EXPECT_EQ(doc.sum_bn, doc.sum);
    messages.AnswerTo("Записать сведения о платеже?", IDYES);
    D::Click(&w, IDOK);
    EXPECT_EQ(messages.texts.back(), "Не указан номер платежного поручения!");
    EXPECT_FALSE(w.IsEnded());
    // F12 is a toggle: the second press closes the mode again.
    D::PressKey(&w, VK_F12);
    EXPECT_FALSE(w.GetDlgItem(IDC_CP_ADMIN)->IsWindowVisible());
  });
}

TEST_F(ContractPaymentTest, PaymentOrderOfADocumentOnRecord) {
  const _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  _PLATA_REC paid = PayDoc(1, 2, CTime::GetCurrentTime());
  paid.bn_pp = 1;
  paid.nom_pp = 55;
  paid.data_pp = paid.data;
  // The role has to be set before the window runs, since the window works through a pointer to
  // this same user.
  user.rol = ROLE_PNVOS;
  RunPayment(paid, contract, false, [&](CDlg_ContractPayment& w) {
    D::PressKey(&w, VK_F12);  // not an administrator: nothing opens
    EXPECT_FALSE(w.GetDlgItem(IDC_CP_ADMIN)->IsWindowVisible());
    EXPECT_FALSE(w.GetDlgItem(IDC_CP_ORDER_NOM)->IsWindowEnabled());
    // Even when the control takes the keys, the handler refuses.
    w.GetDlgItem(IDC_CP_ORDER_NOM)->EnableWindow(TRUE);
    // The control is unlocked by hand so that the typed text gets as far as the handler. The
    // refusal must leave 55 in the record and also put it back in the edit.
    static_cast<CEdit*>(w.GetDlgItem(IDC_CP_ORDER_NOM))->SetReadOnly(FALSE);
    D::Retype(&w, IDC_CP_ORDER_NOM, "77");
    EXPECT_EQ(paid.nom_pp, 55);
    EXPECT_EQ(D::Text(&w, IDC_CP_ORDER_NOM), "55");
  });
  user.rol = ROLE_ADMIN;
  // Runs on the same record, which still holds 55 from the refused attempt. The administrator also
  // has to press F12 first; the role alone is not what the test relies on.
  RunPayment(paid, contract, false, [&](CDlg_ContractPayment& w) {
    D::PressKey(&w, VK_F12);
    D::Retype(&w, IDC_CP_ORDER_NOM, "77");
    EXPECT_EQ(paid.nom_pp, 77);
  });
}

TEST_F(ContractPaymentTest, VatInvoiceFreezesNearlyAll) {
  const _DOG_REC contract = Contract(17, 1, Midnight(2024, 2, 1));
  _PLATA_REC doc = PayDoc(1, 2, CTime::GetCurrentTime());
  doc.bn_pp = 1;
  doc.nom_pp = 5;
  doc.act = 1;
  doc.act_data = doc.data;
  // The invoice mark is set on a document that is already paid and has an act, so the buttons and
  // dates of both are there to be frozen.
  doc.sf = 1;
  RunPayment(doc, contract, false, [&](CDlg_ContractPayment& w) {
    // Edits are checked for the read-only style, buttons and date fields for being disabled. A new
    // control in the window belongs in one of these two lists.
    for (int id : {IDC_CP_SUM, IDC_CP_ORDER_NOM, IDC_CP_QUANTITY, IDC_CP_BASIS, IDC_CP_NOM})
      EXPECT_TRUE(w.GetDlgItem(id)->GetStyle() & ES_READONLY) << id;
    for (int id : {IDC_CP_PAID, IDC_CP_ACT, IDC_CP_PICK_BASIS, IDC_CP_ORDER_DATE, IDC_CP_DATE, IDC_CP_ACT_DATE,
                   IDC_CP_KIND, IDC_CP_PICK_OTV})
      EXPECT_FALSE(w.GetDlgItem(id)->IsWindowEnabled()) << id;
  });
}

namespace {

// The client's invoice 2 of contract 5, paid by a payment of kOther assigned to it.
class PaymentReleaseTest : public ContractWindowsTest {
 protected:
  // Builds a link held in two files. The client's document names the payer in ei; the payer's
  // record points back with OPI, the contract's number, type and date, and the document's number
  // and date. Both sides have to agree for the release to find its payment.
  void SetUp() override {
    ContractWindowsTest::SetUp();
    _DOG_REC contract = Contract(5, 1, Midnight(2024, 2, 1));
    _PLATA_REC doc = PayDoc(1, 2, CTime::GetCurrentTime());
    doc.bn_pp = 1;
    doc.nom_pp = 77;
    doc.data_pp = doc.data;
    doc.sum_bn = doc.sum;
    doc.ei = kOther;
    contract.plata_v = {doc};
    Save(kClient, {contract});
    _DOG_LIST payer;
    payer.INN = kOther;
    // SaveContracts takes no path, so the file has to be named in the object.
    payer.file = ContractFilePath(kOther);
    PaymentRecord assigned;
    assigned.OD = 1;
    assigned.OPI = kClient;
    assigned.d_nom = 5;
    assigned.d_type = 1;
    assigned.d_data = contract.data;
    assigned.PN = 77;
    assigned.T = doc.data_pp;
    assigned.p_nom = 2;
    assigned.p_data = doc.data;
    assigned.DP = 1000;
    payer.fp_v = {assigned};
    ASSERT_TRUE(payer.SaveContracts());
    // Taken after the save, so that later comparisons are against the finished file, byte for
    // byte.
    payerBefore = ReadBytes(FilePath(kOther));
  }
  // The document's properties with "Оплачено:" unticked, then OK (answered Yes) or Cancel.
  void UntickAndClose(bool ok) {
    RunList(kClient, [&](CDlg_ContractList& w) {
      // Registered before the properties button is clicked, because that click opens the payment
      // window and returns only after it has closed.
      OnPayment([&](CDlg_ContractPayment& p) {
        // The document is already paid, so administrator mode is opened before its mark is taken
        // off.
        D::PressKey(&p, VK_F12);
        D::Click(&p, IDC_CP_PAID);
        EXPECT_FALSE(p.GetDlgItem(IDC_CP_PAYER)->IsWindowVisible());
        EXPECT_EQ(ReadBytes(FilePath(kOther)), payerBefore);  // nothing released yet
        // The two ways out ask different questions, and Yes means opposite things: store the
        // changes after OK, drop them after Cancel.
        if (ok) messages.AnswerTo("Записать сведения о платеже?", IDYES);
        else messages.AnswerTo("Данные изменены!\n\nВыйти без сохранения?", IDYES);
        D::Click(&p, ok ? IDOK : IDCANCEL);
      });
      D::Click(&w, IDC_CL_PAY_PROPS);
    });
  }
  std::string payerBefore;
};

}  // namespace

TEST_F(PaymentReleaseTest, CancelLeavesBothFilesAsTheyWere) {
  // Read after SetUp has saved the contract, so it is the state that Cancel has to preserve.
  const std::string clientBefore = ReadBytes(FilePath(kClient));
  UntickAndClose(false);
  EXPECT_EQ(ReadBytes(FilePath(kOther)), payerBefore);
  EXPECT_EQ(ReadBytes(FilePath(kClient)), clientBefore);
}

TEST_F(PaymentReleaseTest, OkReleasesThePaymentInTheOtherFile) {
  UntickAndClose(true);
  // Both files are loaded again from disk, so the checks see what was written and not what the
  // windows held.
  const _DOG_LIST payer = Read(kOther);
  // Release clears the assignment but keeps the payment: the record is still there, with OD 0 and
  // an empty OPI.
  ASSERT_EQ(payer.fp_v.size(), 1u);
  EXPECT_EQ(payer.fp_v[0].OD, 0);
  EXPECT_TRUE(payer.fp_v[0].OPI.IsEmpty());
  const _DOG_LIST client = Read(kClient);
  const _PLATA_REC& doc = client.dog_v.at(0).plata_v.at(0);
  EXPECT_EQ(doc.bn_pp, 0);
  EXPECT_TRUE(doc.ei.IsEmpty());
  // The lock taken on the payer's file for the release has to be gone, or the next user would find
  // the file busy.
  EXPECT_FALSE(FileExists((ContractFolder() + kOther + "_dog.xml_lock").c_str()));
}

TEST_F(PaymentReleaseTest, HeldOtherFileKeepsTheWindowOpen) {
  FileLock other;
  // Asserted, because without the lock in place the release would simply succeed and the test
  // would prove nothing. The lock lasts until the end of the test.
  ASSERT_TRUE(other.Lock(ContractFilePath(kOther), "Петров"));
  const std::string clientBefore = ReadBytes(FilePath(kClient));
  RunList(kClient, [&](CDlg_ContractList& w) {
    OnPayment([&](CDlg_ContractPayment& p) {
      D::PressKey(&p, VK_F12);
      D::Click(&p, IDC_CP_PAID);
      messages.AnswerTo("Записать сведения о платеже?", IDYES);
      D::Click(&p, IDOK);
      EXPECT_EQ(messages.texts.back(), "Занят: Петров");
      // Yes was answered, yet the window stays, so the user can try again once the file is free.
      EXPECT_FALSE(p.IsEnded());
    });
    D::Click(&w, IDC_CL_PAY_PROPS);
  });
  // Neither side may be written when the payer's file is held. Saving the client alone would leave
  // a payment assigned to a document that no longer refers to it.
  EXPECT_EQ(ReadBytes(FilePath(kClient)), clientBefore);
  EXPECT_EQ(ReadBytes(FilePath(kOther)), payerBefore);
}
