// The data-exchange window through the test driver: its state by caller, the option
// boxes, the rights and refusals of its operations, and the import half's counts and
// merges.

#include <gtest/gtest.h>

#include "common/xml_file.h"
#include "exchange/bulk/exchange_file_import.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "exchange_xml_test_support.h"
#include "norms/norm_store.h"
#include "platform/win/file_dialog.h"
#include "platform/win/test_driver.h"
#include "platform/win/wnd.h"

namespace {

using D = WinTestDriver;
using T = ExchangeTree;

const char kNoRights[] = "Отсутствуют необходимые права.";
const char kCloseSites[] = "Для выполнения операции необходимо закрыть промплощадки предприятий!";

// The window is a member and not a local of Run, so a test can read _innReg_v or _expCl after
// DoModal has returned. Members are built in the order declared and destroyed in reverse, so the
// folder tree, the host, the driver and the message recorder exist before the window and outlive
// it.
class ExchangeWindow : public ::testing::Test {
 protected:
  // Runs the window; the action acts on it, and the window is left.
  void Run(const std::function<void(CDlg_ExchangeXml&)>& act) {
    // The handler is registered before DoModal, which does not return until the window closes.
    // IDCANCEL after the action closes it, so expectations inside the action see the live window
    // and those after Run see what it left behind.
    driver.OnModal(IDD_EXCHANGE_XML, [&](CDialog& shown) {
      act(static_cast<CDlg_ExchangeXml&>(shown));
      D::Click(&shown, IDCANCEL);
    });
    window.DoModal();
  }
  static bool Visible(CDialog& w, int id) { return D::Item(&w, id)->IsWindowVisible(); }
  static bool Enabled(CDialog& w, int id) { return D::Item(&w, id)->IsWindowEnabled(); }
  static bool Checked(CDialog& w, int id) { return w.IsDlgButtonChecked(id) == BST_CHECKED; }
  // The own exchange files written into the report folder.
  std::vector<std::string> Exports() const {
    std::vector<std::string> files;
    // rfind with start position 0 is a prefix test: a name beginning with "exp_" is kept, while
    // contracts.xml, which another test writes into the same folder, is not.
    for (const std::string& name : tree.Files("base/Data/Xml_rep/"))
      if (name.rfind("exp_", 0) == 0) files.push_back(name);
    return files;
  }

