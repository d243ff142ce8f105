// The contract list window: opening, the lock, the lists, new and deleted contracts,
// an unreadable file.

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "contract_windows_fixture.h"
#include "platform/sys/file_system.h"
#include "ui/color_edit.h"

namespace {

// Opens the list window on files written beforehand and reads the client's file again after
// closing, so that both the rows and the saved result are checked.
class ContractListTest : public ContractWindowsTest {
 protected:
  // A new contract through "Новый" and the card's OK, answered Yes.
  void NewContract(CDlg_ContractList& w) {
    // The card opens inside the click on the button, so its handler and the answer to its question
    // are set up first. b_changed is set by hand because an OK on an unchanged card ends as Cancel
    // and would add nothing.
    OnCard([](CDlg_Contract& card) {
      card.b_changed = 1;
      D::Click(&card, IDOK);
    });
    boxes.AnswerTo("Записать сведения о договоре?", IDYES);
    D::Click(&w, IDC_CL_NEW);
  }
  // Another name for the base class's recorder; answers given through either name go to the same
  // object.
  MessageRecorder& boxes = messages;
};

}  // namespace

TEST_F(ContractListTest, ClientWithoutFileCreatesItAtTheFirstSave) {
  const std::string lockPath = FilePath(kClient) + "_lock";
  RunList(kClient, [&](CDlg_ContractList& w) {
    EXPECT_EQ(static_cast<CListCtrl*>(w.GetDlgItem(IDC_CL_CONTRACTS))->GetItemCount(), 0);
    EXPECT_EQ(static_cast<CListCtrl*>(w.GetDlgItem(IDC_CL_PAYDOCS))->GetItemCount(), 0);
    // Locked while no file exists, so that no other program creates it meanwhile.
    EXPECT_EQ(HolderInLockFile(lockPath), "Иванов");
    EXPECT_FALSE(FileExists(FilePath(kClient).c_str()));
    NewContract(w);
    EXPECT_EQ(static_cast<CListCtrl*>(w.GetDlgItem(IDC_CL_CONTRACTS))->GetItemCount(), 1);
    NewContract(w);
    // After the second contract the selection and cur_nom must both move to the new one: row 1,
    // number 2.
    auto* contracts = static_cast<CSelListCtrl*>(w.GetDlgItem(IDC_CL_CONTRACTS));
    EXPECT_EQ(contracts->GetSelected(), 1);
    EXPECT_EQ(w.cur_nom, 2);
  });
  // Closing the window releases the lock and removes its file.
  EXPECT_FALSE(FileExists(lockPath.c_str()));
  const _DOG_LIST saved = Read(kClient);
  ASSERT_EQ(saved.dog_v.size(), 2u);
  EXPECT_EQ(saved.dog_v[0].nom, 1);
  EXPECT_EQ(saved.dog_v[1].nom, 2);
  EXPECT_EQ(saved.dog_v[1].otv, "Иванов");
  EXPECT_EQ(saved.dog_v[1].pc, 1);
}

TEST_F(ContractListTest, SecondCopyFindsTheFileTaken) {
  // Plays the other copy of the program by holding the client's lock under a different name.
  FileLock first;
  ASSERT_TRUE(first.Lock(ContractFilePath(kClient), "Петров"));
  bool shown = false;
  EXPECT_EQ(RunList(kClient, [&](CDlg_ContractList&) { shown = true; }), IDCANCEL);
  EXPECT_EQ(messages.texts.back(), "Занят: Петров");
  // The failed attempt must not write its own name over the holder's.
  EXPECT_EQ(HolderInLockFile(FilePath(kClient) + "_lock"), "Петров");
  first.Unlock();
  // The INN becomes part of a file path, so one with separators in it is refused with a message of
  // its own.
  EXPECT_EQ(RunList("12/../1", [](CDlg_ContractList&) {}), IDCANCEL);
  EXPECT_EQ(messages.texts.back(), "Ошибка в ИНН: 12/../1");
}

