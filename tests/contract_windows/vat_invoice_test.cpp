// The VAT invoice of the current payment document in the contract list: its controls,
// its number from the number service, printing and withdrawal.

#include "common/global_state.h"
#include "contract_windows_fixture.h"
#include "print_forms/shown_form.h"

namespace {

class VatInvoiceTest : public ContractWindowsTest {
 protected:
  // The client's contract 5 of 2024 (type 1, subdivision 1) with one paid invoice with
  // an act; the index holds VAT invoices 1 to 9 of 2024 of another client.
  void SetUp() override {
    ContractWindowsTest::SetUp();
    // Takes the default subdivision 1, while the other client's contract below is given 2. The two
    // differ so that tests can tell a number taken in the year from a number taken in the same
    // subdivision.
    _DOG_REC contract = Contract(5, 1, Midnight(2024, 2, 1));
    contract.plata_v = {Paid(1500)};
    Save(kClient, {contract});
    _DOG_REC other = Contract(1, 1, Midnight(2024, 1, 10), 2);
    for (int32_t n = 1; n <= 9; ++n) {
      _PLATA_REC doc = Paid(100);
      doc.nom = n;
      // The flag sf marks the invoice as entered; sf_nom alone does not, since a typed number sits
      // there before the entry.
      doc.sf = 1;
      doc.sf_nom = n;
      doc.sf_data = Midnight(2024, 3, n);
      other.plata_v.push_back(doc);
    }
    Save(kOther, {other});
    // The base SetUp indexed the folder before these files were written, so without this second
    // pass numbers 1 to 9 would not count as taken.
    dog_index.ReindexContracts(true);
  }
  // The invoiced sum is fixed at 1500 and replaces the 1000 from PayDoc; only the paid sum varies.
  // Paid(1500) therefore passes the check of equal sums. The document, payment and act dates are
  // 1, 4 and 5 March, all different, so a test can see which one an invoice takes.
  static _PLATA_REC Paid(double paidSum) {
    _PLATA_REC doc = PayDoc(1, 1, Midnight(2024, 3, 1));
    doc.bn_pp = 1;
    doc.nom_pp = 12;
    doc.data_pp = Midnight(2024, 3, 4);
    doc.sum = 1500;
    doc.sum_bn = paidSum;
    doc.act = 1;
    doc.act_data = Midnight(2024, 3, 5);
    return doc;
  }
  _PLATA_REC Stored() { return Read(kClient).dog_v.at(0).plata_v.at(0); }
  void EnterInvoice(CDlg_ContractList& w) {
    // The answer must be in place before the click, because the confirmation comes up inside it.
    // Assigning the list also drops answers left from an earlier step.
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_SF);
  }
};

}  // namespace

TEST_F(VatInvoiceTest, NewNumberFollowsTheLargestOfTheYear) {
  RunList(kClient, [&](CDlg_ContractList& w) {
    for (int id : {IDC_CL_SF_NOM, IDC_CL_SF_DATE, IDC_CL_SF}) EXPECT_TRUE(w.GetDlgItem(id)->IsWindowVisible());
    EXPECT_FALSE(w.GetDlgItem(IDC_CL_SF_DELETE)->IsWindowVisible());
    EXPECT_EQ(D::Text(&w, IDC_CL_SF_NOM), "-");
    EXPECT_EQ(D::Text(&w, IDC_CL_SF), "ВВЕСТИ с/ф");
    // Text the program sets is not the user's.
    w.SetDlgItemText(IDC_CL_SF_NOM, "77");
    EnterInvoice(w);
    // The largest number of 2024 is 9, so the new one is 10, although those nine belong to
    // subdivision 2. The 77 set by the program is ignored.
    EXPECT_EQ(D::Text(&w, IDC_CL_SF_NOM), "10");
    EXPECT_EQ(D::Text(&w, IDC_CL_SF), "Сформировать с/ф");
    EXPECT_TRUE(w.GetDlgItem(IDC_CL_SF_DELETE)->IsWindowVisible());
    EXPECT_FALSE(w.GetDlgItem(IDC_CL_SF_DATE)->IsWindowEnabled());
  });
  const _PLATA_REC doc = Stored();
  EXPECT_EQ(doc.sf, 1);
  EXPECT_EQ(doc.sf_nom, 10);
  // The invoice takes the payment date, 4 March, not the document's 1 March or the act's 5 March.
  EXPECT_EQ(doc.sf_data, Midnight(2024, 3, 4));
  // Entering a number must not leave the index locked for other users.
  EXPECT_FALSE(FileExists((ContractFolder() + "dog_index_lock").c_str()));
}