  ExchangeTree tree;
  ExchangeHost host;
  WinTestDriver driver;
  MessageRecorder boxes;
  CDlg_ExchangeXml window;
};

TEST_F(ExchangeWindow, FromTheMainWindowTheRegistryRowIsHiddenFromTheRegistryItCounts) {
  Run([&](CDlg_ExchangeXml& w) {
    for (int id : {IDC_EX_REESTR, IDC_EX_REG_COUNT, IDC_EX_PLAT, IDC_EX_INN_PATH, IDC_EX_INN_COUNT})
      EXPECT_FALSE(Visible(w, id)) << id;
    EXPECT_EQ(D::Text(&w, IDC_EX_KV_FROM), "1");
    EXPECT_EQ(D::Text(&w, IDC_EX_KV_TO), "4");
  });
  CDlg_ExchangeXml registry;
  // The keys are set before DoModal. They are the only difference in setup from the first window,
  // whose key list is empty, and their number is what the count box shows.
  registry._innReg_v = {kExInn, kExInn2, "007700000001"};
  driver.OnModal(IDD_EXCHANGE_XML, [&](CDialog& w) {
    EXPECT_TRUE(Visible(w, IDC_EX_REESTR));
    EXPECT_EQ(D::Text(&w, IDC_EX_REG_COUNT), "3");
    EXPECT_FALSE(Visible(w, IDC_EX_PLAT));
    D::Click(&w, IDC_EX_REESTR);
    EXPECT_TRUE(Visible(w, IDC_EX_PLAT));
    // The payments box is ticked and then hidden by clearing the registry box. Hiding it also
    // clears the tick, so _options.payments is false once the window has closed and no choice the
    // user cannot see is carried into an export.
    D::Click(&w, IDC_EX_PLAT);
    D::Click(&w, IDC_EX_REESTR);
    EXPECT_FALSE(Visible(w, IDC_EX_PLAT));
    EXPECT_FALSE(Checked(w, IDC_EX_PLAT));
    D::Click(&w, IDCANCEL);
  });
  registry.DoModal();
  EXPECT_FALSE(registry._options.payments);
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(ExchangeWindow, AllChecksAndDisablesTheCalculationsUntilUnchecked) {
  Run([&](CDlg_ExchangeXml& w) {
    // CHANGED is ticked first so that ALL has something to undo: it clears CHANGED, ticks the
    // calculations and disables the boxes. The second click on ALL enables them again but leaves
    // the calculations ticked, so the state before the first click does not come back.
    D::Click(&w, IDC_EX_CHANGED);
    EXPECT_FALSE(Enabled(w, IDC_EX_YEAR_FROM));
    D::Click(&w, IDC_EX_ALL);
    EXPECT_TRUE(Checked(w, IDC_EX_RASCH));
    EXPECT_FALSE(Checked(w, IDC_EX_CHANGED));
    for (int id : {IDC_EX_RASCH, IDC_EX_CHANGED, IDC_EX_DATE, IDC_EX_KV_TO}) EXPECT_FALSE(Enabled(w, id)) << id;
    D::Click(&w, IDC_EX_ALL);
    EXPECT_TRUE(Checked(w, IDC_EX_RASCH));
    for (int id : {IDC_EX_RASCH, IDC_EX_CHANGED, IDC_EX_DATE, IDC_EX_KV_TO}) EXPECT_TRUE(Enabled(w, id)) << id;
  });
}

TEST_F(ExchangeWindow, NothingChosenWritesNothing) {
  Run([&](CDlg_ExchangeXml& w) { D::Click(&w, IDC_EX_EXPORT); });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не выбраны объекты экспорта!"}));
  EXPECT_TRUE(Exports().empty());
}

TEST_F(ExchangeWindow, OnlyNormsWritesEveryStoreAndNoEnterpriseBlock) {
  // A site with a period is in the base although only norms are chosen. Without it, the missing
  // BLOC_OBJ below would prove nothing, since there would be no enterprise to write.
  T::WriteSite(kExInn, 1, {T::Period(2024, 1)});
  for (const char* inn : {kExInn, kExInn2}) {
    _NORM_STORE store;
    store.INN = inn;
    store.N = "Заря";
    ASSERT_TRUE(store.SaveNorms());
  }
  Run([&](CDlg_ExchangeXml& w) {
    D::Click(&w, IDC_EX_NORM);
    D::Click(&w, IDC_EX_EXPORT);
  });
  const std::vector<std::string> files = Exports();
  ASSERT_EQ(files.size(), 1u);
  pugi::xml_document doc;
  ASSERT_TRUE(LoadXmlFile(doc, (tree.dir.path() + "base/Data/Xml_rep/" + files[0]).c_str()));
  const pugi::xml_node root = doc.child("EXP_VORUN");
  EXPECT_FALSE(root.child("BLOC_OBJ"));
  int stores = 0;
  for (pugi::xml_node store : root.child("BLOC_NORM").children("NORM")) {
    (void)store;
    ++stores;
  }
  EXPECT_EQ(stores, 2);
  // The two stores went into the file only. The window's own NORM_v, which belongs to its import
  // data, is still empty after the export.
  EXPECT_TRUE(window._expCl.NORM_v.empty());
}

TEST_F(ExchangeWindow, CalculationsWithoutKeysTakeTheWholeBaseAndKeepItsKeys) {
  for (const char* inn : {kExInn, kExInn2}) T::WriteSite(inn, 1, {T::Period(2024, 1)});
  Run([&](CDlg_ExchangeXml& w) {
    D::Click(&w, IDC_EX_RASCH);
    // The calculations are ticked by hand before ALL, which leaves them ticked. No keys were
    // given, so the export collects both enterprises itself and leaves their keys in _innReg_v,
    // while one common file is written for the two.
    D::Click(&w, IDC_EX_ALL);
    D::Click(&w, IDC_EX_EXPORT);
  });
  EXPECT_EQ(window._innReg_v, (std::vector<CString>{kExInn, kExInn2}));
  EXPECT_EQ(Exports().size(), 1u);
  ASSERT_EQ(boxes.texts.size(), 1u);
  // Only the beginning of the message is compared, so its remaining text may change without
  // breaking the test.
  EXPECT_EQ(boxes.texts[0].rfind("Экспорт данных завершен.", 0), 0u);
}

TEST_F(ExchangeWindow, EachOperationChecksTheUserWhenItRuns) {
  T::WriteSite(kExInn, 1, {T::Period(2024, 1)});
  const std::string before = ReadBytes(T::SitePath(kExInn, 1));
  // The role is changed through the host and read by each operation at the moment of the click.
  // Role 2 is refused the lock, the contract import and the registry workbook; role 0 counts as
  // nobody logged in and gets the other message for the export and the packets. The click on NORM
  // shows no box, so six clicks after the change of role give five messages.
  host.user.rol = 2;
  Run([&](CDlg_ExchangeXml& w) {
    D::Click(&w, IDC_EX_LOCK);
    D::Click(&w, IDC_EX_IMP_DOG);
    D::Click(&w, IDC_EX_REESTR_XLS);
    host.user.rol = 0;  // logged out meanwhile
    D::Click(&w, IDC_EX_NORM);
    D::Click(&w, IDC_EX_EXPORT);
    D::Click(&w, IDC_EX_PTK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kNoRights, kNoRights, kNoRights, "Необходима авторизация!",
                                                   "Необходима авторизация!"}));
  // No file dialog was opened, so the rights are checked before the user is asked for a file. The
  // unchanged bytes below show the same for the lock: it was refused before anything was written.
  EXPECT_TRUE(driver.fileDialogs.empty());
  EXPECT_EQ(ReadBytes(T::SitePath(kExInn, 1)), before);
}

TEST_F(ExchangeWindow, LockRefusesWhileSitesAreOpenAndLocksForTheUserOtherwise) {
  T::WriteSite(kExInn, 1, {T::Period(2024, 1)});
  const std::string before = ReadBytes(T::SitePath(kExInn, 1));
  // One entry in g_OpenBases is enough for the lock to refuse, and it does so before asking for
  // confirmation: the refusal is the only message.
  g_OpenBases.emplace_back();
  Run([&](CDlg_ExchangeXml& w) { D::Click(&w, IDC_EX_LOCK); });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kCloseSites}));
  EXPECT_EQ(ReadBytes(T::SitePath(kExInn, 1)), before);

  g_OpenBases.clear();
  boxes.texts.clear();
  // The answers are used in order: IDYES agrees to the question about the range, IDOK closes the
  // final message. They are set before Run because the boxes appear inside the click.
  boxes.answers = {IDYES, IDOK};
  Run([&](CDlg_ExchangeXml& w) {
    // Only the years are chosen; item 24 of the list appears in the question as 2024. The quarters
    // keep their opening values 1 and 4, so the period 2024, quarter 1, lies in the range.
    D::Choose(&w, IDC_EX_YEAR_FROM, 24);
    D::Choose(&w, IDC_EX_YEAR_TO, 24);
    D::Click(&w, IDC_EX_LOCK);
  });
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Заблокировать отчетные периоды:\n\nс:   год 2024 - квартал 1\nпо: год 2024 - квартал "
                            "4\n\nПродолжить?");
  // One period was locked and one site already had its identifiers, so none were given out.
  EXPECT_EQ(boxes.texts[1], "Операция завершена.\n\nБлокировано: 1\n\nc ID: 1\nприсвоено ID: 0");
  const PeriodData locked = T::ReadSite(kExInn, 1).OBJ.OTP_v[0];
  EXPECT_EQ(locked._B, 1);
  EXPECT_EQ(locked._UID, host.user.id);
  EXPECT_EQ(window._innReg_v, (std::vector<CString>{kExInn}));
}

