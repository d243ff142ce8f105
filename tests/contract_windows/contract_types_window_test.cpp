// The contract types window, the payment basis dialog and the contract type dialog with
// its templates and renumbering, over the fixture reference in a program folder of
// their own.

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/legal_forms.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_list.h"
#include "contracts/windows/dlg_contract_type.h"
#include "contracts/windows/dlg_contract_types.h"
#include "contracts/windows/dlg_payment_basis.h"
#include "platform/office/office_process.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

// Stands in for the program's workspace host while a test runs: it supplies the signed-in user and
// counts requests to rebuild the contract index instead of carrying them out.
class TypesHost : public IdleWorkspaceHost {
 public:
  // Puts itself into the global pointer and remembers the former host, which the destructor puts
  // back. Hosts therefore have to be destroyed in the reverse order of their creation.
  TypesHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~TypesHost() override { g_WorkspaceHost = previous_; }
  // A role of 0 counts as nobody signed in and gives nullptr.
  _USER_REC* CurrentUser() const override { return user.rol ? &user : nullptr; }
  void _dogovorBase_REINDEX() override { ++reindexed; }

  // Mutable because the const CurrentUser hands out a non-const pointer to it. Tests change the
  // role here, before opening a window.
  mutable _USER_REC user;
  // Lets a test tell "no rebuild" (0) from "one rebuild" (1).
  int reindexed = 0;

 private:
  WorkspaceHost* previous_;
};

// Fixture that gives each test its own program folder with a copy of the reference, an
// administrator as the user, and recorded message boxes. The reference lives twice, in the file
// and in global lists such as dogovor_type_v, and tests often clear the list and load it again to
// see what was really written.
class ContractTypesWindow : public testing::Test {
 protected:
  ContractTypesWindow() {
    // The folders are redirected first, so that reads and writes of the reference go to the
    // temporary folder and the shared fixture file stays unchanged.
    SetDefaultFolders(CString(dir.path().c_str()));
    WriteBytes(Reference(), ReadBytes(FixturePath("contracts/dogtype.xml")));
    // 1 is the administrator's role; with another, such as 3, changes are refused.
    host.user.rol = 1;
    host.user.name = "Иванов";
  }
  // These lists are global and outlive the test. A list that is already filled is not read again,
  // so leftovers would hide the next test's file.
  ~ContractTypesWindow() override {
    dogovor_type_v.clear();
    dolgn_v.clear();
    deistv_v.clear();
    g_LegalForms.clear();
  }
  std::string Reference() const { return dir.path() + "base/sprav/dogtype.xml"; }
  // Runs the window with the actions.
  void Run(const std::function<void(CDialog&)>& actions) {
    // Runs the whole window: the steps are executed while it is shown, then OK closes it. Steps
    // must therefore leave the window open.
    CDlg_ContractTypes window;
    driver.OnModal(IDD_CONTRACT_TYPES, [&](CDialog& shown) {
      actions(shown);
      D::Click(&shown, IDOK);
    });
    window.DoModal();
  }
  static CSelListCtrl& Types(CDialog& shown) { return *static_cast<CSelListCtrl*>(shown.GetDlgItem(IDC_CTS_TYPES)); }
  static CSelListCtrl& Bases(CDialog& shown) { return *static_cast<CSelListCtrl*>(shown.GetDlgItem(IDC_CTS_BASES)); }
  // The type numbers in list order, so one comparison shows both the order and what is left. Types
  // with equal numbers cannot be told apart by it.
  static std::vector<int32_t> Numbers() {
    std::vector<int32_t> numbers;
    for (const ContractType& type : dogovor_type_v) numbers.push_back(type.i);
    return numbers;
  }

  // Declared first and so destroyed last, after the driver, the recorder and the host that work
  // within the folder.
  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  TypesHost host;
};

}  // namespace

