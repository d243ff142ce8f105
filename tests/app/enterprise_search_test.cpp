// The enterprise search dialog over the register and the contract index, and the road
// from a chosen line to the enterprise's sites.

#include <gtest/gtest.h>

#include "app/dlg_enterprise_search.h"
#include "app/vorun_app.h"
#include "documents/archive/dlg_doc_archive.h"
#include "documents/settlement/windows/dlg_enterprise_docs.h"
#include "app_test_support.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/windows/dlg_contract_list.h"
#include "model/enterprise_file.h"
#include "workspace/card_windows.h"
#include "workspace/payer_windows.h"
#include "norms/windows/norm_objlist_dlg.h"
#include "sites/site_list.h"

namespace {

using D = WinTestDriver;

// Keys are written in full, twelve digits with leading zeros, because the tests compare them with
// the shorter form the dialog shows. The address is derived from the name, so a test can predict
// it: "Заря" gives "Адрес Заря".
EnterpriseData Record(const char* inn, int site, const char* name) {
  EnterpriseData record;
  record.INN = inn;
  record.___I = site;
  record.N = name;
  record.A = CString("Адрес ") + name;
  return record;
}

// Runs the search dialog from the main window (logged in as role 1) with the register
// and contracts as the scan and the index would give them.
class SearchTest : public ::testing::Test {
 protected:
  // The user list has to be on disk before Run logs in as "Роль 1".
  SearchTest() { tree.WriteUsers(); }
  // The contract index and the contract types are globals that a test may fill; resetting them
  // here keeps one test's contracts out of the next.
  ~SearchTest() override {
    dog_index = _DOG_INDEX();
    dogovor_type_v.clear();
  }
  // Logs in, opens the search and hands the live dialog to act. Everything in act runs while both
  // the main window and the search are open, so the logged-in user is still known there.
  void Run(const std::vector<EnterpriseData>& records, const std::function<void(CDlg_EnterpriseSearch&)>& act) {
    RunMainWindow(driver, [&](CVorunDlg& main) {
      g_EnterpriseRegister = records;
      D::Choose(&main, IDC_USER_LIST, main.m_UserList.FindStringExact(-1, "Роль 1"));
      D::Type(&main, IDC_PASSWORD, "пароль 1");
      D::Click(&main, IDC_LOGIN);
      // The handler must be set before the click on IDC_SEARCH, since the dialog is shown and
      // finished within that click.
      driver.OnModal(IDD_ENTERPRISE_SEARCH, [&](CDialog& shown) {
        auto& search = static_cast<CDlg_EnterpriseSearch&>(shown);
        act(search);
        // An act that closed the dialog itself, by Enter or a double click, keeps its own result;
        // otherwise the dialog is cancelled here so that the click can return.
        if (!search.IsEnded()) search.EndDialog(IDCANCEL);
      });
      D::Click(&main, IDC_SEARCH);
    });
  }
  // Reads one column from top to bottom, so comparing it with a vector checks the number and the
  // order of the lines as well as their text.
  static std::vector<std::string> Column(CDlg_EnterpriseSearch& search, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < search.m_List.GetItemCount(); ++row)
      texts.push_back(search.m_List.GetItemText(row, column).GetString());
    return texts;
  }
  // Declared first and so destroyed last: the data folder outlives the driver and the message
  // recorder.
  AppTree tree;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(SearchTest, ASmallRegisterIsListedAtOnceALargeOneWaitsForASearch) {
  // Both sides of the limit: 49 records are listed at once, 50 are not.
  for (size_t count : {size_t{49}, size_t{50}}) {
    std::vector<EnterpriseData> records;
    // Twelve digits and the terminating null; i = 0 gives "005200000000", i = 48 gives
    // "005200000048".
    for (size_t i = 0; i < count; ++i) {
      char inn[13];
      std::snprintf(inn, sizeof inn, "%012zu", 5200000000 + i);
      records.push_back(Record(inn, 1, "ООО \"Заря\""));
    }
    Run(records, [&](CDlg_EnterpriseSearch& search) {
      if (count == 49) {
        EXPECT_EQ(search.m_List.GetItemCount(), 49);
        EXPECT_EQ(D::Text(&search, IDC_SEARCH_INN), "5200000000");  // the INN, not the file key
        EXPECT_EQ(D::Text(&search, IDC_SEARCH_COUNT), "49");
        EXPECT_EQ(search.m_List.GetItemText(0, 5), "Адрес ООО \"Заря\"");
      } else {
        EXPECT_EQ(search.m_List.GetItemCount(), 0);
        EXPECT_EQ(D::Text(&search, IDC_SEARCH_COUNT), "0");
      }
    });
  }
}

TEST_F(SearchTest, ByInnAnywhereByNameAndByContract) {
  // "1234" lies inside the first key and near the start of the second; the third shares its name
  // with the first but for case and suffix; the fourth is reached only through its contract.
  const std::vector<EnterpriseData> records = {Record("005211112345", 1, "Заря"), Record("771234000000", 2, "Восход"),
                                               Record("005200000009", 1, "заря-2"), Record("770099990000", 1, "Луч")};
  Run(records, [&](CDlg_EnterpriseSearch& search) {
    // The index as the start-up would have built it from contract files.
    dogovor_type_v.resize(1);
    // Only type 3 is known. The key with type 9 below therefore has no title to show and gets the
    // text for an undefined type.
    dogovor_type_v[0].i = 3;
    dogovor_type_v[0].n = "Разработка ПДВ";
    dogovor_type_v[0].s = "ПДВ";
    // A search for 17 must take the first two keys and leave out the third, which differs from the
    // first only in its number, 18. The 2 in the second key appears as "(2)", while the 0 in the
    // first adds nothing.
    dog_index.dog_v = {ContractKey{17, 3, 1, 0, 2023, "005211112345"}, ContractKey{17, 9, 1, 2, 2024, "770099990000"},
                       ContractKey{18, 3, 1, 0, 2023, "005211112345"}};
    EXPECT_EQ(search.m_List.GetItemCount(), 4);
    D::Retype(&search, IDC_SEARCH_INN, "1234");
    D::Click(&search, IDC_SEARCH_FIND);
    // Matches come in the register's order, and the column drops the leading zeros of the key.
    EXPECT_EQ(Column(search, 1), (std::vector<std::string>{"5211112345", "771234000000"}));
    EXPECT_EQ(Column(search, 2), (std::vector<std::string>{"1", "2"}));

    // Typing a name empties the INN field; the name is found in any case.
    D::Retype(&search, IDC_SEARCH_NAME, " заря ");
    EXPECT_EQ(D::Text(&search, IDC_SEARCH_INN), "");
    D::Click(&search, IDC_SEARCH_FIND);
    // The spaces around the typed name do not count, and a part of the name is enough: "заря-2" is
    // found too.
    EXPECT_EQ(Column(search, 1), (std::vector<std::string>{"5211112345", "5200000009"}));

    // The INN wins over the contract when both hold text.
    D::Retype(&search, IDC_SEARCH_CONTRACT, "17");
    EXPECT_EQ(D::Text(&search, IDC_SEARCH_NAME), "");
    // Set directly instead of typed, so that the contract field keeps its "17". "0052" also shows
    // that the search runs over the full key, as the displayed "5211112345" does not contain it.
    search.m_Inn.SetWindowText("0052");
    D::Click(&search, IDC_SEARCH_FIND);
    EXPECT_EQ(Column(search, 1), (std::vector<std::string>{"5211112345", "5200000009"}));

    // With the INN empty, the "17" still in the contract field decides the search.
    search.m_Inn.SetWindowText("");
    D::Click(&search, IDC_SEARCH_FIND);
    EXPECT_EQ(Column(search, 1), (std::vector<std::string>{"5211112345", "770099990000"}));
    // A contract line shows site 0, although both enterprises stand in the register with site 1.
    EXPECT_EQ(Column(search, 2), (std::vector<std::string>{"0", "0"}));
    // The index holds no names; they are found in the register by INN.
    EXPECT_EQ(Column(search, 4), (std::vector<std::string>{"Заря", "Луч"}));
    EXPECT_EQ(Column(search, 5), (std::vector<std::string>{"17-ПДВ, 2023г., Разработка ПДВ",
                                                           "17--(2), 2024г., Тип договора не определен"}));
    EXPECT_EQ(D::Text(&search, IDC_SEARCH_COUNT), "2");

    D::Retype(&search, IDC_SEARCH_CONTRACT, "99");
    D::Click(&search, IDC_SEARCH_FIND);
    EXPECT_EQ(search.m_List.GetItemCount(), 0);
    EXPECT_EQ(D::Text(&search, IDC_SEARCH_COUNT), "0");
  });
}

TEST_F(SearchTest, EnterInTheNameFieldChoosesTheSelectedLineAndOpensItsSites) {
  // Two site files for one INN: the search lists the register's records, while the sites window
  // counts what it loads from these files.
  tree.WriteSite("005211112345", 1, "Заря");
  tree.WriteSite("005211112345", 4, "Заря-4");
  std::vector<size_t> listed;
  // Set before Run although the search opens first: handlers are matched by dialog template, not
  // by the order they were added.
  driver.OnModal(IDD_SITES, [&](CDialog& sites) {
    listed.push_back(g_SiteList.size());
    sites.EndDialog(-1);
  });
  Run({Record("005211112345", 1, "Заря"), Record("005211112345", 4, "Заря"), Record("770099990000", 1, "Луч")},
      [&](CDlg_EnterpriseSearch& search) {
        D::Retype(&search, IDC_SEARCH_NAME, "ЗАР");
        D::Click(&search, IDC_SEARCH_FIND);
        // A failed ASSERT leaves only this lambda, and Run still closes the dialog.
        ASSERT_EQ(search.m_List.GetItemCount(), 2);
        D::ClickListItem(&search, IDC_SEARCH_LIST, 1, 1);
        EXPECT_EQ(search.m_List.GetSelected(), 1);
        EXPECT_EQ(D::Text(&search, IDC_SEARCH_INN), "5211112345");
        search.m_Name.SetFocus();
        D::PressKey(&search, VK_RETURN);
        D::Pump();
        EXPECT_TRUE(search.IsEnded());
        // The position is the line in the list, not the site number, which is 4 for this line.
        EXPECT_EQ(search.m_nChosenPosition, 1);
        EXPECT_EQ(search.m_strChosenInn, "005211112345");
      });
  EXPECT_EQ(g_ChosenInn, "005211112345");
  EXPECT_EQ(g_ChosenSiteNo, 4);
  EXPECT_EQ(listed, (std::vector<size_t>{2}));  // the enterprise's sites, loaded from the data folder
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(SearchTest, ADoubleClickChoosesTheLineAndAnEmptyListCancels) {
  for (bool empty : {false, true}) {
    // Starts at 0, which neither round expects, so a round that stops early fails the check after
    // Run.
    int ended = 0;
    // The chosen INN has no data file and fails the check: the main window asks, Yes stops.
    boxes.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDYES);
    Run({Record("005211112345", 1, "Заря"), Record("111111111111", 3, "Луч")}, [&](CDlg_EnterpriseSearch& search) {
      if (empty) {
        D::Retype(&search, IDC_SEARCH_INN, "999");
        D::Click(&search, IDC_SEARCH_FIND);
        // A posted message is handled only when the queue is pumped below.
        search.PostMessage(0x68);
      } else {
        D::ClickListItem(&search, IDC_SEARCH_LIST, 1, 1, true);
      }
      D::Pump();
      ASSERT_TRUE(search.IsEnded());
      ended = search.m_nChosenPosition;
    });
    EXPECT_EQ(ended, empty ? -1 : 1);
    // Cancelling leaves the earlier choice untouched.
    EXPECT_EQ(g_ChosenInn, "111111111111");  // left from the first round
  }
  // One box for two rounds: the cancelled one asks nothing.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?"}));
}

TEST_F(SearchTest, TheWindowButtonsCheckAndPadTheInn) {
  std::vector<std::string> opened;
  // The hook is global and captures a local vector by reference, so it has to be cleared before
  // the test returns.
  SetEnterpriseWindow(IDC_SEARCH_CONTRACTS, [&](const CString& inn) { opened.push_back(inn.GetString()); });
  // Eight digits are refused with a message. Nine digits get a different message, yet the window
  // opens with "000123456789". The ten-digit INN passes silently and is padded to twelve.
  Run({}, [&](CDlg_EnterpriseSearch& search) {
    D::Retype(&search, IDC_SEARCH_INN, "12345678");
    D::Click(&search, IDC_SEARCH_CONTRACTS);
    D::Retype(&search, IDC_SEARCH_INN, "123456789");
    D::Click(&search, IDC_SEARCH_CONTRACTS);
    D::Retype(&search, IDC_SEARCH_INN, "7707083893");
    D::Click(&search, IDC_SEARCH_CONTRACTS);
  });
  SetEnterpriseWindow(IDC_SEARCH_CONTRACTS, nullptr);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"ИНН не верный!", "ИНН не корректный!"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"000123456789", "007707083893"}));
  // The buttons pass on the INN without loading the enterprise's file.
  EXPECT_TRUE(g_CurEnterpriseFile.OBJ.INN.IsEmpty());
}

