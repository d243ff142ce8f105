// The commands of the contract list beside its lists: the document buttons, deleting a
// payment document, the choice for another client's payment, the own contract file,
// the export, the client's information and the archive.

#include <ctime>
#include <filesystem>

#include "common/global_state.h"
#include "contract_windows_fixture.h"
#include "model/enterprise_data.h"
#include "platform/sys/file_system.h"
#include "platform/win/shell.h"
#include "workspace/workspace_host.h"

namespace {

// Types of their own: 5 names the power of attorney only, 100 no template, 6 the invoice
// (the cash order with no template of its own), 7 the cash order only, 8 all three
// contract templates, 4 the contract template alone.
ContractType Type(int32_t id) {
  ContractType type;
  type.i = id;
  type.group = 1;
  type.n = "Тип";
  return type;
}

// Runs the list window against a type list of its own, so each test picks a contract's templates
// through its type number. Results are checked in the window, in the recorded messages and in the
// files on disk.
class ContractListCommandsTest : public ContractWindowsTest {
 protected:
  // The base class sets up first, and the assignment at the end then replaces the whole of
  // dogovor_type_v. The tests of this class therefore find these types and no others.
  void SetUp() override {
    ContractWindowsTest::SetUp();
    ContractType proxy = Type(5), bare = Type(100), invoice = Type(6), cash = Type(7), all = Type(8), terms = Type(4);
    proxy.tmpl_dov = "../dov.dot";
    invoice.tmpl_ch = "sch.dot";
    cash.tmpl_pko = "pko.dot";
    all.tmpl_dog = all.tmpl_dov = all.tmpl_dov_ecp = "../x.dot";
    terms.tmpl_dog = "dog.dot";
    dogovor_type_v = {proxy, bare, invoice, cash, all, terms};
  }
  // IsWindowVisible gives a BOOL, where any nonzero value means visible. The comparison turns it
  // into a bool that can be compared with the result of a search.
  static bool Shown(CDlg_ContractList& w, int id) { return w.GetDlgItem(id)->IsWindowVisible() != FALSE; }
  std::string OwnFile(const char* name) const { return ContractFolder() + name; }
};

// The test below goes through this whole list for each row, so a button shown by mistake fails it
// just as a hidden one does.
const int kDocIds[] = {IDC_CL_DOC_CONTRACT, IDC_CL_DOC_PROXY,    IDC_CL_DOC_PROXY_ECP, IDC_CL_ADD_AGREEMENT,
                       IDC_CL_DOC_INVOICE,  IDC_CL_DOC_ACT,      IDC_CL_DOC_PROTOCOL,  IDC_CL_DOC_ACT_PROT};

}  // namespace

TEST_F(ContractListCommandsTest, ButtonsFollowTheTemplatesOfTheType) {
  // The first argument 0 of PayDoc makes a cash document. With type 6, which names an invoice
  // template, the document button then serves the cash order.
  _DOG_REC cashOfInvoiceType = Contract(3, 6, Midnight(2024, 3, 1));
  cashOfInvoiceType.plata_v = {PayDoc(0, 1, Midnight(2024, 3, 2))};
  _DOG_REC cashOnly = Contract(4, 7, Midnight(2024, 4, 1));
  cashOnly.plata_v = {PayDoc(0, 2, Midnight(2024, 4, 2))};
  Save(kClient, {Contract(1, 5, Midnight(2024, 1, 1)), Contract(2, 100, Midnight(2024, 2, 1)), cashOfInvoiceType,
                 cashOnly});
  // Each case gives a row of the contract list and the complete set of buttons it may show. Row 3
  // has a cash order template but expects none of them.
  const struct {
    int row;
    std::vector<int> shown;
  } cases[] = {{0, {IDC_CL_DOC_PROXY}},
               {1, {IDC_CL_ADD_AGREEMENT}},
               {2, {IDC_CL_DOC_INVOICE}},
               {3, {}}};
  RunList(kClient, [&](CDlg_ContractList& w) {
    for (const auto& c : cases) {
      D::ClickListItem(&w, IDC_CL_CONTRACTS, c.row, 2);
      for (int id : kDocIds)
        EXPECT_EQ(Shown(w, id), std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end())
            << c.row << " " << id;
    }
    // The loop ended on row 3, so the row with the cash document is selected again before its
    // button is read.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 2, 2);
    EXPECT_EQ(D::Text(&w, IDC_CL_DOC_INVOICE), "ПКО");
    // A cash document prints the cash order, whose template the type does not name.
    D::Click(&w, IDC_CL_DOC_INVOICE);
    EXPECT_EQ(messages.texts.back(), "Не указано имя файла-шаблона");
    // The power of attorney goes to its template, which is no file of the folder.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    // The mark is set straight in the window's list in memory. Without it the click would stop at
    // the message about missing power of attorney data and never reach the template.
    w.dog_list.dog_v[0].d = 1;
    D::Click(&w, IDC_CL_DOC_PROXY);
    EXPECT_EQ(messages.texts.back(), "Файл шаблона отсутствует!");
  });
  // A client with no contracts has no current type, so none of the buttons may appear.
  Save(kOther, {});
  RunList(kOther, [&](CDlg_ContractList& w) {
    for (int id : kDocIds) EXPECT_FALSE(Shown(w, id)) << id;
  });
}