TEST_F(ExchangeWindow, FileImportCountsAndMergesEveryContract) {
  _VORUN_XML_EXPORT source;
  source.expDOG = 1;
  // Two lists of different lengths make the counts tell lists from contracts: 3 + 2 contracts in 2
  // lists are shown as "2 / 5". Numbering starts again at 1 in each list, so the merged order 1,
  // 2, 3, 1, 2 also shows that the first list is finished before the second begins.
  for (int count : {3, 2}) {
    _DOG_LIST& list = source.DOG_v.emplace_back();
    list.INN = count == 3 ? kExInn : kExInn2;
    for (int i = 0; i < count; ++i) {
      _DOG_REC& contract = list.dog_v.emplace_back();
      contract.nom = i + 1;

    }
  }
  ASSERT_TRUE(source._export("contracts", true));
  boxes.texts.clear();  // the contract types this tree has none of
  std::vector<int32_t> merged;
  // The hook is shared by the whole program and holds references to this test's locals. It is
  // therefore set back to nullptr after Run, or a later import would call it with merged already
  // gone.
  GetExchangeMergeHooks().importContract = [&](const _DOG_REC& contract, bool sync) {
    merged.push_back(contract.nom);
    EXPECT_TRUE(sync);
  };
  driver.AnswerNextFileDialog(_base_patch + "Xml_rep\\contracts.xml");
  Run([&](CDlg_ExchangeXml& w) {
    // This click comes before any file is loaded and gives the first of the two expected messages,
    // the one about missing data. The second comes from the contract import.
    D::Click(&w, IDC_EX_IMP_OBJ);
    D::Click(&w, IDC_EX_IMP_FILE);
    EXPECT_EQ(D::Text(&w, IDC_EX_DOG_COUNT), "2 / 5");
    EXPECT_EQ(D::Text(&w, IDC_EX_OBJ_COUNT), "0 / 0");
    EXPECT_EQ(D::Text(&w, IDC_EX_FPL_COUNT), "0");
    // The box is ticked before the import because its state is passed with each contract as sync,
    // which the hook checks for every call.
    D::Click(&w, IDC_EX_DOG_SYNC);
    D::Click(&w, IDC_EX_IMP_DOG);
  });
  GetExchangeMergeHooks().importContract = nullptr;
  EXPECT_EQ(merged, (std::vector<int32_t>{1, 2, 3, 1, 2}));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Даные отсутствуют!", "Импорт завершен"}));
}