TEST_F(SearchTest, TheArchiveButtonOpensTheOrganisationsArchive) {
  RegisterArchiveWindows();
  CString key;
  int32_t user = 0;
  Run({}, [&](CDlg_EnterpriseSearch& search) {
    // Set inside act, as the archive opens on top of the running search.
    driver.OnModal(IDD_DOC_ARCHIVE, [&](CDialog& shown) {
      auto& archive = static_cast<CDlg_DocArchive&>(shown);
      key = archive.ARCH._INN;
      user = archive.p_USER ? archive.p_USER->id : 0;
      archive.EndDialog(IDCANCEL);
    });
    D::Retype(&search, IDC_SEARCH_INN, "7707083893");
    D::Click(&search, IDC_SEARCH_ARCHIVE);
  });
  SetEnterpriseWindow(IDC_SEARCH_ARCHIVE, nullptr);
  EXPECT_EQ(key, "007707083893");
  EXPECT_EQ(user, 11) << "the logged-in user";
}

// The general-information page's and the details dialog's "Архив" open the same window,
// the page's with the first site's name and address preset.
TEST_F(SearchTest, TheCardAndTheDetailsOpenTheArchive) {
  RegisterArchiveWindows();
  ASSERT_TRUE(g_CardWindows.docArchive);
  ASSERT_TRUE(g_PayerWindows.archive);
  _USER_REC clerk;
  clerk.id = 4;
  std::vector<std::string> seen;
  // Each call prepares for one opening and so precedes every button or hook; it notes key, name
  // and user id, with 0 for no user.
  const auto record = [&] {
    driver.OnModal(IDD_DOC_ARCHIVE, [&](CDialog& shown) {
      auto& archive = static_cast<CDlg_DocArchive&>(shown);
      seen.push_back(std::string(archive.ARCH._INN) + "|" + std::string(D::Text(&archive, IDC_ARCH_NAME)) +
                     "|" + std::to_string(archive.p_USER ? archive.p_USER->id : 0));
      archive.EndDialog(IDCANCEL);
    });
  };
  record();
  g_CardWindows.docArchive(nullptr, "007707083893", "ООО Лес", "г. Бор", &clerk);
  record();
  g_PayerWindows.archive(nullptr, "007707083893", &clerk);
  // The second entry has an empty name because the payer hook passes only the INN and the user.
  EXPECT_EQ(seen, (std::vector<std::string>{"007707083893|ООО Лес|4", "007707083893||4"}));
  g_CardWindows.docArchive = nullptr;
  g_PayerWindows.archive = nullptr;
}