TEST_F(ContractListCommandsTest, PowersOfAttorneyNeedTheirData) {
  // Type 8 names all the contract templates, so the missing data and not a missing template is
  // what stops both buttons.
  Save(kClient, {Contract(1, 8, Midnight(2024, 1, 1))});
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::Click(&w, IDC_CL_DOC_PROXY_ECP);
    D::Click(&w, IDC_CL_DOC_PROXY);
    // The refusal comes before a Word session is begun for the contract.
    EXPECT_FALSE(w.dog_list.dog_v[0].word.session);
  });
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Для договора не введены данные о доверенности ЭЦП",
                                                      "Для договора не введены данные о доверенности"}));
}

TEST_F(ContractListCommandsTest, DeletingPaymentDocuments) {
  _DOG_REC only = Contract(1, 6, Midnight(2024, 1, 10));
  only.plata_v = {PayDoc(0, 7, Midnight(2024, 1, 12))};
  _DOG_REC kinds = Contract(2, 6, Midnight(2024, 2, 10));
  // The three documents take different paths: the first has an invoice, the second is marked as
  // paid, and the third may be deleted but will be absent from the number index.
  _PLATA_REC withSf = PayDoc(1, 1, Midnight(2024, 2, 11)), paid = PayDoc(1, 2, Midnight(2024, 2, 12)),
             unindexed = PayDoc(0, 99, Midnight(2024, 2, 13));
  withSf.sf = 1;
  paid.bn_pp = 1;
  kinds.plata_v = {withSf, paid, unindexed};
  Save(kClient, {only, kinds});
  // The index is built from the files just saved and holds the cash numbers 7 and 99. Taking 99
  // out by hand leaves one entry and makes the index disagree with the file.
  dog_index.ReindexContracts(true);
  ASSERT_TRUE(dog_index.RemoveCashReceiptNumber(99, 2024, 2, 6, 1, 2024));
  ASSERT_EQ(dog_index.pko_v.size(), 1u);
  RunList(kClient, [&](CDlg_ContractList& w) {
    auto* docs = static_cast<CSelListCtrl*>(w.GetDlgItem(IDC_CL_PAYDOCS));
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    // No payment row is clicked first: the single document of the selected contract is already the
    // current one, as the number 7 in the question shows.
    messages.AnswerTo("Удалить сведения о платеже: № 7 от 12.01.2024?", IDYES);
    D::Click(&w, IDC_CL_PAY_DELETE);
    EXPECT_EQ(docs->GetItemCount(), 0);
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 1, 2);
    for (int row : {0, 1}) {
      D::ClickListItem(&w, IDC_CL_PAYDOCS, row, 0);
      D::Click(&w, IDC_CL_PAY_DELETE);
    }
    D::ClickListItem(&w, IDC_CL_PAYDOCS, 2, 0);
    // One Yes is enough, because the two refusals before it ask nothing. Number 99 is missing from
    // the index, which gives an error message, yet the document is still removed.
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_PAY_DELETE);
    EXPECT_EQ(docs->GetItemCount(), 2);
    // Row 2 was deleted, so the selection moves to row 1, now the last one.
    EXPECT_EQ(docs->GetSelected(), 1);
  });
  // The exact list fixes the order too: both refusals come without a question, and the index error
  // follows the Yes for number 99.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Удалить сведения о платеже: № 7 от 12.01.2024?",
                                                      "Нельзя удалять, имеется с/ф!",
                                                      "Запрещено удалять платеж с установленным признаком оплаты!",
                                                      "Удалить сведения о платеже: № 99 от 13.02.2024?",
                                                      "Ошибка позиционирования в векторе!"}));
  // The file is read again after the window has closed, so this checks what was saved and not what
  // the window held.
  const _DOG_LIST saved = Read(kClient);
  EXPECT_TRUE(saved.dog_v[0].plata_v.empty());
  EXPECT_EQ(saved.dog_v[1].plata_v.size(), 2u);
  // The cash number is free again.
  EXPECT_TRUE(dog_index.pko_v.empty());
}