TEST_F(VatInvoiceTest, AnEnteredInvoicePrintsFromItsButton) {
  // The template is copied into the test's own program folder, where printing looks for it.
  WriteBytes(program.file("base/tmpl/sf.dot"), ReadBytes(std::string(VORUN_FORM_TEMPLATES) + "sf.dot"));
  ShownForms shown;
  RunList(kClient, [&](CDlg_ContractList& w) {
    EnterInvoice(w);
    ASSERT_EQ(D::Text(&w, IDC_CL_SF), "Сформировать с/ф");
    // The same button now prints, because the first click has entered the invoice and changed its
    // caption.
    D::Click(&w, IDC_CL_SF);
  });
  // One form after two clicks shows that entering the invoice prints nothing by itself.
  ASSERT_EQ(g_shownForms.size(), 1u);
  ShownForm form(g_shownForms[0]);
  EXPECT_EQ(form.Cell(1, 0, 1, 2), "10");
  EXPECT_EQ(form.Cell(1, 0, 1, 4), "\"04\" марта 2024 г.");
  EXPECT_EQ(Stored().sf_nom, 10);
}

TEST_F(VatInvoiceTest, TypedNumbersClashOnlyInTheirSubdivision) {
  RunList(kClient, [&](CDlg_ContractList& w) {
    // Subdivision 2 holds 5; this contract is of subdivision 1, so 5 is free here.
    _DOG_LIST& list = w.dog_list;
    // This entry goes only into the index in memory. The other client's 7 is in subdivision 2 and
    // would not clash, so the refusal below rests on this entry.
    dog_index.sf_v.push_back({7, 2024, 9, 1, 1, 2024});
    D::Retype(&w, IDC_CL_SF_NOM, "7");
    // A typed number reaches the document in memory at once, before the button is pressed.
    EXPECT_EQ(list.dog_v.at(0).plata_v.at(0).sf_nom, 7);
    EnterInvoice(w);
    EXPECT_EQ(messages.texts.back(), "Такой номер уже существует! (С.ф.)");
    // After the refusal the typed 7 is still no invoice, because sf stays 0.
    EXPECT_EQ(list.dog_v.at(0).plata_v.at(0).sf, 0);
    D::Retype(&w, IDC_CL_SF_NOM, "5");
    EnterInvoice(w);
  });
  EXPECT_EQ(Stored().sf_nom, 5);
}

TEST_F(VatInvoiceTest, DifferingSumsAreRefused) {
  _DOG_LIST list = Read(kClient);
  // One hundredth less than the invoiced 1500 is already enough for a refusal.
  list.dog_v[0].plata_v[0].sum_bn = 1499.99;
  ASSERT_TRUE(list.SaveContracts());
  // Taken after the changed sum is saved, so the comparison below shows that the refused entry
  // wrote nothing.
  const std::string before = ReadBytes(FilePath(kClient));
  RunList(kClient, [&](CDlg_ContractList& w) {
    EnterInvoice(w);
    EXPECT_EQ(messages.texts.back(), "Выставленная сумма не равна проплаченной!");
  });
  EXPECT_EQ(ReadBytes(FilePath(kClient)), before);
  EXPECT_EQ(dog_index.sf_v.size(), 9u);
}