// Every "Документы" opens the payer's documents window for the logged-in user: the search
// window's, the general-information page's, the enterprise details' and the sites window's.
TEST_F(SearchTest, EveryDocumentsButtonOpensTheEnterpriseDocuments) {
  RegisterDocumentWindows();
  std::vector<std::string> seen;
  const auto record = [&] {
    driver.OnModal(IDD_ENTERPRISE_DOCS, [&](CDialog& shown) {
      auto& docs = static_cast<CDlg_EnterpriseDocs&>(shown);
      seen.push_back(docs.m_list.key.str() + "|" + std::to_string(docs.p_USER ? docs.p_USER->id : 0));
      docs.EndDialog(IDCANCEL);
    });
  };
  // These hooks take no user argument, so all four run inside Run, where the login supplies user
  // 11.
  Run({}, [&](CDlg_EnterpriseSearch& search) {
    record();
    D::Retype(&search, IDC_SEARCH_INN, "7707083893");
    D::Click(&search, IDC_SEARCH_DOCUMENTS);
    record();
    g_CardWindows.enterpriseDocs(nullptr, "007707083893");
    record();
    g_PayerWindows.documents(nullptr, "007707083893");
    record();
    EnterpriseData site;
    site.INN = "007707083893";
    GetSitesServices().openDocuments(site);
  });
  SetEnterpriseWindow(IDC_SEARCH_DOCUMENTS, nullptr);
  g_CardWindows.enterpriseDocs = nullptr;
  g_PayerWindows.documents = nullptr;
  GetSitesServices().openDocuments = nullptr;
  // Four equal entries, one for each way in.
  EXPECT_EQ(seen, std::vector<std::string>(4, "007707083893|11"));
}