TEST_F(ContractListCommandsTest, ChoosingAnInvoiceForAPayment) {
  _DOG_REC dog = Contract(3, 6, Midnight(2023, 5, 2));
  dog.ps = "НН";
  // The payment looked for is 2400.00 on 12 May. One document matches both, one is dated a day
  // later, and one is a cent more.
  _PLATA_REC same = PayDoc(1, 1, Midnight(2023, 5, 12)), later = PayDoc(1, 2, Midnight(2023, 5, 13)),
             cent = PayDoc(1, 3, Midnight(2023, 5, 10));
  same.sum = later.sum = 2400.0;
  cent.sum = 2400.01;
  dog.plata_v = {same, later, cent};
  Save(kOther, {dog});
  // Choosing a document must not write to the other client's file, so its bytes are kept for
  // comparison at the end.
  const std::string before = ReadBytes(FilePath(kOther));
  // The window is built here and not through RunList, because sel_pay has to be filled before
  // DoModal and read after it.
  CDlg_ContractList window;
  window.p_USER = &user;
  window.sel_pay.OPI = kOther;
  window.sel_pay.T = Midnight(2023, 5, 12);
  window.sel_pay.DP = 2400.0;
  driver.OnModal(IDD_CONTRACT_LIST, [&](CDialog&) {
    // While a document is being chosen the window allows no editing, even of the payment mark.
    D::Click(&window, IDC_CL_PAID);
    EXPECT_EQ(messages.texts.back(), "Редактирование запрещено!");
    const struct {
      int row;
      const char* refusal;
    } refused[] = {{2, "Дата оплаты меньше даты выставления!"}, {0, "Сумма не совпадает!"}};
    for (const auto& r : refused) {
      D::ClickListItem(&window, IDC_CL_PAYDOCS, r.row, 0);
      EXPECT_TRUE(window.GetDlgItem(IDC_CL_CHOOSE_PAYMENT)->IsWindowVisible());
      D::Click(&window, IDC_CL_CHOOSE_PAYMENT);
      EXPECT_EQ(messages.texts.back(), r.refusal);
      EXPECT_FALSE(window.IsEnded());
    }
    // A document dated the same day as the payment is accepted, since only a later one is refused.
    D::ClickListItem(&window, IDC_CL_PAYDOCS, 1, 0);
    D::Click(&window, IDC_CL_CHOOSE_PAYMENT);
  });
  EXPECT_EQ(window.DoModal(), kChosePayDoc);
  // The window answers through sel_pay: the contract's number, type, date, subdivision and suffix,
  // then the number and date of the chosen document.
  EXPECT_EQ(window.sel_pay.OPI, kOther);
  EXPECT_EQ(window.sel_pay.d_nom, 3);
  EXPECT_EQ(window.sel_pay.d_type, 6);
  EXPECT_EQ(window.sel_pay.d_data, Midnight(2023, 5, 2));
  EXPECT_EQ(window.sel_pay.d_pc, 1);
  EXPECT_EQ(window.sel_pay.d_ps, "НН");
  EXPECT_EQ(window.sel_pay.p_nom, 1);
  EXPECT_EQ(window.sel_pay.p_data, Midnight(2023, 5, 12));
  EXPECT_EQ(ReadBytes(FilePath(kOther)), before);
}