// No reference: both lists empty, and every button but the types' "Новый" does nothing.
TEST_F(ContractTypesWindow, AnEmptyReferenceLeavesOnlyNewTypeActing) {
  // Removes the copy made by the constructor before the window has a chance to load it.
  DeleteFileAt(Reference().c_str());
  Run([&](CDialog& shown) {
    auto& window = static_cast<CDlg_ContractTypes&>(shown);
    EXPECT_EQ(Types(shown).GetItemCount(), 0);
    // -1 stands for no selection, and the buttons clicked below have to cope with it.
    EXPECT_EQ(window._type_idx, -1);
    EXPECT_EQ(window._osn_idx, -1);
    for (int id : {IDC_CTS_PROPS, IDC_CTS_DELETE, IDC_CTS_UP, IDC_CTS_DOWN, IDC_CTS_NEW_BASIS, IDC_CTS_BASIS_PROPS,
                   IDC_CTS_DELETE_BASIS})
      D::Click(&shown, id);
    // None of the clicks may open a further dialog. The driver's list may be empty or hold the
    // types window itself, but nothing else.
    EXPECT_TRUE(driver.modalTemplates.empty() || driver.modalTemplates == std::vector<UINT>{IDD_CONTRACT_TYPES});
    // OK with an empty name is refused, so there is no new type to store.
    driver.OnModal(IDD_CONTRACT_TYPE, [](CDialog& type) { D::Click(&type, IDOK); });
    D::Click(&shown, IDC_CTS_NEW);
  });
  EXPECT_TRUE(boxes.texts == std::vector<std::string>{"Не указано название типа договора!"});
  // Neither opening the window nor the refused type may create the file.
  EXPECT_FALSE(FileExists(Reference().c_str()));
}

// A loaded reference is not read again; a type without bases empties the bases list.
TEST_F(ContractTypesWindow, ALoadedReferenceIsShownAsItIs) {
  LoadContractTypes();
  // Makes memory differ from the file, which has four types. Two rows in the window prove that the
  // list was used as it stood; a second read would show four.
  dogovor_type_v.resize(2);
  Run([&](CDialog& shown) {
    EXPECT_EQ(Types(shown).GetItemCount(), 2);
    EXPECT_EQ(Types(shown).GetItemText(0, 2), "12");
    EXPECT_EQ(Bases(shown).GetItemCount(), 2);
    D::ClickListItem(&shown, IDC_CTS_TYPES, 1);
    EXPECT_EQ(Bases(shown).GetItemCount(), 0);
    EXPECT_EQ(static_cast<CDlg_ContractTypes&>(shown)._osn_idx, -1);
    // With no basis selected there must not even be a question, which the empty message list
    // confirms.
    D::Click(&shown, IDC_CTS_DELETE_BASIS);
  });
  EXPECT_TRUE(boxes.texts.empty());
}

// Moves write the reference; a move past either end writes nothing; deleting the last
// of several selects the first; the written file reads back in the new order.
TEST_F(ContractTypesWindow, MovesAndDeletesWriteTheReference) {
  const std::string before = ReadBytes(Reference());
  // One answer is enough: moves ask nothing, only the deletion does.
  boxes.answers = {IDYES};
  Run([&](CDialog& shown) {
    auto& window = static_cast<CDlg_ContractTypes&>(shown);
    // The first row is selected on opening, so there is nowhere to move up.
    D::Click(&shown, IDC_CTS_UP);
    EXPECT_EQ(ReadBytes(Reference()), before);
    // Row 3 is the last of four, so the move down is the other end case.
    D::ClickListItem(&shown, IDC_CTS_TYPES, 3);
    D::Click(&shown, IDC_CTS_DOWN);
    EXPECT_EQ(ReadBytes(Reference()), before);
    // The row goes from 3 to 2 and the selection goes with it, so that repeated clicks keep moving
    // the same type.
    D::Click(&shown, IDC_CTS_UP);
    EXPECT_EQ(window._type_idx, 2);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{1, 2, 3, 3}));
    // Two types carry the number 3, so the numbers read 1, 2, 3, 3 in either order. The group
    // tells that the right one moved.
    EXPECT_EQ(dogovor_type_v[2].group, 4);
    // Row 3 now holds the type that was passed by the move; deleting it leaves three and sends the
    // selection back to row 0.
    D::ClickListItem(&shown, IDC_CTS_TYPES, 3);
    D::Click(&shown, IDC_CTS_DELETE);
    EXPECT_EQ(window._type_idx, 0);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Удалить тип?"});
  // Without clearing, the load would not show what is in the file.
  dogovor_type_v.clear();
  LoadContractTypes();
  ASSERT_EQ(dogovor_type_v.size(), 3u);
  EXPECT_EQ(dogovor_type_v[2].group, 4);
  // Each write covers the whole reference, so the bases of a type and the separate list in dolgn_v
  // have to survive a change of the types alone.
  EXPECT_EQ(dogovor_type_v[0].osn_v.size(), 2u);
  EXPECT_EQ(dolgn_v.size(), 3u);
}