// The enterprise search's "Договоры", the general-information page and the details
// dialog open the contract list of the INN for the logged-in user.
TEST_F(SearchTest, ContractsOpenTheClientsContractList) {
  RegisterContractWindows();
  std::vector<std::string> seen;
  const auto record = [&] {
    driver.OnModal(IDD_CONTRACT_LIST, [&](CDialog& shown) {
      auto& list = static_cast<CDlg_ContractList&>(shown);
      seen.push_back(std::string(list.m_strInn) + "|" + std::to_string(list.p_USER ? list.p_USER->id : 0));
      list.EndDialog(IDCANCEL);
    });
  };
  record();
  Run({}, [&](CDlg_EnterpriseSearch& search) {
    D::Retype(&search, IDC_SEARCH_INN, "7707083893");
    D::Click(&search, IDC_SEARCH_CONTRACTS);
  });
  _USER_REC clerk;
  clerk.id = 4;
  record();
  // Run has ended, so the user comes from the argument: 4 here, against 11 for the search button.
  g_CardWindows.contractList(nullptr, "007707083893", &clerk);
  record();
  g_PayerWindows.contracts(nullptr, "007707083893", &clerk);
  EXPECT_EQ(seen, (std::vector<std::string>{"007707083893|11", "007707083893|4", "007707083893|4"}));
  SetEnterpriseWindow(IDC_SEARCH_CONTRACTS, nullptr);
  g_CardWindows.contractList = nullptr;
  g_PayerWindows.contracts = nullptr;
}

// The objects window's "Нормирование" opens the objects of negative impact of the
// object's INN in registration mode with the number proposed.
TEST_F(SearchTest, TheObjectsWindowRegistersThroughTheObjectsOfNegativeImpact) {
  const SitesServices& services = GetSitesServices();
  ASSERT_TRUE(services.registerObject);
  EnterpriseData object;
  object.INN = "007707083893";
  object.___I = 2;
  int32_t number = 2;
  CString inn;
  // Neither 0 nor 1, so a dialog that never opened cannot pass for either mode.
  int mode = -1;
  driver.OnModal(IDD_NORM_OBJLIST, [&](CDialog& shown) {
    auto& list = static_cast<CNorm_ObjList_Dlg&>(shown);
    inn = list._INN;
    mode = list._bRegMode;
    list.EndDialog(IDCANCEL);
  });
  // The service returns the dialog's own result, so cancelling the list reaches the caller as
  // IDCANCEL.
  EXPECT_EQ(services.registerObject(object, number), IDCANCEL);
  EXPECT_EQ(inn, "007707083893");
  EXPECT_EQ(mode, 1);
}

}  // namespace