TEST_F(ContractListCommandsTest, OwnContractFile) {
  // Subdivision 0 adds nothing to the file name, so year 2022, number 9 and type 4 give
  // 2022_9_4.doc. With subdivision 1 the name would end in _4_1.doc.
  _DOG_REC dog = Contract(9, 4, Midnight(2022, 6, 1), 0);
  Save(kClient, {Contract(8, 6, Midnight(2022, 5, 1), 0), dog});
  // A file already lies under the name this contract will get. The test follows it to the end,
  // where it must survive under another name.
  WriteBytes(OwnFile("2022_9_4.doc"), "unrelated");
  const std::string chosen = program.file("chosen.doc");
  WriteBytes(chosen, "imported");
  RunList(kClient, [&](CDlg_ContractList& w) {
    // A type without a contract template has no own file.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    EXPECT_FALSE(w.GetDlgItem(IDC_CL_TERMS)->IsWindowVisible());
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 1, 2);
    ASSERT_TRUE(w.GetDlgItem(IDC_CL_TERMS)->IsWindowVisible());
    // The check box follows the answer and not the click: No leaves it clear here, and No leaves
    // it set once the contract has its file.
    messages.answers = {IDNO};
    D::Click(&w, IDC_CL_TERMS);
    EXPECT_FALSE(w.IsDlgButtonChecked(IDC_CL_TERMS));
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_TERMS);
    EXPECT_EQ(D::Text(&w, IDC_CL_TERMS_TEXT), "2022_9_4.doc");
    EXPECT_TRUE(w.GetDlgItem(IDC_CL_IMPORT)->IsWindowVisible());
    messages.answers = {IDNO};
    D::Click(&w, IDC_CL_TERMS);
    EXPECT_TRUE(w.IsDlgButtonChecked(IDC_CL_TERMS));
    // Another subdivision's contract: the import asks as the other changing buttons do.
    messages.answers = {IDYES};
    // The file dialog opens inside the click, so its answer is queued beforehand.
    driver.AnswerNextFileDialog(CString(chosen.c_str()));
    D::Click(&w, IDC_CL_IMPORT);
    EXPECT_EQ(messages.texts.back(), "ДАННЫЕ ОТНОСЯТСЯ К ДРУГОМУ ПОДРАЗДЕЛЕНИЮ!\n\nПродолжить?");
  });
  EXPECT_EQ(ReadBytes(OwnFile("2022_9_4.doc")), "imported");
  // Exactly one backup with the old content may exist. The pattern needs a leading underscore, so
  // the imported file itself is not counted.
  int aside = 0;
  for (const FindEntry& entry : FindFiles(_dog_patch + "_*2022_9_4.doc")) aside += ReadBytes(OwnFile(entry.name.GetString())) == "unrelated";
  EXPECT_EQ(aside, 1);
  _DOG_LIST saved = Read(kClient);
  // Both the mark and the file name have to reach the saved list, because the contract finds its
  // file by the stored name.
  EXPECT_EQ(saved.dog_v[1].usl, 1);
  EXPECT_EQ(saved.dog_v[1].dfn, "2022_9_4.doc");
}

TEST_F(ContractListCommandsTest, ImportReplacesTheFileTheContractNamesAndKeepsItWhenTheCopyFails) {
  // Renumbered after its file was made: the file is still the one it names.
  _DOG_REC dog = Contract(10, 4, Midnight(2022, 6, 1));
  dog.usl = 1;
  // The contract now has number 10, but its file still carries the 9 from before.
  dog.dfn = "2022_9_4_1.doc";
  _DOG_REC foreign = Contract(11, 4, Midnight(2022, 7, 1), 2);
  foreign.usl = 1;
  foreign.dfn = foreign.DocFileName();
  Save(kClient, {dog, foreign});
  WriteBytes(OwnFile("2022_9_4_1.doc"), "own");
  // This is the name that number 10 would give. An import that worked the name out again from the
  // number would overwrite this file.
  WriteBytes(OwnFile("2022_10_4_1.doc"), "another's");
  WriteBytes(OwnFile("2022_11_4_2.doc"), "other subdivision");
  const std::string chosen = program.file("chosen.doc");
  WriteBytes(chosen, "imported");
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    // gone.doc is never created, so the copy fails. The old file must then still be in place with
    // its content, and the message names the target, not the source.
    driver.AnswerNextFileDialog(CString(program.file("gone.doc").c_str()));
    D::Click(&w, IDC_CL_IMPORT);
    EXPECT_EQ(messages.texts.back(), "Ошибка копирования файла!\n\n2022_9_4_1.doc");
    EXPECT_EQ(ReadBytes(OwnFile("2022_9_4_1.doc")), "own");
    driver.AnswerNextFileDialog(CString(chosen.c_str()));
    D::Click(&w, IDC_CL_IMPORT);
    // Another subdivision's contract asks first; No leaves its file alone.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 1, 2);
    messages.answers = {IDNO};
    D::Click(&w, IDC_CL_IMPORT);
    EXPECT_EQ(messages.texts.back(), "ДАННЫЕ ОТНОСЯТСЯ К ДРУГОМУ ПОДРАЗДЕЛЕНИЮ!\n\nПродолжить?");
  });
  EXPECT_EQ(ReadBytes(OwnFile("2022_9_4_1.doc")), "imported");
  EXPECT_EQ(ReadBytes(OwnFile("2022_10_4_1.doc")), "another's");
  EXPECT_EQ(ReadBytes(OwnFile("2022_11_4_2.doc")), "other subdivision");
  // One backup after a failed and a successful import.
  int aside = 0;
  for (const FindEntry& entry : FindFiles(_dog_patch + "_*2022_9_4_1.doc")) aside += ReadBytes(OwnFile(entry.name.GetString())) == "own";
  EXPECT_EQ(aside, 1);
}