TEST_F(ExchangeWindow, RegistryRowHandsThePayersToTheMainWindow) {
  Run([&](CDlg_ExchangeXml& w) {
    // The payer is put straight into the window's import data, so the test covers the handover to
    // the host without reading a file. emplace_back returns the new element, whose INN is set in
    // place.
    w._expCl.FPL_v.emplace_back().INN = kExInn;
    D::Click(&w, IDC_EX_FPL_SYNC);
    D::Click(&w, IDC_EX_IMP_REESTR);
  });
  ASSERT_EQ(host.imported.size(), 1u);
  EXPECT_EQ(host.imported[0].front().INN, kExInn);
  EXPECT_EQ(host.options[0], (std::vector<int32_t>{0, 1, 1, 0}));
}

// Each open dialog of the window lists a file of every type its filter names.
TEST_F(ExchangeWindow, OpenDialogsListEveryTypeTheyName) {
  // Three cancelled answers are queued, one for each click below. Cancelling is enough, because
  // the filter is recorded when the dialog opens.
  for (int i = 0; i < 3; ++i) driver.AnswerNextFileDialog(std::nullopt);
  Run([&](CDlg_ExchangeXml& w) {
    D::Click(&w, IDC_EX_INN_LIST);
    D::Click(&w, IDC_EX_IMP_FILE);
    D::Click(&w, IDC_EX_REESTR_XLS);
  });
  const std::vector<std::vector<const char*>> types = {
      {"a.xls", "a.xlsx", "a.ods"}, {"a.xml", "a.xls", "a.xlsx", "a.ods"}, {"a.xls", "a.xlsx"}};
  // The dialogs are recorded in the order of the clicks, so the i-th filter belongs to the i-th
  // list of types. The size is asserted first, since the loop indexes both vectors.
  ASSERT_EQ(driver.fileDialogs.size(), types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    for (const char* name : types[i]) EXPECT_TRUE(FileFilterLists(driver.fileDialogs[i].filter, name)) << name;
    EXPECT_FALSE(FileFilterLists(driver.fileDialogs[i].filter, "a.txt"));
  }
}

TEST_F(ExchangeWindow, CancelledInnListLeavesTheBoxUnchecked) {
  driver.AnswerNextFileDialog(std::nullopt);
  Run([&](CDlg_ExchangeXml& w) {
    D::Click(&w, IDC_EX_INN_LIST);
    // Choosing the list ticks the box, and cancelling the dialog has to take the tick back and
    // keep the path hidden. _bInnList is checked after the window has closed, so that the stored
    // option agrees with the box.
    EXPECT_FALSE(Checked(w, IDC_EX_INN_LIST));
    EXPECT_FALSE(Visible(w, IDC_EX_INN_PATH));
  });
  EXPECT_EQ(driver.fileDialogs.size(), 1u);
  EXPECT_FALSE(window._bInnList);
}

}  // namespace