TEST_F(VatInvoiceTest, WithdrawalIsTheAdministratorsAndFreesTheNumber) {
  user.rol = ROLE_ACCOUNTANT;
  RunList(kClient, [&](CDlg_ContractList& w) {
    // The button is hidden while there is no invoice, yet the click still reaches its handler. The
    // accountant is told about rights and the administrator about the missing invoice, so rights
    // are checked first.
    D::Click(&w, IDC_CL_SF_DELETE);
    EXPECT_EQ(messages.texts.back(), "Отсутствуют необходимые права.");
  });
  user.rol = ROLE_ADMIN;
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::Click(&w, IDC_CL_SF_DELETE);
    EXPECT_EQ(messages.texts.back(), "С/ф отсутствует!");
    EnterInvoice(w);
    // Withdrawal asks for its own confirmation, and the answer given for the entry does not serve
    // it.
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_SF_DELETE);
    // The number stays in the edit after withdrawal; only the flag is cleared and the index entry
    // removed, which brings the index back to nine.
    EXPECT_EQ(D::Text(&w, IDC_CL_SF_NOM), "10");
    EXPECT_EQ(D::Text(&w, IDC_CL_SF), "ВВЕСТИ с/ф");
  });
  EXPECT_EQ(Stored().sf, 0);
  EXPECT_EQ(dog_index.sf_v.size(), 9u);
}

TEST_F(VatInvoiceTest, ControlsFollowTheDocument) {
  // An act without payment shows neither button. An act with 1500 paid and no invoice shows the
  // entry button. An invoice whose act is gone can be withdrawn but not printed, so the entry
  // button is hidden although sf is 1.
  const struct {
    int act, bn_pp;
    double sum_bn;
    int sf;
    bool entry, withdraw;
  } cases[] = {{1, 1, 0.0, 0, false, false}, {1, 1, 1500.0, 0, true, false}, {0, 1, 1500.0, 1, false, true}};
  for (const auto& c : cases) {
    _DOG_LIST list = Read(kClient);
    _PLATA_REC& doc = list.dog_v[0].plata_v[0];
    doc.act = c.act;
    doc.bn_pp = c.bn_pp;
    doc.sum_bn = c.sum_bn;
    doc.sf = c.sf;
    // The number is filled in for each case, even with sf at 0, so visibility is seen to follow
    // the flag and not the number.
    doc.sf_nom = 3;
    doc.sf_data = Midnight(2024, 3, 4);
    ASSERT_TRUE(list.SaveContracts());
    RunList(kClient, [&](CDlg_ContractList& w) {
      EXPECT_EQ(w.GetDlgItem(IDC_CL_SF)->IsWindowVisible() != FALSE, c.entry) << c.act << c.sum_bn << c.sf;
      EXPECT_EQ(w.GetDlgItem(IDC_CL_SF_DELETE)->IsWindowVisible() != FALSE, c.withdraw) << c.act << c.sum_bn;
    });
  }
}

TEST_F(VatInvoiceTest, IssuedInvoicePrintsFromTheTypesTemplate) {
  _DOG_LIST list = Read(kClient);
  list.dog_v[0].type = 2;  // a type without a VAT-invoice template
  list.dog_v[0].plata_v[0].sf = 1;
  list.dog_v[0].plata_v[0].sf_nom = 3;
  list.dog_v[0].plata_v[0].sf_data = Midnight(2024, 3, 4);
  ASSERT_TRUE(list.SaveContracts());
  RunList(kClient, [&](CDlg_ContractList& w) {
    // With sf already 1 the click goes straight to printing, so no answer is prepared.
    D::Click(&w, IDC_CL_SF);
    EXPECT_EQ(messages.texts.back(), "Для выбранного типа договора не указано имя файла-шаблона");
  });
}