TEST_F(ContractListTest, RowsOfContractsAndTheirKinds) {
  _DOG_REC first = Contract(4, 2, Midnight(2024, 2, 1), 0);
  _DOG_REC second = Contract(5, 1, Midnight(2024, 3, 1));
  second.s1 = 1500.5;
  second.d = 1;
  second.ed = 1;
  second.EDO = 1;
  second.cpl = 1;
  second.nhd = 2;
  // Type 77 is not in the type list. The row must still appear, with a note in place of the type's
  // name.
  _DOG_REC unknown = Contract(6, 77, Midnight(2024, 4, 1));
  Save(kClient, {first, second, unknown});
  RunList(kClient, [&](CDlg_ContractList& w) {
    auto* list = static_cast<CSelListCtrl*>(w.GetDlgItem(IDC_CL_CONTRACTS));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 7), "");  // subdivision 0
    EXPECT_EQ(list->GetItemText(0, 5), "");  // all sums 0
    EXPECT_EQ(list->GetItemText(1, 5), FormatMoney(1500.5));
    EXPECT_EQ(list->GetItemText(1, 7), "1");
    EXPECT_EQ(list->GetItemText(1, 8), "V");
    EXPECT_EQ(list->GetItemText(1, 9), "ДЦ");
    EXPECT_EQ(list->GetItemText(1, 10), "ЭДО");
    EXPECT_EQ(std::string(list->GetItemText(1, 4)).rfind("(--) ", 0), 0u);
    EXPECT_EQ(list->GetItemText(2, 4), "Тип договора не определен!");
    auto* org = static_cast<CColorEdit*>(w.GetDlgItem(IDC_CL_ORG));
    // Selecting a contract colours the organisation field by its type and shows the agreement
    // button for type 1 alone. Row 2, whose type is unknown, gets a neutral grey.
    const struct {
      int row;
      COLORREF colour;
      bool agreement;
    } kinds[] = {{0, RGB(255, 200, 200), false}, {1, RGB(0, 255, 0), true}, {2, RGB(240, 240, 240), false}};
    for (const auto& k : kinds) {
      D::ClickListItem(&w, IDC_CL_CONTRACTS, k.row, 2);
      EXPECT_EQ(org->m_crBackground, k.colour) << k.row;
      EXPECT_EQ(w.GetDlgItem(IDC_CL_ADD_AGREEMENT)->IsWindowVisible() != FALSE, k.agreement) << k.row;
    }
    // Subdivision 0 is found again from its empty column.
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    EXPECT_EQ(w.cur_pc, 0);
    // A contract is found by number, type, subdivision and year together, so each of the four has
    // to be read back from the row correctly.
    EXPECT_EQ(w.FindContract(w.cur_nom, w.cur_type, w.cur_pc, w.cur_year), 0);
    EXPECT_TRUE(messages.texts.empty());
  });
}

// The amounts of nine digits are seen whole, the contract's and its payment documents',
// with the list view's margins on both sides of the cell.
TEST_F(ContractListTest, NineDigitAmountsFitTheirColumns) {
  _DOG_REC dog = Contract(5, 1, Midnight(2024, 3, 1));
  dog.s1 = 123456789.12;
  _PLATA_REC doc = PayDoc(1, 1, Midnight(2024, 3, 2));
  // The amount goes into both sums, and the document is marked as paid with an order number and
  // date, so that columns 2 and 4 both have it to show.
  doc.sum = doc.sum_bn = 123456789.12;
  doc.bn_pp = 1;
  doc.nom_pp = 77;
  doc.data_pp = Midnight(2024, 3, 5);
  dog.plata_v = {doc};
  Save(kClient, {dog});
  RunList(kClient, [&](CDlg_ContractList& w) {
    const struct {
      int list, column;
    } amounts[] = {{IDC_CL_CONTRACTS, 5}, {IDC_CL_PAYDOCS, 2}, {IDC_CL_PAYDOCS, 4}};
    for (const auto& [id, column] : amounts) {
      auto* list = static_cast<CListCtrl*>(w.GetDlgItem(id));
      ASSERT_EQ(list->GetItemCount(), 1);
      CDC dc;
      // The width depends on the font, so the text is measured in the one the list draws with.
      dc.SelectObject(list->GetFont());
      const CString amount = list->GetItemText(0, column);
      EXPECT_EQ(amount, FormatMoney(123456789.12)) << id << " " << column;
      // The 12 pixels cover the margins, so a column 100 wide would hold a text of at most 88.
      EXPECT_LE(dc.GetTextExtent(amount).cx + 12, list->GetColumnWidth(column)) << id << " " << column;
    }
  });
}