TEST_F(ContractListCommandsTest, ClearingTheOwnFileSetsItAside) {
  _DOG_REC dog = Contract(9, 4, Midnight(2022, 6, 1), 0);
  dog.usl = 1;
  dog.dfn = dog.DocFileName();
  _DOG_REC foreign = Contract(10, 4, Midnight(2022, 7, 1), 0);
  foreign.usl = 1;
  // The stored name leads out of the contract folder. The file x written below shows whether it
  // was followed.
  foreign.dfn = "..\\..\\x";
  Save(kClient, {dog, foreign});
  WriteBytes(OwnFile("2022_9_4.doc"), "own");
  WriteBytes(program.file("x"), "outside");
  // The backup names of the next seconds are taken (as by the backups of another
  // workstation): the file takes a later second's name and replaces none.
  const long now = static_cast<long>(std::time(nullptr));
  // Writing a file f inside makes each backup name a directory, so it is occupied. The names from
  // now to now + 29 are taken, which leaves now + 30 as the first free one.
  for (long t = now; t < now + 30; ++t) WriteBytes(OwnFile(("_" + std::to_string(t) + "2022_9_4.doc/f").c_str()), "");
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_TERMS);
    EXPECT_FALSE(w.IsDlgButtonChecked(IDC_CL_TERMS));
    EXPECT_FALSE(w.GetDlgItem(IDC_CL_TERMS_TEXT)->IsWindowVisible());
    // A name not of the contract's form is left alone.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 1, 2);
    messages.answers = {IDYES};
    D::Click(&w, IDC_CL_TERMS);
    EXPECT_EQ(messages.texts.back(), "Не верное имя файла договора: ..\\..\\x");
  });
  EXPECT_FALSE(FileExists(OwnFile("2022_9_4.doc").c_str()));
  int aside = 0;
  for (const FindEntry& entry : FindFiles(_dog_patch + "_*2022_9_4.doc")) aside += ReadBytes(OwnFile(entry.name.GetString())) == "own";
  EXPECT_EQ(aside, 1);
  // The files inside the occupied names must still be there, which shows that none of them was
  // replaced or moved.
  for (long t = now; t < now + 30; ++t)
    EXPECT_TRUE(FileExists(OwnFile(("_" + std::to_string(t) + "2022_9_4.doc/f").c_str()).c_str()));
  EXPECT_EQ(ReadBytes(program.file("x")), "outside");
  const _DOG_LIST saved = Read(kClient);
  // The mark is cleared for both contracts, even for the one whose file name was refused.
  EXPECT_EQ(saved.dog_v[0].usl, 0);
  EXPECT_EQ(saved.dog_v[0].dfn, "");
  EXPECT_EQ(saved.dog_v[1].usl, 0);
}

namespace {

// Stands in for the main window and keeps each search request instead of running it, so the test
// can read the fields the list window filled in.
class SearchRecorder : public IdleWorkspaceHost {
 public:
  void _findFP_ByINN(const _REP_FILTER& request) override { requests.push_back(request); }
  std::vector<_REP_FILTER> requests;
};

}  // namespace