// A new type is appended and written; the first row stays selected.
TEST_F(ContractTypesWindow, ANewTypeIsAppendedAndTheFirstRowSelected) {
  Run([&](CDialog& shown) {
    driver.OnModal(IDD_CONTRACT_TYPE, [](CDialog& type) {
      D::Type(&type, IDC_CT_NAME, "Проектирование");
      // 3 is already in use, so the first OK is refused and the dialog stays open with its other
      // fields; the second OK passes with 9.
      D::Retype(&type, IDC_CT_NUMBER, "3");
      D::Retype(&type, IDC_CT_GROUP, "5");
      D::Click(&type, IDOK);
      D::Retype(&type, IDC_CT_NUMBER, "9");
      D::Click(&type, IDOK);
    });
    D::Click(&shown, IDC_CTS_NEW);
    EXPECT_EQ(Types(shown).GetItemCount(), 5);
    EXPECT_EQ(static_cast<CDlg_ContractTypes&>(shown)._type_idx, 0);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Такой номер типа договора уже существует!"});
  dogovor_type_v.clear();
  LoadContractTypes();
  // Asserted because element 4 is read next. Four types were in the file, so the new one sits at
  // the end.
  ASSERT_EQ(dogovor_type_v.size(), 5u);
  EXPECT_EQ(dogovor_type_v[4].n, "Проектирование");
  EXPECT_EQ(dogovor_type_v[4].group, 5);
}

// Another role sees the reference: the changing buttons are off, and a change made in
// a dialog is refused when it would be stored.
TEST_F(ContractTypesWindow, OnlyTheAdministratorChangesTheReference) {
  host.user.rol = 3;
  const std::string before = ReadBytes(Reference());
  Run([&](CDialog& shown) {
    EXPECT_FALSE(shown.GetDlgItem(IDC_CTS_NEW)->IsWindowEnabled());
    EXPECT_FALSE(shown.GetDlgItem(IDC_CTS_DELETE)->IsWindowEnabled());
    // The properties can still be opened and edited by this role. The dialog's own OK does not
    // object; the refusal comes when the list window would store the result.
    driver.OnModal(IDD_CONTRACT_TYPE, [](CDialog& type) {
      D::Retype(&type, IDC_CT_NAME, "Другое");
      D::Click(&type, IDOK);
    });
    D::Click(&shown, IDC_CTS_PROPS);
    D::Click(&shown, IDC_CTS_DOWN);
  });
  // Exactly one message, from the properties; the click on "down" passes in silence.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  // The list in memory is checked as well as the file, since a refused change left in memory would
  // go out with the next write.
  EXPECT_NE(dogovor_type_v[0].n, "Другое");
  EXPECT_EQ(ReadBytes(Reference()), before);
}

// The basis checks in order: text, number, a number taken in the same type; another
// type's number and the basis's own are accepted; a deleted basis leaves the file.
TEST_F(ContractTypesWindow, PaymentBasesKeepTheirNumbersUniqueInTheType) {
  // Three refusals to acknowledge, then Yes for the deletion, in the order the boxes appear.
  boxes.answers = {IDOK, IDOK, IDOK, IDYES};
  Run([&](CDialog& shown) {
    driver.OnModal(IDD_PAYMENT_BASIS, [](CDialog& basis) {
      D::Type(&basis, IDC_PB_NAME, "ab");
      D::Click(&basis, IDOK);
      // Added to the refused "ab", giving a longer text with a line break, which is accepted. The
      // next OK then stops at the number.
      D::Type(&basis, IDC_PB_NAME, "c\r\nd");
      D::Click(&basis, IDOK);
      // 2 is taken within the first type, and 3 is free.
      D::Retype(&basis, IDC_PB_NUMBER, "2");
      D::Click(&basis, IDOK);
      D::Retype(&basis, IDC_PB_NUMBER, "3");
      D::Click(&basis, IDOK);
    });
    D::Click(&shown, IDC_CTS_NEW_BASIS);
    EXPECT_EQ(Bases(shown).GetItemCount(), 3);
    // Only the text changes here. The number stays the basis's own, and the check must not take
    // that for a duplicate.
    driver.OnModal(IDD_PAYMENT_BASIS, [](CDialog& basis) {
      D::Retype(&basis, IDC_PB_NAME, "Оплата");
      D::Click(&basis, IDOK);
    });
    D::Click(&shown, IDC_CTS_BASIS_PROPS);
    EXPECT_EQ(Bases(shown).GetItemText(0, 1), "Оплата");
    D::ClickListItem(&shown, IDC_CTS_TYPES, 1);
    driver.OnModal(IDD_PAYMENT_BASIS, [](CDialog& basis) {
      D::Type(&basis, IDC_PB_NAME, "Аванс");
      // The same 2 that was refused above is fine here, because the second type has no bases yet.
      D::Retype(&basis, IDC_PB_NUMBER, "2");
      D::Click(&basis, IDOK);
    });
    D::Click(&shown, IDC_CTS_NEW_BASIS);
    D::ClickListItem(&shown, IDC_CTS_TYPES, 0);
    // Row 1 of the first type is the basis numbered 2. After its deletion the new basis 3 moves up
    // from index 2 to index 1, which the reload below checks.
    D::ClickListItem(&shown, IDC_CTS_BASES, 1);
    D::Click(&shown, IDC_CTS_DELETE_BASIS);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не верное название!", "Не верный номер!",
                                                   "Такой номер уже существует! (Дог.)", "Удалить основание?"}));
  dogovor_type_v.clear();
  LoadContractTypes();
  ASSERT_EQ(dogovor_type_v[0].osn_v.size(), 2u);
  EXPECT_EQ(dogovor_type_v[0].osn_v[0].ni, "Оплата");
  EXPECT_EQ(dogovor_type_v[0].osn_v[1].i, 3);
  ASSERT_EQ(dogovor_type_v[1].osn_v.size(), 1u);
  EXPECT_EQ(dogovor_type_v[1].osn_v[0].i, 2);
}

// OK's four tests in order; a new type with name, number and group only is accepted.
TEST_F(ContractTypesWindow, TheTypeDialogTestsItsFieldsInOrder) {
  // The dialog is opened without the list window, so the reference has to be loaded here; the test
  // for a taken number compares against it.
  LoadContractTypes();
  CDlg_ContractType dialog;
  driver.OnModal(IDD_CONTRACT_TYPE, [](CDialog& type) {
    D::Click(&type, IDOK);
    D::Type(&type, IDC_CT_NAME, "Экспертиза");
    D::Click(&type, IDOK);
    // 2 is already taken, yet this OK complains about the group: the search for a duplicate comes
    // last, once the fields themselves are valid.
    D::Retype(&type, IDC_CT_NUMBER, "2");
    D::Click(&type, IDOK);
    D::Retype(&type, IDC_CT_GROUP, "1");
    D::Click(&type, IDOK);
    // 7 is free, so with all four tests passed the dialog ends with IDOK.
    D::Retype(&type, IDC_CT_NUMBER, "7");
    D::Click(&type, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не указано название типа договора!", "Не верный типа!",
                                                   "Не верный номер группы!",
                                                   "Такой номер типа договора уже существует!"}));
  EXPECT_TRUE(dialog._changed);
  EXPECT_EQ(dialog._rec.i, 7);
  // Empty template names do not stop OK.
  EXPECT_TRUE(dialog._rec.tmpl_dog.IsEmpty());
}

// A template is taken only from the template folder itself; "!" needs a bare ".dot"
// name; a missing contract template is made from "dog_.dot", another only reported.
TEST_F(ContractTypesWindow, TemplatesComeFromTheTemplateFolder) {
  LoadContractTypes();
  const std::string templates = dir.path() + "base/tmpl/";
  WriteBytes(templates + "dog_.dot", "base template");
  // One file below the template folder, to show that subfolders do not count as the folder itself.
  WriteBytes(templates + "sub/inner.dot", "x");
  // "tmpl2" begins with the same letters as "tmpl", so a comparison of path beginnings without the
  // separator would wrongly let this file in.
  WriteBytes(dir.path() + "base/tmpl2/other.dot", "x");
  // The setting is static and outlasts the dialog, so it is switched back as soon as DoModal
  // returns.
  OfficeProcess::SetMissing(true);
  CDlg_ContractType dialog;
  dialog._rec = dogovor_type_v[1];
  dialog.dog_type_index = 1;
  // Five boxes to acknowledge, then Yes to the offer to create the file. The order has to match
  // the list of texts checked at the end.
  boxes.answers = {IDOK, IDOK, IDOK, IDOK, IDOK, IDYES};
  driver.OnModal(IDD_CONTRACT_TYPE, [&](CDialog& type) {
    driver.AnswerNextFileDialog(CString((dir.path() + "base/tmpl2/other.dot").c_str()));
    D::Click(&type, IDC_CT_CHOOSE_DOG);
    driver.AnswerNextFileDialog(CString((templates + "sub/inner.dot").c_str()));
    D::Click(&type, IDC_CT_CHOOSE_DOG);
    // A refused choice leaves the dialog unchanged.
    EXPECT_FALSE(static_cast<CDlg_ContractType&>(type)._changed);
    D::Click(&type, IDC_CT_OPEN_DOG);  // empty name
    // Ends in ".dot" but contains a path, so it is refused for its form before any search for the
    // file.
    D::Retype(&type, IDC_CT_TMPL_DOV, "../dov.dot");
    D::Click(&type, IDC_CT_OPEN_DOV);
    D::Click(&type, IDC_CT_OPEN_CH);  // sch.dot is missing
    // The extension is accepted in capitals. As the file does not exist and this is the contract
    // template, the offer to create it appears, and Yes copies "dog_.dot" under the typed name.
    D::Retype(&type, IDC_CT_TMPL_DOG, "NEW.DOT");
    D::Click(&type, IDC_CT_OPEN_DOG);
    // A file directly in the folder is accepted, and only its name is kept, not the path.
    driver.AnswerNextFileDialog(CString((templates + "dog_.dot").c_str()));
    D::Click(&type, IDC_CT_CHOOSE_DOV);
    EXPECT_EQ(D::Text(&type, IDC_CT_TMPL_DOV), "dog_.dot");
    D::Click(&type, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  OfficeProcess::SetMissing(false);
  const std::string inFolder = "Шаблон документа должен находится в папке шаблонов программы!";
  const std::string badName = "Не верное имя шаблона документа!\n\nДолжен быть указан файл с расширением .dot";
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{inFolder, inFolder, badName, badName, "Файл шаблона отсутствует!",
                                                   "Файл шаблона отсутствует!\n\nСоздать?"}));
  EXPECT_EQ(ReadBytes(templates + "NEW.DOT"), "base template");
  EXPECT_EQ(dialog._rec.tmpl_dog, "NEW.DOT");
  EXPECT_EQ(dialog._rec.tmpl_dov, "dog_.dot");
}

// Renumbering runs OK's tests first, skips and lists a held file, counts what changed,
// asks for the index rebuild only then, and ends the dialog with the new number.
TEST_F(ContractTypesWindow, RenumberingCarriesTheNumberIntoTheContractFiles) {
  LoadContractTypes();
  const std::string contracts = dir.path() + "base/Dogovor/";
  for (const char* name : {"007701234567_dog.xml", "007702222222_dog.xml"})
    WriteBytes(contracts + name, ReadBytes(FixturePath(std::string("contracts/") + name)));
  // Kept to show that the held file is skipped without a single byte changed.
  const std::string second = ReadBytes(contracts + "007702222222_dog.xml");
  FileLock held;
  // Locked under another user's name, which has to turn up in the message.
  ASSERT_TRUE(held.Lock((contracts + "007702222222_dog.xml").c_str(), "Петрова"));
  CDlg_ContractType dialog;
  dialog._rec = dogovor_type_v[1];  // type 2
  dialog.dog_type_index = 1;
  // The first answer is for the refused number, the second is the Yes that starts the renumbering.
  boxes.answers = {IDOK, IDYES};
  driver.OnModal(IDD_CONTRACT_TYPE, [&](CDialog& type) {
    auto& window = static_cast<CDlg_ContractType&>(type);
    EXPECT_FALSE(type.GetDlgItem(IDC_CT_RENUMBER)->IsWindowVisible());
    // 2 is the type's own present number. Renumbering to it is refused like any other taken
    // number, before the warning is shown.
    type.SetDlgItemText(IDC_CT_NEW_NUMBER, "2");
    // The button is hidden, so the handler is called directly.
    window.OnRenumberType();
    type.SetDlgItemText(IDC_CT_NEW_NUMBER, "8");
    window.OnRenumberType();
  });
  // Nobody clicks OK here: a finished renumbering closes the dialog itself with IDOK.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(boxes.texts.size(), 5u);
  EXPECT_EQ(boxes.texts[0], "Такой номер типа договора уже существует!");
  EXPECT_EQ(boxes.texts[1], "Уверены в изменения номера типа?\n\nИзменения не обратимы!\n\nПродолжить?");
  EXPECT_EQ(boxes.texts[2], "Занят: Петрова");
  // Only the contract in the free file counts; the held file is listed separately in the next
  // message.
  EXPECT_EQ(boxes.texts[3], "Изменено договоров: 1");
  EXPECT_EQ(boxes.texts[4], "Не обработаны файлы, открытые другими пользователями:\n" +
                                std::string((_dog_patch + "007702222222_dog.xml").GetString()) + "\n");
  EXPECT_EQ(dialog._rec.i, 8);
  // One rebuild for the whole run, though a file was left out.
  EXPECT_EQ(host.reindexed, 1);
  EXPECT_EQ(ReadBytes(contracts + "007702222222_dog.xml"), second);
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts((contracts + "007701234567_dog.xml").c_str()));
  int eights = 0;
  // Adds 1 for each contract that now has type 8. The total has to agree with the count that was
  // reported.
  for (const _DOG_REC& contract : list.dog_v) eights += contract.type == 8;
  EXPECT_EQ(eights, 1);
}

// No contract of the type: no file changes and no rebuild.
TEST_F(ContractTypesWindow, RenumberingATypeWithoutContractsChangesNoFile) {
  LoadContractTypes();
  const std::string contracts = dir.path() + "base/Dogovor/";
  WriteBytes(contracts + "007701234567_dog.xml", ReadBytes(FixturePath("contracts/007701234567_dog.xml")));
  const std::string before = ReadBytes(contracts + "007701234567_dog.xml");
  // The reference has two types numbered 3, and the duplicate test would stop the renumbering.
  // Making the last one 4, in memory only, leaves the type at index 2 as the sole 3.
  dogovor_type_v[3].i = 4;
  CDlg_ContractType dialog;
  dialog._rec = dogovor_type_v[2];
  dialog.dog_type_index = 2;
  boxes.answers = {IDYES};
  driver.OnModal(IDD_CONTRACT_TYPE, [&](CDialog& type) {
    // 11 is free, so the run goes through all its tests and the question, and still finds nothing
    // to change.
    type.SetDlgItemText(IDC_CT_NEW_NUMBER, "11");
    static_cast<CDlg_ContractType&>(type).OnRenumberType();
  });
  dialog.DoModal();
  EXPECT_EQ(boxes.texts.back(), "Изменено договоров: 0");
  // With zero contracts changed the index is still right, so no rebuild is asked for.
  EXPECT_EQ(host.reindexed, 0);
  EXPECT_EQ(ReadBytes(contracts + "007701234567_dog.xml"), before);
}