TEST_F(ContractListTest, DeletingAContract) {
  _DOG_REC paid = Contract(4, 1, Midnight(2024, 2, 1));
  paid.plata_v = {PayDoc(1, 1, Midnight(2024, 2, 3))};
  _DOG_REC own = Contract(5, 1, Midnight(2024, 3, 1));
  own.usl = 1;
  own.dfn = own.DocFileName();
  _DOG_REC foreign = Contract(6, 1, Midnight(2024, 4, 1));
  foreign.usl = 1;
  foreign.dfn = "../secret.doc";
  Save(kClient, {paid, own, foreign});
  WriteBytes(ContractFolder() + own.dfn.GetString(), "own");
  WriteBytes(ContractFolder() + "../secret.doc", "keep");
  // The index starts with all three contracts, so the single entry left at the end shows that each
  // deletion reached it as well as the file.
  dog_index.ReindexContracts(true);
  RunList(kClient, [&](CDlg_ContractList& w) {
    D::ClickListItem(&w, IDC_CL_CONTRACTS, 0, 2);
    D::Click(&w, IDC_CL_DELETE);
    EXPECT_EQ(messages.texts.back(), "Нельзя удалять договор по которому имеются платежи!");
    // The lower row goes first, so that deleting it does not shift the other one. The last
    // question is therefore about number 5 in row 1.
    for (int row : {2, 1}) {
      D::ClickListItem(&w, IDC_CL_CONTRACTS, row, 2);
      messages.answers = {IDYES};
      D::Click(&w, IDC_CL_DELETE);
    }
    EXPECT_EQ(messages.texts.back(), "Удалить договор: № 5 от 01.03.2024?");
  });
  const _DOG_LIST saved = Read(kClient);
  ASSERT_EQ(saved.dog_v.size(), 1u);
  EXPECT_EQ(saved.dog_v[0].nom, 4);
  EXPECT_EQ(dog_index.dog_v.size(), 1u);
  // The own file is set aside under a new name; a name of another form is never moved.
  EXPECT_FALSE(FileExists((ContractFolder() + own.dfn.GetString()).c_str()));
  bool asideFound = false;
  // The pattern would also match the file under its old name, so that name is excluded and only a
  // renamed copy counts.
  for (const FindEntry& entry : FindFiles(_dog_patch + "*" + own.dfn)) asideFound |= entry.name != own.dfn;
  EXPECT_TRUE(asideFound);
  EXPECT_EQ(ReadBytes(ContractFolder() + "../secret.doc"), "keep");
}

TEST_F(ContractListTest, UnreadableFileIsNeverWritten) {
  // The XML breaks off inside a tag, so it cannot be parsed.
  const std::string damaged = "<?xml version=\"1.0\"?><DOG_LIST><DOG nom=\"1\"";
  WriteBytes(FilePath(kClient), damaged);
  RunList(kClient, [&](CDlg_ContractList& w) {
    EXPECT_EQ(messages.texts.at(0), "Файл договоров не прочитан: " + ShownPath(ContractFilePath(kClient)).str());
    EXPECT_EQ(static_cast<CListCtrl*>(w.GetDlgItem(IDC_CL_CONTRACTS))->GetItemCount(), 0);
    D::Click(&w, IDC_CL_NEW);
    // The button repeats the message from the opening instead of showing a card, because saving a
    // new contract would replace the damaged file with a nearly empty list.
    EXPECT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts.back(), messages.texts.at(0));
  });
  EXPECT_TRUE(driver.modalTemplates.size() == 1);  // no card opened
  EXPECT_EQ(ReadBytes(FilePath(kClient)), damaged);
}

TEST_F(ContractListTest, OtherSubdivisionAsksFirst) {
  // The contract belongs to subdivision 7, which is not the user's.
  Save(kClient, {Contract(4, 1, Midnight(2024, 2, 1), 7)});
  RunList(kClient, [&](CDlg_ContractList& w) {
    messages.answers = {IDNO};
    D::Click(&w, IDC_CL_PROPS);
    EXPECT_EQ(messages.texts.back(), "ДАННЫЕ ОТНОСЯТСЯ К ДРУГОМУ ПОДРАЗДЕЛЕНИЮ!\n\nПродолжить?");
  });
  // The one modal window is the list itself, so after No the card was not opened.
  EXPECT_EQ(driver.modalTemplates.size(), 1u);
}