TEST_F(ContractListCommandsTest, ExportInformationAndArchive) {
  Save(kClient, {Contract(1, 6, Midnight(2024, 1, 10))});
  SearchRecorder host;
  g_WorkspaceHost = &host;
  // With no open base the archive button has nothing to show and must open no window.
  g_OpenBases.clear();
  SetShellOpenRoot(program.path().c_str());
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::Click(&w, IDC_CL_INFO_BTN);
    D::Click(&w, IDC_CL_ARCHIVE);
    D::Click(&w, IDC_CL_EXPORT);
  });
  // The host is a local object, so the global pointer is reset before it goes out of scope. This
  // is done ahead of the assertions, because a failed ASSERT leaves the test at once.
  g_WorkspaceHost = nullptr;
  SetShellOpenRoot("");
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].list_no, 2);
  EXPECT_EQ(host.requests[0].req_no, 0);
  EXPECT_EQ(host.requests[0].title, kClient);
  EXPECT_EQ(host.requests[0].inn, kClient);
  EXPECT_EQ(host.requests[0].ul, 1);
  // No open base: no archive.
  EXPECT_EQ(driver.modalTemplates.size(), 1u);
  // The name joins the client's key and today's date, as dog_list_, key, underscore,
  // day.month.year.
  const CString name = CString("dog_list_") + kClient + "_" + CTime::GetCurrentTime().Format("%d.%m.%Y") + ".xml";
  const std::string exported = ReadBytes(program.file(("base/Data/Xml_rep/" + std::string(name.GetString())).c_str()));
  EXPECT_NE(exported.find("EXP_VORUN"), std::string::npos);
  EXPECT_NE(exported.find("nom=\"1\""), std::string::npos);
  ASSERT_EQ(driver.shellOpened.size(), 1u);
  EXPECT_NE(std::string(driver.shellOpened[0].GetString()).find("Xml_rep"), std::string::npos);
}

// A second export of the client on the same day (another workstation's, whose list has
// a contract more) keeps the first file and takes the next name, which its message gives.
TEST_F(ContractListCommandsTest, SecondExportOfTheDayKeepsTheFirst) {
  SetShellOpenRoot(program.path().c_str());
  Save(kClient, {Contract(1, 6, Midnight(2024, 1, 10))});
  RunList(kClient, [&](CDlg_ContractList& w) { D::Click(&w, IDC_CL_EXPORT); });
  // The second contract makes the two exports differ, so the content shows which run wrote which
  // file.
  Save(kClient, {Contract(1, 6, Midnight(2024, 1, 10)), Contract(2, 6, Midnight(2024, 1, 11))});
  RunList(kClient, [&](CDlg_ContractList& w) { D::Click(&w, IDC_CL_EXPORT); });
  SetShellOpenRoot("");
  const std::string day = CTime::GetCurrentTime().Format("%d.%m.%Y").GetString();
  const std::string stem = program.file("base/Data/Xml_rep/dog_list_") + kClient + "_" + day;
  const std::string first = ReadBytes(stem + ".xml"), second = ReadBytes(stem + "_2.xml");
  EXPECT_NE(first.find("nom=\"1\""), std::string::npos);
  EXPECT_EQ(first.find("nom=\"2\""), std::string::npos);
  EXPECT_NE(second.find("nom=\"2\""), std::string::npos);
  // back() on an empty vector is undefined, so the test stops here if no message came.
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_NE(messages.texts.back().find(stem + "_2.xml"), std::string::npos) << messages.texts.back();
}

TEST_F(ContractListCommandsTest, ExportOfAClientWithoutContracts) {
  RunList("5", [&](CDlg_ContractList& w) {
    // The key is emptied after the window has opened, since it was needed to open it. The name
    // then has two underscores in a row, and the export must still be written.
    w.dog_list.INN.Empty();
    D::Click(&w, IDC_CL_EXPORT);
  });
  const CString name = CString("dog_list__") + CTime::GetCurrentTime().Format("%d.%m.%Y") + ".xml";
  EXPECT_TRUE(FileExists(program.file(("base/Data/Xml_rep/" + std::string(name.GetString())).c_str()).c_str()));
}
